// Menu entries on the system clipboard, under the format "SRA_MENU_DATA":
// the bytes are exactly the stored form of an item array (a count, then
// each item's five strings and its own children), with no header, so that
// another run of the host, or another menu object, can paste them.
#pragma once

#include "core/menu_bar_item.h"
#include "platform/win_types.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The name under which the data is offered; the platform's clipboard keeps
// it as the format's name (an X11 atom, a registered Windows format).
QString MenuDataFormat();

// The array's stored form.
QByteArray EncodeMenuItems(CMenuBarItemArray& items);
// Reads the stored form into items, which it replaces only when the whole
// payload was read; a payload that ends early or counts more than it holds
// raises CArchiveException and leaves items as they were.
void DecodeMenuItems(const QByteArray& bytes, CMenuBarItemArray& items);

// What one request of the clipboard for the menu data brought back.
struct ClipboardReply {
    bool offered = false; // the clipboard lists the menu format
    QByteArray bytes;     // what its owner sent, when offered
    qint64 waitedMs = 0;  // how long asking for the formats and the bytes took
};

// How the reply is fetched: from the application's clipboard unless
// replaced. Answers the reader it replaces; null restores the default.
using ClipboardReader = ClipboardReply (*)();
ClipboardReader SetClipboardReader(ClipboardReader reader);

// The clipboard's owner never sent its list of formats or the menu data:
// the platform gave up waiting (Qt on X11 answers no formats, or empty
// data, after 5 s), which is told apart from an empty clipboard or empty
// data by the time the requests took.
constexpr qint64 kUnansweredAfterMs = 4000;
bool OwnerNeverAnswered(const ClipboardReply& reply);

// Raised by PasteMenuFromClipboard when the owner never answered.
struct ClipboardNoAnswer {};

// Puts the items on the clipboard, replacing what it held; answers TRUE.
BOOL CopyMenuToClipboard(CMenuBarItemArray& items);
// Fills the empty array from the clipboard when it holds menu data; answers
// TRUE when the array then holds at least one item. An unreadable payload
// raises CArchiveException (std::bad_alloc when memory runs out), an owner
// that never answers ClipboardNoAnswer, with items untouched.
BOOL PasteMenuFromClipboard(CMenuBarItemArray& items);
// Whether the clipboard holds data of the menu format at this moment.
bool ClipboardHoldsMenuData();


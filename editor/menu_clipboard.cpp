/*
 * Puts menu entries on the system clipboard as bytes and reads them back, with SerializeItemArray
 * serving both directions so that the two forms agree. Pasting goes through the replaceable
 * s_reader, which brings formats, bytes and waiting time in one reply, while
 * ClipboardHoldsMenuData asks the clipboard directly.
 */
#include "editor/menu_clipboard.h"

#include "platform/archive.h"
#include "platform/file.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>

namespace {

const QMimeData* ClipboardData()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->mimeData() : nullptr;
}

ClipboardReply ReadApplicationClipboard()
{
    ClipboardReply reply;
    QElapsedTimer timer;
    // Started before the first request, so that waiting for the formats counts as well as waiting
    // for the bytes.
    timer.start();
    const QMimeData* data = ClipboardData();
    reply.offered = data != nullptr && data->hasFormat(MenuDataFormat());
    if (reply.offered)
        reply.bytes = data->data(MenuDataFormat());
    reply.waitedMs = timer.elapsed();
    return reply;
}

ClipboardReader s_reader = ReadApplicationClipboard;

} // namespace

ClipboardReader SetClipboardReader(ClipboardReader reader)
{
    const ClipboardReader previous = s_reader;
    s_reader = reader != nullptr ? reader : ReadApplicationClipboard;
    return previous;
}

bool OwnerNeverAnswered(const ClipboardReply& reply)
{
    // Both tests are needed: no bytes after 5 ms is merely empty, and bytes after 4500 ms are
    // still an answer.
    return reply.bytes.isEmpty() && reply.waitedMs >= kUnansweredAfterMs;
}

QString MenuDataFormat()
{
#ifdef Q_OS_WIN
    return QStringLiteral("application/x-qt-windows-mime;value=\"SRA_MENU_DATA\"");
#else
    return QStringLiteral("SRA_MENU_DATA");
#endif
}

QByteArray EncodeMenuItems(CMenuBarItemArray& items)
{
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    SerializeItemArray(archive, items);
    // Closed before the bytes are fetched, so that nothing is left in the archive's buffer.
    archive.Close();
    const std::vector<BYTE>& bytes = file.GetBytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void DecodeMenuItems(const QByteArray& bytes, CMenuBarItemArray& items)
{
    CMemFile file(bytes.constData(), static_cast<size_t>(bytes.size()));
    CArchive archive(&file, CArchive::load);
    CMenuBarItemArray read;
    SerializeItemArray(archive, read);
    archive.Close();
    // Swapped in last, so an exception while loading leaves only the local array half filled.
    items.Swap(read);
}

BOOL CopyMenuToClipboard(CMenuBarItemArray& items)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(MenuDataFormat(), EncodeMenuItems(items));
    QGuiApplication::clipboard()->setMimeData(data.release());
    return TRUE;
}

BOOL PasteMenuFromClipboard(CMenuBarItemArray& items)
{
    const ClipboardReply reply = s_reader();
    // Comes before the test of offered, because an owner that never sent its formats also shows as
    // not offered.
    if (OwnerNeverAnswered(reply))
        throw ClipboardNoAnswer{};
    if (!reply.offered)
        return FALSE;
    DecodeMenuItems(reply.bytes, items);
    return items.IsEmpty() ? FALSE : TRUE;
}

bool ClipboardHoldsMenuData()
{
    const QMimeData* data = ClipboardData();
    return data != nullptr && data->hasFormat(MenuDataFormat());
}

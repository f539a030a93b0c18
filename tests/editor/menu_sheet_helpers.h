// Shared by the tests of the property sheet and its General page: menus
// written as short outlines, and filling in the dialogs that the page
// opens.
#pragma once

#include "core/sitora_extension.h"
#include "editor/general_page.h"
#include "platform/qt/text_qt.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <string>

namespace halyard::test {

inline std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

inline std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// "Home{Web Design,Hosting} Projects{...}": every item's label, its
// children in braces, at any depth.
inline std::string Outline(QTreeWidgetItem* parent, bool topLevel)
{
    std::string text;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        if (!text.empty())
            text += topLevel ? " " : ",";
        text += Utf8(child->text(0));
        if (child->childCount() > 0)
            text += "{" + Outline(child, false) + "}";
    }
    return text;
}

inline std::string Outline(const CGeneralPage& page)
{
    return Outline(page.TopLevel(), true);
}

// The same outline of an item array, from the entries' texts.
inline std::string Outline(const CMenuBarItemArray& items, bool topLevel = true)
{
    std::string text;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        if (!text.empty())
            text += topLevel ? " " : ",";
        text += Utf8(items[i].m_strText);
        if (!items[i].m_children.IsEmpty())
            text += "{" + Outline(items[i].m_children, false) + "}";
    }
    return text;
}

// The five strings of a record, joined by "|".
inline std::string Fields(const CMenuBarItem& item)
{
    return Utf8(item.m_strText) + "|" + Utf8(item.m_strUrl) + "|" + Utf8(item.m_strTarget) + "|" +
           Utf8(item.m_strIcon) + "|" + Utf8(item.m_strLinkText);
}

// The item whose label is text, searched in the whole tree.
inline QTreeWidgetItem* ItemLabelled(QTreeWidget* tree, const char* text)
{
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Types text into a dialog's text edit (control 142) in place of what it
// held and presses Enter, which the dialog's default button, OK, takes.
inline void TypeTextAndAccept(QWidget* dialog, const char* text)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("142"));
    if (edit == nullptr)
        return;
    edit->setFocus();
    edit->selectAll();
    if (*text != 0)
        QTest::keyClicks(edit, QString::fromUtf8(text));
    else
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The default menu of a new object, as the sheet hands it to the page.
inline void FillWithDefaultMenu(CGeneralPage& page)
{
    CSitoraExtension fresh;
    CopyItemArray(page.m_menuItems, fresh.m_items);
}

} // namespace halyard::test

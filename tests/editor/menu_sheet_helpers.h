// Shared by the tests of the property sheet and its General page: menus
// written as short outlines, and filling in the dialogs that the page
// opens.
#pragma once

#include "core/sitora_extension.h"
#include "editor/general_page.h"
#include "platform/qt/text_qt.h"
#include "support/widget_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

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

// Types text into the edit whose id is id, below root, in place of what it
// held.
inline void TypeInto(QWidget* root, int id, const char* text)
{
    auto* edit = root->findChild<QLineEdit*>(QString::number(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

// Picks the entry text of the list whose id is id with the arrow keys, as
// a person does (each step is the list's own pick).
inline void PickFromList(QWidget* root, int id, const char* text)
{
    auto* list = root->findChild<QComboBox*>(QString::number(id));
    ASSERT_NE(list, nullptr) << id;
    const int wanted = list->findText(QString::fromUtf8(text));
    ASSERT_GE(wanted, 0) << text;
    list->setFocus();
    while (list->currentIndex() != wanted) {
        const int before = list->currentIndex();
        QTest::keyClick(list, list->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(list->currentIndex(), before);
    }
}

// Opens the colour popup of the button whose id is id with a click, moves
// its hot item with the keys and takes it with Enter. The popup opens with
// no hot item: the first arrow reaches the "More Colors..." box.
inline void PickColourWithKeys(QWidget* root, int id, std::initializer_list<Qt::Key> keys)
{
    auto* button = root->findChild<QPushButton*>(QString::number(id));
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->inherits("CColorPopup"));
    for (Qt::Key key : keys)
        QTest::keyClick(popup, key);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Saves a grab of the window once its layout has followed the last change
// (the preview strip grows with the bar).
inline void SaveLaidOutGrab(QWidget* window, const char* name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    SaveGrab(window, QString::fromUtf8(name));
}

// Clicks the button captioned caption in the message box.
inline void ClickBoxButton(QWidget* box, const char* caption)
{
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8(caption)) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption;
}

// The default menu of a new object, as the sheet hands it to the page.
inline void FillWithDefaultMenu(CGeneralPage& page)
{
    CSitoraExtension fresh;
    CopyItemArray(page.m_menuItems, fresh.m_items);
}

} // namespace halyard::test

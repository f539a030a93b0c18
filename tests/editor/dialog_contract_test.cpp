// What the menu tree page and outside checks rely on in every dialog: the
// template and control ids as objectNames, OK as the default button, labels
// that are buddies and name their controls, modality.
#include "editor/header_dialog.h"
#include "editor/link_dialog.h"
#include "editor/select_page_dialog.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace halyard::test;

// A label, the id of the control it names and the name the control has for
// assistive technology.
struct Labelled {
    // The label's text with its mnemonic and colon. The accessible name is listed apart because it
    // need not follow from the text: "&Value:" goes with "Target value".
    std::string text;
    int id;
    std::string name;
};

// Checks each label from both sides: the buddy pointer that the mnemonic uses, and the relation
// that a screen reader asks for. A missing label ends the helper, so the labels after it go
// unchecked.
void ExpectLabels(QWidget* dialog, const std::vector<Labelled>& labels)
{
    for (const auto& [text, id, name] : labels) {
        QLabel* label = nullptr;
        for (QLabel* candidate : dialog->findChildren<QLabel*>())
            if (Utf8(candidate->text()) == text)
                label = candidate;
        ASSERT_NE(label, nullptr) << text;
        QWidget* control = Control(dialog, id);
        EXPECT_EQ(label->buddy(), control) << text;
        EXPECT_EQ(Utf8(control->accessibleName()), name) << id;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        bool labelled = false;
        // The control may report several labelling objects; one of them has to be the label found
        // above.
        for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
            labelled = labelled || other->object() == label;
        EXPECT_TRUE(labelled) << id;
    }
}

void ExpectOkIsDefault(QWidget* dialog)
{
    // The buttons are looked up as 1 and 2 in all three dialogs, so both ids have to stay the same
    // across them.
    auto* ok = Control<QPushButton>(dialog, 1);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(Control<QPushButton>(dialog, 2)->text(), "Cancel");
}

TEST(DialogContract, LinkDialog)
{
    TempSettings settings;
    auto site = ReadSite(kSmallSite);
    CLinkDialog dialog;
    dialog.m_pSiteStructure = site.get();
    dialog.m_strText = u"Link";
    dialog.m_strUrl = u"./about.html";
    RunModal(dialog, [&](QWidget* shown) {
        EXPECT_EQ(shown, &dialog);
        // RunModal reads the objectName before exec(), so the name has to be set by the time the
        // constructor returns.
        EXPECT_EQ(shown->objectName(), "31762");
        EXPECT_TRUE(shown->isModal());
        // Control reports a missing id by number, which tells the failures in this loop apart.
        for (int id : {142, 5065, 148, 5040, 434, 127, 692, 192, 128, 265, 689, 5018, 5051})
            EXPECT_NE(Control(shown, id), nullptr);
        EXPECT_EQ(Control<QPushButton>(shown, 192)->text(), "&Select...");
        EXPECT_EQ(Control<QPushButton>(shown, 128)->text(), "&Browse...");
        ExpectOkIsDefault(shown);
        ExpectLabels(shown, {{"Te&xt:", 142, "Text"},
                             {"&Icon:", 5065, "Icon"},
                             {"&Link To:", 148, "Link To"},
                             {"&Page:", 434, "Page"},
                             {"Book&mark:", 265, "Bookmark"},
                             {"&Target:", 689, "Target"},
                             {"&Value:", 5018, "Target value"}});
        auto* kinds = Control<QComboBox>(shown, 148);
        ASSERT_EQ(kinds->count(), 4);
        // Rows are read by index, so this pins the order of the list as well as its wording.
        EXPECT_EQ(kinds->itemText(3), "File");
        EXPECT_EQ(Control<QComboBox>(shown, 689)->itemText(2), "Open in another window or frame");
        EXPECT_EQ(Control<QComboBox>(shown, 5018)->itemText(3), "_top");
        // The space at the end belongs to the expected text.
        EXPECT_EQ(Control<QComboBox>(shown, 692)->itemText(3), "Previous Page ");

        // A mnemonic reaches its control.
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        // Alt+M is the mnemonic of "Book&mark:", whose buddy is 265. The window has to be active
        // first, or the key would not be matched and focusWidget() would not answer for this
        // dialog.
        QTest::keyClick(shown, Qt::Key_M, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), Control(shown, 265));
        dialog.reject();
    });
}

TEST(DialogContract, HeaderDialog)
{
    // Runs without a settings folder or a site, unlike the link dialog's test.
    CHeaderDialog dialog;
    RunModal(dialog, [&](QWidget* shown) {
        EXPECT_EQ(shown->objectName(), "31049");
        EXPECT_TRUE(shown->isModal());
        ExpectOkIsDefault(shown);
        ExpectLabels(shown, {{"Te&xt:", 142, "Text"}, {"&Icon:", 5065, "Icon"}});
        dialog.reject();
    });
}

TEST(DialogContract, PagePicker)
{
    TempSettings settings;
    // The site pointer is left as the constructor set it, so this also shows that the picker opens
    // when nobody gives it a site.
    CSelectPageDialog dialog;
    RunModal(dialog, [&](QWidget* shown) {
        EXPECT_EQ(shown->objectName(), "31048");
        EXPECT_TRUE(shown->isModal());
        EXPECT_NE(Control(shown, 1006), nullptr);
        EXPECT_NE(Control(shown, 59393), nullptr);
        EXPECT_FALSE(shown->windowIcon().isNull());
        ExpectOkIsDefault(shown);
        ExpectLabels(shown, {{"&Find:", CSelectPageDialog::kFindId, "Find"}});
        dialog.reject();
    });
}

} // namespace

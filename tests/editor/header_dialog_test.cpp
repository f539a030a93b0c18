// The header dialog: caption, text and icon in, text and icon out.
#include "editor/header_dialog.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

using namespace halyard::test;

// Opens a CHeaderDialog for each table row and checks it as it appears, after the row's optional
// steps, and once OK has closed it. A row fills the caption, text and icon members before the
// dialog runs, and the same text and icon members are read back afterwards. A separate test leaves
// through Escape and expects the text member to be untouched.
struct HeaderCase;
// googletest finds this overload by argument-dependent lookup when it prints a parameter, so a
// failure names the case instead of dumping the bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* out);

struct HeaderCase {
    const char* name;
    // An empty caption makes the dialog title itself "Add Header".
    const char16_t* caption;
    const char16_t* text;
    const char16_t* icon;
    std::function<void(CHeaderDialog&)> act;
    const char* title;
    const char* picker; // the icon picker's row
    const char* text_out;
    const char* icon_out;
};

void PrintTo(const HeaderCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeaderDialogCase : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderDialogCase, ShowsAndHandsBack)
{
    const HeaderCase& c = GetParam();
    CHeaderDialog dialog;
    dialog.m_strCaption = c.caption;
    dialog.m_strText = c.text;
    dialog.m_strIcon = c.icon;
    const int result = RunModal(dialog, [&](QWidget*) {
        // The text is compared before act runs, since act may type into this field.
        EXPECT_EQ(Utf8(Control<QLineEdit>(&dialog, 142)->text()), Utf8(CString(c.text)));
        EXPECT_EQ(dialog.focusWidget(), Control(&dialog, 142));
        if (c.act)
            c.act(dialog);
        EXPECT_EQ(Utf8(dialog.windowTitle()), c.title);
        EXPECT_EQ(Utf8(dialog.m_iconCombo.currentText()), c.picker);
        EXPECT_TRUE(Control(&dialog, 1)->isEnabled());
        SaveGrab(&dialog, QStringLiteral("header_dialog_") + c.name);
        QTest::mouseClick(Control(&dialog, 1), Qt::LeftButton);
    });
    ASSERT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Utf8(dialog.m_strText), c.text_out);
    // The picker's row and the icon can differ: the icon "0" matches no row and shows "(None)",
    // yet comes back as "0", while choosing row 0 by hand gives an empty icon.
    EXPECT_EQ(Utf8(dialog.m_strIcon), c.icon_out);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderDialogCase,
    ::testing::Values(
        HeaderCase{"add", u"", u"", u"", nullptr, "Add Header", "(None)", "", ""},
        HeaderCase{"edit", u"Edit Header", u"Products", u"cubes", nullptr, "Edit Header", "cubes", "Products", "cubes"},
        HeaderCase{"unknown_icon_kept", u"Edit Header", u"Home", u"0", nullptr, "Edit Header", "(None)", "Home", "0"},
        HeaderCase{"none_chosen", u"Edit Header", u"Home", u"0",
                   [](CHeaderDialog& d) { Choose(&d.m_iconCombo, 0); }, "Edit Header", "(None)", "Home", ""},
        HeaderCase{"typed", u"", u"", u"",
                   [](CHeaderDialog& d) {
                       QTest::keyClicks(Control(&d, 142), "News");
                       // Typing the start of a name in the picker reaches it.
                       d.m_iconCombo.setFocus();
                       QTest::keyClicks(&d.m_iconCombo, "gi");
                   },
                   "Add Header", "gift", "News", "gift"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// The new text reaches only the control; m_strText must still hold the old value after Escape.
TEST(HeaderDialog, CancelLeavesTheTextUnread)
{
    CHeaderDialog dialog;
    dialog.m_strText = u"Old";
    const int result = RunModal(dialog, [&](QWidget*) {
        Control<QLineEdit>(&dialog, 142)->setText("New");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(Utf8(dialog.m_strText), "Old");
}

} // namespace

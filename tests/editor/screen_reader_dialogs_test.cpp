// The link and header dialogs as a screen reader reads them, through Qt's
// accessibility interfaces: every control a user reaches with Tab, its name,
// role and value; lists named by their label with the choice as value; the
// page field's prompt as its description; no unnamed object to land on.
#include "editor/header_dialog.h"
#include "editor/link_dialog.h"
#include "tests/editor/accessibility_helpers.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <map>
#include <set>
#include <string>

namespace {

using namespace halyard::test;

struct Expected {
    std::string name;
    QAccessible::Role role;
    std::string value;
};

// Every control that Tab reaches in the dialog, by id, read as expected;
// no two with one name; and every object of the dialog that takes the focus
// has a name.
void ExpectControls(QWidget* dialog, const std::map<int, Expected>& expected)
{
    std::set<std::string> names;
    for (QWidget* control : FocusableControls(dialog)) {
        const int id = control->objectName().toInt();
        SCOPED_TRACE(control->objectName().toStdString());
        const auto found = expected.find(id);
        ASSERT_NE(found, expected.end()) << "a control the table does not know";
        const Spoken spoken = Speak(control);
        EXPECT_EQ(spoken.name, found->second.name);
        EXPECT_EQ(spoken.role, found->second.role);
        EXPECT_EQ(spoken.value, found->second.value);
        EXPECT_TRUE(names.insert(spoken.name).second) << "a second control named " << spoken.name;
    }
    EXPECT_EQ(names.size(), expected.size());
    Walk(QAccessible::queryAccessibleInterface(dialog), [](QAccessibleInterface* object) {
        if (object->state().focusable) {
            EXPECT_FALSE(object->text(QAccessible::Name).isEmpty())
                << "an unnamed " << object->role() << " in " << Speak(object->parent()).name;
        }
    });
}

class ScreenReaderDialogs : public ::testing::Test {
protected:
    TempSettings m_settings;
    std::unique_ptr<CSiteXml> m_site = ReadSite(kSmallSite);
    AccessibleEvents m_heard;
};

TEST_F(ScreenReaderDialogs, AddLinkNamesEveryControlAndReadsTheChoicesAsValues)
{
    CLinkDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    dialog.m_strText = u"Link";
    RunModal(dialog, [&](QWidget* shown) {
        ExpectControls(shown, {
                                  {142, {"Text", QAccessible::EditableText, "Link"}},
                                  {5065, {"Icon", QAccessible::ComboBox, "(None)"}},
                                  {148, {"Link To", QAccessible::ComboBox, "Page in this project"}},
                                  {434, {"Page", QAccessible::EditableText, ""}},
                                  {192, {"Select...", QAccessible::Button, ""}},
                                  {265, {"Bookmark", QAccessible::ComboBox, ""}},
                                  {689, {"Target", QAccessible::ComboBox, "Open in the same browser window"}},
                                  {5018, {"Target value", QAccessible::ComboBox, ""}},
                                  {1, {"OK", QAccessible::Button, ""}},
                                  {2, {"Cancel", QAccessible::Button, ""}},
                              });
        // The prompt is what the empty field shows and what it is about,
        // not what it holds.
        auto* page = Control<QLineEdit>(shown, CLinkDialog::kPageNameId);
        EXPECT_EQ(page->text(), "");
        EXPECT_EQ(page->placeholderText(), "Click 'Select' to choose a page");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(page)->text(QAccessible::Description),
                  "Click 'Select' to choose a page");
        // The disabled value list's field reads as the list.
        QAccessibleInterface* value = QAccessible::queryAccessibleInterface(Control(shown, 5018));
        EXPECT_TRUE(value->state().disabled);
        for (int i = 0; i < value->childCount(); ++i)
            if (value->child(i)->role() == QAccessible::EditableText) {
                EXPECT_EQ(Speak(value->child(i)).name, "Target value");
            }
        dialog.reject();
    });
}

TEST_F(ScreenReaderDialogs, EditLinkReadsTheStoredChoicesAndAChosenPage)
{
    CLinkDialog dialog;
    dialog.m_bNew = FALSE;
    dialog.m_pSiteStructure = m_site.get();
    dialog.m_strText = u"Team";
    dialog.m_strUrl = u"./about.html#team";
    dialog.m_strTarget = u"main";
    dialog.m_strIcon = u"users";
    RunModal(dialog, [&](QWidget* shown) {
        EXPECT_EQ(Speak(Control(shown, 5065)).value, "users");
        EXPECT_EQ(Speak(Control(shown, 434)).value, "about");
        EXPECT_EQ(Speak(Control(shown, 265)).value, "team");
        EXPECT_EQ(Speak(Control(shown, 689)).value, "Open in another window or frame");
        EXPECT_EQ(Speak(Control(shown, 5018)).value, "main");
        // Changing the kind renames the shared field with the label.
        Choose(Control<QComboBox>(shown, CLinkDialog::kKindId), 2);
        EXPECT_EQ(Speak(Control(shown, CLinkDialog::kUrlId)).name, "To");
        EXPECT_EQ(Speak(Control(shown, CLinkDialog::kUrlId)).value, "mailto:");
        dialog.reject();
    });
}

TEST_F(ScreenReaderDialogs, HeaderDialogNamesItsTwoFieldsAndButtons)
{
    CHeaderDialog dialog;
    dialog.m_strText = u"Projects";
    dialog.m_strIcon = u"folder";
    RunModal(dialog, [&](QWidget* shown) {
        ExpectControls(shown, {
                                  {142, {"Text", QAccessible::EditableText, "Projects"}},
                                  {5065, {"Icon", QAccessible::ComboBox, "folder"}},
                                  {1, {"OK", QAccessible::Button, ""}},
                                  {2, {"Cancel", QAccessible::Button, ""}},
                              });
        dialog.reject();
    });
}

} // namespace

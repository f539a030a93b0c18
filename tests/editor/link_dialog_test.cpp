// The link dialog on a small site: what it shows for each stored URL and
// after each of the user's changes, and the four strings it hands back.
#include "editor/link_dialog.h"
#include "editor/link_kind.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace {

using namespace halyard::test;

// Runs CLinkDialog on a small site and follows a link from the stored URL, target and icon through
// the controls and back into the same members. The table test opens the dialog, applies a row's
// steps, compares what is visible, enabled and selected, and confirms with OK. The other tests
// cover what needs more than one step: the OK button's state, Cancel, the file and page pickers,
// and the URL history. The fixtures supply the site and a temporary settings store, because
// confirming can write to the history.
constexpr int kNone = 0;

struct LinkCase;
void PrintTo(const LinkCase& c, std::ostream* out);

struct LinkCase {
    const char* name;
    const char16_t* url;
    const char16_t* target;
    const char16_t* icon;
    // Null leaves the dialog as it opened, so the case then checks how the stored link is read.
    std::function<void(CLinkDialog&)> act; // the user's steps before the checks
    // What the dialog shows then.
    int kind;
    const char* label;
    // The URL and e-mail kinds share control 5040, a page uses 434 and a file 127. kNone means
    // that no control is visible there.
    int input;  // the one control visible in the shared place
    int button; // Select, Browse or none
    // False only for the e-mail kind.
    bool targetEnabled;
    // True only with target choice 2, where the user names the window or frame.
    bool valueEnabled;
    // True only for the page kind.
    bool bookmarkEnabled;
    const char* shown;    // the visible input's text
    const char* bookmark; // the selected bookmark, or null for none
    // 0 stands for an empty target or "_self", 1 for "_blank" in any letter case, and 2 for any
    // other name, such as "main".
    int targetChoice;
    // What OK hands back.
    const char* url_out;
    // An empty target stays empty unless the user chooses: row 0 then stores "_self", and row 2
    // clears a former "_blank". Changing the kind to e-mail clears the target as well.
    const char* target_out;
    // A stored icon that the picker does not know, such as "0", survives until the user picks a
    // row.
    const char* icon_out;
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.name;
}

void ChooseKind(CLinkDialog& dialog, int kind)
{
    Choose(Control<QComboBox>(&dialog, CLinkDialog::kKindId), kind);
}

// The search is exact and respects letter case, and an empty text finds the empty row that stands
// for no bookmark. A failed ASSERT leaves only this helper; the caller goes on.
void ChooseBookmark(CLinkDialog& dialog, const char* text)
{
    auto* list = Control<QComboBox>(&dialog, CLinkDialog::kBookmarkId);
    const int row = list->findText(QString::fromUtf8(text));
    ASSERT_GE(row, 0) << text;
    Choose(list, row);
}

QString TextOf(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText();
    return QString();
}

const std::vector<LinkCase>& Cases()
{
    static const std::vector<LinkCase> cases = {
        {"new_link", u"", u"", u"", nullptr, 1, "&Page:", 434, 192, true, false, true,
         "Click 'Select' to choose a page", "", 0, "", "", ""},
        {"mailto_any_case", u"MailTo:Info@Example.org", u"_blank", u"envelope", nullptr, 2, "T&o:", 5040, kNone, false,
         false, false, "MailTo:Info@Example.org", "", 1, "MailTo:Info@Example.org", "_blank", "envelope"},
        {"mailto_with_frame_target", u"mailto:a@b.c", u"main", u"", nullptr, 2, "T&o:", 5040, kNone, false, true,
         false, "mailto:a@b.c", "", 2, "mailto:a@b.c", "main", ""},
        {"file_path", u"file:///home/me/report.pdf", u"", u"", nullptr, 3, "Filename:", 127, 128, true, false, false,
         "/home/me/report.pdf", "", 0, "file:///home/me/report.pdf", "", ""},
        {"page_with_bookmark", u"./about.html#team", u"", u"", nullptr, 1, "&Page:", 434, 192, true, false, true,
         "about", "team", 0, "./about.html#team", "", ""},
        {"page_unknown_bookmark", u"./about.html#nowhere", u"", u"", nullptr, 0, "&URL:", 5040, kNone, true, false,
         false, "./about.html#nowhere", "", 0, "./about.html#nowhere", "", ""},
        {"page_gone", u"./gone.html", u"", u"", nullptr, 0, "&URL:", 5040, kNone, true, false, false, "./gone.html", "",
         0, "./gone.html", "", ""},
        {"bookmark_of_current_page", u"#TOP", u"", u"", nullptr, 1, "&Page:", 434, 192, true, false, true,
         "Click 'Select' to choose a page", "top", 0, "#TOP", "", ""},
        {"bookmark_not_on_current_page", u"#team", u"", u"", nullptr, 0, "&URL:", 5040, kNone, true, false, false,
         "#team", "", 0, "#team", "", ""},
        {"external", u"https://example.org/a", u"_self", u"globe", nullptr, 0, "&URL:", 5040, kNone, true, false, false,
         "https://example.org/a", "", 0, "https://example.org/a", "_self", "globe"},
        {"smart_link", u"smartlink://next", u"", u"", nullptr, -1, "Type:", kNone, kNone, true, false, false, "", "", 0,
         "smartlink://next", "", ""},
        {"email_to_external", u"mailto:a@b.c", u"main", u"",
         [](CLinkDialog& d) { ChooseKind(d, 0); }, 0, "&URL:", 5040, kNone, true, true, false, "http://", "", 2,
         "http://", "main", ""},
        {"page_to_external_keeps_url", u"./about.html", u"", u"", [](CLinkDialog& d) { ChooseKind(d, 0); }, 0, "&URL:",
         5040, kNone, true, false, false, "./about.html", "", 0, "./about.html", "", ""},
        {"external_to_email_clears_target", u"http://x.org", u"_blank", u"",
         [](CLinkDialog& d) { ChooseKind(d, 2); }, 2, "T&o:", 5040, kNone, false, false, false, "mailto:", "", 0,
         "mailto:", "", ""},
        {"external_to_page", u"http://x.org", u"", u"", [](CLinkDialog& d) { ChooseKind(d, 1); }, 1, "&Page:", 434,
         192, true, false, true, "Click 'Select' to choose a page", "", 0, "", "", ""},
        {"smart_link_to_file", u"smartlink://back", u"", u"", [](CLinkDialog& d) { ChooseKind(d, 3); }, 3, "Filename:",
         127, 128, true, false, false, "", "", 0, "file://", "", ""},
        {"empty_bookmark_cuts", u"./about.html#team", u"", u"", [](CLinkDialog& d) { ChooseBookmark(d, ""); }, 1,
         "&Page:", 434, 192, true, false, true, "about", "", 0, "./about.html", "", ""},
        {"empty_bookmark_keeps", u"./about.html", u"", u"", [](CLinkDialog& d) { ChooseBookmark(d, ""); }, 1, "&Page:",
         434, 192, true, false, true, "about", "", 0, "./about.html", "", ""},
        {"other_bookmark_replaces", u"./about.html#team", u"", u"",
         [](CLinkDialog& d) { ChooseBookmark(d, "history"); }, 1, "&Page:", 434, 192, true, false, true, "about",
         "history", 0, "./about.html#history", "", ""},
        {"bookmark_before_any_page", u"", u"", u"", [](CLinkDialog& d) { ChooseBookmark(d, "Contact"); }, 1, "&Page:",
         434, 192, true, false, true, "Click 'Select' to choose a page", "Contact", 0, "#Contact", "", ""},
        {"target_blank_in_capitals", u"http://x.org", u"_BLANK", u"", nullptr, 0, "&URL:", 5040, kNone, true, false,
         false, "http://x.org", "", 1, "http://x.org", "_BLANK", ""},
        {"target_frame_name", u"http://x.org", u"main", u"", nullptr, 0, "&URL:", 5040, kNone, true, true, false,
         "http://x.org", "", 2, "http://x.org", "main", ""},
        {"same_window_stores_self", u"http://x.org", u"", u"",
         [](CLinkDialog& d) { Choose(Control<QComboBox>(&d, CLinkDialog::kTargetChoiceId), 0); }, 0, "&URL:", 5040,
         kNone, true, false, false, "http://x.org", "", 0, "http://x.org", "_self", ""},
        {"other_window_empties_target", u"http://x.org", u"_blank", u"",
         [](CLinkDialog& d) { Choose(Control<QComboBox>(&d, CLinkDialog::kTargetChoiceId), 2); }, 0, "&URL:", 5040,
         kNone, true, true, false, "http://x.org", "", 2, "http://x.org", "", ""},
        {"unknown_icon_kept", u"http://x.org", u"", u"0", nullptr, 0, "&URL:", 5040, kNone, true, false, false,
         "http://x.org", "", 0, "http://x.org", "", "0"},
        {"icon_chosen", u"http://x.org", u"", u"0",
         [](CLinkDialog& d) { Choose(&d.m_iconCombo, d.m_iconCombo.findText("gift")); }, 0, "&URL:", 5040, kNone,
         true, false, false, "http://x.org", "", 0, "http://x.org", "", "gift"},
        {"icon_none_chosen", u"http://x.org", u"", u"home", [](CLinkDialog& d) { Choose(&d.m_iconCombo, 0); }, 0,
         "&URL:", 5040, kNone, true, false, false, "http://x.org", "", 0, "http://x.org", "", ""},
    };
    return cases;
}

class LinkDialogCase : public ::testing::TestWithParam<LinkCase> {
protected:
    TempSettings m_settings;
    std::unique_ptr<CSiteXml> m_site = ReadSite(kSmallSite);
};

TEST_P(LinkDialogCase, ShowsTheKindAndHandsBackTheLink)
{
    const LinkCase& c = GetParam();
    CLinkDialog dialog;
    // An empty URL marks a new link; the flag decides between the titles "Add Link" and "Edit
    // Link".
    dialog.m_bNew = c.url[0] == 0;
    dialog.m_pSiteStructure = m_site.get();
    // OK is disabled while the text is empty, so without this the click at the end could not close
    // the dialog.
    dialog.m_strText = u"Link";
    dialog.m_strUrl = c.url;
    dialog.m_strTarget = c.target;
    dialog.m_strIcon = c.icon;

    const int result = RunModal(dialog, [&](QWidget*) {
        if (c.act)
            c.act(dialog);
        EXPECT_EQ(Control<QComboBox>(&dialog, CLinkDialog::kKindId)->currentIndex(), c.kind);
        EXPECT_EQ(Utf8(Control<QLabel>(&dialog, CLinkDialog::kLinkLabelId)->text()), c.label);
        // Each control must be visible exactly when it is the expected one. kNone equals none of
        // these ids, so a smart link requires all four to be hidden. Control 692 is not expected
        // in any case, so it must stay hidden throughout.
        for (int id : {5040, 434, 127, 692})
            EXPECT_EQ(Control(&dialog, id)->isVisible(), id == c.input) << "control " << id;
        for (int id : {192, 128})
            EXPECT_EQ(Control(&dialog, id)->isVisible(), id == c.button) << "button " << id;
        // With kNone there is no control to look up, and so no text or buddy to compare.
        if (c.input != kNone) {
            EXPECT_EQ(Utf8(TextOf(Control(&dialog, c.input))), c.shown);
            // The label's buddy must follow the visible input, because the label's shortcut key
            // moves the focus to its buddy.
            EXPECT_EQ(Control<QLabel>(&dialog, CLinkDialog::kLinkLabelId)->buddy(), Control(&dialog, c.input));
        }
        EXPECT_EQ(Control(&dialog, CLinkDialog::kTargetChoiceId)->isEnabled(), c.targetEnabled);
        EXPECT_EQ(Control(&dialog, CLinkDialog::kTargetValueId)->isEnabled(), c.valueEnabled);
        EXPECT_EQ(Control(&dialog, CLinkDialog::kBookmarkId)->isEnabled(), c.bookmarkEnabled);
        EXPECT_EQ(Utf8(Control<QComboBox>(&dialog, CLinkDialog::kBookmarkId)->currentText()), c.bookmark);
        EXPECT_EQ(Control<QComboBox>(&dialog, CLinkDialog::kTargetChoiceId)->currentIndex(), c.targetChoice);
        EXPECT_EQ(dialog.windowTitle(), dialog.m_bNew ? "Add Link" : "Edit Link");
        // Taken before the click, while the dialog is still on screen.
        SaveGrab(&dialog, QStringLiteral("link_dialog_") + c.name);
        QTest::mouseClick(Control(&dialog, 1), Qt::LeftButton);
    });

    // An ASSERT, because the members below tell nothing about OK if the dialog was left another
    // way.
    ASSERT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Utf8(dialog.m_strText), "Link");
    EXPECT_EQ(Utf8(dialog.m_strUrl), c.url_out);
    EXPECT_EQ(Utf8(dialog.m_strTarget), c.target_out);
    EXPECT_EQ(Utf8(dialog.m_strIcon), c.icon_out);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkDialogCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// The three fixed lists of the template, in their order.
TEST(LinkDialogLists, TheKindsTargetChoicesAndTargetValuesInTheTemplatesOrder)
{
    CLinkDialog dialog;
    const auto texts = [&](int id) {
        std::vector<std::string> shown;
        auto* list = Control<QComboBox>(&dialog, id);
        for (int i = 0; i < list->count(); ++i)
            shown.push_back(Utf8(list->itemText(i)));
        return shown;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(texts(CLinkDialog::kKindId),
              (Texts{"External web address", "Page in this project", "Email address", "File"}));
    EXPECT_EQ(texts(CLinkDialog::kTargetChoiceId),
              (Texts{"Open in the same browser window", "Open in a new browser window",
                     "Open in another window or frame"}));
    EXPECT_EQ(texts(CLinkDialog::kTargetValueId), (Texts{"_blank", "_self", "_parent", "_top"}));
}

// The same site and store for the tests that bring their own steps.
class LinkDialog : public ::testing::Test {
protected:
    TempSettings m_settings;
    std::unique_ptr<CSiteXml> m_site = ReadSite(kSmallSite);
};

// The text member starts empty, so OK begins disabled; typing enables it and clearing the field
// disables it again.
TEST_F(LinkDialog, OkOnlyWhileTheTextIsNotEmpty)
{
    CLinkDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    RunModal(dialog, [&](QWidget*) {
        auto* ok = Control(&dialog, 1);
        EXPECT_EQ(dialog.focusWidget(), Control(&dialog, CLinkDialog::kTextId));
        EXPECT_FALSE(ok->isEnabled());
        QTest::keyClicks(Control(&dialog, CLinkDialog::kTextId), "Home");
        EXPECT_TRUE(ok->isEnabled());
        Control<QLineEdit>(&dialog, CLinkDialog::kTextId)->clear();
        EXPECT_FALSE(ok->isEnabled());
        // Enter does not close the dialog while OK is disabled.
        QTest::keyClick(Control(&dialog, CLinkDialog::kTextId), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // The dialog is still open here, and RunModal needs it closed before it can return.
        dialog.reject();
    });
}

TEST_F(LinkDialog, CancelHandsNothingBack)
{
    CLinkDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    dialog.m_strText = u"Link";
    dialog.m_strUrl = u"http://x.org";
    const int result = RunModal(dialog, [&](QWidget*) {
        // Changes something first, so that there is an edit for Cancel to drop.
        ChooseKind(dialog, 2);
        QTest::mouseClick(Control(&dialog, 2), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // Nothing was offered to the history.
    EXPECT_FALSE(m_settings.Store()->contains("URL_History/URL_History0"));
}

TEST_F(LinkDialog, BrowseTakesTheChosenFileAndOkWritesTheScheme)
{
    QString filterAsked;
    auto previous = CLinkDialog::SetFileOpenFunction([&](QWidget*, const QString& filter) {
        filterAsked = filter;
        return QStringLiteral("/srv/files/price list.pdf");
    });
    CLinkDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    dialog.m_strText = u"Prices";
    dialog.m_strUrl = u"http://x.org";
    RunModal(dialog, [&](QWidget*) {
        // The Browse button is visible only for the file kind, so the kind is changed before the
        // click.
        ChooseKind(dialog, 3);
        QTest::mouseClick(Control(&dialog, CLinkDialog::kBrowseId), Qt::LeftButton);
        EXPECT_EQ(Utf8(Control<QLineEdit>(&dialog, CLinkDialog::kFileNameId)->text()), "/srv/files/price list.pdf");
        SaveGrab(&dialog, QStringLiteral("link_dialog_file_browsed"));
        QTest::mouseClick(Control(&dialog, 1), Qt::LeftButton);
    });
    CLinkDialog::SetFileOpenFunction(previous);
    EXPECT_EQ(Utf8(filterAsked), "All Files (*.*)");
    // The path begins with a slash, which makes three after "file:". The space is kept as it is,
    // not escaped.
    EXPECT_EQ(Utf8(dialog.m_strUrl), "file:///srv/files/price list.pdf");
    // The URL field held "file://", and that is what the history was offered.
    EXPECT_EQ(m_settings.Store()->value("URL_History/URL_History0").toString(), "file://|");
}

TEST_F(LinkDialog, BrowseCancelledKeepsTheFileName)
{
    // An empty name means that the user cancelled, and the field must then keep its path.
    auto previous = CLinkDialog::SetFileOpenFunction([](QWidget*, const QString&) { return QString(); });
    CLinkDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    dialog.m_strText = u"Report";
    dialog.m_strUrl = u"file:///home/me/report.pdf";
    RunModal(dialog, [&](QWidget*) {
        QTest::mouseClick(Control(&dialog, CLinkDialog::kBrowseId), Qt::LeftButton);
        QTest::mouseClick(Control(&dialog, 1), Qt::LeftButton);
    });
    CLinkDialog::SetFileOpenFunction(previous);
    EXPECT_EQ(Utf8(dialog.m_strUrl), "file:///home/me/report.pdf");
}

TEST_F(LinkDialog, SelectTakesThePickedPageAndItsBookmarks)
{
    CLinkDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    dialog.m_strText = u"Jobs";
    RunModal(dialog, [&](QWidget*) {
        // Must exist before the click below: the click opens the page picker as a second modal
        // dialog, and this step has to be waiting to operate it.
        ModalStep pick(QStringLiteral("31048"), [](QWidget* picker) {
            auto* tree = Control<QTreeWidget>(picker, 1006);
            const QList<QTreeWidgetItem*> found = tree->findItems("about", Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1);
            tree->setCurrentItem(found.front());
            QTest::mouseClick(Control(picker, 1), Qt::LeftButton);
        });
        QTest::mouseClick(Control(&dialog, CLinkDialog::kSelectId), Qt::LeftButton);
        // Tells a picker that was really operated from one that never opened, in which case the
        // checks inside the step would not have run.
        EXPECT_TRUE(pick.Ran());
        EXPECT_EQ(Utf8(Control<QLineEdit>(&dialog, CLinkDialog::kPageNameId)->text()), "about");
        auto* bookmarks = Control<QComboBox>(&dialog, CLinkDialog::kBookmarkId);
        // The empty row for no bookmark comes first, then the two bookmarks of the chosen page in
        // place of those listed before.
        ASSERT_EQ(bookmarks->count(), 3);
        EXPECT_EQ(bookmarks->itemText(0), "");
        EXPECT_EQ(bookmarks->itemText(1), "team");
        ChooseBookmark(dialog, "team");
        SaveGrab(&dialog, QStringLiteral("link_dialog_page_selected"));
        QTest::mouseClick(Control(&dialog, 1), Qt::LeftButton);
    });
    EXPECT_EQ(Utf8(dialog.m_strUrl), "./about.html#team");
    // A page link is never offered to the history.
    EXPECT_FALSE(m_settings.Store()->contains("URL_History/URL_History0"));
}

// "./jobs.html" must lead to the tree's "Jobs" row, so the picker opens on the current page. After
// Cancel the field still shows "jobs", and OK returns the same URL.
TEST_F(LinkDialog, SelectPreselectsTheShownPageAndCancelChangesNothing)
{
    CLinkDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    dialog.m_strText = u"Jobs";
    dialog.m_strUrl = u"./jobs.html";
    RunModal(dialog, [&](QWidget*) {
        ModalStep pick(QStringLiteral("31048"), [](QWidget* picker) {
            auto* tree = Control<QTreeWidget>(picker, 1006);
            ASSERT_EQ(tree->selectedItems().size(), 1);
            EXPECT_EQ(tree->selectedItems().front()->text(0), "Jobs");
            QTest::mouseClick(Control(picker, 2), Qt::LeftButton);
        });
        QTest::mouseClick(Control(&dialog, CLinkDialog::kSelectId), Qt::LeftButton);
        EXPECT_TRUE(pick.Ran());
        EXPECT_EQ(Utf8(Control<QLineEdit>(&dialog, CLinkDialog::kPageNameId)->text()), "jobs");
        QTest::mouseClick(Control(&dialog, 1), Qt::LeftButton);
    });
    EXPECT_EQ(Utf8(dialog.m_strUrl), "./jobs.html");
}

TEST_F(LinkDialog, OkOffersTheTypedUrlToTheHistory)
{
    CLinkDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    dialog.m_strText = u"Shop";
    dialog.m_strUrl = u"http://";
    RunModal(dialog, [&](QWidget*) {
        auto* url = Control<QComboBox>(&dialog, CLinkDialog::kUrlId);
        url->lineEdit()->selectAll();
        QTest::keyClicks(url->lineEdit(), "  https://shop.example.org/  ");
        // Enter in the URL field confirms the dialog.
        QTest::keyClick(url->lineEdit(), Qt::Key_Return);
    });
    // The link keeps the spaces exactly as typed, while the history stores the trimmed URL with
    // its bar.
    EXPECT_EQ(Utf8(dialog.m_strUrl), "  https://shop.example.org/  ");
    EXPECT_EQ(m_settings.Store()->value("URL_History/URL_History0").toString(), "https://shop.example.org/|");

    // The next dialog offers it in its list, and shows its own URL.
    CLinkDialog next;
    // This dialog reads the same temporary store, so it finds what the first one saved.
    next.m_pSiteStructure = m_site.get();
    next.m_strText = u"Other";
    next.m_strUrl = u"http://other.org";
    RunModal(next, [&](QWidget*) {
        auto* url = Control<QComboBox>(&next, CLinkDialog::kUrlId);
        ASSERT_EQ(url->count(), 1);
        EXPECT_EQ(url->itemText(0), "https://shop.example.org/");
        // Loading the history fills the list without replacing the URL of the link being edited.
        EXPECT_EQ(url->currentText(), "http://other.org");
        next.reject();
    });
}

TEST_F(LinkDialog, WithoutSiteOrCurrentPage)
{
    CLinkDialog dialog; // no site structure at all
    dialog.m_strText = u"Top";
    dialog.m_strUrl = u"#top";
    RunModal(dialog, [&](QWidget*) {
        // With no site there is no page on which to find "top", so the link counts as a plain URL;
        // on the small site "#TOP" opens as a page link.
        EXPECT_EQ(Control<QComboBox>(&dialog, CLinkDialog::kKindId)->currentIndex(), 0);
        // Not even the empty row for no bookmark is present.
        EXPECT_EQ(Control<QComboBox>(&dialog, CLinkDialog::kBookmarkId)->count(), 0);
        ChooseKind(dialog, 1);
        QTest::mouseClick(Control(&dialog, 1), Qt::LeftButton);
    });
    // The page kind with no page selected gives an empty URL, as it does when a site is there.
    EXPECT_EQ(Utf8(dialog.m_strUrl), "");
}

} // namespace

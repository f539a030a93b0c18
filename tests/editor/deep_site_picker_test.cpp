// The page picker on sites nested deeper than the tree can lay out: items
// below the editor's deepest level are not made and the dialog says so,
// whichever way it is asked to open the deepest item.
#include "editor/property_sheet.h"
#include "editor/select_page_dialog.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidgetItemIterator>

#include <string>

namespace {

using namespace halyard::test;

// Folders f1 to f<levels - 1>, one inside the other, and the page "deep" in
// the last of them.
std::u16string NestedSite(int levels)
{
    // Level n of the site is n deep: three levels give f1, then f2 inside it, then the page inside
    // f2, while one level gives the page alone. The markup is plain ASCII, so copying each char
    // into a char16_t gives valid UTF-16.
    std::string text = "<site>";
    for (int level = 1; level < levels; ++level)
        text += "<folder name=\"f" + std::to_string(level) + "\">";
    text += "<page name=\"deep\" url=\"./deep.html\"/>";
    for (int level = 1; level < levels; ++level)
        text += "</folder>";
    text += "</site>";
    return std::u16string(text.begin(), text.end());
}

int DeepestItem(QTreeWidget* tree)
{
    // Counts the parents of each item, so a top-level item has depth 0, as has an empty tree. The
    // test expects a page on level n at depth n, which leaves room for one item above the site's
    // first level.
    int deepest = 0;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* up = (*it)->parent(); up != nullptr; up = up->parent())
            ++depth;
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

enum class Opening { Preselect, LastExpanded, Find };

TEST(DeepSitePicker, RefusesToOpenItemsBelowTheDeepestLevel)
{
    struct Case {
        int levels;
        Opening opening;
    };
    const int limit = kDeepestEditableLevel;
    // The last level that is shown, the first that is not, and a site far beyond both, each with
    // all three openings. The message expected at the end spells out 256 and does not follow the
    // constant.
    const Case cases[] = {
        {limit, Opening::Preselect},      {limit, Opening::LastExpanded},     {limit, Opening::Find},
        {limit + 1, Opening::Preselect},  {limit + 1, Opening::LastExpanded}, {limit + 1, Opening::Find},
        {50000, Opening::Preselect},      {50000, Opening::LastExpanded},     {50000, Opening::Find},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("levels " + std::to_string(c.levels) + ", opening " + std::to_string(static_cast<int>(c.opening)));
        // Made anew for each case and before the dialog, so that a LastExpanded stored for one
        // case cannot open a folder in the next.
        TempSettings settings;
        const std::string deepestFolder = "f" + std::to_string(c.levels - 1);
        if (c.opening == Opening::LastExpanded)
            settings.Store()->setValue(QStringLiteral("Settings/LastExpanded"), QString::fromStdString(deepestFolder));
        const std::u16string text = NestedSite(c.levels);
        // The dialog gets a bare pointer, so the site is declared first and outlives it.
        auto site = ReadSite(text.c_str());
        CSelectPageDialog dialog;
        dialog.m_pSiteStructure = site.get();
        if (c.opening == Opening::Preselect)
            dialog.m_strCurrentPage = u"deep";
        const bool tooDeep = c.levels > limit;

        std::string told;
        // Set up before the dialog runs, because exec() blocks and the box has to be answered
        // while it does.
        ModalStep box(QStringLiteral("siteTooDeep"), [&](QWidget* shown) {
            told = static_cast<QMessageBox*>(shown)->text().toStdString();
            static_cast<QMessageBox*>(shown)->accept();
        });
        RunModal(dialog, [&](QWidget* shown) {
            auto* tree = Control<QTreeWidget>(shown, CSelectPageDialog::kTreeId);
            if (c.opening == Opening::Find)
                Control<QLineEdit>(shown, CSelectPageDialog::kFindId)->setText(QStringLiteral("deep"));
            EXPECT_EQ(DeepestItem(tree), tooDeep ? limit : c.levels);
            const QList<QTreeWidgetItem*> deep = tree->findItems(QStringLiteral("deep"), Qt::MatchRecursive);
            EXPECT_EQ(deep.size(), tooDeep ? 0 : 1);
            const QList<QTreeWidgetItem*> selected = tree->selectedItems();
            if (c.opening == Opening::Preselect && !tooDeep) {
                ASSERT_EQ(selected.size(), 1);
                EXPECT_EQ(selected.front()->text(0), QStringLiteral("deep"));
            } else {
                // Typing in the find field selects nothing by itself, even where the page is in
                // the tree.
                EXPECT_TRUE(selected.isEmpty());
            }
            if (c.opening == Opening::LastExpanded && !tooDeep) {
                const QList<QTreeWidgetItem*> folder =
                    tree->findItems(QString::fromStdString(deepestFolder), Qt::MatchRecursive);
                ASSERT_EQ(folder.size(), 1);
                EXPECT_TRUE(folder.front()->isExpanded());
            }
            if (c.levels == 50000 && c.opening == Opening::Find)
                SaveGrab(shown, QStringLiteral("page_picker_deep_site"));
            shown->close();
        });
        if (tooDeep) {
            // If the box never came up, told is still empty and this comparison fails. One level
            // too many has to be reported as the site's own depth, not as the limit.
            EXPECT_EQ(told, "This site nests its pages " + std::to_string(c.levels) +
                                " levels deep; the page picker shows pages of at most 256 levels.");
        } else {
            EXPECT_FALSE(box.Ran());
        }
    }
}

} // namespace

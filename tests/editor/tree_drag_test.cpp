// Dragging entries in the General page's tree with real mouse events: a
// press on an item, moves past the drag distance, a release over a drop
// target or elsewhere.
#include "editor/drag_image.h"
#include "editor/general_page.h"
#include "editor/menu_sheet_helpers.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <optional>

using halyard::test::FillWithDefaultMenu;
using halyard::test::ItemLabelled;
using halyard::test::Outline;
using halyard::test::SaveGrab;

namespace {

const char kDefaultOutline[] =
    "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development} About{History,Executives}";

// Where the mouse is released: on an item, on the tree below its last item,
// or outside the tree.
enum class Drop { kOnItem, kBelowItems, kOutside };

// What the page showed at the drop point just before the release, which ends the drag. The item
// pointers serve for comparison alone, and cursor stays empty when no override cursor was set.
struct Seen {
    bool dragging = false;
    bool imageShown = false;
    std::string imageLabel;
    QTreeWidgetItem* dropTarget = nullptr;
    QTreeWidgetItem* highlighted = nullptr;
    std::optional<Qt::CursorShape> cursor;
};

class TreeDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillWithDefaultMenu(page);
        page.OnInitDialog();
        page.resize(520, 380);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    QTreeWidgetItem* Item(const char* label) { return ItemLabelled(page.m_tree, label); }
    QPoint At(const char* label) { return page.m_tree->visualItemRect(Item(label)).center(); }

    // Presses on dragged, moves in three steps to the drop point, records
    // what the page shows there, and releases.
    Seen DragTo(const char* dragged, Drop drop, const char* target = nullptr, const char* grab = nullptr)
    {
        QWidget* viewport = page.m_tree->viewport();
        const QPoint start = At(dragged);
        QPoint end;
        switch (drop) {
        case Drop::kOnItem:
            end = At(target);
            break;
        case Drop::kBelowItems:
            // Four pixels above the viewport's lower edge: the page has to be tall enough for
            // empty space there below the menu's ten entries.
            end = QPoint(start.x(), viewport->height() - 4);
            break;
        case Drop::kOutside:
            // Sixty pixels past the right edge, still sent to the viewport, as Qt goes on sending
            // moves to the widget where the button was pressed.
            end = QPoint(viewport->width() + 60, start.y());
            break;
        }
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, start + QPoint(0, QApplication::startDragDistance() + 2));
        QTest::mouseMove(viewport, (start + end) / 2);
        QTest::mouseMove(viewport, end);

        Seen seen;
        seen.dragging = page.m_bDragging;
        // No drag image and a hidden one both count as not shown, since the page keeps the image
        // object after a drag.
        seen.imageShown = page.m_pDragImage != nullptr && page.m_pDragImage->isVisible();
        if (page.m_pDragImage != nullptr)
            seen.imageLabel = page.m_pDragImage->Label().toStdString();
        seen.dropTarget = page.m_hDropTarget;
        seen.highlighted = page.m_tree->DropHighlight();
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            seen.cursor = cursor->shape();
        if (grab != nullptr) {
            SaveGrab(&page, grab);
            if (seen.imageShown)
                SaveGrab(page.m_pDragImage.get(), QString::fromUtf8(grab) + QStringLiteral("_image"));
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        return seen;
    }

    CGeneralPage page;
};

TEST_F(TreeDragTest, ALinkDroppedOnAnotherMainItemBecomesItsLastLink)
{
    const Seen seen = DragTo("Hosting", Drop::kOnItem, "About", "tree_drag_link_over_header");
    EXPECT_TRUE(seen.dragging);
    EXPECT_TRUE(seen.imageShown);
    EXPECT_EQ(seen.imageLabel, "Hosting");
    // Compared after the release, so the drop has to move Hosting without replacing About's own
    // tree item.
    EXPECT_EQ(seen.dropTarget, Item("About"));
    EXPECT_EQ(seen.highlighted, Item("About"));
    EXPECT_EQ(seen.cursor, Qt::ArrowCursor);

    EXPECT_EQ(Outline(page),
              "Home{Web Design} Projects{Current projects,Older project,Under development} "
              "About{History,Executives,Hosting}");
    EXPECT_EQ(page.Selected(), Item("Hosting"));
    EXPECT_FALSE(page.m_bDragging);
    EXPECT_FALSE(page.m_pDragImage->isVisible());
    EXPECT_EQ(page.m_tree->DropHighlight(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag's cursor is given back";
}

TEST_F(TreeDragTest, ALinkDroppedOnItsOwnMainItemBecomesItsFirstLink)
{
    // Executives is already the last link of About, so a drop that appended it as in the test
    // above would change nothing; on its own main item it goes to the front instead, from History,
    // Executives to Executives, History.
    DragTo("Executives", Drop::kOnItem, "About");
    EXPECT_EQ(Outline(page), "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development} "
                             "About{Executives,History}");
    EXPECT_EQ(page.Selected(), Item("Executives"));
}

// The drags themselves run as usual: the item under the pointer becomes the drop target and the
// arrow cursor shows even where the drop will be refused, so the rules take effect at the release.
// Of these cases, only the one that leaves the tree shows the forbidden cursor. They share one
// page, and each relies on the one before having left the menu unchanged.
TEST_F(TreeDragTest, DropsThatBreakAMoveRuleChangeNothing)
{
    struct Case {
        const char* what;
        const char* dragged;
        Drop drop;
        const char* target;
        std::optional<Qt::CursorShape> cursor;
    };
    const Case cases[] = {
        {"a link onto a link", "Web Design", Drop::kOnItem, "Older project", Qt::ArrowCursor},
        {"a link onto itself", "Hosting", Drop::kOnItem, "Hosting", Qt::ArrowCursor},
        {"a link where there is no item", "History", Drop::kBelowItems, nullptr, Qt::ArrowCursor},
        {"a link outside the tree", "Hosting", Drop::kOutside, nullptr, Qt::ForbiddenCursor},
        {"a main item onto another main item", "Projects", Drop::kOnItem, "About", Qt::ArrowCursor},
        {"a main item onto a link", "About", Drop::kOnItem, "Hosting", Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = DragTo(c.dragged, c.drop, c.target,
                                 c.drop == Drop::kOutside ? "tree_drag_outside" : nullptr);
        EXPECT_TRUE(seen.dragging);
        EXPECT_TRUE(seen.imageShown);
        EXPECT_EQ(seen.imageLabel, c.dragged);
        EXPECT_EQ(seen.dropTarget, c.target != nullptr ? Item(c.target) : nullptr);
        EXPECT_EQ(seen.cursor, c.cursor);
        EXPECT_EQ(Outline(page), kDefaultOutline);
        // The list behind the tree has to agree with it, or a refused drop could still reach the
        // stored menu.
        EXPECT_EQ(Outline(page.m_menuItems), Outline(page));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(TreeDragTest, TheFirstMainItemDoesNotDrag)
{
    const Seen seen = DragTo("Home", Drop::kOnItem, "About");
    EXPECT_FALSE(seen.dragging);
    EXPECT_FALSE(seen.imageShown);
    EXPECT_EQ(seen.cursor, std::nullopt);
    // The press notes the item even though no drag follows, and the release leaves it noted, so
    // m_bDragging and not m_hDragItem tells whether a drag is going on.
    EXPECT_EQ(page.m_hDragItem, Item("Home"));
    EXPECT_EQ(Outline(page), kDefaultOutline);
}

TEST_F(TreeDragTest, EscapeEndsADragWithoutAChange)
{
    // Written out instead of calling DragTo because the keys have to come while the button is
    // still down.
    QWidget* viewport = page.m_tree->viewport();
    const QPoint start = At("Hosting");
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(0, QApplication::startDragDistance() + 2));
    QTest::mouseMove(viewport, At("About"));
    ASSERT_TRUE(page.m_bDragging);
    // With no drag going on, Delete removes the selected entry; here it must be ignored, or the
    // tree would change while the page still holds the dragged item.
    QTest::keyClick(page.m_tree, Qt::Key_Delete);
    EXPECT_EQ(Outline(page), kDefaultOutline) << "keys change nothing under a drag";
    QTest::keyClick(page.m_tree, Qt::Key_Escape);
    EXPECT_FALSE(page.m_bDragging);
    // The button comes up over a main item that would take the link; with the drag already ended,
    // this release must not count as a drop.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, At("About"));
    EXPECT_EQ(Outline(page), kDefaultOutline);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace

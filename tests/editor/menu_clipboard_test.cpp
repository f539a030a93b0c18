// Copy and Paste through the system clipboard: the bytes under the menu
// format, what Copy takes, where Paste puts it, when the Paste button is
// on, and payloads that cannot be read.
#include "editor/general_page.h"
#include "editor/menu_clipboard.h"
#include "editor/menu_sheet_helpers.h"
#include "editor/tree_images.h"
#include "support/allocation_watch.h"
#include "support/nested_counts.h"
#include "support/record_bytes.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using halyard::test::Bytes;
using halyard::test::CloseLeftoverModals;
using halyard::test::Fields;
using halyard::test::FillWithDefaultMenu;
using halyard::test::ItemLabelled;
using halyard::test::ModalStep;
using halyard::test::Outline;
using halyard::test::ReadHexFixture;

namespace {

// The constructor copies the bytes, so the result stays valid after the local vector is gone.
QByteArray FixtureBytes(const char* name)
{
    const Bytes bytes = ReadHexFixture(std::string("editor/fixtures/") + name);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The parameters stand in the order in which Fields prints them: text, address, target, icon, link
// text, as in "News|./news.html|_blank|rss|News".
CMenuBarItem Link(const char16_t* text, const char16_t* url, const char16_t* target, const char16_t* icon,
                  const char16_t* linkText)
{
    CMenuBarItem link;
    link.m_strText = text;
    link.m_strUrl = url;
    link.m_strTarget = target;
    link.m_strIcon = icon;
    link.m_strLinkText = linkText;
    return link;
}

void PutOnClipboard(const QByteArray& payload)
{
    // The clipboard takes ownership of the QMimeData, so nothing here deletes it.
    auto* data = new QMimeData;
    data->setData(MenuDataFormat(), payload);
    QGuiApplication::clipboard()->setMimeData(data);
}

// The outline of what the clipboard holds, and its last item's fields.
std::pair<std::string, std::string> ClipboardItems()
{
    // This decodes the raw clipboard bytes without PasteMenuFromClipboard, so a check on Copy
    // doesn't depend on the reading half of Paste. An empty array has no last item, hence the test
    // before indexing.
    CMenuBarItemArray items;
    DecodeMenuItems(QGuiApplication::clipboard()->mimeData()->data(MenuDataFormat()), items);
    return {Outline(items, false), items.IsEmpty() ? "" : Fields(items[items.GetUpperBound()])};
}

QByteArray AsQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// What Paste told, by the box's object name and text, or empty when no box
// came up.
std::string PasteAndListen(CGeneralPage& page)
{
    // Both steps stand ready at once, one for each box OnPaste may show, told apart by object
    // name. The text is prefixed with that name, so a right message in the wrong box still fails
    // the comparison.
    std::string told;
    ModalStep step(QStringLiteral("unreadableMenuData"), [&](QWidget* box) {
        told = "unreadableMenuData: " + static_cast<QMessageBox*>(box)->text().toStdString();
        static_cast<QMessageBox*>(box)->accept();
    });
    ModalStep silent(QStringLiteral("clipboardNoAnswer"), [&](QWidget* box) {
        told = "clipboardNoAnswer: " + static_cast<QMessageBox*>(box)->text().toStdString();
        halyard::test::SaveGrab(box, "menu_clipboard_no_answer");
        static_cast<QMessageBox*>(box)->accept();
    });
    page.OnPaste();
    return told;
}

// The seven links of the default menu in menu order, without the main items Home, Projects and
// About that hold them. It is written as Outline prints a flat list: commas and no braces.
const char kDefaultLinks[] = "Web Design,Hosting,Current projects,Older project,Under development,History,Executives";

// Each test gets a page of its own, but the clipboard belongs to the whole process, so it is
// emptied both before and after a test.
class MenuClipboardTest : public ::testing::Test {
protected:
    // Fills the menu afresh and runs OnInitDialog again, so a test can start over halfway through
    // without losing what is on the clipboard. With false the page opens on an empty menu.
    void Open(bool defaultMenu = true)
    {
        page.m_menuItems.RemoveAll();
        if (defaultMenu)
            FillWithDefaultMenu(page);
        page.OnInitDialog();
    }
    void SetUp() override
    {
        // The clipboard is emptied before the page opens, so that the Paste button starts out
        // disabled, as the Copy test expects.
        QGuiApplication::clipboard()->clear();
        Open();
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    void TearDown() override
    {
        CloseLeftoverModals();
        QGuiApplication::clipboard()->clear();
    }
    QTreeWidgetItem* Item(const char* label) { return ItemLabelled(page.m_tree, label); }

    CGeneralPage page;
};

TEST(MenuClipboardData, IsTheStoredItemArrayAndNothingElse)
{
    CMenuBarItemArray links;
    links.Add(Link(u"News", u"./news.html", u"_blank", u"rss", u"News"));
    links.Add(Link(u"Mail", u"mailto:a@b.c", u"", u"", u""));
    // The expected bytes come from a stored fixture, not from the encoder, so encoder and decoder
    // can't drift together unnoticed. The second link has empty fields, which must still take
    // their place in the data.
    const QByteArray expected = FixtureBytes("clipboard_two_links.hex");
    EXPECT_EQ(EncodeMenuItems(links), expected);

    CopyMenuToClipboard(links);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The format name is spelled out here instead of taken from MenuDataFormat(), so a change to
    // that name fails this test.
    EXPECT_TRUE(data->hasFormat(QStringLiteral("SRA_MENU_DATA")));
    EXPECT_EQ(data->data(QStringLiteral("SRA_MENU_DATA")), expected);

    CMenuBarItemArray read;
    EXPECT_TRUE(PasteMenuFromClipboard(read));
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(Fields(read[0]), "News|./news.html|_blank|rss|News");
    EXPECT_EQ(Fields(read[1]), "Mail|mailto:a@b.c|||");
    // This test runs without the fixture class, so it has to empty the clipboard itself.
    QGuiApplication::clipboard()->clear();
}

TEST_F(MenuClipboardTest, CopyTakesEveryLinkOfEveryMainItemWhateverIsSelected)
{
    EXPECT_FALSE(page.PasteButton()->isEnabled());
    // History is a link under About. Copy must neither stop at it nor take it alone: the list
    // still runs from Web Design to Executives.
    page.m_tree->setCurrentItem(Item("History"));
    page.OnCopy();
    const auto [links, last] = ClipboardItems();
    EXPECT_EQ(links, kDefaultLinks);
    EXPECT_EQ(last, "Executives|||users|");
    EXPECT_TRUE(page.PasteButton()->isEnabled());
}

TEST_F(MenuClipboardTest, PasteAppendsUnderTheTargetWithTheLinkImage)
{
    struct Case {
        const char* selected;
        const char* target;
    };
    // The three ways a target is found: a selected main item is the target itself, a selected link
    // such as Hosting stands for its parent Home, and without a selection made here the links go
    // to Home.
    const Case cases[] = {{"About", "About"}, {"Hosting", "Home"}, {nullptr, "Home"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected != nullptr ? c.selected : "nothing selected");
        Open();
        CMenuBarItemArray links;
        links.Add(Link(u"News", u"./news.html", u"_blank", u"rss", u"News"));
        // The values of this link look like markers more than like an address, target and icon.
        // Paste has to keep them as they are and still show the entry as a link.
        links.Add(Link(u"Odd", u"PARENT", u"1", u"0", u""));
        CopyMenuToClipboard(links);
        if (c.selected != nullptr)
            page.m_tree->setCurrentItem(Item(c.selected));
        // Collapsed first, so that the later isExpanded check proves the paste opened the target.
        Item(c.target)->setExpanded(false);

        page.OnPaste();
        QTreeWidgetItem* target = Item(c.target);
        // child() returns null for an index out of range, so the count is checked before the last
        // two children are used. Home, for example, goes from two children to four, and the pasted
        // ones are at 2 and 3.
        ASSERT_GE(target->childCount(), 2);
        QTreeWidgetItem* news = target->child(target->childCount() - 2);
        QTreeWidgetItem* odd = target->child(target->childCount() - 1);
        EXPECT_EQ(Fields(*page.EntryOf(news)), "News|./news.html|_blank|rss|News");
        EXPECT_EQ(Fields(*page.EntryOf(odd)), "Odd|PARENT|1|0|");
        EXPECT_EQ(MenuTreeImage(news), kPageImage);
        EXPECT_EQ(MenuTreeImage(odd), kPageImage) << "pasted entries show as links whatever their address";
        EXPECT_FALSE(news->isSelected() || odd->isSelected());
        EXPECT_TRUE(target->isExpanded());
        // The stored menu and the tree are kept separately, so each paste has to change both
        // alike.
        EXPECT_EQ(Outline(page.m_menuItems), Outline(page));
    }
}

TEST_F(MenuClipboardTest, TheDefaultMenusLinksPasteIntoAnotherMenuAndIntoAnEmptyOne)
{
    page.OnCopy();
    // The page is emptied while the copied links stay on the clipboard.
    Open(false);
    page.OnPaste();
    // With no main item to go under, the links become top-level entries, which Outline separates
    // with spaces instead of commas.
    EXPECT_EQ(Outline(page), "Web Design Hosting Current projects Older project Under development History Executives");
    for (int i = 0; i < page.m_tree->topLevelItemCount(); ++i)
        EXPECT_EQ(MenuTreeImage(page.m_tree->topLevelItem(i)), kPageImage);

    Open();
    page.m_tree->setCurrentItem(Item("About"));
    page.OnPaste();
    // About keeps its own History and Executives in front, and the pasted seven follow, so both
    // names appear twice: Paste doesn't drop duplicates.
    EXPECT_EQ(Outline(page), std::string("Home{Web Design,Hosting} Projects{Current projects,Older project,Under "
                                         "development} About{History,Executives,") +
                                 kDefaultLinks + "}");
}

TEST_F(MenuClipboardTest, CopyWithNoLinksOffersAnEmptyMenuThatPastesNothing)
{
    // One main item without children, so Copy finds no link to take.
    page.m_menuItems.RemoveAll();
    CMenuBarItem lone;
    lone.m_strText = u"Lone";
    lone.m_strUrl = u"PARENT";
    page.m_menuItems.Add(lone);
    page.OnInitDialog();
    page.OnCopy();
    EXPECT_EQ(ClipboardItems().first, "");
    // The button depends on the format being offered, not on the number of links in it. An empty
    // menu is still readable data, so Paste adds nothing, unlike a payload of no bytes, which
    // counts as unreadable.
    EXPECT_TRUE(page.PasteButton()->isEnabled());
    page.OnPaste();
    EXPECT_EQ(Outline(page), "Lone");
}

// Another sheet or program may put menu data on the clipboard, or replace
// it, while this page is open: the button follows.
TEST_F(MenuClipboardTest, ThePasteButtonFollowsTheClipboardWhileThePageIsOpen)
{
    // The clipboard is filled before the page opens, so this first part checks the state
    // OnInitDialog sets; the changes further down check an open page.
    auto* text = new QMimeData;
    text->setText(QStringLiteral("plain text"));
    QGuiApplication::clipboard()->setMimeData(text);
    Open();
    EXPECT_FALSE(page.PasteButton()->isEnabled());

    // Nothing calls the page between the clipboard change and the check, so the button has to be
    // updated by the change itself.
    PutOnClipboard(FixtureBytes("clipboard_two_links.hex"));
    EXPECT_TRUE(page.PasteButton()->isEnabled());
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(page.PasteButton()->isEnabled());
    // Called directly, past the disabled button: with no menu format on the clipboard, OnPaste
    // must leave the tree alone.
    page.OnPaste();
    EXPECT_EQ(Outline(page), "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development} "
                             "About{History,Executives}");
}

TEST_F(MenuClipboardTest, AnUnreadablePayloadLeavesTheTreeAsItWasAndSaysSo)
{
    const QByteArray good = FixtureBytes("clipboard_two_links.hex");
    struct Case {
        const char* what;
        QByteArray payload;
    };
    // The cases break the data at different depths. The count takes two bytes, so one byte is half
    // of it. The huge count swaps those two for an escape and a four-byte count. In the last case
    // one item starts with a string of 0x270F, or 9999, characters, of which only 40 bytes follow.
    const Case cases[] = {
        {"no bytes", QByteArray()},
        {"half a count", QByteArray(1, '\x02')},
        {"cut in the second item", good.left(good.size() - 9)},
        {"cut after the first string's length", good.left(6)},
        {"a huge count", QByteArray::fromHex("ffffffffffff") + good.mid(2)},
        {"a string longer than the payload", QByteArray::fromHex("0100fffeffff0f27") + QByteArray(40, 'x')},
    };
    // With a target selected, any item decoded before the damage and wrongly inserted would show
    // up under Projects.
    page.m_tree->setCurrentItem(Item("Projects"));
    const std::string before = Outline(page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutOnClipboard(c.payload);
        QString told;
        ModalStep step(QStringLiteral("unreadableMenuData"), [&](QWidget* box) {
            told = static_cast<QMessageBox*>(box)->text();
            halyard::test::SaveGrab(box, "menu_clipboard_unreadable");
            static_cast<QMessageBox*>(box)->accept();
        });
        page.OnPaste();
        EXPECT_TRUE(step.Ran());
        EXPECT_EQ(told.toStdString(), "The clipboard holds no readable menu data.");
        EXPECT_EQ(Outline(page), before);
        // The stored menu is compared too, since a half-finished paste could change it without
        // showing in the tree.
        EXPECT_EQ(Outline(page.m_menuItems), Outline(page));
    }
}

// A reply of the clipboard as a test sets it: the menu format offered, no
// bytes, and the request took as long as given.
qint64 g_replyWaitedMs = 0;
// The reader below is a plain function without parameters, so each case hands it its values
// through these two globals.
bool g_replyOffered = true;
// Sets only the offer and the time, and leaves the bytes of the reply at their default, so the
// time alone has to decide between the two messages.
ClipboardReply EmptyReplyAfterWait()
{
    ClipboardReply reply;
    reply.offered = g_replyOffered;
    reply.waitedMs = g_replyWaitedMs;
    return reply;
}

// Qt on X11 gives up on an owner that never sends the data after 5 s and
// answers empty data, as for an empty payload: the time the request took
// tells them apart.
TEST_F(MenuClipboardTest, AnOwnerThatNeverAnswersIsNotCalledUnreadable)
{
    struct Case {
        bool offered; // the menu format among the formats that came
        qint64 waitedMs;
        const char* told;
    };
    // The limit itself already counts as no answer, while one millisecond less is an unreadable
    // payload. When the format isn't offered and the reply is quick, there is simply nothing to
    // paste, and no box comes up.
    const Case cases[] = {
        {true, 5003, "clipboardNoAnswer: The clipboard did not deliver its data."},
        {true, kUnansweredAfterMs, "clipboardNoAnswer: The clipboard did not deliver its data."},
        {true, kUnansweredAfterMs - 1, "unreadableMenuData: The clipboard holds no readable menu data."},
        {true, 2, "unreadableMenuData: The clipboard holds no readable menu data."},
        // Not even the list of formats came: the same silence.
        {false, 5003, "clipboardNoAnswer: The clipboard did not deliver its data."},
        {false, 2, ""},
    };
    page.m_tree->setCurrentItem(Item("Projects"));
    const std::string before = Outline(page);
    // The replaced reader stays in force beyond this page, so the former one is kept and put back
    // after the loop. The loop uses only EXPECT checks, which don't return early and so can't skip
    // that step.
    const ClipboardReader previous = SetClipboardReader(EmptyReplyAfterWait);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offered) + " " + std::to_string(c.waitedMs));
        g_replyOffered = c.offered;
        g_replyWaitedMs = c.waitedMs;
        EXPECT_EQ(PasteAndListen(page), c.told);
        EXPECT_EQ(Outline(page), before);
    }
    SetClipboardReader(previous);

    // Bytes that took long to come are read as they are.
    ClipboardReply slow{true, FixtureBytes("clipboard_two_links.hex"), 6000};
    // 6000 ms is longer than the 5003 ms that counted as silence above, yet here bytes arrived:
    // the time matters only for an empty reply.
    EXPECT_FALSE(OwnerNeverAnswered(slow));
}

// With memory running out, a payload that claims more items than memory
// holds, and the nested counts that once took gigabytes, end in the message
// with the tree as it was.
TEST_F(MenuClipboardTest, MemoryRunningOutInAPasteLeavesTheTreeAsItWas)
{
    if (!halyard::test::kWatchesAllocations)
        GTEST_SKIP() << "AddressSanitizer keeps its own allocator; no budget can be set there";
    // 600,000 empty links in 4.2 MB: item storage beyond a 64 MB budget.
    Bytes many = halyard::test::RecordWriter().Word(0xFFFF).Dword(600000).Get();
    // An empty link takes seven zero bytes, so the payload really holds the 600,000 items it
    // claims and can't be turned down as cut short. The budget leaves about 111 bytes for each
    // item (67,108,864 / 600,000), less than their storage needs.
    many.resize(many.size() + 600000 * 7, 0);
    const QByteArray payloads[] = {AsQBytes(many), AsQBytes(halyard::test::NestedCountPayload(112 * 1024))};
    page.m_tree->setCurrentItem(Item("Projects"));
    const std::string before = Outline(page);
    for (const QByteArray& payload : payloads) {
        SCOPED_TRACE(payload.size());
        // The payload is stored and the step made before the budget starts, so that only the paste
        // and its box run under it.
        PutOnClipboard(payload);
        std::string told;
        ModalStep step(QStringLiteral("unreadableMenuData"), [&](QWidget* box) {
            told = static_cast<QMessageBox*>(box)->text().toStdString();
            static_cast<QMessageBox*>(box)->accept();
        });
        {
            // The budget ends with this inner block, so the checks after it can allocate freely.
            const halyard::test::AllocationBudget budget(64u << 20);
            page.OnPaste();
        }
        EXPECT_TRUE(step.Ran());
        EXPECT_EQ(told, "The clipboard holds no readable menu data.");
        EXPECT_EQ(Outline(page), before);
        EXPECT_EQ(Outline(page.m_menuItems), Outline(page));
    }
}

// Memory running out while the pasted links go into the tree: those put
// in already come out again, and the box says so.
TEST_F(MenuClipboardTest, MemoryRunningOutWhileInsertingTakesThePastedLinksOut)
{
    if (!halyard::test::kWatchesAllocations)
        GTEST_SKIP() << "AddressSanitizer keeps its own allocator; no allocation can be made to fail there";
    // A hundred links make the insertion long enough for a failure to fall in its middle, with
    // some links already in the tree.
    CMenuBarItemArray links;
    for (int i = 0; i < 100; ++i)
        links.Add(Link(u"News", u"./news.html", u"", u"", u""));
    PutOnClipboard(EncodeMenuItems(links));
    // What reading the clipboard takes; the insertion's allocations follow.
    size_t reading = halyard::test::g_allocationCount.load();
    {
        CMenuBarItemArray scratch;
        ASSERT_TRUE(PasteMenuFromClipboard(scratch));
    }
    // The variable first held the counter's starting value and now holds the difference. If the
    // counter went from 5000 to 5300, reading took 300 allocations, and the failure below is set
    // at 400.
    reading = halyard::test::g_allocationCount.load() - reading;

    page.m_tree->setCurrentItem(Item("Projects"));
    const std::string before = Outline(page);
    std::string told;
    ModalStep step(QStringLiteral("unreadableMenuData"), [&](QWidget* box) {
        told = static_cast<QMessageBox*>(box)->text().toStdString();
        static_cast<QMessageBox*>(box)->accept();
    });
    {
        // Counting on from the allocations that reading takes moves the failure past the decoding,
        // into the part that changes the menu and the tree.
        const halyard::test::FailingAllocation failing(reading + 100);
        page.OnPaste();
    }
    EXPECT_EQ(told, "The clipboard holds no readable menu data.");
    EXPECT_EQ(Outline(page), before);
    EXPECT_EQ(Outline(page.m_menuItems), Outline(page));
}

// Wherever memory runs out after the clipboard was read, into the menu or
// into its tree, both stay as they were, until a paste has room enough.
TEST_F(MenuClipboardTest, MemoryRunningOutAnywhereInAPasteLeavesMenuAndTreeAsTheyWere)
{
    if (!halyard::test::kWatchesAllocations)
        GTEST_SKIP() << "AddressSanitizer keeps its own allocator; no allocation can be made to fail there";
    CMenuBarItemArray links;
    // Three links keep the number of allocations in a paste small, so the loop below can try them
    // one after another.
    for (int i = 0; i < 3; ++i)
        links.Add(Link(u"News", u"./news.html", u"", u"", u""));
    PutOnClipboard(EncodeMenuItems(links));
    size_t reading = halyard::test::g_allocationCount.load();
    {
        CMenuBarItemArray scratch;
        // If this trial read failed, the measured count would be too low and the failures below
        // would fall in the wrong part of the paste.
        ASSERT_TRUE(PasteMenuFromClipboard(scratch));
    }
    reading = halyard::test::g_allocationCount.load() - reading;

    page.m_tree->setCurrentItem(Item("Projects"));
    const std::string before = Outline(page);
    bool pasted = false;
    // Each round lets the paste get one allocation further than the last. A failed round must
    // restore everything, because the next one starts from the same page. The first paste without
    // a box ends the loop, and the bound of 400 stops it if none ever succeeds.
    for (size_t extra = 1; extra < 400 && !pasted; ++extra) {
        SCOPED_TRACE(extra);
        ModalStep step(QStringLiteral("unreadableMenuData"), [](QWidget* box) { static_cast<QMessageBox*>(box)->accept(); });
        {
            const halyard::test::FailingAllocation failing(reading + extra);
            page.OnPaste();
        }
        // No box means the paste went through. Only then may the tree differ from before, but menu
        // and tree have to agree in either case.
        pasted = !step.Ran();
        EXPECT_EQ(Outline(page.m_menuItems), Outline(page));
        if (!pasted) {
            EXPECT_EQ(Outline(page), before);
        }
    }
    // Without this check the loop could run out after 399 failed rounds and the test would never
    // have seen a complete paste.
    EXPECT_TRUE(pasted);
    // Exactly three News entries: a link left behind by any failed round would make them more.
    EXPECT_EQ(Outline(page), "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development,"
                             "News,News,News} About{History,Executives}");
}

} // namespace

/*
 * Lets the user pick a page from a tree built out of the site's folders and pages. The first show
 * builds the tree in OnInitDialog, so the site and the current page must be set before it.
 * FillTree ties items to site elements, and NodeOf leads from an item back to its element. Typing
 * in the find field hides items instead of removing them, so item pointers stay good during a
 * search. m_bQuiet and m_bFiltered keep expansions made by the dialog or during a search out of
 * the profile. What OK returns is read from the tree's selection.
 */
#include "editor/select_page_dialog.h"

#include "editor/dialog_controls.h"
#include "editor/host_profile.h"
#include "editor/link_kind.h"
#include "editor/page_tree_images.h"
#include "editor/property_sheet.h"
#include "editor/site_pages.h"
#include "platform/qt/dialog_template.h"
#include "platform/qt/text_qt.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <vector>

using halyard::editor::AnchorPair;
using halyard::editor::IdName;
using halyard::editor::IsElement;
using halyard::editor::SameTextNoCase;
using halyard::platform::ToQString;

namespace {

const QString kProfileSection = QStringLiteral("Settings");
const QString kLastExpanded = QStringLiteral("LastExpanded");

// Indexes into m_imageList, which OnInitDialog fills in this order; change both together.
enum { kRootImage = 0, kPageImage = 1, kFolderImage = 2 };

// An item of the tree with the element it stands for. Its image is one of
// the dialog's, answered when asked for rather than stored in every item.
class CPageItem : public QTreeWidgetItem {
public:
    // Marks the items made here, so that NodeOf can check the type before it casts.
    static constexpr int kType = QTreeWidgetItem::UserType + 1;
    CPageItem(CSiteNode* node, const QIcon* image) : QTreeWidgetItem(kType), m_pNode(node), m_pImage(image) {}

    QVariant data(int column, int role) const override
    {
        // Only the first column's icon is answered here; text and every other role stay with the
        // base class.
        if (role == Qt::DecorationRole && column == 0)
            return *m_pImage;
        return QTreeWidgetItem::data(column, role);
    }

    // Borrowed from the site, which must outlive its use here; null for the root item.
    CSiteNode* m_pNode;
    const QIcon* m_pImage;
    bool m_bChildShown = false; // while filtering: a child stays visible
};

// The (-1, 0) pair ends the map, so new entries go before it. The find label has no entry and
// therefore no anchor.
const AnchorPair kAnchorMap[] = {
    {CSelectPageDialog::kFindId, 0x1},
    {CSelectPageDialog::kTreeId, 0x3},
    {halyard::editor::kIdOk, 0xC},
    {halyard::editor::kIdCancel, 0xC},
    {-1, 0},
};

// Every item of the tree in pre-order, hidden ones included.
std::vector<QTreeWidgetItem*> AllItems(QTreeWidget& tree)
{
    // A copy of the pointers, so callers can hide and expand items while they go through it, and
    // can also go through it backwards.
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it)
        items.push_back(*it);
    return items;
}

} // namespace

CSelectPageDialog::CSelectPageDialog(QWidget* parent) : CResizableDialog(parent)
{
    setObjectName(IdName(kTemplateId));
    setWindowTitle(QStringLiteral("Select Page"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_hIcon = halyard::editor::LoadModuleIcon(halyard::editor::kModuleIconId);

    // The template, in dialog units of the dialog's font.
    const halyard::platform::DialogBaseUnits units = halyard::platform::BaseUnitsOf(font());
    // All positions below are dialog units inside this 300 by 254 area. The field (34 + 258), the
    // tree (7 + 285) and Cancel (242 + 50) all end at 292, which leaves a right margin of 8; keep
    // the sums equal when moving a control.
    const QRect client = halyard::platform::DialogRect(units, 0, 0, 300, 254);

    auto* findLabel = new QLabel(QStringLiteral("&Find:"), this);
    findLabel->setObjectName(IdName(kFindLabelId));
    findLabel->setGeometry(halyard::platform::DialogRect(units, 7, 10, 26, 8));
    m_pFind = new QLineEdit(this);
    m_pFind->setObjectName(IdName(kFindId));
    m_pFind->setClearButtonEnabled(true);
    m_pFind->setGeometry(halyard::platform::DialogRect(units, 34, 8, 258, 12));
    halyard::editor::SetBuddy(findLabel, m_pFind);

    // The tree is a member that also has a Qt parent. Members are destroyed before the QWidget
    // base deletes its children, and the tree leaves its parent then, so it is not deleted twice.
    m_tree.setParent(this);
    m_tree.setObjectName(IdName(kTreeId));
    m_tree.setGeometry(halyard::platform::DialogRect(units, 7, 24, 285, 205));
    m_tree.setHeaderHidden(true);
    m_tree.setRootIsDecorated(true);
    m_tree.setUniformRowHeights(true);
    m_tree.setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree.setIconSize(QSize(16, 16));
    m_tree.setAccessibleName(windowTitle());

    m_pOk = new QPushButton(QStringLiteral("OK"), this);
    m_pOk->setObjectName(IdName(halyard::editor::kIdOk));
    m_pOk->setGeometry(halyard::platform::DialogRect(units, 187, 234, 50, 14));
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pCancel->setObjectName(IdName(halyard::editor::kIdCancel));
    m_pCancel->setGeometry(halyard::platform::DialogRect(units, 242, 234, 50, 14));
    resize(client.size());

    setTabOrder(m_pFind, &m_tree);
    setTabOrder(&m_tree, m_pOk);
    setTabOrder(m_pOk, m_pCancel);

    connect(m_pOk, &QPushButton::clicked, this, &CSelectPageDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CSelectPageDialog::reject);
    // The clicked item is not passed on: accept looks at the selection, so a double click on a
    // folder or the root leaves the dialog open.
    connect(&m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(&m_tree, &QTreeWidget::itemSelectionChanged, this, &CSelectPageDialog::OnSelectionChanged);
    connect(&m_tree, &QTreeWidget::itemExpanded, this, &CSelectPageDialog::OnItemExpanded);
    connect(m_pFind, &QLineEdit::textChanged, this, &CSelectPageDialog::OnFindChanged);
    connect(m_pFind, &QLineEdit::returnPressed, this, &CSelectPageDialog::OnFindEnter);
    m_tree.installEventFilter(this);
}

CSelectPageDialog::~CSelectPageDialog()
{
    // The tree goes before the dialog does; its last signals find no one.
    m_tree.blockSignals(true);
    if (m_nTreeDepth < kDeepTree)
        return;
    // Deleting an item deletes its children by recursion, which a site
    // nested this deep could overflow: the items leave the tree, then go
    // children first, each without children of its own by then.
    std::vector<QTreeWidgetItem*> items;
    while (m_tree.topLevelItemCount() > 0) {
        std::vector<QTreeWidgetItem*> pending{m_tree.takeTopLevelItem(0)};
        while (!pending.empty()) {
            QTreeWidgetItem* item = pending.back();
            pending.pop_back();
            items.push_back(item);
            for (int i = 0; i < item->childCount(); ++i)
                pending.push_back(item->child(i));
        }
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        delete *it;
}

const AnchorPair* CSelectPageDialog::GetAnchorMap() const
{
    return kAnchorMap;
}

CSiteNode* CSelectPageDialog::NodeOf(const QTreeWidgetItem* item)
{
    if (item == nullptr || item->type() != CPageItem::kType)
        return nullptr;
    return static_cast<const CPageItem*>(item)->m_pNode;
}

// exec and show both come through here. The flag is set before OnInitDialog runs, because that can
// open a message box with its own event loop; a later show finds the tree already built.
void CSelectPageDialog::setVisible(bool visible)
{
    if (visible && !m_bInitialized) {
        m_bInitialized = true;
        OnInitDialog();
    }
    CResizableDialog::setVisible(visible);
}

void CSelectPageDialog::OnInitDialog()
{
    InitResizing(true, true, Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint);
    setWindowIcon(m_hIcon);
    m_imageList = {halyard::editor::LoadModuleIcon(halyard::editor::kModuleIconId),
                   halyard::editor::LoadModuleIcon(halyard::editor::kPageIconId),
                   halyard::editor::LoadModuleIcon(halyard::editor::kFolderIconId)};

    // The page to preselect or, without one, the folder to reopen; the
    // first item of that text in pre-order is found while the tree is built.
    const bool preselect = !m_strCurrentPage.IsEmpty() && m_strCurrentPage != halyard::editor::kPagePrompt;
    // Only one of the two names is looked for: when a page to preselect is not in the site, the
    // last expanded folder is not tried instead.
    const CString wanted = preselect ? m_strCurrentPage
                                     : halyard::platform::FromQString(halyard::editor::GetProfileString(
                                           kProfileSection, kLastExpanded));

    m_bQuiet = true;
    // The items are built away from the tree and handed to it at once.
    m_pRoot = new CPageItem(nullptr, &m_imageList[kRootImage]);
    m_pRoot->setText(0, QStringLiteral("Web Site"));
    QTreeWidgetItem* found = nullptr;
    // The root comes first in pre-order, so it is tested before FillTree, which leaves a result
    // already found alone.
    if (!wanted.IsEmpty())
        found = SameTextNoCase(wanted.View(), u"Web Site") ? m_pRoot : nullptr;
    FillTree(m_pRoot, wanted, found);
    // With a site of 300 levels, FillTree makes items down to level 256 and counts on to 300, the
    // number shown here. The box belongs to the parent window because this dialog is not visible
    // yet.
    if (m_nSiteDepth > kDeepestEditableLevel) {
        QMessageBox message(QMessageBox::Warning, QStringLiteral("Halyard"),
                            QStringLiteral("This site nests its pages %1 levels deep; the page picker shows pages of "
                                           "at most %2 levels.")
                                .arg(m_nSiteDepth)
                                .arg(kDeepestEditableLevel),
                            QMessageBox::Ok, parentWidget());
        message.setObjectName(QStringLiteral("siteTooDeep"));
        message.exec();
    }
    // Expanding, selecting and scrolling need the view, so they come after the items are in the
    // tree.
    m_tree.addTopLevelItem(m_pRoot);
    m_pRoot->setExpanded(true);

    if (found != nullptr && preselect) {
        // Making the item current also selects it, so OnSelectionChanged sets the OK button for
        // it.
        m_tree.setCurrentItem(found);
        m_tree.scrollToItem(found);
        m_pScrollTarget = found;
    } else if (found != nullptr) {
        m_tree.scrollToItem(found);
        // m_bQuiet is still set here, so reopening the folder, and any parents that scrolling
        // opens, does not write the profile.
        found->setExpanded(true);
        m_pScrollTarget = found;
    }
    m_bQuiet = false;
    m_tree.setFocus();
}

void CSelectPageDialog::showEvent(QShowEvent* event)
{
    CResizableDialog::showEvent(event);
    // Scrolled again now that the tree has its size.
    if (m_pScrollTarget != nullptr) {
        m_tree.scrollToItem(m_pScrollTarget);
        // Cleared after one use, so that showing the dialog again does not scroll away from where
        // the user was.
        m_pScrollTarget = nullptr;
    }
}

bool CSelectPageDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the tree handles the event, so the selection is in place when the
    // tree takes the focus. The event itself is passed on.
    if (watched == &m_tree && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Showing the dialog also focuses the tree as if by Tab, before the
        // window is active; that is no step of the user's.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && isActiveWindow())
            OnTreeFocusedByKeys();
    }
    return CResizableDialog::eventFilter(watched, event);
}

std::vector<QTreeWidgetItem*> CSelectPageDialog::FindMatches()
{
    std::vector<QTreeWidgetItem*> matches;
    const QString text = m_pFind->text();
    // Every name contains the empty text, so without this test an empty field would match the
    // whole site.
    if (text.isEmpty())
        return matches;
    for (QTreeWidgetItem* item : AllItems(m_tree)) {
        if (item != m_pRoot && item->text(0).contains(text, Qt::CaseInsensitive))
            matches.push_back(item);
    }
    return matches;
}

void CSelectPageDialog::OnFindEnter()
{
    const std::vector<QTreeWidgetItem*> matches = FindMatches();
    // With two or more matches nothing is selected, as the choice is the user's. For a single
    // match the selection signal has already enabled OK for a page, or disabled it for a folder,
    // when Enter reaches the default button.
    if (matches.size() == 1)
        m_tree.setCurrentItem(matches.front());
}

void CSelectPageDialog::OnTreeFocusedByKeys()
{
    const QList<QTreeWidgetItem*> selected = m_tree.selectedItems();
    if (!selected.isEmpty() && !selected.front()->isHidden())
        return;
    QTreeWidgetItem* item = m_tree.currentItem();
    if (m_bFiltered) {
        // While filtering, the current item may be hidden, or visible only because of something
        // below it, so the first real match is taken. Without a match the root is taken, since it
        // is never hidden.
        const std::vector<QTreeWidgetItem*> matches = FindMatches();
        item = matches.empty() ? m_pRoot : matches.front();
    } else if (item == nullptr || item->isHidden()) {
        item = m_pRoot;
    }
    if (item != nullptr)
        m_tree.setCurrentItem(item);
}

void CSelectPageDialog::FillTree(QTreeWidgetItem* root, const CString& wanted, QTreeWidgetItem*& found)
{
    if (m_pSiteStructure == nullptr)
        return;
    const CString nameKey(u"name");
    // Down into folders and pages, past every other element and all that
    // is inside it. Items go no deeper than the tree can lay out (Qt's
    // layout recurses per level); the walk goes on below them only to
    // learn the site's depth.
    QTreeWidgetItem* item = root;
    // item is the parent for the next child: it moves down when an item is made and back up when
    // the walk leaves that element. For a page in a folder it goes root, folder, page, then folder
    // and root again. Both callbacks must use the same depth limit, or later items would land
    // under the wrong parent.
    WalkSiteTree(
        *m_pSiteStructure, m_pSiteStructure->m_root,
        [&](CSiteNode& node, size_t at, bool) {
            const int depth = static_cast<int>(at);
            const bool folder = IsElement(node, u"folder");
            // The site's top element is entered whatever its name; the root item already stands
            // for it.
            if (depth == 0)
                return SiteStep::Into;
            if (!folder && !IsElement(node, u"page"))
                return SiteStep::Past;
            m_nSiteDepth = std::max(m_nSiteDepth, depth);
            if (depth <= kDeepestEditableLevel) {
                auto* child = new CPageItem(&node, &m_imageList[folder ? kFolderImage : kPageImage]);
                const CString name = node.GetAttribute(nameKey);
                child->setText(0, ToQString(name));
                // The first match wins, so of two pages with the same name the earlier one in
                // pre-order is selected.
                if (found == nullptr && !wanted.IsEmpty() && SameTextNoCase(name.View(), wanted.View()))
                    found = child;
                item->addChild(child);
                item = child;
                m_nTreeDepth = std::max(m_nTreeDepth, depth);
            }
            return SiteStep::Into;
        },
        [&](CSiteNode&, size_t depth) {
            // Levels past the limit made no item, so leaving them must not climb.
            if (depth > 0 && static_cast<int>(depth) <= kDeepestEditableLevel)
                item = item->parent();
        });
}

void CSelectPageDialog::accept()
{
    const QList<QTreeWidgetItem*> selected = m_tree.selectedItems();
    // Tested here as well as through the OK button's state, because a double click gets here
    // without the button.
    if (selected.isEmpty() || selected.front() == m_pRoot)
        return;
    m_pSelectedNode = NodeOf(selected.front());
    if (m_pSelectedNode != nullptr && !IsElement(*m_pSelectedNode, u"folder"))
        CResizableDialog::accept();
}

void CSelectPageDialog::OnSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = m_tree.selectedItems();
    if (selected.isEmpty())
        return;
    if (CSiteNode* node = NodeOf(selected.front()))
        m_pOk->setEnabled(!IsElement(*node, u"folder"));
}

void CSelectPageDialog::OnItemExpanded(QTreeWidgetItem* item)
{
    if (m_bQuiet || m_bFiltered || item == m_pRoot)
        return;
    // Only the text is stored, not the path, so among folders of the same name the first in
    // pre-order is reopened next time.
    halyard::editor::WriteProfileString(kProfileSection, kLastExpanded, item->text(0));
}

void CSelectPageDialog::OnFindChanged(const QString& text)
{
    if (m_pRoot == nullptr)
        return;
    // The old value is put back at the end rather than false, so a caller that had already set the
    // flag keeps it.
    const bool quiet = m_bQuiet;
    m_bQuiet = true;
    m_tree.setUpdatesEnabled(false);
    const std::vector<QTreeWidgetItem*> items = AllItems(m_tree);

    if (text.isEmpty()) {
        // Back to the whole tree, opened as it was before the search.
        for (QTreeWidgetItem* item : items) {
            if (item->isHidden())
                item->setHidden(false);
        }
        for (QTreeWidgetItem* item : items) {
            const bool expanded = item == m_pRoot || m_expandedBeforeFind.contains(item);
            if (item->isExpanded() != expanded)
                item->setExpanded(expanded);
        }
        m_expandedBeforeFind.clear();
        m_bFiltered = false;
    } else {
        // The open items are noted only when a search begins. Typing "a" and then "ab" keeps the
        // state from before "a", not the one the filter made.
        if (!m_bFiltered) {
            for (QTreeWidgetItem* item : items) {
                if (item->isExpanded())
                    m_expandedBeforeFind.insert(item);
            }
            m_bFiltered = true;
        }
        for (QTreeWidgetItem* item : items)
            static_cast<CPageItem*>(item)->m_bChildShown = false;
        // Children before their parents: an item stays when its name holds
        // the text or when something below it stays.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            auto* item = static_cast<CPageItem*>(*it);
            if (item == m_pRoot)
                continue;
            const bool shown = item->m_bChildShown || item->text(0).contains(text, Qt::CaseInsensitive);
            if (item->isHidden() == shown)
                item->setHidden(!shown);
            if (item->m_bChildShown && !item->isExpanded())
                item->setExpanded(true);
            if (shown)
                static_cast<CPageItem*>(item->parent())->m_bChildShown = true;
        }
        if (!m_pRoot->isExpanded())
            m_pRoot->setExpanded(true);
        const QList<QTreeWidgetItem*> selected = m_tree.selectedItems();
        // A hidden item must not stay selected, or accept would take a page the user no longer
        // sees.
        if (!selected.isEmpty() && selected.front()->isHidden())
            m_tree.clearSelection();
    }
    m_tree.setUpdatesEnabled(true);
    const QList<QTreeWidgetItem*> selected = m_tree.selectedItems();
    // Scrolling opens the parents of the selected item, so a page picked during a search stays in
    // view after the field is cleared. It runs before m_bQuiet is put back, so these expansions
    // are not recorded.
    if (!selected.isEmpty())
        m_tree.scrollToItem(selected.front());
    m_bQuiet = quiet;
}

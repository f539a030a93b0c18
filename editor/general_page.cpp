#include "editor/general_page.h"

#include "editor/drag_image.h"
#include "editor/menu_clipboard.h"
#include "editor/header_dialog.h"
#include "editor/link_dialog.h"
#include "editor/tree_images.h"
#include "platform/archive.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>
#include <vector>

namespace {

const WCHAR kParentMarker[] = u"PARENT";

// A button of the page; its tooltip names the key that does the same in
// the tree.
QPushButton* AddButton(QWidget* page, QVBoxLayout* column, int id, const char* caption, const char* tip)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), page);
    button->setObjectName(QString::number(id));
    button->setToolTip(QString::fromUtf8(tip));
    column->addWidget(button);
    return button;
}

bool IsHeader(QTreeWidgetItem* item)
{
    const CMenuBarItem* record = RecordOf(item);
    return record != nullptr && record->IsHeader();
}

int ImageFor(const CMenuBarItem& entry)
{
    return entry.IsHeader() ? kFolderImage : kPageImage;
}

} // namespace

int DeepestLevel(const CMenuBarItemArray& items)
{
    struct Level {
        const CMenuBarItemArray* items;
        int depth;
    };
    int deepest = 0;
    std::vector<Level> pending{{&items, 1}};
    while (!pending.empty()) {
        const Level level = pending.back();
        pending.pop_back();
        if (level.items->IsEmpty())
            continue;
        deepest = std::max(deepest, level.depth);
        for (INT_PTR i = 0; i < level.items->GetSize(); ++i)
            pending.push_back({&(*level.items)[i].m_children, level.depth + 1});
    }
    return deepest;
}

CGeneralPage::CGeneralPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("31761"));
    setWindowTitle(QStringLiteral("General"));

    auto* layout = new QHBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Menu"), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_tree = new CMenuTree(*this, group);
    groupLayout->addWidget(m_tree);
    layout->addWidget(group, 1);

    auto* column = new QVBoxLayout;
    layout->addLayout(column);
    connect(AddButton(this, column, 751, "&Add Main...", "Add a main item at the end of the bar (Shift+Insert)"),
            &QPushButton::clicked, this, [this] { OnAddMain(); });
    connect(AddButton(this, column, 750, "Add &Sub...", "Add a link under the selected main item (Insert)"),
            &QPushButton::clicked, this, [this] { OnAddSub(); });
    connect(AddButton(this, column, 5028, "&Edit...", "Edit the selected entry (F2, Enter or a double click)"),
            &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(AddButton(this, column, 1347, "&Remove", "Remove the selected entry with everything below it (Delete)"),
            &QPushButton::clicked, this, [this] { OnRemove(); });
    column->addSpacing(12);
    connect(AddButton(this, column, 606, "&Copy", "Copy every link of the menu to the clipboard (Ctrl+C)"),
            &QPushButton::clicked, this, [this] { OnCopy(); });
    m_pPasteButton =
        AddButton(this, column, 1182, "&Paste", "Paste the copied links under the selected main item (Ctrl+V)");
    connect(m_pPasteButton, &QPushButton::clicked, this, [this] { OnPaste(); });
    column->addSpacing(12);
    connect(AddButton(this, column, 5037, "Move &Up", "Move the selected entry up (Alt+Up)"),
            &QPushButton::clicked, this, [this] { OnMoveUp(); });
    connect(AddButton(this, column, 5038, "Move &Down", "Move the selected entry down (Alt+Down)"),
            &QPushButton::clicked, this, [this] { OnMoveDown(); });
    column->addStretch(1);
    setFocusProxy(m_tree);
    // Another program (or sheet) may copy menu data while the page is open.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdatePasteButton(*this); });
}

CGeneralPage::~CGeneralPage()
{
    if (m_bDragging)
        QGuiApplication::restoreOverrideCursor();
}

BOOL CGeneralPage::OnInitDialog()
{
    m_tree->clear();
    for (INT_PTR i = 0; i < m_menuItems.GetSize(); ++i)
        AddTreeItem(TopLevel(), m_menuItems[i]);
    UpdatePasteButton(*this);
    return TRUE;
}

BOOL CGeneralPage::OnApply()
{
    m_menuItems.RemoveAll();
    CollectItems(TopLevel(), m_menuItems);
    return TRUE;
}

QTreeWidgetItem* CGeneralPage::TopLevel() const
{
    return m_tree->invisibleRootItem();
}

QTreeWidgetItem* CGeneralPage::Selected() const
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

CMenuTreeItem* CGeneralPage::InsertItem(QTreeWidgetItem* parent, int index, const CMenuBarItem& entry, int image)
{
    auto* item = new CMenuTreeItem(entry, image);
    parent->insertChild(index, item);
    return item;
}

namespace {

// The entry's item with everything below it, not yet in a tree: built
// apart, the subtree reaches the tree's model in one insertion.
CMenuTreeItem* BuildSubtree(const CMenuBarItem& entry)
{
    auto* item = new CMenuTreeItem(entry, ImageFor(entry));
    for (INT_PTR i = 0; i < entry.m_children.GetSize(); ++i)
        item->addChild(BuildSubtree(entry.m_children[i]));
    return item;
}

// Expands item and every item below it that has children of its own (a
// childless item has nothing to show either way).
void ExpandSubtree(QTreeWidgetItem* item)
{
    if (item->childCount() == 0)
        return;
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        ExpandSubtree(item->child(i));
}

} // namespace

QTreeWidgetItem* CGeneralPage::AddTreeItem(QTreeWidgetItem* parent, const CMenuBarItem& entry)
{
    CMenuTreeItem* item = BuildSubtree(entry);
    parent->addChild(item);
    ExpandSubtree(item);
    return item;
}

void CGeneralPage::CollectItems(QTreeWidgetItem* parent, CMenuBarItemArray& destination)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        const CMenuBarItem* record = RecordOf(child);
        if (record == nullptr)
            continue;
        CMenuBarItem entry;
        entry.m_strText = record->m_strText;
        entry.m_strUrl = record->m_strUrl;
        entry.m_strTarget = record->m_strTarget;
        entry.m_strIcon = record->m_strIcon;
        entry.m_strLinkText = record->m_strLinkText;
        CollectItems(child, entry.m_children);
        destination.Add(entry);
    }
}

QTreeWidgetItem* CGeneralPage::MoveSubtree(QTreeWidgetItem* item, QTreeWidgetItem* parent, int index)
{
    auto* source = static_cast<CMenuTreeItem*>(item);
    CMenuTreeItem* moved = InsertItem(parent, index, source->Record(), source->Image());
    // The new item is neither selected nor expanded: a moved entry shows
    // collapsed. Its children follow in order, each to the end.
    while (item->childCount() > 0)
        MoveSubtree(item->child(0), moved, moved->childCount());
    delete item;
    return moved;
}

QTreeWidgetItem* CGeneralPage::MoveTreeItem(QTreeWidgetItem* item, QTreeWidgetItem* parent,
                                            TreeInsertPosition position, bool drop)
{
    if (item == nullptr || parent == nullptr || RecordOf(item) == nullptr)
        return nullptr;
    if (parent == item)
        return item;
    QTreeWidgetItem* present = item->parent() != nullptr ? item->parent() : TopLevel();
    if (parent == present && drop)
        position = TreeInsertPosition::First();
    for (QTreeWidgetItem* above = parent; above != nullptr; above = above->parent()) {
        if (above == item)
            return nullptr;
    }
    const bool toTopLevel = parent == TopLevel();
    if (IsHeader(item) ? !toTopLevel : !IsHeader(parent))
        return nullptr;

    int index = parent->childCount();
    if (position.kind == TreeInsertPosition::kFirst) {
        index = 0;
    } else if (position.kind == TreeInsertPosition::kAfter) {
        // A position that is not among the parent's children counts as the
        // end.
        const int after = position.after != nullptr ? parent->indexOfChild(position.after) : -1;
        if (after >= 0)
            index = after + 1;
    }
    return MoveSubtree(item, parent, index);
}

void CGeneralPage::Changed()
{
    if (m_onChange)
        m_onChange();
}

void CGeneralPage::OnAddMain()
{
    CHeaderDialog dialog(window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    CMenuBarItem entry;
    entry.m_strText = dialog.m_strText;
    entry.m_strUrl = kParentMarker;
    entry.m_strIcon = dialog.m_strIcon;
    InsertItem(TopLevel(), TopLevel()->childCount(), entry, kFolderImage);
    Changed();
}

void CGeneralPage::OnAddSub()
{
    CLinkDialog dialog(window());
    dialog.m_strText = u"Link";
    dialog.m_pSiteStructure = m_pSiteStructure;
    if (dialog.exec() != QDialog::Accepted)
        return;

    QTreeWidgetItem* parent = Selected();
    if (parent != nullptr && parent->parent() != nullptr)
        parent = parent->parent();
    if (parent == nullptr)
        parent = m_tree->topLevelItem(0);
    if (parent == nullptr) {
        CMenuBarItem header;
        header.m_strText = u"Header";
        header.m_strUrl = kParentMarker;
        header.m_strTarget = u"1";
        header.m_strIcon = u"0";
        parent = InsertItem(TopLevel(), 0, header, kFolderImage);
    }

    CMenuBarItem link;
    link.m_strText = dialog.m_strText;
    link.m_strLinkText = dialog.m_strText;
    link.m_strUrl = dialog.m_strUrl;
    link.m_strTarget = dialog.m_strTarget;
    link.m_strIcon = dialog.m_strIcon;
    InsertItem(parent, parent->childCount(), link, kPageImage);
    parent->setExpanded(true);
    Changed();
}

void CGeneralPage::OnEdit()
{
    auto* item = static_cast<CMenuTreeItem*>(Selected());
    if (item == nullptr)
        return;
    CMenuBarItem& record = item->Record();
    if (!record.IsHeader()) {
        CLinkDialog dialog(window());
        dialog.m_bNew = FALSE;
        dialog.m_strText = record.m_strText;
        dialog.m_strUrl = record.m_strUrl;
        dialog.m_strTarget = record.m_strTarget;
        dialog.m_strIcon = record.m_strIcon;
        dialog.m_pSiteStructure = m_pSiteStructure;
        if (dialog.exec() != QDialog::Accepted)
            return;
        item->SetText(dialog.m_strText);
        record.m_strLinkText = dialog.m_strText;
        record.m_strUrl = dialog.m_strUrl;
        record.m_strTarget = dialog.m_strTarget;
        record.m_strIcon = dialog.m_strIcon;
    } else {
        CHeaderDialog dialog(window());
        dialog.m_strCaption = u"Edit Header";
        dialog.m_strText = record.m_strText;
        dialog.m_strIcon = record.m_strIcon;
        if (dialog.exec() != QDialog::Accepted)
            return;
        item->SetText(dialog.m_strText);
        record.m_strIcon = dialog.m_strIcon;
    }
    Changed();
}

void CGeneralPage::OnRemove()
{
    QTreeWidgetItem* item = Selected();
    if (item == nullptr)
        return;
    delete item;
    Changed();
}

void CGeneralPage::OnCopy()
{
    CMenuBarItemArray links;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        CollectItems(m_tree->topLevelItem(i), links);
    CopyMenuToClipboard(links);
    UpdatePasteButton(*this);
}

void CGeneralPage::OnPaste()
{
    const auto tell = [this](const char* name, const char* text) {
        QMessageBox message(QMessageBox::Warning, QStringLiteral("Halyard"), QString::fromUtf8(text), QMessageBox::Ok,
                            window());
        message.setObjectName(QString::fromUtf8(name));
        message.exec();
    };
    const char* const unreadable = "The clipboard holds no readable menu data.";
    CMenuBarItemArray pasted;
    try {
        if (!PasteMenuFromClipboard(pasted))
            return;
    } catch (const CArchiveException&) {
        tell("unreadableMenuData", unreadable);
        return;
    } catch (const std::bad_alloc&) {
        tell("unreadableMenuData", unreadable);
        return;
    } catch (const ClipboardNoAnswer&) {
        tell("clipboardNoAnswer", "The clipboard did not deliver its data.");
        return;
    }

    QTreeWidgetItem* target = Selected();
    if (target != nullptr && target->parent() != nullptr)
        target = target->parent();
    if (target == nullptr)
        target = m_tree->topLevelItem(0);
    QTreeWidgetItem* parent = target != nullptr ? target : TopLevel();
    const int before = parent->childCount();
    try {
        for (INT_PTR i = 0; i < pasted.GetSize(); ++i)
            InsertItem(parent, parent->childCount(), pasted[i], kPageImage);
    } catch (const std::bad_alloc&) {
        // Memory ran out part of the way: the tree goes back to what it was.
        while (parent->childCount() > before)
            delete parent->takeChild(parent->childCount() - 1);
        tell("unreadableMenuData", unreadable);
        return;
    }
    if (target != nullptr)
        target->setExpanded(true);
    Changed();
}

void CGeneralPage::OnMoveUp()
{
    QTreeWidgetItem* item = Selected();
    if (item == nullptr)
        return;
    QTreeWidgetItem* moved = nullptr;
    QTreeWidgetItem* parent = item->parent() != nullptr ? item->parent() : TopLevel();
    // A link at the top level (pasted into an empty tree) stays where it is.
    if (IsHeader(item) || parent != TopLevel()) {
        const int index = parent->indexOfChild(item);
        QTreeWidgetItem* before = index >= 1 ? parent->child(index - 1) : nullptr;
        QTreeWidgetItem* beforeThat = index >= 2 ? parent->child(index - 2) : nullptr;
        const TreeInsertPosition position = before != nullptr && beforeThat != nullptr
                                                ? TreeInsertPosition::After(beforeThat)
                                                : TreeInsertPosition::First();
        moved = MoveTreeItem(item, IsHeader(item) ? TopLevel() : parent, position, false);
    }
    if (moved != nullptr) {
        m_tree->setCurrentItem(moved);
        Changed();
    }
}

void CGeneralPage::OnMoveDown()
{
    QTreeWidgetItem* item = Selected();
    if (item == nullptr)
        return;
    QTreeWidgetItem* parent = item->parent() != nullptr ? item->parent() : TopLevel();
    QTreeWidgetItem* next = parent->child(parent->indexOfChild(item) + 1);
    QTreeWidgetItem* moved = nullptr;
    if (IsHeader(item))
        moved = MoveTreeItem(item, TopLevel(),
                             next != nullptr ? TreeInsertPosition::After(next) : TreeInsertPosition::Last(), false);
    else if (next != nullptr)
        moved = MoveTreeItem(item, parent, TreeInsertPosition::After(next), false);
    if (moved != nullptr) {
        m_tree->setCurrentItem(moved);
        Changed();
    }
}

void CGeneralPage::OnTreeDoubleClick()
{
    OnEdit();
}

bool CGeneralPage::OnTreeKey(QKeyEvent* event)
{
    if (m_bDragging) {
        // Nothing changes the tree under a drag; Escape ends it.
        if (event->key() == Qt::Key_Escape) {
            EndDrag();
            m_hDropTarget = nullptr;
        }
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Insert:
        if (modifiers == Qt::NoModifier) {
            OnAddSub();
            return true;
        }
        if (modifiers == Qt::ShiftModifier) {
            OnAddMain();
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With nothing selected, Enter is the sheet's: OK.
        if (modifiers == Qt::NoModifier && Selected() != nullptr) {
            OnEdit();
            return true;
        }
        return false;
    case Qt::Key_F2:
        if (modifiers == Qt::NoModifier) {
            OnEdit();
            return true;
        }
        break;
    case Qt::Key_Delete:
        if (modifiers == Qt::NoModifier) {
            OnRemove();
            return true;
        }
        break;
    case Qt::Key_Up:
        if (modifiers == Qt::AltModifier) {
            OnMoveUp();
            return true;
        }
        break;
    case Qt::Key_Down:
        if (modifiers == Qt::AltModifier) {
            OnMoveDown();
            return true;
        }
        break;
    default:
        break;
    }
    if (event->matches(QKeySequence::Copy)) {
        OnCopy();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        OnPaste();
        return true;
    }
    return false;
}

void CGeneralPage::OnBeginDrag(QTreeWidgetItem* item, QPoint pressAt)
{
    m_hDragItem = item;
    m_pDragImage.reset();
    // The first main item stays where it is.
    if (item == nullptr || item == m_tree->topLevelItem(0))
        return;
    m_pDragImage = std::make_unique<CDragImage>(item->icon(0), item->text(0), m_tree->font());
    m_pDragImage->ShowAt(pressAt);
    m_bDragging = true;
    m_hDropTarget = nullptr;
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

bool CGeneralPage::OverTree(QPoint globalPos) const
{
    const QWidget* viewport = m_tree->viewport();
    return viewport->isVisible() && viewport->rect().contains(viewport->mapFromGlobal(globalPos));
}

void CGeneralPage::OnMouseMove(QPoint globalPos)
{
    if (!m_bDragging)
        return;
    m_pDragImage->ShowAt(globalPos);
    if (OverTree(globalPos)) {
        m_hDropTarget = m_tree->itemAt(m_tree->viewport()->mapFromGlobal(globalPos));
        m_tree->SetDropHighlight(m_hDropTarget);
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    } else {
        if (m_hDropTarget != nullptr) {
            m_tree->SetDropHighlight(nullptr);
            m_hDropTarget = nullptr;
        }
        QGuiApplication::changeOverrideCursor(Qt::ForbiddenCursor);
    }
}

void CGeneralPage::EndDrag()
{
    if (!m_bDragging)
        return;
    m_pDragImage->hide();
    m_bDragging = false;
    m_tree->SetDropHighlight(nullptr);
    QGuiApplication::restoreOverrideCursor();
}

void CGeneralPage::OnLButtonUp(QPoint globalPos)
{
    if (!m_bDragging)
        return;
    EndDrag();
    if (m_hDropTarget == m_hDragItem || !OverTree(globalPos))
        return;
    QTreeWidgetItem* moved = MoveTreeItem(m_hDragItem, m_hDropTarget, TreeInsertPosition::Last(), true);
    m_hDragItem = nullptr;
    m_hDropTarget = nullptr;
    if (moved != nullptr) {
        m_tree->setCurrentItem(moved);
        Changed();
    }
}

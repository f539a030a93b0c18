/*
 * Shows the menu held in m_menuItems as a tree and edits the two in step. An action turns the
 * selected row into a path of child indexes, changes the array at that path and then brings the
 * rows concerned back into line, which must happen before another path is taken. Edits that go
 * through end in Changed, while loading and SetMenu leave the change handler out. Keys and double
 * clicks from the tree lead to the same actions as the buttons. A drag runs from OnBeginDrag
 * through OnMouseMove to OnLButtonUp, or ends at Escape, and holds one override cursor while
 * m_bDragging is set.
 */
#include "editor/general_page.h"

#include "editor/drag_image.h"
#include "editor/menu_clipboard.h"
#include "editor/header_dialog.h"
#include "editor/link_dialog.h"
#include "editor/tree_images.h"
#include "platform/archive.h"
#include "platform/qt/text_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>

using halyard::platform::ToQString;

namespace {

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

int ImageFor(const CMenuBarItem& entry)
{
    return entry.IsHeader() ? kFolderImage : kPageImage;
}

// The entry's item with everything below it, not yet in a tree: built
// apart, the subtree reaches the tree's model in one insertion.
QTreeWidgetItem* BuildSubtree(const CMenuBarItem& entry, int image)
{
    // The given image is for this item alone; the entries below choose theirs by ImageFor. Until
    // it is added to a parent, the item belongs to the caller.
    QTreeWidgetItem* item = NewMenuTreeItem(ToQString(entry.m_strText), image);
    for (INT_PTR i = 0; i < entry.m_children.GetSize(); ++i)
        item->addChild(BuildSubtree(entry.m_children[i], ImageFor(entry.m_children[i])));
    return item;
}

QTreeWidgetItem* BuildSubtree(const CMenuBarItem& entry)
{
    return BuildSubtree(entry, ImageFor(entry));
}

// What a screen reader says of an entry's row: the caption and the kind,
// with a main item's number of links and a link's address; the
// description gives the level, and a link's main item.
void NameRow(QTreeWidgetItem* item, const CMenuBarItem& entry, int level, const QString& under)
{
    const QString caption = entry.m_strText.IsEmpty() ? QStringLiteral("(no text)") : ToQString(entry.m_strText);
    QString name;
    if (entry.IsHeader()) {
        const INT_PTR links = entry.m_children.GetSize();
        name = links == 0   ? QStringLiteral("%1, main item, no links").arg(caption)
               : links == 1 ? QStringLiteral("%1, main item, 1 link").arg(caption)
                            : QStringLiteral("%1, main item, %2 links").arg(caption).arg(links);
    } else if (entry.m_strUrl.IsEmpty()) {
        name = QStringLiteral("%1, link without an address").arg(caption);
    } else {
        // Both texts go in with one call, so a "%2" inside the caption stays as typed and is not
        // taken as the place for the address.
        name = QStringLiteral("%1, link to %2").arg(caption, ToQString(entry.m_strUrl));
    }
    QString description = QStringLiteral("Level %1").arg(level);
    if (!under.isEmpty())
        description += QStringLiteral(", under %1").arg(under);
    // The whole tree is renamed after every change, so a row is written to only when its words
    // differ, and unchanged rows report no new data.
    if (item->data(0, Qt::AccessibleTextRole).toString() != name)
        item->setData(0, Qt::AccessibleTextRole, name);
    if (item->data(0, Qt::AccessibleDescriptionRole).toString() != description)
        item->setData(0, Qt::AccessibleDescriptionRole, description);
    // Entries and items are walked side by side, and the shorter list ends the loop. The raw
    // caption is handed down, not "(no text)", so links below a main item without text are
    // described as "Level 2" and no more.
    for (INT_PTR i = 0; i < entry.m_children.GetSize() && i < item->childCount(); ++i)
        NameRow(item->child(static_cast<int>(i)), entry.m_children[i], level + 1, ToQString(entry.m_strText));
}

// Expands item and every item below it that has children of its own (a
// childless item has nothing to show either way).
void ExpandSubtree(QTreeWidgetItem* item)
{
    if (item->childCount() == 0)
        return;
    // An item takes the expanded state only once it is in a tree, so the subtree must be added
    // before this is called.
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        ExpandSubtree(item->child(i));
}

} // namespace

CGeneralPage::CGeneralPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("31761"));
    setWindowTitle(QStringLiteral("General"));

    auto* layout = new QHBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Menu"), this);
    auto* groupLayout = new QVBoxLayout(group);
    // The page is the tree's listener: its drags, keys and double clicks come back through the
    // private CMenuTreeListener methods.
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
    QPushButton* copy = AddButton(this, column, 606, "&Copy", "Copy every link of the menu to the clipboard (Ctrl+C)");
    copy->setAccessibleName(QStringLiteral("Copy links"));
    connect(copy, &QPushButton::clicked, this, [this] { OnCopy(); });
    m_pPasteButton =
        AddButton(this, column, 1182, "&Paste", "Paste the copied links under the selected main item (Ctrl+V)");
    m_pPasteButton->setAccessibleName(QStringLiteral("Paste links"));
    connect(m_pPasteButton, &QPushButton::clicked, this, [this] { OnPaste(); });
    column->addSpacing(12);
    connect(AddButton(this, column, 5037, "Move &Up", "Move the selected entry up (Alt+Up)"),
            &QPushButton::clicked, this, [this] { OnMoveUp(); });
    connect(AddButton(this, column, 5038, "Move &Down", "Move the selected entry down (Alt+Down)"),
            &QPushButton::clicked, this, [this] { OnMoveDown(); });
    column->addStretch(1);
    // No focus proxy: a page that answered for the tree's focus would be a
    // second object with the focus for assistive technology.
    // Another program (or sheet) may copy menu data while the page is open.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdatePasteButton(); });
}

CGeneralPage::~CGeneralPage()
{
    // The override cursor belongs to the whole application. A page destroyed in the middle of a
    // drag has to take its own off, or it would stay after the page is gone.
    if (m_bDragging)
        QGuiApplication::restoreOverrideCursor();
}

BOOL CGeneralPage::OnInitDialog()
{
    // This deletes every item, so pointers to rows taken before the call must not be used after
    // it.
    m_tree->clear();
    for (INT_PTR i = 0; i < m_menuItems.GetSize(); ++i) {
        QTreeWidgetItem* item = BuildSubtree(m_menuItems[i]);
        m_tree->addTopLevelItem(item);
        ExpandSubtree(item);
    }
    NameRows();
    UpdatePasteButton();
    return TRUE;
}

void CGeneralPage::SetMenu(const CMenuBarItemArray& items)
{
    CopyItemArray(m_menuItems, items);
    OnInitDialog();
}

QTreeWidgetItem* CGeneralPage::TopLevel() const
{
    // The invisible root stands for the bar itself: PathOf gives an empty path for it, and ItemAt
    // leads from the empty path back to it.
    return m_tree->invisibleRootItem();
}

QTreeWidgetItem* CGeneralPage::Selected() const
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

MenuPath CGeneralPage::PathOf(QTreeWidgetItem* item) const
{
    // Climbs from the item to the root and puts each index in front, so the path reads from the
    // top down: the third link of the second main item gives {1, 2}. Null gives an empty path, as
    // the root does. A main item's parent() is null, so its index is asked of the root.
    MenuPath path;
    for (; item != nullptr && item != TopLevel(); item = item->parent()) {
        QTreeWidgetItem* parent = item->parent() != nullptr ? item->parent() : TopLevel();
        path.insert(path.begin(), parent->indexOfChild(item));
    }
    return path;
}

QTreeWidgetItem* CGeneralPage::ItemAt(const MenuPath& path) const
{
    // The reverse of PathOf: {1, 2} goes to the second main item and then to its third child. Each
    // index must exist in the tree as it stands now, since child() gives null for one out of
    // range.
    QTreeWidgetItem* item = TopLevel();
    for (const int index : path)
        item = item->child(index);
    return item;
}

const CMenuBarItem* CGeneralPage::EntryOf(QTreeWidgetItem* item) const
{
    // An item that is not in this tree, such as a subtree still being built, gives null before any
    // path is worked out. The pointer leads into m_menuItems, so it should not be kept across an
    // edit.
    return item != nullptr && item->treeWidget() == m_tree ? EntryAt(m_menuItems, PathOf(item)) : nullptr;
}

QTreeWidgetItem* CGeneralPage::ShowInserted(const MenuPath& path, QTreeWidgetItem* replaced)
{
    QTreeWidgetItem* item = BuildSubtree(*EntryAt(m_menuItems, path));
    // Built before the item it replaces goes, so that it is a new one.
    delete replaced;
    // The path is the entry's place in the array as already changed, and with the replaced item
    // gone the row fits there. Moving A from {0} to {2} in A B C leaves the rows B C, and
    // inserting at 2 gives B C A. The path must not be empty, as its last index is needed.
    ItemAt(MenuPath(path.begin(), path.end() - 1))->insertChild(path.back(), item);
    return item;
}

void CGeneralPage::ShowMoved(const MenuPath& from, const std::optional<MenuPath>& to)
{
    // Without a destination the rows, the selection and the change handler are left alone.
    if (!to)
        return;
    // ItemAt(from) still finds the old row, because so far only the array has changed. It is
    // looked up before ShowInserted deletes it.
    m_tree->setCurrentItem(ShowInserted(*to, ItemAt(from)));
    Changed();
}

void CGeneralPage::NameRows()
{
    for (INT_PTR i = 0; i < m_menuItems.GetSize() && i < m_tree->topLevelItemCount(); ++i)
        NameRow(m_tree->topLevelItem(static_cast<int>(i)), m_menuItems[i], 1, QString());
}

void CGeneralPage::Changed()
{
    NameRows();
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
    // The dialog asks for text and icon only, so the address is filled in here.
    entry.m_strUrl = kHeaderUrl;
    entry.m_strIcon = dialog.m_strIcon;
    ShowInserted(AddMainItem(m_menuItems, entry));
    Changed();
}

void CGeneralPage::OnAddSub()
{
    CLinkDialog dialog(window());
    dialog.m_strText = u"Link";
    dialog.m_pSiteStructure = m_pSiteStructure;
    if (dialog.exec() != QDialog::Accepted)
        return;

    CMenuBarItem link;
    link.m_strText = dialog.m_strText;
    link.m_strLinkText = dialog.m_strText;
    link.m_strUrl = dialog.m_strUrl;
    link.m_strTarget = dialog.m_strTarget;
    link.m_strIcon = dialog.m_strIcon;
    // Read before AddLink, after which the menu is no longer empty.
    const bool wasEmpty = m_menuItems.IsEmpty();
    const MenuPath path = AddLink(m_menuItems, PathOf(Selected()), link);
    const MenuPath parent(path.begin(), path.end() - 1);
    // In an empty menu the link's main item is new as well and has no row yet, so the parent is
    // shown and brings the link with it: path {0, 0} shows {0}. Otherwise the parent's row exists
    // and only the link is inserted.
    ShowInserted(wasEmpty ? parent : path);
    ItemAt(parent)->setExpanded(true);
    Changed();
}

void CGeneralPage::OnEdit()
{
    QTreeWidgetItem* item = Selected();
    if (item == nullptr)
        return;
    // The dialogs work from a copy, so a cancelled one leaves the menu and the row as they were;
    // the result reaches the menu only through EditEntry.
    CMenuBarItem record = *EntryOf(item);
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
        record.m_strText = dialog.m_strText;
        // The link text follows the caption, as in OnAddSub, so a link text that differed is
        // replaced even when only the address was edited.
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
        record.m_strText = dialog.m_strText;
        record.m_strIcon = dialog.m_strIcon;
    }
    EditEntry(m_menuItems, PathOf(item), record);
    // The item itself stays, and with it the selection and the expanded state.
    item->setText(0, ToQString(record.m_strText));
    Changed();
}

void CGeneralPage::OnRemove()
{
    QTreeWidgetItem* item = Selected();
    if (item == nullptr)
        return;
    // The path comes from the item's place in the tree, so the entry is removed while the item is
    // still there. Deleting the item then takes the rows below it along.
    RemoveEntry(m_menuItems, PathOf(item));
    delete item;
    Changed();
}

void CGeneralPage::OnCopy()
{
    CMenuBarItemArray links;
    // The selection plays no part here: links are collected from the whole menu.
    CollectLinks(m_menuItems, links);
    CopyMenuToClipboard(links);
    UpdatePasteButton();
}

void CGeneralPage::UpdatePasteButton()
{
    m_pPasteButton->setEnabled(ClipboardHoldsMenuData());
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
    // The clipboard is read into a local array, so a failure at this stage leaves the menu
    // untouched. An answer of false ends the paste without a message.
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

    MenuPath target;
    try {
        target = PasteLinks(m_menuItems, PathOf(Selected()), pasted);
    } catch (const std::bad_alloc&) {
        tell("unreadableMenuData", unreadable);
        return;
    }
    QTreeWidgetItem* parent = ItemAt(target);
    // An empty target means the bar itself, whose entries are m_menuItems.
    CMenuBarItemArray& links = target.empty() ? m_menuItems : EntryAt(m_menuItems, target)->m_children;
    // The rows have not been touched yet, so their number is the number of entries before the
    // paste. With 3 rows and 5 links in the array, entries 3 and 4 get new rows.
    const int shown = parent->childCount();
    try {
        // Pasted entries show as links whatever their address.
        for (INT_PTR i = shown; i < links.GetSize(); ++i)
            parent->addChild(BuildSubtree(links[i], kPageImage));
    } catch (const std::bad_alloc&) {
        // Memory ran out part of the way: the menu goes back to what it was.
        while (parent->childCount() > shown)
            delete parent->takeChild(parent->childCount() - 1);
        // Cuts the array to the number of rows left, so that paths fit both again. Changed is not
        // called, as nothing is different in the end.
        links.SetSize(shown);
        tell("unreadableMenuData", unreadable);
        return;
    }
    if (!target.empty())
        parent->setExpanded(true);
    Changed();
}

void CGeneralPage::OnMoveUp()
{
    // With nothing selected the path is empty and names the bar, not an entry, so no move is
    // tried.
    const MenuPath from = PathOf(Selected());
    if (!from.empty())
        ShowMoved(from, MoveEntryUp(m_menuItems, from));
}

void CGeneralPage::OnMoveDown()
{
    const MenuPath from = PathOf(Selected());
    if (!from.empty())
        ShowMoved(from, MoveEntryDown(m_menuItems, from));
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
    // Qt marks keys of the numeric keypad with an extra modifier. It is taken off because the
    // table below compares modifiers exactly, and the keypad's Enter, Insert and Delete would
    // otherwise match nothing.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // With nothing selected, Enter is the sheet's: OK.
    const bool enterEdits = Selected() != nullptr;
    // One row of the key table. A row that is not enabled is passed over, so its key can go back
    // to the tree as not handled.
    struct TreeKey {
        int key;
        Qt::KeyboardModifiers modifiers;
        void (CGeneralPage::*action)();
        bool enabled;
    };
    const TreeKey keys[] = {
        {Qt::Key_Insert, Qt::NoModifier, &CGeneralPage::OnAddSub, true},
        {Qt::Key_Insert, Qt::ShiftModifier, &CGeneralPage::OnAddMain, true},
        {Qt::Key_Return, Qt::NoModifier, &CGeneralPage::OnEdit, enterEdits},
        {Qt::Key_Enter, Qt::NoModifier, &CGeneralPage::OnEdit, enterEdits},
        {Qt::Key_F2, Qt::NoModifier, &CGeneralPage::OnEdit, true},
        {Qt::Key_Delete, Qt::NoModifier, &CGeneralPage::OnRemove, true},
        {Qt::Key_Up, Qt::AltModifier, &CGeneralPage::OnMoveUp, true},
        {Qt::Key_Down, Qt::AltModifier, &CGeneralPage::OnMoveDown, true},
    };
    // The table is searched before the standard Copy and Paste keys. Shift+Insert is also a Paste
    // key on some platforms, and this order makes it add a main item here.
    for (const TreeKey& k : keys) {
        if (k.enabled && event->key() == k.key && modifiers == k.modifiers) {
            (this->*k.action)();
            return true;
        }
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
    // The item is noted and the last picture dropped even when no drag follows; m_bDragging alone
    // tells whether one is on.
    m_hDragItem = item;
    m_pDragImage.reset();
    // The first main item stays where it is.
    if (item == nullptr || item == m_tree->topLevelItem(0))
        return;
    m_pDragImage = std::make_unique<CDragImage>(item->icon(0), item->text(0), m_tree->font());
    m_pDragImage->ShowAt(pressAt);
    m_bDragging = true;
    m_hDropTarget = nullptr;
    // Pushes one cursor, which OnMouseMove only exchanges. EndDrag or the destructor takes it off,
    // so each push must keep its one removal.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

bool CGeneralPage::OverTree(QPoint globalPos) const
{
    // The viewport is tested and not the whole widget, so the tree's frame and scroll bars do not
    // count as a place to drop.
    const QWidget* viewport = m_tree->viewport();
    return viewport->isVisible() && viewport->rect().contains(viewport->mapFromGlobal(globalPos));
}

void CGeneralPage::OnMouseMove(QPoint globalPos)
{
    if (!m_bDragging)
        return;
    m_pDragImage->ShowAt(globalPos);
    if (OverTree(globalPos)) {
        // Over the empty area below the rows this is null: nothing is highlighted, and letting go
        // there moves nothing.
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
    // The check keeps a second call from removing a cursor that is not the page's. The two item
    // pointers are left as they are, because OnLButtonUp still needs them after this call.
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
    const MenuPath from = PathOf(m_hDragItem);
    const std::optional<MenuPath> to =
        m_hDropTarget != nullptr ? MoveEntry(m_menuItems, from, PathOf(m_hDropTarget), MenuInsert{}, true)
                                 : std::nullopt;
    // Cleared before ShowMoved, which deletes the dragged row and puts a new item at the
    // destination.
    m_hDragItem = nullptr;
    m_hDropTarget = nullptr;
    ShowMoved(from, to);
}

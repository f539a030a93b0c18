// The General page of the property sheet (template 31761): the menu as a
// tree, main items at the top level with their links below, and the
// buttons that add, edit, remove, move, copy and paste entries. The page
// edits its copy m_menuItems by the rules of menu_edits.h; the tree only
// shows that copy, item for entry, so that an item's place in the tree is
// its entry's place in the array.
#pragma once

#include "core/menu_bar_item.h"
#include "editor/menu_edits.h"
#include "editor/menu_tree.h"
#include "platform/win_types.h"

#include <QWidget>

#include <functional>
#include <memory>

class CDragImage;
class CSiteXml;
class QPushButton;

class CGeneralPage : public QWidget, private CMenuTreeListener {
public:
    explicit CGeneralPage(QWidget* parent = nullptr);
    ~CGeneralPage() override;

    // Builds the tree from m_menuItems, all expanded, and sets the Paste
    // button by the clipboard. Answers TRUE.
    BOOL OnInitDialog();
    // m_menuItems already holds the menu as edited. Answers TRUE.
    BOOL OnApply() { return TRUE; }
    // Replaces the menu and shows it as OnInitDialog does, without telling
    // the change handler (undo and redo use it).
    void SetMenu(const CMenuBarItemArray& items);

    // The top level, as a parent for the operations below.
    QTreeWidgetItem* TopLevel() const;
    // The entry an item shows, or null for the top level and null.
    const CMenuBarItem* EntryOf(QTreeWidgetItem* item) const;

    // The buttons' actions.
    void OnAddMain();
    void OnAddSub();
    void OnEdit();
    void OnRemove();
    void OnCopy();
    void OnPaste();
    void OnMoveUp();
    void OnMoveDown();

    // Called after every change to the tree (the live preview follows it).
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    QPushButton* PasteButton() const { return m_pPasteButton; }
    // The selected item, or null.
    QTreeWidgetItem* Selected() const;

    // The page's copy of the menu and the site structure for the link
    // dialog, both set by the sheet before OnInitDialog.
    CMenuBarItemArray m_menuItems;
    CSiteXml* m_pSiteStructure = nullptr;
    CMenuTree* m_tree;

    // The drag state: the picture under the pointer (kept until the next
    // drag begins), whether a drag is on, the dragged item and the item
    // drawn as the drop target.
    std::unique_ptr<CDragImage> m_pDragImage;
    bool m_bDragging = false;
    QTreeWidgetItem* m_hDragItem = nullptr;
    QTreeWidgetItem* m_hDropTarget = nullptr;

private:
    // CMenuTreeListener
    void OnTreeDoubleClick() override;
    void OnBeginDrag(QTreeWidgetItem* item, QPoint pressAt) override;
    bool IsDragging() const override { return m_bDragging; }
    void OnMouseMove(QPoint globalPos) override;
    void OnLButtonUp(QPoint globalPos) override;
    bool OnTreeKey(QKeyEvent* event) override;

    MenuPath PathOf(QTreeWidgetItem* item) const;
    QTreeWidgetItem* ItemAt(const MenuPath& path) const;
    // Shows the entry at path, with everything below it, collapsed, in
    // place of the item replaced (if any).
    QTreeWidgetItem* ShowInserted(const MenuPath& path, QTreeWidgetItem* replaced = nullptr);
    // Shows the entry moved from one path to the other (perhaps the same),
    // collapsed, and selects it.
    void ShowMoved(const MenuPath& from, const std::optional<MenuPath>& to);
    void UpdatePasteButton();
    bool OverTree(QPoint globalPos) const;
    void EndDrag();
    // Gives every row the words a screen reader reads for it.
    void NameRows();
    // After every change to the menu: the rows' names, then the handler.
    void Changed();

    QPushButton* m_pPasteButton;
    std::function<void()> m_onChange;
};

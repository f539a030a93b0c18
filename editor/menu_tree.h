// The General page's tree control (id 345) and its items. Each item shows
// an entry's text and image and owns a record with the entry's five
// strings; the tree's own parent and child links hold the hierarchy, so a
// record's children stay empty. Deleting an item, for whatever reason,
// destroys its record and those of everything below it.
#pragma once

#include "core/menu_bar_item.h"

#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeWidget>

#include <memory>

class CMenuTreeItem : public QTreeWidgetItem {
public:
    // A label of entry.m_strText, the given image (0 folder, 1 page) and a
    // record holding copies of the entry's five strings.
    CMenuTreeItem(const CMenuBarItem& entry, int image);
    CMenuTreeItem(const CMenuTreeItem&) = delete;
    CMenuTreeItem& operator=(const CMenuTreeItem&) = delete;

    CMenuBarItem& Record() { return *m_record; }
    const CMenuBarItem& Record() const { return *m_record; }
    int Image() const { return m_nImage; }
    // Sets the label and the record's text together.
    void SetText(const CString& text);

private:
    std::unique_ptr<CMenuBarItem> m_record;
    int m_nImage;
};

// The record of a tree item, or null for the top level and foreign items.
CMenuBarItem* RecordOf(QTreeWidgetItem* item);

// What the tree reports to the page that owns it.
class CMenuTreeListener {
public:
    virtual void OnTreeDoubleClick() = 0;
    // The left button went down on item at pressAt and the mouse then moved
    // by more than the drag distance; sent once per press.
    virtual void OnBeginDrag(QTreeWidgetItem* item, QPoint pressAt) = 0;
    // While a drag is on (IsDragging), the mouse's moves and the release,
    // at global positions.
    virtual bool IsDragging() const = 0;
    virtual void OnMouseMove(QPoint globalPos) = 0;
    virtual void OnLButtonUp(QPoint globalPos) = 0;
    // A key the page acts on; answers whether it did.
    virtual bool OnTreeKey(QKeyEvent* event) = 0;

protected:
    ~CMenuTreeListener() = default;
};

// Lines, expand buttons, lines at the top level, whole-row selection, the
// selection shown without focus (in a lighter colour than with it, so that
// the focus can be seen), no label editing, one column and no header. A
// click below the items keeps the selection; a caption cut off at the
// tree's edge shows whole as the item's tooltip. Dragging is the page's own, not Qt's drag and drop: the tree
// reports the mouse to its listener, so that the drop rules are the page's
// move rules.
class CMenuTree : public QTreeWidget {
public:
    explicit CMenuTree(CMenuTreeListener& listener, QWidget* parent = nullptr);

    // Draws item as the drop target (none: null).
    void SetDropHighlight(QTreeWidgetItem* item);
    QTreeWidgetItem* DropHighlight() const { return m_pDropHighlight; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CMenuTreeListener& m_listener;
    // Where the left button went down; kept as an index, so that an item
    // deleted meanwhile is not dragged.
    QPersistentModelIndex m_pressIndex;
    QPoint m_pressAt;
    bool m_bDragSent = false;
    QTreeWidgetItem* m_pDropHighlight = nullptr;
};

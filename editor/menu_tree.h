// The General page's tree control (id 345). Its items show the entries'
// texts and images, in the page's array's order and nesting.
#pragma once

#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeWidget>


// A tree item showing text with the given image (0 folder, 1 page), which
// it keeps for MenuTreeImage.
QTreeWidgetItem* NewMenuTreeItem(const QString& text, int image);
int MenuTreeImage(const QTreeWidgetItem* item);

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

// Named "Menu" for assistive technology, which hears each item opening
// and closing (the page names the rows). Lines, expand buttons, lines at the top level, whole-row selection, the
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
    // Without the focus in its window the tree keeps its selection but no
    // current item:
    // Qt reports the current item to assistive technology as focused even
    // while another control has the focus. It comes back with the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool viewportEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Whether the tree is the control of its window with the focus, active
    // or not.
    bool HoldsItsWindowsFocus() const;
    // Tells assistive technology that an item opened or closed: Qt's tree
    // sends no state change of its own for it.
    void TellExpandedChange(QTreeWidgetItem* item);

    CMenuTreeListener& m_listener;
    // Where the left button went down; kept as an index, so that an item
    // deleted meanwhile is not dragged.
    QPersistentModelIndex m_pressIndex;
    QPoint m_pressAt;
    bool m_bDragSent = false;
    QTreeWidgetItem* m_pDropHighlight = nullptr;
    // The current item while the tree is without the focus.
    QPersistentModelIndex m_awayCurrent;
};

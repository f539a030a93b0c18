#include "editor/menu_tree.h"

#include "editor/tree_images.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

#include <algorithm>


namespace {

// The selection while the tree has no focus: the highlight lightened
// towards the background, under the ordinary text colour.
QPalette UnfocusedSelection(QPalette colours)
{
    const QColor highlight = colours.color(QPalette::Active, QPalette::Highlight);
    const QColor base = colours.color(QPalette::Active, QPalette::Base);
    const auto mix = [](int a, int b) { return (a * 35 + b * 65) / 100; };
    const QColor light(mix(highlight.red(), base.red()), mix(highlight.green(), base.green()),
                       mix(highlight.blue(), base.blue()));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, light);
        colours.setColor(group, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    }
    return colours;
}

// The item's place among the rows a screen reader is given: the items
// shown, in order, after the header's row.
int AccessibleChild(QTreeWidget* tree, const QTreeWidgetItem* item)
{
    int row = 1;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr && *it != item; ++it) {
        bool shown = true;
        for (const QTreeWidgetItem* up = (*it)->parent(); up != nullptr && shown; up = up->parent())
            shown = up->isExpanded();
        row += shown ? 1 : 0;
    }
    return row;
}

} // namespace

void CMenuTree::TellExpandedChange(QTreeWidgetItem* item)
{
    // A tree not shown yet is being filled; its rows are read once shown.
    if (!QAccessible::isActive() || !isVisible())
        return;
    // The rows as they are now, not as they were before the change.
    executeDelayedItemsLayout();
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(AccessibleChild(this, item));
    QAccessible::updateAccessibility(&event);
}

QTreeWidgetItem* NewMenuTreeItem(const QString& text, int image)
{
    auto* item = new QTreeWidgetItem(QStringList(text));
    item->setIcon(0, TreeImage(image));
    item->setData(0, Qt::UserRole, image);
    return item;
}

int MenuTreeImage(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::UserRole).toInt();
}

CMenuTree::CMenuTree(CMenuTreeListener& listener, QWidget* parent) : QTreeWidget(parent), m_listener(listener)
{
    setObjectName(QStringLiteral("345"));
    setColumnCount(1);
    setHeaderHidden(true);
    setAccessibleName(QStringLiteral("Menu"));
    // Qt lists even a hidden header to assistive technology, as an
    // invisible column header: it reads as the tree, not as a number.
    setHeaderLabel(QStringLiteral("Menu"));
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    // A focused tree keeps its selection colour while the window is
    // inactive; without the focus it is drawn lighter (drawRow).
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
    connect(this, &QTreeWidget::itemExpanded, this, &CMenuTree::TellExpandedChange);
    connect(this, &QTreeWidget::itemCollapsed, this, &CMenuTree::TellExpandedChange);
}

void CMenuTree::SetDropHighlight(QTreeWidgetItem* item)
{
    // This class only compares the pointer and does not follow it. The whole viewport is repainted
    // because the old row has to lose its frame as the new one gains it.
    if (item == m_pDropHighlight)
        return;
    m_pDropHighlight = item;
    viewport()->update();
}

void CMenuTree::mousePressEvent(QMouseEvent* event)
{
    m_pressIndex = QPersistentModelIndex();
    m_bDragSent = false;
    if (!indexAt(event->position().toPoint()).isValid()) {
        // Below the items: the selection stays, so that the buttons and a
        // double click still act on it.
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_pressIndex = indexAt(event->position().toPoint());
        m_pressAt = event->globalPosition().toPoint();
    }
    QTreeWidget::mousePressEvent(event);
}

void CMenuTree::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->globalPosition().toPoint();
    if (m_listener.IsDragging()) {
        m_listener.OnMouseMove(at);
        return;
    }
    // The distance is the sum of both axes: with a start distance of 10, moving 6 across and 4
    // down is enough.
    if ((event->buttons() & Qt::LeftButton) && m_pressIndex.isValid() && !m_bDragSent &&
        (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        // The flag and the index are settled before the listener is called, so that a move
        // arriving during OnBeginDrag cannot send it twice.
        m_bDragSent = true;
        QTreeWidgetItem* item = itemFromIndex(m_pressIndex);
        m_pressIndex = QPersistentModelIndex();
        m_listener.OnBeginDrag(item, m_pressAt);
        // The listener may decline the drag. If it accepts, it gets the current position at once,
        // since OnBeginDrag was given only the place of the press.
        if (m_listener.IsDragging()) {
            m_listener.OnMouseMove(at);
            return;
        }
    }
    // No rubber band and no selection that follows the mouse.
    if (event->buttons() & Qt::LeftButton)
        return;
    QTreeWidget::mouseMoveEvent(event);
}

void CMenuTree::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressIndex = QPersistentModelIndex();
    if (event->button() == Qt::LeftButton && m_listener.IsDragging()) {
        m_listener.OnLButtonUp(event->globalPosition().toPoint());
        // The base class does not see the release that ends a drag, so it reports no click for it.
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CMenuTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_listener.OnTreeDoubleClick();
    // Then the tree's own expanding or collapsing.
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CMenuTree::keyPressEvent(QKeyEvent* event)
{
    if (m_listener.OnTreeKey(event)) {
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

bool CMenuTree::HoldsItsWindowsFocus() const
{
    return window()->focusWidget() == this;
}

void CMenuTree::focusInEvent(QFocusEvent* event)
{
    QModelIndex current = m_awayCurrent;
    if (!current.isValid() && !selectedIndexes().isEmpty())
        current = selectedIndexes().first();
    m_awayCurrent = QPersistentModelIndex();
    if (current.isValid() && !currentIndex().isValid()) {
        // Quietly: Qt would tell of the item before it tells of the tree
        // taking the focus, and a screen reader keeps the last it hears.
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    QTreeWidget::focusInEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (QAccessible::isActive() && hasFocus() && currentItem() != nullptr) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(AccessibleChild(this, currentItem()));
            QAccessible::updateAccessibility(&focus);
        }
    });
}

void CMenuTree::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    // Another window taking the keyboard leaves the tree its window's focus.
    if (!HoldsItsWindowsFocus() && currentIndex().isValid()) {
        m_awayCurrent = currentIndex();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void CMenuTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeWidget::currentChanged(current, previous);
    // Made current by a button or a move while another control has the
    // focus: kept for when the tree has it again.
    if (current.isValid() && !HoldsItsWindowsFocus()) {
        m_awayCurrent = current;
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

bool CMenuTree::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QRect cell = visualRect(index);
    const QString caption = index.data(Qt::DisplayRole).toString();
    // The caption's room: the cell as far as the viewport shows it, less
    // the image and the margins around it and the text.
    const int room = std::min(cell.right(), viewport()->width()) - cell.left() - iconSize().width() -
                     3 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (index.isValid() && fontMetrics().horizontalAdvance(caption) > room)
        QToolTip::showText(help->globalPos(), caption, viewport(), cell);
    else
        QToolTip::hideText();
    return true;
}

void CMenuTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (hasFocus()) {
        QTreeWidget::drawRow(painter, option, index);
    } else {
        QStyleOptionViewItem unfocused = option;
        unfocused.palette = UnfocusedSelection(option.palette);
        QTreeWidget::drawRow(painter, unfocused, index);
    }
    if (m_pDropHighlight == nullptr || itemFromIndex(index) != m_pDropHighlight)
        return;
    // The drop target is framed and tinted, so that it stands apart from
    // the selection, which is the dragged item.
    QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
    painter->save();
    painter->setPen(QPen(tint, 2));
    tint.setAlpha(60);
    painter->setBrush(tint);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

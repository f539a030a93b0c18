#include "editor/menu_tree.h"

#include "editor/tree_images.h"

#include "platform/qt/text_qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using halyard::platform::FromQString;
using halyard::platform::ToQString;

namespace {

// A type of our own, so that RecordOf can tell our items from others.
constexpr int kMenuTreeItemType = QTreeWidgetItem::UserType + 1;

} // namespace

CMenuTreeItem::CMenuTreeItem(const CMenuBarItem& entry, int image)
    : QTreeWidgetItem(kMenuTreeItemType), m_record(std::make_unique<CMenuBarItem>()), m_nImage(image)
{
    m_record->m_strText = entry.m_strText;
    m_record->m_strUrl = entry.m_strUrl;
    m_record->m_strTarget = entry.m_strTarget;
    m_record->m_strIcon = entry.m_strIcon;
    m_record->m_strLinkText = entry.m_strLinkText;
    setText(0, ToQString(entry.m_strText));
    setIcon(0, TreeImage(image));
}

void CMenuTreeItem::SetText(const CString& text)
{
    m_record->m_strText = text;
    setText(0, ToQString(text));
}

CMenuBarItem* RecordOf(QTreeWidgetItem* item)
{
    if (item == nullptr || item->type() != kMenuTreeItemType)
        return nullptr;
    return &static_cast<CMenuTreeItem*>(item)->Record();
}

CMenuTree::CMenuTree(CMenuTreeListener& listener, QWidget* parent) : QTreeWidget(parent), m_listener(listener)
{
    setObjectName(QStringLiteral("345"));
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    // The selection keeps its colour while the focus is elsewhere.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

void CMenuTree::SetDropHighlight(QTreeWidgetItem* item)
{
    if (item == m_pDropHighlight)
        return;
    m_pDropHighlight = item;
    viewport()->update();
}

void CMenuTree::mousePressEvent(QMouseEvent* event)
{
    m_pressIndex = QPersistentModelIndex();
    m_bDragSent = false;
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
    if ((event->buttons() & Qt::LeftButton) && m_pressIndex.isValid() && !m_bDragSent &&
        (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_bDragSent = true;
        QTreeWidgetItem* item = itemFromIndex(m_pressIndex);
        m_pressIndex = QPersistentModelIndex();
        m_listener.OnBeginDrag(item, m_pressAt);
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

void CMenuTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeWidget::drawRow(painter, option, index);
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

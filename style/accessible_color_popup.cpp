/*
 * Presents a popup that is one widget as a list of separate items. The list makes an item's
 * interface when that child is first wanted, registers it with Qt and keeps just the id, by which
 * it later fetches, finds and deletes it. List and items read the hot item and the layout from the
 * popup at each call, so no copy has to be kept in step. Items hold a guarded pointer and report
 * themselves invalid once the popup is destroyed.
 */
#include "style/accessible_color_popup.h"

#include "style/color_grid.h"
#include "style/color_picker.h"
#include "style/color_popup.h"
#include "style/color_words.h"
#include "style/named_colors.h"

namespace {

// The inverse of PopupChildIndex: child 140 is the custom box, and a lower index is the number of
// its cell, so child 5 is cell 5.
int ItemOfChild(int index)
{
    if (index == kPopupChildren - 1)
        return kCustomBox;
    return index >= 0 && index < kGridCells ? index : kNoItem;
}

} // namespace

int PopupChildIndex(int item)
{
    if (item == kCustomBox)
        return kPopupChildren - 1;
    return item >= 0 && item < kGridCells ? item : -1;
}

CAccessibleColorPopup::CAccessibleColorPopup(CColorPopup* popup) : QAccessibleWidget(popup, QAccessible::List) {}

// Registered interfaces belong to Qt, so they are deleted through it by id; 0 marks a child that
// was not asked for.
CAccessibleColorPopup::~CAccessibleColorPopup()
{
    for (QAccessible::Id id : m_children) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

CColorPopup* CAccessibleColorPopup::Popup() const
{
    return static_cast<CColorPopup*>(widget());
}

int CAccessibleColorPopup::childCount() const
{
    return kPopupChildren;
}

QAccessibleInterface* CAccessibleColorPopup::child(int index) const
{
    if (index < 0 || index >= kPopupChildren)
        return nullptr;
    // An item has no QObject by which Qt could find its interface, so it is registered by hand; a
    // second request gets the same one through its id.
    if (m_children[index] == 0)
        m_children[index] = QAccessible::registerAccessibleInterface(new CAccessibleColorItem(Popup(), ItemOfChild(index)));
    return QAccessible::accessibleInterface(m_children[index]);
}

int CAccessibleColorPopup::indexOfChild(const QAccessibleInterface* child) const
{
    // Looks at interfaces already made and skips the rest, so a search creates none.
    for (int i = 0; i < kPopupChildren; ++i) {
        if (m_children[i] != 0 && QAccessible::accessibleInterface(m_children[i]) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface* CAccessibleColorPopup::focusChild() const
{
    const int index = PopupChildIndex(Popup()->HotItem());
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* CAccessibleColorPopup::childAt(int x, int y) const
{
    // The layout is in the popup's own coordinates, while assistive technology asks in screen
    // coordinates.
    const QPoint at = Popup()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < kPopupChildren; ++i) {
        if (Popup()->Layout().ItemRect(ItemOfChild(i)).contains(at))
            return child(i);
    }
    return nullptr;
}

CAccessibleColorItem::CAccessibleColorItem(CColorPopup* popup, int item) : m_pPopup(popup), m_nItem(item) {}

bool CAccessibleColorItem::isValid() const
{
    return m_pPopup != nullptr;
}

QObject* CAccessibleColorItem::object() const
{
    return nullptr;
}

QWindow* CAccessibleColorItem::window() const
{
    return m_pPopup != nullptr ? m_pPopup->windowHandle() : nullptr;
}

QAccessibleInterface* CAccessibleColorItem::parent() const
{
    // Once the popup is gone the pointer is null, and Qt answers null for a null object.
    return QAccessible::queryAccessibleInterface(m_pPopup.data());
}

QAccessibleInterface* CAccessibleColorItem::child(int) const
{
    return nullptr;
}

int CAccessibleColorItem::childCount() const
{
    return 0;
}

int CAccessibleColorItem::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* CAccessibleColorItem::childAt(int, int) const
{
    return nullptr;
}

QString CAccessibleColorItem::text(QAccessible::Text t) const
{
    if (m_pPopup == nullptr)
        return QString();
    // The hot colour is the one the button's figures show while the popup
    // is open: what its button's note says holds for this colour.
    if (t == QAccessible::Description && m_pPopup->HotItem() == m_nItem && m_pPopup->Owner() != nullptr)
        return m_pPopup->Owner()->DescriptionNote();
    if (t != QAccessible::Name)
        return QString();
    // Any other item is used directly as an index into the colour table, so the custom box must be
    // answered before that.
    if (m_nItem == kCustomBox)
        return m_pPopup->CustomText();
    return ColorInWords(kNamedColors[m_nItem].clr);
}

void CAccessibleColorItem::setText(QAccessible::Text, const QString&) {}

QRect CAccessibleColorItem::rect() const
{
    if (m_pPopup == nullptr)
        return QRect();
    const QRect item = m_pPopup->Layout().ItemRect(m_nItem);
    return QRect(m_pPopup->mapToGlobal(item.topLeft()), item.size());
}

QAccessible::Role CAccessibleColorItem::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State CAccessibleColorItem::state() const
{
    QAccessible::State s;
    if (m_pPopup == nullptr) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.selectable = true;
    const bool hot = m_pPopup->HotItem() == m_nItem;
    // The hot item counts as focused only while the popup has the keyboard focus, but it is
    // selected either way.
    s.focused = hot && m_pPopup->hasFocus();
    s.selected = hot;
    return s;
}

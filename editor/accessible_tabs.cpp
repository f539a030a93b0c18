/*
 * Gives marked tab bars an accessible tree of their own: a CAccessibleTabBar for the bar and one
 * CAccessibleTab per page. ReadAsPageTabs installs the factory and marks the bar, and PageTabs
 * answers for marked bars only. Tab interfaces are made when child() is first asked for them, kept
 * by id in the bar's hash and deleted with the bar's interface. They hold just the bar and an
 * index, so their answers follow the bar as it is now.
 */
#include "editor/accessible_tabs.h"

#include "editor/dialog_controls.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace halyard::editor {

namespace {

class CAccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CAccessibleTab(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

    // The pointer turns null when the bar is destroyed, and the index can pass the end when tabs
    // are removed. Methods that read the tab check this first, because an assistive client may
    // still hold the interface then.
    bool isValid() const override { return m_bar != nullptr && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return WithoutMnemonic(m_bar->tabText(m_index));
        if (t == QAccessible::Description)
            return m_bar->tabToolTip(m_index);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect tab = m_bar->tabRect(m_index);
        // Only the corner needs mapping: tabRect is in the bar's coordinates, and the size is the
        // same on screen.
        return QRect(m_bar->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invisible = true;
            return state;
        }
        const bool current = m_bar->currentIndex() == m_index;
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        // Selected and focused differ on purpose: the current tab stays selected while the focus
        // is in a field of its page, but is focused only while the bar is.
        state.focused = current && m_bar->hasFocus();
        state.disabled = !m_bar->isTabEnabled(m_index);
        state.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the actions through this cast. The explicit static_cast matters because the
        // action base lies at another address than the object's first base, which a void pointer
        // would lose.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && isValid())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

class CAccessibleTabBar : public QAccessibleWidget {
public:
    explicit CAccessibleTabBar(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // Registering a tab gave it to Qt's cache, which no QObject's destruction clears for it, since
    // object() is null. Each must therefore be deleted here by its id.
    ~CAccessibleTabBar() override
    {
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The tabs alone: the bar's scroll buttons are not pages.
    int childCount() const override { return Bar()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= Bar()->count())
            return nullptr;
        // The hash is keyed by position, not by page: after tabs are reordered, the interface at
        // index 2 describes whichever tab is now third. Asking twice for one index gives the same
        // object.
        if (!m_tabs.contains(index))
            m_tabs.insert(index, QAccessible::registerAccessibleInterface(new CAccessibleTab(Bar(), index)));
        return QAccessible::accessibleInterface(m_tabs.value(index));
    }
    // Looks only among tabs that child() has already handed out; any other interface, or null,
    // gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        // With no tabs currentIndex() is -1, which child() answers with null.
        return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
    // Mutable because the const child() fills it on demand.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

const char kPageTabs[] = "halyardPageTabs";

QAccessibleInterface* PageTabs(const QString& className, QObject* object)
{
    auto* bar = qobject_cast<QTabBar*>(object);
    if (className != QLatin1String("QTabBar") || bar == nullptr || !bar->property(kPageTabs).toBool())
        return nullptr;
    return new CAccessibleTabBar(bar);
}

} // namespace

void ReadAsPageTabs(QTabBar* bar)
{
    static const bool installed = [] {
        QAccessible::installFactory(&PageTabs);
        return true;
    }();
    (void)installed;
    bar->setProperty(kPageTabs, true);
}

} // namespace halyard::editor

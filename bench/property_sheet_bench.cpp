// Figure 6: opening the property sheet, as Properties does, on a menu of
// headers of 10 links each and showing its Style page, against the floor:
// a plain Qt sheet of the same structure (the same tab widget, pages and
// controls, the tree filled with the same entries, the font list with the
// same families), shown the same way. Each run builds the window, shows
// it, paints it once and destroys it.
#include "bench/large_menu.h"
#include "bench/workload.h"
#include "editor/property_sheet.h"
#include "editor/tree_images.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/text_qt.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <vector>

namespace halyard::bench {

namespace {

constexpr int kLinksPerHeader = 10;

// Bytes for these figures are those of the menu's stored record.
std::size_t RecordSize(CSitoraExtension& extension)
{
    return StoredRecord(extension).size();
}

// Opens the sheet on the menu as Properties does, shows its Style page and
// paints it once.
void ShowSheet(CMenuPropertySheet& sheet, CSitoraExtension& extension)
{
    CGeneralPage& general = sheet.General();
    CopyItemArray(general.m_menuItems, extension.m_items);
    general.m_pSiteStructure = &extension.m_siteStructure;
    sheet.Style().SetStyle(extension);
    sheet.Start();
    sheet.show();
    sheet.Pages()->setCurrentIndex(1);
    const QImage shown = sheet.grab().toImage();
    benchmark::DoNotOptimize(shown.constBits());
}

class SheetOpen : public Workload {
public:
    explicit SheetOpen(int headers)
    {
        FillMenu(m_extension, headers, kLinksPerHeader);
        m_nBytes = RecordSize(m_extension);
    }

    void Run() override
    {
        CMenuPropertySheet sheet;
        ShowSheet(sheet, m_extension);
    }
    std::size_t Bytes() const override { return m_nBytes; }

private:
    CSitoraExtension m_extension;
    std::size_t m_nBytes = 0;
};

// One widget of the sheet as plain Qt makes it: the standard class it
// derives from, the widget it lies on, where, what it says and lists.
struct PlainWidget {
    enum Kind { kContainer, kTabs, kGroup, kTree, kCombo, kLine, kButton, kCheck, kRadio, kLabel };
    Kind kind = kContainer;
    int parent = -1; // index in the plan, -1 for the window itself
    QRect geometry;
    bool hidden = false;
    QString text;
    QStringList entries; // a combo box's entries, a tab widget's titles
};

PlainWidget::Kind KindOf(const QWidget* widget)
{
    if (qobject_cast<const QTabWidget*>(widget))
        return PlainWidget::kTabs;
    if (qobject_cast<const QGroupBox*>(widget))
        return PlainWidget::kGroup;
    if (qobject_cast<const QTreeWidget*>(widget))
        return PlainWidget::kTree;
    if (qobject_cast<const QComboBox*>(widget))
        return PlainWidget::kCombo;
    if (qobject_cast<const QLineEdit*>(widget))
        return PlainWidget::kLine;
    if (qobject_cast<const QCheckBox*>(widget))
        return PlainWidget::kCheck;
    if (qobject_cast<const QRadioButton*>(widget))
        return PlainWidget::kRadio;
    if (qobject_cast<const QAbstractButton*>(widget))
        return PlainWidget::kButton;
    if (qobject_cast<const QLabel*>(widget))
        return PlainWidget::kLabel;
    return PlainWidget::kContainer;
}

QString TextOf(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return QString();
}

// The widget and what lies on it, each before its children. Trees, combo
// boxes and tab widgets make their inner parts themselves; of a tab widget
// only its pages are taken, in tab order.
void Describe(const QWidget* widget, int parent, std::vector<PlainWidget>& plan)
{
    PlainWidget plain{KindOf(widget), parent, widget->geometry(), widget->isHidden(), TextOf(widget), {}};
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
            plain.entries << combo->itemText(i);
    const auto* tabs = qobject_cast<const QTabWidget*>(widget);
    if (tabs != nullptr)
        for (int i = 0; i < tabs->count(); ++i)
            plain.entries << tabs->tabText(i);
    plan.push_back(plain);
    const int index = static_cast<int>(plan.size()) - 1;
    if (tabs != nullptr) {
        for (int i = 0; i < tabs->count(); ++i)
            Describe(tabs->widget(i), index, plan);
    } else if (plain.kind == PlainWidget::kContainer || plain.kind == PlainWidget::kGroup) {
        for (const QObject* child : widget->children())
            if (const auto* childWidget = qobject_cast<const QWidget*>(child); childWidget && !childWidget->isWindow())
                Describe(childWidget, index, plan);
    }
}

QWidget* MakePlain(const PlainWidget& plain, const CMenuBarItemArray& items)
{
    switch (plain.kind) {
    case PlainWidget::kTabs: return new QTabWidget;
    case PlainWidget::kGroup: return new QGroupBox(plain.text);
    case PlainWidget::kTree: {
        auto* tree = new QTreeWidget;
        FillPlainMenuTree(*tree, items);
        return tree;
    }
    case PlainWidget::kCombo: {
        auto* combo = new QComboBox;
        combo->addItems(plain.entries);
        return combo;
    }
    case PlainWidget::kLine: return new QLineEdit(plain.text);
    case PlainWidget::kButton: return new QPushButton(plain.text);
    case PlainWidget::kCheck: return new QCheckBox(plain.text);
    case PlainWidget::kRadio: return new QRadioButton(plain.text);
    case PlainWidget::kLabel: return new QLabel(plain.text);
    case PlainWidget::kContainer: break;
    }
    return new QWidget;
}

// The same sheet in plain Qt: its tab widget, pages, groups and controls of
// the standard classes they derive from, at the places the sheet laid them
// out, with the same entries, shown and painted the same way.
class SheetFloor : public Workload {
public:
    explicit SheetFloor(int headers)
    {
        FillMenu(m_extension, headers, kLinksPerHeader);
        m_nBytes = RecordSize(m_extension);
        platform::EnsureGuiApplication();
        CMenuPropertySheet sheet;
        ShowSheet(sheet, m_extension);
        Describe(&sheet, -1, m_plan);
    }

    void Run() override
    {
        QDialog window;
        window.resize(m_plan[0].geometry.size());
        std::vector<QWidget*> made{&window};
        QTabWidget* pages = nullptr;
        for (size_t i = 1; i < m_plan.size(); ++i) {
            const PlainWidget& plain = m_plan[i];
            QWidget* widget = MakePlain(plain, m_extension.m_items);
            QWidget* parent = made[static_cast<size_t>(plain.parent)];
            const PlainWidget& parentPlan = m_plan[static_cast<size_t>(plain.parent)];
            if (parentPlan.kind == PlainWidget::kTabs) {
                pages = static_cast<QTabWidget*>(parent);
                pages->addTab(widget, parentPlan.entries.value(pages->count()));
            } else {
                widget->setParent(parent);
                widget->setGeometry(plain.geometry);
                widget->setHidden(plain.hidden);
            }
            made.push_back(widget);
        }
        window.show();
        if (pages != nullptr)
            pages->setCurrentIndex(1);
        const QImage shown = window.grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
    }
    std::size_t Bytes() const override { return m_nBytes; }

private:
    CSitoraExtension m_extension;
    std::size_t m_nBytes = 0;
    std::vector<PlainWidget> m_plan;
};

[[maybe_unused]] const bool registered = [] {
    // An empty menu: what the sheet, its two pages and the preview cost
    // before the first entry.
    AddWorkload("sheet/open/0", "menu record", [] { return std::make_unique<SheetOpen>(0); });
    for (int headers : {10, 100}) {
        const std::string size = std::to_string(headers * (kLinksPerHeader + 1));
        AddWorkload("sheet/open/" + size, "menu record", [headers] { return std::make_unique<SheetOpen>(headers); });
        AddWorkload("sheet/floor/" + size, "menu record", [headers] { return std::make_unique<SheetFloor>(headers); });
    }
    return true;
}();

} // namespace

} // namespace halyard::bench

// Figure 6: opening the property sheet, as Properties does, on a menu of
// headers of 10 links each and showing its Style page, against the floor:
// a plain QTreeWidget filled with the same entries beside a list of the
// installed font families (the Style page's font list), shown the same way.
// Each run builds the window, shows it, paints it once and destroys it.
#include "bench/large_menu.h"
#include "bench/workload.h"
#include "editor/property_sheet.h"
#include "editor/tree_images.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/text_qt.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImage>
#include <QTabWidget>
#include <QTreeWidget>

namespace halyard::bench {

namespace {

constexpr int kLinksPerHeader = 10;

// Bytes for these figures are those of the menu's stored record.
std::size_t RecordSize(CSitoraExtension& extension)
{
    return StoredRecord(extension).size();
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
        CGeneralPage& general = sheet.General();
        CopyItemArray(general.m_menuItems, m_extension.m_items);
        general.m_pSiteStructure = &m_extension.m_siteStructure;
        sheet.Style().SetStyle(m_extension);
        sheet.Start();
        sheet.show();
        sheet.Pages()->setCurrentIndex(1);
        const QImage shown = sheet.grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
    }
    std::size_t Bytes() const override { return m_nBytes; }

private:
    CSitoraExtension m_extension;
    std::size_t m_nBytes = 0;
};

class SheetFloor : public Workload {
public:
    explicit SheetFloor(int headers)
    {
        FillMenu(m_extension, headers, kLinksPerHeader);
        m_nBytes = RecordSize(m_extension);
        platform::EnsureGuiApplication();
    }

    void Run() override
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        QTreeWidget* tree = PlainMenuTree(m_extension.m_items);
        auto* fonts = new QComboBox(&window);
        fonts->addItems(QFontDatabase::families());
        layout->addWidget(tree);
        layout->addWidget(fonts);
        window.show();
        const QImage shown = window.grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
    }
    std::size_t Bytes() const override { return m_nBytes; }

private:
    CSitoraExtension m_extension;
    std::size_t m_nBytes = 0;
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

// What `halyard edit --site` does once its program has started, on the
// site of 50 000 pages of the link dialog's figure: the host hands the site
// text over (SetSiteStructure, which reads it into the object's tree), then
// the property sheet opens on the default menu, is shown, painted once and
// closed. Against a plain Qt program doing the same with Qt's own pieces:
// QXmlStreamReader reads the same text, keeping every element's name and
// attribute names and values as texts in a tree of its own, and a plain QTabWidget with a tree of
// the default menu is shown, painted once and closed.
#include "bench/large_menu.h"
#include "bench/site_text.h"
#include "bench/workload.h"
#include "core/sitora_extension.h"
#include "editor/property_sheet.h"
#include "platform/qt/gui_application.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QStandardPaths>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <memory>
#include <utility>
#include <vector>

namespace halyard::bench {

namespace {

constexpr int kFolders = 1000;
const char kBytes[] = "UTF-16 site text handed over";

class EditSiteWorkload : public Workload {
public:
    EditSiteWorkload() : m_text(std::u16string(CString::FromUtf8(MakeSiteText(kFolders)).View()))
    {
        platform::EnsureGuiApplication();
        QStandardPaths::setTestModeEnabled(true);
    }
    std::size_t Bytes() const override { return m_text.size() * sizeof(char16_t); }

protected:
    std::u16string m_text;
};

class EditSite : public EditSiteWorkload {
public:
    void Run() override
    {
        CSitoraExtension object;
        object.SetSiteStructure(m_text.c_str());
        CMenuPropertySheet sheet;
        CGeneralPage& general = sheet.General();
        CopyItemArray(general.m_menuItems, object.m_items);
        general.m_pSiteStructure = &object.m_siteStructure;
        sheet.Style().SetStyle(object);
        sheet.Start();
        sheet.show();
        const QImage shown = sheet.grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
    }
};

class PlainSiteProgram : public EditSiteWorkload {
public:
    void Run() override
    {
        struct Element {
            QString name;
            std::vector<std::pair<QString, QString>> attributes;
            std::vector<std::unique_ptr<Element>> children;
        };
        Element root;
        std::vector<Element*> open{&root};
        QXmlStreamReader reader(QString::fromUtf16(m_text.data(), static_cast<qsizetype>(m_text.size())));
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                auto element = std::make_unique<Element>();
                element->name = reader.name().toString();
                for (const QXmlStreamAttribute& attribute : reader.attributes())
                    element->attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
                Element* added = element.get();
                open.back()->children.push_back(std::move(element));
                open.push_back(added);
            } else if (token == QXmlStreamReader::EndElement && open.size() > 1) {
                open.pop_back();
            }
        }
        benchmark::DoNotOptimize(root.children.size());

        CSitoraExtension defaults;
        QTabWidget window;
        window.addTab(PlainMenuTree(defaults.m_items), QStringLiteral("General"));
        window.show();
        const QImage shown = window.grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
    }
};

[[maybe_unused]] const bool registered = [] {
    AddWorkload("editor/edit_site/50000", kBytes, [] { return std::make_unique<EditSite>(); });
    AddWorkload("editor/plain_site_program/50000", kBytes, [] { return std::make_unique<PlainSiteProgram>(); });
    return true;
}();

} // namespace

} // namespace halyard::bench

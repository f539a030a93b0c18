// Opening the page picker on a site of 10 000 pages (200 folders
// of 50, the site reader's text), with the last page preselected, shown
// and laid out, then closed; against a plain QTreeWidget filled with the
// same 10 000 items, texts and icons, its root expanded, shown, laid out
// and closed the same way. The texts and icons of the plain tree are
// prepared beforehand; the picker reads its own from the site.
#include "bench/site_text.h"
#include "bench/workload.h"
#include "core/site_xml.h"
#include "editor/page_tree_images.h"
#include "editor/select_page_dialog.h"
#include "platform/cstring.h"
#include "platform/qt/gui_application.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include <vector>

namespace halyard::bench {

namespace {

// 200 folders of 50 pages give the 10 000 in the registered names; change them together.
constexpr int kFolders = 200;

const char kBytes[] = "UTF-16 site text shown";

// Showing alone leaves posted layout and paint events waiting. Handling them here puts that work
// inside the timed run, and no modal loop is entered that would wait for a user.
void Settle(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    window.hide();
}

// The site is parsed once in the constructor, outside the timed runs. Each run builds a new dialog
// that reads this same site through a pointer, so m_site has to outlive the dialog.
class PickerOpen : public Workload {
public:
    PickerOpen() : m_text(std::u16string(CString::FromUtf8(MakeSiteText(kFolders)).View()))
    {
        // Qt widgets need an application object, so it is ensured here, before a run creates the
        // dialog.
        halyard::platform::EnsureGuiApplication();
        m_site.Parse(m_text.c_str());
        m_strLastPage = LastPageOf(m_site)->GetAttribute(u"name");
    }

    void Run() override
    {
        CSelectPageDialog dialog;
        dialog.m_pSiteStructure = &m_site;
        // The site and the preselected page are set before Settle shows the dialog, so that
        // opening it can use both.
        dialog.m_strCurrentPage = m_strLastPage;
        Settle(dialog);
        benchmark::DoNotOptimize(dialog.m_tree.topLevelItemCount());
    }
    std::size_t Bytes() const override { return m_text.size() * sizeof(char16_t); }

private:
    std::u16string m_text;
    CSiteXml m_site;
    CString m_strLastPage;
};

class PlainTreeOpen : public Workload {
public:
    // Copies the names out of a local site that is gone when the constructor ends. The two loops
    // take folders directly below the root and pages directly below those; anything under a page
    // is not read.
    PlainTreeOpen() : m_text(std::u16string(CString::FromUtf8(MakeSiteText(kFolders)).View()))
    {
        halyard::platform::EnsureGuiApplication();
        CSiteXml site;
        site.Parse(m_text.c_str());
        for (CSiteNode* folder = site.m_root.m_childNodes.GetHead(); folder != nullptr;
             folder = folder->m_pNextSibling) {
            Folder entry;
            const CString name = folder->GetAttribute(u"name");
            // fromUtf16 copies the characters, so the QString stays valid after name and site are
            // destroyed.
            entry.name = QString::fromUtf16(name.GetString(), name.GetLength());
            for (CSiteNode* page = folder->m_childNodes.GetHead(); page != nullptr; page = page->m_pNextSibling) {
                const CString pageName = page->GetAttribute(u"name");
                entry.pages.push_back(QString::fromUtf16(pageName.GetString(), pageName.GetLength()));
            }
            m_folders.push_back(std::move(entry));
        }
        // The icons are loaded once and then shared by the items of every run, which keeps loading
        // out of the measured time.
        m_root = halyard::editor::LoadModuleIcon(halyard::editor::kModuleIconId);
        m_folder = halyard::editor::LoadModuleIcon(halyard::editor::kFolderIconId);
        m_page = halyard::editor::LoadModuleIcon(halyard::editor::kPageIconId);
    }

    // Creates 1 + 200 + 10 000 items per run. The tree owns them and deletes them when it leaves
    // scope, so their destruction is timed as well.
    void Run() override
    {
        QTreeWidget tree;
        tree.resize(430, 350);
        tree.setHeaderHidden(true);
        // The root stays outside the tree until its branches are complete, so the view takes the
        // whole structure in one insertion instead of being told of each item.
        auto* root = new QTreeWidgetItem;
        root->setText(0, QStringLiteral("Web Site"));
        root->setIcon(0, m_root);
        for (const Folder& folder : m_folders) {
            auto* item = new QTreeWidgetItem(root);
            item->setText(0, folder.name);
            item->setIcon(0, m_folder);
            for (const QString& page : folder.pages) {
                auto* child = new QTreeWidgetItem(item);
                child->setText(0, page);
                child->setIcon(0, m_page);
            }
        }
        tree.addTopLevelItem(root);
        // Must follow addTopLevelItem: an item that belongs to no tree has no view to expand in.
        // The folders stay collapsed.
        root->setExpanded(true);
        Settle(tree);
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
    std::size_t Bytes() const override { return m_text.size() * sizeof(char16_t); }

private:
    struct Folder {
        QString name;
        std::vector<QString> pages;
    };
    // After construction the text serves only Bytes, which gives both workloads the same byte
    // count to be measured by.
    std::u16string m_text;
    std::vector<Folder> m_folders;
    QIcon m_root;
    QIcon m_folder;
    QIcon m_page;
};

// Registers factories during static initialization. The workloads themselves are built later, when
// a factory is called, so no Qt application is created before main has chosen the platform.
[[maybe_unused]] const bool registered = [] {
    AddWorkload("editor/select_page/10000", kBytes, [] { return std::make_unique<PickerOpen>(); });
    AddWorkload("editor/plain_tree/10000", kBytes, [] { return std::make_unique<PlainTreeOpen>(); });
    return true;
}();

} // namespace

} // namespace halyard::bench

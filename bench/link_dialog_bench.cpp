// Opening the link dialog on a link to the last page of a site of 50 000
// pages (1 000 folders of 50, the site reader's text): the dialog finds the
// current page and the linked page by walking the site, fills its lists and
// is shown, painted once and closed. Against a plain QDialog with the same
// controls and lists, which walks the same site once in document order for
// the page of that address and shows its name and bookmarks, shown the same
// way: any dialog that shows a page of the site pays one walk for it.
#include "bench/site_text.h"
#include "bench/workload.h"
#include "core/icon_catalogue.h"
#include "core/site_xml.h"
#include "editor/link_dialog.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/text_qt.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace halyard::bench {

namespace {

constexpr int kFolders = 1000;
const char kBytes[] = "UTF-16 site text the dialog walks";

// The site and the address of its last page.
class LinkSite {
public:
    LinkSite() : m_text(std::u16string(CString::FromUtf8(MakeSiteText(kFolders)).View()))
    {
        platform::EnsureGuiApplication();
        // The URL history is read from a store of the benchmark's own.
        QStandardPaths::setTestModeEnabled(true);
        m_site.Parse(m_text.c_str());
        m_strUrl = u"./" + LastPageOf(m_site)->GetAttribute(u"url");
    }
    std::size_t Bytes() const { return m_text.size() * sizeof(char16_t); }

    std::u16string m_text;
    CSiteXml m_site;
    CString m_strUrl;
};

void ShowOnce(QDialog& dialog)
{
    dialog.show();
    const QImage shown = dialog.grab().toImage();
    benchmark::DoNotOptimize(shown.constBits());
    dialog.hide();
}

class LinkDialogOpen : public Workload {
public:
    void Run() override
    {
        CLinkDialog dialog;
        dialog.m_bNew = FALSE;
        dialog.m_pSiteStructure = &m_site.m_site;
        dialog.m_strText = u"Link";
        dialog.m_strUrl = m_site.m_strUrl;
        ShowOnce(dialog);
    }
    std::size_t Bytes() const override { return m_site.Bytes(); }

private:
    LinkSite m_site;
};

QComboBox* List(QFormLayout* form, const char* label, const QStringList& entries, bool editable = false)
{
    auto* list = new QComboBox;
    list->setEditable(editable);
    list->addItems(entries);
    form->addRow(QString::fromUtf8(label), list);
    return list;
}

class PlainDialogOpen : public Workload {
public:
    PlainDialogOpen()
    {
        for (int i = 0; i < GetIconCount(); ++i)
            m_icons << QString::fromUtf16(IconCatalogue[i].pszName);
    }

    void Run() override
    {
        // The first page of that address, found in one walk over the site
        // in document order.
        const std::u16string_view url = m_site.m_strUrl.View().substr(2);
        CSiteNode* found = nullptr;
        std::vector<CSiteNode*> pending{m_site.m_site.m_root.m_childNodes.GetHead()};
        while (!pending.empty() && found == nullptr) {
            CSiteNode* node = pending.back();
            if (node == nullptr) {
                pending.pop_back();
                continue;
            }
            pending.back() = node->m_pNextSibling;
            const CString* address = node->m_attributes.PLookup(u"url");
            if (address != nullptr && address->View() == url)
                found = node;
            pending.push_back(node->m_childNodes.GetHead());
        }
        QStringList bookmarks{QString()};
        for (CSiteNode* child = found->m_childNodes.GetHead(); child != nullptr; child = child->m_pNextSibling)
            bookmarks << platform::ToQString(child->GetAttribute(u"name"));

        QDialog dialog;
        auto* form = new QFormLayout(&dialog);
        form->addRow(QStringLiteral("Text:"), new QLineEdit(QStringLiteral("Link")));
        List(form, "Icon:", QStringList{QStringLiteral("(None)")} + m_icons);
        List(form, "Link To:", {QStringLiteral("External web address"), QStringLiteral("Page in this project"),
                                QStringLiteral("Email address"), QStringLiteral("File")})
            ->setCurrentIndex(1);
        auto* page = new QLineEdit(platform::ToQString(found->GetAttribute(u"name")));
        page->setReadOnly(true);
        form->addRow(QStringLiteral("Page:"), page);
        form->addRow(new QPushButton(QStringLiteral("Select...")));
        List(form, "Bookmark:", bookmarks);
        List(form, "Target:", {QStringLiteral("Open in the same browser window"),
                               QStringLiteral("Open in a new browser window"),
                               QStringLiteral("Open in another window or frame")});
        List(form, "Value:", {QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
                              QStringLiteral("_top")},
             true);
        form->addRow(new QPushButton(QStringLiteral("OK")), new QPushButton(QStringLiteral("Cancel")));
        ShowOnce(dialog);
    }
    std::size_t Bytes() const override { return m_site.Bytes(); }

private:
    LinkSite m_site;
    QStringList m_icons;
};

[[maybe_unused]] const bool registered = [] {
    AddWorkload("editor/link_dialog/50000", kBytes, [] { return std::make_unique<LinkDialogOpen>(); });
    AddWorkload("editor/plain_dialog/50000", kBytes, [] { return std::make_unique<PlainDialogOpen>(); });
    return true;
}();

} // namespace

} // namespace halyard::bench

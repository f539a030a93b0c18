/*
 * Builds a site text from arithmetic alone, so equal folder counts give equal bytes, and finds the
 * last page in a tree parsed from it. One page counter runs on through all folders and picks
 * captions and bookmarks, while the numbers in names and addresses restart in each folder.
 */
#include "bench/site_text.h"

#include "core/site_xml.h"

#include <iterator>

namespace halyard::bench {

namespace {

// Captions a multilingual site might carry; every fifth page uses one.
const char* const kForeignCaptions[] = {
    "Über uns", "Café &amp; Bistro", "Ελληνικά", "日本語のページ", "Señales", "Прайс-лист", "Ærø færgen",
};

const char* const kBookmarks[] = {"top-of-page", "contact-form", "price-table", "opening-hours", "directions", "questions"};

} // namespace

std::string MakeSiteText(int folders)
{
    constexpr int kPagesPerFolder = 50;
    std::string text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    text += "<site name=\"Benchmark site\">\r\n";
    int page = 0;
    for (int f = 1; f <= folders; ++f) {
        const std::string folder = std::to_string(f);
        text += "  <folder name=\"Folder " + folder + (f % 7 == 0 ? " – Übersicht" : "") + "\">\r\n";
        for (int p = 1; p <= kPagesPerFolder; ++p, ++page) {
            const std::string number = std::to_string(p);
            std::string caption = "Product page " + number + " of folder " + folder + ": overview";
            // Page 0 takes the first caption, page 5 the second, and page 35 the first again, as
            // 35 / 5 % 7 is 0.
            if (page % 5 == 0)
                caption = std::string(kForeignCaptions[page / 5 % std::size(kForeignCaptions)]) + " " + number;
            // The caption goes in unescaped, so table entries must already be valid in an
            // attribute, as "&amp;" is.
            text += "    <page name=\"" + caption + "\" url=\"catalogue/folder-" + folder + "/product-page-" + number +
                    ".html\">\r\n";
            text += "      <bookmark name=\"";
            text += kBookmarks[page % std::size(kBookmarks)];
            text += "\"/>\r\n";
            text += "      <bookmark name=\"";
            // The next entry, wrapping round, so a page's two bookmarks differ: page 5 gets
            // "questions" and "top-of-page".
            text += kBookmarks[(page + 1) % std::size(kBookmarks)];
            text += "\"/>\r\n";
            text += "    </page>\r\n";
        }
        text += "  </folder>\r\n";
    }
    text += "</site>\r\n";
    return text;
}

// Follows the sibling links to their null end on both levels. The site needs at least one folder,
// and its last folder a page; neither is checked.
CSiteNode* LastPageOf(CSiteXml& site)
{
    CSiteNode* folder = site.m_root.m_childNodes.GetHead();
    while (folder->m_pNextSibling != nullptr)
        folder = folder->m_pNextSibling;
    CSiteNode* page = folder->m_childNodes.GetHead();
    while (page->m_pNextSibling != nullptr)
        page = page->m_pNextSibling;
    return page;
}

} // namespace halyard::bench

/*
 * Builds menus whose content depends only on their size, and turns menus into stored bytes or
 * plain Qt trees. FillMenu derives each text, address, target and icon from the header and link
 * positions, so the same arguments give the same menu in every run. StoredRecord serializes
 * whatever the extension holds at the time, so a menu has to be filled first. The tree functions
 * read an item array two levels deep, which is the depth FillMenu creates.
 */
#include "bench/large_menu.h"

#include "core/icon_catalogue.h"
#include "editor/tree_images.h"
#include "platform/file.h"
#include "platform/qt/text_qt.h"

#include <QTreeWidget>

#include <string>

namespace halyard::bench {

namespace {

const char* const kHeaderCaptions[] = {"Home", "Products", "Services", "Über uns", "Support", "Downloads",
                                       "Café", "Contact"};

const char* const kLinkWords[] = {"Web design", "Hosting", "Projects", "Prices", "Hours",
                                  "Größen", "Résumé", "Διαδρομή", "Team", "News"};

// The empty target stands twice, so half of the remainders of n leave a link without a target.
const char* const kTargets[] = {"", "_blank", "_self", ""};

CString Text(const std::string& utf8)
{
    return CString::FromUtf8(utf8);
}

} // namespace

// The products headers * linksPerHeader * 7 must fit in an int, because the icon index multiplies
// the link number by 7.
void FillMenu(CSitoraExtension& extension, int headers, int linksPerHeader)
{
    CMenuBarItemArray& items = extension.m_items;
    items.RemoveAll();
    for (int h = 0; h < headers; ++h) {
        CMenuBarItem header;
        header.m_strText = Text(std::string(kHeaderCaptions[h % std::size(kHeaderCaptions)]) + " " + std::to_string(h + 1));
        header.m_strUrl = u"PARENT";
        header.m_strTarget = u"1";
        header.m_strIcon = IconCatalogue[h % kIconCatalogueCount].pszName;
        header.m_children.SetSize(linksPerHeader);
        for (int l = 0; l < linksPerHeader; ++l) {
            // Numbers links across the whole menu. With 10 links per header, h = 2 and l = 3 give
            // n = 23: caption "Prices 4: overview", address
            // "./catalogue/section-3/product-23.html" and an empty target.
            const int n = h * linksPerHeader + l;
            CMenuBarItem& link = header.m_children[l];
            link.m_strText =
                Text(std::string(kLinkWords[n % std::size(kLinkWords)]) + " " + std::to_string(l + 1) + ": overview");
            // One link in twenty points at a local file, as a download does.
            if (n % 20 == 0)
                link.m_strUrl = Text("file:///home/site/downloads/datasheet-" + std::to_string(n) + ".pdf");
            else
                link.m_strUrl = Text("./catalogue/section-" + std::to_string(h + 1) + "/product-" + std::to_string(n) +
                                     ".html");
            link.m_strTarget = Text(kTargets[n % std::size(kTargets)]);
            link.m_strIcon = IconCatalogue[(n * 7) % kIconCatalogueCount].pszName;
            link.m_strLinkText = link.m_strText;
        }
        items.Add(header);
    }
    // The items were changed directly, so a link numbering made for the earlier menu must not be
    // used again.
    extension.InvalidateLinkIndex();
}

std::vector<BYTE> StoredRecord(CSitoraExtension& extension)
{
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        extension.Serialize(archive);
        // Closed before the bytes are taken, since an archive can hold buffered data until then.
        archive.Close();
    }
    return file.GetBytes();
}

void FillPlainMenuTree(QTreeWidget& tree, const CMenuBarItemArray& items)
{
    tree.setHeaderHidden(true);
    for (INT_PTR h = 0; h < items.GetSize(); ++h) {
        auto* header = new QTreeWidgetItem(&tree);
        header->setText(0, platform::ToQString(items[h].m_strText));
        header->setIcon(0, TreeImage(kFolderImage));
        for (INT_PTR l = 0; l < items[h].m_children.GetSize(); ++l) {
            auto* link = new QTreeWidgetItem(header);
            link->setText(0, platform::ToQString(items[h].m_children[l].m_strText));
            link->setIcon(0, TreeImage(kPageImage));
        }
        // Expansion takes effect because the item already belongs to the tree through its
        // constructor.
        header->setExpanded(true);
    }
}

// The tree has no parent, so the caller must delete it or hand it to a Qt parent.
QTreeWidget* PlainMenuTree(const CMenuBarItemArray& items)
{
    auto* tree = new QTreeWidget;
    FillPlainMenuTree(*tree, items);
    return tree;
}

} // namespace halyard::bench

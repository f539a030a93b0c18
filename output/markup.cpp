// The menu's HTML fragment: one list for the bar, one item per header, and a
// nested list of links for every header with two or more links. Captions
// are encoded for markup; addresses, targets and icon names are escaped so
// that they cannot end their attribute.
#include "core/sitora_extension.h"
#include "output/entities.h"
#include "output/link_addresses.h"

#include <algorithm>
#include <climits>

namespace {

// The address of a link, and its target window when it has one, inside an
// href attribute that is already open. Only a local file link is rewritten
// (GetRealURL answers any other unchanged), so any other is written as
// stored, every unit of it.
void AppendAddress(CString& html, CSitoraExtension& extension, const CMenuBarItem& link)
{
    if (IsFileLink(link.m_strUrl.View()))
        AppendEscapedAttributeValue(html, extension.GetRealURL(link.m_strUrl).View());
    else
        AppendEscapedAttributeValue(html, link.m_strUrl.View());
    if (!link.m_strTarget.IsEmpty()) {
        html += u"\" target=\"";
        AppendEscapedAttributeValue(html, link.m_strTarget.View());
    }
}

// The end of the address and, when there is one, the icon.
void AppendIcon(CString& html, const CString& icon, const WCHAR* iconClass)
{
    html += u"\">";
    if (icon.IsEmpty())
        return;
    html += u"<i class=\"fa fa-";
    AppendEscapedAttributeValue(html, icon.View());
    html += iconClass;
    html += u"\">&nbsp;</i>";
}

// Room for the whole fragment with its texts as stored (escaping seldom
// lengthens them), so that a long menu is not copied again at every growth:
// a header's own markup takes fewer than 128 units, a link's fewer than 96.
int EstimatedLength(const CMenuBarItemArray& headers)
{
    size_t units = 16;
    for (INT_PTR i = 0; i < headers.GetSize(); ++i) {
        const CMenuBarItem& header = headers[i];
        units += 128 + header.m_strText.View().size() + header.m_strIcon.View().size();
        for (INT_PTR j = 0; j < header.m_children.GetSize(); ++j) {
            const CMenuBarItem& link = header.m_children[j];
            units += 96 + 2 * link.m_strText.View().size() + link.m_strUrl.View().size() +
                     link.m_strTarget.View().size() + link.m_strIcon.View().size();
        }
    }
    return static_cast<int>(std::min<size_t>(units, INT_MAX));
}

} // namespace

CString CSitoraExtension::GetHtml(const WCHAR*)
{
    CString html;
    html.Reserve(EstimatedLength(m_items));
    html += u"<ul class=\"$ID$\" id=\"$ID$\">\r\n";
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        const CMenuBarItem& header = m_items[i];
        const CMenuBarItemArray& links = header.m_children;
        // Two or more links open the bubble; a single link makes the header
        // a plain link to it; a header without links has an empty address.
        const bool bubble = links.GetSize() >= 2;
        html += u"   <li>\r\n      <a href=\"";
        if (bubble)
            html += u"#";
        else if (links.GetSize() == 1)
            AppendAddress(html, *this, links[0]);
        AppendIcon(html, header.m_strIcon, u" main-icon");
        AppendEncodedEntities(html, header.m_strText.View(), false);
        html += u"</a>\r\n";
        if (bubble) {
            html += u"      <ul class=\"$ID$-submenu\">\r\n";
            for (INT_PTR j = 0; j < links.GetSize(); ++j) {
                const CMenuBarItem& link = links[j];
                html += u"         <li><a href=\"";
                AppendAddress(html, *this, link);
                html += u"\" title=\"";
                AppendEncodedEntities(html, link.m_strText.View(), true);
                AppendIcon(html, link.m_strIcon, u" sub-icon");
                AppendEncodedEntities(html, link.m_strText.View(), false);
                html += u"</a></li>\r\n";
            }
            html += u"      </ul>\r\n";
        }
        html += u"   </li>\r\n";
    }
    html += u"</ul>\r\n";
    return html;
}

// The menu's HTML fragment: one list for the bar, one item per header, and a
// nested list of links for every header with two or more links.
#include "core/sitora_extension.h"
#include "output/entities.h"

namespace {

const WCHAR kLineEnd[] = u"\r\n";

void AppendIcon(CString& html, const CString& icon, const WCHAR* placeClass)
{
    if (icon.IsEmpty())
        return;
    html += u"<i class=\"fa fa-";
    html += EscapeAttributeValue(icon);
    html += u' ';
    html += placeClass;
    html += u"\">&nbsp;</i>";
}

// The address of a link and, when it has one, its target window; written
// inside an href attribute that is already open.
void AppendAddress(CString& html, CSitoraExtension& extension, const CMenuBarItem& link)
{
    html += EscapeAttributeValue(extension.GetRealURL(link.m_strUrl));
    if (!link.m_strTarget.IsEmpty()) {
        html += u"\" target=\"";
        html += EscapeAttributeValue(link.m_strTarget);
    }
}

void AppendSubMenu(CString& html, CSitoraExtension& extension, const CMenuBarItemArray& links)
{
    html += u"      <ul class=\"$ID$-submenu\">";
    html += kLineEnd;
    for (INT_PTR i = 0; i < links.GetSize(); ++i) {
        const CMenuBarItem& link = links[i];
        html += u"         <li><a href=\"";
        AppendAddress(html, extension, link);
        html += u"\" title=\"";
        html += EncodeEntities(link.m_strText, true);
        html += u"\">";
        AppendIcon(html, link.m_strIcon, u"sub-icon");
        html += EncodeEntities(link.m_strText, false);
        html += u"</a></li>";
        html += kLineEnd;
    }
    html += u"      </ul>";
    html += kLineEnd;
}

} // namespace

CString CSitoraExtension::GetHtml(const WCHAR*)
{
    CString html(u"<ul class=\"$ID$\" id=\"$ID$\">");
    html += kLineEnd;
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        const CMenuBarItem& header = m_items[i];
        const CMenuBarItemArray& links = header.m_children;
        html += u"   <li>";
        html += kLineEnd;
        html += u"      <a href=\"";
        // Two or more links open the bubble; a single link makes the header
        // a plain link to it; a header without links has an empty address.
        if (links.GetSize() >= 2)
            html += u"#";
        else if (links.GetSize() == 1)
            AppendAddress(html, *this, links[0]);
        html += u"\">";
        AppendIcon(html, header.m_strIcon, u"main-icon");
        html += EncodeEntities(header.m_strText, false);
        html += u"</a>";
        html += kLineEnd;
        if (links.GetSize() >= 2)
            AppendSubMenu(html, *this, links);
        html += u"   </li>";
        html += kLineEnd;
    }
    html += u"</ul>";
    html += kLineEnd;
    return html;
}

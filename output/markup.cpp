// The menu's HTML fragment: one list for the bar, one item per header, and a
// nested list of links for every header with two or more links. It is
// written into one string, reserved for its likely size, and every caption,
// address and icon name is encoded straight into it.
#include "core/sitora_extension.h"
#include "output/entities.h"

#include <string_view>

namespace {

using namespace std::string_view_literals;

constexpr std::u16string_view kLineEnd = u"\r\n"sv;
constexpr std::u16string_view kFileScheme = u"file://"sv;

void Put(CString& html, std::u16string_view text)
{
    html.Append(text.data(), static_cast<int>(text.size()));
}

void AppendIcon(CString& html, const CString& icon, std::u16string_view placeClass)
{
    if (icon.IsEmpty())
        return;
    Put(html, u"<i class=\"fa fa-"sv);
    AppendEscapedAttributeValue(html, icon.View());
    Put(html, u" "sv);
    Put(html, placeClass);
    Put(html, u"\">&nbsp;</i>"sv);
}

// The address of a link and, when it has one, its target window; written
// inside an href attribute that is already open. Only a link holding a
// "file://" part is rewritten (GetRealURL); any other comes back unchanged,
// so it is written as it is.
void AppendAddress(CString& html, CSitoraExtension& extension, const CMenuBarItem& link)
{
    if (link.m_strUrl.View().find(kFileScheme) == std::u16string_view::npos)
        AppendEscapedAttributeValue(html, link.m_strUrl.View());
    else
        AppendEscapedAttributeValue(html, extension.GetRealURL(link.m_strUrl).View());
    if (!link.m_strTarget.IsEmpty()) {
        Put(html, u"\" target=\""sv);
        AppendEscapedAttributeValue(html, link.m_strTarget.View());
    }
}

void AppendSubMenu(CString& html, CSitoraExtension& extension, const CMenuBarItemArray& links)
{
    Put(html, u"      <ul class=\"$ID$-submenu\">\r\n"sv);
    for (INT_PTR i = 0; i < links.GetSize(); ++i) {
        const CMenuBarItem& link = links[i];
        Put(html, u"         <li><a href=\""sv);
        AppendAddress(html, extension, link);
        Put(html, u"\" title=\""sv);
        AppendEncodedEntities(html, link.m_strText.View(), true);
        Put(html, u"\">"sv);
        AppendIcon(html, link.m_strIcon, u"sub-icon"sv);
        AppendEncodedEntities(html, link.m_strText.View(), false);
        Put(html, u"</a></li>\r\n"sv);
    }
    Put(html, u"      </ul>\r\n"sv);
}

// Room for the fragment: its fixed parts and each entry's texts, which a
// link writes twice; encoding rarely makes them longer.
int EstimatedLength(const CMenuBarItemArray& items)
{
    size_t length = 64;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const CMenuBarItem& header = items[i];
        length += 128 + header.m_strText.Str().size() + header.m_strIcon.Str().size();
        for (INT_PTR j = 0; j < header.m_children.GetSize(); ++j) {
            const CMenuBarItem& link = header.m_children[j];
            length += 96 + 2 * link.m_strText.Str().size() + link.m_strUrl.Str().size() +
                      link.m_strTarget.Str().size() + link.m_strIcon.Str().size();
        }
    }
    return length < 0x40000000 ? static_cast<int>(length) : 0x40000000;
}

} // namespace

CString CSitoraExtension::GetHtml(const WCHAR*)
{
    CString html;
    html.Reserve(EstimatedLength(m_items));
    Put(html, u"<ul class=\"$ID$\" id=\"$ID$\">"sv);
    Put(html, kLineEnd);
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        const CMenuBarItem& header = m_items[i];
        const CMenuBarItemArray& links = header.m_children;
        Put(html, u"   <li>\r\n      <a href=\""sv);
        // Two or more links open the bubble; a single link makes the header
        // a plain link to it; a header without links has an empty address.
        if (links.GetSize() >= 2)
            Put(html, u"#"sv);
        else if (links.GetSize() == 1)
            AppendAddress(html, *this, links[0]);
        Put(html, u"\">"sv);
        AppendIcon(html, header.m_strIcon, u"main-icon"sv);
        AppendEncodedEntities(html, header.m_strText.View(), false);
        Put(html, u"</a>\r\n"sv);
        if (links.GetSize() >= 2)
            AppendSubMenu(html, *this, links);
        Put(html, u"   </li>\r\n"sv);
    }
    Put(html, u"</ul>\r\n"sv);
    return html;
}

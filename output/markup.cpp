// The menu's HTML fragment: one list for the bar, one item per header, and a
// nested list of links for every header with two or more links. Room for
// each entry is made before it is written, for the most its texts can
// become once encoded, and every caption, address and icon name is encoded
// straight into the text.
#include "core/sitora_extension.h"
#include "output/entities.h"
#include "output/path_helpers.h"
#include "output/text_writer.h"

#include <algorithm>
#include <string_view>

namespace {

using namespace std::string_view_literals;

constexpr std::u16string_view kListStart = u"<ul class=\"$ID$\" id=\"$ID$\">\r\n"sv;
constexpr std::u16string_view kHeaderStart = u"   <li>\r\n      <a href=\""sv;
constexpr std::u16string_view kBubbleAddress = u"#"sv;
constexpr std::u16string_view kTargetStart = u"\" target=\""sv;
constexpr std::u16string_view kTitleStart = u"\" title=\""sv;
constexpr std::u16string_view kAddressEnd = u"\">"sv;
// The address's end and the start of an icon, written as one piece.
constexpr std::u16string_view kAddressEndIconStart = u"\"><i class=\"fa fa-"sv;
constexpr std::u16string_view kMainIconEnd = u" main-icon\">&nbsp;</i>"sv;
constexpr std::u16string_view kSubIconEnd = u" sub-icon\">&nbsp;</i>"sv;
constexpr std::u16string_view kHeaderLinkEnd = u"</a>\r\n"sv;
constexpr std::u16string_view kHeaderLinkEndSubMenuStart = u"</a>\r\n      <ul class=\"$ID$-submenu\">\r\n"sv;
constexpr std::u16string_view kLinkStart = u"         <li><a href=\""sv;
constexpr std::u16string_view kLinkEnd = u"</a></li>\r\n"sv;
constexpr std::u16string_view kSubMenuEndHeaderEnd = u"      </ul>\r\n   </li>\r\n"sv;
constexpr std::u16string_view kHeaderEnd = u"   </li>\r\n"sv;
constexpr std::u16string_view kListEnd = u"</ul>\r\n"sv;

// The most an icon takes, with the longer of its two ends.
size_t IconRoom(const CString& icon)
{
    return kAddressEndIconStart.size() + kEncodedRoomPerUnit * icon.View().size() + kMainIconEnd.size();
}

// The address of a link and its target window: only a local file link is
// rewritten (GetRealURL); any other comes back unchanged, so it is written
// as it is.
class LinkAddress {
public:
    // No address: a header without links.
    LinkAddress() = default;
    LinkAddress(CSitoraExtension& extension, const CMenuBarItem& link) : m_target(link.m_strTarget.View())
    {
        if (!IsFileLink(link.m_strUrl.View())) {
            m_url = link.m_strUrl.View();
        } else {
            m_rewritten = extension.GetRealURL(link.m_strUrl);
            m_url = m_rewritten.View();
        }
    }

    size_t Room() const
    {
        return kEncodedRoomPerUnit * m_url.size() + kTargetStart.size() + kEncodedRoomPerUnit * m_target.size();
    }

    // Inside an href attribute that is already open.
    void Put(TextWriter& html) const
    {
        html.Advance(WriteEscapedAttributeValue(html.Position(), m_url));
        if (!m_target.empty()) {
            html.Put(kTargetStart);
            html.Advance(WriteEscapedAttributeValue(html.Position(), m_target));
        }
    }

private:
    CString m_rewritten;
    std::u16string_view m_url;
    std::u16string_view m_target;
};

// The end of the address and, when there is one, the icon.
[[gnu::always_inline]] inline void PutIcon(TextWriter& html, const CString& icon, std::u16string_view iconEnd)
{
    if (icon.IsEmpty()) {
        html.Put(kAddressEnd);
        return;
    }
    html.Put(kAddressEndIconStart);
    html.Advance(WriteEscapedAttributeValue(html.Position(), icon.View()));
    html.Put(iconEnd);
}

[[gnu::always_inline]] inline void PutEncoded(TextWriter& html, const CString& text, bool quotes)
{
    html.Advance(WriteEncodedEntities(html.Position(), text.View(), quotes));
}

// The most a link's item takes, with addressRoom for its address.
size_t LinkRoom(const CMenuBarItem& link, size_t addressRoom)
{
    return kLinkStart.size() + addressRoom + kTitleStart.size() +
           2 * kEncodedRoomPerUnit * link.m_strText.View().size() + IconRoom(link.m_strIcon) + kLinkEnd.size();
}

// The most a header's item takes up to its links (or without links, all of
// it), with addressRoom for its address.
size_t HeaderRoom(const CMenuBarItem& header, size_t addressRoom)
{
    return kHeaderStart.size() + kBubbleAddress.size() + addressRoom + IconRoom(header.m_strIcon) +
           kEncodedRoomPerUnit * header.m_strText.View().size() +
           std::max(kHeaderLinkEndSubMenuStart.size(), kHeaderLinkEnd.size() + kHeaderEnd.size());
}

void PutLink(TextWriter& html, CSitoraExtension& extension, const CMenuBarItem& link)
{
    const LinkAddress address(extension, link);
    html.MakeRoom(LinkRoom(link, address.Room()));
    html.Put(kLinkStart);
    address.Put(html);
    html.Put(kTitleStart);
    const WCHAR* title = html.Position();
    PutEncoded(html, link.m_strText, true);
    const std::u16string_view encodedTitle(title, static_cast<size_t>(html.Position() - title));
    PutIcon(html, link.m_strIcon, kSubIconEnd);
    // The caption once more, as the link's text. Without quotes in it, the
    // title's encoding is the same and is copied: from the caption itself
    // when encoding left it as it is (the copy need not wait for the title
    // just written).
    if (encodedTitle.size() == link.m_strText.View().size())
        html.Put(link.m_strText.View());
    else if (!HasQuotes(link.m_strText.View()))
        html.Put(encodedTitle);
    else
        PutEncoded(html, link.m_strText, false);
    html.Put(kLinkEnd);
}

void PutHeader(TextWriter& html, CSitoraExtension& extension, const CMenuBarItem& header)
{
    const CMenuBarItemArray& links = header.m_children;
    // Two or more links open the bubble; a single link makes the header a
    // plain link to it; a header without links has an empty address.
    const bool bubble = links.GetSize() >= 2;
    const LinkAddress address = links.GetSize() == 1 ? LinkAddress(extension, links[0]) : LinkAddress();
    html.MakeRoom(HeaderRoom(header, address.Room()));
    html.Put(kHeaderStart);
    if (bubble)
        html.Put(kBubbleAddress);
    else
        address.Put(html);
    PutIcon(html, header.m_strIcon, kMainIconEnd);
    PutEncoded(html, header.m_strText, false);
    if (!bubble) {
        html.Put(kHeaderLinkEnd);
        html.Put(kHeaderEnd);
        return;
    }
    html.Put(kHeaderLinkEndSubMenuStart);
    for (INT_PTR i = 0; i < links.GetSize(); ++i)
        PutLink(html, extension, links[i]);
    html.MakeRoom(kSubMenuEndHeaderEnd.size());
    html.Put(kSubMenuEndHeaderEnd);
}

// The length of a header's item as it usually comes out: its fixed parts
// and each entry's texts, which a link writes twice, with room for captions
// that encoding makes longer (references for letters outside ASCII).
size_t ExpectedHeaderLength(const CMenuBarItem& header)
{
    size_t length = 128 + 2 * header.m_strText.View().size() + header.m_strIcon.View().size();
    const CMenuBarItemArray& links = header.m_children;
    for (INT_PTR j = 0; j < links.GetSize(); ++j) {
        const CMenuBarItem& link = links[j];
        length += 96 + 3 * link.m_strText.View().size() + link.m_strUrl.View().size() + link.m_strTarget.View().size() +
                  link.m_strIcon.View().size();
    }
    return length;
}

// The room the whole fragment is expected to take. A short menu is written
// into the writer's block whatever it comes to (and grows, should it
// outgrow the block): it is not measured. The headers of a larger menu are
// alike: the first ones are measured, and the others taken to be like them,
// entry for entry, so that the entries are read once more only where they
// are written. A text that comes out longer grows as it must.
size_t ExpectedLength(const CMenuBarItemArray& items)
{
    constexpr size_t kShortMenuEntries = 24;
    constexpr INT_PTR kMeasuredHeaders = 16;
    size_t entries = 0;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        entries += 1 + static_cast<size_t>(items[i].m_children.GetSize());
    if (entries <= kShortMenuEntries)
        return 0;
    size_t measured = 0;
    size_t measuredEntries = 0;
    for (INT_PTR i = 0; i < items.GetSize() && i < kMeasuredHeaders; ++i) {
        measured += ExpectedHeaderLength(items[i]);
        measuredEntries += 1 + static_cast<size_t>(items[i].m_children.GetSize());
    }
    const size_t fixed = kListStart.size() + kListEnd.size();
    if (entries == measuredEntries)
        return fixed + measured;
    // An eighth more, for the texts of the later entries.
    return fixed + measured / measuredEntries * entries / 8 * 9;
}

} // namespace

CString CSitoraExtension::GetHtml(const WCHAR*)
{
    TextWriter html(ExpectedLength(m_items));
    html.MakeRoom(kListStart.size());
    html.Put(kListStart);
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        PutHeader(html, *this, m_items[i]);
    html.MakeRoom(kListEnd.size());
    html.Put(kListEnd);
    return html.Finish();
}

// The page-ready script that opens, closes and places the sub-menu bubbles,
// and the script tags the page head needs. "$ID$" is replaced by the host
// with the instance's identifier, which makes the function names unique.
#include "core/sitora_extension.h"
#include "output/path_helpers.h"
#include "output/text_template.h"
#include "output/text_writer.h"

#include <string_view>

namespace {

using namespace std::string_view_literals;

enum Slot : unsigned char { kEventSlot, kLeaveHandlerSlot, kSlotCount };

// The script, line by line; every line ends with CR LF. The odd spacing is
// the published text and is kept as it is. The handler bound to the main
// items runs on entering (hover) or clicking (click) one: it closes every
// main item of this menu, then opens the one concerned.
constexpr TextPiece kScript[] = {
    {u"   function openMenu_$ID$( $el ) \r\n"
     u"   {\r\n"
     u"      var $submenu = $el.find( 'ul.$ID$-submenu' );\r\n"
     u"      if ($submenu) \r\n"
     u"      {\r\n"
     u"         $el.addClass('$ID$-open');\r\n"
     u"         if (positionMenu_$ID$($el) === 'up') \r\n"
     u"         {\r\n"
     u"            $el.addClass('$ID$-open-up');\r\n"
     u"         }\r\n"
     u"         else \r\n"
     u"         {\r\n"
     u"           $el.addClass('$ID$-open-down');\r\n"
     u"         }\r\n"
     u"      }\r\n"
     u"   }\r\n"
     u"   function closeMenu_$ID$($el) \r\n"
     u"   {\r\n"
     u"      var $submenu = $el.find('ul.$ID$-submenu');\r\n"
     u"      if ($submenu ) \r\n"
     u"      {\r\n"
     u"         $el.removeClass('$ID$-open');\r\n"
     u"         $el.removeClass('$ID$-open-down');\r\n"
     u"         $el.removeClass('$ID$-open-up');\r\n"
     u"      }\r\n"
     u"   }\r\n"
     u"   function positionMenu_$ID$($el) \r\n"
     u"   {\r\n"
     u"      var vh = 0;\r\n"
     u"      if (typeof window.innerWidth != 'undefined') \r\n"
     u"      {\r\n"
     u"         vh = window.innerHeight;\r\n"
     u"      }\r\n"
     u"      else \r\n"
     u"      if (typeof document.documentElement != 'undefined' && typeof document.documentElement.clientWidth != 'undefined' && document.documentElement.clientWidth != 0) \r\n"
     u"      {\r\n"
     u"         vh = document.documentElement.clientHeight;\r\n"
     u"      }\r\n"
     u"      else \r\n"
     u"      {\r\n"
     u"         vh = document.getElementsByTagName('body')[0].clientHeight;\r\n"
     u"      }\r\n"
     u"      var rect = $el.get(0).getBoundingClientRect();\r\n"
     u"      var up = rect.top;\r\n"
     u"      var down = vh - up - $el.outerHeight();\r\n"
     u"      return (down <= up ? 'up' : 'down');\r\n"
     u"   }\r\n"
     u"   $('#$ID$ > li').",
     kEventSlot},
    {u"(function(event) \r\n"
     u"   {\r\n"
     u"      event.preventDefault();\r\n"
     u"      $('#$ID$ > li').each(function()\r\n"
     u"      {\r\n"
     u"         closeMenu_$ID$($(this));\r\n"
     u"      });\r\n"
     u"      openMenu_$ID$($(this));\r\n",
     kLeaveHandlerSlot},
    {u"   });\r\n", kNoSlot},
};

// Hover mode only: the second handler, run when the pointer leaves an item.
constexpr std::u16string_view kLeaveHandler =
    u"   }, function()\r\n"
    u"   {\r\n"
    u"      $('#$ID$ > li').each(function()\r\n"
    u"      {\r\n"
    u"         closeMenu_$ID$($(this));\r\n"
    u"      });\r\n"sv;

constexpr std::u16string_view kScriptTagStart = u"<script type=\"text/javascript\" src=\""sv;
constexpr std::u16string_view kScriptTagEnd = u"\"></script>\r\n"sv;
constexpr std::u16string_view kTransitionFile = u"transition.js"sv;
constexpr std::u16string_view kCollapseFile = u"collapse.js"sv;

// One script tag loading fileName from the scripts' publish subfolder
// (folderPath: the subfolder and a "/", or nothing).
void PutScriptTag(TextWriter& html, std::u16string_view folderPath, std::u16string_view fileName)
{
    html.Put(kScriptTagStart);
    html.Put(folderPath);
    html.Put(fileName);
    html.Put(kScriptTagEnd);
}

size_t ScriptTagLength(std::u16string_view folderPath, std::u16string_view fileName)
{
    return kScriptTagStart.size() + folderPath.size() + fileName.size() + kScriptTagEnd.size();
}

} // namespace

CString CSitoraExtension::GetHeaderHtml()
{
    // The subfolder as an address: a name such as "my #1" still leads there.
    const CString subFolder = GetPublishSubFolder(u"x.js");
    CString folderPath;
    if (!subFolder.IsEmpty()) {
        AppendUrlPath(folderPath, subFolder.View());
        folderPath += u'/';
    }
    const bool slide = m_nAnimation == 1;
    const size_t length = (slide ? ScriptTagLength(folderPath.View(), kTransitionFile) : 0) +
                          ScriptTagLength(folderPath.View(), kCollapseFile);
    TextWriter html(length);
    html.MakeRoom(length);
    if (slide)
        PutScriptTag(html, folderPath.View(), kTransitionFile);
    PutScriptTag(html, folderPath.View(), kCollapseFile);
    return html.Finish();
}

CString CSitoraExtension::GetDocumentReadyScript()
{
    const bool onHover = m_nEvent == 0;
    const std::u16string_view values[kSlotCount] = {
        onHover ? u"hover"sv : u"click"sv,
        onHover ? kLeaveHandler : std::u16string_view(),
    };
    return FillTemplate<kScript>(values);
}

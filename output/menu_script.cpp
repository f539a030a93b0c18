// The page-ready script that opens, closes and places the sub-menu bubbles,
// and the script tags the page head needs. "$ID$" is replaced by the host
// with the instance's identifier, which makes the function names unique.
#include "core/sitora_extension.h"

#include <string_view>

namespace {

using namespace std::string_view_literals;

constexpr std::u16string_view kLineEnd = u"\r\n"sv;

// Everything up to the line that binds the handlers. The odd spacing is the
// published text and is kept as it is.
constexpr std::u16string_view kFunctionLines[] = {
    u"   function openMenu_$ID$( $el ) ",
    u"   {",
    u"      var $submenu = $el.find( 'ul.$ID$-submenu' );",
    u"      if ($submenu) ",
    u"      {",
    u"         $el.addClass('$ID$-open');",
    u"         if (positionMenu_$ID$($el) === 'up') ",
    u"         {",
    u"            $el.addClass('$ID$-open-up');",
    u"         }",
    u"         else ",
    u"         {",
    u"           $el.addClass('$ID$-open-down');",
    u"         }",
    u"      }",
    u"   }",
    u"   function closeMenu_$ID$($el) ",
    u"   {",
    u"      var $submenu = $el.find('ul.$ID$-submenu');",
    u"      if ($submenu ) ",
    u"      {",
    u"         $el.removeClass('$ID$-open');",
    u"         $el.removeClass('$ID$-open-down');",
    u"         $el.removeClass('$ID$-open-up');",
    u"      }",
    u"   }",
    u"   function positionMenu_$ID$($el) ",
    u"   {",
    u"      var vh = 0;",
    u"      if (typeof window.innerWidth != 'undefined') ",
    u"      {",
    u"         vh = window.innerHeight;",
    u"      }",
    u"      else ",
    u"      if (typeof document.documentElement != 'undefined' && typeof document.documentElement.clientWidth != 'undefined' && document.documentElement.clientWidth != 0) ",
    u"      {",
    u"         vh = document.documentElement.clientHeight;",
    u"      }",
    u"      else ",
    u"      {",
    u"         vh = document.getElementsByTagName('body')[0].clientHeight;",
    u"      }",
    u"      var rect = $el.get(0).getBoundingClientRect();",
    u"      var up = rect.top;",
    u"      var down = vh - up - $el.outerHeight();",
    u"      return (down <= up ? 'up' : 'down');",
    u"   }",
};

// The handler that runs on entering (hover) or clicking (click) a main item:
// close every main item of this menu, then open the one concerned.
constexpr std::u16string_view kOpenHandlerLines[] = {
    u"   {",
    u"      event.preventDefault();",
    u"      $('#$ID$ > li').each(function()",
    u"      {",
    u"         closeMenu_$ID$($(this));",
    u"      });",
    u"      openMenu_$ID$($(this));",
};

// Hover mode only: the second handler, run when the pointer leaves an item.
constexpr std::u16string_view kLeaveHandlerLines[] = {
    u"   }, function()",
    u"   {",
    u"      $('#$ID$ > li').each(function()",
    u"      {",
    u"         closeMenu_$ID$($(this));",
    u"      });",
};

void Put(CString& text, std::u16string_view part)
{
    text.Append(part.data(), static_cast<int>(part.size()));
}

// The lines' lengths are known when the module is compiled, so that
// appending them is copying.
template <size_t N>
void AppendLines(CString& text, const std::u16string_view (&lines)[N])
{
    for (const std::u16string_view line : lines) {
        Put(text, line);
        Put(text, kLineEnd);
    }
}

template <size_t N>
constexpr size_t LinesLength(const std::u16string_view (&lines)[N])
{
    size_t length = 0;
    for (const std::u16string_view line : lines)
        length += line.size() + kLineEnd.size();
    return length;
}

// The whole script in hover mode, the longer one, and a little more.
constexpr size_t kScriptRoom =
    LinesLength(kFunctionLines) + LinesLength(kOpenHandlerLines) + LinesLength(kLeaveHandlerLines) + 64;

// One script tag loading fileName from the scripts' publish subfolder.
void AppendScriptTag(CString& html, const CString& subFolder, std::u16string_view fileName)
{
    Put(html, u"<script type=\"text/javascript\" src=\""sv);
    if (!subFolder.IsEmpty()) {
        html += subFolder;
        Put(html, u"/"sv);
    }
    Put(html, fileName);
    Put(html, u"\"></script>"sv);
    Put(html, kLineEnd);
}

} // namespace

CString CSitoraExtension::GetHeaderHtml()
{
    const CString subFolder = GetPublishSubFolder(u"x.js");
    CString html;
    html.Reserve(2 * (64 + subFolder.GetLength()));
    if (m_nAnimation == 1)
        AppendScriptTag(html, subFolder, u"transition.js"sv);
    AppendScriptTag(html, subFolder, u"collapse.js"sv);
    return html;
}

CString CSitoraExtension::GetDocumentReadyScript()
{
    const bool onHover = m_nEvent == 0;

    CString script;
    script.Reserve(static_cast<int>(kScriptRoom));
    AppendLines(script, kFunctionLines);
    Put(script, u"   $('#$ID$ > li')."sv);
    Put(script, onHover ? u"hover"sv : u"click"sv);
    Put(script, u"(function(event) "sv);
    Put(script, kLineEnd);
    AppendLines(script, kOpenHandlerLines);
    if (onHover)
        AppendLines(script, kLeaveHandlerLines);
    Put(script, u"   });"sv);
    Put(script, kLineEnd);
    return script;
}

// The page-ready script that opens, closes and places the sub-menu bubbles,
// and the script tags the page head needs. "$ID$" is replaced by the host
// with the instance's identifier, which makes the function names unique.
#include "core/sitora_extension.h"

namespace {

const WCHAR* const kLineEnd = u"\r\n";

// Everything up to the line that binds the handlers. The odd spacing is the
// published text and is kept as it is.
const WCHAR* const kFunctionLines[] = {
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
const WCHAR* const kOpenHandlerLines[] = {
    u"   {",
    u"      event.preventDefault();",
    u"      $('#$ID$ > li').each(function()",
    u"      {",
    u"         closeMenu_$ID$($(this));",
    u"      });",
    u"      openMenu_$ID$($(this));",
};

// Hover mode only: the second handler, run when the pointer leaves an item.
const WCHAR* const kLeaveHandlerLines[] = {
    u"   }, function()",
    u"   {",
    u"      $('#$ID$ > li').each(function()",
    u"      {",
    u"         closeMenu_$ID$($(this));",
    u"      });",
};

template <size_t N>
void AppendLines(CString& text, const WCHAR* const (&lines)[N])
{
    for (const WCHAR* line : lines) {
        text += line;
        text += kLineEnd;
    }
}

// One script tag loading fileName from the scripts' publish subfolder.
CString ScriptTag(const CString& subFolder, const WCHAR* fileName)
{
    CString tag = u"<script type=\"text/javascript\" src=\"";
    if (!subFolder.IsEmpty()) {
        tag += subFolder;
        tag += u"/";
    }
    tag += fileName;
    tag += u"\"></script>";
    tag += kLineEnd;
    return tag;
}

} // namespace

CString CSitoraExtension::GetHeaderHtml()
{
    const CString subFolder = GetPublishSubFolder(u"x.js");
    CString html;
    if (m_nAnimation == 1)
        html += ScriptTag(subFolder, u"transition.js");
    html += ScriptTag(subFolder, u"collapse.js");
    return html;
}

CString CSitoraExtension::GetDocumentReadyScript()
{
    const bool onHover = m_nEvent == 0;

    CString script;
    AppendLines(script, kFunctionLines);
    script += u"   $('#$ID$ > li').";
    script += onHover ? u"hover" : u"click";
    script += u"(function(event) ";
    script += kLineEnd;
    AppendLines(script, kOpenHandlerLines);
    if (onHover)
        AppendLines(script, kLeaveHandlerLines);
    script += u"   });";
    script += kLineEnd;
    return script;
}

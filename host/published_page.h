// The web page that `halyard publish` writes around one menu: the parts the
// host owns (doctype, head, body, the ready handler) with the module's texts
// placed where the host puts them.
#pragma once

#include <string>
#include <vector>

namespace halyard::host {

struct PageParts {
    std::string title;
    std::string id;                 // replaces every "$ID$"
    std::string jqueryPath;         // relative address of jQuery
    std::string iconStylesPath;     // relative address of the icon rules; empty for none
    std::string headerHtml;         // GetHeaderHtml
    std::string css;                // GetCSS
    struct Breakpoint {
        int width;
        std::string css;            // GetBreakPointCSS for that width
    };
    std::vector<Breakpoint> breakpoints;
    std::string noscriptStyle;      // for visitors without JavaScript; "$ID$" replaced
    std::string html;               // GetHtml
    std::string readyScript;        // GetDocumentReadyScript
};

std::string ComposePage(const PageParts& parts);

// True for an id that is both a CSS identifier and an HTML id that needs no
// escaping anywhere the texts use it: a letter, then letters, digits, "-"
// and "_".
bool IsValidMenuId(const std::string& id);

// Escapes &, <, >, " for text and attribute values the host writes itself.
std::string EscapeHtml(const std::string& text);

// Every "$ID$" replaced by the id.
std::string ReplaceIdToken(std::string text, const std::string& id);

// A place below the publish folder ("my js/a#1.js") as a relative address:
// every byte outside the unreserved characters of RFC 3986 and "/"
// percent-encoded ("my%20js/a%231.js").
std::string UrlPathOf(const std::string& place);

// A relative address back as a place: every "%XX" decoded.
std::string PlaceOfUrlPath(const std::string& address);

} // namespace halyard::host

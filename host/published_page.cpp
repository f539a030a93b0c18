/*
 * Builds the published page as one string from parts the caller has already gathered; nothing here
 * touches the disk. ComposePage puts the menu's id in place of the token in the module's texts and
 * escapes the title and file addresses. The id itself goes in raw, so IsValidMenuId has to have
 * accepted it first. UrlPathOf and PlaceOfUrlPath convert between a file's place in the site and
 * its address in the page.
 */
#include "host/published_page.h"

#include "platform/cstring.h"

#include <cctype>

namespace halyard::host {

bool IsValidMenuId(const std::string& id)
{
    // The cast matters because isalpha is undefined for a negative char, which a UTF-8 byte can
    // be.
    if (id.empty() || !std::isalpha(static_cast<unsigned char>(id[0])))
        return false;
    for (const char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            return false;
    return true;
}

// One pass over the input, so the ampersand of an entity just added is not escaped again.
// Apostrophes pass unchanged, so an attribute holding the result needs double quotes.
std::string EscapeHtml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string ReplaceIdToken(std::string text, const std::string& id)
{
    static const std::string token = "$ID$";
    // Stepping past the inserted id keeps it from being searched again: with id "m1", "#$ID$>li"
    // becomes "#m1>li" and the search resumes at ">".
    for (size_t at = 0; (at = text.find(token, at)) != std::string::npos; at += id.size())
        text.replace(at, token.size(), id);
    return text;
}

std::string UrlPathOf(const std::string& place)
{
    std::string address;
    // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 127; a space (0x20) gives
    // "%20".
    for (const unsigned char c : place) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved || c == '/') {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHexDigits[c >> 4];
            address += kHexDigits[c & 0xF];
        }
    }
    return address;
}

std::string PlaceOfUrlPath(const std::string& address)
{
    const auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string place;
    for (size_t i = 0; i < address.size(); ++i) {
        // A "%" without two hex digits after it is kept as it stands. "%20" gives 2 * 16 + 0 = 32,
        // a space.
        if (address[i] == '%' && i + 2 < address.size() && digit(address[i + 1]) >= 0 && digit(address[i + 2]) >= 0) {
            place += static_cast<char>(digit(address[i + 1]) * 16 + digit(address[i + 2]));
            i += 2;
        } else {
            place += address[i];
        }
    }
    return place;
}

std::string ComposePage(const PageParts& p)
{
    std::string page;
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n";
    page += "<meta charset=\"utf-8\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += "<title>" + EscapeHtml(p.title) + "</title>\n";
    // Ahead of the header's tags, since scripts in the head run in order and later ones may use
    // jQuery.
    page += "<script type=\"text/javascript\" src=\"" + EscapeHtml(p.jqueryPath) + "\"></script>\n";
    if (!p.iconStylesPath.empty())
        page += "<link rel=\"stylesheet\" href=\"" + EscapeHtml(p.iconStylesPath) + "\">\n";
    page += ReplaceIdToken(p.headerHtml, p.id);
    page += "<style>\n" + ReplaceIdToken(p.css, p.id);
    // After the main rules, so that at equal specificity a matching breakpoint wins; the blocks
    // keep the caller's order.
    for (const PageParts::Breakpoint& breakpoint : p.breakpoints) {
        page += "@media (max-width: " + std::to_string(breakpoint.width) + "px)\r\n{\r\n";
        page += ReplaceIdToken(breakpoint.css, p.id);
        page += "}\r\n";
    }
    page += "</style>\n" + ReplaceIdToken(p.noscriptStyle, p.id) + "</head>\n<body>\n";
    page += "<div class=\"" + p.id + "-container\">\n" + ReplaceIdToken(p.html, p.id) + "</div>\n";
    page += "<script type=\"text/javascript\">\n$(document).ready(function()\r\n{\r\n";
    page += ReplaceIdToken(p.readyScript, p.id);
    page += "});\n</script>\n</body>\n</html>\n";
    return page;
}

} // namespace halyard::host

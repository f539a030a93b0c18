#include "host/noscript_style.h"

namespace halyard::host {

namespace {

const char kOpened[] = "#$ID$>li:hover>.$ID$-submenu,#$ID$>li:focus-within>.$ID$-submenu";

// The media condition line of the sheet's narrow layout, or an empty text.
std::string NarrowLayoutLine(const std::string& css)
{
    const size_t start = css.find("@media");
    if (start == std::string::npos)
        return "";
    const size_t end = css.find_first_of("\r\n", start);
    return css.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace

std::string NoscriptStyle(const std::string& css)
{
    // Below the item as the script would open it, without the arrow, whose
    // colour comes with the script's side classes; the first and the last
    // bubble line up with their item's outer edge so that they stay inside
    // a bar that spans the window; the pointer on another item shows that
    // one alone; a closed one takes no room, so never lengthens the page.
    std::string style = "<noscript><style>\n";
    style += std::string(kOpened) +
             "{top:100%;padding-top:10px;width:16em;height:auto;overflow:visible;left:50%;margin:0 0 0 -8em;opacity:1;"
             "visibility:visible;pointer-events:auto}\n";
    style += "#$ID$>li>.$ID$-submenu{width:0;height:0;overflow:hidden}\n";
    style += "#$ID$>li:first-child>.$ID$-submenu{left:0;margin-left:0}\n";
    style += "#$ID$>li:last-child>.$ID$-submenu{left:auto;right:0;margin-left:0}\n";
    style += "#$ID$ .$ID$-submenu:after{display:none}\n";
    style += "#$ID$:hover>li:focus-within:not(:hover)>.$ID$-submenu{visibility:hidden;opacity:0}\n";
    const std::string narrow = NarrowLayoutLine(css);
    if (!narrow.empty())
        style += narrow + "{" + kOpened + "{display:block;width:100%;left:0;margin:0;padding:0}}\n";
    style += "</style></noscript>\n";
    return style;
}

} // namespace halyard::host

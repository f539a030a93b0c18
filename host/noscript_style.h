// The style that lets a visitor without JavaScript reach every link of the
// menu: a sub-menu shows while its main item is hovered or holds the focus.
#pragma once

#include <string>

namespace halyard::host {

// A <noscript> element with the rules, naming the menu by "$ID$" as the
// module's texts do; css is the menu's style sheet, whose narrow-layout
// condition the rules repeat.
std::string NoscriptStyle(const std::string& css);

} // namespace halyard::host

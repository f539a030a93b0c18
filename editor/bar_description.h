// The words a screen reader gives for the live preview: the bar as a
// designer would describe it, from the model the preview draws.
#pragma once

#include <QString>

class CSitoraExtension;

namespace halyard::editor {

// "Menu bar: Home (icon home), Projects (icon folder), About; font Arial
// 13 pixels bold; text White, #FFFFFF on Steel Blue, #4682B4": the main
// items' captions in order, each with the icon the bar shows for it (none
// for a name the icon catalogue does not know), the main font at its
// screen size with its bold, italic and underline, and the text colour on
// the background (a colour of the popup's table by its name, every colour
// by its number; "no background" when the bar paints none).
QString DescribeBar(const CSitoraExtension& model);

} // namespace halyard::editor

// The font height rule shared by the line measurement and the preview: the
// logical-font height (negative, the em size in pixels) of a point size on a
// device of the given dpi, always at its 96-dpi pixel size.
#pragma once

int FontHeightForDpi(int pointSize, int dpi);

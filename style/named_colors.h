// The 140 named colours of the colour popup, in grid order: entry i sits in
// row i / 14 and column i % 14. Each is the CSS colour of the same name,
// except "Fuchsia" and "Aqua", which are one step off "Magenta" and "Cyan"
// so that every cell has a colour of its own.
#pragma once

#include "platform/win_types.h"

struct NamedColor {
    COLORREF clr;
    const WCHAR* name;
};

constexpr int kNamedColorCount = 140;
extern const NamedColor kNamedColors[kNamedColorCount];

// The first entry whose colour is exactly `clr`, or -1 when none is.
int FindNamedColor(COLORREF clr);

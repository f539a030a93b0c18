// The icons a menu entry can carry: each name (the FontAwesome class name
// without its "fa-" prefix) with the code point of its glyph, so that the
// editor and the design preview can draw the icon with the installed face.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"

struct IconEntry {
    const WCHAR* pszName;
    WORD wCode;
};

inline constexpr int kIconCatalogueCount = 636;

// Read-only, in picker order; shared by every instance.
extern const IconEntry IconCatalogue[kIconCatalogueCount];

int GetIconCount();

// The one-character glyph of the entry whose name equals name exactly
// (case-sensitive, whole string); empty when no entry has that name.
CString GetIconGlyph(const WCHAR* name);

// The one-character glyph of the entry at index; 0 <= index < GetIconCount().
CString GetIconGlyphAt(int index);

// The bitmap resources of the module, found by their resource id.
#pragma once

#include "platform/win_types.h"

#include <optional>
#include <vector>

// The toolbox bitmap that the host shows for the menu object.
constexpr int kToolbarBitmapId = 31288;

struct ModuleBitmap {
    int width = 0;
    int height = 0;
    // 24 bits a pixel, blue, green, red; top row first; each row padded to
    // an even number of bytes, as CreateBitmap takes them.
    std::vector<BYTE> bits;
};

// The decoded pixels of the bitmap with that id; none when the module holds
// no such bitmap.
std::optional<ModuleBitmap> LoadModuleBitmap(int id);

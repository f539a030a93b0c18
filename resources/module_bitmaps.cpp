// Bitmaps are kept as XPM pictures: readable text, one character a pixel,
// drawn by hand and compiled in.
#include "resources/module_bitmaps.h"

#include "resources/toolbar_bitmap.xpm"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Rgb {
    BYTE red, green, blue;
};

// Reads "#RRGGBB".
bool ParseColour(const char* text, Rgb& colour)
{
    unsigned int value = 0;
    int used = 0;
    // The %n conversion is not counted in sscanf's result, so success is 1. A count of 7 demands
    // the hash and six characters, and the terminator check rejects anything after them.
    if (std::sscanf(text, "#%6x%n", &value, &used) != 1 || used != 7 || text[used] != '\0')
        return false;
    colour = Rgb{static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value)};
    return true;
}

// The XPM forms used here: a "width height colours characters" line, then
// one "<characters> c #RRGGBB" line per colour, then the rows.
template <size_t LineCount>
std::optional<ModuleBitmap> DecodeXpm(const char* const (&lines)[LineCount])
{
    int width = 0, height = 0, colourCount = 0, perPixel = 0;
    // The line count must match the header exactly. Every later index into lines relies on this
    // check.
    if (std::sscanf(lines[0], "%d %d %d %d", &width, &height, &colourCount, &perPixel) != 4 || width <= 0 ||
        height <= 0 || colourCount <= 0 || perPixel <= 0 || LineCount != 1 + size_t(colourCount) + size_t(height))
        return std::nullopt;

    std::map<std::string, Rgb> key;
    for (int i = 0; i < colourCount; ++i) {
        const std::string line = lines[1 + i];
        Rgb colour{};
        // The length test comes first, so that the separator comparison and the pointer to the
        // colour stay inside the line.
        if (line.size() < size_t(perPixel) + 3 || line.compare(size_t(perPixel), 3, " c ") != 0 ||
            !ParseColour(line.c_str() + perPixel + 3, colour))
            return std::nullopt;
        key[line.substr(0, size_t(perPixel))] = colour;
    }

    ModuleBitmap bitmap{width, height, {}};
    // Rounds the row up to whole 16-bit words: 3 pixels are 72 bits, (72 + 15) / 16 = 5 words, so
    // 10 bytes for 9 bytes of colour. The zero fill below leaves the padding byte 0.
    const size_t rowBytes = (size_t(width) * 24 + 15) / 16 * 2;
    bitmap.bits.assign(rowBytes * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const char* row = lines[1 + colourCount + y];
        // With the exact length known, each perPixel-long key cut from the row below lies within
        // it.
        if (std::strlen(row) != size_t(width) * size_t(perPixel))
            return std::nullopt;
        for (int x = 0; x < width; ++x) {
            const auto colour = key.find(std::string(row + size_t(x) * perPixel, size_t(perPixel)));
            // A pixel whose key has no colour line fails the whole picture; no partly decoded
            // bitmap is returned.
            if (colour == key.end())
                return std::nullopt;
            BYTE* pixel = &bitmap.bits[size_t(y) * rowBytes + size_t(x) * 3];
            pixel[0] = colour->second.blue;
            pixel[1] = colour->second.green;
            pixel[2] = colour->second.red;
        }
    }
    return bitmap;
}

} // namespace

std::optional<ModuleBitmap> LoadModuleBitmap(int id)
{
    if (id == kToolbarBitmapId)
        return DecodeXpm(kToolbarBitmapXpm);
    return std::nullopt;
}

// Shared by the fuzz targets: the Qt side measures text offscreen, and raw
// bytes become UTF-16 texts split at line feeds.
#pragma once

#include "platform/cstring.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace halyard::fuzz {

inline void UseOffscreenQt()
{
    static const bool done = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return true;
    }();
    (void)done;
}

// The bytes as little-endian UTF-16 code units (a trailing odd byte dropped),
// so that every code unit, surrogates included, can be reached.
inline CString Utf16Of(const uint8_t* data, size_t size)
{
    std::u16string text;
    text.reserve(size / 2);
    for (size_t i = 0; i + 1 < size; i += 2)
        text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    return CString(std::move(text));
}

inline std::vector<CString> Lines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (int at; (at = text.Find(u'\n', start)) >= 0; start = at + 1)
        lines.push_back(text.Mid(start, at - start));
    lines.push_back(text.Mid(start));
    return lines;
}

} // namespace halyard::fuzz

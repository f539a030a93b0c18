// Value types and small helpers of the host platform that the module's
// interface and algorithms use: characters, rectangles, colours, handles and
// the integer helpers with their exact rounding and parsing rules.
#pragma once

#include <cstdint>

// One UTF-16 code unit on every platform. The host's texts are UTF-16, and
// wchar_t is 32 bits wide here, so the module's boundary uses WCHAR.
using WCHAR = char16_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using BOOL = int;
using COLORREF = DWORD;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

// Opaque handles. Their targets are defined by the platform's drawing side.
struct HDC__;
struct HWND__;
struct HGDIOBJ__;
using HDC = HDC__*;
using HWND = HWND__*;
using HGDIOBJ = HGDIOBJ__*;
using HBITMAP = HGDIOBJ;
using HFONT = HGDIOBJ;

constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

// number * numerator / denominator with a 64-bit intermediate, rounded to the
// nearest integer with halves away from zero; -1 when the denominator is 0
// or the result does not fit in 32 bits.
int MulDiv(int number, int numerator, int denominator);

// Reads a decimal integer the way the C library's wide atoi does: leading
// blanks skipped, an optional sign, the digits that follow, 0 when there are
// none. Overflow wraps as 32-bit arithmetic instead of being undefined.
int _wtoi(const WCHAR* text);

// The class library's device-context object: a thin wrapper over an HDC
// with the library's helpers for solid fills and frames. It owns nothing;
// FromHandle answers the wrapper that belongs to the handle and lives as
// long as the handle does.
#pragma once

#include "platform/cstring.h"
#include "platform/gdi.h"

#include <algorithm>
#include <cstdint>
#include <limits>

class CDC {
public:
    explicit CDC(HDC dc) : m_hDC(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // The wrapper of a handle, or null for a null handle.
    static CDC* FromHandle(HDC dc);

    HDC GetSafeHdc() const { return m_hDC; }

    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    int GetClipBox(RECT* box) const { return ::GetClipBox(m_hDC, box); }
    int SelectClipRgn(HRGN region) { return ::SelectClipRgn(m_hDC, region); }
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }

    COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }

    SIZE GetTextExtent(const CString& text) const
    {
        SIZE size;
        ::GetTextExtentPoint32(m_hDC, text.GetString(), text.GetLength(), &size);
        return size;
    }
    int DrawText(const CString& text, RECT* rect, UINT format)
    {
        return ::DrawText(m_hDC, text.GetString(), text.GetLength(), rect, format);
    }

    // Fills with the colour through an opaque ExtTextOut, as the library
    // does; the colour stays the context's background colour afterwards.
    void FillSolidRect(const RECT* rect, COLORREF colour)
    {
        ::SetBkColor(m_hDC, colour);
        ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    }
    // Sums are taken in 64 bits and held within the coordinate range, so
    // that extreme sizes cannot overflow.
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
    {
        const RECT rect{x, y, Coordinate(std::int64_t{x} + cx), Coordinate(std::int64_t{y} + cy)};
        FillSolidRect(&rect, colour);
    }

    // A one-pixel frame just inside the rectangle: top and left edges in
    // the first colour, right and bottom edges in the second.
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight)
    {
        DrawFrameEdges(rect->left, rect->top, std::int64_t{rect->right} - rect->left,
                   std::int64_t{rect->bottom} - rect->top, topLeft, bottomRight);
    }
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
    {
        DrawFrameEdges(x, y, std::int64_t{cx}, std::int64_t{cy}, topLeft, bottomRight);
    }

    HDC m_hDC;

private:
    static LONG Coordinate(std::int64_t value)
    {
        return static_cast<LONG>(
            std::clamp<std::int64_t>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
    }
    // The edges' rectangles in 64 bits: a width or height of a rectangle
    // spanning the whole coordinate range does not fit in an int.
    void DrawFrameEdges(LONG x, LONG y, std::int64_t cx, std::int64_t cy, COLORREF topLeft, COLORREF bottomRight)
    {
        const std::int64_t right = std::int64_t{x} + cx;
        const std::int64_t bottom = std::int64_t{y} + cy;
        const auto fill = [&](std::int64_t left, std::int64_t top, std::int64_t r, std::int64_t b, COLORREF colour) {
            const RECT edge{Coordinate(left), Coordinate(top), Coordinate(r), Coordinate(b)};
            FillSolidRect(&edge, colour);
        };
        fill(x, y, right - 1, std::int64_t{y} + 1, topLeft);
        fill(x, y, std::int64_t{x} + 1, bottom - 1, topLeft);
        fill(right, y, right - 1, bottom, bottomRight);
        fill(x, bottom, right, bottom - 1, bottomRight);
    }
};

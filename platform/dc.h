// The class library's device-context object: a thin wrapper over an HDC
// with the library's helpers for solid fills and frames. It owns nothing;
// FromHandle answers the wrapper that belongs to the handle and lives as
// long as the handle does.
#pragma once

#include "platform/cstring.h"
#include "platform/gdi.h"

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
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
    {
        const RECT rect{x, y, x + cx, y + cy};
        FillSolidRect(&rect, colour);
    }

    // A one-pixel frame just inside the rectangle: top and left edges in
    // the first colour, right and bottom edges in the second.
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight)
    {
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
    }
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
    {
        FillSolidRect(x, y, cx - 1, 1, topLeft);
        FillSolidRect(x, y, 1, cy - 1, topLeft);
        FillSolidRect(x + cx, y, -1, cy, bottomRight);
        FillSolidRect(x, y + cy, cx, -1, bottomRight);
    }

    HDC m_hDC;
};

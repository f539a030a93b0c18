// The drawing and measuring services of the host platform that the module
// uses, with their usual names and meanings. Declared without Qt, so that
// the module's own code stays free of it; the Qt side implements them.
#pragma once

#include "platform/win_types.h"

constexpr int LF_FACESIZE = 32;

constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE NONANTIALIASED_QUALITY = 3;
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE CLEARTYPE_QUALITY = 5;
constexpr BYTE CLEARTYPE_NATURAL_QUALITY = 6;

// A logical font: the description from which a font is made. A negative
// height is the character height (the em size) in pixels, a positive one
// the cell height including internal leading, 0 a default size.
struct LOGFONTW {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 1;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = DEFAULT_QUALITY;
    BYTE lfPitchAndFamily = 0;
    WCHAR lfFaceName[LF_FACESIZE] = {};
};

// Stock objects.
constexpr int DEFAULT_GUI_FONT = 17;

// Device capabilities.
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Kinds of object, for GetCurrentObject.
constexpr UINT OBJ_FONT = 6;
constexpr UINT OBJ_BITMAP = 7;
constexpr UINT OBJ_REGION = 8;

// Region complexity, answered by the clipping calls.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// Background modes: TRANSPARENT leaves what lies behind text, OPAQUE fills
// each line's cell with the background colour first.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// DrawText formats. Without DT_SINGLELINE the text breaks at line feeds
// (and at word ends with DT_WORDBREAK); without DT_NOPREFIX "&x" underlines
// x and "&&" shows one ampersand.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_HIDEPREFIX = 0x00100000;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// The description of a bitmap object, from GetObject.
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

using HRGN = HGDIOBJ;

HGDIOBJ GetStockObject(int which);
// Copies the description of a font (LOGFONTW) or bitmap (BITMAP, without
// its bits) object; answers the bytes copied, or 0.
int GetObject(HGDIOBJ object, int size, void* description);
HFONT CreateFontIndirect(const LOGFONTW* description);
// A bitmap from rows of pixels, top row first, each row padded to an even
// number of bytes. 24 bits a pixel are blue, green, red bytes; 32 bits add
// an unused fourth byte. Null for other depths or a bad size.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// The rectangle from (left, top) up to, not including, (right, bottom).
HRGN CreateRectRgn(int left, int top, int right, int bottom);
// Frees a font, bitmap or region made by the caller; stock objects stay.
BOOL DeleteObject(HGDIOBJ object);

// The screen's context for a null window; released with ReleaseDC.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
int GetDeviceCaps(HDC dc, int index);
// Selects a font into the context and answers the one it replaces.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The font now selected (OBJ_FONT); null for other kinds.
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);
BOOL GetTextExtentPoint32(HDC dc, const WCHAR* text, int length, SIZE* size);

// Clipping. The context keeps its own copy of a selected region, so the
// caller may delete it at once; a null region removes clipping. Both answer
// the complexity of the clip that results. The clip box is the bounding box
// of what can be painted: the clip region within the surface.
int SelectClipRgn(HDC dc, HRGN region);
int GetClipBox(HDC dc, RECT* box);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
// Answers the previous mode, or 0 for a mode that is neither of the two.
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

// Draws text into the rectangle in the selected font and the text colour,
// clipped to the rectangle unless DT_NOCLIP. A length of -1 means up to the
// terminating zero. Answers the height of the text drawn.
int DrawText(HDC dc, const WCHAR* text, int length, RECT* rect, UINT format);
// Draws text with its top-left corner at (x, y). ETO_OPAQUE fills rect with
// the background colour first, ETO_CLIPPED clips the text to rect. The
// spacing array is not supported and must be null.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const WCHAR* text, UINT length,
                const int* spacing);

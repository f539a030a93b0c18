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

HGDIOBJ GetStockObject(int which);
// Copies the description of a font object; answers the bytes copied, or 0.
int GetObject(HGDIOBJ object, int size, void* description);
HFONT CreateFontIndirect(const LOGFONTW* description);
// Frees a font or bitmap made by the caller; stock objects stay.
BOOL DeleteObject(HGDIOBJ object);

// The screen's context for a null window; released with ReleaseDC.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
int GetDeviceCaps(HDC dc, int index);
// Selects a font into the context and answers the one it replaces.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL GetTextExtentPoint32(HDC dc, const WCHAR* text, int length, SIZE* size);

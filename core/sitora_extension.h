// The menu bar object that the host places on a page: one instance per menu.
// The host calls its virtual operations through the table, so their order of
// declaration is part of the calling contract and must not change.
#pragma once

#include "core/link_index.h"
#include "core/menu_bar_item.h"
#include "core/site_xml.h"
#include "platform/archive.h"
#include "platform/collections.h"
#include "platform/win_types.h"

class CSitoraExtension {
public:
    CSitoraExtension();
    CSitoraExtension(const CSitoraExtension&) = delete;
    CSitoraExtension& operator=(const CSitoraExtension&) = delete;

    // ---- The host's virtual table, slot 0 first. ----
    virtual ~CSitoraExtension();                                   // 0
    virtual int GetVersion();                                      // 1
    virtual void Draw(HDC dc, const RECT* rect);                   // 2
    virtual void Properties(HWND parent);                          // 3
    virtual CString GetHtml(const WCHAR* text);                    // 4
    virtual CString GetHeaderHtml();                               // 5
    virtual int CopyFiles(const WCHAR* folder, const WCHAR* text); // 6
    virtual void Move(const RECT* rect);                           // 7
    virtual void Serialize(CArchive& archive);                     // 8
    virtual int UseDIV();                                          // 9
    virtual void GetMinimumSize(int& cx, int& cy);                 // 10
    virtual CString GetBkColor();                                  // 11
    virtual CString GetBeginOfBodyHTML();                          // 12
    virtual CString GetUniqueName();                               // 13
    virtual void SetUniqueName(const WCHAR* name);                 // 14
    virtual void SetSiteStructure(const WCHAR* text);              // 15
    virtual void SetID(int id);                                    // 16
    virtual int IncludePngFix();                                   // 17
    virtual int GetURLCount();                                     // 18
    virtual CString GetURL(int index);                             // 19
    virtual void SetURL(int index, const WCHAR* url);              // 20
    virtual CString GetBkImage();                                  // 21
    virtual int GetAssetCount();                                   // 22
    virtual CString GetAssetFileName(int index);                   // 23
    virtual void SetAssetFileName(int index, const WCHAR* name);   // 24
    virtual CString GetDocumentReadyScript();                      // 25
    virtual void IncludeResource(CStringArray& files);             // 26
    virtual CString GetTheme();                                    // 27
    virtual void SetPublishFolders(CStringArray& folders);         // 28
    virtual void SetRootFolder(const WCHAR* folder);               // 29
    virtual void SetSharedFolder(const WCHAR* folder);             // 30
    virtual void SetStyleSheet(const WCHAR* styleSheet);           // 31
    virtual CString GetEndOfBodyHTML();                            // 32
    virtual CString GetStartofPageHTML();                          // 33
    virtual CString GetCSS();                                      // 34
    virtual void IncludeFonts(CStringArray& fonts);                // 35
    virtual int GetDisplayMode();                                  // 36
    virtual void LoadBreakpointData(int breakpoint, int unused);   // 37
    virtual CString GetBreakPointCSS(int, int, int breakpoint, int); // 38

    // ---- Public operations outside the table. ----
    void SetDefaults();
    // Pixel height of one line of the bar's text, measured on the screen.
    int GetTextHeight();
    void StoreBreakpointData();
    // m_nMenuHeight = line height + top and bottom padding.
    void UpdateMenuHeight();
    CString GetRealURL(const WCHAR* url);
    CString GetPublishSubFolder(const WCHAR* path);
    CString PrepareImagesFolder(const WCHAR* folder, const WCHAR* fileName);
    // GetURLCount, GetURL and SetURL number the links through an index
    // that is kept until this call. Whatever adds, removes or moves headers
    // or links in m_items calls it afterwards; loading and SetDefaults do.
    void InvalidateLinkIndex();

    // ---- The instance's data. ----
    RECT m_rcBounds{};
    CMenuBarItemArray m_items;

    CString m_strFontName;
    int m_nFontSize = 0;
    CString m_strSubFontName;
    int m_nSubFontSize = 0;
    int m_nAnimation = 0;
    int m_bBold = 0;
    int m_bItalic = 0;
    int m_bUnderline = 0;
    int m_bSubBold = 0;
    int m_bSubItalic = 0;
    int m_bSubUnderline = 0;
    COLORREF m_clrText = 0;
    COLORREF m_clrTextHover = 0;
    COLORREF m_clrBackground = 0;
    COLORREF m_clrBackgroundHover = 0;
    COLORREF m_clrBorder = 0;
    COLORREF m_clrSubText = 0;
    COLORREF m_clrSubTextHover = 0;
    COLORREF m_clrSubBackground = 0;
    COLORREF m_clrSubBackgroundHover = 0;
    int m_nBorderWidth = 0;
    int m_nBorderRadius = 0;
    int m_nIconOffset = 0;
    int m_nEvent = 0;
    RECT m_rcPadding{};
    RECT m_rcSubPadding{};
    int m_nMenuHeight = 0;
    int m_nDisplayMode = 0;
    int m_nBreakpoint = 0;
    int m_nTextAlign = 0;
    int m_nSubTextAlign = 0;

    CSiteXml m_siteStructure;
    CStringArray m_publishFolders;
    int m_nCurrentBreakpoint = -1;
    CMapStringToString m_breakpointData{10};

    CLinkIndex m_linkIndex;
};

// The module's exports, with C linkage and these exact names.
extern "C" {
CSitoraExtension* CreateExtensionObject();
void DeleteExtensionObject(CSitoraExtension* object);
HBITMAP GetToolbarBitmap();
int GetToolbarText(WCHAR* buffer, unsigned int capacity);
int GetDescription(WCHAR* buffer, unsigned int capacity);
}

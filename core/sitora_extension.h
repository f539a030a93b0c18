// The menu bar object that the host places on a page: one instance per menu.
// The host calls its virtual operations through the table, so their order of
// declaration is part of the calling contract and must not change.
#pragma once

#include "core/link_index.h"
#include "core/menu_bar_item.h"
#include "core/menu_style.h"
#include "core/site_xml.h"
#include "platform/archive.h"
#include "platform/collections.h"
#include "platform/win_types.h"

// The style settings are the members MenuStyle gives it, by their names.
class CSitoraExtension : public MenuStyle {
public:
    CSitoraExtension();
    CSitoraExtension(const CSitoraExtension&) = delete;
    CSitoraExtension& operator=(const CSitoraExtension&) = delete;

    // ---- The host's virtual table, slot 0 first. ----
    // Each operation with its contract in a line and the file that defines
    // it (core/ unless another folder is named). "Empty" is a text of
    // length 0; a setter that "ignores" keeps nothing of its argument.

    // 0: releases the menu tree, the site tree and every text. sitora_extension.cpp
    virtual ~CSitoraExtension();
    // 1: answers 10, the version of the host interface. sitora_extension.cpp
    virtual int GetVersion();
    // 2: paints the closed bar into the context, clipped to rect. preview/preview.cpp
    virtual void Draw(HDC dc, const RECT* rect);
    // 3: the modal property sheet; OK copies the edited menu and style back. editor/property_sheet.cpp
    virtual void Properties(HWND parent);
    // 4: the menu's HTML fragment naming the object "$ID$"; text is not used. output/markup.cpp
    virtual CString GetHtml(const WCHAR* text);
    // 5: the script tags of the page head, in the scripts' subfolder. output/menu_script.cpp
    virtual CString GetHeaderHtml();
    // 6: writes the script files and linked local files below folder; answers 1. output/published_files.cpp
    virtual int CopyFiles(const WCHAR* folder, const WCHAR* text);
    // 7: keeps the rectangle in m_rcBounds. sitora_extension.cpp
    virtual void Move(const RECT* rect);
    // 8: stores or loads the record; loading merges the breakpoint map. persistence.cpp
    virtual void Serialize(CArchive& archive);
    // 9: answers 1. sitora_extension.cpp
    virtual int UseDIV();
    // 10: width 10, height the bar's height and the border twice. sitora_extension.cpp
    virtual void GetMinimumSize(int& cx, int& cy);
    // 11: answers empty. sitora_extension.cpp
    virtual CString GetBkColor();
    // 12: answers empty. sitora_extension.cpp
    virtual CString GetBeginOfBodyHTML();
    // 13: answers empty; the object never learns its identifier. sitora_extension.cpp
    virtual CString GetUniqueName();
    // 14: ignores the name. sitora_extension.cpp
    virtual void SetUniqueName(const WCHAR* name);
    // 15: reads the site structure text into m_siteStructure. sitora_extension.cpp, site_xml.cpp
    virtual void SetSiteStructure(const WCHAR* text);
    // 16: ignores the id. sitora_extension.cpp
    virtual void SetID(int id);
    // 17: answers 0. sitora_extension.cpp
    virtual int IncludePngFix();
    // 18: the number of links of all headers. link_resolution.cpp
    virtual int GetURLCount();
    // 19: the stored address of the link with that number, or empty. link_resolution.cpp
    virtual CString GetURL(int index);
    // 20: replaces that link's stored address; no such link, nothing. link_resolution.cpp
    virtual void SetURL(int index, const WCHAR* url);
    // 21: answers empty. sitora_extension.cpp
    virtual CString GetBkImage();
    // 22: answers 0. sitora_extension.cpp
    virtual int GetAssetCount();
    // 23: answers empty for every index. sitora_extension.cpp
    virtual CString GetAssetFileName(int index);
    // 24: ignores both arguments. sitora_extension.cpp
    virtual void SetAssetFileName(int index, const WCHAR* name);
    // 25: the page-ready script that opens and closes the bubbles. output/menu_script.cpp
    virtual CString GetDocumentReadyScript();
    // 26: adds the files the host supplies (jQuery, the icon font if used). output/published_files.cpp
    virtual void IncludeResource(CStringArray& files);
    // 27: answers empty. sitora_extension.cpp
    virtual CString GetTheme();
    // 28: replaces m_publishFolders with a copy of the host's list. sitora_extension.cpp
    virtual void SetPublishFolders(CStringArray& folders);
    // 29: ignores the folder. sitora_extension.cpp
    virtual void SetRootFolder(const WCHAR* folder);
    // 30: ignores the folder. sitora_extension.cpp
    virtual void SetSharedFolder(const WCHAR* folder);
    // 31: ignores the style sheet. sitora_extension.cpp
    virtual void SetStyleSheet(const WCHAR* styleSheet);
    // 32: answers empty. sitora_extension.cpp
    virtual CString GetEndOfBodyHTML();
    // 33: answers empty. sitora_extension.cpp
    virtual CString GetStartofPageHTML();
    // 34: the menu's style sheet. output/stylesheet.cpp
    virtual CString GetCSS();
    // 35: adds the menu's font name unless present. output/published_files.cpp
    virtual void IncludeFonts(CStringArray& fonts);
    // 36: answers m_nDisplayMode. sitora_extension.cpp
    virtual int GetDisplayMode();
    // 37: makes the breakpoint current and takes its font sizes if kept. breakpoint_store.cpp
    virtual void LoadBreakpointData(int breakpoint, int unused);
    // 38: the font-size rules of the breakpoint (the third argument). output/breakpoint_stylesheet.cpp
    virtual CString GetBreakPointCSS(int, int, int breakpoint, int);

    // ---- Public operations outside the table. ----
    // The default menu and style; the default font sizes under "-1". menu_defaults.cpp
    void SetDefaults();
    // Pixel height of one line of the bar's text, measured on the screen. menu_defaults.cpp
    int GetTextHeight();
    // Keeps the two font sizes under the current breakpoint. breakpoint_store.cpp
    void StoreBreakpointData();
    // m_nMenuHeight = line height + top and bottom padding. sitora_extension.cpp
    void UpdateMenuHeight();
    // The address the page writes for a stored one (file links rewritten). output/link_addresses.cpp
    CString GetRealURL(const WCHAR* url);
    // The subfolder the host's list assigns to the file's extension, or empty. output/link_addresses.cpp
    CString GetPublishSubFolder(const WCHAR* path);
    // Makes the file's subfolder below folder; answers it with a "/", or empty. output/published_files.cpp
    CString PrepareImagesFolder(const WCHAR* folder, const WCHAR* fileName);
    // GetURLCount, GetURL and SetURL number the links through an index
    // that is kept until this call. Whatever adds, removes or moves headers
    // or links in m_items calls it afterwards; loading and SetDefaults do.
    // link_resolution.cpp
    void InvalidateLinkIndex();

    // ---- The instance's data. ----
    RECT m_rcBounds{};
    CMenuBarItemArray m_items;

    int m_nMenuHeight = 0;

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

/*
 * Answers the host's simpler table calls: many give a fixed number or empty text or drop their
 * argument, while others keep what the host hands over in members. The constructor goes through
 * SetDefaults, so a new object holds the default menu before the first call. The bar's height
 * takes two stages: UpdateMenuHeight stores the padded line height in m_nMenuHeight, and
 * GetMinimumSize works from that stored number without measuring again.
 */
#include "core/sitora_extension.h"
#include "core/bar_geometry.h"

CSitoraExtension::CSitoraExtension()
{
    SetDefaults();
}

CSitoraExtension::~CSitoraExtension() = default;

int CSitoraExtension::GetVersion()
{
    return 10;
}

void CSitoraExtension::Move(const RECT* rect)
{
    // A null rect leaves the earlier bounds as they were.
    if (rect != nullptr)
        m_rcBounds = *rect;
}

int CSitoraExtension::UseDIV()
{
    return 1;
}

void CSitoraExtension::GetMinimumSize(int& cx, int& cy)
{
    cx = 10;
    cy = SaturatedInt(BarHeight(*this, m_nMenuHeight));
}

CString CSitoraExtension::GetBkColor()
{
    return CString();
}

CString CSitoraExtension::GetBeginOfBodyHTML()
{
    return CString();
}

CString CSitoraExtension::GetUniqueName()
{
    return CString();
}

void CSitoraExtension::SetUniqueName(const WCHAR*)
{
}

// The host hands over the project's site structure before it publishes and
// before the link editor offers the project's pages.
void CSitoraExtension::SetSiteStructure(const WCHAR* text)
{
    // Parse deletes the nodes of the previous tree, so a pointer to a node below the root must not
    // be kept across this call.
    m_siteStructure.Parse(text);
}

void CSitoraExtension::SetID(int)
{
}

int CSitoraExtension::IncludePngFix()
{
    return 0;
}

CString CSitoraExtension::GetBkImage()
{
    return CString();
}

int CSitoraExtension::GetAssetCount()
{
    return 0;
}

CString CSitoraExtension::GetAssetFileName(int)
{
    return CString();
}

void CSitoraExtension::SetAssetFileName(int, const WCHAR*)
{
}

CString CSitoraExtension::GetTheme()
{
    return CString();
}

void CSitoraExtension::SetPublishFolders(CStringArray& folders)
{
    // Emptied first, so a second call replaces the list and does not append to it.
    m_publishFolders.RemoveAll();
    for (INT_PTR i = 0; i < folders.GetSize(); ++i)
        m_publishFolders.Add(folders[i]);
}

void CSitoraExtension::SetRootFolder(const WCHAR*)
{
}

void CSitoraExtension::SetSharedFolder(const WCHAR*)
{
}

void CSitoraExtension::SetStyleSheet(const WCHAR*)
{
}

CString CSitoraExtension::GetEndOfBodyHTML()
{
    return CString();
}

CString CSitoraExtension::GetStartofPageHTML()
{
    return CString();
}

int CSitoraExtension::GetDisplayMode()
{
    return m_nDisplayMode;
}

void CSitoraExtension::UpdateMenuHeight()
{
    m_nMenuHeight = SaturatedInt(PaddedLineHeight(*this, GetTextHeight()));
}

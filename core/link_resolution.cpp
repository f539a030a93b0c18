// The host's numbered access to every link's stored address. What the
// published page makes of an address is output/link_addresses.cpp's.
#include "core/sitora_extension.h"

int CSitoraExtension::GetURLCount()
{
    return m_linkIndex.Count(m_items);
}

CString CSitoraExtension::GetURL(int index)
{
    const CMenuBarItem* link = m_linkIndex.Find(m_items, index);
    return link != nullptr ? link->m_strUrl : CString();
}

// Only the address changes, so the numbering stays as it is.
void CSitoraExtension::SetURL(int index, const WCHAR* url)
{
    if (CMenuBarItem* link = m_linkIndex.Find(m_items, index))
        link->m_strUrl = CString(url);
}

void CSitoraExtension::InvalidateLinkIndex()
{
    m_linkIndex.Invalidate();
}

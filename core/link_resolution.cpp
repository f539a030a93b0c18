// The link addresses of the menu: the rewriting of local file links into
// addresses inside the published site, and the host's numbered access to
// every link's stored address.
#include "core/sitora_extension.h"
#include "output/path_helpers.h"

CString CSitoraExtension::GetRealURL(const WCHAR* url)
{
    return RewriteFileLink(url, [this, url] { return GetPublishSubFolder(url); });
}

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

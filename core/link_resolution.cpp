// The link addresses of the menu: the rewriting of local file links into
// addresses inside the published site, and the host's numbered access to
// every link's stored address.
#include "core/sitora_extension.h"
#include "output/path_helpers.h"

namespace {

// The link with that number, counting the links of all headers in display
// order from 0; null when there is none.
CMenuBarItem* FindLink(CMenuBarItemArray& items, int index)
{
    if (index < 0)
        return nullptr;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CMenuBarItemArray& links = items[i].m_children;
        if (index < links.GetSize())
            return &links[index];
        index -= static_cast<int>(links.GetSize());
    }
    return nullptr;
}

} // namespace

CString CSitoraExtension::GetRealURL(const WCHAR* url)
{
    return RewriteFileLink(url, [this, url] { return GetPublishSubFolder(url); });
}

int CSitoraExtension::GetURLCount()
{
    INT_PTR count = 0;
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        count += m_items[i].m_children.GetSize();
    return static_cast<int>(count);
}

CString CSitoraExtension::GetURL(int index)
{
    const CMenuBarItem* link = FindLink(m_items, index);
    return link != nullptr ? link->m_strUrl : CString();
}

void CSitoraExtension::SetURL(int index, const WCHAR* url)
{
    if (CMenuBarItem* link = FindLink(m_items, index))
        link->m_strUrl = CString(url);
}

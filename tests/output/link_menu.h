// Menus for the published-file tests: one header whose links point at the
// given addresses.
#pragma once

#include "core/sitora_extension.h"

#include <string>
#include <vector>

inline CString Text(const std::string& utf8)
{
    return CString::FromUtf8(utf8);
}

inline void SetLinks(CSitoraExtension& extension, const std::vector<std::string>& urls)
{
    CMenuBarItem header;
    header.m_strText = u"Files";
    header.m_strUrl = u"PARENT";
    for (const std::string& url : urls) {
        CMenuBarItem link;
        link.m_strText = u"File";
        link.m_strUrl = Text(url);
        header.m_children.Add(link);
    }
    extension.m_items.RemoveAll();
    extension.m_items.Add(header);
    extension.InvalidateLinkIndex();
}

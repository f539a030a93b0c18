// The host hands over the project's site structure before it publishes and
// before the link editor offers the project's pages.
#include "core/sitora_extension.h"

void CSitoraExtension::SetSiteStructure(const WCHAR* text)
{
    m_siteStructure.Parse(text);
}

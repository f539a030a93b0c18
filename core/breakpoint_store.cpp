/*
 * Keeps a main and a sub font size for each breakpoint as text in a string map: sizes 10 and 12 at
 * breakpoint 480 become key "480" and value "10|12".
 */
#include "core/sitora_extension.h"

void CSitoraExtension::StoreBreakpointData()
{
    CString key;
    key.Format(u"%d", m_nCurrentBreakpoint);
    CString value;
    value.Format(u"%d|%d", m_nFontSize, m_nSubFontSize);
    m_breakpointData.SetAt(key, value);
}

bool CSitoraExtension::LookupBreakpointSizes(int breakpoint, int& mainSize, int& subSize) const
{
    CString key;
    key.Format(u"%d", breakpoint);
    const CString* value = m_breakpointData.PLookup(key.View());
    if (value == nullptr)
        return false;
    // Reading a number stops at the "|" after it, or at the end.
    const int separator = value->Find(u'|');
    mainSize = _wtoi(value->GetString());
    subSize = separator < 0 ? 0 : _wtoi(value->GetString() + separator + 1);
    return true;
}

void CSitoraExtension::LoadBreakpointData(int breakpoint, int)
{
    m_nCurrentBreakpoint = breakpoint;
    // Without an entry for the breakpoint both sizes keep their present values, though
    // m_nCurrentBreakpoint has already moved.
    LookupBreakpointSizes(breakpoint, m_nFontSize, m_nSubFontSize);
}

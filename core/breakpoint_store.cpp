/*
 * Keeps the two font sizes per breakpoint as text: sizes 16 and 14 at breakpoint 768 are stored as
 * "16|14" under "768".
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

void CSitoraExtension::LoadBreakpointData(int breakpoint, int)
{
    m_nCurrentBreakpoint = breakpoint;
    CString key;
    key.Format(u"%d", breakpoint);
    CString value;
    // With no entry, the font sizes stay as they were, but the current breakpoint has already
    // changed.
    if (!m_breakpointData.Lookup(key, value))
        return;
    const int separator = value.Find(u'|');
    const CString first = separator < 0 ? value : value.Left(separator);
    const CString second = separator < 0 ? CString() : value.Mid(separator + 1);
    m_nFontSize = _wtoi(first);
    m_nSubFontSize = _wtoi(second);
}

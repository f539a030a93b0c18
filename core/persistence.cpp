#include "core/record_limits.h"
#include "core/sitora_extension.h"

namespace {

constexpr LONG kRecordVersion = 100;

// Both directions go through a LONG, so the width of the stored field follows that type and not
// int.
void Exchange(CArchive& archive, int& value)
{
    if (archive.IsStoring()) {
        archive << static_cast<LONG>(value);
    } else {
        LONG read = 0;
        archive >> read;
        value = read;
    }
}

void Exchange(CArchive& archive, COLORREF& value)
{
    if (archive.IsStoring())
        archive << static_cast<DWORD>(value);
    else
        archive >> value;
}

void Exchange(CArchive& archive, CString& value)
{
    if (archive.IsStoring())
        archive << value;
    else
        archive >> value;
}

// Left, top, right, bottom as one block of four ints.
void Exchange(CArchive& archive, RECT& value)
{
    Exchange(archive, value.left);
    Exchange(archive, value.top);
    Exchange(archive, value.right);
    Exchange(archive, value.bottom);
}

void StoreMap(CArchive& archive, const CMapStringToString& map)
{
    archive.WriteCount(static_cast<DWORD>(map.GetCount()));
    CString key;
    CString value;
    // GetNextAssoc moves position on and sets it to null after the last pair. The order of the
    // pairs does not matter, because MergeMap sets them by key.
    for (POSITION position = map.GetStartPosition(); position != nullptr;) {
        map.GetNextAssoc(position, key, value);
        archive << key << value;
    }
}

// Each stored pair is set into the map: equal keys are replaced, new keys
// added, and keys the record does not hold stay.
void MergeMap(CArchive& archive, CMapStringToString& map)
{
    const DWORD count = archive.ReadCount();
    // Checked before the first pair is set, so a refused count leaves the map as it was. With 10
    // bytes left, a count of 5 passes and 6 raises the error.
    RequireRoomFor(archive, count, kMinimumMapEntryBytes);
    CString key;
    CString value;
    for (DWORD i = 0; i < count; ++i) {
        archive >> key >> value;
        map.SetAt(key, value);
    }
}

} // namespace

void CSitoraExtension::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive << kRecordVersion;
    } else {
        ReleaseItemArray(m_items); // the menu held before goes first
        InvalidateLinkIndex();
        LONG version = 0;
        archive >> version; // any version is read in the same layout
    }
    SerializeItemArray(archive, m_items);
    ForEachMenuStyleField(*this, [&archive](const char*, auto& value) { Exchange(archive, value); });
    if (archive.IsStoring()) {
        StoreMap(archive, m_breakpointData);
    } else {
        MergeMap(archive, m_breakpointData);
        UpdateMenuHeight();
    }
}

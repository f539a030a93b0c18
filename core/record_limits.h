// The smallest number of bytes each element of a stored record can take,
// used to refuse counts that the rest of a record cannot hold.
#pragma once

#include "platform/archive.h"

// An item: five strings of at least one length byte, and a two-byte count.
constexpr ULONGLONG kMinimumItemBytes = 5 * 1 + 2;
// A map entry: two strings of at least one length byte.
constexpr ULONGLONG kMinimumMapEntryBytes = 2 * 1;

// Raises the archive's end-of-file error when count elements of at least
// elementBytes each cannot fit in what is left of the archive.
inline void RequireRoomFor(CArchive& archive, ULONGLONG count, ULONGLONG elementBytes)
{
    if (count > archive.GetRemainingLength() / elementBytes)
        archive.ThrowEndOfFile();
}

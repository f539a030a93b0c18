// The object's record as Serialize stores it, for comparing one state of
// an object with another; header-only, so that the host program, which
// links no part of the module, can use it as the editor does.
#pragma once

#include "core/sitora_extension.h"
#include "platform/archive.h"
#include "platform/file.h"

#include <vector>

inline std::vector<BYTE> RecordBytes(CSitoraExtension& object)
{
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    object.Serialize(archive);
    archive.Close();
    return file.GetBytes();
}

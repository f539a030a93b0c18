// The files compiled into the module, found by name and type the way the
// system's resource look-up finds named resources: without regard to the
// case of ASCII letters.
#pragma once

#include "platform/win_types.h"

#include <cstddef>

struct ModuleResource {
    const BYTE* data;
    std::size_t size;
};

// Null when the module holds no resource of that name and type.
const ModuleResource* FindModuleResource(const WCHAR* name, const WCHAR* type);

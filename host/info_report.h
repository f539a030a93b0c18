// What `halyard info` tells about a menu object: the module's identity, the
// menu tree, every setting, the derived sizes and the breakpoint map.
#pragma once

#include "host/extension_module.h"

#include <string>

namespace halyard::host {

std::string InfoText(const ExtensionModule& module, CSitoraExtension& object);
// The same as one JSON object with stable keys.
std::string InfoJson(const ExtensionModule& module, CSitoraExtension& object);

} // namespace halyard::host

// The pictures of the page picker, 16 x 16 with transparency, drawn for
// this module (resources/*_icon.xpm): the module's icon, which is also the
// picker's window icon, a page and a folder, by their resource ids.
#pragma once

#include <QIcon>

namespace halyard::editor {

inline constexpr int kModuleIconId = 31047;
inline constexpr int kPageIconId = 31046;
inline constexpr int kFolderIconId = 131;

// The icon with that resource id, the same picture selected or not; a null
// icon for any other id.
QIcon LoadModuleIcon(int id);

} // namespace halyard::editor

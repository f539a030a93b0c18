// Small pieces every dialog of the editor uses: controls known by their
// numeric id (kept in decimal as the objectName), labels that are the
// buddies of their controls and name them for assistive technology.
#pragma once

#include "platform/qt/dialog_template.h"

#include <QString>

namespace halyard::editor {

// The standard buttons' ids.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

inline QString IdName(int id)
{
    return QString::number(id);
}

using halyard::platform::AccessibleLabel;
using halyard::platform::SetBuddy;
using halyard::platform::WithoutMnemonic;

} // namespace halyard::editor

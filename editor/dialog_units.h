// Dialog templates are measured in dialog units: a quarter of the dialog
// font's average character width across and an eighth of its height down,
// so that a dialog keeps its proportions with any font.
#pragma once

#include "platform/win_types.h"

#include <QFont>
#include <QRect>

namespace halyard::editor {

struct DialogBaseUnits {
    int cx = 0; // average character width in pixels
    int cy = 0; // character height in pixels
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// The pixel rectangle of a template rectangle (x, y, width, height in
// dialog units); each edge is scaled and rounded on its own.
RECT MapDialogRect(const DialogBaseUnits& units, int x, int y, int width, int height);
QRect DialogRect(const DialogBaseUnits& units, int x, int y, int width, int height);

} // namespace halyard::editor

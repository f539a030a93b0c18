// A colour as a screen reader says it: the palette's name, then the value
// the style sheet writes ("Midnight Blue, #191970"); a colour without a
// name is its value alone ("#212121"), and no colour is "No colour".
#pragma once

#include "platform/win_types.h"

#include <QString>

QString ColorInWords(COLORREF clr);

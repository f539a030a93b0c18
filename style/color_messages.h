// The notifications that travel from the colour popup to its button and
// from the button to its parent. They keep the numbers of the messages they
// stand for (WM_USER + 1001 to + 1005), so a handler can tell them apart by
// number, and arrive in this order for one popup: PKM_OPENED, PKM_CHANGED
// while the pointer or the keys move over the colours, then PKM_CLOSED and
// PKM_ACCEPTED or PKM_CANCELLED, and PKM_CHANGED once more when an accepted
// colour differs from the one held before.
#pragma once

#include "platform/win_types.h"

constexpr UINT WM_USER = 0x0400;
constexpr UINT PKM_CHANGED = WM_USER + 1001;   // colour under the pointer
constexpr UINT PKM_OPENED = WM_USER + 1002;    // the button's colour
constexpr UINT PKM_CLOSED = WM_USER + 1003;    // the colour the button now holds
constexpr UINT PKM_ACCEPTED = WM_USER + 1004;  // the chosen colour
constexpr UINT PKM_CANCELLED = WM_USER + 1005; // the colour the popup started with

// Fitting the captions of the bar into the live preview's width: when the
// bar's main items are wider than the strip, the longest captions are
// shortened with an ellipsis so that every main item shows.
#pragma once

#include "platform/collections.h"
#include "platform/win_types.h"

#include <vector>

class CSitoraExtension;

namespace halyard::editor {

// The widths that captions of the given widths may take so that together
// they take at most room: a caption within an even share keeps its width,
// and what the short ones leave is shared evenly by the others.
std::vector<long long> CaptionShares(const std::vector<long long>& widths, long long room);

// Shortens, on model, the captions of main items that do not fit into a bar
// barWidth wide as Draw lays them out on dc (the main font, the paddings,
// the icon squares), each to what fits of it and "…". Nothing changes when
// the items fit, when they could not fit even as ellipses, or when a
// negative padding or icon gap lets them overlap.
void ElideCaptionsToFit(CSitoraExtension& model, int barWidth, HDC dc);

} // namespace halyard::editor

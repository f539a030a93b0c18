// The bar's sizes, added up in 64 bits so that no sizes a project file holds
// overflow them; an int that keeps one takes the nearest value it can hold.
#pragma once

#include "core/sitora_extension.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// A line of the bar's text between the top and bottom padding.
inline std::int64_t PaddedLineHeight(const CSitoraExtension& bar, std::int64_t lineHeight)
{
    return lineHeight + bar.m_rcPadding.top + bar.m_rcPadding.bottom;
}

// The padded line with the border above and below it.
inline std::int64_t BarHeight(const CSitoraExtension& bar, std::int64_t paddedLine)
{
    return paddedLine + 2 * std::int64_t{bar.m_nBorderWidth};
}

// What an item's icon takes before its caption: the square, a line high
// and wide, and the gap after it.
inline std::int64_t IconSpace(const CSitoraExtension& bar, const CMenuBarItem& item, std::int64_t lineHeight)
{
    return item.m_strIcon.IsEmpty() ? 0 : lineHeight + bar.m_nIconOffset;
}

// An item's box: its icon and its caption between the side paddings.
inline std::int64_t ItemWidth(const CSitoraExtension& bar, const CMenuBarItem& item, std::int64_t textWidth,
                              std::int64_t lineHeight)
{
    return bar.m_rcPadding.left + textWidth + bar.m_rcPadding.right + IconSpace(bar, item, lineHeight);
}

inline int SaturatedInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

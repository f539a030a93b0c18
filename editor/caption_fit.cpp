/*
 * Shortens menu captions in the model until the row fits a given width. ElideCaptionsToFit
 * recreates the main font, measures every caption and works out the room left beside borders,
 * paddings and icons. CaptionShares divides that room, and Elided cuts each caption that exceeds
 * its share.
 */
#include "editor/caption_fit.h"

#include "core/font_height.h"
#include "core/sitora_extension.h"
#include "platform/dc.h"
#include "platform/gdi.h"

#include <algorithm>
#include <numeric>

namespace halyard::editor {

namespace {

const WCHAR kEllipsis[] = u"\u2026";

bool IsHighSurrogate(WCHAR unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// The longest start of text that, with the ellipsis, is at most width wide.
CString Elided(CDC& dc, const CString& text, long long width)
{
    // Binary search for the longest fitting start: low is the best length known to fit, high the
    // largest still possible. Rounding middle up is needed, since with low 3 and high 4 rounding
    // down would give 3 again and never end.
    int low = 0;
    int high = text.GetLength();
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (dc.GetTextExtent(text.Left(middle) + kEllipsis).cx <= width)
            low = middle;
        else
            high = middle - 1;
    }
    // A cut between the halves of a surrogate pair would leave a broken character, so the first
    // half goes too.
    if (low > 0 && IsHighSurrogate(text.GetAt(low - 1)))
        --low;
    return text.Left(low) + kEllipsis;
}

} // namespace

std::vector<long long> CaptionShares(const std::vector<long long>& widths, long long room)
{
    std::vector<size_t> order(widths.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Narrowest first, so that what a short caption leaves is known before the wider ones share
    // it. Widths 100, 20, 60 in room 120: 20 is within 120/3 and keeps its width, then 60 gets
    // 100/2 = 50 and 100 gets the last 50, giving 50, 20, 50.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return widths[a] < widths[b]; });
    std::vector<long long> shares(widths.size());
    long long left = std::max(room, 0LL);
    for (size_t done = 0; done < order.size(); ++done) {
        const long long share = left / static_cast<long long>(order.size() - done);
        const long long width = std::min(widths[order[done]], share);
        shares[order[done]] = width;
        left -= width;
    }
    return shares;
}

void ElideCaptionsToFit(CSitoraExtension& model, int barWidth, HDC hdc)
{
    // Items that overlap (a negative padding or icon gap) have no width of
    // their own to fit.
    if (model.m_rcPadding.left < 0 || model.m_rcPadding.right < 0 || model.m_nIconOffset < 0)
        return;
    CDC& dc = *CDC::FromHandle(hdc);
    // The main font as Draw makes it.
    LOGFONTW description;
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(description), &description);
    std::fill(std::begin(description.lfFaceName), std::end(description.lfFaceName), u'\0');
    // At most LF_FACESIZE - 1 units are copied, so the last zero from the fill above ends the
    // name.
    std::copy_n(model.m_strFontName.GetString(), std::min(model.m_strFontName.GetLength(), LF_FACESIZE - 1),
                description.lfFaceName);
    description.lfHeight = FontHeightForDpi(model.m_nFontSize, dc.GetDeviceCaps(LOGPIXELSY));
    description.lfWeight = model.m_bBold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = static_cast<BYTE>(model.m_bItalic != 0);
    HFONT font = CreateFontIndirect(&description);
    HGDIOBJ previous = dc.SelectObject(font);

    CMenuBarItemArray& items = model.m_items;
    const long long lineHeight = dc.GetTextExtent(CString(u"XYxy")).cy;
    const long long ellipsis = dc.GetTextExtent(CString(kEllipsis)).cx;
    // Room for text alone. A bar 300 wide with border 1 starts at 298; two items padded 10 on each
    // side leave 258, and one icon with line height 16 and gap 4 leaves 238.
    long long room = barWidth - 2LL * model.m_nBorderWidth;
    std::vector<long long> widths;
    long long total = 0;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        room -= static_cast<long long>(model.m_rcPadding.left) + model.m_rcPadding.right;
        if (!items[i].m_strIcon.IsEmpty())
            room -= lineHeight + model.m_nIconOffset;
        widths.push_back(dc.GetTextExtent(items[i].m_strText).cx);
        total += widths.back();
    }
    // The second test makes an even share at least one ellipsis wide, so even a caption cut to
    // nothing stays within its share.
    if (total > room && room >= ellipsis * static_cast<long long>(widths.size())) {
        const std::vector<long long> shares = CaptionShares(widths, room);
        for (INT_PTR i = 0; i < items.GetSize(); ++i) {
            if (widths[i] > shares[i])
                items[i].m_strText = Elided(dc, items[i].m_strText, shares[i]);
        }
    }
    // The old font goes back first, because a font must not be deleted while it is selected into a
    // device context.
    dc.SelectObject(previous);
    DeleteObject(font);
}

} // namespace halyard::editor

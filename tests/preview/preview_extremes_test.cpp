// Settings at the ends of their range, as a project file may hold them:
// the picture is painted at once, inside the rectangle only, and a border
// wider than the rectangle fills it.
#include "preview/preview_painting.h"

#include <gtest/gtest.h>

#include <climits>

using namespace halyard::test;

namespace {

constexpr COLORREF kRed = RGB(220, 0, 0);

} // namespace

TEST(PreviewExtremes, HugeBordersAndPaddingsPaintOnlyTheRectangle)
{
    struct Case {
        const char* what;
        int border;
        int padding; // every side of both paddings
        bool filled; // the border covers the whole rectangle
    };
    const Case cases[] = {
        {"widest border", INT_MAX, 2, true},
        {"widest border, most negative paddings", INT_MAX, INT_MIN, false},
        {"widest border, widest paddings", INT_MAX, INT_MAX, true},
        {"border wider than the rectangle", 5000, 2, true},
        {"most negative border and paddings", INT_MIN, INT_MIN, false},
        {"no border, most negative paddings", 0, INT_MIN, false},
        {"no border, widest paddings", 0, INT_MAX, false},
    };
    const RECT r{10, 20, 290, 90};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSitoraExtension object;
        object.m_clrBorder = kRed;
        object.m_nBorderWidth = c.border;
        object.m_rcPadding = RECT{c.padding, c.padding, c.padding, c.padding};
        object.m_rcSubPadding = object.m_rcPadding;
        object.m_nIconOffset = c.padding;
        const QImage image = PaintObject(object, QSize(300, 100), r);

        EXPECT_TRUE(AllOf(image, kSurface, 0, 0, 300, r.top));
        EXPECT_TRUE(AllOf(image, kSurface, 0, r.bottom, 300, 100));
        EXPECT_TRUE(AllOf(image, kSurface, 0, 0, r.left, 100));
        EXPECT_TRUE(AllOf(image, kSurface, r.right, 0, 300, 100));
        if (c.filled) {
            EXPECT_TRUE(AllOf(image, ToRgb(kRed), r.left, r.top, r.right, r.bottom));
        }
    }
}

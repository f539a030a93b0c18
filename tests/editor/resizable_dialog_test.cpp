// The resizable frame on its own: anchor arithmetic, a map with ids the
// dialog lacks, layouts always from the recorded geometry.
#include "editor/resizable_dialog.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSizeGrip>

namespace {

using halyard::editor::AnchoredRect;
using halyard::editor::AnchorPair;

TEST(AnchorLayout, EdgesFollowTheirFlags)
{
    struct Case {
        DWORD flags;
        RECT expected;
    };
    const RECT recorded{10, 20, 110, 70};
    const RECT current{12, 22, 100, 60}; // where the control is now
    const Case cases[] = {
        {0x1, {12, 22, 140, 60}},  // the right edge follows the width
        {0x2, {12, 22, 100, 90}},  // the bottom edge follows the height
        {0x3, {12, 22, 140, 90}},
        {0x4, {40, 22, 140, 60}},  // moves across
        {0x8, {12, 40, 100, 90}},  // moves down
        {0xC, {40, 40, 140, 90}},
        {0x5, {40, 22, 140, 60}},  // moving wins over stretching
        {0x10, {12, 22, 100, 60}}, // repainted only
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnchoredRect(c.flags, recorded, current, 30, 20), c.expected) << c.flags;
}

// A dialog whose map names a missing id and a group mark among its own.
class AnchoredDialog : public CResizableDialog {
public:
    AnchoredDialog()
    {
        resize(300, 200);
        m_pStretch = new QPushButton(this);
        m_pStretch->setObjectName(QStringLiteral("10"));
        m_pStretch->setGeometry(10, 10, 100, 20);
        m_pStill = new QPushButton(this);
        m_pStill->setObjectName(QStringLiteral("11"));
        m_pStill->setGeometry(10, 40, 100, 20);
    }
    void Init(bool grip, bool limit) { InitResizing(grip, limit, Qt::WindowMaximizeButtonHint); }

    QPushButton* m_pStretch;
    QPushButton* m_pStill;

protected:
    const AnchorPair* GetAnchorMap() const override
    {
        static const AnchorPair map[] = {{10, 0x1}, {99, 0x3}, {-1, 0x1000}, {11, 0x10}, {-1, 0}, {12, 0x3}};
        return map;
    }
};

TEST(ResizableDialog, SkipsMissingIdsAndLaysOutFromTheRecordedGeometry)
{
    AnchoredDialog dialog;
    dialog.Init(false, false);
    ASSERT_EQ(dialog.m_anchors.GetSize(), 2);
    EXPECT_EQ(dialog.m_anchors[0].nId, 10);
    EXPECT_EQ(dialog.m_anchors[1].nId, 11);
    EXPECT_EQ(dialog.m_sizeInitial, QSize(300, 200));
    EXPECT_EQ(dialog.m_sizeMinTrack, QSize(-1, -1));
    EXPECT_FALSE(dialog.m_bGripShown);
    EXPECT_EQ(dialog.findChild<QSizeGrip*>(), nullptr);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);

    dialog.show();
    for (int width : {340, 250, 420, 300}) {
        dialog.resize(width, 200);
        EXPECT_EQ(dialog.m_pStretch->geometry(), QRect(10, 10, 100 + width - 300, 20)) << width;
        EXPECT_EQ(dialog.m_pStill->geometry(), QRect(10, 40, 100, 20)) << width;
    }
}

TEST(ResizableDialog, GripOnlyWhenNoneIsThere)
{
    AnchoredDialog dialog;
    auto* own = new QWidget(&dialog);
    own->setObjectName(QStringLiteral("59393"));
    dialog.Init(true, true);
    EXPECT_FALSE(dialog.m_bGripShown);
    EXPECT_EQ(dialog.m_wndGrip, nullptr);
    EXPECT_EQ(dialog.m_sizeMinTrack, QSize(300, 200));

    AnchoredDialog other;
    other.Init(true, false);
    ASSERT_TRUE(other.m_bGripShown);
    EXPECT_EQ(other.m_anchors[0].nId, CResizableDialog::kGripId);
    EXPECT_EQ(other.m_anchors[0].dwFlags, 0x401Cu);
    EXPECT_EQ(other.m_wndGrip->geometry().bottomRight(), other.rect().bottomRight());
}

} // namespace

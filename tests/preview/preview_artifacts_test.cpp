// Writes pictures of the bar into the build folder (preview-artifacts/) for
// a person to look at: the default menu and one with every setting changed.
#include "preview/preview_painting.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace halyard::test;

namespace {

std::filesystem::path ArtifactFolder()
{
    // HALYARD_BINARY_DIR must be defined as a string when this is compiled. create_directories
    // accepts a folder that already exists, so repeated runs write over the same pictures.
    const std::filesystem::path folder = std::filesystem::path(HALYARD_BINARY_DIR) / "preview-artifacts";
    std::filesystem::create_directories(folder);
    return folder;
}

void WritePreview(CSitoraExtension& object, const char* name)
{
    // The menu height is text plus vertical padding, without the border, and is set from the
    // object's final settings before the minimum size is asked for. Callers therefore change
    // settings first.
    object.m_nMenuHeight = object.GetTextHeight() + object.m_rcPadding.top + object.m_rcPadding.bottom;
    int cx = 0, cy = 0;
    object.GetMinimumSize(cx, cy);
    const QImage image = PaintObject(object, QSize(600, cy), RECT{0, 0, 600, cy});
    const std::filesystem::path path = ArtifactFolder() / name;
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG")) << path;
    // Reading the file back shows that it decodes and has the full size.
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(600, cy));
}

} // namespace

TEST(PreviewArtifacts, DefaultMenuAndEverySettingChanged)
{
    CSitoraExtension plain;
    WritePreview(plain, "default-menu.png");

    CSitoraExtension changed;
    changed.m_strFontName = u"Liberation Serif";
    changed.m_nFontSize = 14;
    changed.m_bBold = 1;
    changed.m_bItalic = 1;
    changed.m_bUnderline = 1; // measured, never painted
    changed.m_clrText = RGB(0x7A, 0x1F, 0x1F);
    changed.m_clrBackground = RGB(0xFD, 0xF3, 0xE1);
    changed.m_clrBorder = RGB(0x8C, 0x5A, 0x2B);
    changed.m_nBorderWidth = 3;
    changed.m_nBorderRadius = 12; // not painted
    changed.m_nIconOffset = 10;
    // Left, top, right, bottom: the wider right side makes a mix-up of the two visible.
    changed.m_rcPadding = {8, 6, 20, 6};
    changed.m_nTextAlign = 1;
    changed.m_items[1].m_strIcon = u"not-an-icon";
    changed.m_items[2].m_strText = u"About & contact";
    WritePreview(changed, "every-setting-changed.png");
}

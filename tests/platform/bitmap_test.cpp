// Bitmap objects and the module's toolbox bitmap.
#include "core/sitora_extension.h"
#include "platform/gdi.h"
#include "platform/qt/bitmap.h"
#include "resources/module_bitmaps.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <filesystem>

using halyard::platform::QImageFromBitmap;

// The bytes 00 00 FF make a red pixel because blue comes first. The EE bytes are padding: a reader
// that took rows as 9 bytes would start the second row on one of them and shift its colours.
TEST(Bitmap, RowsAreBlueGreenRedPaddedToEvenBytes)
{
    // 3 pixels of 24 bits: 9 bytes, padded to 10.
    const BYTE bits[] = {
        0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xEE,
        0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xEE,
    };
    HBITMAP bitmap = CreateBitmap(3, 2, 1, 24, bits);
    ASSERT_NE(bitmap, nullptr);
    BITMAP description;
    // GetObject returns the number of bytes it filled in, so the full structure size shows that
    // the description is complete.
    ASSERT_EQ(GetObject(bitmap, sizeof(description), &description), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmWidth, 3);
    EXPECT_EQ(description.bmHeight, 2);
    EXPECT_EQ(description.bmBitsPixel, 24);
    EXPECT_EQ(description.bmWidthBytes, 10);
    const QImage image = QImageFromBitmap(bitmap);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0xFF, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0xFF, 0));
    EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 0xFF));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0x30, 0x20, 0x10));
    EXPECT_EQ(image.pixel(2, 1), qRgb(0x90, 0x80, 0x70));
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Bitmap, RefusesWhatItCannotHold)
{
    // Each CreateBitmap call below spoils one argument of an otherwise valid 1 by 1 bitmap: the
    // depth, the planes, the width, then the height. Four bytes are enough for its single row of
    // three bytes padded to even length.
    const BYTE bits[4] = {};
    EXPECT_EQ(CreateBitmap(1, 1, 1, 8, bits), nullptr);
    EXPECT_EQ(CreateBitmap(1, 1, 2, 24, bits), nullptr);
    EXPECT_EQ(CreateBitmap(0, 1, 1, 24, bits), nullptr);
    EXPECT_EQ(CreateBitmap(1, -1, 1, 24, bits), nullptr);
    // A font handle is a valid object of the wrong kind, and converting it must give a null image.
    EXPECT_TRUE(QImageFromBitmap(GetStockObject(DEFAULT_GUI_FONT)).isNull());
    EXPECT_FALSE(LoadModuleBitmap(1));
}

TEST(Bitmap, ToolbarBitmapIsSixteenSquareAt24BitsAndTheCallersToFree)
{
    HBITMAP bitmap = GetToolbarBitmap();
    ASSERT_NE(bitmap, nullptr);
    // The first bitmap is still alive here, so differing handles prove two separate objects. After
    // a deletion the same handle value could be handed out again.
    HBITMAP another = GetToolbarBitmap();
    EXPECT_NE(another, bitmap) << "every call hands over a bitmap of its own";
    EXPECT_TRUE(DeleteObject(another));

    BITMAP description;
    ASSERT_EQ(GetObject(bitmap, sizeof(description), &description), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmWidth, 16);
    EXPECT_EQ(description.bmHeight, 16);
    EXPECT_EQ(description.bmBitsPixel, 24);

    const QImage image = QImageFromBitmap(bitmap);
    ASSERT_EQ(image.size(), QSize(16, 16));
    QSet<QRgb> colours;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 4) << "a picture, not a blank";
    EXPECT_TRUE(DeleteObject(bitmap));

    // Eight times as large, for a person to look at.
    const std::filesystem::path folder = std::filesystem::path(HALYARD_BINARY_DIR) / "preview-artifacts";
    // Saving an image does not create missing folders, so the folder has to exist first. One left
    // by an earlier run is accepted.
    std::filesystem::create_directories(folder);
    // Fast transformation repeats pixels without blending, so each of the 16 by 16 pixels becomes
    // a sharp square of 8 by 8.
    EXPECT_TRUE(image.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(QString::fromStdString((folder / "toolbar-bitmap-x8.png").string()), "PNG"));
}

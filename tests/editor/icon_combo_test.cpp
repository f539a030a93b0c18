// The icon picker: which row a stored name selects, and what a row shows.
#include "core/icon_catalogue.h"
#include "editor/icon_combo.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

namespace {

using namespace halyard::test;

// Checks CIconCombo from the name it is given to the pixels it draws. FillIconPicker fills the
// rows and selects one by the stored name, GetSelectedIcon turns the selection back into a name,
// and DrawIconRow paints a row's glyph and text. The drawing test paints chosen rows straight into
// an image and inspects fixed boxes there, while the last test shows the widget and opens its
// list.
TEST(IconPicker, SelectionOfAStoredName)
{
    struct Case {
        const char* name;
        const char* row;
    };
    const Case cases[] = {
        {"", "(None)"},
        {"home", "home"},
        {"HOME", "home"},         // the selection ignores case
        {"fa", "facebook"},       // the first row that begins with it
        {"hourglas", "hourglass"},
        {"0", "(None)"},          // begins no row
        {"(n", "(None)"},         // only "(None)" begins with it
        {"youtube-square", "youtube-square"},
    };
    CIconCombo picker;
    for (const Case& c : cases) {
        // One picker serves all the cases, so each call must also replace the selection left by
        // the one before.
        picker.FillIconPicker(CString::FromUtf8(c.name));
        EXPECT_EQ(Utf8(picker.currentText()), c.row) << c.name;
    }
    // Row 0 is "(None)" and 636 names follow it, so the last index is 636.
    ASSERT_EQ(picker.count(), 637);
    EXPECT_EQ(picker.itemText(0), "(None)");
    EXPECT_EQ(picker.itemText(636), "youtube-square");
    // Filling again does not add the rows twice.
    picker.FillIconPicker(CString());
    EXPECT_EQ(picker.count(), 637);
}

TEST(IconPicker, FillingSendsNoChoiceOfTheUser)
{
    CIconCombo picker;
    int choices = 0;
    // Qt emits activated only for a choice made by the user, not when code sets the index, so a
    // listener can tell the two apart.
    QObject::connect(&picker, &QComboBox::activated, [&] { ++choices; });
    picker.FillIconPicker(CString(u"home"));
    EXPECT_EQ(choices, 0);
    EXPECT_EQ(Utf8(picker.GetSelectedIcon()), "home");
    picker.setCurrentIndex(0);
    // Row 0 stands for no icon and yields an empty name, not the text "(None)".
    EXPECT_EQ(Utf8(picker.GetSelectedIcon()), "");
}

// Whether any pixel of the box differs from the background.
bool HasInk(const QImage& image, const QRect& box, QRgb background)
{
    // QRect's bottom() and right() lie inside the box, hence the <=. The comparison is exact, so a
    // faint antialiased pixel counts as ink too.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

TEST(IconPicker, RowsShowTheGlyphBeforeTheName)
{
    CIconCombo picker; // registers the icon face
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("FontAwesome")));

    // Row 0 has no glyph, 636 is the last row, and 302 is the one painted as selected. It stands
    // fifth, so its strip begins at four times the row height.
    const int rows[] = {0, 1, 2, 177 /* "diamond" */, 302 /* "home" */, 636};
    const int width = 240;
    QImage image(width, CIconCombo::kRowHeight * int(std::size(rows)), QImage::Format_RGB32);
    // Fixed colours let the checks below know each row's exact background, whatever the desktop's
    // theme is.
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 90, 200));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    picker.FillIconPicker(CString());
    {
        QPainter painter(&image);
        painter.setFont(picker.font());
        for (size_t i = 0; i < std::size(rows); ++i) {
            const QRect rect(0, int(i) * CIconCombo::kRowHeight, width, CIconCombo::kRowHeight);
            halyard::editor::DrawIconRow(painter, rect, rows[i], picker.itemText(rows[i]), rows[i] == 302, palette);
        }
    }
    QDir().mkpath(QStringLiteral(HALYARD_BINARY_DIR "/editor-screenshots"));
    image.save(QStringLiteral(HALYARD_BINARY_DIR "/editor-screenshots/icon_picker_rows.png"));

    for (size_t i = 0; i < std::size(rows); ++i) {
        const int top = int(i) * CIconCombo::kRowHeight;
        const QRgb background = rows[i] == 302 ? QColor(0, 90, 200).rgb() : QColor(Qt::white).rgb();
        // The far right edge lies beyond these short names, so it shows whether the background was
        // filled across the full width.
        EXPECT_EQ(image.pixel(width - 1, top + 1), background) << rows[i];
        const QRect glyphBox(2, top, 14, 14);
        EXPECT_EQ(HasInk(image, glyphBox, background), rows[i] != 0) << "glyph of row " << rows[i];
        if (rows[i] == 0) {
            // The name keeps its place when there is no glyph: the first 20 pixels stay blank and
            // the text begins after them.
            EXPECT_FALSE(HasInk(image, QRect(0, top, 20, CIconCombo::kRowHeight), background));
        }
        EXPECT_TRUE(HasInk(image, QRect(20, top, 40, CIconCombo::kRowHeight), background)) << "name of row " << rows[i];
    }
}

TEST(IconPicker, OpenListAndClosedField)
{
    QWidget window;
    window.setObjectName(QStringLiteral("icon_picker_window"));
    auto* picker = new CIconCombo(&window);
    picker->setGeometry(10, 10, 220, picker->sizeHint().height());
    window.resize(240, 260);
    picker->FillIconPicker(CString(u"gift"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SaveGrab(&window, QStringLiteral("icon_picker_closed"));

    picker->showPopup();
    QAbstractItemView* list = picker->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), CIconCombo::kRowHeight);
    // A list of a screenful of rows at most, not the whole screen.
    const int rows = list->window()->height() / CIconCombo::kRowHeight;
    EXPECT_GE(rows, 8);
    EXPECT_LE(rows, CIconCombo::kVisibleRows + 1) << list->window()->height();
    EXPECT_LT(list->window()->height(), list->screen()->availableGeometry().height() / 2);
    SaveGrab(list->window(), QStringLiteral("icon_picker_open"));
    picker->hidePopup();
}

} // namespace

// Painting the bar on the design surface, CSitoraExtension::Draw
// into a 1200 x 60 image through the module's device context, against the
// floor: the same text runs and rectangles drawn with one QPainter, with
// fonts, strings and geometry prepared beforehand.
#include "bench/large_menu.h"
#include "bench/workload.h"
#include "core/icon_catalogue.h"
#include "platform/qt/device_context.h"
#include "platform/qt/text_qt.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

namespace halyard::bench {

namespace {

using platform::ToQString;

constexpr int kWidth = 1200;
constexpr int kHeight = 60;
// Goes only to the device context of PreviewDraw; PreviewFloor sizes its fonts in pixels.
constexpr int kDpi = 96;

// Bytes for these figures are the image's pixels, the surface painted on.
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;

QImage Surface()
{
    // Four bytes a pixel, so the image holds the 1200 x 60 x 4 = 288 000 bytes of kImageBytes. A
    // new QImage has undefined pixels, hence the fill.
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// items 0: the default menu of three headers.
void Prepare(CSitoraExtension& extension, int items)
{
    // The last argument is the number of links per header, so the added headers have none.
    if (items > 0)
        FillMenu(extension, items, 0);
}

class PreviewDraw : public Workload {
public:
    explicit PreviewDraw(int items) : m_image(Surface())
    {
        Prepare(m_extension, items);
        // The context paints into m_image through its address, so it is deleted in the destructor
        // body, before the members go. It is made once and stays out of the timed part.
        m_dc = halyard::platform::CreateDeviceContext(&m_image, kDpi);
    }
    ~PreviewDraw() override { halyard::platform::DeleteDeviceContext(m_dc); }

    // The image is not cleared between runs; each one paints over the last. constBits reads the
    // pixels without detaching a copy, which bits could do.
    void Run() override
    {
        const RECT rect{0, 0, kWidth, kHeight};
        m_extension.Draw(m_dc, &rect);
        benchmark::DoNotOptimize(m_image.constBits());
    }
    std::size_t Bytes() const override { return kImageBytes; }

private:
    QImage m_image;
    CSitoraExtension m_extension;
    HDC m_dc = nullptr;
};

QColor Colour(COLORREF value)
{
    // A COLORREF keeps red in its lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(GetRValue(value), GetGValue(value), GetBValue(value));
}

// The paint that Draw makes, laid out once: what is left is the drawing.
class PreviewFloor : public Workload {
public:
    // The extension lives only in this constructor, so all that Run needs is converted to Qt
    // values held by the object.
    explicit PreviewFloor(int items) : m_image(Surface())
    {
        CSitoraExtension extension;
        Prepare(extension, items);
        m_mainFont.setFamily(ToQString(extension.m_strFontName));
        m_mainFont.setPixelSize(13);
        m_mainFont.setStyleStrategy(QFont::PreferAntialias);
        m_iconFont.setFamily(QStringLiteral("FontAwesome"));
        m_iconFont.setPixelSize(13);
        m_text = Colour(extension.m_clrText);
        m_background = Colour(extension.m_clrBackground);
        m_border = Colour(extension.m_clrBorder);

        // Takes the font as it is now, so family and size must be set before.
        const QFontMetrics metrics(m_mainFont, &m_image);
        const int th = metrics.height();
        const RECT& p = extension.m_rcPadding;
        const int b = extension.m_nBorderWidth;
        // With a border of 1, paddings of 4 and a text height of 15 this is 2 + 4 + 4 + 15 = 25.
        const int barBottom = 2 * b + p.top + p.bottom + th;
        m_band = QRect(0, 0, kWidth, barBottom);
        int x = b;
        for (INT_PTR i = 0; i < extension.m_items.GetSize(); ++i) {
            const CMenuBarItem& item = extension.m_items[i];
            // Depends on the icon's name, not on its glyph: a name that yields an empty glyph
            // still shifts the caption.
            const int iconSpace = item.m_strIcon.IsEmpty() ? 0 : th + extension.m_nIconOffset;
            const QString caption = ToQString(item.m_strText);
            const int width = p.left + metrics.horizontalAdvance(caption) + p.right + iconSpace;
            TextRun run;
            run.caption = caption;
            // QRect includes both corner points. With x 1, side paddings of 8, an advance of 40
            // and no icon, width is 56 and the box runs from 9 to 65, 57 pixels.
            run.captionBox = QRect(QPoint(x + p.left + iconSpace, b + p.top), QPoint(x + width + p.left, barBottom + p.top));
            run.glyph = ToQString(GetIconGlyph(item.m_strIcon));
            const int iconTop = b + (b + p.top + p.bottom) / 2;
            run.iconBox = QRect(x + p.left, iconTop, th, th);
            m_runs.push_back(run);
            x += width;
        }
        // One ring per pixel of border, each a pixel further in; a border of 0 gives none.
        for (int inset = 0; inset < b; ++inset)
            m_outlines.push_back(m_band.adjusted(inset, inset, -inset, -inset));
    }

    void Run() override
    {
        QPainter painter(&m_image);
        painter.setClipRect(QRect(0, 0, kWidth, kHeight));
        painter.fillRect(m_band, m_background);
        painter.setPen(m_text);
        for (const auto& run : m_runs) {
            // Set again for each run, since an icon in the run before leaves the icon font
            // selected.
            painter.setFont(m_mainFont);
            painter.drawText(run.captionBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, run.caption);
            if (!run.glyph.isEmpty()) {
                painter.setFont(m_iconFont);
                painter.drawText(run.iconBox, Qt::AlignCenter | Qt::TextSingleLine, run.glyph);
            }
        }
        // Each outline as its four one-pixel edges, as a frame is filled.
        for (const QRect& o : m_outlines) {
            // The top edge stops one pixel short and leaves its corner to the right edge; the left
            // edge leaves its lower corner to the bottom one. On a 1200 x 25 outline the top
            // covers x 0 to 1198 and the right edge x 1199.
            painter.fillRect(QRect(o.left(), o.top(), o.width() - 1, 1), m_border);
            painter.fillRect(QRect(o.left(), o.top(), 1, o.height() - 1), m_border);
            painter.fillRect(QRect(o.right(), o.top(), 1, o.height()), m_border);
            painter.fillRect(QRect(o.left(), o.bottom(), o.width(), 1), m_border);
        }
        // Ends painting before the pixels are handed to DoNotOptimize; the destructor would do so
        // only afterwards.
        painter.end();
        benchmark::DoNotOptimize(m_image.constBits());
    }
    std::size_t Bytes() const override { return kImageBytes; }

private:
    struct TextRun {
        QString caption;
        QRect captionBox;
        QString glyph;
        QRect iconBox;
    };

    QImage m_image;
    QFont m_mainFont;
    QFont m_iconFont;
    QColor m_text;
    QColor m_background;
    QColor m_border;
    QRect m_band;
    std::vector<TextRun> m_runs;
    std::vector<QRect> m_outlines;
};

// The lambdas capture items by value because they can be called after the loop has ended.
[[maybe_unused]] const bool registered = [] {
    for (int items : {0, 50}) {
        const std::string size = items == 0 ? "default" : "items/" + std::to_string(items);
        AddWorkload("preview/draw/" + size, "1200 x 60 image painted",
                    [items] { return std::make_unique<PreviewDraw>(items); });
        AddWorkload("preview/floor/" + size, "1200 x 60 image painted",
                    [items] { return std::make_unique<PreviewFloor>(items); });
    }
    return true;
}();

} // namespace

} // namespace halyard::bench

#include "editor/live_preview.h"

#include "core/bar_geometry.h"
#include "core/sitora_extension.h"
#include "editor/bar_description.h"
#include "editor/caption_fit.h"
#include "platform/qt/device_context.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// The design surface behind the bar, as the host paints it.
const QColor kSurface = Qt::white;
// A bar taller than this is shown cut off; the strip never takes over the
// sheet.
constexpr int kTallestBar = 160;
constexpr int kScreenDpi = 96;

} // namespace

CLivePreview::CLivePreview(QWidget* parent) : QWidget(parent), m_model(std::make_unique<CSitoraExtension>())
{
    setObjectName(QStringLiteral("livePreview"));
    setAccessibleName(QStringLiteral("Preview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Refresh();
}

CLivePreview::~CLivePreview() = default;

void CLivePreview::Refresh()
{
    m_model->UpdateMenuHeight();
    int width = 0;
    int height = 0;
    m_model->GetMinimumSize(width, height);
    m_nBarHeight = std::clamp(height, 1, kTallestBar);
    setFixedHeight(m_nBarHeight + 2 * kMargin);
    // Drawn when the strip is next painted: changes that come together
    // draw once.
    m_picture = QImage();
    update();
    // A screen reader reads the bar in words; the description changes, and
    // tells so, only when the words do.
    const QString words = halyard::editor::DescribeBar(*m_model);
    if (words != accessibleDescription())
        setAccessibleDescription(words);
}

INT_PTR CLivePreview::VisibleItems(int barWidth) const
{
    const CSitoraExtension& model = *m_model;
    const INT_PTR count = model.m_items.GetSize();
    const RECT& padding = model.m_rcPadding;
    const bool fromTheLeft = model.m_nTextAlign != 1 && model.m_nTextAlign != 2;
    if (!fromTheLeft || padding.left < 0 || padding.right < 0 || model.m_nIconOffset < 0 ||
        static_cast<long long>(padding.left) + padding.right == 0)
        return count;
    // Each item's box is at least as wide as with no text and an icon
    // square of no size.
    long long left = model.m_nBorderWidth;
    for (INT_PTR i = 0; i < count; ++i) {
        if (left >= barWidth)
            return i;
        left += ItemWidth(model, model.m_items[i], 0, 0);
    }
    return count;
}

QImage CLivePreview::Picture() const
{
    QImage image(std::max(1, width()), m_nBarHeight + 2 * kMargin, QImage::Format_RGB32);
    image.fill(kSurface);
    const RECT place{kMargin, kMargin, image.width() - kMargin, kMargin + m_nBarHeight};
    HDC dc = halyard::platform::CreateDeviceContext(&image, kScreenDpi);
    CMenuBarItemArray& items = m_model->m_items;
    // A long caption is shortened rather than pushing the items after it
    // out of the strip; the model gets its captions back after drawing.
    std::vector<CString> captions;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        captions.push_back(items[i].m_strText);
    halyard::editor::ElideCaptionsToFit(*m_model, place.right - place.left, dc);
    const INT_PTR visible = VisibleItems(place.right - place.left);
    CMenuBarItemArray all;
    if (visible < items.GetSize()) {
        all.Swap(items);
        items.SetSize(visible);
        for (INT_PTR i = 0; i < visible; ++i)
            items[i] = all[i];
    }
    m_model->Draw(dc, &place);
    halyard::platform::DeleteDeviceContext(dc);
    if (!all.IsEmpty())
        items.Swap(all);
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        items[i].m_strText = captions[static_cast<size_t>(i)];
    return image;
}

void CLivePreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_picture = QImage();
}

void CLivePreview::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        m_picture = Picture();
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "editor/live_preview.h"

#include "core/sitora_extension.h"
#include "platform/qt/device_context.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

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
    update();
}

QImage CLivePreview::Picture() const
{
    QImage image(std::max(1, width()), m_nBarHeight + 2 * kMargin, QImage::Format_RGB32);
    image.fill(kSurface);
    const RECT place{kMargin, kMargin, image.width() - kMargin, kMargin + m_nBarHeight};
    HDC dc = halyard::platform::CreateDeviceContext(&image, kScreenDpi);
    m_model->Draw(dc, &place);
    halyard::platform::DeleteDeviceContext(dc);
    return image;
}

void CLivePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

/*
 * Draws the colour button, opens its popup and passes the result on to the parent. A click runs
 * OnClicked, which creates a popup that reports back to OnPopupMessage; that slot stores a final
 * colour through SetColor, then notifies the parent. SetColor also refreshes the tooltip, the
 * description and the picture, so an assignment to m_clrColor elsewhere would leave them stale.
 * Sizes run from the style's metrics through SizeRule to ApplySizeRule and ArrowRect, in logical
 * pixels until Render converts them.
 */
#include "style/color_picker.h"

#include "platform/qt/color_qt.h"
#include "style/accessibility.h"
#include "style/color_messages.h"
#include "style/color_popup.h"
#include "style/color_words.h"
#include "style/contrast.h"
#include "style/data_exchange.h"
#include "style/device_pixels.h"
#include "style/named_colors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>

using halyard::platform::ToColorRef;
using halyard::platform::ToQColor;

PickerSize PickerSizeRule(int cxEdge, int cyEdge, int cxThumb, int cyThumb)
{
    PickerSize size;
    // With edges of 1 and thumbs of 16 and 20 the arrow is 20, the height 22 and the least width
    // 42. The 5 x edge terms win only when the style's edges are thick against its thumbs.
    size.arrow = std::max({cxThumb, 5 * cxEdge, cyThumb, 5 * cyEdge});
    size.height = size.arrow + 2 * cyEdge;
    size.minWidth = 2 * (size.arrow + cxEdge);
    return size;
}

CColorPicker::CColorPicker(QWidget* parent)
    : QPushButton(parent), m_strCustomText(u"More Colors..."), m_clrColor(ToColorRef(palette().color(QPalette::Button)))
{
    InstallStyleAccessibility();
    connect(this, &QAbstractButton::clicked, this, &CColorPicker::OnClicked);
    ApplySizeRule();
    UpdateToolTip();
    UpdateDescription();
}

CColorPicker::~CColorPicker() = default;

int CColorPicker::EdgeSize() const
{
    return std::max(1, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
}

PickerSize CColorPicker::SizeRule() const
{
    // The scroll bar's thickness and the combo box's drop-down button stand
    // for the thumb sizes that the arrow matches, so that the button is as
    // tall as a drop-down list of the same style.
    QStyleOptionComboBox combo;
    combo.initFrom(this);
    const QSize text(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8, fontMetrics().height());
    // Eight x's are only a nominal content for sizing the box; the rest reads nothing from it but
    // the width of its drop-down button.
    combo.rect = QRect(QPoint(0, 0), style()->sizeFromContents(QStyle::CT_ComboBox, &combo, text, this));
    const int dropDown = style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, this).width();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int edge = EdgeSize();
    return PickerSizeRule(edge, edge, scrollBar, dropDown);
}

void CColorPicker::ApplySizeRule()
{
    const PickerSize size = SizeRule();
    // Equal minimum and maximum heights fix the height, while a larger minimum width that is
    // already set stays.
    setMinimumSize(std::max(minimumWidth(), size.minWidth), size.height);
    setMaximumHeight(size.height);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(std::max(width(), size.minWidth), size.height);
}

QRect CColorPicker::ArrowRect() const
{
    const int arrow = SizeRule().arrow;
    const int edge = EdgeSize();
    return QRect(width() - arrow - edge, edge, arrow, height() - 2 * edge);
}

void CColorPicker::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        ApplySizeRule();
}

void CColorPicker::SetColor(COLORREF clr)
{
    // Compared before the store, since the accessibility event below goes out only for a real
    // change; the redraw happens either way.
    const bool changed = clr != m_clrColor;
    m_clrColor = clr;
    UpdateToolTip();
    UpdateDescription();
    repaint();
    if (changed && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, ColorInWords(clr));
        QAccessible::updateAccessibility(&event);
    }
}

void CColorPicker::SetDescriptionNote(const QString& note)
{
    m_strNote = note;
    UpdateDescription();
}

void CColorPicker::UpdateDescription()
{
    const QString colour = ColorInWords(m_clrColor);
    // Both texts go into one arg call, so a %1 or %2 inside the colour or the note is not taken
    // for a placeholder.
    const QString description = m_strNote.isEmpty() ? colour : QStringLiteral("%1. %2").arg(colour, m_strNote);
    // Qt announces every description set, changed or not.
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void CColorPicker::UpdateToolTip()
{
    // The value as the published style sheet writes it, and its name.
    if (m_clrColor == kNoColor) {
        setToolTip(QStringLiteral("No colour"));
        return;
    }
    // Red 255, green 200 and blue 0 give #FFC800. The upper-casing comes before the name is added,
    // so the name keeps its own case.
    QString tip = QStringLiteral("#%1%2%3")
                      .arg(GetRValue(m_clrColor), 2, 16, QLatin1Char('0'))
                      .arg(GetGValue(m_clrColor), 2, 16, QLatin1Char('0'))
                      .arg(GetBValue(m_clrColor), 2, 16, QLatin1Char('0'))
                      .toUpper();
    const int named = FindNamedColor(m_clrColor);
    if (named >= 0)
        tip += QStringLiteral(" (%1)").arg(QString::fromUtf16(kNamedColors[named].name));
    setToolTip(tip);
}

void CColorPicker::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if ((altDown || event->key() == Qt::Key_F4) && isEnabled()) {
        // click() emits clicked, so these keys take the same way through OnClicked as the mouse.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CColorPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Render(devicePixelRatioF()));
}

QImage CColorPicker::Render(qreal dpr) const
{
    const DevicePixels dp{dpr};
    QImage image(dp(width()), dp(height()), QImage::Format_ARGB32_Premultiplied);
    const QColor face = palette().color(QPalette::Button);
    image.fill(face);
    const bool pressed = isDown() || m_bActive;
    const QRect arrow = ArrowRect();

    // DrawArrow opens its own painter on the image, so it must be done before the one below
    // starts: an image takes one painter at a time.
    DrawArrow(image, dpr, pressed);

    QPainter painter(&image);
    FrameRect(painter, image.rect(), dp.Line(), palette().color(QPalette::Dark));

    // The swatch: 3 pixels in, left of the arrow, reaching one pixel lower.
    QRect swatch = rect().adjusted(3, 3, -3, -3);
    // For a button of 100 x 22 with an arrow of 20, the swatch runs from 3 to 76 across and from 3
    // to 19 down.
    swatch.setRight(swatch.right() - arrow.width());
    swatch.setBottom(swatch.bottom() + 1);
    const bool faceOnly = !isEnabled() || m_clrColor == kNoColor;
    painter.fillRect(dp(swatch), faceOnly ? face : ToQColor(m_clrColor));

    // Focus: a frame in the highlight colour in the gap around the swatch,
    // so that the swatch itself keeps its exact colour.
    if (hasFocus())
        FrameRect(painter, dp(swatch.adjusted(-1, -1, 1, 1)), dp.Line(), palette().color(QPalette::Highlight));
    painter.end();
    // The ratio is set last: a painter begun on an image that carries it would scale the device
    // pixel coordinates used above a second time.
    image.setDevicePixelRatio(dpr);
    return image;
}

void CColorPicker::DrawArrow(QImage& image, qreal dpr, bool pressed) const
{
    const QRect arrowRect = ArrowRect();
    if (arrowRect.isEmpty())
        return;
    // The arrow is the style's drawing, made on its own image at the
    // device pixel ratio so that the style sees the real density.
    const DevicePixels dp{dpr};
    const QRect target = dp(arrowRect);
    QImage arrow(target.size(), QImage::Format_ARGB32_Premultiplied);
    arrow.fill(Qt::transparent);
    arrow.setDevicePixelRatio(dpr);
    const QRect logical(QPoint(0, 0), arrowRect.size());
    {
        QPainter painter(&arrow);
        if (m_theme.IsAppThemed()) {
            // With themes but without theme data for the window, no arrow.
            if (m_theme.OpenThemeData(window(), QStringLiteral("COMBOBOX")) != 0)
                m_theme.DrawThemeBackground(&painter, CP_DROPDOWNBUTTON, pressed ? CBXS_PRESSED : CBXS_NORMAL, logical, nullptr);
        } else {
            // The classic scroll-bar down arrow: a raised or pushed bevel,
            // the arrow greyed when the button is disabled.
            QStyleOptionButton bevel;
            bevel.initFrom(this);
            bevel.rect = logical;
            // initFrom copies the widget's own state, so the bevel flags are cleared first and
            // exactly one of raised and sunken is then set.
            bevel.state &= ~(QStyle::State_HasFocus | QStyle::State_Raised | QStyle::State_Sunken);
            bevel.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
            style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &painter, this);
            style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &bevel, &painter, this);
        }
    }
    QPainter painter(&image);
    // Back to a ratio of 1, so that the arrow is copied pixel for pixel: the target is already in
    // device pixels.
    arrow.setDevicePixelRatio(1.0);
    painter.drawImage(target.topLeft(), arrow);
}

void CColorPicker::SetKeepVisible(const QList<QWidget*>& widgets)
{
    // Held as guarded pointers: a widget deleted later turns null, and KeepVisibleRect passes over
    // it.
    m_keepVisible.clear();
    for (QWidget* widget : widgets)
        m_keepVisible.append(widget);
}

QRect CColorPicker::KeepVisibleRect() const
{
    QRect united;
    for (const QPointer<QWidget>& widget : m_keepVisible) {
        if (widget != nullptr && widget->isVisible())
            united |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    return united;
}

void CColorPicker::OnClicked()
{
    // Set before the repaint, which draws the arrow pressed from it.
    m_bActive = TRUE;
    repaint();
    // No pointer is kept: the popup is this button's child, shows itself and is deleted when it
    // closes.
    new CColorPopup(mapToGlobal(QPoint(0, height())), m_clrColor, this, m_strCustomText);
    NotifyParent(PKM_OPENED, m_clrColor);
}

void CColorPicker::OnPopupMessage(UINT message, COLORREF clr)
{
    switch (message) {
    case PKM_CHANGED:
        // The button keeps showing its own colour; the parent may follow.
        NotifyParent(PKM_CHANGED, clr);
        break;
    case PKM_ACCEPTED: {
        m_bActive = FALSE;
        // Kept before SetColor overwrites it, as the last test needs the old colour. m_bActive is
        // already false, so the repaint in SetColor shows the button released.
        const COLORREF previous = m_clrColor;
        SetColor(clr);
        NotifyParent(PKM_CLOSED, clr);
        NotifyParent(PKM_ACCEPTED, clr);
        if (clr != previous)
            NotifyParent(PKM_CHANGED, clr);
        break;
    }
    case PKM_CANCELLED:
        m_bActive = FALSE;
        SetColor(clr);
        NotifyParent(PKM_CLOSED, clr);
        NotifyParent(PKM_CANCELLED, clr);
        break;
    default:
        break;
    }
}

void CColorPicker::NotifyParent(UINT message, COLORREF clr)
{
    // An objectName that is not a number gives control id 0.
    if (parentWidget() != nullptr)
        emit PickerMessage(message, clr, objectName().toInt());
}

void ExchangePickerColor(CDataExchange* pDX, int nIDC, COLORREF& value)
{
    auto* picker = pDX->PrepareCtrlAs<CColorPicker>(nIDC);
    // Without such a picker `value` stays as it was.
    if (picker == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = picker->GetColor();
    else
        picker->SetColor(value);
}

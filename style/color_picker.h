// CColorPicker: the button that shows one colour setting and lets the user
// change it. It looks like a flat drop-down box: a frame, a swatch of the
// colour and a drop-down arrow at the right; its text is never shown. A
// click (or Space, Alt+Down, F4 while it has the focus) opens the colour
// popup below it. With the keyboard focus a frame in the highlight colour
// surrounds the swatch, which keeps its exact colour. While the popup is
// open the button is drawn pressed; when the popup ends the button takes
// the colour it reports.
//
// The button tells its parent what happens through PickerMessage(message,
// colour, control id), with the message numbers of color_messages.h and
// the control id read from its objectName. A button without a parent
// widget stores its colour and tells nobody.
//
// Size: with e the style's edge (its default frame width) and d the
// arrow's side (the largest of the style's scroll-bar extent, the width of
// its combo box's drop-down button and 5 x e), the button is d + 2e high
// and at least 2 x (d + e) wide; the arrow is the d x d square inset by e
// from the right, top and bottom.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"
#include "style/theme_wrapper.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QPushButton>

class CDataExchange;

struct PickerSize {
    int arrow = 0;    // d
    int height = 0;   // d + 2 x vertical edge
    int minWidth = 0; // 2 x (d + horizontal edge)
};

// The size rule for edges of cxEdge x cyEdge and the two thumb sizes that
// the arrow must match.
PickerSize PickerSizeRule(int cxEdge, int cyEdge, int cxThumb, int cyThumb);

class CColorPicker : public QPushButton {
    Q_OBJECT
public:
    // Invokable, so that a picker can be made from its class description.
    Q_INVOKABLE explicit CColorPicker(QWidget* parent = nullptr);
    ~CColorPicker() override;

    COLORREF GetColor() const { return m_clrColor; }
    // Stores the colour and redraws the button at once.
    void SetColor(COLORREF clr);

    // Set while the button's popup is open.
    bool IsActive() const { return m_bActive != FALSE; }
    // The arrow in the button's coordinates, for its present size.
    QRect ArrowRect() const;
    // The edge and the arrow's side in this button's style.
    int EdgeSize() const;
    PickerSize SizeRule() const;

    // The picture of the button as it paints itself, at a device pixel
    // ratio (in device pixels, the ratio set on the image).
    QImage Render(qreal dpr) const;

    // Widgets that the popup must leave visible, such as the contrast
    // figures that this colour changes; the popup moves below them (or
    // above the button) where it would cover them.
    void SetKeepVisible(const QList<QWidget*>& widgets);
    // Their united rectangle on the screen; empty when none is shown.
    QRect KeepVisibleRect() const;

    // A sentence that the button's accessible description adds after its
    // colour in words, such as the contrast of a text colour on its
    // background. The description carries the colour as well as the
    // accessible value does: Qt's bridge to the desktop's assistive
    // technology passes no value for a button.
    void SetDescriptionNote(const QString& note);
    QString DescriptionNote() const { return m_strNote; }

    // The caption of the popup's custom-colour box.
    CString m_strCustomText;

signals:
    void PickerMessage(UINT message, COLORREF clr, int controlId);

public slots:
    // What the popup reports: PKM_CHANGED, PKM_ACCEPTED or PKM_CANCELLED.
    void OnPopupMessage(UINT message, COLORREF clr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OnClicked();
    void ApplySizeRule();
    void UpdateToolTip();
    void UpdateDescription();
    void NotifyParent(UINT message, COLORREF clr);
    void DrawArrow(QImage& image, qreal dpr, bool pressed) const;

    mutable CThemeWrapper m_theme;
    BOOL m_bActive = FALSE;
    COLORREF m_clrColor;
    QList<QPointer<QWidget>> m_keepVisible;
    QString m_strNote;
};

// The data exchange of a colour with the picker whose id is nIDC: when
// saving, `value` becomes the picker's colour; when loading, the picker
// shows `value`.
void ExchangePickerColor(CDataExchange* pDX, int nIDC, COLORREF& value);

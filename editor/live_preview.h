// A strip under the sheet's pages that shows the bar as the design surface
// would draw it, with the module's own Draw, from the menu and the style
// the user is editing; captions too long for every main item to show are
// shortened with an ellipsis.
#pragma once

#include "platform/collections.h"

#include <QImage>
#include <QWidget>

#include <memory>

class CSitoraExtension;

class CLivePreview : public QWidget {
public:
    explicit CLivePreview(QWidget* parent = nullptr);
    ~CLivePreview() override;

    // The object the strip draws. The sheet copies the working menu's main
    // items and the style into it and then calls Refresh.
    CSitoraExtension& Model() { return *m_model; }
    // Recomputes the bar's height from the model and redraws; the strip's
    // accessible description says what it shows (bar_description.h).
    void Refresh();
    // What the strip shows: the bar drawn by the model on the design
    // surface's white, at the strip's size.
    QImage Picture() const;

    // Space around the bar.
    static constexpr int kMargin = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // How many of the model's main items can show in a bar as wide as the
    // strip: all of them, unless the items stand from the left and each
    // takes at least a pixel, so that the ones past the right edge draw
    // nothing.
    INT_PTR VisibleItems(int barWidth) const;

    std::unique_ptr<CSitoraExtension> m_model;
    int m_nBarHeight = 0;
    // What was drawn last; null when the model or the size has changed.
    QImage m_picture;
};

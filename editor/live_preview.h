// A strip under the sheet's pages that shows the bar as the design surface
// would draw it, with the module's own Draw, from the menu and the style
// the user is editing.
#pragma once

#include <QWidget>

#include <memory>

class CSitoraExtension;

class CLivePreview : public QWidget {
public:
    explicit CLivePreview(QWidget* parent = nullptr);
    ~CLivePreview() override;

    // The object the strip draws. The sheet copies the working menu and
    // style into it and then calls Refresh.
    CSitoraExtension& Model() { return *m_model; }
    // Recomputes the bar's height from the model and redraws.
    void Refresh();
    // What the strip shows now, as drawn by the model.
    QImage Picture() const;

    // Space around the bar.
    static constexpr int kMargin = 6;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<CSitoraExtension> m_model;
    int m_nBarHeight = 0;
};

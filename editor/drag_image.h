// The picture that follows the mouse while a tree item is dragged: the
// item's image and label, in a small window of its own that takes no input,
// placed so that its hot spot lies under the pointer.
#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>
#include <QWidget>

class CDragImage : public QWidget {
public:
    CDragImage(const QIcon& icon, const QString& label, const QFont& font);

    // The image's point that lies under the pointer.
    static constexpr QPoint kHotSpot{8, 8};

    // Shows the image with its hot spot at the global point.
    void ShowAt(QPoint globalPos);
    const QString& Label() const { return m_strLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    QString m_strLabel;
};

// A colour button on a window of its own, with the messages it sends and
// the popup it opens, for the tests of the button and the popup.
#pragma once

#include "style/color_messages.h"
#include "style/color_picker.h"
#include "style/color_popup.h"
#include "style/data_exchange.h"
#include "style/device_pixels.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace halyard::test {

struct PickerMessage {
    UINT message;
    COLORREF clr;
    friend bool operator==(const PickerMessage&, const PickerMessage&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PickerMessage& m)
    {
        static const char* const names[] = {"CHANGED", "OPENED", "CLOSED", "ACCEPTED", "CANCELLED"};
        const bool known = m.message >= PKM_CHANGED && m.message <= PKM_CANCELLED;
        out << (known ? names[m.message - PKM_CHANGED] : "?") << "(" << std::hex << m.clr << std::dec << ")";
        return out;
    }
};
using Messages = std::vector<PickerMessage>;

// The messages of a spy on PickerMessage or PopupMessage, in order; for
// the button's, the control id must be `controlId`.
inline Messages Collect(const QSignalSpy& spy, int controlId = -1)
{
    Messages messages;
    for (const QList<QVariant>& arguments : spy) {
        messages.push_back({arguments.at(0).toUInt(), arguments.at(1).toUInt()});
        if (controlId >= 0) {
            EXPECT_EQ(arguments.at(2).toInt(), controlId);
        }
    }
    return messages;
}

// Tells the popups that the application lost the activation, as the
// platform does when the user switches to another program.
inline void DeactivateApplication()
{
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);
}

// Keeps a picture beside the grabs, build/editor-screenshots/NAME.png.
inline void SaveImage(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral(HALYARD_BINARY_DIR "/editor-screenshots");
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

inline void DeleteLeftovers()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class PickerHost {
public:
    static constexpr int kId = 152;

    explicit PickerHost(COLORREF clr, QPoint at = QPoint(100, 100))
        : window(std::make_unique<QWidget>()), picker(new CColorPicker(window.get())), spy(picker, &CColorPicker::PickerMessage)
    {
        picker->setObjectName(QString::number(kId));
        picker->setMinimumWidth(135);
        picker->move(10, 10);
        picker->SetColor(clr);
        window->resize(picker->width() + 20, picker->height() + 20);
        window->move(at);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    ~PickerHost() { DeleteLeftovers(); }

    // Clicks the button and answers the popup it opened.
    CColorPopup* Open()
    {
        QTest::mouseClick(picker, Qt::LeftButton);
        auto* popup = qobject_cast<CColorPopup*>(QApplication::activePopupWidget());
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    Messages Sent() const { return Collect(spy, kId); }

    std::unique_ptr<QWidget> window;
    CColorPicker* picker;
    QSignalSpy spy;
};

} // namespace halyard::test

/*
 * Plays queued steps against the program's own windows while a modal dialog blocks its caller.
 * Tick runs from a single-shot timer, so it fires inside whatever event loop is running; it asks
 * the current step's finder for a window, waits until that window has been visible for the settle
 * time, then runs the action. The save functions throw when a picture cannot be written, and Tick
 * turns such a throw into Fail, which closes the modal windows so that the blocked caller gets
 * control back.
 */
#include "grab_script.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace {

// Layouts, fonts and the first paint need a moment after a window shows.
constexpr int kSettleMs = 250;
constexpr int kWaitMs = 10000;
constexpr int kTickMs = 20;

// Closes the innermost modal window on each pass and lets its loop unwind; the bound of 16 ends
// this when a window refuses to close.
void CloseEveryModal()
{
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QApplication::processEvents();
    }
}

} // namespace

GrabScript::GrabScript(QString outputFolder) : m_outputFolder(std::move(outputFolder)) {}

void GrabScript::Add(QString description, Finder finder, Action action)
{
    m_steps.push_back({std::move(description), std::move(finder), std::move(action)});
}

void GrabScript::Start()
{
    m_next = 0;
    m_waiting.start();
    m_settling.invalidate();
    QTimer::singleShot(kTickMs, this, [this] { Tick(); });
}

void GrabScript::Tick()
{
    if (m_failed || Finished())
        return;
    // The next tick is due whatever this one does: an action may start a
    // nested loop, inside which the following steps then run.
    QTimer::singleShot(kTickMs, this, [this] { Tick(); });

    const Step& step = m_steps[m_next];
    QWidget* window = step.finder();
    if (window == nullptr || !window->isVisible()) {
        // A window that goes away while settling has to settle afresh when it returns.
        m_settling.invalidate();
        if (m_waiting.elapsed() > kWaitMs)
            Fail("the window did not come");
        return;
    }
    if (!m_settling.isValid()) {
        m_settling.start();
        return;
    }
    if (m_settling.elapsed() < kSettleMs)
        return;

    // Advanced before the action runs: a tick inside the action's nested loop must find the next
    // step, not start this one again.
    const size_t current = m_next++;
    m_waiting.restart();
    m_settling.invalidate();
    try {
        QApplication::processEvents();
        m_steps[current].action(window);
    } catch (const std::exception& error) {
        // Fail names the step at m_next, so the index goes back; a failed last step then does not
        // count as finished either.
        m_next = current;
        Fail(QString::fromUtf8(error.what()));
    }
}

void GrabScript::Fail(const QString& why)
{
    // Set first, because closing the windows processes events, and a tick that fires there must
    // return at once.
    m_failed = true;
    std::fprintf(stderr, "halyard_manual_grabs: step \"%s\": %s\n", qPrintable(m_steps[m_next].description),
                 qPrintable(why));
    CloseEveryModal();
}

void GrabScript::Save(QWidget* window, const QString& name) const
{
    QDir().mkpath(m_outputFolder);
    const QString file = m_outputFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!window->grab().save(file))
        throw std::runtime_error(("cannot write " + file).toStdString());
}

void GrabScript::SavePart(QWidget* window, const QRect& area, const QString& name) const
{
    QDir().mkpath(m_outputFolder);
    const QString file = m_outputFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!window->grab(area.intersected(window->rect())).save(file))
        throw std::runtime_error(("cannot write " + file).toStdString());
}

void GrabScript::SaveWithPopup(QWidget* window, QWidget* popup, const QString& name) const
{
    const QPixmap back = window->grab();
    const QPixmap front = popup->grab();
    const QPoint windowAt = window->mapToGlobal(QPoint(0, 0));
    const QPoint popupAt = popup->mapToGlobal(QPoint(0, 0)) - windowAt;
    // With the popup 10 to the left of the window, area starts at x = -10, so the window is drawn
    // at x = 10 and the popup at 0.
    const QRect area = QRect(QPoint(0, 0), window->size()).united(QRect(popupAt, popup->size()));

    const qreal ratio = back.devicePixelRatio();
    QPixmap picture(area.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawPixmap(-area.topLeft(), back);
        painter.drawPixmap(popupAt - area.topLeft(), front);
    }
    QDir().mkpath(m_outputFolder);
    const QString file = m_outputFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!picture.save(file))
        throw std::runtime_error(("cannot write " + file).toStdString());
}

GrabScript::Finder ModalWindow(const QString& name)
{
    return [name]() -> QWidget* {
        QWidget* modal = QApplication::activeModalWidget();
        return modal != nullptr && modal->objectName() == name ? modal : nullptr;
    };
}

GrabScript::Finder TopLevelOfClass(const char* className)
{
    // Holds the pointer and not a copy of the text, so className must outlive the finder, as a
    // string literal does.
    return [className]() -> QWidget* {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits(className) && widget->isVisible())
                return widget;
        return nullptr;
    };
}

void Later(std::function<void()> action)
{
    QTimer::singleShot(0, qApp, std::move(action));
}

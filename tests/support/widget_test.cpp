/*
 * Lets a test act on a modal window whose event loop blocks the test's own code. A ModalStep is
 * created before that loop starts; its timer then ticks inside the loop, looks for the named
 * widget, runs the action and watches for modals left open. The step and its timer share two flags
 * through shared pointers, since the timer can outlive the step.
 */
#include "support/widget_test.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>

#include <memory>

namespace halyard::test {

void SaveGrab(QWidget* widget, const QString& name)
{
    const QString folder = QStringLiteral(HALYARD_BINARY_DIR "/editor-screenshots");
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void CloseLeftoverModals()
{
    // The bound ends the loop even when a modal refuses to close.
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

ModalStep::ModalStep(const QString& objectName, std::function<void(QWidget*)> action, int timeoutMs)
    : m_ran(std::make_shared<bool>(false)), m_alive(std::make_shared<bool>(true))
{
    // Owned by the application, not the step: once the destructor clears the alive flag, the next
    // tick deletes the timer without running the action.
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto ran = m_ran;
    auto alive = m_alive;
    auto doneAt = std::make_shared<qint64>(-1);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        if (!*alive) {
            timer->deleteLater();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!*ran) {
            // The time is taken before the action runs, so a slow action uses up part of its own
            // timeout. With 10000 ms and an action begun at 300, a modal seen open after 10300
            // fails the step, whatever its name.
            if (modal != nullptr && modal->objectName() == objectName && modal->isVisible()) {
                *ran = true;
                *doneAt = clock->elapsed();
                action(modal);
                return;
            }
            // The flag is still false here, so Ran reports the missing widget.
            if (clock->elapsed() > timeoutMs) {
                CloseLeftoverModals();
                timer->deleteLater();
            }
            return;
        }
        // After the action: a modal still open for too long is a failed step.
        if (modal == nullptr) {
            timer->deleteLater();
        } else if (clock->elapsed() - *doneAt > timeoutMs) {
            *ran = false;
            CloseLeftoverModals();
            timer->deleteLater();
        }
    });
    timer->start();
}

ModalStep::~ModalStep()
{
    *m_alive = false;
}

} // namespace halyard::test

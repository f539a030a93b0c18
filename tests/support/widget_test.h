// Helpers for tests that drive real widgets: acting on a modal window once
// it is up, and keeping grabs of what the widgets show.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

namespace halyard::test {

// Saves a grab of the widget as build/editor-screenshots/NAME.png.
void SaveGrab(QWidget* widget, const QString& name);

// Waits, inside the modal loop that the caller is about to start, for the
// active modal widget whose objectName is `objectName`, then runs `action`
// on it. When no such widget appears within `timeoutMs`, or when one is
// still open `timeoutMs` after the action ran, every modal widget left is
// rejected and closed so that a failing test never hangs the run; the
// returned flag then reads false.
class ModalStep {
public:
    ModalStep(const QString& objectName, std::function<void(QWidget*)> action, int timeoutMs = 10000);
    ~ModalStep();
    ModalStep(const ModalStep&) = delete;
    ModalStep& operator=(const ModalStep&) = delete;

    bool Ran() const { return *m_ran; }

private:
    std::shared_ptr<bool> m_ran;
    std::shared_ptr<bool> m_alive;
};

// Closes every modal widget that is still open (rejecting dialogs).
void CloseLeftoverModals();

// Keeps what the desktop opener is asked to open, once registered with
// QDesktopServices::setUrlHandler(scheme, &requests, "Open").
class OpenerRequests : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls.append(url); }
};

} // namespace halyard::test

// A list of steps played inside the modal loops of the property sheet and
// its dialogs: each step waits for its window (a modal dialog by its
// template id, or a pop-up), lets it settle, and acts on it: saves a grab,
// fills a field, presses a button. A step that opens another modal window
// only posts the press, so that the new window's loop runs from the event
// loop and the next step can find it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class GrabScript : public QObject {
public:
    using Finder = std::function<QWidget*()>;
    using Action = std::function<void(QWidget*)>;

    explicit GrabScript(QString outputFolder);

    // The step waits until finder answers a visible window, then runs action.
    void Add(QString description, Finder finder, Action action);

    // Starts at the first step. When a step's window does not come within
    // ten seconds, or an action throws, every modal window is closed and
    // Failed() answers true.
    void Start();
    bool Failed() const { return m_failed; }
    bool Finished() const { return m_next >= m_steps.size(); }

    // Saves window's grab as NAME.png in the output folder.
    void Save(QWidget* window, const QString& name) const;
    // Saves the part area (in the window's own coordinates) of window's grab.
    void SavePart(QWidget* window, const QRect& area, const QString& name) const;
    // Saves window's grab with popup painted over it where it lies on the
    // screen; the picture takes in both.
    void SaveWithPopup(QWidget* window, QWidget* popup, const QString& name) const;

private:
    struct Step {
        QString description;
        Finder finder;
        Action action;
    };

    void Tick();
    void Fail(const QString& why);

    QString m_outputFolder;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_failed = false;
    QElapsedTimer m_waiting;
    QElapsedTimer m_settling;
};

// The active modal window whose objectName is name, once it is shown.
GrabScript::Finder ModalWindow(const QString& name);
// The visible top-level window of that class (QObject::inherits).
GrabScript::Finder TopLevelOfClass(const char* className);

// The control named name inside window; throws a message when it is missing.
template <class T>
T* Control(QWidget* window, const QString& name)
{
    T* control = window->findChild<T*>(name);
    if (control == nullptr)
        throw std::runtime_error(("no control " + name + " in " + window->objectName()).toStdString());
    return control;
}

// Runs action from the event loop, after the present step has returned.
void Later(std::function<void()> action);

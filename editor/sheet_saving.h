// Saving from the property sheet where the host offers its project store
// (platform/qt/project_store.h): OK stores the project, and a store that
// fails keeps the sheet open, says which file and why, and offers Retry,
// "Save As…" and Cancel.
#pragma once

#include "platform/win_types.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class CSitoraExtension;
class QObject;
class QWidget;

// The host's store, found on the window the sheet opens over.
class CHostStore {
public:
    explicit CHostStore(QWidget* owner);

    bool IsOffered() const { return m_store != nullptr; }
    // The project file as the user knows it.
    QString FileName() const;
    // Why the sheet may not save the project file; empty when it may.
    QString ReadOnlyReason() const;
    // Stores the object's record to path, or to the project file when path
    // is empty; answers the reason of a failure, empty when it is stored.
    QString Store(const QString& path) const;

private:
    QPointer<QObject> m_store;
};

// Asks for a file to save the menu to, starting from current; answers its
// path, or empty text when the user cancels.
using SaveAsFunction = std::function<QString(QWidget* parent, const QString& current)>;
// Replaces the standard file chooser (an empty function restores it), so
// that tests never wait on a real one; answers the function used before.
SaveAsFunction SetSaveAsFunction(SaveAsFunction function);

enum class SaveOutcome {
    Saved,    // the record is stored: the sheet closes
    KeepOpen, // nothing stored; the sheet stays open with all its edits
    Discard,  // the user chose to close the sheet without saving
};

// Stores the sheet's edits until a store succeeds or the user gives up:
// writeBack puts the pages' state into the object before each attempt,
// takeBack restores the object after each failed one, so that the object
// holds either what it held before or what was stored.
SaveOutcome SaveWithChoices(QWidget* sheet, const CHostStore& store, const std::function<void()>& writeBack,
                            const std::function<void()>& takeBack);

// The object set back to a record taken with RecordBytes
// (core/record_bytes.h).
void RestoreRecord(CSitoraExtension& object, const std::vector<BYTE>& record);

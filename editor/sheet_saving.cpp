/*
 * Saves the menu through a store object found among the owner window's children, and lets the user
 * decide what happens when that fails. SaveWithChoices drives it: it writes the changes back,
 * calls the store, and on failure takes them back before asking. The store is reached only by
 * name, through Qt properties and an invokable method, and answers with a reason that is empty on
 * success.
 */
#include "editor/sheet_saving.h"

#include "core/sitora_extension.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "platform/qt/project_store.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace {

using halyard::platform::kProjectStoreFile;
using halyard::platform::kProjectStoreMethod;
using halyard::platform::kProjectStoreName;
using halyard::platform::kProjectStoreReadOnly;

QString StandardSaveAs(QWidget* parent, const QString& current)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), QFileInfo(current).absoluteFilePath(),
                                        QStringLiteral("Menu files (*.hmenu);;All files (*)"));
}

// A static inside the function is made at first use, so it does not depend on the order in which
// other globals are set up.
SaveAsFunction& SaveAs()
{
    static SaveAsFunction s_function = StandardSaveAs;
    return s_function;
}

enum class FailureChoice { Retry, SaveAs, Cancel };

FailureChoice AskAfterFailure(QWidget* parent, const QString& file, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Halyard"),
                    QStringLiteral("The menu could not be saved to %1: %2.").arg(file, reason), QMessageBox::NoButton,
                    parent);
    box.setObjectName(QStringLiteral("saveFailed"));
    QPushButton* retry = box.addButton(QStringLiteral("Retry"), QMessageBox::AcceptRole);
    QPushButton* saveAs = box.addButton(QStringLiteral("Save As\u2026"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    // Escape and the close box count as Cancel, so closing the box never starts another attempt.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == retry)
        return FailureChoice::Retry;
    if (box.clickedButton() == saveAs)
        return FailureChoice::SaveAs;
    return FailureChoice::Cancel;
}

bool ConfirmDiscard(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Halyard"),
                    QStringLiteral("Close the property sheet without saving? The changes made in it are lost."),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("closeWithoutSaving"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

CHostStore::CHostStore(QWidget* owner)
{
    // Only direct children are searched. Without an owner or a match m_store stays null: the names
    // come back empty and Store answers with a reason.
    if (owner != nullptr)
        m_store = owner->findChild<QObject*>(QString::fromLatin1(kProjectStoreName), Qt::FindDirectChildrenOnly);
}

QString CHostStore::FileName() const
{
    return m_store ? m_store->property(kProjectStoreFile).toString() : QString();
}

QString CHostStore::ReadOnlyReason() const
{
    return m_store ? m_store->property(kProjectStoreReadOnly).toString() : QString();
}

QString CHostStore::Store(const QString& path) const
{
    QString reason;
    // A direct call finishes before invokeMethod returns, so reason is filled by then.
    // invokeMethod answers false when the object has no such method, which is reported as a
    // failure too.
    if (!m_store || !QMetaObject::invokeMethod(m_store, kProjectStoreMethod, Qt::DirectConnection,
                                               Q_RETURN_ARG(QString, reason), Q_ARG(QString, path)))
        return QStringLiteral("the program offers no way to store it");
    return reason;
}

SaveAsFunction SetSaveAsFunction(SaveAsFunction function)
{
    SaveAsFunction previous = SaveAs();
    // An empty function brings the standard file dialog back. The previous one is returned so that
    // the caller can restore it.
    SaveAs() = function ? std::move(function) : SaveAsFunction(StandardSaveAs);
    return previous;
}

SaveOutcome SaveWithChoices(QWidget* sheet, const CHostStore& store, const std::function<void()>& writeBack,
                            const std::function<void()>& takeBack)
{
    // The target lasts across attempts: once a file is chosen with Save As, Retry goes to that
    // file, not to the project file.
    QString target; // empty: the project file
    for (;;) {
        writeBack();
        const QString reason = store.Store(target);
        if (reason.isEmpty())
            return SaveOutcome::Saved;
        // Done before any question is asked, so every outcome except Saved leaves with the changes
        // taken back; the next attempt writes them again.
        takeBack();
        const QString shown = target.isEmpty() ? store.FileName() : target;
        switch (AskAfterFailure(sheet, shown, reason)) {
        case FailureChoice::Retry:
            break;
        case FailureChoice::SaveAs:
            target = SaveAs()(sheet, shown);
            // Leaving the file dialog without a name returns to the sheet, with nothing discarded.
            if (target.isEmpty())
                return SaveOutcome::KeepOpen;
            break;
        case FailureChoice::Cancel:
            return ConfirmDiscard(sheet) ? SaveOutcome::Discard : SaveOutcome::KeepOpen;
        }
    }
}

void RestoreRecord(CSitoraExtension& object, const std::vector<BYTE>& record)
{
    // Loading merges the breakpoint map; emptied first, it comes back whole.
    object.m_breakpointData.RemoveAll();
    // Declared before the archive, so it is destroyed after it and outlives the archive that reads
    // from it.
    CMemFile file(record.data(), record.size());
    CArchive archive(&file, CArchive::load);
    object.Serialize(archive);
}

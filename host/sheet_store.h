// The project store that `halyard edit` offers the property sheet (the
// contract is in platform/qt/project_store.h): OK stores the record into
// the project file held for the edit, or, after "Save As…", into the file
// chosen, through the same safe write; a failure goes back to the sheet as
// its reason, and the sheet stays open.
#pragma once

#include "core/sitora_extension.h"
#include "host/project_file.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

namespace halyard::host {

class SheetStore : public QObject {
    Q_OBJECT
public:
    // Offered on window; the record as loaded is before.
    SheetStore(QObject* window, CSitoraExtension& object, ProjectEdit& project, const std::string& path,
               std::vector<BYTE> before);

    Q_INVOKABLE QString store(const QString& path);

    // The file last written, empty when none was.
    const std::string& Written() const { return m_written; }
    // The reason of the last store that failed, empty when the last one did
    // not fail (or none was tried).
    const std::string& LastFailure() const { return m_failure; }

private:
    CSitoraExtension& m_object;
    ProjectEdit& m_project;
    std::string m_path;
    std::vector<BYTE> m_before;
    std::string m_written;
    std::string m_failure;
};

} // namespace halyard::host

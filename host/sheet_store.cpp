/*
 * Offers itself on the window under a fixed object name, with the project path and, when that file
 * cannot be written, the reason as dynamic properties. Each later store call saves the record to
 * the held project or to another file. File, project and memory errors are caught there, so the
 * sheet gets plain text: empty for success, a reason otherwise.
 */
#include "host/sheet_store.h"

#include "core/record_bytes.h"

#include "host/file_access.h"
#include "platform/qt/project_store.h"

#include <QVariant>

#include <new>

namespace halyard::host {

SheetStore::SheetStore(QObject* window, CSitoraExtension& object, ProjectEdit& project, const std::string& path,
                       std::vector<BYTE> before)
    : QObject(window), m_object(object), m_project(project), m_path(path), m_before(std::move(before))
{
    setObjectName(QString::fromLatin1(platform::kProjectStoreName));
    setProperty(platform::kProjectStoreFile, QString::fromStdString(path));
    const std::string why = WhyNotWritable(path);
    if (!why.empty())
        setProperty(platform::kProjectStoreReadOnly,
                    QString::fromStdString(path + " is " + why + ": the changes cannot be saved to it."));
}

QString SheetStore::store(const QString& path)
{
    const std::string chosen = path.toStdString();
    try {
        if (chosen.empty() || m_project.Holds(chosen)) {
            // The record is stored again only when the sheet changed it.
            if (RecordBytes(m_object) != m_before) {
                m_project.Store(m_object);
                // Set only once the store has returned, so a throw leaves the name of the file
                // written before.
                m_written = m_path;
            }
        } else {
            StoreProject(m_object, chosen);
            m_written = chosen;
        }
        m_failure.clear();
        return {};
    } catch (const FileError& error) {
        m_failure = error.Reason();
    } catch (const ProjectError& error) {
        m_failure = error.what();
    } catch (const std::bad_alloc&) {
        m_failure = "not enough memory";
    }
    return QString::fromStdString(m_failure);
}

} // namespace halyard::host

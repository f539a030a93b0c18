#include "editor/host_profile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sys/stat.h>

#include <cerrno>

namespace halyard::editor {

namespace {

// The folder of the per-user stores as QSettings places them, wherever the
// host has pointed them: the folder above the file of a store that no
// application has, named afresh each time, which reads nothing.
QString UserStoreFolder()
{
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("none"));
    return QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
}

// Missing, or a regular file; judged without following a link or opening
// the file, so that a FIFO, a device or a link in its place is refused and
// never read from or written through.
bool MissingOrRegularFile(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

// QSettings reads the application's file and the organization's, and locks
// the first with a file beside it while writing.
bool StoreFilesAreSafe(const QString& organization, const QString& application)
{
    const QString folder = UserStoreFolder();
    const QString file = folder + u'/' + organization + u'/' + application + QStringLiteral(".conf");
    return MissingOrRegularFile(file) && MissingOrRegularFile(file + QStringLiteral(".lock")) &&
           MissingOrRegularFile(folder + u'/' + organization + QStringLiteral(".conf"));
}

} // namespace

std::unique_ptr<QSettings> OpenHostProfile(bool writable)
{
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    if (organization.isEmpty() || application.isEmpty())
        return nullptr;
    if (!StoreFilesAreSafe(organization, application))
        return nullptr;
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organization, application);
    if (settings->status() != QSettings::NoError || (writable && !settings->isWritable()))
        return nullptr;
    return settings;
}

QString GetProfileString(const QString& section, const QString& entry, const QString& fallback)
{
    const std::unique_ptr<QSettings> profile = OpenHostProfile(false);
    if (profile == nullptr)
        return fallback;
    const QVariant value = profile->value(section + u'/' + entry);
    // A missing entry yields an invalid QVariant and ends in fallback; so does a value of another
    // type, such as a string list.
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

void WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    if (const std::unique_ptr<QSettings> profile = OpenHostProfile()) {
        profile->setValue(section + u'/' + entry, value);
        profile->sync();
    }
}

} // namespace halyard::editor

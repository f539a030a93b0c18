/*
 * Opens the host's per-user settings store and reads or writes single text values in it, each
 * under a key of the form section/entry. Both text functions open the store afresh for one call,
 * so they share no state.
 */
#include "editor/host_profile.h"

#include <QCoreApplication>

namespace halyard::editor {

std::unique_ptr<QSettings> OpenHostProfile(bool writable)
{
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    if (organization.isEmpty() || application.isEmpty())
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

// The host application's per-user store: the place where the host keeps
// its own settings, derived from the organization and application names it
// gives its Qt application (the registry key and profile name of the host
// library). The URL history and the page picker's last expanded folder live
// there, shared by every menu object of the host.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace halyard::editor {

// The store, opened for reading and, with writable, for writing as well;
// null when the host has named no organization or application, when the
// store cannot be read (or written), or when its file is anything but a
// regular file or missing (a link, a FIFO): then nothing there is touched.
std::unique_ptr<QSettings> OpenHostProfile(bool writable = true);

// The host library's profile functions: a text value in a section, or
// fallback when there is none or the store cannot be read. Writing ignores
// failures.
QString GetProfileString(const QString& section, const QString& entry, const QString& fallback = QString());
void WriteProfileString(const QString& section, const QString& entry, const QString& value);

} // namespace halyard::editor

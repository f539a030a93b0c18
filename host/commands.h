// The commands of the `halyard` program. Each answers the process's exit
// status: 0 done, 1 failed (the message said why), 2 wrong usage.
#pragma once

#include <string>
#include <vector>

namespace halyard::host {

using Arguments = std::vector<std::string>;

int RunNew(const Arguments& args);
int RunInfo(const Arguments& args);
int RunCopy(const Arguments& args);
int RunTexts(const Arguments& args);
int RunUrl(const Arguments& args);
int RunPreview(const Arguments& args);
int RunPublish(const Arguments& args);
int RunSite(const Arguments& args);
int RunEdit(const Arguments& args);

} // namespace halyard::host

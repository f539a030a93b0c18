// What several commands do alike: preparing their arguments and reading a
// project file into a fresh object.
#pragma once

#include "host/command_line.h"
#include "host/extension_module.h"
#include "host/project_file.h"

#include <string>
#include <vector>

namespace halyard::host {

// Parses the arguments, answers --help, and checks that there are between
// fewest and most operands. Answers an exit status when the command is done
// (help shown, usage wrong), or -1 to go on.
int PrepareCommand(const std::vector<std::string>& args, const std::vector<OptionSpec>& known, size_t fewest,
                   size_t most, const char* usage, ParsedArguments& parsed);

// Loads a project file into the object; warns about bytes after the record.
void LoadProjectWarning(CSitoraExtension& object, const std::string& path);
// The warning alone, for a record loaded otherwise.
void WarnAboutTrailingBytes(const std::string& path, const LoadResult& result);

// Hands a comma-separated publish-folder list ("js|js,pdf|files") over with
// SetPublishFolders, as the host does before it asks for texts.
void HandOverFolders(CSitoraExtension& object, const std::string& list);

// Reads a whole decimal int; answers false for anything else.
bool ParseInt(const std::string& text, int& value);

} // namespace halyard::host

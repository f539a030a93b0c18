/*
 * Holds the steps that commands share around their real work: checking arguments, loading a record
 * with a warning about leftover bytes, and converting texts into the object's types. A command
 * calls the argument step first and goes on only when it answers a negative number.
 */
#include "host/command_support.h"

#include "host/project_file.h"

#include <charconv>
#include <iostream>

namespace halyard::host {

int PrepareCommand(const std::vector<std::string>& args, const std::vector<OptionSpec>& known, size_t fewest,
                   size_t most, const char* usage, ParsedArguments& parsed)
{
    std::vector<OptionSpec> withHelp = known;
    withHelp.push_back({"--help"});
    std::string problem;
    if (!ParseArguments(args, withHelp, parsed, problem))
        return UsageError(usage, problem);
    // Tested before the operand counts, so --help works without the operands a command requires;
    // an unknown option beside it is still an error.
    if (parsed.Has("--help")) {
        std::cout << usage;
        return kExitOk;
    }
    if (parsed.operands.size() < fewest)
        return UsageError(usage, "too few arguments");
    if (parsed.operands.size() > most)
        return UsageError(usage, "too many arguments");
    return -1;
}

void LoadProjectWarning(CSitoraExtension& object, const std::string& path)
{
    WarnAboutTrailingBytes(path, LoadProject(object, path));
}

void WarnAboutTrailingBytes(const std::string& path, const LoadResult& result)
{
    if (result.trailingBytes > 0)
        ReportWarning(path + ": " + std::to_string(result.trailingBytes) +
                      " bytes after the menu record are ignored");
}

void HandOverFolders(CSitoraExtension& object, const std::string& list)
{
    CStringArray folders;
    for (const std::string& entry : SplitList(list))
        folders.Add(CString::FromUtf8(entry));
    object.SetPublishFolders(folders);
}

bool ParseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    // A leading minus is accepted, but a plus sign or a space is not. For "12x" parsing stops at
    // the x and the answer is false although value already holds 12, so use value only after true.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

} // namespace halyard::host

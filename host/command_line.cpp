/*
 * Turns a command's argument list into options and operands, and prints messages to standard error
 * so that standard output carries only results. Parsing works from the caller's list of known
 * options and stops at the first problem, which it hands back as text. The caller then decides
 * what to print, usually through the usage helper, whose return value serves as the exit status.
 */
#include "host/command_line.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace halyard::host {

void ReportError(const std::string& message)
{
    std::cerr << "halyard: " << message << "\n";
}

void ReportWarning(const std::string& message)
{
    std::cerr << "halyard: warning: " << message << "\n";
}

int UsageError(const std::string& usage, const std::string& problem)
{
    if (!problem.empty())
        ReportError(problem);
    std::cerr << usage;
    return kExitUsage;
}

// An option that takes no value is stored with an empty text, so a flag that was given answers ""
// and only an absent option answers nullopt.
std::optional<std::string> ParsedArguments::Value(const std::string& option) const
{
    const auto found = options.find(option);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

bool ParseArguments(const std::vector<std::string>& args, const std::vector<OptionSpec>& known,
                    ParsedArguments& parsed, std::string& problem)
{
    bool onlyOperands = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!onlyOperands && arg == "--") {
            onlyOperands = true;
            continue;
        }
        // A dash followed by a digit makes an operand, so "-5" can be passed as a number without
        // "--" before it. A lone "-" is an operand too.
        const bool negativeNumber = arg.size() > 1 && arg[0] == '-' && std::isdigit(static_cast<unsigned char>(arg[1]));
        if (onlyOperands || arg.size() < 2 || arg[0] != '-' || negativeNumber) {
            parsed.operands.push_back(arg);
            continue;
        }
        const auto option = std::find_if(known.begin(), known.end(), [&](const OptionSpec& o) { return o.name == arg; });
        if (option == known.end()) {
            problem = "unknown option " + arg;
            return false;
        }
        // Checked before the emplace below, which would silently keep the first value.
        if (parsed.Has(arg)) {
            problem = arg + " is given twice";
            return false;
        }
        std::string value;
        if (option->takesValue) {
            if (i + 1 >= args.size()) {
                problem = arg + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like: "--bitmap --json" gives --bitmap
            // the value "--json".
            value = args[++i];
        }
        parsed.options.emplace(arg, value);
    }
    return true;
}

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> entries;
    if (text.empty())
        return entries;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        entries.push_back(text.substr(start, comma - start));
    // The rest after the last comma is always an entry, so "a,,b" gives "a", "" and "b", and "a,"
    // gives "a" and "".
    entries.push_back(text.substr(start));
    return entries;
}

} // namespace halyard::host

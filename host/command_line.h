// Small helpers shared by the commands: usage texts, messages and option
// parsing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace halyard::host {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// "halyard: " and the message, on standard error.
void ReportError(const std::string& message);
void ReportWarning(const std::string& message);

// Prints the usage on standard error and answers kExitUsage.
int UsageError(const std::string& usage, const std::string& problem);

struct OptionSpec {
    std::string name;     // "--force"
    bool takesValue = false;
};

// Options (leading "--", each given at most once) and plain operands.
struct ParsedArguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> operands;
    bool Has(const std::string& option) const { return options.count(option) != 0; }
    std::optional<std::string> Value(const std::string& option) const;
};

// Answers false and names the problem for an unknown or repeated option, or
// one that lacks its value.
bool ParseArguments(const std::vector<std::string>& args, const std::vector<OptionSpec>& known,
                    ParsedArguments& parsed, std::string& problem);

// Splits "a,b,c" at commas; an empty text gives no entries.
std::vector<std::string> SplitList(const std::string& text);

} // namespace halyard::host

// Texts from a project or site file as the program prints them: quotes,
// backslashes and control characters escaped, so that a caption or an
// attribute can never forge a line of the report or drive the terminal.
#pragma once

#include <string>
#include <string_view>

namespace halyard::host {

enum class Escapes {
    // \uXXXX for control characters and lone surrogates.
    Json,
    // \xXX for control characters; a lone surrogate shows as U+FFFD.
    Outline,
};

// Appends text as UTF-8 with quotes, backslashes and control characters
// escaped.
void AppendEscaped(std::string& out, std::u16string_view text, Escapes style);

} // namespace halyard::host

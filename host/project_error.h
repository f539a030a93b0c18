// The one error type of the program's commands.
#pragma once

#include <stdexcept>

namespace halyard::host {

// A failure that the user sees as one sentence naming the file.
class ProjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace halyard::host

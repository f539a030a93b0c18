// Tests that run the built `halyard` program as a person would: each test
// gets a scratch folder of its own, in which the program runs.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace halyard::test {

struct ProgramRun {
    int status; // the exit status, or -1 when the program did not exit
    std::string out;
    std::string err;
};

std::string Slurp(const std::filesystem::path& path);

// Starts the program with the arguments in folder, its output going to
// stdout.txt and stderr.txt there; limitBytes, when given, caps its
// address space first. Answers the process id.
pid_t StartHalyard(const std::vector<std::string>& args, const std::filesystem::path& folder,
                   unsigned long long limitBytes = 0);
// Waits for the process to end: its exit status, or -1.
int WaitForExit(pid_t pid);

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path In(const std::string& name) const { return m_dir / name; }

    // Runs `halyard ARGS` through the shell in the scratch folder; the
    // environment text (NAME=value ...) goes before the command.
    ProgramRun Halyard(const std::string& args, const std::string& environment = "") const;
    // Runs a shell script in the scratch folder, with $H naming the program.
    ProgramRun Shell(const std::string& script) const;

    std::filesystem::path m_dir;
};

} // namespace halyard::test

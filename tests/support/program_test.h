// Tests that run the built `halyard` program as a person would: each test
// gets a scratch folder of its own, in which the program runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace halyard::test {

struct ProgramRun {
    int status; // the exit status, or -1 when the program did not exit
    std::string out;
    std::string err;
};

std::string Slurp(const std::filesystem::path& path);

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

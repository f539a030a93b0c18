// The module inside a host with no Qt of its own names the application it
// makes, so that its per-user store (the URL history, the page picker's
// last folder) opens in the user's configuration folder; a host's own
// application keeps the host's names.
#include "support/program_test.h"

#include <gtest/gtest.h>

namespace {

class ModuleApplication : public halyard::test::ProgramTest {
protected:
    halyard::test::ProgramRun PlainHost(const std::string& option)
    {
        return Shell("XDG_CONFIG_HOME=\"$PWD/config\" QT_QPA_PLATFORM=offscreen '" HALYARD_BINARY_DIR
                     "/bin/halyard_plain_host' '" HALYARD_BINARY_DIR "/lib/libhalyard.so' " +
                     option);
    }
};

TEST_F(ModuleApplication, AHostWithoutQtGetsTheModulesNamesAndStore)
{
    const halyard::test::ProgramRun run = PlainHost("");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "application made by the host: no\norganization: Halyard\napplication: halyard\nstore: " +
                           In("config/Halyard/halyard.conf").string() + "\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(ModuleApplication, AHostsOwnApplicationKeepsItsNames)
{
    const halyard::test::ProgramRun run = PlainHost("--own");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "application made by the host: yes\norganization: Host Maker\napplication: host app\nstore: " +
                           In("config/Host Maker/host app.conf").string() + "\n");
    EXPECT_EQ(run.err, "");
}

} // namespace

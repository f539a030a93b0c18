// `halyard edit` read through the AT-SPI bus, as a screen reader reads it:
// on an X server and a message bus of the test's own (Debian's xvfb,
// dbus-x11, at-spi2-core and python3-pyatspi), tests/editor/read_sheet_over_atspi.py
// walks the sheet's accessible tree and presses Cancel over the bus.
#include "support/program_test.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

using halyard::test::ReadHexFixture;
using halyard::test::Slurp;

namespace {

constexpr int kSkipped = 77;

class SheetOverAtSpi : public halyard::test::ProgramTest {
protected:
    void SetUp() override
    {
        if (std::system("command -v xvfb-run >/dev/null && command -v dbus-launch >/dev/null && "
                        "test -x /usr/bin/python3 && test -x /usr/libexec/at-spi-bus-launcher") != 0)
            GTEST_SKIP() << "xvfb-run, dbus-launch, Debian's python3 or at-spi2-core is missing "
                            "(scripts/setup.sh --test installs them): the sheet is not read over the AT-SPI bus";
        ProgramTest::SetUp();
        const halyard::test::Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
        std::ofstream(In("menu.hmenu"), std::ios::binary)
            .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
};

TEST_F(SheetOverAtSpi, TheTreeThePreviewAndTheButtonsReadAsAScreenReaderHearsThem)
{
    const std::string script = std::string(HALYARD_FIXTURES) + "/editor/read_sheet_over_atspi.py";
    // The editor keeps its settings in a folder of the test's own.
    const std::string command = "cd '" + m_dir.string() + "' && mkdir -p config && XDG_CONFIG_HOME='" +
                                m_dir.string() + "/config' xvfb-run -a -e xvfb.err -s '-screen 0 1024x768x24' " +
                                "dbus-launch --exit-with-x11 /usr/bin/python3 '" + script +
                                "' '" HALYARD_BINARY_DIR "/bin/halyard' menu.hmenu >atspi.out 2>atspi.err";
    int status = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        status = std::system(command.c_str());
        if (Slurp(In("xvfb.err")).find("Xvfb failed to start") == std::string::npos)
            break;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::string said = Slurp(In("atspi.err"));
    if (code == kSkipped)
        GTEST_SKIP() << said;
    EXPECT_EQ(code, 0) << said << Slurp(In("atspi.out"));
}

} // namespace

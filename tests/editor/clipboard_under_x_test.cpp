// Paste against a real X clipboard whose owner lists the menu format and
// never sends the data: Qt gives up after its timeout and answers empty
// data, which Paste reports as a clipboard that did not deliver. The check
// runs inside the test program on an X server of its own (xvfb-run, the xcb
// platform); on the offscreen platform it is skipped.
#include "editor/menu_clipboard.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::string kOwner = HALYARD_BINARY_DIR "/bin/halyard_silent_clipboard_owner";

TEST(ClipboardOnX, AnOwnerThatNeverSendsTheDataDidNotDeliver)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "runs on an X server, started by ClipboardUnderX";
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t owner = ::fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        ::dup2(out[1], 1);
        ::execl(kOwner.c_str(), kOwner.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    char line[16] = {};
    ASSERT_GT(::read(out[0], line, sizeof(line) - 1), 0);
    ASSERT_EQ(std::string(line), "owner\n");

    QElapsedTimer timer;
    timer.start();
    CMenuBarItemArray items;
    EXPECT_THROW(PasteMenuFromClipboard(items), ClipboardNoAnswer);
    EXPECT_GE(timer.elapsed(), kUnansweredAfterMs);
    EXPECT_TRUE(items.IsEmpty());

    ::kill(owner, SIGTERM);
    ::waitpid(owner, nullptr, 0);
    ::close(out[0]);
}

TEST(ClipboardUnderX, AnOwnerThatNeverSendsTheDataDidNotDeliver)
{
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        GTEST_SKIP() << "already on an X server";
    if (std::system("command -v xvfb-run >/dev/null") != 0 || ::access(kOwner.c_str(), X_OK) != 0)
        GTEST_SKIP() << "xvfb-run or the X clipboard owner is missing (scripts/setup.sh installs xvfb)";
    const std::string command = "xvfb-run -a -s '-screen 0 640x480x24' env QT_QPA_PLATFORM=xcb '" +
                                std::string(HALYARD_BINARY_DIR) +
                                "/bin/halyard_tests' --gtest_filter=ClipboardOnX.* 2>&1";
    std::string output;
    int status = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        output.clear();
        FILE* run = ::popen(command.c_str(), "r");
        ASSERT_NE(run, nullptr);
        char buffer[4096];
        while (std::fgets(buffer, sizeof(buffer), run) != nullptr)
            output += buffer;
        status = ::pclose(run);
        if (output.find("Xvfb failed to start") == std::string::npos)
            break;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

} // namespace

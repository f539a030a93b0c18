// Runs `halyard preview` and `halyard info --bitmap` on real files.
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "support/program_test.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using halyard::test::ProgramRun;
using halyard::test::Slurp;

namespace {

// Runs the built program's preview and info commands on a real menu file and judges them by exit
// status, printed messages and the decoded PNG. Every test starts from the menu.hmenu that SetUp
// creates in m_dir. The tests tell two failures apart: status 1 for a path that cannot be written,
// status 2 for arguments that make no sense.
class PreviewCommand : public halyard::test::ProgramTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first. A failed ASSERT here makes GoogleTest skip the test body, so
        // no test runs without its menu.
        ProgramTest::SetUp();
        ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    }

    // A file that is missing or cannot be decoded gives a null QImage of size 0 by 0, so the
    // callers' size checks catch it.
    QImage Png(const std::string& name) const { return QImage(QString::fromStdString((m_dir / name).string()), "PNG"); }

    int MinimumHeight() const
    {
        // The height comes from the program's own JSON, not from a constant. Broken JSON or a
        // missing key ends as 0.
        const ProgramRun info = Halyard("info --json menu.hmenu");
        return QJsonDocument::fromJson(QByteArray::fromStdString(info.out))
            .object()["minimumSize"]
            .toObject()["height"]
            .toInt();
    }
};

} // namespace

TEST_F(PreviewCommand, WritesTheBarAtTheMinimumHeightOrTheGivenSize)
{
    const ProgramRun run = Halyard("preview menu.hmenu bar.png");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("bar.png"), std::string::npos) << run.out;
    const QImage bar = Png("bar.png");
    const int height = MinimumHeight();
    // Stops on that 0 before the height is used for a size and a pixel position.
    ASSERT_GT(height, 20);
    EXPECT_EQ(bar.size(), QSize(600, height));
    EXPECT_EQ(bar.pixel(0, 0), qRgb(0xD3, 0xD3, 0xD3)) << "the border";
    // Ten pixels from the right edge at half height lies inside the border and clear of the links.
    EXPECT_EQ(bar.pixel(590, height / 2), qRgb(0xF5, 0xF5, 0xF5)) << "the background";

    // The width of 300 is below the breakpoint of 480. Row 79 is the last of the 80 rows.
    ASSERT_EQ(Halyard("preview --width 300 --height 80 --dpi 120 --breakpoint 480 menu.hmenu sized.png").status, 0);
    const QImage sized = Png("sized.png");
    EXPECT_EQ(sized.size(), QSize(300, 80));
    EXPECT_EQ(sized.pixel(150, 79), qRgb(255, 255, 255)) << "the surface below the bar";

    // A default-constructed directory_iterator is the end of the range.
    const auto leftovers = std::count_if(fs::directory_iterator(m_dir), {}, [](const fs::directory_entry& entry) {
        return entry.path().filename().string().find(".tmp-") != std::string::npos;
    });
    EXPECT_EQ(leftovers, 0);
}

TEST_F(PreviewCommand, UnwritablePathFailsWithOneAndNamesIt)
{
    const ProgramRun run = Halyard("preview menu.hmenu no/such/folder/bar.png");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no/such/folder/bar.png: cannot be written"), std::string::npos) << run.err;

    // A folder already holds the output name, and it must still be a folder after the failed run.
    fs::create_directories(m_dir / "taken.png");
    const ProgramRun folder = Halyard("preview menu.hmenu taken.png");
    EXPECT_EQ(folder.status, 1) << folder.err;
    EXPECT_TRUE(fs::is_directory(m_dir / "taken.png"));
}

TEST_F(PreviewCommand, WrongNumbersAreUsageErrors)
{
    // Each run has one bad value. All share bar.png, so the single check after the loop covers
    // them all.
    for (const char* args : {"--width 0", "--width wide", "--height -3", "--dpi 0", "--breakpoint x"}) {
        const ProgramRun run = Halyard(std::string("preview ") + args + " menu.hmenu bar.png");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find("usage: halyard preview"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(m_dir / "bar.png"));
}

TEST_F(PreviewCommand, InfoWritesTheToolboxBitmap)
{
    // The usual text is still printed when a bitmap is asked for.
    const ProgramRun run = Halyard("info --bitmap tool.png menu.hmenu");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Halyard"), std::string::npos);
    EXPECT_EQ(Png("tool.png").size(), QSize(16, 16));
    EXPECT_EQ(Halyard("info --bitmap no/such/tool.png menu.hmenu").status, 1);
}

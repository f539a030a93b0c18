// The per-user store when its file is not a regular file: a link to a file
// elsewhere, or a FIFO. The URL history then serves the open dialog only,
// the page picker's last folder is neither read nor written, and nothing
// is read from, written to or written through what lies there.
#include "editor/history_combo.h"
#include "editor/host_profile.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace halyard::test;

// Watches a FIFO while it lives: whenever someone has it open for reading,
// it opens the other end (so that a blocked reader goes on, seeing the end
// of its data) and remembers it.
class FifoWatch {
public:
    // The thread starts in the body, when the path and both flags are already set. It works
    // through this, so the object has to stay in place while the thread runs.
    explicit FifoWatch(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_thread = std::thread([this] {
            while (!m_stop) {
                // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody has it
                // open for reading. A valid descriptor therefore means that there is a reader.
                const int end = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (end >= 0) {
                    m_opened = true;
                    ::close(end);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~FifoWatch()
    {
        // The flag must be set before join(), or the loop would never end and join() would wait
        // forever.
        m_stop = true;
        m_thread.join();
    }
    bool Opened() const { return m_opened; }

private:
    QByteArray m_path;
    // Both flags are shared between the watching thread and the test's thread, hence atomic.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // The marker keeps a missing file apart from an empty one, so neither can pass for the
    // expected contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The parameter says what lies in the store's place: "link" is a symbolic link to a decoy, "fifo"
// a FIFO, and "lock fifo" a FIFO at the store's name plus ".lock", with no store file made. The
// decoy is written in each case.
class SettingsStore : public ::testing::TestWithParam<const char*> {
protected:
    QString Folder() const { return m_settings.Path() + u'/' + QCoreApplication::organizationName(); }
    // The path QSettings uses on Unix for these two names. If it differed, the tests would set
    // their obstacle beside the store and prove nothing.
    QString StorePath() const { return Folder() + u'/' + QCoreApplication::applicationName() + QStringLiteral(".conf"); }
    QString DecoyPath() const { return m_settings.Path() + QStringLiteral("/decoy.txt"); }

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Folder()));
        QFile decoy(DecoyPath());
        ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
        decoy.write(kDecoy);
        decoy.close();
        const QByteArray store = QFile::encodeName(StorePath());
        const std::string kind = GetParam();
        if (kind == "link") {
            ASSERT_EQ(::symlink(QFile::encodeName(DecoyPath()).constData(), store.constData()), 0);
        } else if (kind == "fifo") {
            ASSERT_EQ(::mkfifo(store.constData(), 0600), 0);
        } else {
            ASSERT_EQ(::mkfifo((store + ".lock").constData(), 0600), 0);
        }
    }

    // Runs action with the FIFO, if there is one, watched.
    bool ReadsTheFifo(const std::function<void()>& action)
    {
        const std::string kind = GetParam();
        if (kind == "link") {
            action();
            return false;
        }
        // The watch begins before action runs. Without it, code that opened the FIFO for reading
        // would block and the test would hang instead of failing.
        FifoWatch watch(kind == "fifo" ? StorePath() : StorePath() + QStringLiteral(".lock"));
        action();
        return watch.Opened();
    }

    void ExpectNothingTouched()
    {
        EXPECT_EQ(Contents(DecoyPath()), QByteArray(kDecoy));
        const std::string kind = GetParam();
        struct stat status {};
        if (kind == "link") {
            // lstat looks at the link itself. stat would follow it and report the decoy, a regular
            // file.
            ASSERT_EQ(::lstat(QFile::encodeName(StorePath()).constData(), &status), 0);
            EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link was replaced";
        } else if (kind == "fifo") {
            ASSERT_EQ(::lstat(QFile::encodeName(StorePath()).constData(), &status), 0);
            EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the FIFO was replaced";
        }
    }

    // Valid store contents under the very section and key the tests ask for, so reading through
    // the link would give this entry and be noticed.
    static constexpr char kDecoy[] = "[URL_History]\nURL_History0=http://planted.org|\n";
    TempSettings m_settings;
};

TEST_P(SettingsStore, HistoryServesTheOpenDialogOnly)
{
    CHistoryCombo combo;
    const bool read = ReadsTheFifo([&] {
        combo.LoadHistory(CString(u"URL_History"));
        // The list must still work in memory: the typed address becomes its only item although
        // there is no store to save it to.
        combo.setEditText(QStringLiteral("http://typed.org"));
        EXPECT_EQ(combo.AddToHistory(), 0);
    });
    EXPECT_FALSE(read) << "the FIFO was opened";
    // An empty section and a closed key show that the combo kept no hold on the store.
    EXPECT_EQ(Utf8(combo.m_strSection), "");
    EXPECT_FALSE(combo.m_key.IsOpen());
    ASSERT_EQ(combo.count(), 1) << "nothing is loaded from the decoy";
    EXPECT_EQ(combo.itemText(0), QStringLiteral("http://typed.org"));
    ExpectNothingTouched();
}

TEST_P(SettingsStore, LastExpandedFolderIsNeitherReadNorWritten)
{
    QString read;
    const bool opened = ReadsTheFifo([&] {
        // Writes first, so that a write going through the link would change the decoy, which the
        // last check compares.
        halyard::editor::WriteProfileString(QStringLiteral("Settings"), QStringLiteral("LastExpanded"),
                                            QStringLiteral("Company"));
        // Asks for the key the decoy holds. Getting the default "none" back shows that the decoy
        // was not read.
        read = halyard::editor::GetProfileString(QStringLiteral("URL_History"), QStringLiteral("URL_History0"),
                                                 QStringLiteral("none"));
    });
    EXPECT_FALSE(opened) << "the FIFO was opened";
    EXPECT_EQ(read, QStringLiteral("none"));
    ExpectNothingTouched();
}

INSTANTIATE_TEST_SUITE_P(Store, SettingsStore, ::testing::Values("link", "fifo", "lock fifo"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "lock fifo" becomes lock_fifo.
                             std::string name = info.param;
                             for (char& c : name)
                                 c = c == ' ' ? '_' : c;
                             return name;
                         });

} // namespace

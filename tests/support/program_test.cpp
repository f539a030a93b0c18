/*
 * Runs the built program in a child process and hands back its exit status and captured output.
 * Halyard and Shell go through system() and block until the end, then read both output files.
 * StartHalyard forks and returns at once, so its process id must go to WaitForExit before the
 * files are complete. Both routes write stdout.txt and stderr.txt in the working folder, and a
 * later run there replaces an earlier one's output.
 */
#include "support/program_test.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace halyard::test {

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

pid_t StartHalyard(const std::vector<std::string>& args, const fs::path& folder, unsigned long long limitBytes)
{
    static const char program[] = HALYARD_BINARY_DIR "/bin/halyard";
    // Between fork and exec the child only makes system calls.
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // Both paths are built before the fork because allocating in the child could block on a lock
    // that another thread held when the process was copied.
    const std::string out = (folder / "stdout.txt").string();
    const std::string err = (folder / "stderr.txt").string();
    const rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // Set in the child, so the test process keeps its own limit; 0 leaves the inherited one.
    if (limitBytes != 0)
        ::setrlimit(RLIMIT_AS, &limit);
    ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    // The output files are opened before this, so a relative folder still resolves against the
    // parent's directory. A failed chdir or execv ends in status 127.
    if (::chdir(folder.c_str()) == 0)
        ::execv(program, argv.data());
    ::_exit(127);
}

int WaitForExit(pid_t pid)
{
    int raw = 0;
    if (::waitpid(pid, &raw, 0) != pid)
        return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

void ProgramTest::SetUp()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test runs going on at the same time out of each other's folders.
    m_dir = fs::temp_directory_path() /
            ("halyard-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
}

void ProgramTest::TearDown()
{
    fs::remove_all(m_dir);
}

ProgramRun ProgramTest::Halyard(const std::string& args, const std::string& environment) const
{
    const fs::path out = m_dir / "stdout.txt";
    const fs::path err = m_dir / "stderr.txt";
    // Paths are quoted but args is not, so the shell splits and expands it. The environment text
    // stands right before the program, which limits its assignments to that one command.
    const std::string command = "cd '" + m_dir.string() + "' && " + environment + " '" HALYARD_BINARY_DIR
                                "/bin/halyard' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return ProgramRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

ProgramRun ProgramTest::Shell(const std::string& script) const
{
    const fs::path file = m_dir / "script.sh";
    // The temporary stream closes at the end of this statement, so the script is on disk before sh
    // opens it.
    std::ofstream(file) << "H='" HALYARD_BINARY_DIR "/bin/halyard'\nexport H\n" << script << "\n";
    const fs::path out = m_dir / "stdout.txt";
    const fs::path err = m_dir / "stderr.txt";
    const std::string command = "cd '" + m_dir.string() + "' && sh ./script.sh >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    const int raw = std::system(command.c_str());
    return ProgramRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

} // namespace halyard::test

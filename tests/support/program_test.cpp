#include "support/program_test.h"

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

void ProgramTest::SetUp()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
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
    const std::string command = "cd '" + m_dir.string() + "' && " + environment + " '" HALYARD_BINARY_DIR
                                "/bin/halyard' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return ProgramRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

ProgramRun ProgramTest::Shell(const std::string& script) const
{
    const fs::path file = m_dir / "script.sh";
    std::ofstream(file) << "H='" HALYARD_BINARY_DIR "/bin/halyard'\nexport H\n" << script << "\n";
    const fs::path out = m_dir / "stdout.txt";
    const fs::path err = m_dir / "stderr.txt";
    const std::string command = "cd '" + m_dir.string() + "' && sh ./script.sh >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    const int raw = std::system(command.c_str());
    return ProgramRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

} // namespace halyard::test

// Running a piece of a test in a child process whose address space may
// grow by only so much, so that an allocation beyond it fails there and
// not in the test program.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <functional>

namespace halyard::test {

// The address space the process holds now, in bytes.
inline std::size_t AddressSpaceInUse()
{
    unsigned long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Runs body in a forked child limited to its current address space plus
// headroom; answers the child's exit status (body's answer), or -1 when it
// ended otherwise (a signal, an escaped exception).
inline int RunWithMemoryHeadroom(std::size_t headroom, const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        const rlim_t limit = AddressSpaceInUse() + headroom;
        const rlimit bounds{limit, limit};
        ::setrlimit(RLIMIT_AS, &bounds);
        int status = 125;
        try {
            status = body();
        } catch (...) {
            status = 126;
        }
        std::fflush(nullptr);
        ::_exit(status);
    }
    int raw = 0;
    if (::waitpid(pid, &raw, 0) != pid)
        return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

} // namespace halyard::test

// Forked children for tests that need a second process: one holding a lock,
// or writing at the same time as another.
#pragma once

#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testchild {

// A pipe used as a signal between processes: one byte per signal.
class Signal {
public:
    Signal() { (void)::pipe2(fds_, O_CLOEXEC); }
    ~Signal()
    {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Give(int count = 1) const
    {
        for (char c = 0; count-- > 0;)
            (void)::write(fds_[1], &c, 1);
    }
    void Take() const
    {
        char c;
        (void)::read(fds_[0], &c, 1);
    }

private:
    int fds_[2] = {-1, -1};
};

// Runs `body` in a forked child that exits with its result (1 when it
// throws); never returns in the child.
inline pid_t Start(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int result = 1;
        try {
            result = body();
        } catch (...) {
        }
        ::_exit(result);
    }
    return pid;
}

// The child's exit code, or -1 when it did not exit normally.
inline int Wait(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testchild

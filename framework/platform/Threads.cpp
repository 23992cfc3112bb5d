#include "framework/platform/Threads.h"

#include <atomic>
#include <memory>
#include <pthread.h>
#include <sched.h>

namespace platform {

std::thread StartBeside(std::function<void()> work)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const bool known = sched_getaffinity(0, sizeof allowed, &allowed) == 0;
    cpu_set_t others = allowed;
    const int here = sched_getcpu();
    if (here >= 0 && here < CPU_SETSIZE)
        CPU_CLR(here, &others);
    // The thread takes back the process's processors only once it has been
    // placed: the caller's restriction must not come after it.
    auto placed = std::make_shared<std::atomic_flag>();
    std::thread thread([placed, allowed, known, work = std::move(work)] {
        placed->wait(false);
        if (known)
            sched_setaffinity(0, sizeof allowed, &allowed);
        work();
    });
    if (known && CPU_COUNT(&others) > 0)
        pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
    placed->test_and_set();
    placed->notify_one();
    return thread;
}

}  // namespace platform

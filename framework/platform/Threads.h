// Threads the programs start beside their main thread.
#pragma once

#include <functional>
#include <thread>

namespace platform {

// Starts `work` on a thread of its own that begins on another processor
// than the caller's, and may then run on any processor the process may use.
// A new thread otherwise often waits on the caller's processor until the
// caller is preempted or the scheduler moves it, which on a virtual machine
// can take several milliseconds: work started to run beside the caller would
// run after it. With a single processor it starts as any thread does.
std::thread StartBeside(std::function<void()> work);

}  // namespace platform

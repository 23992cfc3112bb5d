// Work a start window does for the windows it opens, once the program has
// fallen idle after the window's first paint: one step per turn of the
// event loop, so that the start is not delayed and a click that comes
// meanwhile waits at most for the step under way.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class QWidget;

namespace fanunits {

// One step of the work: run once, or, for work done in parts so that none
// holds up a click for long, run at every turn until it returns true.
class IdleStep {
public:
    template <class Work>
    IdleStep(Work work)  // implicit: a step is written as its work
    {
        if constexpr (std::is_same_v<std::invoke_result_t<Work&>, bool>)
            part_ = std::move(work);
        else
            part_ = [work = std::move(work)]() mutable {
                work();
                return true;
            };
    }
    // Does the next part; true when the work is done.
    bool operator()() { return part_(); }

private:
    std::function<bool()> part_;
};

// Runs `steps` in order after `form`'s first paint, each once the events
// pending before it have been handled and no window is modal (one the user
// opened meanwhile: the steps go on once it has closed). A step that fails
// is left: what it prepares is made again, and its failure told, where it
// is needed. Until the last step has run, `form` has a child object named
// kIdleSteps.
void AfterFirstIdle(QWidget& form, std::vector<IdleStep> steps);
inline constexpr char kIdleSteps[] = "IdleSteps";

}  // namespace fanunits

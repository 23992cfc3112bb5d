// Work a start window does for the windows it opens, once the program has
// fallen idle after the window's first paint: one step per turn of the
// event loop, so that the start is not delayed and a click that comes
// meanwhile waits at most for the step under way.
#pragma once

#include <functional>
#include <vector>

class QWidget;

namespace fanunits {

// Runs `steps` in order after `form`'s first paint, each once the events
// pending before it have been handled and no window is modal (one the user
// opened meanwhile: the steps go on once it has closed). A step that fails
// is left: what it prepares is made again, and its failure told, where it
// is needed. Until the last step has run, `form` has a child object named
// kIdleSteps.
void AfterFirstIdle(QWidget& form, std::vector<std::function<void()>> steps);
inline constexpr char kIdleSteps[] = "IdleSteps";

}  // namespace fanunits

// Running a window's handler so that a failure it raises is told to the
// user, never thrown into the event loop.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace controls {

// The message of a failure; without one the failure's own text is shown.
using FailureText = std::function<QString(const std::exception& failure)>;

// Runs `handler`; a failure it raises is shown in a message on `owner`
// (ShowMessage) with the text `describe` makes of it. Returns false after a
// failure.
bool Guard(QWidget* owner, const std::function<void()>& handler, const FailureText& describe = {});

}  // namespace controls

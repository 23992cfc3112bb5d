// The frame every unit program's start window has: a main window with a
// minimise button, 1024 x 768 pixels at the top-left corner of the screen,
// in the suite's window colour.
#pragma once

class QWidget;

namespace unitwindows {

void ShapeStartWindow(QWidget& window);

}  // namespace unitwindows

// The frame every unit program's start window has: a main window with a
// minimise button, 1024 x 768 pixels at the top-left corner of the screen,
// in the suite's window colour.
#pragma once

class QColor;
class QLabel;
class QWidget;

namespace unitwindows {

void ShapeStartWindow(QWidget& window);

// How much higher a start window fitted to a 768 pixel screen with its
// taskbar lays out the controls under its logo.
inline constexpr int kLowScreenRise = 84;
// Lays a start window out for such a screen: the logo a sixth smaller at
// the top, the panel's controls under it `by` pixels higher, the panel and
// the window as much lower. Called once, before the window is shown.
void RaiseUnderLogo(QWidget& window, QWidget& panel, QLabel& logo, int by = kLowScreenRise);

// The flow charts of the catalogue start windows: a bar or mark filled with
// `colour`, its text white (the colour kept as the "paintColour" property),
// and the chart's other captions grey. Palettes, not style sheets: a chart
// paints some fifty bars and marks at every opening and hover, and a style
// sheet is parsed and its widget polished anew each time.
void PaintChartMark(QWidget& widget, const QColor& colour);
void GreyChartCaptions(QWidget& chart);

}  // namespace unitwindows

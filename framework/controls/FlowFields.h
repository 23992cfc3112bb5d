// A flow shown in the user's unit: a field in m³/h and one in l/s in the
// same place, only the one of the user's unit shown, and the unit's label.
#pragma once

class QGridLayout;
class QLabel;
class QWidget;

namespace controls {

// A line of `grid`: the caption in column 0, the two fields side by side in
// column 1 and the unit in column 2.
void AddFlowLine(QGridLayout* grid, int row, QLabel* caption, QWidget* m3h, QWidget* ls, QLabel* unit);
// Shows the field of the unit (`ls`: l/s, else m³/h), hides the other and
// names the unit.
void ShowFlowUnit(bool ls, QWidget* m3h, QWidget* inLs, QLabel* unit);

}  // namespace controls

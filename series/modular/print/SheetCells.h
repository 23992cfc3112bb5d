// The texts of a framed sheet of the technical part as a table: where each
// caption, value and unit stands relative to the sheet's top. The sheets
// differ only in their tables; DrawCells draws any of them.
#pragma once

#include "printing/PrintCanvas.h"

#include <QString>

#include <vector>

class TFrm_Impressions;
class TDM1;

namespace modular::print {

struct Cell {
    enum Kind { Left, Right, RightUnderlined };  // Left: starts at x; Right: ends at x
    Kind kind = Left;
    double x = 0;
    int dy = 0;
    QString text;
    // A Left text with an end (> x) is set smaller, when it is longer, to
    // end there: a long caption stays clear of its value.
    double end = 0;
};
using Cells = std::vector<Cell>;

// "Caption :" of key at (x, dy).
Cell Caption(TDM1& dm, const char* key, double x, int dy);

// A framed sheet: the frame from x 30 to 450, `height` units high, the
// title in bold at (35, start + 3), then the cells in the font left as it
// was (Arial 8 regular). Leaves the lines at start + `advance`.
void DrawSheet(TFrm_Impressions& form, int start, int height, int advance, const QString& title, const Cells& cells);

}  // namespace modular::print

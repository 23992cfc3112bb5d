// Small drawing steps the fan pages share: Arial fonts, framed boxes, box
// titles and texts that must stay inside their cell.
#pragma once

#include "printing/PrintCanvas.h"

#include <QString>

namespace singleflow {

// Arial of `size` points, black, regular or bold.
void ArialFont(printing::PrintCanvas& c, double size, bool bold = false);
// A box: its frame (black pen `width`, filled white), then pen 1 for the
// lines inside it.
void Frame(printing::PrintCanvas& c, double x1, double y1, double x2, double y2, int width = 2);
// A box's title: `text` upper-cased in Arial 10 bold at (x, y); the font
// is Arial 8 regular afterwards.
void Title(printing::PrintCanvas& c, const QString& text, double x, double y);
// The size, at most `size` and not below 5 points, at which `text` in Arial
// is no wider than `width` device units: a long translation shrinks rather
// than run into the next cell.
double FittingSize(const QString& text, double size, bool bold, int width);
// `text` at (x, y) in the current font, made smaller when it would pass
// grid x `right`, and cut with "…" there when it still does; the font is
// restored afterwards.
void TextInCell(printing::PrintCanvas& c, double x, double y, double right, const QString& text);
// `text` centred in the cell from x1 to x2 with its top at y, made smaller
// (and cut with "…") when it is wider than the cell.
void CentredInCell(printing::PrintCanvas& c, double x1, double x2, double y, const QString& text);

}  // namespace singleflow

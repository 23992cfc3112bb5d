// The description memo: splits a description text into the lines that a
// word-wrapping text box 695 pixels wide shows in Arial at 11 pixels (8 pt
// at 96 dots per inch). The text's own line breaks stay line breaks; a line
// too long for the box wraps at the last blank that fits, and a word longer
// than the box is cut where the box ends. Widths are measured with the
// design metrics of Liberation Sans, which has Arial's, so that a text
// always wraps the same way and the page breaks that depend on it with it.
#pragma once

#include <QString>
#include <QStringList>

namespace printing {

class DescriptionMemo {
public:
    static constexpr int WidthPixels = 695;
    static constexpr int FontPixels = 11;

    // Every line of the memo, trailing blanks removed; empty lines included.
    // A block may narrow the memo to `width` pixels.
    static QStringList Lines(const QString& text, int width = WidthPixels);
    // The lines a block prints: of the first 30 lines of the memo, those
    // that are not empty (a line of blanks is empty), in order.
    static QStringList CountedLines(const QString& text, int width = WidthPixels);
    // Width of a line in the memo's font, pixels.
    static double LineWidth(const QString& line);
};

}  // namespace printing

// One line of text drawn into a box as QPainter::drawText(box, flags, text)
// draws it with Qt::TextSingleLine | Qt::TextDontClip, the same glyphs at
// the same places, from a layout set once per text, font and device
// resolution and kept for the next time the text recurs (the labels,
// headings and units of every page, in this document and the next). Qt's
// drawText sets every text anew: it shapes it and lays out its line on each
// call.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>

class QFont;
class QPainter;
class QRectF;

namespace printing {

class KeptTextLine;

// The kept layout of `text` in the painter's font on the painter's device,
// made on the first call; none where the text is one Qt's drawText would set
// otherwise than a plain line allows (line or tab characters, right-to-left
// scripts, an underlined font, a painter laid out right to
// left) or off the application's thread: the caller draws such a text with
// QPainter::drawText.
KeptTextLine* KeptLine(QPainter& painter, const QString& text);

// Draws a kept line into `box` with `flags` (Qt::AlignLeft, AlignRight,
// AlignHCenter with AlignTop, AlignBottom, AlignVCenter) in the painter's pen,
// under the painter's transformation.
void DrawKeptLine(QPainter& painter, const KeptTextLine& line, const QRectF& box, int flags);

// The width of the text as QFontMetricsF(font, device).horizontalAdvance
// gives it, measured once.
double KeptLineWidth(KeptTextLine& line, const QFont& font, const QPainter& painter);

// The number of kept layouts (tests: they are forgotten when the fonts the
// application can use change).
std::size_t KeptLineCount();

}  // namespace printing

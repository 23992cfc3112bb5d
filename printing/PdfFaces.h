// What Qt's PDF engine asks of a face when it embeds it, answered once per
// process instead of once per document.
//
// When a painter on a PDF ends, Qt's engine embeds a subset of every face the
// document used. For each face it looks up all 65,536 character codes (to map
// the subset's glyphs back to their characters) and loads every glyph it
// embeds through FreeType's hinting interpreter at the size of the face's em.
// Neither depends on the document: it is most of the time a document of two
// or three pages takes. `ReuseFaceLookups`, called just before the painter
// ends, gives each subset an engine that answers those two questions from
// what this process has already asked of the face, and passes every other
// question to the face's own engine. The document written is the same.
#pragma once

class QPainter;

namespace printing {

// Before `painter.end()` on a PDF device; does nothing on any other device.
void ReuseFaceLookups(QPainter& painter);

}  // namespace printing

// What Qt's PDF engine works out anew in every document, done once per
// process: what it asks of a face when it embeds it, and the JPEG it makes
// of a picture.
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

class QImage;
class QPainter;
class QRectF;

namespace printing {

// Before `painter.end()` on a PDF device; does nothing on any other device.
void ReuseFaceLookups(QPainter& painter);

// Qt's engine writes an opaque picture as a JPEG it encodes at every
// document. Called just before `painter.drawImage(target, image)`, this
// writes the picture as the engine would, from the JPEG this process made of
// the same image (the same pixels: Qt's cache key of the image), so the
// engine finds it written. It leaves to the engine whatever it would not
// write as JPEG (a lossless or grey document, a picture with transparency)
// and does nothing on any device but a PDF.
void ReuseJpegOf(QPainter& painter, const QRectF& target, const QImage& image);

}  // namespace printing

// Printing tests: a printing form on a data module without databases, with
// settings in a temporary folder, and the outside tools that read a PDF back.
#pragma once

#include "framework/DM1.h"
#include "printing/Impressions.h"
#include "printing/PrintCanvas.h"
#include "tests/support/TestEnv.h"
#include "programs/PlafoQV/Profile.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

struct PrintingFixture {
    testenv::TempRoot root;
    TDM1 dm{profiles::PlafoQV(), TDM1::Environment{root.path() + "/programs/PlafoQV/", root.appDataDir(), false}};
    TFrm_Impressions form{dm};

    // A one-page PDF of the picture stretched into `place` and of what
    // `more` draws after it.
    template <class More>
    QString PdfOfPicture(const QString& name, const printing::CanvasPicture& picture, const printing::DeviceRect& place,
                         More more)
    {
        const QString pdf = root.file(name);
        form.SetPdfChannel(pdf);
        form.PrintDocument([&] {
            printing::PrintCanvas& c = form.Canvas();
            c.BeginDoc();
            c.StretchDraw(place, picture);
            more(c);
            c.EndDoc();
        });
        return pdf;
    }
};

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Runs a command-line tool and returns its standard output; nothing when the
// tool is not installed or fails.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments);
bool HasTools(const QStringList& programs);

// A word of a PDF page as pdftotext -bbox reads it, in points from the
// page's top-left corner.
struct PdfWord {
    int page = 0;  // 1 for the first page
    double x1 = 0, y1 = 0, x2 = 0;
    QString text;
    double y2 = 0;
};
// Every word of `pdf`; none when pdftotext is missing.
std::vector<PdfWord> PdfWords(const QString& pdf);
// The words on the line of `value` (same page, same top) that stand left of
// it, in reading order.
std::vector<PdfWord> WordsLeftOf(const std::vector<PdfWord>& words, const PdfWord& value);
// The pairs of words of one page whose boxes cover each other (by more than
// a hair: the boxes of two lines in a row touch), as "a <-> b (page n)".
QStringList OverlappingWords(const std::vector<PdfWord>& words);
// The words of `page` that do not lie inside `frame` (points), as
// "word (page n)".
QStringList WordsOutside(const std::vector<PdfWord>& words, int page, const QRectF& frame);

// What is wrong with the curve names of the noise-rating chart on `page`
// (its bands read "63" ... "8000"): a name of `expected` missing or
// printed twice, a name that stands where the curves run (between the
// middles of "63" and "8000"), two names less than a line apart. Empty
// when all is well.
QStringList NoiseRatingNameFaults(const std::vector<PdfWord>& words, int page, const QStringList& expected);

namespace printing {
class RecordingCanvas;
}
// The page numbers "k / N" that the page headers of a recorded document
// show, in order.
QStringList HeaderPageNumbers(const printing::RecordingCanvas& r);

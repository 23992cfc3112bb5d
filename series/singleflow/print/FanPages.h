// The printed pages of one single-flow fan, on landscape pages addressed as
// a grid of 300 × 200 units: the data sheet (motor, limits, working point,
// for EC fans the calibration, and the curve graph), the sound level page
// (room, spectra and the noise-rating chart), the drawing page, and the
// one-line CSV file of the ordering system. The data sheet and the sound
// page share the header band and the footer.
//
// Every page draws on the page its caller has begun and neither begins nor
// ends one. They read a snapshot of the detail window (FanDocument), taken
// when the offer dialog opens, and the offer header the dialog stored.
#pragma once

#include "fanunits/Candidates.h"
#include "printing/PageGrid.h"
#include "printing/blocks/OfferContext.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace printing {
class PrintCanvas;
}

namespace singleflow {

// What the sound page prints, as the detail window shows it: the four
// spectra (9 cells: the bands 63 .. 8000 Hz and the unit), their titles and
// total lines, the fan and the point of the sound calculation (flow in the
// user's unit, static pressure in Pa).
struct SoundSheet {
    std::array<QStringList, 4> grids;  // power, A power, pressure, A pressure
    std::array<QString, 4> titles, totals;
    QString designation, code, flow, pressure;
};

// The fan of the open detail window: a copy of its candidate record.
struct FanDocument {
    std::optional<fanunits::VAZ_fans> ac;
    std::optional<fanunits::TECM_fans> ec;
    bool noDutyPoint = true;
    bool ls = false;  // flows in l/s
    SoundSheet sound;
    QString Code() const { return ac ? ac->id : ec ? ec->id : QString(); }
    QString Name() const { return ac ? ac->nom : ec ? ec->nom : QString(); }
};

// Where a page notes what it left out (a picture that cannot be read):
// the offer dialog tells the user once the document is written.
struct PageNotes {
    QStringList warnings;
    void Add(const QString& warning)
    {
        if (!warnings.contains(warning))
            warnings << warning;
    }
};

// The grid of the fan pages: 300 units across the page, 200 down, in
// single precision; set on the canvas, whose grid-unit calls then use it.
printing::PageGrid FanPageGrid(int pageWidth, int pageHeight);
void SetFanPageGrid(printing::PrintCanvas& c);

// A flow of a record as printed: in l/s the text read as a number, divided
// by the single-precision 3.6 and rounded; in m³/h the text itself. Throws
// num::ConversionError for a text that is no number while in l/s.
QString PrintedFlow(const QString& m3h, bool ls);

// The contact line of the header: with the customer database, first name
// and last name, or, without first name, form of address and last name;
// without it the last name alone.
QString ContactLine(bool crm, const QString& firstName, const QString& form, const QString& lastName);

// The header band (grid rows 6 to 24): logo and company address, customer,
// contact and user, subject, reference and date. A logo that cannot be read
// is left out and noted; the rest of the band is drawn.
void PrintEnteteFichePDF(printing::PrintCanvas& c, const printing::OfferContext& offer, PageNotes& notes);
// The two footer lines at grid rows 192 and 194, in Arial 6.
void PrintPiedFichePDF(printing::PrintCanvas& c, TDM1& dm);

// The data sheet of the document's fan (AC or EC), with its curve graph.
void PrintFicheACPDF(printing::PrintCanvas& c, const printing::OfferContext& offer, const FanDocument& fan,
                     PageNotes& notes);
void PrintFicheECMPDF(printing::PrintCanvas& c, const printing::OfferContext& offer, const FanDocument& fan,
                      PageNotes& notes);
// The curve graphs into the device rectangle of the data sheet's curve box.
void PrintCourbeACPDF(printing::PrintCanvas& c, TDM1& dm, const FanDocument& doc, const printing::DeviceRect& box);
void PrintCourbeECMPDF(printing::PrintCanvas& c, TDM1& dm, const FanDocument& doc, const printing::DeviceRect& box);

// The sound level page; the room of the test-room settings, the spectra of
// the snapshot and the noise-rating chart. A room picture that cannot be
// read is left out and noted.
void PrintNiveauSonorePDF(printing::PrintCanvas& c, const printing::OfferContext& offer, const SoundSheet& sound,
                          bool ls, PageNotes& notes);
void PrintCourbeNRPDF(printing::PrintCanvas& c, TDM1& dm, const printing::DeviceRect& box,
                      const QStringList& pressure);

// The drawing area of the drawing page on a page of w × h device units:
// from (70, 70), inside both the page's width and its height less the
// margins, in the drawing's proportions of 297 × 210.
printing::DeviceRect DrawingArea(int pageWidth, int pageHeight);
// The fan's drawing file (Drawings/<code>.wmf, or the picture found in its
// place), empty when it has none or its code is no plain file name.
QString FanDrawingFile(const TDM1& dm, const FanDocument& fan);
// The drawing page: the fan's drawing and the line "Printed by ..." under
// it; a fan without drawing leaves the page empty.
void PrintPlanFanPDF(printing::PrintCanvas& c, const printing::OfferContext& offer, const FanDocument& fan);

// The lines of the fan's "_IdBase.csv": the ordering system's code of the
// fan on `now`, quantity 1, the designation, not mounted.
QStringList FanCsvLines(const FanDocument& fan, const QDateTime& now);
// Writes FileNamePath + "_IdBase.csv" (no option file: an old one of the
// same name is removed). Throws printing::PrintError when it cannot.
void ExportFanCSV(const QString& FileNamePath, const FanDocument& fan, const QDateTime& now);

// The document choices of the offer dialog, in their order.
enum class FanDocumentKind { DataSheet = 0, Sound = 1, Drawing = 2, All = 3 };
// The pages of a choice, each on its own page from the canvas' current one
// (the document is open): data sheet, sound level page, drawing; "all"
// without duty point leaves the sound page out, and for a fan without
// drawing the drawing page (no empty page ends the document).
void PrintFanDocument(printing::PrintCanvas& c, const printing::OfferContext& offer, const FanDocument& fan,
                      FanDocumentKind kind, PageNotes& notes);

}  // namespace singleflow

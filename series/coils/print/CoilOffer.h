// The coil program's documents: the one-page offer or technical sheet
// (header, series description, coil data sheet, for an offer the price
// block, footer), followed by a landscape page with the catalogue coil's
// drawing when it has one, and the CSV line of the catalogue coil.
#pragma once

#include "series/coils/rules/CoilDocument.h"

#include "printing/blocks/OfferContext.h"

#include <QString>

#include <functional>
#include <optional>

class TDM1;
class TFrm_Impressions;

namespace coils::print {

// Where the documents take the coil from: the coil window installs it;
// nothing while it shows no result.
using CoilDocumentSource = std::function<std::optional<CoilDocument>()>;
void SetCoilDocumentSource(CoilDocumentSource source);
// The coil of the documents; throws printing::PrintError when the program
// has no coil to print.
CoilDocument CurrentCoilDocument();

// The page header: logo, version line, title (`choix` and the program's
// name), the customer box, the coil's designation and the application.
// Leaves the running lines at 106.
void PrintEntetePDF(TFrm_Impressions& form, const printing::OfferContext& offer, const CoilDocument& doc,
                    const QString& choix);
// The whole document of kind `nochoix` (0 offer, 1 technical sheet) titled
// `choix` on the form's channel. The portrait page is the document's only
// numbered page ("1 / 1"); the drawing page follows when a catalogue coil
// with a drawing is chosen.
void PrintOffrePDF(TFrm_Impressions& form, const printing::OfferContext& offer, const CoilDocument& doc,
                   const QString& choix, int nochoix);
// The drawing of a catalogue coil: its CODEID in the Drawings folder;
// empty when there is none (or no catalogue coil).
QString CoilDrawing(const TDM1& dm, const CoilDocument& doc);
// FileNamePath + "_IdBase.csv" with the catalogue coil's article line;
// nothing for a free geometry.
void ExportOffreCSV(const printing::OfferContext& offer, const CoilDocument& doc, const QString& FileNamePath);

// The fault of the catalogue coil's row in the coil catalogue (no row, a
// code that is no article code, a price that is no number) that refuses
// its documents, as a message naming the coil and the file; empty for a
// free geometry or a sound row. The entry points below throw it.
QString CoilPriceFault(const TDM1& dm, const CoilDocument& doc);

// The two entry points the offer dialogs call (printing/output).
void CoilOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                     bool GRAPHLOT6);
void CoilOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);

}  // namespace coils::print

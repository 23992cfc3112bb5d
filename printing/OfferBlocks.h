// The page printers of the Plafo offer that frame its pages: the page
// header, the description blocks, the electric heater block, the
// production block with its bar code, and the price section's lists and
// price block. Positions are grid units of the offer page layout; every
// printer takes the line `start` where its block begins and leaves
// LigneSuivante and LigneBloc on the first free line below it.
#pragma once

#include "printing/PlafoOffer.h"

#include <QString>

class TFrm_Impressions;
struct MySING;

namespace printing {

// ---- Header and description blocks (HeaderBlocks.cpp) ----------------------------------------
// The page header from `start` (10 on every page): the print logo (user's
// `logopathPrint`, else Drawings/logoPrint), the version line, the second
// logo (Drawings/logoZOV), the title `choix` + the program name, the box
// with customer, contact, subject, reference, date, author and page "k / n",
// and the box with the unit's label and weight. Next line `start` + 90.
// A logo that cannot be read abandons the document (PrintError).
void PrintEntetePDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int start);
// The same header with `model` in bold in its second box instead of the
// unit's label and weight (the pages of the external coil module).
void PrintEntetePDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int start,
                    const QString& model);
// The unit's description in a frame without title.
void PrintDescriptionPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The control-box description under the title "txt0666" (`nochoix` does
// not change the block).
void PrintCB4PDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int nochoix);
// The metal casing's description under the title "txt0787".
void PrintCasingPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int nochoix);
// The electric heater block of the pre-heater ("KWin") or post-heater
// ("KWout") record: title, description "<code>Ext" and the working data
// (velocity, pressure drop, inlet and outlet temperature, power). Nothing,
// and the lines unchanged, when the record's pressure drop is not above 0.
void PrintKWPDF(TFrm_Impressions& form, const PlafoOffer& offer, const MySING& MonKW, int start);

// ---- Production block and bar code (ProductionBlock.cpp) --------------------------------------
// Lines of a production list of `rows` article codes in three columns: the
// rows / 3, rounded up.
int ArticleCodeLines(int rows);
// The title "txt0354" in bold at (35, start + 3) and the article codes of
// `rows` (cells 0) in three columns at x 35, 175 and 310, down the first
// column first, one line of 8 from line start + 12.
void PrintArticleCodes(TFrm_Impressions& form, const QVector<QStringList>& rows, int start);
// The production block: title "txt0354", the article codes of the price
// grid in three columns (x 35, 175, 310), the electric supply lines of
// table AlimKW for the model and its number of electric heaters, and a red
// warning when heaters add supply lines.
void PrintProductionPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The quality-control code as a Code 39 bar code in a frame 30 units high.
void PrintBarCodeQCPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);

// ---- Price section (PricePages.cpp) --------------------------------------------------------------
// Prices are shown when the offer asks for the detail and is not a
// technical data sheet; they are multiplied by the offer's net factor.
bool PricesShown(const TDM1& dm);
// The net total of a price grid as its list prints it: the sum of its
// article prices times the net factor, each rounded to the user's decimals.
QString NetTotal(const TDM1& dm, const offer::PriceGrid& grid);
// The article lines of the unit's price grid (`nbre` rows with a code).
void PrintDetailPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int nbre);
// The same list for another price grid (the external coil module's).
void PrintDetailPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, const offer::PriceGrid& grid,
                        int start, int nbre);
// The chosen base articles (`basestatus` "base") or options ("option"),
// `nbre` entries with a quantity; another status prints the frame and the
// headings only.
void PrintOptionsPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int nbre,
                     const QString& basestatus);
// The price block: gross or net price, discount, payment, delivery,
// validity and comments of the offer header. A technical data sheet shows
// only the comments (nothing at all without them).
void PrintPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The price block of another price grid (the external coil module's): its
// net total with the offer's discount and terms, without comments, also on
// a technical data sheet (the driver leaves it out there). Next line
// `start` + 34.
void PrintPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, const offer::PriceGrid& grid, int start);

}  // namespace printing

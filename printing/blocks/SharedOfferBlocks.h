// The blocks that every program's offer calls: the page header, the framed
// description notes, the electric heater block, the electric supply, the
// production list with its bar code, the price section's lists and price
// block, the IRS detail and the drawing page, with the lengths and
// weights of the price table. Positions are grid units of the offer page
// layout; every block takes the line `start` where it begins and leaves
// LigneSuivante and LigneBloc on the first free line below it; none starts
// a page itself: page breaks are the driver's.
//
// A block reads the offer context (data module and clock) and the grid,
// model key, code or text it prints as arguments; what a series computes
// (its label line, its heater count, its drawing) is its offer's to pass.
#pragma once

#include "printing/Impressions.h"
#include "printing/blocks/OfferContext.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QSqlQuery;
class TDM1;
struct MySING;

namespace printing {

// ---- Small drawing helpers of the blocks (BlockText.cpp) ---------------------------------------
// A value that ends at grid x `right`: right-aligned, top-aligned in a box
// 40 units wide and one line high.
void RightText(PrintCanvas& c, double right, double y, const QString& text);
// The width of `text` in `font`, device units (CertificateCommon.cpp).
double TextWidth(const CanvasFont& font, const QString& text);
// A text centred in the column from x1 to x2, top-aligned at y.
void CenteredText(PrintCanvas& c, double x1, double x2, double y, const QString& text);
// The head of a framed block under its frame: the title in bold at
// (35, start + 3) and the description lines below it at x 35, as a titled
// framed text block places them (FramedBlock); leaves the font Arial 8
// regular.
void BlockHead(TFrm_Impressions& form, int start, const QString& title, const QStringList& lines);
// "Label :" of a translation key.
QString LabelOf(TDM1& dm, const QString& key);
// A flow in m³/h as printed: divided by the form's flow divisor, rounded.
QString FlowText(const TFrm_Impressions& form, double m3h);
// A picture of the program's Drawings folder given by its bitmap name; the
// installation's pictures come as SVG drawings of the same base name. The
// bitmap's path when neither exists, so that the message names it.
QString ProgramPicture(const TDM1& dm, const QString& bitmapName);
// ProgramPicture, looked up once per document.
QString DocumentPicture(const OfferContext& offer, const QString& bitmapName);
// The print logo: the user's `logopathPrint`, else the program's logoPrint;
// looked up once per document.
QString PrintLogo(const OfferContext& offer);
// A date as the document's language writes it (dm.LangueId, not the
// computer's locale): English and French 05/03/2024, Dutch 05-03-2024,
// German 05.03.2024; another language as English.
QString DocumentDate(const TDM1& dm, const QDate& date);

// ---- Header and description blocks (HeaderBlocks.cpp) ----------------------------------------
// The page header from `start` (10 on every page): the print logo (user's
// `logopathPrint`, else Drawings/logoPrint), the version line, the second
// logo (Drawings/logoZOV), the title `choix` + the program name, the box
// with customer, contact, subject, reference, date, author and page "k / n",
// and the box with `model` in bold (the unit's label and weight, or the
// label of the part the page is about). Next line `start` + 90.
// A logo that cannot be read abandons the document (PrintError).
void PrintEntetePDF(TFrm_Impressions& form, const OfferContext& offer, const QString& choix, int start,
                    const QString& model);
// The top of a page header from line `s`: the print logo, the version
// line, the second logo (Drawings/logoZOV) when asked, and the title
// `choix` + the program's series caption in bold, ending at x 385 beside
// the second logo, else at x 450.
void PrintHeadingTop(TFrm_Impressions& form, const OfferContext& offer, const QString& choix, int s, bool secondLogo);
// "Version 1.0 - 03/07/2024" of the page headers: the program's short
// version and its file's date; a part that cannot be read is left out.
QString VersionLine(TDM1& dm);
// The header's box of the customer and the offer from line `top`, `height`
// high: company (caption `companyLabel`), contact (CRM: with first name or
// form of address, fax and telephone), subject, reference (caption
// `referenceLabel`), date, author and page "k / n", on the lines top + 4,
// + 12, + 20, + 28, as the last offer stored them. `plainCrmLabels` writes
// the CRM fax and telephone captions as "Fax :" and "Tel :" in every language.
void PrintCustomerBox(TFrm_Impressions& form, const OfferContext& offer, int top, int height,
                      const QString& companyLabel, const QString& referenceLabel, bool plainCrmLabels = false);
// The metal casing's description under the title "txt0787" (`nochoix`
// does not change the block).
void PrintCasingPDF(TFrm_Impressions& form, const OfferContext& offer, int start, int nochoix);
// Which description an electric heater block prints: "<code>Ext" (the
// Plafo series) or the record's code itself (Orvex ZH YK, Tovira).
enum class HeaterDescription { Extended, OfCode };
// The description key of heater record `MonKW`: what the block prints and
// what the driver's page test must count.
QString KWDescriptionKey(const MySING& MonKW, HeaterDescription description);
// The electric heater block of the pre-heater ("KWin") or post-heater
// ("KWout") record: title, description (KWDescriptionKey) and the working
// data (velocity, pressure drop, inlet and outlet temperature, power).
// Nothing, and the lines unchanged, when the record's pressure drop is not
// above 0.
void PrintKWPDF(TFrm_Impressions& form, const OfferContext& offer, const MySING& MonKW, int start,
                HeaterDescription description = HeaterDescription::Extended);

// ---- Electric supply (SupplyAndDrawing.cpp) --------------------------------------------------------
// The page printers read through statements the data module keeps
// (TDM1::SeriesStatement), prepared once and dropped before their
// connection closes; each read is finished after use, so that no read
// stays open on the database.
// The row of AlimKW for a model key and a heater count.
struct AlimKWRow {
    int NbreAlim = 0;  // 0 when the table has no row
    QString AlimV1, AlimA1, AlimProt1;
    QString AlimV2, AlimA2, AlimProt2;
};
AlimKWRow ReadAlimKW(const TDM1& dm, const QString& modele, int heaters);
// The row for the heaters' count, and their fan type and voltage when given.
AlimKWRow ReadAlimKW(const TDM1& dm, const QString& modele, const ElectricHeaters& heaters);
// The supply block's two headlines (the second one empty when there is
// one supply, the first one empty for a combination the table does not know).
struct SupplyHeadlines {
    QString first, second;
};
SupplyHeadlines SupplyHeadlinesOf(TDM1& dm, int heaters, int supplies, bool preFitted, bool postFitted);
SupplyHeadlines SupplyHeadlinesOf(TDM1& dm, const ElectricHeaters& heaters, int supplies);
// The electric supply block of model `modele` with its heaters: one or two
// supplies with voltage, current and protection. Next line `start` + 44.
void PrintAlimentationPDF(TFrm_Impressions& form, const OfferContext& offer, const QString& modele,
                          const ElectricHeaters& heaters, int start);

// ---- Production block and bar code (ProductionBlock.cpp) --------------------------------------
// Lines of a production list of `rows` article codes in three columns: the
// rows / 3, rounded up.
int ArticleCodeLines(int rows);
// The title "txt0354" in bold at (35, start + 3) and the article codes of
// `rows` (cells 0) in three columns at x 35, 175 and 310, down the first
// column first, one line of 8 from line start + 12. With `skipUnlabelled`
// a row whose label (cell 1) is empty keeps its place but prints nothing.
void PrintArticleCodes(TFrm_Impressions& form, const QVector<QStringList>& rows, int start,
                       bool skipUnlabelled = false);
// The production block: title "txt0354", the article codes of `grid` in
// three columns (x 35, 175, 310), the electric supply lines of table AlimKW
// for the model and its number of electric heaters, and a red warning when
// heaters add supply lines.
// How a series writes its production block: only the rows with a label
// (their places kept), the unit's own supply line also when the table gives
// no single supply for a unit without heaters, the second supply at
// `secondSupplyX`, and the red warning of the heaters' extra supplies.
struct ProductionLayout {
    bool labelledRowsOnly = false;
    bool ownLineWithoutHeaters = false;
    int secondSupplyX = 230;
    bool extraSupplyWarning = true;
};
void PrintProductionPDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& grid,
                        const QString& modele, const ElectricHeaters& heaters, int start,
                        const ProductionLayout& layout = {});
// The quality-control code as a Code 39 bar code in a frame 30 units high.
void PrintBarCodeQCPDF(TFrm_Impressions& form, const QString& codeQC, int start);

// ---- Price section (PricePages.cpp) --------------------------------------------------------------
// Prices are shown when the offer asks for the detail and is not a
// technical data sheet; they are multiplied by the offer's net factor.
bool PricesShown(const TDM1& dm);
// The net total of a price grid as its list prints it: the sum of its
// article prices times the net factor, each rounded to the user's decimals.
QString NetTotal(const TDM1& dm, const offer::PriceGrid& grid);
// The discount line of the price block: "25 % (2 pieces)", "25 % (1 piece)",
// "25 %" without a quantity, "2 pieces" without a discount, nothing without
// either. Without a singular `piece` one piece takes the plural.
QString DiscountText(const QString& discount, const QString& quantity, const QString& pieces,
                     const QString& piece = QString());
// The caption of that line: "Discount" when a discount is given, else
// "Quantity" (the line then holds the quantity alone).
QString DiscountCaption(TDM1& dm, const QString& discount);
// What an offer's article list may place differently: the caption of the
// code column, where the frame ends and the next line begins below the
// last row.
struct DetailListStyle {
    const char* codeKey = "txt0471";
    int frameBelow = 30;
    int next = 34;
};
// The article lines of a price grid (`nbre` rows with a code).
void PrintDetailPrixPDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& grid,
                        int start, int nbre, const DetailListStyle& style = {});
// The chosen base articles (`basestatus` "base") or options ("option"),
// `nbre` entries with a quantity; another status prints the frame and the
// headings only.
// What a program's list may print differently: with `zeroAsText`, an
// article whose total is not above 0 shows "txt0714" in place of its price
// (a net-priced option "(txt0108) txt0714"); `list` places the code
// column's caption, the frame and the next line as an article list may.
struct OptionsTableStyle {
    bool zeroAsText = false;
    DetailListStyle list = {};
};
void PrintOptionsPDF(TFrm_Impressions& form, const OfferContext& offer, int start, int nbre,
                     const QString& basestatus, const OptionsTableStyle& style = {});
// The price block: gross or net price, discount, payment, delivery,
// validity and comments of the offer header. A technical data sheet shows
// only the comments (nothing at all without them).
void PrintPrixPDF(TFrm_Impressions& form, const OfferContext& offer, int start);
// What an offer may place differently in its price block: the frame's
// height with the first or the second comment line, the room left below
// the frame, and the validity under the discount (label x 35, value x 110)
// instead of under the terms.
struct PriceBlockLayout {
    int heightOneComment = 40;
    int heightTwoComments = 48;
    int gapBelow = 4;
    bool validityLeft = false;
};
void PrintPrixPDF(TFrm_Impressions& form, const OfferContext& offer, int start, const PriceBlockLayout& layout);
// The price block of another price grid (an external module's): its net
// total with the offer's discount and terms, without comments, also on a
// technical data sheet (the driver leaves it out there). Next line
// `start` + 34.
void PrintPrixPDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& grid, int start);

// ---- IRS elements (IrsDetail.cpp) ------------------------------------------------------------------
// One printed row of the IRS block: the element's article code and its
// dimensions A to D, as stored.
struct IrsRow {
    QString id, a, b, c, d;
    bool operator==(const IrsRow&) const = default;
};
// Every IRS element of model `modele` (table singularites, in table order),
// once per chosen base article and then once per chosen option that is that
// element (entries with a quantity, as the offer's lists print them).
QVector<IrsRow> ChosenIrsRows(const OfferContext& offer, const QString& modele);
// The page reserve of the IRS block: the height of its frame, 106, and 8
// more for every row beyond ten, so that the block ends above the page limit
// (and the notes at the foot of the price page).
int IrsDetailReserve(const OfferContext& offer, const QString& modele);
// True when one of the model's IRS elements is among the chosen base
// articles or options.
bool CheckIRSinOption(const OfferContext& offer, const QString& modele);
// The IRS detail block (reserve IrsDetailReserve); leaves the lines 110
// below `start`, 8 more for every row beyond ten.
void PrintDetailIRS(TFrm_Impressions& form, const OfferContext& offer, const QString& modele, int start);

// ---- Drawing page and unit size (SupplyAndDrawing.cpp) -------------------------------------------
// The drawing `planwmf` of the Drawings folder (a plain file name; ".wmf"
// names stand for the SVG drawing of the same name) stretched over the
// current page within 8 mm of its edges, with the line naming the program,
// its version and the date at its foot. A drawing that is missing or
// cannot be read abandons the document (PrintError).
// `programName` is how the line names the program; empty: the text of the
// program's caption key.
void PrintPlanPDF(TFrm_Impressions& form, const OfferContext& offer, const QString& planwmf, int footerX = 80,
                  const QString& programName = {});
// Length of a part of model `modele`, mm: the larger of the sums of LONG
// over the price rows of the model key with each of the two drawing numbers.
float GetTaille(const TDM1& dm, const QString& modele, int nodessin1, int nodessin2);
// Weight of a part, kg: the sum of POIDS over the rows of the three drawing numbers.
float GetPoids(const TDM1& dm, const QString& modele, int nodessin1, int nodessin2, int nodessin3);

}  // namespace printing

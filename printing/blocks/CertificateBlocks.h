// The certificate pages of an offer and what they share: the ecodesign
// information sheet read from table CertifLOT6 and the energy-performance
// (EPB) sheet read from table CertifPEB, each for the unit's article code,
// with the header, title, cells and wrapped texts that a series' own
// certificate pages draw with too. Each is a portrait page of its own that
// the driver opens; the pages do not count in NoPage and keep their own
// line positions.
//
// Positions are grid units of the offer page layout. A "cell" is a
// rectangle filled with the current brush and drawn with the current pen,
// 3 device units inside its box on every side, so that neighbouring cells
// keep a white gap between them.
#pragma once

#include "printing/Impressions.h"
#include "printing/blocks/OfferContext.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace printing {

// ---- Shared by the certificate pages (CertificateCommon.cpp) ------------------------------------

// Band colours of the certificate tables: the light grey of a button face
// and silver.
inline const QColor ButtonFace(240, 240, 240);
inline const QColor Silver(192, 192, 192);
// The band of logical line `index` (0: button face, 1: silver, ...).
QColor BandColour(int index);

// What a value cell shows when its value could not be computed.
inline const QString NoValue = QStringLiteral("-");

// The unit's article code and label: cells 0 and 1 of the first row of the
// unit's price grid.
QString UnitArticle(const offer::PriceGrid& unitGrid);
QString UnitLabel(const offer::PriceGrid& unitGrid);

// One row of a certificate table, its columns by name (as the table names
// them) with their texts; a null column reads as an empty text. Empty
// (Found() false) when the table has no row for the key.
class CertificateRow {
public:
    // The row of `table` ("CertifLOT6", "CertifPEB") whose CODEID is `code`.
    static CertificateRow Select(const TDM1& dm, const QString& table, const QString& code);
    // The first row of `table` whose column `keyColumn` ("CODEID" or
    // "TYPEHR") is `key`.
    static CertificateRow SelectBy(const TDM1& dm, const QString& table, const QString& keyColumn,
                                   const QString& key);
    bool Found() const { return found_; }
    QString Text(const QString& column) const;
    // A Boolean column: none when the row or the value is missing.
    std::optional<bool> Flag(const QString& column) const;

private:
    bool found_ = false;
    QHash<QString, QVariant> values_;  // column names in upper case
};

// The text of translation key `Txt` in the user's language, empty when the
// program does not know the key.
QString GetTranslatedStr(TDM1& dm, const QString& Txt);
// Yes or no in the user's language ("txt0086", "txt0087").
QString BoolToTranslatedStr(TDM1& dm, bool Val);
// The current type in words: direct current true, alternating false;
// "Continu"/"Alternatif" in French (2), "Gelijkstroom"/"Wisselstroom" in
// Dutch (3), "DC"/"AC" in every other language.
QString BoolToCourant(bool Val, int IdLangue);

// The header of a certificate page from line L: the print logo (user's
// `logopathPrint`, else the program's logoPrint) stretched into
// 50..182 × L+11..L+40 with white transparent, and the user's four address
// lines in Arial 8, right-aligned in 250..430 at L+12, L+20, L+28, L+36.
// A logo that cannot be read abandons the document (PrintError).
void PrintCertificateHeader(TFrm_Impressions& form, const OfferContext& offer, int L);
// The title box of a certificate page: a white cell 50..430 × L..L+20 and
// `title` in Arial 18 bold, centred both ways in it.
void PrintCertificateTitle(TFrm_Impressions& form, int L, const QString& title, bool gridInset = false);
// The top of an ecodesign sheet from line L: the certificate header, the
// title "txt0724" at L + 60 and, at L + 90, the unit's label `unitLabel`
// and `subtitle` in Arial 14 bold. Returns L + 90.
int PrintEcodesignSheetTop(TFrm_Impressions& form, const OfferContext& offer, int L, const QString& unitLabel,
                           const QString& subtitle, bool gridInset = false);
// A cell of the box x1..x2 × y1..y2 filled with `colour`, inset by 3 device
// units on every side, or with `gridInset` by 3 grid units.
void PrintCell(TFrm_Impressions& form, double x1, double y1, double x2, double y2, const QColor& colour,
               bool gridInset = false);
// Text in the box x1..x2 × y1..y2, left- and top-aligned, broken at blanks
// into the lines that fit the box's width in the current font; lines follow
// each other at the font's line height (they may run below the box).
void PrintWrappedText(TFrm_Impressions& form, double x1, double y1, double x2, double y2, const QString& text);
// Text of a table cell x1..x2 × y1..y2, centred in its height: on one line
// when it fits the width at 90 % of the canvas font's size or more; a longer
// text (a German or Dutch compound) on two lines broken at a blank, the font
// made smaller down to 70 % until both lines fit the cell with some room
// above and below (or the text fits one line at that size); what fits neither
// way is drawn on one line in the canvas font (fitWidth sets it smaller).
void PrintCellText(PrintCanvas& c, double x1, double y1, double x2, double y2, HAlign h, const QString& text);

// ---- The ecodesign information sheet (EcodesignSheet.cpp) -----------------------------------------

// Layouts of the ecodesign table, by the typology of the unit's row.
enum class Lot6Layout {
    NonResidential,                  // 21 rows
    Residential,                     // 21 rows
    NonResidentialWithoutLeakage,    // 20 rows, without the internal leakage
};
// The layout of a typology key: "txt0745" and "txt0746" the non-residential
// one, "txt0747" and "txt0748" the residential one; none for another key.
std::optional<Lot6Layout> LayoutOfTypology(const QString& typologie);

// The whole ecodesign page from line `start` for the unit of the price
// grid `unitGrid` (its article code and label): the header, the title
// "txt0724", the unit's label with "txt0857", the table of the unit's
// CertifLOT6 row in the layout of its typology (none without a row or for
// another typology) and the footer "txt0753". Leaves LigneSuivante at
// start + 120 with a table, start + 90 without.
void PrintCertificatLOT6PDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& unitGrid,
                            int start);
// One layout of the ecodesign table of `row` from line start + 30.
void PrintCertificatLOT6Table(TFrm_Impressions& form, const OfferContext& offer, const CertificateRow& row,
                              Lot6Layout layout, int start);

// What a program's ecodesign sheet takes besides the offer's: which row of
// CertifLOT6 it prints (by article code, or by model or size key), the
// article code and label it names the unit by, and the look of programs
// other than the offer's: the footer in Arial 9 from x 55, cells inset by
// 3 grid units.
struct EcodesignSheet {
    QString keyColumn = QStringLiteral("CODEID");  // or "TYPEHR"
    QString key;
    QString articleCode;  // the value of the article-code row
    QString unitLabel;    // the subtitle, before "txt0857"
    bool smallFooter = false;
    bool gridInsets = false;
};
// The whole ecodesign page from line `start` for `sheet`: as above, the
// row being the first whose key column holds the sheet's key (none for an
// empty key: header and footer only).
void PrintCertificatLOT6PDF(TFrm_Impressions& form, const OfferContext& offer, const EcodesignSheet& sheet, int start);
// One layout of the ecodesign table of `row` from line start + 30, the unit
// named by the sheet's article code.
void PrintCertificatLOT6Table(TFrm_Impressions& form, const OfferContext& offer, const CertificateRow& row,
                              Lot6Layout layout, int start, const EcodesignSheet& sheet);

// ---- The energy-performance sheet (EnergyPerformanceSheet.cpp) ----------------------------------

// The EPB sheet of the CertifPEB row of the unit of the price grid
// `unitGrid` from line `start` (10 on its own page). Without a row every
// value cell stays empty.
void PrintCertificatPEBPDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& unitGrid,
                           int start);

}  // namespace printing

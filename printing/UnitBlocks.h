// What the unit's page printers (UnitPages.h) compute and look up beside
// drawing: the fans' derived figures, the electric supply of table AlimKW,
// the lengths and weights of the price table, the chosen IRS elements, and
// the small drawing helpers their tables share.
//
// A value is printed only from a record that holds a result: a fan record
// whose numbers do not read, a filter that was not rated or an exchanger
// calculation without a result prints its labels and no figures.
#pragma once

#include "printing/PlafoOffer.h"
#include "printing/PrintCanvas.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

class TDM1;
struct MyFan;

namespace printing {

// ---- Drawing helpers ---------------------------------------------------------------------------
// A value that ends at grid x `right`: right-aligned, top-aligned in a box
// 40 units wide and one line high.
void RightText(PrintCanvas& c, double right, double y, const QString& text);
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

// ---- Fans ------------------------------------------------------------------------------------------
// The figures of one fan record, read from its texts (double precision,
// as the block computes its load share and specific fan power).
struct FanFigures {
    int flow = 0;  // m³/h
    double pstatInt = 0, pstatExt = 0, pstatDispo = 0;  // Pa
    double watt = 0;  // W
};
// The record's figures when it holds a rated working point (a flow above 0
// and every pressure and the power reading as numbers), else none.
std::optional<FanFigures> ReadFanFigures(const MyFan& fan);
// Octave bands 63 .. 8000 Hz of the sound power (dbL) or the A-weighted
// sound pressure (dbA); none unless all eight read as numbers.
std::optional<std::array<float, 8>> ReadBands(const MyFan& fan, bool aWeighted);
// Share of the fan's pressure spent on the unit and the duct:
// (int + ext) × 100 / (int + ext + available), in %; none when the sum is 0.
std::optional<double> FanLoadShare(const FanFigures& f);
// Specific fan power of the unit, kW/(m³/s): W × 3.6 / flow of both fans.
double SpecificFanPower(const FanFigures& supply, const FanFigures& exhaust);
// A-weighted sound pressure of both fans together in the sound test room,
// dB(A), from their A-weighted octave bands (single precision).
float RoomSoundPressure(const std::array<float, 8>& supply, const std::array<float, 8>& exhaust);

// ---- Electric supply ---------------------------------------------------------------------------------
// Electric heaters of the configuration: pre-heating and post-heating on
// their electric item (0, 1 or 2).
int ElectricHeaterCount(const plafo::config::Choices& choices);
// The row of AlimKW for a model key and a heater count.
struct AlimKWRow {
    int NbreAlim = 0;  // 0 when the table has no row
    QString AlimV1, AlimA1, AlimProt1;
    QString AlimV2, AlimA2, AlimProt2;
};
AlimKWRow ReadAlimKW(const TDM1& dm, const QString& modele, int heaters);
// The supply block's two headlines (the second one empty when there is
// one supply, the first one empty for a combination the table does not know).
struct SupplyHeadlines {
    QString first, second;
};
SupplyHeadlines SupplyHeadlinesOf(TDM1& dm, int heaters, int supplies, bool preFitted, bool postFitted);

// ---- Drawing page -----------------------------------------------------------------------------------------
// The drawing `planwmf` of the Drawings folder (a plain file name; ".wmf"
// names stand for the SVG drawing of the same name) stretched over the
// current page within 8 mm of its edges, with the line naming the program,
// its version and the date at its foot. A drawing that is missing or
// cannot be read abandons the document (PrintError).
void PrintPlanPDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& planwmf);

// ---- Unit size -------------------------------------------------------------------------------------------
// Length of a part of the unit, mm: the larger of the sums of LONG over the
// price rows of the model key with each of the two drawing numbers.
float GetTaille(const PlafoOffer& offer, int nodessin1, int nodessin2);
// Weight of a part, kg: the sum of POIDS over the rows of the three drawing numbers.
float GetPoids(const PlafoOffer& offer, int nodessin1, int nodessin2, int nodessin3);

// ---- IRS elements ----------------------------------------------------------------------------------------
// One printed row of the IRS block: the element's article code and its
// dimensions A to D, as stored.
struct IrsRow {
    QString id, a, b, c, d;
    bool operator==(const IrsRow&) const = default;
};
// Every IRS element of the model (table singularites, in table order), once
// per chosen base article and then once per chosen option that is that
// element (entries with a quantity, as the offer's lists print them).
QVector<IrsRow> ChosenIrsRows(const PlafoOffer& offer);
// The page reserve of the IRS block: the height of its frame, 106, and 8
// more for every row beyond ten, so that the block ends above the page limit
// (and the notes at the foot of the price page).
int IrsDetailReserve(const PlafoOffer& offer);

}  // namespace printing

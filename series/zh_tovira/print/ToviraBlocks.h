// The Tovira offer's own blocks: the power supply and the production list
// (the unit carries its supply data in its model row, or its post-heater's
// in the heater record), the sound level measured on the unit at the
// project's supply flow, and the CSV pair. The offer driver calls them;
// positions are grid units of the offer page, each block starts at `start`
// and leaves LigneSuivante and LigneBloc on the first free line below it.
#pragma once

#include "printing/Impressions.h"
#include "printing/blocks/OfferContext.h"

#include "framework/Records.h"
#include "framework/Spline.h"
#include "framework/offer/PriceGrid.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

namespace zh::tovira {

// ---- Power supply and production ---------------------------------------------------------

// The unit's electric supply: the post-heater's when it is fitted (its
// record's pressure drop above 0: txt2 voltage, Dim_ext maximum current,
// txt3 protection), else the model's row of table HR (AlimV, AlimA,
// AlimProt).
struct Supply {
    bool postHeater = false;
    QString voltage, current, protection;
};
Supply SupplyOf(const MySING& postHeater, QSqlDatabase series, const QString& modelCode);

// The framed supply block: title, then voltage, current and protection.
// Next line `start` + 44.
void PrintAlimentationPDF(TFrm_Impressions& form, const Supply& supply, int start);
// The production block: the article codes of `grid` in three columns (a
// row without label keeps its place empty) and the supply line "IG 1".
// Next line `start` + 8 × (lines + 2) + 18, lines = articles / 3 rounded up.
void PrintProductionPDF(TFrm_Impressions& form, const offer::PriceGrid& grid, const Supply& supply, int start);

// ---- Measured sound level ---------------------------------------------------------------------

// The measured points (flow m³/h, level dBA) of a model code: the first row
// of table BruitMesure for program `program` and group `modelCode` (exact),
// its pairs taken in order up to the first pair with an empty member.
// None without a row. A text that is not a number abandons the document
// (PrintError).
QVector<PlotPoint> MeasuredNoisePoints(QSqlDatabase db, const QString& program, const QString& modelCode);
// The same from the data module's series database for its program, read
// once while the data stay the same (TDM1::Kept): a document reads them in
// its counting pass and again on paper.
QVector<PlotPoint> MeasuredNoisePoints(const TDM1& dm, const QString& modelCode);
// The level at supply flow `q`: the points resampled by the spline into 50
// points from the smallest to the largest flow, and the straight line
// between the two resampled points around q (bounds included). Nothing with
// fewer than two points or a flow outside the measured range.
std::optional<float> MeasuredLevel(const QVector<PlotPoint>& points, float q);
// The framed block: title "txt0451", the description "BruitHRtv", and the
// level at `q` ("-" when there is none) with "dBA". Next line T + 26, T =
// `start` + 8 × description lines + 8.
void PrintBruitMesureHRtvPDF(TFrm_Impressions& form, const QVector<PlotPoint>& points, float q, int start);

// ---- CSV pair -----------------------------------------------------------------------------------

// The pair beside the offer's PDF (FileNamePath without extension): the
// unit's article rows and the base accessories, the options in the option
// file. A coil box is never part of this unit, so it has no lines here.
void ExportOffreCSV(const QString& FileNamePath, const offer::PriceGrid& unitGrid,
                    const QVector<MyAccessories>& baseList, const QVector<MyAccessories>& optionList,
                    const QDateTime& now = QDateTime::currentDateTime());

}  // namespace zh::tovira

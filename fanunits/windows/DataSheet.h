// The data sheet of one fan unit: page 1 in portrait on a grid of
// 1675 × 2400 units (a grid point times the page's scale, rounded halves to
// even): heading and customer block, the technical data and the performance
// chart in the left frame, the sound table and the noise-rating chart in
// the right frame, the article list, the price or comments block and the
// address footer.
//
// The sheet reads a snapshot of the detail window (DataSheetSnapshot), taken
// when the offer road starts, and the offer header the offer dialog stored;
// never the widgets of an open window.
#pragma once

#include "fanunits/Candidates.h"
#include "framework/Records.h"
#include "printing/PageGrid.h"
#include "printing/blocks/OfferContext.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

class TFrm_Impressions;

namespace printing {
class PrintCanvas;
}

namespace fanunits {

// One row of the technical data: caption, value and unit as the detail
// window shows them.
struct SheetRow {
    QString caption, value, unit;
};

// What the data sheet prints of the unit in the detail window.
struct DataSheetSnapshot {
    QString program;     // "Kvadra", "Femo"
    bool ec = true;      // EC or AC unit
    QString config;      // casing configuration (MONO, DUO, QUATTRO; empty in Femo)
    QString heading;     // the caption above the unit name
    QString name, cid;   // unit name, "(CID : …)"
    // The unit's article code, size code, weight (kg), shortest delivery
    // time (weeks) and, in Femo, the code of its fan's drawing.
    QString codeid, taille, poids, delaimin, JXFid;
    std::array<SheetRow, 11> rows;  // flow (in the user's unit) to total efficiency
    QString calibProt;   // EC: protection calibre
    // The candidate's working point and curves.
    QString test, m3hA, paTot, padispo, pamax, pamin, tmax, tmin;
    PlotArray50 fan{}, system{};
    // The sound grids (9 cells each: band heads, power, A power, room
    // pressure, A room pressure), and per spectrum its caption and its
    // total line.
    std::array<QStringList, 5> grids;
    std::array<QString, 4> soundCaptions, soundTotals;
    // Chosen base articles (list 4) and options (list 3).
    QVector<MyAccessories> base, options;
};

// The grid of page 1.
struct SheetGrid {
    static constexpr double Width = 1675;
    static constexpr double Height = 2400;
    float sx = 1, sy = 1;
    static SheetGrid ForPage(int width, int height);
    int X(double gx) const;
    int Y(double gy) const;
    printing::DeviceRect Rect(double gx1, double gy1, double gx2, double gy2) const
    {
        return printing::DeviceRect(X(gx1), Y(gy1), X(gx2), Y(gy2));
    }
};

// Axes of a chart: n divisions of `step`.
struct SheetAxis {
    int n = 8;
    double step = 1;
};
struct SheetChartAxes {
    SheetAxis x, y;
};
// The performance chart's axes from the fan curve: flows divided by
// `divisor`; the AC chart keeps 2 % head room over the largest flow and
// pressure, the EC chart none.
SheetChartAxes PerformanceAxes(const PlotArray50& fan, bool ec, double divisor);
// The noise-rating chart's axes: 9 bands and 0 to 120 dB.
SheetChartAxes NoiseRatingAxes();

// One line of the article list, in grid units; `price` empty when none.
struct OptionLine {
    double x = 0, y = 0;
    QString text;
    bool bold = false;
    QString price;
    double priceLeft = 0, priceRight = 0;
};
struct OptionListTexts {
    QString baseHeading, optionHeading, net;  // txt0104, txt0105, txt0108
    QString devise;
    int decimals = 2;
};
// The list of the chosen base articles and options from (monx + 10, mony):
// two columns of 9 lines, 18 lines at most, each article line cut to 55
// characters, prices only when `prices` (base articles and non-net options
// times `factor`, net options unchanged and marked).
QVector<OptionLine> OptionLines(const QVector<MyAccessories>& base, const QVector<MyAccessories>& options,
                                int monx, int mony, bool prices, double factor, const OptionListTexts& texts);

// Page 1 of the data sheet on the form's open document; `tag` 0 priced
// offer, 1 technical sheet.
void PrintDataSheetPage(TFrm_Impressions& form, const printing::OfferContext& offer,
                        const DataSheetSnapshot& sheet, int tag);

// Where the documents take the unit from: the detail window installs it
// while the offer road runs.
using DataSheetSource = std::function<std::optional<DataSheetSnapshot>()>;
void SetDataSheetSource(DataSheetSource source);

// The entry point the offer dialogs call (printing/output): the whole data
// sheet of kind `nochoix` on the form's channel: page 1, the drawing pages
// (a drawing page that fails is left as far as it got, and the document
// goes on) and, for an EC unit with `LOT6`, the ecodesign sheet.
void DataSheetDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                     bool GRAPHLOT6);
// The CSV pair of the unit the offer road shows (DataSheetPages.h).
void DataSheetCsv(TFrm_Impressions& form, const QString& FileNamePath);

}  // namespace fanunits

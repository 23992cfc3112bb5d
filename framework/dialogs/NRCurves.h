// The noise-rating curves dialog: the NR curves of table CourbesNR and, over
// them, the octave-band sound pressure spectrum of the fan being rated, so
// the user sees below which curve the fan stays. It draws only.
//
// A fan window creates it (owner: the fan window, 800 × 600), hands it the
// texts of its sound pressure grid (63 to 8000 Hz, decimal comma), shows it
// modally and releases it. A spectrum that is incomplete or not numbers (a
// fan without a working point) is not drawn; the curves always are.
#pragma once

#include "framework/controls/Form.h"

#include <QAbstractButton>  // Form's button pointers need the complete type
#include <QPoint>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QPainter;
class QPushButton;
class TDM1;

// ---- The chart ------------------------------------------------------------------

inline constexpr int kNrBands = 8;

// One row of CourbesNR: the rating and its level per band, dB.
struct NrCurve {
    QString nr;
    std::array<double, kNrBands> levels{};
};

// The curves in the table's order (by NR). A row whose level is not a
// number is left out; its rating goes to `skipped` when given.
QVector<NrCurve> LoadNrCurves(QSqlDatabase shared, QStringList* skipped = nullptr);

// The band levels of a spectrum given as texts; none when there are not
// eight or one is not a number.
std::optional<std::array<double, kNrBands>> NrSpectrum(const QStringList& texts);

// The names of curves in a free column beside a chart (where no curve
// runs): each wants the height of its curve's end; a name is moved up or
// down as little as it takes for neighbours to stand `spacing` apart and
// every name to stay within [top, bottom]. The heights in the order given;
// when the column cannot hold them all, every other name of the crowded
// column is left out (nullopt) until it can.
std::vector<std::optional<int>> SpreadNames(const std::vector<int>& wanted, int spacing, int top, int bottom);
// Whether one of the names placed by SpreadNames stands at height y, within
// `reach` of it: a chart's level line stops short of such a name.
bool NameStandsAt(const std::vector<std::optional<int>>& placed, int y, int reach);

// Where things go on a chart of W × H pixels: a margin of 50 on every side,
// the bands at positions 1 to 8 of a horizontal axis over 9 (the unit "Hz"
// at 9, the right edge of the plot), 0 to 110 dB vertically.
struct NrChartGeometry {
    int W = 0, H = 0;
    int m = 50;
    int nx = 9, ny = 13;   // divisions, as AxisStep returns them (9 and 11)
    double sx = 1, sy = 1;  // steps: 1 band, 10 dB
    double kx = 1, ky = 1;  // pixels per band, per dB

    // Pixel of the value pair (position, level).
    QPoint At(double x, double y) const;
    // x of vertical grid line (band position) i and y of horizontal line j.
    int GridX(int i) const;
    int GridY(int j) const;
    // A point more than 3 pixels below the axis is not drawn.
    bool Drawn(double y) const;
};
NrChartGeometry NrGeometry(int W, int H);

// Draws the whole chart: background, plot area, grid, labels, curves with
// their names, frame, and the spectrum when there is one.
void DrawNrChart(QPainter& painter, const NrChartGeometry& g, const QVector<NrCurve>& curves,
                 const std::optional<std::array<double, kNrBands>>& spectrum);

// ---- The dialog ---------------------------------------------------------------------

class TFrm_NR_Curves : public controls::Form {
    Q_OBJECT

public:
    // `spectrum`: the fan window's sound pressure texts, 63 to 8000 Hz.
    TFrm_NR_Curves(TDM1& dm, const QStringList& spectrum, QWidget* owner = nullptr);

    // Translates and loads the curves; the chart is painted from them.
    void BitBtn1Click();
    void BitBtnWithColor2Click() { SetModalResult(controls::mrOk); }

    const QVector<NrCurve>& Curves() const { return curves_; }
    const std::optional<std::array<double, kNrBands>>& Spectrum() const { return spectrum_; }

protected:
    void FormActivate() override { BitBtn1Click(); }

private:
    class Chart;

    TDM1& dm_;
    QVector<NrCurve> curves_;
    std::optional<std::array<double, kNrBands>> spectrum_;
    Chart* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtnWithColor2 = nullptr;
};

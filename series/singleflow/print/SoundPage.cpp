#include "series/singleflow/print/CanvasSurface.h"
#include "series/singleflow/print/FanPages.h"
#include "series/singleflow/print/PageDrawing.h"

#include "fanunits/windows/NrChartCurves.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/Spline.h"
#include "framework/dialogs/NRCurves.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "printing/PrintCanvas.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <vector>

namespace singleflow {

using printing::PrintCanvas;

namespace {

const QStringList kBandLabels = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// The top of the noise-rating chart, dB.
constexpr double kNrTop = 110;

// The part of a segment between 0 and the chart's top, none when it lies
// wholly above or below.
std::optional<std::pair<PlotPoint, PlotPoint>> OnChart(PlotPoint a, PlotPoint b)
{
    const auto cut = [](PlotPoint& p, const PlotPoint& q, double level) {
        p.x += (q.x - p.x) * (level - p.y) / (q.y - p.y);
        p.y = level;
    };
    for (const double level : {kNrTop, 0.0}) {
        const bool aOut = level > 0 ? a.y > level : a.y < level;
        const bool bOut = level > 0 ? b.y > level : b.y < level;
        if (aOut && bOut)
            return std::nullopt;
        if (aOut)
            cut(a, b, level);
        else if (bOut)
            cut(b, a, level);
    }
    return std::make_pair(a, b);
}
int Rnd(double v) { return static_cast<int>(num::Round(v)); }

// The room of the test-room settings as the page shows it: its picture's
// row of RoomConfig, the four dimension lines and the material of each of
// the six surfaces.
struct RoomBlock {
    QString picture;  // ROOM of the row; empty: none
    QStringList dimensions;
    QStringList materials;  // keys, ABCD .. AEHD
};

RoomBlock RoomOf(TDM1& dm, const platform::SettingsStore& store, const QString& section)
{
    const auto value = [&](const char* name) { return store.ReadString(section, name, QString()); };
    const QString last = value("LAST");
    RoomBlock room;
    QString where;
    if (last == "1") {
        where = "NUM='0'";
        room.dimensions = {"AB=100 m", "AE=100 m", "AD=100 m", "L=" + value("L") + " m"};
        room.materials = QStringList(6, "12");
    } else if (last == "2") {
        where = "NUM='4'";
        room.dimensions = {"AB=3,9 m", "AE=2,3 m", "AD=4,4 m", "L=3 m"};
        room.materials = {"8", "11", "11", "11", "11", "11"};
    } else if (last == "3") {
        where = "NUM<>'0'";
        room.dimensions = {"AB=" + value("AB") + " m", "AE=" + value("AE") + " m", "AD=" + value("AD") + " m",
                           "L=" + value("L") + " m"};
        for (const char* s : {"ABCD", "EFGH", "DCGH", "CBFG", "BFEA", "AEHD"})
            room.materials << value(s);
    }
    // The filter is one of the page's own conditions; the stored
    // configuration is a bound value.
    QSqlQuery q(dm.SharedDb());
    q.prepare("SELECT ROOM, DIRECT FROM RoomConfig" + (where.isEmpty() ? QString() : " WHERE " + where) +
              " ORDER BY DIRECT");
    if (q.exec()) {
        const QString wanted = value("Q");
        bool first = true;
        while (q.next()) {
            if (first || (last == "3" && q.value(1).toString() == wanted))
                room.picture = q.value(0).toString();
            first = false;
            if (last == "3" && q.value(1).toString() == wanted)
                break;
        }
    }
    return room;
}

}  // namespace

void PrintNiveauSonorePDF(PrintCanvas& c, const printing::OfferContext& offer, const SoundSheet& sound, bool ls,
                          PageNotes& notes)
{
    TDM1& dm = offer.dm;
    SetFanPageGrid(c);
    PrintEnteteFichePDF(c, offer, notes);

    // The fan and the point of the sound.
    Title(c, dm.Txt("txt0450"), 6, 27);
    Frame(c, 6, 32, 146, 58);
    c.Line(62, 32, 62, 58);
    c.TextOut(8, 33, "CODEID");
    c.TextOut(64, 33, sound.code);
    c.Line(6, 38, 146, 38);
    c.TextOut(8, 39, dm.Txt("txt0401").toUpper());
    ArialFont(c, 14, true);
    c.TextOut(64, 39, sound.designation);
    ArialFont(c, 8);
    c.Line(6, 46, 146, 46);
    c.TextOut(8, 47, dm.Txt("txt0110").toUpper());
    c.DrawText(29, 47, 129, 48, printing::HAlign::Right, printing::VAlign::Top, sound.flow);
    c.TextOut(133, 47, num::FlowUnit(ls));
    c.Line(6, 52, 146, 52);
    c.TextOut(8, 53, dm.Txt("txt0211").toUpper());
    c.DrawText(29, 53, 129, 54, printing::HAlign::Right, printing::VAlign::Top, sound.pressure);
    c.TextOut(133, 53, "Pa");

    // The test room.
    Title(c, dm.Txt("txt0051"), 6, 61);
    Frame(c, 6, 66, 146, 104);
    c.Line(62, 66, 62, 104);
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = dm.Profile().Section("SoundTestRoom");
    const RoomBlock room = RoomOf(dm, store, section);
    if (!room.picture.isEmpty()) {
        // A room picture that cannot be read is left out; the page goes on.
        const QString file = ResolvePicture(dm.DrawingsFolder(), room.picture + ".wmf");
        const printing::CanvasPicture picture = printing::CanvasPicture::FromFile(file);
        if (!file.isEmpty() && picture.IsReadable())
            c.StretchDraw(12, 68, 12 + 40.86, 68 + 34.74, picture);
        else
            notes.Add(dm.Txt("txt1725").arg(room.picture));
    }
    ArialFont(c, 8);
    for (qsizetype i = 0; i < room.dimensions.size(); ++i)
        c.TextOut(128, 69 + 6 * static_cast<double>(i), room.dimensions[i]);
    // Each surface, its arrow and the material the user chose for it, in
    // columns of their own: the widest name ("DCGH") stays clear of the
    // arrow, and a long material is set smaller before the dimensions.
    const QStringList surfaces = {"ABCD", "EFGH", "DCGH", "CBFG", "BFEA", "AEHD"};
    for (qsizetype i = 0; i < surfaces.size(); ++i) {
        const double y = 69 + 6 * static_cast<double>(i);
        c.TextOut(64, y, surfaces[i]);
        c.TextOut(75, y, "=>");
        if (i < room.materials.size() && !room.materials[i].isEmpty())
            c.FittedText(80, y, 126, dm.Text(TextFamily::Absorption, room.materials[i]));
    }

    // The spectra.
    Title(c, dm.Txt("txt0448"), 6, 107);
    Frame(c, 6, 112, 146, 192);
    Frame(c, 8.5, 114, 143.5, 120, 1);
    ArialFont(c, 8, true);
    for (int i = 0; i < 9; ++i) {
        const double x = 8.5 + 15 * i;
        c.Line(x, 114, x, 120);
        c.DrawText(x, 115, x + 15, 116, printing::HAlign::Center, printing::VAlign::Top, kBandLabels[i]);
    }
    ArialFont(c, 8);
    const QString power = "  (" + SoundPowerReference() + ")";
    const QString pressure = QString::fromUtf8("  (dB re.20 µPa)");
    const struct {
        double y;
        QString reference, unit;
    } rows[] = {{122, power, " dBL"}, {140, power, " dBA"}, {158, pressure, " dBL"}, {176, pressure, " dBA"}};
    for (std::size_t r = 0; r < 4; ++r) {
        const double y = rows[r].y;
        c.TextOut(8.5, y, sound.titles[r].toUpper() + rows[r].reference);
        Frame(c, 8.5, y + 4, 143.5, y + 10, 1);
        const QStringList& cells = sound.grids[r];
        for (int i = 0; i < 9; ++i) {
            const double x = 8.5 + 15 * i;
            c.Line(x, y + 4, x, y + 10);
            if (i < cells.size())
                c.DrawText(x, y + 5, x + 15, y + 6, printing::HAlign::Center, printing::VAlign::Top, cells[i]);
        }
        c.AlignedText(143.5, y + 11, printing::HAlign::Right, sound.totals[r].toUpper() + rows[r].unit);
    }

    // The noise-rating chart.
    Title(c, dm.Txt("txt0449"), 154, 27);
    PrintCourbeNRPDF(c, dm, c.Grid().Rect(154, 32, 294, 192), sound.grids[2]);
    PrintPiedFichePDF(c, dm);
}

void PrintCourbeNRPDF(PrintCanvas& c, TDM1& dm, const printing::DeviceRect& box, const QStringList& pressure)
{
    const int W = box.Width(), H = box.Height();
    const int M = Trunc(10 * static_cast<double>(c.Grid().EchelleX));
    const int d = W / 150;
    const double PW = W - 2 * M, PH = H - 2 * M;
    const auto X = [&](double x) { return Trunc(PW * x / 9 + M); };
    const auto Y = [&](double y) { return Trunc((H - M) - PH * y / 110); };
    const double u = c.Grid().EchelleX;

    CanvasSurface surface(c, box.TopLeft());
    ChartSurface& g = surface;
    g.Pen(Qt::black, 2);
    g.Brush(QColor(Qt::white));
    g.Rect(0, 0, W, H);
    g.Rect(M, M, W - M, H - M);
    g.Font("Arial", 8);
    for (int i = 1; i <= 9; ++i) {
        const int x = M + Rnd(i * PW / 9);
        if (i < 9) {
            g.Pen(QColor(192, 192, 192), 1, Qt::DotLine);
            g.Line(QPoint(x, M), QPoint(x, H - M));
        }
        g.Pen(Qt::black, 1);
        const int x1 = Rnd(i * PW / 9 + M - 5 * u), x2 = Rnd(i * PW / 9 + M + 5 * u);
        g.Text(QPoint((x1 + x2) / 2, H - M + d), kBandLabels[i - 1], Qt::AlignHCenter | Qt::AlignTop);
    }
    // The NR curves, each a spline through its eight bands. The loudest
    // curves of the table pass the chart's 110 dB: only what lies on the
    // chart is drawn. Each curve is named once, in a column where no curve
    // runs: beside its end at 8000 Hz, or left of 63 Hz for a curve that
    // ends below the chart. Level with their curves' ends as far as their
    // neighbours leave room: a line apart, and none on the plot's top or
    // bottom line.
    const std::shared_ptr<const fanunits::FittedNrCurves> curves =
        fanunits::KeptNrCurves(dm, {1, 2, 3, 4, 5, 6, 7, 8});
    std::vector<int> rightAt, leftAt;
    QStringList rightNames, leftNames;
    for (const fanunits::FittedNrCurve& curve : *curves) {
        const PlotPoint first = curve.points.front(), last = curve.points.back();
        if (last.y >= 0 && last.y <= kNrTop) {
            rightAt.push_back(Y(last.y));
            rightNames << curve.name;
        } else if (first.y >= 0 && first.y <= kNrTop) {
            leftAt.push_back(Y(first.y));
            leftNames << curve.name;
        }
    }
    const int halfLine = c.Grid().Y(1.5) - c.Grid().Y(0);
    const auto spread = [&](const std::vector<int>& wanted) {
        return SpreadNames(wanted, 2 * halfLine + 4, M + halfLine + 5, H - M - halfLine - 5);
    };
    const std::vector<std::optional<int>> rightPlaces = spread(rightAt), leftPlaces = spread(leftAt);
    // A name's column holds no grid line at its height: the level lines
    // stop at the outer bands there instead of running through the name.
    const auto named = [&](const std::vector<std::optional<int>>& places, int y) {
        return NameStandsAt(places, y, halfLine + 2);
    };
    for (int j = 1; j <= 10; ++j) {
        const int y = M + Rnd(j * PH / 11);
        g.Pen(QColor(192, 192, 192), 1, Qt::DotLine);
        g.Line(QPoint(named(leftPlaces, y) ? X(1) : M, y), QPoint(named(rightPlaces, y) ? X(8) : W - M, y));
        g.Pen(Qt::black, 1);
        g.Text(QPoint(M - d, y), num::Fixed((11 - j) * 10, 4, 0), Qt::AlignRight | Qt::AlignVCenter);
    }
    g.Text(QPoint(M - d, M), "dBL", Qt::AlignRight | Qt::AlignVCenter);
    g.Text(QPoint(d, d), dm.Txt("txt0413") + " ISO 2204 - AMCA 300 - AMCA 303-79");

    g.Pen(Qt::black, 2);
    std::vector<QLine> lines;
    for (const fanunits::FittedNrCurve& curve : *curves)
        for (std::size_t i = 1; i < curve.points.size(); ++i)
            if (const auto part = OnChart(curve.points[i - 1], curve.points[i]))
                lines.emplace_back(X(part->first.x), Y(part->first.y), X(part->second.x), Y(part->second.y));
    g.Lines(lines);
    const auto names = [&](const std::vector<std::optional<int>>& at, const QStringList& texts, int x, Qt::Alignment h) {
        for (qsizetype i = 0; i < texts.size(); ++i)
            if (at[static_cast<std::size_t>(i)])
                g.Text(QPoint(x, *at[static_cast<std::size_t>(i)]), texts[i], h | Qt::AlignVCenter);
    };
    names(rightPlaces, rightNames, X(8) + d, Qt::AlignLeft);
    names(leftPlaces, leftNames, X(1) - d, Qt::AlignRight);

    // The fan's spectrum from 125 to 8000 Hz; none when a band is no number.
    if (const auto spectrum = NrSpectrum(pressure.mid(0, kNrBands))) {
        g.Pen(Qt::red, 10);
        lines.clear();
        for (int k = 2; k <= 7; ++k)
            lines.emplace_back(Trunc(k * PW / 9 + M), Y((*spectrum)[static_cast<std::size_t>(k - 1)]),
                               Trunc((k + 1) * PW / 9 + M), Y((*spectrum)[static_cast<std::size_t>(k)]));
        g.Lines(lines);
    }

    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = dm.Profile().Section("SoundTestRoom");
    const auto value = [&](const char* name) { return store.ReadString(section, name, QString()); };
    // The room's values on a line of their own under the bands' labels,
    // where no curve nor curve name runs.
    g.Pen(Qt::black, 1);
    g.Text(QPoint(W - M, H - M + d + Trunc(4 * u)),
           "RF=" + value("R") + "  /  DF=" + value("Config") + "  /  d=" + value("d") + "  /  ZF=" + value("Z"),
           Qt::AlignRight | Qt::AlignTop);
}

}  // namespace singleflow

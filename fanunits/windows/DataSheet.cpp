#include "fanunits/windows/DataSheet.h"

#include "fanunits/FanOfferCheck.h"
#include "fanunits/windows/DataSheetPages.h"
#include "fanunits/windows/FanProgram.h"
#include "fanunits/windows/NrChartCurves.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/Spline.h"
#include "framework/dialogs/NRCurves.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/Impressions.h"
#include "printing/PrintCanvas.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <QDate>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace fanunits {

using printing::CanvasFont;
using printing::CanvasPicture;
using printing::DeviceRect;
using printing::HAlign;
using printing::PenStyle;
using printing::PrintCanvas;
using printing::VAlign;

namespace {

const QColor kSilver(192, 192, 192);
const QColor kGreen(0, 128, 0);

// Labels of the chart axes: fixed, 0 decimals, 4 digits.
QString AxisLabel(double v) { return num::Fixed(v, 4, 0); }

// A number of the sheet: its text read in the program's format. A text that
// is no number stops the document (num::ConversionError names it).
double SheetNumber(const QString& text) { return num::StrToFloat(text.trimmed()); }

// The white disc of a chart's working point, outlined in `colour`, as a
// bitmap of `pixels` square: drawn once for each colour and size, so that
// the PDF stores one picture for all the points of a document.
QImage PointDisc(const QColor& colour, int pixels)
{
    static std::map<std::pair<QRgb, int>, QImage> kept;
    QImage& disc = kept[{colour.rgba(), pixels}];
    if (disc.isNull()) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(Qt::white);
            p.setPen(QPen(colour, 6));
            p.drawEllipse(QRectF(3, 3, 58, 58));
        }
        // Reduced as the canvas reduces a larger bitmap to its resolution.
        disc = pixels < image.width()
                   ? image.scaled(QSize(pixels, pixels), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   : image;
    }
    return disc;
}

class Sheet {
public:
    Sheet(TFrm_Impressions& form, const printing::OfferContext& offer, const DataSheetSnapshot& s, int tag)
        : form_(form), c_(form.Canvas()), dm_(offer.dm), offer_(offer), s_(s), tag_(tag),
          g_(SheetGrid::ForPage(c_.PageWidth(), c_.PageHeight()))
    {
    }

    void Print()
    {
        Pen(PenStyle::Solid, 2, Qt::black);
        Heading();
        Pen(PenStyle::Solid, 2, Qt::black);
        Frame(90, 280, 835, 1530);
        Frame(845, 280, 1590, 1530);
        Font(6);
        c_.DrawText(g_.Rect(110, 1505, 810, 1515), HAlign::Center, VAlign::Top,
                    dm_.Txt("txt0238") + " AMCA/ASHRAE 210.85 FIG.12");
        c_.DrawText(g_.Rect(865, 1505, 1565, 1515), HAlign::Center, VAlign::Top,
                    dm_.Txt("txt0239") + " ISO 2204 - AMCA 300 - AMCA 303-79");
        TechnicalData();
        Chart();
        Sound();
        Pen(PenStyle::Solid, 2, Qt::black);
        Frame(90, 1540, 1590, 1810);
        c_.Line(QPoint(g_.X(840), g_.Y(1540 + 0.2 * 36)), QPoint(g_.X(840), g_.Y(1810 - 0.2 * 36)));
        Options();
        PriceBlock();
    }

private:
    void Pen(PenStyle style, int width, const QColor& color)
    {
        c_.Pen.style = style;
        c_.Pen.width = width;
        c_.Pen.color = color;
        c_.Brush = printing::CanvasBrush();
    }
    void Font(double size, bool bold = false, bool underline = false)
    {
        c_.Font = CanvasFont();
        c_.Font.size = size;
        c_.Font.bold = bold;
        c_.Font.underline = underline;
    }
    void Text(double x, double y, const QString& text) { c_.TextOut(QPoint(g_.X(x), g_.Y(y)), text); }
    void Boxed(double x1, double y1, double x2, double y2, HAlign h, const QString& text)
    {
        c_.DrawText(g_.Rect(x1, y1, x2, y2), h, VAlign::Top, text);
    }
    // Text from x that ends before `end`: a longer one is set smaller (and
    // shortened with "…" past that) instead of running into what follows.
    void FittedText(double x, double y, double end, const QString& text)
    {
        c_.Font.fitWidth = true;
        Boxed(x, y, end, y, HAlign::Left, text);
        c_.Font.fitWidth = false;
    }
    // A frame drawn with lines through its four corners.
    void Frame(double x1, double y1, double x2, double y2)
    {
        const QPoint a(g_.X(x1), g_.Y(y1)), b(g_.X(x2), g_.Y(y1)), d(g_.X(x2), g_.Y(y2)), e(g_.X(x1), g_.Y(y2));
        const std::array<QLine, 4> sides{{{a, b}, {b, d}, {d, e}, {e, a}}};
        c_.Lines(sides);
    }
    // A circle of radius 10 device units filled white, its outline in the pen.
    void Circle(QPoint centre)
    {
        // The canvas' bitmap size of the 20 device units across.
        const int pixels = c_.PicturePixels(20);
        c_.StretchDraw(DeviceRect(centre.x() - 10, centre.y() - 10, centre.x() + 10, centre.y() + 10),
                       CanvasPicture::FromImage(PointDisc(c_.Pen.color, pixels)));
    }

    // ---- Heading and customer block --------------------------------------------------------
    void Heading()
    {
        c_.StretchDraw(g_.Rect(90, 24, 466, 116), CanvasPicture::FromFile(printing::PrintLogo(offer_), true));
        Font(6);
        Text(550, s_.program == "Femo" ? 80 : 90, printing::VersionLine(dm_));
        if (s_.ec)
            c_.StretchDraw(g_.Rect(1590 - 92 * 2.3786, 20, 1590, 112),
                           CanvasPicture::FromFile(printing::DocumentPicture(offer_, "logoZOV.bmp"), true));
        Font(12, true);
        const QString title = dm_.Txt(tag_ == 0 ? "txt0077" : "txt0078") + " " + dm_.Txt(dm_.Profile().captionKey);
        if (s_.ec)
            Boxed(840, 32, 1340, 33, HAlign::Right, title);
        else
            Boxed(1090, 32, 1590, 33, HAlign::Right, title);

        Font(8);
        Pen(PenStyle::Solid, 2, Qt::black);
        Frame(90, 120, 1590, 270);
        const platform::SettingsStore store = platform::SettingsStore::User();
        const auto last = [&store](const char* name) {
            return store.ReadString(settingkeys::kLastOffre, name, QString());
        };
        const int crm = store.ReadInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, 0);
        QString contact = last("NomContact");
        if (crm != 0)
            contact = (last("PrenomContact").isEmpty() ? last("Sexecontact") : last("PrenomContact")) + " " + contact;
        const QStringList keys{"txt0067", "txt0068", "txt0069", "txt0070"};
        const QStringList values{last("societe"), contact, last("concerne"), last("references")};
        for (int i = 0; i < 4; ++i) {
            Text(110, 135 + 33 * i, dm_.Txt(keys[i]) + " :");
            // A long text typed in the offer dialog ends before the date
            // column (and the contact's fax and phone) instead of running
            // over them.
            FittedText(340, 135 + 33 * i, 1085, values[i]);
        }
        if (crm == 1) {
            Text(1095, 135, "Fax :");
            Text(1095, 168, "Tel :");
            Text(1275, 135, last("Faxcontact"));
            Text(1275, 168, last("Telcontact"));
        }
        Text(1095, 201, dm_.Txt("txt0080") + " :");
        Text(1095, 234, dm_.Txt("txt0081") + " :");
        Text(1275, 201, printing::DocumentDate(dm_, offer_.now.date()));
        Text(1275, 234, store.ReadString(settingkeys::kUser, "username", QString()));
    }

    // ---- Technical data ----------------------------------------------------------------------
    void TechnicalData()
    {
        Font(8, true, true);
        Text(100, s_.ec ? 290 : 285, dm_.Txt("txt0083"));
        Font(8);
        Text(110, 335, s_.heading);
        Font(8, true);
        const bool femo = s_.program == "Femo";
        if (s_.ec) {
            if (femo)
                Boxed(320, 335, 620, 369, HAlign::Right, s_.name);
            else
                Boxed(290, 335, 640, 369, HAlign::Right, s_.name);
        } else {
            Boxed(320, 335, 620, 377, HAlign::Right, femo ? s_.name : s_.name + " / " + s_.config);
        }
        Text(650, 335, s_.cid);
        Font(8);
        const int rows = s_.ec ? 11 : 9;
        const double top = s_.ec ? 369 : 377, pitch = s_.ec ? 34 : 42;
        for (int i = 0; i < rows; ++i) {
            const double y = top + pitch * i;
            const SheetRow& r = s_.rows[static_cast<size_t>(i)];
            Text(110, y, r.caption);
            Boxed(520, y, 720, y + pitch, HAlign::Right, r.value);
            Text(740, y, r.unit);
        }
        if (s_.ec)
            Text(110, 743, dm_.Txt("txt0106") + " D" + s_.calibProt + " / AC3 / 10 kA");
    }

    // ---- Performance chart -------------------------------------------------------------------
    void Chart()
    {
        const double D = form_.FacteurDebit;
        const SheetChartAxes axes = PerformanceAxes(s_.fan, s_.ec, D);
        const double L = 175 * g_.sx, T = 800 * g_.sy, W = 575 * g_.sx, H = 655 * g_.sy;
        const double O = W / (axes.x.n * axes.x.step), Q = H / (axes.y.n * axes.y.step);
        const auto px = [&](double f) { return static_cast<int>(num::Round(f * O / D + L)); };
        const auto py = [&](double p) { return static_cast<int>(num::Round(T + H - p * Q)); };
        const auto R = [](double v) { return static_cast<int>(num::Round(v)); };

        Pen(PenStyle::Solid, 5, Qt::black);
        c_.Rectangle(DeviceRect(R(L), R(T), R(L + W), R(T + H)));
        Font(8);
        c_.DrawText(DeviceRect(s_.ec ? R(L - 10) : R(L + W - 10) - 100, R(T + 8), R(L + W - 10), R(T + 8) + 10),
                    HAlign::Right, VAlign::Top, s_.test);
        Grid(L, T, W, H, axes);
        const bool ls = D != 1.0;
        AxisLabels(L, T, W, H, axes, ls ? "l/s" : "m³/h", "Pa");

        const double m3h = SheetNumber(s_.m3hA), paTot = SheetNumber(s_.paTot), dispo = SheetNumber(s_.padispo);
        const int X = px(m3h), YA = py(paTot), YB = py(paTot + dispo);
        Pen(PenStyle::Solid, s_.ec ? 7 : 9, Qt::red);
        c_.Line(QPoint(X, R(T + H - 2)), QPoint(X, YB));
        c_.Pen.width = 3;
        c_.Line(QPoint(X, YB), QPoint(X, R(T)));
        c_.Line(QPoint(R(L), YA), QPoint(R(L + W), YA));

        Pen(PenStyle::Solid, 2, kGreen);
        std::vector<QLine> lines;
        QPoint prev(R(L), R(T + H));
        for (size_t k = 1; k < s_.system.size(); ++k) {
            const QPoint p(px(s_.system[k].x), py(s_.system[k].y));
            lines.emplace_back(prev, p);
            prev = p;
        }
        c_.Lines(lines);
        Pen(PenStyle::Solid, s_.ec ? 7 : 9, Qt::blue);
        lines.clear();
        for (size_t k = 1; k < s_.fan.size(); ++k)
            lines.emplace_back(QPoint(px(s_.fan[k - 1].x), py(s_.fan[k - 1].y)), QPoint(px(s_.fan[k].x), py(s_.fan[k].y)));
        c_.Lines(lines);

        Pen(PenStyle::Solid, 1, s_.ec ? Qt::black : Qt::blue);
        Font(6);
        if (dispo > 0) {
            Circle(QPoint(X, YA));
            c_.TextOut(QPoint(X + 15, YA + 6), "(A)");
            Circle(QPoint(X, YB));
            c_.TextOut(QPoint(X + 15, YB - 64), "(B)");
        } else if (dispo < 0) {
            Circle(QPoint(X, YA));
            c_.TextOut(QPoint(X + 15, YA - 64), "(A)");
            Circle(QPoint(X, YB));
            c_.DrawText(DeviceRect(X - 45, YB + 6, X - 15, YB + 7), HAlign::Right, VAlign::Top, "(B)");
        } else {
            Circle(QPoint(X, YA));
            c_.TextOut(QPoint(X + 15, YA - 64), "(A=B)");
        }
        if (!s_.ec) {
            PlotArray50 curve = s_.fan;
            const auto marker = [&](const QString& limit, const QString& temperature, bool upper) {
                double p = SheetNumber(limit);
                if (p == 0)
                    p = 1;
                double crossing = 0;
                for (size_t k = 0; k + 1 < curve.size(); ++k) {
                    if (curve[k].y == p)
                        curve[k].y += 0.001;
                    if (curve[k + 1].y <= p && p <= curve[k].y)
                        crossing = curve[k].x + (curve[k + 1].x - curve[k].x) * (p - curve[k].y) /
                                                    (curve[k + 1].y - curve[k].y);
                }
                Pen(PenStyle::Solid, 1, Qt::black);
                const QPoint at(px(crossing), py(p));
                Circle(at);
                Font(7);
                const QString text = "Tm=" + temperature + "°";
                if (upper)
                    c_.TextOut(QPoint(at.x() + 40, at.y() - 55), text);
                else
                    c_.DrawText(DeviceRect(at.x() - 140, at.y() - 55, at.x() - 40, at.y() - 54), HAlign::Right,
                                VAlign::Top, text);
            };
            if (!s_.pamax.isEmpty())
                marker(s_.pamax, s_.tmax, true);
            if (!s_.pamin.isEmpty())
                marker(s_.pamin, s_.tmin, false);
        }
    }

    // The dotted grid inside a chart box. `span`, given, gives the part of
    // the level line at height y that is drawn (from, to), so that it stops
    // short of what stands in the chart at that height.
    void Grid(double L, double T, double W, double H, const SheetChartAxes& a,
              const std::function<std::pair<int, int>(int y)>& span = {})
    {
        const auto R = [](double v) { return static_cast<int>(num::Round(v)); };
        const double O = W / (a.x.n * a.x.step), Q = H / (a.y.n * a.y.step);
        Pen(PenStyle::Dot, 1, kSilver);
        std::vector<QLine> lines;
        for (int i = 1; i < a.y.n; ++i) {
            const int y = R(T + H - i * a.y.step * Q);
            const auto [from, to] = span ? span(y) : std::pair{R(L), R(L + W)};
            lines.emplace_back(from, y, to, y);
        }
        for (int i = 1; i < a.x.n; ++i)
            lines.emplace_back(R(i * a.x.step * O + L), R(T + H), R(i * a.x.step * O + L), R(T));
        c_.Lines(lines);
    }

    // Axis numbers, centred under their grid line and right-aligned left of
    // the value axis, with the units after the last number: the horizontal
    // unit at the last division, the vertical one at the top or, given, at
    // division `yUnitAt`. The horizontal numbers start at division
    // `xFirst`, as `xTexts` when given.
    void AxisLabels(double L, double T, double W, double H, const SheetChartAxes& a, const QString& xUnit,
                    const QString& yUnit, int xFirst = 0, const QStringList& xTexts = {}, int yUnitAt = -1)
    {
        const auto R = [](double v) { return static_cast<int>(num::Round(v)); };
        const double O = W / (a.x.n * a.x.step), Q = H / (a.y.n * a.y.step);
        Pen(PenStyle::Solid, 1, Qt::black);
        Font(8);
        for (int i = xFirst; i <= a.x.n; ++i) {
            const QString t = i == a.x.n ? xUnit
                              : xTexts.isEmpty() ? AxisLabel(i * a.x.step)
                                                 : xTexts.value(i - xFirst);
            const int x = R(i * a.x.step * O + L);
            c_.DrawText(DeviceRect(x - 150, R(T + H + 20), x + 150, R(T + H + 20) + 10), HAlign::Center, VAlign::Top,
                        t);
        }
        const auto level = [&](double v, const QString& t) {
            const int y = R(T + H - v * Q);
            c_.DrawText(DeviceRect(R(L - 120), y - 20, R(L - 20), y + 20), HAlign::Right, VAlign::Center, t);
        };
        for (int i = 0; i < a.y.n; ++i)
            level(i * a.y.step, AxisLabel(i * a.y.step));
        level((yUnitAt < 0 ? a.y.n : yUnitAt) * a.y.step, yUnit);
    }

    // ---- Sound data ---------------------------------------------------------------------
    void Sound()
    {
        const auto y = [](double f) { return 290 + 36 * f; };
        Font(8, true, true);
        Text(855, 290, dm_.Txt("txt0237") + (SheetNumber(s_.padispo) >= 0 ? "  (A)" : "  (B)"));
        Font(6);
        Text(1397, y(-0.2), "(1) - " + SoundPowerReference());
        Text(1397, y(0.4), "(2) - dB re.20 µPa");
        const std::array<std::pair<double, QString>, 4> marks{
            {{2.25, "(1)"}, {5.25, "(1)"}, {8.25, "(2)"}, {11.25, "(2)"}}};
        for (const auto& [f, t] : marks)
            c_.DrawText(DeviceRect(g_.X(1460) - 30, g_.Y(y(f)), g_.X(1560), g_.Y(y(f + 0.05))), HAlign::Right,
                        VAlign::Top, t);
        const std::array<double, 5> rowAt{1, 3, 6, 9, 12};
        for (size_t r = 0; r < rowAt.size(); ++r) {
            const double f = rowAt[r];
            Font(8, r == 0);
            Pen(PenStyle::Solid, 2, Qt::black);
            Frame(865, y(f), 1567, y(f + 1));
            for (int col = 0; col < 9; ++col) {
                const int cx = g_.X(904 + 78 * col);
                c_.DrawText(DeviceRect(cx - 100, g_.Y(y(f + 0.15)), cx + 100, g_.Y(y(f + 0.2))), HAlign::Center,
                            VAlign::Top, s_.grids[r].value(col));
            }
        }
        Font(8);
        // Each spectrum's caption above its row, its total two rows lower.
        const std::array<double, 4> captionAt{2.15, 5.15, 8.15, 11.15};
        for (size_t i = 0; i < 4; ++i) {
            Text(865, y(captionAt[i]), s_.soundCaptions[i]);
            Boxed(895, y(captionAt[i] + 2), 1553, y(captionAt[i] + 2.05), HAlign::Right, s_.soundTotals[i]);
        }
        NoiseRatingChart();
    }

    void NoiseRatingChart()
    {
        const auto R = [](double v) { return static_cast<int>(num::Round(v)); };
        const SheetChartAxes a = NoiseRatingAxes();
        const double L = 925 * g_.sx, T = 800 * g_.sy, W = 575 * g_.sx, H = 655 * g_.sy;
        const double O = W / (a.x.n * a.x.step), Q = H / (a.y.n * a.y.step);
        Pen(PenStyle::Solid, 5, Qt::black);
        c_.Rectangle(DeviceRect(R(L), R(T), R(L + W), R(T + H)));
        // The test room's line fills a band at the top of the chart.
        const int roomBand = R(T) + 32;
        // The curves' names, in the two columns where no curve runs: beside
        // the ends at 8000 Hz, or left of 63 Hz for a curve that ends below
        // the chart or in the room line's band.
        struct Name {
            QString text;
            int wanted;
        };
        std::vector<Name> rightNames, leftNames;
        // Each a spline through its levels at 63, 500 and 8000 Hz.
        const std::shared_ptr<const FittedNrCurves> nr = KeptNrCurves(dm_, {1, 5, 8});
        const double top = a.y.n * a.y.step;
        for (const FittedNrCurve& curve : *nr) {
            const PlotArray50& out = curve.points;
            const double level = std::clamp(out[out.size() - 1].y, 0.0, top);
            const QString& name = curve.name;
            if (out[out.size() - 1].y >= 0 && R(T + H - level * Q) >= roomBand)
                rightNames.push_back({name, R(T + H - level * Q)});
            else if (out[0].y >= 0 && out[0].y <= top)
                leftNames.push_back({name, R(T + H - out[0].y * Q)});
        }
        // One name per curve, level with its end as far as its neighbours
        // leave room: they stand a line apart, inside the frame.
        constexpr int halfLine = 12;
        const auto place = [&](const std::vector<Name>& column, int bandTop) {
            std::vector<int> wanted;
            for (const Name& n : column)
                wanted.push_back(n.wanted);
            return SpreadNames(wanted, 2 * halfLine + 2, bandTop + halfLine, R(T + H) - halfLine);
        };
        const std::vector<std::optional<int>> rightAt = place(rightNames, roomBand), leftAt = place(leftNames, R(T));
        // A level line stops at the outer band where a name stands at its
        // height, instead of running through the name.
        const auto named = [&](const std::vector<std::optional<int>>& at, int y) {
            return NameStandsAt(at, y, halfLine + 2);
        };
        Grid(L, T, W, H, a, [&](int y) {
            return std::pair{named(leftAt, y) ? R(O + L) : R(L), named(rightAt, y) ? R(8 * O + L) : R(L + W)};
        });
        // The level's unit stands at the top division, in the place of its number.
        AxisLabels(L, T, W, H, a, "Hz", "dBL", 1, {"63", "125", "250", "500", "1000", "2000", "4000", "8000"});
        // The high and low curves leave the chart: they are drawn up to its
        // frame, and named only where an end of the curve is inside it, so
        // nothing runs over the sound grids above or the captions below.
        Pen(PenStyle::Solid, 2, kGreen);
        std::vector<QLine> lines;
        for (const FittedNrCurve& curve : *nr)
            for (size_t k = 1; k < curve.points.size(); ++k) {
                PlotPoint p1 = curve.points[k - 1], p2 = curve.points[k];
                if ((p1.y > top && p2.y > top) || (p1.y < 0 && p2.y < 0))
                    continue;
                for (PlotPoint* p : {&p1, &p2}) {
                    const PlotPoint& other = p == &p1 ? p2 : p1;
                    const double edge = p->y > top ? top : p->y < 0 ? 0 : p->y;
                    if (edge != p->y) {
                        p->x += (other.x - p->x) * (edge - p->y) / (other.y - p->y);
                        p->y = edge;
                    }
                }
                lines.emplace_back(R(p1.x * O + L), R(T + H - p1.y * Q), R(p2.x * O + L), R(T + H - p2.y * Q));
            }
        c_.Lines(lines);
        Font(6);
        const auto names = [&](const std::vector<Name>& column, const std::vector<std::optional<int>>& at, int left,
                               int right, HAlign h) {
            c_.Font.fitWidth = true;
            for (size_t i = 0; i < column.size(); ++i)
                if (at[i])
                    c_.DrawText(DeviceRect(left, *at[i] - halfLine, right, *at[i] + halfLine), h, VAlign::Center,
                                column[i].text);
            c_.Font.fitWidth = false;
        };
        names(rightNames, rightAt, R(8 * O + L) + 8, R(L + W) - 8, HAlign::Left);
        names(leftNames, leftAt, R(L) + 8, R(O + L) - 8, HAlign::Right);

        std::array<double, 8> s{};
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = SheetNumber(s_.grids[3].value(static_cast<int>(i)));
        Pen(PenStyle::Solid, s_.ec ? 7 : 10, Qt::red);
        lines.clear();
        for (int i = 2; i <= 7; ++i)
            lines.emplace_back(R(i * a.x.step * O + L), R(T + H - s[static_cast<size_t>(i - 1)] * Q),
                               R((i + 1) * a.x.step * O + L), R(T + H - s[static_cast<size_t>(i)] * Q));
        c_.Lines(lines);

        Font(6);
        Pen(PenStyle::Solid, 1, Qt::black);
        const platform::SettingsStore store = platform::SettingsStore::User();
        const QString room = dm_.Profile().Section("SoundTestRoom");
        const QString text = dm_.TextSoundTestRoom() + " (RF=" + store.ReadString(room, "R", QString()) +
                             "/DF=" + store.ReadString(room, "Config", QString()) +
                             "/ZF=" + store.ReadString(room, "Z", QString()) + ")";
        // On a white ground over the curves that cross the band, inside
        // the frame.
        c_.Font.fitWidth = true;
        c_.Pen.style = PenStyle::Clear;
        c_.Brush = printing::CanvasBrush();
        c_.Rectangle(DeviceRect(R(L) + 3, R(T) + 3, R(L + W) - 3, roomBand));
        c_.Pen.style = PenStyle::Solid;
        c_.DrawText(DeviceRect(R(L) + 10, R(T) + 6, R(L + W) - 10, roomBand), HAlign::Right, VAlign::Top, text);
        c_.Font.fitWidth = false;
    }

    // ---- Article list --------------------------------------------------------------------
    void Options()
    {
        const OptionListTexts texts{dm_.Txt("txt0104"), dm_.Txt("txt0105"), dm_.Txt("txt0108"), dm_.Devise,
                                    dm_.NbDecimales};
        const bool prices = tag_ == 0 && dm_.OffrePrixDetail;
        for (const OptionLine& line : OptionLines(s_.base, s_.options, 90, 1548, prices, dm_.OffreFacteurNet, texts)) {
            Font(8, line.bold);
            double end = line.priceRight;
            if (!line.price.isEmpty()) {
                // The name runs on to where its right-aligned amount really
                // begins, so a long article name is cut only when it must.
                const double amount = printing::TextWidth(c_.Font, line.price) / g_.sx;
                end = std::max(line.priceLeft, line.priceRight - amount) - 5;
            }
            FittedText(line.x, line.y, end, line.text);
            if (!line.price.isEmpty())
                Boxed(line.priceLeft, line.y, line.priceRight, line.y + 28, HAlign::Right, line.price);
        }
        Font(8);
    }

    // ---- Price or comments block and footer ------------------------------------------------------
    void PriceBlock()
    {
        const platform::SettingsStore store = platform::SettingsStore::User();
        const auto last = [&store](const char* name) {
            return store.ReadString(settingkeys::kLastOffre, name, QString());
        };
        const bool offer = tag_ == 0;
        Pen(PenStyle::Solid, 2, Qt::black);
        Frame(90, 1820, 1590, offer ? 1970 : 1910);
        const double comments = offer ? 1907 : 1831;
        if (offer) {
            const bool gross = dm_.OffrePrixBrut;
            // The discount line with the discount and the quantity that are
            // given, as every offer prints it.
            const QString discount = last(s_.program == "Femo" ? "Remise" : "remise").trimmed();
            const QString discountLine =
                gross ? printing::DiscountText(discount, dm_.Conditions.quantite, dm_.Txt("txt0091"), dm_.Txt("txt2980")) : QString();
            Font(8, true);
            Text(110, 1831, dm_.Txt(gross ? "txt0071" : "txt0777") + " :");
            const QString discountCaption = printing::DiscountCaption(dm_, discount) + " :";
            const double discountCaptionEnd = 110 + printing::TextWidth(c_.Font, discountCaption) / g_.sx;
            if (!discountLine.isEmpty())
                Text(110, 1868, discountCaption);
            Font(8);
            // The offer dialog lets the gross price be left empty: the
            // offer then shows no amount rather than failing.
            if (!dm_.Conditions.PB.trimmed().isEmpty()) {
                const double price = SheetNumber(dm_.Conditions.PB) * dm_.OffreFacteurNet;
                Boxed(240, 1831, 440, 1868, HAlign::Right, num::Fixed(price, 8, dm_.NbDecimales));
            }
            Text(445, 1831, store.ReadString(settingkeys::kUser, "devise", QString()));
            if (!discountLine.isEmpty() && discount.isEmpty()) {
                // The quantity alone where the rate would begin, or after a
                // longer caption ("Quantity :" is wider than "Discount :").
                Text(std::max(s_.program == "Femo" ? 270.0 : 170.0, discountCaptionEnd + 15), 1868, discountLine);
            } else if (!discountLine.isEmpty()) {
                // The rate right-aligned in its box, the rest of the line after it.
                Boxed(s_.program == "Femo" ? 270 : 170, 1868, 370, 1905, HAlign::Right, discount);
                Text(375, 1868, discountLine.mid(discount.size() + 1));
            }
            // The validity's caption takes the room its value leaves before
            // the frame: the value starts at 1390, or after a longer caption.
            const QString validity = last("validite");
            Font(8);
            const double valueWidth = printing::TextWidth(c_.Font, validity) / g_.sx;
            Font(8, true);
            const QString caption = dm_.Txt("txt0076") + " :";
            const double captionEnd =
                std::min(std::max(1385.0, 1240 + printing::TextWidth(c_.Font, caption) / g_.sx), 1580 - valueWidth - 5);
            Text(590, 1831, dm_.Txt("txt0124") + " :");
            Text(590, 1868, dm_.Txt("txt0074") + " :");
            FittedText(1240, 1831, captionEnd, caption);
            Font(8);
            Text(920, 1831, dm_.Conditions.paiement);
            Text(920, 1868, dm_.Conditions.delai);
            Text(std::max(1390.0, captionEnd + 5), 1831, validity);
        }
        Font(8);
        Text(110, comments, dm_.Txt("txt0075") + " :");
        Text(290, comments, last("commentaire1"));
        Text(290, comments + 33, last("commentaire2"));
        Font(6);
        Text(90, comments + 2 * 33 + 10, TFrm_Impressions::AddressLine());
        const int x = g_.X(90), h = c_.PageHeight();
        c_.TextOut(QPoint(x, h - 100), dm_.Txt("txt0437") + dm_.Txt("txt0438"));
        c_.TextOut(QPoint(x, h - 80), dm_.Txt("txt0439") + dm_.Txt("txt0440"));
    }

    TFrm_Impressions& form_;
    PrintCanvas& c_;
    TDM1& dm_;
    const printing::OfferContext& offer_;
    const DataSheetSnapshot& s_;
    int tag_;
    SheetGrid g_;
};

DataSheetSource& source()
{
    static DataSheetSource s;
    return s;
}

}  // namespace

SheetGrid SheetGrid::ForPage(int width, int height)
{
    return {static_cast<float>(width / Width), static_cast<float>(height / Height)};
}

int SheetGrid::X(double gx) const { return static_cast<int>(num::Round(gx * sx)); }
int SheetGrid::Y(double gy) const { return static_cast<int>(num::Round(gy * sy)); }

SheetChartAxes PerformanceAxes(const PlotArray50& fan, bool ec, double divisor)
{
    double maxFlow = 0, maxPressure = 0;
    for (const PlotPoint& p : fan) {
        maxFlow = std::max(maxFlow, p.x);
        maxPressure = std::max(maxPressure, p.y);
    }
    const double margin = ec ? 1.0 : 1.02;
    SheetChartAxes a;
    a.x.step = AxisStep(a.x.n, margin * maxFlow / divisor);
    a.y.step = AxisStep(a.y.n, margin * maxPressure);
    return a;
}

SheetChartAxes NoiseRatingAxes()
{
    SheetChartAxes a{{9, 1}, {13, 1}};
    a.x.step = AxisStep(a.x.n, 9);
    a.y.step = AxisStep(a.y.n, 120);
    return a;
}

QVector<OptionLine> OptionLines(const QVector<MyAccessories>& base, const QVector<MyAccessories>& options,
                                int monx, int mony, bool prices, double factor, const OptionListTexts& texts)
{
    constexpr int kPitch = 28, kColumn = 9, kMax = 18;
    const auto used = [](const QVector<MyAccessories>& list) {
        return std::count_if(list.begin(), list.end(), [](const MyAccessories& a) { return !a.quantite.isEmpty(); });
    };
    QVector<OptionLine> lines;
    double x = monx + 10, y = mony;
    const auto add = [&](const QString& text, bool bold, const QString& price) {
        lines.push_back({x, y, text, bold, price, x + 430, x + 730});
        if (lines.size() == kColumn) {
            x = monx + 760;
            y = mony - kPitch;
        }
    };
    const auto amount = [&](const QString& total, double by) {
        return num::Fixed(SheetNumber(total) * by, 8, texts.decimals) + " " + texts.devise;
    };
    const auto list = [&](const QVector<MyAccessories>& entries, qsizetype n, const QString& heading, bool isBase) {
        if (!lines.isEmpty())
            y += kPitch;
        add(heading, true, QString());
        for (qsizetype i = 0; i < n && lines.size() < kMax; ++i) {
            const MyAccessories& a = entries[i];
            y += kPitch;
            QString price;
            if (prices)
                price = !isBase && !a.net.isEmpty() ? "(" + texts.net + ") " + amount(a.total, 1.0)
                                                    : amount(a.total, factor);
            add((a.quantite + " x " + a.id + " - " + a.libelle).left(55), false, price);
        }
    };
    if (const qsizetype n = used(base); n > 0)
        list(base, n, texts.baseHeading, true);
    if (const qsizetype n = used(options); n > 0 && lines.size() < kMax)
        list(options, n, texts.optionHeading, false);
    return lines;
}

void PrintDataSheetPage(TFrm_Impressions& form, const printing::OfferContext& offer, const DataSheetSnapshot& sheet,
                        int tag)
{
    Sheet(form, offer, sheet, tag).Print();
}

void SetDataSheetSource(DataSheetSource s) { source() = std::move(s); }

namespace {

// The unit of the offer road; none is a fault of the caller, reported.
DataSheetSnapshot CurrentSheet(TFrm_Impressions& form)
{
    const std::optional<DataSheetSnapshot> sheet = source() ? source()() : std::nullopt;
    if (!sheet)
        throw printing::PrintError(form.DM().Txt("txt1790"));
    // A unit or an ordered accessory whose price data are damaged prints no
    // document and writes no file.
    if (const QString fault = FanOfferPriceFault(form.DM(), FanProgram::For(sheet->program).layout, sheet->codeid);
        !fault.isEmpty())
        throw printing::PrintError(fault);
    return *sheet;
}

}  // namespace

void DataSheetDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool, bool, bool LOT6, bool)
{
    const DataSheetSnapshot sheet = CurrentSheet(form);
    TDM1& dm = form.DM();
    dm.RereadLanguage();
    const printing::OfferContext offer{dm};
    form.Properties.title = choix + " " + dm.Txt(dm.Profile().captionKey);
    form.PrintDocument([&] {
        PrintCanvas& c = form.Canvas();
        c.SetOrientation(printing::Orientation::Portrait);
        form.ReadPdfSettings();
        c.BeginDoc();
        PrintDataSheetPage(form, offer, sheet, nochoix);
        // A drawing that is missing or cannot be drawn costs the document
        // its drawing page, never the rest.
        try {
            PrintPlanPDF(form, offer, sheet);
        } catch (const std::exception& e) {
            qWarning("The drawing page of %s stops: %s", qPrintable(sheet.codeid), e.what());
        }
        if (LOT6 && sheet.ec)
            PrintEcodesignPage(form, offer, sheet);
        c.EndDoc();
    });
}

void DataSheetCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    ExportOffreCSV(printing::OfferContext{form.DM()}, CurrentSheet(form), FileNamePath);
}

}  // namespace fanunits

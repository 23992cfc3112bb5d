// The single-flow detail windows: the chart's geometry (scale, bands,
// limits, dynamic-pressure scale, point labels), what the windows show of
// an AC and an EC fan, and the windows on the data set with their sound
// grids and the drawing viewer.
#include "programs/Hamora/Profile.h"
#include "series/singleflow/DetailChart.h"
#include "series/singleflow/DetailRows.h"
#include "series/singleflow/DetailWindows.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/SelectionWindows.h"
#include "tests/fanunits/FanFixture.h"
#include "tests/support/ProgramTree.h"

#include "framework/controls/StringGrid.h"
#include "framework/DM1.h"
#include "framework/Fonts.h"
#include "framework/numbers/Numbers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>

using namespace fanunits;
using namespace singleflow;

namespace {

// A falling fan curve: 50 points from (0, p0) to (q1, 0).
PlotArray50 Line(double q1, double p0) { return fanfixture::FallingLine(q1, p0); }

const TextOf kKeys = [](const QString& key) { return key; };

}  // namespace

TEST(SingleFlowDetailChart, ScaleCoversTheCurveAndMapsTheCorners)
{
    const PlotArray50 curve = Line(1000, 500);
    for (const float f : {1.0f, 3.6f}) {
        const DetailScale s = DetailScaleOf(curve, {528, 668}, f);
        EXPECT_EQ(s.d, 4);
        EXPECT_LE(s.NX, 8);
        EXPECT_LE(s.NY, 15);
        // The curve lies within the axes, with head room over the point
        // that set each limit.
        EXPECT_GE(s.Xmax, 1000 / f);
        EXPECT_GE(s.Xmax, 1.1 * (1000 * 48 / 49.0) / f - 1e-3);
        EXPECT_GE(s.Ymax, 500 * 1.1 - 1e-3);
        EXPECT_EQ(s.X(0), s.M);
        EXPECT_EQ(s.Y(0), s.H - s.M);
        EXPECT_EQ(s.Y(s.Ymax), s.M);
        EXPECT_NEAR(s.X(s.Xmax * f), s.W - s.M, 1);
        EXPECT_EQ(s.GridX(s.NX), s.W - s.M);
    }
    // In l/s every point stays where it is in m³/h, up to the axis step's
    // rounding.
    const DetailScale m3h = DetailScaleOf(curve, {528, 668}, 1), ls = DetailScaleOf(curve, {528, 668}, 3.6f);
    for (double q : {250.0, 700.0, 1000.0})
        EXPECT_NEAR(m3h.X(q), ls.X(q), 0.25 * m3h.plotW) << q;
    // A point less than 10 % above the one that set the limit does not
    // raise it: a curve ending at 1000 m³/h gets the same scale as one
    // ending at 979.6 (its last point but one).
    PlotArray50 bent = curve;
    bent.back().x = bent[48].x * 1.09;
    EXPECT_EQ(DetailScaleOf(bent, {528, 668}, 1).Xmax, DetailScaleOf(curve, {528, 668}, 1).Xmax);
}

TEST(SingleFlowDetailChart, BandsSplitThePlotAndLabelWithDecimalsBelowEight)
{
    for (const int ny : {15, 11, 10, 7}) {
        DetailScale s = DetailScaleOf(Line(1000, 500), {528, 668}, 1);
        s.NY = ny;
        const auto bands = BandPlaces(s);
        EXPECT_EQ(bands[kSpeedBand].divisions, ny / 3);
        EXPECT_EQ(bands[kPowerBand].divisions, ny / 3);
        EXPECT_EQ(bands[kCurrentBand].divisions, ny - 2 * (ny / 3));
        // Stacked from the flow axis to the top margin without gap.
        EXPECT_DOUBLE_EQ(bands[kCurrentBand].base, s.H - s.M);
        EXPECT_DOUBLE_EQ(bands[kCurrentBand].labelTop, bands[kPowerBand].base);
        EXPECT_DOUBLE_EQ(bands[kPowerBand].labelTop, bands[kSpeedBand].base);
        EXPECT_DOUBLE_EQ(bands[kSpeedBand].labelTop, s.M);
        EXPECT_NEAR(bands[0].height + bands[1].height + bands[2].height, s.plotH, 1e-9);
    }
    // Current 1.2 .. 2.4 A: one decimal; power 150 .. 330 W: none. Every
    // value lies inside its band.
    struct Case {
        double low, high;
        int decimals;
    } cases[] = {{1.2, 2.4, 1}, {150, 330, 0}, {900, 1450, 0}, {0.1, 0.3, 1}};
    for (const Case& c : cases) {
        PlotArray50 values = Line(1000, 1);
        for (int i = 0; i < kCurvePoints; ++i)
            values[static_cast<std::size_t>(i)].y = c.low + (c.high - c.low) * i / (kCurvePoints - 1);
        const BandScale b = BandScaleOf(values, 5);
        EXPECT_EQ(b.decimals, c.decimals) << c.high;
        EXPECT_LE(b.min, c.low);
        EXPECT_GE(b.min + b.span, c.high) << c.high;
        EXPECT_NEAR(std::fmod(b.min / b.step, 1.0), 0, 1e-9);
        const BandPlace place{5, 600, 100, 500};
        EXPECT_LE(BandY(place, b, c.high), 600);
        EXPECT_GE(BandY(place, b, c.high), 500);
    }
}

TEST(SingleFlowDetailChart, TemperatureLimitsAndWarning)
{
    const PlotArray50 curve = Line(1000, 500);
    // Pressure 0: the curve's end; 250 Pa: half way; above the curve: none.
    EXPECT_DOUBLE_EQ(*LimitFlow(curve, 0), 1000);
    EXPECT_NEAR(*LimitFlow(curve, 250), 500, 1e-9);
    EXPECT_FALSE(LimitFlow(curve, 600).has_value());
    // P1 (low pressure) at 800 m³/h, P2 (high pressure) at 200 m³/h.
    struct Case {
        double m3hC;
        bool warn;
    } cases[] = {{500, false}, {800, true}, {801, true}, {200, true}, {150, true}, {201, false}};
    for (const Case& c : cases)
        EXPECT_EQ(OutsideTemperatureLimits(c.m3hC, 800.0, 200.0), c.warn) << c.m3hC;
    // A limit that the curve never reaches warns from its side only.
    EXPECT_FALSE(OutsideTemperatureLimits(100, 800.0, std::nullopt));
}

TEST(SingleFlowDetailChart, CurvePressureAndDynamicScale)
{
    const PlotArray50 curve = Line(980, 490);
    EXPECT_NEAR(*CurvePressureAt(curve, 490), 245, 1e-6);
    EXPECT_NEAR(*CurvePressureAt(curve, curve[10].x), curve[10].y, 0.01);  // a point's own flow
    EXPECT_FALSE(CurvePressureAt(curve, 2000).has_value());

    EXPECT_NEAR(OutletArea("DD 146", "200", "250"), 0.05, 1e-12);
    EXPECT_NEAR(OutletArea("DP 2x180", "200", "250"), 0.1, 1e-12);
    EXPECT_NEAR(OutletArea("DF 225", "200", "250"), 0.1, 1e-12);
    EXPECT_NEAR(OutletArea("DM 3x146", "200", "250"), 0.15, 1e-12);
    EXPECT_EQ(OutletArea("DD 146", "", "250"), 0);

    const DetailScale s = DetailScaleOf(curve, {528, 668}, 1);
    // No outlet: step 1 and every tick on the left edge.
    const DynamicScale none = DynamicScaleOf(0, s);
    EXPECT_DOUBLE_EQ(none.step, 1);
    ASSERT_FALSE(none.tickFlows.empty());
    for (double q : none.tickFlows)
        EXPECT_EQ(s.X(q), s.M);
    // An outlet: the ticks rise with the flow and stay on the axis; the
    // dynamic pressure at the axis' end is (v / 4.04)² · 9.81.
    const DynamicScale dyn = DynamicScaleOf(0.05, s);
    const double v = s.Xmax / 3600 / 0.05;
    EXPECT_NEAR(dyn.pd, v / 4.04 * v / 4.04 * 9.81, 1e-9);
    for (std::size_t i = 1; i < dyn.tickFlows.size(); ++i)
        EXPECT_GT(dyn.tickFlows[i], dyn.tickFlows[i - 1]);
    EXPECT_LE(s.X(dyn.tickFlows.back()), s.W - s.M);
}

TEST(SingleFlowDetailChart, PointLabelsFollowTheAvailablePressure)
{
    const QPoint a(100, 200), c(150, 180);
    const int d = 4;
    auto labels = PointLabels(a, c, d, 12, "C");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "(A)");
    EXPECT_EQ(labels[0].at, QPoint(92, 192));
    EXPECT_TRUE(labels[0].alignRight);
    EXPECT_EQ(labels[1].at, QPoint(158, 172));
    labels = PointLabels(a, c, d, -3, "B");
    EXPECT_EQ(labels[0].at, QPoint(108, 192));
    EXPECT_FALSE(labels[0].alignRight);
    EXPECT_EQ(labels[1].text, "(B)");
    EXPECT_EQ(labels[1].at, QPoint(142, 188));
    EXPECT_TRUE(labels[1].alignRight);
    labels = PointLabels(a, c, d, 0, "B");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "(A=B)");
}

namespace {

// An AC fan with its curve and three bands, rated at A.
VAZ_fans BandedFan()
{
    VAZ_fans fan;
    fan.splineM3HPA.out = Line(1000, 500);
    fan.splineM3HA.out = Line(1000, 2);
    fan.splineM3HW.out = Line(1000, 300);
    fan.splineM3HRPM.out = Line(1000, 1400);
    fan.m3h_A = "400";
    fan.pa_A = "200";
    return fan;
}

}  // namespace

TEST(SingleFlowDetailChart, DutyPointDrawsGuidesAndWarningOnlyWhenRated)
{
    VAZ_fans fan = BandedFan();
    fan.m3h_C = "500";
    fan.pa_C = "250";
    fan.padispo = "50";
    fan.amp_C = "1";
    fan.watt_C = "150";
    fan.rpmC = "700";
    fan.pamin = "100";  // P1 at 800 m³/h
    fan.pamax = "400";  // P2 at 200 m³/h
    fan.tmin = "60";
    fan.tmax = "40";
    DetailChartOptions o;
    o.warning = "WARNING";
    const QSize size(528, 668);
    const DetailScale s = DetailScaleOf(fan.splineM3HPA.out, size, 1);
    const auto redInColumn = [&](const QImage& image, int x) {
        int red = 0;
        for (int y = s.M + 60; y < s.H - s.M; ++y)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
        return red;
    };
    // Without duty point: the limits are labelled, no guide line.
    o.noDutyPoint = true;
    DetailChart chart = DrawAcDetailChart(fan, size, o);
    EXPECT_TRUE(chart.temperatureLabels);
    EXPECT_EQ(redInColumn(chart.image, s.X(500)), 0);
    // With it: the vertical guide at the working flow.
    o.noDutyPoint = false;
    chart = DrawAcDetailChart(fan, size, o);
    EXPECT_GT(redInColumn(chart.image, s.X(500)), s.plotH / 2);
    // A fan without working point at the duty point: an empty picture.
    fan.m3h_A = "0";
    fan.pa_A = "0";
    chart = DrawAcDetailChart(fan, size, o);
    EXPECT_EQ(chart.image.pixel(s.W / 2, s.H / 2), qRgb(0xF0, 0xF0, 0xF0));
    EXPECT_FALSE(chart.temperatureLabels);
}

// The speed band's unit is shown whole in every language: one too wide for
// the right margin ("omw/min") stands above its band, inside the picture.
TEST(SingleFlowDetailChart, ALongSpeedUnitIsNotCutAtTheEdge)
{
    VAZ_fans fan = BandedFan();
    const QSize size(528, 668);
    const DetailScale s = DetailScaleOf(fan.splineM3HPA.out, size, 1);
    const auto navy = [](QRgb p) { return qBlue(p) > 90 && qRed(p) < 90 && qGreen(p) < 90; };
    for (const char* unit : {"rpm", "tr/min", "omw/min", "U/min"}) {
        SCOPED_TRACE(unit);
        DetailChartOptions o;
        o.speedUnit = unit;
        const QImage image = DrawAcDetailChart(fan, size, o).image;
        const QRgb background = image.pixel(size.width() - 1, 0);
        int cut = 0, shown = 0;
        for (int y = 0; y < s.H - s.M; ++y)
            cut += image.pixel(size.width() - 1, y) != background;
        for (int y = 0; y < s.M + 8; ++y)
            for (int x = size.width() - 70; x < size.width(); ++x)
                shown += navy(image.pixel(x, y));
        EXPECT_EQ(cut, 0);
        EXPECT_GT(shown, 5);
    }
}

namespace {

QString TextOfLabel(const DetailContent& c, const QString& name)
{
    for (const auto* list : {&c.identity, &c.rows, &c.dataSheet})
        for (const LabelText& l : *list)
            if (l.name == name)
                return l.text;
    return "<none>";
}

}  // namespace

TEST(SingleFlowDetailRows, AcFanThreePhaseAndFlowsInLs)
{
    VAZ_fans r;
    r.nom = "DS 200";
    r.speed = "H";
    r.id = "HA1002";
    r.tri = true;
    r.tension = "400";
    r.frequence = "50";
    r.capa = "4";
    r.esb = "ESB-2";
    r.m3h_C = "1000";
    r.m3h_A = "901";
    r.m3hTmin = "1000";
    r.m3hTmax = "1250";
    DetailContent c = AcDetail(r, 1, kKeys);
    EXPECT_EQ(TextOfLabel(c, "Label19"), "DS 200 (SH)");
    EXPECT_EQ(TextOfLabel(c, "Label49"), "");
    EXPECT_EQ(TextOfLabel(c, "Label13"), "3 x 400");
    EXPECT_EQ(TextOfLabel(c, "Label57"), "-");
    EXPECT_EQ(TextOfLabel(c, "Label61"), "-");
    EXPECT_EQ(TextOfLabel(c, "Label63"), "3 x 400 V - 50 Hz");
    EXPECT_EQ(TextOfLabel(c, "Label11"), "1000");
    EXPECT_EQ(TextOfLabel(c, "Label48"), "txt0241 (C)");
    EXPECT_EQ(TextOfLabel(c, "Label21"), QString::fromUtf8("m³/h"));
    // In l/s: 1000 m³/h is 278 l/s, in the rows and both nominal rows.
    c = AcDetail(r, 3.6f, kKeys);
    EXPECT_EQ(TextOfLabel(c, "Label11"), "278");
    EXPECT_EQ(TextOfLabel(c, "Label33"), "250");  // 250.28
    EXPECT_EQ(c.grid7[0][0], "278");
    EXPECT_EQ(c.grid7[1][0], "347");
    EXPECT_EQ(c.grid6[1][0], "(l/s)");
    // A single-phase fan shows its capacitor.
    r.tri = false;
    c = AcDetail(r, 1, kKeys);
    EXPECT_EQ(TextOfLabel(c, "Label49"), "(4)");
    EXPECT_EQ(TextOfLabel(c, "Label13"), "400");
    EXPECT_EQ(TextOfLabel(c, "Label61"), "ESB-2");
}

TEST(SingleFlowDetailRows, EcFanShortOfTheDutyPressureShowsPointB)
{
    TECM_fans r;
    r.nom = "BW 450";
    r.id = "HE2007";
    r.tension = "400";
    r.frequence = "50";
    r.padispo = "-35";
    r.m3h_A = "1500";
    r.m3h_B = "1500";
    r.pa_A = "200";
    r.pa_B = "165";
    r.rpmA = "2900";
    r.rpmB = "2800";
    r.watt_A = "510";
    r.watt_B = "480";
    DetailContent c = EcDetail(r, 1, kKeys);
    EXPECT_EQ(c.qualifier, " (B)");
    EXPECT_EQ(TextOfLabel(c, "Label1"), "txt0110 (B)");
    EXPECT_EQ(TextOfLabel(c, "Label11"), "1500");
    EXPECT_EQ(TextOfLabel(c, "Label12"), "165");
    EXPECT_EQ(TextOfLabel(c, "Label16"), "2800");
    EXPECT_EQ(TextOfLabel(c, "Label14"), "480");
    EXPECT_EQ(TextOfLabel(c, "Label32"), "txt0402 (B-A)");
    EXPECT_EQ(c.soundHeading, "txt0229 (B)");
    // The fan's own supply, not a fixed 230, as every program shows it.
    EXPECT_EQ(TextOfLabel(c, "Label13"), "3 x 400");
    EXPECT_EQ(TextOfLabel(c, "Label44"), "HE2007");
    r.padispo = "0";
    c = EcDetail(r, 1, kKeys);
    EXPECT_EQ(TextOfLabel(c, "Label12"), "200");
    EXPECT_EQ(TextOfLabel(c, "Label3"), "txt0047 (A)");
    EXPECT_EQ(c.grid6[2][0], "Max");
}

namespace {

class HamoraDetail : public ::testing::Test {
protected:
    ProgramTree tree{profiles::Hamora()};
    FanData Load(FanKind kind)
    {
        QStringList problems;
        FanData d = LoadSingleFlowFanData(tree.dm->SharedDb(), kind, problems);
        EXPECT_TRUE(problems.isEmpty());
        return d;
    }
    static bool Filled(const controls::StringGrid* g)
    {
        for (int c = 0; c < 8; ++c)
            if (g->Cells(c, 0).isEmpty())
                return false;
        return true;
    }
};

}  // namespace

TEST_F(HamoraDetail, AcWindowShowsChartSoundAndDrawing)
{
    FanData fans = Load(FanKind::AC);
    TFrm_Choix_AC choice(fans);
    choice.show();
    choice.Refresh();
    choice.Edit1->setText("1200");
    choice.Edit2->setText("150");
    choice.Timer1Timer();
    ASSERT_FALSE(State().NoDutyPoint);
    ASSERT_FALSE(State().AC_fans.empty());
    const VAZ_fans fan = State().AC_fans[0];
    State().FanKind = "AC";

    singleflow::TFrm_Detail_AC w;
    w.codeid = fan.id;
    w.Tnumb = fan.test;
    w.show();
    w.Refresh();
    EXPECT_EQ(w.windowTitle(), "Hamora Serie - AC");
    EXPECT_EQ(w.PageControl1->currentIndex(), 1);
    EXPECT_TRUE(w.BitBtn3->isEnabled());
    EXPECT_FALSE(w.Image1->pixmap().isNull());
    EXPECT_EQ(w.Label("Label20")->text(), fan.id);
    EXPECT_EQ(w.Label("Label11")->text(), fan.m3h_C);
    EXPECT_EQ(w.Label("Label1")->text(), "Air flow");
    // The four spectra with their units and totals.
    for (std::size_t g = 1; g < 5; ++g)
        EXPECT_TRUE(Filled(w.Grids[g])) << g;
    EXPECT_EQ(w.Grids[0]->Cells(8, 0), "Hz");
    EXPECT_EQ(w.Grids[4]->Cells(8, 0), "dBA");
    EXPECT_TRUE(w.SoundCaptions[1]->text().contains(" : "));
    EXPECT_EQ(w.SoundCaptions[1]->text().count(" : "), 1);
    // The duty point's sound differs from the working point's when it can
    // be computed there.
    const QString atC = w.Grids[1]->Cells(3, 0);
    if (w.RadioButton2->isEnabled() && fan.m3h_A != fan.m3h_C) {
        w.RadioButton2->click();
        EXPECT_NE(w.Grids[1]->Cells(3, 0), atC);
    }
    // Recomputing keeps one total per caption.
    w.Refresh();
    EXPECT_EQ(w.SoundCaptions[7]->text().count(" : "), 1);

    // The viewer shows the fan's drawing when it exists.
    singleflow::TFrm_Plan plan(w);
    plan.LoadDrawing();
    if (fan.id == "HA1001") {
        EXPECT_FALSE(plan.DrawingFile().isEmpty());
    }
    w.codeid = "NOFILE";
    plan.LoadDrawing();
    EXPECT_TRUE(plan.DrawingFile().isEmpty());
    w.codeid = "../HA1001";
    plan.LoadDrawing();
    EXPECT_TRUE(plan.DrawingFile().isEmpty());
    w.codeid = "HA1001";
    plan.LoadDrawing();
    EXPECT_FALSE(plan.DrawingFile().isEmpty());
    EXPECT_TRUE(plan.windowTitle().endsWith(" Serie"));
    // The EC kind on the start window: the AC window's fan is not shown.
    State().FanKind = "ZOV";
    plan.LoadDrawing();
    EXPECT_TRUE(plan.DrawingFile().isEmpty());
}

TEST_F(HamoraDetail, WithoutDutyPointOnlyTheDataSheet)
{
    FanData fans = Load(FanKind::AC);
    TFrm_Choix_AC choice(fans);
    choice.show();
    choice.Refresh();
    ASSERT_TRUE(State().NoDutyPoint);
    ASSERT_FALSE(State().AC_fans.empty());
    singleflow::TFrm_Detail_AC w;
    w.codeid = State().AC_fans[0].id;
    w.Tnumb = State().AC_fans[0].test;
    w.show();
    w.Refresh();
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    EXPECT_FALSE(w.PageControl1->isTabVisible(1));
    EXPECT_FALSE(w.BitBtn3->isEnabled());
    EXPECT_FALSE(w.BitBtn4->isEnabled());
    EXPECT_TRUE(w.Grids[1]->Cells(0, 0).isEmpty());  // no sound
    EXPECT_FALSE(w.StringGrid6->Cells(0, 0).isEmpty());
}

TEST_F(HamoraDetail, EcWindowShowsItsPointAndSound)
{
    FanData fans = Load(FanKind::EC);
    TFrm_Choix_ECM choice(fans);
    choice.show();
    choice.Refresh();
    choice.Edit1->setText("800");
    choice.Edit2->setText("150");
    choice.Timer1Timer();
    ASSERT_FALSE(State().NoDutyPoint);
    ASSERT_FALSE(State().ECM_fans.empty());
    const TECM_fans fan = State().ECM_fans[0];
    singleflow::TFrm_Detail_ECM w;
    w.codeid = fan.id;
    w.Tnumb = fan.test;
    w.show();
    w.Refresh();
    EXPECT_EQ(w.Label("Label44")->text(), fan.id);
    const QString q = num::StrToFloat(fan.padispo) < 0 ? " (B)" : " (A)";
    EXPECT_TRUE(w.Label43->text().endsWith(q));
    EXPECT_TRUE(w.Label("Label1")->text().endsWith(q));
    EXPECT_EQ(w.Label("Label13")->text(), fan.tension);
    EXPECT_TRUE(Filled(w.Grids[4]));
    EXPECT_EQ(w.StringGrid6->Cells(0, 2), "Max");
    EXPECT_FALSE(w.SpeedButton1->isVisible());
    // A candidate that is not listed leaves the window empty.
    singleflow::TFrm_Detail_ECM missing;
    missing.codeid = "NONE";
    missing.Tnumb = "0";
    missing.show();
    missing.Refresh();
    EXPECT_TRUE(missing.Label("Label44")->text().isEmpty());
}

// The nominal grids of the data sheet tab show each heading whole in its
// column in every language ("Leistungsaufnahme", "Opgenomen vermogen"), and
// stay inside the tab.
TEST_F(HamoraDetail, NominalGridHeadingsAreShownWholeInEveryLanguage)
{
    RegisterProgramFonts();
    // Each window shows the first fan its selection window lists.
    const auto first = [](auto& choice, const auto& candidates, singleflow::TFrm_Detail& w) {
        choice.show();
        choice.Refresh();
        ASSERT_FALSE(candidates.empty());
        w.codeid = candidates[0].id;
        w.Tnumb = candidates[0].test;
    };
    FanData ac = Load(FanKind::AC);
    TFrm_Choix_AC choice(ac);
    singleflow::TFrm_Detail_AC acWindow;
    first(choice, State().AC_fans, acWindow);
    FanData ec = Load(FanKind::EC);
    TFrm_Choix_ECM ecChoice(ec);
    singleflow::TFrm_Detail_ECM ecWindow;
    first(ecChoice, State().ECM_fans, ecWindow);
    for (const int language : {1, 2, 3, 4}) {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        DM1->RereadLanguage();
        for (singleflow::TFrm_Detail* w : {static_cast<singleflow::TFrm_Detail*>(&acWindow),
                                           static_cast<singleflow::TFrm_Detail*>(&ecWindow)}) {
            w->show();
            w->Refresh();
            const controls::StringGrid* grid = w->StringGrid6;
            QFont font = grid->font();
            font.setBold(w == &ecWindow);  // the EC grid's headings are bold
            const QFontMetrics m(font);
            for (int c = 0; c < grid->ColCount(); ++c)
                for (int r = 0; r < grid->RowCount(); ++r) {
                    SCOPED_TRACE(QString("language %1: %2").arg(language).arg(grid->Cells(c, r)).toStdString());
                    EXPECT_LE(m.horizontalAdvance(grid->Cells(c, r)) + 2, grid->ColWidth(c));
                }
            EXPECT_LE(grid->geometry().right(), w->PageControl1->currentWidget()->width())
                << grid->geometry().right() << " " << w->PageControl1->currentWidget()->width();
        }
    }
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 1);
    DM1->RereadLanguage();
}

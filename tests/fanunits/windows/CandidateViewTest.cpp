// What a result panel shows of its candidate: the rows of both motor
// kinds, the flow in l/s, the supply voltage the current was computed for,
// hidden panels of invalid candidates, the working-point markers and the
// chart's band.
#include "fanunits/windows/CandidateView.h"

#include "fanunits/Curves.h"

#include "tests/fanunits/FanFixture.h"

#include <gtest/gtest.h>

using namespace fanunits;

namespace {

QString Key(const QString& key) { return "<" + key + ">"; }

// Fills text fields of a record: pairs of field and value.
void Assign(std::initializer_list<std::pair<RowText*, const char*>> fields)
{
    for (const auto& [field, value] : fields)
        *field = QString::fromUtf8(value);
}

void Assign(std::initializer_list<std::pair<NumberText*, const char*>> fields)
{
    for (const auto& [field, value] : fields)
        *field = QString::fromUtf8(value);
}

// A rated EC candidate on a fixture fan, with the values a rating fills.
TECM_fans Ec()
{
    TECM_fans r;
    Assign({{&r.kvadra, "Kvadra 6 ZOV3"}, {&r.id, "F1"}, {&r.test, "T-F1"}, {&r.TensionAlim, "230 V"}});
    Assign({{&r.m3h_A, "1800"}, {&r.pa_A, "250"}, {&r.pdc_int, "41"}, {&r.pa_tot, "291"}, {&r.padispo, "35"}});
    Assign({{&r.rpmA, "2710"}, {&r.rpmB, "2890"}, {&r.watt_A, "420"}, {&r.watt_B, "480"}, {&r.amp, "2,6"}});
    Assign({{&r.NstatMot_A, "78,5"}, {&r.NstatMot_B, "79,1"}, {&r.NstatFan, "41,2"}, {&r.NTotFan, "44,0"}});
    FitFanCurve(fanfixture::Fan("F1", {600, 2500}).donnees, kPressureRow, r.splineM3HPA);
    return r;
}

// A three-phase 400 V AC candidate short of the duty point.
VAZ_fans Ac()
{
    VAZ_fans r;
    Assign({{&r.kvadra, "Kvadra 6 AC"}, {&r.id, "A1"}, {&r.test, "T-A1"}, {&r.tension, "400"}});
    Assign({{&r.m3h_A, "1800"}, {&r.pa_A, "250"}, {&r.pdc_int, "41"}, {&r.padispo, "-12"}, {&r.rpmA, "1380"}});
    Assign({{&r.rpmB, "1410"}, {&r.watt_B, "610"}, {&r.amp_B, "1,9"}, {&r.NstatFan, "38,0"}, {&r.NTotFan, "40,5"}});
    r.tri = true;
    return r;
}

}  // namespace

TEST(CandidateView, EcRowsFollowTheShownWorkingPointAndTheComputedSupply)
{
    TECM_fans r = Ec();
    CandidateView v = ViewEcCandidate(r, false, Key);
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.button, "Kvadra 6 ZOV3");
    EXPECT_EQ(v.captions[kRowFlow], "<txt0110> (A)");
    EXPECT_EQ(v.captions[kRowSpeed], "<txt0214> (A)");
    EXPECT_EQ(v.captions[kRowMotorEfficiency], "<txt0215> (A)");
    EXPECT_EQ(v.values[kRowSpeed], "2710");
    EXPECT_EQ(v.values[kRowPower], "420");
    EXPECT_EQ(v.values[kRowMotorEfficiency], "78,5");
    EXPECT_EQ(v.values[kRowVoltage], "230");
    EXPECT_EQ(v.values[kRowFanId], "F1");
    EXPECT_EQ(v.test, "T-F1");

    // Short of the duty point: the values at B.
    r.padispo = "-5";
    r.TensionAlim = "400 V";
    v = ViewEcCandidate(r, false, Key);
    EXPECT_EQ(v.captions[kRowPower], "<txt0213> (B)");
    EXPECT_EQ(v.values[kRowSpeed], "2890");
    EXPECT_EQ(v.values[kRowPower], "480");
    EXPECT_EQ(v.values[kRowMotorEfficiency], "79,1");
    // The current of a three-phase motor is computed at 400 V: the row says so.
    EXPECT_EQ(v.values[kRowVoltage], "3 x 400");
}

TEST(CandidateView, AcRowsShowTheFansSupplyAndThePointB)
{
    VAZ_fans r = Ac();
    CandidateView v = ViewAcCandidate(r, false, Key);
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.values[kRowVoltage], "3 x 400");
    EXPECT_EQ(v.captions[kRowVoltage], "<txt0047> (B)");
    EXPECT_EQ(v.captions[kRowSpeed], "<txt0214> (B)");  // padispo negative
    EXPECT_EQ(v.values[kRowSpeed], "1410");
    EXPECT_EQ(v.captions[kRowMotorEfficiency], "<txt0240> (B)");
    EXPECT_EQ(v.values[kRowMotorEfficiency], "38,0");
    EXPECT_FALSE(v.chart.fanCurveUnderBand);
    r.tri = false;
    r.tension = "230";
    r.padispo = "0";
    v = ViewAcCandidate(r, false, Key);
    EXPECT_EQ(v.values[kRowVoltage], "230");
    EXPECT_EQ(v.values[kRowSpeed], "1380");
}

TEST(CandidateView, FlowsInLsAreTheStoredM3hDividedAndRounded)
{
    TECM_fans r = Ec();
    for (const auto& [m3h, ls] : {std::pair{"1800", "500"}, {"1801", "500"}, {"1802", "501"}, {"9", "3"}}) {
        r.m3h_A = m3h;
        EXPECT_EQ(ViewEcCandidate(r, true, Key).values[kRowFlow], ls) << m3h;
        EXPECT_EQ(ViewEcCandidate(r, false, Key).values[kRowFlow], m3h);
    }
}

TEST(CandidateView, InvalidCandidatesHideTheirPanelButKeepTheirValues)
{
    TECM_fans ec = Ec();
    ec.NstatFan = "0";
    ec.rpmA = "0";
    const CandidateView v = ViewEcCandidate(ec, false, Key);
    EXPECT_FALSE(v.visible);
    EXPECT_EQ(v.values[kRowSpeed], "0");
    EXPECT_EQ(v.button, "Kvadra 6 ZOV3");

    VAZ_fans ac = Ac();
    ac.m3h_A = "0";
    EXPECT_FALSE(ViewAcCandidate(ac, false, Key).visible);
    EXPECT_FALSE(NoCandidate().visible);

    // A hidden panel's image is only the panel colour.
    const QImage blank = DrawMiniChart(v.chart, {250, 313}, false);
    for (const QPoint p : {QPoint(0, 0), QPoint(125, 150), QPoint(249, 312)})
        EXPECT_EQ(blank.pixel(p), kPanelColour);
}

TEST(MiniChart, MarkersStandByTheSignOfTheAvailablePressure)
{
    ChartView c = ViewEcCandidate(Ec(), false, Key).chart;
    const QSize size(250, 313);

    c.padispo = 35;
    std::vector<ChartMarker> m = Markers(c, size);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].text, "(A)");
    EXPECT_EQ(m[1].text, "(B)");
    EXPECT_LT(m[1].centre.y(), m[0].centre.y());  // B above A
    EXPECT_EQ(m[0].centre.x(), m[1].centre.x());
    EXPECT_EQ(m[1].textAt, m[1].centre + QPoint(3, -8));

    c.padispo = -35;
    m = Markers(c, size);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_GT(m[1].centre.y(), m[0].centre.y());  // B below A
    EXPECT_TRUE(m[1].alignRight);                  // its text on the left
    EXPECT_EQ(m[1].textAt, m[1].centre + QPoint(-3, 2));

    c.padispo = 0;
    m = Markers(c, size);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, "(A=B)");

    // In l/s the flow axis is scaled in l/s: the duty flow lies where it
    // lies in m³/h, give or take the rounding of both axes.
    const ChartScale m3h = ScaleOf(c, size);
    c.ls = true;
    const ChartScale ls = ScaleOf(c, size);
    EXPECT_NEAR(ls.X(1800), m3h.X(1800), 25);
    EXPECT_EQ(ls.divisor, static_cast<double>(3.6f));
    EXPECT_EQ(ls.Y(250), m3h.Y(250));
}

TEST(MiniChart, TheFlowBandIsShadedOnlyWhenTheFanHasOne)
{
    ChartView c = ViewEcCandidate(Ec(), false, Key).chart;
    c.flowA = 1800;
    c.paTot = 291;
    const QSize size(250, 313);
    const auto yellow = [&](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == kBandColour;
        return n;
    };
    EXPECT_EQ(yellow(DrawMiniChart(c, size, true)), 0);
    c.band = std::make_pair(800.0, 1600.0);
    const QImage shaded = DrawMiniChart(c, size, true);
    EXPECT_GT(yellow(shaded), 500);
    // Inside the band, near its foot.
    const ChartScale s = ScaleOf(c, size);
    EXPECT_EQ(shaded.pixel(s.X(1100), s.H - 25 - 6), kBandColour);
    // Left of the band stays white.
    EXPECT_EQ(shaded.pixel(s.X(600), s.H - 25 - 6), qRgb(255, 255, 255));
}

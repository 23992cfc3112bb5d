/*
 * Checks the rating of EC and AC fans for a duty point against worked physics and against the
 * texts of the records themselves. A test builds a data set from fixture fans, alters rows or
 * rules where needed, and passes it with a request to SelectEC or SelectAC, which give back ranked
 * records. Other tests call helpers directly, such as those for currents, outlet pressure, size
 * codes and ranking. Some data sets are rated as built, others after PrepareFanData; several of
 * the latter are changed afterwards to see that the results follow.
 */
#include "fanunits/Selection.h"
#include "framework/numbers/Numbers.h"
#include "tests/fanunits/FanFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fanunits;

namespace {

// Turns a record's text, written with a decimal comma, back into a number. Expected values
// computed this way start from rounded figures, hence the tolerances in several checks.
double N(const QString& text)
{
    return num::StrToFloat(text);
}

EcRequest Ec(const char* flow, const char* pressure, const char* acces = "A")
{
    EcRequest r;
    r.duty = {flow, pressure};
    r.typeVentilo = "ZOV3";
    r.accesKMQ = acces;
    return r;
}

AcRequest Ac(const char* flow, const char* pressure)
{
    AcRequest r;
    r.duty = {flow, pressure};
    r.typeVentilo = "ZOV3";
    return r;
}

const RatingRules kRules = RatingRules::Kvadra();

}  // namespace

// Three points matter: A is the duty point itself, B lies on the fan curve at the duty flow, and C
// is where the system curve crosses the fan curve. B and C are at full speed; A is reached by
// slowing down.
TEST(EcSelection, DutyPointBelowTheCurveIsReachedBySlowingDown)
{
    const ECM_fans list = SelectEC(fanfixture::Data({fanfixture::Fan("F1")}), Ec("800", "200"), kRules);
    ASSERT_EQ(list.size(), 1u);
    const TECM_fans& f = list[0];
    ASSERT_TRUE(f.Valid());
    EXPECT_EQ(f.kvadra, "Kvadra 6 U-F1");
    EXPECT_EQ(f.taille, "6");
    EXPECT_EQ(f.pdc_int, "0");
    EXPECT_EQ(f.pa_tot, "200");
    EXPECT_EQ(f.m3h_B, "800");
    // The pressure curve is a parabola: 600·(1 − (800/1500)²) = 429,3 Pa at B.
    EXPECT_EQ(f.pa_B, "429");
    // The pressure left over at the duty flow: 429 at B less the 200 required.
    EXPECT_EQ(f.padispo, "229");
    // (800 m³/h / 3600 / 0,06 m² / 4,04)² · 9,81 = 8,2 Pa.
    EXPECT_EQ(f.padyn, "8");
    // The system curve 200·(q/800)² meets the fan curve near 1018 m³/h.
    EXPECT_NEAR(N(f.m3h_C), 1018, 4);
    EXPECT_NEAR(N(f.pa_C), 200 * std::pow(N(f.m3h_C) / 800, 2), 3);
    EXPECT_EQ(f.rpmC, "3000");
    // Flow goes with speed, so A needs the share 800 / C of full speed. With 1018 at C that is
    // 2357,6, cut to 2357 and not rounded up.
    EXPECT_EQ(f.rpmA, num::IntToStr(num::Trunc(800 / N(f.m3h_C) * 3000)));
    EXPECT_EQ(f.rpmB, "3000");

    // Fan laws with the motor correction, from the stored texts.
    const double expectedWattA = N(f.watt_C) * std::pow(N(f.rpmA) / N(f.rpmC), 3) * N(f.NstatMot_C) / N(f.NstatMot_A);
    // Power goes with the cube of the speed, here about 0,785³ = 0,48 of that at C. The motor
    // efficiencies at C and A then correct it, as a motor less efficient at A draws more.
    EXPECT_NEAR(N(f.watt_A), expectedWattA, 1.0);
    // Rated at A: efficiencies from the required pressure, duty flow and power at A.
    EXPECT_EQ(f.NstatFan, num::Fixed(N(f.pa_tot) * N(f.m3h_A) * 100 / (N(f.watt_A) * 3600), 6, 1));
    // Total efficiency adds the outlet's dynamic pressure to the required one, here 208 instead of
    // 200. Dividing by 3600 turns m³/h into m³/s. The texts must match exactly, so the rating has
    // to work from the rounded values it shows.
    EXPECT_EQ(f.NTotFan, num::Fixed((N(f.pa_tot) + N(f.padyn)) * N(f.m3h_A) * 100 / (N(f.watt_A) * 3600), 6, 1));
    // The power factor is kept in percent, hence the 0.01.
    EXPECT_NEAR(N(f.amp), N(f.watt_A) / (N(f.cosphi) * 230 * 0.01), 0.01);
}

// The fan gives 429 Pa at 800 m³/h, 71 short of the 500 asked. The system curve then crosses at
// about 757 m³/h, and A would need some 3170 rpm, more than full speed. Efficiency is therefore
// taken at B, with the fan's own pressure there.
TEST(EcSelection, DutyPointAboveTheCurveIsRatedAtFullSpeed)
{
    const ECM_fans list = SelectEC(fanfixture::Data({fanfixture::Fan("F1")}), Ec("800", "500"), kRules);
    const TECM_fans& f = list[0];
    ASSERT_TRUE(f.Valid());
    EXPECT_EQ(f.padispo, "-71");
    EXPECT_LT(N(f.m3h_C), 800);
    EXPECT_GT(N(f.rpmA), N(f.rpmC));
    EXPECT_EQ(f.NTotFan, num::Fixed((N(f.pa_B) + N(f.padyn)) * N(f.m3h_B) * 100 / (N(f.watt_B) * 3600), 6, 1));
}

TEST(EcSelection, DutyPointsOutsideTheFanAreNotRated)
{
    const struct {
        const char* flow;
        const char* pressure;
        const char* why;
    } cases[] = {
        {"0", "200", "a flow of 0 is rated as 1 m³/h, below the first point"},
        {"100", "200", "the first tabulated flow itself (strict lower bound)"},
        {"1600", "100", "beyond 1,02 × the largest flow"},
        {"800", "650", "above 1,02 × the largest pressure"},
        {"1520", "10", "past the last point but inside the chart: no speed at B"},
    };
    // The largest flow is 1500, so the flow limit is 1530. A flow of 1600 fails it, while 1520
    // passes and is turned down only because the curve has no point there.
    for (const auto& c : cases) {
        const ECM_fans list = SelectEC(fanfixture::Data({fanfixture::Fan("F1")}), Ec(c.flow, c.pressure), kRules);
        const TECM_fans& f = list[0];
        EXPECT_FALSE(f.Valid()) << c.why;
        // Results of an unrated unit read "0" and are not left empty.
        for (const NumberText* v : {&f.m3h_A, &f.pa_A, &f.m3h_C, &f.watt_A, &f.amp, &f.rpmA, &f.NstatFan, &f.NTotFan})
            EXPECT_EQ(*v, "0") << c.why;
    }
}

TEST(EcSelection, ZeroDutyTextsBecomeOneAndTheCasingDropStaysFinite)
{
    fanunits::FanData data = fanfixture::Data({fanfixture::Fan("F1")});
    // The drop inside the casing is A · flow^B, with a pair of coefficients for each casing.
    data.series[0].pdcA[static_cast<int>(Casing::Duo)] = "10";
    data.series[0].pdcB[static_cast<int>(Casing::Duo)] = "1,5";
    EcRequest request = Ec("0", "0");
    request.casing = Casing::Duo;
    const ECM_fans list = SelectEC(data, request, kRules);
    EXPECT_EQ(list[0].pdc_int, "10") << "10 · 1^1,5";
    EXPECT_EQ(list[0].padyn, "0");

    request.duty = {"800", "200"};
    const TECM_fans f = SelectEC(data, request, kRules)[0];
    // At 800 m³/h this comes to some 226000 Pa, far beyond the fan, yet the record still shows the
    // drop.
    EXPECT_EQ(f.pdc_int, num::Fixed(10 * std::pow(800.0, 1.5), 5, 0));
    request.casing = Casing::Mono;  // no coefficients for MONO
    EXPECT_EQ(SelectEC(data, request, kRules)[0].pa_tot, "200");
}

// The records show the duty point as it was typed, whether the text is its
// number's own or another way of writing it, and rate it as that number.
TEST(EcSelection, DutyTextsStayAsTypedAndRateAsTheirNumbers)
{
    const fanunits::FanData data = fanfixture::Data({fanfixture::Fan("F1"), fanfixture::Fan("F2", {500, 2000})});
    const ECM_fans plain = SelectEC(data, Ec("800", "200"), kRules);
    ASSERT_EQ(plain.size(), 2u);
    // Without this, two unrated lists full of "0" would compare equal below and prove nothing.
    ASSERT_FALSE(plain[0].NTotFan == "0") << "the duty point is rated";
    const struct {
        const char* flow;
        const char* pressure;
    } cases[] = {{"800", "200"}, {"0800", "0200"}, {"800,0", "200,00"}, {" 800", "200 "}, {"+800", "2E2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flow) + " / " + c.pressure);
        const ECM_fans list = SelectEC(data, Ec(c.flow, c.pressure), kRules);
        ASSERT_EQ(list.size(), plain.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Shown values keep leading zeros, signs and blanks, so they are compared with the
            // typed text; the results further down are compared with the plain request's.
            EXPECT_EQ(list[i].m3h_A, QString(c.flow));
            EXPECT_EQ(list[i].m3h_B, QString(c.flow));
            EXPECT_EQ(list[i].pa_A, QString(c.pressure));
            EXPECT_EQ(list[i].id, plain[i].id);
            EXPECT_EQ(list[i].NTotFan, plain[i].NTotFan);
            EXPECT_EQ(list[i].pa_tot, plain[i].pa_tot);
        }
    }
}

TEST(EcSelection, BrokenFanDataLeavesTheUnitUnratedInsteadOfDividingByZero)
{
    // One fan keeps a single power point, one draws no power, one has no outlet height, and a
    // further unit names a fan that does not exist. Each takes away a divisor or a curve the
    // rating needs.
    fanunits::FanRow onePoint = fanfixture::Fan("P1");
    for (int k = 1; k < kTablePoints; ++k)
        onePoint.donnees[kPowerRow][k].clear();
    fanunits::FanRow noPower = fanfixture::Fan("P0", {.w0 = 0, .wSlope = 0});
    fanunits::FanRow noOutlet = fanfixture::Fan("S0");
    noOutlet.sect_h.clear();
    fanunits::FanData data = fanfixture::Data({onePoint, noPower, noOutlet, fanfixture::Fan("OK")});
    data.series.push_back(fanfixture::Unit("U-missing", "no such fan"));

    ECM_fans list = SelectEC(data, Ec("800", "500"), kRules);
    ASSERT_EQ(list.size(), 5u);
    // OK is the fourth row of the table but the only rated one, so ranking brings it to the front.
    // The other rows stay in the list, even the one without a fan.
    EXPECT_EQ(list[0].id, "OK");
    EXPECT_TRUE(list[0].Valid());
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_FALSE(list[i].Valid()) << list[i].codeid.toStdString();
        EXPECT_EQ(list[i].NTotFan, "0");
        EXPECT_EQ(list[i].amp, "0");
    }
    const TECM_fans* p1 = FindCandidate(list, "T-P1", "P1");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->splineM3HPA.count, 15) << "each curve counts its own points";
    EXPECT_EQ(p1->splineM3HW.count, 1);
}

TEST(EcSelection, PowerFactorBeyondTheTableIsHeldAtItsLastValue)
{
    // The fan draws 4000 + 1 · 800 = 4800 W at B. The duty point lies above the curve on purpose:
    // the current then comes from the power at B, which the last check uses.
    const ECM_fans list =
        SelectEC(fanfixture::Data({fanfixture::Fan("BIG", {.w0 = 4000, .wSlope = 1})}), Ec("800", "500"), kRules);
    ASSERT_TRUE(list[0].Valid());
    EXPECT_EQ(list[0].cosphi, "97,00");
    EXPECT_NEAR(N(list[0].amp), N(list[0].watt_B) / (230 * 0.97), 0.01);
}

TEST(EcSelection, SupplyTextDecidesSingleOrThreePhaseCurrent)
{
    const struct {
        const char* supply;
        double expected;
    } cases[] = {
        {"230 V", 460 / (50 * 230 * 0.01)},
        {"230V", 460 / (std::sqrt(3.0) * 50 * 400 * 0.01)},
        {"400 V", 460 / (std::sqrt(3.0) * 50 * 400 * 0.01)},
    };
    // Only "230 V" with the blank counts as single-phase: 460 / 115 = 4 A. Written "230V" it falls
    // to three-phase 400 V like other texts, giving 460 / 346,4 = 1,33 A.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SupplyCurrent(460, 50, c.supply), c.expected) << c.supply;
}

// One text for a fan's supply in every program, by the rule its current
// is computed with: the number the supply text begins with.
TEST(EcSelection, TheSupplyVoltageTextFollowsTheCurrentsRule)
{
    const struct {
        QString supply, text;
        bool singlePhase;
    } cases[] = {{"230 V", "230", true}, {"230V", "230", true}, {"400 V", "3 x 400", false},
                 {"400", "3 x 400", false}, {"", "3 x 400", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.supply.toStdString());
        EXPECT_EQ(SupplyVoltageText(c.supply), c.text);
        // SupplyCurrentByVoltage goes by the leading number, so "230V" is single-phase here
        // although SupplyCurrent takes it as three-phase. The expected current is therefore asked
        // for with "230 V" or an empty text, which select the two formulas.
        EXPECT_DOUBLE_EQ(SupplyCurrentByVoltage(460, 50, c.supply), SupplyCurrent(460, 50, c.singlePhase ? "230 V" : ""));
    }
    TECM_fans rated;
    rated.TensionAlim = "400 V";
    rated.tension = "230";
    // The fan's supply text comes first; the record's tension is used only when that text is
    // empty.
    EXPECT_EQ(EcSupplyVoltage(rated), "3 x 400");
    rated.TensionAlim.clear();
    EXPECT_EQ(EcSupplyVoltage(rated), "230");
}

TEST(EcSelection, OutletDynamicPressure)
{
    RatingRules singleFlow = kRules;
    singleFlow.outletFactors = {{"DP", 2}, {"DF", 2}, {"DM", 3}};
    const struct {
        const char* name;
        const RatingRules* rules;
        const char* expected;
    } cases[] = {
        {"EC 300", &kRules, "42"},     // 0,06 m², 8,33 m/s
        {"DP 300", &kRules, "10"},     // twin outlet: half the velocity
        {"DM 300", &kRules, "42"},     // not a twin fan in the fan-unit programs
        {"DM 300", &singleFlow, "5"},  // three outlets: 0,18 m², 2,78 m/s
    };
    // Pressure falls with the square of the velocity: 41,7 Pa for one outlet becomes 41,7 / 4 =
    // 10,4 for two and 41,7 / 9 = 4,6 for three. The name picks the factor from the rules, and a
    // name they do not list counts as one outlet.
    for (const auto& c : cases) {
        const auto padyn = OutletDynamicPressure(1800, "300", "200", c.name, *c.rules);
        ASSERT_TRUE(padyn);
        EXPECT_EQ(num::Fixed(*padyn, 5, 0), c.expected) << c.name;
    }
    // A side that is empty or zero leaves no area to divide by, so there is no value at all rather
    // than a 0.
    EXPECT_FALSE(OutletDynamicPressure(1800, "", "200", "EC", kRules));
    EXPECT_FALSE(OutletDynamicPressure(1800, "0", "200", "EC", kRules));
}

TEST(EcSelection, AccessClassesAndFlowRange)
{
    std::vector<fanunits::FanRow> fans;
    for (const char* kmq : {"A", "B", "C", "X"}) {
        fanunits::FanRow f = fanfixture::Fan(kmq);
        f.kmq = kmq;
        fans.push_back(f);
    }
    const struct {
        const char* acces;
        const char* shown;
    } cases[] = {{"A", "A"}, {"B", "AB"}, {"C", "ABC"}, {"", "ABC"}};
    // A class admits itself and those before it, and an empty class admits A to C; X is shown for
    // none of them. The four fans are otherwise equal, so ties keep table order and the letters
    // come out in sequence.
    for (const auto& c : cases) {
        const ECM_fans list = SelectEC(fanfixture::Data(fans), Ec("800", "200", c.acces), kRules);
        QString shown;
        for (const TECM_fans& f : list)
            if (f.Valid())
                shown += f.KMQ;
        EXPECT_EQ(shown, c.shown) << "AccesKMQ " << c.acces;
    }

    fanunits::FanRow narrow = fanfixture::Fan("N");
    narrow.plagemin = "900";
    EXPECT_FALSE(SelectEC(fanfixture::Data({narrow}), Ec("800", "200"), kRules)[0].Valid());
    narrow.plagemin = "800";  // bounds included
    narrow.plagemax = "800";
    EXPECT_TRUE(SelectEC(fanfixture::Data({narrow}), Ec("800", "200"), kRules)[0].Valid());
}

TEST(EcSelection, RankingIsByEfficiencyAsANumberAndKeepsTiesInTableOrder)
{
    ECM_fans list(5);
    // As texts, "9,5" would rank above "12,5" and "10,0". As numbers the order is 12,5, 10,0, the
    // two 9,5 with row 0 before row 3, and then the unrated 0.
    const char* values[] = {"9,5", "0", "10,0", "9,5", "12,5"};
    for (int i = 0; i < 5; ++i) {
        list[i].codeid = QString::number(i);
        list[i].NTotFan = values[i];
    }
    RankByEfficiency(list);
    QString order;
    for (const TECM_fans& f : list)
        order += f.codeid;
    EXPECT_EQ(order, "42031");

    // Two units of one fan: equal results, table order.
    const fanunits::FanRow fan = fanfixture::Fan("F");
    fanunits::FanData data = fanfixture::Data({fan, fanfixture::Fan("G", {.w0 = 300})});
    // Put in front of the table so that the tie between the units of F can only be settled by row
    // order. Fan G draws more power and so comes last.
    data.series.insert(data.series.begin(), fanfixture::Unit("U-first", "F"));
    const ECM_fans rated = SelectEC(data, Ec("800", "200"), kRules);
    ASSERT_EQ(rated.size(), 3u);
    EXPECT_EQ(rated[0].codeid, "U-first");
    EXPECT_EQ(rated[1].codeid, "U-F");
    EXPECT_EQ(rated[2].codeid, "U-G");
}

// The fans of the series rows are looked up once when the data is
// prepared; a row whose fan code is set anew or changed in place since, or
// rows added, are rated with the fan their code names now.
TEST(EcSelection, ARowsFanFollowsItsCodeAfterTheDataWasPrepared)
{
    FanData data = fanfixture::Data({fanfixture::Fan("F"), fanfixture::Fan("G")});
    PrepareFanData(data);
    // Rates anew at each call and gives the fan id shown for a unit. "no record" tells a unit
    // absent from the list from one listed without a fan, whose id is empty.
    const auto fanOf = [&](const QString& unit) {
        for (const TECM_fans& r : SelectEC(data, Ec("800", "200"), kRules))
            if (r.codeid == unit)
                return r.id.text();
        return QString("no record");
    };
    EXPECT_EQ(fanOf("U-F"), "F");
    data.series[0].ventilo = QStringLiteral("G");
    EXPECT_EQ(fanOf("U-F"), "G");
    // Old and new code have the same length, so a kept lookup has to compare the characters to
    // notice the change.
    data.series[0].ventilo[0] = QChar('F');
    EXPECT_EQ(fanOf("U-F"), "F");
    data.series[0].ventilo = "missing";
    EXPECT_EQ(fanOf("U-F"), "");
    data.series.push_back(fanfixture::Unit("U-new", "G"));
    EXPECT_EQ(fanOf("U-new"), "G");
}

TEST(EcSelection, SizeCodesOfBothPrograms)
{
    const struct {
        const char* name;
        RatingRules rules;
        const char* size;
    } cases[] = {
        {"Kvadra 10 EC", RatingRules::Kvadra(), "10"},
        {"Kvadra 4 EC", RatingRules::Kvadra(), "4"},
        {"Kvadra EC", RatingRules::Kvadra(), ""},
        {"Femo 500 ZOV", RatingRules::Femo(), "9"},
        {"Femo 710", RatingRules::Femo(), "11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SizeCode(c.name, c.rules), c.size) << c.name;

    // Of several matching words the last one listed gives the size.
    RatingRules overlapping;
    overlapping.sizeWords = {{"Kvadra 10", "10"}, {"Kvadra 1", "1"}, {"Kvadra 9", "9"}};
    // "Kvadra 10" also contains "Kvadra 1", which stands later in the list and wins. A longer word
    // must therefore follow the shorter one it contains, as it does after the swap.
    EXPECT_EQ(SizeCode("Kvadra 10", overlapping), "1");
    std::swap(overlapping.sizeWords[0], overlapping.sizeWords[1]);
    EXPECT_EQ(SizeCode("Kvadra 10", overlapping), "10");

    // Words anywhere in the name, in either order, one beginning where
    // another failed, a first character that shares its low bits with
    // another's, and an empty word (in every name).
    RatingRules anywhere;
    anywhere.sizeWords = {{"", "none"}, {"ab", "1"}, {"aab", "2"}, {"\u00cbx", "3"}, {"Kx", "4"}};
    const struct {
        const char* name;
        const char* size;
    } names[] = {{"", "none"}, {"x", "none"}, {"aab", "2"}, {"aaab", "2"}, {"ab aab", "2"}, {"aab ab", "2"},
                 {"zz ab", "1"}, {"Kx", "4"}, {"\u00cbx", "3"}, {"\u00cb", "none"}, {"\x0bx", "none"}, {"a", "none"}};
    for (const auto& n : names)
        EXPECT_EQ(SizeCode(QString::fromUtf8(n.name), anywhere), n.size) << n.name;
}

TEST(EcSelection, SizeCodesOfOneCharacterWordsAndWordsEndingTheName)
{
    // One-character words, and words that only the name's last characters
    // hold: the shortest word decides how near the end a word may begin.
    RatingRules rules;
    // In "7B" the B is the last character, so the search must run to the very end although another
    // word has three letters. "B7" gives "b" too: the order of the words decides, not their place
    // in the name.
    rules.sizeWords = {{"7", "seven"}, {"B", "b"}, {"xyz", "end"}};
    const struct {
        const char* name;
        const char* size;
    } names[] = {{"7", "seven"}, {"B7", "b"}, {"7B", "b"}, {"ab xyz", "end"}, {"xy", ""}, {"xyz7", "end"}, {"", ""}};
    for (const auto& n : names)
        EXPECT_EQ(SizeCode(n.name, rules), n.size) << n.name;
}

TEST(AcSelection, RatedAtTheCrossingAndRankedByDeviation)
{
    const AC_fans list = SelectAC(fanfixture::Data({fanfixture::Fan("F1")}), Ac("800", "200"), kRules);
    const VAZ_fans& f = list[0];
    ASSERT_TRUE(f.Valid());
    EXPECT_EQ(f.tension, "230");
    EXPECT_EQ(f.pa_B, "429");
    EXPECT_EQ(f.watt_B, "260");   // 100 + 0,2 · 800
    EXPECT_EQ(f.amp_B, "1,30");
    // AC fans are not slowed down, so the efficiency takes the pressure the curve gives at the
    // duty flow, 429, where the EC rating of the same point takes the 200 required. The result is
    // 36,7 %.
    EXPECT_EQ(f.NstatFan, num::Fixed(429.0 * 800 * 100 / (260 * 3600), 6, 1));
    const double dq = N(f.m3h_C) - 800, dp = N(f.pa_C) - 200;
    // Deviation is the distance from the duty point to the crossing on the chart, with m³/h and Pa
    // counted alike: about 218 and 124 give some 250.
    EXPECT_EQ(f.ecart, num::Fixed(std::sqrt(dq * dq + dp * dp), 6, 1));
    EXPECT_EQ(f.rpmA, num::IntToStr(num::Trunc(800 / N(f.m3h_C) * 3000)));
}

TEST(AcSelection, FiltersAndUnratedUnitsGoLast)
{
    fanunits::FanRow single = fanfixture::Fan("S");
    single.tri = false;
    single.poles = "2";
    fanunits::FanRow tri400 = fanfixture::Fan("T", {.p0 = 700});
    tri400.tension = "400 V";
    fanunits::FanRow small = fanfixture::Fan("X", {.qmax = 600});
    // The fan that cannot reach 800 m³/h stands first in the table, so the list shows that ranking
    // moves it to the end.
    const fanunits::FanData data = fanfixture::Data({small, single, tri400});

    const struct {
        PoleFilter poles;
        SupplyFilter supply;
        const char* rated;
    } cases[] = {
        {PoleFilter::All, SupplyFilter::All, "ST"},
        {PoleFilter::Two, SupplyFilter::All, "S"},
        {PoleFilter::Four, SupplyFilter::All, "T"},
        {PoleFilter::Six, SupplyFilter::All, ""},
        {PoleFilter::All, SupplyFilter::SinglePhase, "S"},
        {PoleFilter::All, SupplyFilter::ThreePhase230, ""},
        {PoleFilter::All, SupplyFilter::ThreePhase400, "T"},
    };
    for (const auto& c : cases) {
        AcRequest request = Ac("800", "200");
        request.poles = c.poles;
        request.supply = c.supply;
        const AC_fans list = SelectAC(data, request, kRules);
        QString rated;
        for (const VAZ_fans& f : list)
            if (f.Valid())
                rated += f.id;
        EXPECT_EQ(rated, c.rated);
        bool unratedSeen = false;
        for (const VAZ_fans& f : list) {
            EXPECT_FALSE(unratedSeen && f.Valid()) << "a unit without working point ends last";
            if (f.Valid())
                continue;
            unratedSeen = true;
            // A deviation larger than a real one sorts the unrated units last, as this list runs
            // upward. Poles and phase are reset as well, so they tell nothing about the fan.
            EXPECT_EQ(f.ecart, "999999");
            EXPECT_EQ(f.poles, "0");
            EXPECT_FALSE(f.tri);
        }
    }

    AC_fans ties(4);
    const char* values[] = {"999999", "10,5", "9,0", "10,5"};
    for (int i = 0; i < 4; ++i) {
        ties[i].codeid = QString::number(i);
        ties[i].ecart = values[i];
    }
    // As texts, "10,5" would come before "9,0". As numbers row 2 leads, the equal rows 1 and 3
    // keep their order, and the unrated row 0 ends the list.
    RankByDeviation(ties);
    EXPECT_EQ(ties[0].codeid + ties[1].codeid + ties[2].codeid + ties[3].codeid, "2130");
}

TEST(EcSelection, PreparedDataRatesTheSameWhenCopiedMovedOrChanged)
{
    FanData prepared = fanfixture::Data({fanfixture::Fan("F1", {600, 2500}), fanfixture::Fan("F2", {500, 2000})});
    PrepareFanData(prepared);
    const auto ids = [](const FanData& data) {
        QStringList rated;
        for (const TECM_fans& r : SelectEC(data, Ec("800", "200"), kRules))
            rated << r.id + "=" + r.NTotFan;
        return rated;
    };
    const QStringList expected = ids(prepared);
    ASSERT_EQ(expected.size(), 2);
    EXPECT_FALSE(expected[0].endsWith("=0")) << "the first unit is rated";

    std::optional<FanData> source(prepared);
    const FanData copy = *source;
    // Destroys the original, so a copy that still pointed to its fans would now read freed memory.
    source.reset();
    EXPECT_EQ(ids(copy), expected) << "a copy rates its own fans after the original is gone";

    FanData moved = std::move(prepared);
    EXPECT_EQ(ids(moved), expected);

    // A fan added after preparing: its unit is listed with its identity
    // (its curves were never fitted, so it stays unrated).
    moved.fans["F3"] = fanfixture::Fan("F3");
    moved.series.push_back(fanfixture::Unit("U-F3", "F3"));
    const ECM_fans list = SelectEC(moved, Ec("800", "200"), kRules);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].id, "F3");
    EXPECT_EQ(list[2].NTotFan, "0");
}

// The system curve is the parabola through the duty point, resampled as the
// spline through its raw points would resample it, for both ways a curve
// stops: at the plot frame and at the chart's range.
TEST(EcSelection, SystemCurveIsTheSplineThroughItsRawPoints)
{
    const struct {
        const char *flow, *pressure;
        RatingRules rules;
    } cases[] = {{"800", "200", kRules},    {"300", "550", kRules},     {"1400", "20", kRules},
                 {"800", "200", RatingRules::SingleFlow()}, {"1234,5", "77,7", RatingRules::SingleFlow()}};
    for (const auto& c : cases) {
        EcRequest request = Ec(c.flow, c.pressure);
        // Under these rules the request carries no casing type, and the fan itself is listed as a
        // unit below.
        if (c.rules.systemStop == SystemCurveStop::ChartRange)
            request.typeVentilo = "";
        fanunits::FanData data = fanfixture::Data({fanfixture::Fan("F1")});
        if (request.typeVentilo.isEmpty())
            fanunits::ListFansAsUnits(data, {"F1"});
        const ECM_fans list = SelectEC(data, request, c.rules);
        ASSERT_EQ(list.size(), 1u) << c.flow << " " << c.pressure;
        const CurvePair& sys = list[0].courbesyst;
        ASSERT_GE(sys.count, 3) << c.flow << " " << c.pressure;
        PlotArray50 raw = sys.in.get(), fitted{};
        // Fits the raw points anew and compares with what the rating stored. The x values must be
        // identical; y may differ by a billionth of its value, or by 1e-9 where it is below 1.
        SplineCurve(raw, sys.count, fitted, kCurvePoints);
        for (int i = 0; i < kCurvePoints; ++i) {
            EXPECT_EQ(sys.out.get()[i].x, fitted[i].x) << c.flow << " " << c.pressure << " point " << i;
            EXPECT_NEAR(sys.out.get()[i].y, fitted[i].y, 1e-9 * std::max(1.0, fitted[i].y))
                << c.flow << " " << c.pressure << " point " << i;
        }
    }
}

// A candidate's value reads as the text the number format gives, whenever it
// is read, and a text written over it replaces the number.
TEST(CandidateValues, ReadAsTheNumberFormatsTextAndReplacedByAText)
{
    const struct {
        double value;
        int precision, decimals;
    } cases[] = {{1234.5, 5, 0}, {1235.5, 5, 0}, {-0.04, 6, 1}, {56.75, 6, 1}, {2.675, 6, 2},
                 {123456.0, 5, 0}, {0.0, 4, 0}, {std::nan(""), 6, 1}, {1e300, 6, 2}};
    for (const auto& c : cases) {
        const NumberText value = NumberText::Fixed(c.value, c.precision, c.decimals);
        // The copy must carry the number and its format, not a text that has yet to be made, and
        // still compare equal once the first value has been read.
        const NumberText copy = value;  // copied before it was ever read
        EXPECT_FALSE(value.isEmpty());
        EXPECT_EQ(value.text(), num::Fixed(c.value, c.precision, c.decimals)) << c.value;
        EXPECT_EQ(copy, value);
    }
    EXPECT_EQ(NumberText::Whole(-2710).text(), "-2710");
    NumberText field = NumberText::Fixed(41.25, 6, 1);
    EXPECT_EQ(field, "41,3");
    EXPECT_NE(field, QString("41,2"));
    field = QStringLiteral("0");
    EXPECT_EQ(field, "0");
    field.clear();
    EXPECT_TRUE(field.isEmpty());
}

// Component records, path pressure drops and the electric heaters.
#include "tests/series/plafo/calc/CalcFixture.h"

#include "series/plafo/calc/Components.h"

#include "programs/PlafoQV/Profile.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/units/MoistAir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plafo;

namespace {

// `components` is built from the other members, so it has to be declared last: it is then
// constructed after them and destroyed before them, which also releases its database handle before
// the connection is removed.
class ComponentsTest : public ::testing::Test {
protected:
    ComponentsTest() : db(SingularitesSchema()), exchanger{jkv}, components(db.db(), profiles::PlafoQV(), sing, jkv, exchanger.Function())
    {
        components.modele = "450 YK R";
        // Flow, temperature and humidity of the supply air, then the same three of the extract
        // air.
        components.inlet = {"720", "-10", "90", "720", "22", "50"};
        // A finished exchanger result is put in place by hand, in the slots the fake writes, so a
        // record can be calculated without running the exchanger first.
        jkv[0] = 1;
        jkv[13] = 12;
        jkv[22] = 95;
        jkv[35] = 90;
    }

    void setFlow(const QString& flow) { components.inlet.debitPulsion = components.inlet.debitExtraction = flow; }
    const MySING& record(int i) const { return sing[static_cast<size_t>(i)]; }

    testenv::TempRoot root;
    MemoryDb db;
    TJKV_OUTPUT jkv;
    SingRecords sing = SingRecords(kSingSlots);
    FakeExchanger exchanger;
    Components components;
};

struct FilterCase {
    QString flow;  // m³/h through 0.25 m²: v = flow / 900
    float velocity;
    float pdc;       // 50·(v/1.5)^1.25
    QString finalPdc;  // pdc + allowance (60 / 40·v + 28 / 100)
};

class FilterAllowanceTest : public ComponentsTest, public ::testing::WithParamInterface<FilterCase> {};

// At 720 m³/h the velocity is 720 / 900 = 0.8 m/s and the clean filter drops 50·(0.8 / 1.5)^1.25 =
// 22.79. With the allowance of 60 that makes 82.79, stored as the rounded text "83".
TEST_P(FilterAllowanceTest, FinalPressureDropAddsTheAllowance)
{
    const FilterCase c = GetParam();
    InsertSing(db, {"450 YK R", "FILTREpul", 50, 1.5, 1.25, {}, 500, 500, 1, {}, "ePM1"});
    setFlow(c.flow);
    EXPECT_TRUE(components.CalculSING("450 YK R", "FILTREpul", AirNeuf).isEmpty());
    const MySING& f = record(16);
    EXPECT_EQ(f.sing, "FILTREpul");
    EXPECT_NEAR(f.Vitesse, c.velocity, 1e-5);
    EXPECT_NEAR(f.PDC, c.pdc, 1e-3);
    EXPECT_EQ(f.D, c.finalPdc);
    EXPECT_EQ(f.A, "50");
    EXPECT_EQ(f.B, "1,5");
    EXPECT_EQ(f.C, "1,25");
    EXPECT_EQ(f.Qty, "1");
    EXPECT_FLOAT_EQ(f.debit, num::StrToFloat(c.flow));
    EXPECT_EQ(f.txt1, "ePM1");
}

INSTANTIATE_TEST_SUITE_P(Table, FilterAllowanceTest,
                         ::testing::Values(FilterCase{"720", 0.8f, 22.78864f, "83"},
                                           FilterCase{"1170", 1.3f, 41.81048f, "122"},
                                           FilterCase{"1800", 2.0f, 71.63800f, "172"}));

// Two filters share the flow, so 0.8 m/s becomes 0.4 m/s. For CT the quantity is stored in the
// record but leaves the velocity alone.
TEST_F(ComponentsTest, QuantityDividesTheVelocityOfFiltersOnly)
{
    for (const char* code : {"FILTREpul", "CT"}) {
        InsertSing(db, {"one", code, 50, 1.5, 1.25, {}, 500, 500, 1, {}, {}});
        InsertSing(db, {"two", code, 50, 1.5, 1.25, {}, 500, 500, 2, {}, {}});
    }
    const int filter = Components::RecordIndex("FILTREpul", AirNeuf);
    const int ct = Components::RecordIndex("CT", AirNeuf);
    components.CalculSING("one", "FILTREpul", AirNeuf);
    // Copied as a number, because the next calculation overwrites the same record.
    const float single = record(filter).Vitesse;
    components.CalculSING("two", "FILTREpul", AirNeuf);
    EXPECT_FLOAT_EQ(record(filter).Vitesse, single / 2);
    components.CalculSING("one", "CT", AirNeuf);
    const float ctSingle = record(ct).Vitesse;
    components.CalculSING("two", "CT", AirNeuf);
    EXPECT_FLOAT_EQ(record(ct).Vitesse, ctSingle);
    EXPECT_EQ(record(ct).Qty, "2");
}

// Some codes have one record per air side (CT 2 and 9, SR 6 and 13), others keep theirs whichever
// side is passed. An unknown side falls back to a default record, and an unknown code gives -1,
// which must not be used as an index.
TEST_F(ComponentsTest, TheAirSideSelectsTheRecord)
{
    struct Case { const char* sing; QString air; int index; };
    for (const Case& c : {Case{"CT", AirNeuf, 2}, Case{"CT", AirVicie, 9}, Case{"SR", AirNeuf, 6},
                          Case{"SR", AirVicie, 13}, Case{"SR", "other", 6}, Case{"ER", "other", 10},
                          Case{"INTERNE", AirVicie, 18}, Case{"AU", AirVicie, 0}, Case{"VK", AirNeuf, 14},
                          Case{"KWout", AirVicie, 8}, Case{"XX", AirNeuf, -1}})
        EXPECT_EQ(Components::RecordIndex(c.sing, c.air), c.index) << c.sing << " " << c.air.toStdString();
}

// The outdoor version swaps the inlet connection for the intake part and the
// exhaust outlet connection for the outlet part; connections carry no
// pressure drop.
TEST_F(ComponentsTest, OutdoorModelsFillTheOutdoorRecords)
{
    // Both models get the same rows, so the difference in the filled records can come only from
    // the model name.
    for (const char* model : {"450 L OUT", "450 L"}) {
        for (const char* code : {"INTERNE", "FILTREpul", "FILTREext"})
            InsertSing(db, {model, code, 20, 2, 2, {}, 300, 300, 1, {}, {}});
        for (const char* code : {"ER", "SR", "AU", "VK"})
            InsertSing(db, {model, code, {}, {}, {}, {}, {}, {}, {}, {}, QString(code) + " part"});
    }
    components.modele = "450 L OUT";
    ASSERT_TRUE(components.CalculPDCAirNeuf(false).ok());
    ASSERT_TRUE(components.CalculPDCAirVicie(false).ok());
    EXPECT_EQ(record(0).sing, "AU");
    EXPECT_EQ(record(0).txt1, "AU part");
    EXPECT_TRUE(record(3).sing.isEmpty());
    EXPECT_EQ(record(14).sing, "VK");
    EXPECT_TRUE(record(13).sing.isEmpty());
    EXPECT_EQ(record(10).sing, "ER");
    EXPECT_EQ(record(6).sing, "SR");
    EXPECT_EQ(record(0).PDC, 0);
    // The row holds NULL for size and quantity; the record then reads "0" for the height but "1"
    // for the quantity.
    EXPECT_EQ(record(0).H, "0");
    EXPECT_EQ(record(0).Qty, "1");

    // Back to the indoor model: the outdoor records read empty again.
    components.modele = "450 L";
    // The records were filled by the outdoor run just before, so this also proves that each path
    // clears the parts it does not use.
    components.CalculPDCAirNeuf(false);
    components.CalculPDCAirVicie(false);
    EXPECT_TRUE(record(0).sing.isEmpty());
    EXPECT_EQ(record(3).sing, "ER");
    EXPECT_TRUE(record(14).sing.isEmpty());
    EXPECT_EQ(record(13).sing, "SR");
}

TEST_F(ComponentsTest, PathSumsWithAndWithoutTheOutsideParts)
{
    // Without heating the exhaust leaves at 22 − 0.85·(22 − 5) = 7.55 °C, already above the
    // antifreeze limit of 6 °C.
    components.modele = "300T R";
    components.inlet = {"200", "5", "80", "200", "22", "50"};  // warm enough: no pre-heating needed
    InsertSing(db, {"300T R", "INTERNE", 22, 2, 2, {}, 200, 230, 1, {}, {}});
    InsertSing(db, {"300T R", "FILTREpul", 70, 1.5, 1.25, {}, 250, 250, 1, {}, {}});
    InsertSing(db, {"300T R", "FILTREext", 45, 1.5, 1.2, {}, 250, 250, 1, {}, {}});
    InsertSing(db, {"300T R", "KWin", 8, 2.5, 2, {}, 160, 200, 1, 1.2, "1,2 kW"});
    InsertSing(db, {"300T R", "KWout", 8, 2.5, 2, {}, 160, 200, 1, 1.0, "1,0 kW"});
    components.preElectric = components.postElectric = true;

    const PathResult all = components.CalculPDCAirNeuf(false);
    ASSERT_TRUE(all.ok());
    // Records 7 and 8 are the two heaters, 16 the supply filter and 17 the supply side's INTERNE
    // part. The exchanger's own pressure drop is added separately.
    const double parts = record(7).PDC + record(8).PDC + record(16).PDC + record(17).PDC;
    EXPECT_GT(record(7).PDC, 0);
    EXPECT_GT(record(8).PDC, 0);
    EXPECT_NEAR(all.pdc, parts + exchanger.supplyPdc, 1e-4);

    // Emptied so that the check below proves a new exchanger run in the reduced sum, not a
    // leftover from the full one.
    exchanger.freshTemperatures.clear();
    const PathResult lot6 = components.CalculPDCAirNeuf(true);
    EXPECT_NEAR(lot6.pdc, record(16).PDC + exchanger.supplyPdc + record(17).PDC, 1e-4);
    EXPECT_GT(record(7).PDC, 0);  // the heaters are refilled all the same
    EXPECT_FALSE(exchanger.freshTemperatures.empty());

    const PathResult exhaust = components.CalculPDCAirVicie(true);
    EXPECT_NEAR(exhaust.pdc, record(15).PDC + exchanger.exhaustPdc + record(18).PDC, 1e-4);

    // Pre-heating not electric: its record stays cleared and adds nothing.
    components.preElectric = false;
    const PathResult noPreHeater = components.CalculPDCAirNeuf(false);
    // The record was filled by the earlier runs; comparing it with a fresh one shows that no old
    // value survives when the option is switched off.
    EXPECT_EQ(record(7), MySING{});
    EXPECT_NEAR(noPreHeater.pdc, record(8).PDC + record(16).PDC + record(17).PDC + exchanger.supplyPdc, 1e-4);
}

struct PostHeaterCase {
    float rated;
    float kw, tout;
};

class PostHeaterTest : public ComponentsTest, public ::testing::WithParamInterface<PostHeaterCase> {};

TEST_P(PostHeaterTest, HeatsTheExchangerOutletAndStopsAt50)
{
    const PostHeaterCase c = GetParam();
    InsertSing(db, {"300T R", "KWout", 8, 2.5, 2, {}, 160, 200, 1, c.rated, {}});
    components.inlet = {"100", "-10", "90", "100", "22", "50"};
    // Set by hand and still found as the heater's inlet, so this calculation reads the stored
    // result. A run of the fake would have replaced it with 17.2.
    jkv[13] = 20;  // the exchanger's supply outlet
    EXPECT_TRUE(components.CalculSING("300T R", "KWout", AirNeuf).isEmpty());
    EXPECT_FLOAT_EQ(record(8).Tin, 20);
    EXPECT_NEAR(record(8).Tout, c.tout, 0.005);
    EXPECT_NEAR(record(8).kw, c.kw, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Table, PostHeaterTest,
                         ::testing::Values(PostHeaterCase{1.0f, 1.0f, 49.655f},      // 49.66 °C, keeps 1.0 kW
                                           PostHeaterCase{2.0f, 1.0116f, 50.0f}));  // capped: 1.01 kW

TEST_F(ComponentsTest, PostHeaterWithoutPowerKeepsItsClearedValues)
{
    // The power is NULL here. The heater then has nothing to compute, and even the inlet
    // temperature stays at 0, not at the exchanger's outlet.
    InsertSing(db, {"300T R", "KWout", 8, 2.5, 2, {}, 160, 200, 1, {}, {}});
    components.CalculSING("300T R", "KWout", AirNeuf);
    EXPECT_EQ(record(8).kw, 0);
    EXPECT_EQ(record(8).Tin, 0);
    EXPECT_EQ(record(8).Tout, 0);
}

// ---- Pre-heater search -------------------------------------------------------

class PreHeaterTest : public ComponentsTest {
protected:
    // At 200 m³/h one kilowatt heats the air by 860 / 58 = 14.8 K, so a step of 0.1 kW moves the
    // inlet by about 1.5 K.
    PreHeaterTest()
    {
        components.modele = "300T R";
        components.inlet = {"200", "-10", "90", "200", "22", "50"};
    }
};

// ε = 0.85 and TA = 1: the exhaust leaves at 22 − 0.85·(22 − T) and must not
// exceed 6 °C. 1.2 kW heats 200 m³/h to 7.8 °C (exhaust 9.9 °C), 0.9 kW to
// 3.3 °C (6.1 °C), 0.8 kW to 1.9 °C (4.9 °C): 0.8 kW after five calls.
TEST_F(PreHeaterTest, StepsDownToTheAntifreezeLimit)
{
    const float kw = components.OptimiserKWin(1.2f);
    EXPECT_NEAR(kw, 0.8f, 1e-5);
    // The candidates are 1.2, 1.1, 1.0, 0.9 and 0.8 kW. The search stops at the first one that
    // meets the limit, and the output keeps the result of that last run.
    ASSERT_EQ(exchanger.freshTemperatures.size(), 5u);
    EXPECT_NEAR(num::StrToFloat(exchanger.freshTemperatures.front()), 1.2 * 860 / (200 * 0.29) - 10, 1e-4);
    EXPECT_LE(jkv[26] - 5, 1.0);
}

// An exhaust exactly at the limit counts as reached, so the first candidate is accepted and one
// exchanger run is enough.
TEST_F(PreHeaterTest, ReturnsTheStartPowerWhenItIsAlreadyAtTheLimit)
{
    // The exhaust leaves at exactly TA + 5 K.
    exchanger.exhaustOutlet = [](double) { return 6.0; };
    platform::SettingsStore::User().WriteString("Plafo QV Serie\\DefaultValues", "TAntifreeze", "1");
    EXPECT_FLOAT_EQ(components.OptimiserKWin(1.2f), 1.2f);
    EXPECT_EQ(exchanger.freshTemperatures.size(), 1u);
}

// Even unheated air at 15 °C leaves the exhaust at 22 − 0.85·7 = 16.05 °C, far above the limit of
// 6 °C, so no candidate can be accepted.
TEST_F(PreHeaterTest, WarmAirNeedsNoPreHeater)
{
    InsertSing(db, {"300T R", "KWin", 8, 2.5, 2, {}, 160, 200, 1, 1.2, {}});
    components.inlet.tempPulsion = "15";
    EXPECT_TRUE(components.CalculSING("300T R", "KWin", AirNeuf).isEmpty());
    // Every candidate 1.2, 1.1, ... 0.1 kW is tried, then the final state is computed once more.
    EXPECT_EQ(exchanger.freshTemperatures.size(), 12u + 1u);
    EXPECT_EQ(exchanger.freshTemperatures.back(), "15");
    EXPECT_EQ(record(7).kw, 0);
    EXPECT_EQ(record(7).Tin, 15);
    EXPECT_EQ(record(7).Tout, 15);
    // The heater stays in the air path although it is off, so its pressure drop still counts.
    EXPECT_GT(record(7).PDC, 0);
}

// Heating from −10 to 50 °C takes 60·58 / 860 = 4.05 kW, so the search starts at 3.95 kW and not
// at the rated 10. Steps of 0.1 down to 0.05 kW make 40 runs.
TEST_F(PreHeaterTest, RatedPowerBeyond50StartsOneStepBelowThe50DegreePower)
{
    exchanger.effectiveness = 0;  // exhaust stays at 22 °C: every candidate is tried
    components.OptimiserKWin(10.0f);
    const double start = (50 + 10) * 0.29 * 200 / 860 - 0.1;
    ASSERT_FALSE(exchanger.freshTemperatures.empty());
    EXPECT_NEAR(num::StrToFloat(exchanger.freshTemperatures.front()), start * 860 / (200 * 0.29) - 10, 1e-3);
    // The small addition keeps rounding errors from losing a step when the quotient is close to a
    // whole number.
    EXPECT_EQ(exchanger.freshTemperatures.size(), static_cast<size_t>(std::floor(start / 0.1 + 1e-6)) + 1);
}

TEST_F(PreHeaterTest, ThePreHeatedStateIsLeftForLaterReaders)
{
    InsertSing(db, {"300T R", "KWin", 8, 2.5, 2, {}, 160, 200, 1, 1.2, "1,2 kW"});
    EXPECT_TRUE(components.CalculSING("300T R", "KWin", AirNeuf).isEmpty());
    EXPECT_NEAR(record(7).kw, 0.8f, 1e-5);
    EXPECT_EQ(record(7).Tin, -10);
    EXPECT_NEAR(record(7).Tout, 0.8 * 860 / (200 * 0.29) - 10, 1e-4);
    // The last exchanger run used the chosen preheated temperature, so the output left behind
    // belongs to the power in the record.
    EXPECT_NEAR(num::StrToFloat(exchanger.freshTemperatures.back()), record(7).Tout, 1e-5);
    EXPECT_EQ(record(7).txt1, "1,2 kW");
}

// Heating keeps the outdoor air's humidity ratio: every exchanger run of the
// search sees the relative humidity of the heated air, not the outdoor 90 %.
TEST_F(PreHeaterTest, TheExchangerSeesTheHumidityOfTheHeatedAir)
{
    InsertSing(db, {"300T R", "KWin", 8, 2.5, 2, {}, 160, 200, 1, 1.2, "1,2 kW"});
    EXPECT_TRUE(components.CalculSING("300T R", "KWin", AirNeuf).isEmpty());
    // Both lists grow by one entry per run; equal sizes make it valid to read them in pairs below.
    ASSERT_EQ(exchanger.freshHumidities.size(), exchanger.freshTemperatures.size());
    for (size_t i = 0; i < exchanger.freshTemperatures.size(); ++i) {
        const double t = num::StrToFloat(exchanger.freshTemperatures[i]);
        const double rh = num::StrToFloat(exchanger.freshHumidities[i]);
        EXPECT_LT(rh, 90);
        // The product of relative humidity and saturation pressure is the vapour pressure, up to a
        // constant factor. It must stay the same while the temperature rises, which is why the
        // humidity falls below 90 %.
        EXPECT_NEAR(rh * units::SaturationPressure(t), 90 * units::SaturationPressure(-10), 1e-6) << t;
    }
    // Air that is not heated keeps its humidity; a bad text is passed on.
    EXPECT_EQ(num::StrToFloat(components.HeatedHumidity("-10")), 90);
    components.inlet.hrPulsion = "9o";
    EXPECT_EQ(components.HeatedHumidity("-2,9"), "9o");
}

// ---- Data errors -------------------------------------------------------------

TEST_F(ComponentsTest, DataErrorsAreReportedNotComputed)
{
    InsertSing(db, {"m", "INTERNE", 22, 2, 2, {}, 0, 230, 1, {}, {}});    // no free section
    InsertSing(db, {"m", "FILTREpul", 50, 0, 1.25, {}, 250, 250, 1, {}, {}});  // b = 0
    components.modele = "m";

    const PathResult fresh = components.CalculPDCAirNeuf(false);
    using K = CalcIssue::Kind;
    // The order counts in this comparison: the INTERNE part is reported before the filter.
    EXPECT_EQ(fresh.issues, (CalcIssues{{K::ZeroSection, "INTERNE (m)"}, {K::BadCoefficient, "FILTREpul (m) b = 0"}}));
    EXPECT_EQ(record(17).PDC, 0);
    EXPECT_EQ(record(16).D, "");  // no final pressure drop without a law
    // The faulty parts add zero, so the sum stays a usable number beside the issues and neither
    // division by zero reaches it.
    EXPECT_TRUE(std::isfinite(fresh.pdc));

    // No row for the exhaust filter: the record stays cleared.
    const PathResult exhaust = components.CalculPDCAirVicie(false);
    EXPECT_EQ(exhaust.issues,
              (CalcIssues{{K::ZeroSection, "INTERNE (m)"}, {K::MissingRow, "singularites FILTREext (m)"}}));
    EXPECT_EQ(record(15), MySING{});
    EXPECT_EQ(record(10), MySING{});  // a connection without its row: absent, and no error
    // With the row present the missing-row issue no longer applies, and the calculation gets as
    // far as the flow.
    InsertSing(db, {"m", "FILTREext", 50, 1.5, 1.2, {}, 250, 250, 1, {}, {}});

    // A zero flow neither divides nor takes a logarithm.
    setFlow("0");
    const PathResult zero = components.CalculPDCAirVicie(false);
    EXPECT_TRUE(zero.issues.contains(CalcIssue{K::ZeroFlow, "FILTREext (m)"}));
    EXPECT_EQ(record(15).PDC, 0);
    EXPECT_EQ(record(15).Vitesse, 0);

    // A flow that is not a number.
    setFlow("1.000");
    // The decimal sign is the comma, so "1.000" is rejected and not read as one or as a thousand.
    // The message names the extract flow, because that is the side asked for.
    EXPECT_TRUE(components.CalculSING("m", "FILTREext", AirVicie).contains(CalcIssue{K::BadNumber, "DebitExtraction = '1.000'"}));

    // The exchanger without result.
    setFlow("500");
    // The exhaust path reports the missing result, so it reads the stored output; a run of the
    // fake would have written 1 into this slot.
    jkv[0] = TJKV_OUTPUT::NoResult;
    EXPECT_TRUE(components.CalculPDCAirVicie(false).issues.contains(CalcIssue{K::NoExchangerResult, QString()}));
}

TEST_F(PreHeaterTest, BadSettingOrZeroFlowRunsNoExchanger)
{
    using K = CalcIssue::Kind;
    platform::SettingsStore::User().WriteString("Plafo QV Serie\\DefaultValues", "TAntifreeze", "one");
    CalcIssues issues;
    EXPECT_EQ(components.OptimiserKWin(1.2f, &issues), 0);
    // The search gives up with 0 kW before the first exchanger run and reports the setting
    // together with the text it found.
    EXPECT_EQ(issues, (CalcIssues{{K::BadNumber, "TAntifreeze = 'one'"}}));

    // A valid setting is written first, so that the zero flow is the only fault left. That flow
    // would otherwise be a divisor in the temperature rise.
    platform::SettingsStore::User().WriteString("Plafo QV Serie\\DefaultValues", "TAntifreeze", "1,5");
    components.inlet.debitPulsion = "0";
    issues.clear();
    EXPECT_EQ(components.OptimiserKWin(1.2f, &issues), 0);
    EXPECT_EQ(issues, (CalcIssues{{K::ZeroFlow, "KWin (300T R)"}}));
    EXPECT_TRUE(exchanger.freshTemperatures.empty());
}

TEST_F(ComponentsTest, IssueMessagesAreTranslatedLines)
{
    const CalcIssues issues = {{CalcIssue::Kind::ZeroFlow, "FILTREpul (m)"},
                               {CalcIssue::Kind::NoExchangerResult, QString()},
                               {CalcIssue::Kind::ZeroFlow, "FILTREpul (m)"}};
    const QString text = IssueMessage(issues, [](const QString& key) { return "<" + key + ">"; });
    // The repeated issue gives a single line, and the first occurrence sets the order. An issue
    // without detail prints its text alone, and no line break follows the last one.
    EXPECT_EQ(text, "<txt0982> FILTREpul (m)\n<txt0595>");
}

TEST(RecordClearingTest, ClearedRecords)
{
    MySING s;
    s.sing = "KWin";
    s.kw = 1;
    s.PDC = 3;
    InitSingul(s);
    EXPECT_EQ(s, MySING{});
    Mybatterie b;
    b.NVapplication = "x";
    InitNV(b);
    // After clearing, the application is empty while the air pressure drop reads "0", a text that
    // can still be converted to a number.
    EXPECT_TRUE(b.NVapplication.isEmpty());
    EXPECT_EQ(b.NVPDCAir, "0");
    MyFan f;
    f.RPMFan = "2000";
    InitFan(f);
    EXPECT_EQ(f, MyFan{});
}

}  // namespace

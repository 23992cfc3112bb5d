// The passive modules of an assembly on a small fixture of singularites
// rows: face velocities and pressure drops of filters and boxes, the side
// (supply or exhaust) a line lies on, the electric heater's 50 °C limit,
// rows that are missing or have no section, the exhaust flow bounds and
// the options an assembly makes mandatory.
#include "series/modular/ModulePressure.h"

#include "framework/numbers/Numbers.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace modular;

namespace {

struct Fixture {
    // Keys are plain concatenations: model and module code for filters ("UxF7"), article and
    // module code for parts ("A1CT"), the article alone for heaters ("A1").
    QHash<QString, SingRow> filters, parts, heaters;
    SingLookups Lookups() const
    {
        SingLookups s;
        s.filter = [this](const QString& m, const QString& sing) {
            return filters.contains(m + sing) ? std::optional(filters[m + sing]) : std::nullopt;
        };
        s.part = [this](const QString& id, const QString& sing) {
            return parts.contains(id + sing) ? std::optional(parts[id + sing]) : std::nullopt;
        };
        s.heater = [this](const QString& id) { return heaters.contains(id) ? std::optional(heaters[id]) : std::nullopt; };
        return s;
    }
};

// The coefficients enter the pressure drop as a × (v / b)^c, with v the face velocity in m/s. The
// dimensions h, l and p are in millimetres.
SingRow Row(double a, double b, double c, int h, int l, int qty = 1, int p = 0)
{
    SingRow row;
    row.a = a;
    row.b = b;
    row.c = c;
    row.h = h;
    row.l = l;
    row.p = p;
    row.qty = qty;
    return row;
}

// An assembly whose lines carry the given module codes, article "A<p>".
Assembly Lines(const QStringList& sings)
{
    Assembly a;
    for (const QString& s : sings) {
        // The pre-increment makes lines count from 1, so the first code lands in TabPrix[1] with
        // article "A1". The fixture keys and the indices checked below rely on this numbering.
        MyPrix& line = a.TabPrix[++a.NbPrix];
        line.sing = s;
        line.codeid = "A" + QString::number(a.NbPrix);
    }
    return a;
}

// Text that does not parse becomes -1, so comparisons work on numbers and not on strings.
double Num(const QString& t) { return num::TryStrToFloat(t).value_or(-1); }

}  // namespace

TEST(ModulePressure, FiltersTakeTheirCellsOrCartridgesAsFreeSection)
{
    Fixture f;
    f.filters["UxF7"] = Row(100, 2.5, 1.4, 592, 592, 2, 360);
    // The second dimension is 0 because a cartridge is round: h is its diameter and qty the number
    // of cartridges.
    f.filters["UxFCA"] = Row(110, 1, 1.2, 145, 0, 16, 450);
    QString tin;
    int kwPos = 0;

    Assembly a = Lines({"F7", "FCA"});
    // The braces hold the supply flow, then the exhaust flow, in m³/h. The last two arguments are
    // in/out values for the heater and stay unused by the filter checks here.
    CalculPDC2(a, 1, "F7", "Ux", "A1", f.Lookups(), {3000, 0}, tin, kwPos);
    // 3000 / (0.592 × 2 × 0.592 × 3600) m/s over the two cells.
    EXPECT_EQ(a.TabEU[1].VitesseEU, "1,19");
    EXPECT_EQ(a.TabEU[1].DimEU, "592 x 592 x 360 mm");
    EXPECT_EQ(a.TabEU[1].debitEU, "3000");
    // The velocity of 1.19 m/s gives 100 × (1.19 / 2.5)^1.4, about 35. The same value is expected
    // in the price line and in the filter record.
    const double dp = 100 * std::pow(3000 / (0.592 * 2 * 0.592 * 3600) / 2.5, 1.4);
    EXPECT_EQ(a.TabPrix[1].pdc, num::Fixed(dp, 6, 0));
    EXPECT_EQ(a.TabEU[1].PDCEU, num::Fixed(dp, 4, 0));

    // The free section is 16 × π × 0.145² / 4 = 0.264 m², and 1000 / 3600 = 0.278 m³/s through it
    // gives 1.05 m/s.
    CalculPDC2(a, 2, "FCA", "Ux", "A2", f.Lookups(), {1000, 0}, tin, kwPos);
    EXPECT_EQ(a.TabEU[2].VitesseEU, "1,05");  // 16 cartridges of 145 mm diameter
    EXPECT_EQ(a.TabEU[2].DimEU, "145 (dia.) x 450 (L) mm");
    EXPECT_EQ(a.TabEU[2].TypeEU, "CAMCARB 2600");
    EXPECT_EQ(CarbonVolume(16), "0,07");
    // Contact time is the carbon volume over the flow per second: 0.07 m³ / 0.278 m³/s = 0.252 s.
    EXPECT_EQ(ContactTime(16, 1000), num::Fixed(16 * 2.1 / 480 / (1000 / 3600.0), 15, 3));
}

TEST(ModulePressure, LinesAfterTheMk3BoxCarryTheExhaustFlow)
{
    Fixture f;
    f.parts["A1CT"] = f.parts["A3CT"] = Row(12, 5, 2, 500, 800);
    f.parts["A2MK3"] = Row(28, 5, 2, 500, 800);
    f.parts["A2MK3"].dimExt = "520 x 820";
    Assembly a = Lines({"CT", "MK3", "CT"});
    QString tin;
    int kwPos = 0;
    // A line's place relative to the MK3 line decides its flow and its result field: 3000 and pdc
    // before the box, 2400 and pdcmk3 after it. The field of the other side stays empty.
    ComputePassiveModules(a, "Ux", f.Lookups(), {3000, 2400}, tin, kwPos);

    EXPECT_FALSE(OnExhaustSide(a, 1));
    EXPECT_TRUE(OnExhaustSide(a, 3));
    EXPECT_EQ(a.TabCT[1].debitCT, "3000");
    EXPECT_FALSE(a.TabPrix[1].pdc.isEmpty());
    EXPECT_TRUE(a.TabPrix[1].pdcmk3.isEmpty());
    EXPECT_EQ(a.TabCT[3].debitCT, "2400");
    EXPECT_TRUE(a.TabPrix[3].pdc.isEmpty());
    EXPECT_EQ(a.TabPrix[3].pdcmk3, num::Fixed(12 * std::pow(2400 / (0.5 * 0.8 * 3600) / 5, 2), 6, 0));

    // The box itself: both streams side by side.
    EXPECT_EQ(a.TabCT[2].debitCT, "3000");
    EXPECT_EQ(a.TabCTExt[2].debitCT, "2400");
    EXPECT_EQ(a.TabCT[2].DimExtCT, "520 x 820 mm");
    EXPECT_EQ(a.TabCT[2].DimIntCT, "500 x 800 mm");
    // Both streams use the same row and the 0.4 m² inner section, so the smaller exhaust flow must
    // give the smaller drop: 28 × (1.667 / 5)² is about 3, against about 5 for the supply.
    EXPECT_LT(Num(a.TabPrix[2].pdcmk3), Num(a.TabPrix[2].pdc));
    EXPECT_EQ(a.TabPrix[2].pdc, num::Fixed(28 * std::pow(3000 / 1440.0 / 5, 2), 6, 0));
}

TEST(ModulePressure, TheHeaterIsLimitedTo50Degrees)
{
    struct Case {
        double kw, flow, tin;
        const char *tout, *util;
        bool limited;
    };
    // The outlet is tin + 860 × kW / (0.29 × flow). For 9 kW at 500 m³/h that is -10 + 53.4 =
    // 43.4, so the limit applies to the outlet temperature and not to the rise. At 400 m³/h it
    // would reach 56.7, so the outlet is capped and util becomes the power that just reaches 50
    // °C: 60 × 0.29 × 400 / 860 = 8.1 kW.
    const Case cases[] = {
        {9, 1000, -10, "16,7", "9", false},   {9, 500, -10, "43,4", "9", false},
        {9, 400, -10, "Max.50", "8,1", true}, {6, 1500, -10, "1,9", "6", false},
        {30, 1000, 0, "Max.50", "16,9", true},
    };
    for (const Case& c : cases) {
        const HeaterOutlet out = HeaterOutletOf(c.kw, c.flow, c.tin);
        EXPECT_EQ(out.tout, c.tout) << c.kw << " kW at " << c.flow;
        EXPECT_EQ(out.util, c.util) << c.kw << " kW at " << c.flow;
        EXPECT_EQ(out.limited, c.limited);
    }
}

TEST(ModulePressure, TheHeaterRecordKeepsItsInletTemperature)
{
    Fixture f;
    SingRow kw = Row(14, 2.5, 1.8, 500, 800);
    kw.kw = 9;
    kw.txt1 = "2 x 4,5 kW";
    kw.idsing = "EK9";
    f.heaters["A1"] = kw;
    Assembly a = Lines({"KW"});
    QString tin;
    int kwPos = 0;
    // Besides filling the record, the call reports back through its last two arguments: the inlet
    // temperature it used and the line number of the heater.
    CalculPDC2(a, 1, "KW", "Ux", "A1", f.Lookups(), {1000, 0}, tin, kwPos);
    EXPECT_EQ(a.TabKW[1].KWTin, "-10");  // an empty inlet is -10 °C
    EXPECT_EQ(a.TabKW[1].KWTout, "16,7");
    EXPECT_EQ(a.TabKW[1].KWTotal, "9 kW");
    EXPECT_EQ(a.TabKW[1].KWDim, "500 x 800");
    EXPECT_EQ(a.TabKW[1].KWID, "EK9");
    EXPECT_EQ(kwPos, 1);
    EXPECT_EQ(tin, "-10");

    // An inlet already in the record takes precedence over the "-10" that tin still carries from
    // the first call. With -10 the usable power would be 8.1 kW instead of 6.7.
    a.TabKW[1].KWTin = "0";
    CalculPDC2(a, 1, "KW", "Ux", "A1", f.Lookups(), {400, 0}, tin, kwPos);
    EXPECT_EQ(a.TabKW[1].KWTin, "0");
    EXPECT_EQ(a.TabKW[1].KWTout, "Max.50");
    EXPECT_EQ(a.TabKW[1].KWUtil, "6,7");  // 50 × 0.29 × 400 / 860
}

TEST(ModulePressure, AMissingRowOrSectionLeavesTheLineEmpty)
{
    Fixture f;
    f.parts["A2GD"] = Row(30, 8, 2, 0, 800);  // no height: no section
    // A coefficient of 0 means no pressure drop, yet the line still gets its dimensions.
    f.parts["A3MS"] = Row(0, 1, 1, 820, 900, 1, 500);
    Assembly a = Lines({"CT", "GD", "MS", "KW", "G4"});
    a.TabPrix[1].pdc = "99";  // an earlier result no longer holds
    QString tin;
    int kwPos = 0;
    ComputePassiveModules(a, "Ux", f.Lookups(), {3000, 0}, tin, kwPos);
    EXPECT_EQ(a.TabCT[1], MyCT{});
    EXPECT_TRUE(a.TabPrix[1].pdc.isEmpty());
    EXPECT_EQ(a.TabGD[2], MyGD{});
    EXPECT_EQ(a.TabMS[3].DimH, "820");
    EXPECT_EQ(a.TabMS[3].DimP, "500");
    EXPECT_TRUE(a.TabKW[4].KWTout.isEmpty());
    // A heater line whose row is missing does not register its position.
    EXPECT_EQ(kwPos, 0);
    EXPECT_EQ(a.TabEU[5], MyEU{});
    // No flow: nothing divides by zero.
    f.parts["A1CT"] = Row(12, 5, 2, 500, 800);
    ComputePassiveModules(a, "Ux", f.Lookups(), {0, 0}, tin, kwPos);
    EXPECT_EQ(a.TabCT[1], MyCT{});
}

TEST(ModulePressure, DialogFlowsInLitresPerSecond)
{
    EXPECT_EQ(FlowText(2900), "2900");
    // 2900 / 3.6 = 805.6, rounded to whole litres per second.
    EXPECT_EQ(FlowTextLs("2900"), "806");
    EXPECT_EQ(FlowTextLs("9"), "2");  // 2.5 to even
    EXPECT_EQ(FlowTextLs(""), "");
}

TEST(ExhaustFlow, BoundsAre70To120PercentOfTheSupply)
{
    const ExhaustBounds b = ExhaustRange(1000);
    // Both bounds are inclusive: 700 and 1200 pass, while one unit beyond either fails.
    for (const auto& [q, ok] : {std::pair{700, true}, {1200, true}, {699, false}, {1201, false}, {1000, true}})
        EXPECT_EQ(b.Accepts(q), ok) << q;
    EXPECT_EQ(ExhaustRange(1005).low, 704);  // 703.5 to even
    EXPECT_EQ(ExhaustRange(1005).high, 1206);
    EXPECT_EQ(ExhaustAtPercent(1000, 105), 1050);
    EXPECT_FALSE(ExhaustRange(0).Accepts(-1));
}

TEST(MandatoryOptions, TheAssemblyImposesItsArticles)
{
    struct Case {
        const char* name;
        QStringList sings;
        QString model;
        // An entry of none asserts that the article is not imposed. Articles left out of the map
        // are not checked for that case.
        std::map<QString, std::optional<MandatoryOption>> expected;
    };
    using M = MandatoryOption;
    const std::optional<M> none;
    // In these cases the quantity of 370012 is half the number of fans. One ZOV on an M8 is two
    // fans and gives 1, two on a U2 also give 1, and two on an M6 are four fans and give 2. A
    // heater or coil next to a fan moves that fan's share from 370029 to 370035.
    const Case cases[] = {
        {"one fan of a two-fan size counts two",
         {"ZOV"},
         "Kelto M8",
         {{"370029", M{1, true}}, {"370012", M{1, true}}, {"010007", M{1, false}}, {"005370", M{1, false}},
          {"370035", none}, {"020009", none}}},
        {"two fans around an MK3 box",
         {"ZOV", "MK3", "ZOV"},
         "Kelto U2",
         {{"020009", M{1, true}}, {"370012", M{1, true}}, {"000339", M{1, false}}, {"000340", M{1, false}},
          {"370005", none}}},
        {"no fan",
         {"CT", "G4"},
         "Kelto U3",
         {{"010007", none}, {"005370", none}, {"370029", none}, {"370035", none}, {"370012", none},
          {"020009", none}, {"370005", M{1, true}}, {"000339", M{1, false}}}},
        {"a coil in front of the fan",
         {"KYR 10-4+", "ZOV"},
         "Kelto U3",
         {{"370035", M{1, true}}, {"370029", none}}},
        {"four fans with a heater",
         {"ZOV", "KW", "MK3", "ZOV"},
         "Kelto M6",
         {{"370029", M{1, true}}, {"370035", M{1, true}}, {"370012", M{2, true}}, {"020009", M{2, true}}}},
        {"four fans without heater",
         {"ZOV", "MK3", "ZOV"},
         "Kelto M6",
         {{"370029", M{2, true}}, {"370035", none}}},
    };
    for (const Case& c : cases) {
        Assembly a = Lines(c.sings);
        const OptionFacts facts = FactsOf(a, c.model);
        for (const auto& [id, want] : c.expected) {
            const std::optional<M> got = MandatoryFor(id, facts);
            // This must be an ASSERT: with an EXPECT the loop would go on and dereference an empty
            // got.
            ASSERT_EQ(got.has_value(), want.has_value()) << c.name << ": " << id.toStdString();
            if (want) {
                EXPECT_EQ(got->qty, want->qty) << c.name << ": " << id.toStdString();
                EXPECT_EQ(got->base, want->base) << c.name << ": " << id.toStdString();
            }
        }
    }
    EXPECT_EQ(OptionSize("Kelto U3"), "U3");
    EXPECT_EQ(OptionSize("Orvex Kelto M8"), "M8");
    // A size that is not recognised gives an empty text, not the last word of the model name.
    EXPECT_EQ(OptionSize("Kelto U1"), "");
}

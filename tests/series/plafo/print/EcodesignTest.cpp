// The ecodesign figures at the reference point: the regulation's bonus,
// filter correction, SFPint limit and verdict from fixed inputs; SFPint
// from fixed fan data; and the figures of a configured unit, computed
// without changing the user's selection.
#include "tests/series/plafo/print/WorkingPoint.h"

#include "series/plafo/print/CertificatePages.h"
#include "series/plafo/print/ReferencePoint.h"

#include "framework/numbers/Numbers.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace printing;
using namespace plafo::print;
using namespace ecodesign;


// ---- The regulation's figures ----------------------------------------------------------------------

struct FigureCase {
    int etaT;
    const char* supply;
    const char* extract;
    double q;
    int E, F, limit;
};

class RegulationFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(RegulationFigures, BonusFilterCorrectionAndLimit)
{
    const FigureCase& c = GetParam();
    const Figures f = FiguresOf(c.etaT, c.supply, c.extract, std::nullopt, c.q);
    EXPECT_EQ(f.E, c.E);
    EXPECT_EQ(f.F, c.F);
    EXPECT_EQ(f.limit, c.limit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegulationFigures,
    ::testing::Values(
        // 2 m³/s is where the limit stops falling with the flow: both sides give 800 + E − F.
        FigureCase{84, "F7", "M5", 7200, 330, 0, 1130}, FigureCase{84, "F7", "M5", 7201, 330, 0, 1130},
        FigureCase{84, "F7", "M5", 3600, 330, 0, 1280},
        // The filter pairs: a medium extract filter missing, both missing, the fine supply filter missing.
        FigureCase{84, "F7", "G4", 7200, 330, 150, 980}, FigureCase{84, "G4", "G4", 7201, 330, 340, 790},
        FigureCase{84, "M5", "M5", 3600, 330, 190, 1090},
        // Neither a fine nor a medium filter: the full correction, not none.
        FigureCase{84, "M5", "G4", 450, 330, 340, 1071},
        // The filters of the data set, named by ISO 16890.
        FigureCase{76, "ePM1 55%", "ePM10 50%", 480, 90, 0, 1170},
        // ηt = 73 % earns no bonus; below it there is none either (not a negative one).
        FigureCase{73, "F7", "M5", 450, 0, 0, 1081}, FigureCase{70, "F7", "M5", 450, 0, 0, 1081}));

TEST(FilterGrades, ClassTextsOfBothStandards)
{
    const std::pair<const char*, FilterGrade> cases[] = {
        {"G4", FilterGrade::None},          {"M5", FilterGrade::Medium},     {"m6", FilterGrade::Medium},
        {"F7", FilterGrade::Fine},          {"F9", FilterGrade::Fine},       {"F6", FilterGrade::None},
        {"ePM1 55%", FilterGrade::Fine},    {"ePM1 45%", FilterGrade::None}, {"ePM2,5 65%", FilterGrade::Medium},
        {"ePM10 50%", FilterGrade::Medium}, {"ISO coarse 60%", FilterGrade::None},
        {"Velmora", FilterGrade::None},     {"", FilterGrade::None}};
    for (const auto& [text, grade] : cases)
        EXPECT_EQ(GradeOf(text), grade) << text;
}

TEST(Verdict, NeedsTheMinimumEfficiencyAndAnSfpWithinTheLimit)
{
    // SFPint equal to its limit complies.
    Figures f = FiguresOf(84, "F7", "M5", 1280, 3600);
    ASSERT_EQ(f.limit, 1280);
    EXPECT_EQ(f.compliant, true);
    EXPECT_EQ(FiguresOf(84, "F7", "M5", 1281, 3600).compliant, false);
    // Below 73 % the unit fails whatever its SFPint.
    EXPECT_EQ(FiguresOf(72, "F7", "M5", 100, 3600).compliant, false);
}

TEST(Verdict, NoVerdictWithoutItsFigures)
{
    // No SFPint: the limit is known, the verdict is not.
    Figures f = FiguresOf(84, "F7", "M5", std::nullopt, 3600);
    EXPECT_EQ(f.limit, 1280);
    EXPECT_FALSE(f.compliant.has_value());
    // No efficiency: neither bonus, limit nor verdict; F and SFPint stay.
    f = FiguresOf(std::nullopt, "F7", "G4", 500, 3600);
    EXPECT_FALSE(f.E || f.limit || f.compliant);
    EXPECT_EQ(f.F, 150);
    EXPECT_EQ(f.sfpInt, 500);
    // No flow: no limit.
    EXPECT_FALSE(FiguresOf(84, "F7", "M5", 500, std::nullopt).limit.has_value());
}

TEST(SfpInt, InternalDropsOverTheFansEfficiencies)
{
    // 1 m³/s each; supply: 150 Pa inside of 250 Pa at 500 W is η 0,5 → 300;
    // exhaust: 100 Pa inside of 250 Pa at 500 W → 200.
    const FanAtReference supply{3600, 100, 100, 50, 500};
    const FanAtReference exhaust{3600, 150, 80, 20, 500};
    EXPECT_EQ(SfpInt(supply, exhaust), 500);
    // A small unit: 480 m³/h against 150 Pa outside.
    EXPECT_EQ(SfpInt({480, 150, 102, 58.9, 104}, {480, 150, 102, 37.4, 99}), 761);

    FanAtReference noPower = exhaust;
    noPower.power = 0;
    EXPECT_FALSE(SfpInt(supply, noPower).has_value());
    FanAtReference noFlow = supply;
    noFlow.flow = 0;
    EXPECT_FALSE(SfpInt(noFlow, exhaust).has_value());
}

// ---- A configured unit ------------------------------------------------------------------------------

TEST(ReferencePoint, FiguresOfAUnitAndItsSelectionUnchanged)
{
    OfferFixture f("450 YK R");
    WorkingPoint w;
    w.supplyFlow = w.exhaustFlow = "480";
    w.supplyExternal = w.exhaustExternal = "150";
    w.Apply(f);
    const Selection before(f.dm());

    const ReferencePoint r = ComputeReferencePoint(f.offer);
    EXPECT_TRUE(Selection(f.dm()) == before);
    EXPECT_EQ(r.figures.etaT, 76);
    EXPECT_EQ(r.supplyClass, "ePM1 55%");
    EXPECT_EQ(r.extractClass, "ePM10 50%");
    EXPECT_EQ(r.figures.F, 0);
    ASSERT_TRUE(r.supply && r.exhaust);
    EXPECT_EQ(r.supply->flow, 480);
    EXPECT_EQ(r.supply->externalPressure, 150);
    // Rated at 20 °C, the fans need a little less than at the project's winter point.
    EXPECT_GT(r.supply->power, 90);
    EXPECT_LT(r.supply->power, f.dm().FanPulsion.KWFan.toDouble());
    EXPECT_EQ(r.figures.sfpInt, SfpInt(*r.supply, *r.exhaust));
    EXPECT_EQ(r.figures.limit, 90 + 1100 - 20);
    EXPECT_EQ(r.figures.compliant, true);
}

TEST(ReferencePoint, EcFansAreRatedToo)
{
    OfferFixture f("450 R");
    WorkingPoint().Apply(f);
    const Selection before(f.dm());
    const ReferencePoint r = ComputeReferencePoint(f.offer);
    EXPECT_TRUE(Selection(f.dm()) == before);
    EXPECT_TRUE(r.figures.sfpInt.has_value());
    EXPECT_TRUE(r.figures.compliant.has_value());
}

// The certificate's nominal flow is a flow of the model: within the range
// of its exchanger, so the sheet at the reference point rated at that flow
// has its efficiency.
TEST(ReferencePoint, TheCertificatesNominalFlowIsWithinTheModelsRange)
{
    OfferFixture f;
    QSqlQuery q(f.dm().SeriesDb());
    ASSERT_TRUE(q.exec("SELECT c.TYPEHR, c.DEBITnominal, h.DEBITMIN, h.DEBITMAX FROM CertifLOT6 c "
                       "JOIN HR h ON h.MODELE = c.TYPEHR WHERE c.DEBITnominal <> ''"));
    QStringList keys;
    while (q.next()) {
        const QString key = q.value(0).toString();
        const double nominal = num::StrToFloat(q.value(1).toString()) * 3600;
        EXPECT_GE(nominal, num::StrToFloat(q.value(2).toString())) << key.toStdString();
        EXPECT_LE(nominal, num::StrToFloat(q.value(3).toString())) << key.toStdString();
        keys << key;
    }
    EXPECT_GE(keys.size(), 20);
    for (const QString key : {"450 YK R", "450 R", "600 YK R", "800 YK R", "1000 YK L OUT"}) {
        OfferFixture unit(key);
        const CertificateRow row = CertificateRow::Select(unit.dm(), "CertifLOT6", UnitArticle(unit.offer));
        const QString flow = num::FloatToStr(num::StrToFloat(row.Text("DEBITnominal")) * 3600);
        unit.dm().FanPulsion.debitfan = unit.dm().FanExtraction.debitfan = flow;
        EXPECT_TRUE(ComputeReferencePoint(unit.offer).figures.etaT.has_value()) << key.toStdString() << " at " << flow.toStdString();
    }
}

TEST(ReferencePoint, NothingComputedGivesNoFiguresAndChangesNothing)
{
    OfferFixture f("450 YK R");
    WorkingPoint().Apply(f);

    // Flows beyond the model's range: the exchanger is not rated.
    f.dm().FanPulsion.debitfan = f.dm().FanExtraction.debitfan = "2000";
    Selection before(f.dm());
    ReferencePoint r = ComputeReferencePoint(f.offer);
    EXPECT_TRUE(Selection(f.dm()) == before);
    EXPECT_FALSE(r.figures.etaT || r.figures.E || r.figures.sfpInt || r.figures.limit || r.figures.compliant);

    // Fans never rated: no flow at all.
    f.dm().FanPulsion = f.dm().FanExtraction = MyFan{};
    before = Selection(f.dm());
    r = ComputeReferencePoint(f.offer);
    EXPECT_TRUE(Selection(f.dm()) == before);
    EXPECT_FALSE(r.figures.etaT || r.figures.sfpInt || r.figures.compliant);
}

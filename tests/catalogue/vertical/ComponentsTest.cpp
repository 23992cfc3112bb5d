// The vertical unit's air paths on a small component table: the ports of
// each path by orientation, the components the choices put on a path, the
// silencer's free section, the path sums, the pre-heater's power search and
// the 50 °C cap of the post-heater against a scripted exchanger, and the
// by-pass mix with its guards.
#include "catalogue/vertical/config/Components.h"
#include "tests/support/ComponentTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace vertical;
using catalogue::AAF;
using catalogue::AAV;
using catalogue::PAF;
using catalogue::PAV;

namespace {

class VerticalComponentsTest : public ::testing::Test {
protected:
    VerticalComponentsTest() : records(kSingPositions)
    {
        db = testenv::OpenComponentTable("vertical-components");
        for (const char* ct : {"CT1", "CT2", "CT3", "CT4"})
            Add(ct, "10, 1, 2", 500, 1000, "1");
        Add("MS2", "10, 1, 2", 500, 1000, "1", "'MS 500'");
        Add("ER4", "10, 1, 2", 500, 1000, "1", "'ER 500'");
        Add("FILTREpul", "10, 1, 2", 500, 1000, "1");
        Add("preFILTREpul", "10, 1, 2", 500, 1000, "2");
        Add("FILTREext", "10, 1, 2", 500, 1000, "1");
        Add("GD", "10, 1, 2", 500, 1000, "2");  // the element count does not divide its section
        Add("KWin400", "1, 1, 1", 500, 1000, "1", "NULL", "4");
        Add("KWout400", "1, 1, 1", 500, 1000, "1", "NULL", "12");
        Add("KWout230", "1, 1, 1", 500, 1000, "1", "NULL", "2");
        components = std::make_unique<VerticalComponents>(db, records);
        components->model = "OVQVu08";
        components->supplyFlow = 1000;
        components->extractFlow = 500;
    }
    ~VerticalComponentsTest() override
    {
        components.reset();
        testenv::CloseComponentTable(db, "vertical-components");
    }
    void Add(const QString& sing, const QString& abc, int H, int L, const QString& qty, const QString& txt1 = "NULL",
             const QString& kw = "NULL")
    {
        QSqlQuery q(db);
        q.exec(QString("INSERT INTO singularites (PGM, groupe, sing, a, b, c, H, L, qty, txt1, kw) VALUES "
                       "('OrvexQVUMA', 'OVQVu08', '%1', %2, %3, %4, %5, %6, %7)")
                   .arg(sing, abc)
                   .arg(H)
                   .arg(L)
                   .arg(qty, txt1, kw));
    }
    const MySING& Record(const char* code) const { return records[SingPosition(code)]; }

    QSqlDatabase db;
    units::SingRecords records;
    std::unique_ptr<VerticalComponents> components;
};

// A 1000 m³/h section of 0,5 x 1 m: 0,5556 m/s and 3,086 Pa.
constexpr double kDrop1000 = 10 * (1000 / 1800.0) * (1000 / 1800.0);

}  // namespace

TEST(VerticalPaths, PortsAndComponentsByOrientation)
{
    EXPECT_EQ(PathPorts(AirPath::Supply, 0), (std::array{PAV, PAF}));
    EXPECT_EQ(PathPorts(AirPath::Extract, 0), (std::array{AAV, AAF}));
    EXPECT_EQ(PathPorts(AirPath::Supply, 1), (std::array{AAV, AAF}));
    EXPECT_EQ(PathPorts(AirPath::Extract, 1), (std::array{PAV, PAF}));
    EXPECT_EQ(SingCodes().size(), 20u);

    Choices c;
    c.orientation = 0, c.antifreeze = 1, c.postHeating = 4, c.silencer = true, c.prefilter = true;
    c.openings[PAV] = 3, c.openings[PAF] = 4, c.openings[AAV] = 2, c.openings[AAF] = 1;
    EXPECT_EQ(SupplyComponents(c),
              (QStringList{"KWin400", "KWout230", "GD", "preFILTREpul", "FILTREpul", "CT2", "MS2", "ER4"}));
    EXPECT_EQ(ExtractComponents(c), (QStringList{"FILTREext", "CT3", "MS1"}));
    c.orientation = 1, c.antifreeze = 4, c.postHeating = 1, c.silencer = false, c.prefilter = false;
    EXPECT_EQ(SupplyComponents(c), (QStringList{"FILTREpul", "CT3", "MS1"}));
    EXPECT_EQ(ExtractComponents(c), (QStringList{"FILTREext", "CT2", "MS2", "ER4"}));
}

TEST_F(VerticalComponentsTest, AccessoriesFiltersAndTheSilencersSection)
{
    // MS and ER carry their texts but no velocity or pressure drop.
    EXPECT_TRUE(components->CalculSING("OVQVu08", "MS2", AirPath::Supply, {}).isEmpty());
    EXPECT_EQ(Record("MS2").txt1, "MS 500");
    EXPECT_FLOAT_EQ(Record("MS2").Vitesse, 0);
    EXPECT_FLOAT_EQ(Record("MS2").PDC, 0);
    // Two filter elements halve the velocity; the silencer's do not.
    components->CalculSING("OVQVu08", "preFILTREpul", AirPath::Supply, {});
    EXPECT_NEAR(Record("preFILTREpul").Vitesse, 0.2778, 1e-4);
    EXPECT_EQ(Record("preFILTREpul").D, "61");  // 0,77 Pa + 60
    components->CalculSING("OVQVu08", "GD", AirPath::Supply, {});
    EXPECT_NEAR(Record("GD").Vitesse, 0.5556, 1e-4);
    EXPECT_NEAR(Record("GD").PDC, kDrop1000, 1e-3);
    // The same code writes the same record on either path: port 2 with the
    // extract flow.
    components->CalculSING("OVQVu08", "CT2", AirPath::Extract, {});
    EXPECT_FLOAT_EQ(Record("CT2").debit, 500);
}

TEST_F(VerticalComponentsTest, PathSumsFollowTheOrientation)
{
    Choices c;
    c.orientation = 0, c.antifreeze = 0, c.postHeating = 0, c.silencer = true;
    c.openings = {3, 1, 4, 2};  // PAV CT+MS, AAF MS, PAF ER, AAV CT
    components->coilAirPressureDrop = "12,5";
    components->record.supplyDrop = 40, components->record.extractDrop = 30;
    const PathResult supply = components->CalculPDCAirNeuf(c, false);
    EXPECT_TRUE(supply.issues.isEmpty());
    // CT2, the filter and the silencer at 1000 m³/h, the coil and the exchanger.
    EXPECT_NEAR(supply.pdc, 3 * kDrop1000 + 12.5 + 40, 1e-3);
    EXPECT_NEAR(components->CalculPDCAirNeuf(c, true).pdc, kDrop1000 + 40, 1e-3);
    // CT3 and the extract filter at 500 m³/h.
    EXPECT_NEAR(components->CalculPDCAirVicie(c, false).pdc, 2 * kDrop1000 / 4 + 30, 1e-3);

    // Left: ports 3 and 1 carry the supply, port 2 the extract.
    c.orientation = 1;
    components->CalculPDCAirNeuf(c, false);
    EXPECT_FLOAT_EQ(Record("CT3").debit, 1000);
    components->CalculPDCAirVicie(c, false);
    EXPECT_FLOAT_EQ(Record("CT2").debit, 500);
}

TEST_F(VerticalComponentsTest, PostHeaterCapAndPreHeaterSearch)
{
    Choices c;
    c.postHeating = 3;
    // 12 kW on 1000 m³/h from 10 °C would reach 45,6 °C: under the cap.
    components->record.supplyOutlet = 10;
    components->CalculPDCAirNeuf(c, false);
    EXPECT_FLOAT_EQ(Record("KWout400").kw, 12);
    EXPECT_NEAR(Record("KWout400").Tout, 12 * 860 / 290.0 + 10, 1e-3);
    // From 20 °C it would pass 50 °C: 50 °C and the power that reaches it.
    components->record.supplyOutlet = 20;
    components->CalculPDCAirNeuf(c, false);
    EXPECT_FLOAT_EQ(Record("KWout400").Tout, 50);
    EXPECT_NEAR(Record("KWout400").kw, 30 * 290 / 860.0, 1e-4);

    // The pre-heater goes down in steps of 0,1 kW until the exchanger's
    // exhaust leaves at most the threshold + 5 K.
    c.postHeating = 0, c.antifreeze = 1;
    components->outdoorT = -20, components->antifreezeLimit = 1;
    std::vector<float> tried;
    components->exchanger = [&](int, float t, float) -> std::optional<ExchangerRun> {
        tried.push_back(t);
        ExchangerRun run;
        run.exhaustOutlet = 8 + 0.2 * t;  // warmer with more heating: at most 6 °C up to −10 °C
        return run;
    };
    components->CalculPDCAirNeuf(c, false);
    const MySING& kw = Record("KWin400");
    // 4 kW on 1000 m³/h: 4 kW first, then down to 3,3 kW (−10,2 °C).
    EXPECT_EQ(tried.size(), 8u);
    EXPECT_NEAR(kw.kw, 3.3, 1e-4);
    EXPECT_FLOAT_EQ(kw.Tin, -20);
    EXPECT_NEAR(kw.Tout, 3.3 * 860 / 290 - 20, 1e-3);
    // An exchanger without result gives no pre-heating.
    components->exchanger = [](int, float, float) { return std::optional<ExchangerRun>(); };
    components->CalculPDCAirNeuf(c, false);
    EXPECT_FLOAT_EQ(Record("KWin400").kw, 0);
    EXPECT_FLOAT_EQ(Record("KWin400").Tout, -20);
}

TEST(VerticalByPass, TheMixIsBoundedAndNeedsAnExchangerResult)
{
    EXPECT_FLOAT_EQ(DesignOutdoorTemperature(0), -10);
    EXPECT_FLOAT_EQ(DesignOutdoorTemperature(1), -20);
    EXPECT_FLOAT_EQ(DesignOutdoorTemperature(2), 0);

    // Half the flow through the exchanger at 15 °C, half at −10 °C.
    std::vector<int> flows;
    const Exchanger plain = [&](int f, float, float) -> std::optional<ExchangerRun> {
        flows.push_back(f);
        return ExchangerRun{0, 101325, 15, 0};
    };
    const std::optional<float> mix = CalculMelangeAirByPassModulant(1001, 0, plain);
    ASSERT_TRUE(mix);
    EXPECT_EQ(flows, std::vector<int>{500});
    const double rx = 101325 / (288.15 * 287.05), rd = 101325 / (263.15 * 287.05);
    EXPECT_NEAR(*mix, (500 * rx * 15 + 501 * rd * -10) / (500 * rx + 501 * rd), 1e-4);

    // A freezing exchanger takes 10 m³/h more each time, never more than the flow.
    flows.clear();
    const Exchanger freezing = [&](int f, float, float) -> std::optional<ExchangerRun> {
        flows.push_back(f);
        return ExchangerRun{2, 101325, 5, 0};
    };
    const std::optional<float> all = CalculMelangeAirByPassModulant(45, 0, freezing);
    EXPECT_EQ(flows, (std::vector<int>{22, 32, 42, 45}));
    ASSERT_TRUE(all);
    EXPECT_NEAR(*all, 5, 1e-5);

    // The all-zero record of a catalogue exchanger, no result, no flow: no figure.
    EXPECT_FALSE(CalculMelangeAirByPassModulant(1000, 0, [](int, float, float) {
        return std::optional<ExchangerRun>(ExchangerRun{});
    }));
    EXPECT_FALSE(CalculMelangeAirByPassModulant(1000, 0, [](int, float, float) { return std::optional<ExchangerRun>(); }));
    EXPECT_FALSE(CalculMelangeAirByPassModulant(0, 0, plain));
}

// With the by-pass and the all-zero exchanger record the post-heater keeps
// the exchanger's outlet as its inlet.
TEST_F(VerticalComponentsTest, TheByPassWithoutFiguresLeavesThePostHeaterOnTheExchangerOutlet)
{
    Choices c;
    c.antifreeze = 4, c.postHeating = 4;
    components->record.supplyOutlet = 12;
    components->CalculPDCAirNeuf(c, false);
    EXPECT_FLOAT_EQ(Record("KWout230").Tin, 12);
    components->exchanger = [](int, float, float) -> std::optional<ExchangerRun> {
        return ExchangerRun{0, 101325, 18, 0};
    };
    components->CalculPDCAirNeuf(c, false);
    EXPECT_LT(Record("KWout230").Tin, 18);
    EXPECT_GT(Record("KWout230").Tin, -10);
}

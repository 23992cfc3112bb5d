// The components of the rotary unit's air paths on a small component
// table: velocity and power law, the filters' final pressure drop, the
// post-heater's 50 °C limit, the components each opening item puts on its
// path, the path sums and the data that give no pressure drop.
#include "catalogue/rotary/config/Components.h"
#include "tests/support/ComponentTable.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace rotary;

namespace {

class RotaryComponentsTest : public ::testing::Test {
protected:
    RotaryComponentsTest() : records(kSingPositions)
    {
        db = testenv::OpenComponentTable("rotary-components");
        Add("CTbl", "10, 1, 2, 7", 500, 1000, "1");
        Add("CTbr", "10, 1, 2, 7", 500, 1000, "2");
        Add("CTtl", "10, 1, 2, NULL", 0, 1000, "1");  // a free section without height
        Add("CTtr", "10, 0, 2, NULL", 500, 1000, "1");  // a coefficient b of 0
        Add("FILTREpul", "10, 1, 2, NULL", 500, 1000, "1", "'ePM1 55%'");
        Add("FILTREext", "10, 1, 2, NULL", 500, 1000, "NULL", "'ePM10 50%'");  // qty empty: one element
        Add("KWout400", "1, 1, 1, NULL", 500, 1000, "1", "NULL", "6");
        Add("KWout230", "1, 1, 1, NULL", 500, 1000, "1", "NULL", "20");
        Add("MSbl", "NULL, NULL, NULL, NULL", 500, 1000, "1");
        Add("AUbl", "12, 2.5, 2, NULL", 440, 540, "1");
        components = std::make_unique<RotaryComponents>(db, records, wheel);
        components->model = "OVWT08";
        components->supplyFlow = 1000;
        components->exhaustFlow = 1000;
    }
    ~RotaryComponentsTest() override
    {
        components.reset();
        testenv::CloseComponentTable(db, "rotary-components");
    }
    void Add(const QString& sing, const QString& abcd, int H, int L, const QString& qty,
             const QString& txt2 = "NULL", const QString& kw = "NULL")
    {
        QSqlQuery q(db);
        q.exec(QString("INSERT INTO singularites (PGM, groupe, sing, a, b, c, d, H, L, qty, txt2, kw) VALUES "
                       "('OrvexWT', 'OVWT08', '%1', %2, %3, %4, %5, %6, %7)")
                   .arg(sing, abcd)
                   .arg(H)
                   .arg(L)
                   .arg(qty, txt2, kw));
    }
    const MySING& Record(const char* code) const { return records[SingPosition(code)]; }

    QSqlDatabase db;
    units::SingRecords records;
    catalogue::TROTOR_OUTPUT wheel{};
    std::unique_ptr<RotaryComponents> components;
};

}  // namespace

TEST_F(RotaryComponentsTest, VelocityPowerLawAndFilterAllowance)
{
    // 1000 m³/h through 0,5 x 1 m: 0,5556 m/s, 10 x 0,5556² = 3,09 Pa.
    EXPECT_TRUE(components->CalculSING("OVWT08", "CTbl", AirNeuf).isEmpty());
    EXPECT_NEAR(Record("CTbl").Vitesse, 0.5556, 1e-4);
    EXPECT_NEAR(Record("CTbl").PDC, 3.086, 1e-3);
    EXPECT_EQ(Record("CTbl").D, "7");
    EXPECT_FLOAT_EQ(Record("CTbl").debit, 1000);
    // Two elements halve the velocity.
    components->CalculSING("OVWT08", "CTbr", AirNeuf);
    EXPECT_NEAR(Record("CTbr").Vitesse, 0.2778, 1e-4);

    // Filters: D is the clean drop plus the allowance (60 Pa up to 0,8 m/s,
    // 40 v + 28 between, 100 from 1,8 m/s); PDC the clean drop.
    const struct {
        float flow, v;
        const char* D;
    } filters[] = {{1440, 0.8f, "66"}, {1800, 1.0f, "78"}, {3240, 1.8f, "132"}};
    for (const auto& f : filters) {
        components->supplyFlow = f.flow;
        components->CalculSING("OVWT08", "FILTREpul", AirNeuf);
        EXPECT_NEAR(Record("FILTREpul").Vitesse, f.v, 1e-5) << f.flow;
        EXPECT_NEAR(Record("FILTREpul").PDC, 10 * f.v * f.v, 1e-3) << f.flow;
        EXPECT_EQ(Record("FILTREpul").D, f.D) << f.flow;
        EXPECT_EQ(Record("FILTREpul").txt2, "ePM1 55%");
    }
    // An empty qty counts one element.
    components->CalculSING("OVWT08", "FILTREext", AirVicie);
    EXPECT_EQ(Record("FILTREext").Qty, "1");
    EXPECT_NEAR(Record("FILTREext").Vitesse, 0.5556, 1e-4);
}

TEST_F(RotaryComponentsTest, PostHeaterOutletIsHeldAt50Degrees)
{
    components->CalculSING("OVWT08", "KWout400", AirNeuf);
    EXPECT_FLOAT_EQ(Record("KWout400").kw, 6);
    EXPECT_NEAR(Record("KWout400").Tout, 17.79, 0.01);
    EXPECT_FLOAT_EQ(Record("KWout400").Tin, 0);
    components->CalculSING("OVWT08", "KWout230", AirNeuf);
    EXPECT_FLOAT_EQ(Record("KWout230").Tout, 50);
    EXPECT_NEAR(Record("KWout230").kw, 16.86, 0.01);
}

TEST_F(RotaryComponentsTest, DataWithoutAPressureDropAreReportedAndCountNothing)
{
    const struct {
        const char* what;
        const char* sing;
        float flow;
    } cases[] = {
        {"height 0", "CTtl", 1000},
        {"b 0", "CTtr", 1000},
        {"flow 0", "CTbl", 0},
        {"no row", "preFILTREpul", 1000},
    };
    for (const auto& k : cases) {
        components->supplyFlow = components->exhaustFlow = k.flow;
        const auto air = QString(k.sing).endsWith("l") && QString(k.sing).contains("tl") ? AirVicie : AirNeuf;
        const catalogue::ComponentIssues issues = components->CalculSING("OVWT08", k.sing, air);
        ASSERT_EQ(issues.size(), 1) << k.what;
        EXPECT_TRUE(issues[0].subject.startsWith(k.sing)) << k.what;
        EXPECT_EQ(Record(k.sing).Vitesse, 0) << k.what;
        EXPECT_EQ(Record(k.sing).PDC, 0) << k.what;
        EXPECT_FALSE(std::isnan(Record(k.sing).PDC)) << k.what;
    }
    // A flexible connection without a row: its record, Qty 1, the flow, no drop.
    components->supplyFlow = 1000;
    EXPECT_TRUE(components->CalculSING("OVWT08", "MSbr", AirNeuf).isEmpty());
    EXPECT_EQ(Record("MSbr").sing, "MSbr");
    EXPECT_EQ(Record("MSbr").Qty, "1");
    EXPECT_FLOAT_EQ(Record("MSbr").debit, 1000);
    EXPECT_EQ(Record("MSbr").PDC, 0);
    // A hood has no position: it is looked up and fills nothing.
    EXPECT_EQ(SingPosition("AUbl"), -1);
    EXPECT_TRUE(components->CalculSING("OVWT08", "AUbl", AirNeuf).isEmpty());
}

TEST_F(RotaryComponentsTest, OpeningItemsPutTheirComponentsOnThePaths)
{
    Choices c;
    c.openings[AAF] = 3;  // CT/MS/SC: damper and flexible connection
    c.openings[PAF] = 6;  // AU/CT: the damper only
    c.postHeating = 2;
    EXPECT_EQ(SupplyComponents(c), (QStringList{"KWout400", "FILTREpul", "CTbl", "MSbl", "CTbr"}));
    c.orientation = 1;
    c.prefilter = true;
    c.postHeating = 3;
    EXPECT_EQ(SupplyComponents(c), (QStringList{"KWout230", "preFILTREpul", "FILTREpul", "CTbr", "CTbl", "MSbl"}));
    c.openings[PAV] = 5;  // AU: nothing of position
    c.openings[AAV] = 4;
    EXPECT_EQ(ExhaustComponents(c), (QStringList{"FILTREext", "AUtl", "ERtr"}));
    c.orientation = 0;
    EXPECT_EQ(ExhaustComponents(c), (QStringList{"FILTREext", "ERtr", "AUtl"}));

    // The path sum is the sum of its records' drops; a recomputation first
    // clears the path, so a component no longer chosen leaves nothing.
    c = Choices{};
    c.openings[AAF] = 2;
    PathResult supply = components->CalculPDCAirNeuf(c, false);
    EXPECT_NEAR(supply.pdc, Record("CTbl").PDC + Record("FILTREpul").PDC, 1e-6);
    EXPECT_GT(Record("CTbl").PDC, 0);
    EXPECT_NEAR(components->CalculPDCAirNeuf(c, true).pdc, Record("FILTREpul").PDC, 1e-6);
    c.openings[AAF] = 0;
    supply = components->CalculPDCAirNeuf(c, false);
    EXPECT_TRUE(Record("CTbl").sing.isEmpty());
    EXPECT_NEAR(supply.pdc, Record("FILTREpul").PDC, 1e-6);
    // The exhaust path's faulty damper is reported, counts 0 and the path still sums.
    c.openings[PAV] = 2;
    const PathResult exhaust = components->CalculPDCAirVicie(c, false);
    ASSERT_EQ(exhaust.issues.size(), 1);
    EXPECT_NEAR(exhaust.pdc, Record("FILTREext").PDC, 1e-6);
}

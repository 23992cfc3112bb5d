// The air paths of the vertical rotary unit on a small component table:
// the worked example of a supply filter, the filter allowance at its
// bounds, the post-heater's 50 °C cap, which ports each path takes by
// orientation, the order of a port's components, the "ER" record both
// paths share, and data that give no pressure drop.
#include "catalogue/vertical/rotary/config/Components.h"
#include "tests/support/ComponentTable.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace verticalrotary;

namespace {

class VerticalRotaryComponents : public ::testing::Test {
protected:
    VerticalRotaryComponents() : records(kSingPositions)
    {
        db = testenv::OpenComponentTable("vrotary-components");
        // The worked example: a = 40, b = 2, c = 1.5 over 0.6 x 1.0 m.
        Add("FILTREpul", "40, 2, 1.5", 600, 1000, "'ePM1 55%'");
        Add("FILTREext", "45, 2, 1.5", 600, 1000, "'ePM10 50%'");
        Add("preFILTREpul", "30, 2, 1.4", 600, 1000, "'ISO Coarse 60%'");
        Add("KWout400", "18, 2.5, 1.8", 600, 1000, "NULL", "40");
        Add("KWout230", "18, 2.5, 1.8", 600, 1000, "NULL", "12");
        for (const char* ct : {"CTtl", "CTtr", "CTbl", "CTbr"})
            Add(ct, "15, 5, 2", 370, 660);
        Add("MSa", "NULL, NULL, NULL", 370, 660);
        Add("MSp", "NULL, NULL, NULL", 370, 660);
        Add("ER", "NULL, NULL, NULL", 0, 0, "NULL", "NULL", "315");
        components = std::make_unique<Components>(db, records, wheel);
        components->model = "OVWTu 13";
        components->supplyFlow = 3000;
        components->exhaustFlow = 2000;
    }
    ~VerticalRotaryComponents() override
    {
        components.reset();
        testenv::CloseComponentTable(db, "vrotary-components");
    }
    void Add(const QString& sing, const QString& abc, int H, int L, const QString& txt2 = "NULL",
             const QString& kw = "NULL", const QString& dia = "NULL")
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QString("INSERT INTO singularites (PGM, groupe, sing, a, b, c, H, L, qty, txt2, kw, dia) "
                                   "VALUES ('OrvexWTUMA', 'OVWTu 13', '%1', %2, %3, %4, 1, %5, %6, %7)")
                               .arg(sing, abc)
                               .arg(H)
                               .arg(L)
                               .arg(txt2, kw, dia)));
    }
    // The codes of the records that hold a component, in position order.
    QStringList Filled() const
    {
        QStringList codes;
        for (const MySING& r : records)
            if (!r.sing.isEmpty())
                codes << r.sing + "/" + QString::number(r.debit);
        return codes;
    }
    static Choices Ports(int orientation, std::array<int, 4> items)
    {
        Choices c;
        c.orientation = orientation;
        c.openings = items;
        return c;
    }

    QSqlDatabase db;
    units::SingRecords records;
    catalogue::TROTOR_OUTPUT wheel{};
    std::unique_ptr<Components> components;
};

}  // namespace

TEST_F(VerticalRotaryComponents, WorkedExampleOfTheSupplyFilterAndTheAllowanceBounds)
{
    EXPECT_TRUE(components->CalculSING("OVWTu 13", "FILTREpul", AirNeuf).isEmpty());
    const MySING& f = records[pos::FILTREpul];
    EXPECT_NEAR(f.Vitesse, 1.389, 1e-3);
    EXPECT_NEAR(f.PDC, 23.1, 0.05);
    EXPECT_EQ(f.D, "107");  // 23.1 + 40 x 1.389 + 28
    EXPECT_EQ(f.txt2, "ePM1 55%");
    EXPECT_FLOAT_EQ(f.debit, 3000);

    // 0.8 m/s gives the allowance 60 Pa (10.1 + 60), 1.8 m/s 100 Pa (34.2 + 100).
    const struct {
        float flow;
        const char* D;
    } bounds[] = {{1728, "70"}, {3888, "134"}};
    for (const auto& b : bounds) {
        components->supplyFlow = b.flow;
        components->CalculSING("OVWTu 13", "FILTREpul", AirNeuf);
        EXPECT_EQ(f.D, b.D) << b.flow;
    }
}

// 12 kW on 2000 m³/h heats to 17.8 °C; 40 kW on 1000 m³/h would give
// 118.6 °C: the outlet stops at 50 °C with the power that reaches it.
TEST_F(VerticalRotaryComponents, TheHeaterOutletStopsAt50Degrees)
{
    components->supplyFlow = 2000;
    components->CalculSING("OVWTu 13", "KWout230", AirNeuf);
    EXPECT_NEAR(records[pos::KWout230].Tout, 17.79, 0.01);
    EXPECT_FLOAT_EQ(records[pos::KWout230].kw, 12);
    components->supplyFlow = 1000;
    components->CalculSING("OVWTu 13", "KWout400", AirNeuf);
    EXPECT_FLOAT_EQ(records[pos::KWout400].Tout, 50);
    EXPECT_NEAR(records[pos::KWout400].kw, 16.86, 0.01);
}

// Each path takes the ports its captions name, intake ("MSa") first: with
// orientation Right the fresh air the upper ports and the extract the lower
// ones; with Left, where every caption has moved to the opposite corner,
// the fresh air enters lower right and leaves lower left, the extract air
// enters upper left and leaves upper right. A port item 3 computes its
// damper before its connection piece.
TEST_F(VerticalRotaryComponents, EachPathTakesItsPairOfPortsIntakeFirst)
{
    const struct {
        int orientation;
        std::array<int, 4> items;
        QStringList supply, extract;
    } cases[] = {
        {0, {1, 3, 2, 3}, {"FILTREpul", "CTtl", "MSa", "CTtr"}, {"FILTREext", "CTbr", "MSa", "MSp"}},
        {1, {1, 3, 2, 3}, {"FILTREpul", "CTbr", "MSa", "MSp"}, {"FILTREext", "CTtl", "MSa", "CTtr"}},
        {0, {0, 1, 1, 0}, {"FILTREpul", "MSa", "MSp"}, {"FILTREext"}},
    };
    for (const auto& k : cases) {
        const Choices c = Ports(k.orientation, k.items);
        EXPECT_EQ(SupplyComponents(c), k.supply) << k.orientation;
        EXPECT_EQ(ExtractComponents(c), k.extract) << k.orientation;
    }
    Choices c = Ports(0, {0, 0, 0, 0});
    c.postHeating = 1;  // hot water: no heater record
    c.prefilter = true;
    EXPECT_EQ(SupplyComponents(c), (QStringList{"preFILTREpul", "FILTREpul"}));
    c.postHeating = 2;
    EXPECT_EQ(SupplyComponents(c).front(), "KWout400");

    // Both "MSa" records are filled, each with its own path's flow.
    EXPECT_TRUE(components->CalculPaths(Ports(0, {1, 3, 2, 3})).isEmpty());
    EXPECT_EQ(records[pos::SupplyMSa].sing, "MSa");
    EXPECT_FLOAT_EQ(records[pos::SupplyMSa].debit, 3000);
    EXPECT_EQ(records[pos::ExtractMSa].sing, "MSa");
    EXPECT_FLOAT_EQ(records[pos::ExtractMSa].debit, 2000);
}

// A damper is computed with the flow of the air its port carries, and
// each path's records stay when the other path is computed: with Left the
// lower right port is the fresh air inlet (supply flow 3000), the upper
// left the extract air inlet (extract flow 2000); with Right the reverse.
TEST_F(VerticalRotaryComponents, ADamperTakesTheFlowOfThePathItsPortCarries)
{
    const struct {
        int orientation;
        QStringList filled;
    } cases[] = {
        {1, {"MSa/3000", "MSp/3000", "FILTREpul/3000", "MSa/2000", "MSp/2000", "FILTREext/2000", "CTbr/3000",
             "CTbl/3000", "CTtl/2000", "CTtr/2000"}},
        {0, {"CTtl/3000", "CTtr/3000", "MSa/3000", "MSp/3000", "FILTREpul/3000", "CTbr/2000", "MSa/2000",
             "MSp/2000", "FILTREext/2000", "CTbl/2000"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.orientation);
        EXPECT_TRUE(components->CalculPaths(Ports(k.orientation, {3, 3, 3, 3})).isEmpty());
        EXPECT_EQ(Filled(), k.filled);
    }
    EXPECT_EQ(DampersOf(1).supply, (std::array<QString, 2>{"CTbr", "CTbl"}));
    EXPECT_EQ(DampersOf(0).extract, (std::array<QString, 2>{"CTbr", "CTbl"}));
}

// "ER" is one record: the extract path runs first, the fresh-air path
// clears it and computes its own, so the supply flow stays; an "ER" on
// the lower ports alone ends empty.
TEST_F(VerticalRotaryComponents, TheErRecordKeepsTheFreshAirPathsPort)
{
    components->CalculPaths(Ports(0, {4, 4, 4, 4}));
    EXPECT_EQ(records[pos::ER].sing, "ER");
    EXPECT_EQ(records[pos::ER].DIA, "315");
    EXPECT_FLOAT_EQ(records[pos::ER].debit, 3000);

    components->CalculPaths(Ports(0, {4, 0, 0, 4}));
    EXPECT_EQ(records[pos::ER].sing, "");
    EXPECT_FLOAT_EQ(records[pos::ER].debit, 0);
    // Clearing the extract path alone clears it too.
    components->CalculPaths(Ports(0, {4, 4, 4, 4}));
    components->CalculPDCAirVicie(Ports(0, {0, 0, 0, 0}), false);
    EXPECT_EQ(records[pos::ER].sing, "");
}

// A component whose section or coefficient makes the law undefined, or a
// flow of 0, is reported once and gets no pressure drop; the rest of the
// path is still computed.
TEST_F(VerticalRotaryComponents, DataWithoutAPressureDropAreReportedOnce)
{
    QSqlQuery(db).exec("UPDATE singularites SET H = 0 WHERE sing = 'CTtr'");
    QSqlQuery(db).exec("UPDATE singularites SET b = 0 WHERE sing = 'CTbl'");
    const catalogue::ComponentIssues issues = components->CalculPaths(Ports(0, {2, 2, 2, 2}));
    ASSERT_EQ(issues.size(), 2);
    EXPECT_TRUE(issues[0].subject.startsWith("CTbl")) << issues[0].subject.toStdString();
    EXPECT_TRUE(issues[1].subject.startsWith("CTtr")) << issues[1].subject.toStdString();
    EXPECT_FLOAT_EQ(records[pos::CTtr].PDC, 0);
    EXPECT_GT(records[pos::CTtl].PDC, 0);

    components->exhaustFlow = 0;
    const catalogue::ComponentIssues noFlow = components->CalculPDCAirVicie(Ports(0, {0, 0, 0, 0}), false).issues;
    ASSERT_EQ(noFlow.size(), 1);
    EXPECT_TRUE(noFlow[0].subject.startsWith("FILTREext"));
}

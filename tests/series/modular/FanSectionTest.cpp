// The fan section rating on a synthetic fan whose curves are known in closed
// form: pressure p(q) = 1000·(1 − (q/5000)²) Pa at a constant 3000 1/min,
// power 200 + 0.1·q W, a flat motor efficiency. The duty point A, the
// full-speed point B and the crossing C with the system curve follow from
// the formulas, and the power at A from the fan laws. Around it: the air
// path of each fan section with an MK3 box, the total-pressure floor, the
// two fans of the largest sizes, failed ratings that leave nothing behind,
// a size the database does not know, which rates no other fan, and the
// sound that goes with the rated fan into its slot.
#include "series/modular/FanSection.h"

#include "framework/numbers/Numbers.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

using namespace modular;

namespace {

constexpr double kP0 = 1000, kQmax = 5000, kN = 3000;
double Pressure(double q) { return kP0 * (1 - (q / kQmax) * (q / kQmax)); }
double Power(double q) { return 200 + 0.1 * q; }

plafo::FanSource SyntheticFan(const QString& nom = "DD synthetic")
{
    plafo::FanSource s;
    s.idventilo = s.idmapping = "SYN-1";
    s.nom = nom;
    s.moteur = "M1";
    s.sect_h = "200";
    s.sect_l = "200";
    s.TensionAlim = "400 V";
    for (int k = 0; k < 10; ++k) {
        const double q = 500.0 * (k + 1);
        s.donnees.at(plafo::TFandata::Flow, k) = num::Fixed(q, 8, 0);
        s.donnees.at(plafo::TFandata::Pressure, k) = num::Fixed(Pressure(q), 8, 2);
        s.donnees.at(plafo::TFandata::Speed, k) = num::Fixed(kN, 8, 0);
        s.donnees.at(plafo::TFandata::Power, k) = num::Fixed(Power(q), 8, 2);
        s.motorRpm[static_cast<size_t>(k)] = num::IntToStr(500 * (k + 1));
        s.motorN[static_cast<size_t>(k)] = "80";
    }
    const char* wabs[] = {"100", "1000", "10000"};
    const char* cosphi[] = {"50", "80", "95"};
    for (int k = 0; k < 3; ++k) {
        s.wabs[static_cast<size_t>(k)] = wabs[k];
        s.cosphi[static_cast<size_t>(k)] = cosphi[k];
    }
    return s;
}

double Num(const QString& text) { return num::TryStrToFloat(text).value_or(-1e9); }

// Modules by code and pressure drops (pdc, pdcmk3), positions 1 .. n.
Assembly Unit(const std::vector<std::tuple<QString, QString, QString>>& modules)
{
    Assembly a;
    for (const auto& [sing, pdc, pdcmk3] : modules) {
        ++a.NbDessin;
        MyPrix& p = a.TabPrix[a.NbDessin];
        p.codeid = "ART" + sing;
        p.sing = sing;
        p.pdc = pdc;
        p.pdcmk3 = pdcmk3;
    }
    a.NbPrix = a.NbDessin;
    return a;
}

FanSectionDuty Duty(const QString& flow, const QString& pdcExt, const QString& model = "Kelto U3")
{
    return {model, flow, 1500, pdcExt};
}

}  // namespace

TEST(FanSection, SyntheticFanGivesTheAnalyticalPoints)
{
    Assembly a = Unit({{"KYR 10-4-2-", "100", ""}, {"ZOV", "", ""}});
    const FanSectionResult r = RateFanSource(SyntheticFan(), a, 2, Duty("3000", "200"));
    ASSERT_TRUE(r.rating.rated);
    const plafo::TZOV_fans& f = r.fan;
    EXPECT_EQ(f.pdc_int, "100");
    EXPECT_EQ(f.pa_tot, "300");
    EXPECT_EQ(f.m3h_A, "3000");

    // B: the fan curve at the duty flow.
    EXPECT_EQ(f.m3h_B, "3000");
    EXPECT_NEAR(Num(f.pa_B), Pressure(3000), 1.0);
    EXPECT_NEAR(Num(f.padispo), Pressure(3000) - 300, 1.0);

    // C: p(q) = 300·(q/3000)² meets the fan curve.
    const double qC = std::sqrt(kP0 / (300.0 / (3000.0 * 3000.0) + kP0 / (kQmax * kQmax)));
    EXPECT_NEAR(Num(f.m3h_C), qC, 2.0);
    EXPECT_NEAR(Num(f.pa_C), Pressure(qC), 2.0);

    // Fan laws: speed ∝ flow along the system curve, power ∝ speed³ (flat
    // motor efficiency).
    EXPECT_EQ(f.rpmC, "3000");
    EXPECT_NEAR(Num(f.rpmA), 3000.0 / qC * kN, 2.0);
    EXPECT_NEAR(Num(f.watt_C), Power(qC), 1.0);
    const double ratio = Num(f.rpmA) / Num(f.rpmC);
    EXPECT_NEAR(Num(f.watt_A), Num(f.watt_C) * ratio * ratio * ratio, 1.0);
    EXPECT_NEAR(Num(f.watt_B), Power(3000), 1.0);

    // Electrical data at A: power factor between the table's points, then
    // the three-phase current and the efficiencies.
    const double wA = Num(f.watt_A);
    const double cosphi = 50 + (wA - 100) * 30 / 900;
    EXPECT_NEAR(Num(f.cosphi), cosphi, 0.05);
    EXPECT_NEAR(Num(f.amp), wA / (std::sqrt(3.0) * 400 * Num(f.cosphi) * 0.01), 0.01);
    EXPECT_NEAR(Num(f.NstatFan), 300.0 * 3000 * 100 / (wA * 3600), 0.1);
    EXPECT_EQ(f.padyn, "261");  // 3000 m³/h through 0.2 × 0.2 m

    EXPECT_FALSE(r.rating.shown.pointB);
    EXPECT_EQ(r.rating.shown.volt, "230");
    EXPECT_EQ(a.fanSlots[0].m3h_C, f.m3h_C);
    EXPECT_TRUE(a.fanSlots[1].m3h_A.isEmpty());
}

TEST(FanSection, DutyAboveTheCurveShowsPointB)
{
    Assembly a = Unit({{"ZOV", "", ""}});
    const FanSectionResult r = RateFanSource(SyntheticFan(), a, 1, Duty("3000", "800"));
    ASSERT_TRUE(r.rating.rated);
    EXPECT_TRUE(r.rating.shown.pointB);
    EXPECT_LT(Num(r.fan.padispo), 0);
    EXPECT_EQ(r.rating.shown.watt, r.fan.watt_B);
    EXPECT_EQ(r.rating.shown.rpm, r.fan.rpmB);
}

TEST(FanSection, TwoFansInParallelDoubleFlowsAndPowers)
{
    // Size M6 at twice the flow: the same pressures and speeds as one fan
    // at the flow, twice the powers; the outlet area counts both fans and,
    // for a "DP" fan, both outlets.
    Assembly one = Unit({{"ZOV", "", ""}});
    Assembly two = Unit({{"ZOV", "", ""}});
    const FanSectionResult r1 = RateFanSource(SyntheticFan(), one, 1, Duty("3000", "300"));
    const FanSectionResult r2 = RateFanSource(SyntheticFan(), two, 1, Duty("6000", "300", "Kelto M6"));
    ASSERT_TRUE(r1.rating.rated);
    ASSERT_TRUE(r2.rating.rated);
    EXPECT_NEAR(Num(r2.fan.m3h_C), 2 * Num(r1.fan.m3h_C), 4.0);
    EXPECT_NEAR(Num(r2.fan.pa_B), Num(r1.fan.pa_B), 1.0);
    EXPECT_NEAR(Num(r2.fan.rpmA), Num(r1.fan.rpmA), 2.0);
    EXPECT_NEAR(Num(r2.fan.watt_A), 2 * Num(r1.fan.watt_A), 3.0);
    EXPECT_EQ(r2.fan.padyn, r1.fan.padyn);
    EXPECT_EQ(r2.rating.shown.nom, "2 x DD synthetic");
    EXPECT_EQ(r1.rating.shown.nom, "DD synthetic");
    EXPECT_EQ(FanCount("Kelto M8"), 2);
    EXPECT_EQ(FanCount("Kelto U4"), 1);

    Assembly dp = Unit({{"ZOV", "", ""}});
    const FanSectionResult r3 = RateFanSource(SyntheticFan("DP synthetic"), dp, 1, Duty("6000", "300", "Kelto M6"));
    EXPECT_EQ(r3.fan.padyn, "65");  // 6000 m³/h through four outlets of 0.04 m²: 10,4 m/s
}

TEST(FanSection, Mk3SplitsTheAirPaths)
{
    // Fans at 2 and 5, the MK3 box at 3.
    Assembly a = Unit({{"KYR 10-4-2-", "50", "5"},
                       {"ZOV", "", ""},
                       {"MK3", "20", "30"},
                       {"G4", "7", "9"},
                       {"ZOV", "", ""}});
    EXPECT_EQ(PathOf(a, 2).mk3, 3);
    EXPECT_FALSE(PathOf(a, 2).second);
    EXPECT_TRUE(PathOf(a, 5).second);

    const FanSectionResult first = RateFanSource(SyntheticFan(), a, 2, Duty("3000", "0"));
    EXPECT_EQ(first.fan.pdc_int, "70");  // pdc of positions 1 to 3
    EXPECT_EQ(first.fan.m3h_A, "3000");
    const FanSectionResult second = RateFanSource(SyntheticFan(), a, 5, Duty("3000", "0"));
    EXPECT_EQ(second.fan.pdc_int, "39");  // pdcmk3 of positions 3 to 5
    EXPECT_EQ(second.fan.m3h_A, "1500");  // the exhaust flow
    ASSERT_TRUE(first.rating.rated && second.rating.rated);
    EXPECT_EQ(a.fanSlots[0].m3h_A, "3000");
    EXPECT_EQ(a.fanSlots[1].m3h_A, "1500");

    // Without an MK3 every fan section takes every module's pdc.
    Assembly plain = Unit({{"ZOV", "", ""}, {"G4", "7", "9"}, {"KYR 10-4-2-", "50", "5"}});
    EXPECT_EQ(PathPressureDrop(plain, PathOf(plain, 1)), 57.0);
    Assembly bad = Unit({{"ZOV", "", ""}, {"G4", "abc", ""}});
    EXPECT_FALSE(PathPressureDrop(bad, PathOf(bad, 1)).has_value());
}

TEST(FanSection, TotalPressureFloorAndZeroFlow)
{
    struct Case {
        QString flow, pdcExt, paTot, m3hA;
    };
    const Case cases[] = {
        {"3000", "-500", "1", "3000"},  // external + internal below zero
        {"3000", "-100", "1", "3000"},  // exactly zero
        {"3000", "", "100", "3000"},    // empty external pressure reads 0
        {"2999,5", "0", "100", "3000"}, // nearest whole flow, halves to even
        {"3001,5", "0", "100", "3002"},
        {"0", "0", "100", "0"},         // rated at 1 m³/h, below the fan: not rated
    };
    for (const Case& c : cases) {
        Assembly a = Unit({{"KYR 10-4-2-", "100", ""}, {"ZOV", "", ""}});
        const FanSectionResult r = RateFanSource(SyntheticFan(), a, 2, Duty(c.flow, c.pdcExt));
        EXPECT_EQ(r.fan.pa_tot, c.paTot) << c.flow.toStdString() << " " << c.pdcExt.toStdString();
        EXPECT_EQ(r.fan.m3h_A, c.m3hA) << c.flow.toStdString();
    }
}

TEST(FanSection, FailedRatingLeavesNothingBehind)
{
    Assembly a = Unit({{"ZOV", "", ""}});
    ASSERT_TRUE(RateFanSource(SyntheticFan(), a, 1, Duty("3000", "100")).rating.rated);
    ASSERT_FALSE(a.fanSlots[0].m3h_C.isEmpty());

    // Beyond the fan (flow above its range, at or below its first flow,
    // pressure above its curve): every result "0", the slot emptied.
    for (const QString flow : {"9000", "500", "100"}) {
        const FanSectionResult r = RateFanSource(SyntheticFan(), a, 1, Duty(flow, "100"));
        EXPECT_FALSE(r.rating.rated) << flow.toStdString();
        for (const QString* v : {&r.fan.m3h_C, &r.fan.pa_C, &r.fan.watt_A, &r.fan.rpmA, &r.fan.amp, &r.fan.cosphi})
            EXPECT_EQ(*v, "0") << flow.toStdString();
        EXPECT_TRUE(a.fanSlots[0].m3h_A.isEmpty());
        ASSERT_TRUE(RateFanSource(SyntheticFan(), a, 1, Duty("3000", "100")).rating.rated);
    }
    const FanSectionResult high = RateFanSource(SyntheticFan(), a, 1, Duty("3000", "5000"));
    EXPECT_FALSE(high.rating.rated);
    EXPECT_TRUE(a.fanSlots[0].m3h_C.isEmpty());
}

namespace {

// The sizes table and the fan table with one fan, for the look-ups.
struct Databases {
    QSqlDatabase series, shared;
    Databases()
    {
        series = QSqlDatabase::addDatabase("QSQLITE", "fan-series");
        series.setDatabaseName(":memory:");
        series.open();
        shared = QSqlDatabase::addDatabase("QSQLITE", "fan-shared");
        shared.setDatabaseName(":memory:");
        shared.open();
        QSqlQuery(series).exec("CREATE TABLE orvexkelto (LIBELLE TEXT, VENTILO TEXT)");
        QSqlQuery(series).exec("INSERT INTO orvexkelto VALUES ('Orvex Kelto U3', 'SYN-1'), "
                               "('Orvex Kelto U4', 'SYN-MISSING')");
        const plafo::FanSource s = SyntheticFan();
        QStringList columns{"CODEID", "LIBELLE", "MOTEUR", "SECT_H", "SECT_L", "TENSION"};
        QStringList values{"'SYN-1'", "'" + s.nom + "'", "'M1'", "'200'", "'200'", "'400 V'"};
        const char* prefixes[] = {"M3H_", "PSTAT_", "RPM_", "WATT_"};
        for (int quantity = 0; quantity < 4; ++quantity)
            for (int k = 0; k < 15; ++k) {
                columns << QString("%1%2").arg(prefixes[quantity]).arg(k + 1, 2, 10, QChar('0'));
                values << "'" + s.donnees.at(quantity, k) + "'";
            }
        QSqlQuery(shared).exec("CREATE TABLE Fan_ecm (" + columns.join(" TEXT, ") + " TEXT)");
        QSqlQuery(shared).exec("INSERT INTO Fan_ecm VALUES (" + values.join(", ") + ")");
        QStringList motorColumns{"MOTEUR"}, motorValues{"'M1'"};
        for (int k = 0; k < 10; ++k) {
            motorColumns << QString("RPM%1").arg(k + 1) << QString("N%1").arg(k + 1);
            motorValues << "'" + s.motorRpm[static_cast<size_t>(k)] + "'" << "'80'";
        }
        QSqlQuery(shared).exec("CREATE TABLE NstatRPMZOV (" + motorColumns.join(" TEXT, ") + " TEXT)");
        QSqlQuery(shared).exec("INSERT INTO NstatRPMZOV VALUES (" + motorValues.join(", ") + ")");
    }
    ~Databases()
    {
        series.close();
        shared.close();
        series = shared = QSqlDatabase();
        QSqlDatabase::removeDatabase("fan-series");
        QSqlDatabase::removeDatabase("fan-shared");
    }
};

bool HasIssue(const plafo::CalcIssues& issues, plafo::CalcIssue::Kind kind)
{
    return std::any_of(issues.begin(), issues.end(), [kind](const plafo::CalcIssue& i) { return i.kind == kind; });
}

}  // namespace

TEST(FanSection, LooksTheSizesFanUpAndNeverAnother)
{
    Databases db;
    Assembly a = Unit({{"ZOV", "", ""}});
    // The calculating program's size name finds the row of the same size.
    const FanSectionResult u3 = RateFanSection(db.series, db.shared, a, 1, Duty("3000", "100", "Kelto U3"));
    EXPECT_TRUE(u3.rating.rated);
    EXPECT_EQ(u3.fan.idmapping, "SYN-1");

    // A size without a row, or whose fan is missing, is not rated with the
    // fan the tables happened to stand on: it says which row is missing.
    for (const QString model : {"Kelto U2", "Kelto U4", "nonsense"}) {
        const FanSectionResult r = RateFanSection(db.series, db.shared, a, 1, Duty("3000", "100", model));
        EXPECT_FALSE(r.rating.rated) << model.toStdString();
        EXPECT_TRUE(HasIssue(r.rating.issues, plafo::CalcIssue::Kind::MissingRow)) << model.toStdString();
        EXPECT_TRUE(r.fan.idmapping.isEmpty()) << model.toStdString();
        EXPECT_TRUE(a.fanSlots[0].m3h_A.isEmpty()) << model.toStdString();
    }
}

TEST(FanSection, SlotKeepsTheSoundOfTheRatedFan)
{
    Databases db;
    // The fan's acoustic type and blades, and its efficiency curve at 3000 1/min.
    QSqlQuery(db.shared).exec("ALTER TABLE Fan_ecm ADD COLUMN TYPEAD TEXT");
    QSqlQuery(db.shared).exec("ALTER TABLE Fan_ecm ADD COLUMN BLADES TEXT");
    QSqlQuery(db.shared).exec("UPDATE Fan_ecm SET TYPEAD = 'AD-SYN', BLADES = '7'");
    QStringList columns{"TYPEAD TEXT", "RPM REAL"}, values{"'AD-SYN'", "3000"};
    for (int k = 1; k <= 5; ++k) {
        columns << QString("M3_%1 REAL").arg(k) << QString("NSTAT%1 REAL").arg(k);
        values << QString::number(1000 * k) << QString::number(k == 3 ? 60 : 40 + 5 * k);
    }
    ASSERT_TRUE(QSqlQuery(db.shared).exec("CREATE TABLE AD (" + columns.join(", ") + ")"));
    ASSERT_TRUE(QSqlQuery(db.shared).exec("INSERT INTO AD VALUES (" + values.join(", ") + ")"));

    Assembly a = Unit({{"ZOV", "50", ""}});
    FanSectionDuty duty = Duty("3000", "100");
    const FanSectionResult r = RateFanSection(db.series, db.shared, a, 1, duty);
    ASSERT_TRUE(r.rating.rated);
    ASSERT_TRUE(r.sound.computed);
    // The slot holds what the window's sound panel shows: the sound power per
    // band and the A-weighted pressure in the test room.
    const FanSectionRecord slot = a.fanSlots[0];
    EXPECT_TRUE(slot.HasSound());
    for (size_t j = 0; j < 8; ++j)
        EXPECT_EQ(*slot.dbL()[j], r.sound.Lw[j]) << j;
    EXPECT_EQ(slot.dbATot, r.sound.totalLpA);
    EXPECT_EQ(slot.m3h_A, "3000");

    // A room that damps more lowers the pressure, not the fan's sound power.
    duty.roomZ = 30.0f;
    RateFanSection(db.series, db.shared, a, 1, duty);
    EXPECT_EQ(a.fanSlots[0].dbL63, slot.dbL63);
    EXPECT_LT(Num(a.fanSlots[0].dbATot), Num(r.sound.totalLpA));

    // A failed rating takes the sound of the earlier one away with it.
    RateFanSection(db.series, db.shared, a, 1, Duty("9000", "100"));
    EXPECT_FALSE(a.fanSlots[0].HasSound());
    EXPECT_TRUE(a.fanSlots[0].dbL1000.isEmpty());

    // A fan without its acoustic row is rated and kept without a sound, and
    // the rating says which row is missing.
    QSqlQuery(db.shared).exec("DELETE FROM AD");
    const FanSectionResult silent = RateFanSection(db.series, db.shared, a, 1, Duty("3000", "100"));
    EXPECT_TRUE(silent.rating.rated);
    EXPECT_TRUE(HasIssue(silent.rating.issues, plafo::CalcIssue::Kind::MissingRow));
    EXPECT_EQ(a.fanSlots[0].m3h_A, "3000");
    EXPECT_FALSE(a.fanSlots[0].HasSound());
}

TEST(FanSection, DrawingIsTheOneOfTheSectionsModule)
{
    // Module 1 (a fan section with its coil) takes lines 1 and 2, module 2
    // line 3; line 4 belongs to no module any more.
    Assembly a = Unit({{"ZOV", "", ""}, {"KYR", "", ""}, {"G4", "", ""}, {"ZOV", "", ""}});
    a.NbDessin = 2;
    a.TabDessin[1].plan = "450101";
    a.TabDessin[2].plan = "450601";
    const char* refs[] = {"1", "1", "2", "3"};
    for (int p = 1; p <= 4; ++p)
        a.TabPrix[p].dessinref = refs[p - 1];
    const struct {
        int tag;
        QString drawing;
    } cases[] = {{1, "450101"}, {2, "450101"}, {3, "450601"}, {4, ""}, {0, ""}, {5, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FanSectionDrawing(a, c.tag), c.drawing) << c.tag;
}

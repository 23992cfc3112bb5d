#include "fanunits/FanDataLoader.h"
#include "framework/numbers/Numbers.h"
#include "tests/support/TestEnv.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace fanunits;

namespace {

// The built databases of one program, opened read-only for the test.
class Databases {
public:
    explicit Databases(const QString& program)
    {
        shared_ = Open("fan_shared_" + program, testenv::BuiltProgramsDir() + "/Common Files/DatasVelmoraGroup.sqlite");
        series_ = Open("fan_series_" + program,
                       testenv::BuiltProgramsDir() + "/" + program + "/Datas/Datas" + program + ".sqlite");
    }
    ~Databases()
    {
        for (const QString& name : {shared_.connectionName(), series_.connectionName()}) {
            shared_ = series_ = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
        }
    }
    QSqlDatabase shared_, series_;

private:
    static QSqlDatabase Open(const QString& name, const QString& file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        EXPECT_TRUE(db.open()) << qPrintable(file);
        return db;
    }
};

double N(const QString& t)
{
    return num::StrToFloatDef(t, 0);
}

}  // namespace

TEST(FanDataSet, EveryCasingTypeRanksRatedUnitsWithTheirSound)
{
    const struct {
        const char* program;
        SeriesLayout layout;
        RatingRules rules;
        const char* ecType;
        const char* flow;
        const char* pressure;
        int units;  // of the EC type
    } cases[] = {
        {"Kvadra", SeriesLayout::Kvadra(), RatingRules::Kvadra(), "ZOV3", "1800", "250", 6},
        {"Kvadra", SeriesLayout::Kvadra(), RatingRules::Kvadra(), "ZOV5", "2500", "300", 6},
        {"Kvadra", SeriesLayout::Kvadra(), RatingRules::Kvadra(), "wZOV", "3000", "400", 6},
        {"Femo", SeriesLayout::Femo(), RatingRules::Femo(), "ZOV", "3500", "300", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.ecType);
        Databases db(c.program);
        QStringList problems;
        const FanData ec = LoadFanData(db.shared_, db.series_, c.layout, FanKind::EC, problems);
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join('\n'));

        EcRequest request;
        request.duty = {c.flow, c.pressure};
        request.typeVentilo = c.ecType;
        request.accesKMQ = "C";
        const ECM_fans list = SelectEC(ec, request, c.rules);
        ASSERT_EQ(static_cast<int>(list.size()), c.units);
        ASSERT_TRUE(list[0].Valid());
        EXPECT_FALSE(list[0].taille.isEmpty());
        for (std::size_t i = 1; i < list.size(); ++i)
            EXPECT_GE(N(list[i - 1].NTotFan), N(list[i].NTotFan));
        EXPECT_GT(N(list[0].NTotFan), 20);
        EXPECT_LT(N(list[0].NTotFan), 80);
        EXPECT_NE(list[0].pdc_int, "0");

        const std::optional<AdRow> ad = LoadAdRow(db.shared_, list[0].ad);
        ASSERT_TRUE(ad);
        SoundInput in{SoundPointOf(list[0]), list[0].blades.toInt(), "", 20.4f};
        const SoundResult sound = CalculSonVentilo(in, *ad);
        ASSERT_TRUE(sound.spectrum);
        EXPECT_GT(sound.spectrum->LwATotal, 50);
        EXPECT_LT(sound.spectrum->LwATotal, 100);

        const FanData ac = LoadFanData(db.shared_, db.series_, c.layout, FanKind::AC, problems);
        AcRequest acRequest;
        acRequest.duty = {c.flow, c.pressure};
        acRequest.typeVentilo = "AC";
        const AC_fans acList = SelectAC(ac, acRequest, c.rules);
        ASSERT_FALSE(acList.empty());
        ASSERT_TRUE(acList[0].Valid());
        for (std::size_t i = 1; i < acList.size(); ++i)
            EXPECT_LE(N(acList[i - 1].ecart), N(acList[i].ecart));
    }
}

// The ranking on the data set: the units by total efficiency, best first
// (Kvadra 10 at 57,5 %, 11 at 56,8 %, 9 at 55,6 %, 7 at 40,0 %), and the two
// that cannot deliver 2500 m³/h at 300 Pa behind them in table order.
TEST(FanDataSet, KvadraUnitsRankByTotalEfficiencyAndTheUnratedFollowInTableOrder)
{
    Databases db("Kvadra");
    QStringList problems;
    const FanData ec = LoadFanData(db.shared_, db.series_, SeriesLayout::Kvadra(), FanKind::EC, problems);
    EcRequest request;
    request.duty = {"2500", "300"};
    request.typeVentilo = "ZOV3";
    const ECM_fans list = SelectEC(ec, request, RatingRules::Kvadra());
    QStringList sizes, efficiencies;
    for (const TECM_fans& r : list) {
        sizes << r.taille;
        efficiencies << r.NTotFan;
    }
    EXPECT_EQ(sizes, QStringList({"10", "11", "9", "7", "4", "6"}));
    EXPECT_EQ(efficiencies, QStringList({"57,5", "56,8", "55,6", "40,0", "0", "0"}));
}

namespace {

// The article codes the accessory filter of a fan unit's detail window
// lists, in CODE order: the program's articles of the other fan kind left
// out, a current rating at least the unit's, the unit's size or every size,
// (Kvadra) its casing configuration or every one and, for an EC unit, its
// casing type or every one; Femo lists only the articles of no configuration.
QStringList Accessories(const QSqlDatabase& shared, const QString& program, const QString& otherKind, double amp,
                        const QString& size, const QString& config, const QString& fanType)
{
    QString sql = QString("SELECT CODE FROM listeoptions00 WHERE (%1 IS NOT NULL) AND (%1<>'') AND (FAN<>?) "
                          "AND (AMP>=?) AND (TAILLE='' OR TAILLE=?) AND (TYPE='' OR TYPE=?)")
                      .arg(program);
    if (!fanType.isNull())
        sql += " AND (MODELE='' OR MODELE=?)";
    QSqlQuery q(shared);
    q.prepare(sql + " ORDER BY CODE");
    for (const QVariant& v : {QVariant(otherKind), QVariant(amp), QVariant(size), QVariant(config)})
        q.addBindValue(v);
    if (!fanType.isNull())
        q.addBindValue(fanType);
    QStringList codes;
    EXPECT_TRUE(q.exec()) << qPrintable(q.lastError().text());
    while (q.next())
        codes << q.value(0).toString();
    return codes;
}

}  // namespace

TEST(FanDataSet, AccessoriesFollowTheUnitsKindCurrentSizeAndCasing)
{
    Databases db("Kvadra");
    // Kvadra 6, EC type ZOV3 in a MONO casing, 2,1 A: the EC control
    // modules of every size and of ZOV3, the sensor, its size's connectors;
    // no AC speed controller, no ZOV5 module, no DUO kit.
    EXPECT_EQ(Accessories(db.shared_, "Kvadra", "AC", 2.1, "6", "MONO", "ZOV3"),
              QStringList({"COMMISSIONING", "FLEX-6", "KV-ROOF", "RS-3P", "ZOV-CTRL", "ZOV-CTRL-S", "ZOV-PS"}));
    EXPECT_TRUE(Accessories(db.shared_, "Kvadra", "AC", 2.1, "6", "DUO", "ZOV5").contains("KV-DUO"));
    EXPECT_TRUE(Accessories(db.shared_, "Kvadra", "AC", 2.1, "6", "DUO", "ZOV5").contains("ZOV5-CTRL-S"));
    // An AC Kvadra 9 drawing 5 A: only the controllers rated for it.
    EXPECT_EQ(Accessories(db.shared_, "Kvadra", "ZOV", 5, "9", "QUATTRO", QString()),
              QStringList({"COMMISSIONING", "FLEX-9", "KV-QUATTRO", "KV-ROOF", "MS-10", "RS-3P", "TR-8"}));
    // Femo 500 (size 9), EC: the module, sensor, its mounting frame and the
    // mounts it preselects; no Kvadra casing kit.
    EXPECT_EQ(Accessories(db.shared_, "Femo", "AC", 1.8, "9", "", QString()),
              QStringList({"AR", "COMMISSIONING", "FLEX-9", "JXF500", "RS-3P", "ZOV-CTRL", "ZOV-CTRL-4", "ZOV-PS"}));

    // The articles the detail windows preselect exist, and every article of
    // either program has its text in the four languages.
    QSqlQuery q(db.shared_);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM listeoptions00 WHERE ID IN "
                       "('370004','370030','370029','370027','370005','370013','JXF400','JXF500','JXF600','JXF710') "
                       "AND (Kvadra <> '' OR Femo <> '')") &&
                q.next());
    EXPECT_EQ(q.value(0).toInt(), 10);
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(q.exec(QString("SELECT COUNT(*) FROM listeoptions00 k LEFT JOIN listeoptions0%1 t ON t.NUM = k.NUM "
                                   "WHERE (k.Kvadra <> '' OR k.Femo <> '') AND (t.LANGUE IS NULL OR TRIM(t.LANGUE) = '')")
                               .arg(n)) &&
                    q.next());
        EXPECT_EQ(q.value(0).toInt(), 0) << "language " << n;
    }
}

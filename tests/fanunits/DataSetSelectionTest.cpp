#include "fanunits/FanDataLoader.h"
#include "framework/numbers/Numbers.h"
#include "tests/support/TestEnv.h"

#include <QSqlDatabase>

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

#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/CatalogueOptions.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

using namespace catalogue;

namespace {

// Two in-memory databases shaped like the series database (HR) and the
// shared one (Fan_ecm), with the fan limits held as text.
class FanLimitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        series_ = Open("series");
        shared_ = Open("shared");
        Exec(series_, "CREATE TABLE HR (MODELE TEXT, FLUX TEXT, FANtype TEXT, ROTORtype TEXT, MAPPING TEXT)");
        Exec(shared_, "CREATE TABLE Fan_ecm (CODEID TEXT, GRAPHMIN TEXT, GRAPHMAX TEXT, debitlim TEXT)");
        Exec(shared_, "INSERT INTO Fan_ecm VALUES ('F1', '500', '2000', '1800'), ('F2', '400', '1500', '1900'),"
                      " ('F3', '900', '3000', '2500'), ('BAD', 'x', NULL, '')");
        Exec(series_, "INSERT INTO HR VALUES ('OVWT08', 'PULSION', 'ZA', 'STANDARD', 'F1'),"
                      " ('OVWT08', 'PULSION', 'EBM', 'STANDARD', 'F2'),"
                      " ('OVWT08', 'EXTRACTION', 'ZA', 'STANDARD', 'F3'),"
                      " ('OVWT13', 'PULSION', 'ZA', 'STANDARD', 'F3'),"
                      " ('OVWT16', 'PULSION', 'ZA', 'STANDARD', 'MISSING'),"
                      " ('OVWT18', 'PULSION', 'ZA', 'STANDARD', 'BAD')");
    }
    void TearDown() override
    {
        series_ = shared_ = QSqlDatabase();
        for (const QString& name : names_)
            QSqlDatabase::removeDatabase(name);
    }

    QSqlDatabase Open(const QString& tag)
    {
        const QString name = tag + QUuid::createUuid().toString();
        names_ << name;
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(":memory:");
        EXPECT_TRUE(db.open());
        return db;
    }
    static void Exec(QSqlDatabase db, const QString& sql) { ASSERT_TRUE(QSqlQuery(db).exec(sql)) << sql.toStdString(); }

    QSqlDatabase series_, shared_;
    QStringList names_;
};

}  // namespace

TEST_F(FanLimitsTest, ModelLimitsComeFromItsSupplySideFans)
{
    const SupplyFanLimits limits = SupplyFanLimits::Load(series_, shared_);
    // Supply side only: the extract fan F3 of OVWT08 does not count.
    EXPECT_FLOAT_EQ(limits.GetModelFlowLimit(FlowLimit::Min, "OVWT08"), 400);
    EXPECT_FLOAT_EQ(limits.GetModelFlowLimit(FlowLimit::Max, "OVWT08"), 2000);
    EXPECT_FLOAT_EQ(limits.GetModelFlowLimit(FlowLimit::Lim, "OVWT08"), 1900);
    EXPECT_FLOAT_EQ(limits.OverallMax(), 3000);
    // A fan missing from Fan_ecm, texts that are no numbers, an unknown model: 0.
    for (const char* model : {"OVWT16", "OVWT18", "OVWT26"}) {
        const ModelFlows m = limits.Model(model);
        EXPECT_EQ(m.gmin, 0) << model;
        EXPECT_EQ(m.gmax, 0) << model;
        EXPECT_EQ(m.lim, 0) << model;
    }
}

TEST_F(FanLimitsTest, NoRowsGiveNoOverallMaximum)
{
    Exec(series_, "DELETE FROM HR");
    EXPECT_EQ(SupplyFanLimits::Load(series_, shared_).OverallMax(), 0);
}

TEST_F(FanLimitsTest, AMissingTableIsReported)
{
    Exec(shared_, "DROP TABLE Fan_ecm");
    EXPECT_THROW(SupplyFanLimits::Load(series_, shared_), CatalogueDataError);
}

TEST(CatalogueData, HrFilterDoublesQuotes)
{
    EXPECT_EQ(HrFilter("PREMIUM", "ZA", "PULSION"), "(ROTORtype='PREMIUM') and (FANtype='ZA') and (FLUX='PULSION')");
    EXPECT_EQ(HrFilter("O'R", "", "X''"), "(ROTORtype='O''R') and (FANtype='') and (FLUX='X''''')");
}

TEST(CatalogueData, RotorEntriesLeaveTheResultAtZero)
{
    RotorCalculation rotor;
    rotor.InitDLLHOVAL();
    rotor.CalculROTOR("1000", "-10", "90", "1000", "22", "50", "10");
    TROTOR_INPUT in{};
    rotor.ROTORHOVAL_CALCULATIONw(in, rotor.output);
    for (double v : rotor.output)
        EXPECT_EQ(v, 0);
}

TEST(CatalogueData, StringToPWideChar)
{
    EXPECT_TRUE(StringToPWideChar("").empty());
    EXPECT_EQ(StringToPWideChar(QString::fromUtf8("m\u00b3/h")), L"m\u00b3/h");
    EXPECT_THROW(StringToPWideChar(QString(QChar(0xD800))), std::runtime_error);
}

TEST(CatalogueOptions, SizeTextAndFixedRules)
{
    EXPECT_EQ(SizeText("OVWT05"), "5");
    EXPECT_EQ(SizeText("OVWT26"), "26");
    EXPECT_EQ(SizeText("OVWTu 08"), "8");
    EXPECT_EQ(SizeText("OVWT"), "");
    EXPECT_EQ(SizeText("X00"), "0");

    Mybatterie post, boxA, boxB;
    post.NVapplication = "COOLING";
    const Mybatterie* coils[] = {&post, &boxA, &boxB};
    EXPECT_FALSE(AnyCoilHeats(coils));
    boxB.NVapplication = "CONDENSING";
    EXPECT_TRUE(AnyCoilHeats(coils));

    const OptionPickerSetup heats = OptionSetup("OVWT13", true);
    EXPECT_EQ(heats.sizeCode, "13");
    EXPECT_TRUE(heats.priceOnRequest);
    EXPECT_TRUE(heats.preselected.contains(kCommissioningOption));
    EXPECT_TRUE(heats.preselectedInBase.contains(kCommissioningOption));
    EXPECT_TRUE(heats.preselectedInBase.contains(kRoomControlOption));
    EXPECT_FALSE(OptionSetup("OVWT13", false).preselectedInBase.contains(kCommissioningOption));
}

/*
 * Checks the rules that read fan limits from the catalogue databases, and the text, coil and
 * option rules that need no database. The fixture fills two in-memory databases afresh for each
 * test: an HR row names its fan in MAPPING, and the Fan_ecm row with that CODEID holds the limits.
 * Tests then alter or drop rows and load again, so the damage must come before the load meant to
 * meet it. Damaged data has to surface as a CatalogueDataError, and its text is compared as well
 * as its type.
 */
#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/CatalogueOptions.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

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
        // F1 and F2 are crossed on purpose: F1 has the larger GRAPHMAX, F2 the smaller GRAPHMIN
        // and the larger debitlim, so no single row can give all the limits expected of a model
        // using both.
        Exec(shared_, "INSERT INTO Fan_ecm VALUES ('F1', '500', '2000', '1800'), ('F2', '400', '1500', '1900'),"
                      " ('F3', '900', '3000', '2500'), ('BAD', 'x', NULL, '')");
        Exec(series_, "INSERT INTO HR VALUES ('OVWT08', 'PULSION', 'ZA', 'STANDARD', 'F1'),"
                      " ('OVWT08', 'PULSION', 'EBM', 'STANDARD', 'F2'),"
                      " ('OVWT08', 'EXTRACTION', 'ZA', 'STANDARD', 'F3'),"
                      " ('OVWT13', 'PULSION', 'ZA', 'STANDARD', 'F3'),"
                      " ('OVWT16', 'PULSION', 'ZA', 'STANDARD', 'MISSING')");
    }
    void TearDown() override
    {
        // The handles must be released before the loop, because Qt warns and leaves queries
        // invalid when a connection is removed while a QSqlDatabase still refers to it.
        series_ = shared_ = QSqlDatabase();
        for (const QString& name : names_)
            QSqlDatabase::removeDatabase(name);
    }

    // Connection names are global to the process, so the UUID keeps one test from replacing
    // another's connection. Each SQLite ":memory:" connection has its own database, which keeps
    // the two apart. EXPECT is used since ASSERT cannot return from a function that yields a
    // value.
    QSqlDatabase Open(const QString& tag)
    {
        const QString name = tag + QUuid::createUuid().toString();
        names_ << name;
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(":memory:");
        EXPECT_TRUE(db.open());
        return db;
    }
    // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
    static void Exec(QSqlDatabase db, const QString& sql) { ASSERT_TRUE(QSqlQuery(db).exec(sql)) << sql.toStdString(); }

    QSqlDatabase series_, shared_;
    QStringList names_;
};

}  // namespace

TEST_F(FanLimitsTest, ModelLimitsComeFromItsSupplySideFans)
{
    // OVWT08 takes each limit over F1 and F2 separately: the smallest GRAPHMIN of 500 and 400, the
    // largest GRAPHMAX of 2000 and 1500, the largest debitlim of 1800 and 1900.
    const SupplyFanLimits limits = SupplyFanLimits::Load(series_, shared_);
    // Supply side only: the extract fan F3 of OVWT08 does not count.
    EXPECT_FLOAT_EQ(limits.GetModelFlowLimit(FlowLimit::Min, "OVWT08"), 400);
    EXPECT_FLOAT_EQ(limits.GetModelFlowLimit(FlowLimit::Max, "OVWT08"), 2000);
    EXPECT_FLOAT_EQ(limits.GetModelFlowLimit(FlowLimit::Lim, "OVWT08"), 1900);
    // The 3000 is F3's GRAPHMAX, reached through the supply row of OVWT13.
    EXPECT_FLOAT_EQ(limits.OverallMax(), 3000);
    // A fan missing from Fan_ecm, an unknown model: 0.
    for (const char* model : {"OVWT16", "OVWT26"}) {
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

// A used fan's limit that is no number, or a model row without its fan,
// refuses the data with a message naming the cell and the file; an empty
// limit is no limit, and a damaged fan no model uses is not read.
TEST_F(FanLimitsTest, DamagedLimitsAndMissingFansAreRefusedByName)
{
    // Gives the error's text, or an empty string when the read succeeds; an exception of another
    // type passes through and fails the test.
    const auto message = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const CatalogueDataError& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    // The damaged fan BAD, used by nobody yet: every read goes on.
    EXPECT_NO_THROW(SupplyFanLimits::Load(series_, shared_));
    struct Case {
        const char* name;
        const char* damage;
        QStringList named;
        bool fanReads;  // LargestFanFlow and SupplyFanReaches read the cell too
    };
    // Each case leaves exactly one unreadable cell, so the message can only name that one. '25OO'
    // ends in two letters O, not zeros.
    const Case cases[] = {
        {"GRAPHMIN", "UPDATE Fan_ecm SET GRAPHMAX = '2500' WHERE CODEID = 'BAD'",
         {"'x'", "GRAPHMIN", "Fan_ecm", "CODEID BAD"}, false},
        {"GRAPHMAX", "UPDATE Fan_ecm SET GRAPHMIN = '100', GRAPHMAX = '25OO' WHERE CODEID = 'BAD'",
         {"'25OO'", "GRAPHMAX", "Fan_ecm", "CODEID BAD"}, true},
        {"debitlim", "UPDATE Fan_ecm SET GRAPHMIN = '100', GRAPHMAX = '2500', debitlim = '1,8,0' WHERE CODEID = 'BAD'",
         {"'1,8,0'", "debitlim", "Fan_ecm", "CODEID BAD"}, false},
    };
    // From here a model uses BAD, so its cells are read.
    Exec(series_, "INSERT INTO HR VALUES ('OVWT18', 'PULSION', 'ZA', 'STANDARD', 'BAD')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the starting row, since a case's own update may touch only some of the columns.
        Exec(shared_, "UPDATE Fan_ecm SET GRAPHMIN = 'x', GRAPHMAX = NULL, debitlim = '' WHERE CODEID = 'BAD'");
        Exec(shared_, c.damage);
        const QString load = message([&] { SupplyFanLimits::Load(series_, shared_); });
        for (const QString& part : c.named)
            EXPECT_TRUE(load.contains(part)) << load.toStdString();
        EXPECT_TRUE(load.contains(shared_.databaseName())) << load.toStdString();
        const QString largest = message([&] { LargestFanFlow(series_, shared_, "OVWT18", "ZA", true); });
        const QString reaches = message([&] { SupplyFanReaches(series_, shared_, "OVWT18", "ZA", true, {}, 2000); });
        // The full text must match the one from Load; where the cell is not read, the empty string
        // shows that the call succeeded.
        EXPECT_EQ(largest, c.fanReads ? load : QString());
        EXPECT_EQ(reaches, c.fanReads ? load : QString());
    }
    // The limits as they are written: an empty debitlim is no limit.
    Exec(shared_, "UPDATE Fan_ecm SET GRAPHMIN = '100', GRAPHMAX = '2500', debitlim = '' WHERE CODEID = 'BAD'");
    // With debitlim empty, GRAPHMAX alone decides here: 2500 covers the 2000 asked for.
    EXPECT_FLOAT_EQ(SupplyFanLimits::Load(series_, shared_).GetModelFlowLimit(FlowLimit::Max, "OVWT18"), 2500);
    EXPECT_TRUE(SupplyFanReaches(series_, shared_, "OVWT18", "ZA", true, {}, 2000));

    // A model row without its fan.
    Exec(series_, "UPDATE HR SET MAPPING = NULL WHERE MODELE = 'OVWT18'");
    // All three reads must refuse the row, and the file named is now the series database, which
    // holds HR.
    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { SupplyFanLimits::Load(series_, shared_); },
             [&] { LargestFanFlow(series_, shared_, "OVWT18", "ZA", true); },
             [&] { SupplyFanReaches(series_, shared_, "OVWT18", "ZA", true, {}, 2000); }}) {
        const QString text = message(read);
        for (const QString& part : {QString("MAPPING"), QString("HR"), QString("MODELE OVWT18"), series_.databaseName()})
            EXPECT_TRUE(text.contains(part)) << text.toStdString();
    }
}

// A query that fails names its table and file, not its SQL.
TEST_F(FanLimitsTest, AFailedQueryNamesTheTableNotItsText)
{
    Exec(shared_, "DROP TABLE Fan_ecm");
    try {
        SupplyFanLimits::Load(series_, shared_);
        // Without this line a load that throws nothing would skip the catch block and pass.
        ADD_FAILURE() << "no error";
    } catch (const CatalogueDataError& e) {
        const QString text = QString::fromStdString(e.what());
        EXPECT_TRUE(text.contains("Fan_ecm")) << e.what();
        EXPECT_TRUE(text.contains(shared_.databaseName())) << e.what();
        EXPECT_FALSE(text.contains("SELECT")) << e.what();
    }
}

TEST(CatalogueData, HrFilterDoublesQuotes)
{
    EXPECT_EQ(HrFilter("PREMIUM", "ZA", "PULSION"), "(ROTORtype='PREMIUM') and (FANtype='ZA') and (FLUX='PULSION')");
    // Two quotes become four, and the closing one makes five; an empty value is still compared,
    // not dropped from the filter.
    EXPECT_EQ(HrFilter("O'R", "", "X''"), "(ROTORtype='O''R') and (FANtype='') and (FLUX='X''''')");
}

TEST(CatalogueData, RotorEntriesLeaveTheResultAtZero)
{
    // The output stays at zero even after a calculation with non-zero arguments.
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
    // 0xD800 is half of a surrogate pair and no character by itself, so it is refused rather than
    // converted.
    EXPECT_THROW(StringToPWideChar(QString(QChar(0xD800))), std::runtime_error);
}

TEST(CatalogueOptions, SizeTextAndFixedRules)
{
    // The size is the number ending the code, without leading zeros: "08" gives "8", but "00"
    // keeps one "0". No digits give an empty text.
    EXPECT_EQ(SizeText("OVWT05"), "5");
    EXPECT_EQ(SizeText("OVWT26"), "26");
    EXPECT_EQ(SizeText("OVWTu 08"), "8");
    EXPECT_EQ(SizeText("OVWT"), "");
    EXPECT_EQ(SizeText("X00"), "0");

    Mybatterie post, boxA, boxB;
    post.NVapplication = "COOLING";
    // The array holds pointers, so the later change to boxB is seen without rebuilding it.
    // CONDENSING counts as heating; COOLING and an unset application do not.
    const Mybatterie* coils[] = {&post, &boxA, &boxB};
    EXPECT_FALSE(AnyCoilHeats(coils));
    boxB.NVapplication = "CONDENSING";
    EXPECT_TRUE(AnyCoilHeats(coils));

    // The second argument says whether a coil heats; only then is commissioning preselected in the
    // base.
    const OptionPickerSetup heats = OptionSetup("OVWT13", true);
    EXPECT_EQ(heats.sizeCode, "13");
    EXPECT_TRUE(heats.priceOnRequest);
    EXPECT_TRUE(heats.preselected.contains(kCommissioningOption));
    EXPECT_TRUE(heats.preselectedInBase.contains(kCommissioningOption));
    EXPECT_TRUE(heats.preselectedInBase.contains(kRoomControlOption));
    EXPECT_FALSE(OptionSetup("OVWT13", false).preselectedInBase.contains(kCommissioningOption));
}

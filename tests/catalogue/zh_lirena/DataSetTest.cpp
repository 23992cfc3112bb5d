// The data sets of the Orvex ZH catalogue and its three Lirena variants as
// their rules read them: every unit article number a choice can make has
// its rows, led by a six-character unit code, so the grid, the weight and
// the quality-control code come out whole; every coil box line has its
// row; and the fan items follow the supply fans that reach the flow.
#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/zh_lirena/config/Rules.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/data/BuiltDatabases.h"
#include "tests/support/TestEnv.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

using namespace zhlirena;

namespace {

struct Program {
    const ProgramProfile& profile;
    const Variant& variant;
};
const std::vector<Program>& Programs()
{
    static const std::vector<Program> programs = {
        {profiles::OrvexZHcata(), profiles::OrvexZHcataVariant()},
        {profiles::LirenaQVUMAcata(), profiles::LirenaQVUMAcataVariant()},
        {profiles::LirenaQVDOVIcata(), profiles::LirenaQVDOVIcataVariant()},
        {profiles::LirenaWTUMAcata(), profiles::LirenaWTUMAcataVariant()},
    };
    return programs;
}

class ZhLirenaData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const Program& p : Programs())
            builtdata::Open(p.profile.program, testenv::BuiltProgramsDir() + "/" + p.profile.program + "/Datas/" +
                                                   p.profile.seriesDatabase + ".sqlite");
        builtdata::Open("zhshared", testenv::BuiltProgramsDir() + "/Common Files/DatasVelmoraGroup.sqlite");
    }
    static void TearDownTestSuite()
    {
        builtdata::Close({"OrvexZHcata", "LirenaQVUMAcata", "LirenaQVDOVIcata", "LirenaWTUMAcata", "zhshared"});
    }
    static QSqlDatabase Series(const QString& program) { return QSqlDatabase::database(program); }
    static QSqlDatabase Shared() { return QSqlDatabase::database("zhshared"); }
};

}  // namespace

TEST_F(ZhLirenaData, EveryUnitArticleHasItsRowsLedByASixCharacterCode)
{
    for (const Program& p : Programs()) {
        const Variant& v = p.variant;
        for (const Model& m : v.models) {
            SCOPED_TRACE(m.code.toStdString());
            QVector<offer::PriceDataError> errors;
            const QVector<offer::PriceRow> rows = offer::LoadPriceRows(Series(p.profile.program), m.code, &errors);
            EXPECT_TRUE(errors.isEmpty());
            // The fan items the model has: the other make only where a
            // supply fan of another type exists.
            const bool other = catalogue::LargestFanFlow(Series(p.profile.program), Shared(), m.code,
                                                         MainFanCode(v, m.code), false) > 0;
            int checked = 0;
            for (int fan = 0; fan <= (other ? 1 : 0); ++fan)
                for (int af = 0; af < v.antifreezeItems; ++af)
                    for (int ph = 0; ph < static_cast<int>(v.postHeating.size()); ++ph)
                        for (int flags = 0; flags < 8; ++flags) {
                            Choices c;
                            c.fan = fan;
                            c.antifreeze = af;
                            c.postHeating = ph;
                            c.prefilter = flags & 1;
                            c.mounting = (flags >> 1) & 1;
                            c.orientation = (flags >> 2) & 1;
                            const offer::PriceGrid grid = Prix(v, rows, m.code, c, offer::PriceSettings{});
                            ASSERT_FALSE(grid.lines.isEmpty()) << UnitArticle(v, m.code, c);
                            plate::BarCodeInput in;
                            in.firstArticle = grid.FirstCode();
                            EXPECT_EQ(GetBarCode(v, m.code, c, in).size(), 23) << UnitArticle(v, m.code, c);
                            EXPECT_GT(UnitWeight(Series(p.profile.program), v, m.code, c), 0);
                            ++checked;
                        }
            EXPECT_GT(checked, 0);
            // Every coil box line and the kits.
            Choices c;
            c.climate = 1;
            c.pump = c.coilPump = true;
            for (int application = 0; application < 7; ++application)
                for (int side = 0; side < 5; ++side) {
                    c.coilApplication = application;
                    c.coilLeft = c.coilRight = side;
                    c.valveKit = application == 3 || application == 4 || application == 6 ? 2 : 1;
                    EXPECT_EQ(PrixBA(v, rows, m.code, c, offer::PriceSettings{}).lines.size(),
                              CoilBoxArticles(v, m.code, c).size());
                }
            c.antifreeze = 3;
            c.postHeating = 1;
            EXPECT_GT(Prix(v, rows, m.code, c, offer::PriceSettings{}).lines.size(), 2);
        }
    }
}

// The unit weight sums the rows of the unit article: the unit with its
// pre-filter and heaters.
TEST_F(ZhLirenaData, TheUnitWeightSumsTheArticlesRows)
{
    const Variant& v = profiles::OrvexZHcataVariant();
    Choices c;
    c.antifreeze = 1;
    c.postHeating = 2;
    c.prefilter = true;
    // OVZH06 3030: unit 118 kg, pre-filter 2, pre-heater 7, 4-row coil 13.
    EXPECT_EQ(UnitArticle(v, "OVZH06", c), 3030);
    EXPECT_FLOAT_EQ(UnitWeight(Series("OrvexZHcata"), v, "OVZH06", c), 140);
    EXPECT_EQ(WeightText(UnitWeight(Series("OrvexZHcata"), v, "OVZH06", c)), "140,0");
}

// One pricing of a configured unit on the data set: its grid with the
// unit, pre-heater and coil rows, the climate kit and the pump, the total,
// the weight and the code.
TEST_F(ZhLirenaData, AConfiguredUnitIsPricedWeighedAndCoded)
{
    const Variant& v = profiles::OrvexZHcataVariant();
    const QVector<offer::PriceRow> rows = offer::LoadPriceRows(Series("OrvexZHcata"), "OVZH10");
    Choices c;
    c.antifreeze = 3;
    c.postHeating = 1;
    c.climate = 1;
    c.pump = true;
    plate::BarCodeInput in;
    in.documentationLanguage = 2;
    const UnitPricing unit = PriceUnit(Series("OrvexZHcata"), v, rows, "OVZH10", c, offer::PriceSettings{}, in);
    QStringList codes;
    for (const offer::PriceLine& line : unit.grid.lines)
        codes << line.code;
    // 5007: the unit and its 2-row coil; the kit with by-pass heating; the pump.
    EXPECT_EQ(codes, (QStringList{"805007", "471003", "Z00003", "P10310"}));
    EXPECT_EQ(unit.grid.total, "7880,00");
    EXPECT_EQ(unit.weight, "166,0");
    EXPECT_EQ(unit.barCode, "805007C8000000003210000");
}

// The fan items by the largest supply or extract flow of the start window.
TEST_F(ZhLirenaData, TheFanItemsFollowTheFansThatReachTheFlow)
{
    const struct Case {
        const char* name;
        const Variant& v;
        QString program, model;
        int orientation, flow;
        QString icon;
        FanItems items;
    } cases[] = {
        {"ZH both makes reach 1000", profiles::OrvexZHcataVariant(), "OrvexZHcata", "OVZH06", 0, 1000, "", {true, true}},
        {"ZH only ZA reaches 2000", profiles::OrvexZHcataVariant(), "OrvexZHcata", "OVZH10", 0, 2000, "", {true, false}},
        {"ZH the fans' maximum itself", profiles::OrvexZHcataVariant(), "OrvexZHcata", "OVZH06", 0, 1400, "", {true, true}},
        {"ZH beyond both fans", profiles::OrvexZHcataVariant(), "OrvexZHcata", "OVZH06", 0, 1401, "", {false, false}},
        {"ZH no fan reaches 4000", profiles::OrvexZHcataVariant(), "OrvexZHcata", "OVZH18", 0, 4000, "", {false, false}},
        {"ZH the partner takes no other make", profiles::OrvexZHcataVariant(), "OrvexZHcata", "OVZH06", 0, 1000,
         "dusano.ico", {true, false}},
        {"ZH small sizes have no other make", profiles::OrvexZHcataVariant(), "OrvexZHcata", "OVZH04", 0, 300, "",
         {true, false}},
        {"ZH the hidden size runs on its EBM fans", profiles::OrvexZHcataVariant(), "OrvexZHcata", "OVZH02e", 0, 450,
         "", {true, false}},
        {"QV UMA never the other make", profiles::LirenaQVUMAcataVariant(), "LirenaQVUMAcata", "LRQVu12", 1, 2000, "",
         {true, false}},
        {"QV DOVI other make with Right", profiles::LirenaQVDOVIcataVariant(), "LirenaQVDOVIcata", "LRQVd10", 0, 1900,
         "", {true, false}},
        {"QV DOVI other make with Left", profiles::LirenaQVDOVIcataVariant(), "LirenaQVDOVIcata", "LRQVd10", 1, 1900,
         "", {true, true}},
        {"QV DOVI Left beyond the B fans", profiles::LirenaQVDOVIcataVariant(), "LirenaQVDOVIcata", "LRQVd10", 1, 2000,
         "", {true, false}},
        {"WT UMA beyond its fans", profiles::LirenaWTUMAcataVariant(), "LirenaWTUMAcata", "LRWTu04", 0, 1401, "",
         {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckRECFANdispo(c.v, Series(c.program), Shared(), c.model, c.orientation, c.flow, c.icon), c.items);
    }
}

// The shared key tables mark the program's texts in its own column.
TEST_F(ZhLirenaData, EachProgramHasItsColumnAndDescription)
{
    for (const Program& p : Programs()) {
        SCOPED_TRACE(p.profile.program.toStdString());
        const QString column = p.profile.ProgramColumn();
        const auto marked = builtdata::Rows("zhshared", "SELECT MODEL FROM description00 WHERE " + column + " = '1' AND MODEL = ?",
                                            {p.variant.descriptionKey});
        EXPECT_EQ(marked.size(), 1);
        for (int language = 1; language <= 4; ++language) {
            const auto text = builtdata::Rows("zhshared", QString("SELECT LANGUE FROM description0%1 WHERE MODEL = ?").arg(language),
                                              {p.variant.descriptionKey});
            ASSERT_EQ(text.size(), 1);
            EXPECT_FALSE(text[0][0].toString().isEmpty());
        }
        for (const QString& key : QStringList{"txt0914", "txt0956", "txt0826", p.profile.captionKey}) {
            const auto row = builtdata::Rows("zhshared", "SELECT NOTXT FROM languages00 WHERE " + column + " = '1' AND NOTXT = ?",
                                             {key});
            EXPECT_EQ(row.size(), 1) << key.toStdString();
        }
    }
}

// The pump rows of every model, unit and coil box, read their label and
// then the translated description: the label itself names no pump in any
// language, or the line would read "Condensate pump Condensate pump".
TEST_F(ZhLirenaData, ThePumpLineNamesThePumpOnce)
{
    QStringList names;
    for (int language = 1; language <= 4; ++language) {
        const auto row =
            builtdata::Rows("zhshared", QString("SELECT LANGUE FROM languages0%1 WHERE NOTXT = 'txt0878'").arg(language));
        ASSERT_EQ(row.size(), 1);
        names << row[0][0].toString();
    }
    const catalogue::Txt key = [](const QString& k) { return k; };
    for (const Program& p : Programs()) {
        const Variant& v = p.variant;
        for (const Model& m : v.models) {
            SCOPED_TRACE(p.profile.program.toStdString() + " " + m.code.toStdString());
            const QVector<offer::PriceRow> rows = offer::LoadPriceRows(Series(p.profile.program), m.code);
            Choices c;
            c.pump = c.coilPump = true;
            c.coilApplication = 2;
            const offer::PriceGrid unit =
                Prix(v, rows, m.code, c, {}, [&](const ArticleCall& call) { return UnitDescription(v, call, c, key); });
            const offer::PriceGrid box = PrixBA(v, rows, m.code, c, {}, [&](const BoxCall& call) {
                return BoxDescription(call, key, "coil", "cooling");
            });
            int pumps = 0;
            for (const offer::PriceLine& line : unit.lines + box.lines) {
                if (!line.label.endsWith(" txt0878"))
                    continue;
                ++pumps;
                for (const QString& name : names)
                    EXPECT_FALSE(line.label.contains(name, Qt::CaseInsensitive)) << line.label.toStdString();
            }
            EXPECT_GE(pumps, 1);
        }
    }
}

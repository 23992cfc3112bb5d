// The vertical rotary catalogue's data set as its rules read it: every
// article and drawing that a choice the window offers computes has its rows
// and its picture, every component a path can hold gives its pressure drop
// at the model's largest flow, the top view's pictures, its dimensions of every model and
// none for a model without a row, and the unit's weight.
#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/kit/rules/ConfigurationKit.h"
#include "catalogue/vertical/rotary/config/Components.h"
#include "catalogue/vertical/rotary/config/Prices.h"
#include "tests/data/BuiltDatabases.h"
#include "tests/support/TestEnv.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace verticalrotary;

namespace {

const QString kSeries = "vrotary";
const QString kShared = "vrotary-shared";

class VerticalRotaryData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString programs = testenv::BuiltProgramsDir();
        builtdata::Open(kSeries, programs + "/OrvexWTUMAcata/Datas/DatasOrvexWTUMAcata.sqlite");
        builtdata::Open(kShared, programs + "/Common Files/DatasVelmoraGroup.sqlite");
    }
    static void TearDownTestSuite() { builtdata::Close({"vrotary", "vrotary-shared"}); }

    static bool HasArticle(const QString& model, int number)
    {
        return !builtdata::Rows(kSeries, "SELECT 1 FROM prix WHERE NODESSIN = ? AND TYPEHR IN (?, 'ALL')",
                                {number, model})
                    .empty();
    }
    // The drawing's row and its picture in the program's drawings.
    static void ExpectDrawing(int number, int zone)
    {
        const catalogue::DrawingRow row = catalogue::LookupDrawing(QSqlDatabase::database(kSeries), number, zone);
        ASSERT_TRUE(row.found) << number << " zone " << zone;
        EXPECT_GT(row.larg, 0) << number;
        const QString file = testenv::BuiltProgramsDir() + "/OrvexWTUMAcata/Drawings/" + row.dessin + ".svg";
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    }
    // Every choice the window offers on the model (the wheel PREMIUM, the
    // servo-motor SMO1 or SMO2, the ports' enabled items).
    template <class F>
    static void ForEachChoice(const QString& model, F&& f)
    {
        for (int orientation : {0, 1})
            for (int fan : {0, 1})
                for (bool prefilter : {false, true})
                    for (int heating = 0; heating < 4; ++heating)
                        for (int duct = 0; duct < 3; ++duct)
                            for (int servo : {1, 2})
                                for (int item = 0; item < kPortItems; ++item) {
                                    if (!PortItemEnabled(model, item))
                                        continue;
                                    Choices c;
                                    c.orientation = orientation;
                                    c.rotor = 0;
                                    c.fan = fan;
                                    c.prefilter = prefilter;
                                    c.postHeating = heating;
                                    c.duct = duct;
                                    c.servo = servo;
                                    c.openings = {item, item, item, item};
                                    f(c);
                                }
    }
};

}  // namespace

TEST_F(VerticalRotaryData, EveryArticleAndDrawingTheChoicesComputeExists)
{
    for (const QString& model : Models()) {
        SCOPED_TRACE(model.toStdString());
        QSet<int> units, ports;
        ForEachChoice(model, [&](const Choices& c) {
            units << UnitDrawing(model, c);
            for (int p = 0; p < 4; ++p) {
                const int n = PortDrawing(model, static_cast<Opening>(p), c);
                ports << n;
                // A port without accessory has an article only for its slip clamps.
                if (c.openings[p] != 0 || c.duct == 1) {
                    EXPECT_TRUE(HasArticle(model, n)) << n;
                }
            }
        });
        for (int n : units) {
            EXPECT_TRUE(HasArticle(model, n)) << n;
            for (int zone = 0; zone <= 7; ++zone)
                ExpectDrawing(n, zone);
        }
        for (int n : ports)
            for (int zone : {0, 1})
                ExpectDrawing(n, zone);

        EXPECT_TRUE(HasArticle(model, SizeBase(model) + 997));
        for (int application = 0; application < 7; ++application) {
            EXPECT_TRUE(HasArticle(model, CoilCentreDrawing(model, application))) << application;
            ExpectDrawing(CoilCentreDrawing(model, application), 0);
        }
        for (int duct = 0; duct < 3; ++duct)
            for (int item = 0; item < kCoilSideItems; ++item) {
                if (!CoilSideItemEnabled(model, duct, item))
                    continue;
                for (bool left : {true, false}) {
                    ExpectDrawing(CoilSideDrawing(model, left, item), 0);
                    if (item != 0) {
                        EXPECT_TRUE(HasArticle(model, CoilSideDrawing(model, left, item))) << item;
                    }
                }
            }
        // The valve kit of the applications that offer it.
        for (int application : {0, 1, 2, 5})
            EXPECT_TRUE(HasArticle(model, catalogue::ValveKitArticle(SizeBase(model), application, 1))) << application;
    }
    EXPECT_TRUE(HasArticle("OVWTu 05", 10000));
    EXPECT_TRUE(HasArticle("OVWTu 16", 100001));
}

// Every frame and corner drawing of the top view that a choice names has
// its picture.
TEST_F(VerticalRotaryData, EveryTopViewPictureTheChoicesNameExists)
{
    QSet<QString> files;
    for (const QString& model : Models())
        ForEachChoice(model, [&](const Choices& c) {
            for (const QString& f : TopViewFiles(model, c))
                files << f;
        });
    for (const QString& f : files) {
        const QString svg = testenv::BuiltProgramsDir() + "/OrvexWTUMAcata/Drawings/" + f.chopped(4) + ".svg";
        EXPECT_TRUE(QFileInfo::exists(svg)) << svg.toStdString();
    }
}

// Every unit article starts with a six-character code, so every unit gets
// its quality-control code.
TEST_F(VerticalRotaryData, EveryUnitsFirstArticleCodeMakesAQualityCode)
{
    for (const QString& model : Models())
        ForEachChoice(model, [&](const Choices& c) {
            const auto rows = builtdata::Rows(kSeries, "SELECT CODEID FROM prix WHERE TYPEHR = ? AND NODESSIN = ? "
                                                       "ORDER BY rowid LIMIT 1",
                                              {model, UnitDrawing(model, c)});
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(GetBarCode(c, {true, rows[0][0].toString(), 2, false}).size(), 23);
        });
}

TEST_F(VerticalRotaryData, EveryComponentGivesItsPressureDropAtTheLargestFlow)
{
    units::SingRecords records(kSingPositions);
    catalogue::TROTOR_OUTPUT wheel{};
    Components components(QSqlDatabase::database(kShared), records, wheel);
    for (const QString& model : Models()) {
        SCOPED_TRACE(model.toStdString());
        const auto max = builtdata::Rows(kSeries, "SELECT MAX(CAST(DEBITMAX AS INTEGER)) FROM HR WHERE MODELE = ?",
                                         {model});
        components.model = model;
        components.supplyFlow = components.exhaustFlow = max[0][0].toFloat();
        ASSERT_GT(components.supplyFlow, 0);
        for (int item = 1; item < kPortItems; ++item) {
            if (!PortItemEnabled(model, item))
                continue;
            for (int heating : {2, 3}) {
                Choices c;
                c.openings = {item, item, item, item};
                c.prefilter = true;
                c.postHeating = heating;
                EXPECT_TRUE(components.CalculPaths(c).isEmpty()) << item;
                const MySING& filter = records[pos::FILTREpul];
                EXPECT_GT(filter.Vitesse, 1.2);
                EXPECT_LT(filter.Vitesse, 3.5);
                EXPECT_FALSE(filter.txt2.isEmpty());
                const MySING& heater = records[heating == 2 ? pos::KWout400 : pos::KWout230];
                EXPECT_GT(heater.kw, 0);
                EXPECT_LT(heater.Tout, 50.01);
                if (item == 4) {
                    EXPECT_FALSE(records[pos::ER].DIA.isEmpty());
                }
            }
        }
    }
}

TEST_F(VerticalRotaryData, TopViewDimensionsAndWeight)
{
    QSqlDatabase series = QSqlDatabase::database(kSeries);
    for (const QString& model : Models()) {
        SCOPED_TRACE(model.toStdString());
        for (const char* fan : {"ZA", "VMG"}) {
            const auto dims = TopViewDimensions(series, model, "PREMIUM", fan);
            for (const QString& d : dims)
                EXPECT_GT(d.toInt(), 0);
        }
        // The unit's article rows weigh what the model table says, the
        // pre-filter and the heaters adding their own.
        const auto weight = builtdata::Rows(kSeries, "SELECT DISTINCT POIDS FROM HR WHERE MODELE = ?", {model});
        ASSERT_EQ(weight.size(), 1u);
        Choices c;
        c.rotor = 0;
        EXPECT_FLOAT_EQ(UnitWeight(series, model, c), weight[0][0].toFloat());
        c.prefilter = true;
        c.postHeating = 2;
        EXPECT_GT(UnitWeight(series, model, c), weight[0][0].toFloat() + 6);
    }
    // Another model's dimensions never stand in for a missing row.
    for (const QString& missing : {QString("OVWTu 18"), QString("OVWT05"), QString()}) {
        const auto dims = TopViewDimensions(series, missing, "PREMIUM", "ZA");
        for (const QString& d : dims)
            EXPECT_TRUE(d.isEmpty()) << missing.toStdString();
    }
    EXPECT_TRUE(TopViewDimensions(series, "OVWTu 05", "PREMIUM", "EBM")[0].isEmpty());
    EXPECT_EQ(TopViewDimensions(series, "OVWTu 05", "PREMIUM", "ZA")[0], "1180");
}

// The top view's dimensions of every model and fan row are coherent: the
// dimension C across the unit stands inside its length A.
TEST_F(VerticalRotaryData, TheTopViewDimensionCStandsInsideTheLengthA)
{
    const auto rows = builtdata::Rows(kSeries, "SELECT MODELE, FANtype, ROTORtype, CoteA, CoteC FROM HR");
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        SCOPED_TRACE((r[0].toString() + " " + r[1].toString() + " " + r[2].toString()).toStdString());
        EXPECT_GT(r[3].toInt(), 0);
        EXPECT_LE(r[4].toInt(), r[3].toInt()) << "C " << r[4].toInt() << " over A " << r[3].toInt();
    }
}

// Every damper and flexible connection of the program has a free section
// inside its outer size, each read in the order the offer prints them
// ("H x L" for both).
TEST_F(VerticalRotaryData, EveryDampersFreeSectionStandsInsideItsOuterSize)
{
    const auto rows = builtdata::Rows(
        kShared, "SELECT groupe, sing, H, L, dim_ext FROM singularites WHERE PGM = 'OrvexWTUMA' AND "
                 "(sing LIKE 'CT%' OR sing LIKE 'MS%')");
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        SCOPED_TRACE((r[0].toString() + " " + r[1].toString() + " " + r[4].toString()).toStdString());
        const QStringList outer = r[4].toString().split(" x ");
        ASSERT_EQ(outer.size(), 2);
        EXPECT_LT(r[2].toInt(), outer[0].toInt());
        EXPECT_LT(r[3].toInt(), outer[1].toInt());
    }
}

// The supply table spells every protection one way ("C 6 A", "C 25 A").
TEST_F(VerticalRotaryData, EveryProtectionIsSpelledOneWay)
{
    const auto rows = builtdata::Rows(kSeries, "SELECT TYPEHR, AlimProt1, AlimProt2 FROM AlimKW");
    ASSERT_FALSE(rows.empty());
    const QRegularExpression spelling("^C [0-9]+ A$");
    for (const auto& r : rows) {
        for (int k : {1, 2}) {
            const QString p = r[k].toString();
            if (!p.isEmpty()) {
                EXPECT_TRUE(spelling.match(p).hasMatch()) << r[0].toString().toStdString() << ": " << p.toStdString();
            }
        }
    }
}

// The vertical catalogue's data set as its rules read it: every model has
// its supply and extract fans of both makes, every component a choice can
// put on an air path has its row and gives its pressure drop at the model's
// largest flow, and every model has the silencer's eight octave bands.
#include "catalogue/vertical/config/Components.h"
#include "catalogue/vertical/config/Silencer.h"
#include "catalogue/vertical/config/VerticalModels.h"
#include "catalogue/vertical/config/VerticalRules.h"
#include "tests/data/BuiltDatabases.h"
#include "tests/support/TestEnv.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vertical;

namespace {

class VerticalData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        builtdata::Open("vertical", testenv::BuiltProgramsDir() + "/OrvexQVUMAcata/Datas/DatasOrvexQVUMAcata.sqlite");
        builtdata::Open("vshared", testenv::BuiltProgramsDir() + "/Common Files/DatasVelmoraGroup.sqlite");
    }
    static void TearDownTestSuite() { builtdata::Close({"vertical", "vshared"}); }
};

}  // namespace

TEST_F(VerticalData, EveryModelHasItsFansForBothAirPathsAndMakes)
{
    for (const QString& model : Models())
        for (const char* flux : {"PULSION", "EXTRACTION"})
            for (const char* make : {"ZA", "VMG"}) {
                const auto rows = builtdata::Rows(
                    "vertical", "SELECT MAPPING FROM HR WHERE MODELE = ? AND FLUX = ? AND FANtype = ?", {model, flux, make});
                ASSERT_EQ(rows.size(), 1u) << model.toStdString() << " " << flux << " " << make;
                EXPECT_EQ(builtdata::Rows("vshared", "SELECT GRAPHMAX FROM Fan_ecm WHERE CODEID = ?", {rows[0][0]}).size(),
                          1u)
                    << rows[0][0].toString().toStdString();
            }
}

TEST_F(VerticalData, EveryReachableComponentGivesItsPressureDropAtTheLargestFlow)
{
    units::SingRecords records(kSingPositions);
    VerticalComponents components(QSqlDatabase::database("vshared"), records);
    for (const QString& model : Models()) {
        SCOPED_TRACE(model.toStdString());
        const auto max = builtdata::Rows("vertical", "SELECT MAX(CAST(DEBITMAX AS INTEGER)) FROM HR WHERE MODELE = ?",
                                         {model});
        ASSERT_EQ(max.size(), 1u);
        components.model = model;
        components.supplyFlow = components.extractFlow = max[0][0].toFloat();
        ASSERT_GT(components.supplyFlow, 0);
        const std::array<bool, 5> items = PortItems(model);
        for (int item = 1; item < 5; ++item) {
            if (!items[item])
                continue;
            Choices c;
            c.openings = {item, item, item, item};
            c.antifreeze = item % 2 ? 1 : 0, c.postHeating = item % 2 ? 3 : 4, c.silencer = c.prefilter = true;
            for (int orientation : {0, 1}) {
                c.orientation = orientation;
                EXPECT_TRUE(components.CalculPDCAirNeuf(c, false).issues.isEmpty()) << item;
                EXPECT_TRUE(components.CalculPDCAirVicie(c, false).issues.isEmpty()) << item;
                for (const QString& code : SupplyComponents(c) + ExtractComponents(c)) {
                    const MySING& r = components.Record(code);
                    EXPECT_EQ(r.sing, code);
                    EXPECT_FALSE(r.txt1.isEmpty()) << code.toStdString();
                    if (VerticalComponentKinds().faceVelocity.contains(code)) {
                        EXPECT_GE(r.Vitesse, 1.4) << code.toStdString();
                        EXPECT_LE(r.Vitesse, 3.0) << code.toStdString();
                    }
                }
            }
        }
    }
}

TEST_F(VerticalData, EveryModelHasTheSilencersEightBands)
{
    for (const QString& model : Models()) {
        const auto rows = builtdata::Rows("vertical",
                                          "SELECT HZ63, HZ125, HZ250, HZ500, HZ1000, HZ2000, HZ4000, HZ8000 "
                                          "FROM Silencieux WHERE TYPEHR = ?",
                                          {model});
        ASSERT_EQ(rows.size(), 1u) << model.toStdString();
        for (const QVariant& band : rows[0])
            EXPECT_GT(band.toInt(), 0) << model.toStdString();
    }
}

TEST_F(VerticalData, TheSilencerReadsItsBandsOnlyWhenChosen)
{
    const SilencerBands bands = SilencerAttenuation(QSqlDatabase::database("vertical"), "OVQVu12", true);
    EXPECT_EQ(bands, (SilencerBands{4, 7, 12, 19, 25, 23, 17, 13}));
    EXPECT_EQ(SilencerAttenuation(QSqlDatabase::database("vertical"), "OVQVu12", false), SilencerBands{});
    EXPECT_EQ(SilencerAttenuation(QSqlDatabase::database("vertical"), "OVQV12", true), SilencerBands{});
}

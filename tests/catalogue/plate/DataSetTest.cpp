// The plate catalogue's data set as the rules read it: every drawing number
// the choices can reach has its picture and, where it is an article, its
// price lines; every picture and side-view layer exists and renders; every
// model has its fans for both air paths.
#include "catalogue/plate/config/PlateRules.h"
#include "tests/data/BuiltDatabases.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using namespace plate;

namespace {

// The fixture opens the built catalogue database once, before the first test, under the name
// "plate", and closes it after the last. Every query below has to pass that same name to reach it.
// The tests share the one open database and only read from it; a test that wrote to it could
// change what the later ones see.
class PlateData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        builtdata::Open("plate", testenv::BuiltProgramsDir() + "/OrvexQVNcata/Datas/DatasOrvexQVNcata.sqlite");
    }
    static void TearDownTestSuite() { builtdata::Close({"plate"}); }

    // Reads only the first column, so the query must select the number first. Rows that repeat a
    // number collapse into one entry: the set tells whether a number occurs, not how many rows it
    // has.
    static QSet<int> Numbers(const QString& sql)
    {
        QSet<int> out;
        for (const builtdata::Row& r : builtdata::Rows("plate", sql))
            out.insert(r[0].toInt());
        return out;
    }
    static QString DrawingsDir() { return testenv::BuiltProgramsDir() + "/OrvexQVNcata/Drawings"; }
};

// Every unit, port and coil-box number over the choices of every model.
template <class F>
void ForEveryNumber(F&& f)
{
    for (const QString& model : Models())
        for (int rl = 0; rl < 2; ++rl)
            for (int duct = 0; duct < 3; ++duct)
                for (int servo = 0; servo < 3; ++servo)
                    for (int item = 0; item < 8; ++item)
                        for (int joined = 0; joined < 2; ++joined) {
                            Choices c;
                            c.orientation = rl, c.duct = duct, c.servo = servo, c.openings = {item, item, item, item};
                            // The value 5 marks a box side as joined. Setting both sides together
                            // reaches the joined form of port item 7 whichever way the unit is
                            // oriented.
                            c.coilLeft = c.coilRight = joined ? 5 : 0;
                            // The third argument tells whether the number must also have price
                            // lines. Item 0 needs only a picture. Item 7 needs prices only when
                            // its code ends in 8: AAF code 68 must be priced, 67 need not be.
                            for (Opening o : {PAV, AAF, PAF, AAV})
                                f(model, OpeningDrawing(model, o, c), item != 0 && !(item == 7 && OpeningCode(o, 7, c) % 10 != 8));
                            // Unit choices are derived from the running counters instead of adding
                            // more loops. The counters are independent, so both fans, antifreeze 0
                            // to 2, the four post-heating items and both prefilter states still
                            // meet in every combination.
                            c.fan = servo % 2, c.antifreeze = duct, c.postHeating = item % 4, c.prefilter = joined;
                            f(model, UnitDrawing(model, c), true);
                            // This overwrites the joined sides set above, so it has to come after
                            // the port numbers are taken. Items 0 to 7 give each side all its
                            // values from 0 to 5, though not every pair. Roof and valve-kit lines
                            // are skipped below, since a valve kit that is not chosen has no
                            // drawing number.
                            c.coilApplication = item % 5, c.coilLeft = item % 6, c.coilRight = (item + 1) % 6;
                            for (const catalogue::BoxArticle& a : CoilBoxArticles(model, c))
                                if (a.line != catalogue::BoxLine::Roof && a.line != catalogue::BoxLine::ValveKit)
                                    f(model, a.number, a.idx != 0 || a.line == catalogue::BoxLine::Centre);
                        }
}

}  // namespace

TEST_F(PlateData, EveryReachableNumberHasItsPictureAndItsPriceLines)
{
    const QSet<int> pictures = Numbers("SELECT NODESSIN FROM dessins WHERE ZONE = 0");
    const QSet<int> articles = Numbers("SELECT NODESSIN FROM prix");
    // The loops reach the same number many times; collecting the gaps in sets gives one failure
    // per kind instead of thousands.
    QSet<int> missingPicture, missingPrice;
    ForEveryNumber([&](const QString&, int number, bool article) {
        if (!pictures.contains(number))
            missingPicture.insert(number);
        if (article && !articles.contains(number))
            missingPrice.insert(number);
    });
    EXPECT_TRUE(missingPicture.isEmpty()) << "e.g. " << (missingPicture.isEmpty() ? 0 : *missingPicture.begin());
    EXPECT_TRUE(missingPrice.isEmpty()) << "e.g. " << (missingPrice.isEmpty() ? 0 : *missingPrice.begin());
    // The fixed articles: fire by-pass, insulation, roofs, kits and the cold climate.
    for (const QString& model : Models())
        for (int n : {400, 401, 997, 998, 999, 510, 511, 512, 513, 514})
            EXPECT_TRUE(articles.contains(SizeBase(model) + n)) << model.toStdString() << " " << n;
    // These numbers carry no size base: one article serves all models, so they stand outside the
    // model loop.
    for (int n : {100000, 100001, 100005})
        EXPECT_TRUE(articles.contains(n)) << n;
    // The first article code of a unit makes the first six characters of the
    // quality-control code.
    EXPECT_TRUE(builtdata::Rows("plate", "SELECT CODEID FROM prix WHERE LENGTH(CODEID) <> 6").empty());
}

TEST_F(PlateData, EveryPictureAndSideLayerExistsAndRenders)
{
    const QDir dir(DrawingsDir());
    QSet<QString> names;
    for (const builtdata::Row& r : builtdata::Rows("plate", "SELECT DISTINCT DESSIN FROM dessins"))
        names.insert(r[0].toString());
    // One model of the small group and one of the large group stand for the series here.
    for (const QString& model : {QString("OVQV05"), QString("OVQV12")})
        for (const QString& gd : {QString("D"), QString("G")})
            for (int rl = 0; rl < 2; ++rl)
                for (int duct = 0; duct < 3; ++duct)
                    for (int item = 0; item < 8; ++item)
                        for (int joined = 0; joined < 2; ++joined)
                            for (int vex = 0; vex < 2; ++vex) {
                                Choices c;
                                c.orientation = rl, c.duct = duct, c.mounting = vex, c.openings = {item, item, item, item};
                                c.coilLeft = c.coilRight = joined ? 5 : 0;
                                // The last four characters, the extension, are cut here and ".svg"
                                // is put back below, so a layer that is also listed in the table
                                // is checked once.
                                for (const QString& file : SideViewFiles(model, c, gd))
                                    names.insert(file.chopped(4));
                            }
    // Without this floor an empty result would let the loop below pass without checking a single
    // file.
    ASSERT_GT(names.size(), 100);
    for (const QString& name : names) {
        const QString path = dir.filePath(name + ".svg");
        // A missing file ends the test at once, while a file that does not render is recorded and
        // the loop goes on.
        ASSERT_TRUE(QFileInfo::exists(path)) << name.toStdString();
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << name.toStdString();
    }
}

TEST_F(PlateData, EveryModelHasItsFansForBothAirPaths)
{
    for (const QString& model : Models()) {
        for (const char* flux : {"PULSION", "EXTRACTION"}) {
            const auto rows = builtdata::Rows("plate", "SELECT FANtype FROM HR WHERE MODELE = ? AND FLUX = ?",
                                              {model, QString(flux)});
            QSet<QString> makes;
            for (const builtdata::Row& r : rows)
                makes.insert(r[0].toString());
            // ZA is the code of fan item 0; the check below looks for the code of item 1, which
            // differs between models.
            EXPECT_TRUE(makes.contains("ZA")) << model.toStdString() << flux;
            // The smallest model is made with the outside fan make only.
            EXPECT_EQ(makes.contains(FanCode(model, 1)), model != "OVQV04") << model.toStdString() << flux;
        }
        // The count is exact, so a surplus row fails just as a missing one does.
        EXPECT_EQ(builtdata::Rows("plate", "SELECT 1 FROM FireBypass WHERE MODELE = ?", {model}).size(), 2u);
    }
}

// The energy-performance sheet reads the unit's first article: every unit
// the choices reach, pre-heaters included, has its row.
TEST_F(PlateData, EveryReachableUnitHasItsEnergyPerformanceRow)
{
    // The left join keeps price rows that found no partner, so the set holds the failing units. A
    // unit without any price row is not in it; the first test covers that case.
    const QSet<int> withoutRow = Numbers("SELECT p.NODESSIN FROM prix p LEFT JOIN CertifPEB c ON c.CODEID = p.CODEID "
                                         "WHERE p.CODEID LIKE '4%' AND c.CODEID IS NULL");
    int units = 0;
    for (const QString& model : Models())
        for (int antifreeze = 0; antifreeze < 5; ++antifreeze)
            for (int postHeating = 0; postHeating < 4; ++postHeating)
                for (int other = 0; other < 8; ++other) {
                    Choices c;
                    c.antifreeze = antifreeze, c.postHeating = postHeating;
                    // The three bits of the counter are three yes/no choices: 5 is binary 101,
                    // which gives prefilter 1, orientation 0 and fan 1.
                    c.prefilter = other & 1, c.orientation = (other >> 1) & 1, c.fan = (other >> 2) & 1;
                    ++units;
                    EXPECT_FALSE(withoutRow.contains(UnitDrawing(model, c)))
                        << model.toStdString() << " " << UnitDrawing(model, c);
                }
    // Fails if the model list is empty, when the loops would check nothing.
    EXPECT_GT(units, 0);
}

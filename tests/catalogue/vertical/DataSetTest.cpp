// The vertical catalogue's data set as its rules read it: every model has
// its supply and extract fans of both makes, every component a choice can
// put on an air path has its row and gives its pressure drop at the model's
// largest flow, and every model has the silencer's eight octave bands; every
// drawing number the window computes has its picture for every zone it can
// show, every article number it prices has its rows, the top view has its
// frame and layers, and every text the window builds is marked for the
// program in the four languages.
#include "catalogue/vertical/config/Components.h"
#include "catalogue/vertical/config/Silencer.h"
#include "catalogue/vertical/config/VerticalModels.h"
#include "catalogue/vertical/config/VerticalPrices.h"
#include "catalogue/vertical/config/VerticalRules.h"
#include "catalogue/vertical/config/VerticalTexts.h"
#include "framework/Records.h"
#include "tests/data/BuiltDatabases.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vertical;

namespace {

// Shared ground for the tests below: the two built databases stay open for the whole suite, while
// the list of picture files, the parse results and the drawing table are each held in a
// function-level static, filled on first use. The helpers chain: Picture turns a number and zone
// into a picture name, and PictureLoads turns that name into a file and parses it.
class VerticalData : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The names given here are the ones the tests
    // pass to builtdata::Rows and to QSqlDatabase::database, so renaming one means changing those
    // calls too.
    static void SetUpTestSuite()
    {
        builtdata::Open("vertical", testenv::BuiltProgramsDir() + "/OrvexQVUMAcata/Datas/DatasOrvexQVUMAcata.sqlite");
        builtdata::Open("vshared", testenv::BuiltProgramsDir() + "/Common Files/DatasVelmoraGroup.sqlite");
    }
    static void TearDownTestSuite() { builtdata::Close({"vertical", "vshared"}); }

    // The program's pictures as the window finds them (lower-case base name).
    static const std::map<QString, QString>& Pictures()
    {
        // The folder is listed on the first call and kept. Keys are lower case, so a caller that
        // searches the map directly has to lower its name first. If the folder is missing the map
        // stays empty, and every picture lookup then fails.
        static const std::map<QString, QString> files = [] {
            std::map<QString, QString> out;
            const QDir dir(testenv::BuiltProgramsDir() + "/OrvexQVUMAcata/Drawings");
            // completeBaseName drops just the last suffix, so a dot inside a picture's name stays
            // part of the key.
            for (const QFileInfo& f : dir.entryInfoList({"*.svg"}, QDir::Files))
                out[f.completeBaseName().toLower()] = f.filePath();
            return out;
        }();
        return files;
    }
    static bool PictureLoads(const QString& name)
    {
        // The key is the file path, not the name asked for, so names that differ in case share one
        // entry. The drawing test asks for the same files again and again over hundreds of
        // choices, and parsing an SVG each time would dominate its run.
        static std::map<QString, bool> loads;  // each file parsed once
        const auto it = Pictures().find(name.toLower());
        // A name without a file counts as not loading. A drawing number without a row and a row
        // naming an absent file therefore both fail the caller's check.
        if (it == Pictures().end())
            return false;
        // try_emplace reports whether the path is new. A new entry starts as false and gets its
        // real result just below; a known one keeps the result of its first parse.
        const auto [known, added] = loads.try_emplace(it->second, false);
        if (added)
            known->second = QSvgRenderer(it->second).isValid();
        return known->second;
    }
    // The picture of a drawing number and zone, empty without a row.
    static QString Picture(int number, int zone)
    {
        // Reads the whole table once instead of one query per lookup. The key is the pair of
        // number and zone, so a later row with the same pair would replace the earlier one.
        static const std::map<std::pair<int, int>, QString> pictures = [] {
            std::map<std::pair<int, int>, QString> out;
            for (const auto& r : builtdata::Rows("vertical", "SELECT NODESSIN, ZONE, DESSIN FROM dessins"))
                out[{r[0].toInt(), r[1].toInt()}] = r[2].toString();
            return out;
        }();
        const auto it = pictures.find({number, zone});
        return it == pictures.end() ? QString() : it->second;
    }
};

// Every unit choice that changes the drawing number, in every combination.
std::vector<Choices> UnitChoices()
{
    // Gives 2 x 2 x 2 x 5 x 2 x 5 = 400 choices. A new choice that changes the drawing number
    // needs its own loop here, or its drawings and prices go untested.
    std::vector<Choices> out;
    for (int orientation : {0, 1})
        for (int fan : {0, 1})
            for (bool silencer : {false, true})
                for (int antifreeze = 0; antifreeze < 5; ++antifreeze)
                    for (bool prefilter : {false, true})
                        for (int postHeating = 0; postHeating < 5; ++postHeating) {
                            // A fresh object for each combination: the openings, duct and coil box
                            // fields stay at their defaults, and callers that need them set them
                            // on their own copy.
                            Choices c;
                            c.orientation = orientation, c.fan = fan, c.silencer = silencer;
                            c.antifreeze = antifreeze, c.prefilter = prefilter, c.postHeating = postHeating;
                            out.push_back(c);
                        }
    return out;
}

// The zones the mouse can reach on the unit drawing of these choices.
std::set<int> ReachableZones(const QString& model, const Choices& c)
{
    // Asks BodyZone for each of the 320 x 282 = 90240 points and lets the set drop the repeats.
    // This makes one call costly, which is why the drawing test caches the result.
    std::set<int> zones;
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 282; ++y)
            zones.insert(BodyZone(model, c, x, y));
    return zones;
}

using catalogue::AAF;
using catalogue::AAV;
using catalogue::PAF;
using catalogue::PAV;
constexpr catalogue::Opening kPorts[] = {PAV, AAF, PAF, AAV};

}  // namespace

TEST_F(VerticalData, EveryModelHasItsFansForBothAirPathsAndMakes)
{
    for (const QString& model : Models())
        for (const char* flux : {"PULSION", "EXTRACTION"})
            for (const char* make : {"ZA", "VMG"}) {
                // MAPPING is the link between the two databases: its value has to be a CODEID of
                // the fan table in the shared one. The size is asserted because the next check
                // reads rows[0].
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
    // Declared before the components because they write their results into it, so it has to
    // outlive them.
    units::SingRecords records(kSingPositions);
    VerticalComponents components(QSqlDatabase::database("vshared"), records);
    for (const QString& model : Models()) {
        SCOPED_TRACE(model.toStdString());
        // The cast makes MAX compare numbers; as text, '900' would rank above '1000'. An aggregate
        // query returns one row even when no row matches, so the row count alone does not prove
        // that the model exists. The check that the flow is above 0 does that, since a NULL reads
        // as 0.
        const auto max = builtdata::Rows("vertical", "SELECT MAX(CAST(DEBITMAX AS INTEGER)) FROM HR WHERE MODELE = ?",
                                         {model});
        ASSERT_EQ(max.size(), 1u);
        components.model = model;
        components.supplyFlow = components.extractFlow = max[0][0].toFloat();
        ASSERT_GT(components.supplyFlow, 0);
        // Tells which port items the model offers. The loop starts at 1 because item 0 puts no
        // accessory on a port, and items not offered are skipped since their components need no
        // row.
        const std::array<bool, 5> items = PortItems(model);
        for (int item = 1; item < 5; ++item) {
            if (!items[item])
                continue;
            Choices c;
            // The same item on all four ports puts it on both air paths, whichever way the
            // orientation assigns the ports.
            c.openings = {item, item, item, item};
            // The heaters alternate with the item so that both post-heater codes get their turn:
            // items 1 and 3 take pre-heating 1 with post-heating 3, items 2 and 4 take no
            // pre-heating with post-heating 4. A model that offered items of one parity would
            // cover one of the two pairs.
            c.antifreeze = item % 2 ? 1 : 0, c.postHeating = item % 2 ? 3 : 4, c.silencer = c.prefilter = true;
            for (int orientation : {0, 1}) {
                c.orientation = orientation;
                // These two calls fill the records that the loop below reads, so they have to come
                // first, and again after each change of orientation, which swaps the ports and so
                // the flow each coil carries.
                EXPECT_TRUE(components.CalculPDCAirNeuf(c, false).issues.isEmpty()) << item;
                EXPECT_TRUE(components.CalculPDCAirVicie(c, false).issues.isEmpty()) << item;
                for (const QString& code : SupplyComponents(c) + ExtractComponents(c)) {
                    const MySING& r = components.Record(code);
                    EXPECT_EQ(r.sing, code);
                    EXPECT_FALSE(r.txt1.isEmpty()) << code.toStdString();
                    // The bounds of 1.4 to 3.0 m/s apply just to the kinds listed in faceVelocity;
                    // other components have to show their code and text but may have any velocity.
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
        // Exactly one row: none would leave the silencer without figures, and two would make the
        // result depend on which is read.
        ASSERT_EQ(rows.size(), 1u) << model.toStdString();
        // A missing or non-numeric band converts to 0, so this also catches gaps in the table.
        for (const QVariant& band : rows[0])
            EXPECT_GT(band.toInt(), 0) << model.toStdString();
    }
}

TEST_F(VerticalData, TheSilencerReadsItsBandsOnlyWhenChosen)
{
    // The same model is read twice, with and without the choice, so that the second, empty result
    // can come from the flag alone. The last check asks for a code without the "u", which gives
    // empty bands even though the silencer is chosen.
    const SilencerBands bands = SilencerAttenuation(QSqlDatabase::database("vertical"), "OVQVu12", true);
    EXPECT_EQ(bands, (SilencerBands{4, 7, 12, 19, 25, 23, 17, 13}));
    EXPECT_EQ(SilencerAttenuation(QSqlDatabase::database("vertical"), "OVQVu12", false), SilencerBands{});
    EXPECT_EQ(SilencerAttenuation(QSqlDatabase::database("vertical"), "OVQV12", true), SilencerBands{});
}

TEST_F(VerticalData, EveryUnitDrawingHasItsPictureForEveryZoneTheMouseReaches)
{
    for (const QString& model : Models()) {
        SCOPED_TRACE(model.toStdString());
        // Caches the zone scan, and starts anew for each model because BodyZone depends on it.
        // Five yes/no conditions leave at most 32 scans instead of 400.
        std::map<std::vector<int>, std::set<int>> zonesByConditions;
        for (const Choices& c : UnitChoices()) {
            // The drawing number is computed for each choice and is not cached, because choices
            // with the same zones can still have different drawings.
            const int number = UnitDrawing(model, c);
            // The zones depend on orientation, pre-filter, post-heating, the
            // pre-heater and the silencer only.
            const std::vector<int> conditions{c.orientation, c.prefilter, c.postHeating != 0,
                                              c.antifreeze == 1 || c.antifreeze == 2, c.silencer};
            // The key has to hold every choice BodyZone looks at. If that function comes to depend
            // on another one, add it to the conditions; otherwise the zones of an earlier choice
            // are reused for a drawing they do not fit.
            auto it = zonesByConditions.find(conditions);
            if (it == zonesByConditions.end())
                it = zonesByConditions.emplace(conditions, ReachableZones(model, c)).first;
            for (int zone : it->second) {
                const QString picture = Picture(number, zone);
                EXPECT_TRUE(PictureLoads(picture)) << number << " zone " << zone << ": '" << picture.toStdString() << "'";
            }
            // Without a lower limit, a scan that found hardly any zone would let the loop above
            // pass with next to nothing checked.
            EXPECT_GE(it->second.size(), 6u) << number;
        }
    }
}

TEST_F(VerticalData, EveryPortAndCoilBoxDrawingHasItsPicture)
{
    for (const QString& model : Models()) {
        SCOPED_TRACE(model.toStdString());
        Choices c;
        for (catalogue::Opening port : kPorts)
            for (int item = 0; item < 5; ++item)
                for (int servo = 0; servo < 3; ++servo)
                    for (int duct = 0; duct < 3; ++duct) {
                        // The choices carry over from port to port: once the loop moves on, the
                        // earlier ports keep item 4, the last one tried.
                        c.openings[port] = item, c.servo = servo, c.duct = duct;
                        const int number = PortDrawing(model, port, c);
                        for (int zone : {0, 1})
                            EXPECT_TRUE(PictureLoads(Picture(number, zone))) << number << " zone " << zone;
                    }
        for (int application = 0; application < 7; ++application) {
            c.coilApplication = application;
            EXPECT_TRUE(PictureLoads(Picture(CoilCentreDrawing(model, c), 0))) << CoilCentreDrawing(model, c);
        }
        for (int item = 0; item < 5; ++item) {
            c.coilLeft = c.coilRight = item;
            for (bool left : {true, false}) {
                const int number = CoilSideDrawing(model, left, item);
                EXPECT_TRUE(PictureLoads(Picture(number, 0))) << number;
                // the side's picture is LARG / 2.788 or 3.088 pixels wide in a panel 100 wide
                const auto larg = builtdata::Rows("vertical", "SELECT LARG FROM dessins WHERE NODESSIN = ? AND ZONE = 0",
                                                  {number});
                ASSERT_EQ(larg.size(), 1u) << number;
                EXPECT_GT(larg[0][0].toInt(), 0) << number;
                // 2.788 is the smaller of the two divisors and so gives the wider picture; what
                // fits here also fits with 3.088. LARG may be 278 at most: 278 / 2.788 is 99.7,
                // while 279 / 2.788 is 100.1.
                EXPECT_LE(larg[0][0].toInt() / 2.788, 100) << number;
            }
        }
    }
    // the centre of the top strip
    for (const char* name : {"05_5_PE", "12_5_PE"})
        EXPECT_TRUE(PictureLoads(name)) << name;
}

// The top view: a frame per hand and size digits, and a layer per port and
// accessory code, all on the frame's canvas so that they lie over it.
TEST_F(VerticalData, TheTopViewHasItsFramesAndTheLayersOfEveryAccessory)
{
    // With three sizes and four layers these 11 codes ask for 132 pictures. A new accessory code
    // on the top view has to be added here too.
    const QStringList codes{"NONE", "MS", "CT", "CTMS", "ER", "SC", "MSSC", "CTSC", "CTMSSC", "MS30", "CTMS30"};
    for (const char* digits : {"05", "10", "12"}) {
        SCOPED_TRACE(digits);
        const auto frame = Pictures().find(QString("qvumar%1_cadre").arg(digits));
        ASSERT_NE(frame, Pictures().end());
        // An empty canvas has to stop the test, because a layer that failed to load would also
        // report an empty view box and would compare as equal to it.
        const QRectF canvas = QSvgRenderer(frame->second).viewBoxF();
        ASSERT_FALSE(canvas.isEmpty());
        // The left-hand frame is just checked for loading; the layers are compared with the
        // right-hand one, whose name they share.
        EXPECT_TRUE(PictureLoads(QString("QVUMAL%1_CADRE").arg(digits)));
        for (const char* layer : {"2g", "2d", "4g", "4d"})
            for (const QString& code : codes) {
                const QString name = QString("QVUMAR%1_%2_%3").arg(digits, layer, code);
                const auto it = Pictures().find(name.toLower());
                ASSERT_NE(it, Pictures().end()) << name.toStdString();
                // Parsed here rather than through PictureLoads, since the view box is needed and
                // the cache keeps just the yes or no.
                QSvgRenderer layerPicture(it->second);
                EXPECT_TRUE(layerPicture.isValid()) << name.toStdString();
                EXPECT_EQ(layerPicture.viewBoxF(), canvas) << name.toStdString();
            }
    }
}

// The dimensions A to I of the top view: the margins, connections and gaps
// add up to the length and the depth.
TEST_F(VerticalData, TheTopViewDimensionsAddUp)
{
    for (const QString& model : Models()) {
        const auto rows = builtdata::Rows(
            "vertical",
            "SELECT DISTINCT CoteA, CoteB, CoteC, CoteD, CoteE, CoteF, CoteG, CoteH, CoteI FROM HR WHERE MODELE = ?",
            {model});
        // The table has several rows per model, at least one for each fan make and air path. One
        // distinct row therefore means that they all agree on the nine dimensions.
        ASSERT_EQ(rows.size(), 1u) << model.toStdString();
        std::array<int, 9> v{};
        for (int i = 0; i < 9; ++i)
            v[i] = rows[0][i].toInt();
        const auto [a, b, cw, cd, e, f, g, h, i] = v;
        // Along the length there are two equal halves, each with e, two connections of width cw
        // and f, and i between them. For example e = 50, cw = 200, f = 100 and i = 200 give 2 x
        // 550 + 200 = 1300 for a. The depth holds a single connection, cd, between g and h.
        EXPECT_EQ(2 * (e + 2 * cw + f) + i, a) << model.toStdString();
        EXPECT_EQ(g + cd + h, b) << model.toStdString();
        // The sums would still hold with a negative margin balanced by a larger one, so the
        // smallest of the five has to be above zero.
        EXPECT_GT(std::min({e, f, g, h, i}), 0) << model.toStdString();
    }
}

// Every article number of the offered choices has its rows, the unit's first
// row carries the six-character article code of the quality-control code,
// and the rows of the choices that cost nothing (-1) do not exist.
TEST_F(VerticalData, EveryArticleOfTheOfferedChoicesHasItsRows)
{
    // Rows marked 'ALL' count for each model. The order by rowid matters: the bar code check takes
    // the article code from the first row, which has to be the unit's own and not that of an added
    // part.
    const auto rowsOf = [](const QString& model, int number) {
        return builtdata::Rows("vertical",
                               "SELECT CODEID, PRIX, LIBELLE FROM prix WHERE NODESSIN = ? AND (TYPEHR = ? OR TYPEHR = 'ALL') "
                               "ORDER BY rowid",
                               {number, model});
    };
    EXPECT_TRUE(builtdata::Rows("vertical", "SELECT CODEID FROM prix WHERE NODESSIN = -1").empty());
    for (const QString& model : Models()) {
        SCOPED_TRACE(model.toStdString());
        // Gathers the numbers first and checks their rows once per model at the end. The loops
        // below can call UnitArticles up to 400 x 240 = 96000 times per model, and the same
        // numbers keep coming back.
        std::set<int> numbers;
        const std::array<bool, 5> portItems = PortItems(model);
        for (Choices c : UnitChoices()) {
            const auto unit = rowsOf(model, UnitDrawing(model, c));
            ASSERT_FALSE(unit.empty()) << UnitDrawing(model, c);
            // The first row's CODEID goes in as the article code; one that GetBarCode cannot use
            // shows up as an empty result.
            EXPECT_FALSE(GetBarCode(c, {true, unit[0][0].toString(), 1, false}).isEmpty()) << UnitDrawing(model, c);
            // the pre-filter, each heater and the silencer add their own row
            const qsizetype parts = 1 + c.prefilter + (c.antifreeze == 1 || c.antifreeze == 2) + (c.postHeating != 0)
                                    + c.silencer;
            // For example, a pre-filter, antifreeze 1, post-heating 3 and the silencer make 1 + 4
            // = 5 rows. Antifreeze 3 or 4 adds none, because just 1 and 2 are pre-heaters. A wrong
            // count would mean a part priced twice or left out.
            EXPECT_EQ(static_cast<qsizetype>(unit.size()), parts) << UnitDrawing(model, c);
            for (int climate : {0, 1})
                for (int insulation : {0, 1})
                    for (bool kit : {false, true}) {
                        c.climate = climate, c.insulation = insulation, c.mountingKit = kit;
                        for (int item = 0; item < 5; ++item)
                            for (int servo = 1; servo < 3; ++servo)
                                for (int duct = 0; duct < 3; ++duct) {
                                    // Items the model does not offer may lack prices, so they must
                                    // not reach the set.
                                    if (!portItems[item])
                                        continue;
                                    c.openings = {item, item, item, item}, c.servo = servo, c.duct = duct;
                                    for (const ArticleCall& call : UnitArticles(model, c)) {
                                        // no accessory on plain ducts or a frame sells nothing
                                        const bool port = call.part == Part::PAV || call.part == Part::AAF
                                                          || call.part == Part::AAV || call.part == Part::PAF;
                                        // Duct choice 1 is the exception: there a port without
                                        // accessory still has an article, so its number is kept
                                        // and needs rows. With duct 0 or 2 the same port is left
                                        // out.
                                        const bool nothing = port && call.idx == 0 && duct != 1;
                                        if (call.number != offer::kNoDrawing && !nothing)
                                            numbers.insert(call.number);
                                    }
                                }
                    }
            c = Choices{};
        }
        Choices c;
        for (int application = 1; application < 7; ++application)
            for (int duct = 0; duct < 3; ++duct)
                for (int side = 0; side < 5; ++side)
                    for (int mounting : {0, 1}) {
                        // The offered side items depend on the duct as well as the model, so this
                        // is asked anew inside the duct loop.
                        if (!CoilSideItems(model, duct)[side])
                            continue;
                        c.coilApplication = application, c.duct = duct, c.coilLeft = c.coilRight = side;
                        c.coilMounting = mounting;
                        // The valve kit is not looped over: it follows from the application, and
                        // other pairs are not a combination to price.
                        c.valveKit = catalogue::ValveKitFor(application).item;
                        // An index of 0 is skipped for the sides, mounting and valve kit, but not
                        // for the application itself, whose number has to have rows whatever its
                        // index.
                        for (const BoxCall& call : CoilBoxArticles(model, c))
                            if (call.number != offer::kNoDrawing && !(call.part != BoxPart::Application && call.idx == 0))
                                numbers.insert(call.number);
                    }
        for (int number : numbers) {
            const auto rows = rowsOf(model, number);
            ASSERT_FALSE(rows.empty()) << number;
            for (const auto& r : rows) {
                // A price that is missing or not a number converts to 0 and fails here as well.
                EXPECT_GT(r[1].toDouble(), 0) << number;
                EXPECT_FALSE(r[2].toString().isEmpty()) << number;
            }
        }
    }
}

TEST_F(VerticalData, EveryModelHasItsPowerSupplyRows)
{
    for (const QString& model : Models())
        for (int heaters = 0; heaters < 3; ++heaters)
            for (const char* make : {"ZA", "VMG"})
                for (const char* voltage : {"400", "230"}) {
                    // Two fan makes, two voltages and zero to two heaters make 12 combinations per
                    // model. Both voltages need their row even without a heater.
                    const auto rows = builtdata::Rows("vertical",
                                                      "SELECT NbreAlim, AlimV1, AlimA1, AlimProt1, AlimV2 FROM AlimKW "
                                                      "WHERE TYPEHR = ? AND NbreKW = ? AND FANtype = ? AND VoltageKW = ?",
                                                      {model, heaters, make, voltage});
                    ASSERT_EQ(rows.size(), 1u) << model.toStdString() << " " << heaters << make << voltage;
                    // One supply without heaters, two as soon as there is one heater; a second
                    // heater adds no third supply. The second voltage has to be blank in exactly
                    // the rows without heaters.
                    EXPECT_EQ(rows[0][0].toInt(), heaters == 0 ? 1 : 2);
                    EXPECT_FALSE(rows[0][3].toString().isEmpty());
                    EXPECT_EQ(rows[0][4].toString().isEmpty(), heaters == 0);
                }
}

// The texts the window builds its descriptions and hints from are marked for
// the program and have English, French, Dutch and German; the option picker
// offers every size its options, each with its four texts.
TEST_F(VerticalData, EveryTextOfTheWindowAndEveryOptionIsTranslated)
{
    QSet<QString> keys;
    // Stands in for the translation lookup: it notes each key it is asked for and hands the key
    // back as the text. The text functions below are called for these lookups, and their results
    // are dropped.
    const Txt txt = [&keys](const QString& key) {
        keys.insert(key);
        return key;
    };
    const MySING empty{};
    // The explicit reference return type matters: without it the lambda would return a copy
    // instead of the record declared above.
    const auto record = [&empty](const QString&) -> const MySING& { return empty; };
    Choices c;
    for (int duct = 0; duct < 3; ++duct) {
        c.duct = duct;
        for (int item = 0; item < 5; ++item) {
            // A text function reveals just the keys on the branch it takes, so the loops have to
            // cover each duct and item. A new part or choice with its own text needs a call here,
            // or its key is not checked.
            PortAccessoryText(item, c, txt, true);
            BoxSideText(item, c, txt);
            for (Part part : {Part::PAV, Part::FanControl, Part::Climate, Part::MountingKit})
                UnitDescription({part, item, 0}, c, txt, {});
            for (BoxPart part : {BoxPart::Application, BoxPart::Left, BoxPart::Mounting, BoxPart::ValveKit})
                BoxDescription({part, item, 0}, c, txt, {}, {});
        }
    }
    for (int item = 0; item < 3; ++item)
        ServoHint(item, txt);
    for (int postHeating = 0; postHeating < 5; ++postHeating) {
        c.postHeating = postHeating;
        // The hints are asked for zones 0 to 9 under each post-heating choice, as the text of a
        // zone may depend on it.
        for (int zone = 0; zone < 10; ++zone)
            BodyHint(zone, c, txt, record);
    }
    keys << "txt0508" << "txt0509" << "txt0510" << "txt0511" << "txt0661";  // top view corners, caption
    // At most five of these keys come from the line above, so this needs at least 16 from the text
    // functions. It keeps the loop from passing on a nearly empty set.
    ASSERT_GT(keys.size(), 20);
    for (const QString& key : keys) {
        // The 00 table marks which programs use a text, while the tables 01 to 04 hold the texts
        // themselves, one language each. A key needs its row in all five.
        EXPECT_EQ(builtdata::Rows("vshared", "SELECT NOTXT FROM languages00 WHERE NOTXT = ? AND OrvexQVUMA = '1'", {key})
                      .size(),
                  1u)
            << key.toStdString();
        for (int language = 1; language <= 4; ++language) {
            // A table name cannot be a bound value, so the language number is put into the
            // statement and the key is bound. Blank texts are left out by the TRIM and count as
            // missing.
            const auto text = builtdata::Rows(
                "vshared", QString("SELECT LANGUE FROM languages0%1 WHERE NOTXT = ? AND TRIM(LANGUE) <> ''").arg(language),
                {key});
            EXPECT_EQ(text.size(), 1u) << key.toStdString() << " language " << language;
        }
    }
    // the description blocks of the unit's document: the unit by the program
    // key, its silencer, its filters and the external coil box
    for (const char* record : {"OrvexQVUMA", "SilencerGD", "OrvexQVUMA_GF", "HR_BAextZOV6"})
        EXPECT_EQ(builtdata::Rows("vshared", "SELECT MODEL FROM description00 WHERE MODEL = ? AND OrvexQVUMA = '1'",
                                  {record})
                      .size(),
                  1u)
            << record;
    for (const QString& model : Models()) {
        // An empty TAILLE means the option goes with every size; a NULL there would match neither
        // condition and drop the option.
        const auto options = builtdata::Rows(
            "vshared",
            "SELECT NUM, CODE FROM listeoptions00 WHERE OrvexQVUMA IS NOT NULL AND OrvexQVUMA <> '' AND "
            "(TAILLE = ? OR TAILLE = '')",
            {OptionListSize(model)});
        ASSERT_FALSE(options.empty()) << model.toStdString();
        QStringList codes;
        for (const auto& o : options) {
            codes << o[1].toString();
            for (int language = 1; language <= 4; ++language)
                EXPECT_EQ(builtdata::Rows("vshared",
                                          QString("SELECT LANGUE FROM listeoptions0%1 WHERE NUM = ? AND TRIM(LANGUE) <> ''")
                                              .arg(language),
                                          {o[0]})
                              .size(),
                          1u)
                    << o[1].toString().toStdString() << " language " << language;
        }
        // mid(5) leaves the size digits: "OVQVu08" gives "08" and so "QVU-SF08". Model codes with
        // a prefix of another length would break this.
        EXPECT_TRUE(codes.contains("QVU-SF" + model.mid(5))) << model.toStdString();  // its spare filter set
        EXPECT_TRUE(codes.contains("QVU-KITCA")) << model.toStdString();
    }
}

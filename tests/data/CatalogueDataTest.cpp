// Coherence of the rotary catalogue's data set: every model has its model,
// fan and component rows with a valid flow range, every drawing number the
// configuration window can compute has a picture that exists and loads,
// every article number it prices has its lines, and every text the program
// shows exists in the four languages.
#include "tests/data/BuiltDatabases.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

// Staging folder of the program's drawings.
const QString kDrawings = "/data/Drawings/OrvexWTcata";
// Program key of the option catalogue, the translation key tables, the
// components and the documentation files.
const QString kProgram = "OrvexWT";

struct Model {
    QString code, size;  // model code, size part of the side-view files
    int base;            // thousands part of its drawing and article numbers
    bool small;          // small-size group: round spigots, openings "ER"
    bool large;          // "OVWT18" and up: no 230 V heater, fan item 1 is "EBM"
};

// In the order of the flow-range chart (13 comes after 12, its size base
// after 16).
const std::vector<Model> kModels = {
    {"OVWT05", "05", 1000, true, false},   {"OVWT08", "05", 2000, true, false},
    {"OVWT10", "05", 3000, true, false},   {"OVWT12", "12", 4000, false, false},
    {"OVWT13", "12", 7000, false, false},  {"OVWT14", "12", 5000, false, false},
    {"OVWT16", "12", 6000, false, false},  {"OVWT18", "12", 8000, false, true},
    {"OVWT20", "12", 9000, false, true},   {"OVWT24", "12", 10000, false, true},
    {"OVWT26", "12", 11000, false, true},
};

using builtdata::Row;

std::vector<Row> rows(const QString& db, const QString& sql, const QVariantList& values = {})
{
    return builtdata::Rows(db, sql, values);
}

// Unit body: fan item (0 ZA, 1 the other make), pre-filter, post-heating item.
int BodyStep(int fan, bool prefilter, int heating)
{
    static const int steps[2][2][4] = {{{6, 10, 8, 38}, {7, 11, 9, 39}}, {{0, 4, 2, 32}, {1, 5, 3, 33}}};
    return steps[fan][prefilter ? 1 : 0][heating];
}

std::vector<int> BodyNumbers(const Model& m)
{
    std::vector<int> out;
    for (int left : {0, 12})
        for (int premium : {0, 100})
            for (int fan : {0, 1})
                for (bool prefilter : {false, true})
                    for (int heating = 0; heating < 4; ++heating)
                        out.push_back(m.base + left + premium + BodyStep(fan, prefilter, heating));
    return out;
}

struct Opening {
    int number;
    int item;   // 0 .. 7 of its group
    int duct;   // 0 Standard, 1 Slip Clamps, 2 Metu frame
    bool ecac;  // item 7 of a lower opening joined to an external box
};

// Every number an opening group can take: its code per item, the duct step
// and, on the items with a damper, the servo-motor step.
std::vector<Opening> OpeningNumbers(const Model& m)
{
    const std::array<std::array<int, 8>, 4> codes = {{{60, 66, 61, 65, 69, 62, 63, 67},
                                                      {70, 72, 73, 71, 79, 74, 75, 77},
                                                      {80, 82, 81, 83, 89, 84, 85, 87},
                                                      {90, 94, 91, 93, 99, 95, 96, 97}}};
    std::vector<Opening> out;
    for (size_t o = 0; o < codes.size(); ++o) {
        const bool lower = o == 0 || o == 2;  // AAF, PAF
        for (int item = 0; item < 8; ++item)
            for (int ecac = 0; ecac <= (item == 7 && lower ? 1 : 0); ++ecac)
                for (int duct = 0; duct < 3; ++duct)
                    for (int servo : {0, 20000, 40000}) {
                        if (servo && item != 2 && item != 3 && item != 6)
                            continue;
                        out.push_back({m.base + codes[o][item] + ecac + 100 * (duct + 1) + servo, item, duct,
                                       ecac == 1});
                    }
    }
    return out;
}

class CatalogueDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        builtdata::Open("cshared", testenv::BuiltProgramsDir() + "/Common Files/DatasVelmoraGroup.sqlite");
        builtdata::Open("cseries", testenv::BuiltProgramsDir() + "/OrvexWTcata/Datas/DatasOrvexWTcata.sqlite");
        for (const QFileInfo& f :
             QDir(testenv::SourceDir() + kDrawings).entryInfoList({"*.svg"}, QDir::Files))
            files_[f.completeBaseName().toLower()] = f.filePath();
    }

    static void TearDownTestSuite() { builtdata::Close({"cshared", "cseries"}); }

    // A picture named without extension, found without regard to case, that
    // the SVG renderer accepts.
    static bool PictureLoads(const QString& name)
    {
        auto [it, fresh] = loads_.try_emplace(name.toLower(), false);
        if (fresh) {
            const auto file = files_.find(name.toLower());
            it->second = file != files_.end() && QSvgRenderer(file->second).isValid();
        }
        return it->second;
    }

    static inline std::map<QString, QString> files_;
    static inline std::map<QString, bool> loads_;
};

TEST_F(CatalogueDataTest, EveryModelHasItsRowsForEachAirPathFanAndRotorWithAValidFlowRange)
{
    double previousMax = 0;
    for (const Model& m : kModels) {
        const std::string key = m.code.toStdString();
        const QString otherFan = m.large ? "EBM" : "VMG";
        for (const QString& flux : QStringList{"PULSION", "EXTRACTION"})
            for (const QString& fan : {QString("ZA"), otherFan})
                for (const QString& rotor : QStringList{"PREMIUM", "STANDARD"}) {
                    const std::string what = key + " " + flux.toStdString() + " " + fan.toStdString() + " "
                                             + rotor.toStdString();
                    const auto hr = rows("cseries",
                                         "SELECT MAPPING, DEBITMIN, DEBITMAX, CoteA, CoteB, CoteC, CoteD, CoteE, "
                                         "CoteF, CoteG, CoteH, CoteI, CoteJ, CoteK, CoteL FROM HR "
                                         "WHERE MODELE = ? AND FLUX = ? AND FANtype = ? AND ROTORtype = ?",
                                         {m.code, flux, fan, rotor});
                    ASSERT_EQ(hr.size(), 1u) << what;
                    for (int k = 3; k < 15; ++k)
                        EXPECT_GT(hr[0][k].toString().toInt(), 0) << what << " dimension " << k - 3;
                    const auto fanRow = rows("cshared",
                                             "SELECT GRAPHMIN, GRAPHMAX, debitlim FROM Fan_ecm WHERE CODEID = ?",
                                             {hr[0][0]});
                    ASSERT_EQ(fanRow.size(), 1u) << what;
                    bool ok[3] = {};
                    const int min = fanRow[0][0].toString().toInt(&ok[0]);
                    const int max = fanRow[0][1].toString().toInt(&ok[1]);
                    const int lim = fanRow[0][2].toString().toInt(&ok[2]);
                    ASSERT_TRUE(ok[0] && ok[1] && ok[2]) << what;
                    EXPECT_GT(min, 0) << what;
                    EXPECT_LT(min, lim) << what;
                    EXPECT_LE(lim, max) << what;
                    EXPECT_EQ(hr[0][1].toString().toInt(), min) << what;
                    EXPECT_EQ(hr[0][2].toString().toInt(), max) << what;
                }
        // the chart's bars grow from one model to the next
        const auto chart = rows("cseries",
                                "SELECT MAX(CAST(DEBITMAX AS FLOAT)) FROM HR WHERE MODELE = ? AND FLUX = 'PULSION'",
                                {m.code});
        EXPECT_GT(chart[0][0].toDouble(), previousMax) << key;
        previousMax = chart[0][0].toDouble();
    }
}

// Components the pressure-drop routines request: a velocity-bearing one
// without a free section would divide by zero.
TEST_F(CatalogueDataTest, EveryModelHasTheComponentsOfItsAirPaths)
{
    for (const Model& m : kModels) {
        QStringList codes = {"FILTREpul", "FILTREext", "preFILTREpul", "extFILTREpul", "KWout400"};
        if (!m.large)
            codes << "KWout230";
        for (const QString& place : QStringList{"tl", "bl", "tr", "br"})
            codes << "CT" + place << "MS" + place << "ER" + place;
        const double maxFlow =
            rows("cseries", "SELECT MAX(CAST(DEBITMAX AS FLOAT)) FROM HR WHERE MODELE = ?", {m.code})[0][0].toDouble();
        for (const QString& code : codes) {
            const std::string what = m.code.toStdString() + " " + code.toStdString();
            const auto found = rows("cshared",
                                    "SELECT a, b, H, L, qty, txt3, kw FROM singularites "
                                    "WHERE PGM = ? AND groupe = ? AND sing = ?",
                                    {kProgram, m.code, code});
            ASSERT_EQ(found.size(), 1u) << what;
            if (code.startsWith("MS") || code.startsWith("ER"))
                continue;
            const Row& s = found.front();
            const double section = s[2].toDouble() / 1000 * s[3].toDouble() / 1000 * std::max(1, s[4].toInt());
            ASSERT_GT(section, 0) << what;
            EXPECT_GT(s[0].toDouble(), 0) << what;
            EXPECT_GT(s[1].toDouble(), 0) << what;
            const double velocity = maxFlow / (section * 3600);
            EXPECT_GT(velocity, 1.0) << what;
            EXPECT_LT(velocity, 3.5) << what;
            if (code.contains("FILTRE")) {
                EXPECT_FALSE(s[5].toString().isEmpty()) << what << ": filter class";
            }
            if (code.startsWith("KWout")) {
                EXPECT_GT(s[6].toDouble(), 0) << what;
            }
        }
    }
}

TEST_F(CatalogueDataTest, EveryDrawingNumberTheWindowComputesHasAPictureThatLoads)
{
    auto expectPicture = [](int number, int zone, bool needsWidth) {
        const auto found = rows("cseries", "SELECT DESSIN, LARG FROM dessins WHERE NODESSIN = ? AND ZONE = ?",
                                {number, zone});
        ASSERT_EQ(found.size(), 1u) << number << " zone " << zone;
        EXPECT_TRUE(PictureLoads(found[0][0].toString())) << number << " zone " << zone << ": "
                                                           << found[0][0].toString().toStdString();
        if (needsWidth) {
            EXPECT_GT(found[0][1].toInt(), 0) << number << " zone " << zone;
        }
    };
    for (const Model& m : kModels) {
        for (int number : BodyNumbers(m))
            for (int zone = 0; zone <= 7; ++zone)
                expectPicture(number, zone, false);
        for (const Opening& o : OpeningNumbers(m))
            for (int zone : {0, 1})
                expectPicture(o.number, zone, true);
        for (int app = 0; app <= 4; ++app)
            expectPicture(m.base + 500 + app, 0, false);
        for (int item = 0; item <= 5; ++item) {
            expectPicture(m.base + 550 + item, 0, true);
            expectPicture(m.base + 560 + item, 0, true);
        }
        // the filter box's centre, with its mirrored picture for a Left unit
        expectPicture(m.base + 600, 0, false);
        const auto centre = rows("cseries", "SELECT DESSIN FROM dessins WHERE NODESSIN = ? AND ZONE = 0",
                                 {m.base + 600});
        ASSERT_EQ(centre.size(), 1u);
        EXPECT_TRUE(PictureLoads("i" + centre[0][0].toString())) << m.code.toStdString();
    }
    EXPECT_TRUE(PictureLoads("mswt"));
    EXPECT_TRUE(QFileInfo::exists(testenv::SourceDir() + kDrawings + "/logoFeldmo.png"));
}

// The side view stacks three layers named from the side, orientation, size,
// mounting and the accessory of each opening.
TEST_F(CatalogueDataTest, EverySideViewLayerOfAnOfferedAccessoryExists)
{
    const QStringList small = {"NONE", "SC", "ER"};
    const QStringList large = {"NONE", "SC", "MS", "MSSC", "MS30", "CT", "CTSC", "CTMS", "CTMSSC", "CTMS30", "ER"};
    for (const QString& side : QStringList{"D", "G"})
        for (const QString& orientation : QStringList{"", "i"})
            for (const QString& size : QStringList{"05", "12"}) {
                const QString view = side + orientation + size;
                for (const QString& mounting : QStringList{"", "VEX"})
                    EXPECT_TRUE(PictureLoads(view + mounting)) << (view + mounting).toStdString();
                // hoods only on the outdoor-air side: the left pair of a Right unit, the right pair of a Left one
                const bool outdoor = (side == "D") == orientation.isEmpty();
                for (const QString& layer : QStringList{"T_", "B_"}) {
                    QStringList codes = size == "05" ? small : large;
                    if (outdoor)
                        codes << "AU" << "AUCT";
                    // a lower opening joined to an external box: AAF of a Left unit, PAF of a Right one
                    if (layer == "B_" && !outdoor)
                        codes << "ECAc";
                    for (const QString& code : codes)
                        EXPECT_TRUE(PictureLoads(view + layer + code)) << (view + layer + code).toStdString();
                }
            }
}

TEST_F(CatalogueDataTest, EveryArticleNumberHasItsPriceLines)
{
    auto lines = [](const QString& model, int number) {
        return rows("cseries",
                    "SELECT CODEID, LIBELLE, PRIX, LONG, HAUT, POIDS FROM prix "
                    "WHERE (TYPEHR = ? OR TYPEHR = 'ALL') AND NODESSIN = ? ORDER BY rowid",
                    {model, number});
    };
    for (const Model& m : kModels) {
        const std::string key = m.code.toStdString();
        for (int left : {0, 12})
            for (int premium : {0, 100})
                for (int fan : {0, 1})
                    for (bool prefilter : {false, true})
                        for (int heating = 0; heating < 4; ++heating) {
                            const int number = m.base + left + premium + BodyStep(fan, prefilter, heating);
                            const auto unit = lines(m.code, number);
                            ASSERT_FALSE(unit.empty()) << key << " " << number;
                            // the first article code makes the quality-control code
                            const QString code = unit[0][0].toString();
                            EXPECT_EQ(code.size(), 6) << key << " " << number;
                            EXPECT_GT(unit[0][2].toDouble(), 0) << key << " " << number;
                            EXPECT_GT(unit[0][3].toInt(), 0) << key << " " << number << " length";
                            EXPECT_GT(unit[0][4].toInt(), 0) << key << " " << number << " height";
                            EXPECT_GT(unit[0][5].toDouble(), 0) << key << " " << number << " weight";
                            // the heater line carries its marker, no other line does
                            int water = 0, electric = 0;
                            for (const Row& r : unit) {
                                water += r[1].toString().contains("IBA");
                                electric += r[1].toString().contains("KW");
                            }
                            EXPECT_EQ(water, heating == 1 ? 1 : 0) << key << " " << number;
                            EXPECT_EQ(electric, heating >= 2 ? 1 : 0) << key << " " << number;
                            EXPECT_EQ(rows("cseries", "SELECT TYPOLOGIE FROM CertifLOT6 WHERE CODEID = ?", {code})
                                          .size(),
                                      1u)
                                << code.toStdString();
                            EXPECT_EQ(rows("cseries", "SELECT REND1 FROM CertifPEB WHERE CODEID = ?", {code}).size(),
                                      1u)
                                << code.toStdString();
                        }
        for (const Opening& o : OpeningNumbers(m)) {
            // "none" (Standard and Metu frame on item 0, item 7 everywhere) has no article
            const bool none = o.item == 7 || (o.item == 0 && o.duct != 1);
            const auto found = lines(m.code, o.number);
            EXPECT_EQ(found.empty(), none) << key << " " << o.number;
            for (const Row& r : found) {
                EXPECT_EQ(r[0].toString().size(), 6) << key << " " << o.number;
                EXPECT_GT(r[2].toDouble(), 0) << key << " " << o.number;
                EXPECT_GT(r[3].toInt(), 0) << key << " " << o.number << " length";
                EXPECT_GT(r[4].toInt(), 0) << key << " " << o.number << " height";
            }
        }
        std::vector<int> boxNumbers = {997, 999, 998, 509, 600};
        for (int k = 0; k <= 4; ++k)
            boxNumbers.insert(boxNumbers.end(), {500 + k, 510 + k});
        for (int k = 1; k <= 5; ++k)
            boxNumbers.insert(boxNumbers.end(), {550 + k, 560 + k});
        for (int offset : boxNumbers) {
            const auto found = lines(m.code, m.base + offset);
            ASSERT_FALSE(found.empty()) << key << " " << m.base + offset;
            if (offset == 509 || offset == 551 || offset == 552) {
                // the box page reads the casing's and the flexible connection's height and width
                const auto dims = rows("cseries", "SELECT HAUT, LARG FROM prix WHERE TYPEHR = ? AND NODESSIN = ?",
                                       {m.code, m.base + offset});
                EXPECT_GT(dims[0][0].toInt(), 0) << key << " " << m.base + offset;
                EXPECT_GT(dims[0][1].toInt(), 0) << key << " " << m.base + offset;
            }
        }
        EXPECT_FALSE(lines(m.code, 100000).empty()) << key << " mounting kit";
        EXPECT_FALSE(lines(m.code, 100001).empty()) << key << " valve kit";
    }
}

TEST_F(CatalogueDataTest, EveryOptionAndDocumentOfTheProgramIsThere)
{
    for (const Model& m : kModels) {
        const QString taille = QString::number(m.code.right(2).toInt());
        const auto options = rows("cshared",
                                  "SELECT ID, PRIX FROM listeoptions00 WHERE OrvexWT IS NOT NULL AND OrvexWT <> '' "
                                  "AND (TAILLE = ? OR TAILLE = '')",
                                  {taille});
        EXPECT_GT(options.size(), 2u) << m.code.toStdString();
        bool control = false;
        for (const Row& o : options) {
            control = control || o[0].toString() == "372194";
            bool ok = false;
            EXPECT_GT(o[1].toString().replace(',', '.').toDouble(&ok), 0) << o[0].toString().toStdString();
            EXPECT_TRUE(ok) << o[0].toString().toStdString();
        }
        EXPECT_TRUE(control) << m.code.toStdString();
        for (int language = 1; language <= 4; ++language)
            EXPECT_FALSE(rows("cshared",
                              "SELECT FICHIERPDF FROM Documentation WHERE PGM = ? AND "
                              "((MODELE IS NULL) OR (MODELE = '') OR (MODELE = ?)) AND "
                              "((LANGUEID = 0) OR (LANGUEID = ?)) ORDER BY MODELE DESC, LANGUEID DESC",
                              {kProgram, m.code, language})
                             .empty())
                << m.code.toStdString() << " " << language;
    }
}

// Every data sheet the documentation table names for the two catalogue
// programs lies in the program's folder Cata as a whole PDF, so that the
// offer's copy beside its PDF is made for every model and language, and
// readers find its pages.
TEST_F(CatalogueDataTest, EveryDocumentationFileIsAPdfOfTheProgramsFolder)
{
    const struct {
        QString pgm, program;
    } programs[] = {{kProgram, "OrvexWTcata"}, {"OrvexQVN", "OrvexQVNcata"}};
    for (const auto& p : programs) {
        const auto files = rows("cshared", "SELECT DISTINCT FICHIERPDF FROM Documentation WHERE PGM = ?", {p.pgm});
        EXPECT_FALSE(files.empty()) << p.pgm.toStdString();
        for (const Row& r : files) {
            const QString path = testenv::BuiltProgramsDir() + "/" + p.program + "/Cata/" + r[0].toString();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray pdf = f.readAll();
            EXPECT_TRUE(pdf.startsWith("%PDF-")) << path.toStdString();
            EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << path.toStdString();
            // The cross-reference table lies where the trailer says.
            const qsizetype at = pdf.lastIndexOf("startxref");
            ASSERT_GE(at, 0) << path.toStdString();
            const int xref = pdf.mid(at + 9).trimmed().split('\n').value(0).toInt();
            EXPECT_TRUE(pdf.mid(xref).startsWith("xref")) << path.toStdString();
        }
    }
}

// Keys that only the rotary program shows carry all four languages; the keys
// it shares with the Plafo series carry at least the English one (their
// other languages are the shared translation pass's).
TEST_F(CatalogueDataTest, EveryTextOfTheProgramIsTranslated)
{
    struct Family {
        QString name, key;
    };
    for (const Family& f : {Family{"languages", "NOTXT"}, Family{"description", "MODEL"},
                            Family{"listeoptions", "NUM"}}) {
        const auto keys = rows("cshared", QString("SELECT %1, PlafoQV FROM %2 WHERE OrvexWT <> ''")
                                              .arg(f.key, f.name + "00"));
        ASSERT_FALSE(keys.empty()) << f.name.toStdString();
        for (const Row& k : keys) {
            const bool own = k[1].toString().isEmpty();
            for (int language = 1; language <= (own ? 4 : 1); ++language) {
                const auto text = rows("cshared", QString("SELECT LANGUE FROM %1 WHERE %2 = ?")
                                                      .arg(f.name + QString::number(language).rightJustified(2, '0'),
                                                           f.key),
                                       {k[0]});
                EXPECT_TRUE(!text.empty() && !text[0][0].toString().isEmpty())
                    << f.name.toStdString() << " " << k[0].toString().toStdString() << " language " << language;
            }
        }
    }
    // the keys the configuration window builds its captions from
    for (const QString& key : QStringList{"txt0716", "txt0519", "txt0791", "txt0830", "txt0841", "txt0844", "txt0875",
                               "txt0917", "txt0888"})
        EXPECT_EQ(rows("cshared", "SELECT NOTXT FROM languages00 WHERE NOTXT = ? AND OrvexWT = '1'", {key}).size(),
                  1u)
            << key.toStdString();
}

}  // namespace

// The shared option catalogue: the parts of a rotary unit's sizes ("WT-..."
// spare filters) go to the rotary-wheel programs only and a plate unit's
// ("QVU-...") to the plate programs only; the catalogue family's controls
// (the room control the picker proposes) go to both.
TEST_F(CatalogueDataTest, RotaryAndPlatePartsOfTheSharedCatalogueStayWithTheirUnits)
{
    const QStringList rotary = {"OrvexWT", "OrvexWTUMA", "LirenaWTUMA"};
    const QStringList plate = {"OrvexQVN", "OrvexQVUMA", "OrvexZH", "LirenaQVUMA", "LirenaQVDOVI"};
    struct Family {
        QString prefix;
        QStringList others;
    };
    for (const Family& f : {Family{"WT-", plate}, Family{"QVU-", rotary}}) {
        EXPECT_FALSE(rows("cshared", "SELECT NUM FROM listeoptions00 WHERE CODE LIKE ? AND TAILLE <> ''",
                          {f.prefix + "%"})
                         .empty());
        for (const QString& program : f.others) {
            const auto flagged = rows("cshared", QString("SELECT CODE FROM listeoptions00 WHERE CODE LIKE ? AND "
                                                         "TAILLE <> '' AND %1 IS NOT NULL AND %1 <> ''")
                                                     .arg(program),
                                      {f.prefix + "%"});
            EXPECT_TRUE(flagged.empty()) << program.toStdString() << " " << flagged.front()[0].toString().toStdString();
        }
    }
    for (const QString& program : rotary + plate)
        EXPECT_EQ(rows("cshared", QString("SELECT NUM FROM listeoptions00 WHERE ID = '372194' AND "
                                          "%1 IS NOT NULL AND %1 <> ''")
                                      .arg(program))
                      .size(),
                  1u)
            << program.toStdString();
}

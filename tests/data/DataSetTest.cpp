// Consistency of the built sample data set: the tables and columns the
// programs read, translations of the series, models with their components,
// fans, prices and pictures, the noise-rating curves and the drawings.
#include "tests/data/BuiltDatabases.h"
#include "framework/numbers/Numbers.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <string_view>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

using builtdata::Row;

// Key of the translation fixture that is marked for the series but has no
// text in any language (the lookup must give an empty text for it).
const QString kKeyWithoutText = "txt0999";

class DataSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        builtdata::Open("shared", testenv::BuiltProgramsDir() + "/Common Files/DatasVelmoraGroup.sqlite");
        builtdata::Open("series", testenv::BuiltProgramsDir() + "/PlafoQV/Datas/DatasPlafoQV.sqlite");
    }

    static void TearDownTestSuite() { builtdata::Close({"shared", "series"}); }

    static std::vector<Row> rows(const QString& db, const QString& sql, const QVariantList& values = {})
    {
        return builtdata::Rows(db, sql, values);
    }

    static QStringList column(const QString& db, const QString& sql, const QVariantList& values = {})
    {
        QStringList out;
        for (const Row& r : rows(db, sql, values))
            out << r.value(0).toString();
        return out;
    }

    static QStringList models() { return column("series", "SELECT MODELE FROM HR ORDER BY MODELE"); }
};

QStringList numbered(const QString& prefix, int count, int width)
{
    QStringList out;
    for (int k = 1; k <= count; ++k)
        out << prefix + QString::number(k).rightJustified(width, '0');
    return out;
}

// Linear interpolation over points sorted by x; nothing outside their range.
std::optional<double> interpolate(const std::vector<std::pair<double, double>>& points, double x)
{
    for (size_t i = 1; i < points.size(); ++i) {
        const auto& [x1, y1] = points[i - 1];
        const auto& [x2, y2] = points[i];
        if (x1 <= x && x <= x2)
            return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    }
    return std::nullopt;
}

TEST_F(DataSetTest, TablesAndColumnsThatTheProgramsReadExist)
{
    struct Table {
        QString db, name;
        QStringList columns;
    };
    std::vector<Table> tables = {
        {"shared", "languages00", {"NOTXT", "PlafoQV"}},
        {"shared", "description00", {"MODEL", "PlafoQV"}},
        {"shared", "listeoptions00", {"NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE",
                                      "BAT", "TAILLE", "TYPE", "PlafoQV", "MONTE"}},
        {"shared", "absorption00", {"NUM", "ALPHA"}},
        {"shared", "livraison00", {"ID"}},
        {"shared", "payement00", {"ID"}},
        {"shared", "Fan_ecm", QStringList{"CODEID", "LIBELLE", "MOTEUR", "MOTOR", "TEST", "SECT_H", "SECT_L",
                                          "TYPEAD", "BLADES", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX",
                                          "debitlim", "CALIB_PROT", "TENSION"}
                                   + numbered("M3H_", 15, 2) + numbered("PSTAT_", 15, 2)
                                   + numbered("RPM_", 15, 2) + numbered("WATT_", 15, 2)},
        {"shared", "devise", {"DEVISE", "TAUX", "COEFF", "DECIMALES"}},
        {"shared", "CourbesNR", {"NR", "N63", "N125", "N250", "N500", "N1000", "N2000", "N4000", "N8000"}},
        {"shared", "AD", QStringList{"TYPEAD", "RPM"} + numbered("M3_", 15, 1) + numbered("P", 15, 1)
                             + numbered("NSTAT", 15, 1)},
        {"shared", "NstatRPMZOV", QStringList{"MOTEUR"} + numbered("RPM", 10, 1) + numbered("N", 10, 1)},
        {"shared", "WabsCosPhi", numbered("WABS_", 10, 2) + numbered("COSPHI_", 10, 2)},
        {"shared", "RoomConfig", {"NUM", "ROOM", "DIRECT"}},
        {"shared", "Traductions", {"LANGUEID", "LANGUE", "INSTALLMANUALID"}},
        {"shared", "batterie", {"BA_TYPE", "CODEID", "GEOMETRY", "ROWSMAT", "FINSPACING", "FINMAT", "HEADER_MAT",
                                "HEADER_TYP", "FREETUBES", "BA_L", "BA_H", "ROWS", "CIRCUITS"}},
        {"shared", "singularites", {"IDSING", "PGM", "groupe", "sing", "a", "b", "c", "d", "H", "L", "P", "qty",
                                    "dia", "txt1", "txt2", "txt3", "dim_ext", "kw", "COTEA", "COTEB", "COTEC",
                                    "COTED", "COTEE", "COTEF", "COTEG", "COTEH"}},
        {"series", "HR", {"MODELE", "JKV", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext"}},
        {"series", "dessins", {"TYPEHR", "NODESSIN", "ZONE", "DESSIN", "LARG"}},
        {"series", "prix", {"TYPEHR", "NODESSIN", "CODEID", "LIBELLE", "CONSEIL", "PRIX", "LONG", "LARG", "HAUT",
                            "POIDS", "DELAImin", "Monte"}},
        {"series", "options", {"ID", "CODE", "LANGUE", "PRIXDEV", "NET", "QTY", "BASE", "URL", "NUM", "MONTE"}},
        {"series", "AlimKW", {"TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2",
                              "AlimProt2"}},
        {"series", "CertifLOT6", {"CODEID", "TYPEHR", "TYPOLOGIE"}},
        {"series", "CertifPEB", {"CODEID", "TYPE_SYST_VENT", "WmaxFANS", "Labo"}},
    };
    // the text tables of the six translation families, languages 1 to 4
    const std::map<QString, QStringList> families = {
        {"languages", {"NOTXT", "LANGUE"}},      {"description", {"MODEL", "LANGUE"}},
        {"listeoptions", {"NUM", "LANGUE", "URL"}}, {"absorption", {"NUM", "LANGUE"}},
        {"livraison", {"ID", "LANGUE"}},         {"payement", {"ID", "LANGUE"}},
    };
    for (const auto& [family, columns] : families)
        for (int n = 1; n <= 4; ++n)
            tables.push_back({"shared", family + QString::number(n).rightJustified(2, '0'), columns});

    for (const Table& t : tables) {
        const QSqlRecord record = QSqlDatabase::database(t.db).record(t.name);
        EXPECT_FALSE(record.isEmpty()) << "missing table " << t.name.toStdString();
        for (const QString& c : t.columns)
            EXPECT_TRUE(record.contains(c)) << t.name.toStdString() << "." << c.toStdString();
    }
}

TEST_F(DataSetTest, EveryKeyOfTheSeriesHasAnEnglishText)
{
    struct Family {
        QString name, key;
    };
    for (const Family& f : {Family{"languages", "NOTXT"}, Family{"description", "MODEL"},
                            Family{"listeoptions", "NUM"}}) {
        const QStringList untranslated = column(
            "shared", QString("SELECT k.%3 FROM %1 k LEFT JOIN %2 t ON t.%3 = k.%3 "
                              "WHERE k.PlafoQV <> '' AND (t.LANGUE IS NULL OR t.LANGUE = '')")
                          .arg(f.name + "00", f.name + "01", f.key));
        const QStringList expected = f.name == "languages" ? QStringList{kKeyWithoutText} : QStringList{};
        EXPECT_EQ(untranslated, expected) << f.name.toStdString();
    }
    // the lookup tests need a key that another program uses only
    EXPECT_FALSE(column("shared", "SELECT NOTXT FROM languages00 WHERE PlafoQV IS NULL OR PlafoQV = ''").isEmpty());
}

// The programs show every text in the user's language: a key a program uses
// needs a text in English, French, Dutch and German (a missing one shows the
// English text on a French screen). The programs' series columns are those of
// languages00; the families without series columns are used whole.
TEST_F(DataSetTest, EveryKeyAProgramUsesHasATextInTheFourLanguages)
{
    QStringList programs;
    const QSqlRecord keyTable = QSqlDatabase::database("shared").record("languages00");
    for (int i = 0; i < keyTable.count(); ++i)
        if (keyTable.fieldName(i) != "NOTXT")
            programs << keyTable.fieldName(i);
    ASSERT_FALSE(programs.isEmpty());

    struct Family {
        QString name, key;
        bool bySeries;
    };
    const std::vector<Family> families = {
        {"languages", "NOTXT", true},   {"description", "MODEL", true}, {"listeoptions", "NUM", true},
        {"absorption", "NUM", false},   {"livraison", "ID", false},     {"payement", "ID", false},
    };
    const QStringList languages = {"English", "French", "Dutch", "German"};
    std::map<QString, QStringList> missing;  // "family key" -> languages without a text
    for (const Family& f : families) {
        const QSqlRecord record = QSqlDatabase::database("shared").record(f.name + "00");
        QStringList marks;
        for (const QString& program : programs)
            if (f.bySeries && record.contains(program))
                marks << QString("k.%1 <> ''").arg(program);
        QString used = marks.isEmpty() ? QString("1") : "(" + marks.join(" OR ") + ")";
        if (f.name == "languages")
            used += QString(" AND k.NOTXT <> '%1'").arg(kKeyWithoutText);
        EXPECT_FALSE(column("shared", QString("SELECT k.%1 FROM %2 k WHERE %3").arg(f.key, f.name + "00", used))
                         .isEmpty())
            << f.name.toStdString();
        for (int n = 1; n <= 4; ++n) {
            const QString table = f.name + QString::number(n).rightJustified(2, '0');
            for (const QString& key :
                 column("shared", QString("SELECT k.%1 FROM %2 k LEFT JOIN %3 t ON t.%1 = k.%1 "
                                          "WHERE %4 AND (t.LANGUE IS NULL OR TRIM(t.LANGUE) = '') ORDER BY k.%1")
                                      .arg(f.key, f.name + "00", table, used)))
                missing[f.name + " " + key] << languages[n - 1];
        }
    }
    QStringList report;
    for (const auto& [key, langs] : missing)
        report << key + ": " + langs.join(", ");
    EXPECT_TRUE(report.isEmpty()) << report.size() << " keys lack texts:\n" << report.join("\n").toStdString();
}

// The option picker lists a program's rows of the model's size and those of
// every size, and proposes an article by its number: one article marked
// twice for a size (a row of that size, or of every size, beside another)
// is listed, proposed and priced twice, with nothing to tell the rows apart.
TEST_F(DataSetTest, EveryProgramOffersAnArticleOncePerSize)
{
    // Every column but the row's own is a program's.
    const QStringList own = {"NUM", "ID",  "CODE", "PRIX", "NET",    "FAN",  "MODELE",
                             "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE"};
    const QSqlRecord options = QSqlDatabase::database("shared").record("listeoptions00");
    int programs = 0;
    for (int i = 0; i < options.count(); ++i) {
        const QString program = options.fieldName(i);
        if (own.contains(program))
            continue;
        ++programs;
        SCOPED_TRACE(program.toStdString());
        const std::vector<Row> twice =
            rows("shared", QString("SELECT a.ID, a.NUM, b.NUM FROM listeoptions00 a JOIN listeoptions00 b "
                                   "ON a.ID = b.ID AND a.NUM < b.NUM "
                                   "AND (a.TAILLE = b.TAILLE OR a.TAILLE = '' OR b.TAILLE = '') "
                                   "WHERE a.\"%1\" <> '' AND b.\"%1\" <> '' ORDER BY a.ID")
                               .arg(program));
        QStringList report;
        for (const Row& r : twice)
            report << QString("%1 (rows %2 and %3)").arg(r.value(0).toString(), r.value(1).toString(),
                                                         r.value(2).toString());
        EXPECT_TRUE(report.isEmpty()) << report.join(", ").toStdString();
    }
    EXPECT_GE(programs, 15);
}

// A program reads only the keys marked in its column: the menu windows and
// messages that every selection program shares need their keys marked in
// every column, or their captions come up empty (or in English). The
// launcher has none of these windows, but it reads the price settings and
// tells their notices too.
TEST_F(DataSetTest, TheWindowsEveryProgramSharesHaveTheirTextsInEveryProgram)
{
    const std::vector<std::pair<const char*, QStringList>> shared = {
        {"company", {"txt0030", "txt0031", "txt0992"}},
        {"currency", {"txt0033", "txt0034", "txt0035", "txt0036", "txt0980", "txt0991"}},
        {"flow unit and mark-up", {"txt0718", "txt0790", "txt0811"}},
        {"translation editor", {"txt0633", "txt0635", "txt0636", "txt0637", "txt0641", "txt1058", "txt1065"}},
        {"refused keys", {"txt1300", "txt1301"}},
        {"settings notices", {"txt1302", "txt1450", "txt1451", "txt1454", "txt1600", "txt1601"}},
    };
    const QSqlRecord keyTable = QSqlDatabase::database("shared").record("languages00");
    for (int i = 0; i < keyTable.count(); ++i) {
        const QString program = keyTable.fieldName(i);
        if (program == "NOTXT")
            continue;
        const bool launcher = program == "VelmoraDigitalCatalog";
        const QStringList marked =
            column("shared", QString("SELECT NOTXT FROM languages00 WHERE \"%1\" <> ''").arg(program));
        for (const auto& [window, keys] : shared)
            if (!launcher || std::string_view(window) == "settings notices") {
                for (const QString& key : keys)
                    EXPECT_TRUE(marked.contains(key))
                        << program.toStdString() << ", " << window << ": " << key.toStdString();
            }
    }
}

// A description is printed line by line beside the others of the offer: a
// translation with fewer or more lines than the English text has lost or
// split a line.
TEST_F(DataSetTest, EveryDescriptionHasTheLinesOfTheEnglishText)
{
    for (int n = 2; n <= 4; ++n) {
        const QString table = "description" + QString::number(n).rightJustified(2, '0');
        for (const Row& r : rows("shared", QString("SELECT e.MODEL, e.LANGUE, t.LANGUE FROM description01 e "
                                                   "JOIN %1 t ON t.MODEL = e.MODEL")
                                               .arg(table)))
            EXPECT_EQ(r[2].toString().count('\n'), r[1].toString().count('\n'))
                << table.toStdString() << " " << r[0].toString().toStdString();
    }
}

TEST_F(DataSetTest, EveryModelHasAValidFlowRange)
{
    for (const Row& r : rows("series", "SELECT MODELE, DEBITMIN, DEBITMAX FROM HR")) {
        bool okMin = false, okMax = false;
        const int min = r[1].toString().toInt(&okMin);
        const int max = r[2].toString().toInt(&okMax);
        EXPECT_TRUE(okMin && okMax) << r[0].toString().toStdString();
        EXPECT_GT(min, 0) << r[0].toString().toStdString();
        EXPECT_LT(min, max) << r[0].toString().toStdString();
    }
}

// The pressure-drop routine reads these components for a model; a missing row
// gives zero coefficients and, for the velocity-bearing ones, a division by a
// zero free section.
TEST_F(DataSetTest, EveryModelHasTheComponentsThePressureDropRoutineReads)
{
    const QStringList velocityBearing = {"INTERNE", "FILTREpul", "FILTREext", "KWin", "KWout"};
    for (const Row& model : rows("series", "SELECT MODELE, DEBITMAX FROM HR")) {
        const QString key = model[0].toString();
        QStringList codes = {"INTERNE", "FILTREpul", "FILTREext", "ER", "SR"};
        if (key.contains("OUT"))
            codes << "AU" << "VK";
        if (key.startsWith("300T ") || key.startsWith("400T "))
            codes << "KWin" << "KWout";
        for (const QString& code : codes) {
            const auto found = rows("shared",
                                    "SELECT a, b, c, H, L, qty FROM singularites "
                                    "WHERE PGM = 'PlafoQV' AND groupe = ? AND sing = ?",
                                    {key, code});
            ASSERT_EQ(found.size(), 1u) << key.toStdString() << " " << code.toStdString();
            if (!velocityBearing.contains(code))
                continue;
            const Row& s = found.front();
            const int qty = code == "INTERNE" || code.startsWith("FILTRE") ? s[5].toInt() : 1;
            const double section = s[3].toDouble() / 1000 * s[4].toDouble() / 1000 * qty;
            ASSERT_GT(section, 0) << key.toStdString() << " " << code.toStdString();
            EXPECT_GT(s[0].toDouble(), 0) << key.toStdString() << " " << code.toStdString();
            EXPECT_GT(s[1].toDouble(), 0) << key.toStdString() << " " << code.toStdString();
            const double velocity = model[1].toString().toDouble() / (section * 3600);
            EXPECT_GT(velocity, 0.5) << key.toStdString() << " " << code.toStdString();
            EXPECT_LT(velocity, 3.5) << key.toStdString() << " " << code.toStdString();
        }
    }
}

// The fan window rates a duty point only when the flow lies inside the
// tabulated curve and the speed inside the motor's efficiency table.
TEST_F(DataSetTest, EveryModelHasAFanWhoseCurveReachesItsMaximumFlow)
{
    for (const Row& model : rows("series", "SELECT MODELE, DEBITMIN, DEBITMAX, MAPPING FROM HR")) {
        const std::string key = model[0].toString().toStdString();
        const double min = model[1].toString().toDouble();
        const double max = model[2].toString().toDouble();
        const auto fan = rows("shared", "SELECT * FROM Fan_ecm WHERE CODEID = ?", {model[3]});
        ASSERT_EQ(fan.size(), 1u) << key;
        const QSqlRecord names = QSqlDatabase::database("shared").record("Fan_ecm");
        auto field = [&](const QString& name) { return fan.front().value(names.indexOf(name)).toString(); };

        std::vector<std::pair<double, double>> pressure;
        double lowestSpeed = 1e9, highestSpeed = 0;
        for (int k = 1; k <= 15; ++k) {
            const QString n = QString::number(k).rightJustified(2, '0');
            pressure.emplace_back(field("M3H_" + n).toDouble(), field("PSTAT_" + n).toDouble());
            lowestSpeed = std::min(lowestSpeed, field("RPM_" + n).toDouble());
            highestSpeed = std::max(highestSpeed, field("RPM_" + n).toDouble());
        }
        EXPECT_TRUE(std::is_sorted(pressure.begin(), pressure.end())) << key;
        EXPECT_LT(pressure.front().first, min) << key;
        const auto atMax = interpolate(pressure, max);
        ASSERT_TRUE(atMax.has_value()) << key;
        EXPECT_GT(*atMax, 0) << key;

        const auto motor = rows("shared", "SELECT RPM1, RPM10 FROM NstatRPMZOV WHERE MOTEUR = ?", {field("MOTEUR")});
        ASSERT_EQ(motor.size(), 1u) << key;
        EXPECT_LT(motor.front()[0].toString().toDouble(), lowestSpeed * min / pressure.back().first) << key;
        EXPECT_GE(motor.front()[1].toString().toDouble(), highestSpeed) << key;
        EXPECT_EQ(column("shared", "SELECT TYPEAD FROM AD WHERE TYPEAD = ?", {field("TYPEAD")}).size(), 1) << key;
    }
}

// A fan's electrical power covers the air power it delivers at every point
// of its curve: a fan rated above 100 % efficiency is a data fault that the
// selections would pass on as a plausible answer.
TEST_F(DataSetTest, EveryEcFanDrawsMorePowerThanItGivesTheAir)
{
    const QSqlRecord names = QSqlDatabase::database("shared").record("Fan_ecm");
    for (const Row& fan : rows("shared", "SELECT * FROM Fan_ecm")) {
        auto field = [&](const QString& name) { return fan.value(names.indexOf(name)).toString(); };
        const std::string code = field("CODEID").toStdString();
        for (int k = 1; k <= 15; ++k) {
            const QString n = QString::number(k).rightJustified(2, '0');
            bool flowOk = false, pressureOk = false, powerOk = false;
            const double flow = field("M3H_" + n).toDouble(&flowOk);
            const double pressure = field("PSTAT_" + n).toDouble(&pressureOk);
            const double power = field("WATT_" + n).toDouble(&powerOk);
            if (!flowOk || !pressureOk || !powerOk)
                continue;  // a curve shorter than 15 points
            EXPECT_GT(power, flow / 3600.0 * pressure) << code << " point " << k;
        }
    }
}

// The fan curves are text columns that the programs read with the decimal
// comma: a point there would be read as another number, not refused.
TEST_F(DataSetTest, FanCurvePointsAreWrittenWithTheDecimalComma)
{
    const QSqlRecord names = QSqlDatabase::database("shared").record("Fan_ecm");
    for (const Row& fan : rows("shared", "SELECT * FROM Fan_ecm")) {
        auto field = [&](const QString& name) { return fan.value(names.indexOf(name)).toString(); };
        for (const char* group : {"M3H_", "PSTAT_", "RPM_", "WATT_", "AMP_"})
            for (int k = 1; k <= 15; ++k) {
                const QString column = group + QString::number(k).rightJustified(2, '0');
                EXPECT_FALSE(field(column).contains('.')) << field("CODEID").toStdString() << " " << column.toStdString();
            }
    }
}

// The configuration window needs the unit's price row (its 6-digit article
// code makes the quality-control code) and the picture of zone 0.
TEST_F(DataSetTest, EveryModelHasItsUnitArticleAndPicture)
{
    for (const QString& key : models()) {
        const QStringList codes =
            column("series", "SELECT CODEID FROM prix WHERE TYPEHR = ? AND NODESSIN = 10", {key});
        ASSERT_FALSE(codes.isEmpty()) << key.toStdString();
        EXPECT_EQ(codes.front().size(), 6) << key.toStdString();
        EXPECT_EQ(column("series", "SELECT DESSIN FROM dessins WHERE TYPEHR = ? AND NODESSIN = 10 AND ZONE = 0",
                         {key}).size(),
                  1)
            << key.toStdString();
    }
}

// Every ecodesign information row has the figures its sheet prints: the
// residential units their specific power input, the three specific energy
// consumptions and the energy class of the average one; the non-residential
// units their nominal flow, power and internal SFP, and the bidirectional
// ones their thermal efficiency.
TEST_F(DataSetTest, EveryEcodesignRowHasTheFiguresOfItsSheet)
{
    // The classes by specific energy consumption, average climate (kWh/(m².a)).
    const auto classOf = [](double sec) -> QString {
        const std::pair<double, const char*> upper[] = {{-42, "A+"}, {-34, "A"}, {-26, "B"}, {-23, "C"},
                                                        {-20, "D"}, {-10, "E"}, {0, "F"}};
        for (const auto& [limit, name] : upper)
            if (sec < limit)
                return name;
        return "G";
    };
    for (const char* program : {"PlafoQV", "OrvexZHYK", "ToviraQV", "Kelto", "OrvexWTcata", "Kvadra", "Femo"}) {
        const QString db = QString("lot6") + program;
        builtdata::Open(db, testenv::BuiltProgramsDir() + "/" + program + "/Datas/Datas" + program + ".sqlite");
        int residential = 0;
        for (const Row& r : rows(db, "SELECT TYPEHR, TYPOLOGIE, SPI, SECfr, SECmoy, SECch, CLASSEenergetique, "
                                     "RENDTHERM, DEBITnominal, PUISSANCEelecABS, SFPINT FROM CertifLOT6")) {
            SCOPED_TRACE(QString("%1 %2").arg(program, r.value(0).toString()).toStdString());
            const QString typology = r.value(1).toString();
            std::vector<int> required;
            if (typology == "txt0747" || typology == "txt0748") {
                ++residential;
                required = {2, 3, 4, 5, 6};
            } else if (typology == "txt0745")
                required = {7, 8, 9, 10};
            else if (typology == "txt0746")
                required = {8, 9, 10};  // unidirectional: no heat recovery
            for (int column : required)
                EXPECT_FALSE(r.value(column).toString().isEmpty()) << column;
            if (!required.empty() && required.front() == 2) {
                const std::optional<double> cold = num::TryStrToFloat(r.value(3).toString());
                const std::optional<double> average = num::TryStrToFloat(r.value(4).toString());
                const std::optional<double> warm = num::TryStrToFloat(r.value(5).toString());
                ASSERT_TRUE(cold && average && warm);
                EXPECT_TRUE(*cold < *average && *average < *warm);
                EXPECT_EQ(r.value(6).toString(), classOf(*average));
            }
        }
        builtdata::Close({db.toLatin1().constData()});
        if (QString(program) == "OrvexZHYK" || QString(program) == "ToviraQV") {
            EXPECT_GT(residential, 0) << program;
        }
    }
}

TEST_F(DataSetTest, NoiseRatingCurvesRiseWithTheRatingInEveryBand)
{
    const auto curves = rows("shared", "SELECT N63, N125, N250, N500, N1000, N2000, N4000, N8000 FROM CourbesNR "
                                       "ORDER BY CAST(NR AS INTEGER)");
    ASSERT_GE(curves.size(), 2u);
    for (size_t i = 1; i < curves.size(); ++i)
        for (int band = 0; band < 8; ++band)
            EXPECT_LT(curves[i - 1][band].toString().toDouble(), curves[i][band].toString().toDouble())
                << "curve " << i << " band " << band;
}

TEST_F(DataSetTest, EveryNamedDrawingExistsAndLoads)
{
    // What the program finds: its own drawings and the shared ones.
    const QDir drawings(testenv::BuiltProgramsDir() + "/PlafoQV/Drawings");
    std::map<QString, QString> files;  // lower-case base name -> path
    for (const QFileInfo& f : drawings.entryInfoList({"*.svg"}, QDir::Files))
        files[f.completeBaseName().toLower()] = f.filePath();

    const QStringList names = column("series", "SELECT DISTINCT DESSIN FROM dessins")
                              + column("shared", "SELECT DISTINCT ROOM FROM RoomConfig");
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const auto it = files.find(name.toLower());
        ASSERT_NE(it, files.end()) << name.toStdString();
        EXPECT_TRUE(QSvgRenderer(it->second).isValid()) << name.toStdString();
    }
}

}  // namespace

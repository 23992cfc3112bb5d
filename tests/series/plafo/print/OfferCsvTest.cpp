// The CSV pair of an offer: header, line ends and code page, one line per
// piece, the option file and the stale one, the ordering ids by date.
#include "tests/series/plafo/print/OfferFixture.h"

#include "printing/AnsiText.h"
#include "printing/OfferCsv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace printing;
using namespace plafo::print;

namespace {

// An unreadable file yields "<missing>" instead of empty bytes, so a comparison can tell a file
// that was never written from one written empty.
QByteArray Read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT_TRUE leaves only this helper: the failure is recorded, but the calling test runs
// on.
void Write(const QString& file, const QByteArray& data)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

MyAccessories Accessory(const QString& id, const QString& qty, const QString& libelle, const QString& monte = "0")
{
    MyAccessories a;
    a.id = id;
    a.quantite = qty;
    a.libelle = libelle;
    a.monte = monte;
    return a;
}

// Replaces the price grids that OfferFixture computes from the data set with fixed lines, so that
// the expected bytes can be spelled out in the tests.
struct CsvFixture : OfferFixture {
    // The path has no extension; the export appends "_IdBase.csv" and "_IdOption.csv" to it.
    QString path = tree.root.file("Offer 42");

    CsvFixture()
    {
        using offer::PriceLine;
        config.unitGrid.lines = {
            PriceLine{"145001", "Plafo QV 450 YK R", "3690,00", "EUR", "15", "1"},
            PriceLine{"010002", QString::fromUtf8("Vorfilter ePM1 – Größe 4; Ø 200"), "58,90", "EUR", "5", "0"}};
        // Filled although the coil module is not chosen by default, so the tests can show that the
        // choice, not a filled grid, brings in 145100.
        config.moduleGrid.lines = {PriceLine{"145100", "Coil module, heating", "1500,00", "EUR", "20", "1"}};
        dm().Accessoires1 = QVector<MyAccessories>(4);
        // A quantity becomes that many lines of quantity 1: "3" gives three sensor lines, while
        // "0" and the empty entries give none.
        dm().Accessoires4 = {Accessory("510110", "3", "SENS-CO2 CO2 sensor"), Accessory("510111", "0", "SENS-RH"), {}, {}};
        dm().Accessoires3 = {Accessory("370005", "2", "COMMISSIONING Commissioning on site"), {}, {}, {}};
    }

    QString Base() const { return path + "_IdBase.csv"; }
    QString Option() const { return path + "_IdOption.csv"; }
};

const QByteArray Header = "Codeid; Qty; Description; Mounted\r\n";

}  // namespace

TEST(OfferCsv, WritesThePairByteForByte)
{
    CsvFixture f;
    ExportOffreCSV(f.offer, f.path);
    // A ";" in a label is written as "," so that the record keeps its four
    // fields; the label is in Windows-1252 ("–" 0x96, "ö" 0xF6, "ß" 0xDF, "Ø" 0xD8).
    const QByteArray sensor = "510110;1;SENS-CO2 CO2 sensor;0\r\n";
    // The filter's 010002 gets its "G" because the fixture's offer is dated 5 March 2024, after
    // the switch tested in OrderingIds. The literal is split after \xDF because the "e" that
    // follows would be read as another hex digit.
    EXPECT_EQ(Read(f.Base()), Header + "145001;1;Plafo QV 450 YK R;1\r\n"
                                       "G010002;1;Vorfilter ePM1 \x96 Gr\xF6\xDF" "e 4, \xD8 200;0\r\n" +
                                  sensor + sensor + sensor);
    const QByteArray commissioning = "370005;1;COMMISSIONING Commissioning on site;0\r\n";
    EXPECT_EQ(Read(f.Option()), Header + commissioning + commissioning);
    // Nothing else is left in the folder (no temporary file).
    const QStringList csv = QDir(f.tree.root.path()).entryList({"*.csv"}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(csv, (QStringList{"Offer 42_IdBase.csv", "Offer 42_IdOption.csv"}));
}

TEST(OfferCsv, CoilModuleArticlesFollowTheBaseArticlesWhenTheModuleIsChosen)
{
    CsvFixture f;
    f.dm().Accessoires4 = QVector<MyAccessories>(4);
    ExportOffreCSV(f.offer, f.path);
    EXPECT_FALSE(Read(f.Base()).contains("145100"));

    // Set on the model after the offer was built from it: the export has to see the configuration
    // as it is at the time of the call.
    f.config.choices.coilModule = true;
    f.dm().Accessoires4 = {Accessory("510110", "1", "SENS-CO2 CO2 sensor"), {}, {}, {}};
    ExportOffreCSV(f.offer, f.path);
    EXPECT_TRUE(Read(f.Base()).endsWith("510110;1;SENS-CO2 CO2 sensor;0\r\n145100;1;Coil module, heating;1\r\n"));
}

TEST(OfferCsv, WithoutOptionsAnEarlierOptionFileIsRemoved)
{
    CsvFixture f;
    Write(f.Base(), "earlier base");
    Write(f.Option(), "earlier options");
    // Four default entries count as no options at all.
    f.dm().Accessoires3 = QVector<MyAccessories>(4);
    ExportOffreCSV(f.offer, f.path);
    EXPECT_TRUE(Read(f.Base()).startsWith(Header + "145001;1;"));
    // The option file has to be gone, not merely reduced to its header, or the earlier options
    // would seem to belong to this offer.
    EXPECT_FALSE(QFile::exists(f.Option()));

    // A configuration without any article but the unit's.
    f.config.unitGrid.lines.resize(1);
    f.dm().Accessoires4 = QVector<MyAccessories>(4);
    ExportOffreCSV(f.offer, f.path);
    EXPECT_EQ(Read(f.Base()), Header + "145001;1;Plafo QV 450 YK R;1\r\n");
}

TEST(OfferCsv, BadQuantityWritesNothing)
{
    CsvFixture f;
    Write(f.Base(), "earlier base");
    // The fault sits in the options while the base articles are good, so the earlier base file
    // survives only if both lists are checked before either file is replaced.
    f.dm().Accessoires3[0].quantite = "2x";
    try {
        ExportOffreCSV(f.offer, f.path);
        FAIL() << "a quantity that is no number was accepted";
    } catch (const PrintError& e) {
        // The message has to name the rejected quantity and its article, so that the user can find
        // the entry.
        EXPECT_TRUE(e.message().contains("2x")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("370005"));
    }
    EXPECT_EQ(Read(f.Base()), "earlier base");
    EXPECT_FALSE(QFile::exists(f.Option()));
}

TEST(OfferCsv, FolderThatDoesNotExistIsReported)
{
    CsvFixture f;
    EXPECT_THROW(ExportOffreCSV(f.offer, f.tree.root.file("no folder/Offer")), PrintError);
}

// An offer time with the ids expected at that moment for articles 145001 (unit) and 010002
// (filter).
struct IdCase {
    QDateTime now;
    const char* unit;
    const char* filter;
};

class OrderingIds : public ::testing::TestWithParam<IdCase> {};

// Up to 24 May 2023 23:59:59 both ids carry "C_"; from midnight on the unit's is bare and the
// filter's starts with "G".
TEST_P(OrderingIds, SwitchOnTheTwentyFifthOfMay2023)
{
    CsvFixture f;
    f.offer.now = GetParam().now;
    f.dm().Accessoires4 = QVector<MyAccessories>(4);
    f.dm().Accessoires3 = QVector<MyAccessories>(4);
    ExportOffreCSV(f.offer, f.path);
    const QList<QByteArray> lines = Read(f.Base()).split('\n');
    // The split gives the header, the unit, the filter and an empty piece after the last line end;
    // the check guards the indexing below.
    ASSERT_GE(lines.size(), 3);
    // The ";1;" after the id makes the whole first field count, not just its beginning.
    EXPECT_TRUE(lines[1].startsWith(QByteArray(GetParam().unit) + ";1;")) << lines[1].constData();
    EXPECT_TRUE(lines[2].startsWith(QByteArray(GetParam().filter) + ";1;")) << lines[2].constData();
}

INSTANTIATE_TEST_SUITE_P(
    Clock, OrderingIds,
    ::testing::Values(IdCase{QDateTime(QDate(2023, 5, 24), QTime(23, 59, 59)), "C_145001", "C_010002"},
                      IdCase{QDateTime(QDate(2023, 5, 25), QTime(0, 0)), "145001", "G010002"},
                      IdCase{QDateTime(QDate(2031, 1, 1), QTime(12, 0)), "145001", "G010002"}));

// ---- The code page ---------------------------------------------------------------------------------

struct AnsiCase {
    const char* text;  // UTF-8
    QByteArray bytes;
};

class Windows1252 : public ::testing::TestWithParam<AnsiCase> {};

TEST_P(Windows1252, EncodesOrReplaces)
{
    EXPECT_EQ(ToWindows1252(QString::fromUtf8(GetParam().text)), GetParam().bytes);
}

// "Ł" has no Unicode decomposition into a letter and a mark, so it becomes "?", whereas "ő" falls
// back to "o" and "ó" is in the code page as 0xF3. The emoji is two UTF-16 units in a QString but
// must give a single "?".
INSTANTIATE_TEST_SUITE_P(
    Texts, Windows1252,
    ::testing::Values(AnsiCase{"Plain text 123;", "Plain text 123;"},
                      AnsiCase{"Débit 1.250 m³/h", "D\xE9" "bit 1.250 m\xB3/h"},
                      AnsiCase{"€ – “quoted” …", "\x80 \x96 \x93quoted\x94 \x85"},
                      AnsiCase{"Œuvre Šimon Ž ÿ", "\x8Cuvre \x8Aimon \x8E \xFF"},
                      // Not in the code page: the letter without its mark, the
                      // plain letters of a ligature, else "?".
                      AnsiCase{"Łódź Kraków Győr", "?\xF3" "dz Krak\xF3w Gyor"},
                      AnsiCase{"ﬁlter Ω ≥ 😀", "filter ? ? ?"}));

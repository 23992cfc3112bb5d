// The Tovira offer's own blocks on the built data set, drawn on the
// recording canvas: power supply and production (with and without the
// post-heater, any number of article lines), the measured sound level with
// its interpolation at the ends and inside the measured range, the points
// read from table BruitMesure, and the CSV pair.
#include "series/zh_tovira/print/ToviraBlocks.h"
#include "series/zh_tovira/config/Tovira.h"

#include "printing/AnsiText.h"
#include "printing/OfferCsv.h"
#include "printing/RecordingCanvas.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "programs/ToviraQV/Profile.h"
#include "tests/printing/BlockPage.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/ProgramTree.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace printing;
using namespace zh::tovira;

namespace {

using Kind = CanvasCall::Kind;
using a4::At;
using a4::Box;

// The form is built on the data module owned by tree, so tree must be declared first: members are
// constructed in that order and destroyed in reverse.
struct ToviraBlocks : ::testing::Test {
    ProgramTree tree{profiles::ToviraQV()};
    TFrm_Impressions form{*tree.dm};

    ToviraBlocks() { form.SetRecordingChannel(); }

    // Returns a reference to the canvas, not a copy. Each test finishes reading one drawing before
    // it calls Draw again.
    const RecordingCanvas& Draw(const std::function<void()>& draw) { return DrawOnFirstPage(form, draw); }
    QString Txt(const char* key) const { return tree.dm->Txt(key); }

    // The pressure drop alone varies. PostHeater(0) still carries its 6,5 A and C 16 A texts, so a
    // test can tell that an unfitted post-heater leaves none of them in the blocks.
    static MySING PostHeater(float pdc)
    {
        MySING kw;
        kw.PDC = pdc;
        kw.txt2 = "230 V - 1~ - 50 Hz";
        kw.Dim_ext = "6,5";
        kw.txt3 = "C 16 A";
        return kw;
    }
};

// Codes run A0, A1 and so on, which lets a test work out where a given row must stand. The default
// of -1 matches no row, so every row gets a label; an unlabelled row still keeps its code and
// price.
offer::PriceGrid Grid(int rows, int unlabelled = -1)
{
    offer::PriceGrid grid;
    for (int i = 0; i < rows; ++i)
        grid.lines.push_back({QString("A%1").arg(i), i == unlabelled ? QString() : QString("Article %1").arg(i), "1,00",
                              "EUR", "", "1"});
    return grid;
}

TEST_F(ToviraBlocks, TheFittedPostHeaterSuppliesBothBlocks)
{
    const Supply supply = SupplyOf(PostHeater(14.5f), tree.dm->SeriesDb(), "1000");
    ASSERT_TRUE(supply.postHeater);
    const QString name = Txt("txt0664") + " + " + Txt("txt0620") + " KWout";

    const RecordingCanvas& block = Draw([&] { PrintAlimentationPDF(form, supply, 100); });
    // Box takes left, top, right and bottom. The title stands 3 below the top, and the three value
    // lines follow at 112, 120 and 128, a step of 8.
    EXPECT_EQ(block.Calls(Kind::Rectangle).front()->rect, Box(30, 100, 450, 140));
    const CanvasCall* title = block.FindText(Txt("txt0331") + " : " + name);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->Pos(), At(35, 103));
    EXPECT_EQ(block.PositionOf(Txt("txt0048") + " :"), At(35, 120));
    EXPECT_EQ(block.PositionOf("230 V - 1~ - 50 Hz"), At(105, 112));
    EXPECT_EQ(block.PositionOf("6,5 A max."), At(105, 120));
    EXPECT_EQ(block.PositionOf("C 16 A"), At(105, 128));
    // The next block starts 4 below the frame's bottom edge at 140.
    EXPECT_EQ(form.LigneSuivante, 144);

    const RecordingCanvas& production = Draw([&] { PrintProductionPDF(form, Grid(2), supply, 100); });
    // Two articles need one line of codes, so the frame ends at 100 + 8 × 3 + 14 = 138 and the
    // supply line stands 10 above that, at 128.
    EXPECT_EQ(production.PositionOf("IG 1 : " + name + " - 6,5 A max. (230 V - 1~ - 50 Hz)"), At(35, 128));
}

TEST_F(ToviraBlocks, WithoutThePostHeaterTheModelRowSupplies)
{
    // A post-heater without pressure drop is not fitted.
    const Supply supply = SupplyOf(PostHeater(0), tree.dm->SeriesDb(), "VXD 1000");
    EXPECT_FALSE(supply.postHeater);
    const RecordingCanvas& block = Draw([&] { PrintAlimentationPDF(form, supply, 100); });
    EXPECT_NE(block.FindText(Txt("txt0331") + " : " + Txt("txt0664")), nullptr);
    // The current and breaker come from the model's row in the series database, not from the
    // post-heater record, which still says 6,5 and C 16 A. This current is printed without the
    // max. suffix.
    EXPECT_EQ(block.PositionOf("4,6 A"), At(105, 120));
    EXPECT_EQ(block.PositionOf("C 10 A"), At(105, 128));

    const RecordingCanvas& production = Draw([&] { PrintProductionPDF(form, Grid(1), supply, 100); });
    EXPECT_NE(production.FindText("IG 1 : " + Txt("txt0664") + " - 4,6 A (230 V - 1~ - 50 Hz)"), nullptr);
}

TEST_F(ToviraBlocks, TheProductionFrameGrowsWithEveryLineOfCodes)
{
    // The codes fill three columns, so lines is rows / 3 rounded up: 12 rows need 4 lines and 13
    // need 5.
    struct Case {
        int rows;
        int lines;
    };
    // Up to four lines and beyond: one rule for the frame, the supply line
    // and the next block.
    for (const Case c : {Case{1, 1}, Case{7, 3}, Case{12, 4}, Case{13, 5}, Case{20, 7}}) {
        const Supply supply = SupplyOf(PostHeater(0), tree.dm->SeriesDb(), "1000");
        const RecordingCanvas& rec = Draw([&] { PrintProductionPDF(form, Grid(c.rows), supply, 100); });
        // Two lines of 8 are added to the code lines, then 14 more for the foot. With 13 rows the
        // bottom is 100 + 8 × 7 + 14 = 170, the supply line is at 160 and the next block starts at
        // 174.
        const int bottom = 100 + 8 * (c.lines + 2) + 14;
        EXPECT_EQ(rec.Calls(Kind::Rectangle).front()->rect, Box(30, 100, 450, bottom)) << c.rows;
        EXPECT_EQ(rec.PositionOf("IG 1 : " + Txt("txt0664") + " - 4,6 A (230 V - 1~ - 50 Hz)"), At(35, bottom - 10))
            << c.rows;
        EXPECT_EQ(form.LigneSuivante, bottom + 4) << c.rows;
        // The last code stands at the foot of its column.
        const int last = c.rows - 1;
        // Columns are filled downwards, one after the other: the quotient picks the column and the
        // remainder the line. With 20 rows in 7 lines, A19 falls in the third column, sixth line,
        // at x 310 and y 104 + 8 × 6 = 152.
        EXPECT_EQ(rec.PositionOf(QString("A%1").arg(last)),
                  At(std::array{35, 175, 310}[last / c.lines], 104 + 8 * (last % c.lines + 1)))
            << c.rows;
    }
    EXPECT_EQ(Box(30, 100, 450, 154), Box(30, 100, 450, 100 + 8 * (3 + 2) + 14));  // seven rows: 54 high
}

TEST_F(ToviraBlocks, ARowWithoutLabelLeavesAGapInItsColumn)
{
    const Supply supply = SupplyOf(PostHeater(0), tree.dm->SeriesDb(), "1000");
    // Seven rows make three lines, so the second column holds A3, A4 and A5. A4 prints nothing,
    // not even its code, yet keeps its place at 120; A5 does not move up, and A6 still opens the
    // third column.
    const RecordingCanvas& rec = Draw([&] { PrintProductionPDF(form, Grid(7, 4), supply, 100); });
    EXPECT_EQ(rec.FindText("A4"), nullptr);
    EXPECT_EQ(rec.PositionOf("A3"), At(175, 112));
    EXPECT_EQ(rec.PositionOf("A5"), At(175, 128));
    EXPECT_EQ(rec.PositionOf("A6"), At(310, 112));
}

// ---- Measured sound level ----------------------------------------------------------------

const QVector<PlotPoint> kLine = {{200, 30}, {400, 40}, {600, 50}, {800, 60}};

TEST(ToviraNoise, TheLevelIsInterpolatedInsideAndAtBothEndsOfTheRange)
{
    struct Case {
        float q;
        std::optional<float> level;
    };
    // The line rises 0.05 dB per unit of flow, so 500 gives 30 + 300 × 0.05 = 45 and 333.3 gives
    // 36.665. Both end flows, 200 and 800, belong to the range; a flow 0.1 outside it has no
    // level, since nothing is extrapolated.
    const Case cases[] = {
        {200, 30.0f}, {800, 60.0f}, {500, 45.0f}, {333.3f, 36.665f},
        // One resampled point is 200 + 600 × 10 / 49.
        {200 + 6000.0f / 49, 30 + 300.0f / 49},
        {199.9f, std::nullopt}, {800.1f, std::nullopt}, {0, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<float> level = MeasuredLevel(kLine, c.q);
        // Must be an ASSERT ahead of the comparison: if a level came back where none is expected,
        // the code below would read an empty expected value.
        ASSERT_EQ(level.has_value(), c.level.has_value()) << c.q;
        if (level) {
            EXPECT_NEAR(*level, *c.level, 0.002) << c.q;
        }
    }
    // Two measurements at one flow give no curve, and so no level.
    EXPECT_FALSE(MeasuredLevel({{300, 35}, {400, 40}, {400, 45}, {600, 50}}, 400));
}

TEST(ToviraNoise, TooFewPointsGiveNoLevel)
{
    EXPECT_FALSE(MeasuredLevel({}, 400));
    EXPECT_FALSE(MeasuredLevel({{400, 40}}, 400));
    // Two points are enough, and the flow asked for is the upper end of their range, which still
    // counts as inside.
    EXPECT_TRUE(MeasuredLevel({{300, 35}, {400, 40}}, 400));
}

TEST_F(ToviraBlocks, TheNoiseBlockPrintsTheLevelOrADash)
{
    // The blank line between the two texts is dropped when printed: the second line stands at 120,
    // so the block counts two lines of text, not three.
    form.SetDescriptionSource([](const QString& key) {
        return key == "BruitHRtv" ? QString("First line\n\nSecond line") : QString();
    });
    const RecordingCanvas& rec = Draw([&] { PrintBruitMesureHRtvPDF(form, kLine, 500, 100); });
    // Foot of the description: 100 + 16 + 8 = 124. The level is printed 12 below it at 136, the
    // frame closes at 146 and the next block starts at 150.
    const int t = 100 + 8 * 2 + 8;
    EXPECT_EQ(rec.Calls(Kind::Rectangle).front()->rect, Box(30, 100, 450, t + 22));
    EXPECT_EQ(rec.PositionOf(Txt("txt0451")), At(35, 103));
    EXPECT_EQ(rec.PositionOf("Second line"), At(35, 120));
    EXPECT_EQ(rec.PositionOf(Txt("txt0713") + " :"), At(35, t + 12));
    // At 500 the line gives 45. The number is right-aligned in a box ending at 420, so its width
    // does not move the unit, which stands at 430.
    const CanvasCall* level = rec.FindText("45,0");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->h, HAlign::Right);
    EXPECT_EQ(level->rect, Box(340, t + 12, 420, t + 20));
    EXPECT_EQ(rec.PositionOf("dBA"), At(430, t + 12));
    EXPECT_EQ(form.LigneSuivante, t + 26);

    // Below the measured range, and without points: no level, no "0,0".
    for (const auto& [points, q] : {std::pair{kLine, 150.0f}, std::pair{QVector<PlotPoint>{}, 500.0f}}) {
        // The lambda captures structured bindings, which standard C++ allows from C++20 on.
        const RecordingCanvas& none = Draw([&] { PrintBruitMesureHRtvPDF(form, points, q, 100); });
        EXPECT_NE(none.FindText("-"), nullptr);
        EXPECT_EQ(none.FindText("0,0"), nullptr);
    }
}

// A BruitMesure table in a temporary SQLite file, for rows the built data set need not contain.
// All columns are TEXT, so a test can store decimal commas, empty cells and a flow that is not a
// number.
struct NoiseTable : ::testing::Test {
    testenv::TempRoot root;
    QSqlDatabase db;

    NoiseTable()
    {
        db = QSqlDatabase::addDatabase("QSQLITE", "tovira_noise");
        db.setDatabaseName(root.file("noise.sqlite"));
        db.open();
        QStringList columns = {"PGM", "CODEID", "GROUPE", "Hz"};
        for (const char* prefix : {"M3H_", "dBA_"})
            for (int i = 1; i <= 15; ++i)
                columns << QString("%1%2").arg(prefix).arg(i, 2, 10, QChar('0'));
        // Joining with the type and appending it once more gives every column its type, the last
        // one included. The query is a temporary, so it is gone before the connection is closed.
        QSqlQuery(db).exec("CREATE TABLE BruitMesure (" + columns.join(" TEXT, ") + " TEXT)");
    }
    ~NoiseTable() override
    {
        // The order matters: Qt expects no QSqlDatabase handle to remain on a connection when it
        // is removed, and the member db is such a handle, so it is closed and replaced by an empty
        // one first.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("tovira_noise");
    }
    // A row with `flows` and `levels` in its first pairs.
    void Add(const QString& pgm, const QString& group, const QStringList& flows, const QStringList& levels)
    {
        // Pair i goes to columns numbered i + 1 with two digits, such as M3H_01 and dBA_01;
        // columns beyond the given pairs stay NULL. The levels list must be at least as long as
        // the flows list, because the loop runs over the flows and indexes both.
        QSqlQuery q(db);
        QStringList names = {"PGM", "GROUPE"}, marks = {"?", "?"};
        for (int i = 0; i < flows.size(); ++i) {
            names << QString("M3H_%1").arg(i + 1, 2, 10, QChar('0')) << QString("dBA_%1").arg(i + 1, 2, 10, QChar('0'));
            marks << "?" << "?";
        }
        ASSERT_TRUE(q.prepare("INSERT INTO BruitMesure (" + names.join(",") + ") VALUES (" + marks.join(",") + ")"));
        // Values are bound by position, so this order has to match the names above: program,
        // group, then flow and level in turn.
        q.addBindValue(pgm);
        q.addBindValue(group);
        for (int i = 0; i < flows.size(); ++i) {
            q.addBindValue(flows[i]);
            q.addBindValue(levels[i]);
        }
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
};

TEST_F(NoiseTable, ThePointsEndAtTheFirstIncompletePair)
{
    // The same group under another program, with two points only; the six points found for
    // ToviraQV below show that the program is part of the match.
    Add("OrvexZHYK", "1000", {"100", "200"}, {"20", "30"});
    // The seventh flow is empty, so reading stops after six pairs although the eighth pair is
    // complete.
    Add("ToviraQV", "1000", {"250", "350", "450", "550", "650", "750", "", "950"},
        {"30,5", "33", "36", "38,5", "41", "43", "45", "47"});
    // Here the level is missing instead of the flow, and the third pair is dropped just the same,
    // leaving two points.
    Add("ToviraQV", "UMA 1000", {"250", "350", "450"}, {"31", "34", ""});
    // A flow that is present but not a number is an error, not the end of the list: reading this
    // row throws PrintError.
    Add("ToviraQV", "VXD 1000", {"250", "x"}, {"31", "34"});

    const QVector<PlotPoint> plain = MeasuredNoisePoints(db, "ToviraQV", "1000");
    ASSERT_EQ(plain.size(), 6);
    // The stored text 30,5 has a decimal comma and reads as 30.5.
    EXPECT_EQ(plain.front(), (PlotPoint{250, 30.5}));
    EXPECT_EQ(plain.back(), (PlotPoint{750, 43}));
    EXPECT_EQ(MeasuredNoisePoints(db, "ToviraQV", "UMA 1000").size(), 2);
    // Group and program match exactly.
    EXPECT_TRUE(MeasuredNoisePoints(db, "ToviraQV", "uma 1000").isEmpty());
    // Both the program and the group exist in the table, but in different rows, so the pair finds
    // nothing.
    EXPECT_TRUE(MeasuredNoisePoints(db, "OrvexZHYK", "UMA 1000").isEmpty());
    EXPECT_THROW(MeasuredNoisePoints(db, "ToviraQV", "VXD 1000"), PrintError);
}

TEST_F(ToviraBlocks, EveryVersionHasItsMeasuredLevelsInTheDataSet)
{
    for (const Version& v : Versions()) {
        const QVector<PlotPoint> points = MeasuredNoisePoints(tree.dm->SeriesDb(), "ToviraQV", v.modelCode);
        // Two points are the least that can give a level. The flow of 770 below must also lie
        // within the measured range of each version, or there would be no level.
        ASSERT_GE(points.size(), 2) << v.modelCode;
        EXPECT_TRUE(MeasuredLevel(points, 770)) << v.modelCode;
    }
}

TEST_F(ToviraBlocks, TheThreeBlocksPrintOnAPdfPage)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "pdftotext is not installed";
    const QString pdf = tree.root.file("blocks.pdf");
    // Replaces the recording channel set in the constructor, so this test has no canvas to query
    // and checks the text extracted from the finished file.
    form.SetPdfChannel(pdf);
    offer::PriceGrid grid = Grid(4);
    grid.lines[0].code = "231001";
    const Supply supply = SupplyOf(PostHeater(0), tree.dm->SeriesDb(), "1000");
    const QVector<PlotPoint> points = MeasuredNoisePoints(tree.dm->SeriesDb(), "ToviraQV", "1000");
    // Each block starts at the LigneSuivante its predecessor left, so the order of the calls is
    // the order on the page, and a block that failed to advance it would be overprinted.
    PrintOnFirstPage(form, [&] {
        PrintAlimentationPDF(form, supply, form.LigneSuivante);
        PrintBruitMesureHRtvPDF(form, points, 800, form.LigneSuivante);
        PrintProductionPDF(form, grid, supply, form.LigneSuivante);
    });
    // If the tool fails, the text is empty and the checks below fail instead of passing unnoticed.
    const QString text = QString::fromUtf8(RunTool("pdftotext", {"-layout", pdf, "-"}).value_or(""));
    EXPECT_TRUE(text.contains(Txt("txt0331") + " : " + Txt("txt0664"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Txt("txt0451")));
    // The expected level is computed from the same points and flow as the block was given, so the
    // check holds when the measured data change, as long as 800 stays within their range.
    const std::optional<float> level = MeasuredLevel(points, 800);
    ASSERT_TRUE(level);
    EXPECT_TRUE(text.contains(num::Fixed(*level, 5, 1))) << text.toStdString();
    EXPECT_TRUE(text.contains("231001"));
    EXPECT_TRUE(text.contains("IG 1 : " + Txt("txt0664") + " - 4,6 A (230 V - 1~ - 50 Hz)"));
}

// ---- CSV pair ----------------------------------------------------------------------------

MyAccessories Accessory(const char* id, const char* quantity, const char* label)
{
    MyAccessories a;
    a.id = id;
    a.quantite = quantity;
    a.libelle = label;
    a.monte = "0";
    return a;
}

TEST(ToviraCsv, ThreePiecesOfABaseAccessoryAndNoOptionFile)
{
    testenv::TempRoot root;
    const QString path = root.file("Offer 12");
    // A fixed time, because the identifiers in the file are built from the code and this moment;
    // the expected lines must use the same one.
    const QDateTime now(QDate(2024, 3, 5), QTime(10, 30));
    // An option file of an earlier offer of the same name.
    QFile stale(path + "_IdOption.csv");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();

    offer::PriceGrid grid = Grid(2);
    grid.lines[1].monte = "0";
    // Default entries stand for accessories not chosen. They write no line, and options made up
    // only of them give no option file, so the stale one has to be gone after the export.
    QVector<MyAccessories> base(3), options(3);
    // A quantity of 3 becomes three lines of quantity 1, and the semicolon in the label becomes a
    // comma, since the semicolon separates the fields.
    base[0] = Accessory("040110", "3", "CO2 sensor; wall");
    ExportOffreCSV(path, grid, base, options, now);

    QFile file(path + "_IdBase.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file ends with a line break, which would otherwise leave an empty last element in the
    // list.
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    const QString piece = TDM1::IdM3forCSV("040110", now) + ";1;CO2 sensor, wall;0";
    EXPECT_EQ(lines, QStringList({kCsvHeader, TDM1::IdM3forCSV("A0", now) + ";1;Article 0;1",
                                  TDM1::IdM3forCSV("A1", now) + ";1;Article 1;0", piece, piece, piece}));
    EXPECT_FALSE(QFile::exists(path + "_IdOption.csv"));

    // The chosen option sits behind an empty entry at index 0, so the export must skip empty
    // entries and not stop at the first.
    options[1] = Accessory("040190", "1", "Remote display");
    ExportOffreCSV(path, grid, base, options, now);
    QFile optionFile(path + "_IdOption.csv");
    ASSERT_TRUE(optionFile.open(QIODevice::ReadOnly));
    // Compared as raw bytes, which also fixes the Windows-1252 encoding, the CR LF line ends and
    // the break after the last line.
    EXPECT_EQ(optionFile.readAll(), ToWindows1252(QString(kCsvHeader) + "\r\n" + TDM1::IdM3forCSV("040190", now) +
                                                  ";1;Remote display;0\r\n"));
}

}  // namespace

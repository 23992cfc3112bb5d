// The import of laboratory-tested fans: the value forms, the point rule, the
// dBase tables read back, the append refused on a duplicate or a bad test
// with the table unchanged, and the windows on the data set's tables.
#include "framework/controls/MessageDlg.h"
#include "framework/DM1.h"
#include "programs/Hamora/Profile.h"
#include "series/singleflow/FanTableChecks.h"
#include "series/singleflow/SelectionWindows.h"
#include "series/singleflow/StartWindow.h"
#include "series/singleflow/import/FanImport.h"
#include "series/singleflow/import/LabTables.h"
#include "series/singleflow/import/UpdateFanWindows.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"
#include "tools/dbfwrite/DbfWrite.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string_view>

using namespace singleflow;
using fanunits::FanKind;

namespace {

// A level-4 test with the given points (flow, pressure); every other point
// value is filled in, the points not given are 0.
LabTest MakeTest(double tnumb, const QString& codeid, std::vector<std::pair<QVariant, QVariant>> points)
{
    // Keys are the laboratory's own column names, as MapLabTest looks them up. Several values are
    // picked for a later check: pamax 412.5 must come out as "412,5", amoy 0.6 as "0,6".
    LabTest t{{"tnumb", tnumb},       {"name", "DD 160-4"}, {"codeid", codeid},   {"niveau", "4"},
              {"condtext", "4 uF"},   {"voltage", "230 V"}, {"tri_phases", true}, {"freq", "50"},
              {"speed", 2.0},         {"pamin", 40.0},      {"pamax", 412.5},     {"tmin1", -20.0},
              {"tmax1", 45.0},        {"acces", "A"},       {"motor", "M4"},      {"amin", 0.5},
              {"amax", 0.75},         {"wmin", 120.0},      {"wmax", 160.0},      {"amoy", 0.6},
              {"wmoy", 140.0},        {"tmoy1", 30.0}};
    // Pads a short list with (0, 0) pairs, which the mapping treats as gaps, so a test with one
    // point yields one filled point and empty texts after it. A list longer than kLabPoints would
    // be cut here.
    points.resize(kLabPoints, {0.0, 0.0});
    // Point numbers in the column names start at 1 while the vector starts at 0, hence the n - 1.
    // Column 4 of a point holds the flow and column 3 the pressure, the reverse of what their
    // numbers suggest.
    for (int n = 1; n <= kLabPoints; ++n) {
        t[LabPointColumn(n, 4)] = points[static_cast<std::size_t>(n - 1)].first;
        t[LabPointColumn(n, 3)] = points[static_cast<std::size_t>(n - 1)].second;
        // The remaining values are set even for points without flow and pressure, so a gap that
        // leaked them would show. At point 4 they are 1404 and 1.234, read back below as "1404"
        // and "1,23".
        for (int v : {6, 8, 13, 15})
            t[LabPointColumn(n, v)] = v == 13 ? 1.234 : 1400.0 + n;
    }
    return t;
}

// The default condition "1" is true for each row, so the whole table is counted. Both arguments
// are pasted into the SQL as they are, so pass only fixed text written in the tests.
QString Count(const QString& table, const QString& where = "1")
{
    // A query that fails leaves no row, and the value then reads as an empty text. That equals
    // neither "0" nor "1", so a misspelt column fails the check instead of passing as a count of
    // zero.
    QSqlQuery q(DM1->SharedDb());
    q.exec("SELECT COUNT(*) FROM " + table + " WHERE " + where);
    q.next();
    return q.value(0).toString();
}

}  // namespace

namespace {

// GoogleTest makes a new fixture object for each test, so each one starts with its own program
// tree and the rows or settings one test writes are not found by the next.
class FanImportData : public ::testing::Test {
protected:
    ProgramTree tree{profiles::Hamora()};
};

}  // namespace

TEST(FanImportValues, NumberForms)
{
    // Halves round away from zero: 0.125 is exact in binary, so it is a true tie and gives "0,13",
    // and -12.5 gives "-13". Decimals are padded (2.5 becomes "2,50"), and 999999.6 rounds up to a
    // million, which is written "1E6".
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1234.6, 0, "1235"}, {1.234, 2, "1,23"}, {0.125, 2, "0,13"}, {-12.5, 0, "-13"},
        {0.0, 0, "0"},       {2.5, 2, "2,50"},   {999999.6, 0, "1E6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabFixedText(c.value, c.decimals), c.text) << c.value;
    // Without a fixed number of decimals the text is as short as the value allows, with a decimal
    // comma, and 1000 gets neither a separator nor an exponent. An empty value stays empty instead
    // of becoming "0".
    EXPECT_EQ(LabNumberText(12.5), "12,5");
    EXPECT_EQ(LabNumberText(1000.0), "1000");
    EXPECT_EQ(LabNumberText(QVariant()), "");
}

TEST_F(FanImportData, PointsGapsAndShutOff)
{
    // Point 1 is the shut-off point (no flow, pressure): kept. Point 3 has
    // neither: a gap, and point 4 is still written. Points 5.. are empty.
    const LabTest t = MakeTest(1001, "T1", {{0.0, 420.0}, {600.4, 380.0}, {0.0, 0.0}, {1234.6, 120.0}});
    const FanImportRow row = MapLabTest(t, FanKind::AC);
    EXPECT_TRUE(row.problems.isEmpty()) << row.problems.join('\n').toStdString();
    // The zero flow of the shut-off point is written as "0", which keeps it apart from the empty
    // text of a gap.
    EXPECT_EQ(row.Value("M3H_01").toString(), "0");
    EXPECT_EQ(row.Value("PSTAT_01").toString(), "420");
    EXPECT_EQ(row.Value("M3H_02").toString(), "600");
    // MakeTest gave point 3 a 1403 and a 1.234 as well, so this shows that a gap empties the whole
    // point and not just its flow and pressure.
    for (const char* empty : {"M3H_03", "PSTAT_03", "RPM_03", "WATT_03", "AMP_03", "M3H_05", "AMP_15"})
        EXPECT_EQ(row.Value(empty).toString(), "") << empty;
    EXPECT_EQ(row.Value("M3H_04").toString(), "1235");
    EXPECT_EQ(row.Value("AMP_04").toString(), "1,23");
    EXPECT_EQ(row.Value("RPM_04").toString(), "1404");

    // A point with flow but no pressure measured is refused, not guessed.
    LabTest missing = t;
    // An empty value is not the same as 0 here: the flow of 600.4 stays, and the pressure becomes
    // unmeasured. The problem must name the laboratory column, C2_3 for point 2, column 3.
    missing[LabPointColumn(2, 3)] = QVariant();
    const FanImportRow bad = MapLabTest(missing, FanKind::AC);
    ASSERT_EQ(bad.problems.size(), 1);
    EXPECT_TRUE(bad.problems[0].contains("C2_3"));
    // Both empty is no measurement: a gap like 0 and 0.
    missing[LabPointColumn(2, 4)] = QVariant();
    // The pressure of this copy was already emptied above, so point 2 now has neither value.
    EXPECT_TRUE(MapLabTest(missing, FanKind::AC).problems.isEmpty());
}

TEST_F(FanImportData, AcAndEcColumns)
{
    const LabTest t = MakeTest(1002.0, "T2", {{100.0, 300.0}});
    const FanImportRow ac = MapLabTest(t, FanKind::AC);
    EXPECT_EQ(ac.Value("TRI"), QVariant(1));
    EXPECT_EQ(ac.Value("SPEED").toString(), "2");
    EXPECT_EQ(ac.Value("CONDENS").toString(), "4 uF");
    EXPECT_EQ(ac.Value("MOTOR").toString(), "M4");
    EXPECT_EQ(ac.Value("PAMAX").toString(), "412,5");
    EXPECT_EQ(ac.Value("TEST").toString(), "1002");
    // An invalid value means the row has no such column at all, unlike an empty text, which is a
    // column stored empty. The two fan kinds differ in which columns they carry.
    EXPECT_FALSE(ac.Value("TMOY").isValid());
    EXPECT_FALSE(ac.Value("AMOY").isValid());

    // The same test is mapped again as EC, so each difference comes from the kind alone: the
    // averages appear, and the motor, phase, speed and capacitor columns drop out.
    const FanImportRow ec = MapLabTest(t, FanKind::EC);
    EXPECT_EQ(ec.Value("AMOY").toString(), "0,6");
    EXPECT_EQ(ec.Value("WMOY").toString(), "140");
    EXPECT_EQ(ec.Value("TMOY").toString(), "30");
    for (const char* none : {"MOTOR", "TRI", "SPEED", "CONDENS"})
        EXPECT_FALSE(ec.Value(none).isValid()) << none;

    // Empty limits give empty texts, an empty test number 0.
    LabTest empty = t;
    empty["pamin"] = QVariant();
    empty["tnumb"] = QVariant();
    const FanImportRow e = MapLabTest(empty, FanKind::EC);
    EXPECT_EQ(e.Value("PAMIN").toString(), "");
    EXPECT_EQ(e.Value("TEST").toString(), "0");
}

TEST_F(FanImportData, TooLongOrMissingIdentityIsRefused)
{
    struct Case {
        const char* column;
        QVariant value;
        const char* named;
    } cases[] = {
        {"name", "DD 160-4 with a designation far too long", "LIBELLE"},
        {"codeid", "TOOLONG", "CODEID"},
        {"codeid", "", ""},
        {"pamax", 1234567.0, "PAMAX"},
        {"speed", 123.0, "SPEED"},
    };
    // Each round spoils one column of an otherwise good test, so exactly one problem may come
    // back. Values too long for their column are refused rather than cut, and the message names
    // the fan table's column, such as LIBELLE for name.
    for (const Case& c : cases) {
        LabTest t = MakeTest(7, "T7", {{100.0, 300.0}});
        t[c.column] = c.value;
        const QStringList problems = MapLabTest(t, FanKind::AC).problems;
        ASSERT_EQ(problems.size(), 1) << c.column;
        // For the empty fan code the expected name is "", which each text contains, so that case
        // checks only that one problem was reported.
        EXPECT_TRUE(problems[0].contains(c.named)) << problems[0].toStdString();
    }
}

TEST(FanImportTables, ReadBackJoinedLevelFourOrdered)
{
    QTemporaryDir dir;
    using dbfwrite::Field;
    using dbfwrite::FieldType;
    // The order in which the fields are pushed fixes the cell numbers used below: 13 numbers take
    // 0 to 12, eight texts take 13 to 20, and tri_phases is 21.
    std::vector<Field> labo;
    for (const char* c : {"tnumb", "speed", "pamin", "pamax", "tmin1", "tmax1", "amin", "amax", "wmin", "wmax",
                             "amoy", "wmoy", "tmoy1"})
        labo.push_back({c, FieldType::Number, 12, 3});
    for (const char* c : {"name", "codeid", "niveau", "condtext", "voltage", "freq", "acces", "motor"})
        labo.push_back({c, FieldType::Text, 40});
    labo.push_back({"tri_phases", FieldType::Logical});
    const auto test = [&labo](double tnumb, const char* code, const char* niveau, bool tri) {
        // Cells not set here stay empty in the file. The checks on amoy further down rely on that.
        dbfwrite::Row row(labo.size());
        row[0] = tnumb;
        row[2] = 40.5;  // pamin
        row[14] = code;
        row[15] = niveau;
        row[20] = "Moteur électrique";
        row[21] = tri;
        return row;
    };
    QString error;
    // The records are deliberately out of order and include one of level 3, so that both the
    // sorting by test number and the level filter have something to do.
    ASSERT_TRUE(dbfwrite::WriteTable(dir.filePath("LABO.DBF"), labo,
                                     {test(12, "B", "4", true), test(5, "A", "4", false), test(7, "C", "3", false),
                                      test(9, "D", "4", false)},
                                     error))
        << error.toStdString();
    // No point table yet.
    EXPECT_TRUE(ReadLabTests(dir.path()).error.endsWith("labodata.dbf"));

    // The points follow tnumb in groups of six, so cell 1 is C1_3 and cell 5 is C1_13. A change in
    // the inner list's order would shift the cells set by the points lambda.
    std::vector<Field> data{{"tnumb", FieldType::Number, 10}};
    for (int n = 1; n <= kLabPoints; ++n)
        for (int v : {3, 4, 6, 8, 13, 15})
            data.push_back({LabPointColumn(n, v), FieldType::Number, 12, 3});
    const auto points = [&data](double tnumb) {
        dbfwrite::Row row(data.size());
        row[0] = tnumb;
        row[1] = 250.25;  // C1_3
        row[5] = 1.234;   // C1_13
        return row;
    };
    // Test 9 has no points: not listed.
    ASSERT_TRUE(dbfwrite::WriteTable(dir.filePath("labodata.dbf"), data, {points(5), points(7), points(12)}, error));
    const LabRead read = ReadLabTests(dir.path());
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    // Of the four tests only 5 and 12 remain: 7 has points but is of level 3, and 9 is of level 4
    // but has no points. Sorted by number, code A comes before B although B was written first.
    ASSERT_EQ(read.tests.size(), 2u);
    EXPECT_EQ(read.tests[0].value("codeid").toString(), "A");
    EXPECT_EQ(read.tests[1].value("codeid").toString(), "B");
    EXPECT_EQ(read.tests[1].value("tri_phases"), QVariant(true));
    EXPECT_EQ(read.tests[0].value("motor").toString(), QString::fromUtf8("Moteur électrique"));
    EXPECT_DOUBLE_EQ(read.tests[0].value("pamin").toDouble(), 40.5);
    EXPECT_DOUBLE_EQ(read.tests[0].value("C1_13").toDouble(), 1.234);
    // An empty cell is read back as an invalid value, not as 0. The point rule needs this to tell
    // an unmeasured value from a measured zero.
    EXPECT_FALSE(read.tests[0].value("amoy").isValid());
    EXPECT_FALSE(read.tests[0].value("C2_4").isValid());

    // A table without a column the import needs.
    data.pop_back();
    // The last field pushed was C15_15, and it is now gone. The table is written without records,
    // so the missing column must be found from the header, and the error is the bare column name.
    ASSERT_TRUE(dbfwrite::WriteTable(dir.filePath("labodata.dbf"), data, {}, error));
    EXPECT_EQ(ReadLabTests(dir.path()).error, "C15_15");
}

TEST_F(FanImportData, AppendOnceInOneTransaction)
{
    const LabTest t = MakeTest(4711, "T4711", {{0.0, 420.0}, {600.0, 380.0}});
    // Taken before the first append; the check further down allows one row more, however many
    // attempts were refused in between.
    const QString before = Count("Fan_ac");
    QString error;
    ASSERT_TRUE(AppendLabTest(DM1->SharedDb(), FanKind::AC, t, error)) << error.toStdString();
    EXPECT_EQ(Count("Fan_ac", "CODEID = 'T4711' AND TEST = '4711' AND TRI = 1 AND M3H_02 = '600' AND M3H_03 = ''"),
              "1");

    // The same test again, or another test under the same fan code: refused.
    EXPECT_FALSE(AppendLabTest(DM1->SharedDb(), FanKind::AC, t, error));
    // The code is checked first: this test repeats both code and number, and the message is the
    // one about the code.
    EXPECT_EQ(error, DM1->Txt("txt1705").arg("T4711"));
    LabTest again = t;
    again["codeid"] = "T4712";
    EXPECT_FALSE(AppendLabTest(DM1->SharedDb(), FanKind::AC, again, error));
    // Here the code is new but test number 4711 is already stored, so the message names the number
    // and the fan that holds it.
    EXPECT_EQ(error, DM1->Txt("txt1706").arg("4711", "T4711"));

    // A test with a missing value writes nothing.
    LabTest partial = MakeTest(4713, "T4713", {{100.0, 300.0}});
    partial[LabPointColumn(1, 15)] = QVariant();
    EXPECT_FALSE(AppendLabTest(DM1->SharedDb(), FanKind::AC, partial, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Count("Fan_ac"), QString::number(before.toInt() + 1));

    // A database error rolls back and is told.
    QSqlQuery(DM1->SharedDb()).exec("CREATE TRIGGER refuse BEFORE INSERT ON Fan_ecm BEGIN SELECT RAISE(ABORT, 'full'); END");
    // The trigger makes SQLite abort each insert into Fan_ecm with the text "full". The test
    // itself is good, so the failure comes from the database, and its text must reach the error.
    EXPECT_FALSE(AppendLabTest(DM1->SharedDb(), FanKind::EC, MakeTest(4714, "T4714", {{1.0, 1.0}}), error));
    EXPECT_TRUE(error.contains("full"));
    EXPECT_FALSE(DM1->SharedDb().rollback());  // no transaction left open
}

TEST_F(FanImportData, WindowsImportTheDataSetsTestsAndTheSelectionListsThem)
{
    // Declared before both windows, so it collects from all the imports. The single message
    // expected at the end also shows that the two good imports told nothing.
    controls::MessageRecorder messages;
    const auto import = [](TFrm_UpdateFan& w, const QString& codeid) {
        w.Activate();
        // The data set holds three tests of level 4, in test-number order.
        EXPECT_EQ(w.Source->rowCount(), 3);
        // The source table and Tests() share their row numbers, so the position found in one
        // selects the row in the other. Sorting only one of them would import the wrong test.
        for (int row = 0; row < w.Source->rowCount(); ++row)
            if (w.Tests()[static_cast<std::size_t>(row)].value("codeid").toString() == codeid)
                w.DBGrid1->selectRow(row);
        w.BitBtn1->click();
        // The new fan is the current row of the fan table.
        const QModelIndex current = w.DBGrid2->currentIndex();
        EXPECT_EQ(w.Target->data(w.Target->index(current.row(), w.Target->fieldIndex("CODEID"))).toString(), codeid);
    };
    {
        TFrm_UpdateFan_AC ac;
        import(ac, "LAC201");
        // The source headers show the fan table's column names, not the laboratory's: TEST and not
        // tnumb.
        EXPECT_EQ(ac.Source->headerData(0, Qt::Horizontal).toString(), "TEST");
        // The order box offers the table's orders only.
        EXPECT_FALSE(ac.ComboBox1->isEditable());
        ac.ComboBox1->setCurrentIndex(1);
        ac.ComboBox1Change();
        QStringList names;
        for (int row = 0; row < ac.Target->rowCount(); ++row)
            names << ac.Target->data(ac.Target->index(row, ac.Target->fieldIndex("LIBELLE"))).toString();
        // QStringList sorts by character code and case, so the table's own order must agree with
        // that for the names in the data set.
        QStringList sorted = names;
        sorted.sort();
        EXPECT_EQ(names, sorted);
    }
    {
        TFrm_UpdateFan_ECM ec;
        import(ec, "LEC251");
        // Twice: refused and told.
        ec.BitBtn1->click();
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(messages.Texts()[0], DM1->Txt("txt1705").arg("LEC251"));
    }
    // An unset speed is stored as an empty text, and a false phase flag as 0. This test has twelve
    // points, so AMP_12 is filled and M3H_13 is empty.
    EXPECT_EQ(Count("Fan_ac", "CODEID = 'LAC201' AND SPEED = '' AND TRI = 0 AND AMP_12 <> '' AND M3H_13 = ''"), "1");
    EXPECT_EQ(Count("Fan_ecm", "CODEID = 'LEC251' AND AMOY = '1,84' AND WMOY = '402,5' AND AMAX = '2,215'"), "1");

    // The selection windows list the new fans by name.
    const auto listed = [](auto& window, const QString& name) {
        window.show();
        // The result must be above 0, not just found: -1 means absent, and an entry at index 0
        // does not count as a listed fan either.
        return window.JvDBLookupCombo1->findData(name) > 0;
    };
    QStringList problems;
    // Loaded only after the imports, since the window lists the fans it is handed here.
    fanunits::FanData acFans = fanunits::LoadSingleFlowFanData(DM1->SharedDb(), FanKind::AC, problems);
    TFrm_Choix_AC acWindow(acFans);
    EXPECT_TRUE(listed(acWindow, "DD 200-4 L"));
    fanunits::FanData ecFans = fanunits::LoadSingleFlowFanData(DM1->SharedDb(), FanKind::EC, problems);
    TFrm_Choix_ECM ecWindow(ecFans);
    EXPECT_TRUE(listed(ecWindow, "DS 250 EC L"));
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST_F(FanImportData, MissingLaboratoryIsTold)
{
    // The folder must be set before Activate, which is where the window reads the laboratory's
    // tables.
    ProgramTree::User().WriteString(DM1->Profile().Section("Labo"), "Folder", tree.root.path() + "/nowhere");
    controls::MessageRecorder messages;
    TFrm_UpdateFan_AC w;
    w.Activate();
    EXPECT_EQ(w.Source->rowCount(), 0);
    ASSERT_EQ(messages.Texts().size(), 1);
    // Only the text before the placeholder is compared, so the check does not depend on how the
    // path is written.
    EXPECT_TRUE(messages.Texts()[0].startsWith(DM1->Txt("txt1708").section("%1", 0, 0)));
    w.BitBtn1->click();
    // value(1) gives an empty text when there is no second message, so the check fails without
    // reading past the list.
    EXPECT_EQ(messages.Texts().value(1), DM1->Txt("txt1709"));
}

TEST_F(FanImportData, AnEditedFanTellsItsUnknownSoundTypeAndEmptyRequiredFields)
{
    controls::MessageRecorder messages;
    TFrm_UpdateFan_AC w;
    w.show();
    w.Activate();
    w.DBGrid1->selectRow(0);
    w.BitBtn1Click();
    const QModelIndex fan = w.DBGrid2->currentIndex();
    ASSERT_TRUE(fan.isValid());
    // The import itself must tell nothing; otherwise the messages checked next could not be put
    // down to the edits.
    ASSERT_TRUE(messages.Texts().isEmpty());
    // Completed by hand: an unknown sound type is told at once.
    ASSERT_TRUE(w.Target->setData(w.Target->index(fan.row(), w.Target->fieldIndex("TYPEAD")), "AD-NONE"));
    EXPECT_EQ(messages.Texts(), QStringList{MissingAdMessage()});
    // BLADES is filled in so that it is missing from the messages below, which shows that only
    // fields still empty are named.
    ASSERT_TRUE(w.Target->setData(w.Target->index(fan.row(), w.Target->fieldIndex("BLADES")), "7"));
    // Drops the sound type message, so the list holds only what leaving the row tells.
    messages.Clear();
    // Leaving the row: one message per required field still empty.
    w.DBGrid2->setCurrentIndex(w.Target->index(fan.row() == 0 ? 1 : 0, w.Target->fieldIndex("CODEID")));
    QStringList expected;
    for (const char* field : {"SECT_H", "SECT_L", "POLES"})
        expected << RequiredFieldMessage(field);
    EXPECT_EQ(messages.Texts(), expected);
    // The unknown sound type is stored all the same: the message informs and does not refuse the
    // entry.
    EXPECT_EQ(Count("Fan_ac", "CODEID = 'LAC201' AND BLADES = '7' AND TYPEAD = 'AD-NONE'"), "1");
}

// On a 1366 x 768 screen with its task bar both windows show whole, without
// scrolling, and the tables' logical fields read in the user's language.
TEST_F(FanImportData, TheWindowsFitALaptopScreenAndShowFlagsInTheUsersLanguage)
{
    // The 768 lines less 40 for the task bar leave 728. The function is set for all forms, not for
    // one window, so the previous one is kept and put back at the end.
    const controls::Form::AvailableArea previous =
        controls::Form::SetAvailableArea([](const QWidget&) { return QRect(0, 0, 1366, 728); });
    for (FanKind kind : {FanKind::AC, FanKind::EC}) {
        TFrm_UpdateFan w(kind);
        w.show();
        w.Activate();
        EXPECT_FALSE(w.Scrolls());
        for (QWidget* part : std::initializer_list<QWidget*>{w.DBGrid1, w.BitBtn1, w.Label1, w.ComboBox1, w.DBGrid2})
            EXPECT_TRUE(w.rect().contains(part->geometry())) << part->objectName().toStdString();
        EXPECT_FALSE(w.DBGrid1->geometry().intersects(w.DBGrid2->geometry()));
        if (kind != FanKind::AC)
            continue;
        // The column is found by its header, not by a fixed number. If it is absent, tri stays -1
        // and the assertion stops the test before item() could return null. The row count is
        // asserted too, since an empty table would pass the loop unchecked.
        int tri = -1;
        for (int c = 0; c < w.Source->columnCount(); ++c)
            if (w.Source->headerData(c, Qt::Horizontal).toString() == "TRI")
                tri = c;
        ASSERT_GE(tri, 0);
        ASSERT_GT(w.Source->rowCount(), 0);
        for (int row = 0; row < w.Source->rowCount(); ++row) {
            const QString shown = w.Source->item(row, tri)->text();
            EXPECT_TRUE(shown == DM1->Txt("txt0086") || shown == DM1->Txt("txt0087")) << shown.toStdString();
        }
    }
    controls::Form::SetAvailableArea(previous);
}

// The window's own button and caption speak the user's language, whole.
TEST_F(FanImportData, TheAddButtonAndTheSortCaptionAreInTheUsersLanguage)
{
    // Indexed by language number less one, so the order must be English, French, Dutch, German in
    // both lists.
    const char* const add[] = {"Add the selected fan", "Ajouter le ventilateur sélectionné",
                               "Geselecteerde ventilator toevoegen", "Ausgewählten Ventilator hinzufügen"};
    const char* const sort[] = {"Sort", "Tri", "Sortering", "Sortierung"};
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        // The action is empty because only the switch is wanted: the language stays set, and the
        // window built next takes its texts from it.
        screenfit::InLanguage(*DM1, language, [] {});
        TFrm_UpdateFan w(FanKind::AC);
        w.show();
        EXPECT_EQ(w.BitBtn1->text(), QString::fromUtf8(add[language - 1]));
        EXPECT_EQ(w.Label1->text(), QString::fromUtf8(sort[language - 1]));
        EXPECT_EQ(screenfit::CutCaptions(w), QStringList());
    }
    screenfit::InLanguage(*DM1, 1, [] {});
}

// The selection filters fans by their access class and the detail windows
// print their supply frequency: no EC fan of the data set lacks either.
TEST_F(FanImportData, EveryEcFanHasItsAccessClassAndSupplyFrequency)
{
    // NULL is tested on its own because in SQL NULL NOT IN (...) is NULL, not true, and such a row
    // would go uncounted. IFNULL does the same for the frequency, and TRIM makes blanks count as
    // empty.
    EXPECT_EQ(Count("Fan_ecm", "KMQ IS NULL OR KMQ NOT IN ('A', 'B', 'C', 'X') OR TRIM(IFNULL(FREQUENCE, '')) = ''"),
              "0");
}

// A laboratory table whose header lies about its records, or that was cut,
// is told damaged at once (not read record by record for half an hour, not
// listed empty), and nothing of it is listed; a missing table stays missing.
TEST_F(FanImportData, ADamagedLaboratoryTableIsToldDamaged)
{
    const QString source = LabFolder();
    // The undamaged tables must list tests; otherwise an empty list after the damage would prove
    // nothing.
    ASSERT_FALSE(ReadLabTests(source).tests.empty());
    struct Damage {
        const char* table;
        const char* what;
        std::function<void(QByteArray&)> apply;
    };
    // Bytes 4 to 7 of a dBase header hold the record count, lowest byte first, so 0x7FFFFFFF is
    // written as FF FF FF 7F. The records themselves stay untouched.
    const auto count = [](quint32 n) {
        return [n](QByteArray& bytes) {
            for (int i = 0; i < 4; ++i)
                bytes[4 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
        };
    };
    // A dBase file may end with the mark 0x1A. Chopping one byte would then remove only the mark
    // and leave the records whole, so two are taken to reach into the last record. The cut at 40
    // bytes falls inside the first field description, as the fixed header part takes 32.
    const std::vector<Damage> damages = {
        {"labodata.dbf", "record count 0x7FFFFFFF", count(0x7FFFFFFF)},
        {"labo.dbf", "record count 0x7FFFFFFF", count(0x7FFFFFFF)},
        {"labo.dbf", "one record more than the file holds", [](QByteArray& b) { b.chop(b.endsWith('\x1A') ? 2 : 1); }},
        {"labodata.dbf", "cut in its header", [](QByteArray& b) { b.truncate(40); }},
        {"labo.dbf", "empty file", [](QByteArray& b) { b.clear(); }},
    };
    for (const Damage& d : damages) {
        QTemporaryDir dir;
        for (const char* table : {"labo.dbf", "labodata.dbf"}) {
            QFile in(QDir(source).filePath(table));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            QByteArray bytes = in.readAll();
            // Compared as string_view so that the characters are compared and not the two
            // pointers.
            if (std::string_view(table) == d.table)
                d.apply(bytes);
            // The file is closed when this inner round ends, so its bytes are on disk before
            // ReadLabTests opens it.
            QFile out(dir.filePath(table));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        const LabRead read = ReadLabTests(dir.path());
        EXPECT_TRUE(read.damaged) << d.table << ": " << d.what;
        // The error is the path of the damaged table alone, even though the other table beside it
        // is intact.
        EXPECT_EQ(read.error, dir.filePath(d.table)) << d.what;
        EXPECT_TRUE(read.tests.empty()) << d.what;

        ProgramTree::User().WriteString(DM1->Profile().Section("Labo"), "Folder", dir.path());
        controls::MessageRecorder messages;
        TFrm_UpdateFan_ECM w;
        w.Activate();
        EXPECT_EQ(w.Source->rowCount(), 0);
        ASSERT_EQ(messages.Texts().size(), 1) << d.what;
        EXPECT_EQ(messages.Texts()[0], DM1->Txt("txt1710").arg(dir.filePath(d.table)));
    }
    QTemporaryDir empty;
    EXPECT_FALSE(ReadLabTests(empty.path()).damaged);
    // With both tables missing, labo.dbf is the one named, and damaged stays false, so the window
    // can tell the two cases apart.
    EXPECT_EQ(ReadLabTests(empty.path()).error, QDir(empty.path()).filePath("labo.dbf"));
}

// A value beyond any range ("INF", "NAN" as the laboratory's program may
// write them) is refused with the test and the column named, not with the
// number format's conversion failure.
TEST_F(FanImportData, AValueBeyondRangeNamesTheTestAndTheColumn)
{
    for (const double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        LabTest point = MakeTest(4720, "T4720", {{600.0, 380.0}, {700.0, 300.0}});
        point[LabPointColumn(2, 15)] = bad;
        LabTest limit = MakeTest(4721, "T4721", {{600.0, 380.0}});
        limit["pamax"] = bad;
        // The expected column is the laboratory's spelling, pamax in small letters, unlike the
        // too-long case, which names PAMAX. One value sits in a point and one among the limits, so
        // both paths of the mapping are covered.
        for (const auto& [test, column] : {std::pair{point, QString("C2_15")}, std::pair{limit, QString("pamax")}}) {
            QString error;
            EXPECT_FALSE(AppendLabTest(DM1->SharedDb(), FanKind::EC, test, error));
            EXPECT_EQ(error, DM1->Txt("txt1711").arg(LabNumberText(test.value("tnumb")), column));
        }
    }
    // Three values in two places make six refused appends, and none may have left a row.
    EXPECT_EQ(Count("Fan_ecm", "CODEID IN ('T4720', 'T4721')"), "0");
}

// A number column of the fan table stores only a number: a text that is no
// number, or a negative measured quantity, is told with the column's name
// and stores nothing; a temperature may be below zero.
TEST_F(FanImportData, TheFanTableRefusesTextsThatAreNoNumberInItsNumberColumns)
{
    controls::MessageRecorder messages;
    TFrm_UpdateFan_AC w;
    w.show();
    w.Activate();
    w.DBGrid1->selectRow(0);
    w.BitBtn1Click();
    const int row = w.DBGrid2->currentIndex().row();
    ASSERT_GE(row, 0);
    messages.Clear();
    // Enters a text the way the grid does, through the cell's delegate, and returns what the model
    // holds afterwards. setText is not held back by a validator, so the bad text does reach
    // setModelData, where it has to be refused.
    const auto enter = [&](const char* field, const QString& text) {
        const QModelIndex cell = w.Target->index(row, w.Target->fieldIndex(field));
        QStyledItemDelegate* delegate = qobject_cast<QStyledItemDelegate*>(w.DBGrid2->itemDelegateForIndex(cell));
        QWidget* editor = delegate->createEditor(w.DBGrid2->viewport(), QStyleOptionViewItem(), cell);
        static_cast<QLineEdit*>(editor)->setText(text);
        delegate->setModelData(editor, w.Target, cell);
        // Lets anything queued by the entry run before the messages and the cell are read.
        QCoreApplication::processEvents();
        delete editor;
        return w.Target->data(cell);
    };
    // The imported flow, kept as the reference: after each refused entry the cell must still hold
    // it.
    const QVariant flow = w.Target->data(w.Target->index(row, w.Target->fieldIndex("M3H_01")));
    // "1e9" and "-3" do parse as numbers and are still refused, so a plain conversion check would
    // not be enough. The empty text shows that a flow cannot be cleared this way.
    for (const char* bad : {"abc", "-3", "1e9", ""}) {
        SCOPED_TRACE(bad);
        messages.Clear();
        EXPECT_EQ(enter("M3H_01", bad), flow);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains("M3H_01")) << messages.Texts()[0].toStdString();
    }
    messages.Clear();
    EXPECT_EQ(enter("M3H_01", "2,5").toString(), "2,5");
    // The same "-3" that the flow column refused is accepted here, so the sign rule depends on the
    // column.
    EXPECT_EQ(enter("TMIN", "-3").toString(), "-3");
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// The translation editor on a copy of the built shared database: languages
// added and deleted with their tables, terms and their numbers, the zip
// export read back, the colours of the grids, and the window doing it all.
#include "tests/support/ProgramTree.h"

#include "framework/controls/Controls.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/dialogs/TranslationEditor.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QToolButton>

#include <zip.h>

#include <map>

#include <gtest/gtest.h>

using controls::MessageRecorder;

namespace {

// Runs the translation editor's functions and window against the shared database and checks the
// result with plain SQL. The helpers query through DM1, and the fixture's `db` is the same
// database handed to the functions under test. The tests move from languages to terms, the zip
// export, the cell colours and finally the window, which is driven by calling its handlers
// directly. DM1 keeps the current language and remembers texts, so a test that changes either by
// SQL calls InvalidateTexts before reading a text back.
int Count(const QString& sql)
{
    QSqlQuery q(DM1->SharedDb());
    EXPECT_TRUE(q.exec(sql)) << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
    return q.next() ? q.value(0).toInt() : -1;
}

// The assertion leaves this helper alone: a failed statement marks the test as failed, but the
// calling test goes on with its next line.
void Exec(const QString& sql)
{
    QSqlQuery q(DM1->SharedDb());
    ASSERT_TRUE(q.exec(sql)) << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
}

// SQLite takes table names without regard to case, so the look-up does the same.
bool Exists(const QString& table)
{
    return DM1->SharedDb().tables().contains(table, Qt::CaseInsensitive);
}

// The entries of a zip file with their contents, read with libzip.
std::map<QString, QByteArray> ReadZip(const QString& file)
{
    std::map<QString, QByteArray> entries;
    int error = 0;
    // encodeName gives the path in the file system's own encoding, which a path with accents
    // needs.
    zip_t* zip = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error);
    EXPECT_NE(zip, nullptr) << "libzip error " << error;
    if (!zip)
        return entries;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
        // The buffer gets the entry's uncompressed size before reading, because zip_fread fills
        // memory that the caller provides.
        QByteArray data(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        EXPECT_EQ(zip_fread(f, data.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(f);
        entries[QString::fromUtf8(st.name)] = data;
    }
    zip_close(zip);
    return entries;
}

// Gives the row whose first column holds the key, or -1 if there is none. The comparison is made
// on text, so it serves the numbers of languages and terms as well as keys such as txt0004.
int RowOf(const QSqlTableModel* table, const QString& key)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->data(table->index(r, 0)).toString() == key)
            return r;
    return -1;
}

// Members are built in the order written, so the database handle is taken once the tree stands,
// and it is released before the tree goes.
class Translation : public ::testing::Test {
protected:
    ProgramTree tree;
    MessageRecorder messages;
    QSqlDatabase db = DM1->SharedDb();
};

}  // namespace

// ---- Languages ------------------------------------------------------------------------

TEST_F(Translation, ANewLanguageGetsTheNextNumberAndSixTablesHoldingEveryKey)
{
    // The blanks around the name are cut off: the next check finds the row under the bare name.
    // Four languages are there already, hence number 5.
    EXPECT_EQ(AddLanguage(db, " Español "), 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Traductions WHERE LANGUEID = 5 AND LANGUE = 'Español' "
                    "AND INSTALLMANUALID = 1"),
              1);
    // The names in page order; the language number is written with two digits, so 5 gives 05.
    const QStringList expected{"languages05", "description05", "listeoptions05",
                               "absorption05", "livraison05", "payement05"};
    for (int page = 0; page < 6; ++page) {
        const QString table = LanguageTable(page, 5);
        EXPECT_EQ(table, expected[page]);
        ASSERT_TRUE(Exists(table));
        const QString key = TranslationFamilies()[static_cast<size_t>(page)].key;
        // Equal row counts, together with no key of table 00 missing below, show that the new
        // table holds the same keys and no extra ones.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM " + table), Count("SELECT COUNT(*) FROM " + LanguageTable(page, 0)));
        EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM %1 k WHERE NOT EXISTS (SELECT 1 FROM %2 t WHERE t.%3 = k.%3)")
                            .arg(LanguageTable(page, 0), table, key)),
                  0);
        // The keys are copied without texts: no row of the new table has a translation yet.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM " + table + " WHERE LANGUE <> ''"), 0);
    }
    // Untranslated texts fall back to language 1.
    DM1->LangueId = 5;
    DM1->InvalidateTexts();
    EXPECT_EQ(DM1->Txt("txt0004"), "&Company");

    // A name already taken is refused with 0 whatever its case, and that includes the Ñ, which
    // SQLite's built-in case folding, limited to ASCII, would not match.
    EXPECT_EQ(AddLanguage(db, "ESPAÑOL"), 0);
    EXPECT_EQ(AddLanguage(db, "  "), 0);
    // The two refusals above used up no number: Svenska gets 6, and the table ends with the four
    // first languages plus two.
    EXPECT_EQ(AddLanguage(db, "Svenska"), 6);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Traductions"), 6);
}

TEST(TranslationRules, TheReferenceLanguagesAndTheLanguagesInUseAreNotDeleted)
{
    // Each ground is enough by itself: number 3 is refused though it is neither current nor
    // reference, 5 because it is the current one, and 5 again because its name is the reference.
    // The last two rows meet none of these and may go.
    struct Case {
        int id;
        const char* name;
        int current;
        const char* reference;
        bool refused;
    } cases[] = {
        {3, "Nederlands", 1, "English", true}, {1, "English", 2, "Français", true},
        {5, "Español", 5, "English", true},    {5, "Español", 1, "Español", true},
        {5, "Español", 1, "English", false},   {6, "Svenska", 5, "Deutsch", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!DeleteRefusal(c.id, c.name, c.current, c.reference).isEmpty(), c.refused) << c.id << c.name;
}

TEST_F(Translation, ALanguageWhoseTablesCannotBeDroppedKeepsItsRowAndEveryTable)
{
    ASSERT_EQ(AddLanguage(db, "Español"), 5);
    // A text of its own marks the table, so that the check after the failed deletion can tell the
    // old table from one created afresh.
    Exec("UPDATE languages05 SET LANGUE = 'Empresa' WHERE NOTXT = 'txt0004'");
    // A row elsewhere that refers to one of its texts holds the table.
    Exec("CREATE TABLE pin (NOTXT TEXT REFERENCES languages05 (NOTXT))");
    // SQLite deletes a table's rows before dropping it; with foreign keys enforced, this row
    // pointing to txt0004 makes the drop fail.
    Exec("INSERT INTO pin VALUES ('txt0004')");
    EXPECT_THROW(DeleteLanguage(db, 5), TranslationError);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Traductions WHERE LANGUEID = 5"), 1);
    for (int page = 0; page < 6; ++page)
        EXPECT_TRUE(Exists(LanguageTable(page, 5))) << page;  // the tables dropped before the failure are back
    EXPECT_EQ(Count("SELECT COUNT(*) FROM languages05 WHERE LANGUE = 'Empresa'"), 1);

    // With the referring table gone, the same call goes through, so the refusal left nothing
    // behind that blocks a second try.
    Exec("DROP TABLE pin");
    DeleteLanguage(db, 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Traductions WHERE LANGUEID = 5"), 0);
    for (int page = 0; page < 6; ++page)
        EXPECT_FALSE(Exists(LanguageTable(page, 5))) << page;
    // The number comes free again, with tables of its own.
    ASSERT_EQ(AddLanguage(db, "Svenska"), 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM languages05 WHERE LANGUE <> ''"), 0);
}

TEST_F(Translation, CreatingTheTablesAgainKeepsTheExistingOnes)
{
    ASSERT_EQ(AddLanguage(db, "Español"), 5);
    // One table is edited and another dropped, so that a single call has to do both: leave the
    // edited one alone and create the missing one.
    Exec("UPDATE payement05 SET LANGUE = 'Contado' WHERE ID = '6'");
    Exec("DROP TABLE absorption05");
    CreateNewLangue(db, 5);
    EXPECT_TRUE(Exists("absorption05"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM payement05 WHERE LANGUE = 'Contado'"), 1);
}

// ---- Terms -----------------------------------------------------------------------------

TEST_F(Translation, TheNextTermFollowsTheHighestNumber)
{
    // The terms run from 1 to 6 at first, so 7 is next.
    EXPECT_EQ(NextTermId(db, TFrm_language::PagePayement, "payement01"), 7);
    for (int id = 7; id <= 12; ++id)
        AddTerm(db, TFrm_language::PagePayement, "payement01", id);
    // Keys are stored as text, and the step past 9 shows that they are compared as numbers: in
    // text order '9' is above '12', and the next number would come out as 10, which is taken.
    EXPECT_EQ(NextTermId(db, TFrm_language::PagePayement, "payement01"), 13);
    // A key the key table holds alone is not given twice; a key that is no number does not count.
    Exec("INSERT INTO payement00 (ID) VALUES ('20')");
    Exec("INSERT INTO payement01 (ID, LANGUE) VALUES ('x', 'odd')");
    // 20 is in the key table alone and 12 is the highest in payement01, so the answer is 20 + 1;
    // 'x' is passed over.
    EXPECT_EQ(NextTermId(db, TFrm_language::PagePayement, "payement01"), 21);
    // Each family counts for itself: the 20 among the payment terms does not move the delivery
    // terms.
    EXPECT_EQ(NextTermId(db, TFrm_language::PageLivraison, "livraison02"), 7);
}

TEST_F(Translation, AnAddedTermIsOfferedAndADeletedOneGoesWhenNoLanguageNamesIt)
{
    // AddTerm enters the number in the language's table and in the key table 00, from which the
    // terms on offer are taken.
    AddTerm(db, TFrm_language::PageLivraison, "livraison01", 7);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM livraison00 WHERE ID = '7'"), 1);
    Exec("UPDATE livraison01 SET LANGUE = '10 weeks' WHERE ID = '7'");
    // The same number is added for a second language; the key table must still hold it once, which
    // the count after the first deletion confirms.
    AddTerm(db, TFrm_language::PageLivraison, "livraison02", 7);
    Exec("UPDATE livraison02 SET LANGUE = '10 semaines' WHERE ID = '7'");
    // The texts were changed by SQL behind the program's back, so the remembered ones are dropped
    // before reading.
    DM1->InvalidateTexts();
    EXPECT_EQ(DM1->Text(TextFamily::Livraison, "7"), "10 weeks");

    DeleteTerm(db, TFrm_language::PageLivraison, "livraison01", "7");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM livraison00 WHERE ID = '7'"), 1);  // French still names it
    // The last language naming the term is gone, so its key leaves table 00 too.
    DeleteTerm(db, TFrm_language::PageLivraison, "livraison02", "7");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM livraison00 WHERE ID = '7'"), 0);
}

// ---- Export -------------------------------------------------------------------------------

TEST(TranslationExport, TheProposedName)
{
    // Month and day are filled up to two digits, so 5 March gives 03_05 and the names sort by
    // date.
    EXPECT_EQ(ProposedExportName(QDate(2024, 3, 5)), "VelmoraGroupTranslation_2024_03_05.zip");
}

TEST_F(Translation, TheZipHoldsTheFolderButLibrariesOldCopiesAndHiddenFiles)
{
    const QString folder = tree.root.file("shared");
    QDir().mkpath(folder + "/sub");
    // The length 20 is given because the first content has a zero byte in it: 15 characters, the
    // zero and 4 more. Without it the text would end at the zero, and a copy cut short there would
    // pass unnoticed.
    const std::map<QString, QByteArray> files{
        {"Data.sqlite", QByteArray("SQLite format 3\0data", 20)}, {"notes.txt", "notes"}, {"engine.dll", "x"},
        {"ENGINE.DLL", "x"},  {"Data.Old", "old"}, {".lock", "l"}, {"sub/deeper.txt", "d"},
        {"target.zip", "the earlier export"}};
    for (const auto& [name, data] : files) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // Written into the folder itself, over an earlier export the user chose to replace.
    ExportFolderZip(db, folder, folder + "/target.zip");
    const std::map<QString, QByteArray> zip = ReadZip(folder + "/target.zip");
    // Besides the libraries, the old copy and the hidden file, the subfolder's file and the target
    // itself stay out. The extensions are matched in either case, as ENGINE.DLL and Data.Old show.
    EXPECT_EQ(zip, (std::map<QString, QByteArray>{{"Data.sqlite", files.at("Data.sqlite")}, {"notes.txt", "notes"}}));
    // Seven of the eight files lie in the folder itself, the eighth being in sub; an eighth name
    // here would be a leftover of the export.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 7);  // no temporary file left
}

TEST_F(Translation, TheZipButtonExportsTheSharedDatabaseFolder)
{
    const QString target = tree.root.file("export.zip");
    QString proposed;
    // The question is replaced by one that answers at once, so no dialog waits for a user. It
    // refers to local variables, and the earlier question is therefore put back before they go.
    const SaveFileQuestion previous =
        SetSaveFileQuestion([&](QWidget*, const QString& name, const QString&, const QString&) {
            proposed = name;
            return std::optional<QString>(target);
        });
    TFrm_language editor;
    editor.show();
    editor.BtnZipLangueClick();
    SetSaveFileQuestion(previous);
    EXPECT_EQ(proposed, ProposedExportName(QDate::currentDate()));
    const std::map<QString, QByteArray> zip = ReadZip(target);
    ASSERT_EQ(zip.count("DatasVelmoraGroup.sqlite"), 1u);
    // This local `db` is the file on disk and hides the fixture's database handle of the same
    // name.
    QFile db(DM1->EngineFolder() + "DatasVelmoraGroup.sqlite");
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    // The exported database must equal the file byte for byte.
    EXPECT_EQ(zip.at("DatasVelmoraGroup.sqlite"), db.readAll());
    EXPECT_EQ(zip.count("Configuration.sqlite"), 1u);
    EXPECT_TRUE(messages.Texts().isEmpty());
    // The grids are back.
    EXPECT_GT(editor.TblRef1->rowCount(), 100);
}

// ---- Colours ---------------------------------------------------------------------------------

TEST(TranslationColours, ReferenceAndTargetCells)
{
    const QColor grey(102, 102, 102), lightGrey(240, 240, 240), yellow(255, 255, 0), white(255, 255, 255),
        red(255, 0, 0), magenta(255, 0, 255);
    // An empty background means that the cell sets no colour of its own. On page 0 an unused text
    // is not bold, while on pages 3, 4 and 5 it is bold all the same. A search hit turns the text
    // magenta in the reference grid and red in the target grid, whatever the case of the letters:
    // "ÉTÉ" is found in "Société". An empty target text is white on yellow, with or without a
    // search.
    struct Case {
        bool reference;
        int page;
        bool used;
        const char* text;
        const char* search;
        bool bold;
        QColor text_;
        QColor background;
    } cases[] = {
        {true, 0, true, "&Company", "", true, grey, {}},
        {true, 0, false, "Fan type", "", false, grey, {}},
        {true, 1, true, "&Company", "comp", true, magenta, {}},
        {true, 4, false, "30 days", "DAYS", true, magenta, {}},
        {false, 0, false, "Ventilateur", "vent", false, red, {}},
        {false, 0, true, "Société", "", true, grey, lightGrey},
        {false, 2, true, "", "", true, white, yellow},
        {false, 0, true, "Société", "ÉTÉ", true, red, lightGrey},
        {false, 5, false, "", "x", true, white, yellow},
        {false, 3, false, "Tapis", "", true, grey, lightGrey},
    };
    for (const Case& c : cases) {
        // Names the row of the table in a failure message, since the checks below are the same for
        // each case.
        SCOPED_TRACE(testing::Message() << c.reference << " " << c.page << " " << c.text << " " << c.search);
        const CellLook look = c.reference ? ReferenceCellLook(c.page, c.used, QString::fromUtf8(c.text), QString::fromUtf8(c.search))
                                          : TargetCellLook(c.page, c.used, QString::fromUtf8(c.text), QString::fromUtf8(c.search));
        EXPECT_EQ(look.bold, c.bold);
        EXPECT_EQ(look.text, c.text_);
        EXPECT_EQ(look.background, c.background);
    }
}

// ---- The window ----------------------------------------------------------------------------------

TEST_F(Translation, TheEditorAddsALanguageTranslatesATextAndDeletesTheLanguage)
{
    TFrm_language editor;
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "Plafo QV Serie");
    EXPECT_EQ(editor.LabelRef1->text(), "Reference language");
    EXPECT_EQ(editor.RefLanguage(), 1);
    EXPECT_EQ(editor.TradLanguage(), 0);  // no language above 4: the key table itself
    EXPECT_EQ(editor.TblTrad1->tableName(), "languages00");

    editor.BtnNewLangueClick();
    EXPECT_TRUE(editor.PanelNewLangue->isVisible());
    editor.Edit1->setText("Español");
    editor.BtnAddNewLangueClick();
    EXPECT_TRUE(editor.Edit1->text().isEmpty());
    editor.Edit1->setText("español");  // the same name again: nothing
    editor.BtnAddNewLangueClick();
    // Four languages and the one added: the second click with the same name made no row.
    EXPECT_EQ(editor.TblLangueDispo->rowCount(), 5);
    editor.BtnCloseNewLangueClick();
    // After the panel is closed the editor works on the new language, in place of the key table it
    // showed before.
    EXPECT_EQ(editor.TradLanguage(), 5);
    EXPECT_EQ(editor.TblTrad1->tableName(), "languages05");

    // Marks: a used untranslated text is yellow; another program's text plain.
    const int company = RowOf(editor.TblTrad1, "txt0004");
    const int other = RowOf(editor.TblTrad1, "txt0844");
    // RowOf gives -1 for a missing key, and the checks below would then ask for the look of a row
    // that does not exist.
    ASSERT_GE(company, 0);
    ASSERT_GE(other, 0);
    EXPECT_EQ(editor.LookOf(false, company, 1).background, QColor(255, 255, 0));
    EXPECT_FALSE(editor.LookOf(false, other, 1).bold);
    EXPECT_FALSE(editor.LookOf(true, RowOf(editor.TblRef1, "txt0844"), 1).bold);
    EXPECT_TRUE(editor.LookOf(true, RowOf(editor.TblRef1, "txt0004"), 1).bold);
    // A program's own rule for the target grid replaces the common one.
    SetTargetCellLook([](int, bool, const QString&, const QString&) { return CellLook{true, Qt::blue, Qt::green}; });
    EXPECT_EQ(editor.LookOf(false, other, 1).background, QColor(Qt::green));
    EXPECT_FALSE(editor.LookOf(true, RowOf(editor.TblRef1, "txt0844"), 1).bold);  // the reference grid keeps its own
    // An empty function brings the common rule back. The rule is set for the program, not for this
    // editor, so leaving it would colour later tests too.
    SetTargetCellLook({});
    EXPECT_FALSE(editor.LookOf(false, other, 1).bold);

    // Translating: the text is written and the program reads it.
    editor.TblTrad1->setData(editor.TblTrad1->index(company, 1), "&Empresa");
    EXPECT_TRUE(editor.PostTblChange(editor.TblTrad1));
    // The row is looked up anew, so the check does not depend on the model keeping its order after
    // the post. The text is used and now translated: light grey instead of yellow.
    EXPECT_EQ(editor.LookOf(false, RowOf(editor.TblTrad1, "txt0004"), 1).background, QColor(240, 240, 240));
    DM1->LangueId = 5;
    EXPECT_EQ(DM1->Txt("txt0004"), "&Empresa");
    // Back to language 1 before the deletion below, because the language being shown is refused.
    DM1->LangueId = 1;

    // Keeping the grids together.
    editor.wwDBGridRef1->setCurrentIndex(editor.TblRef1->index(RowOf(editor.TblRef1, "txt0070"), 1));
    // True takes the reference grid as the one to follow; the target grid goes to the row with the
    // same key, not the same row number.
    editor.SyncGrids(true);
    EXPECT_EQ(editor.wwDBGridTrad1->currentIndex().row(), RowOf(editor.TblTrad1, "txt0070"));

    // Deleting: refused for a reference language, done for the added one.
    editor.BtnNewLangueClick();
    editor.DeleteLanguageRow(RowOf(editor.TblLangueDispo, "3"));
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(editor.TblLangueDispo->rowCount(), 5);
    // Cleared so that the refusal just counted does not mix with the question that follows.
    messages.Clear();
    editor.DeleteLanguageRow(RowOf(editor.TblLangueDispo, "5"));
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].type, controls::DlgType::Confirmation);
    EXPECT_EQ(editor.TblLangueDispo->rowCount(), 4);
    EXPECT_FALSE(Exists("languages05"));
    // With no added language left, the editor falls back to 0, the key table, as when it opened.
    EXPECT_EQ(editor.TradLanguage(), 0);
}

TEST_F(Translation, TheShownLanguageCannotBeDeletedFromTheEditor)
{
    ASSERT_EQ(AddLanguage(db, "Español"), 5);
    // Set before the editor is built, so that language 5 is the one its own window is shown in.
    DM1->LangueId = 5;
    TFrm_language editor;
    editor.show();
    editor.BtnNewLangueClick();
    editor.DeleteLanguageRow(RowOf(editor.TblLangueDispo, "5"));
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].type, controls::DlgType::Custom);  // the refusal, no question
    EXPECT_TRUE(Exists("languages05"));
}

TEST_F(Translation, TheOfferDialogsPlusButtonOpensThePaymentTermsToAddOne)
{
    QString text = "Payment in 90 days";
    // The handler runs in place of the modal loop, inside SpeedButton1Click below, and plays the
    // user in the editor. Any other form is cancelled.
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        auto* editor = qobject_cast<TFrm_language*>(&f);
        if (!editor)
            return controls::mrCancel;
        EXPECT_EQ(editor->Page(), TFrm_language::PagePayement);
        EXPECT_EQ(editor->TblRef1->tableName(), "payement01");
        // isVisibleTo tells whether the button would show once the editor does, so the check holds
        // even if the editor itself is not on screen.
        EXPECT_TRUE(editor->wwDBNavigatorRef1[TFrm_language::NavInsert]->isVisibleTo(editor));
        EXPECT_FALSE(editor->wwDBNavigatorTrad1[TFrm_language::NavInsert]->isVisibleTo(editor));  // no language above 4
        editor->Navigate(true, TFrm_language::NavInsert);
        const int row = RowOf(editor->TblRef1, "7");
        // EXPECT and not ASSERT: the lambda returns a value, and ASSERT leaves with a plain
        // return, which would not compile here.
        EXPECT_GE(row, 0);
        editor->TblRef1->setData(editor->TblRef1->index(row, 1), text);
        editor->PostTblChange(editor->TblRef1);
        return controls::mrOk;
    });
    TFrm_Offert_a dlg;
    dlg.show();
    dlg.SpeedButton1Click();
    // The new number can be chosen at once, so the dialog's list has taken in the term added while
    // the editor was open.
    dlg.wwDBLookupCombo1->SetKeyValue("7");
    EXPECT_EQ(dlg.wwDBLookupCombo1->Text(), text);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(Translation, TermNumbersStopAt99)
{
    // 99 in the key table alone is enough, since the next number is counted from there as well; it
    // would be 100.
    Exec("INSERT INTO livraison00 (ID) VALUES ('99')");
    TFrm_language editor;
    editor.OpenOnTerms(TFrm_language::PageLivraison);
    editor.show();
    const int rows = editor.TblRef1->rowCount();
    editor.Navigate(true, TFrm_language::NavInsert);
    // The user gets one message, and the grid keeps its rows: nothing is inserted before the limit
    // is checked.
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(editor.TblRef1->rowCount(), rows);
}

// Text lookup by key: current language, fall-back to language 01, the
// program's series filter, and keys that are not there.
#include "tests/framework/core/Fixture.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Checks the lookup of texts, option addresses and description texts in a database with gaps left
// on purpose. translationSql extends the minimal shared SQL with tables numbered by language and a
// table 00 per family, whose series column decides whether the program may use a key. A test
// builds a DevTree from that SQL, starts a data module on it, sets LangueId where the language
// matters and then asks for texts. The tests of C00 and OptionBaseFlag need no database, since
// both are static functions of the module.
QStringList translationSql()
{
    QStringList sql = DevTree::MinimalSharedSql();
    // languages00 and languages01 are filled but not created here, so they must come from
    // MinimalSharedSql. txt0003 and txt0004 do have a text in language 01, so an empty answer for
    // them can only come from the series column. txt0005 is the reverse, a permitted key without a
    // text.
    sql << "CREATE TABLE languages02 (NOTXT TEXT PRIMARY KEY, LANGUE TEXT)"
        << "CREATE TABLE languages03 (NOTXT TEXT PRIMARY KEY, LANGUE TEXT)"
        << "INSERT INTO languages00 VALUES ('txt0001', '1'), ('txt0002', '1'), ('txt0003', ''), "
           "('txt0004', NULL), ('txt0005', '1')"
        << "INSERT INTO languages01 VALUES ('txt0001', 'Supply'), ('txt0002', 'Exhaust'), "
           "('txt0003', 'Other program'), ('txt0004', 'Other program too')"
        << "INSERT INTO languages02 VALUES ('txt0001', 'Pulsion')"
        << "INSERT INTO languages03 VALUES ('txt0001', ''), ('txt0002', 'Afvoer')"
        << "CREATE TABLE listeoptions00 (NUM INTEGER PRIMARY KEY, CODE TEXT, PlafoQV TEXT)"
        << "CREATE TABLE listeoptions01 (NUM INTEGER PRIMARY KEY, LANGUE TEXT, URL TEXT)"
        << "CREATE TABLE listeoptions02 (NUM INTEGER PRIMARY KEY, LANGUE TEXT, URL TEXT)"
        << "INSERT INTO listeoptions00 VALUES (1, 'SILENCER', '1'), (2, 'ROOF', '1')"
        << "INSERT INTO listeoptions01 VALUES (1, 'Silencer', 'https://example.com/en/1'), (2, 'Roof', 'https://example.com/en/2')"
        << "INSERT INTO listeoptions02 VALUES (1, 'Silencieux', NULL), (2, '', 'https://example.com/fr/2')"
        << "CREATE TABLE description00 (MODEL TEXT PRIMARY KEY, PlafoQV TEXT)"
        << "CREATE TABLE description01 (MODEL TEXT PRIMARY KEY, LANGUE TEXT)"
        << "INSERT INTO description00 VALUES ('CasingPPE', '1')"
        << "INSERT INTO description01 VALUES ('CasingPPE', 'Line one\nLine two')";
    return sql;
}

}  // namespace

TEST(Translation, CurrentLanguageWithFallBackToLanguage01)
{
    DevTree tree(translationSql());
    auto dm = tree.Start();
    const struct { int language; const char* key; const char* text; } cases[] = {
        {1, "txt0001", "Supply"},
        {2, "txt0001", "Pulsion"},
        {2, "txt0002", "Exhaust"},        // no French row
        {3, "txt0001", "Supply"},         // Dutch text empty
        {3, "txt0002", "Afvoer"},
        {5, "txt0001", "Supply"},         // no table languages05
        {12, "txt0002", "Exhaust"},
        {1, "txt0005", ""},               // no text in any language
        {1, "txt0003", ""},               // series column empty: another program's key
        {1, "txt0004", ""},               // series column NULL
        {2, "txt9999", ""},               // not a key at all
    };
    for (const auto& c : cases) {
        // The same module serves all cases, so a change of LangueId has to take effect at the next
        // lookup: txt0001 gives "Supply" and then "Pulsion" without a restart.
        dm->LangueId = c.language;
        EXPECT_EQ(dm->Txt(c.key), c.text) << c.language << " " << c.key;
    }
}

TEST(Translation, UnknownKeyNeverReturnsThePreviousText)
{
    DevTree tree(translationSql());
    auto dm = tree.Start();
    // A key that is found must come first: the two lookups after it would answer "Supply" if a
    // failed lookup kept the last result.
    EXPECT_EQ(dm->Txt("txt0001"), "Supply");
    EXPECT_EQ(dm->Txt("txt0003"), "");
    EXPECT_EQ(dm->Txt("nokey"), "");
}

TEST(Translation, OptionUrlComesFromTheLanguageOfItsText)
{
    DevTree tree(translationSql());
    auto dm = tree.Start();
    dm->LangueId = 2;
    EXPECT_EQ(dm->Text(TextFamily::ListeOptions, "1"), "Silencieux");
    // The address goes with the row that gave the text. Option 1 has a French text with a NULL
    // address, so the answer is empty and not the English address; option 2 has an empty French
    // text, so both text and address come from language 01.
    EXPECT_EQ(dm->OptionUrl(1), "");
    EXPECT_EQ(dm->Text(TextFamily::ListeOptions, "2"), "Roof");
    EXPECT_EQ(dm->OptionUrl(2), "https://example.com/en/2");
    EXPECT_EQ(dm->Text(TextFamily::Description, "CasingPPE"), "Line one\nLine two");
}

TEST(Translation, EditedTextsAreReadAgainAfterInvalidate)
{
    DevTree tree(translationSql());
    auto dm = tree.Start();
    EXPECT_EQ(dm->Txt("txt0001"), "Supply");
    // The table is changed by plain SQL, of which the module is not told. The lookup before it
    // matters, because it lets the module take in the old text that InvalidateTexts then has to
    // drop.
    QSqlQuery(dm->SharedDb()).exec("UPDATE languages01 SET LANGUE = 'Fresh air' WHERE NOTXT = 'txt0001'");
    dm->InvalidateTexts();
    EXPECT_EQ(dm->Txt("txt0001"), "Fresh air");
}

TEST(Translation, C00)
{
    const struct { int nr; const char* text; } cases[] = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {12, "12"}, {-1, "-1"}};
    for (const auto& c : cases)
        EXPECT_EQ(TDM1::C00(c.nr), c.text);
}

TEST(Translation, BaseFlagOfTheOptionScratchList)
{
    const struct { const char* qty; const char* net; bool user; bool base; } cases[] = {
        {"", "", true, false},     // no quantity: never base
        {"2", "N", true, false},   // net-priced: never base
        {"2", "", true, true},
        {"2", "", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDM1::OptionBaseFlag(c.qty, c.net, c.user), c.base) << c.qty << "/" << c.net;
}

// Qt's own dialogs (the file dialog here) follow the language the
// program's texts are read in, and go back to English with them.
TEST(Translation, QtsOwnDialogsSpeakTheProgramsLanguage)
{
    DevTree tree(translationSql());
    auto dm = tree.Start();
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    // The order is part of the test: language 1 follows French and language 5 follows Dutch, so
    // English has to come back after another translation was in use.
    const struct { int language; const char* text; } cases[] = {
        {2, "Voir dans :"}, {1, "Look in:"}, {4, "Suchen in:"}, {3, "Zoeken in:"}, {5, "Look in:"}};
    for (const auto& c : cases) {
        dm->LangueId = c.language;
        // A text is read between the change of language and the question to Qt, because the
        // dialogs follow the language in which texts are read.
        dm->Txt("txt0001");
        EXPECT_EQ(lookIn(), QString::fromUtf8(c.text)) << c.language;
    }
}

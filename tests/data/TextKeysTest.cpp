// The texts the catalogue windows and pages name by key: each is marked for
// the programs that show it and reads the same thing in the four languages.
#include "tests/data/BuiltDatabases.h"
#include "tests/support/TestEnv.h"

#include <QSqlDatabase>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One expected entry: the key must be marked in the column of each listed program, and texts[n -
// 1] must equal its text in table languages0n, so texts needs four entries.
struct Key {
    const char* key;
    QStringList programs;  // languages00 columns marked "1"
    QStringList texts;     // English, French, Dutch, German
};

// Each key checked below uses this list, alone or appended to a longer one, so a program added
// here must have all of them marked.
const QStringList kZhLirena = {"OrvexZH", "LirenaQVUMA", "LirenaQVDOVI", "LirenaWTUMA"};

class TextKeysTest : public ::testing::Test {
protected:
    // Opened once for the whole suite, since the tests only read; they reach the database by the
    // connection name "shared", which the teardown must close under the same name.
    static void SetUpTestSuite()
    {
        builtdata::Open("shared", testenv::BuiltProgramsDir() + "/Common Files/DatasVelmoraGroup.sqlite");
    }
    static void TearDownTestSuite() { builtdata::Close({"shared"}); }
};

TEST_F(TextKeysTest, TheCatalogueCaptionKeysCarryTheirTextsInFourLanguages)
{
    const QStringList plateAndZh = QStringList{"OrvexQVN", "OrvexQVUMA"} + kZhLirena;
    const QStringList certificate = QStringList{"OrvexWT", "OrvexZHYK", "OrvexQVN", "OrvexQVUMA", "OrvexWTUMA"} + kZhLirena;
    const std::vector<Key> keys = {
        {"txt0539", kZhLirena, {"Vertical", "Vertical", "Verticaal", "Vertikal"}},
        {"txt0540", kZhLirena, {"Horizontal", "Horizontal", "Horizontaal", "Horizontal"}},
        {"txt0627", kZhLirena, {"By-pass", "By-pass", "Bypass", "Bypass"}},
        {"txt0813", kZhLirena, {"Post-cooling", "Post-refroidissement", "Nakoeling", "Nachkühlung"}},
        {"txt0910", kZhLirena, {"Reversible", "Réversible", "Omkeerbaar", "Reversibel"}},
        {"txt0795", plateAndZh,
         {"Supply air flow modulation", "Modulation du débit d'air", "Modulatie van het luchtdebiet",
          "Luftmengenmodulation"}},
        {"txt0796", plateAndZh, {"Modulating by-pass", "By-pass modulant", "Modulerende by-pass", "Modulierender Bypass"}},
        {"txt0859", certificate,
         {"Attach a building product assessment", "Joindre une évaluation de produit de construction",
          "Beoordeling bouwproduct toevoegen", "Bauproduktbewertung beifügen"}},
    };
    for (const Key& k : keys) {
        // Failures below print only the program or the language number, so the trace adds which
        // key was being checked.
        SCOPED_TRACE(k.key);
        for (const QString& program : k.programs) {
            // A column name cannot be a bound value, so the program goes into the SQL text in
            // quotes while the key is bound.
            const auto marked = builtdata::Rows(
                "shared", QString("SELECT NOTXT FROM languages00 WHERE NOTXT = ? AND \"%1\" = '1'").arg(program), {k.key});
            // No row means the key is absent or not marked for this program, two mean a duplicate
            // key; the loop goes on to the other programs either way.
            EXPECT_EQ(marked.size(), 1u) << program.toStdString();
        }
        // For n = 3 the query reads languages03 and compares it with texts[2], the Dutch text.
        for (int n = 1; n <= 4; ++n) {
            const auto text = builtdata::Rows(
                "shared", QString("SELECT LANGUE FROM languages0%1 WHERE NOTXT = ?").arg(n), {k.key});
            // Stops the test here, because the next line reads the first row.
            ASSERT_EQ(text.size(), 1u) << "language " << n;
            EXPECT_EQ(text[0].value(0).toString(), k.texts[n - 1]) << "language " << n;
        }
    }
}

// Fan-control item 0 is the constant air flow kit: its description line
// must not describe the constant-torque control of item 1.
TEST_F(TextKeysTest, TheFanControlItem0DescriptionIsTheConstantAirFlowKit)
{
    for (int n = 1; n <= 4; ++n) {
        const auto rows =
            builtdata::Rows("shared", QString("SELECT LANGUE FROM languages0%1 WHERE NOTXT = 'txt0858'").arg(n));
        ASSERT_EQ(rows.size(), 1u);
        const QString text = rows[0].value(0).toString();
        EXPECT_TRUE(text.contains("CA")) << text.toStdString();
        // Each word is looked for in all four languages, so an English torque text left in the
        // German table fails too.
        for (const char* torque : {"torque", "couple", "koppel", "Drehmoment"})
            EXPECT_FALSE(text.contains(torque)) << text.toStdString();
    }
}

}  // namespace

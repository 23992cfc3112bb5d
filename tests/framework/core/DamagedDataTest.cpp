// A damaged data set stops the start with a message in the user's language
// that names the file (and the table) and says what to do, never with the
// text of a statement that failed on it.
#include "tests/framework/core/Fixture.h"

#include "framework/StartTexts.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "programs/PlafoQV/Profile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using starttexts::Text;

namespace {

QString sharedFile(const DevTree& tree) { return tree.root.path() + "/programs/Common Files/DatasVelmoraGroup.sqlite"; }
QString seriesFile(const DevTree& tree) { return tree.programFolder + "Datas/DatasPlafoQV.sqlite"; }

// The message the start stops with, or "" when it started.
QString startMessage(const DevTree& tree)
{
    try {
        tree.Start();
    } catch (const DataModuleError& e) {
        return e.message();
    }
    return {};
}

}  // namespace

// Each table the program reads, missing from its file.
TEST(DamagedData, AMissingTableIsNamedWithItsFile)
{
    const struct {
        const char* table;
        bool shared;
    } cases[] = {{"HR", false}, {"dessins", false}, {"prix", false}, {"options", false},
                 {"Fan_ecm", true}, {"languages01", true}, {"languages00", true}, {"Traductions", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        DevTree tree;
        const QString file = c.shared ? sharedFile(tree) : seriesFile(tree);
        ExecSqlite(file, {QString("DROP TABLE %1").arg(c.table)});
        const QString message = startMessage(tree);
        EXPECT_EQ(message, starttexts::Of(Text::MissingTable, 1).arg(c.table, QDir::toNativeSeparators(file)));
        EXPECT_FALSE(message.contains("no such table")) << qPrintable(message);
    }
    // In the user's language.
    DevTree tree;
    platform::SettingsStore::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId, 2);
    ExecSqlite(seriesFile(tree), {"DROP TABLE HR"});
    EXPECT_EQ(startMessage(tree), starttexts::Of(Text::MissingTable, 2).arg("HR", QDir::toNativeSeparators(seriesFile(tree))));
    EXPECT_TRUE(startMessage(tree).startsWith("La table HR manque")) << qPrintable(startMessage(tree));
}

// An empty (zero-byte) database file is a cut one: SQLite alone would take
// it for an empty database. A missing file is named as missing.
TEST(DamagedData, AnEmptyOrMissingDatabaseFileIsNamed)
{
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        DevTree tree;
        const QString file = shared ? sharedFile(tree) : seriesFile(tree);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.close();
        EXPECT_EQ(startMessage(tree), starttexts::Of(Text::DamagedDatabase, 1).arg(QDir::toNativeSeparators(file)));
        EXPECT_EQ(QFileInfo(file).size(), 0);  // nothing written into it

        ASSERT_TRUE(QFile::remove(file));
        EXPECT_EQ(startMessage(tree), starttexts::Of(Text::MissingDatabase, 1).arg(QDir::toNativeSeparators(file)));
    }
}

// A database file the user may not read (only when the tests do not run as
// the super-user, who reads every file).
TEST(DamagedData, AnUnreadableDatabaseFileIsNamed)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user reads every file";
    DevTree tree;
    ASSERT_TRUE(QFile::setPermissions(seriesFile(tree), QFileDevice::Permissions()));
    EXPECT_EQ(startMessage(tree), starttexts::Of(Text::UnreadableDatabase, 1).arg(QDir::toNativeSeparators(seriesFile(tree))));
}

// An engine catalogue that cannot be opened is named as a file, not only
// by its folder.
TEST(DamagedData, AnUnusableEngineCatalogueIsNamed)
{
    DevTree tree;
    const QString catalogue = tree.root.path() + "/programs/Common Files/Configuration.sqlite";
    ASSERT_TRUE(QDir().mkpath(catalogue));  // a folder where the file should be
    EXPECT_EQ(startMessage(tree), starttexts::Of(Text::UnreadableCatalogue, 1).arg(QDir::toNativeSeparators(catalogue)));
}

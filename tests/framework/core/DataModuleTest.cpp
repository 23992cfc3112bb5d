// Start-up of the data module: database registration, settings defaults and
// the failures that must stop the program with a message.
#include "tests/framework/core/Fixture.h"
#include "tests/framework/platform/ChildProcess.h"

#include "framework/StartTexts.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "programs/PlafoQV/Profile.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <vector>

using platform::SettingsStore;

namespace {

QString userFileText()
{
    QFile f(SettingsStore::User().filePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

TEST(DataModule, FirstStartCreatesSecondStartLeavesRegistrationAlone)
{
    DevTree tree;
    {
        auto dm = tree.Start();
        const QStringList statements = dm->RegistrationStatements();
        ASSERT_EQ(statements.size(), 2);
        EXPECT_EQ(statements[0], QString("CREATE DATABASE \"DatasVelmoraGroup\" PATH '%1/programs/Common Files/'").arg(tree.root.path()));
        EXPECT_EQ(statements[1], QString("CREATE DATABASE \"DatasPlafoQV\" PATH '%1Datas/'").arg(tree.programFolder));
        EXPECT_TRUE(dm->SharedDb().isOpen());
        EXPECT_TRUE(dm->SeriesDb().isOpen());
    }
    auto again = tree.Start();
    EXPECT_TRUE(again->RegistrationStatements().isEmpty());
}

TEST(DataModule, MovedTreeIsRepointedAndCaseOnlyDifferenceOfTheSameFolderIsNot)
{
    DevTree tree;
    tree.Start();

    // The same folders reached through a name that differs only in case (a
    // link here; on a case-insensitive file system the name itself).
    const QString upper = tree.root.path() + "/PROGRAMS";
    ASSERT_TRUE(QFile::link(tree.root.path() + "/programs", upper));
    TDM1 sameFolder(profiles::PlafoQV(), {upper + "/PlafoQV/", tree.root.appDataDir(), true});
    sameFolder.DataModuleCreate();
    EXPECT_TRUE(sameFolder.RegistrationStatements().isEmpty());

    // The tree moved: both databases are re-pointed at the new folders.
    const QString moved = tree.root.path() + "/moved";
    ASSERT_TRUE(QDir().rename(tree.root.path() + "/programs", moved));
    TDM1 dm(profiles::PlafoQV(), {moved + "/PlafoQV/", tree.root.appDataDir(), true});
    dm.DataModuleCreate();
    const QStringList statements = dm.RegistrationStatements();
    ASSERT_EQ(statements.size(), 2);
    EXPECT_TRUE(statements[0].startsWith("ALTER DATABASE \"DatasVelmoraGroup\" PATH '" + moved + "/Common Files/'"));
    EXPECT_TRUE(statements[1].startsWith("ALTER DATABASE \"DatasPlafoQV\" PATH '" + moved + "/PlafoQV/Datas/'"));
}

// Programs started together on a fresh machine: each finds the catalogue
// empty at first, yet every one starts, and each database is registered
// once. Several rounds, each on a fresh tree, as the race is a matter of
// timing.
TEST(DataModule, ProgramsStartingAtOnceRegisterEachDatabaseOnce)
{
    constexpr int rounds = 6, programs = 4;
    for (int round = 0; round < rounds; ++round) {
        DevTree tree;
        const testchild::Signal go;
        std::vector<pid_t> children;
        for (int i = 0; i < programs; ++i)
            children.push_back(testchild::Start([&] {
                go.Take();
                TDM1 dm(profiles::PlafoQV(), tree.Env());
                dm.DataModuleCreate();
                return dm.SharedDb().isOpen() && dm.SeriesDb().isOpen() ? 0 : 2;
            }));
        go.Give(programs);
        for (pid_t child : children)
            EXPECT_EQ(testchild::Wait(child), 0) << "round " << round;

        // The catalogue holds one row per database; the next start changes nothing.
        auto dm = tree.Start();
        EXPECT_TRUE(dm->RegistrationStatements().isEmpty()) << "round " << round;
        if (HasFailure())
            break;
    }
}

// A start whose databases are registered as they are writes nothing to the
// catalogue: it starts while another program holds the catalogue's write
// lock (a start that asked for it would wait for it, and fail).
TEST(DataModule, ARegisteredStartTakesNoWriteLockOfTheCatalogue)
{
    DevTree tree;
    tree.Start();
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "catalogue-writer");
        writer.setDatabaseName(tree.root.path() + "/programs/Common Files/Configuration.sqlite");
        ASSERT_TRUE(writer.open());
        QSqlQuery hold(writer);
        ASSERT_TRUE(hold.exec("BEGIN IMMEDIATE"));
        auto dm = tree.Start();
        EXPECT_TRUE(dm->RegistrationStatements().isEmpty());
        EXPECT_TRUE(dm->SharedDb().isOpen() && dm->SeriesDb().isOpen());
        hold.exec("ROLLBACK");
        writer.close();
    }
    QSqlDatabase::removeDatabase("catalogue-writer");
}

// A start removes the temporary files that writers killed while writing
// left beside the settings and the databases, and only stale ones.
TEST(DataModule, StartRemovesStaleTemporaryFiles)
{
    DevTree tree;
    const pid_t gone = testchild::Start([] { return 0; });
    ASSERT_EQ(testchild::Wait(gone), 0);
    const QString dead = QString::number(gone), me = QString::number(::getpid());
    QDir().mkpath(tree.root.settingsDir());
    const QStringList stale = {tree.root.settingsDir() + "/.user.reg." + dead + "-1x.tmp",
                               tree.programFolder + "Datas/.DatasPlafoQV.sqlite." + dead + "-2y.tmp",
                               tree.root.path() + "/programs/Common Files/.Configuration.sqlite." + dead + "-3z.tmp"};
    const QString live = tree.root.settingsDir() + "/.user.reg." + me + "-4w.tmp";
    for (const QString& file : stale + QStringList{live})
        ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly)) << qPrintable(file);
    tree.Start();
    for (const QString& file : stale)
        EXPECT_FALSE(QFile::exists(file)) << qPrintable(file);
    EXPECT_TRUE(QFile::exists(live));  // this process may be writing it
}

TEST(DataModule, FoldersOfEachKindOfRun)
{
    testenv::TempRoot root;
    const QString app = root.appDataDir() + "/";
    TDM1 installed(profiles::PlafoQV(), {"/opt/velmora/PlafoQV/", app, false});
    EXPECT_EQ(installed.SharedFolder(), app + "Velmora Group/Common Files/");
    EXPECT_EQ(installed.SeriesFolder(), app + "Velmora Group/Plafo QV Serie/Datas/");

    TDM1 dev(profiles::PlafoQV(), {"/src/build/programs/PlafoQV/", app, true});
    EXPECT_EQ(dev.SharedFolder(), "/src/build/programs/Common Files/");
    EXPECT_EQ(dev.SeriesFolder(), "/src/build/programs/PlafoQV/Datas/");
    EXPECT_EQ(dev.EngineFolder(), dev.SharedFolder());

    SettingsStore(root.settingsDir() + "/machine.reg", false).WriteString(settingkeys::kMachineCommun, settingkeys::kIconName, "brantel.ico");
    TDM1 branded(profiles::PlafoQV(), {"/opt/velmora/PlafoQV/", app, false});
    branded.MAJRegistry();
    EXPECT_EQ(branded.SharedFolder(), app + "Brantel Group/Common Files/");
    EXPECT_EQ(branded.SeriesFolder(), app + "Brantel Group/Plafo QV Serie/Datas/");
}

TEST(DataModule, MissingDatabaseFilesStopTheStartWithAMessage)
{
    DevTree tree;
    ASSERT_TRUE(QFile::remove(tree.programFolder + "Datas/DatasPlafoQV.sqlite"));
    TDM1 dm(profiles::PlafoQV(), tree.Env());
    try {
        dm.DataModuleCreate();
        FAIL() << "a missing series database must stop the start";
    } catch (const DataModuleError& e) {
        EXPECT_TRUE(e.message().contains("DatasPlafoQV")) << qPrintable(e.message());
    }
}

// The engine catalogue holds only what every start registers again: a
// damaged one is made anew and the program starts. A damaged database of
// the data set stops the start with a message that names the file and says
// what to do, not with the statement that failed on it.
TEST(DataModule, ADamagedCatalogueIsRebuiltAndADamagedDatabaseNamed)
{
    const auto damage = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    {
        DevTree tree;
        const QString catalogue = tree.root.path() + "/programs/Common Files/Configuration.sqlite";
        tree.Start();
        for (const QByteArray& bytes : {QByteArray("this is no database, but text written over it"),
                                        QByteArray("SQLite format 3").append('\0').append(QByteArray(4000, '\x5A'))}) {
            damage(catalogue, bytes);
            const std::unique_ptr<TDM1> dm = tree.Start();
            EXPECT_EQ(dm->RegistrationStatements().size(), 2);
        }
    }
    for (const char* database : {"Common Files/DatasVelmoraGroup.sqlite", "PlafoQV/Datas/DatasPlafoQV.sqlite"}) {
        DevTree tree;
        const QString file = tree.root.path() + "/programs/" + database;
        damage(file, QByteArray(8192, '\x17'));
        TDM1 dm(profiles::PlafoQV(), tree.Env());
        try {
            dm.DataModuleCreate();
            ADD_FAILURE() << database << ": a damaged database must stop the start";
        } catch (const DataModuleError& e) {
            EXPECT_EQ(e.message(), starttexts::Of(starttexts::Text::DamagedDatabase, 1).arg(file));
            EXPECT_TRUE(e.message().contains("Reinstall")) << qPrintable(e.message());
        }
    }
    // In the user's language, English where there is none.
    EXPECT_TRUE(starttexts::Of(starttexts::Text::DamagedDatabase, 2).contains(QString::fromUtf8("endommagé")));
    EXPECT_EQ(starttexts::Of(starttexts::Text::CannotStart, 0), starttexts::Of(starttexts::Text::CannotStart, 1));
    EXPECT_EQ(starttexts::Of(starttexts::Text::CannotStart, 9), starttexts::Of(starttexts::Text::CannotStart, 1));
}

// A database that read as sound is not read through again while it stays as
// it was; damage written after that, even with the file's size and time put
// back, still stops the next start.
TEST(DataModule, ADatabaseDamagedAfterASoundStartIsNamed)
{
    DevTree tree;
    tree.Start();
    const QString file = tree.programFolder + "Datas/DatasPlafoQV.sqlite";
    const QByteArray name = QFile::encodeName(file);
    struct stat before;
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    ASSERT_GE(before.st_size, 2 * 4096);
    {
        // The last page, a table's: the first holds the schema.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(before.st_size - 4096));
        f.write(QByteArray(4096, '\x17'));
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    struct stat after;
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    try {
        tree.Start();
        ADD_FAILURE() << "a damaged database must stop the start";
    } catch (const DataModuleError& e) {
        EXPECT_EQ(e.message(), starttexts::Of(starttexts::Text::DamagedDatabase, 1).arg(file));
    }
}

TEST(DataModule, VelmoraFolder)
{
    const struct { const char* folder; const char* parent; } cases[] = {
        {"C:\\Program Files\\Velmora\\", "C:\\Program Files\\"},
        {"C:\\Velmora\\", "C:\\Velmora\\"},  // the root "C:\" is shorter than 4 characters
        {"/home/ann/velmora/programs/PlafoQV/", "/home/ann/velmora/programs/"},
        {"/opt/", "/opt/"},
        {"x/", "x/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDM1::VelmoraFolder(c.folder), c.parent) << c.folder;
}

TEST(SettingsDefaults, FirstStartWritesEveryDefaultSecondStartWritesNothing)
{
    DevTree tree;
    tree.Start();
    const SettingsStore user = SettingsStore::User();
    const struct { const char* section; const char* name; const char* value; } expected[] = {
        {settingkeys::kUser, settingkeys::kLanguageId, "1"},
        {settingkeys::kUser, "Devise", "EUR"},
        {settingkeys::kUser, settingkeys::kDebitLS, "0"},
        {settingkeys::kUser, settingkeys::kBarCodeQC, "1"},
        {settingkeys::kLastOffre, "ShowPrixAvecDetail", "1"},
        {settingkeys::kDealer, "Showdealer", "no"},
        {"Plafo QV Serie\\SoundTestRoom", "z", "20,40"},
        {"Plafo QV Serie\\SoundTestRoom", "R", "600000000"},
        {"Plafo QV Serie\\PDF", "jpgquality", "70"},
        {"Plafo QV Serie\\InitialValues", "TempPulsion", "-10"},
        {"Plafo QV Serie\\InitialValues", "Patm", "1013"},
        {"Plafo QV Serie\\DefaultValues", "TFluidOutExternalCooling", "12"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(user.ReadString(e.section, e.name, "<absent>"), e.value) << e.section << " " << e.name;
    EXPECT_FALSE(user.ValueExists(settingkeys::kUser, settingkeys::kUserName));  // empty default: nothing to write

    const QString before = userFileText();
    tree.Start();
    EXPECT_EQ(userFileText(), before);
}

TEST(SettingsDefaults, EmptyValuesAreRewrittenAndUserValuesKept)
{
    DevTree tree;
    SettingsStore user = SettingsStore::User();
    user.WriteString(settingkeys::kUser, "Coeff", "1,25");
    user.WriteString(settingkeys::kUser, "Devise", "");
    user.WriteString("Plafo QV Serie\\SoundTestRoom", "Z", "18,5");  // the room dialog writes "Z"
    tree.Start();
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "Coeff", ""), "1,25");
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "CoeffNet", ""), "1");
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "Devise", ""), "EUR");
    EXPECT_EQ(user.ReadString("Plafo QV Serie\\SoundTestRoom", "z", ""), "18,5");
}

TEST(SettingsDefaults, MachineAddressIsTheDefaultAndUlvoraLocksIt)
{
    DevTree tree;
    SettingsStore machine(tree.root.settingsDir() + "/machine.reg", false);
    machine.WriteString(settingkeys::kMachineCommun, "Adresse1", "Machine street 1");
    machine.WriteString(settingkeys::kMachineCommun, "Email", "info@machine.example");
    tree.Start();
    SettingsStore user = SettingsStore::User();
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "Adresse1", ""), "Machine street 1");

    user.WriteString(settingkeys::kUser, "Adresse1", "My street 2");
    user.WriteString(settingkeys::kUser, "Email", "me@user.example");
    tree.Start();
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "Adresse1", ""), "My street 2");

    machine.WriteString(settingkeys::kMachineCommun, settingkeys::kIconName, "Ulvora.ico");
    tree.Start();
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "Adresse1", ""), "Machine street 1");
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "Email", ""), "me@user.example");
}

TEST(SettingsDefaults, TextThatIsNotANumberTakesTheDefault)
{
    DevTree tree;
    SettingsStore user = SettingsStore::User();
    user.WriteString(settingkeys::kUser, "Taux", "abc");
    user.WriteString(settingkeys::kUser, "Decimales", "two");
    user.WriteString(settingkeys::kUser, "Coeff", "1,5");
    user.WriteString(settingkeys::kUser, settingkeys::kLanguageId, "x");
    auto dm = tree.Start();
    EXPECT_FLOAT_EQ(dm->TauxDevise, 1.0f);
    EXPECT_EQ(dm->NbDecimales, 2);
    EXPECT_FLOAT_EQ(dm->CoeffPrix, 1.5f);
    EXPECT_EQ(dm->LangueId, 1);
}

// Data kept with the data module is made once, and made again after a write
// through either of its connections or a commit of another connection; what
// could not be made is not kept.
TEST(DataModule, KeptDataIsMadeAgainOnceEitherDatabaseChanges)
{
    DevTree tree;
    auto dm = tree.Start();
    QSqlQuery(dm->SharedDb()).exec("CREATE TABLE probe (x INTEGER)");
    int made = 0;
    const auto kept = [&] {
        return dm->Kept<int>("probe", [&] { return std::make_shared<const int>(++made); });
    };
    const std::shared_ptr<const int> first = kept();
    EXPECT_EQ(kept(), first);
    EXPECT_EQ(made, 1);

    ASSERT_TRUE(QSqlQuery(dm->SharedDb()).exec("INSERT INTO probe VALUES (1)"));
    EXPECT_EQ(*kept(), 2);
    EXPECT_EQ(*kept(), 2);

    ExecSqlite(dm->SeriesDb().databaseName(), {"CREATE TABLE other (x INTEGER)", "INSERT INTO other VALUES (1)"});
    EXPECT_EQ(*kept(), 3);

    dm->ForgetKept();
    EXPECT_EQ(*kept(), 4);

    // A connection closed and opened again is still watched.
    QSqlDatabase shared = dm->SharedDb();
    shared.close();
    ASSERT_TRUE(shared.open());
    kept();
    const int before = made;
    ASSERT_TRUE(QSqlQuery(dm->SharedDb()).exec("INSERT INTO probe VALUES (2)"));
    EXPECT_EQ(*kept(), before + 1);
    EXPECT_EQ(*kept(), before + 1);

    int tries = 0;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dm->Kept<int>("unreadable", [&] { ++tries; return std::shared_ptr<const int>(); }), nullptr);
    EXPECT_EQ(tries, 2);
}

#include "tests/framework/platform/ChildProcess.h"
#include "framework/platform/Settings.h"
#include "tests/framework/platform/SettingsFixture.h"
#include "framework/platform/System.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using platform::SettingsError;
using platform::SettingsStore;

namespace {

using SettingsStoreTest = SettingsFileTest;

TEST_F(SettingsStoreTest, FilesLiveWhereTheEnvironmentSays)
{
    EXPECT_EQ(store.filePath(), root.settingsDir() + "/user.reg");
    EXPECT_FALSE(store.readOnly());
    EXPECT_EQ(SettingsStore::Machine().filePath(), root.settingsDir() + "/machine.reg");
    EXPECT_TRUE(SettingsStore::Machine().readOnly());

    testenv::ScopedEnv noOverride("VELMORA_SETTINGS_DIR", "");
    testenv::ScopedEnv configHome("XDG_CONFIG_HOME", root.file("home"));
    testenv::ScopedEnv configDirs("XDG_CONFIG_DIRS", root.file("a") + ":" + root.file("b"));
    QDir().mkpath(root.file("b/VelmoraGroup"));
    QFile(root.file("b/VelmoraGroup/machine.reg")).open(QIODevice::WriteOnly);
    EXPECT_EQ(SettingsStore::User().filePath(), root.file("home/VelmoraGroup/user.reg"));
    EXPECT_EQ(SettingsStore::Machine().filePath(), root.file("b/VelmoraGroup/machine.reg"));
}

TEST_F(SettingsStoreTest, NamesIgnoreCaseAndKeepTheCaseFirstWritten)
{
    store.WriteString("Commun\\User", "Langue", "1");
    store.WriteString("COMMUN\\user", "LANGUE", "2");
    store.WriteString("\\commun\\\\USER\\", "langue", "3");

    EXPECT_EQ(store.ReadString("commun\\User", "lAnGuE", "-"), "3");
    EXPECT_EQ(store.ValueNames("Commun\\User"), QStringList{"Langue"});
    EXPECT_EQ(store.SubSections(""), QStringList{"Commun"});
    EXPECT_EQ(store.SubSections("COMMUN"), QStringList{"User"});
    EXPECT_EQ(FileText(), "[Commun\\User]\n\"Langue\"=\"3\"\n");
}

TEST_F(SettingsStoreTest, OddNamesAndTextsRoundTrip)
{
    struct Case {
        QString section, name, value;
    };
    const Case cases[] = {
        {"Plafo QV Serie", "DebitL/S", "1250"},
        {"S", "a=b", "x=y"},
        {"S", "with \"quotes\"", "say \"hi\""},
        {"S", "[x]", "]["},
        {"S", "back\\slash\\", "C:\\Temp\\"},
        {"S", "line\nbreak", "two\nlines\r\n"},
        {"S", "tab\t", "\t"},
        {"S", "", "the default value"},
        {"S", QString::fromUtf8("ünï €"), QString::fromUtf8("日本 ø")},
        {"S", "%41 \\x41", "\\x41 %41 \\"},
        {"S", QString::fromUtf8("\x01\x7f"), QString::fromUtf8("\x02")},
        {"S", " padded ", "  "},
        {"Sec]tion\\Sub[x]", "n", "1"},
        {"100 %\\%41", "n", "2"},
        {QString::fromUtf8("Ctl\x01\\\"q\""), "n", "3"},
        {" padded \\ x ", "n", "4"},
    };
    for (const Case& c : cases)
        store.WriteString(c.section, c.name, c.value);

    const SettingsStore reader(store.filePath(), true);
    QStringList namesOfS;
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.section + " / " + c.name));
        EXPECT_EQ(reader.Value(c.section, c.name), c.value);
        if (c.section == "S")
            namesOfS << c.name;
    }
    EXPECT_EQ(reader.ValueNames("S"), namesOfS);
    EXPECT_EQ(reader.SubSections("Sec]tion"), QStringList{"Sub[x]"});
    EXPECT_TRUE(FileText().contains("[Plafo QV Serie]\n\"DebitL/S\"=\"1250\"\n"));
}

TEST_F(SettingsStoreTest, EmptyIsNotMissing)
{
    store.WriteString("S", "Empty", "");
    EXPECT_EQ(store.Value("S", "Empty"), QString());
    EXPECT_TRUE(store.ValueExists("S", "empty"));
    EXPECT_EQ(store.ReadString("S", "Empty", "default"), "");

    EXPECT_EQ(store.Value("S", "Missing"), std::nullopt);
    EXPECT_FALSE(store.ValueExists("S", "Missing"));
    EXPECT_EQ(store.ReadString("S", "Missing", "default"), "default");
    EXPECT_EQ(store.ReadString("No section", "Missing", "default"), "default");
}

TEST_F(SettingsStoreTest, IntegersAndBooleansFromText)
{
    struct Case {
        QString text;
        std::optional<int> integer;  // nothing: the default
        std::optional<bool> boolean;
    };
    const Case cases[] = {
        {"42", 42, true},
        {"-7", -7, true},
        {"+5", 5, true},
        {" 12 ", 12, true},
        {"0", 0, false},
        {"2", 2, true},
        {"99999999999", std::nullopt, true},
        {"1.5", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        store.WriteString("S", "v", c.text);
        EXPECT_EQ(store.ReadInteger("S", "v", -99), c.integer.value_or(-99));
        EXPECT_EQ(store.ReadBool("S", "v", false), c.boolean.value_or(false));
        EXPECT_EQ(store.ReadBool("S", "v", true), c.boolean.value_or(true));
    }
    EXPECT_EQ(store.ReadInteger("S", "absent", 7), 7);
    EXPECT_TRUE(store.ReadBool("S", "absent", true));

    store.WriteInteger("S", "i", -3);
    store.WriteBool("S", "t", true);
    store.WriteBool("S", "f", false);
    EXPECT_EQ(store.Value("S", "i"), "-3");
    EXPECT_EQ(store.Value("S", "t"), "1");
    EXPECT_EQ(store.Value("S", "f"), "0");
}

TEST_F(SettingsStoreTest, ValueNamesKeepTheOrderFirstWritten)
{
    for (const char* name : {"b", "a", "c"})
        store.WriteString("S", name, "1");
    store.WriteString("S", "A", "2");
    EXPECT_EQ(store.ValueNames("S"), (QStringList{"b", "a", "c"}));
    store.DeleteValue("s", "A");
    store.DeleteValue("S", "never written");
    EXPECT_EQ(store.ValueNames("S"), (QStringList{"b", "c"}));
    store.WriteString("S", "A", "3");
    EXPECT_EQ(store.ValueNames("S"), (QStringList{"b", "c", "A"}));
}

TEST_F(SettingsStoreTest, SectionsExistWithTheirParentsAndEraseWithTheirChildren)
{
    store.WriteString("A\\B\\C", "v", "1");
    store.WriteString("AB", "v", "1");
    store.WriteString("a\\B", "v", "1");
    store.WriteString("Other", "v", "1");
    EXPECT_TRUE(store.SectionExists("a"));
    EXPECT_TRUE(store.SectionExists("A\\b"));
    EXPECT_FALSE(store.SectionExists("A\\B\\C\\D"));
    EXPECT_EQ(store.SubSections(""), (QStringList{"A", "AB", "Other"}));

    store.EraseSection("a\\b");
    EXPECT_TRUE(store.SectionExists("A"));
    EXPECT_FALSE(store.SectionExists("A\\B"));
    EXPECT_FALSE(store.ValueExists("A\\B\\C", "v"));
    EXPECT_TRUE(store.ValueExists("AB", "v"));

    store.EraseSection("A");
    EXPECT_EQ(store.SubSections(""), (QStringList{"AB", "Other"}));
    EXPECT_THROW(store.EraseSection("\\"), SettingsError);
    EXPECT_EQ(store.SubSections(""), (QStringList{"AB", "Other"}));
}

TEST_F(SettingsStoreTest, MachineTreeRefusesWrites)
{
    const SettingsStore machineReader = SettingsStore::Machine();
    EXPECT_EQ(machineReader.ReadString("Software", "Path", "none"), "none");  // no file yet
    EXPECT_TRUE(machineReader.ValueNames("").isEmpty());

    SettingsStore(machineReader.filePath(), false).WriteString("Software", "Path", "/opt/velmora");
    SettingsStore machine = SettingsStore::Machine();
    EXPECT_EQ(machine.ReadString("software", "path", "none"), "/opt/velmora");
    QFile machineFile(machine.filePath());
    ASSERT_TRUE(machineFile.open(QIODevice::ReadOnly));
    const QByteArray before = machineFile.readAll();

    const std::function<void()> writes[] = {
        [&] { machine.WriteString("Software", "Path", "x"); },
        [&] { machine.WriteInteger("Software", "N", 1); },
        [&] { machine.WriteBool("Software", "B", true); },
        [&] { machine.DeleteValue("Software", "Path"); },
        [&] { machine.EraseSection("Software"); },
    };
    for (const auto& write : writes)
        EXPECT_THROW(write(), SettingsError);
    machineFile.seek(0);
    EXPECT_EQ(machineFile.readAll(), before);
}

TEST_F(SettingsStoreTest, HandEditedFileIsReadAndItsOtherLinesKept)
{
    SetFileText("\xEF\xBB\xBF; written by hand\r\n"
                "\"Top\"=\"root value\"\r\n"
                "\r\n"
                "[Commun]\r\n"
                "\"Langue\" = \"2\"   \r\n"
                "\"broken=1\r\n"
                "garbage line\r\n"
                "[Damaged\r\n"
                "\"Hidden\"=\"1\"\r\n"
                "[commun]\r\n"
                "\"LANGUE\"=\"3\"\r\n"
                "\"Escapes\"=\"a\\qb\\x4\"\r\n");

    EXPECT_EQ(store.ReadString("", "Top", "-"), "root value");
    EXPECT_EQ(store.ReadString("Commun", "Langue", "-"), "3");
    EXPECT_EQ(store.ReadString("Commun", "Escapes", "-"), "aqbx4");
    EXPECT_EQ(store.ValueNames("Commun"), (QStringList{"Langue", "Escapes"}));
    EXPECT_EQ(store.SubSections(""), QStringList{"Commun"});

    store.WriteString("Commun", "New", "1");
    const QByteArray text = FileText();
    for (const char* kept : {"; written by hand\n", "\"broken=1\n", "garbage line\n", "[Damaged\n\"Hidden\"=\"1\"\n"})
        EXPECT_TRUE(text.contains(kept)) << kept;
    EXPECT_EQ(store.ReadString("Commun", "New", "-"), "1");
    EXPECT_EQ(store.ReadString("Commun", "Langue", "-"), "3");

    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919) % 256);
    SetFileText(garbage);
    EXPECT_EQ(store.ReadInteger("Commun", "Langue", 5), 5);
    store.WriteInteger("Commun", "Langue", 4);
    EXPECT_EQ(store.ReadInteger("Commun", "Langue", 5), 4);
}

// A write that cannot complete (here: the file size limit makes the disk
// "full" even for root) throws and leaves the old file as it was.
TEST_F(SettingsStoreTest, FailedWriteLeavesTheOldFile)
{
    store.WriteString("S", "v", "old");
    const QByteArray before = FileText();

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(before.size() + 16);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    bool threw = false;
    try {
        store.WriteString("S", "v", QString(4096, 'x'));
    } catch (const SettingsError&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(store.ReadString("S", "v", "-"), "old");
    EXPECT_EQ(FolderEntries(), (QStringList{"user.reg", "user.reg.lock"}));  // no temporary left

    QFile(root.file("not a folder")).open(QIODevice::WriteOnly);
    SettingsStore impossible(root.file("not a folder/user.reg"), false);
    EXPECT_THROW(impossible.WriteString("S", "v", "1"), SettingsError);
}

// A write that cannot be made says why (so that a window can say it in the
// user's language) and names the file; the store stays as it was.
TEST_F(SettingsStoreTest, FailedWritesSayWhy)
{
    store.WriteString("S", "v", "old");
    const QByteArray before = FileText();
    QFile(root.file("not a folder")).open(QIODevice::WriteOnly);
    QDir().mkpath(root.file("folder/user.reg"));
    const struct {
        const char* what;
        std::function<void()> write;
        SettingsError::Reason reason;
        QString path;
    } cases[] = {
        {"read-only tree", [] { SettingsStore::Machine().WriteString("S", "v", "1"); }, SettingsError::Reason::ReadOnly,
         root.settingsDir() + "/machine.reg"},
        {"a file where the folder should be",
         [&] { SettingsStore(root.file("not a folder/user.reg"), false).WriteString("S", "v", "1"); },
         SettingsError::Reason::CannotWrite, root.file("not a folder/user.reg")},
        {"a folder where the file should be",
         [&] { SettingsStore(root.file("folder/user.reg"), false).WriteString("S", "v", "1"); },
         SettingsError::Reason::CannotRead, root.file("folder/user.reg")},
        {"the root section", [&] { store.EraseSection(""); }, SettingsError::Reason::RootSection, store.filePath()},
    };
    for (const auto& c : cases) {
        try {
            c.write();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.reason(), c.reason) << c.what;
            EXPECT_EQ(e.path(), c.path) << c.what;
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(c.path)) << c.what << ": " << e.what();
        }
    }
    EXPECT_EQ(FileText(), before);
    // A reader of the folder that stands where a file should be sees an empty store.
    EXPECT_EQ(SettingsStore(root.file("folder/user.reg"), true).ReadString("S", "v", "none"), "none");
}

// The store's and the file helpers' failures read in the language of the
// user's settings; when the user's store is the file that fails, they read
// in English.
TEST_F(SettingsStoreTest, FailuresReadInTheUsersLanguage)
{
    const QString machine = QDir::toNativeSeparators(root.settingsDir() + "/machine.reg");
    const QString existing = root.file("offer.pdf");
    ASSERT_EQ(platform::WriteFileAtomically(existing, "pdf"), QString());
    const struct {
        int language;
        const char* readOnly;
        const char* exists;
    } cases[] = {
        {1, "The settings file \"%1\" is read only.", "The file \"%1\" already exists."},
        {2, "Le fichier de paramètres « %1 » est en lecture seule.", "Le fichier « %1 » existe déjà."},
        {3, "Het instellingenbestand \"%1\" is alleen-lezen.", "Het bestand \"%1\" bestaat al."},
        {4, "Die Einstellungsdatei „%1“ ist schreibgeschützt.", "Die Datei „%1“ existiert bereits."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        store.WriteInteger("Commun\\User", "Languageid", c.language);
        try {
            SettingsStore::Machine().WriteString("S", "v", "1");
            ADD_FAILURE() << "the machine's tree was written";
        } catch (const platform::SettingsError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.readOnly).arg(machine));
        }
        EXPECT_EQ(platform::WriteFileAtomically(existing, "new", false),
                  QString::fromUtf8(c.exists).arg(QDir::toNativeSeparators(existing)));
    }
    // The user's store a folder: its own failure cannot read the language.
    QFile::remove(store.filePath());
    QDir().mkpath(store.filePath());
    try {
        store.WriteString("S", "v", "1");
        ADD_FAILURE() << "a folder was written as the store";
    } catch (const platform::SettingsError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).section(" (", 0, 0),
                  QString("The settings file \"%1\" cannot be read.").arg(QDir::toNativeSeparators(store.filePath())));
    }
}

// Every read sees the file as it is now, whoever changed it, though the file
// is parsed once per change.
TEST_F(SettingsStoreTest, ReadsSeeEveryChangeOfTheFile)
{
    store.WriteString("S", "v", "1");
    EXPECT_EQ(store.ReadString("S", "v", "-"), "1");

    SettingsStore other(store.filePath(), false);
    other.WriteString("S", "v", "2");
    EXPECT_EQ(store.ReadString("S", "v", "-"), "2");

    // Edited in place by hand, same size, same file.
    SetFileText("[S]\n\"v\"=\"3\"\n");
    EXPECT_EQ(store.ReadString("S", "v", "-"), "3");
    SetFileText("[S]\n\"v\"=\"4\"\n");
    EXPECT_EQ(store.ReadString("s", "V", "-"), "4");

    // Written by another program.
    const pid_t child = testchild::Start([] {
        SettingsStore::User().WriteString("S", "v", "5");
        return 0;
    });
    ASSERT_EQ(testchild::Wait(child), 0);
    EXPECT_EQ(store.ReadString("S", "v", "-"), "5");
    store.WriteString("S", "w", "6");  // a write starts from the file as it is now
    EXPECT_EQ(store.ReadString("S", "v", "-"), "5");

    ASSERT_TRUE(QFile::remove(store.filePath()));
    EXPECT_EQ(store.ReadString("S", "v", "-"), "-");
    EXPECT_FALSE(store.SectionExists("S"));
}

// A large file (tens of thousands of values, thousands of sections) reads
// and writes every value by name, whatever its case.
TEST_F(SettingsStoreTest, LargeFileKeepsEveryValue)
{
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "\"Value" + QByteArray::number(i) + "\"=\"" + QByteArray::number(i * 3) + "\"\n";
    text.prepend("[Big]\n");
    for (int i = 0; i < 2000; ++i)
        text += "[Section" + QByteArray::number(i) + "\\Sub]\n\"x\"=\"" + QByteArray::number(i) + "\"\n";
    SetFileText(text);

    EXPECT_EQ(store.ReadInteger("big", "VALUE19999", -1), 19999 * 3);
    EXPECT_EQ(store.ReadInteger("Big", "value0", -1), 0);
    EXPECT_EQ(store.ReadInteger("SECTION1999\\sub", "X", -1), 1999);
    EXPECT_EQ(store.ValueNames("Big").size(), 20000);
    EXPECT_EQ(store.SubSections("").size(), 2001);

    store.DeleteValue("Big", "Value10000");
    store.WriteInteger("Big", "value10001", -5);
    store.EraseSection("Section0");
    EXPECT_FALSE(store.ValueExists("Big", "Value10000"));
    EXPECT_EQ(store.ReadInteger("Big", "Value10001", 0), -5);
    EXPECT_EQ(store.ReadInteger("Big", "Value19999", -1), 19999 * 3);
    EXPECT_EQ(store.ReadInteger("Section1\\Sub", "x", -1), 1);
    EXPECT_FALSE(store.SectionExists("Section0"));
    EXPECT_EQ(store.ValueNames("Big").size(), 19999);
}

TEST_F(SettingsStoreTest, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int writes = 40;
    const testchild::Signal start;
    std::vector<pid_t> children;
    for (const QString prefix : {"a", "b"}) {
        children.push_back(testchild::Start([&] {
            start.Take();
            SettingsStore own = SettingsStore::User();
            for (int i = 0; i < writes; ++i)
                own.WriteInteger("Shared", prefix + QString::number(i), i);
            return 0;
        }));
    }
    start.Give(int(children.size()));
    for (pid_t child : children)
        EXPECT_EQ(testchild::Wait(child), 0);

    EXPECT_EQ(store.ValueNames("Shared").size(), 2 * writes);
    for (const QString prefix : {"a", "b"})
        for (int i = 0; i < writes; ++i)
            EXPECT_EQ(store.ReadInteger("Shared", prefix + QString::number(i), -1), i) << qPrintable(prefix) << i;
}

}  // namespace

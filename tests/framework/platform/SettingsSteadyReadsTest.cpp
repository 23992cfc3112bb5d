// Steady reads: while a program starts, each settings file is read once;
// its own writes read back as written, and once the start is over every
// read looks at the file again.
#include "framework/platform/Settings.h"
#include "tests/framework/platform/ChildProcess.h"
#include "tests/framework/platform/SettingsFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using platform::SettingsStore;
using platform::SteadyReads;

namespace {

using SettingsSteadyReadsTest = SettingsFileTest;

// Another program's write, as a child process makes it.
void WriteFromOtherProgram(const QString& file, const char* section, const char* value)
{
    const pid_t child = testchild::Start([&] {
        SettingsStore(file, false).WriteString(section, "v", value);
        return 0;
    });
    ASSERT_EQ(testchild::Wait(child), 0);
}

TEST_F(SettingsSteadyReadsTest, FilesReadOnceWhileSteadyAndAgainAfter)
{
    store.WriteString("S", "v", "1");
    const SettingsStore machine(root.settingsDir() + "/machine.reg", true);
    std::optional<SteadyReads> steady(std::in_place);
    EXPECT_EQ(store.ReadString("S", "v", "-"), "1");
    EXPECT_EQ(machine.ReadString("M", "v", "-"), "-");

    // Changed by another program, and a missing file made: not seen yet.
    WriteFromOtherProgram(store.filePath(), "S", "2");
    WriteFromOtherProgram(machine.filePath(), "M", "x");
    EXPECT_EQ(store.ReadString("S", "v", "-"), "1");
    EXPECT_EQ(machine.ReadString("M", "v", "-"), "-");
    {
        const SteadyReads nested;  // adds nothing, ends nothing
    }
    EXPECT_EQ(store.ReadString("S", "v", "-"), "1");

    // This program's own write starts from the file as it is now, and
    // reads back as written.
    store.WriteString("S", "w", "3");
    EXPECT_EQ(store.ReadString("S", "v", "-"), "2");
    EXPECT_EQ(store.ReadString("S", "w", "-"), "3");
    SetFileText("[S]\n\"v\"=\"4\"\n");  // by hand
    EXPECT_EQ(store.ReadString("S", "v", "-"), "2");

    // Over: every read looks at the file again.
    steady.reset();
    EXPECT_EQ(store.ReadString("S", "v", "-"), "4");
    EXPECT_EQ(store.ReadString("S", "w", "-"), "-");
    EXPECT_EQ(machine.ReadString("M", "v", "-"), "x");
}

// A file damaged after it was read is told by Problem() all the same.
TEST_F(SettingsSteadyReadsTest, ProblemsAreToldWhileSteady)
{
    store.WriteString("S", "v", "1");
    const SteadyReads steady;
    EXPECT_EQ(store.ReadString("S", "v", "-"), "1");
    EXPECT_FALSE(store.Problem().has_value());
    SetFileText(QByteArray(17 * 1024 * 1024, 'x'));
    EXPECT_TRUE(store.Problem().has_value());
}

// The machine tree's file (the first configuration folder that holds one)
// is looked for once while reads are steady, and again after.
TEST_F(SettingsSteadyReadsTest, TheMachineFileIsLookedForOnceWhileSteady)
{
    testenv::ScopedEnv noOverride("VELMORA_SETTINGS_DIR", "");
    testenv::ScopedEnv configDirs("XDG_CONFIG_DIRS", root.file("a") + ":" + root.file("b"));
    for (const char* folder : {"a/VelmoraGroup", "b/VelmoraGroup"})
        ASSERT_TRUE(QDir().mkpath(root.file(folder)));
    ASSERT_TRUE(QFile(root.file("b/VelmoraGroup/machine.reg")).open(QIODevice::WriteOnly));
    std::optional<SteadyReads> steady(std::in_place);
    EXPECT_EQ(SettingsStore::Machine().filePath(), root.file("b/VelmoraGroup/machine.reg"));
    ASSERT_TRUE(QFile(root.file("a/VelmoraGroup/machine.reg")).open(QIODevice::WriteOnly));
    EXPECT_EQ(SettingsStore::Machine().filePath(), root.file("b/VelmoraGroup/machine.reg"));
    steady.reset();
    EXPECT_EQ(SettingsStore::Machine().filePath(), root.file("a/VelmoraGroup/machine.reg"));
}

}  // namespace

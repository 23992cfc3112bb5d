#include "framework/platform/Settings.h"
#include "tests/framework/platform/SettingsFixture.h"

#include <QDir>

#include <gtest/gtest.h>

using platform::SettingsError;
using platform::SettingsStore;

namespace {

using SettingsUnchangedWriteTest = SettingsFileTest;

// A write that would change nothing in the file as it reads leaves it as
// it is without taking the lock; a write that changes something still
// needs the lock, and says so when it cannot take it.
TEST_F(SettingsUnchangedWriteTest, ChangesNothingWithoutTheLock)
{
    store.WriteStrings({{"S", "v", "old"}, {"S", "empty", ""}});
    const QByteArray before = FileText();
    // A folder where the lock file should be: no lock can be taken.
    ASSERT_TRUE(QFile::remove(store.filePath() + ".lock"));
    ASSERT_TRUE(QDir().mkpath(store.filePath() + ".lock"));

    const struct {
        const char* what;
        std::function<void()> write;
    } unchanged[] = {
        {"the same text", [&] { store.WriteString("s", "V", "old"); }},
        {"a default over a value", [&] { store.WriteStrings({{"S", "v", "new", true}}); }},
        {"a value that is absent deleted", [&] { store.DeleteValue("S", "absent"); }},
        {"a section that is absent erased", [&] { store.EraseSection("Absent"); }},
    };
    for (const auto& c : unchanged) {
        EXPECT_NO_THROW(c.write()) << c.what;
        EXPECT_EQ(FileText(), before) << c.what;
    }

    const struct {
        const char* what;
        std::function<void()> write;
    } changing[] = {
        {"a new text", [&] { store.WriteString("S", "v", "new"); }},
        {"a default over an empty value", [&] { store.WriteStrings({{"S", "empty", "1", true}}); }},
        {"a value deleted", [&] { store.DeleteValue("S", "v"); }},
    };
    for (const auto& c : changing) {
        try {
            c.write();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.reason(), SettingsError::Reason::CannotLock) << c.what;
        }
        EXPECT_EQ(FileText(), before) << c.what;
    }
    EXPECT_EQ(store.ReadString("S", "v", "-"), "old");
}

}  // namespace

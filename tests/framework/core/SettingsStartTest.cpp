// The start of the data module on large, crafted or unreadable settings
// files: defaults written in one replacement of the file, a file that is no
// settings file refused with its name and left as it is.
#include "tests/framework/core/Fixture.h"

#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/units/StartRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

using platform::SettingsStore;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void setFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Counts the files put in place in a folder (a settings write renames its
// temporary file over the store) while it lives.
class ReplacementCounter {
public:
    explicit ReplacementCounter(const QString& folder, const QString& name) : name_(name.toUtf8())
    {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    ~ReplacementCounter()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool watching() const { return fd_ >= 0; }
    // Replacements of the file since the last call.
    int Take()
    {
        int count = 0;
        alignas(inotify_event) char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return count;
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len && name_ == event->name)
                    ++count;
                p += sizeof(inotify_event) + event->len;
            }
        }
    }

private:
    int fd_ = -1;
    QByteArray name_;
};

}  // namespace

// Every default of a first start, on an empty settings file and on one of
// 3000 sections of 2 KB each, is written in one replacement of the file;
// a second start writes nothing.
TEST(SettingsStart, DefaultsAreWrittenInOneReplacementOfTheFile)
{
    for (const int sections : {0, 3000}) {
        SCOPED_TRACE(sections);
        DevTree tree;
        const QString user = SettingsStore::User().filePath();
        QDir().mkpath(QFileInfo(user).absolutePath());
        QByteArray text;
        for (int i = 0; i < sections; ++i)
            text += "[Imported\\Section" + QByteArray::number(i) + "]\n\"Data\"=\"" + QByteArray(2000, 'd') + "\"\n";
        setFileBytes(user, text);

        ReplacementCounter counter(QFileInfo(user).absolutePath(), "user.reg");
        ASSERT_TRUE(counter.watching());
        counter.Take();
        tree.Start();
        EXPECT_EQ(counter.Take(), 1);
        const SettingsStore store = SettingsStore::User();
        EXPECT_EQ(store.ReadString(settingkeys::kUser, settingkeys::kLanguageId, "-"), "1");
        EXPECT_EQ(store.ReadString("Plafo QV Serie\\InitialValues", "Patm", "-"), "1013");
        if (sections) {
            EXPECT_EQ(store.ReadString("Imported\\Section2999", "Data", "-"), QString(2000, 'd'));
        }
        tree.Start();
        EXPECT_EQ(counter.Take(), 0);
    }
}

// A user.reg of one header 20 000 levels deep stops the start at once with
// a message that names the file, and is left as it was; an unreadable
// machine.reg is told with its name, and the program starts.
TEST(SettingsStart, CraftedUserFileStopsTheStartAndUnreadableMachineFileIsTold)
{
    DevTree tree;
    const QString user = SettingsStore::User().filePath();
    QDir().mkpath(QFileInfo(user).absolutePath());
    QByteArray crafted = "[a";
    for (int i = 0; i < 20000; ++i)
        crafted += "\\c";
    crafted += "]\n\"v\"=\"1\"\n";
    setFileBytes(user, crafted);
    try {
        tree.Start();
        ADD_FAILURE() << "a crafted settings file must stop the start";
    } catch (const DataModuleError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(user))) << qPrintable(e.message());
    }
    EXPECT_TRUE(fileBytes(user) == crafted);

    ASSERT_TRUE(QFile::remove(user));
    const QString machine = SettingsStore::Machine().filePath();
    ASSERT_TRUE(QDir().mkpath(machine));
    auto dm = tree.Start();
    const QStringList notices = dm->TakeSettingNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators(machine))) << qPrintable(notices[0]);
}

// A stored number that is no number takes its default, and the user is told
// which value of which section of which file it was, once.
TEST(SettingsStart, ValueThatIsNoNumberIsToldWithItsNameAndFile)
{
    const QString text = "The stored value %1 of %2 in the settings file %3 is not a number: '%4'. The value %5 is used "
                         "until you change it.";
    DevTree tree(DevTree::MinimalSharedSql()
                 << "INSERT INTO languages00 VALUES ('txt2730', '1')"
                 << QString("INSERT INTO languages01 VALUES ('txt2730', '%1')").arg(QString(text).replace("'", "''")));
    SettingsStore user = SettingsStore::User();
    user.WriteString(settingkeys::kUser, settingkeys::kTaux, "abc");
    user.WriteString("Plafo QV Serie\\InitialValues", "DebitPulsion", "12x");
    auto dm = tree.Start();
    DM1 = dm.get();
    const units::AirInlet inlet = units::ReadInitialValues("Plafo QV Serie\\InitialValues");
    units::ReadInitialValues("Plafo QV Serie\\InitialValues");
    DM1 = nullptr;
    EXPECT_EQ(inlet.debitPulsion, "1000");
    EXPECT_EQ(inlet.tempPulsion, "-10");
    const QString file = QDir::toNativeSeparators(user.filePath());
    EXPECT_EQ(dm->TakeSettingNotices(),
              (QStringList{text.arg("Taux", "Commun\\User", file, "abc", "1"),
                           text.arg("DebitPulsion", "Plafo QV Serie\\InitialValues", file, "12x", "1000")}));
}

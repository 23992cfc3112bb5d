// Settings files that are no settings (crafted, far too deep or too large),
// exported in another encoding, or unreadable: read in time proportional to
// the file, refused with a message naming the file, never rewritten.
#include "framework/platform/Settings.h"
#include "tests/framework/platform/SettingsFixture.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

using platform::SettingsError;
using platform::SettingsStore;

namespace {

class SettingsDamageTest : public SettingsFileTest {
protected:
    static QByteArray DeepHeader(int depth)
    {
        QByteArray header = "[a";
        for (int i = 1; i < depth; ++i)
            header += "\\c";
        return header + "]\n";
    }
};

// A header deeper than a registry allows, or a file larger than settings
// ever grow: read as empty, told naming the file, and every write refused
// with the file left byte for byte.
TEST_F(SettingsDamageTest, TooDeepOrTooLargeFileIsRefusedAndLeftAsItIs)
{
    const QString named = QDir::toNativeSeparators(store.filePath());
    const QByteArray huge = "[S]\n\"v\"=\"" + QByteArray(17 * 1024 * 1024, 'x') + "\"\n";
    for (const QByteArray& text : {"[S]\n\"v\"=\"1\"\n" + DeepHeader(20000) + "\"w\"=\"2\"\n", DeepHeader(513), huge}) {
        SCOPED_TRACE(text.size());
        SetFileText(text);
        EXPECT_EQ(store.ReadString("S", "v", "-"), "-");
        EXPECT_TRUE(store.SubSections("").isEmpty());
        const std::optional<QString> problem = store.Problem();
        ASSERT_TRUE(problem.has_value());
        EXPECT_TRUE(problem->contains(named)) << qPrintable(*problem);
        EXPECT_TRUE(problem->contains("too large or too deeply nested")) << qPrintable(*problem);
        try {
            store.WriteString("S", "v", "3");
            ADD_FAILURE() << "a refused file was written";
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.reason(), SettingsError::Reason::Refused);
            EXPECT_EQ(e.path(), store.filePath());
        }
        EXPECT_THROW(store.WriteStrings({{"S", "v", "3"}}), SettingsError);
        EXPECT_THROW(store.EraseSection("a"), SettingsError);
        EXPECT_TRUE(FileText() == text);
    }
    // As deep as a registry allows is read, and written back as it was.
    SetFileText(DeepHeader(512) + "\"w\"=\"2\"\n");
    EXPECT_FALSE(store.Problem().has_value());
    const QString deep = QString(DeepHeader(512)).mid(1).chopped(2);
    EXPECT_EQ(store.ReadString(deep, "w", "-"), "2");
    EXPECT_TRUE(store.SectionExists(deep.section('\\', 0, 255)));
}

// A section's ancestors cost no header of their own: a deep section writes
// its one header, whatever its depth, and the ancestors still exist and
// stay after the section is erased.
TEST_F(SettingsDamageTest, DeepSectionIsWrittenWithOneHeader)
{
    const QByteArray header = DeepHeader(400);
    SetFileText(header + "\"w\"=\"2\"\n");
    store.WriteString("Other", "v", "1");
    EXPECT_EQ(FileText(), header + "\"w\"=\"2\"\n\n[Other]\n\"v\"=\"1\"\n");

    const QString deep = QString(header).mid(1).chopped(2);
    const QString parent = deep.section('\\', 0, 398);
    store.EraseSection(deep);
    EXPECT_TRUE(store.SectionExists(parent));
    EXPECT_FALSE(store.SectionExists(deep));
    EXPECT_EQ(store.SubSections(parent.section('\\', 0, 397)), QStringList{"c"});
    // The emptied parent is kept, with a header of its own now.
    EXPECT_EQ(FileText(), "[" + parent.toUtf8() + "]\n\n[Other]\n\"v\"=\"1\"\n");
}

// Several changes in one replacement of the file; a change made only when
// the value is missing or empty leaves a value the user set.
TEST_F(SettingsDamageTest, SeveralChangesInOneWrite)
{
    store.WriteString("U", "Kept", "mine");
    store.WriteString("U", "Empty", "");
    store.WriteStrings({{"U", "Kept", "default", true},
                        {"U", "Empty", "default", true},
                        {"U\\New", "Added", "default", true},
                        {"u", "Forced", "x"}});
    EXPECT_EQ(store.ReadString("U", "Kept", "-"), "mine");
    EXPECT_EQ(store.ReadString("U", "Empty", "-"), "default");
    EXPECT_EQ(store.ReadString("U\\New", "Added", "-"), "default");
    EXPECT_EQ(store.ReadString("U", "Forced", "-"), "x");
    EXPECT_EQ(store.ValueNames("U"), (QStringList{"Kept", "Empty", "Forced"}));

    // Nothing to change: the file is not replaced.
    const QByteArray before = FileText();
    store.WriteStrings({{"U", "Kept", "other", true}});
    EXPECT_EQ(FileText(), before);
}

// A user.reg exported as UTF-16 (little or big endian, with its byte-order
// mark) is read; the next write stores it as UTF-8 with every value kept.
TEST_F(SettingsDamageTest, Utf16FileIsRead)
{
    const QString text = QString::fromUtf8("[Commun\\User]\r\n\"Languageid\"=\"2\"\r\n\"Adresse1\"=\"Rue de l'Église\"\r\n");
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        SetFileText(encoder(text));
        EXPECT_EQ(store.ReadInteger("Commun\\User", "Languageid", 0), 2);
        EXPECT_EQ(store.ReadString("Commun\\User", "Adresse1", "-"), QString::fromUtf8("Rue de l'Église"));
        EXPECT_FALSE(store.Problem().has_value());
    }
    store.WriteString("Commun\\User", "Tel", "1");
    EXPECT_EQ(FileText(), QString::fromUtf8("[Commun\\User]\n\"Languageid\"=\"2\"\n\"Adresse1\"=\"Rue de l'Église\"\n"
                                            "\"Tel\"=\"1\"\n").toUtf8());
}

// A settings file that exists but cannot be read is told, naming it; a
// missing one is no problem.
TEST_F(SettingsDamageTest, UnreadableFileIsTold)
{
    const SettingsStore machine = SettingsStore::Machine();
    EXPECT_FALSE(machine.Problem().has_value());
    ASSERT_TRUE(QDir().mkpath(machine.filePath()));  // a folder where the file should be
    const std::optional<QString> problem = machine.Problem();
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->startsWith(QString("The settings file \"%1\" cannot be read.")
                                        .arg(QDir::toNativeSeparators(machine.filePath()))))
        << qPrintable(*problem);
    EXPECT_EQ(machine.ReadString("S", "v", "-"), "-");
}

}  // namespace

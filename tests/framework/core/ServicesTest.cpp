// Small services of the data module.
#include "tests/framework/core/Fixture.h"

#include "framework/controls/MessageDlg.h"
#include "framework/dialogs/Program.h"
#include "framework/platform/Settings.h"
#include "framework/platform/System.h"
#include "programs/PlafoQV/Profile.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <functional>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TEST(Services, IdM3forCSVBeforeAndAfterTheSwitch)
{
    // The last second before the switch and the first one after it, so a boundary that is off by a
    // second or excludes midnight itself fails.
    const QDateTime before(QDate(2023, 5, 24), QTime(23, 59, 59));
    const QDateTime at(QDate(2023, 5, 25), QTime(0, 0));
    // Before the switch both codes get the prefix C_. From midnight on, 020055 and 010002 get a
    // bare G, and 123456 stays as it is.
    const struct { QDateTime now; const char* code; const char* id; } cases[] = {
        {before, "020055", "C_020055"},
        {before, "123456", "C_123456"},
        {at, "020055", "G020055"},
        {at, "010002", "G010002"},
        {at, "123456", "123456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDM1::IdM3forCSV(c.code, c.now), c.id) << c.code;
}

TEST(Services, ApplicationVersionLongAndShort)
{
    DevTree tree;
    // Constructed without DataModuleCreate: the version comes from the platform layer and needs no
    // open database.
    TDM1 dm(profiles::PlafoQV(), tree.Env());
    platform::SetProgramVersion(std::nullopt);
    EXPECT_THROW(dm.ApplicationVersion("Long"), DataModuleError);
    platform::SetProgramVersion(platform::VersionInfo{2, 7, 1, 40});
    EXPECT_EQ(dm.ApplicationVersion("Long"), "2.7.1.40");
    EXPECT_EQ(dm.ApplicationVersion("long"), "2.7");  // the comparison is exact
    EXPECT_EQ(dm.ApplicationVersion("Short"), "2.7");
}

TEST(Services, TextSoundTestRoom)
{
    // The inserts are appended to the minimal statements because they fill tables which those
    // create.
    DevTree tree(QStringList(DevTree::MinimalSharedSql())
                 << "INSERT INTO languages00 VALUES ('txt0053', '1')"
                 << "INSERT INTO languages01 VALUES ('txt0053', 'Reference test room')");
    auto dm = tree.Start();
    platform::SettingsStore user = platform::SettingsStore::User();
    // LAST picks the room and L gives the distance: 2 leads to txt0053, and 3 to "(d=3m)".
    user.WriteString("Plafo QV Serie\\SoundTestRoom", "LAST", "2");
    user.WriteString("Plafo QV Serie\\SoundTestRoom", "L", "3");
    EXPECT_EQ(dm->TextSoundTestRoom(), "Reference test room (d=3m)");
    // The module is not started again, so the new value shows only if the settings are read at
    // each call. No room text belongs to 7, which leaves the distance behind its separating space.
    user.WriteString("Plafo QV Serie\\SoundTestRoom", "LAST", "7");
    EXPECT_EQ(dm->TextSoundTestRoom(), " (d=3m)");  // no room text rather than a stale one
}

// After "Sound pressure in" the room reads as its language writes it inside
// a sentence: German keeps its nouns capitalised, the others do not.
TEST(Services, TextSoundTestRoomInASentence)
{
    // English tells the two forms apart, "Free field" in txt0052 and "free field" in txt1400,
    // while German has the same word in both. The minimal statements make no languages04, so it is
    // created here.
    DevTree tree(QStringList(DevTree::MinimalSharedSql())
                 << "INSERT INTO languages00 VALUES ('txt0052', '1'), ('txt1400', '1')"
                 << "INSERT INTO languages01 VALUES ('txt0052', 'Free field'), ('txt1400', 'free field')"
                 << "CREATE TABLE languages04 (NOTXT TEXT PRIMARY KEY, LANGUE TEXT)"
                 << "INSERT INTO languages04 VALUES ('txt0052', 'Freifeld'), ('txt1400', 'Freifeld')");
    auto dm = tree.Start();
    platform::SettingsStore user = platform::SettingsStore::User();
    user.WriteString("Plafo QV Serie\\SoundTestRoom", "LAST", "1");
    user.WriteString("Plafo QV Serie\\SoundTestRoom", "L", "3");
    EXPECT_EQ(dm->TextSoundTestRoom(), "Free field (d=3m)");
    EXPECT_EQ(dm->TextSoundTestRoom(true), "free field (d=3m)");
    // Language 4 takes its texts from languages04, and the change reaches the next call without a
    // new start.
    dm->LangueId = 4;
    EXPECT_EQ(dm->TextSoundTestRoom(true), "Freifeld (d=3m)");
}

TEST(Services, PdfAndCsvInUse)
{
    DevTree tree;
    TDM1 dm(profiles::PlafoQV(), tree.Env());
    const QString pdf = tree.root.file("offer.pdf");
    const QString csv = tree.root.file("offer_IdBase.csv");
    // The temporary QFile closes at the end of the statement, so the offer exists but this process
    // does not hold it.
    QFile(pdf).open(QIODevice::WriteOnly);
    EXPECT_TRUE(dm.PDF_CSV_AreNotInUse(pdf, true));  // no CSV files yet
    EXPECT_TRUE(dm.PDF_CSV_AreNotInUse(pdf, false));

    // Another process holds one of the offer's files (`file`) while `check` runs.
    const auto whileHeld = [](const QString& file, const std::function<void()>& check) {
        QFile(file).open(QIODevice::WriteOnly);
        QProcess holder;
        // flock takes an exclusive lock on the file and keeps it while its sleep runs, so the file
        // is in use by a process other than this one.
        holder.start("flock", {file, "sleep", "30"});
        ASSERT_TRUE(holder.waitForStarted());
        // A started process need not have its lock yet, so this polls up to 100 times at 20 ms,
        // about two seconds in all, before the check runs.
        for (int i = 0; i < 100 && !platform::IsFileInUse(file); ++i)
            usleep(20000);
        check();
        holder.kill();
        holder.waitForFinished();
    };
    whileHeld(csv, [&] {
        // The CSV file matters only when the second argument asks for it; with false the same lock
        // goes unnoticed.
        EXPECT_FALSE(dm.PDF_CSV_AreNotInUse(pdf, true));
        EXPECT_TRUE(dm.PDF_CSV_AreNotInUse(pdf, false));
    });
    // The documentation copy beside the offer counts with or without CSV.
    whileHeld(tree.root.file("offer_Datasheet.pdf"), [&] {
        EXPECT_FALSE(dm.PDF_CSV_AreNotInUse(pdf, true));
        EXPECT_FALSE(dm.PDF_CSV_AreNotInUse(pdf, false));
    });
}

TEST(Services, MessageBoxesAreTranslatedThroughTheDataModule)
{
    DevTree tree(QStringList(DevTree::MinimalSharedSql())
                 << "INSERT INTO languages00 VALUES ('txt0909', '1'), ('txt0372', '1')"
                 << "INSERT INTO languages01 VALUES ('txt0909', 'Confirmation'), ('txt0372', 'Cancel it')");
    auto dm = tree.Start();
    // The global is set before the translator is installed, so that the dialogs find their texts
    // through this module.
    DM1 = dm.get();
    InstallDialogTranslator();
    controls::MessageRecorder recorder;
    controls::MessageDlg(nullptr, "Go on?", controls::DlgType::Confirmation,
                         controls::Button::Ok | controls::Button::Cancel);
    controls::ShowMessage(nullptr, "Plain");
    ASSERT_EQ(recorder.Messages().size(), 2);
    // The first box takes its caption from txt0909 and its Cancel button from txt0372. The plain
    // message is captioned with the application's name, and its button stays "OK", for which this
    // tree holds no text.
    EXPECT_EQ(recorder.Messages()[0].caption, "Confirmation");
    EXPECT_EQ(recorder.Messages()[0].buttons.value("Cancel"), "Cancel it");
    EXPECT_EQ(recorder.Messages()[1].caption, QApplication::applicationDisplayName());
    EXPECT_EQ(recorder.Messages()[1].buttons.value("OK"), "OK");
    // The translator goes first and the global after it, since both outlive this test while the
    // module is destroyed at its end.
    controls::SetDialogTranslator({});
    DM1 = nullptr;
}

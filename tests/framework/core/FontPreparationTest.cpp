// The start's font preparation, as a program runs it: begun before the
// application object, waited for before the first window. Each case needs
// a process of its own (the preparation runs once per process; the test
// runner starts one per case). The program fonts reach Qt whether fontconfig
// finds them through their folder of links in the program cache, or Qt's
// database takes the files where that folder cannot be made.
#include "framework/Fonts.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <utility>

namespace {

const QString kTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

// Runs the preparation around an application object as the program start
// does, and checks that Tahoma, regular and bold, is Tahoma to Qt. Gives
// the families of Qt's first application font (none when fontconfig held
// the fonts before Qt listed them).
QStringList PreparedAsAtTheStart()
{
    StartFontPreparation();
    int argc = 1;
    char name[] = "font_preparation_test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    FontApplicationMade();
    RegisterProgramFonts();
    QFont regular("Tahoma", 8);
    QFont bold = regular;
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(regular).family(), "Tahoma");
    EXPECT_EQ(QFontInfo(bold).family(), "Tahoma");
    EXPECT_EQ(QFontInfo(bold).styleName(), "Bold");
    const QStringList applicationFamilies = QFontDatabase::applicationFontFamilies(0);
    FinishFontPreparation();
    return applicationFamilies;
}

// Whether this process ran its preparation already.
bool AlreadyPrepared()
{
    static bool prepared = false;
    return std::exchange(prepared, true);
}

// A case with the Wine Tahoma installed, in a process that has not prepared
// its fonts yet, with temporary settings, data and cache folders.
class FontPreparation : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(kTahoma))
            GTEST_SKIP() << "the Wine Tahoma is not installed";
        if (AlreadyPrepared())
            GTEST_SKIP() << "the preparation ran in this process already";
    }
    testenv::TempRoot root;
};

}  // namespace

TEST_F(FontPreparation, FontconfigFindsTheProgramFontsThroughTheirFolderOfLinks)
{
    EXPECT_TRUE(PreparedAsAtTheStart().isEmpty());
    const QStringList folders = QDir(root.file("cache")).entryList({"fonts-*"}, QDir::Dirs);
    ASSERT_EQ(folders.size(), 1) << folders.join(' ').toStdString();
    const QFileInfo link(QDir(root.file("cache/" + folders[0])).filePath("tahoma.ttf"));
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), kTahoma);
}

TEST_F(FontPreparation, WhereTheFolderCannotBeMadeQtsDatabaseTakesTheFiles)
{
    // The cache "folder" is a file: nothing can be made below it.
    QFile blocker(root.file("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const testenv::ScopedEnv cache("VELMORA_CACHE", blocker.fileName());
    EXPECT_EQ(PreparedAsAtTheStart(), QStringList{"Tahoma"});
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

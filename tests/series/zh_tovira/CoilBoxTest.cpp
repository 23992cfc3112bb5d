// The coil box panel's rules and the picker's proposals.
#include "series/zh_tovira/config/CoilBox.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zh {
namespace {

TEST(CoilBoxTest, ValveKitFollowsTheApplication)
{
    // Direct expansion takes the control kit and cannot take the valve kit;
    // back on a water coil the valve kit is checked again.
    for (int application : {3, 4}) {
        EXPECT_EQ(ValveKitFor(application).item, 2) << application;
        EXPECT_FALSE(ValveKitFor(application).valveKitEnabled) << application;
    }
    for (int application : {0, 1, 2}) {
        EXPECT_EQ(ValveKitFor(application).item, 1) << application;
        EXPECT_TRUE(ValveKitFor(application).valveKitEnabled) << application;
    }
}

TEST(CoilBoxTest, DrawingHeightBySize)
{
    const std::pair<const char*, int> cases[] = {{"450 YK R", 159}, {"600 YK L", 159}, {"1000 YK L", 182},
                                                 {"1300 YK R", 142}, {"2000 YK L", 142}, {"700 YK R", 0}};
    for (const auto& [key, height] : cases)
        EXPECT_EQ(CoilBoxDrawingHeight(key), height) << key;
}

TEST(CoilBoxTest, PreselectedOptions)
{
    Mybatterie none, heating, cooling, condensing;
    heating.NVapplication = "HEATING";
    cooling.NVapplication = "COOLING";
    condensing.NVapplication = "CONDENSING";

    const OptionPreselection plain = PreselectedOptions(SeriesProgram::OrvexZH, "VELMORA.ICO", {&none, &cooling});
    EXPECT_EQ(plain.preselected,
              (QStringList{"510045", "510098", "510099", "510100", "510101", "372146", "370005"}));
    EXPECT_EQ(plain.inBase, QStringList{"372146"});

    // A coil that heats or condenses, in either record, makes the frost
    // protection part of the base unit.
    for (const Mybatterie* coil : {&heating, &condensing}) {
        EXPECT_TRUE(PreselectedOptions(SeriesProgram::OrvexZH, "", {&none, coil}).inBase.contains("370005"));
        EXPECT_TRUE(PreselectedOptions(SeriesProgram::OrvexZH, "", {coil, &none}).inBase.contains("370005"));
    }

    // The distributor's icon, in any case, adds its option.
    EXPECT_TRUE(PreselectedOptions(SeriesProgram::OrvexZH, "quarsel.ico", {}).preselected.contains("372147"));
    const OptionPreselection tovira = PreselectedOptions(SeriesProgram::Tovira, "QUARSEL.ICO", {&heating});
    EXPECT_EQ(tovira.preselected, (QStringList{"510095", "372146", "372147"}));
    EXPECT_TRUE(tovira.inBase.isEmpty());
}

}  // namespace
}  // namespace zh

// The zone pictures of the Tovira and the coil box drawings carry no words
// of one language: the window's hint and choices and the page's texts name
// what they show in the user's language. Codes and names stay.
TEST(CoilBoxTest, ZonePicturesAndCoilBoxDrawingsCarryNoWords)
{
    const QString drawings = testenv::SourceDir() + "/data/Drawings/";
    const QRegularExpression text("<text[^>]*>([^<]*)</text>");
    const QRegularExpression word("\\b[a-z]{2,}\\b");  // "exchanger", "coil", "rows"
    int pictures = 0;
    for (const auto& [folder, pattern] : {std::pair{"ToviraQV", "TOV*_*.svg"}, std::pair{"OrvexZHYK", "ZHBA*.svg"}})
        for (const QString& name : QDir(drawings + folder).entryList({pattern}, QDir::Files)) {
            QFile file(drawings + folder + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QString svg = QString::fromUtf8(file.readAll());
            // The unit drawings of the Tovira (zone 0) are dimension drawings.
            if (name.endsWith("_0.svg"))
                continue;
            ++pictures;
            for (auto it = text.globalMatch(svg); it.hasNext();) {
                const QString t = it.next().captured(1);
                EXPECT_FALSE(word.match(t).hasMatch()) << name.toStdString() << ": " << t.toStdString();
            }
        }
    EXPECT_GT(pictures, 50);
}

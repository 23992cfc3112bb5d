// The heater windows and the outdoor frame of the coil module.
#include "series/plafo/HeaterWindows.h"

#include "framework/DM1.h"
#include "tests/support/TestEnv.h"
#include "programs/PlafoQV/Profile.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace plafo;

namespace {

// Fills the two heater windows from one record and reads their labels back, then checks the frame
// drawing on a bare image. The fixture builds a data module on a copied program tree, because the
// windows take their captions and the flow unit from it. Each window test calls Fill, then
// Activate, and only then looks at the labels.
class HeaterWindowsTest : public ::testing::Test {
protected:
    HeaterWindowsTest()
    {
        const QString folder = testenv::CopyDevelopmentTree(root.path(), "PlafoQV");
        dm = std::make_unique<TDM1>(profiles::PlafoQV(), TDM1::Environment{folder, root.appDataDir(), true});
        dm->DataModuleCreate();
        heater.txt1 = "1,2 kW";
        heater.txt2 = "230 V - 1~ - 5,2 A";
        heater.debit = 200.4f;
        heater.Vitesse = 1.7361f;
        heater.PDC = 3.86f;
        heater.Tin = -10;
        heater.Tout = 1.862f;
        heater.kw = 0.8f;
    }

    // The name must belong to a QLabel of the window, since findChild gives null for an unknown
    // one.
    static QString text(QWidget& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }

    // Declared before dm, so the folder exists when the data module is built and outlasts it on
    // destruction.
    testenv::TempRoot root;
    std::unique_ptr<TDM1> dm;
    MySING heater;
};

TEST_F(HeaterWindowsTest, PreHeaterShowsItsRecord)
{
    TFrm_detail_KWin w(*dm);
    w.Fill(heater, "Electric pre-heating");
    w.Activate();
    EXPECT_EQ(w.windowTitle(), "Electric pre-heating");
    EXPECT_EQ(text(w, "Label5"), "1,2 kW");
    EXPECT_EQ(text(w, "Label10"), "230 V - 1~ - 5,2 A");
    EXPECT_EQ(text(w, "Label2a"), "200");
    // The same flow in litres per second: 200.4 / 3.6 = 55.7, shown as 56. Both labels are filled
    // whichever unit is on display.
    EXPECT_EQ(text(w, "Label2aLS"), "56");
    EXPECT_EQ(text(w, "Label3a"), "1,74");
    EXPECT_EQ(text(w, "Label4a"), "4");
    EXPECT_EQ(text(w, "Label1"), "-10,0");
    EXPECT_EQ(text(w, "Label17"), "1,9");
    EXPECT_EQ(text(w, "Label8"), "( 0,8 kW )");
    EXPECT_EQ(text(w, "Label6"), dm->Txt("txt0536"));
    EXPECT_EQ(text(w, "Label15"), dm->Txt("txt0473"));
    EXPECT_EQ(w.findChild<QPushButton*>("BitBtnWithColor1")->text(), dm->Txt("txt0029"));  // not a fixed "Close"
    EXPECT_EQ(text(w, "Label2b"), QString::fromUtf8("m³/h"));
    // isVisibleTo tells whether the label would show together with its window, so the window
    // itself need not be on screen.
    EXPECT_TRUE(w.findChild<QLabel*>("Label2a")->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QLabel*>("Label11")->isVisibleTo(&w));
}

TEST_F(HeaterWindowsTest, FlowsInLitresPerSecond)
{
    // Set before the window is built, filled and activated, so each of those steps already sees
    // the unit.
    dm->DebitLS = true;
    TFrm_detail_KWout w(*dm);
    w.Fill(heater, "Electric post-heating");
    w.Activate();
    EXPECT_FALSE(w.findChild<QLabel*>("Label2a")->isVisibleTo(&w));
    EXPECT_TRUE(w.findChild<QLabel*>("Label2aLS")->isVisibleTo(&w));
    EXPECT_EQ(text(w, "Label2b"), "l/s");
    EXPECT_FALSE(w.findChild<QLabel*>("Label8")->isVisibleTo(&w));  // the post-heater shows no power line
}

TEST(BavexFrameTest, DrawAndClear)
{
    QImage image(515, 12, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // x1 = 50 + 150 − 50 − 10 = 140, x2 = 140 + 50 + 315 + 50 + 20 = 575 (beyond the image)
    AjouterBAVEX(image, {50, 150, 50, 315, 50});
    const QRgb grey = qRgb(0xF0, 0xF0, 0xF0);
    // The image was filled white, so grey here shows that drawing repaints the background first.
    EXPECT_EQ(image.pixel(10, 5), grey);
    EXPECT_EQ(image.pixel(140, 1), qRgb(0, 0, 0));   // H − 11
    EXPECT_EQ(image.pixel(300, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(300, 11), qRgb(0, 0, 0));  // H − 1
    EXPECT_EQ(image.pixel(140, 6), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(300, 6), grey);
    // One pixel left of x1 is still background, which fixes the left edge at exactly 140.
    EXPECT_EQ(image.pixel(139, 6), grey);
    SupprimerBAVEX(image);
    EXPECT_EQ(image.size(), QSize(515, 12));
    EXPECT_EQ(image.pixel(140, 1), grey);
}

}  // namespace

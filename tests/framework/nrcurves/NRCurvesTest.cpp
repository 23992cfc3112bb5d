// The NR curves dialog: the chart's geometry, the curves of the data set
// and the spectrum drawn over them.
#include "framework/dialogs/NRCurves.h"

#include "framework/DM1.h"
#include "tests/support/TestEnv.h"
#include "programs/PlafoQV/Profile.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// 700 × 500: 600 pixels over 9 positions, 400 over 110 dB.
TEST(NrChartTest, Geometry)
{
    const NrChartGeometry g = NrGeometry(700, 500);
    EXPECT_EQ(g.nx, 9);
    EXPECT_DOUBLE_EQ(g.sx, 1);
    EXPECT_EQ(g.ny, 11);
    EXPECT_DOUBLE_EQ(g.sy, 10);
    EXPECT_DOUBLE_EQ(g.kx, 600.0 / 9);
    EXPECT_DOUBLE_EQ(g.ky, 400.0 / 110);
    // The bands on the vertical grid lines 1 to 8, "Hz" on the right edge.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(g.At(i, 0).x(), g.GridX(i)) << i;
    EXPECT_EQ(g.GridX(1), 50 + 66);
    EXPECT_EQ(g.GridX(9), 700 - 50);
    // 0 dB on the axis, "dBL" (110 dB) on the top edge.
    EXPECT_EQ(g.At(1, 0).y(), 500 - 50);
    EXPECT_EQ(g.GridY(0), 450);
    EXPECT_EQ(g.GridY(11), 50);
    EXPECT_EQ(g.At(3, 55).y(), 500 - 200 - 50);
    // More than 3 pixels below the axis is not drawn (3.64 pixels per dB).
    EXPECT_TRUE(g.Drawn(-0.9));
    EXPECT_TRUE(g.Drawn(-1.0));  // Trunc(-3.64) = -3
    EXPECT_FALSE(g.Drawn(-1.1));
}

TEST(NrChartTest, Spectrum)
{
    const auto s = NrSpectrum({"45,5", "40", "38,2", "30", "28", "25", "20", "0,0"});
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ((*s)[0], 45.5);
    EXPECT_DOUBLE_EQ((*s)[7], 0);
    EXPECT_FALSE(NrSpectrum({"45", "40", "38", "30", "28", "25", "20"}));
    EXPECT_FALSE(NrSpectrum({"45", "40", "38", "30", "", "25", "20", "10"}));  // a fan without sound
    EXPECT_FALSE(NrSpectrum({"45", "40", "38", "30", "2.5", "25", "20", "10"}));
}

// The spectrum in red at its band positions; the curves in green; a curve
// point below the axis left out.
TEST(NrChartTest, Drawing)
{
    const NrChartGeometry g = NrGeometry(700, 500);
    NrCurve low{"0", {36, 22, 12, 5, 0, -3, -6, -8}};
    std::array<double, 8> spectrum = {60, 55, 50, 45, 40, 35, 30, 25};
    const auto render = [&](const std::optional<std::array<double, 8>>& s) {
        QImage image(700, 500, QImage::Format_RGB32);
        QPainter p(&image);
        DrawNrChart(p, g, {low}, s);
        return image;
    };
    const QImage with = render(spectrum);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(with.pixelColor(g.At(i + 1, spectrum[static_cast<size_t>(i)])), kRed) << i;
    EXPECT_EQ(with.pixelColor(g.At(1, 36)), kGreen);
    EXPECT_EQ(with.pixelColor(g.At(2, 22)), kGreen);
    EXPECT_EQ(with.pixelColor(5, 5), QColor(240, 240, 240));
    // From 2000 Hz on the curve lies more than 3 pixels below the axis.
    for (int y = 451; y < 500; ++y)
        EXPECT_NE(with.pixelColor(g.GridX(7), y), kGreen) << y;

    const QImage without = render(std::nullopt);
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(without.pixelColor(g.At(i + 1, spectrum[static_cast<size_t>(i)])), kRed) << i;
}

class NrCurvesDialogTest : public ::testing::Test {
protected:
    NrCurvesDialogTest()
    {
        const QString folder = testenv::CopyDevelopmentTree(root.path(), "PlafoQV");
        dm = std::make_unique<TDM1>(profiles::PlafoQV(), TDM1::Environment{folder, root.appDataDir(), true});
        dm->DataModuleCreate();
    }
    testenv::TempRoot root;
    std::unique_ptr<TDM1> dm;
};

TEST_F(NrCurvesDialogTest, CurvesOfTheDataSet)
{
    QStringList skipped;
    const QVector<NrCurve> curves = LoadNrCurves(dm->SharedDb(), &skipped);
    EXPECT_TRUE(skipped.isEmpty());
    ASSERT_EQ(curves.size(), 27);  // NR 0 to 130 in steps of 5
    const auto nr0 = std::find_if(curves.begin(), curves.end(), [](const NrCurve& c) { return c.nr == "0"; });
    ASSERT_NE(nr0, curves.end());
    EXPECT_EQ(nr0->levels, (std::array<double, 8>{36, 22, 12, 5, 0, -3, -6, -8}));
}

TEST_F(NrCurvesDialogTest, ActivationTranslatesAndLoads)
{
    TFrm_NR_Curves dialog(*dm, {"45,5", "40", "38,2", "30", "28", "25", "20", "10"});
    controls::ScopedModalHandler handler([&](controls::Form&) {
        EXPECT_EQ(dialog.windowTitle(), dm->SeriesCaption());
        EXPECT_EQ(dialog.findChild<QPushButton*>("BitBtnWithColor2")->text(), dm->Txt("txt0029"));
        EXPECT_FALSE(dialog.findChild<QPushButton*>("BitBtn1")->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.Curves().size(), 27);
        EXPECT_TRUE(dialog.Spectrum());
        const QImage chart = dialog.findChild<QWidget*>("Image1")->grab().toImage();
        EXPECT_FALSE(chart.isNull());
        dialog.findChild<QPushButton*>("BitBtnWithColor2")->click();
        EXPECT_FALSE(dialog.isVisible());
        return controls::mrOk;
    });
    dialog.ShowModal();
    EXPECT_EQ(dialog.size(), QSize(800, 600));
}

// Around the frame nothing but the background: the curves' names and the
// level labels stay on their side of it, at the dialog's size and smaller.
TEST_F(NrCurvesDialogTest, NamesAndLabelsStayOnTheirSideOfTheFrame)
{
    const QVector<NrCurve> curves = LoadNrCurves(dm->SharedDb());
    const QColor background(240, 240, 240);
    for (const QSize size : {QSize(800, 556), QSize(700, 500), QSize(640, 420)}) {
        const NrChartGeometry g = NrGeometry(size.width(), size.height());
        QImage image(size, QImage::Format_RGB32);
        {
            QPainter p(&image);
            DrawNrChart(p, g, curves, std::nullopt);
        }
        const int W = size.width(), H = size.height(), m = g.m;
        int stray = 0;
        for (int x = m + 2; x < W - m - 2; ++x)  // above the top edge
            for (int y = 0; y < m - 2; ++y)
                stray += image.pixelColor(x, y) != background;
        for (int y = 0; y < H - m - 2; ++y)  // right of the right edge and just left of the left one
            for (int x : {m - 2, W - m + 2, W - m + 10, W - 5})
                stray += image.pixelColor(x, y) != background;
        EXPECT_EQ(stray, 0) << W << "x" << H;
    }
}

}  // namespace

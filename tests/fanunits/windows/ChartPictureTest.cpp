// The result panels' chart pictures, kept per program: every view gets the
// picture of what it holds, whatever was drawn before it.
#include "fanunits/windows/SelectionWindow.h"

#include <QPixmap>

#include <gtest/gtest.h>

using namespace fanunits;

namespace {

// A falling parabola from (0, pressure) to (flow, 0); halfway, at t = 0.5, the pressure is still
// 0.75 of its start.
PlotArray50 Line(double flow, double pressure)
{
    PlotArray50 line{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        const double t = static_cast<double>(i) / (line.size() - 1);
        line[i] = {flow * t, pressure * (1 - t * t)};
    }
    return line;
}

CandidateView Shown()
{
    CandidateView v;
    v.visible = true;
    v.chart.fan = Line(2000, 600);
    v.chart.system = Line(1800, 300);
    v.chart.flowA = 1200;
    v.chart.paTot = 250;
    v.chart.padispo = 40;
    v.chart.test = "T100";
    v.chart.band = std::make_pair(800.0, 1600.0);
    return v;
}

// QImage's comparison also looks at the pixel format, which a round trip through QPixmap may
// change.
QImage Rgb(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

TEST(ChartPicture, EveryViewGetsThePictureOfWhatItHolds)
{
    const QSize size(250, 306);
    CandidateView other = Shown();
    other.chart.test = "T101";
    CandidateView moved = Shown();
    // Half a unit on one of the curve's points must already count as different content.
    moved.chart.fan[20].y += 0.5;
    CandidateView single = Shown();
    // Once single is set, the picture comes from DrawSingleFlowChart, although the ordinary chart
    // is still filled.
    single.single = SingleFlowChart{};
    single.single->fan = Line(3000, 800);
    single.single->corner = "T7";
    CandidateView otherSingle = single;
    otherSingle.single->corner = "T8";
    CandidateView hidden = Shown();
    // Its chart equals that of Shown(), so visibility alone has to keep the two pictures apart.
    hidden.visible = false;
    // Each twice, the second time kept from the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const CandidateView& v : {Shown(), other, moved, hidden})
            EXPECT_EQ(Rgb(ChartPicture(v, size)), DrawMiniChart(v.chart, size, v.visible));
        for (const CandidateView& v : {single, otherSingle})
            EXPECT_EQ(Rgb(ChartPicture(v, size)), DrawSingleFlowChart(*v.single, size));
        // The same content at another size needs its own picture, even right after the larger one
        // was made.
        EXPECT_EQ(Rgb(ChartPicture(Shown(), QSize(200, 200))), DrawMiniChart(Shown().chart, QSize(200, 200), true));
    }
    // These pictures must really differ; otherwise the loop above would pass even if one view were
    // given another's picture.
    EXPECT_NE(DrawMiniChart(Shown().chart, size, true), DrawMiniChart(other.chart, size, true));
    EXPECT_NE(DrawMiniChart(Shown().chart, size, true), DrawMiniChart(moved.chart, size, true));
    EXPECT_NE(DrawSingleFlowChart(*single.single, size), DrawSingleFlowChart(*otherSingle.single, size));
}

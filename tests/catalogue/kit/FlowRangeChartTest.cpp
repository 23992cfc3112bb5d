/*
 * Checks how air flows in m³/h become bar pixels, axis captions and read-outs. A FlowScale is
 * built from a pixel width and the overall maximum; Row lays out one model's flows on it, and
 * FlowAt takes a pointer position back to a flow. BarHint, ReadFlow and FlowFigure need no scale
 * and only convert and round for display.
 */
#include "catalogue/kit/rules/FlowRangeChart.h"

#include <gtest/gtest.h>

using namespace catalogue;

namespace {

const QString kLs = QStringLiteral("l/s");
const QString kM3h = QString::fromUtf8("m\u00b3/h");

}  // namespace

// Gmax 3000 m³/h on 300 pixels: the scale ends at 3150 m³/h.
TEST(FlowRangeChart, RowSpacersAndMarkerFollowTheScale)
{
    const FlowScale scale(300, 3000);
    ASSERT_TRUE(scale.Valid());
    EXPECT_FLOAT_EQ(scale.PixelsPerFlow(), 300.0f / 3150.0f);

    // At 300/3150 pixels per m³/h, 500 gives 47.6, so 48, and the 1150 left above 2000 gives
    // 109.5, so 110. The bar takes the remainder, so the three widths add up to 300.
    const RowLayout r = scale.Row({500, 2000, 1800});
    EXPECT_EQ(r.leftSpacer, 48);
    EXPECT_EQ(r.rightSpacer, 110);
    EXPECT_EQ(r.bar, 300 - 48 - 110);
    // The marker counts from the bar's start, not the chart's: (1800 - 500) * 300/3150 = 123.8.
    EXPECT_EQ(r.marker, 124);

    // A model without rows: empty bar, right spacer over the whole scale.
    const RowLayout none = scale.Row({});
    EXPECT_EQ(none.leftSpacer, 0);
    EXPECT_EQ(none.rightSpacer, 300);
    EXPECT_EQ(none.bar, 0);
}

TEST(FlowRangeChart, NoOverallMaximumGivesAnEmptyChart)
{
    const FlowScale scale(300, 0);
    EXPECT_FALSE(scale.Valid());
    const RowLayout r = scale.Row({500, 2000, 1800});
    EXPECT_EQ(r.bar, 0);
    EXPECT_EQ(r.rightSpacer, 300);
    // With a bar of width 0 the pointer lies past its end, so the model's maximum comes back
    // without any division by the scale.
    EXPECT_FLOAT_EQ(scale.FlowAt(50, 0, {500, 2000, 1800}, 0), 2000);
    EXPECT_EQ(scale.TopAxis(false).right, "0 ");
}

TEST(FlowRangeChart, AxesShowTheUsersUnitOnTop)
{
    // 3600 m³/h is 1000 l/s. The captions name the maximum itself, not the scale's end 5 % above
    // it.
    const FlowScale scale(300, 3600);
    const AxisCaptions topLs = scale.TopAxis(true), bottomLs = scale.BottomAxis(true);
    EXPECT_EQ(topLs.left, " 0");
    EXPECT_EQ(topLs.unit, kLs);
    EXPECT_EQ(topLs.right, "1000 ");
    EXPECT_EQ(bottomLs.unit, kM3h);
    EXPECT_EQ(bottomLs.right, "3600 ");
    EXPECT_EQ(scale.TopAxis(false).unit, kM3h);
    EXPECT_EQ(scale.BottomAxis(false).right, "1000 ");
}

TEST(FlowRangeChart, PointerRulesApplyInOrder)
{
    const FlowScale scale(300, 3000);
    const ModelFlows m{500, 2000, 1800};
    const RowLayout r = scale.Row(m);
    struct Case {
        int x, width;
        float expected;
    };
    const Case cases[] = {
        {0, r.bar, 500},
        {1, r.bar, 500},
        {r.bar - 1, r.bar, 2000},
        {r.bar + 5, r.bar, 2000},
        {2, 2, 2000},  // narrow bar: the maximum wins where two rules apply
        {1, 2, 2000},
        {0, 3, 500},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(scale.FlowAt(c.x, c.width, m, r.leftSpacer), c.expected) << c.x << " of " << c.width;
    // Between the ends the left spacer is added to the pointer's x: 52 + 48 = 100 pixels, which is
    // 1050 m³/h.
    EXPECT_FLOAT_EQ(scale.FlowAt(52, r.bar, m, r.leftSpacer), 100 / scale.PixelsPerFlow());
}

TEST(FlowRangeChart, ReadOutsRoundHalvesToEvenInEitherUnit)
{
    EXPECT_EQ(BarHint({500, 2000, 0}, true), "139 - 556  l/s");
    EXPECT_EQ(BarHint({500, 2000, 0}, false), QString::fromUtf8("500 - 2000  m\u00b3/h"));
    const FlowReading ls = ReadFlow(3600, true);
    EXPECT_EQ(ls.top, "1000 l/s");
    EXPECT_EQ(ls.bottom, QString::fromUtf8("3600 m\u00b3/h"));
    EXPECT_EQ(ReadFlow(2.5f, false).top, QString::fromUtf8("2 m\u00b3/h"));
    EXPECT_EQ(FlowFigure(3.5f, false), "4");
    EXPECT_EQ(FlowFigure(9, true), "3");  // 9 / 3.6 in single precision lies above 2.5
}

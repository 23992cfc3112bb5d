// The size a text of a single-flow page takes to fit its cell: each text,
// size, weight and cell its own, whatever was fitted before.
#include "series/singleflow/print/PageDrawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    QString text;
    double size;
    bool bold;
    int width;
};

}  // namespace

TEST(FittingSize, EachTextSizeWeightAndCellFitsOnItsOwn)
{
    const QString heading = "OPGENOMEN VERMOGEN (W)";
    const std::vector<Case> cases = {
        {heading, 8, false, 2000}, {heading, 8, false, 250}, {heading, 8, true, 250},
        {heading, 10, false, 250}, {heading, 8, false, 10},  {"W", 8, false, 250},
    };
    std::vector<double> first;
    for (const Case& c : cases)
        first.push_back(singleflow::FittingSize(c.text, c.size, c.bold, c.width));
    EXPECT_EQ(first[0], 8);        // room enough: the size asked for
    EXPECT_LT(first[1], 8);        // a narrow cell: smaller
    EXPECT_LE(first[2], first[1]); // bold is wider
    EXPECT_EQ(first[3], first[1]); // from a larger size down to the same fit
    EXPECT_EQ(first[4], 5);        // never below 5 pt
    EXPECT_EQ(first[5], 8);
    // Asked again, in the other order, each keeps its own size.
    for (size_t i = cases.size(); i-- > 0;)
        EXPECT_EQ(singleflow::FittingSize(cases[i].text, cases[i].size, cases[i].bold, cases[i].width), first[i]) << i;
}

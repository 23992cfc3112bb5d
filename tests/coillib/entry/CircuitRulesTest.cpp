// The row and circuit rules of the design step, internal and exported.
#include "Coilab.h"
#include "design/CircuitRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

TEST(CircuitRules, RowsTheDesignTries)
{
    for (int rows = -1; rows <= 26; ++rows) {
        const bool admissible = rows == 1 || rows == 2 || rows == 3 || rows == 4 || rows == 5 || rows == 6
                                || rows == 8 || rows == 10 || rows == 12 || rows == 16 || rows == 20 || rows == 24;
        EXPECT_EQ(::SimpleRank(rows), admissible ? 1 : 0) << rows;
    }
    EXPECT_EQ(::MaxRank(), 24);
}

TEST(CircuitRules, CircuitFactor)
{
    const struct {
        int circuitsType;
        double x;
    } cases[] = {{0, 0.0}, {1, 1.0}, {2, 3.0}, {3, 1.0}, {4, 0.0}, {-1, 0.0}};
    for (const auto& c : cases)
        EXPECT_EQ(::GetX(c.circuitsType), c.x) << c.circuitsType;
}

TEST(CircuitRules, LargestCircuitCount)
{
    const struct {
        double rows, tubesPerRow, circuits;
    } cases[] = {
        {4, 19, 38},   // two tubes per circuit in one group of four rows
        {5, 19, 24},   // 95 / 4 = 23.75
        {1, 20, 10},
        {8, 20, 40},   // two groups of four rows: four tubes per circuit
        {24, 96, 192},
        {2, 19.5, 20}, // 19.5 rounds half up
    };
    for (const auto& c : cases)
        EXPECT_EQ(::GetMaxCCC(c.rows, c.tubesPerRow), c.circuits) << c.rows << " x " << c.tubesPerRow;
    // No row: no circuit count at all.
    EXPECT_TRUE(std::isnan(::GetMaxCCC(0, 20)));
}

struct RuleCase {
    const char* what;
    int mode;
    int fluid;
    double rows, circuits, x, tubesPerRow;
    int oddAllowed;
    int expected;          // CheckCCC
    int expectedRecovery;  // CheckCCCRecovery
    double utilized;
};

TEST(CircuitRules, FeasibleCircuitCounts)
{
    const RuleCase cases[] = {
        {"38 circuits of 2 tubes", 1, 1, 4, 19, 1, 19, 1, 0, 0, 76},
        {"96 circuits of 2 tubes", 1, 1, 2, 96, 1, 96, 1, 0, 0, 192},
        {"97 circuits of 2 tubes match but are too many", 1, 1, 2, 97, 1, 97, 1, -1, -1, 194},
        {"4 circuits of 4 and 6 tubes: 5 per circuit", 1, 1, 1, 4, 1, 20, 1, 0, 0, 20},
        {"the same without odd lengths", 1, 1, 1, 4, 1, 20, 0, -1, -1, 20},
        {"the same in a condenser: long circuits on a base of 4", 3, 1, 1, 4, 1, 20, 0, -1, -1, 20},
        {"an odd tube is left", 1, 1, 1, 4, 1, 21, 1, 0, 0, 20},
        {"five rows need 4 tubes per circuit", 1, 1, 5, 10, 1, 4, 1, -1, 0, 20},
        {"four rows take 2", 1, 1, 4, 10, 1, 5, 1, 0, 0, 20},
        {"odd circuits of 3 tubes", 1, 1, 2, 10, 3, 15, 1, 0, 0, 30},
        {"odd circuits: 7 of 27 tubes rounded, not cut down", 1, 1, 3, 7, 3, 9, 1, 0, -1, 27},
        {"2 circuits of 40: condenser list", 3, 10, 4, 2, 1, 20, 0, 0, 0, 80},
        {"2 circuits of 40: not in the evaporator list", 4, 10, 4, 2, 1, 20, 0, -1, 0, 80},
        {"2 circuits of 18: recovery list only", 1, 2, 2, 2, 1, 18, 1, 0, 0, 36},
        {"3 circuits of 18", 1, 2, 3, 3, 1, 18, 1, 0, 0, 54},
        {"no circuit type", 1, 1, 4, 10, 0, 5, 1, -1, -1, 20},
    };
    for (const RuleCase& c : cases) {
        double utilized = -1;
        EXPECT_EQ(CheckCCC(c.mode, c.fluid, c.rows, c.circuits, c.x, c.tubesPerRow, c.oddAllowed, utilized),
                  c.expected)
            << c.what;
        EXPECT_EQ(utilized, c.utilized) << c.what;
        double recoveryUtilized = -1;
        EXPECT_EQ(CheckCCCRecovery(c.mode, c.rows, c.circuits, c.x, c.tubesPerRow, c.oddAllowed, recoveryUtilized),
                  c.expectedRecovery)
            << c.what;
        EXPECT_EQ(recoveryUtilized, c.utilized) << c.what;

        // The exports give the same and take a null count.
        double exported = -1;
        EXPECT_EQ(::CheckCCC(c.mode, c.fluid, c.rows, c.circuits, c.x, c.tubesPerRow, c.oddAllowed, &exported),
                  c.expected);
        EXPECT_EQ(exported, c.utilized);
        EXPECT_EQ(::CheckCCC(c.mode, c.fluid, c.rows, c.circuits, c.x, c.tubesPerRow, c.oddAllowed, nullptr),
                  c.expected);
        EXPECT_EQ(::CheckCCCRecovery(c.mode, c.rows, c.circuits, c.x, c.tubesPerRow, c.oddAllowed, nullptr),
                  c.expectedRecovery);
    }
}

TEST(CircuitRules, ListsByModeAndFluid)
{
    EXPECT_EQ(TubesPerCircuitList(1, 1).size(), 17u);  // water
    EXPECT_EQ(TubesPerCircuitList(2, 3).size(), 16u);  // brine
    EXPECT_EQ(TubesPerCircuitList(3, 1).size(), 16u);  // condenser
    EXPECT_EQ(TubesPerCircuitList(4, 1).size(), 12u);  // evaporator
    EXPECT_EQ(RecoveryTubesPerCircuitList().size(), 21u);
    EXPECT_EQ(TubesPerCircuitList(4, 1).back(), 32);
    EXPECT_EQ(TubesPerCircuitList(3, 1).back(), 64);
}

}  // namespace
}  // namespace coilab

// The sizes of the modular series: the flow check of a size button (a flow
// of 0 does not pass), the limits in both units, the face velocities and
// the carbon-filter limits.
#include "series/modular/Sizes.h"

#include <gtest/gtest.h>

using namespace modular;

namespace {

// Checks how a unit size limits the flow, how face velocities and carbon-filter limits are worked
// out, and how the two editions name their models. Sizes are looked up by code through this
// helper, which hands back a reference to the entry in the size table and throws on an unknown
// code, so a mistyped code fails the test instead of comparing against a wrong size. The cases are
// plain tables of input and expected result, run in a loop that prints the failing input.
const UnitSize& Size(const char* code)
{
    for (const UnitSize& s : SizeTable())
        if (QString(s.code) == code)
            return s;
    throw std::runtime_error(code);
}

}  // namespace

TEST(ModularSizes, TheSizeButtonChecksTheFlow)
{
    struct Case {
        const char* size;
        bool ls;
        QString shown, m3h;
        SizeCheck expected;
    };
    // The m³/h text is the l/s text times 3,6, rounded: 805 l/s gives 2898, still within the 2900
    // of U2, while 806 l/s gives 2901,6, shown as 2902, and is refused.
    const Case cases[] = {
        {"U2", false, "", "", SizeCheck::Empty},
        {"U2", false, "0", "0", SizeCheck::TooLow},  // nothing to rate
        {"U2", true, "0", "0", SizeCheck::TooLow},
        {"U2", false, "1", "1", SizeCheck::Open},
        {"U2", false, "2900", "2900", SizeCheck::Open},  // the maximum is admitted
        {"U2", false, "2901", "2901", SizeCheck::TooHigh},
        {"U2", true, "805", "2898", SizeCheck::Open},
        {"U2", true, "806", "2902", SizeCheck::TooHigh},
        {"P2", true, "1000", "3600", SizeCheck::Open},
        {"M8", false, "8800", "8800", SizeCheck::Open},
        {"U0", false, "801", "801", SizeCheck::TooHigh},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckSizeFlow(Size(c.size), c.ls, c.shown, c.m3h), c.expected)
            << c.size << " " << c.shown.toStdString();
    EXPECT_EQ(SizeLimitText(Size("U2"), false), QString::fromUtf8(" 2900 m³/h"));
    EXPECT_EQ(SizeLimitText(Size("U2"), true), " 805 l/s");
    // The l/s limit is rounded down: 8800 / 3,6 = 2444,4 gives 2444. Rounding up could offer a
    // flow above the m³/h limit, as 806 l/s would for U2.
    EXPECT_EQ(MaxLs(Size("M8")), 2444);
    EXPECT_EQ(MaxLs(Size("P2")), 1000);
}

TEST(ModularSizes, FaceVelocitiesAndCarbonLimits)
{
    EXPECT_EQ(VelocityText(0), "0,00 m/s");
    // 3000 m³/h through 630 × 630 mm: 2,0997... m/s.
    EXPECT_EQ(VelocityText(FaceVelocity(3000, 630, 630)), "2,10 m/s");
    EXPECT_EQ(FaceVelocity(3000, 0, 630), 0);  // a coil without a face rates nothing

    struct Case {
        QString model;
        std::optional<int> limit;
    };
    // The edition's prefix does not change the limit, and a model without one yields nullopt, not
    // 0.
    const Case cases[] = {{"Kelto U3", 1500},       {"Orvex Kelto U3", 1500}, {"Kelto U4", 3250},
                          {"Kelto M3", 2500},       {"Kelto M4", 2500},       {"Kelto M6", 4000},
                          {"Orvex Kelto M8", 4000}, {"Kelto U1", std::nullopt}, {"Kelto X9", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(CarbonFilterLimit(c.model), c.limit) << c.model.toStdString();
}

TEST(ModularSizes, TheTwoEditions)
{
    const Edition kelto = EditionOf(ModularProfile(false));
    const Edition cata = EditionOf(ModularProfile(true));
    EXPECT_EQ(kelto.ModelCode(Size("U3")), "Kelto U3");
    EXPECT_EQ(cata.ModelCode(Size("U3")), "Orvex Kelto U3");
    EXPECT_EQ(kelto.modelColumn, "Kelto");
    EXPECT_EQ(cata.modelColumn, "OrvexKelto");
    EXPECT_EQ(kelto.firstFamily, 3);
    EXPECT_EQ(cata.firstFamily, 1);
    // Compares addresses, so the lookup must return the table's own entry and not a copy.
    EXPECT_EQ(SizeOfModel("Orvex Kelto P2"), &Size("P2"));
    EXPECT_EQ(SizeOfModel("Kelto"), nullptr);
}

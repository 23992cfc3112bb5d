// The data module's exchanger calculation on the built data set: the range
// test at both limits, no stale result when no calculation is made, the
// pressure setting, the K variant of the compact models.
#include "tests/support/ProgramTree.h"

#include "JKV_VMG.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class CalculJkv : public ::testing::Test {
protected:
    ProgramTree tree;
    TDM1& dm = *tree.dm;

    void Calculate(const QString& model, const QString& qSup, const QString& qExh, const QString& tOut = "-10",
                   const QString& tIn = "22")
    {
        dm.ModeleCourant = model;
        exchanger::CalculJKV(dm, qSup, tOut, "90", qExh, tIn, "50");
    }
    bool NoResultAtAll() const
    {
        if (dm.JKVOutput.HasResult())
            return false;
        for (int e = 1; e < JKV_OUTPUT_COUNT; ++e)
            if (dm.JKVOutput[e] != 0)
                return false;
        return true;
    }
    void SetPatm(const QString& text) { ProgramTree::User().WriteString("Plafo QV Serie\\InitialValues", "Patm", text); }
};

}  // namespace

TEST_F(CalculJkv, BothFlowsAtEitherLimitOfTheModelAreRated)
{
    // "450 YK R": 120 to 480 m³/h.
    for (const char* q : {"480", "120"}) {
        Calculate("450 YK R", q, q);
        ASSERT_TRUE(dm.JKVOutput.HasResult()) << q;
        EXPECT_EQ(dm.JKVOutput[2], num::StrToFloat(q));
        EXPECT_EQ(dm.JKVOutput[5], num::StrToFloat(q));
        EXPECT_EQ(dm.JKVInput[7], 1);
        EXPECT_EQ(dm.JKVInput[8], 450);
    }
}

TEST_F(CalculJkv, AFlowOutsideTheRangeLeavesNoResultNotThePreviousOne)
{
    Calculate("450 YK R", "400", "400");
    ASSERT_TRUE(dm.JKVOutput.HasResult());
    for (const auto& [sup, exh] : {std::pair{"481", "400"}, std::pair{"400", "481"}, std::pair{"119", "400"}}) {
        Calculate("450 YK R", "400", "400");
        Calculate("450 YK R", sup, exh);
        EXPECT_TRUE(NoResultAtAll()) << sup << " " << exh;
        EXPECT_EQ(dm.JKVInput[1], num::StrToFloat(sup));
        EXPECT_EQ(dm.JKVInput[4], num::StrToFloat(exh));
    }
}

TEST_F(CalculJkv, AModelMissingFromTheTableHasNoResult)
{
    Calculate("1000 YK R", "400", "400");
    ASSERT_TRUE(dm.JKVOutput.HasResult());
    // The first row of HR ("300T R", 80 to 330 m³/h) would rate 300 m³/h.
    Calculate("999 XX R", "300", "300");
    EXPECT_TRUE(NoResultAtAll());
    EXPECT_EQ(dm.JKVInput[7], 0);
}

TEST_F(CalculJkv, TheCompactModelsAreRatedByTheKVariant)
{
    Calculate("300T L", "250", "250");
    ASSERT_TRUE(dm.JKVOutput.HasResult());  // the plain function refuses type 2
    EXPECT_EQ(dm.JKVInput[7], 2);
    TJKV_OUTPUT direct;
    JKV_K_CALCULATION(nullptr, nullptr, dm.JKVInput.e.data(), nullptr, nullptr, direct.e.data());
    EXPECT_EQ(0, std::memcmp(direct.e.data(), dm.JKVOutput.e.data(), sizeof(direct.e)));

    Calculate("450 YK R", "250", "250");
    JKV_CALCULATION(nullptr, nullptr, dm.JKVInput.e.data(), nullptr, nullptr, direct.e.data());
    EXPECT_EQ(0, std::memcmp(direct.e.data(), dm.JKVOutput.e.data(), sizeof(direct.e)));
}

TEST_F(CalculJkv, AtmosphericPressureComesFromTheSettingWith1013ForAnEmptyOne)
{
    struct Case {
        const char* setting;
        double patm;
    };
    for (const Case& c : {Case{"", 1013}, Case{"950", 950}, Case{"880,5", 880.5}, Case{"abc", 1013}}) {
        SetPatm(c.setting);
        Calculate("600 YK R", "500", "500");
        EXPECT_EQ(dm.JKVInput[0], c.patm) << c.setting;
        EXPECT_EQ(dm.JKVOutput[1], c.patm) << c.setting;
    }
}

TEST_F(CalculJkv, DecimalTextsAreReadInTheNumberFormatAndBadOnesRaise)
{
    Calculate("600 YK R", "500", "500", "-7,5", "21,5");
    EXPECT_EQ(dm.JKVInput[2], -7.5);
    EXPECT_EQ(dm.JKVOutput[6], 21.5);

    dm.ModeleCourant = "600 YK R";
    EXPECT_THROW(exchanger::CalculJKV(dm, "500", "-7.5", "90", "500", "22", "50"), num::ConversionError);
    EXPECT_FALSE(dm.JKVOutput.HasResult());
}

TEST_F(CalculJkv, TooUnbalancedFlowsWithinTheRangeGiveStatus5)
{
    Calculate("1000 YK R", "1000", "600");
    EXPECT_FALSE(dm.JKVOutput.HasResult());
    EXPECT_EQ(dm.JKVInput[7], 1);  // the library was asked
}

// The pre-heater's power search on an exchanger the caller gives, as a unit
// program without the Plafo calculations uses it.
#include "framework/units/ComponentLaws.h"

#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An exchanger of effectiveness 0.85 with 22 °C extract air: the exhaust
// leaves at 22 − 0.85·(22 − T) for a fresh-air temperature T.
struct FakeExchanger {
    std::vector<QString> freshTemperatures;
    bool result = true;
    units::PreHeatedExchanger Call()
    {
        return [this](const QString& t) -> std::optional<float> {
            freshTemperatures.push_back(t);
            if (!result)
                return std::nullopt;
            return static_cast<float>(22 - 0.85 * (22 - num::StrToFloat(t)));
        };
    }
};

// 200 m³/h at −10 °C, limit 1 °C (exhaust at most 6 °C): 1.2 kW leaves the
// exhaust at 9.9 °C, 0.9 kW at 6.1 °C, 0.8 kW at 4.9 °C.
TEST(PreHeaterSearchTest, StepsDownToTheFirstPowerUnderTheLimit)
{
    FakeExchanger exchanger;
    const units::PreHeaterPower found = units::OptimiserKWin(1.2f, 200, -10, 1, exchanger.Call());
    EXPECT_NEAR(found.kw, 0.8f, 1e-5);
    EXPECT_FALSE(found.noExchangerResult);
    ASSERT_EQ(exchanger.freshTemperatures.size(), 5u);
    EXPECT_NEAR(num::StrToFloat(exchanger.freshTemperatures.back()), 0.8 * 860 / (200 * 0.29) - 10, 1e-4);
}

TEST(PreHeaterSearchTest, AnExchangerWithoutResultStopsTheSearch)
{
    FakeExchanger exchanger;
    exchanger.result = false;
    const units::PreHeaterPower found = units::OptimiserKWin(1.2f, 200, -10, 1, exchanger.Call());
    EXPECT_EQ(found.kw, 0);
    EXPECT_TRUE(found.noExchangerResult);
    EXPECT_EQ(exchanger.freshTemperatures.size(), 1u);
}

}  // namespace

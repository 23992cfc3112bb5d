// The internal pressure drops of both air paths on the built data set, with
// an exchanger stand-in whose result the test knows: the full and the
// ecodesign sums per model, the models without inlet connection, the fouled
// filters and the electric pre-heater's sizing.
#include "series/zh_tovira/calc/Layout.h"
#include "series/zh_tovira/config/Models.h"

#include "series/plafo/calc/Components.h"
#include "programs/OrvexZHYK/Profile.h"
#include "tests/support/ProgramTree.h"

#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zh;

namespace {

// A balanced exchanger of effectiveness 0.85 with fixed pressure drops of
// 95 Pa (supply) and 90 Pa (extract); it keeps the fresh-air temperatures it
// was given.
struct FakeExchanger {
    TJKV_OUTPUT& out;
    std::vector<double> freshTemperatures{};

    plafo::Exchanger Function()
    {
        return [this](const QString&, const QString& tExt, const QString&, const QString&, const QString& tInt,
                      const QString&) {
            const double t0 = num::StrToFloat(tExt), ti = num::StrToFloat(tInt);
            freshTemperatures.push_back(t0);
            out[0] = 1;
            out[13] = t0 + 0.85 * (ti - t0);
            out[26] = ti - 0.85 * (ti - t0);
            out[22] = 95;
            out[35] = 90;
        };
    }
};

class ZhPressureDrops : public ::testing::Test {
protected:
    ZhPressureDrops()
        : tree(profiles::OrvexZHYK()),
          exchanger{jkv},
          components(DM1->SharedDb(), profiles::OrvexZHYK(), sing, jkv, exchanger.Function(), ComponentLayout())
    {
        jkv[0] = 1;
        jkv[22] = 95;
        jkv[35] = 90;
    }

    void Set(const QString& key, const QString& flow, bool pre = false)
    {
        components.modele = key;
        components.inlet = {flow, "-10", "90", flow, "22", "50"};
        components.preElectric = pre;
    }
    const MySING& rec(int i) const { return sing.at(static_cast<size_t>(i)); }

    ProgramTree tree;
    TJKV_OUTPUT jkv;
    plafo::SingRecords sing = plafo::SingRecords(19);
    FakeExchanger exchanger;
    plafo::Components components;
};

TEST_F(ZhPressureDrops, EveryModelSumsItsRatedComponentsAndTheExchanger)
{
    for (const ModelSize& s : ModelSizes())
        for (const char* key : {s.right, s.left}) {
            Set(key, "400");
            const plafo::PathResult supply = components.CalculPDCAirNeuf(false);
            EXPECT_TRUE(supply.ok()) << key;
            EXPECT_GT(rec(record::InterneSupply).PDC, 0) << key;
            EXPECT_GT(rec(record::SupplyFilter).PDC, 0) << key;
            EXPECT_EQ(rec(record::SupplyFilter).sing, "FILTREpul");
            // Without pre-heating the other rated parts add nothing.
            EXPECT_NEAR(supply.pdc, rec(record::InterneSupply).PDC + rec(record::SupplyFilter).PDC + 95, 1e-3) << key;
            EXPECT_NEAR(components.CalculPDCAirNeuf(true).pdc, supply.pdc, 1e-3) << key;
            EXPECT_EQ(rec(record::PreHeater).sing, "") << key;

            const plafo::PathResult extract = components.CalculPDCAirVicie(false);
            EXPECT_TRUE(extract.ok()) << key;
            EXPECT_EQ(rec(record::ExtractFilter).sing, "FILTREext");
            EXPECT_NEAR(extract.pdc, rec(record::InterneExtract).PDC + rec(record::ExtractFilter).PDC + 90, 1e-3)
                << key;
            // The circular connections are rated (with no drop of their own)
            // on the sizes that have them; 1600 and 2000 take the air without.
            EXPECT_EQ(rec(3).sing == "ER", HasInletConnection(key)) << key;
            EXPECT_EQ(rec(10).sing == "ER", HasInletConnection(key)) << key;
            EXPECT_EQ(rec(6).sing, "SR");
            EXPECT_EQ(rec(13).sing, "SR");
            EXPECT_EQ(rec(3).PDC, 0);
        }
}

TEST_F(ZhPressureDrops, PreHeatingAddsItsDropToTheFullSumOnly)
{
    Set("1000 YK L", "800", true);
    const double full = components.CalculPDCAirNeuf(false).pdc;
    const MySING& kw = rec(record::PreHeater);
    EXPECT_EQ(kw.sing, "KWin");
    EXPECT_GT(kw.PDC, 0);
    EXPECT_NEAR(full, rec(record::InterneSupply).PDC + rec(record::SupplyFilter).PDC + kw.PDC + 95, 1e-3);
    const double lot6 = components.CalculPDCAirNeuf(true).pdc;
    EXPECT_NEAR(lot6, rec(record::InterneSupply).PDC + rec(record::SupplyFilter).PDC + 95, 1e-3);
    EXPECT_LT(lot6, full);
    // The extract path knows no pre-heater.
    const double extract = components.CalculPDCAirVicie(false).pdc;
    EXPECT_NEAR(extract, rec(record::InterneExtract).PDC + rec(record::ExtractFilter).PDC + 90, 1e-3);
}

TEST_F(ZhPressureDrops, FouledFiltersGetTheirAllowance)
{
    // The 450's filters: one 250 × 250 mm element, v = flow / 225.
    struct Case {
        const char* flow;
        double allowance;
    };
    for (const Case& c : {Case{"150", 60}, Case{"180", 60}, Case{"300", 40 * 300.0 / 225 + 28}, Case{"405", 100},
                          Case{"450", 100}}) {
        Set("450 YK R", c.flow);
        components.CalculPDCAirNeuf(false);
        components.CalculPDCAirVicie(false);
        for (int r : {record::SupplyFilter, record::ExtractFilter}) {
            const MySING& f = rec(r);
            EXPECT_NEAR(f.Vitesse, num::StrToFloat(c.flow) / 225, 1e-4) << c.flow;
            EXPECT_EQ(f.D, num::Fixed(f.PDC + c.allowance, 7, 0)) << c.flow << " " << f.sing.toStdString();
        }
    }
}

TEST_F(ZhPressureDrops, PreHeaterIsSizedDownToTheAntifreezeLimit)
{
    // 1.2 kW would heat 150 m³/h from -10 to 13.7 °C; the exhaust outlet
    // must not exceed the antifreeze limit (1 °C) + 5 K: 0.6 kW is the
    // first step of 0.1 kW that keeps it there.
    Set("450 YK L", "150", true);
    components.CalculPDCAirNeuf(false);
    const MySING& kw = rec(record::PreHeater);
    EXPECT_NEAR(kw.kw, 0.6, 1e-4);
    EXPECT_FLOAT_EQ(kw.Tin, -10);
    EXPECT_NEAR(kw.Tout, 0.6 * 860 / (150 * 0.29) - 10, 1e-3);
    // The exchanger is rated last with the pre-heated fresh air.
    ASSERT_FALSE(exchanger.freshTemperatures.empty());
    EXPECT_NEAR(exchanger.freshTemperatures.back(), kw.Tout, 1e-3);
    EXPECT_LE(jkv[26] - 5, 1.0);
}

}  // namespace

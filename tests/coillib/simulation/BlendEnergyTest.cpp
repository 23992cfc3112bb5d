// The energy a blend carries, against the saturated-property tables the
// refrigerant sets were fitted to: the refrigerant flow of an evaporator
// and of a condenser, times the enthalpy change the tables give between
// the states it enters and leaves in, equals the capacity.
#include "RatingCases.h"

#include "Coilab.h"
#include "SaturationTable.h"
#include "fluids/RefrigerantProperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace coilab {
namespace {

using namespace coilab::testing;

// The tables' column `value` at `x` of column `argument`, linearly
// interpolated between their rows (1 K apart).
double At(const refit::Table& table, const char* argument, const char* value, double x)
{
    std::vector<std::pair<double, double>> points;
    for (std::size_t i = 0; i < table.Rows(); ++i)
        points.emplace_back(table.At(argument, i), table.At(value, i));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [x0, y0] = points[i - 1];
        const auto [x1, y1] = points[i];
        if ((x0 <= x && x <= x1) || (x1 <= x && x <= x0))
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
    ADD_FAILURE() << value << " at " << argument << " = " << x << " is outside the table";
    return NAN;
}

// Enthalpies of the tables, J/kg: the vapour at the dew temperature ts
// superheated to t, and the liquid at t (the saturated liquid of that
// bubble temperature; the pressure hardly changes a liquid's enthalpy).
double VapourEnthalpy(const refit::Table& table, double ts, double t)
{
    return At(table, "T_C", "hL_J_kg", ts) + At(table, "T_C", "r_J_kg", ts)
           + (t - ts) * At(table, "T_C", "cpV_J_kgK", ts);
}

double LiquidEnthalpy(const refit::Table& table, double t)
{
    return At(table, "T_bubble_C", "hL_J_kg", t);
}

double TableGlide(const refit::Table& table, double ts)
{
    return At(table, "T_C", "glide_K", ts);
}

// The blends with a glide: 8 to 10, 16 to 18, 21, 22, 24, 26 to 29 (13).
std::vector<int> BlendsWithAGlide()
{
    std::vector<int> blends;
    for (int refrigerant = 1; refrigerant <= 29; ++refrigerant) {
        const std::optional<double> glide = RefrigerantGlide(refrigerant, 0);
        if (glide && *glide > 0)
            blends.push_back(refrigerant);
    }
    return blends;
}

std::optional<refit::Table> TableOf(int refrigerant)
{
    return refit::Table::Load(REFRIGERANT_TABLES, refrigerant == 17 ? 16 : refrigerant);
}

// Where the coils evaporate (liquid from a condenser at tc, 3 K subcooled)
// and condense (5 K subcooled).
struct Evaporation {
    double ts, tc;
};
constexpr Evaporation kEvaporations[] = {{-25, 30}, {-10, 40}, {0, 45}, {10, 55}};
constexpr double kCondensations[] = {25, 35, 45, 55};

// For every blend, from the property set as the rating takes it: the
// saturated vapour (the liquid at the bubble point plus the dew latent
// heat) less the liquid at its temperature, within 1 % of the tables'
// vapour at the dew temperature less the tables' liquid at their own bubble
// temperature less the subcooling.
TEST(BlendEnergy, EnthalpyChangeFollowsTheTables)
{
    const std::vector<int> blends = BlendsWithAGlide();
    EXPECT_EQ(blends.size(), 13u);
    for (int refrigerant : blends) {
        const auto table = TableOf(refrigerant);
        if (!table)
            GTEST_SKIP() << "no saturation tables in " << REFRIGERANT_TABLES;
        const auto change = [&](double ts, double liquidLine, double subcooling) {
            const RefrigerantProperties line = *GetRefrigerantProperties(refrigerant, liquidLine, liquidLine, 1, 0);
            const double tL = liquidLine - line.slot[kGlide] - subcooling;
            const RefrigerantProperties p = *GetRefrigerantProperties(refrigerant, tL, ts, 1, 0);
            const double own = p.slot[kSaturatedLiquidEnthalpy] + p.dewLatentHeat - p.slot[kLiquidEnthalpy];
            const double reference = VapourEnthalpy(*table, ts, ts)
                                     - LiquidEnthalpy(*table, liquidLine - TableGlide(*table, liquidLine) - subcooling);
            return own / reference;
        };
        for (const Evaporation& e : kEvaporations)
            EXPECT_NEAR(change(e.ts, e.tc, 3), 1, 0.01) << refrigerant << " evaporating at " << e.ts;
        for (double tc : kCondensations)
            EXPECT_NEAR(change(tc, tc, 5), 1, 0.01) << refrigerant << " condensing at " << tc;
    }
}

// The blends the rating takes (8 to 10), as an evaporator at 2 and 8 °C (no
// frost on the fins; liquid from a 35 or a 50 °C condenser, 3 K subcooled)
// and as a condenser at 35 and 50 °C (5 K subcooled): the refrigerant flow
// times the tables' enthalpy change, from the vapour at the dew temperature
// plus 5 K of superheating to the liquid at the tables' own bubble
// temperature less the subcooling, is the capacity. The superheating is
// short, as the tables hold the vapour's specific heat at saturation only.
TEST(BlendEnergy, RatedFlowCarriesTheCapacity)
{
    for (int refrigerant : BlendsWithAGlide()) {
        if (refrigerant > 14)
            break;
        const auto table = TableOf(refrigerant);
        if (!table)
            GTEST_SKIP() << "no saturation tables in " << REFRIGERANT_TABLES;
        std::vector<CoilInputs> cases;
        for (auto [ts, tc] : {std::pair{2.0, 35.0}, std::pair{8.0, 50.0}}) {
            CoilInputs in = R410AEvaporator();
            in.tEvaporationOrCondensation = ts;
            in.tCondensation = tc;
            cases.push_back(in);
        }
        for (double ts : {35.0, 50.0}) {
            CoilInputs in = R410ACondenser();
            in.tEvaporationOrCondensation = ts;
            in.fluidSuperheating = 5;
            in.airInletTemperature = ts - 20;
            cases.push_back(in);
        }
        for (CoilInputs in : cases) {
            in.fluid = refrigerant;
            const double ts = in.tEvaporationOrCondensation;
            SCOPED_TRACE(std::to_string(refrigerant) + (in.mode == 3 ? " condenser at " : " evaporator at ")
                         + std::to_string(ts));
            CoilResults r;
            ASSERT_EQ(CoilVerify(in, InletConditions(in), r), COILAB_OK);
            const double liquidLine = in.mode == 3 ? ts : in.tCondensation;
            const double liquid =
                LiquidEnthalpy(*table, liquidLine - TableGlide(*table, liquidLine) - in.fluidSubcooling);
            const double vapour = VapourEnthalpy(*table, ts, ts + in.fluidSuperheating);
            EXPECT_NEAR(r.fluidFlowRate * (vapour - liquid) / r.nominalCapacity, 1, 0.01);
        }
    }
}

}  // namespace
}  // namespace coilab

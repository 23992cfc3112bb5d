// The laws of the components of an air path that every unit program uses:
// the pressure drop of a component over its free section, the final
// (clogged) allowance of a filter and the heating of the air by an electric
// heater with the 50 °C limit of a post-heater.
#pragma once

#include "framework/Records.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace units {

// Air heating law of the electric heaters: ΔT = P·860 / (q·0.29), P in kW,
// q in m³/h; the post-heater's outlet is limited to 50 °C.
inline constexpr float kHeatFactor = 860.0f;
inline constexpr float kAirFactor = 0.29f;
inline constexpr float kPostHeaterLimit = 50.0f;
float HeatingRise(float kw, float flow);        // ΔT in K
float PowerForRise(float rise, float flow);     // P in kW for ΔT

// Final (clogged) pressure drop allowance of a filter at face velocity v, Pa:
// 60 up to 0.8 m/s, 40·v + 28 up to 1.8 m/s, 100 beyond.
float FilterAllowance(float v);

// Pressure drop of a component over its free section at face velocity v
// (m/s), Pa: a·(v/b)^c, evaluated as a·exp(c·ln(v/b)). The caller
// guarantees v > 0 and b > 0.
double SectionPressureDrop(double a, double b, double c, double v);

// The post-heater: a rated power that would heat the air from `tin` beyond
// 50 °C is lowered to what brings it to 50 °C. The caller guarantees a flow
// above 0.
struct PostHeat {
    float kw, tin, tout;
};
PostHeat PostHeater(float ratedKw, float flow, float tin);

// The pre-heater's power search. The caller gives the exchanger of its unit:
// rated with the outdoor air pre-heated to `freshTemperature` (a text in the
// number format), it returns its exhaust outlet temperature (°C), or nothing
// when it gives no result.
using PreHeatedExchanger = std::function<std::optional<float>(const QString& freshTemperature)>;
struct PreHeaterPower {
    float kw = 0;                    // 0: no power found
    bool noExchangerResult = false;  // the search stopped on an exchanger without result
};
// The pre-heater power for the rated power KWmax at `flow` (m³/h, above 0)
// and outdoor temperature `tOutdoor`: going down from the start power in
// steps of 0.1 kW, the first power at which the exchanger's exhaust outlet
// temperature is at most `antifreezeLimit` + 5 K (0 when even the smallest
// step leaves it warmer). Runs the exchanger once per step, so its last
// result stays behind. The start power is KWmax, or one step below the power
// that heats to 50 °C when KWmax would heat beyond it.
PreHeaterPower OptimiserKWin(float KWmax, float flow, float tOutdoor, float antifreezeLimit,
                             const PreHeatedExchanger& exchanger);

// The dimensions of a component record as texts: H, L, P, DIA and Qty, and
// the drawing dimensions CoteA to CoteH.
void SetComponentDimensions(MySING& r, int H, int L, int P, int dia, int qty, const std::array<QString, 8>& cotes);

}  // namespace units

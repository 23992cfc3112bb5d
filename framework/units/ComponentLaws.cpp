/*
 * Computes heater, filter and pressure-drop figures from plain numbers, keeping nothing between
 * calls, and writes dimensions into a record as texts. HeatingRise and PowerForRise are inverses
 * of each other; the heater functions use the pair to turn the 50 °C limit into a power.
 * HeatingRise divides by the flow, which must not be 0.
 */
#include "framework/units/ComponentLaws.h"

#include "framework/numbers/Numbers.h"

#include <cmath>

namespace units {

float HeatingRise(float kw, float flow) { return kw * kHeatFactor / (flow * kAirFactor); }

float PowerForRise(float rise, float flow) { return rise * kAirFactor * flow / kHeatFactor; }

PreHeaterPower OptimiserKWin(float KWmax, float flow, float tOutdoor, float antifreezeLimit,
                             const PreHeatedExchanger& exchanger)
{
    // Step of the search, kW, and the residue of the single-precision steps
    // below which a candidate power counts as zero.
    constexpr float kHeaterStep = 0.1f;
    constexpr float kPowerResidue = 1e-4f;
    const float tmax = HeatingRise(KWmax, flow) + tOutdoor;
    // At 30 kW, 1000 m³/h and -10 °C the rise is about 89 K, up to 79 °C; the search then starts
    // from the 20.23 kW that give 60 K, less one step: 20.13 kW.
    const float start =
        tmax >= kPostHeaterLimit ? PowerForRise(kPostHeaterLimit - tOutdoor, flow) - kHeaterStep : KWmax;
    // Candidates start, start − 0.1, ... while above zero; each is computed
    // from the start so that the steps do not gather rounding.
    for (int k = 0;; ++k) {
        const float power = start - kHeaterStep * static_cast<float>(k);
        if (power <= kPowerResidue)
            return {};
        const std::optional<float> exhaust = exchanger(num::FloatToStr(HeatingRise(power, flow) + tOutdoor));
        if (!exhaust)
            return {0, true};
        if (*exhaust - 5.0f <= antifreezeLimit)
            return {power, false};
    }
}

float FilterAllowance(float v)
{
    if (v <= 0.8f)
        return 60;
    // The line meets both constants, 40·0.8 + 28 = 60 and 40·1.8 + 28 = 100, so the allowance has
    // no jump.
    if (v < 1.8f)
        return 40 * v + 28;
    return 100;
}

double SectionPressureDrop(double a, double b, double c, double v) { return a * std::exp(c * std::log(v / b)); }

PostHeat PostHeater(float ratedKw, float flow, float tin)
{
    // 12 kW on 1000 m³/h from 20 °C would reach 55.6 °C; the result is then 10.12 kW and 50 °C.
    const float t = HeatingRise(ratedKw, flow) + tin;
    if (t < kPostHeaterLimit)
        return {ratedKw, tin, t};
    return {PowerForRise(kPostHeaterLimit - tin, flow), tin, kPostHeaterLimit};
}

void SetComponentDimensions(MySING& r, int H, int L, int P, int dia, int qty, const std::array<QString, 8>& cotes)
{
    r.H = num::IntToStr(H);
    r.L = num::IntToStr(L);
    r.P = num::IntToStr(P);
    r.DIA = num::IntToStr(dia);
    r.Qty = num::IntToStr(qty);
    QString* fields[] = {&r.CoteA, &r.CoteB, &r.CoteC, &r.CoteD, &r.CoteE, &r.CoteF, &r.CoteG, &r.CoteH};
    for (int i = 0; i < 8; ++i)
        *fields[i] = cotes[i];
}

}  // namespace units

#include "framework/units/ComponentLaws.h"

#include "framework/numbers/Numbers.h"

#include <cmath>

namespace units {

float HeatingRise(float kw, float flow) { return kw * kHeatFactor / (flow * kAirFactor); }

float PowerForRise(float rise, float flow) { return rise * kAirFactor * flow / kHeatFactor; }

float FilterAllowance(float v)
{
    if (v <= 0.8f)
        return 60;
    if (v < 1.8f)
        return 40 * v + 28;
    return 100;
}

double SectionPressureDrop(double a, double b, double c, double v) { return a * std::exp(c * std::log(v / b)); }

PostHeat PostHeater(float ratedKw, float flow, float tin)
{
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

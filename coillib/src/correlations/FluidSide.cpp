#include "correlations/FluidSide.h"

#include "core/Numbers.h"
#include "core/RecentValues.h"
#include "correlations/PhysicalConstants.h"

#include <algorithm>
#include <cmath>

namespace coilab {

double ColebrookFrictionFactor(double reynolds, double diameter, double roughness)
{
    const double relativeRoughness = roughness / (3.71 * diameter);
    double f = 0.03;
    for (int i = 0; i < 15; ++i) {
        const double root = -2 * std::log10(2.51 / (reynolds * std::sqrt(f)) + relativeRoughness);
        f = 1 / (root * root);
    }
    return f;
}

double FrictionFactor(double reynolds, double diameter, double roughness)
{
    return std::max(64 / reynolds, ColebrookFrictionFactor(reynolds, diameter, roughness));
}

double TubeSideCoefficient(double viscosity, double specificHeat, double conductivity,
                           double reynolds, double hydraulicDiameter, double finnedLength)
{
    const double pr = viscosity * specificHeat / conductivity;
    // The fluid's properties, and so pr, stay the same over the trials of a
    // rating (a liquid and a vapour in an evaporator).
    struct Powers {
        double twoThirds, third;
    };
    thread_local RecentValues<Powers, 1> powersOf;
    const Powers powers = powersOf.Get({pr}, [&] { return Powers{std::pow(pr, 2.0 / 3.0), std::cbrt(pr)}; });
    const double xiRoot = 1.82 * std::log10(reynolds) - 1.64;
    const double xi8 = 1 / (xiRoot * xiRoot) / 8;
    const double gnielinski = (reynolds - 1000) * xi8 * pr
                              / (1 + 12.7 * std::sqrt(xi8) * (powers.twoThirds - 1));
    const double graetz = reynolds * pr * hydraulicDiameter / finnedLength;
    const double developing = std::cbrt(3.66 * 3.66 * 3.66 + 1.61 * 1.61 * 1.61 * graetz);
    const double entry = 0.664 * powers.third * std::sqrt(reynolds * hydraulicDiameter / finnedLength);
    return std::max({gnielinski, developing, entry}) * conductivity / hydraulicDiameter;
}

double GrooveSurfaceEfficiency(double coefficient, const TubeGrooves& grooves)
{
    // Mean groove thickness, m.
    const double thickness = (3 * grooves.rootWidthMm / 4 + grooves.tipWidthMm / 4) / 1000;
    const double x = RoundToTenDecimals(thickness) == 0
                         ? 1e-7
                         : std::sqrt(2 * coefficient / (grooves.tubeConductivity * thickness)) * thickness;
    const double grooveEfficiency = std::tanh(x) / x;
    return 1 - (1 - grooveEfficiency) * grooves.flankLength / grooves.innerPerimeter;
}

double TubeSideResistance(double coefficient, const TubeGrooves& grooves, double areaRatio)
{
    return areaRatio / (GrooveSurfaceEfficiency(coefficient, grooves) * coefficient);
}

double TwoPhaseMultiplier(double liquidViscosity, double vapourViscosity, double liquidDensity,
                          double vapourDensity, double massFlux)
{
    const double lambda = (liquidViscosity / vapourViscosity) * std::sqrt(massFlux)
                          / (62 * std::pow(liquidViscosity, 1.0 / 6) * std::pow(kGravity, 1.0 / 6)
                             * std::cbrt(liquidDensity) * std::pow(liquidDensity / vapourDensity, 0.1));
    constexpr double kExponent = 0.7368421052631579;  // 14/19
    double sum = 0;
    for (int i = 0; i < 10; ++i) {
        const double x = 0.05 + 0.1 * i;
        const double xe = std::pow(x, kExponent);
        sum += 0.1 * std::pow(xe + lambda * xe * std::sqrt(1 - x), 2.375);
    }
    return sum;
}

double EvaporationCoefficient(const EvaporationInputs& in)
{
    const double liquidShare = std::pow(1 - in.inletVapourFraction, 0.1);
    const double k1 = 0.0115 * in.liquidConductivity * std::pow(in.liquidDensity, 0.06)
                      / (std::pow(kGravity, 0.3) * std::pow(in.vapourDensity, 0.66)
                         * std::pow(in.liquidViscosity, 0.575) * std::pow(in.vapourViscosity, 0.225));
    const double convective =
        0.9 * liquidShare * k1 * std::pow(in.massFlux, 1.4) / std::sqrt(in.hydraulicDiameter);

    const double capillaryLength =
        std::sqrt(2 * in.surfaceTension / (kGravity * (in.liquidDensity - in.vapourDensity)));
    const double departureDiameter = 0.511 * capillaryLength;
    const double frequencyTerm = 0.56 * std::sqrt(kGravity / departureDiameter);
    const double k2 = 2.059 * std::pow(in.liquidConductivity, 0.6) * std::pow(in.latentHeatToEvaporate, 0.133)
                      * std::pow(in.roughness, 0.133) * std::pow(in.vapourDensity, 0.133)
                      / (std::pow(kGravity, 0.2) * std::pow(in.saturationTemperature + kKelvinOffset, 0.4)
                         * std::pow(in.surfaceTension, 0.3) * std::pow(frequencyTerm, 0.266)
                         * std::pow(departureDiameter, 0.399) * std::pow(in.liquidDensity, 0.233));
    const double nucleate = 0.9 * liquidShare * k2 * std::pow(in.massFlux, 0.1)
                            * std::pow(in.heatFlux, 0.7) / std::sqrt(in.hydraulicDiameter);
    return std::max(convective, nucleate);
}

double CircuitLength(double finnedLength, double tubesPerCircuit)
{
    return finnedLength * tubesPerCircuit + 0.27 * (tubesPerCircuit - 1) + 0.54;
}

double HeaderPressureDrop(int mode, double velocity, double innerDiameter, double density,
                          double viscosity, double headerLength, double tubeVelocity,
                          double lossCoefficient, int sizeIndex)
{
    const double reynolds = velocity * innerDiameter * density / viscosity;
    const double dynamic = density * velocity * velocity;
    const bool refrigerant = mode == 3 || mode == 4;
    if (refrigerant && sizeIndex == 0)
        return lossCoefficient * dynamic + 0.0474 / (std::pow(reynolds, 0.25) * innerDiameter) * dynamic / 2;
    const double drop = lossCoefficient * dynamic
                        + 0.316 / std::pow(reynolds, 0.25) * (headerLength + 0.15) / innerDiameter * dynamic
                        + density * tubeVelocity * tubeVelocity;
    return refrigerant ? drop / 2 : drop;
}

}  // namespace coilab

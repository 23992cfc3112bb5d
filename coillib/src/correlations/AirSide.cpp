#include "correlations/AirSide.h"

#include "core/RecentValues.h"
#include "correlations/FluidSide.h"
#include "correlations/PhysicalConstants.h"
#include "rating/RatingTables.h"

#include <algorithm>
#include <cmath>

namespace coilab {

namespace {

// Roughness of the fin channels, m.
constexpr double kFinChannelRoughness = 7.8e-5;

double Prandtl(const AirFlowState& air)
{
    return air.specificHeat * air.viscosity / air.conductivity;
}

double InLineRadiusRatio(double pitchAlong, double pitchAcross, double d)
{
    return 1.28 * (pitchAlong / d) * std::sqrt(pitchAcross / pitchAlong - 0.2);
}

}  // namespace

double TubeBankCoefficient(const FinnedTubeBlock& block, double effectiveRows, const AirFlowState& air)
{
    const double d = block.tubeDiameter;
    const double a = block.tubePitch / d;
    const double b = block.rowPitch / d;
    const double s = block.finPitch;
    const double voidFraction = (1 - kPi / (4 * a)) * (s - block.finThickness) / s;
    const double arrangement =
        block.inLine ? 1 + 0.7 * (b / a - 0.3) / (std::pow(voidFraction, 1.5) * std::pow(b / a + 0.7, 2))
                     : 1 + 2 / (3 * b);
    const double n = effectiveRows;
    const double rowFactor = ((n - 1) * arrangement + 1) / n;

    const double streamedLength = kPi * d / 2;
    const double re = air.faceVelocity * streamedLength * air.density / voidFraction / air.viscosity;
    const double pr = Prandtl(air);
    const double laminar = 0.664 * std::sqrt(re) * std::cbrt(pr);
    const double turbulent =
        0.037 * std::pow(re, 0.8) * pr / (1 + 2.443 * std::pow(re, -0.1) * (std::pow(pr, 2.0 / 3.0) - 1));
    const double nu = 0.3 + std::sqrt(laminar * laminar + turbulent * turbulent);
    return rowFactor * nu * air.conductivity / streamedLength;
}

double FinnedTubeCoefficient(const FinnedTubeBlock& block, double effectiveRows, const AirFlowState& air)
{
    const double d = block.tubeDiameter;
    const double sq = block.tubePitch;
    const double s = block.finPitch;
    const double gap = s - block.finThickness;
    const double maxVelocity = air.faceVelocity * sq * s / ((sq - d) * gap);
    const double re = d * maxVelocity * air.density / air.viscosity;
    const double surfaceRatio = (2 * (sq * block.rowPitch - kPi / 4 * d * d) + kPi * d * gap) / (kPi * d * s);
    const double n = effectiveRows;
    double c;
    if (block.inLine)
        c = n <= 3 ? 0.2 : 0.22;
    else
        c = n <= 2 ? 0.33 : (n == 3 ? 0.36 : 0.38);
    // The surface ratio is the coil's: the same over every trial.
    thread_local RecentValues<double, 1, 1> surfaceTerm;
    const double surface = surfaceTerm.Get({surfaceRatio}, [&] { return std::pow(surfaceRatio, -0.15); });
    const double nu = c * std::pow(re, 0.6) * surface * std::cbrt(Prandtl(air));
    return nu * air.conductivity / d;
}

double TubeBankFinRadiusRatio(const FinnedTubeBlock& block)
{
    return InLineRadiusRatio(block.rowPitch, block.tubePitch, block.tubeDiameter);
}

double FinnedTubeFinRadiusRatio(const FinnedTubeBlock& block)
{
    const double d = block.tubeDiameter;
    const double sq = block.tubePitch;
    const double sl = block.rowPitch;
    if (block.inLine)
        return sq >= sl ? InLineRadiusRatio(sl, sq, d) : InLineRadiusRatio(sq, sl, d);
    const double diagonal = std::sqrt((sq / 2) * (sq / 2) + sl * sl);
    return sl >= sq / 2 ? 1.27 * (sq / d) * std::sqrt(diagonal / sq - 0.3)
                        : 2.54 * (sl / d) * std::sqrt(diagonal / (2 * sl) - 0.3);
}

double FinEfficiency(double coefficient, double radiusRatio, double tubeDiameter,
                     double finConductivity, double finThickness, double multiplier)
{
    const double height = (tubeDiameter / 2) * (radiusRatio - 1) * (1 + 0.35 * std::log(radiusRatio));
    const double x = std::sqrt(2 * coefficient / (finConductivity * finThickness)) * height;
    return std::tanh(x) * multiplier / x;
}

double AirPressureDrop(int mode, const FinnedTubeBlock& block, const AirFlowState& air, double nRows,
                       double rowPitchCorrection, int finPatternClass, double sensibleSpecificHeat,
                       double turbulatorFactor, double pressureDropCoefficient)
{
    const double d = block.tubeDiameter;
    const double sq = block.tubePitch;
    const double sl = block.rowPitch / rowPitchCorrection;
    const double s = block.finPitch;
    const double gap = s - block.finThickness;
    const double patternFactor = FinPatternPressureFactor(finPatternClass, sl, block.finThickness, s,
                                                          turbulatorFactor, pressureDropCoefficient);
    const double a = sq / d;
    const double b = sl / d;
    const double voidFraction = (sq - d) / sq * gap / s;
    const double re = air.faceVelocity * d * air.density / voidFraction / air.viscosity;
    const double rowTerm = (1 / nRows - 0.1) / (a * a);
    // Velocity pressure of the free cross-section times the number of rows.
    const double dynamic = nRows * air.density * air.faceVelocity * air.faceVelocity / 2
                           / (voidFraction * voidFraction);

    // Tube bank.
    constexpr double k280Pi = 879.6459430052;
    const double laminar = k280Pi * (std::pow(std::sqrt(b) - 0.6, 2) + 0.75) / ((4 * a * b - kPi) * std::pow(a, 1.6));
    double bank;
    if (block.inLine) {
        const double turbulent = (0.22 + 1.2 * std::pow(1 - 0.94 / b, 0.6) / std::pow(a - 0.85, 1.3))
                                     * std::pow(10.0, 0.47 * (b / a - 1.5))
                                 + 0.03 * (a - 1) * (b - 1);
        bank = laminar / re + (1 - std::exp(-(re + 1000) / 2000)) * (turbulent / std::pow(re, 0.1 * b / a) + rowTerm);
    } else {
        const double turbulent = 2.5 + 1.2 / std::pow(a - 0.85, 1.08) + 0.4 * std::pow(b / a - 1, 3)
                                 - 0.01 * std::pow(a / b - 1, 3);
        bank = laminar / re + (1 - std::exp(-(re + 200) / 1000)) * (turbulent / std::pow(re, 0.25) + rowTerm);
    }

    // Fin channels.
    const double channelDiameter = 2 * (sq - d) * gap / ((sq - d) + gap);
    const double channelRe = air.faceVelocity * channelDiameter * air.density / voidFraction / air.viscosity;
    const double aspect = gap / (sq - d);
    const double channelLaminar = 64 * (0.84 + 0.66 * std::exp(-aspect / 0.33)) / channelRe;
    const double roughRoot = 2 * std::log10(channelDiameter / kFinChannelRoughness) + 1.14;
    const double channelRough = 1 / (roughRoot * roughRoot);
    const double channelColebrook = ColebrookFrictionFactor(channelRe, channelDiameter, kFinChannelRoughness);
    const double channelFriction = std::max({channelColebrook, channelLaminar, channelRough});
    const double rowLoss = (block.inLine ? 1.0 : 2 / std::sqrt(3.0)) * channelFriction * sl / channelDiameter + 0.25;

    double drop = bank * dynamic + rowLoss * dynamic * patternFactor;
    if (mode == 2 || mode == 4)
        drop *= std::pow(air.specificHeat / sensibleSpecificHeat, 0.75);
    return drop;
}

}  // namespace coilab

#include "correlations/CondenserZones.h"

#include "core/Numbers.h"
#include "correlations/PhysicalConstants.h"
#include "correlations/TemperatureDifference.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace coilab {

namespace {

bool EqualTemperatures(double x, double y)
{
    return RoundToTenDecimals(x) == RoundToTenDecimals(y);
}

// Log-mean difference without guards: a zone whose ends make the logarithm
// undefined gives an undefined surface, which the rating rejects.
double PlainLogMean(double x, double y)
{
    return EqualTemperatures(x, y) ? x : (x - y) / std::log(x / y);
}

// Cross-flow factor of a zone whose refrigerant runs from `refrigerantIn` to
// `refrigerantOut`; 1 when the refrigerant keeps its temperature.
double ZoneFactor(double p, double r, double refrigerantIn, double refrigerantOut)
{
    return EqualTemperatures(refrigerantIn, refrigerantOut) ? 1 : CrossFlowFactor(p, r);
}

// Film-condensation coefficient of the form `film` (W/(m2 K) of the film
// temperature difference), iterated 12 times against the share of the zone's
// temperature difference that falls across the film.
template <typename Film>
double IteratedFilmCoefficient(Film film, double zoneDifference, double otherResistances, double areaRatio)
{
    double filmDifference = 0.1 * zoneDifference;
    double alpha = 0;
    for (int i = 0; i < 12; ++i) {
        alpha = film(filmDifference);
        const double resistance = areaRatio / alpha;
        filmDifference = zoneDifference * resistance / (otherResistances + resistance);
    }
    return alpha;
}

}  // namespace

CondenserZoneResults CondenserZones(CondenserZoneInputs in)
{
    CondenserZoneResults out;
    const double t1 = in.airInletTemperature;
    const double t2 = in.airOutletTemperature;
    const double tin = in.refrigerantInletTemperature;
    const double tout = in.refrigerantOutletTemperature;
    const double ts = in.saturationTemperature;
    const double tsEnd = ts - in.glide;  // end of condensation
    const PhaseProperties& l = in.liquid;
    const PhaseProperties& v = in.vapour;

    // 1. Heat per kg of refrigerant and zone duties.
    const double qd = (tin - ts) * v.specificHeat;
    const double qc = in.latentHeat;
    const double qs = (tsEnd - tout) * (in.subcoolingSpecificHeat > 0 ? in.subcoolingSpecificHeat : l.specificHeat);
    const double dh = qd + qc + qs;
    out.desuperheating.duty = in.duty * qd / dh;
    out.condensing.duty = in.duty * qc / dh;
    out.subcooling.duty = in.duty * qs / dh;
    out.refrigerantMassFlow = in.duty / dh;
    out.vapourVolumeFlow = out.refrigerantMassFlow / v.density;
    out.liquidVolumeFlow = out.refrigerantMassFlow / l.density;

    // 2. Air temperatures between the zones; the refrigerant enters at the
    // air-outlet side.
    const double ta = t2 - (t2 - t1) * qd / dh;
    const double tc = t1 + (t2 - t1) * qs / dh;

    // 3., 4. Zone mean differences (cross-flow), log-mean for a condensing
    // zone without glide.
    const double thetaD = ZoneFactor((tin - ts) / (tin - ta), (t2 - ta) / (tin - ta), tin, ts);
    const double thetaC = ZoneFactor(in.glide / (ts - tc), (ta - tc) / (ts - tc), ts, tsEnd);
    const double thetaS =
        ZoneFactor((tsEnd - tout) / (tsEnd - t1), (tc - t1) / (tsEnd - t1), tsEnd, tout);
    out.desuperheating.meanTemperatureDifference = (tin - ta) * thetaD;
    out.condensing.meanTemperatureDifference =
        EqualTemperatures(ts, tsEnd) ? PlainLogMean(ts - ta, tsEnd - tc) : (ts - tc) * thetaC;
    out.subcooling.meanTemperatureDifference = (tsEnd - t1) * thetaS;
    out.meanTemperatureDifference = (out.desuperheating.meanTemperatureDifference * qd
                                     + out.condensing.meanTemperatureDifference * qc
                                     + out.subcooling.meanTemperatureDifference * qs)
                                    / dh;

    // 5. Tube flow.
    const double flowArea = in.tubeFlowArea * in.nCircuits;
    out.vapourVelocity = out.vapourVolumeFlow / flowArea;
    out.liquidVelocity = out.liquidVolumeFlow / flowArea;
    const double massFlux = out.refrigerantMassFlow / flowArea;
    const double d = in.hydraulicDiameter;
    const double vapourReynolds = v.density * out.vapourVelocity * d / v.viscosity;
    out.liquidReynolds = l.density * out.liquidVelocity * d / l.viscosity;
    const double vapourFriction = FrictionFactor(vapourReynolds, d, in.roughness);
    const double liquidFriction = FrictionFactor(out.liquidReynolds, d, in.roughness);
    const double multiplier = TwoPhaseMultiplier(l.viscosity, v.viscosity, l.density, v.density, massFlux);

    // 6., 7. Zone coefficients; resistances referred to the outer surface.
    const double outside = in.airSideResistance + in.wallResistance + in.areaRatio * in.foulingFactor;
    const auto zoneCoefficient = [&](double alpha) {
        return 1 / (outside + TubeSideResistance(alpha, in.grooves, in.areaRatio));
    };
    const double L = in.finnedLength;
    out.desuperheating.overallCoefficient = zoneCoefficient(
        TubeSideCoefficient(v.viscosity, v.specificHeat, v.conductivity, vapourReynolds, d, L));
    out.subcooling.overallCoefficient = zoneCoefficient(
        TubeSideCoefficient(l.viscosity, l.specificHeat, l.conductivity, out.liquidReynolds, d, L));

    const double film = l.conductivity * l.conductivity * l.conductivity * l.density * l.density * kGravity;
    const auto laminarFilm = [&](double dt) {
        return 0.943 * std::pow(film * in.latentHeat / (l.viscosity * L * dt), 0.25);
    };
    const auto turbulentFilm = [&](double dt) {
        return 0.003 * std::sqrt(film * L * dt / (l.viscosity * l.viscosity * l.viscosity * in.latentHeat));
    };
    const double zoneDt = out.condensing.meanTemperatureDifference;
    const double condensing = std::max(IteratedFilmCoefficient(laminarFilm, zoneDt, outside, in.areaRatio),
                                       IteratedFilmCoefficient(turbulentFilm, zoneDt, outside, in.areaRatio));
    out.condensing.overallCoefficient = zoneCoefficient(condensing);

    // 8. Surfaces.
    for (CondenserZone* zone : {&out.desuperheating, &out.condensing, &out.subcooling})
        zone->surface = zone->duty / zone->overallCoefficient / zone->meanTemperatureDifference;
    const double a = out.desuperheating.surface + out.condensing.surface + out.subcooling.surface;
    out.requiredSurface = a;
    out.overallCoefficient = in.duty / a / out.meanTemperatureDifference;

    // 9., 10. Pressure drops: each zone takes the share of the circuit length
    // that its surface has, with 30 % for bends and fittings.
    const double length = 1.3 * CircuitLength(L, in.tubesPerCircuit) / d;
    out.desuperheating.pressureDrop = length * vapourFriction * (out.desuperheating.surface / a) * v.density
                                      * out.vapourVelocity * out.vapourVelocity / 2;
    out.condensing.pressureDrop =
        length * liquidFriction * (out.condensing.surface / a) * multiplier * massFlux * massFlux / (2 * v.density)
        + massFlux * massFlux * (1 / l.density - 1 / v.density);
    out.subcooling.pressureDrop = length * liquidFriction * (out.subcooling.surface / a) * l.density
                                  * out.liquidVelocity * out.liquidVelocity / 2;
    out.tubePressureDrop = 0;
    for (CondenserZone* zone : {&out.desuperheating, &out.condensing, &out.subcooling}) {
        zone->saturationDrop = zone->pressureDrop / in.saturationSlope;
        out.tubePressureDrop += zone->pressureDrop;
    }
    return out;
}

CondenserZoneInputs AfterSaturationDrops(const CondenserZoneInputs& in, const CondenserZoneResults& first)
{
    CondenserZoneInputs second = in;
    second.saturationTemperature -= first.desuperheating.saturationDrop;
    second.refrigerantOutletTemperature -= first.desuperheating.saturationDrop
                                           + first.condensing.saturationDrop
                                           + first.subcooling.saturationDrop;
    second.glide += first.condensing.saturationDrop;
    return second;
}

}  // namespace coilab

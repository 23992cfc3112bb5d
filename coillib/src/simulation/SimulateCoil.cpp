#include "simulation/SimulateCoil.h"

#include "core/Numbers.h"
#include "core/RecentValues.h"
#include "correlations/AirSide.h"
#include "correlations/PhysicalConstants.h"
#include "correlations/TemperatureDifference.h"
#include "input/CoilInputs.h"
#include "moistair/MoistAir.h"
#include "moistair/WetCoilProcessLine.h"

#include <algorithm>
#include <cmath>

namespace coilab {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519944444;

double CircleArea(double diameter)
{
    return kPi / 4 * diameter * diameter;
}

double Ring(double outer, double inner)
{
    return (outer * outer - inner * inner) * kPi / 4;
}

// Loss coefficient of the bends and the split of the headers.
double HeaderLossCoefficient(double splitRatio, double bendAngle)
{
    const double s = std::sin(bendAngle * kRadiansPerDegree / 2);
    const double s2 = s * s;
    return (splitRatio * splitRatio + (1 - splitRatio) * (1 - splitRatio)) * (0.9457 * s2 + 2.047 * s2 * s2);
}

// The two refrigerant zones of an evaporator: the air meets the superheating
// zone first, then the two-phase zone.
struct EvaporatorZones {
    double inletVapourFraction = 0;   // xin
    double twoPhaseEnd = 0;           // te2, °C
    double latentPart = 0;            // qlat, J/kg
    double superheatPart = 0;         // qsh, J/kg
    double enthalpyChange = 0;        // Δh, J/kg
    double twoPhaseDifference = 0;    // ΔTtp, K
    double superheatDifference = 0;   // ΔTsh, K
    double meanDifference = 0;        // K
};

EvaporatorZones EvaporatorZonesAt(const SimulatedFluid& f, double t1, double t2, double saturationDrop)
{
    EvaporatorZones z;
    const double ts = f.saturationTemperature;
    const double r = f.latentHeat;
    z.inletVapourFraction = 1 - (r - f.liquidEnthalpy + f.saturatedLiquidEnthalpy) / r;
    z.twoPhaseEnd = ts + saturationDrop - (1 - z.inletVapourFraction) * f.glide;
    z.latentPart = (1 - z.inletVapourFraction) * r;
    z.superheatPart = (f.outletTemperature - ts) * f.vapour.specificHeat;
    z.enthalpyChange = z.latentPart + z.superheatPart;

    const double between = t1 - (t1 - t2) * z.superheatPart / z.enthalpyChange;  // tb
    z.twoPhaseDifference = LogMeanDifference(between - ts, t2 - z.twoPhaseEnd);
    const double p = (t1 - between) / (t1 - ts);
    const double r2 = (f.outletTemperature - ts) / (t1 - ts);
    const double theta = RoundToTenDecimals(t1) != RoundToTenDecimals(between) ? CrossFlowFactor(p, r2) : 1.0;
    z.superheatDifference = (t1 - ts) * theta;
    z.meanDifference =
        (z.twoPhaseDifference * z.latentPart + z.superheatDifference * z.superheatPart) / z.enthalpyChange;
    return z;
}

// Weight of the coil: tubes, headers, fins, casing and coating (and the
// distributor tubes of an evaporator), kg.
double CoilWeight(int mode, const SimulatedCoil& c, double outerSurface)
{
    const bool refrigerant = IsRefrigerantMode(mode);
    const double D = c.tubeDiameter;
    const double H = c.height;
    const double L = c.length;
    const double rowPitch = c.rowPitch / c.rowPitchCorrection;  // uncorrected
    const HeaderData& h1 = c.inletHeader;
    const HeaderData& h2 = c.outletHeader;
    const double headerDensity = h2.materialDensity;  // of the last header looked up

    // Bend allowance (3.2 tube diameters) and header allowance, rounded up to
    // whole millimetres and centimetres.
    const double bend = FloorToInt(3.2 * D * 1000 + 0.9999) / 1000.0;
    const double headerAllowance =
        FloorToInt((bend + h1.outerDiameter + D + 0.005) * 100 + (refrigerant ? 0.999999 : 0.999)) / 100.0;
    const double depthAllowance =
        FloorToInt(std::max((c.effectiveRows - 1) * rowPitch, h1.outerDiameter + 0.02) * 1000 + 0.9999) / 1000.0;
    const double headerDiameter = mode == 3 ? std::max(h1.outerDiameter, h2.outerDiameter) : h1.outerDiameter;
    const double overallDepth =
        FloorToInt(std::max(depthAllowance + headerDiameter + 0.003 + 0.02, c.depth + 0.02) * 100 + 0.999) / 100.0;
    const double overallLength = L + c.tubeOverhang + headerAllowance;

    const double tubes = Ring(D, c.innerDiameter) * (L + 2 * c.tubeOverhang) * c.usedTubes * c.tubeDensity;

    double headers = Ring(h1.outerDiameter, h1.innerDiameter) * (H + 0.15) * headerDensity;
    if (refrigerant)
        headers += Ring(h2.outerDiameter, h2.innerDiameter) * ((mode == 3 ? H : 0) + 0.15) * headerDensity;
    else
        headers *= 2;

    const double finCount = FloorToInt(L / c.finPitch) - 1;
    const double cell = c.tubePitch * rowPitch;
    const double fins = H * c.depth * c.finThickness * finCount * c.finDensity * (cell - CircleArea(D)) / cell;

    const double sheet = 2 * (c.casingHeight * overallLength - H * L) + 2 * (H + L) * (overallDepth + 0.01);
    const double casing = 0.0015 * c.casingDensity * sheet;

    const double coatedSurface = outerSurface + 2 * sheet + 2 * kPi * h1.outerDiameter * (H + 0.15);
    const double coating = coatedSurface * c.coatingDensity * c.coatingThickness;

    double weight = tubes + headers + fins + casing + coating;
    if (mode == 4)
        weight += Ring(0.005, 0.0035) * c.nCircuits * 0.75 * H * headerDensity;
    return weight;
}

}  // namespace

void WriteDeferredResults(const SimulationValues& values, CoilResults& out)
{
    if (const SimulationValues::PendingAirPressureDrop& d = values.airPressureDrop; d.set) {
        out.airPressureDrop = AirPressureDrop(d.mode, d.block, d.air, d.nRows, d.rowPitchCorrection,
                                              d.finPatternClass, d.sensibleSpecificHeat, d.turbulatorFactor,
                                              d.pressureDropCoefficient);
    }
    if (const SimulationValues::PendingTubeFriction& t = values.tubeFriction; t.set) {
        const double friction = FrictionFactor(t.reynolds, t.hydraulicDiameter, t.roughness);
        const double tubeDrop =
            t.circuitLength * friction / t.hydraulicDiameter * t.density * t.velocity * t.velocity / 2;
        out.fluidPressureDrop = tubeDrop + t.headerPressureDrop;
    }
    if (const SimulationValues::PendingOutletHumidity& h = values.outletHumidity; h.set)
        out.airOutletHumidity = RelativeHumidity(h.humidityRatio, h.temperature, h.pressure);
}

double SimulateCoil(const SimulationInputs& in, double t2, int pass, double previousShare,
                    SimulationValues& values, CoilResults& out)
{
    const int mode = in.mode;
    const bool wet = mode == 2 || mode == 4;
    const SimulatedCoil& c = in.coil;
    const SimulatedFluid& f = in.fluid;
    const SimulatedAir& a = in.air;
    const double t1 = a.inletTemperature;
    const double p = a.pressure;
    const double tf1 = f.inletTemperature;
    const double tf2 = f.outletTemperature;
    const double ts = f.saturationTemperature;
    const PhaseProperties& liquid = f.liquid;
    const PhaseProperties& vapour = f.vapour;
    const double dh = c.hydraulicDiameter;
    const double L = c.length;
    const double H = c.height;

    // 1. Surfaces: one tube over one fin pitch, the whole coil, and the area
    // ratio outer / inner.
    const double D = c.tubeDiameter;
    const double collar = D + c.finThickness;
    const double cellSurface = 2 * c.areaFactor * (c.tubePitch * c.rowPitch - CircleArea(collar))
                               + kPi * collar * (c.finPitch - c.finThickness);
    const double outerSurface = cellSurface * c.usedTubes * L / c.finPitch;
    const double areaRatio = cellSurface / (c.grooves.innerPerimeter * c.finPitch);
    const double innerSurface = outerSurface / areaRatio;
    out.secondarySurface = outerSurface;
    out.primarySurface = innerSurface;
    const double tm = (t1 + t2) / 2;

    // 2. Evaporator zones; pass 0 assumes a saturation drop of 1.5 K.
    EvaporatorZones zones;
    if (mode == 4) {
        zones = EvaporatorZonesAt(f, t1, t2, pass == 0 ? 1.5 : values.saturationDrop);
        out.inletVaporFraction = zones.inletVapourFraction;
        values.meanTemperatureDifference = zones.meanDifference;
    }

    // 3. Air states.
    SimulationValues::InletAir& air0 = values.inletAir;
    if (!air0.set || air0.temperature != t1 || air0.humidity != a.inletHumidity
        || air0.referenceTemperature != a.referenceTemperature || air0.referenceHumidity != a.referenceHumidity
        || air0.pressure != p) {
        air0.set = true;
        air0.temperature = t1;
        air0.humidity = a.inletHumidity;
        air0.referenceTemperature = a.referenceTemperature;
        air0.referenceHumidity = a.referenceHumidity;
        air0.pressure = p;
        air0.humidityRatio = HumidityRatio(a.inletHumidity, SaturationPressure(t1), p);
        air0.referenceHumidityRatio =
            HumidityRatio(a.referenceHumidity, SaturationPressure(a.referenceTemperature), p);
        air0.density = MoistAirDensity(t1, air0.humidityRatio, p);
        air0.referenceDensity = MoistAirDensity(a.referenceTemperature, air0.referenceHumidityRatio, p);
        air0.enthalpy = MoistAirEnthalpy(t1, air0.humidityRatio);
    }
    const double x1 = air0.humidityRatio;
    const double xr = air0.referenceHumidityRatio;
    double x2 = x1;
    double xm = x1;
    double frost = 0;
    if (wet) {
        WetCoilInputs line;
        line.mode = mode;
        line.pass = pass;
        line.airInletTemperature = t1;
        line.airOutletTemperature = t2;
        line.fluidAtAirInlet = tf2;
        line.fluidAtAirOutlet = mode == 2 ? tf1 : zones.twoPhaseEnd;
        line.saturationTemperature = ts;
        line.fluidSideShare = previousShare;
        line.superheatingShare = values.superheatingShare;
        line.areaRatio = areaRatio;
        line.airPressure = p;
        line.inletHumidityRatio = x1;
        line.dehumidification = a.dehumidification;
        const WetCoilResult process = WetCoilProcessLine(line);
        x2 = process.outletHumidityRatio;
        xm = process.meanHumidityRatio;
        frost = process.frostRatio;
        if (process.outletRelativeHumidity)
            out.airOutletHumidity = *process.outletRelativeHumidity;
    } else {
        values.outletHumidity = {true, x2, t2, p};
    }
    const double rho1 = air0.density;
    const double rhoMean = MoistAirDensity(tm, xm, p);
    const double rhoReference = air0.referenceDensity;
    const double h1 = air0.enthalpy;
    const double h2 = MoistAirEnthalpy(t2, x2);

    // 4. Flows and duty.
    const double airMass = a.flowRate * rhoReference / (1 + xr);
    out.airMassFlowRate = airMass;
    out.airFlowRate = (1 + x1) * airMass / rho1;
    const double meanAirFlow = (1 + xm) * airMass / rhoMean;
    double duty;
    double totalDuty;
    double fluidFlow = 0;
    double wetFactor = 1;
    double sensibleSpecificHeat = 0;
    if (!wet) {
        duty = (h2 - h1) * airMass;
        totalDuty = duty;
        out.nominalCapacity = duty;
        out.shf = 1;
        out.condensedWater = 0;
        if (mode == 1)
            fluidFlow = duty / (tf1 - tf2) / liquid.density / liquid.specificHeat;
    } else {
        out.condensedWater = (x1 - x2) * airMass;
        const double ice = airMass * frost;
        const double hx = MoistAirEnthalpy(t1, x2);
        sensibleSpecificHeat = (hx - h2) / (t1 - t2);
        const double sensible = (hx - h2) * airMass;
        const double latent = (h1 - hx) * airMass;
        duty = sensible + latent;
        out.nominalCapacity = duty;
        totalDuty = duty + kLatentHeatOfFusion * ice;
        out.shf = sensible / totalDuty;
        const double latentShare = 1 - sensible / duty;
        wetFactor = 1 + 0.001 * (287.5 * latentShare + 562.5 * latentShare * latentShare);
        fluidFlow = totalDuty / (tf2 - tf1) / liquid.density / liquid.specificHeat;
    }
    const AirFlowState air{meanAirFlow / (H * L), rhoMean, AirViscosity(tm), AirConductivity(tm),
                           (h2 - h1) / (t2 - t1)};

    // 5. Tube side.
    const double circuitLength = CircuitLength(L, c.tubesPerCircuit);
    const double flowArea = c.tubeFlowArea * c.nCircuits;
    double tubeDrop = 0;
    double fluidVelocity = 0;       // water or brine
    double fluidResistance = 0;     // modes 1, 2
    double twoPhaseResistance = 0;  // mode 4
    double superheatResistance = 0; // mode 4
    double friction = 0;
    double massFlux = 0;
    double multiplier = 0;
    double vapourVelocity = 0;
    double liquidVelocity = 0;
    double liquidFlow = 0;
    if (IsWaterMode(mode)) {
        values.fluidVolumeFlow = fluidFlow;
        fluidVelocity = fluidFlow / flowArea;
        out.fluidVelocity = fluidVelocity;
        const double re = liquid.density * fluidVelocity * dh / liquid.viscosity;
        out.reynoldsNumber = re;
        // The friction (and so the tube drop) only goes into the fluid
        // pressure drop, written at the end of the search.
        values.tubeFriction = {true, re, dh, c.roughness, circuitLength, liquid.density, fluidVelocity, 0};
        fluidResistance = TubeSideResistance(
            TubeSideCoefficient(liquid.viscosity, liquid.specificHeat, liquid.conductivity, re, dh, L), c.grooves,
            areaRatio);
    } else if (mode == 4) {
        const double refrigerant = totalDuty / zones.enthalpyChange;
        out.fluidFlowRate = refrigerant;
        massFlux = refrigerant / flowArea;
        multiplier = TwoPhaseMultiplier(liquid.viscosity, vapour.viscosity, liquid.density, vapour.density, massFlux);
        liquidFlow = refrigerant / liquid.density;
        values.fluidVolumeFlow = refrigerant / vapour.density;
        vapourVelocity = values.fluidVolumeFlow / flowArea;
        const double re = massFlux * dh / vapour.viscosity;
        out.reynoldsNumber = re;
        friction = FrictionFactor(re, dh, c.roughness);
        EvaporationInputs boiling;
        boiling.inletVapourFraction = zones.inletVapourFraction;
        boiling.massFlux = massFlux;
        boiling.hydraulicDiameter = dh;
        boiling.heatFlux = totalDuty / innerSurface;
        boiling.roughness = c.roughness;
        boiling.liquidDensity = liquid.density;
        boiling.vapourDensity = vapour.density;
        boiling.liquidConductivity = liquid.conductivity;
        boiling.liquidViscosity = liquid.viscosity;
        boiling.vapourViscosity = vapour.viscosity;
        boiling.surfaceTension = f.surfaceTension;
        boiling.saturationTemperature = ts;
        boiling.latentHeatToEvaporate = zones.latentPart;
        twoPhaseResistance = TubeSideResistance(EvaporationCoefficient(boiling), c.grooves, areaRatio);
        superheatResistance = TubeSideResistance(
            TubeSideCoefficient(vapour.viscosity, vapour.specificHeat, vapour.conductivity, re, dh, L), c.grooves,
            areaRatio);
    }

    // 6. Air side: coated dimensions, effective fin conductivity, the two
    // correlations with their fin efficiencies, averaged.
    const double coating = c.coatingThickness;
    const FinnedTubeBlock block{D + 2 * coating, c.tubePitch, c.rowPitch, c.finPitch,
                                c.finThickness + 2 * coating, c.inLine};
    const double coatingConductivity = c.coatingConductivity > 0.01 ? c.coatingConductivity : 0.01;
    // The fin and coating conductivities are the coil's: the same over every trial.
    thread_local RecentValues<double, 2, 1> coatingTerm;
    const double coatingRoot = coatingTerm.Get({c.finConductivity, coatingConductivity}, [&] {
        return std::cbrt(c.finConductivity * c.finConductivity * coatingConductivity);
    });
    const double finConductivity =
        block.finThickness / (c.finThickness / c.finConductivity + 2 * coating / coatingRoot);
    const double n = c.effectiveRows;
    const double nr = c.nRows;
    double usedRowsFactor = c.modeFactor;
    if (IsWaterMode(mode)) {
        const bool coated = c.coatingWetFactor != 0;
        usedRowsFactor *= coated ? wetFactor * c.coatingWetFactor : 1.0;
    }
    const double multiplierOfRows = usedRowsFactor * n / nr + (nr - n) / nr;
    const double finSurface =
        2 * c.areaFactor * (c.tubePitch * c.rowPitch - CircleArea(block.tubeDiameter));
    const double cell = finSurface + kPi * block.tubeDiameter * (c.finPitch - block.finThickness);
    const auto effective = [&](double alpha, double radiusRatio) {
        const double fin = FinEfficiency(alpha, radiusRatio, block.tubeDiameter, finConductivity,
                                         block.finThickness, multiplierOfRows);
        return alpha * (1 - finSurface / cell * (1 - fin));
    };
    const double tubeBank = TubeBankCoefficient(block, n, air) * c.heatTransferFactor;
    const double finnedTube = FinnedTubeCoefficient(block, n, air) * c.heatTransferFactor;
    const double airResistance = 1 / ((effective(tubeBank, TubeBankFinRadiusRatio(block))
                                       + effective(finnedTube, FinnedTubeFinRadiusRatio(block)))
                                      / 2);

    // 7. Air pressure drop (mode 2 in pass 1 only).
    if (in.reservedFlag == 0 && (mode != 2 || pass == 1)) {
        values.airPressureDrop = {true,  mode,       block, air, nr, c.rowPitchCorrection, c.finPatternClass,
                                  sensibleSpecificHeat, c.turbulatorFactor, c.pressureDropCoefficient};
    }

    // 8. Overall coefficient; wall and coating, fouling referred to the
    // outer surface.
    const double wallResistance =
        areaRatio * (c.wallThickness / c.grooves.tubeConductivity + coating / coatingConductivity);
    const double foulingResistance = areaRatio * c.foulingFactor;
    double totalResistance = 0;
    double twoPhaseTotal = 0;
    if (IsWaterMode(mode)) {
        totalResistance = airResistance + wallResistance + fluidResistance + foulingResistance;
        values.overallCoefficient = 1 / totalResistance;
    } else if (mode == 4) {
        twoPhaseTotal = airResistance + wallResistance + twoPhaseResistance + foulingResistance;
        const double superheatTotal = airResistance + wallResistance + superheatResistance + foulingResistance;
        values.superheatingShare = (wallResistance + superheatResistance + foulingResistance) / superheatTotal;
        const double twoPhaseSurface =
            totalDuty * zones.latentPart / zones.enthalpyChange * twoPhaseTotal / zones.twoPhaseDifference;
        const double superheatSurface =
            totalDuty * zones.superheatPart / zones.enthalpyChange * superheatTotal / zones.superheatDifference;
        const double surface = twoPhaseSurface + superheatSurface;
        values.overallCoefficient = totalDuty / surface / values.meanTemperatureDifference;

        const double length = 1.3 * circuitLength * friction / dh;
        const double twoPhaseDrop =
            length * twoPhaseSurface / surface * multiplier * massFlux * massFlux / (2 * vapour.density)
            + massFlux * massFlux * (1 / vapour.density - 1 / liquid.density);
        const double superheatDrop =
            length * superheatSurface / surface * vapour.density * vapourVelocity * vapourVelocity / 2;
        tubeDrop = twoPhaseDrop + superheatDrop;
        values.saturationDrop = twoPhaseDrop / f.saturationSlope;
    }

    // 9. Condenser: the three zones, evaluated again with the saturation
    // drops of the first evaluation.
    if (mode == 3) {
        CondenserZoneInputs z;
        z.airInletTemperature = t1;
        z.airOutletTemperature = t2;
        z.refrigerantInletTemperature = tf1;
        z.refrigerantOutletTemperature = tf2;
        z.saturationTemperature = ts;
        z.liquid = liquid;
        z.vapour = vapour;
        z.latentHeat = f.latentHeat;
        z.subcoolingSpecificHeat = f.subcoolingSpecificHeat;
        z.saturationSlope = f.saturationSlope;
        z.glide = f.glide;
        z.hydraulicDiameter = dh;
        z.nCircuits = c.nCircuits;
        z.tubeFlowArea = c.tubeFlowArea;
        z.roughness = c.roughness;
        z.duty = duty;
        z.tubesPerCircuit = c.tubesPerCircuit;
        z.finnedLength = L;
        z.grooves = c.grooves;
        z.foulingFactor = c.foulingFactor;
        z.areaRatio = areaRatio;
        z.airSideResistance = airResistance;
        z.wallResistance = wallResistance;
        const CondenserZoneResults zonesOut = CondenserZones(AfterSaturationDrops(z, CondenserZones(z)));
        values.requiredSurface = zonesOut.requiredSurface;
        values.overallCoefficient = zonesOut.overallCoefficient;
        out.fluidFlowRate = zonesOut.refrigerantMassFlow;
        values.fluidVolumeFlow = zonesOut.vapourVolumeFlow;
        liquidFlow = zonesOut.liquidVolumeFlow;
        vapourVelocity = zonesOut.vapourVelocity;
        liquidVelocity = zonesOut.liquidVelocity;
        out.reynoldsNumber = zonesOut.liquidReynolds;
        tubeDrop = zonesOut.tubePressureDrop;
    }

    // 10. Pass 0 of the wet modes ends with the fluid-side share.
    if (pass == 0 && mode == 2)
        return (wallResistance + fluidResistance + foulingResistance) / totalResistance;
    if (pass == 0 && mode == 4)
        return (wallResistance + twoPhaseResistance + foulingResistance) / twoPhaseTotal;

    // 11. Headers and fluid pressure drop.
    const HeaderData& inlet = c.inletHeader;
    const HeaderData& outlet = c.outletHeader;
    const double loss = HeaderLossCoefficient(c.splitRatio, c.bendAngle);
    const double inletVelocity = values.fluidVolumeFlow / CircleArea(inlet.innerDiameter);
    if (IsRefrigerantMode(mode)) {
        // Both look-ups write the size index into one place: the liquid
        // header's index serves both.
        const int sizeIndex = outlet.sizeIndex;
        const double outletVelocity = liquidFlow / CircleArea(outlet.innerDiameter);
        values.inletHeaderPressureDrop = HeaderPressureDrop(mode, inletVelocity, inlet.innerDiameter, vapour.density,
                                                            vapour.viscosity, H, vapourVelocity, loss, sizeIndex);
        values.outletHeaderPressureDrop =
            HeaderPressureDrop(mode, outletVelocity, outlet.innerDiameter, liquid.density, liquid.viscosity, H,
                               mode == 3 ? liquidVelocity : 0, loss, sizeIndex);
        out.fluidPressureDrop =
            tubeDrop + values.inletHeaderPressureDrop + (mode == 3 ? values.outletHeaderPressureDrop : 0);
    } else {
        out.headerText = inlet.sizeName;
        values.inletHeaderPressureDrop = HeaderPressureDrop(mode, inletVelocity, inlet.innerDiameter, liquid.density,
                                                            liquid.viscosity, H, fluidVelocity, loss, inlet.sizeIndex);
        values.outletHeaderPressureDrop = 0;
        values.tubeFriction.headerPressureDrop = values.inletHeaderPressureDrop;
    }
    if (in.reservedFlag != 0)
        return 0;

    // 12. Weight and the humidity ratios of the air (equal for a dry coil).
    out.weight = CoilWeight(mode, c, outerSurface);
    out.inletWaterOnAir = x1;
    out.outletWaterOnAir = x2;
    return 0;
}

}  // namespace coilab

#include "rating/RatingSetup.h"

#include "Coilab.h"
#include "core/Frame.h"
#include "core/Numbers.h"
#include "correlations/CoilBlock.h"
#include "correlations/TemperatureDifference.h"
#include "fluids/RefrigerantProperties.h"
#include "geometry/GeometryTables.h"
#include "input/InputRules.h"
#include "rating/RatingTables.h"

#include <cmath>
#include <optional>

namespace coilab {

namespace {

// Oil of the refrigerant properties; the rating computes without oil.
constexpr int kRatingOil = 1;

PhaseProperties Phase(const RefrigerantProperties& p, RefrigerantSlot density, RefrigerantSlot specificHeat,
                      RefrigerantSlot conductivity, RefrigerantSlot viscosity)
{
    return {p.slot[density], p.slot[specificHeat], p.slot[conductivity], p.slot[viscosity]};
}

// The refrigerant side of modes 3 and 4: properties at the liquid and the
// saturation temperature, and the temperatures of the vapour and the liquid
// at the two ends of the coil.
int PrepareRefrigerant(const CoilInputs& in, SimulatedFluid& f)
{
    const double ts = in.tEvaporationOrCondensation;
    double liquidTemperature = ts;
    if (in.mode == 4) {
        // The liquid line at the plant's condensing temperature, less its
        // glide and the subcooling.
        const std::optional<RefrigerantProperties> line =
            GetRefrigerantProperties(in.fluid, in.tCondensation, in.tCondensation, kRatingOil, 0.0);
        if (!line)
            return COILAB_BAD_FLUID;
        liquidTemperature = in.tCondensation - line->slot[kGlide] - in.fluidSubcooling;
    }
    const std::optional<RefrigerantProperties> p =
        GetRefrigerantProperties(in.fluid, liquidTemperature, ts, kRatingOil, 0.0);
    if (!p)
        return COILAB_BAD_FLUID;
    f.liquid = Phase(*p, kLiquidDensity, kLiquidSpecificHeat, kLiquidConductivity, kLiquidViscosity);
    f.vapour = Phase(*p, kVapourDensity, kVapourSpecificHeat, kVapourConductivity, kVapourViscosity);
    f.latentHeat = p->dewLatentHeat;
    f.surfaceTension = p->slot[kSurfaceTension];
    f.saturatedLiquidEnthalpy = p->slot[kSaturatedLiquidEnthalpy];
    f.liquidEnthalpy = p->slot[kLiquidEnthalpy];
    f.saturationSlope = p->slot[kSaturationSlope];
    f.glide = p->slot[kGlide];
    f.saturationTemperature = ts;
    if (in.mode == 3) {
        f.inletTemperature = ts + in.fluidSuperheating;
        f.outletTemperature = ts - f.glide - in.fluidSubcooling;
        // The subcooling heat follows the liquid enthalpy, not the specific
        // heat at the bubble point, which near the critical point is far
        // from the mean over the subcooling.
        f.subcoolingSpecificHeat = f.liquid.specificHeat;
        if (in.fluidSubcooling > 0) {
            const std::optional<RefrigerantProperties> outlet =
                GetRefrigerantProperties(in.fluid, f.outletTemperature, ts, kRatingOil, 0.0);
            if (!outlet)
                return COILAB_BAD_FLUID;
            f.subcoolingSpecificHeat =
                (f.saturatedLiquidEnthalpy - outlet->slot[kLiquidEnthalpy]) / in.fluidSubcooling;
        }
    } else {
        f.inletTemperature = liquidTemperature;
        f.outletTemperature = ts + in.fluidSuperheating;
    }
    return COILAB_OK;
}

// The headers: one size for both in modes 1, 2 (material from
// headerValue1); the vapour and the liquid header in modes 3, 4.
int PrepareHeaders(const CoilInputs& in, double tubeDiameter, double wallThickness, SimulatedCoil& coil)
{
    const int circuits = TruncToInt(in.nCircuits);
    if (IsRefrigerantMode(in.mode)) {
        const std::optional<HeaderData> vapour =
            GetHeaderData(in.mode, in.geometry, in.headerValue1, circuits, 0, tubeDiameter, 1, wallThickness, 1);
        if (!vapour)
            return COILAB_BAD_HEADER_VALUE1;
        const std::optional<HeaderData> liquid =
            GetHeaderData(in.mode, in.geometry, in.headerValue2, circuits, 0, tubeDiameter, 1, wallThickness, 0);
        if (!liquid)
            return COILAB_BAD_HEADER_VALUE2;
        coil.inletHeader = *vapour;
        coil.outletHeader = *liquid;
    } else {
        const std::optional<HeaderData> header =
            GetHeaderData(in.mode, in.geometry, in.headerValue2, circuits, in.headerValue1, tubeDiameter, 1, 0, 0);
        if (!header)
            return COILAB_BAD_HEADER_VALUE2;
        coil.inletHeader = *header;
        coil.outletHeader = *header;
    }
    return COILAB_OK;
}

}  // namespace

bool CalculationTimeIsUp()
{
    return IsTimeoutExpired(kCalculationSlot);
}

double SearchDirection(int mode)
{
    return IsWarmingMode(mode) ? 1.0 : -1.0;
}

int PrepareRating(const CoilInputs& in, const RatingConditions& conditions, CoilHeightRule rule,
                  RatingSetup& setup, CoilResults& out)
{
    if (const int code = CheckTableIndices(in))
        return code;
    const int mode = in.mode;
    const GeometryData geometry = GetGeometryData(in.geometry);
    const FinTypeData finType = GetFinTypeData(in.finType);
    const FinGeometry fins =
        GetFinGeometry(geometry.finPatternClass, geometry.rowPitch, in.finType, in.finSpacing, in.freeFinSpacing);
    const double length = in.length / 1000;
    double tubesPerRow;
    double coilHeight;
    if (rule == CoilHeightRule::TubePitches) {
        tubesPerRow = in.height / geometry.tubePitch / 1000;
        coilHeight = tubesPerRow * geometry.tubePitch;
    } else {
        coilHeight = in.height / 1000;
        tubesPerRow = coilHeight / geometry.tubePitch;
    }
    const double effectiveRows = (in.nRows * tubesPerRow - in.notUsedTubes) / tubesPerRow;

    // A coil the simulation would divide by zero for, or whose search could
    // not end, is refused here.
    if (!(length > 0))
        return COILAB_BAD_LENGTH;
    if (!(tubesPerRow > 0))
        return COILAB_BAD_HEIGHT;
    if (!(in.nRows > 0))
        return COILAB_BAD_ROWS;
    if (!(in.nCircuits > 0))
        return COILAB_BAD_CIRCUITS;
    if (!(effectiveRows > 0))
        return COILAB_BAD_NOT_USED_TUBES;
    if (!(in.airFlowRate > 0))
        return COILAB_BAD_AIR_FLOW_RATE;
    if (!(fins.finPitch > fins.finThickness))
        return COILAB_BAD_FREE_FIN_SPACING;
    if (!(in.safetyFactor < 1))
        return COILAB_BAD_SAFETY_FACTOR;

    const HeaderConfigurationData headerConfiguration = GetHeaderConfigurationData(in.headerConfiguration);
    const CoatingData coating = GetCoatingData(in.geometry, finType.coatingClass, geometry.tubeOuterDiameter,
                                               in.turboFins, in.airFlowRate, fins.finPitch, mode);
    const double tubeDiameter = AddFivePercent(geometry.tubeOuterDiameter);
    const TubeInnerGeometry tube = GetTubeInnerGeometry(tubeDiameter, in.geometry, in.tubesType);
    const std::optional<double> found =
        FindCorrectionFactor(geometry.tubePitch, geometry.rowPitch, tubeDiameter, fins.finThickness, fins.finPitch,
                             tubesPerRow, effectiveRows, in.nRows, length, geometry.finPatternClass);
    // No row pitch gives the block its surface back: unused tubes no coil has.
    if (!found)
        return COILAB_BAD_NOT_USED_TUBES;
    const double correction = *found;

    SimulationInputs& sim = setup.simulation;
    sim = {};
    sim.mode = mode;
    sim.reservedFlag = conditions.reservedFlag;
    SimulatedCoil& coil = sim.coil;
    if (const int code = PrepareHeaders(in, tubeDiameter, tube.wallThickness, coil))
        return code;
    coil.tubeDiameter = tubeDiameter;
    coil.innerDiameter = tube.innerDiameter;
    coil.wallThickness = tube.wallThickness;
    coil.hydraulicDiameter = tube.hydraulicDiameter / 1000;
    coil.tubeFlowArea = tube.flowArea / 1e6;
    coil.roughness = tube.roughness / 1000;
    coil.grooves = {tube.grooveRootWidth, tube.grooveTipWidth, tube.grooveFlankLength / 1000,
                    tube.innerPerimeter / 1000, tube.tubeConductivity};
    coil.tubeDensity = tube.tubeDensity;
    coil.tubePitch = geometry.tubePitch;
    coil.rowPitch = geometry.rowPitch * correction;
    coil.rowPitchCorrection = correction;
    coil.length = length;
    coil.height = coilHeight;
    coil.depth = effectiveRows * coil.rowPitch / correction;
    coil.casingHeight = coilHeight + 0.04 + 0.04;
    coil.effectiveRows = effectiveRows;
    coil.nRows = in.nRows;
    coil.usedTubes = effectiveRows * tubesPerRow;
    coil.nCircuits = in.nCircuits;
    coil.tubesPerCircuit = coil.usedTubes / in.nCircuits;
    coil.inLine = geometry.inLine != 0;
    coil.finPatternClass = geometry.finPatternClass;
    coil.finPitch = fins.finPitch;
    coil.finThickness = fins.finThickness;
    coil.finConductivity = finType.finConductivity;
    coil.finDensity = finType.finDensity;
    coil.areaFactor = fins.areaFactor;
    coil.heatTransferFactor = fins.heatTransferFactor * coating.turbulatorFactor;
    coil.turbulatorFactor = coating.turbulatorFactor;
    coil.pressureDropCoefficient = coating.pressureDropCoefficient;
    coil.coatingThickness = coating.coatingThickness;
    coil.coatingConductivity = coating.coatingConductivity;
    coil.coatingDensity = coating.coatingDensity;
    coil.coatingWetFactor = coating.coatingWetFactor;
    coil.modeFactor = coating.modeFactor;
    coil.splitRatio = headerConfiguration.splitRatio;
    coil.bendAngle = headerConfiguration.bendAngle;
    coil.foulingFactor = in.foulingFactor;
    setup.tubesPerRow = tubesPerRow;

    SimulatedFluid& fluid = sim.fluid;
    if (IsRefrigerantMode(mode)) {
        if (const int code = PrepareRefrigerant(in, fluid))
            return code;
    } else {
        const double tin = in.fluidInletTemperature;
        const double tout = in.fluidOutletTemperature;
        const FluidProperties p = GetFluidProperties(in.fluid, in.fluidSpecification, (tin + tout) / 2,
                                                     conditions.userFluid);
        if (p.freezingPoint > tin || p.freezingPoint > tout)
            return COILAB_FLUID_FREEZES;
        fluid.inletTemperature = tin;
        fluid.outletTemperature = tout;
        fluid.liquid = {p.density, p.specificHeat, p.conductivity, p.viscosity};
        setup.fluid = p;
    }

    sim.air = {conditions.airPressure,          in.airInletTemperature,        in.airInletHumidity,
               conditions.referenceAir.temperature, conditions.referenceAir.humidity, in.airFlowRate,
               in.percentualDehumidification};

    out.tEvaporationOrCondensation = IsRefrigerantMode(mode) ? in.tEvaporationOrCondensation : 0;
    out.airFlowRate = 0;
    out.airOutletHumidity = 0;
    out.airPressureDrop = 0;
    out.fluidPressureDrop = 0;
    out.weight = 0;
    out.primarySurface = 0;
    out.secondarySurface = 0;
    out.nominalCapacity = 0;
    out.airMassFlowRate = 0;
    out.inletVaporFraction = 0;
    out.fluidVelocity = 0;
    out.overallCoefficient = 0;
    out.meanTemperatureDifference = 0;
    out.requiredSurface = 0;
    out.height = coilHeight;
    return COILAB_OK;
}

bool RateAirOutletTrial(const RatingSetup& setup, const CoilInputs& in, bool fixedAirOutlet, double guess,
                        AirOutletSearch& search, SimulationValues& values, CoilResults& out)
{
    if (search.cut || CalculationTimeIsUp()) {
        search.cut = true;
        return false;
    }
    if (!fixedAirOutlet)
        search.t2 = guess;
    search.last = RateStep(setup, in, search.t2, values, out);
    search.difference = search.last.accepted ? search.last.difference : kUnratedDifference;
    return true;
}

int FinishAirOutletSearch(const RatingSetup& setup, const CoilInputs& in, bool fixedAirOutlet,
                          const AirOutletSearch& search, const SimulationValues& values, int refused,
                          CoilResults& out)
{
    WriteRatingResults(setup, in, search.t2, values, out);
    if (search.cut)
        return COILAB_TIMEOUT;
    if (search.last.status != COILAB_OK)
        return refused;
    // A search that ran out of step without meeting its target (a capacity
    // the coil cannot reach) has no result.
    if (!search.last.accepted || (!fixedAirOutlet && !(search.difference <= kSearchTolerance)))
        return COILAB_NO_SOLUTION;
    return COILAB_OK;
}

SearchStep RateStep(const RatingSetup& setup, const CoilInputs& in, double t2, SimulationValues& values,
                    CoilResults& out)
{
    SearchStep step;
    const int mode = in.mode;
    const SimulatedCoil& coil = setup.simulation.coil;
    const SimulatedFluid& fluid = setup.simulation.fluid;
    // No air leaves a condenser warmer than the vapour entering it, nor an
    // evaporator colder than the boiling refrigerant: such a trial is
    // refused like one beyond the water inlet temperature. Without this the
    // search could run on through temperatures where the zone formulas give
    // finite nonsense and never turn back.
    if ((mode == 3 && t2 > fluid.inletTemperature)
        || (mode == 4 && t2 < fluid.saturationTemperature - fluid.glide)) {
        step.status = COILAB_STEP_REFUSED;
        return step;
    }
    if (IsWaterMode(mode)) {
        const double tin = in.fluidInletTemperature;
        const double tout = in.fluidOutletTemperature;
        const double t1 = in.airInletTemperature;
        if (mode == 1 ? t2 > tin : tin > t2) {
            step.status = COILAB_STEP_REFUSED;
            return step;
        }
        // The fluid is the hot side when heating, the air when cooling.
        values.meanTemperatureDifference =
            *(mode == 1 ? MeanTemperatureDifference(mode, tin, tout, t1, t2, coil.inLine, coil.effectiveRows,
                                                    coil.tubesPerCircuit)
                        : MeanTemperatureDifference(mode, t1, t2, tin, tout, coil.inLine, coil.effectiveRows,
                                                    coil.tubesPerCircuit));
    }

    const double share = SimulateCoil(setup.simulation, t2, 0, 0.0, values, out);
    if (mode == 2 || mode == 4)
        SimulateCoil(setup.simulation, t2, 1, share, values, out);

    const double needed = mode == 3 ? values.requiredSurface
                                    : out.nominalCapacity / values.meanTemperatureDifference / values.overallCoefficient;
    const double required = needed / (1 - in.safetyFactor);
    out.requiredSurface = required;
    out.overallCoefficient = values.overallCoefficient;
    out.meanTemperatureDifference = values.meanTemperatureDifference;
    if (std::isnan(required))
        return step;

    step.accepted = true;
    if (in.capacity != 0) {
        step.difference = std::fabs(in.capacity - out.nominalCapacity);
        step.more = in.capacity > out.nominalCapacity;
    } else {
        step.difference = std::fabs(out.secondarySurface - required);
        step.more = out.secondarySurface > required;
    }
    return step;
}

void WriteRatingResults(const RatingSetup& setup, const CoilInputs& in, double t2, const SimulationValues& values,
                        CoilResults& out)
{
    const int mode = in.mode;
    const SimulatedCoil& coil = setup.simulation.coil;
    const SimulatedFluid& fluid = setup.simulation.fluid;
    WriteDeferredResults(values, out);
    out.length = coil.length;
    out.airVelocity = out.airFlowRate / coil.height / coil.length;
    out.airInletTemperature = in.airInletTemperature;
    out.airInletHumidity = in.airInletHumidity;
    out.airOutletTemperature = t2;
    if (mode == 3) {
        out.fluidSuperheating = fluid.inletTemperature;
        out.fluidSubcooling = fluid.outletTemperature;
    } else if (mode == 4) {
        out.fluidSuperheating = fluid.outletTemperature;
        out.fluidSubcooling = fluid.inletTemperature;
    } else {
        out.fluidInletTemperature = in.fluidInletTemperature;
        out.fluidOutletTemperature = in.fluidOutletTemperature;
        out.fluidFlowRate = values.fluidVolumeFlow;
    }
    out.nRows = in.nRows;
    out.nCircuits = in.nCircuits;

    InternalVolumeInputs volume;
    volume.mode = mode;
    volume.geometry = in.geometry;
    volume.tubeDiameter = coil.tubeDiameter;
    volume.wallThickness = coil.wallThickness;
    volume.tubesPerRow = setup.tubesPerRow;
    volume.length = coil.length;
    volume.nCircuits = in.nCircuits;
    volume.tubesPerCircuit = coil.tubesPerCircuit;
    volume.height = coil.height;
    volume.inletHeaderOuterDiameter = coil.inletHeader.outerDiameter;
    volume.tubePitch = coil.tubePitch;
    volume.inletHeaderInnerDiameter = coil.inletHeader.innerDiameter;
    volume.outletHeaderInnerDiameter = coil.outletHeader.innerDiameter;
    out.volume = InternalVolume(volume);
    out.headerPressureDrop = values.inletHeaderPressureDrop + (mode == 3 ? values.outletHeaderPressureDrop : 0);

    if (IsRefrigerantMode(mode)) {
        out.fluidMassFlowRate = out.fluidFlowRate * 3600;  // kg/h
        // Vapour and liquid header diameters in mm; a one-circuit coil's
        // headers are its tubes (expanded diameter back to the nominal one).
        const auto diameterText = [&](double outerDiameter) {
            if (in.nCircuits != 1)
                return FormatTwoDecimals(1e3 * outerDiameter);
            const double allowance = in.geometry == 2 || in.geometry == 9 ? 0.01 : 0.0;
            return FormatTwoDecimals(RemoveFivePercent(outerDiameter) * 1e3 - allowance);
        };
        const std::string vapour = diameterText(coil.inletHeader.outerDiameter);
        const std::string liquid = diameterText(coil.outletHeader.outerDiameter);
        out.headerText = mode == 3 ? vapour + "/" + liquid : liquid + "/" + vapour;
    } else {
        const FluidProperties& p = setup.fluid;
        out.fluidMassFlowRate = p.density * values.fluidVolumeFlow;  // kg/s
        out.fluidSpecificWeight = p.density;
        out.fluidSpecificHeat = p.specificHeat;
        out.fluidConductivity = p.conductivity;
        out.fluidViscosity = p.viscosity;
    }
}

}  // namespace coilab

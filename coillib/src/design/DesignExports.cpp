// C exports of the design step and the circuit rules. The argument list of
// the two design drivers is spelled once here (the header declares each
// export in full; the compiler checks that both agree).
#include "Coilab.h"
#include "core/Frame.h"
#include "design/CircuitRules.h"
#include "design/CoilProject.h"
#include "entry/ResultSlots.h"

#include <limits>

namespace {

using coilab::CoilInputs;
using coilab::CoilResults;
using coilab::RatingConditions;

// Arguments 1..76 of the design exports (up to the fluid property slots).
#define COILAB_DESIGN_HEAD_PARAMETERS \
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, \
    int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, \
    int fixedAirOutlet, int circuitsType, int notUsedTubes, char* headerText, \
    double maxAllowFluidPressureDrop, double airPressure, double foulingFactor, double safetyFactor, \
    double* designSafetyFactorOut, double airFlowRate, double airInletTemperature, double airInletHumidity, \
    double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature, \
    double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, \
    double tCondensation, double capacity, double length, double height, double* nRows, double* nCircuits, \
    int headerConfiguration, double percentualDehumidification, double* out_AIRFLOWRATE, \
    double* out_AIRVELOCITY, double* out_AIRINLETTEMPERATURE, double* out_AIRINLETHUMIDITY, \
    double* out_AIROUTLETTEMPERATURE, double* out_AIROUTLETHUMIDITY, double* out_AIRPRESSUREDROP, \
    double* out_SHF, double* out_CONDENSEDWATER, double* out_FLUIDINLETTEMPERATURE, \
    double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDSUPERHEATING, double* out_FLUIDSUBCOOLING, \
    double* out_TEVAPORATIONORCONDENSATION, double* out_FLUIDFLOWRATE, double* out_FLUIDVELOCITY, \
    double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, double* out_MAXCAPACITY, double* out_LENGTH, \
    double* out_HEIGHT, double* out_NROWS, double* reservedResult, double* out_NCIRCUITS, \
    double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, double* out_VOLUME, double* out_WEIGHT, \
    double* out_AIRPRESSURE, double* out_INLETWATERONAIR, double* out_OUTLETWATERONAIR, \
    double* out_REYNOLDSNUMBER, double* out_INLETVAPORFRACTION, int reservedFlag, \
    double* out_FLUIDSPECIFICHEAT, double* out_FLUIDSPECIFICWEIGHT, double* out_FLUIDVISCOSITY, \
    double* out_FLUIDCONDUCTIVITY

#define COILAB_DESIGN_TAIL_PARAMETERS \
    double referenceAirTemperature, double referenceAirHumidity, double* USERDEFINEDFLUIDSPECIFICHEAT, \
    double* USERDEFINEDFLUIDSPECIFICWEIGHT, double* USERDEFINEDFLUIDVISCOSITY, \
    double* USERDEFINEDFLUIDCONDUCTIVITY

#define COILAB_DESIGN_HEAD_ARGUMENTS \
    mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins, fluid, fluidSpecification, \
    headerValue1, headerValue2, fixedAirOutlet, circuitsType, notUsedTubes, headerText, \
    maxAllowFluidPressureDrop, airPressure, foulingFactor, safetyFactor, designSafetyFactorOut, airFlowRate, \
    airInletTemperature, airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, \
    fluidSuperheating, fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, \
    length, height, nRows, nCircuits, headerConfiguration, percentualDehumidification, out_AIRFLOWRATE, \
    out_AIRVELOCITY, out_AIRINLETTEMPERATURE, out_AIRINLETHUMIDITY, out_AIROUTLETTEMPERATURE, \
    out_AIROUTLETHUMIDITY, out_AIRPRESSUREDROP, out_SHF, out_CONDENSEDWATER, out_FLUIDINLETTEMPERATURE, \
    out_FLUIDOUTLETTEMPERATURE, out_FLUIDSUPERHEATING, out_FLUIDSUBCOOLING, out_TEVAPORATIONORCONDENSATION, \
    out_FLUIDFLOWRATE, out_FLUIDVELOCITY, out_FLUIDPRESSUREDROP, out_NOMINALCAPACITY, out_MAXCAPACITY, \
    out_LENGTH, out_HEIGHT, out_NROWS, reservedResult, out_NCIRCUITS, out_PRIMARYSURFACE, \
    out_SECONDARYSURFACE, out_VOLUME, out_WEIGHT, out_AIRPRESSURE, out_INLETWATERONAIR, \
    out_OUTLETWATERONAIR, out_REYNOLDSNUMBER, out_INLETVAPORFRACTION, reservedFlag, out_FLUIDSPECIFICHEAT, \
    out_FLUIDSPECIFICWEIGHT, out_FLUIDVISCOSITY, out_FLUIDCONDUCTIVITY

#define COILAB_DESIGN_TAIL_ARGUMENTS \
    referenceAirTemperature, referenceAirHumidity, USERDEFINEDFLUIDSPECIFICHEAT, \
    USERDEFINEDFLUIDSPECIFICWEIGHT, USERDEFINEDFLUIDVISCOSITY, USERDEFINEDFLUIDCONDUCTIVITY

using Designer = int (*)(const CoilInputs&, const RatingConditions&, double&, CoilResults&);

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Maps the arguments onto the internal API, runs the design and writes the
// results back. A result the design does not write keeps the caller's
// value; the three slots a rating has beyond the design's (header pressure
// drop, air and fluid mass flow) stay inside.
int RunDesign(Designer designer, COILAB_DESIGN_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
              COILAB_DESIGN_TAIL_PARAMETERS)
{
    (void)reservedResult;  // never touched

    CoilInputs in;
    in.mode = mode;
    in.geometry = geometry;
    in.tubesType = tubesType;
    in.finSpacing = finSpacing;
    in.freeFinSpacing = freeFinSpacing;
    in.finType = finType;
    in.turboFins = turboFins;
    in.fluid = fluid;
    in.fluidSpecification = fluidSpecification;
    in.headerValue1 = headerValue1;
    in.headerValue2 = headerValue2;
    in.circuitsType = circuitsType;
    in.notUsedTubes = notUsedTubes;
    in.maxAllowFluidPressureDrop = maxAllowFluidPressureDrop;
    in.foulingFactor = foulingFactor;
    in.safetyFactor = safetyFactor;
    in.airFlowRate = airFlowRate;
    in.airInletTemperature = airInletTemperature;
    in.airInletHumidity = airInletHumidity;
    in.airOutletTemperature = airOutletTemperature;
    in.fluidInletTemperature = fluidInletTemperature;
    in.fluidOutletTemperature = fluidOutletTemperature;
    in.fluidSuperheating = fluidSuperheating;
    in.fluidSubcooling = fluidSubcooling;
    in.tEvaporationOrCondensation = tEvaporationOrCondensation;
    in.fluidFlowRate = fluidFlowRate;
    in.tCondensation = tCondensation;
    in.capacity = capacity;
    in.length = length;
    in.height = height;
    in.nRows = coilab::ReadOr<double>(nRows, 0);
    in.nCircuits = coilab::ReadOr<double>(nCircuits, 0);
    in.headerConfiguration = headerConfiguration;
    in.percentualDehumidification = percentualDehumidification;

    RatingConditions conditions;
    conditions.airPressure = airPressure;
    conditions.referenceAir = {referenceAirTemperature, referenceAirHumidity};
    conditions.fixedAirOutlet = fixedAirOutlet != 0;
    conditions.minCapacity = minCapacity;
    conditions.maxCapacity = maxCapacity;
    conditions.reservedFlag = reservedFlag;
    conditions.userFluid = {coilab::ReadOr(USERDEFINEDFLUIDSPECIFICHEAT, kNaN),
                            coilab::ReadOr(USERDEFINEDFLUIDSPECIFICWEIGHT, kNaN),
                            coilab::ReadOr(USERDEFINEDFLUIDVISCOSITY, kNaN),
                            coilab::ReadOr(USERDEFINEDFLUIDCONDUCTIVITY, kNaN)};

    const coilab::ResultSlots slots = {
        {out_AIRFLOWRATE, &CoilResults::airFlowRate},
        {out_AIRVELOCITY, &CoilResults::airVelocity},
        {out_AIRINLETTEMPERATURE, &CoilResults::airInletTemperature},
        {out_AIRINLETHUMIDITY, &CoilResults::airInletHumidity},
        {out_AIROUTLETTEMPERATURE, &CoilResults::airOutletTemperature},
        {out_AIROUTLETHUMIDITY, &CoilResults::airOutletHumidity},
        {out_AIRPRESSUREDROP, &CoilResults::airPressureDrop},
        {out_SHF, &CoilResults::shf},
        {out_CONDENSEDWATER, &CoilResults::condensedWater},
        {out_FLUIDINLETTEMPERATURE, &CoilResults::fluidInletTemperature},
        {out_FLUIDOUTLETTEMPERATURE, &CoilResults::fluidOutletTemperature},
        {out_FLUIDSUPERHEATING, &CoilResults::fluidSuperheating},
        {out_FLUIDSUBCOOLING, &CoilResults::fluidSubcooling},
        {out_TEVAPORATIONORCONDENSATION, &CoilResults::tEvaporationOrCondensation},
        {out_FLUIDFLOWRATE, &CoilResults::fluidFlowRate},
        {out_FLUIDVELOCITY, &CoilResults::fluidVelocity},
        {out_FLUIDPRESSUREDROP, &CoilResults::fluidPressureDrop},
        {out_NOMINALCAPACITY, &CoilResults::nominalCapacity},
        {out_MAXCAPACITY, &CoilResults::maxCapacity},
        {out_LENGTH, &CoilResults::length},
        {out_HEIGHT, &CoilResults::height},
        {out_NROWS, &CoilResults::nRows},
        {out_NCIRCUITS, &CoilResults::nCircuits},
        {out_PRIMARYSURFACE, &CoilResults::primarySurface},
        {out_SECONDARYSURFACE, &CoilResults::secondarySurface},
        {out_VOLUME, &CoilResults::volume},
        {out_WEIGHT, &CoilResults::weight},
        {out_AIRPRESSURE, &CoilResults::airPressure},
        {out_INLETWATERONAIR, &CoilResults::inletWaterOnAir},
        {out_OUTLETWATERONAIR, &CoilResults::outletWaterOnAir},
        {out_REYNOLDSNUMBER, &CoilResults::reynoldsNumber},
        {out_INLETVAPORFRACTION, &CoilResults::inletVaporFraction},
        {out_FLUIDSPECIFICHEAT, &CoilResults::fluidSpecificHeat},
        {out_FLUIDSPECIFICWEIGHT, &CoilResults::fluidSpecificWeight},
        {out_FLUIDVISCOSITY, &CoilResults::fluidViscosity},
        {out_FLUIDCONDUCTIVITY, &CoilResults::fluidConductivity},
    };
    CoilResults out;
    coilab::LoadResults(slots, out);
    out.headerText = coilab::ReadTextBuffer(headerText);

    double designSafetyFactor = coilab::ReadOr<double>(designSafetyFactorOut, 0);
    const int code = designer(in, conditions, designSafetyFactor, out);

    coilab::StoreResults(slots, out);
    coilab::Store(designSafetyFactorOut, designSafetyFactor);
    coilab::WriteTextBuffer(out.headerText, headerText);
    // The user-defined property variables receive the properties of the
    // fluid the ratings used, as the rating exports leave them.
    if (code == COILAB_OK && (mode == 1 || mode == 2)) {
        coilab::StoreResults({{USERDEFINEDFLUIDSPECIFICHEAT, &CoilResults::fluidSpecificHeat},
                              {USERDEFINEDFLUIDSPECIFICWEIGHT, &CoilResults::fluidSpecificWeight},
                              {USERDEFINEDFLUIDVISCOSITY, &CoilResults::fluidViscosity},
                              {USERDEFINEDFLUIDCONDUCTIVITY, &CoilResults::fluidConductivity}},
                             out);
    }
    return code;
}

// The only failure that throws is running out of memory for the header text.
int Run(Designer designer, COILAB_DESIGN_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
        COILAB_DESIGN_TAIL_PARAMETERS)
{
    return coilab::RunExport(static_cast<int>(COILAB_TEXT_FAILED), [&] {
        return RunDesign(designer, COILAB_DESIGN_HEAD_ARGUMENTS, minCapacity, maxCapacity,
                         COILAB_DESIGN_TAIL_ARGUMENTS);
    });
}

}  // namespace

extern "C" {

COILAB_API int CoilProject(COILAB_DESIGN_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
                           COILAB_DESIGN_TAIL_PARAMETERS)
{
    return Run(&coilab::CoilProject, COILAB_DESIGN_HEAD_ARGUMENTS, minCapacity, maxCapacity,
               COILAB_DESIGN_TAIL_ARGUMENTS);
}

COILAB_API int NewCoilProject(COILAB_DESIGN_HEAD_PARAMETERS, COILAB_DESIGN_TAIL_PARAMETERS)
{
    return Run(&coilab::NewCoilProject, COILAB_DESIGN_HEAD_ARGUMENTS, 0.0, 0.0, COILAB_DESIGN_TAIL_ARGUMENTS);
}

COILAB_API int CheckCCC(int mode, int fluid, double rows, double circuits, double circuitFactor,
                        double tubesPerRow, int oddAllowed, double* utilizedTubes)
{
    return coilab::RunExport(-1, [&] {
        double utilized = 0;
        const int result =
            coilab::CheckCCC(mode, fluid, rows, circuits, circuitFactor, tubesPerRow, oddAllowed, utilized);
        coilab::Store(utilizedTubes, utilized);
        return result;
    });
}

COILAB_API int CheckCCCRecovery(int mode, double rows, double circuits, double circuitFactor, double tubesPerRow,
                                int oddAllowed, double* utilizedTubes)
{
    return coilab::RunExport(-1, [&] {
        double utilized = 0;
        const int result =
            coilab::CheckCCCRecovery(mode, rows, circuits, circuitFactor, tubesPerRow, oddAllowed, utilized);
        coilab::Store(utilizedTubes, utilized);
        return result;
    });
}

COILAB_API double GetMaxCCC(double rows, double tubesPerRow)
{
    return coilab::RunExport(0.0, [&] { return coilab::GetMaxCCC(rows, tubesPerRow); });
}

COILAB_API double GetX(int circuitsType)
{
    return coilab::RunExport(0.0, [&] { return coilab::GetX(circuitsType); });
}

COILAB_API int MaxRank(void)
{
    return coilab::RunExport(0, [] { return coilab::MaxRank(); });
}

COILAB_API int SimpleRank(int nRows)
{
    return coilab::RunExport(0, [&] { return coilab::SimpleRank(nRows); });
}

}  // extern "C"

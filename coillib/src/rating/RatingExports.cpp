// C exports of the rating drivers. The argument lists are long and shared by
// the four exports, so they are spelled once here (the header declares each
// export in full; the compiler checks that both agree).
#include "Coilab.h"
#include "core/Frame.h"
#include "rating/CoilVerify.h"

#include <limits>

namespace {

using coilab::CoilInputs;
using coilab::CoilResults;
using coilab::RatingConditions;

// Arguments 1..77 of the rating exports (up to the fluid property slots).
#define COILAB_RATING_HEAD_PARAMETERS \
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, \
    int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, \
    int fixedAirOutlet, int notUsedTubes, char* headerText, double airPressure, double foulingFactor, \
    double safetyFactor, double designSafetyFactor, double airFlowRate, double airInletTemperature, \
    double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, \
    double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, \
    double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, \
    double length, double height, double nRows, double nCircuits, int headerConfiguration, \
    double percentualDehumidification, double* out_AIRFLOWRATE, double* out_AIRVELOCITY, \
    double* out_AIRINLETTEMPERATURE, double* out_AIRINLETHUMIDITY, double* out_AIROUTLETTEMPERATURE, \
    double* out_AIROUTLETHUMIDITY, double* out_AIRPRESSUREDROP, double* out_SHF, double* out_CONDENSEDWATER, \
    double* out_FLUIDINLETTEMPERATURE, double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDSUPERHEATING, \
    double* out_FLUIDSUBCOOLING, double* out_TEVAPORATIONORCONDENSATION, double* out_FLUIDFLOWRATE, \
    double* out_FLUIDVELOCITY, double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, \
    double* out_MAXCAPACITY, double* out_LENGTH, double* out_HEIGHT, double* out_NROWS, \
    double* reservedResult, double* out_NCIRCUITS, double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, \
    double* out_VOLUME, double* out_WEIGHT, double* out_AIRPRESSURE, double* out_HEADERPRESSUREDROP, \
    double* out_AIRMASSFLOWRATE, double* out_FLUIDMASSFLOWRATE, double* out_INLETWATERONAIR, \
    double* out_OUTLETWATERONAIR, double* out_REYNOLDSNUMBER, double* out_INLETVAPORFRACTION, \
    int reservedFlag, double* out_FLUIDSPECIFICHEAT, double* out_FLUIDSPECIFICWEIGHT, \
    double* out_FLUIDVISCOSITY, double* out_FLUIDCONDUCTIVITY

// The last arguments (after the capacity bounds of the older drivers).
#define COILAB_RATING_TAIL_PARAMETERS \
    double referenceAirTemperature, double referenceAirHumidity, double* USERDEFINEDFLUIDSPECIFICHEAT, \
    double* USERDEFINEDFLUIDSPECIFICWEIGHT, double* USERDEFINEDFLUIDVISCOSITY, \
    double* USERDEFINEDFLUIDCONDUCTIVITY

#define COILAB_RATING_HEAD_ARGUMENTS \
    mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins, fluid, fluidSpecification, \
    headerValue1, headerValue2, fixedAirOutlet, notUsedTubes, headerText, airPressure, foulingFactor, \
    safetyFactor, designSafetyFactor, airFlowRate, airInletTemperature, airInletHumidity, \
    airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating, fluidSubcooling, \
    tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height, nRows, nCircuits, \
    headerConfiguration, percentualDehumidification, out_AIRFLOWRATE, out_AIRVELOCITY, \
    out_AIRINLETTEMPERATURE, out_AIRINLETHUMIDITY, out_AIROUTLETTEMPERATURE, out_AIROUTLETHUMIDITY, \
    out_AIRPRESSUREDROP, out_SHF, out_CONDENSEDWATER, out_FLUIDINLETTEMPERATURE, out_FLUIDOUTLETTEMPERATURE, \
    out_FLUIDSUPERHEATING, out_FLUIDSUBCOOLING, out_TEVAPORATIONORCONDENSATION, out_FLUIDFLOWRATE, \
    out_FLUIDVELOCITY, out_FLUIDPRESSUREDROP, out_NOMINALCAPACITY, out_MAXCAPACITY, out_LENGTH, out_HEIGHT, \
    out_NROWS, reservedResult, out_NCIRCUITS, out_PRIMARYSURFACE, out_SECONDARYSURFACE, out_VOLUME, \
    out_WEIGHT, out_AIRPRESSURE, out_HEADERPRESSUREDROP, out_AIRMASSFLOWRATE, out_FLUIDMASSFLOWRATE, \
    out_INLETWATERONAIR, out_OUTLETWATERONAIR, out_REYNOLDSNUMBER, out_INLETVAPORFRACTION, reservedFlag, \
    out_FLUIDSPECIFICHEAT, out_FLUIDSPECIFICWEIGHT, out_FLUIDVISCOSITY, out_FLUIDCONDUCTIVITY

#define COILAB_RATING_TAIL_ARGUMENTS \
    referenceAirTemperature, referenceAirHumidity, USERDEFINEDFLUIDSPECIFICHEAT, \
    USERDEFINEDFLUIDSPECIFICWEIGHT, USERDEFINEDFLUIDVISCOSITY, USERDEFINEDFLUIDCONDUCTIVITY

using Driver = int (*)(const CoilInputs&, const RatingConditions&, CoilResults&);

// A result slot of the caller and the field of the result record it mirrors.
struct Slot {
    double* target;
    double CoilResults::*field;
};

double Read(const double* value)
{
    return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

// Maps the arguments onto the internal API, runs the driver and writes the
// result record back into the caller's slots. A slot the driver does not
// write keeps its value (the record starts from the slots); null slots are
// skipped.
int RunRating(Driver driver, COILAB_RATING_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
              COILAB_RATING_TAIL_PARAMETERS)
{
    (void)designSafetyFactor;  // not read: the safety factor is the one that counts
    (void)reservedResult;      // never touched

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
    in.notUsedTubes = notUsedTubes;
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
    in.nRows = nRows;
    in.nCircuits = nCircuits;
    in.headerConfiguration = headerConfiguration;
    in.percentualDehumidification = percentualDehumidification;

    RatingConditions conditions;
    conditions.airPressure = airPressure;
    conditions.referenceAir = {referenceAirTemperature, referenceAirHumidity};
    conditions.fixedAirOutlet = fixedAirOutlet != 0;
    conditions.minCapacity = minCapacity;
    conditions.maxCapacity = maxCapacity;
    conditions.reservedFlag = reservedFlag;
    conditions.userFluid = {Read(USERDEFINEDFLUIDSPECIFICHEAT), Read(USERDEFINEDFLUIDSPECIFICWEIGHT),
                            Read(USERDEFINEDFLUIDVISCOSITY), Read(USERDEFINEDFLUIDCONDUCTIVITY)};

    const Slot slots[] = {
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
        {out_HEADERPRESSUREDROP, &CoilResults::headerPressureDrop},
        {out_AIRMASSFLOWRATE, &CoilResults::airMassFlowRate},
        {out_FLUIDMASSFLOWRATE, &CoilResults::fluidMassFlowRate},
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
    for (const Slot& slot : slots) {
        if (slot.target)
            out.*slot.field = *slot.target;
    }
    out.headerText = coilab::ReadTextBuffer(headerText);

    const int code = driver(in, conditions, out);

    for (const Slot& slot : slots) {
        if (slot.target)
            *slot.target = out.*slot.field;
    }
    coilab::WriteTextBuffer(out.headerText, headerText);
    // The user-defined property pointers receive the properties of the fluid
    // the rating used, as FHCProperties leaves them.
    if (code == COILAB_OK && (mode == 1 || mode == 2)) {
        const Slot user[] = {
            {USERDEFINEDFLUIDSPECIFICHEAT, &CoilResults::fluidSpecificHeat},
            {USERDEFINEDFLUIDSPECIFICWEIGHT, &CoilResults::fluidSpecificWeight},
            {USERDEFINEDFLUIDVISCOSITY, &CoilResults::fluidViscosity},
            {USERDEFINEDFLUIDCONDUCTIVITY, &CoilResults::fluidConductivity},
        };
        for (const Slot& slot : user) {
            if (slot.target)
                *slot.target = out.*slot.field;
        }
    }
    return code;
}

// The only failure that throws is running out of memory for the header text.
int Run(Driver driver, COILAB_RATING_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
        COILAB_RATING_TAIL_PARAMETERS)
{
    return coilab::RunExport(static_cast<int>(COILAB_TEXT_FAILED), [&] {
        return RunRating(driver, COILAB_RATING_HEAD_ARGUMENTS, minCapacity, maxCapacity,
                         COILAB_RATING_TAIL_ARGUMENTS);
    });
}

}  // namespace

extern "C" {

COILAB_API int CoilVerify_FlowRateUnknown(COILAB_RATING_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
                                          COILAB_RATING_TAIL_PARAMETERS)
{
    return Run(&coilab::CoilVerify_FlowRateUnknown, COILAB_RATING_HEAD_ARGUMENTS, minCapacity, maxCapacity,
               COILAB_RATING_TAIL_ARGUMENTS);
}

COILAB_API int CoilVerify_FlowRateKnown(COILAB_RATING_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
                                        COILAB_RATING_TAIL_PARAMETERS)
{
    return Run(&coilab::CoilVerify_FlowRateKnown, COILAB_RATING_HEAD_ARGUMENTS, minCapacity, maxCapacity,
               COILAB_RATING_TAIL_ARGUMENTS);
}

COILAB_API int NewCoilVerify_FlowRateUnknown(COILAB_RATING_HEAD_PARAMETERS, COILAB_RATING_TAIL_PARAMETERS)
{
    return Run(&coilab::NewCoilVerify_FlowRateUnknown, COILAB_RATING_HEAD_ARGUMENTS, 0.0, 0.0,
               COILAB_RATING_TAIL_ARGUMENTS);
}

COILAB_API int NewCoilVerify_FlowRateKnown(COILAB_RATING_HEAD_PARAMETERS, COILAB_RATING_TAIL_PARAMETERS)
{
    return Run(&coilab::NewCoilVerify_FlowRateKnown, COILAB_RATING_HEAD_ARGUMENTS, 0.0, 0.0,
               COILAB_RATING_TAIL_ARGUMENTS);
}

}  // extern "C"

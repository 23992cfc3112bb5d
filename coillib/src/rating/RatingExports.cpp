// C exports of the rating drivers. The argument lists are long and shared by
// the four exports, so they are spelled once here (the header declares each
// export in full; the compiler checks that both agree).
#include "Coilab.h"
#include "core/Frame.h"
#include "rating/CoilVerify.h"
#include "rating/ExportArguments.h"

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

// The names of COILAB_RATING_HEAD_PARAMETERS without their types, so that an export can pass its
// own arguments on to Run. The order must be the same in both lists. Long runs of neighbours share
// a type, so the compiler does not notice a swap: with length and height exchanged the code still
// builds, but rates a different coil.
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

// Kept apart from the head because Run takes the two capacity bounds between them. The user-fluid
// entries are pointers, since those variables are read before the run and may be written after it.
#define COILAB_RATING_TAIL_ARGUMENTS \
    referenceAirTemperature, referenceAirHumidity, USERDEFINEDFLUIDSPECIFICHEAT, \
    USERDEFINEDFLUIDSPECIFICWEIGHT, USERDEFINEDFLUIDVISCOSITY, USERDEFINEDFLUIDCONDUCTIVITY

using Driver = int (*)(const CoilInputs&, const RatingConditions&, CoilResults&);

// Maps the arguments onto the internal API and runs the driver (RunDriver).
int Run(Driver driver, COILAB_RATING_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
        COILAB_RATING_TAIL_PARAMETERS)
{
    (void)designSafetyFactor;  // not read: the safety factor is the one that counts
    (void)reservedResult;      // never touched

    // The only failure that throws is running out of memory for the header text.
    return coilab::RunExport(static_cast<int>(COILAB_TEXT_FAILED), [&] {
        // A fresh call has null result pointers and a null header text, so a member left out below
        // would quietly hand nothing back to the caller instead of failing.
        coilab::DriverCall call;
        // These values are matched by position with the parameters of DriverInputs, which are
        // fewer than those of the export: fixedAirOutlet and airPressure go to DriverConditions,
        // and headerText goes into the call itself. An argument added to one list needs its place
        // in the other.
        call.in = coilab::DriverInputs(
            mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins, fluid, fluidSpecification,
            headerValue1, headerValue2, notUsedTubes, foulingFactor, safetyFactor, airFlowRate, airInletTemperature,
            airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating,
            fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height, nRows,
            nCircuits, headerConfiguration, percentualDehumidification);
        // Must be set before the conditions, because DriverConditions reads the fluid properties
        // through these pointers. With the two steps exchanged the pointers would still be null
        // and all four properties would be read as not given.
        call.userFluid = {USERDEFINEDFLUIDSPECIFICHEAT, USERDEFINEDFLUIDSPECIFICWEIGHT, USERDEFINEDFLUIDVISCOSITY,
                          USERDEFINEDFLUIDCONDUCTIVITY};
        // The bounds pass through unchanged, and 0 in either of them means no bound. The same
        // userFluid pointers stay in the call, where RunDriver uses them again for the properties
        // of the fluid used.
        call.conditions = coilab::DriverConditions(airPressure, referenceAirTemperature, referenceAirHumidity,
                                                   fixedAirOutlet, minCapacity, maxCapacity, reservedFlag,
                                                   call.userFluid);
        // The order must be that of kResultFields, as LoadResults and StoreResults match the two
        // by index only. reservedResult, which stands between out_NROWS and out_NCIRCUITS in the
        // argument list, is left out, so out_NROWS has index 21 and out_NCIRCUITS index 22.
        // Putting it in would shift each later result into its neighbour's variable.
        call.results = {out_AIRFLOWRATE, out_AIRVELOCITY, out_AIRINLETTEMPERATURE, out_AIRINLETHUMIDITY,
                        out_AIROUTLETTEMPERATURE, out_AIROUTLETHUMIDITY, out_AIRPRESSUREDROP, out_SHF,
                        out_CONDENSEDWATER, out_FLUIDINLETTEMPERATURE, out_FLUIDOUTLETTEMPERATURE,
                        out_FLUIDSUPERHEATING, out_FLUIDSUBCOOLING, out_TEVAPORATIONORCONDENSATION,
                        out_FLUIDFLOWRATE, out_FLUIDVELOCITY, out_FLUIDPRESSUREDROP, out_NOMINALCAPACITY,
                        out_MAXCAPACITY, out_LENGTH, out_HEIGHT, out_NROWS, out_NCIRCUITS, out_PRIMARYSURFACE,
                        out_SECONDARYSURFACE, out_VOLUME, out_WEIGHT, out_AIRPRESSURE, out_HEADERPRESSUREDROP,
                        out_AIRMASSFLOWRATE, out_FLUIDMASSFLOWRATE, out_INLETWATERONAIR, out_OUTLETWATERONAIR,
                        out_REYNOLDSNUMBER, out_INLETVAPORFRACTION, out_FLUIDSPECIFICHEAT, out_FLUIDSPECIFICWEIGHT,
                        out_FLUIDVISCOSITY, out_FLUIDCONDUCTIVITY};
        // The buffer is both input and output: its text is read before the driver runs and written
        // back afterwards.
        call.headerText = headerText;
        // Runs inside the lambda so that an exception from reading the header text ends in
        // RunExport and does not cross the C boundary. The driver's code becomes the return value
        // of the export.
        return coilab::RunDriver(call, driver);
    });
}

}  // namespace

extern "C" {

// Rates with the fluid flow as a result. A positive fluidFlowRate does not switch to the
// known-flow search here, since the export calls its driver directly and not through CoilVerify,
// which makes that choice.
COILAB_API int CoilVerify_FlowRateUnknown(COILAB_RATING_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
                                    COILAB_RATING_TAIL_PARAMETERS)
{
    // The qualified name is needed: inside this function the plain name means the export itself,
    // whose type does not fit Driver.
    return Run(&coilab::CoilVerify_FlowRateUnknown, COILAB_RATING_HEAD_ARGUMENTS, minCapacity, maxCapacity,
               COILAB_RATING_TAIL_ARGUMENTS);
}

// Rates for the given fluidFlowRate. With a flow that is not positive the driver writes nothing,
// so the result variables keep the caller's values.
COILAB_API int CoilVerify_FlowRateKnown(COILAB_RATING_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
                                  COILAB_RATING_TAIL_PARAMETERS)
{
    return Run(&coilab::CoilVerify_FlowRateKnown, COILAB_RATING_HEAD_ARGUMENTS, minCapacity, maxCapacity,
               COILAB_RATING_TAIL_ARGUMENTS);
}

// Takes no capacity bounds, so its argument list is two doubles shorter than that of the older
// exports, and the reference air state follows the head directly. A caller cannot use one function
// type for both.
COILAB_API int NewCoilVerify_FlowRateUnknown(COILAB_RATING_HEAD_PARAMETERS, COILAB_RATING_TAIL_PARAMETERS)
{
    // The zeros fill the places of the two bounds in Run and mean no bound.
    return Run(&coilab::NewCoilVerify_FlowRateUnknown, COILAB_RATING_HEAD_ARGUMENTS, 0.0, 0.0,
               COILAB_RATING_TAIL_ARGUMENTS);
}

// Has the same argument list as the later unknown-flow export, but here fluidFlowRate is the
// target of the search and fluidOutletTemperature is found by it: the driver replaces the given
// outlet with its own trial values, starting 1 degree from the fluid inlet temperature.
COILAB_API int NewCoilVerify_FlowRateKnown(COILAB_RATING_HEAD_PARAMETERS, COILAB_RATING_TAIL_PARAMETERS)
{
    // Without the zeros the reference air temperature and humidity would land in the places of the
    // bounds, and the call would be two arguments short.
    return Run(&coilab::NewCoilVerify_FlowRateKnown, COILAB_RATING_HEAD_ARGUMENTS, 0.0, 0.0,
               COILAB_RATING_TAIL_ARGUMENTS);
}

}  // extern "C"

// C exports of the design step and the circuit rules. The argument list of
// the two design drivers is spelled once here (the header declares each
// export in full; the compiler checks that both agree).
#include "Coilab.h"
#include "core/Frame.h"
#include "design/CircuitRules.h"
#include "design/CoilProject.h"
#include "rating/ExportArguments.h"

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

// Maps the arguments onto the internal API and runs the design (RunDriver).
// The three slots a rating has beyond the design's (header pressure drop, air
// and fluid mass flow) stay inside.
int Run(Designer designer, COILAB_DESIGN_HEAD_PARAMETERS, double minCapacity, double maxCapacity,
        COILAB_DESIGN_TAIL_PARAMETERS)
{
    (void)reservedResult;  // never touched

    // The only failure that throws is running out of memory for the header text.
    return coilab::RunExport(static_cast<int>(COILAB_TEXT_FAILED), [&] {
        coilab::DriverCall call;
        call.in = coilab::DriverInputs(
            mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins, fluid, fluidSpecification,
            headerValue1, headerValue2, notUsedTubes, foulingFactor, safetyFactor, airFlowRate, airInletTemperature,
            airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating,
            fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height,
            coilab::ReadOr(nRows, 0.0), coilab::ReadOr(nCircuits, 0.0), headerConfiguration,
            percentualDehumidification);
        call.in.circuitsType = circuitsType;
        call.in.maxAllowFluidPressureDrop = maxAllowFluidPressureDrop;
        call.userFluid = {USERDEFINEDFLUIDSPECIFICHEAT, USERDEFINEDFLUIDSPECIFICWEIGHT, USERDEFINEDFLUIDVISCOSITY,
                          USERDEFINEDFLUIDCONDUCTIVITY};
        call.conditions = coilab::DriverConditions(airPressure, referenceAirTemperature, referenceAirHumidity,
                                                   fixedAirOutlet, minCapacity, maxCapacity, reservedFlag,
                                                   call.userFluid);
        call.results = {out_AIRFLOWRATE, out_AIRVELOCITY, out_AIRINLETTEMPERATURE, out_AIRINLETHUMIDITY,
                        out_AIROUTLETTEMPERATURE, out_AIROUTLETHUMIDITY, out_AIRPRESSUREDROP, out_SHF,
                        out_CONDENSEDWATER, out_FLUIDINLETTEMPERATURE, out_FLUIDOUTLETTEMPERATURE,
                        out_FLUIDSUPERHEATING, out_FLUIDSUBCOOLING, out_TEVAPORATIONORCONDENSATION,
                        out_FLUIDFLOWRATE, out_FLUIDVELOCITY, out_FLUIDPRESSUREDROP, out_NOMINALCAPACITY,
                        out_MAXCAPACITY, out_LENGTH, out_HEIGHT, out_NROWS, out_NCIRCUITS, out_PRIMARYSURFACE,
                        out_SECONDARYSURFACE, out_VOLUME, out_WEIGHT, out_AIRPRESSURE, nullptr, nullptr, nullptr,
                        out_INLETWATERONAIR, out_OUTLETWATERONAIR, out_REYNOLDSNUMBER, out_INLETVAPORFRACTION,
                        out_FLUIDSPECIFICHEAT, out_FLUIDSPECIFICWEIGHT, out_FLUIDVISCOSITY, out_FLUIDCONDUCTIVITY};
        call.headerText = headerText;

        double designSafetyFactor = coilab::ReadOr(designSafetyFactorOut, 0.0);
        const auto design = [&](const CoilInputs& in, const RatingConditions& conditions, CoilResults& out) {
            return designer(in, conditions, designSafetyFactor, out);
        };
        const int code = coilab::RunDriver(call, design);
        coilab::Store(designSafetyFactorOut, designSafetyFactor);
        return code;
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

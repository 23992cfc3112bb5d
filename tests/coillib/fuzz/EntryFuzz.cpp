/*
 * Turns one string of bytes into one library call and aborts when the call breaks a promise.
 * RunInput takes an entry number from the first byte: numbers from kEntries up go to CallService,
 * lower ones get a coil from BaseCall, flags, a time limit and replaced inputs, then go through
 * Call to the export. One Reader is passed along the whole path, so the order of the reads is the
 * input format: adding, removing or moving a read gives the later bytes of a stored input another
 * meaning. RunInput sets the time-limit slots back to 0 after a call, so a limit does not carry
 * over to the next input.
 */
#include "EntryFuzz.h"

#include "EntryCalls.h"
#include "FuzzInput.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

namespace coilab::fuzz {

namespace {

using namespace coilab::testing;

using DoubleInput = double& (*)(EntryCall&);
using IntInput = int& (*)(EntryCall&);

// Makes a lambda without captures, which converts to the plain function pointers of the tables
// below. The auto& return type hands out the field itself, so RunInput can assign through it, and
// keeps the field's type: an int field listed among the doubles does not compile.
#define COILAB_FUZZ_INPUT(expression) [](EntryCall & c) -> auto& { return expression; }

// RunInput takes its field byte modulo the size of this table, so inserting, removing or moving a
// line makes stored inputs change other fields. With the 31 fields here, byte 40 gives 40 % 31 =
// 9, airInletHumidity. Rows and circuits are doubles too, so fractions, infinities and NaN can
// reach the entries as counts.
const DoubleInput kDoubleInputs[] = {
    COILAB_FUZZ_INPUT(c.in.freeFinSpacing), COILAB_FUZZ_INPUT(c.in.fluidSpecification),
    COILAB_FUZZ_INPUT(c.in.maxAllowFluidPressureDrop), COILAB_FUZZ_INPUT(c.in.amsl),
    COILAB_FUZZ_INPUT(c.in.foulingFactor), COILAB_FUZZ_INPUT(c.in.safetyFactor),
    COILAB_FUZZ_INPUT(c.in.airFlowRate), COILAB_FUZZ_INPUT(c.in.airVelocity),
    COILAB_FUZZ_INPUT(c.in.airInletTemperature), COILAB_FUZZ_INPUT(c.in.airInletHumidity),
    COILAB_FUZZ_INPUT(c.in.airOutletTemperature), COILAB_FUZZ_INPUT(c.in.fluidInletTemperature),
    COILAB_FUZZ_INPUT(c.in.fluidOutletTemperature), COILAB_FUZZ_INPUT(c.in.fluidSuperheating),
    COILAB_FUZZ_INPUT(c.in.fluidSubcooling), COILAB_FUZZ_INPUT(c.in.tEvaporationOrCondensation),
    COILAB_FUZZ_INPUT(c.in.fluidFlowRate), COILAB_FUZZ_INPUT(c.in.tCondensation), COILAB_FUZZ_INPUT(c.in.capacity),
    COILAB_FUZZ_INPUT(c.in.length), COILAB_FUZZ_INPUT(c.in.height), COILAB_FUZZ_INPUT(c.in.nRows),
    COILAB_FUZZ_INPUT(c.in.nCircuits), COILAB_FUZZ_INPUT(c.in.percentualDehumidification),
    COILAB_FUZZ_INPUT(c.in.airProperties), COILAB_FUZZ_INPUT(c.user[0]), COILAB_FUZZ_INPUT(c.user[1]),
    COILAB_FUZZ_INPUT(c.user[2]), COILAB_FUZZ_INPUT(c.user[3]), COILAB_FUZZ_INPUT(c.minCapacity),
    COILAB_FUZZ_INPUT(c.maxCapacity),
};

// Chosen the same way by field bytes from 160 up: with 14 fields, byte 200 gives 200 % 14 = 4,
// finType.
const IntInput kIntInputs[] = {
    COILAB_FUZZ_INPUT(c.in.mode), COILAB_FUZZ_INPUT(c.in.geometry), COILAB_FUZZ_INPUT(c.in.tubesType),
    COILAB_FUZZ_INPUT(c.in.finSpacing), COILAB_FUZZ_INPUT(c.in.finType), COILAB_FUZZ_INPUT(c.in.rippleEdgeFins),
    COILAB_FUZZ_INPUT(c.in.turboFins), COILAB_FUZZ_INPUT(c.in.fluid), COILAB_FUZZ_INPUT(c.in.headerValue1),
    COILAB_FUZZ_INPUT(c.in.headerValue2), COILAB_FUZZ_INPUT(c.in.circuitsType),
    COILAB_FUZZ_INPUT(c.in.notUsedTubes), COILAB_FUZZ_INPUT(c.in.headerConfiguration),
    COILAB_FUZZ_INPUT(c.inverse),
};

#undef COILAB_FUZZ_INPUT

// The coils the inputs start from.
EntryCall BaseCall(int which)
{
    // Any byte is a valid choice: 14 gives 14 % 8 = 6, the circuit search. Cases 1, 5 and 6 adjust
    // the coil an EntryCall starts with, 0 keeps it, and the others replace all of c.in.
    EntryCall c;
    switch (which % 8) {
    case 1:  // heating design
        c.in.nRows = 0;
        c.in.nCircuits = 0;
        c.in.airOutletTemperature = 30;
        break;
    case 2:
        c.in = GlycolCoolingCoil();
        break;
    case 3:
        c.in = R410ACondenser();
        break;
    case 4:
        c.in = R410AEvaporator();
        break;
    case 5:  // heating with the water flow given
        c.in.fluidFlowRate = 0.0004;
        break;
    case 6:  // circuit search
        c.inverse = kFluidOutletSearch;
        c.in.nCircuits = 0;
        c.in.airOutletTemperature = 30;
        break;
    case 7:  // cooling design with the fluid flow given
        // The whole coil is assigned first; after the lines below it would wipe out their changes.
        c.in = GlycolCoolingCoil();
        c.in.nRows = 0;
        c.in.nCircuits = 0;
        c.in.airOutletTemperature = 16;
        c.in.fluidFlowRate = 0.0015;
        break;
    default:
        break;
    }
    // Set after the switch because the cases that replace c.in would overwrite it. Every start
    // thus has the same pressure drop limit, which a change in RunInput can still replace.
    c.in.maxAllowFluidPressureDrop = 35000;
    return c;
}

// The values are the entry numbers, used as indices into kEntryNames. kEntries is both the count
// (15) and the number of the first service. A new calculation entry goes before it, with its name
// at the same place in kEntryNames and a case in Call; the services then all move up by one.
enum Entry {
    kDLLv3, kDLLv4, kDLLv5, kDLLv10, kBase, kPreset, kRecords, kDesign, kRules,
    kDLLv6, kDLLv7, kDLLv8, kDLLv9, kOO, kRating,
    kEntries
};

// Also the names a run can give to fuzz one entry, and the ones printed when a time limit is
// broken. The order must follow Entry and then ServiceEntry.
const char* const kEntryNames[] = {
    "DLLv3", "DLLv4", "DLLv5", "DLLv10", "DLLvBase", "FA_DLLv5", "VBA_DLLv5", "CoilProject", "CircuitRules",
    "DLLv6", "DLLv7", "DLLv8", "DLLv9", "OO_DLLv5", "RatingDrivers",
    // ServiceEntry
    "TextsAndTables", "CoilCode", "Availability", "Dimensions", "Price", "Fluids", "Recovery", "RecoveryGroup",
};
// Compares lengths only (15 + 8 = 23 names): a forgotten name stops the build, two swapped names
// do not.
static_assert(std::size(kEntryNames) == static_cast<std::size_t>(kEntries) + kServiceEntries);

// The versioned entries between DLLv5 and DLLv10.
void CallVersioned(Entry entry, const EntryCall& c)
{
    EntryResult r;
    // Both start as null, so if an entry hands out no text, ExpectLibraryText has nothing to check
    // or release.
    char* code = nullptr;
    char* name = nullptr;
    // Each version takes a longer list than the one before: DLLv7 adds the capacity bounds, DLLv8
    // rippleEdgeFins after finType, and DLLv9 three numbers at the end. Call sends only DLLv6 to
    // DLLv9 here, so the default case is DLLv9.
    switch (entry) {
    case kDLLv6:
        r.code = DLLv6(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                       COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                       COILAB_TEST_ENTRY_TAIL(c, r), COILAB_TEST_ENTRY_FLUID_RESULTS(r), c.checkInput,
                       c.dryAirPressureDropRequest, &r.dryAirPressureDrop);
        break;
    case kDLLv7:
        r.code = DLLv7(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                       COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                       COILAB_TEST_ENTRY_TAIL(c, r), COILAB_TEST_ENTRY_FLUID_RESULTS(r), c.checkInput,
                       c.dryAirPressureDropRequest, &r.dryAirPressureDrop, c.minCapacity, c.maxCapacity);
        break;
    case kDLLv8:
        r.code = DLLv8(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                       c.in.rippleEdgeFins, COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                       COILAB_TEST_ENTRY_TAIL(c, r), COILAB_TEST_ENTRY_FLUID_RESULTS(r), c.checkInput,
                       c.dryAirPressureDropRequest, &r.dryAirPressureDrop, c.minCapacity, c.maxCapacity);
        break;
    default:
        r.code = DLLv9(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                       c.in.rippleEdgeFins, COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                       COILAB_TEST_ENTRY_TAIL(c, r), COILAB_TEST_ENTRY_FLUID_RESULTS(r), c.checkInput,
                       c.dryAirPressureDropRequest, &r.dryAirPressureDrop, c.minCapacity, c.maxCapacity, 7, 8, 9);
        break;
    }
    // Releasing the texts here matters as much as checking them: a text kept after the call would
    // be reported as a leak on the harness's side.
    ExpectLibraryText(code);
    ExpectLibraryText(name);
}

// The rating drivers: the first two take capacity bounds, the later
// variants do not.
void CallRatingDriver(const EntryCall& c, Reader& extra)
{
    // Each value is read in a statement of its own, which fixes the order in which the bytes are
    // used. An input that has run out gives zeros, and so driver 0.
    const int driver = extra.Byte() % 4;
    const int fixedAirOutlet = extra.Byte() & 1;
    const double airPressure = Value(extra);
    const double designSafetyFactor = Value(extra);
    const int reservedFlag = extra.Byte() & 1;
    const double referenceTemperature = Value(extra);
    const double referenceHumidity = Value(extra);
    // The caller's header text: empty, or any text.
    char header[kTextSize] = "";
    const std::string given = Text(extra);
    // The buffer starts as all zeros and at most kTextSize - 1 bytes are copied, so its last byte
    // stays NUL and the driver gets a terminated text whatever the bytes are. The text may hold
    // NUL bytes itself and then ends early for the driver.
    std::memcpy(header, given.data(), std::min(given.size(), kTextSize - 1));
    // These drivers have no time limit among their arguments, so it is armed through the slot
    // before the call.
    SetTimeout(kCalculationSlot, c.timeoutMs);
    const CoilInputs& in = c.in;
    CoilResults r;
    double reserved = 0;
    // A copy, because the drivers take these four by pointer to non-const and the call is const
    // here.
    double user[4] = {c.user[0], c.user[1], c.user[2], c.user[3]};
// The argument list the four drivers share. The capacity bounds, for the two that take them, stand
// between this list and the tail. Arguments go by position and long runs of them have the same
// type, so the compiler does not notice two neighbours that are swapped.
#define COILAB_FUZZ_RATING_ARGUMENTS                                                                              \
    in.mode, in.geometry, in.tubesType, in.finSpacing, in.freeFinSpacing, in.finType, in.turboFins, in.fluid,     \
        in.fluidSpecification, in.headerValue1, in.headerValue2, fixedAirOutlet, in.notUsedTubes, header,          \
        airPressure, in.foulingFactor, in.safetyFactor, designSafetyFactor, in.airFlowRate, in.airInletTemperature, \
        in.airInletHumidity, in.airOutletTemperature, in.fluidInletTemperature, in.fluidOutletTemperature,        \
        in.fluidSuperheating, in.fluidSubcooling, in.tEvaporationOrCondensation, in.fluidFlowRate,                \
        in.tCondensation, in.capacity, in.length, in.height, in.nRows, in.nCircuits, in.headerConfiguration,      \
        in.percentualDehumidification, &r.airFlowRate, &r.airVelocity, &r.airInletTemperature,                   \
        &r.airInletHumidity, &r.airOutletTemperature, &r.airOutletHumidity, &r.airPressureDrop, &r.shf,           \
        &r.condensedWater, &r.fluidInletTemperature, &r.fluidOutletTemperature, &r.fluidSuperheating,            \
        &r.fluidSubcooling, &r.tEvaporationOrCondensation, &r.fluidFlowRate, &r.fluidVelocity,                   \
        &r.fluidPressureDrop, &r.nominalCapacity, &r.maxCapacity, &r.length, &r.height, &r.nRows, &reserved,     \
        &r.nCircuits, &r.primarySurface, &r.secondarySurface, &r.volume, &r.weight, &r.airPressure,              \
        &r.headerPressureDrop, &r.airMassFlowRate, &r.fluidMassFlowRate, &r.inletWaterOnAir, &r.outletWaterOnAir, \
        &r.reynoldsNumber, &r.inletVaporFraction, reservedFlag, &r.fluidSpecificHeat, &r.fluidSpecificWeight,     \
        &r.fluidViscosity, &r.fluidConductivity
#define COILAB_FUZZ_RATING_TAIL referenceTemperature, referenceHumidity, &user[0], &user[1], &user[2], &user[3]
    // For example, a driver byte of 6 gives 6 % 4 = 2, NewCoilVerify_FlowRateUnknown, which gets
    // no capacity bounds.
    switch (driver) {
    case 0:
        ::CoilVerify_FlowRateUnknown(COILAB_FUZZ_RATING_ARGUMENTS, c.minCapacity, c.maxCapacity,
                                     COILAB_FUZZ_RATING_TAIL);
        break;
    case 1:
        ::CoilVerify_FlowRateKnown(COILAB_FUZZ_RATING_ARGUMENTS, c.minCapacity, c.maxCapacity, COILAB_FUZZ_RATING_TAIL);
        break;
    case 2:
        ::NewCoilVerify_FlowRateUnknown(COILAB_FUZZ_RATING_ARGUMENTS, COILAB_FUZZ_RATING_TAIL);
        break;
    default:
        ::NewCoilVerify_FlowRateKnown(COILAB_FUZZ_RATING_ARGUMENTS, COILAB_FUZZ_RATING_TAIL);
        break;
    }
#undef COILAB_FUZZ_RATING_ARGUMENTS
#undef COILAB_FUZZ_RATING_TAIL
    // The drivers get the header as a writable buffer, so its end is checked again after the call.
    // It is an array on the stack, not a library text, and must not go to ExpectLibraryText, which
    // would release it.
    if (std::memchr(header, '\0', kTextSize) == nullptr)
        std::abort();
}

// Makes the one call a calculation input stands for. Values only some entries need are read from
// extra, the bytes left once RunInput has replaced the inputs; when none are left they are all
// zero. Most results are dropped: what counts is that the call returns, in time and with proper
// texts.
void Call(Entry entry, const EntryCall& c, Reader& extra)
{
    switch (entry) {
    case kDLLv3:
        CallDLLv3(c);
        break;
    case kDLLv4:
        CallDLLv4(c);
        break;
    case kDLLv5:
        CallDLLv5(c);
        break;
    case kDLLv10:
        CallDLLv10(c);
        break;
    case kBase: {
        // One run under the time limit the caller arms.
        const int doNotUseStrings = extra.Byte() & 1;
        SetTimeout(kCalculationSlot, c.timeoutMs);
        // DLLvBase takes its inputs by address, so it works on copies and the caller's EntryCall
        // stays as it was.
        CoilInputs in = c.in;
        EntryResult r;
        char* code = nullptr;
        char* name = nullptr;
        const char* userName = nullptr;
        double user[4] = {c.user[0], c.user[1], c.user[2], c.user[3]};
        ::DLLvBase(&in.mode, &in.geometry, &in.tubesType, &in.finSpacing, &in.freeFinSpacing, &in.finType,
                   &in.rippleEdgeFins, &in.turboFins, &in.fluid, &in.fluidSpecification, &in.headerValue1,
                   &in.headerValue2, &in.circuitsType, &in.notUsedTubes, &in.maxAllowFluidPressureDrop, &in.amsl,
                   &in.foulingFactor, &in.safetyFactor, &in.airFlowRate, &in.airVelocity, &in.airInletTemperature,
                   &in.airInletHumidity, &in.airOutletTemperature, &in.fluidInletTemperature,
                   &in.fluidOutletTemperature, &in.fluidSuperheating, &in.fluidSubcooling,
                   &in.tEvaporationOrCondensation, &in.fluidFlowRate, &in.tCondensation, &in.capacity, &in.length,
                   &in.height, &in.nRows, &in.nCircuits, &in.headerConfiguration, &in.percentualDehumidification,
                   COILAB_TEST_ENTRY_RESULTS(r, code, name), &in.airProperties, &userName, &user[0], &user[1],
                   &user[2], &user[3], &r.results.reynoldsNumber, &r.warnings, COILAB_TEST_ENTRY_FLUID_RESULTS(r),
                   c.inverse, c.checkInput, doNotUseStrings, c.minCapacity, c.maxCapacity);
        ExpectLibraryText(code);
        ExpectLibraryText(name);
        break;
    }
    case kPreset: {
        double out[5];
        // IntValue is the only read from extra in this argument list, so the unspecified order of
        // evaluation cannot change which bytes it gets.
        FA_DLLv5(IntValue(extra), c.in.mode, c.in.fluid, c.in.fluidSpecification, c.in.airFlowRate,
                 c.in.airInletTemperature, c.in.fluidInletTemperature, c.in.fluidOutletTemperature,
                 c.in.fluidFlowRate, &out[0], &out[1], &out[2], &out[3], &out[4]);
        break;
    }
    case kRecords: {
        // Filled by position: the order must match the members of VBA_CoilData. The first 15
        // values are inputs and the 8 after them start at zero.
        VBA_CoilData coil{c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                          c.in.turboFins, c.in.headerValue1, c.in.headerValue2, c.in.circuitsType,
                          c.in.notUsedTubes, c.in.length, c.in.height, c.in.nRows, c.in.nCircuits,
                          c.in.headerConfiguration, 0, 0, 0, 0, 0, 0, 0, 0};
        // This record and the two after it are cleared first and filled by name, so a member
        // without an assignment below does not hold stack garbage.
        VBA_GeneralData general{};
        general.mode = c.in.mode;
        general.fluid = c.in.fluid;
        general.fluidSpecification = c.in.fluidSpecification;
        general.maxAllowFluidPressureDrop = c.in.maxAllowFluidPressureDrop;
        general.amsl = c.in.amsl;
        general.foulingFactor = c.in.foulingFactor;
        general.safetyFactor = c.in.safetyFactor;
        general.capacity = c.in.capacity;
        general.percentualDehumidification = c.in.percentualDehumidification;
        general.AIRPROPERTIES = c.in.airProperties;
        general.inverse = c.inverse;
        // The time limit travels in the record here instead of through SetTimeout.
        general.Timeout = c.timeoutMs;
        general.checkInput = c.checkInput;
        VBA_AirData air{};
        air.airFlowRate = c.in.airFlowRate;
        air.airVelocity = c.in.airVelocity;
        air.airInletTemperature = c.in.airInletTemperature;
        air.airInletHumidity = c.in.airInletHumidity;
        air.airOutletTemperature = c.in.airOutletTemperature;
        VBA_FluidData fluid{};
        fluid.fluidInletTemperature = c.in.fluidInletTemperature;
        fluid.fluidOutletTemperature = c.in.fluidOutletTemperature;
        fluid.fluidSuperheating = c.in.fluidSuperheating;
        fluid.fluidSubcooling = c.in.fluidSubcooling;
        fluid.tEvaporationOrCondensation = c.in.tEvaporationOrCondensation;
        fluid.fluidFlowRate = c.in.fluidFlowRate;
        fluid.tCondensation = c.in.tCondensation;
        fluid.USERDEFINEDFLUIDSPECIFICHEAT = c.user[0];
        fluid.USERDEFINEDFLUIDSPECIFICWEIGHT = c.user[1];
        fluid.USERDEFINEDFLUIDVISCOSITY = c.user[2];
        fluid.USERDEFINEDFLUIDCONDUCTIVITY = c.user[3];
        char* code = nullptr;
        char* name = nullptr;
        VBA_DLLv5(&coil, &general, &air, &fluid, &code, &name);
        ExpectLibraryText(code);
        ExpectLibraryText(name);
        break;
    }
    case kDesign: {
        // The extra values in a fixed order (argument order is unspecified).
        const int fixedAirOutlet = extra.Byte() & 1;
        const double airPressure = Value(extra);
        const int reservedFlag = extra.Byte() & 1;
        const double referenceTemperature = Value(extra);
        const double referenceHumidity = Value(extra);
        SetTimeout(kCalculationSlot, c.timeoutMs);
        const CoilInputs& in = c.in;
        CoilResults r;
        // Rows and circuits go in by pointer, so the entry gets copies it may write to.
        double rows = in.nRows;
        double circuits = in.nCircuits;
        double sf = 0;
        double reserved = 0;
        char header[kTextSize] = "";
        double user[4] = {c.user[0], c.user[1], c.user[2], c.user[3]};
// Shared by both design entries, so they cannot drift apart; CoilProject alone takes the capacity
// bounds after it.
#define COILAB_FUZZ_DESIGN_ARGUMENTS \
    in.mode, in.geometry, in.tubesType, in.finSpacing, in.freeFinSpacing, in.finType, in.turboFins, \
    in.fluid, in.fluidSpecification, in.headerValue1, in.headerValue2, fixedAirOutlet, in.circuitsType, \
    in.notUsedTubes, header, in.maxAllowFluidPressureDrop, airPressure, in.foulingFactor, in.safetyFactor, \
    &sf, in.airFlowRate, in.airInletTemperature, in.airInletHumidity, in.airOutletTemperature, \
    in.fluidInletTemperature, in.fluidOutletTemperature, in.fluidSuperheating, in.fluidSubcooling, \
    in.tEvaporationOrCondensation, in.fluidFlowRate, in.tCondensation, in.capacity, in.length, in.height, \
    &rows, &circuits, in.headerConfiguration, in.percentualDehumidification, &r.airFlowRate, &r.airVelocity, \
    &r.airInletTemperature, &r.airInletHumidity, &r.airOutletTemperature, &r.airOutletHumidity, \
    &r.airPressureDrop, &r.shf, &r.condensedWater, &r.fluidInletTemperature, &r.fluidOutletTemperature, \
    &r.fluidSuperheating, &r.fluidSubcooling, &r.tEvaporationOrCondensation, &r.fluidFlowRate, \
    &r.fluidVelocity, &r.fluidPressureDrop, &r.nominalCapacity, &r.maxCapacity, &r.length, &r.height, \
    &r.nRows, &reserved, &r.nCircuits, &r.primarySurface, &r.secondarySurface, &r.volume, &r.weight, \
    &r.airPressure, &r.inletWaterOnAir, &r.outletWaterOnAir, &r.reynoldsNumber, &r.inletVaporFraction, \
    reservedFlag, &r.fluidSpecificHeat, &r.fluidSpecificWeight, &r.fluidViscosity, &r.fluidConductivity
        // This byte is read after the values above, so an even byte, or an input that has run out,
        // gives CoilProject.
        if (extra.Byte() % 2 == 0) {
            ::CoilProject(COILAB_FUZZ_DESIGN_ARGUMENTS, c.minCapacity, c.maxCapacity, referenceTemperature,
                          referenceHumidity, &user[0], &user[1], &user[2], &user[3]);
        } else {
            ::NewCoilProject(COILAB_FUZZ_DESIGN_ARGUMENTS, referenceTemperature, referenceHumidity, &user[0],
                             &user[1], &user[2], &user[3]);
        }
#undef COILAB_FUZZ_DESIGN_ARGUMENTS
        // The header went in empty; whatever the entry wrote must still end within the buffer.
        if (std::memchr(header, '\0', kTextSize) == nullptr)
            std::abort();
        break;
    }
    case kRules: {
        // Read before the calls so that the rules get the same values. oddAllowed can be any int,
        // not just 0 or 1.
        const double circuitFactor = Value(extra);
        const double tubesPerRow = Value(extra);
        const int oddAllowed = IntValue(extra);
        double utilized = 0;
        ::CheckCCC(c.in.mode, c.in.fluid, c.in.nRows, c.in.nCircuits, circuitFactor, tubesPerRow, oddAllowed,
                   &utilized);
        ::CheckCCCRecovery(c.in.mode, c.in.nRows, c.in.nCircuits, circuitFactor, tubesPerRow, oddAllowed,
                           &utilized);
        ::GetMaxCCC(c.in.nRows, tubesPerRow);
        ::GetX(c.in.circuitsType);
        ::SimpleRank(c.in.mode);
        break;
    }
    case kDLLv6:
    case kDLLv7:
    case kDLLv8:
    case kDLLv9:
        CallVersioned(entry, c);
        break;
    // Takes no inputs, so the coil and its replaced fields have no effect on this call.
    case kOO: {
        double first = 0;
        double second = 0;
        OO_DLLv5(&first, &second);
        break;
    }
    case kRating:
        CallRatingDriver(c, extra);
        break;
    // Not reached from RunInput, which sends numbers from kEntries up to CallService; the case
    // only completes the switch over the enum.
    case kEntries:
        break;
    }
}

}  // namespace

// Call it once for each text pointer an entry filled. Taking the pointer by reference lets it be
// cleared, so a second call with the same variable does nothing.
void ExpectLibraryText(char*& text)
{
    if (text == nullptr)
        return;
    // The search stops at the first NUL, so a text in a block shorter than kTextSize is not read
    // past its end. It has to come before the release, after which the text may not be read.
    if (std::memchr(text, '\0', kTextSize) == nullptr) {
        std::fprintf(stderr, "a text without its end within %zu bytes\n", kTextSize);
        std::abort();
    }
    CoilabFree(text);
    text = nullptr;
}

int EntryCount()
{
    return static_cast<int>(kEntries) + kServiceEntries;
}

const char* EntryName(int entry)
{
    // The range check lets callers pass any number: one outside the table gives an empty name, not
    // a read beyond it.
    return entry >= 0 && entry < EntryCount() ? kEntryNames[entry] : "";
}

// The processor time of the calling thread: a call that runs on without
// end burns it, while a fuzzer that shares a busy machine only waits, so a
// hang is judged on it rather than on the clock on the wall.
double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500,000,000 ns give 2000 + 500 =
    // 2500.
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Aborts when a call used more processor time than its time limit and the
// margin allow.
void ExpectWithinTimeLimit(int entry, double startMs, double limit)
{
    const double elapsed = ThreadMs() - startMs;
    // With a limit of 64 ms the call may use 64 + 1500 = 1564 ms. A limit of 0, which a service
    // returns when it had none, leaves the margin alone as the bound.
    if (elapsed > limit + kMarginMs) {
        std::fprintf(stderr, "entry %s ran %.0f ms with a time limit of %.0f ms\n", EntryName(entry), elapsed,
                     limit);
        std::abort();
    }
}

// The byte order for a calculation entry is: entry, base coil, flags, time limit, changes, then
// the extra values Call reads.
void RunInput(const std::uint8_t* data, std::size_t size, int forced)
{
    Reader r(data, size);
    // Read even when an entry is forced, so the bytes after it mean the same in both kinds of run.
    // With 23 entries, byte 40 gives 40 % 23 = 17, Availability.
    const int picked = r.Byte() % EntryCount();
    // A forced number outside the table, such as the -1 default, falls back to the byte's choice.
    const int chosen = forced >= 0 && forced < EntryCount() ? forced : picked;
    if (chosen >= kEntries) {
        const double start = ThreadMs();
        const double limit = CallService(chosen - static_cast<int>(kEntries), r);
        ExpectWithinTimeLimit(chosen, start, limit);
        // Both slots are cleared here, while the calculation path below clears only its own.
        SetTimeout(kCalculationSlot, 0);
        SetTimeout(kRecoverySlot, 0);
        return;
    }
    const auto entry = static_cast<Entry>(chosen);
    EntryCall c = BaseCall(r.Byte());
    const std::uint8_t flags = r.Byte();
    // One bit for each switch: flags 5 (binary 101) turns on checkInput and availabilityRequest
    // and leaves the dry-coil request off.
    c.checkInput = flags & 1;
    c.dryAirPressureDropRequest = (flags >> 1) & 1;
    c.availabilityRequest = (flags >> 2) & 1;
    // A time limit every call has (the products always give one).
    c.timeoutMs = 1 + r.Byte() % 64;
    // The inputs the bytes replace: a field, then its value.
    for (int changes = 0; changes < 32 && !r.Empty(); ++changes) {
        // A field may come up more than once, and the last value stays. At most 32 changes are
        // read, so a longer input has bytes left for the extra values in Call.
        const std::uint8_t field = r.Byte();
        // Bytes 0 to 159 change a double and 160 to 255 an int, so doubles come up more often, in
        // keeping with their longer table.
        if (field < 160)
            kDoubleInputs[field % std::size(kDoubleInputs)](c) = Value(r);
        else
            kIntInputs[field % std::size(kIntInputs)](c) = IntValue(r);
    }

    const double start = ThreadMs();
    Call(entry, c, r);
    // The dry-coil run (DLLv6 and later) has a time limit of its own; the
    // preset front end sets 10 s.
    const bool dryRun = entry == kDLLv6 || entry == kDLLv7 || entry == kDLLv8 || entry == kDLLv9 || entry == kDLLv10;
    // With timeoutMs 40, DLLv6 to DLLv10 get 80 ms, one limit for each of their two runs, and the
    // others 40. FA_DLLv5 is not given timeoutMs, so its own 10,000 ms count.
    const double limit = entry == kPreset ? 10000 : dryRun ? 2.0 * c.timeoutMs : c.timeoutMs;
    ExpectWithinTimeLimit(entry, start, limit);
    SetTimeout(kCalculationSlot, 0);
}

}  // namespace coilab::fuzz

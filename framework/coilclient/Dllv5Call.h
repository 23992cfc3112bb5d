// The call of the coil library's rating entry DLLv5: its 88 arguments as
// two plain records (inputs and results, named as the library names them)
// and the one routine that makes the call, takes the two text results over
// and gives their buffers back to the library.
//
// The coil windows keep one pair of records for the whole program run
// (CoilSession): the window's handlers change single inputs, a calculation
// completes the rest from the window's fields (CompleteArguments) and calls.
#pragma once

#include "Coilab.h"

#include <QString>

#include <cstdint>

namespace coilclient {

// Inputs, in the order of the call (1 to 36, then 74 to 81 and 88).
// USERDEFINEDFLUIDNAME (75) is never given: the call passes no text.
struct Dllv5Arguments {
    int MODE = 1;  // 1 heating, 2 cooling, 3 condensing, 4 evaporating
    int GEOMETRY = 0;
    int TUBESTYPE = 0;
    int FINSPACING = 0;
    double FREEFINSPACING = 0;
    int FINTYPE = 0;
    int TURBOFINS = 0;
    int FLUID = 1;
    double FLUIDSPECIFICATION = 0;  // share in % or grade number
    int HEADERVALUE1 = 0;
    int HEADERVALUE2 = 0;
    int CIRCUITSTYPE = 3;
    int NOTUSEDTUBES = 0;
    double MAXALLOWFLUIDPRESSUREDROP = 35000;  // Pa
    double AMSL = 0;                           // m
    double FOULINGFACTOR = 0;                  // m²K/W
    double SAFETYFACTOR = 0;                   // 0 to 1
    double AIRFLOWRATE = 0;                    // m³/s
    double AIRVELOCITY = 0;
    double AIRINLETTEMPERATURE = 0;   // °C
    double AIRINLETHUMIDITY = 0;      // fraction 0 to 1
    double AIROUTLETTEMPERATURE = 0;  // °C, the target held with INVERSE 4; 0 = none
    double FLUIDINLETTEMPERATURE = 0;
    double FLUIDOUTLETTEMPERATURE = 0;
    double FLUIDSUPERHEATING = 0;  // K
    double FLUIDSUBCOOLING = 0;    // K
    double TEVAPORATIONORCONDENSATION = 0;
    double FLUIDFLOWRATE = 0;
    double TCONDENSATION = 0;
    double CAPACITY = 0;
    double RE_LENGTH = 0;  // finned length, mm
    double RE_HEIGHT = 0;  // finned height, mm
    double NROWS = 0;
    double NCIRCUITS = 0;
    int HEADERCONFIGURATION = 0;  // 0 "L", 1 "T"
    double PERCENTAGEDEHUMIDIFICATION = 1;
    double AIRPROPERTIES = 0;  // 0 inlet air, 1 and 2 standard air
    double USERDEFINEDFLUIDSPECIFICHEAT = 0;
    double USERDEFINEDFLUIDSPECIFICWEIGHT = 0;
    double USERDEFINEDFLUIDVISCOSITY = 0;
    double USERDEFINEDFLUIDCONDUCTIVITY = 0;
    int INVERSE = 1;  // 1 rate the coil, 4 hold the air outlet temperature
    int TIMEOUTMILLISECONDS = 5000;
    int CHECKINPUT = 0;

    bool operator==(const Dllv5Arguments&) const = default;
};

// Results (37 to 73, 82 to 87), in the library's units.
struct Dllv5Results {
    double out_AIRFLOWRATE = 0;  // m³/s
    double out_AIRVELOCITY = 0;  // m/s
    double out_AIRINLETTEMPERATURE = 0;
    double out_AIRINLETHUMIDITY = 0;  // fraction
    double out_AIROUTLETTEMPERATURE = 0;
    double out_AIROUTLETHUMIDITY = 0;
    double out_AIRPRESSUREDROP = 0;  // Pa
    double out_SHF = 0;              // fraction
    double out_CONDENSEDWATER = 0;   // kg/s
    double out_FLUIDINLETTEMPERATURE = 0;
    double out_FLUIDOUTLETTEMPERATURE = 0;
    double out_FLUIDSUPERHEATING = 0;
    double out_FLUIDSUBCOOLING = 0;
    double out_TEVAPORATIONORCONDENSATION = 0;
    double out_FLUIDFLOWRATE = 0;  // m³/s for water and brines
    double out_FLUIDVELOCITY = 0;  // m/s
    double out_FLUIDPRESSUREDROP = 0;  // Pa
    double out_NOMINALCAPACITY = 0;    // W
    double out_MAXCAPACITY = 0;
    double out_LENGTH = 0;
    double out_HEIGHT = 0;
    double out_NROWS = 0;
    double out_NCIRCUITS = 0;
    double out_PRIMARYSURFACE = 0;    // m²
    double out_SECONDARYSURFACE = 0;  // m²
    double out_VOLUME = 0;            // dm³
    double out_WEIGHT = 0;            // kg
    double out_AIRPRESSURE = 0;       // Pa
    double out_HEADERPRESSUREDROP = 0;
    double out_AIRMASSFLOWRATE = 0;
    double out_FLUIDMASSFLOWRATE = 0;  // kg/h for refrigerants
    double out_INLETWATERONAIR = 0;
    double out_OUTLETWATERONAIR = 0;
    double out_INLETVAPORFRACTION = 0;
    QString out_CODE;       // coil code
    QString out_FLUIDNAME;  // fluid name
    double out_EVAPORATIONORCONDENSATIONPRESSURE = 0;  // kPa
    double out_REYNOLDSNUMBER = 0;
    int out_WARNINGS = 0;
    double out_FLUIDSPECIFICHEAT = 0;
    double out_FLUIDSPECIFICWEIGHT = 0;
    double out_FLUIDVISCOSITY = 0;
    double out_FLUIDCONDUCTIVITY = 0;
};

// Size of the library's text buffers: a text is read up to its first zero
// byte and never beyond this many bytes.
inline constexpr int kLibraryTextSize = 500;

// The entry and the library's free function; tests pass stand-ins.
using Dllv5Entry = decltype(&DLLv5);
using LibraryFree = decltype(&CoilabFree);

// Calls the entry once with `in`, the addresses of `out`'s numbers and two
// empty text pointers, and returns its result code (0: success). The texts
// the library hands out (also after a failure) are copied into out_CODE and
// out_FLUIDNAME (8-bit texts read as Latin-1) and freed with `release`;
// a text not handed out reads as empty. The other results hold what the
// library left in them: after a non-zero code they are no result.
int CallDllv5(const Dllv5Arguments& in, Dllv5Results& out, Dllv5Entry entry, LibraryFree release);

// The same through the coil library itself, opened at the first rating
// (framework/LibraryOnDemand.h): throws ondemand::LibraryError, naming the
// library, when it cannot be opened; nothing is called then.
int CallDllv5(const Dllv5Arguments& in, Dllv5Results& out);

}  // namespace coilclient

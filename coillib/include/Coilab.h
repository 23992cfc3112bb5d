/*
 * Coilab: calculation of finned air coils (heating and cooling with water or
 * brine, condensers and evaporators).
 *
 * Plain C interface of the shared library libCoilab.so.
 *
 * Conventions of every export:
 * - C calling convention; inputs by value, results through pointers to the
 *   caller's variables.
 * - Texts handed out by the library ("library texts") are 500-byte,
 *   zero-filled buffers holding a NUL-terminated narrow text. The caller owns
 *   them and releases them with CoilabFree. A call that hands out no text
 *   leaves the caller's text variable as it was.
 * - Calculation exports return an int result code: COILAB_OK (0) or one of
 *   the codes below.
 * - Every export runs with non-trapping IEEE arithmetic (all floating-point
 *   exceptions masked, rounding to nearest) and gives the caller's
 *   floating-point environment (exception mask, status flags, rounding mode)
 *   back unchanged on return.
 * - Numbers are written into texts with a decimal point whatever the process
 *   locale says.
 * - One calculation at a time per thread: the time limits of a calculation
 *   belong to the thread that runs it.
 */
#ifndef COILAB_H
#define COILAB_H

#if defined(__GNUC__)
#define COILAB_API __attribute__((visibility("default")))
#else
#define COILAB_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes. */
enum CoilabResultCode {
    COILAB_OK = 0,
    /* Modes 1, 2: the brine's freezing point lies above the fluid inlet or
       outlet temperature. */
    COILAB_FLUID_FREEZES = 1,
    /* Circuit count not feasible (circuit rules). */
    COILAB_CIRCUITS_NOT_FEASIBLE = -1,
    /* Last search step refused: trial air outlet temperature beyond the
       fluid inlet temperature. */
    COILAB_STEP_REFUSED = -500,
    /* The time limit passed during the design step. */
    COILAB_DESIGN_TIMEOUT = -1001,
    /* The time limit of the call had passed when the calculation ended. */
    COILAB_TIMEOUT = 1001,
    /* Negative capacity, no value or circuit count found, no design meets
       the duty. */
    COILAB_NO_SOLUTION = 1002,
    /* A text (coil code, fluid name, header text) cannot be made. */
    COILAB_TEXT_FAILED = 1003,
    /* Input rules: the named input is refused. */
    COILAB_BAD_MODE = 1004,
    COILAB_NO_AIR_FLOW = 1005,            /* neither air flow nor air velocity */
    COILAB_NOTHING_TO_SIZE = 1006,        /* no air outlet target, no capacity, rows or circuits missing */
    COILAB_BAD_GEOMETRY = 1007,
    COILAB_BAD_LENGTH = 1008,
    COILAB_BAD_HEIGHT = 1009,
    COILAB_BAD_AIR_FLOW_RATE = 1010,
    COILAB_BAD_AIR_INLET_TEMPERATURE = 1011,
    COILAB_BAD_AIR_OUTLET_TEMPERATURE = 1012,
    COILAB_BAD_AIR_INLET_HUMIDITY = 1013,
    COILAB_BAD_FLUID_FLOW_RATE = 1015,
    COILAB_BAD_CAPACITY = 1016,
    COILAB_BAD_TUBES_TYPE = 1017,
    COILAB_BAD_FIN_SPACING = 1018,
    COILAB_BAD_FREE_FIN_SPACING = 1019,
    COILAB_BAD_FLUID = 1021,
    COILAB_BAD_ALTITUDE = 1022,           /* altitude outside -500..7000 m */
    COILAB_BAD_CIRCUITS_TYPE = 1023,
    COILAB_BAD_FOULING_FACTOR = 1024,
    COILAB_BAD_DEHUMIDIFICATION = 1025,
    COILAB_BAD_ROWS = 1026,
    COILAB_BAD_CIRCUITS = 1027,
    COILAB_BAD_HEADER_CONFIGURATION = 1028,
    COILAB_BAD_FLUID_SPECIFICATION = 1029, /* concentration or grade */
    COILAB_BAD_HEADER_VALUE1 = 1030,
    COILAB_BAD_HEADER_VALUE2 = 1031,
    COILAB_BAD_NOT_USED_TUBES = 1032,
    COILAB_BAD_SAFETY_FACTOR = 1033,
    COILAB_BAD_AIR_PROPERTIES = 1034,
    COILAB_BAD_INVERSE = 1035,
    COILAB_NOMINAL_ABOVE_MAX = 1036,      /* nominal capacity above the maximum */
    COILAB_FLUID_TEMPERATURE_ORDER = 1039,
    COILAB_AIR_TEMPERATURE_ORDER = 1040,
    COILAB_BELOW_MIN_CAPACITY = 1041,
    COILAB_ABOVE_MAX_CAPACITY = 1042,
    COILAB_NO_DIMENSION_DATA = 1043,      /* geometry missing from the dimension tables */
    /* The fin type has no entry in the fin tables (types 12 to 20, or
       outside 1..37). */
    COILAB_BAD_FIN_TYPE = 1044,
    /* A value does not fit its fixed-width field of the coil code (tubes per
       row or rows above 99, length above 9999 mm, circuits or utilized tubes
       above 999, a negative value, a fin spacing that has no two-character
       field). The code is not written. */
    COILAB_CODE_FIELD_OVERFLOW = 1045
};

/* Releases a text handed out by the library (null is allowed). */
COILAB_API void CoilabFree(void* text);

/* Stores a new library text holding "1.3.66" through text. When no buffer
   can be allocated the caller's pointer is left unchanged. */
COILAB_API void Version(char** text);

/* Air pressure in Pa at an altitude in m. Altitudes outside -500..7000 m are
   refused: the value 1022 is then returned, and callers must test for it
   before using the result as a pressure. An altitude passed with 10^9 added
   (999 998 000 .. 1 000 007 000) stands for -2000..7000 m and skips the
   -500 m lower bound. */
COILAB_API double PressureAMSL(double altitude);

/* Tube pitch in mm of a geometry index; 0 for an index outside the table. */
COILAB_API double GetTubeStep(int geometry);

/* Geometry index of a geometry name ("S22-8", "L35-10", ...), compared
   exactly; 0 for an unknown name or null. */
COILAB_API int GetGeometryCodeFromString(const char* name);

/* Coil code of a coil, as a library text; null when a value is outside the
   tables, a field would overflow its width, or no buffer can be allocated.
   headerText may be null (empty header). */
COILAB_API char* GetCoilCode(int geometry, int tubesType, int finType, int rippleEdgeFins,
                             int turboFins, int finSpacing, int headerConfiguration,
                             double freeFinSpacing, double height, double nRows, double length,
                             double nCircuits, int notUsedTubes, const char* headerText, int mode);

/* Readers of the fixed fields of a coil code. A null code reads as an empty
   text; a field beyond the end of the code reads as empty (0 for numbers).
   Positions count from 0. */

/* count characters from position as a new zero-filled buffer of count + 1
   bytes or more (release with CoilabFree); null when count is outside
   0..100, position is negative, or no buffer can be allocated. */
COILAB_API char* GetCodeSubstring(const char* code, int position, int count);
/* The character at position; 0xFF when position is negative. */
COILAB_API char GetCodeChar(const char* code, int position);
/* Decimal value of count characters from position (leading blanks and a
   sign allowed, reading stops at the first non-digit, 0 without digits);
   -1 when count is outside 0..100 or position is negative. */
COILAB_API int GetCodeInt(const char* code, int position, int count);
/* Kind letter at position 28: 'W', 'C' or 'E'. */
COILAB_API char GetCoilTypeFromCode(const char* code);
/* Geometry index of the letter at position 0; 0 for an unknown letter.
   Letters shared by two geometries give the first of the pair (E 55, H 24,
   K 27, L 28, M 29); X and Y (geometries 16 and 17) give 0. */
COILAB_API int GetGeometryFromCode(const char* code);
COILAB_API double GetTubeThicknessFromCode(const char* code);   /* mm */
COILAB_API int GetTubeThicknessHundredthsFromCode(const char* code);
COILAB_API double GetFinThicknessFromCode(const char* code);    /* mm */
COILAB_API int GetFinThicknessHundredthsFromCode(const char* code);
COILAB_API int GetTubesForRowFromCode(const char* code);
COILAB_API int GetRowsFromCode(const char* code);
COILAB_API int GetLengthFromCode(const char* code);              /* mm */
COILAB_API double GetFinSpacingFromCode(const char* code);       /* mm */
COILAB_API int GetFinSpacingTenthsFromCode(const char* code);
COILAB_API int GetCircuitsFromCode(const char* code);
COILAB_API int GetUtilizedTubesFromCode(const char* code);

/* Properties of the water or brine of a water coil at a temperature in °C.
   fluid: 1 water, 2 ethylene glycol, 3 propylene glycol, 4 Pekasol 50,
   5 Pekasol L, 6 Glykosol (concentration in % as fluidSpecification),
   7 Tyfoxit (grade 0..3), 8 Tyfoxit F (0..4), 9 Hycool (0..4), 10 the
   user-defined fluid, 11 ethanol (concentration cut to a whole %),
   12 Kilfrost. Writes density (kg/m3), specific heat (J/(kg K)),
   conductivity (W/(m K)), dynamic viscosity (Pa s), freezing point (°C;
   -300 for a fluid without freezing limit: Pekasol 50 and fluid 10) and
   Prandtl number; a null output is skipped. Fluid 10 reads its properties
   from the four user pointers. Afterwards each non-null user pointer
   receives the property just computed, so any fluid's properties can be read
   through them. A value the fluid does not define is NaN: every property of
   a fluid outside 1..12 or of a grade outside its list, the viscosity of
   propylene glycol outside 10..60 %, a property of fluid 10 passed as null.
   No range is enforced otherwise. Returns 0. */
COILAB_API double FHCProperties(int fluid, double fluidSpecification, double temperature, double* density,
                                double* specificHeat, double* conductivity, double* viscosity,
                                double* freezingPoint, double* prandtl, double* userSpecificHeat,
                                double* userDensity, double* userViscosity, double* userConductivity);

/* Temperature glide in K (dew minus bubble temperature at the same pressure)
   of refrigerant 1..29 at the saturation (dew) temperature in °C, written
   through glide; 0 for a refrigerant without glide. The liquid temperature
   and the oil do not change it. For a number outside 1..29 nothing is
   written. Returns 0. */
COILAB_API double GLD(int refrigerant, double liquidTemperature, double saturationTemperature, int oil,
                      double oilFraction, double* glide);

/* Rating drivers: what a coil of known construction does under given air
   and fluid conditions. The four drivers take the same arguments, except
   that the later variants (NewCoilVerify_*) have no minCapacity and
   maxCapacity. Inputs in the units of the calculation entries: lengths in
   mm, air flow in m3/s at the reference air state (referenceAirTemperature,
   referenceAirHumidity), temperatures in °C, humidity as a fraction 0..1,
   air pressure in Pa, superheating and subcooling in K, capacities in W.

   Results go to the caller's variables (out_KEY stands for the result key
   _KEY); a null pointer is skipped, and a result a rating does not compute
   keeps the caller's value (out_MAXCAPACITY, out_AIRPRESSURE and
   reservedResult are never written). Units: capacities W, surfaces m2,
   air flows m3/s, air mass flow kg/s, out_LENGTH and out_HEIGHT m, pressure
   drops Pa, weight kg, out_VOLUME litres. Two results change unit with the
   mode:
     out_FLUIDFLOWRATE      modes 1, 2: water or brine, m3/s
                            modes 3, 4: refrigerant, kg/s
     out_FLUIDMASSFLOWRATE  modes 1, 2: kg/s; modes 3, 4: kg/h
   out_FLUIDSUPERHEATING and out_FLUIDSUBCOOLING receive the temperatures
   (°C) of the superheated vapour and the subcooled liquid. headerText
   (500 bytes, may be null) receives the header size text.

   mode: 1 heating with water or brine, 2 cooling with water or brine,
   3 condenser, 4 evaporator. fixedAirOutlet non-zero rates once at
   airOutletTemperature instead of searching it. fluidFlowRate (m3/s) is
   the target of the known-flow drivers and not read by the others.
   designSafetyFactor is not read; reservedFlag is read by the later
   variants only (non-zero: no air pressure drop and no weight). The four
   user-defined properties of fluid 10 are read and, after a successful
   rating in modes 1 and 2, receive the properties of the fluid used.

   Result codes: COILAB_OK; COILAB_FLUID_FREEZES; COILAB_STEP_REFUSED (last
   search step beyond the fluid inlet temperature; the later variants give
   COILAB_NO_SOLUTION instead); COILAB_NO_SOLUTION (no defined result);
   COILAB_TIMEOUT (the time limit of the calculation cut the search);
   COILAB_BELOW_MIN_CAPACITY, COILAB_ABOVE_MAX_CAPACITY; an input code when
   the coil cannot be rated (index outside its table, no length, height,
   rows, circuits, used tubes or air flow, safety factor of 1 or more, a
   given fluid flow that is not positive). */
COILAB_API int CoilVerify_FlowRateUnknown(
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins,
    int fluid, double fluidSpecification, int headerValue1, int headerValue2, int fixedAirOutlet,
    int notUsedTubes, char* headerText, double airPressure, double foulingFactor, double safetyFactor,
    double designSafetyFactor, double airFlowRate, double airInletTemperature, double airInletHumidity,
    double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature,
    double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate,
    double tCondensation, double capacity, double length, double height, double nRows, double nCircuits,
    int headerConfiguration, double percentualDehumidification,
    double* out_AIRFLOWRATE, double* out_AIRVELOCITY, double* out_AIRINLETTEMPERATURE,
    double* out_AIRINLETHUMIDITY, double* out_AIROUTLETTEMPERATURE, double* out_AIROUTLETHUMIDITY,
    double* out_AIRPRESSUREDROP, double* out_SHF, double* out_CONDENSEDWATER, double* out_FLUIDINLETTEMPERATURE,
    double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDSUPERHEATING, double* out_FLUIDSUBCOOLING,
    double* out_TEVAPORATIONORCONDENSATION, double* out_FLUIDFLOWRATE, double* out_FLUIDVELOCITY,
    double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, double* out_MAXCAPACITY, double* out_LENGTH,
    double* out_HEIGHT, double* out_NROWS, double* reservedResult, double* out_NCIRCUITS,
    double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, double* out_VOLUME, double* out_WEIGHT,
    double* out_AIRPRESSURE, double* out_HEADERPRESSUREDROP, double* out_AIRMASSFLOWRATE,
    double* out_FLUIDMASSFLOWRATE, double* out_INLETWATERONAIR, double* out_OUTLETWATERONAIR,
    double* out_REYNOLDSNUMBER, double* out_INLETVAPORFRACTION, int reservedFlag,
    double* out_FLUIDSPECIFICHEAT, double* out_FLUIDSPECIFICWEIGHT, double* out_FLUIDVISCOSITY,
    double* out_FLUIDCONDUCTIVITY, double minCapacity, double maxCapacity, double referenceAirTemperature,
    double referenceAirHumidity, double* USERDEFINEDFLUIDSPECIFICHEAT, double* USERDEFINEDFLUIDSPECIFICWEIGHT,
    double* USERDEFINEDFLUIDVISCOSITY, double* USERDEFINEDFLUIDCONDUCTIVITY);

/* The same with fluidFlowRate (m3/s) given (modes 1, 2): searches the fluid
   outlet temperature. */
COILAB_API int CoilVerify_FlowRateKnown(
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins,
    int fluid, double fluidSpecification, int headerValue1, int headerValue2, int fixedAirOutlet,
    int notUsedTubes, char* headerText, double airPressure, double foulingFactor, double safetyFactor,
    double designSafetyFactor, double airFlowRate, double airInletTemperature, double airInletHumidity,
    double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature,
    double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate,
    double tCondensation, double capacity, double length, double height, double nRows, double nCircuits,
    int headerConfiguration, double percentualDehumidification,
    double* out_AIRFLOWRATE, double* out_AIRVELOCITY, double* out_AIRINLETTEMPERATURE,
    double* out_AIRINLETHUMIDITY, double* out_AIROUTLETTEMPERATURE, double* out_AIROUTLETHUMIDITY,
    double* out_AIRPRESSUREDROP, double* out_SHF, double* out_CONDENSEDWATER, double* out_FLUIDINLETTEMPERATURE,
    double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDSUPERHEATING, double* out_FLUIDSUBCOOLING,
    double* out_TEVAPORATIONORCONDENSATION, double* out_FLUIDFLOWRATE, double* out_FLUIDVELOCITY,
    double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, double* out_MAXCAPACITY, double* out_LENGTH,
    double* out_HEIGHT, double* out_NROWS, double* reservedResult, double* out_NCIRCUITS,
    double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, double* out_VOLUME, double* out_WEIGHT,
    double* out_AIRPRESSURE, double* out_HEADERPRESSUREDROP, double* out_AIRMASSFLOWRATE,
    double* out_FLUIDMASSFLOWRATE, double* out_INLETWATERONAIR, double* out_OUTLETWATERONAIR,
    double* out_REYNOLDSNUMBER, double* out_INLETVAPORFRACTION, int reservedFlag,
    double* out_FLUIDSPECIFICHEAT, double* out_FLUIDSPECIFICWEIGHT, double* out_FLUIDVISCOSITY,
    double* out_FLUIDCONDUCTIVITY, double minCapacity, double maxCapacity, double referenceAirTemperature,
    double referenceAirHumidity, double* USERDEFINEDFLUIDSPECIFICHEAT, double* USERDEFINEDFLUIDSPECIFICWEIGHT,
    double* USERDEFINEDFLUIDVISCOSITY, double* USERDEFINEDFLUIDCONDUCTIVITY);

/* The later variants: another search schedule, no capacity bounds, the
   given height as the coil height. */
COILAB_API int NewCoilVerify_FlowRateUnknown(
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins,
    int fluid, double fluidSpecification, int headerValue1, int headerValue2, int fixedAirOutlet,
    int notUsedTubes, char* headerText, double airPressure, double foulingFactor, double safetyFactor,
    double designSafetyFactor, double airFlowRate, double airInletTemperature, double airInletHumidity,
    double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature,
    double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate,
    double tCondensation, double capacity, double length, double height, double nRows, double nCircuits,
    int headerConfiguration, double percentualDehumidification,
    double* out_AIRFLOWRATE, double* out_AIRVELOCITY, double* out_AIRINLETTEMPERATURE,
    double* out_AIRINLETHUMIDITY, double* out_AIROUTLETTEMPERATURE, double* out_AIROUTLETHUMIDITY,
    double* out_AIRPRESSUREDROP, double* out_SHF, double* out_CONDENSEDWATER, double* out_FLUIDINLETTEMPERATURE,
    double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDSUPERHEATING, double* out_FLUIDSUBCOOLING,
    double* out_TEVAPORATIONORCONDENSATION, double* out_FLUIDFLOWRATE, double* out_FLUIDVELOCITY,
    double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, double* out_MAXCAPACITY, double* out_LENGTH,
    double* out_HEIGHT, double* out_NROWS, double* reservedResult, double* out_NCIRCUITS,
    double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, double* out_VOLUME, double* out_WEIGHT,
    double* out_AIRPRESSURE, double* out_HEADERPRESSUREDROP, double* out_AIRMASSFLOWRATE,
    double* out_FLUIDMASSFLOWRATE, double* out_INLETWATERONAIR, double* out_OUTLETWATERONAIR,
    double* out_REYNOLDSNUMBER, double* out_INLETVAPORFRACTION, int reservedFlag,
    double* out_FLUIDSPECIFICHEAT, double* out_FLUIDSPECIFICWEIGHT, double* out_FLUIDVISCOSITY,
    double* out_FLUIDCONDUCTIVITY, double referenceAirTemperature, double referenceAirHumidity,
    double* USERDEFINEDFLUIDSPECIFICHEAT, double* USERDEFINEDFLUIDSPECIFICWEIGHT,
    double* USERDEFINEDFLUIDVISCOSITY, double* USERDEFINEDFLUIDCONDUCTIVITY);

COILAB_API int NewCoilVerify_FlowRateKnown(
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins,
    int fluid, double fluidSpecification, int headerValue1, int headerValue2, int fixedAirOutlet,
    int notUsedTubes, char* headerText, double airPressure, double foulingFactor, double safetyFactor,
    double designSafetyFactor, double airFlowRate, double airInletTemperature, double airInletHumidity,
    double airOutletTemperature, double fluidInletTemperature, double fluidOutletTemperature,
    double fluidSuperheating, double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate,
    double tCondensation, double capacity, double length, double height, double nRows, double nCircuits,
    int headerConfiguration, double percentualDehumidification,
    double* out_AIRFLOWRATE, double* out_AIRVELOCITY, double* out_AIRINLETTEMPERATURE,
    double* out_AIRINLETHUMIDITY, double* out_AIROUTLETTEMPERATURE, double* out_AIROUTLETHUMIDITY,
    double* out_AIRPRESSUREDROP, double* out_SHF, double* out_CONDENSEDWATER, double* out_FLUIDINLETTEMPERATURE,
    double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDSUPERHEATING, double* out_FLUIDSUBCOOLING,
    double* out_TEVAPORATIONORCONDENSATION, double* out_FLUIDFLOWRATE, double* out_FLUIDVELOCITY,
    double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, double* out_MAXCAPACITY, double* out_LENGTH,
    double* out_HEIGHT, double* out_NROWS, double* reservedResult, double* out_NCIRCUITS,
    double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, double* out_VOLUME, double* out_WEIGHT,
    double* out_AIRPRESSURE, double* out_HEADERPRESSUREDROP, double* out_AIRMASSFLOWRATE,
    double* out_FLUIDMASSFLOWRATE, double* out_INLETWATERONAIR, double* out_OUTLETWATERONAIR,
    double* out_REYNOLDSNUMBER, double* out_INLETVAPORFRACTION, int reservedFlag,
    double* out_FLUIDSPECIFICHEAT, double* out_FLUIDSPECIFICWEIGHT, double* out_FLUIDVISCOSITY,
    double* out_FLUIDCONDUCTIVITY, double referenceAirTemperature, double referenceAirHumidity,
    double* USERDEFINEDFLUIDSPECIFICHEAT, double* USERDEFINEDFLUIDSPECIFICWEIGHT,
    double* USERDEFINEDFLUIDVISCOSITY, double* USERDEFINEDFLUIDCONDUCTIVITY);

#ifdef __cplusplus
}
#endif

/* Availability, external dimensions and prices. */
#include "CoilabServices.h"

#endif /* COILAB_H */

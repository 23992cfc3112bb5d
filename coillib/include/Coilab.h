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
    /* Returned by the calculation entries when the coil's code cannot be
       written because a value does not fit its fixed-width field (tubes per
       row or rows above 99, length above 9999 mm, circuits above 999,
       utilized tubes above 3599, a negative value, a fin spacing that has no
       two-character field). The rating's results are written; no code
       text is handed out. */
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
   headerText may be null (empty header). Utilized tubes from 1000 to 3599
   keep their three-character field with a letter for the hundreds above
   nine: 1045 is written "A45", 1536 "F36"; up to 999 the field is "%03d". */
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
/* Utilized tubes at position 38; a letter in the hundreds place stands for
   10 and more ("A45" reads 1045). */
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

/* ---- Design step and circuit rules ----------------------------------------
 *
 * CoilProject chooses the rows and circuits of a coil of fixed face for a
 * duty: the air outlet target airOutletTemperature when capacity is 0, else
 * capacity (W). Admissible row counts are walked from few to many (only the
 * whole part of *nRows when it is not 0) and, within each, the circuit
 * counts that pass CheckCCC from 1 to GetMaxCCC (only *nCircuits when it is
 * not 0, then without the rule). Each candidate is rated at full capacity
 * (CoilVerify_FlowRateKnown for a water or brine coil with fluidFlowRate
 * given, else CoilVerify_FlowRateUnknown, with fixedAirOutlet, minCapacity
 * and maxCapacity as given); the first that meets the duty with a fluid
 * pressure drop not above maxAllowFluidPressureDrop is the design. When
 * every candidate that met the duty exceeded the pressure drop, the design
 * is the last such candidate of the first row count that met the duty.
 *
 * Arguments as those of the rating drivers, with circuitsType (1, 2 or 3),
 * maxAllowFluidPressureDrop (Pa) and designSafetyFactorOut (receives
 * safetyFactor) added, nRows and nCircuits read through pointers, and no
 * header pressure drop, air or fluid mass flow slots. Results as the rating
 * drivers' (units there): those of the last candidate rated, with
 * out_NROWS and out_NCIRCUITS the design and out_MAXCAPACITY its capacity.
 * Returns COILAB_OK, COILAB_NO_SOLUTION (no candidate met the duty) or
 * COILAB_DESIGN_TIMEOUT (the time limit of the calculation passed). */
COILAB_API int CoilProject(
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins,
    int fluid, double fluidSpecification, int headerValue1, int headerValue2, int fixedAirOutlet,
    int circuitsType, int notUsedTubes, char* headerText, double maxAllowFluidPressureDrop, double airPressure,
    double foulingFactor, double safetyFactor, double* designSafetyFactorOut, double airFlowRate,
    double airInletTemperature, double airInletHumidity, double airOutletTemperature,
    double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating,
    double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation,
    double capacity, double length, double height, double* nRows, double* nCircuits, int headerConfiguration,
    double percentualDehumidification,
    double* out_AIRFLOWRATE, double* out_AIRVELOCITY, double* out_AIRINLETTEMPERATURE,
    double* out_AIRINLETHUMIDITY, double* out_AIROUTLETTEMPERATURE, double* out_AIROUTLETHUMIDITY,
    double* out_AIRPRESSUREDROP, double* out_SHF, double* out_CONDENSEDWATER, double* out_FLUIDINLETTEMPERATURE,
    double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDSUPERHEATING, double* out_FLUIDSUBCOOLING,
    double* out_TEVAPORATIONORCONDENSATION, double* out_FLUIDFLOWRATE, double* out_FLUIDVELOCITY,
    double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, double* out_MAXCAPACITY, double* out_LENGTH,
    double* out_HEIGHT, double* out_NROWS, double* reservedResult, double* out_NCIRCUITS,
    double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, double* out_VOLUME, double* out_WEIGHT,
    double* out_AIRPRESSURE, double* out_INLETWATERONAIR, double* out_OUTLETWATERONAIR,
    double* out_REYNOLDSNUMBER, double* out_INLETVAPORFRACTION, int reservedFlag,
    double* out_FLUIDSPECIFICHEAT, double* out_FLUIDSPECIFICWEIGHT, double* out_FLUIDVISCOSITY,
    double* out_FLUIDCONDUCTIVITY, double minCapacity, double maxCapacity, double referenceAirTemperature,
    double referenceAirHumidity, double* USERDEFINEDFLUIDSPECIFICHEAT, double* USERDEFINEDFLUIDSPECIFICWEIGHT,
    double* USERDEFINEDFLUIDVISCOSITY, double* USERDEFINEDFLUIDCONDUCTIVITY);

/* CoilProject with the later rating variants: no minCapacity and
   maxCapacity, and COILAB_TIMEOUT when the time limit passed. */
COILAB_API int NewCoilProject(
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins,
    int fluid, double fluidSpecification, int headerValue1, int headerValue2, int fixedAirOutlet,
    int circuitsType, int notUsedTubes, char* headerText, double maxAllowFluidPressureDrop, double airPressure,
    double foulingFactor, double safetyFactor, double* designSafetyFactorOut, double airFlowRate,
    double airInletTemperature, double airInletHumidity, double airOutletTemperature,
    double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating,
    double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation,
    double capacity, double length, double height, double* nRows, double* nCircuits, int headerConfiguration,
    double percentualDehumidification,
    double* out_AIRFLOWRATE, double* out_AIRVELOCITY, double* out_AIRINLETTEMPERATURE,
    double* out_AIRINLETHUMIDITY, double* out_AIROUTLETTEMPERATURE, double* out_AIROUTLETHUMIDITY,
    double* out_AIRPRESSUREDROP, double* out_SHF, double* out_CONDENSEDWATER, double* out_FLUIDINLETTEMPERATURE,
    double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDSUPERHEATING, double* out_FLUIDSUBCOOLING,
    double* out_TEVAPORATIONORCONDENSATION, double* out_FLUIDFLOWRATE, double* out_FLUIDVELOCITY,
    double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, double* out_MAXCAPACITY, double* out_LENGTH,
    double* out_HEIGHT, double* out_NROWS, double* reservedResult, double* out_NCIRCUITS,
    double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, double* out_VOLUME, double* out_WEIGHT,
    double* out_AIRPRESSURE, double* out_INLETWATERONAIR, double* out_OUTLETWATERONAIR,
    double* out_REYNOLDSNUMBER, double* out_INLETVAPORFRACTION, int reservedFlag,
    double* out_FLUIDSPECIFICHEAT, double* out_FLUIDSPECIFICWEIGHT, double* out_FLUIDVISCOSITY,
    double* out_FLUIDCONDUCTIVITY, double referenceAirTemperature, double referenceAirHumidity,
    double* USERDEFINEDFLUIDSPECIFICHEAT, double* USERDEFINEDFLUIDSPECIFICWEIGHT,
    double* USERDEFINEDFLUIDVISCOSITY, double* USERDEFINEDFLUIDCONDUCTIVITY);

/* Circuit rule of the design: splits rows x tubesPerRow tubes into
   `circuits` circuits of base tubes (even for circuitFactor 1, odd for 3)
   or two more, writes the tubes so used to utilizedTubes (may be null) and
   returns 0 when the circuits match a tubes-per-circuit length of the mode
   and fluid (water, brine, condenser or evaporator list), -1 when not:
   also for more than 96 circuits and for long circuits whose base is below
   6 (modes 3, 4) or 3 tubes. Lengths 5 and 7 count only with oddAllowed;
   lengths below two tubes per started group of four rows never count. */
COILAB_API int CheckCCC(int mode, int fluid, double rows, double circuits, double circuitFactor,
                        double tubesPerRow, int oddAllowed, double* utilizedTubes);
/* The rule of the run-around recovery: one list of lengths for every mode,
   no least length per row group, odd circuits counted cut down. */
COILAB_API int CheckCCCRecovery(int mode, double rows, double circuits, double circuitFactor,
                                double tubesPerRow, int oddAllowed, double* utilizedTubes);
/* Largest circuit count: rows x tubesPerRow over two tubes per started
   group of four rows, rounded to a whole count. */
COILAB_API double GetMaxCCC(double rows, double tubesPerRow);
/* Circuit factor of a circuit type: 1.0 for 1 and 3, 3.0 for 2, else 0.0. */
COILAB_API double GetX(int circuitsType);
/* The largest number of tube rows: 24. */
COILAB_API int MaxRank(void);
/* 1 for the row counts the design tries (1 to 6, 8, 10, 12, 16, 20, 24),
   else 0. */
COILAB_API int SimpleRank(int nRows);

/* ---- Calculation entries ---------------------------------------------------
 *
 * DLLv3 to DLLv10 rate (or design, then rate) one finned coil. Each later
 * version is the one before with arguments added; DLLv5 is the one the
 * product programs call. Inputs by value, results through pointers to the
 * caller's variables; out_CODE and out_FLUIDNAME receive library texts
 * (release them with CoilabFree). Argument groups, numbered as in DLLv5:
 *
 *  1-6   COILAB_ENTRY_INPUTS_1_6: mode (1 heating, 2 cooling with water or
 *        brine, 3 condenser, 4 evaporator), geometry, tubesType, finSpacing
 *        (21: freeFinSpacing in mm), freeFinSpacing, finType.
 *  7-36  COILAB_ENTRY_INPUTS_7_36: turboFins, fluid (water/brine 1..12 in
 *        modes 1, 2, refrigerant 1..14 in modes 3, 4), fluidSpecification
 *        (% or grade), headerValue1, headerValue2, circuitsType (3: circuits
 *        in nCircuits), notUsedTubes, maxAllowFluidPressureDrop (Pa, for the
 *        design), amsl (m), foulingFactor, safetyFactor, airFlowRate (m3/s;
 *        0 = from airVelocity), airVelocity (m/s), airInletTemperature (°C),
 *        airInletHumidity (0..1), airOutletTemperature (°C; 0 = none; the
 *        target of the searches and the design), fluidInletTemperature,
 *        fluidOutletTemperature (°C; 0 = not given), fluidSuperheating,
 *        fluidSubcooling (K), tEvaporationOrCondensation (°C), fluidFlowRate
 *        (m3/s; 0 = unknown), tCondensation (°C, evaporators), capacity (W;
 *        0 = none), length, height (mm), nRows (0 = design), nCircuits
 *        (0 = design or circuit search), headerConfiguration (0, 1, 2),
 *        percentualDehumidification (0..1).
 * 37-73  COILAB_ENTRY_RESULTS_37_73: results in the units of the rating
 *        drivers (above), out_NOMINALCAPACITY and out_MAXCAPACITY in W,
 *        out_AIRPRESSURE in Pa, out_CODE the coil code, out_FLUIDNAME the
 *        fluid's name, out_EVAPORATIONORCONDENSATIONPRESSURE the saturation
 *        pressure in kPa (modes 3, 4).
 * 74-83  COILAB_ENTRY_ARGUMENTS_74_83: AIRPROPERTIES (0 inlet air, 1 dry air
 *        at 15 °C, 2 dry air at 21 °C: the state of the air flow),
 *        USERDEFINEDFLUIDNAME (not read), the four properties of the
 *        user-defined fluid 10 (J/(kg K), kg/m3, Pa s, W/(m K)), inverse (1
 *        one calculation; 999 the same with the design step even when nRows
 *        is given; 4 the largest safetyFactor, on a 0.01 grid from the
 *        given one, that still reaches airOutletTemperature; 2 / 3 the
 *        fluidOutletTemperature / fluidFlowRate, and the circuits when
 *        nCircuits is 0, at which the air leaves at airOutletTemperature),
 *        Timeout (ms; 0 or less: no limit), out_REYNOLDSNUMBER, out_WARNINGS
 *        (2: refrigerant pressure drop above 20 % (mode 3) or 40 % (mode 4)
 *        of the saturation pressure).
 * 84-87  COILAB_ENTRY_RESULTS_84_87: properties of the water or brine.
 *
 * Result codes: COILAB_OK or one of the codes above, the first failure
 * (first of all COILAB_BAD_INVERSE, with nothing written). Input rules run
 * only on request (checkInput); every table index is checked whatever the
 * inputs. After a calculation every result variable is written (0 where
 * the calculation gives no value); texts are handed out when a coil code
 * was made, also when a search failed after making it. A null result
 * pointer is skipped. The time limit bounds the call (the dry-coil run of
 * DLLv6 and later has its own), and a search it cuts returns
 * COILAB_TIMEOUT. */

#define COILAB_ENTRY_INPUTS_1_6 \
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType

#define COILAB_ENTRY_INPUTS_7_36 \
    int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2, \
    int circuitsType, int notUsedTubes, double maxAllowFluidPressureDrop, double amsl, double foulingFactor, \
    double safetyFactor, double airFlowRate, double airVelocity, double airInletTemperature, \
    double airInletHumidity, double airOutletTemperature, double fluidInletTemperature, \
    double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling, \
    double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, \
    double length, double height, double nRows, double nCircuits, int headerConfiguration, \
    double percentualDehumidification

#define COILAB_ENTRY_RESULTS_37_73 \
    double* out_AIRFLOWRATE, double* out_AIRVELOCITY, double* out_AIRINLETTEMPERATURE, \
    double* out_AIRINLETHUMIDITY, double* out_AIROUTLETTEMPERATURE, double* out_AIROUTLETHUMIDITY, \
    double* out_AIRPRESSUREDROP, double* out_SHF, double* out_CONDENSEDWATER, \
    double* out_FLUIDINLETTEMPERATURE, double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDSUPERHEATING, \
    double* out_FLUIDSUBCOOLING, double* out_TEVAPORATIONORCONDENSATION, double* out_FLUIDFLOWRATE, \
    double* out_FLUIDVELOCITY, double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, \
    double* out_MAXCAPACITY, double* out_LENGTH, double* out_HEIGHT, double* out_NROWS, \
    double* out_NCIRCUITS, double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, double* out_VOLUME, \
    double* out_WEIGHT, double* out_AIRPRESSURE, double* out_HEADERPRESSUREDROP, \
    double* out_AIRMASSFLOWRATE, double* out_FLUIDMASSFLOWRATE, double* out_INLETWATERONAIR, \
    double* out_OUTLETWATERONAIR, double* out_INLETVAPORFRACTION, char** out_CODE, char** out_FLUIDNAME, \
    double* out_EVAPORATIONORCONDENSATIONPRESSURE

#define COILAB_ENTRY_ARGUMENTS_74_83 \
    double AIRPROPERTIES, const char* USERDEFINEDFLUIDNAME, double USERDEFINEDFLUIDSPECIFICHEAT, \
    double USERDEFINEDFLUIDSPECIFICWEIGHT, double USERDEFINEDFLUIDVISCOSITY, \
    double USERDEFINEDFLUIDCONDUCTIVITY, int inverse, int Timeout, double* out_REYNOLDSNUMBER, \
    int* out_WARNINGS

#define COILAB_ENTRY_RESULTS_84_87 \
    double* out_FLUIDSPECIFICHEAT, double* out_FLUIDSPECIFICWEIGHT, double* out_FLUIDVISCOSITY, \
    double* out_FLUIDCONDUCTIVITY

/* Arguments 1-83; never checks the inputs. */
COILAB_API int DLLv3(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83);
/* Arguments 1-87; never checks the inputs. */
COILAB_API int DLLv4(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87);
/* The 88 arguments of the product programs: checkInput non-zero runs the
   input rules first. */
COILAB_API int DLLv5(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87, int checkInput);
/* dryAirPressureDropRequest non-zero: after a successful calculation
   *dryAirPressureDrop receives the air pressure drop (Pa) of the coil with
   dry air (the calculation's own when airInletHumidity is 0, else that of
   a second calculation of the calculated rows and circuits with dry air,
   no capacity and, for inverse 1, no air outlet target), -1.0 when that
   calculation fails. dryAirPressureDrop is written on request only. */
COILAB_API int DLLv6(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87, int checkInput,
                     int dryAirPressureDropRequest, double* dryAirPressureDrop);
/* minCapacity, maxCapacity (W; 0 = none): capacity bounds of the rating
   (COILAB_BELOW_MIN_CAPACITY, COILAB_ABOVE_MAX_CAPACITY). */
COILAB_API int DLLv7(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87, int checkInput,
                     int dryAirPressureDropRequest, double* dryAirPressureDrop, double minCapacity,
                     double maxCapacity);
/* rippleEdgeFins (argument 7, before turboFins): the ripple-edge fin
   switch of the coil code. */
COILAB_API int DLLv8(COILAB_ENTRY_INPUTS_1_6, int rippleEdgeFins, COILAB_ENTRY_INPUTS_7_36,
                     COILAB_ENTRY_RESULTS_37_73, COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87,
                     int checkInput, int dryAirPressureDropRequest, double* dryAirPressureDrop,
                     double minCapacity, double maxCapacity);
/* Three integers that are not read. */
COILAB_API int DLLv9(COILAB_ENTRY_INPUTS_1_6, int rippleEdgeFins, COILAB_ENTRY_INPUTS_7_36,
                     COILAB_ENTRY_RESULTS_37_73, COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87,
                     int checkInput, int dryAirPressureDropRequest, double* dryAirPressureDrop,
                     double minCapacity, double maxCapacity, int reserved1, int reserved2, int reserved3);
/* availabilityRequest non-zero: after a successful calculation
   *availability receives the verdict of Calculate (services) for the coil
   code, its tubes per row, rows, length, fin type and spacing and weight:
   1 available, 0 not, -1 unknown code prefix. Written on request only. */
COILAB_API int DLLv10(COILAB_ENTRY_INPUTS_1_6, int rippleEdgeFins, COILAB_ENTRY_INPUTS_7_36,
                      COILAB_ENTRY_RESULTS_37_73, COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87,
                      int checkInput, int dryAirPressureDropRequest, double* dryAirPressureDrop,
                      double minCapacity, double maxCapacity, int reserved1, int reserved2, int reserved3,
                      int availabilityRequest, int* availability);

/* One calculation run of the entries, on the caller's input variables:
   the 37 inputs (DLLv8 order, rippleEdgeFins seventh) through pointers,
   the results 37-73, pointers to AIRPROPERTIES, USERDEFINEDFLUIDNAME (not
   read) and the four user-defined fluid properties, out_REYNOLDSNUMBER,
   out_WARNINGS, results 84-87, then inverse (999 forces the design step),
   checkInput, doNotUseStrings (non-zero: no code and fluid name; out_CODE
   and out_FLUIDNAME are then not used), minCapacity and maxCapacity. The
   run writes back the height rounded to whole tube pitches and the air
   flow derived from airVelocity; after a successful run in modes 1 and 2
   the user-defined property variables receive the properties of the fluid
   used. It arms no time limit. A null input pointer reads as 0. */
COILAB_API int DLLvBase(
    int* mode, int* geometry, int* tubesType, int* finSpacing, double* freeFinSpacing, int* finType,
    int* rippleEdgeFins, int* turboFins, int* fluid, double* fluidSpecification, int* headerValue1,
    int* headerValue2, int* circuitsType, int* notUsedTubes, double* maxAllowFluidPressureDrop, double* amsl,
    double* foulingFactor, double* safetyFactor, double* airFlowRate, double* airVelocity,
    double* airInletTemperature, double* airInletHumidity, double* airOutletTemperature,
    double* fluidInletTemperature, double* fluidOutletTemperature, double* fluidSuperheating,
    double* fluidSubcooling, double* tEvaporationOrCondensation, double* fluidFlowRate, double* tCondensation,
    double* capacity, double* length, double* height, double* nRows, double* nCircuits,
    int* headerConfiguration, double* percentualDehumidification, COILAB_ENTRY_RESULTS_37_73,
    double* AIRPROPERTIES, const char** USERDEFINEDFLUIDNAME, double* USERDEFINEDFLUIDSPECIFICHEAT,
    double* USERDEFINEDFLUIDSPECIFICWEIGHT, double* USERDEFINEDFLUIDVISCOSITY,
    double* USERDEFINEDFLUIDCONDUCTIVITY, double* out_REYNOLDSNUMBER, int* out_WARNINGS,
    COILAB_ENTRY_RESULTS_84_87, int inverse, int checkInput, int doNotUseStrings, double minCapacity,
    double maxCapacity);

/* ---- Preset and record front ends -----------------------------------------
 *
 * FA_DLLv5 rates one of 14 preset coils (model 1..14, all on geometry 2)
 * for heating (mode 1) or cooling (mode 2) at 50 m, with the air flow
 * stated for dry air at 21 °C (airFlowRate 0: 2.5 m/s over the coil face),
 * an inlet humidity that falls from 0.94 below 6 °C to 0.2 from 43 °C, no
 * input checking and a time limit of 10 s. The five pointers receive the
 * air outlet temperature (°C), fluid outlet temperature (°C), fluid flow
 * (m3/s), fluid pressure drop (Pa) and nominal capacity (W). Returns
 * COILAB_BAD_MODE (mode not 1 or 2) or COILAB_BAD_GEOMETRY (unknown
 * model) before any calculation, else the code of DLLv5. */
COILAB_API int FA_DLLv5(int model, int mode, int fluid, double fluidSpecification, double airFlowRate,
                        double airInletTemperature, double fluidInletTemperature, double fluidOutletTemperature,
                        double fluidFlowRate, double* outAirOutletTemperature, double* outFluidOutletTemperature,
                        double* outFluidFlowRate, double* outFluidPressureDrop, double* outNominalCapacity);

/* The DLLv5 arguments as four records, for clients in other languages. The
   records are packed to 4 bytes (a double may follow an int directly);
   in fields are read, out fields written. */
#pragma pack(push, 4)

typedef struct VBA_CoilData {               /* 144 bytes */
    int geometry;                           /*   0 in */
    int tubesType;                          /*   4 in */
    int finSpacing;                         /*   8 in */
    double freeFinSpacing;                  /*  12 in */
    int finType;                            /*  20 in */
    int turboFins;                          /*  24 in */
    int headerValue1;                       /*  28 in */
    int headerValue2;                       /*  32 in */
    int circuitsType;                       /*  36 in */
    int notUsedTubes;                       /*  40 in */
    double length;                          /*  44 in */
    double height;                          /*  52 in */
    double nRows;                           /*  60 in */
    double nCircuits;                       /*  68 in */
    int headerConfiguration;                /*  76 in */
    double out_LENGTH;                      /*  80 out */
    double out_HEIGHT;                      /*  88 out */
    double out_NROWS;                       /*  96 out */
    double out_NCIRCUITS;                   /* 104 out */
    double out_PRIMARYSURFACE;              /* 112 out */
    double out_SECONDARYSURFACE;            /* 120 out */
    double out_VOLUME;                      /* 128 out */
    double out_WEIGHT;                      /* 136 out */
} VBA_CoilData;

typedef struct VBA_GeneralData {            /* 116 bytes */
    int mode;                               /*   0 in */
    int fluid;                              /*   4 in */
    double fluidSpecification;              /*   8 in */
    double maxAllowFluidPressureDrop;       /*  16 in */
    double amsl;                            /*  24 in */
    double foulingFactor;                   /*  32 in */
    double safetyFactor;                    /*  40 in */
    double capacity;                        /*  48 in */
    double percentualDehumidification;      /*  56 in */
    double AIRPROPERTIES;                   /*  64 in */
    int inverse;                            /*  72 in */
    int Timeout;                            /*  76 in */
    int checkInput;                         /*  80 in */
    int reserved;                           /*  84 not read */
    double out_SHF;                         /*  88 out */
    double out_NOMINALCAPACITY;             /*  96 out */
    double out_MAXCAPACITY;                 /* 104 out */
    int out_WARNINGS;                       /* 112 out */
} VBA_GeneralData;

typedef struct VBA_AirData {                /* 144 bytes */
    double airFlowRate;                     /*   0 in */
    double airVelocity;                     /*   8 in */
    double airInletTemperature;             /*  16 in */
    double airInletHumidity;                /*  24 in */
    double airOutletTemperature;            /*  32 in */
    double out_AIRFLOWRATE;                 /*  40 out */
    double out_AIRVELOCITY;                 /*  48 out */
    double out_AIRINLETTEMPERATURE;         /*  56 out */
    double out_AIRINLETHUMIDITY;            /*  64 out */
    double out_AIROUTLETTEMPERATURE;        /*  72 out */
    double out_AIROUTLETHUMIDITY;           /*  80 out */
    double out_AIRPRESSUREDROP;             /*  88 out */
    double out_CONDENSEDWATER;              /*  96 out */
    double out_AIRPRESSURE;                 /* 104 out */
    double out_HEADERPRESSUREDROP;          /* 112 out */
    double out_AIRMASSFLOWRATE;             /* 120 out */
    double out_INLETWATERONAIR;             /* 128 out */
    double out_OUTLETWATERONAIR;            /* 136 out */
} VBA_AirData;

typedef struct VBA_FluidData {              /* 220 bytes */
    double fluidInletTemperature;           /*   0 in */
    double fluidOutletTemperature;          /*   8 in */
    double fluidSuperheating;               /*  16 in */
    double fluidSubcooling;                 /*  24 in */
    double tEvaporationOrCondensation;      /*  32 in */
    double fluidFlowRate;                   /*  40 in */
    double tCondensation;                   /*  48 in */
    int USERDEFINEDFLUIDNAME;               /*  56 not read */
    double USERDEFINEDFLUIDSPECIFICHEAT;    /*  60 in */
    double USERDEFINEDFLUIDSPECIFICWEIGHT;  /*  68 in */
    double USERDEFINEDFLUIDVISCOSITY;       /*  76 in */
    double USERDEFINEDFLUIDCONDUCTIVITY;    /*  84 in */
    double out_FLUIDINLETTEMPERATURE;       /*  92 out */
    double out_FLUIDOUTLETTEMPERATURE;      /* 100 out */
    double out_FLUIDSUPERHEATING;           /* 108 out */
    double out_FLUIDSUBCOOLING;             /* 116 out */
    double out_TEVAPORATIONORCONDENSATION;  /* 124 out */
    double out_FLUIDFLOWRATE;               /* 132 out */
    double out_FLUIDVELOCITY;               /* 140 out */
    double out_FLUIDPRESSUREDROP;           /* 148 out */
    double out_FLUIDMASSFLOWRATE;           /* 156 out */
    double out_EVAPORATIONORCONDENSATIONPRESSURE; /* 164 out */
    double out_FLUIDSPECIFICHEAT;           /* 172 out */
    double out_FLUIDSPECIFICWEIGHT;         /* 180 out */
    double out_FLUIDVISCOSITY;              /* 188 out */
    double out_FLUIDCONDUCTIVITY;           /* 196 out */
    double out_REYNOLDSNUMBER;              /* 204 out */
    double out_INLETVAPORFRACTION;          /* 212 out */
} VBA_FluidData;

#pragma pack(pop)

/* DLLv5 with its arguments read from and its results written to the four
   records (none may be null). codeText and fluidName receive library texts
   (release them with CoilabFree) when the calculation made them; otherwise
   the caller's text variables are left as they were. Returns DLLv5's code. */
COILAB_API int VBA_DLLv5(VBA_CoilData* coil, VBA_GeneralData* general, VBA_AirData* air, VBA_FluidData* fluid,
                         char** codeText, char** fluidName);

/* Writes 1.0 into first and 2.0 into second and returns 1. */
COILAB_API int OO_DLLv5(double* first, double* second);

#ifdef __cplusplus
}
#endif

/* Availability, external dimensions and prices. */
#include "CoilabServices.h"

#endif /* COILAB_H */

/*
 * Coilab services: availability of a coil, its external dimensions and its
 * price, as plain C exports of libCoilab.so. The conventions of Coilab.h
 * apply (texts released with CoilabFree, the caller's floating-point
 * environment given back unchanged, numbers with a decimal point).
 */
#ifndef COILAB_SERVICES_H
#define COILAB_SERVICES_H

#include "Coilab.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Availability --------------------------------------------------------
 *
 * A coil is checked against three availability classes, six criteria each:
 * 1 class offered for the code prefix, 2 rows, 3 fin spacing for the fin
 * type, 4 tubes per row, 5 length (with the size limits of class 3),
 * 6 weight.
 */

enum AvailabilityStatus {
    AVAILABILITY_PASS = 300,
    AVAILABILITY_REMARK = 200, /* passes with a remark */
    AVAILABILITY_FAIL = 100
};

/* Result of one criterion of one class. */
typedef struct AvailabilityElement {
    unsigned char passed; /* 1 when the criterion passed outright */
    int status;           /* enum AvailabilityStatus */
} AvailabilityElement;

/* The 18 results, class-major: elements[(class - 1) * 6 + criterion - 1]. */
typedef struct Availability {
    AvailabilityElement elements[18];
} Availability;

/* Availability verdict of a coil: 1 when it can be built in at least one
   class, 0 in none, -1 when the code begins with none of the known code
   prefixes (null or shorter than seven characters included).
   finSpacing is the fin spacing code 1..25 (21: freeFinSpacing in mm is
   used); weight in kg. */
COILAB_API int Calculate(const char* code, int tubesForRow, int nRows, double length, int finType,
                         int finSpacing, double freeFinSpacing, double weight);

/* Calculate, also giving the result of every criterion through detail
   (which may be null). detail is not written when the result is -1. */
COILAB_API int CalculateDetail(const char* code, int tubesForRow, int nRows, double length,
                               int finType, int finSpacing, double freeFinSpacing, double weight,
                               Availability* detail);

/* ---- External dimensions -------------------------------------------------
 *
 * Value inputs: mode (1 heating water, 2 cooling water, 3 condenser,
 * 4 evaporator), geometry, tubesType, headerValue1 (refrigerant connection
 * size; -1 or 10 automatic; below -1000 it carries a tube wall of
 * (-headerValue1 - 1000) / 100000 m and counts as -1), headerValue2 (water
 * header size, or second refrigerant connection; -1 automatic, for water
 * also 13), fluidInletTemperature (C), length (mm), tubesForRow, nRows,
 * nCircuits, standardHeader (1: standard water header arrangement).
 *
 * Results in mm unless stated, written through the caller's pointers (a null
 * pointer skips its result), in this order:
 *   standard: overallDepth, depthMargin2, rowSpan, depthMargin1,
 *     overallHeight, heightMargin, finnedHeight, connectionOffset2,
 *     connectionGap, connectionOffset1, overallLength, endAllowance,
 *     finnedLength, connectionStub, headerSideLength, headerClearance,
 *     headerDiameter, headerSpan, lengthSections, connectionDiameter1,
 *     connectionDiameter2, tubePitch (m);
 *   _Fast: overallDepth, depthMargin2, rowSpan, depthMargin1,
 *     overallHeight, heightMargin1, heightMargin2, finnedHeight,
 *     connectionOffset2, connectionGap, connectionOffset1, overallLength,
 *     endAllowance, finnedLength, connectionStub, headerSideLength,
 *     headerClearance, headerDiameter, headerSpan, lengthSections,
 *     connectionDiameter1, connectionDiameter2, tubePitch (m), extraMargin,
 *     roundedRows.
 * The connection diameters are written for modes 3 and 4 only.
 *
 * Index text (a library text): "C" (mode 3), "E" (mode 4) or "W", then "1"
 * for a standard header, "2" for modes 3 and 4 or when the headers fit the
 * finned height, else "3". Header text (code entries, water coils): the
 * header size of the code with an inch mark, or "7". Both texts are at most
 * 499 characters; the caller releases them with CoilabFree.
 *
 * Result codes: 0; -1 code not recognised (shorter than 45 characters, or
 * than 50 for a condenser or evaporator; unknown tube; header field not
 * recognised); -2 a text cannot be allocated (the dimensions are written);
 * COILAB_NO_DIMENSION_DATA (1043) from the _Fast entries with an index text
 * when the geometry is not 1 to 4 (nothing written); and, with nothing
 * written: COILAB_BAD_MODE (mode not 1..4), COILAB_BAD_CIRCUITS (fewer than
 * one circuit), COILAB_BAD_HEADER_VALUE1 / COILAB_BAD_HEADER_VALUE2 (a size
 * outside the header tables).
 */

COILAB_API int CoilGetExternalDimensions_FromValues(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2,
    double fluidInletTemperature, double length, double tubesForRow, double nRows, double nCircuits,
    int standardHeader, char** indexText,
    double* overallDepth, double* depthMargin2, double* rowSpan, double* depthMargin1,
    double* overallHeight, double* heightMargin, double* finnedHeight, double* connectionOffset2,
    double* connectionGap, double* connectionOffset1, double* overallLength, double* endAllowance,
    double* finnedLength, double* connectionStub, double* headerSideLength, double* headerClearance,
    double* headerDiameter, double* headerSpan, double* lengthSections, double* connectionDiameter1,
    double* connectionDiameter2);

COILAB_API int CoilGetExternalDimensions_FromValues_Fast(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2,
    double fluidInletTemperature, double length, double tubesForRow, double nRows, double nCircuits,
    int standardHeader, char** indexText,
    double* overallDepth, double* depthMargin2, double* rowSpan, double* depthMargin1,
    double* overallHeight, double* heightMargin1, double* heightMargin2, double* finnedHeight,
    double* connectionOffset2, double* connectionGap, double* connectionOffset1,
    double* overallLength, double* endAllowance, double* finnedLength, double* connectionStub,
    double* headerSideLength, double* headerClearance, double* headerDiameter, double* headerSpan,
    double* lengthSections, double* connectionDiameter1, double* connectionDiameter2,
    double* extraMargin, int* roundedRows);

COILAB_API int CoilGetExternalDimensions_FromValues_NoIndex(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2,
    double fluidInletTemperature, double length, double tubesForRow, double nRows, double nCircuits,
    int standardHeader,
    double* overallDepth, double* depthMargin2, double* rowSpan, double* depthMargin1,
    double* overallHeight, double* heightMargin, double* finnedHeight, double* connectionOffset2,
    double* connectionGap, double* connectionOffset1, double* overallLength, double* endAllowance,
    double* finnedLength, double* connectionStub, double* headerSideLength, double* headerClearance,
    double* headerDiameter, double* headerSpan, double* lengthSections, double* connectionDiameter1,
    double* connectionDiameter2, double* tubePitch);

/* standardHeader is accepted and not used. */
COILAB_API int CoilGetExternalDimensions_FromValues_NoIndex_Fast(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2,
    double fluidInletTemperature, double length, double tubesForRow, double nRows, double nCircuits,
    int standardHeader,
    double* overallDepth, double* depthMargin2, double* rowSpan, double* depthMargin1,
    double* overallHeight, double* heightMargin1, double* heightMargin2, double* finnedHeight,
    double* connectionOffset2, double* connectionGap, double* connectionOffset1,
    double* overallLength, double* endAllowance, double* finnedLength, double* connectionStub,
    double* headerSideLength, double* headerClearance, double* headerDiameter, double* headerSpan,
    double* lengthSections, double* connectionDiameter1, double* connectionDiameter2,
    double* tubePitch, double* extraMargin, int* roundedRows);

/* The coil's quantities are read from its code; the header text follows
   headerDiameter. */
COILAB_API int CoilGetExternalDimensions_FromString(
    const char* code, double fluidInletTemperature, int standardHeader, char** indexText,
    double* overallDepth, double* depthMargin2, double* rowSpan, double* depthMargin1,
    double* overallHeight, double* heightMargin, double* finnedHeight, double* connectionOffset2,
    double* connectionGap, double* connectionOffset1, double* overallLength, double* endAllowance,
    double* finnedLength, double* connectionStub, double* headerSideLength, double* headerClearance,
    double* headerDiameter, char** headerText, double* headerSpan, double* lengthSections,
    double* connectionDiameter1, double* connectionDiameter2);

/* As above with the _Fast calculation; water headers "3/8" to "4" only. */
COILAB_API int CoilGetExternalDimensions_FromString_Fast(
    const char* code, double fluidInletTemperature, int standardHeader, char** indexText,
    double* overallDepth, double* depthMargin2, double* rowSpan, double* depthMargin1,
    double* overallHeight, double* heightMargin1, double* heightMargin2, double* finnedHeight,
    double* connectionOffset2, double* connectionGap, double* connectionOffset1,
    double* overallLength, double* endAllowance, double* finnedLength, double* connectionStub,
    double* headerSideLength, double* headerClearance, double* headerDiameter, char** headerText,
    double* headerSpan, double* lengthSections, double* connectionDiameter1,
    double* connectionDiameter2, double* extraMargin, int* roundedRows);

/* ---- Price ----------------------------------------------------------------
 *
 * The price settings of the process, read by every Price call. Defaults:
 * element method, qty up to ten, labourFactor = materialFactor = totalFactor
 * = 1, setupHours = fixedCost = 0, extraSheet 0, productionSite 0,
 * hourSurcharge 0.
 */
typedef struct PriceSettings {
    int priceMethod;        /* 1 article method, else element method */
    int allowQtyAboveTen;   /* element method: non-zero accepts qty above 10 */
    double labourFactor;    /* element method: labour cost and hours */
    double materialFactor;  /* element method: material cost */
    double totalFactor;     /* element method: subtotal */
    double setupHours;      /* element method: setup hours of one order */
    double fixedCost;       /* element method: fixed amount of one order */
    int extraSheet;         /* article method: 1 adds one sheet */
    int productionSite;     /* article method: 1 second site, else first */
    double hourSurcharge;   /* article method: amount per labour hour */
} PriceSettings;

/* Copies the settings (null is ignored). */
COILAB_API void SetPriceSettings(const PriceSettings* settings);
COILAB_API void GetPriceSettings(PriceSettings* settings);

/* Price of one coil of the order: code, headerMaterial (1 copper, 2 steel;
   the low 16 bits are read), frameType (frame sheet, "LZ150",
   "AISI304.150", ...), qty coils ordered, price list (year, edition):
   (2010, 4), (2010, 10), (2010, 12), (2011, 1), (2011, 7), (2011, 8),
   (2012, 4), or (-1, -1) for the newest.
   Returns the price (>= 0), or -1 input refused, -2 no memory, -3 an element
   or price missing; on a failure *message receives a library text saying
   why (not with -2 when that text itself cannot be made). hours receives
   the labour hours of one coil after a successful element-method price.
   message and hours may be null. */
COILAB_API double Price(const char* code, int headerMaterial, const char* frameType, int qty,
                        int year, int edition, char** message, double* hours);

/* ---- Run-around heat recovery ---------------------------------------------
 *
 * A loop of finned water or brine coils joined by one fluid circuit: the
 * coils of group 1 sit in one air stream, those of group 0 in the other, and
 * the fluid leaving all coils of one group mixes and enters every coil of
 * the other. The run finds the fluid temperatures at which the heat one
 * group takes from its air equals the heat the other group gives to its air
 * (within 0.1 %), and by the recovery type the circuits or the loop flow.
 *
 * Inputs (per-coil arrays hold coilCount entries, coil i at index i):
 *   group1Heats     not 0: group 1 heats its air and group 0 cools it;
 *                   0: the other way round
 *   coilCount       2 .. 100
 *   recoveryType    0 circuits searched for the largest capacity, loop flow
 *                   at the pressure drop limit (nCircuits must be 0);
 *                   1 the smallest circuits within the limit, loop flow
 *                   given (nCircuits must be 0); 2 circuits given, loop flow
 *                   at the limit; 3 circuits and loop flow given; 4 as 0
 *                   whatever nCircuits holds
 *   fluid           1 .. 11 but 6, with fluidSpecification as in DLLv5
 *   amsl            altitude in m (-500 .. 7000, or the altitude + 10^9)
 *   coilGroup       1 or 0
 *   geometry        2, 3 or 20;  finSpacing  fin spacing code
 *   nCircuits       given for types 2, 3; written back for 0, 1 and 4
 *   foulingFactor, safetyFactor (0 <= value < 1)
 *   airFlowRate     m3/s;  airInletTemperature C;  airInletHumidity 0..1
 *   loopFlowRate    fluid flow of the whole loop, m3/s (types 1 and 3)
 *   lengthIsOverall not 0: length is the overall length, the headers' share
 *                   is taken off;  length, height  mm;  nRows  1 .. 24
 *   maxAllowFluidPressureDrop  Pa, 20 000 .. 200 000
 *   airProperties, userDefinedFluidName (not read) and the four properties
 *                   of the user-defined fluid 10 as in DLLv5
 *   timeoutMilliseconds  time limit of each coil calculation (0: none)
 *   recoveryTimeout time limit of the whole run in ms (0: none)
 *
 * Results: COILAB_RECOVERY_RESULT_ARRAYS, 32 arrays of coilCount doubles
 * with each coil's result of that name (units as in DLLv5); a null array is
 * skipped, and a value the run does not write keeps the caller's.
 */

enum RecoveryResultCode {
    /* Input rules, in the order they are tested. */
    RECOVERY_TOO_FEW_COILS = 1,       /* coilCount below 2 */
    RECOVERY_TOO_MANY_COILS = 23,     /* coilCount above 100 */
    RECOVERY_BAD_TIMEOUT = 20,        /* recoveryTimeout below 0 */
    RECOVERY_BAD_TYPE = 25,           /* recoveryType outside 0..4 */
    RECOVERY_BAD_COIL_GROUP = 3,
    RECOVERY_NO_GROUP1_COIL = 4,
    RECOVERY_NO_GROUP0_COIL = 2,
    RECOVERY_BAD_GEOMETRY = 5,
    RECOVERY_BAD_FIN_SPACING = 6,     /* geometries 2, 3: codes 1..15 and 17 */
    RECOVERY_BAD_CIRCUITS = 7,
    RECOVERY_BAD_FLUID = 8,
    RECOVERY_BAD_FLUID_SPECIFICATION = 9,
    RECOVERY_BAD_FOULING_FACTOR = 10,
    RECOVERY_BAD_SAFETY_FACTOR = 11,
    RECOVERY_BAD_AIR_FLOW_RATE = 12,  /* 0 < value <= 30 */
    /* Cooled air 0..99 C; heated air from -50 C to below the coldest
       cooled air. */
    RECOVERY_BAD_AIR_INLET_TEMPERATURE = 21,
    RECOVERY_BAD_AIR_INLET_HUMIDITY = 14,
    RECOVERY_BAD_LOOP_FLOW_RATE = 15,
    RECOVERY_BAD_LENGTH = 17,
    RECOVERY_BAD_HEIGHT = 18,
    RECOVERY_BAD_ROWS = 19,
    RECOVERY_BAD_PRESSURE_DROP_LIMIT = 22,
    RECOVERY_BAD_ALTITUDE = 24,
    /* No circuit count of the circuit rule fits a coil (types 0, 1, 4). */
    RECOVERY_NO_CIRCUIT_COUNT = 26,
    RECOVERY_TIME_LIMIT = 98,         /* recoveryTimeout passed */
    /* No balance within 50 iterations (or the balance stalled short of
       0.1 %), or a fluid pressure drop above 1.01 x the limit at the end
       (types 1 and 2). */
    RECOVERY_NOT_CONVERGED = 99,
    RECOVERY_ZERO_SUM = 103,          /* no flow in group 1, or no capacity */
    RECOVERY_TEXT_FAILED = 104        /* a text or the memory of the run */
};

#define COILAB_RECOVERY_INPUTS \
    int group1Heats, int coilCount, int recoveryType, int fluid, double fluidSpecification, double amsl, \
    const int* coilGroup, const int* geometry, const int* finSpacing, int* nCircuits, \
    const double* foulingFactor, const double* safetyFactor, const double* airFlowRate, \
    const double* airInletTemperature, const double* airInletHumidity, double loopFlowRate, \
    int lengthIsOverall, const double* length, const double* height, const int* nRows, \
    double maxAllowFluidPressureDrop, double airProperties, int userDefinedFluidName, \
    double userDefinedFluidSpecificHeat, double userDefinedFluidSpecificWeight, \
    double userDefinedFluidViscosity, double userDefinedFluidConductivity, int timeoutMilliseconds, \
    int recoveryTimeout

#define COILAB_RECOVERY_RESULT_ARRAYS \
    double* out_AIRFLOWRATE, double* out_AIRVELOCITY, double* out_AIRINLETTEMPERATURE, \
    double* out_AIRINLETHUMIDITY, double* out_AIROUTLETTEMPERATURE, double* out_AIROUTLETHUMIDITY, \
    double* out_AIRPRESSUREDROP, double* out_SHF, double* out_CONDENSEDWATER, \
    double* out_FLUIDINLETTEMPERATURE, double* out_FLUIDOUTLETTEMPERATURE, double* out_FLUIDFLOWRATE, \
    double* out_FLUIDVELOCITY, double* out_FLUIDPRESSUREDROP, double* out_NOMINALCAPACITY, \
    double* out_MAXCAPACITY, double* out_LENGTH, double* out_HEIGHT, double* out_NROWS, \
    double* out_NCIRCUITS, double* out_PRIMARYSURFACE, double* out_SECONDARYSURFACE, double* out_VOLUME, \
    double* out_WEIGHT, double* out_AIRPRESSURE, double* out_HEADERPRESSUREDROP, \
    double* out_AIRMASSFLOWRATE, double* out_FLUIDMASSFLOWRATE, double* out_INLETWATERONAIR, \
    double* out_OUTLETWATERONAIR, double* out_INLETVAPORFRACTION, double* out_REYNOLDSNUMBER

/* One run. Once the input rules pass, *codeTexts and *fluidNameTexts (when
   not null) receive new arrays of coilCount library texts, the coil code
   and the fluid name of each coil from the final calculation (empty when a
   run ends before it), also when the run then fails; the caller releases
   every text and both arrays with CoilabFree. errorCoil receives the index
   of the coil that broke a per-coil input rule; warnings the coil
   calculations' warning flags. Returns COILAB_OK, a RecoveryResultCode or
   the code of a failed coil calculation (COILAB_TIMEOUT when a coil's time
   limit passed). Results written before a failure stay written. */
COILAB_API int Recovery_v2(COILAB_RECOVERY_INPUTS, COILAB_RECOVERY_RESULT_ARRAYS, char*** codeTexts,
                           char*** fluidNameTexts, int* errorCoil, int* warnings, double circuitLength);

/* Recovery_v2 with circuitLength 50 (m of tube per circuit for the circuit
   estimate of types 0, 1 and 4). */
COILAB_API int Recovery(COILAB_RECOVERY_INPUTS, COILAB_RECOVERY_RESULT_ARRAYS, char*** codeTexts,
                        char*** fluidNameTexts, int* errorCoil, int* warnings);

/* Rates the coils of one group (group 1, or 0 for group 0) of a recovery
   run, without the input rules: fast non-zero with the known-flow rating of
   the iteration, 0 with the full calculation, which copies each coil's code
   and fluid name into codeTexts[i] and fluidNameTexts[i] (caller's texts of
   500 bytes; null skipped). fluidInletTemperatures (C), coilFluidFlows
   (m3/s) and effectiveLengths (finned lengths, mm) are per coil. A coil
   whose identicalCoil[i] names an earlier coil (0 <= value < i) copies that
   coil's results and texts. recoveryType is not read. Returns COILAB_OK when
   the group is done or the recovery's time limit has passed, else the
   first failed coil's code (COILAB_NO_SOLUTION for a fluid that freezes). */
COILAB_API int RecoveryCallToCoilab(
    int group1Heats, int group, int coilCount, int recoveryType, int fluid, double fluidSpecification,
    double amsl, const int* coilGroup, const int* geometry, const int* finSpacing, const int* nCircuits,
    const double* foulingFactor, const double* safetyFactor, const double* airFlowRate,
    const double* airInletTemperature, const double* airInletHumidity, const double* fluidInletTemperatures,
    const double* coilFluidFlows, const double* effectiveLengths, const double* height, const int* nRows,
    double airProperties, int userDefinedFluidName, double userDefinedFluidSpecificHeat,
    double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity,
    double userDefinedFluidConductivity, int timeoutMilliseconds, COILAB_RECOVERY_RESULT_ARRAYS,
    const int* identicalCoil, char** codeTexts, char** fluidNameTexts, int fast, int* warnings);

/* Overall length, height and depth (mm) of a recovery coil of geometry 2, 3
   or 20 with its steel headers: length is the finned length in mm. Returns
   COILAB_OK, or RECOVERY_BAD_GEOMETRY with nothing written. Null outputs are
   skipped. */
COILAB_API int RecoveryExternalDimensions(int geometry, double length, double tubesForRow, double nRows,
                                          double nCircuits, double* overallLength, double* overallHeight,
                                          double* overallDepth);

#ifdef __cplusplus
}
#endif

#endif /* COILAB_SERVICES_H */

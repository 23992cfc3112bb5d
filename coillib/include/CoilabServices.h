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

#ifdef __cplusplus
}
#endif

#endif /* COILAB_SERVICES_H */

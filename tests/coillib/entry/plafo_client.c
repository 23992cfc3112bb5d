/* A C program calling libCoilab.so as the Plafo coil window does: the 88
   arguments of DLLv5 held in program-wide variables, filled as the window
   fills them, one call per rating, the two texts taken over and freed with
   CoilabFree. It rates a heating coil, holds a cooling coil's air outlet,
   rates a condenser and an evaporator, and designs a coil with no rows
   given. The record layouts of the record front end are checked at compile
   time. */
#include "Coilab.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

_Static_assert(sizeof(VBA_CoilData) == 144, "VBA_CoilData");
_Static_assert(offsetof(VBA_CoilData, freeFinSpacing) == 12, "VBA_CoilData.freeFinSpacing");
_Static_assert(offsetof(VBA_CoilData, headerConfiguration) == 76, "VBA_CoilData.headerConfiguration");
_Static_assert(offsetof(VBA_CoilData, out_WEIGHT) == 136, "VBA_CoilData.out_WEIGHT");
_Static_assert(sizeof(VBA_GeneralData) == 116, "VBA_GeneralData");
_Static_assert(offsetof(VBA_GeneralData, inverse) == 72, "VBA_GeneralData.inverse");
_Static_assert(offsetof(VBA_GeneralData, out_SHF) == 88, "VBA_GeneralData.out_SHF");
_Static_assert(offsetof(VBA_GeneralData, out_WARNINGS) == 112, "VBA_GeneralData.out_WARNINGS");
_Static_assert(sizeof(VBA_AirData) == 144, "VBA_AirData");
_Static_assert(offsetof(VBA_AirData, out_AIRFLOWRATE) == 40, "VBA_AirData.out_AIRFLOWRATE");
_Static_assert(sizeof(VBA_FluidData) == 220, "VBA_FluidData");
_Static_assert(offsetof(VBA_FluidData, USERDEFINEDFLUIDSPECIFICHEAT) == 60, "VBA_FluidData.USERDEFINED...");
_Static_assert(offsetof(VBA_FluidData, out_FLUIDINLETTEMPERATURE) == 92, "VBA_FluidData.out_FLUID...");
_Static_assert(offsetof(VBA_FluidData, out_INLETVAPORFRACTION) == 212, "VBA_FluidData.out_INLETVAPORFRACTION");

static int failures = 0;

#define CHECK(condition)                                                            \
    do {                                                                            \
        if (!(condition)) {                                                         \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                             \
        }                                                                           \
    } while (0)

/* The program-wide argument variables (inputs and results). */
static int MODE, GEOMETRY, TUBESTYPE, FINSPACING, FINTYPE, TURBOFINS, FLUID, HEADERVALUE1, HEADERVALUE2,
    CIRCUITSTYPE, NOTUSEDTUBES, HEADERCONFIGURATION, INVERSE, TIMEOUTMILLISECONDS, CHECKINPUT;
static double FREEFINSPACING, FLUIDSPECIFICATION, MAXALLOWFLUIDPRESSUREDROP, AMSL, FOULINGFACTOR, SAFETYFACTOR,
    AIRFLOWRATE, AIRVELOCITY, AIRINLETTEMPERATURE, AIRINLETHUMIDITY, AIROUTLETTEMPERATURE, FLUIDINLETTEMPERATURE,
    FLUIDOUTLETTEMPERATURE, FLUIDSUPERHEATING, FLUIDSUBCOOLING, TEVAPORATIONORCONDENSATION, FLUIDFLOWRATE,
    TCONDENSATION, CAPACITY, RE_LENGTH, RE_HEIGHT, NROWS, NCIRCUITS, PERCENTAGEDEHUMIDIFICATION, AIRPROPERTIES,
    USERDEFINEDFLUIDSPECIFICHEAT, USERDEFINEDFLUIDSPECIFICWEIGHT, USERDEFINEDFLUIDVISCOSITY,
    USERDEFINEDFLUIDCONDUCTIVITY;
static const char* USERDEFINEDFLUIDNAME;

static double R_AIRFLOWRATE, R_AIRVELOCITY, R_AIRINLETTEMPERATURE, R_AIRINLETHUMIDITY, R_AIROUTLETTEMPERATURE,
    R_AIROUTLETHUMIDITY, R_AIRPRESSUREDROP, R_SHF, R_CONDENSEDWATER, R_FLUIDINLETTEMPERATURE,
    R_FLUIDOUTLETTEMPERATURE, R_FLUIDSUPERHEATING, R_FLUIDSUBCOOLING, R_TEVAPORATIONORCONDENSATION,
    R_FLUIDFLOWRATE, R_FLUIDVELOCITY, R_FLUIDPRESSUREDROP, R_NOMINALCAPACITY, R_MAXCAPACITY, R_LENGTH, R_HEIGHT,
    R_NROWS, R_NCIRCUITS, R_PRIMARYSURFACE, R_SECONDARYSURFACE, R_VOLUME, R_WEIGHT, R_AIRPRESSURE,
    R_HEADERPRESSUREDROP, R_AIRMASSFLOWRATE, R_FLUIDMASSFLOWRATE, R_INLETWATERONAIR, R_OUTLETWATERONAIR,
    R_INLETVAPORFRACTION, R_EVAPORATIONORCONDENSATIONPRESSURE, R_REYNOLDSNUMBER, R_FLUIDSPECIFICHEAT,
    R_FLUIDSPECIFICWEIGHT, R_FLUIDVISCOSITY, R_FLUIDCONDUCTIVITY;
static int R_WARNINGS;
static char* R_CODE;
static char* R_FLUIDNAME;

/* The window's copies of the two texts. */
static char coilCode[500];
static char fluidName[500];

/* A catalogue coil on geometry 2 (3/8" tubes, 25 mm pitch), 1000 x 500 mm. */
static void CatalogueCoil(int application)
{
    MODE = application + 1;
    GEOMETRY = 2;
    TUBESTYPE = 3;
    FINSPACING = 3;
    FREEFINSPACING = 0;
    FINTYPE = 1;
    TURBOFINS = 0;
    FLUID = 1;
    FLUIDSPECIFICATION = 0;
    HEADERVALUE1 = application <= 1 ? 1 : 10;
    HEADERVALUE2 = application <= 1 ? -1 : 10;
    CIRCUITSTYPE = 3;
    NOTUSEDTUBES = 0;
    MAXALLOWFLUIDPRESSUREDROP = 35000;
    FOULINGFACTOR = 0;
    SAFETYFACTOR = 0;
    AIRVELOCITY = 0;
    FLUIDFLOWRATE = 0;
    CAPACITY = 0;
    RE_LENGTH = 1000;
    RE_HEIGHT = 500;
    NROWS = 4;
    NCIRCUITS = 10;
    HEADERCONFIGURATION = 0;
    PERCENTAGEDEHUMIDIFICATION = 1;
    USERDEFINEDFLUIDNAME = NULL;
    USERDEFINEDFLUIDSPECIFICHEAT = USERDEFINEDFLUIDSPECIFICWEIGHT = 0;
    USERDEFINEDFLUIDVISCOSITY = USERDEFINEDFLUIDCONDUCTIVITY = 0;
}

/* The window's fields as numbers: altitude, m3/h, °C, %, and the fixed air
   outlet (0: none). */
static void Fields(double altitude, double flow, double inlet, double humidity, double fixedOutlet, double fluidIn,
                   double fluidOut)
{
    const int application = MODE - 1;
    const int water = application <= 1;
    if (!water)
        FLUIDSPECIFICATION = 0;
    AMSL = altitude;
    AIRFLOWRATE = flow / 3600;
    AIRINLETTEMPERATURE = inlet;
    AIRINLETHUMIDITY = humidity / 100;
    AIROUTLETTEMPERATURE = water ? fixedOutlet : 0;
    INVERSE = water && fixedOutlet != 0 ? 4 : 1;
    FLUIDINLETTEMPERATURE = water ? fluidIn : 0;
    FLUIDOUTLETTEMPERATURE = water ? fluidOut : 0;
    FLUIDSUPERHEATING = application == 2 ? 55 : application == 3 ? 5 : 0;
    FLUIDSUBCOOLING = application == 2 ? 2 : application == 3 ? 3 : 0;
    TEVAPORATIONORCONDENSATION = application == 2 ? 40 : application == 3 ? 5 : 0;
    TCONDENSATION = application == 3 ? 45 : 0;
    AIRPROPERTIES = 0;
    TIMEOUTMILLISECONDS = 5000;
    CHECKINPUT = 0;
}

/* One call with the 88 arguments; the texts taken over and freed. */
static int ExecuterDllv5(void)
{
    R_CODE = NULL;
    R_FLUIDNAME = NULL;
    const int code = DLLv5(
        MODE, GEOMETRY, TUBESTYPE, FINSPACING, FREEFINSPACING, FINTYPE, TURBOFINS, FLUID, FLUIDSPECIFICATION,
        HEADERVALUE1, HEADERVALUE2, CIRCUITSTYPE, NOTUSEDTUBES, MAXALLOWFLUIDPRESSUREDROP, AMSL, FOULINGFACTOR,
        SAFETYFACTOR, AIRFLOWRATE, AIRVELOCITY, AIRINLETTEMPERATURE, AIRINLETHUMIDITY, AIROUTLETTEMPERATURE,
        FLUIDINLETTEMPERATURE, FLUIDOUTLETTEMPERATURE, FLUIDSUPERHEATING, FLUIDSUBCOOLING,
        TEVAPORATIONORCONDENSATION, FLUIDFLOWRATE, TCONDENSATION, CAPACITY, RE_LENGTH, RE_HEIGHT, NROWS, NCIRCUITS,
        HEADERCONFIGURATION, PERCENTAGEDEHUMIDIFICATION, &R_AIRFLOWRATE, &R_AIRVELOCITY, &R_AIRINLETTEMPERATURE,
        &R_AIRINLETHUMIDITY, &R_AIROUTLETTEMPERATURE, &R_AIROUTLETHUMIDITY, &R_AIRPRESSUREDROP, &R_SHF,
        &R_CONDENSEDWATER, &R_FLUIDINLETTEMPERATURE, &R_FLUIDOUTLETTEMPERATURE, &R_FLUIDSUPERHEATING,
        &R_FLUIDSUBCOOLING, &R_TEVAPORATIONORCONDENSATION, &R_FLUIDFLOWRATE, &R_FLUIDVELOCITY,
        &R_FLUIDPRESSUREDROP, &R_NOMINALCAPACITY, &R_MAXCAPACITY, &R_LENGTH, &R_HEIGHT, &R_NROWS, &R_NCIRCUITS,
        &R_PRIMARYSURFACE, &R_SECONDARYSURFACE, &R_VOLUME, &R_WEIGHT, &R_AIRPRESSURE, &R_HEADERPRESSUREDROP,
        &R_AIRMASSFLOWRATE, &R_FLUIDMASSFLOWRATE, &R_INLETWATERONAIR, &R_OUTLETWATERONAIR, &R_INLETVAPORFRACTION,
        &R_CODE, &R_FLUIDNAME, &R_EVAPORATIONORCONDENSATIONPRESSURE, AIRPROPERTIES, USERDEFINEDFLUIDNAME,
        USERDEFINEDFLUIDSPECIFICHEAT, USERDEFINEDFLUIDSPECIFICWEIGHT, USERDEFINEDFLUIDVISCOSITY,
        USERDEFINEDFLUIDCONDUCTIVITY, INVERSE, TIMEOUTMILLISECONDS, &R_REYNOLDSNUMBER, &R_WARNINGS,
        &R_FLUIDSPECIFICHEAT, &R_FLUIDSPECIFICWEIGHT, &R_FLUIDVISCOSITY, &R_FLUIDCONDUCTIVITY, CHECKINPUT);
    coilCode[0] = '\0';
    fluidName[0] = '\0';
    if (R_CODE != NULL) {
        strncpy(coilCode, R_CODE, sizeof coilCode - 1);
        CoilabFree(R_CODE);
        R_CODE = NULL;
    }
    if (R_FLUIDNAME != NULL) {
        strncpy(fluidName, R_FLUIDNAME, sizeof fluidName - 1);
        CoilabFree(R_FLUIDNAME);
        R_FLUIDNAME = NULL;
    }
    printf("mode %d: code %d, %.0f W (max %.0f), air %.2f -> %.2f C, fluid %.2f -> %.2f C, %.3g m3/s, "
           "%.0f Pa, rows %g, circuits %g, %s, %s\n",
           MODE, code, R_NOMINALCAPACITY, R_MAXCAPACITY, R_AIRINLETTEMPERATURE, R_AIROUTLETTEMPERATURE,
           R_FLUIDINLETTEMPERATURE, R_FLUIDOUTLETTEMPERATURE, R_FLUIDFLOWRATE, R_FLUIDPRESSUREDROP, R_NROWS,
           R_NCIRCUITS, coilCode, fluidName);
    return code;
}

int main(void)
{
    /* Heating with water 80 -> 60 °C, 3600 m3/h at 5 °C. */
    CatalogueCoil(0);
    Fields(0, 3600, 5, 50, 0, 80, 60);
    CHECK(ExecuterDllv5() == 0);
    CHECK(R_NOMINALCAPACITY > 10000);
    CHECK(R_AIROUTLETTEMPERATURE > 5 && R_AIROUTLETTEMPERATURE < 80);
    CHECK(R_AIRFLOWRATE > 0.99 && R_AIRFLOWRATE < 1.01);
    CHECK(R_FLUIDOUTLETTEMPERATURE == 60);
    CHECK(R_FLUIDFLOWRATE > 0);
    CHECK(R_AIRPRESSURE == 101325);
    CHECK(strncmp(coilCode, "6.35.CU.10.AL.20.04.1000.20.W.X.X.010.080.R", 43) == 0);
    CHECK(strcmp(fluidName, "Water") == 0);
    const double heating = R_NOMINALCAPACITY;

    /* Cooling held to an air outlet of 16 °C (inverse 4). */
    CatalogueCoil(1);
    FLUID = 2;
    FLUIDSPECIFICATION = 30;
    Fields(200, 3600, 28, 50, 16, 7, 12);
    CHECK(INVERSE == 4);
    CHECK(ExecuterDllv5() == 0);
    CHECK(R_AIROUTLETTEMPERATURE <= 16);
    CHECK(R_MAXCAPACITY >= R_NOMINALCAPACITY);
    CHECK(R_CONDENSEDWATER > 0);
    CHECK(R_AIRPRESSURE < 101325);
    CHECK(strcmp(fluidName, "Etylen Glycol  30%") == 0);
    CHECK(coilCode[28] == 'W');

    /* Condenser with R410A at 40 °C. */
    CatalogueCoil(2);
    FLUID = 10;
    Fields(0, 3600, 25, 40, 0, 0, 0);
    CHECK(ExecuterDllv5() == 0);
    CHECK(R_NOMINALCAPACITY > 0);
    CHECK(R_EVAPORATIONORCONDENSATIONPRESSURE > 2000);
    CHECK(R_FLUIDMASSFLOWRATE > 0);
    CHECK(strcmp(fluidName, "R410A") == 0);
    CHECK(coilCode[28] == 'C');

    /* Evaporator with R410A at 5 °C. */
    CatalogueCoil(3);
    FLUID = 10;
    Fields(0, 3600, 27, 50, 0, 0, 0);
    CHECK(ExecuterDllv5() == 0);
    CHECK(R_NOMINALCAPACITY > 0);
    CHECK(R_AIROUTLETTEMPERATURE < 27);
    CHECK(coilCode[28] == 'E');

    /* No rows: the library designs rows and circuits for 30 °C. */
    CatalogueCoil(0);
    NROWS = 0;
    NCIRCUITS = 0;
    Fields(0, 3600, 5, 50, 0, 80, 60);
    AIROUTLETTEMPERATURE = 30;
    CHECK(ExecuterDllv5() == 0);
    CHECK(R_NROWS >= 1 && R_NROWS <= 24 && SimpleRank((int)R_NROWS) == 1);
    CHECK(R_NCIRCUITS >= 1);
    CHECK(R_AIROUTLETTEMPERATURE == 30);
    CHECK(R_FLUIDPRESSUREDROP <= 35000);
    CHECK(R_NOMINALCAPACITY < heating);
    CHECK(coilCode[0] != '\0');

    /* The input rules on request: a humidity of 120 %. */
    CatalogueCoil(0);
    Fields(0, 3600, 5, 120, 0, 80, 60);
    CHECKINPUT = 1;
    CHECK(ExecuterDllv5() == COILAB_BAD_AIR_INLET_HUMIDITY);
    CHECK(coilCode[0] == '\0');

    if (failures == 0)
        printf("Coilab DLLv5 client: all checks passed\n");
    return failures == 0 ? 0 : 1;
}

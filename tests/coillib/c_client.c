/* A C program using libCoilab.so the way a client of the library does:
   version text, three coil codes written and read back field by field. */
#include "Coilab.h"

#include <stdio.h>
#include <string.h>

static int failures = 0;

#define CHECK(condition)                                                     \
    do {                                                                     \
        if (!(condition)) {                                                  \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                      \
        }                                                                    \
    } while (0)

struct Coil {
    int geometry, tubesType, finType, rippleEdgeFins, turboFins, finSpacing, headerConfiguration;
    double freeFinSpacing, height, nRows, length, nCircuits;
    int notUsedTubes;
    const char* header;
    int mode;
    const char* code;
    /* Fields read back. */
    int decodedGeometry;
    double tubeWallMm, finThicknessMm, finSpacingMm;
    int tubesPerRow, rows, lengthMm, circuits, utilizedTubes;
    char kind;
};

static const struct Coil coils[] = {
    {2, 1, 1, 0, 0, 3, 0, 0.0, 500, 4, 1000, 10, 0, "1 1/4", 1,
     "6.28.CU.10.AL.20.04.1000.20.W.X.X.010.080.R 1 1/4\" L",
     2, 0.3, 0.10, 2.0, 20, 4, 1000, 10, 80, 'W'},
    {20, 14, 24, 1, 0, 21, 1, 12.0, 1000, 6, 2000, 24, 2, "28", 3,
     "F.32.CR.20.ZL.25.06.2000.C0.C.X.X.024.148.R 28 T",
     20, 0.32, 0.20, 0.0, 25, 6, 2000, 24, 148, 'C'},
    {11, 40, 34, 0, 1, 5, 2, 0.0, 810, 3, 1500, 9, 0, "2", 2,
     "B.A0.2A.15.XA.20.03.1500.23.W.X.X.009.060.R 2\" 1/3",
     11, 0.0, 0.15, 2.3, 20, 3, 1500, 9, 60, 'W'},
};

static int near(double a, double b)
{
    return a - b < 1e-9 && b - a < 1e-9;
}

int main(void)
{
    char* version = NULL;
    Version(&version);
    CHECK(version != NULL);
    if (version != NULL) {
        CHECK(strcmp(version, "1.3.66") == 0);
        CoilabFree(version);
    }

    for (size_t i = 0; i < sizeof coils / sizeof coils[0]; ++i) {
        const struct Coil* c = &coils[i];
        char* code = GetCoilCode(c->geometry, c->tubesType, c->finType, c->rippleEdgeFins, c->turboFins,
                                 c->finSpacing, c->headerConfiguration, c->freeFinSpacing, c->height,
                                 c->nRows, c->length, c->nCircuits, c->notUsedTubes, c->header, c->mode);
        CHECK(code != NULL);
        if (code == NULL)
            continue;
        CHECK(strlen(code) == strlen(c->code));
        CHECK(memcmp(code, c->code, strlen(c->code) + 1) == 0);
        if (strcmp(code, c->code) != 0)
            fprintf(stderr, "  wrote    %s\n  expected %s\n", code, c->code);

        CHECK(GetGeometryFromCode(code) == c->decodedGeometry);
        CHECK(near(GetTubeThicknessFromCode(code), c->tubeWallMm));
        CHECK(near(GetFinThicknessFromCode(code), c->finThicknessMm));
        CHECK(GetTubesForRowFromCode(code) == c->tubesPerRow);
        CHECK(GetRowsFromCode(code) == c->rows);
        CHECK(GetLengthFromCode(code) == c->lengthMm);
        CHECK(near(GetFinSpacingFromCode(code), c->finSpacingMm));
        CHECK(GetCoilTypeFromCode(code) == c->kind);
        CHECK(GetCircuitsFromCode(code) == c->circuits);
        CHECK(GetUtilizedTubesFromCode(code) == c->utilizedTubes);

        char* header = GetCodeSubstring(code, 44, 100);
        CHECK(header != NULL && strncmp(header, c->header, strlen(c->header)) == 0);
        CoilabFree(header);
        CoilabFree(code);
    }

    /* 2304 utilized tubes keep the three-character field ("N04"); a field
       that would overflow is refused, not written shifted. */
    {
        char* code = GetCoilCode(2, 1, 1, 0, 0, 3, 0, 0.0, 2400, 24, 1000, 10, 0, "2", 1);
        CHECK(code != NULL && strcmp(code, "6.28.CU.10.AL.96.24.1000.20.W.X.X.010.N04.R 2\" L") == 0);
        CHECK(GetUtilizedTubesFromCode(code) == 2304);
        CoilabFree(code);
    }
    CHECK(GetCoilCode(2, 1, 1, 0, 0, 3, 0, 0.0, 2400, 38, 1000, 10, 0, "2", 1) == NULL);
    CHECK(PressureAMSL(0.0) == 101325.0);
    CHECK(PressureAMSL(8000.0) == 1022.0);

    if (failures == 0)
        printf("Coilab C client: all checks passed\n");
    return failures == 0 ? 0 : 1;
}

/* A C program using the services of libCoilab.so: availability, external
   dimensions from a coil code, and a price with its settings. */
#include "CoilabServices.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

#define CHECK(condition)                                                             \
    do {                                                                             \
        if (!(condition)) {                                                          \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                              \
        }                                                                            \
    } while (0)

int main(void)
{
    const char* water = "6.28.CU.10.AL.20.04.1000.20.W.X.X.008.080.R 1 1/4\" L";
    const char* evaporator = "6.28.CU.10.AL.20.04.1000.20.E.X.X.012.080.R 22/16 L";

    Availability detail;
    CHECK(Calculate(water, 20, 4, 1000.0, 1, 5, 0.0, 500.0) == 1);
    CHECK(CalculateDetail(water, 20, 4, 1000.0, 1, 5, 0.0, 900.0, &detail) == 1);
    CHECK(detail.elements[5].status == AVAILABILITY_REMARK);
    CHECK(Calculate("9.27.CU", 20, 4, 1000.0, 1, 5, 0.0, 500.0) == -1);

    char* index = NULL;
    char* header = NULL;
    double r[21];
    int result = CoilGetExternalDimensions_FromString(
        water, 80.0, 0, &index, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10],
        &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &header, &r[17], &r[18], &r[19], &r[20]);
    CHECK(result == 0);
    CHECK(index != NULL && strcmp(index, "W2") == 0);
    CHECK(header != NULL && strcmp(header, "1 1/4\"") == 0);
    CHECK(r[4] == 550.0 && r[8] == 494.0 && r[17] == 437.5);
    CoilabFree(index);
    CoilabFree(header);

    PriceSettings settings;
    GetPriceSettings(&settings);
    CHECK(settings.priceMethod == 0 && settings.totalFactor == 1.0);
    char* message = NULL;
    double hours = 0.0;
    const double price = Price(evaporator, 1, "LZ150", 1, -1, -1, &message, &hours);
    CHECK(fabs(price - 185.65276) < 5e-5);
    CHECK(message == NULL);
    CHECK(Price(evaporator, 1, "LZ150", 11, -1, -1, &message, &hours) == -1.0);
    CHECK(message != NULL && strcmp(message, "Quantity must be less than or equal to ten") == 0);
    CoilabFree(message);

    if (failures == 0)
        printf("services C client: all checks passed\n");
    return failures == 0 ? 0 : 1;
}

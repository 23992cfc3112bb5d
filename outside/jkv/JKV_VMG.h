/* JKV_VMG: rating of the plate heat exchangers of the ventilation units.
 *
 * A shared library with two C entry points of one signature:
 *
 *   JKV_CALCULATION    rates the counterflow plate exchanger (type code 1);
 *   JKV_K_CALCULATION  rates the compact counterflow exchanger of the
 *                      compact ("K") units (type code 2).
 *
 * Each function reads the 9 doubles of `input` and writes the 37 doubles of
 * `output`; the four integers are optional (a null pointer is allowed):
 * `options` and `reserved` are read by nobody and must be 0, `status`
 * receives element 0 of the result as an integer and `reason` why there is
 * no result (JKV_REASON_*). Callers set the integers to 0 before the call.
 * The functions keep no state: the same input always gives the same output,
 * bit for bit, and they may be called from any thread.
 *
 * Input (element: content, unit):
 *   0 atmospheric pressure, mbar (300 .. 1200)
 *   1 outdoor air flow (the supply stream), m3/h (> 0)
 *   2 outdoor air temperature, degC (-60 .. 100)
 *   3 outdoor air relative humidity, % (0 .. 100)
 *   4 extract air flow (the exhaust stream), m3/h (> 0)
 *   5 extract air temperature, degC (-60 .. 100)
 *   6 extract air relative humidity, % (0 .. 100)
 *   7 exchanger type code (1 or 2, see above)
 *   8 exchanger width, mm (100 .. 5000)
 *
 * Output (element: content, unit). "Supply" is the outdoor stream that
 * becomes supply air, "exhaust" the extract stream that leaves as exhaust.
 *   0 status: 0 result, no condensation; 1 result, one stream condenses;
 *     2 result, the condensing stream leaves below 0 degC (frost risk);
 *     5 no result: the input is not valid or the flows are too unbalanced
 *     (every other element is then 0)
 *   1 atmospheric pressure, mbar
 *   2 supply flow, m3/h          5 exhaust flow, m3/h
 *   3 supply inlet temp., degC   6 exhaust inlet temp., degC
 *   4 supply inlet RH, %         7 exhaust inlet RH, %
 *   8 supply inlet enthalpy, kJ/kg dry air
 *   9 exchanger length (in the direction of flow), mm
 *  10 heat-transfer area, m2
 *  11 supply inlet absolute humidity, g/kg dry air
 *  12 supply inlet dew point, degC
 *  13 supply outlet temperature, degC
 *  14 supply outlet relative humidity, %
 *  15 supply outlet absolute humidity, g/kg
 *  16 supply temperature efficiency of the dry exchanger, %
 *  17 supply temperature efficiency with condensation ("wet"), %
 *  18 power of the dry exchanger, supply side, kW
 *  19 power transferred to the supply air, kW (enthalpy gain)
 *  20 supply outlet enthalpy, kJ/kg
 *  21 supply face velocity, m/s
 *  22 supply pressure drop, Pa
 *  23 exhaust inlet enthalpy, kJ/kg
 *  24 exhaust inlet absolute humidity, g/kg
 *  25 exhaust inlet dew point, degC
 *  26 exhaust outlet temperature, degC
 *  27 exhaust outlet relative humidity, %
 *  28 exhaust outlet absolute humidity, g/kg
 *  29 exhaust temperature efficiency of the dry exchanger, %
 *  30 exhaust temperature efficiency with condensation, %
 *  31 condensate, kg/h
 *  32 power given off by the exhaust air, kW (enthalpy loss)
 *  33 exhaust outlet enthalpy, kJ/kg
 *  34 exhaust face velocity, m/s
 *  35 exhaust pressure drop, Pa
 *  36 exchanger weight, kg
 * Powers are positive when the supply air is heated (winter) and negative
 * when it is cooled (summer).
 *
 * The model.
 *
 * Moist air (per kg of dry air, at the given pressure p):
 *   saturation pressure over water (t >= 0) and over ice (t < 0) by the
 *   Hyland-Wexler formulae; humidity ratio W = 0.621945 pw / (p - pw);
 *   enthalpy h = 1.006 t + W (2501 + 1.86 t) kJ/kg; dry-air density
 *   (p - pw) / (287.055 T); relative humidity pw / pws(t), at most 100 %.
 *
 * Geometry, from the type and the width w: a pack of plates w wide and
 * `Height` high (stacked over the height), `Length` long in the direction of
 * flow; each stream takes every other channel, so its face is w x height / 2.
 * Type 1: aluminium plates, 2.2 mm channels, height 240 mm, length
 * 300 mm + 0.12 w. Type 2: polystyrene plates, 2.0 mm channels, height
 * 220 mm, length 280 mm + 0.12 w. The weight is that of the plates plus a
 * frame share.
 *
 * Heat transfer: corrugated channels, Nu = 0.135 Re^0.7 Pr^(1/3) on each side
 * (hydraulic diameter twice the channel gap, air properties at the mean of
 * the two inlet temperatures), U = 1 / (1/h_s + wall/lambda + 1/h_e), and
 * the counterflow effectiveness
 *   eps = (1 - exp(-NTU (1 - Cr))) / (1 - Cr exp(-NTU (1 - Cr))),
 *   NTU = U A / C_min, Cr = C_min / C_max, C = dry-air mass flow x cp.
 * The dry exchanger transfers Q = eps C_min (t_warm,in - t_cold,in).
 *
 * Condensation: the warmer stream condenses when it cools below its dew
 * point. It then leaves saturated at its outlet temperature, and its heat
 * capacity in the effectiveness becomes the effective one,
 * m (h_in - h_out) / (t_in - t_out); the transferred power Q solves
 * Q = eps(C_eff(Q)) C_min(Q) (t_warm,in - t_cold,in) (bisection). The
 * colder stream only warms (its humidity ratio stays); the enthalpy of the
 * condensate water is neglected, so the power the warm stream gives off
 * equals the power the cold stream takes up.
 *
 * Pressure drop on each side: (f L / Dh + 2.5) rho v^2 / 2 with the channel
 * velocity v and f = 4.0 Re^-0.4; it rises with the flow and the length.
 *
 * No result (status 5) when a flow is not positive, a humidity lies outside
 * 0 .. 100 %, the type is not one the function rates, another input lies
 * outside its range above, or the larger flow exceeds the smaller by more
 * than half (flow ratio above 1.5).
 *
 * On this platform there is one calling convention; the functions take the
 * six pointers in the order above and return nothing.
 */
#ifndef JKV_VMG_H
#define JKV_VMG_H

#include <stdint.h>

#if defined(__GNUC__)
#define JKV_EXPORT __attribute__((visibility("default")))
#else
#define JKV_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    JKV_INPUT_COUNT = 9,
    JKV_OUTPUT_COUNT = 37
};

/* Status values of output element 0. */
enum {
    JKV_STATUS_DRY = 0,
    JKV_STATUS_CONDENSING = 1,
    JKV_STATUS_FROST_RISK = 2,
    JKV_STATUS_NO_RESULT = 5
};

/* Why there is no result (the `reason` integer). */
enum {
    JKV_REASON_NONE = 0,
    JKV_REASON_FLOW = 1,       /* a flow is not positive */
    JKV_REASON_HUMIDITY = 2,   /* a humidity outside 0 .. 100 % */
    JKV_REASON_TYPE = 3,       /* a type the function does not rate */
    JKV_REASON_UNBALANCED = 4, /* flow ratio above 1.5 */
    JKV_REASON_RANGE = 5       /* pressure, temperature or width out of range */
};

JKV_EXPORT void JKV_CALCULATION(int32_t* options, int32_t* reserved, const double* input,
                                int32_t* status, int32_t* reason, double* output);
JKV_EXPORT void JKV_K_CALCULATION(int32_t* options, int32_t* reserved, const double* input,
                                  int32_t* status, int32_t* reason, double* output);

#ifdef __cplusplus
}
#endif

#endif

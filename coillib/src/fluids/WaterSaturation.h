// The saturation curve of water: p = exp(c0 + c1 T + ... + c12 T^12) kPa
// (T in °C) with one set of coefficients from 100 °C to 220 °C and another
// from 220 °C on. Each set reproduces the curve within about 0.1 % from
// 100 °C to 340 °C. Below 100 °C the first set falls off steeply, so the cold
// range has a fitted set of its own (kWaterColdSaturation, generated with the
// refrigerant sets) that meets the first set at 100 °C.
//
// Header-only so that the fitting tool (tools/refrigerant-fit) anchors the
// cold set on the very coefficients the library uses.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace coilab {

inline constexpr double kWaterColdLimit = 100;  // °C: the cold set below, the low set from here
inline constexpr double kWaterHighLimit = 220;  // °C: the high set from here

inline constexpr std::array<double, 13> kWaterLowSaturation{
    -15048.8609906686,     1204.81349358312,      -43.9477140127754,     0.965986386584942,
    -0.0142502078922339,   0.000148644144151985,  -1.12426715926843e-06, 6.21292382318022e-09,
    -2.48987862890975e-11, 7.05760591150271e-14,  -1.34317008636626e-16, 1.5411412026366e-19,
    -8.06284500894456e-23};

inline constexpr std::array<double, 13> kWaterHighSaturation{
    1162224.1630258,      -51026.0294405969,     1025.00004918215,      -12.4570682883537,
    0.102012209055947,    -0.000593011563329442, 2.5091987708862e-06,   -7.78654140524361e-09,
    1.75877216007561e-11, -2.81993102421522e-14, 3.04646241093696e-17,  -1.9910974821163e-20,
    5.95378397180395e-24};

// exp of the polynomial with coefficients c (lowest power first) at t.
template <std::size_t N>
double ExpOfPolynomial(const std::array<double, N>& c, double t)
{
    double sum = 0;
    for (std::size_t k = N; k-- > 0;)
        sum = sum * t + c[k];
    return std::exp(sum);
}

}  // namespace coilab

// Rounding and number-to-text functions shared by the whole coil library.
// Circuit counts, header sizes and coil codes compare rounded values for
// equality, so each function keeps its exact rule. Texts always use a decimal
// point and never depend on the process locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coilab {

// Nearest integer, an exact half going to the even neighbour; the sign of x
// is put back last (2.5 -> 2, 3.5 -> 4, -2.5 -> -2, -2.6 -> -3). Values
// beyond the int range saturate; NaN gives 0.
int RoundHalfEven(double x);

// Largest integer not above x (2.7 -> 2, -2.1 -> -3). Saturates like
// RoundHalfEven; NaN gives 0.
int FloorToInt(double x);

// Integer part of x, toward zero, saturating at the int range; NaN gives 0.
int TruncToInt(double x);

// floor(x * 10^n + 0.5) / 10^n: halves go up (RoundToDecimals(-2.5, 0) = -2).
double RoundToDecimals(double x, int n);

// RoundToDecimals(x, 10), the library's test for equal temperatures.
double RoundToTenDecimals(double x);

// x with `decimals` decimals ("%.*f" in the C locale): correctly rounded,
// exact halves to even, "nan"/"inf" for non-finite values.
std::string FormatFixed(double x, int decimals);

// x with two decimals, trailing zeros and a final point removed. A third
// decimal of 5 (read from the six-decimal text of x's fraction) first adds
// 0.005 to x, so 9.525 gives "9.53" although it is stored below 9.525.
// 12.345 -> "12.35", 12.5 -> "12.5", 9.0 -> "9", 0.004 -> "0".
std::string FormatTwoDecimals(double x);

// x with six decimals, trailing zeros and a final point removed:
// 2.5 -> "2.5", 20.0 -> "20", 0.125 -> "0.125", 100.0 -> "100".
std::string FormatNumberTrimmed(double x);

// The number at the start of `text` (leading blanks allowed, decimal point),
// as the C run-time's "%lf" scan reads it; nullopt when there is none.
std::optional<double> ParseNumber(std::string_view text);

// Decimal value of `text` as the C run-time's atoi reads it: leading blanks,
// an optional sign, then digits up to the first non-digit; 0 without digits.
// Saturates at the int range instead of overflowing.
int ParseLeadingInt(std::string_view text);

}  // namespace coilab

// The program's number format: every number that becomes text, and every
// text that becomes a number, goes through this module. The documents print
// numbers as text, so the rules here decide what a page shows.
//
// - decimal separator ',' and thousands separator '.', whatever the process
//   locale says;
// - fixed formatting with a precision (significant digits) and a number of
//   decimals; a value with more integer digits than the precision falls back
//   to exponent form;
// - Round sends halves to the even neighbour, Trunc cuts toward zero;
// - single precision where a value is held in single precision (AsSingle);
// - text to number conversion reports a bad text instead of crashing.
#pragma once

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace num {

inline constexpr char16_t DecimalSeparator = u',';
inline constexpr char16_t ThousandSeparator = u'.';

// Flow factor: m³/h per l/s, held in single precision (3.5999999046...).
inline constexpr float FacteurLS = 3.6f;

enum class FloatFormat {
    General,   // shortest of fixed and exponent within the precision
    Exponent,  // d,dddE+dd: precision significant digits, at least `digits` exponent digits
    Fixed,     // -ddd,dd: `digits` decimals
    Number,    // like Fixed, with thousands separators: -d.ddd,dd
};

// Formats `value` the way the platform's FloatToStrF does: the value is
// first rounded to `precision` significant digits (clamped to 1..15 for a
// double, 7 is the natural precision of a single), halves away from zero on
// its decimal expansion (18 significant digits of the exact binary value);
// Fixed and Number then show `digits` decimals (0..18), rounding once at the
// nearer of the two limits, digits beyond the precision printed as 0. When the
// value has more integer digits than `precision`, Fixed and Number fall back
// to General. General uses fixed notation when the integer digits fit the
// precision and the rounded value is at least 0,0001 ("0,0001", but "5E-5"),
// and exponent form "1,5E-5" otherwise; in General and Exponent form `digits`
// (0..4) is the minimum number of exponent digits. A value that rounds to
// zero has no minus sign. NaN and infinities give "NAN", "INF" and "-INF".
QString FloatToStrF(double value, FloatFormat format, int precision, int digits);

// FloatToStrF(value, Fixed, precision, decimals).
QString Fixed(double value, int precision, int decimals);
// The same text, and in `held` the number it holds, StrToFloatDef(text, 0)
// (0 for "NAN" and "INF"), without reading the text back: for code that
// writes a value as text and goes on with the rounded value.
QString Fixed(double value, int precision, int decimals, double& held);
// The powers of ten of FixedValue's short path, and the general routine it
// leaves the other values to.
namespace detail {
inline constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};  // exact
// FixedValue for the values the short path below leaves.
double FixedValueGeneral(double value, int precision, int decimals);
}  // namespace detail

// That number alone, without making the text: for code that shows the text
// later, if at all. Inline, for up to three decimals and a value whose scaled
// magnitude lies clearly off a half: the product is within 2^-53 of the exact
// one, the general routine's rounding to 18 digits moves it less than 2^-56
// (in units of its integer part + 1), neither can carry it across the half,
// and the nearest whole number is the one the text holds. Always written out
// where it is called: the callers give a constant precision and number of
// decimals, which leave a few operations of it.
[[gnu::always_inline]] inline double FixedValue(double value, int precision, int decimals)
{
    if (decimals <= 3) {
        const int shown = decimals < 0 ? 0 : decimals;
        const int digits = precision < 1 ? 1 : precision > 15 ? 15 : precision;
        const double scaled = std::abs(value) * detail::kTens[shown];
        if (scaled < 1e15) {  // false for NaN and the infinities
            const auto whole = static_cast<std::int64_t>(scaled);
            const double rest = scaled - static_cast<double>(whole);
            const double next = static_cast<double>(whole + 1);
            if (std::abs(rest - 0.5) > 0x1p-20 * next) {
                const double rounded = rest > 0.5 ? next : static_cast<double>(whole);
                if (rounded < detail::kTens[digits]) {
                    const double magnitude = rounded / detail::kTens[shown];
                    return rounded != 0 && std::signbit(value) ? -magnitude : magnitude;
                }
            }
        }
    }
    return detail::FixedValueGeneral(value, precision, decimals);
}

// General format with 15 significant digits: "1,5", "1000", "1E20".
QString FloatToStr(double value);

QString IntToStr(std::int64_t value);

// Fixed and IntToStr for code that writes many numbers of few distinct
// texts (a list of ratings): a text made recently for the same rounded
// number is given again, shared, instead of being allocated anew. The texts
// and held values are those of Fixed and IntToStr. One object per thread.
class FixedTexts {
public:
    FixedTexts();
    ~FixedTexts();
    FixedTexts(const FixedTexts&) = delete;
    FixedTexts& operator=(const FixedTexts&) = delete;

    QString Fixed(double value, int precision, int decimals, double& held);
    QString Fixed(double value, int precision, int decimals);
    QString IntToStr(std::int64_t value);

private:
    struct Slot;
    // The text of ±rounded·10^-decimals, from the table or made and kept.
    QString Text(std::uint64_t rounded, bool negative, int decimals, const char* text, std::size_t size);
    Slot* slots_;
};

// Rounding as the platform does it. Neither depends on the FPU rounding
// mode. A NaN gives 0 and a value beyond the 64-bit range the nearest limit
// (the platform stops with an invalid-operation fault there).
std::int64_t Round(double value);  // nearest integer, halves to even
namespace detail {
std::int64_t TruncGeneral(double value);
}
// Toward zero. Inline for a value within the 64-bit range, where the
// conversion itself cuts toward zero.
inline std::int64_t Trunc(double value)
{
    if (std::abs(value) < 0x1p63)  // false for NaN
        return static_cast<std::int64_t>(value);
    return detail::TruncGeneral(value);
}
inline float AsSingle(double value) { return static_cast<float>(value); }

// m³/h to l/s and back, as the windows show flows: Round(q / FacteurLS) with
// the single-precision factor (9 m³/h gives 3 l/s), Round(q × FacteurLS).
std::int64_t M3hToLs(double m3h);
std::int64_t LsToM3h(double ls);
// The unit of a flow as the windows and documents show it: "l/s" or "m³/h".
QString FlowUnit(bool ls);

// Text to number. Accepts optional surrounding blanks (spaces), a sign,
// digits with at most one decimal comma (",5" and "5," included), and an
// exponent ("1,5E3", "2e-4"). A thousands point, a decimal point, an empty
// or blank text, letters or trailing garbage make the text bad, and so does
// a value beyond the range of a double ("1E400"); a value too small for a
// double reads as 0.
std::optional<double> TryStrToFloat(const QString& text);
// Whole numbers: optional leading blanks (spaces) and sign, then decimal
// digits within -2147483648..2147483647, or "$" / "0x" / "0X" followed by
// hexadecimal digits within 32 bits ("$FFFFFFFF" is -1, as the bit pattern
// of an int). Anything after the digits, a trailing blank included, makes
// the text bad.
std::optional<int> TryStrToInt(const QString& text);

double StrToFloatDef(const QString& text, double fallback);
int StrToIntDef(const QString& text, int fallback);

// A text that is not a number where the caller needs one. what() is an
// English description ("'1,5x' is not a valid floating point value", "'x' is
// not a valid integer value"); text() is the offending text and expected()
// the kind of number, for a translated message.
class ConversionError : public std::runtime_error {
public:
    enum class Expected { Float, Integer };
    explicit ConversionError(const QString& text, Expected expected = Expected::Float);
    const QString& text() const { return text_; }
    Expected expected() const { return expected_; }

private:
    QString text_;
    Expected expected_;
};

// Throwing forms, for code that reports a bad text as one failure.
double StrToFloat(const QString& text);
int StrToInt(const QString& text);

}  // namespace num

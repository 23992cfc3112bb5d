#include "framework/numbers/Numbers.h"

#include "framework/numbers/Exact.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace num {

namespace {

constexpr char kDecimal = static_cast<char>(DecimalSeparator);
constexpr char kThousand = static_cast<char>(ThousandSeparator);

// Significant digits taken from the exact binary value before rounding.
constexpr int kSourceDigits = 18;
constexpr int kMaxPrecision = 15;
constexpr int kMaxDecimals = 18;
constexpr int kMaxExponentDigits = 4;

// A finite value as decimal digits: value = 0.digits × 10^exponent. The
// digits carry no trailing zeros; zero has no digits and exponent 0.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    // Digit at position `i` of the expansion, '0' beyond the digits kept.
    char digit(int i) const
    {
        return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    }
};

// The decimal expansion of `value` rounded half away from zero to `precision`
// significant digits, or to `decimals` decimals when that keeps fewer digits.
// The rounding works on the 18 leading digits of the exact binary value, so
// 2.675 (stored as 2.67499999...) rounds down to 2.67 and 0.125 up to 0.13.
Decimal ToDecimal(double value, int precision, std::optional<int> decimals)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;

    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                   kSourceDigits - 1);
    // buf: "d.ddddddddddddddddde[+-]xx"
    std::string digits(1, buf[0]);
    digits.append(buf + 2, buf + 1 + kSourceDigits);
    const char* e = std::find(buf, res.ptr, 'e') + 1;
    if (*e == '+')
        ++e;
    int exponent10 = 0;
    std::from_chars(e, res.ptr, exponent10);
    d.exponent = exponent10 + 1;

    int keep = precision;
    if (decimals)
        keep = std::min(keep, d.exponent + *decimals);
    if (keep < 0) {
        digits.clear();
    } else {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
                digits[static_cast<std::size_t>(i)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++d.exponent;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    d.digits = std::move(digits);
    if (d.isZero())
        d.exponent = 0;
    return d;
}

std::string Sign(const Decimal& d)
{
    return d.negative && !d.isZero() ? "-" : "";
}

// "E" + exponent with at least `minDigits` digits; '+' only when asked.
std::string ExponentPart(int exponent, int minDigits, bool plusSign)
{
    std::string s = "E";
    if (exponent < 0)
        s += '-';
    else if (plusSign)
        s += '+';
    const std::string magnitude = std::to_string(std::abs(exponent));
    s.append(static_cast<std::size_t>(std::max(0, minDigits - static_cast<int>(magnitude.size()))), '0');
    return s + magnitude;
}

// Mantissa "d,ddd" of `count` digits (count >= 1).
std::string Mantissa(const Decimal& d, int count)
{
    std::string s(1, d.digit(0));
    if (count > 1)
        s += kDecimal;
    for (int i = 1; i < count; ++i)
        s += d.digit(i);
    return s;
}

std::string FormatGeneral(const Decimal& d, int precision, int exponentDigits)
{
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent > precision || d.exponent < -3)
        return Sign(d) + Mantissa(d, count) + ExponentPart(d.exponent - 1, exponentDigits, false);

    std::string s = Sign(d);
    if (d.exponent <= 0) {
        s += '0';
    } else {
        for (int i = 0; i < d.exponent; ++i)
            s += d.digit(i);
    }
    if (count > d.exponent) {
        s += kDecimal;
        for (int i = d.exponent; i < count; ++i)  // from a negative position: leading zeros
            s += d.digit(i);
    }
    return s;
}

std::string FormatExponent(const Decimal& d, int precision, int exponentDigits)
{
    const int exponent = d.isZero() ? 0 : d.exponent - 1;
    return Sign(d) + Mantissa(d, precision) + ExponentPart(exponent, exponentDigits, true);
}

std::string FormatFixed(const Decimal& d, int decimals, bool thousands)
{
    std::string integer;
    if (d.exponent <= 0) {
        integer = "0";
    } else {
        for (int i = 0; i < d.exponent; ++i) {
            if (thousands && i > 0 && (d.exponent - i) % 3 == 0)
                integer += kThousand;
            integer += d.digit(i);
        }
    }
    std::string s = Sign(d) + integer;
    if (decimals > 0) {
        s += kDecimal;
        for (int i = 0; i < decimals; ++i)
            s += d.digit(d.exponent + i);
    }
    return s;
}

// ASCII digit value, or -1.
int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    return v < base ? v : -1;
}

// Reads a run of decimal digits at `p`, appending them to `out`; returns
// how many there were.
int ReadDigits(const QChar*& p, const QChar* end, std::string& out)
{
    int count = 0;
    for (; p < end && DigitValue(*p, 10) >= 0; ++p, ++count)
        out += static_cast<char>(p->unicode());
    return count;
}

void SkipBlanks(const QChar*& p, const QChar* end)
{
    while (p < end && *p == u' ')
        ++p;
}

// Clamps an integer-valued double into the 64-bit range (NaN gives 0).
std::int64_t ToInt64(double integral)
{
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (std::isnan(integral))
        return 0;
    if (integral >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (integral < -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(integral);
}

// Powers of ten: exact as 64-bit integers up to 10^18, exact as doubles
// up to 10^22.
constexpr std::array<std::uint64_t, 19> kPow10 = [] {
    std::array<std::uint64_t, 19> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();
constexpr std::array<double, 23> kPow10Double = [] {
    std::array<double, 23> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// A Fixed or Number text made without the decimal expansion: the text and
// the number it holds, ±rounded·10^-decimals.
struct FastText {
    char text[48];
    std::size_t size = 0;  // 0: not made, the general routine decides
    std::uint64_t rounded = 0;
    bool negative = false;
    bool made = false;  // rounded (and, when asked for, the text) made here
};

// Fixed and Number form without the decimal expansion, for the values that
// show all their significant digits: |value|·10^decimals is split exactly
// into its integer part and remainder with 128-bit integers, and rounded
// half away from zero. Leaves the text empty when the general routine must
// decide:
// - the rounded result has more than `precision` digits (the precision then
//   cuts earlier, or the value falls back to the general form);
// - the remainder lies so near one half that first rounding the exact value
//   to 18 significant digits, as the general routine does, could move it
//   across. That rounding moves the value by at most half a unit of its
//   18th digit, less than (integer part + 1)·10^-17 in units of the last
//   decimal, which the test below bounds by (integer part + 1)·2^-56.
// An exact half is never in doubt: a result of at most 15 digits plus the
// half is at most 16 significant digits, which the 18-digit expansion keeps.
// Without `withText` only the rounded number is made (`made`), not the text.
FastText FastFixed(double value, int precision, int decimals, bool thousands, bool withText = true)
{
    FastText result;
    using u128 = unsigned __int128;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // |value| = mantissa · 2^-shift
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int shift = biased == 0 ? 1074 : 1075 - biased;
    const std::uint64_t limit = kPow10[static_cast<std::size_t>(precision)];

    std::uint64_t rounded = 0;
    if (mantissa != 0 && shift <= 0)
        return result;  // at least 2^52: more digits than any precision
    if (mantissa != 0 && shift <= 63 && decimals <= 3) {
        // The same steps in 64 bits: mantissa·10^decimals < 2^63, and so
        // are (whole + 1)·2^shift and the other terms.
        const std::uint64_t scaled = mantissa * kPow10[static_cast<std::size_t>(decimals)];
        const std::uint64_t whole = scaled >> shift;
        if (whole >= limit)
            return result;
        const std::uint64_t rest = scaled - (whole << shift);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        const std::uint64_t distance = rest > half ? rest - half : half - rest;
        const std::uint64_t next = whole + 1;
        const std::uint64_t doubt = shift >= 56 ? next << (shift - 56) : ((next << shift) >> 56) + 1;
        if (rest != half && distance <= doubt)
            return result;
        rounded = whole + (rest >= half ? 1 : 0);
        if (rounded >= limit)
            return result;
    } else if (mantissa != 0 && shift <= 120) {
        const u128 scaled = u128{mantissa} * kPow10[static_cast<std::size_t>(decimals)];  // < 2^113
        const u128 whole = scaled >> shift;
        if (whole >= limit)
            return result;
        const u128 rest = scaled - (whole << shift);
        const u128 half = u128{1} << (shift - 1);
        const u128 distance = rest > half ? rest - half : half - rest;
        const u128 next = whole + 1;
        const u128 doubt = shift >= 56 ? next << (shift - 56) : ((next << shift) >> 56) + 1;
        if (rest != half && distance <= doubt)
            return result;
        rounded = static_cast<std::uint64_t>(whole) + (rest >= half ? 1 : 0);
        if (rounded >= limit)
            return result;
    }
    // Beyond a shift of 120 the value is below 2^-7 units of the last
    // decimal: it rounds to zero.

    result.rounded = rounded;
    result.negative = rounded != 0 && std::signbit(value);
    result.made = true;
    if (!withText)
        return result;
    char* p = result.text;
    if (result.negative)
        *p++ = '-';
    const std::uint64_t unit = kPow10[static_cast<std::size_t>(decimals)];
    const std::uint64_t integer = rounded / unit;
    char digits[24];
    char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, integer).ptr;
    const int count = static_cast<int>(digitsEnd - digits);
    for (int i = 0; i < count; ++i) {
        if (thousands && i > 0 && (count - i) % 3 == 0)
            *p++ = kThousand;
        *p++ = digits[i];
    }
    if (decimals > 0) {
        *p++ = kDecimal;
        std::uint64_t rest = rounded % unit;
        for (int i = decimals - 1; i >= 0; --i, rest /= 10)
            p[i] = static_cast<char>('0' + rest % 10);
        p += decimals;
    }
    result.size = static_cast<std::size_t>(p - result.text);
    return result;
}

// Text to number for the plain form "[blanks][sign]digits[,digits][blanks]"
// whose digits make an integer of at most 2^53 with at most 22 decimals:
// that integer and the power of ten are exact doubles, so one division
// (or none) gives the correctly rounded value, the same as the general
// routine's. Anything else, bad texts included, is left to it (nullopt).
std::optional<double> FastStrToFloat(const QString& text)
{
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = p + text.size();
    while (p < end && *p == u' ')
        ++p;
    bool negative = false;
    if (p < end && (*p == u'+' || *p == u'-'))
        negative = *p++ == u'-';
    std::uint64_t mantissa = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; p < end; ++p) {
        if (*p >= u'0' && *p <= u'9') {
            if (mantissa > kExactLimit / 10)
                return std::nullopt;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - u'0');
            ++count;
            decimals += point ? 1 : 0;
        } else if (*p == DecimalSeparator && !point) {
            point = true;
        } else {
            break;
        }
    }
    while (p < end && *p == u' ')
        ++p;
    if (p != end || count == 0 || mantissa > kExactLimit || decimals >= static_cast<int>(kPow10Double.size()))
        return std::nullopt;
    const double magnitude = static_cast<double>(mantissa) / kPow10Double[static_cast<std::size_t>(decimals)];
    return negative ? -magnitude : magnitude;
}

// A short ASCII text as a QString, written in place: one allocation, no
// conversion pass.
QString AsciiText(const char* text, std::size_t size)
{
    QString result(static_cast<qsizetype>(size), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(text[i]);
    return result;
}

std::string ConversionMessage(const QString& text, ConversionError::Expected expected)
{
    const char* kind = expected == ConversionError::Expected::Integer ? "integer" : "floating point";
    return "'" + text.toStdString() + "' is not a valid " + kind + " value";
}

}  // namespace

QString exact::FloatToStrF(double value, FloatFormat format, int precision, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    precision = std::clamp(precision, 1, kMaxPrecision);
    const int exponentDigits = std::clamp(digits, 0, kMaxExponentDigits);
    std::string text;
    switch (format) {
    case FloatFormat::General:
        text = FormatGeneral(ToDecimal(value, precision, std::nullopt), precision, exponentDigits);
        break;
    case FloatFormat::Exponent:
        text = FormatExponent(ToDecimal(value, precision, std::nullopt), precision, exponentDigits);
        break;
    case FloatFormat::Fixed:
    case FloatFormat::Number: {
        const int decimals = std::clamp(digits, 0, kMaxDecimals);
        const Decimal d = ToDecimal(value, precision, decimals);
        text = d.exponent > precision ? FormatGeneral(d, precision, exponentDigits)
                                      : FormatFixed(d, decimals, format == FloatFormat::Number);
        break;
    }
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FloatToStrF(double value, FloatFormat format, int precision, int digits)
{
    if ((format == FloatFormat::Fixed || format == FloatFormat::Number) && std::isfinite(value)) {
        const FastText fast = FastFixed(value, std::clamp(precision, 1, kMaxPrecision),
                                        std::clamp(digits, 0, kMaxDecimals), format == FloatFormat::Number);
        if (fast.size != 0)
            return AsciiText(fast.text, fast.size);
    }
    return exact::FloatToStrF(value, format, precision, digits);
}

QString Fixed(double value, int precision, int decimals)
{
    return FloatToStrF(value, FloatFormat::Fixed, precision, decimals);
}

namespace {
// Fixed with the number the text holds; `make` turns a text of the short
// path into the QString.
template <class MakeText>
QString FixedHeld(double value, int precision, int decimals, double& held, MakeText make)
{
    const int shown = std::clamp(decimals, 0, kMaxDecimals);
    if (std::isfinite(value)) {
        const FastText fast = FastFixed(value, std::clamp(precision, 1, kMaxPrecision), shown, false);
        if (fast.size != 0) {
            // rounded < 10^15 and 10^shown are exact doubles: one correctly
            // rounded division, as reading the text gives.
            const double magnitude =
                static_cast<double>(fast.rounded) / kPow10Double[static_cast<std::size_t>(shown)];
            held = fast.negative ? -magnitude : magnitude;
            return make(fast, shown);
        }
    }
    QString text = exact::FloatToStrF(value, FloatFormat::Fixed, precision, decimals);
    held = StrToFloatDef(text, 0);
    return text;
}
}  // namespace

double detail::FixedValueGeneral(double value, int precision, int decimals)
{
    const int shown = std::clamp(decimals, 0, kMaxDecimals);
    const int digits = std::clamp(precision, 1, kMaxPrecision);
    if (std::isfinite(value)) {
        const FastText fast = FastFixed(value, digits, shown, false, false);
        if (fast.made) {
            const double magnitude =
                static_cast<double>(fast.rounded) / kPow10Double[static_cast<std::size_t>(shown)];
            return fast.negative ? -magnitude : magnitude;
        }
    }
    double held = 0;
    Fixed(value, precision, decimals, held);
    return held;
}

QString Fixed(double value, int precision, int decimals, double& held)
{
    return FixedHeld(value, precision, decimals, held,
                     [](const FastText& fast, int) { return AsciiText(fast.text, fast.size); });
}

struct FixedTexts::Slot {
    std::uint64_t rounded = 0;
    int decimals = -1;  // -1: empty
    bool negative = false;
    QString text;
};

namespace {
constexpr std::size_t kTextSlots = 1024;
}

FixedTexts::FixedTexts() : slots_(new Slot[kTextSlots]) {}

FixedTexts::~FixedTexts()
{
    delete[] slots_;
}

QString FixedTexts::Text(std::uint64_t rounded, bool negative, int decimals, const char* text, std::size_t size)
{
    const std::uint64_t key = (rounded * 2 + (negative ? 1 : 0)) * 32 + static_cast<std::uint64_t>(decimals);
    Slot& slot = slots_[(key * 0x9E3779B97F4A7C15ull) >> 54];  // 10 bits: kTextSlots
    if (slot.decimals != decimals || slot.rounded != rounded || slot.negative != negative) {
        slot.rounded = rounded;
        slot.negative = negative;
        slot.decimals = decimals;
        slot.text = AsciiText(text, size);
    }
    return slot.text;
}

QString FixedTexts::Fixed(double value, int precision, int decimals, double& held)
{
    return FixedHeld(value, precision, decimals, held, [this](const FastText& fast, int shown) {
        return Text(fast.rounded, fast.negative, shown, fast.text, fast.size);
    });
}

QString FixedTexts::Fixed(double value, int precision, int decimals)
{
    double held = 0;
    return Fixed(value, precision, decimals, held);
}

QString FixedTexts::IntToStr(std::int64_t value)
{
    char text[24];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    if (value == std::numeric_limits<std::int64_t>::min())
        return AsciiText(text, static_cast<std::size_t>(end - text));
    const auto magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    return Text(magnitude, value < 0, 0, text, static_cast<std::size_t>(end - text));
}

QString FloatToStr(double value)
{
    return FloatToStrF(value, FloatFormat::General, kMaxPrecision, 0);
}

QString IntToStr(std::int64_t value)
{
    char text[24];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    return AsciiText(text, static_cast<std::size_t>(end - text));
}

std::int64_t Round(double value)
{
    double whole = std::trunc(value);
    const double rest = std::fabs(value - whole);  // exact
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += std::copysign(1.0, value);
    return ToInt64(whole);
}

std::int64_t detail::TruncGeneral(double value)
{
    return ToInt64(std::trunc(value));
}

std::int64_t M3hToLs(double m3h)
{
    return Round(m3h / static_cast<double>(FacteurLS));
}

std::int64_t LsToM3h(double ls)
{
    return Round(ls * static_cast<double>(FacteurLS));
}

QString FlowUnit(bool ls)
{
    return ls ? QStringLiteral("l/s") : QString::fromUtf8("m\u00b3/h");
}

std::optional<double> exact::TryStrToFloat(const QString& text)
{
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    SkipBlanks(p, end);

    // The number in the form std::from_chars reads: [-]digits.digits[e[-]digits]
    std::string number;
    if (p < end && (*p == u'+' || *p == u'-')) {
        if (*p == u'-')
            number += '-';
        ++p;
    }
    const std::size_t mantissaStart = number.size();
    int mantissaDigits = ReadDigits(p, end, number);
    std::size_t point = number.size();
    if (p < end && *p == DecimalSeparator) {
        ++p;
        number += '.';
        mantissaDigits += ReadDigits(p, end, number);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (point == mantissaStart)  // ",5": from_chars wants a digit before the point
        number.insert(point++, 1, '0');

    long exponent = 0;
    if (p < end && (*p == u'E' || *p == u'e')) {
        ++p;
        std::string exponentText;
        if (p < end && (*p == u'+' || *p == u'-')) {
            if (*p == u'-')
                exponentText += '-';
            ++p;
        }
        if (ReadDigits(p, end, exponentText) == 0)
            return std::nullopt;
        number += 'e' + exponentText;
        // Only its size matters below; a huge exponent saturates.
        if (std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent).ec !=
            std::errc())
            exponent = exponentText[0] == '-' ? LONG_MIN / 2 : LONG_MAX / 2;
    }
    SkipBlanks(p, end);
    if (p != end)
        return std::nullopt;

    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc())
        return value;
    if (res.ec != std::errc::result_out_of_range)
        return std::nullopt;
    // Out of range: too large is bad, too small is zero. The power of ten of
    // the first significant digit tells which.
    const std::size_t first = number.find_first_of("123456789", mantissaStart);
    const long lead = first < point ? static_cast<long>(point - first) - 1 : static_cast<long>(point) - static_cast<long>(first);
    if (lead + exponent >= 0)
        return std::nullopt;
    return number[0] == '-' ? -0.0 : 0.0;
}

std::optional<double> TryStrToFloat(const QString& text)
{
    if (const auto value = FastStrToFloat(text))
        return value;
    return exact::TryStrToFloat(text);
}

std::optional<int> TryStrToInt(const QString& text)
{
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    SkipBlanks(p, end);

    bool negative = false;
    if (p < end && (*p == u'+' || *p == u'-')) {
        negative = *p == u'-';
        ++p;
    }
    int base = 10;
    if (p < end && *p == u'$') {
        base = 16;
        ++p;
    } else if (end - p >= 2 && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X')) {
        base = 16;
        p += 2;
    }
    // Decimal: magnitude up to 2^31 (for -2147483648); hexadecimal: any 32-bit pattern.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t magnitude = 0;
    int count = 0;
    for (int v; p < end && (v = DigitValue(*p, base)) >= 0; ++p, ++count) {
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(v);
        if (magnitude > limit)
            return std::nullopt;
    }
    if (count == 0 || p != end)
        return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
    return static_cast<int>(bits);
}

double StrToFloatDef(const QString& text, double fallback)
{
    return TryStrToFloat(text).value_or(fallback);
}

int StrToIntDef(const QString& text, int fallback)
{
    return TryStrToInt(text).value_or(fallback);
}

ConversionError::ConversionError(const QString& text, Expected expected)
    : std::runtime_error(ConversionMessage(text, expected)), text_(text), expected_(expected)
{
}

double StrToFloat(const QString& text)
{
    if (const auto value = TryStrToFloat(text))
        return *value;
    throw ConversionError(text, ConversionError::Expected::Float);
}

int StrToInt(const QString& text)
{
    if (const auto value = TryStrToInt(text))
        return *value;
    throw ConversionError(text, ConversionError::Expected::Integer);
}

}  // namespace num

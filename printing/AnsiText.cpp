#include "printing/AnsiText.h"

#include <QChar>
#include <QList>

#include <array>
#include <optional>

namespace printing {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<char> Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// The look-alike of a character the code page lacks: its compatibility
// decomposition without combining marks, when all of that is in the code
// page.
std::optional<QByteArray> LookAlike(char32_t c)
{
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QByteArray out;
    for (const char32_t d : decomposed.toUcs4()) {
        if (QChar::category(d) == QChar::Mark_NonSpacing)
            continue;
        const std::optional<char> b = Byte(d);
        if (!b)
            return std::nullopt;
        out += *b;
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

}  // namespace

QByteArray ToWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (const std::optional<char> b = Byte(c))
            out += *b;
        else
            out += LookAlike(c).value_or("?");
    }
    return out;
}

}  // namespace printing

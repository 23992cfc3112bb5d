#include "framework/coilclient/NumericKeys.h"

#include "framework/numbers/Numbers.h"

namespace coilclient {

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<QChar> NumericKey(QChar key, const QString& before, const QString& after, bool signedField)
{
    if (key == u'.')
        key = QChar(num::DecimalSeparator);
    const bool minus = key == u'-';
    if (!IsDigit(key) && key != QChar(num::DecimalSeparator) && !minus)
        return std::nullopt;
    if (minus && !signedField)
        return std::nullopt;
    const QString text = before + key + after;
    if (signedField && text == QLatin1String("-"))
        return key;
    // Only plain decimal numbers: no exponent form, no blanks.
    for (const QChar c : text)
        if (!IsDigit(c) && c != QChar(num::DecimalSeparator) && c != u'-')
            return std::nullopt;
    if (!num::TryStrToFloat(text))
        return std::nullopt;
    return key;
}

}  // namespace coilclient

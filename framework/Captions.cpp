/*
 * Turns captions and dates into display text by fixed rules.
 */
#include "framework/Captions.h"

#include <QDate>

QString WithoutHotKey(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // In "A&&B" the first "&" steps onto the second, which is copied unexamined; a lone "&" at
        // the end is dropped.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;  // "&x" shows x, "&&" shows "&"
        else if (caption[i] == '&')
            continue;
        out += caption[i];
    }
    return out;
}

QString DateInLanguage(int languageId, const QDate& date)
{
    switch (languageId) {
    case 3: return date.toString("dd-MM-yyyy");
    case 4: return date.toString("dd.MM.yyyy");
    default: return date.toString("dd/MM/yyyy");
    }
}

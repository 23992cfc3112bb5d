/*
 * Looks up the manual language of a user language and maps a manual language to its code
 * character.
 */
#include "framework/offer/DocumentationLanguage.h"

#include <QSqlQuery>
#include <QVariant>

namespace offer {

std::optional<int> DocumentationLanguageOf(const QSqlDatabase& shared, int langueId)
{
    QSqlQuery q(shared);
    q.prepare("SELECT INSTALLMANUALID FROM Traductions WHERE LANGUEID = ?");
    q.addBindValue(langueId);
    // A failed query gives nothing, like a missing row. A NULL column reads as 0, which
    // DocumentationLanguageCode turns into "1".
    if (q.exec() && q.next())
        return q.value(0).toInt();
    return std::nullopt;
}

QChar DocumentationLanguageCode(int language)
{
    if (language >= 1 && language <= 7)
        return QChar(u'0' + language);
    if (language == 8)
        return u'9';
    if (language == 9)
        return u'E';
    return u'1';
}

}  // namespace offer

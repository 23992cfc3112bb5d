/*
 * Supplies the checks and message texts for a fan row under edit; nothing here writes to the table
 * or shows a message. EmptyRequiredFields reads the row through a callback, so it does not depend
 * on where the row is held.
 */
#include "series/singleflow/FanTableChecks.h"

#include <QSqlQuery>

namespace singleflow {

// The lists are static, so the returned reference stays valid after the call.
const QStringList& RequiredFields(fanunits::FanKind kind)
{
    static const QStringList ec = {"TYPEAD", "MOTEUR", "BLADES", "SECT_H", "SECT_L",
                                   "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX"};
    static const QStringList ac = {"TYPEAD", "BLADES", "SECT_H", "SECT_L", "POLES"};
    return kind == fanunits::FanKind::EC ? ec : ac;
}

QStringList EmptyRequiredFields(fanunits::FanKind kind, const std::function<QString(const QString&)>& value)
{
    QStringList empty;
    for (const QString& field : RequiredFields(kind))
        if (value(field).trimmed().isEmpty())
            empty << field;
    return empty;
}

QString RequiredFieldMessage(const QString& field)
{
    return QString::fromUtf8("Le champ %1 doit être rempli").arg(field);
}

// A query that fails to run also answers false, just like an absent type.
bool AdExists(const QSqlDatabase& shared, const QString& typead)
{
    QSqlQuery q(shared);
    q.prepare("SELECT 1 FROM AD WHERE TYPEAD = ?");
    q.addBindValue(typead);
    return q.exec() && q.next();
}

QString MissingAdMessage()
{
    return QStringLiteral("Cet AD n'existe pas dans la table AD");
}

}  // namespace singleflow

/*
 * Binds by position: the first value fills the first placeholder.
 */
#include "framework/BoundStatement.h"

bool ExecBound(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    if (!q.prepare(sql))
        return false;
    for (const QVariant& v : values)
        q.addBindValue(v);
    return q.exec();
}

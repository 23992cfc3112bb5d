// One SQL statement with its values bound in their order (every statement
// that takes a value binds it, never writes it into the text).
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Prepares `sql` on `q`, binds `values` in their order and runs it; false
// when either step fails (q.lastError() says why).
bool ExecBound(QSqlQuery& q, const QString& sql, const QVariantList& values);

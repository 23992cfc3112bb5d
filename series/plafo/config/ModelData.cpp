#include "series/plafo/config/ModelData.h"

#include <QSqlError>
#include <QSqlQuery>

namespace plafo::config {

std::optional<ModelDataFault> CheckModelData(QSqlDatabase series, const QString& key)
{
    // Table and key column of each table the window reads by model key.
    static const std::pair<const char*, const char*> tables[] = {{"HR", "MODELE"}, {"prix", "TYPEHR"}, {"dessins", "TYPEHR"}};
    for (const auto& [table, column] : tables) {
        QSqlQuery q(series);
        q.setForwardOnly(true);
        const bool prepared = q.prepare(QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column));
        q.addBindValue(key);
        if (!prepared || !q.exec() || !q.next()) {
            const QString message = q.lastError().text();
            return ModelDataFault{table, message.isEmpty() ? QStringLiteral("-") : message};
        }
        if (q.value(0).toInt() == 0)
            return ModelDataFault{table, QString()};
    }
    return std::nullopt;
}

}  // namespace plafo::config

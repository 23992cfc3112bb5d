/*
 * Reads coil rows from the shared database into plain records with a single query, optionally
 * narrowed to one coil type. The whole result is held in memory, so callers do not depend on the
 * query afterwards.
 */
#include "framework/coilclient/Catalogue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <stdexcept>

namespace coilclient {

std::vector<CatalogueCoil> ReadCatalogue(const QSqlDatabase& shared, const QString& type)
{
    QSqlQuery q(shared);
    const QString columns = "SELECT BA_TYPE, CODEID, GEOMETRY, ROWSMAT, FINSPACING, FINMAT, HEADER_MAT, "
                            "HEADER_TYP, FREETUBES, BA_L, BA_H, ROWS, CIRCUITS, TRI, PV, DelaiMin FROM batterie";
    // The type is bound as a parameter, so quotes in it cannot break the statement. Rows sharing a
    // BA_TYPE have no fixed order among themselves.
    q.prepare(type.isEmpty() ? columns + " ORDER BY BA_TYPE" : columns + " WHERE BA_TYPE = ? ORDER BY BA_TYPE");
    if (!type.isEmpty())
        q.addBindValue(type);
    if (!q.exec())
        throw std::runtime_error("batterie: " + q.lastError().text().toStdString());
    std::vector<CatalogueCoil> rows;
    while (q.next()) {
        CatalogueCoil c;
        // Values are fetched by position, so the indexes must follow the SELECT list. A NULL
        // column reads as 0 or an empty text.
        c.BA_TYPE = q.value(0).toString();
        c.CODEID = q.value(1).toString();
        c.GEOMETRY = q.value(2).toInt();
        c.ROWSMAT = q.value(3).toInt();
        c.FINSPACING = q.value(4).toInt();
        c.FINMAT = q.value(5).toInt();
        c.HEADER_MAT = q.value(6).toInt();
        c.HEADER_TYP = q.value(7).toInt();
        c.FREETUBES = q.value(8).toInt();
        c.BA_L = q.value(9).toDouble();
        c.BA_H = q.value(10).toDouble();
        c.ROWS = q.value(11).toString();
        c.CIRCUITS = q.value(12).toDouble();
        c.TRI = q.value(13).toString();
        c.PV = q.value(14).toDouble();
        c.DelaiMin = q.value(15).toString();
        rows.push_back(c);
    }
    return rows;
}

}  // namespace coilclient

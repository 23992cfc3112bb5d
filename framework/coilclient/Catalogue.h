// The coil catalogue of the shared database (table batterie).
#pragma once

#include "framework/coilclient/Arguments.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace coilclient {

// The rows of table batterie whose BA_TYPE is `type`, or every row for an
// empty type, in the order of BA_TYPE. Throws std::runtime_error when the
// table cannot be read.
std::vector<CatalogueCoil> ReadCatalogue(const QSqlDatabase& shared, const QString& type = QString());

}  // namespace coilclient

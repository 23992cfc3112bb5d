// The coil catalogue of the shared database (table batterie) and the coil
// type of a model's external module (table HR of the series database).
#pragma once

#include "plafo/coil/Arguments.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace plafo::coil {

// The rows of table batterie whose BA_TYPE is `type`, or every row for an
// empty type, in the order of BA_TYPE. Throws std::runtime_error when the
// table cannot be read.
std::vector<CatalogueCoil> ReadCatalogue(const QSqlDatabase& shared, const QString& type = QString());

// The coil type of a model's external module for a coil option of the
// configuration window: column BAext of the model's row of table HR with
// the option's suffix ("BA450" and option 1 give "BA450-4"). Empty when the
// model has no row or no coil type.
QString ModuleCoilType(const QSqlDatabase& series, const QString& modelKey, int coilOption);

}  // namespace plafo::coil

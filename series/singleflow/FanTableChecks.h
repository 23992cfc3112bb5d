// Checks of a fan-table row being edited in the fan maintenance windows:
// the fields that must not stay empty, and the sound type that must exist.
#pragma once

#include "fanunits/FanDataLoader.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace singleflow {

// The required fields of the EC (`FAN_ECM`) or AC (`Fan_ac`) table, in the
// order their messages are shown.
const QStringList& RequiredFields(fanunits::FanKind kind);

// The required fields whose text (`value` of the column name) is empty or
// blank, in that order: one message each when the row is left.
QStringList EmptyRequiredFields(fanunits::FanKind kind, const std::function<QString(const QString&)>& value);

// The message of one empty field: "Le champ TYPEAD doit être rempli".
QString RequiredFieldMessage(const QString& field);

// True when table AD of the shared database holds the sound type `typead`.
bool AdExists(const QSqlDatabase& shared, const QString& typead);
// The message of a sound type that does not exist.
QString MissingAdMessage();

}  // namespace singleflow

// The coil options of the configuration window's external coil module
// (wwRadioGroupBAC) and the coil type of a model's module.
#pragma once

#include "framework/coilclient/CoilTables.h"

#include <QSqlDatabase>
#include <QString>

namespace plafo::coil {

using coilclient::Application;

// What a coil option of the configuration window (wwRadioGroupBAC, 0 to 4)
// makes of the coil window: the application items that can be chosen, the
// one selected, and the suffix of the module's coil type.
struct CoilOption {
    bool enabled[4];
    Application selected;
    const char* suffix;
};
// Options outside 0..4 are read as option 1 (the option selected at first).
const CoilOption& CoilOptionOf(int option);

// The coil type of a model's external module for a coil option of the
// configuration window: column BAext of the model's row of table HR with
// the option's suffix ("BA450" and option 1 give "BA450-4"). Empty when the
// model has no row or no coil type.
QString ModuleCoilType(const QSqlDatabase& series, const QString& modelKey, int coilOption);

}  // namespace plafo::coil

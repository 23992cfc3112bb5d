// Loads the printer module (PrinterModule.h) at the first print, from the
// build's library folder, and keeps it loaded for the life of the program.
#pragma once

#include "framework/printer/PrinterModule.h"

#include <QString>

namespace printermodule {

// The module's functions, loaded at the first call. Null when the module
// cannot be loaded (missing, damaged, or not this program's module), with
// the message for the user, naming the module's file, in `error`; the next
// call tries again.
const ModuleFunctions* Module(QString& error);

// The file the module is loaded from.
QString ModuleFile();

// Tests: the module is loaded from `file` instead (empty: from its own
// file again). Returns the previous override.
QString SetModuleFileForTests(const QString& file);

}  // namespace printermodule

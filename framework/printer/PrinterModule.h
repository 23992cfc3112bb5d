// The printer module, libVelmoraPrinter.so: the only code that needs Qt's
// print support library (the printer and the print dialog). The programs do
// not link it: a program start would otherwise map that library and bind
// its symbols, although only printing on a printer uses it. The module is
// loaded at the first print (PrinterLoader.h) and hands its functions over
// as this table. Outside the module a printer is the paint device it is
// (QPagedPaintDevice, of Qt Gui), drawn on and deleted through its virtual
// functions, and everything only a printer does goes through the table.
#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace printermodule {

struct ModuleFunctions {
    // A new printer at high resolution, owned by the caller; the printer of
    // that name, or the system's default printer for an empty name.
    QPagedPaintDevice* (*makePrinter)(const QString& printerName);
    // Sets a printer up for one document: the whole sheet is the page (no
    // margins moved in by the driver), one copy, collated, the job named
    // `title`, made by `creator`. Devices other than a printer are left alone.
    void (*prepare)(QPagedPaintDevice& printer, const QString& title, const QString& creator);
    // The name of the printer (empty: the default printer, or no printer).
    QString (*printerName)(const QPagedPaintDevice& printer);
    // Abandons the document being printed: nothing is sent.
    void (*abort)(QPagedPaintDevice& printer);
    // Qt's print dialog on `owner`: false when cancelled; else the chosen
    // printer's name, or for "print to file" (the dialog's PDF printer) an
    // empty name and the file the user named.
    bool (*askPrinter)(QWidget* owner, QString& printerName, QString& outputFile);
};

// The version of ModuleFunctions: the module hands its table only to a
// caller that asks for the same version.
inline constexpr int ModuleVersion = 1;

// The module's one exported function, by this name: its table for
// `version`, else null.
inline constexpr char ModuleEntryPoint[] = "velmora_printer_module";
using ModuleEntry = const ModuleFunctions* (*)(int version);

}  // namespace printermodule

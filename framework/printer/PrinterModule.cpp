// The printer module itself (libVelmoraPrinter.so): Qt's printer and print
// dialog behind the table of PrinterModule.h. It exports nothing but the
// entry point.
#include "framework/printer/PrinterModule.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

QPagedPaintDevice* MakePrinter(const QString& printerName)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    // Setting an empty name would turn a QPrinter to PDF output, so the default printer its
    // constructor picked is left as it is.
    if (!printerName.isEmpty())
        printer->setPrinterName(printerName);
    return printer;
}

void Prepare(QPagedPaintDevice& device, const QString& title, const QString& creator)
{
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (!printer)
        return;
    // Call this before painting begins: QPrinter refuses a new copy count, collation, document
    // name or creator while it is printing.
    printer->setFullPage(true);
    printer->setCopyCount(1);
    printer->setCollateCopies(true);
    printer->setDocName(title);
    printer->setCreator(creator);
}

QString PrinterName(const QPagedPaintDevice& device)
{
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    return printer ? printer->printerName() : QString();
}

void Abort(QPagedPaintDevice& device)
{
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->abort();
}

bool AskPrinter(QWidget* owner, QString& printerName, QString& outputFile)
{
    // This printer only carries the dialog's choice and ends with the call, so the print itself
    // needs one from MakePrinter. A cancelled dialog leaves both output texts unchanged.
    QPrinter printer;
    QPrintDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // "Print to file" leaves no printer name, only the file the user named.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        printerName.clear();
        outputFile = printer.outputFileName();
    } else {
        printerName = printer.printerName();
        outputFile.clear();
    }
    return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const printermodule::ModuleFunctions* velmora_printer_module(
    int version)
{
    // The entries are matched by position, so their order must be that of ModuleFunctions. The
    // table is static: the pointer stays valid while the module is loaded.
    static constexpr printermodule::ModuleFunctions functions{MakePrinter, Prepare, PrinterName, Abort, AskPrinter};
    return version == printermodule::ModuleVersion ? &functions : nullptr;
}

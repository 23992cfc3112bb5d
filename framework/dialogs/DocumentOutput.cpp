#include "framework/dialogs/DocumentOutput.h"

#include "framework/MessageTexts.h"
#include "framework/platform/System.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace {

OfferPrintFormFactory& formFactory()
{
    static OfferPrintFormFactory factory;
    return factory;
}

DrawingPagePrinter& pagePrinter()
{
    static DrawingPagePrinter printer;
    return printer;
}

SaveFileQuestion& saveQuestion()
{
    static SaveFileQuestion question;
    return question;
}

PrinterQuestion& printerQuestion()
{
    static PrinterQuestion question;
    return question;
}

}  // namespace

QString NoPrintingMessage()
{
    return MessageText("txt1066");
}

OfferPrintFormFactory SetOfferPrintFormFactory(OfferPrintFormFactory factory)
{
    return std::exchange(formFactory(), std::move(factory));
}

std::unique_ptr<OfferPrintForm> CreateOfferPrintForm()
{
    std::unique_ptr<OfferPrintForm> form = formFactory() ? formFactory()() : nullptr;
    if (!form)
        throw DocumentError(NoPrintingMessage());
    return form;
}

DrawingPagePrinter SetDrawingPagePrinter(DrawingPagePrinter printer)
{
    return std::exchange(pagePrinter(), std::move(printer));
}

void PrintDrawingPage(const DocumentChannel& channel, const QString& drawingFile, const QString& title,
                      const QString& footer)
{
    if (!pagePrinter())
        throw DocumentError(NoPrintingMessage());
    pagePrinter()(channel, drawingFile, title, footer);
}

SaveFileQuestion SetSaveFileQuestion(SaveFileQuestion question)
{
    return std::exchange(saveQuestion(), std::move(question));
}

PrinterQuestion SetPrinterQuestion(PrinterQuestion question)
{
    return std::exchange(printerQuestion(), std::move(question));
}

std::optional<QString> AskSaveFile(QWidget* owner, const QString& proposedName, const QString& filter,
                                   const QString& suffix)
{
    if (saveQuestion())
        return saveQuestion()(owner, proposedName, filter, suffix);
    QFileDialog dialog(owner, QString(), proposedName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);  // asked about before an existing file is replaced
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> AskPrinter(QWidget* owner)
{
    if (printerQuestion())
        return printerQuestion()(owner);
    QPrinter printer;
    QPrintDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return printer.printerName();
}

void ShowDocument(const QString& file)
{
    platform::CurrentShell().StartProgram("xdg-open", {QFileInfo(file).absoluteFilePath()});
}

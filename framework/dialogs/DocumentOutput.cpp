/*
 * Holds the replaceable functions behind printing, file and printer questions and the viewer
 * check, and supplies the real dialogs and desktop calls used when none is installed. Each
 * function sits in its own static slot; a setter swaps the slot and hands back the old content,
 * and the matching call looks there first. Printing has no fallback and throws DocumentError
 * instead. The slots and the remembered folder are shared by the whole program and have no
 * locking.
 */
#include "framework/dialogs/DocumentOutput.h"

#include "framework/MessageTexts.h"
#include "framework/printer/PrinterLoader.h"
#include "framework/platform/System.h"

#include "framework/controls/MessageDlg.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// A static inside a function is built on first use, so a setter also works while other files'
// globals are being initialised. It starts empty and is returned by reference for the setters to
// replace; the four below work alike.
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

ViewerCheck& viewerCheck()
{
    static ViewerCheck check;
    return check;
}

// xdg-open is there and the desktop names a default application for the
// file's type (xdg-open itself fails later, out of sight, without one).
bool DesktopHasViewer(const QString& file)
{
    if (QStandardPaths::findExecutable("xdg-open").isEmpty())
        return false;
    // The type is found from the file's name and content, so the document should already be
    // written.
    const QString mime = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start("xdg-mime", {"query", "default", mime});
    // Also false when xdg-mime cannot be started, which is then treated like a late answer. After
    // the kill, the second wait lets the process end before its QProcess is destroyed.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;  // no answer in time: let xdg-open try
    }
    // Success alone is not enough: empty output means no default application is named.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

QString NoPrintingMessage()
{
    return MessageText("txt1066");
}

OfferPrintFormFactory SetOfferPrintFormFactory(OfferPrintFormFactory factory)
{
    // Returning the old function lets a caller put it back later by passing it to the same setter.
    return std::exchange(formFactory(), std::move(factory));
}

std::unique_ptr<OfferPrintForm> CreateOfferPrintForm()
{
    // The first pair of brackets fetches the slot, the second calls the factory. A factory that
    // returns null ends in the same error as none at all.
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
    // Calling an empty std::function would throw std::bad_function_call, which carries no text for
    // the user.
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
    // An installed question gets the proposed name as given, before any folder is added.
    if (saveQuestion())
        return saveQuestion()(owner, proposedName, filter, suffix);
    // A bare "offer.pdf" is placed in DocumentFolder(); an absolute name keeps its own folder.
    const QString proposed =
        QFileInfo(proposedName).isAbsolute() ? proposedName : QDir(DocumentFolder()).filePath(proposedName);
    QFileDialog dialog(owner, QString(), proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);  // asked about before an existing file is replaced
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

namespace {

// Kept in memory only, so it is empty again at the next start.
QString& lastDocumentFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

QString DocumentFolder(const QString& preferred)
{
    const QStringList candidates{lastDocumentFolder(), preferred.trimmed(),
                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    // A remembered folder that has since been removed is passed over, not forgotten.
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QFileInfo(folder).absoluteFilePath();
    return QDir::homePath();
}

void RememberDocumentFolder(const QString& file)
{
    // Saving "/a/b/offer.pdf" remembers "/a/b".
    lastDocumentFolder() = file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

std::optional<PrinterChoice> AskPrinter(QWidget* owner)
{
    if (printerQuestion())
        return printerQuestion()(owner);
    // The print dialog is the printer module's; without the module nothing
    // can be printed, which the user is told as the dialog would have opened.
    QString error;
    const printermodule::ModuleFunctions* module = printermodule::Module(error);
    if (!module) {
        controls::ShowMessage(owner, error);
        return std::nullopt;
    }
    PrinterChoice choice;
    // The dialog fills both fields by reference; on cancel they are discarded with the choice.
    if (!module->askPrinter(owner, choice.printerName, choice.outputFile))
        return std::nullopt;
    return choice;
}

std::optional<DocumentChannel> AskPrinterChannel(QWidget* owner)
{
    const std::optional<PrinterChoice> choice = AskPrinter(owner);
    if (!choice)
        return std::nullopt;
    // A named output file wins, even if a printer name is set as well.
    if (!choice->outputFile.isEmpty())
        return DocumentChannel{DocumentChannel::Kind::Pdf, choice->outputFile, false};
    return DocumentChannel{DocumentChannel::Kind::Printer, choice->printerName, false};
}

ViewerCheck SetViewerCheck(ViewerCheck check)
{
    return std::exchange(viewerCheck(), std::move(check));
}

bool ShowDocument(QWidget* owner, const QString& file) { return ShowDocuments(owner, {file}); }

bool ShowDocuments(QWidget* owner, const QStringList& files)
{
    QStringList unshown;
    for (const QString& file : files) {
        // Made absolute so that neither the viewer nor the message depends on the working folder.
        const QString path = QFileInfo(file).absoluteFilePath();
        const bool viewer = viewerCheck() ? viewerCheck()(path) : DesktopHasViewer(path);
        // Nothing is started when no viewer was found, and one failure does not stop the files
        // after it.
        if (!viewer || !platform::CurrentShell().StartProgram("xdg-open", {path}))
            unshown << MessageText("txt1306").arg(QDir::toNativeSeparators(path));
    }
    if (!unshown.isEmpty())
        controls::ShowMessage(owner, unshown.join('\n'));
    // An empty list counts as shown, without a message.
    return unshown.isEmpty();
}

// The parts "A/B", "" and "..x" with suffix "pdf" give "A B - x.pdf": the slash becomes a space,
// the empty part is skipped and the leading dots go.
QString ProposedFileName(const QString& folder, const QStringList& parts, const QString& suffix)
{
    static const QRegularExpression forbidden(R"([/\\:*?"<>|\x00-\x1f])");
    QStringList kept;
    for (const QString& part : parts) {
        QString clean = part;
        clean.replace(forbidden, " ");
        // No hidden file and no way up: leading dots go.
        static const QRegularExpression leading(R"(^[\s.]+)");
        // Runs after the replacement, so "../x" has become ".. x" and loses dots and space
        // together.
        clean = clean.simplified().remove(leading);
        if (!clean.isEmpty())
            kept << clean;
    }
    QString name = kept.isEmpty() ? QStringLiteral("document") : kept.join(" - ");
    // Cut before the suffix is added, so a long name keeps its ending; trimming again removes a
    // space left at the cut.
    name = name.left(120).trimmed();
    if (!suffix.isEmpty())
        name += '.' + suffix;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// What the offer dialogs and the drawing viewer need to produce a document,
// behind replaceable functions: the printing form that draws the offer, the
// printer of a drawing page, the questions for a file name and a printer,
// and showing a finished PDF.
//
// The printing form lives in the printing library, which builds on the
// framework; the framework therefore only knows it through OfferPrintForm.
// A program connects the two once at start (ImpressionsOutput.h does it for
// TFrm_Impressions); tests install recording fakes.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QWidget;

// Where a document goes.
struct DocumentChannel {
    enum class Kind { Printer, Pdf };
    Kind kind = Kind::Pdf;
    QString target;                // printer name (empty: the default printer) or PDF file
    bool showAfterWriting = false;  // a PDF is opened in the viewer once written
};

// The message for a program whose printing form is not connected.
QString NoPrintingMessage();

// A document that cannot be produced: the message is for the user.
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// One printing form, from its creation to its release (the object's end),
// with the entry points the offer dialogs call. Errors of the drawing or of
// the channel are thrown (DocumentError or the printing library's own).
class OfferPrintForm {
public:
    virtual ~OfferPrintForm() = default;
    // The output channel of the documents drawn next. A PDF file is written
    // through a temporary file renamed over `fileName`.
    virtual void SetPdfChannel(const QString& fileName, bool showAfterWriting) = 0;
    virtual void SetPrinterChannel(const QString& printerName) = 0;
    // The channel of an offer PDF written with its CSV pair, the three as
    // one unit for a reader of the folder: the PDF is drawn aside, the pair
    // (ExportOffreCSV) first removes the previous PDF of that name, and
    // CommitOffer puts the new PDF in place last, removing the previous
    // pair when no new one was written. A PDF in the folder stands beside
    // its own complete pair or none; a pair without its PDF is incomplete.
    // By default the plain PDF channel, and CommitOffer does nothing.
    virtual void SetOfferPdfChannel(const QString& fileName, bool showAfterWriting)
    {
        SetPdfChannel(fileName, showAfterWriting);
    }
    virtual void CommitOffer() {}
    // The offer driver: one complete document of the kind `nochoix` (0 offer,
    // 1 technical data sheet, 2 order form) titled `choix`, with the EPB,
    // sound-pressure and ecodesign pages asked for and the ecodesign chart.
    virtual void PrintOffreHRplPDF(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6) = 0;
    // The CSV pair of the offer: FileNamePath + "_IdBase.csv" and, with
    // options, FileNamePath + "_IdOption.csv".
    virtual void ExportOffreCSV(const QString& FileNamePath) = 0;
};

using OfferPrintFormFactory = std::function<std::unique_ptr<OfferPrintForm>()>;
// Installs the factory (empty: none) and returns the previous one.
OfferPrintFormFactory SetOfferPrintFormFactory(OfferPrintFormFactory factory);
// A new printing form. Throws DocumentError when no factory is installed.
std::unique_ptr<OfferPrintForm> CreateOfferPrintForm();

// Draws the one-page landscape document of the drawing viewer on `channel`:
// the drawing stretched into the page less a margin, the footer below it.
// The document's title is `title`.
using DrawingPagePrinter = std::function<void(const DocumentChannel& channel, const QString& drawingFile,
                                              const QString& title, const QString& footer)>;
DrawingPagePrinter SetDrawingPagePrinter(DrawingPagePrinter printer);
// Throws DocumentError when no printer is installed.
void PrintDrawingPage(const DocumentChannel& channel, const QString& drawingFile, const QString& title,
                      const QString& footer);

// The save dialog: a file name chosen by the user (the dialog asks before
// an existing file is replaced), with `suffix` added when the name has
// none; nothing when cancelled. `filter` as Qt's file dialogs take it
// ("Adobe pdf (*.pdf)").
using SaveFileQuestion = std::function<std::optional<QString>(QWidget* owner, const QString& proposedName,
                                                              const QString& filter, const QString& suffix)>;
// What the printer dialog chose: a printer by name (empty: the default
// printer), or the dialog's "print to file" with the file it named, which
// is then written as the PDF the printer would have received.
struct PrinterChoice {
    QString printerName;
    QString outputFile;
};
// The printer dialog: the user's choice; nothing when cancelled. The real
// dialog is the printer module's (framework/printer/PrinterModule.h): when
// the module cannot be loaded, a message on the owner says so, naming the
// module's file, and nothing is chosen.
using PrinterQuestion = std::function<std::optional<PrinterChoice>(QWidget* owner)>;
// Each returns the previous question; empty installs the real dialog.
SaveFileQuestion SetSaveFileQuestion(SaveFileQuestion question);
PrinterQuestion SetPrinterQuestion(PrinterQuestion question);
// The real dialog opens a proposal without a folder (or none) in
// DocumentFolder(), never in the program's working folder.
std::optional<QString> AskSaveFile(QWidget* owner, const QString& proposedName, const QString& filter,
                                   const QString& suffix);

// The folder a save dialog for the user's documents opens in: the folder of
// the last document saved there in this session (RememberDocumentFolder),
// else `preferred` (a folder the user's settings name), else the user's
// documents folder, else the home folder; the first that exists.
QString DocumentFolder(const QString& preferred = QString());
// Remembers the folder of the saved `file`; an empty name forgets it.
void RememberDocumentFolder(const QString& file);
std::optional<PrinterChoice> AskPrinter(QWidget* owner);
// The printer dialog as an output channel: the chosen printer, or a PDF of
// the file named for "print to file" (not opened after writing).
std::optional<DocumentChannel> AskPrinterChannel(QWidget* owner);

// Whether the desktop has a program that shows `file` (tests install their
// answer; empty installs the real check: xdg-open and a default application
// for the file's type). Returns the previous check.
using ViewerCheck = std::function<bool(const QString& file)>;
ViewerCheck SetViewerCheck(ViewerCheck check);

// Opens a document that was just written with the desktop's viewer, through
// the platform's shell (one argument, no command interpreter). Without a
// viewer, or when it cannot be started, a message on `owner` says where the
// document was written. False then.
bool ShowDocument(QWidget* owner, const QString& file);
// The same for documents written together: those without a viewer are
// named in one message. False when one of them could not be shown.
bool ShowDocuments(QWidget* owner, const QStringList& files);

// A file name for a document, proposed in the save dialog: the parts that
// are not empty joined by " - ", without the characters a file name cannot
// hold, in `folder`, with `suffix`. Empty parts only: "document".
QString ProposedFileName(const QString& folder, const QStringList& parts, const QString& suffix);

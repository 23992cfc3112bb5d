// The printing form: the one object that draws a document (offer, technical
// data sheet, order form and their extra pages). It is never shown; the
// offer dialogs create it, choose the output channel, call a document
// driver and release it. It owns the canvas of the document and the layout
// state that the page printers hand on to each other: the running line
// `LigneSuivante`, the top of the block `LigneBloc`, the page numbers, the
// page-break rule and the lines of the description texts.
//
// Page totals are the pages actually drawn: PrintDocument lays the document
// out once on a counting canvas, then draws it on the chosen channel with
// `NbrePageTotal` set to the pages counted.
#pragma once

#include "printing/DescriptionMemo.h"
#include "printing/PageGrid.h"
#include "printing/PrintCanvas.h"
#include "printing/QtCanvas.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TDM1;

namespace printing {
class RecordingCanvas;
}

class TFrm_Impressions {
public:
    enum class Channel { Pdf, Printer, Recording };

    // FormCreate: the flow divisor from the data module's flow unit, the
    // descriptions of the data module in its current language.
    explicit TFrm_Impressions(TDM1& dm);
    // FormClose: a document still open is abandoned.
    ~TFrm_Impressions();
    TFrm_Impressions(const TFrm_Impressions&) = delete;
    TFrm_Impressions& operator=(const TFrm_Impressions&) = delete;

    TDM1& DM() const { return dm_; }

    // ---- Output channel, chosen by the creator before the driver runs ----------
    // A PDF file, written when the document ends. `showAfterWriting` is kept
    // for the caller, which opens the written file.
    void SetPdfChannel(const QString& fileName, bool showAfterWriting = false);
    // A printer by name; empty: the system's default printer.
    void SetPrinterChannel(const QString& printerName = QString());
    // Tests: the document is drawn on a recording canvas, kept afterwards.
    void SetRecordingChannel();
    // How the printer channel makes its printer from the chosen name; the
    // previous way is returned, empty restores the system's printer of that
    // name (tests print into a PDF file through a QPrinter of their own,
    // handed over as the paint device it is).
    using PrinterMaker = std::function<std::unique_ptr<QPagedPaintDevice>(const QString& printerName)>;
    static PrinterMaker SetPrinterMaker(PrinterMaker maker);
    Channel OutputChannel() const { return channel_; }
    const QString& FileName() const { return target_; }
    bool ShowAfterWriting() const { return showAfterWriting_; }
    // Title and creator of the document (PDF properties, printer job name).
    printing::DocumentProperties Properties;
    // The last document drawn on the recording channel, else null.
    const printing::RecordingCanvas* Recording() const { return recording_.get(); }

    // ---- Document -----------------------------------------------------------------
    // Draws one document: `layout` is the driver's body, from choosing the
    // orientation and BeginDoc to EndDoc (a document it leaves open is
    // ended for it). It runs twice with the layout state reset each time
    // (LigneSuivante, LigneBloc 10, NoPage 0): first on a counting canvas,
    // then on the channel with NbrePageTotal = the pages of the first run;
    // it must therefore draw the same pages both times. The mouse cursor is
    // the hourglass meanwhile. Errors of the canvas or of a page printer
    // (PrintError) abandon the document: nothing is written or sent.
    void PrintDocument(const std::function<void()>& layout);
    // The number of the document PrintDocument is drawing (or drew last),
    // counted over every form of the program: what a page printer keeps for
    // the two runs of one document it keeps under this number.
    static quint64 DocumentNumber();
    // The canvas of the document being drawn (only inside PrintDocument).
    printing::PrintCanvas& Canvas() const;
    // EchelleX and EchelleY from the current page size; the driver calls it
    // once, right after choosing portrait.
    void SetEchelles();
    float EchelleX() const { return Canvas().Grid().EchelleX; }
    float EchelleY() const { return Canvas().Grid().EchelleY; }
    // The next page of the document in `orientation`: the document's first
    // page when it is not open yet, else a new page. Pages are opened
    // through it wherever a section may come first (an order form's price
    // section, the coil-module and certificate pages).
    void OpenPage(printing::Orientation orientation);
    // JPEG quality and picture resolution from the series' PDF settings
    // (`jpgquality`, default 75, kept within 1..100; `jpgdpi`, default 200,
    // kept within 50..1200) into the canvas.
    void ReadPdfSettings();

    // ---- Layout state (grid units) --------------------------------------------------
    int LigneSuivante = printing::layout::FirstLine;
    int LigneBloc = printing::layout::FirstLine;
    int NoPage = 0;
    int NbrePageTotal = 0;
    float FacteurDebit = 1;  // 3.6 when flows are shown in l/s

    // The page header, printed by NouvellePagePDF at line 10 of every page it
    // opens (PrintEntetePDF, with the document-kind text).
    std::function<void(const QString& choix, int start)> PageHeader;

    // ---- Descriptions ---------------------------------------------------------------------
    // Where description texts come from (default: the data module's
    // description table in the current language); tests replace it.
    void SetDescriptionSource(std::function<QString(const QString& key)> source);
    // The printed lines of a description: the non-empty ones among the
    // first 30 of the memo (narrowed to `width` pixels where a block asks
    // it). A key without a text has none.
    QStringList DescriptionLines(const QString& key, int width = printing::DescriptionMemo::WidthPixels) const;
    int DescriptionLineCount(const QString& key) const { return static_cast<int>(DescriptionLines(key).size()); }
    // The key has a text (an empty text counts as none).
    bool HasDescription(const QString& key) const;

    // ---- Page breaks -------------------------------------------------------------------------
    // A block of `height` grid units below LigneSuivante reaches the page limit.
    bool PageBreakNeeded(int height) const { return LigneSuivante + height >= printing::layout::PageLimit; }
    // The driver's test before a block: a new page (NouvellePagePDF) when the
    // block does not fit. True when a page was started.
    bool TestPage(int height, const QString& choix, int nochoix);
    // The same for a block printing the description `key`: height
    // 8 × its counted lines + reserve.
    bool TestPage(const QString& key, int reserve, const QString& choix, int nochoix);
    // Closes the page with the address line at LigneSuivante, opens the next
    // page (same orientation), counts it in NoPage, sets LigneSuivante to 10,
    // prints the page header, and leaves the font Arial 8.
    void NouvellePagePDF(const QString& choix, int nochoix);

    // ---- Blocks ----------------------------------------------------------------------------------
    // The font of block texts: Arial 8, regular or bold, black, plain.
    void SetBlockFont(bool bold = false);
    // The framed text block that the description blocks share: a frame from
    // x 30 to 450 below `start`, the title (when there is one) in bold at
    // (35, start + 3) and the printed lines of description `key` at x 35
    // (FramedBlock gives the geometry). Leaves LigneSuivante and LigneBloc below the
    // block and the font Arial 8 regular.
    void PrintFramedText(int start, const QString& key, const std::optional<QString>& title);

    // ---- Address line -------------------------------------------------------------------------
    // The user's address, telephone, fax and e-mail from `Commun\User`,
    // two spaces apart; an empty part is left out (with its "Tel." or
    // "Fax."), so empty company data print no placeholders.
    static QString AddressLine();
    // In Arial 6 regular black at x 30, line y; nothing when it is empty.
    void PrintAddressLine(int y);

private:
    std::unique_ptr<printing::PrintCanvas> channelCanvas();
    void runPass(printing::PrintCanvas& canvas, int pageTotal, const std::function<void()>& layout);

    TDM1& dm_;
    Channel channel_ = Channel::Pdf;
    QString target_;  // file name or printer name
    bool showAfterWriting_ = false;
    std::function<QString(const QString&)> description_;
    // The lines of each description text at each width, laid out once: a
    // block asks for them when its page break is tested and when it is
    // drawn, in both passes of a document.
    mutable QHash<QPair<QString, int>, QStringList> descriptionLines_;
    // The address line of the document being drawn, read from the settings
    // once for all its pages (and both passes).
    std::optional<QString> addressLine_;
    printing::PrintCanvas* canvas_ = nullptr;
    std::unique_ptr<printing::RecordingCanvas> recording_;
};

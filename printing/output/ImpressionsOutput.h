// Connects the offer dialogs and the drawing viewer to the printing form
// TFrm_Impressions of the printing library.
//
// The printing library builds on the framework's core and the dialogs know
// only their interface (DocumentOutput.h), so neither calls the other: this
// bridge is compiled only where it is included, by code that links
// velmora_printing_output (a program's start, the tests).
// A program calls InstallImpressionsOutput once, with its offer driver and
// its CSV export, before any offer dialog or drawing viewer opens.
#pragma once

#include "framework/DM1.h"
#include "framework/dialogs/DocumentOutput.h"
#include "printing/Impressions.h"
#include "printing/OfferCsv.h"
#include "printing/PrintCanvas.h"

#include <QFile>
#include <QPoint>

#include <functional>
#include <memory>

// The program's offer driver and CSV export, each run on a printing form
// whose channel is set.
using OfferDriver = std::function<void(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS,
                                       bool LOT6, bool GRAPHLOT6)>;
using OfferCsvExport = std::function<void(TFrm_Impressions& form, const QString& FileNamePath)>;

// One TFrm_Impressions as the offer dialogs use it.
class ImpressionsOfferForm final : public OfferPrintForm {
public:
    ImpressionsOfferForm(TDM1& dm, OfferDriver driver, OfferCsvExport csv)
        : form_(dm), driver_(std::move(driver)), csv_(std::move(csv))
    {
    }
    // An offer PDF drawn aside and never put in place is removed.
    ~ImpressionsOfferForm() override
    {
        if (!offerPdf_.isEmpty())
            QFile::remove(printing::PendingOfferPdf(offerPdf_));
    }

    TFrm_Impressions& Form() { return form_; }

    void SetPdfChannel(const QString& fileName, bool showAfterWriting) override
    {
        form_.SetPdfChannel(fileName, showAfterWriting);
    }
    void SetOfferPdfChannel(const QString& fileName, bool showAfterWriting) override
    {
        offerPdf_ = fileName;
        pairWritten_ = false;
        form_.SetPdfChannel(printing::PendingOfferPdf(fileName), showAfterWriting);
    }
    void CommitOffer() override
    {
        if (offerPdf_.isEmpty())
            return;
        printing::CommitOfferPdf(offerPdf_, pairWritten_);
        offerPdf_.clear();
    }
    void SetPrinterChannel(const QString& printerName) override { form_.SetPrinterChannel(printerName); }
    void PrintOffreHRplPDF(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6) override
    {
        if (!driver_)
            throw DocumentError(NoPrintingMessage());
        driver_(form_, choix, nochoix, PEB, NS, LOT6, GRAPHLOT6);
    }
    void ExportOffreCSV(const QString& FileNamePath) override
    {
        if (!csv_)
            throw DocumentError(NoPrintingMessage());
        const printing::CsvPairDocument document(offerPdf_);
        csv_(form_, FileNamePath);
        pairWritten_ = !offerPdf_.isEmpty();
    }

private:
    TFrm_Impressions form_;
    OfferDriver driver_;
    OfferCsvExport csv_;
    QString offerPdf_;  // the offer PDF drawn aside, until it is put in place
    bool pairWritten_ = false;
};

// The drawing viewer's page on a printing form whose channel is set: one
// landscape page, the drawing stretched (its proportions not kept) into the
// page less 60 device units (6 mm) on every side, and the footer in Arial 8
// with its top-left corner at (110, page height − 55).
inline void PrintDrawingPageOn(TFrm_Impressions& form, const QString& drawingFile, const QString& title,
                               const QString& footer)
{
    form.Properties.title = title;
    form.PrintDocument([&form, &drawingFile, &footer] {
        printing::PrintCanvas& c = form.Canvas();
        c.SetOrientation(printing::Orientation::Landscape);
        c.BeginDoc();
        const int w = c.PageWidth();
        const int h = c.PageHeight();
        c.StretchDraw(printing::DeviceRect(60, 60, w - 60, h - 60), printing::CanvasPicture::FromFile(drawingFile));
        c.Font = printing::CanvasFont();
        c.Font.name = "Arial";
        c.Font.size = 8;
        c.TextOut(QPoint(110, h - 55), footer);
        c.EndDoc();
    });
}

inline void InstallImpressionsOutput(OfferDriver driver, OfferCsvExport csv)
{
    SetOfferPrintFormFactory([driver, csv]() -> std::unique_ptr<OfferPrintForm> {
        return std::make_unique<ImpressionsOfferForm>(*DM1, driver, csv);
    });
    SetDrawingPagePrinter(
        [](const DocumentChannel& channel, const QString& drawingFile, const QString& title, const QString& footer) {
            TFrm_Impressions form(*DM1);
            if (channel.kind == DocumentChannel::Kind::Pdf)
                form.SetPdfChannel(channel.target, channel.showAfterWriting);
            else
                form.SetPrinterChannel(channel.target);
            PrintDrawingPageOn(form, drawingFile, title, footer);
        });
}

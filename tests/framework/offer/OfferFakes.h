// Stand-ins for what the offer dialogs reach outside themselves, installed
// for the lifetime of one OfferFakes: a printing form that records what it
// is asked (and writes a small file on a PDF channel), the answers of the
// file and printer dialogs, and a shell that records instead of starting.
#pragma once

#include "framework/dialogs/DocumentOutput.h"
#include "framework/platform/System.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

struct PrintCall {
    enum class What { Document, Csv } what = What::Document;
    DocumentChannel channel;
    QString choix;
    int nochoix = -1;
    bool PEB = false, NS = false, LOT6 = false, GRAPHLOT6 = false;
    QString csvPath;
};

class RecordingPrintForm : public OfferPrintForm {
public:
    RecordingPrintForm(std::vector<PrintCall>& calls, bool fail) : calls_(calls), fail_(fail) {}

    void SetPdfChannel(const QString& fileName, bool showAfterWriting) override
    {
        channel_ = {DocumentChannel::Kind::Pdf, fileName, showAfterWriting};
    }
    void SetPrinterChannel(const QString& printerName) override
    {
        channel_ = {DocumentChannel::Kind::Printer, printerName, false};
    }
    void PrintOffreHRplPDF(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6) override
    {
        if (fail_)
            throw DocumentError("The printer is on fire.");
        PrintCall call;
        call.channel = channel_;
        call.choix = choix;
        call.nochoix = nochoix;
        call.PEB = PEB;
        call.NS = NS;
        call.LOT6 = LOT6;
        call.GRAPHLOT6 = GRAPHLOT6;
        calls_.push_back(call);
        // The document, as the PDF channel writes it: replacing the file.
        if (channel_.kind == DocumentChannel::Kind::Pdf)
            platform::WriteFileAtomically(channel_.target, "%PDF " + choix.toUtf8() + " " +
                                                               QByteArray::number(calls_.size()));
    }
    void ExportOffreCSV(const QString& FileNamePath) override
    {
        PrintCall call;
        call.what = PrintCall::What::Csv;
        call.csvPath = FileNamePath;
        calls_.push_back(call);
    }

private:
    std::vector<PrintCall>& calls_;
    bool fail_;
    DocumentChannel channel_;
};

class RecordingShell : public platform::Shell {
public:
    explicit RecordingShell(QStringList& log) : log_(log) {}
    bool OpenAddress(const QString& address) override
    {
        log_ << "open " + address;
        return IsAllowedAddress(address);
    }
    bool StartProgram(const QString& program, const QStringList& arguments) override
    {
        log_ << "start " + program + " | " + arguments.join(" | ");
        return true;
    }

private:
    QStringList& log_;
};

struct OfferFakes {
    std::vector<PrintCall> calls;
    bool failPrinting = false;
    std::optional<QString> saveAnswer;     // what the save dialog answers (nothing: cancelled)
    std::optional<QString> printerAnswer;  // what the printer dialog answers
    QString printerFileAnswer;             // its "print to file" file, if chosen
    int saveAsked = 0;
    int printerAsked = 0;
    QString proposedName;
    QStringList shell;  // what was opened or started
    bool viewerInstalled = true;  // whether the desktop has a viewer for the documents

    OfferFakes()
    {
        previousFactory_ = SetOfferPrintFormFactory([this]() -> std::unique_ptr<OfferPrintForm> {
            return std::make_unique<RecordingPrintForm>(calls, failPrinting);
        });
        previousSave_ = SetSaveFileQuestion([this](QWidget*, const QString& proposed, const QString&, const QString&) {
            ++saveAsked;
            proposedName = proposed;
            return saveAnswer;
        });
        previousPrinter_ = SetPrinterQuestion([this](QWidget*) {
            ++printerAsked;
            std::optional<PrinterChoice> choice;
            if (printerAnswer)
                choice = PrinterChoice{*printerAnswer, printerFileAnswer};
            return choice;
        });
        previousShell_ = platform::SetShell(std::make_unique<RecordingShell>(shell));
        previousViewer_ = SetViewerCheck([this](const QString&) { return viewerInstalled; });
    }
    ~OfferFakes()
    {
        SetOfferPrintFormFactory(std::move(previousFactory_));
        SetSaveFileQuestion(std::move(previousSave_));
        SetPrinterQuestion(std::move(previousPrinter_));
        platform::SetShell(std::move(previousShell_));
        SetViewerCheck(std::move(previousViewer_));
    }
    OfferFakes(const OfferFakes&) = delete;
    OfferFakes& operator=(const OfferFakes&) = delete;

    std::vector<PrintCall> Documents() const
    {
        std::vector<PrintCall> out;
        for (const PrintCall& c : calls)
            if (c.what == PrintCall::What::Document)
                out.push_back(c);
        return out;
    }

private:
    OfferPrintFormFactory previousFactory_;
    SaveFileQuestion previousSave_;
    PrinterQuestion previousPrinter_;
    std::unique_ptr<platform::Shell> previousShell_;
    ViewerCheck previousViewer_;
};

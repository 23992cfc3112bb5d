// The offer documents end to end: the start window and the configuration
// window of a model key with the offer printing installed as the program
// installs it, and the outside tools that read a written PDF back.
#pragma once

#include "tests/printing/PrintingFixture.h"
#include "tests/support/ProgramTree.h"

#include "series/plafo/MainState.h"
#include "series/plafo/MainWindow.h"
#include "series/plafo/print/PlafoOffer.h"
#include "series/plafo/StartWindow.h"

#include "printing/output/ImpressionsOutput.h"
#include "framework/exchanger/Exchanger.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include <memory>

// The text of a PDF, its page count, the bar code on one of its pages, a file's bytes.
inline QString Text(const QString& pdf)
{
    return QString::fromUtf8(RunTool("pdftotext", {"-layout", pdf, "-"}).value_or(""));
}

inline int Pages(const QString& pdf)
{
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}).value_or(""));
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The bar codes zbarimg finds on `page` of the document, rendered at 300 dpi.
inline QString BarCodeOn(const QString& pdf, int page, const QString& folder)
{
    const QString prefix = folder + "/render";
    const QString p = QString::number(page);
    if (!RunTool("pdftoppm", {"-r", "300", "-f", p, "-l", p, "-singlefile", "-png", pdf, prefix}))
        return QString();
    return QString::fromUtf8(RunTool("zbarimg", {"--raw", "-q", prefix + ".png"}).value_or("")).trimmed();
}

inline QByteArray Read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The start window, the configuration window of a model key and the offer
// printing installed as the program installs it, for the test's lifetime.
struct OpenConfiguration {
    ProgramTree tree;
    std::unique_ptr<plafo::TFrm_Menu> menu;
    std::unique_ptr<plafo::TFrm_Main> window;
    OfferPrintFormFactory previous;
    QString folder = tree.root.path();

    explicit OpenConfiguration(const QString& key)
    {
        plafo::Main() = plafo::MainState{};
        menu = std::make_unique<plafo::TFrm_Menu>();
        menu->show();
        menu->Edit1->setText("400");
        menu->Edit4->setText("400");
        DM1->ModeleCourant = key;
        exchanger::CalculJKV(*DM1, menu->Edit1->text(), menu->Edit2->text(), menu->Edit3->text(), menu->Edit4->text(),
                       menu->Edit5->text(), menu->Edit6->text());
        window = std::make_unique<plafo::TFrm_Main>(*DM1, *menu);
        window->show();
        previous = SetOfferPrintFormFactory({});
        plafo::print::SetConfigurationSource(plafo::OpenConfigurationModel);
        InstallImpressionsOutput(plafo::print::PlafoOfferDriver, plafo::print::PlafoOfferCsv);
    }
    ~OpenConfiguration()
    {
        SetOfferPrintFormFactory(previous);
        window.reset();
        plafo::Main() = plafo::MainState{};
    }

    // The document of kind `kind` as the offer dialog's PDF button makes it,
    // with its CSV pair: FileNamePath is the PDF's path without ".pdf".
    QString Print(int kind, const QString& choix, const QString& name)
    {
        DM1->OffreFicheTechnique = kind == 1;
        const QString pdf = folder + "/" + name + ".pdf";
        std::unique_ptr<OfferPrintForm> form = CreateOfferPrintForm();
        form->SetPdfChannel(pdf, false);
        form->PrintOffreHRplPDF(choix, kind, false, false, false, false);
        form->ExportOffreCSV(folder + "/" + name);
        return pdf;
    }
};

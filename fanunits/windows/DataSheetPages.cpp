#include "fanunits/windows/DataSheetPages.h"

#include "fanunits/windows/DimensionDrawing.h"
#include "fanunits/windows/FanProgram.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/dialogs/DrawingViewer.h"
#include "framework/platform/System.h"
#include "printing/Impressions.h"
#include "printing/OfferCsv.h"
#include "printing/blocks/CertificateBlocks.h"

#include <vector>

namespace fanunits {

namespace {

void DrawingPage(TFrm_Impressions& form, const KvadraDrawingPage& page, const DrawingPageLayout& layout)
{
    form.OpenPage(printing::Orientation::Landscape);
    form.ReadPdfSettings();
    DrawKvadraDrawingPage(form.Canvas(), page, layout);
}

// Femo: the drawings of the unit, each with or without the weight line. An
// EC unit has its own drawing and its fan's; an AC unit its own, or the
// series' generic sketch (without dimensions) when it has none.
void FemoDrawingPages(TFrm_Impressions& form, const DataSheetSnapshot& sheet)
{
    TDM1& dm = form.DM();
    struct Drawing {
        QString code;
        bool weight;
    };
    const std::vector<Drawing> drawings =
        sheet.ec ? std::vector<Drawing>{{sheet.codeid, true}, {sheet.JXFid, false}}
                 : std::vector<Drawing>{{sheet.codeid, true}, {"Femo", true}};
    for (const Drawing& d : drawings) {
        const QString name = d.code + ".wmf";
        // Codes come from the data set: a drawing of the Drawings folder only.
        if (d.code.isEmpty() || !platform::IsPlainFileName(name))
            continue;
        const QString file = ResolvePicture(dm.DrawingsFolder(), name);
        if (file.isEmpty())
            continue;
        // The unit's dimensions over its drawing and its fan's.
        const bool generic = d.code == "Femo";
        DrawingPage(form, FemoPage(dm, sheet.codeid, file, sheet.poids, !generic),
                    DrawingPageLayout::FemoSheet(d.weight));
        if (!sheet.ec)
            break;  // one page: the unit's drawing, else the sketch
    }
}

}  // namespace

void PrintPlanPDF(TFrm_Impressions& form, const printing::OfferContext&, const DataSheetSnapshot& sheet)
{
    if (!FanProgram::For(sheet.program).configurations) {
        FemoDrawingPages(form, sheet);
        return;
    }
    const KvadraDrawingPage page = KvadraPage(sheet.config, sheet.codeid, sheet.name);
    if (!page.drawingFile.isEmpty())
        DrawingPage(form, page, DrawingPageLayout::KvadraSheet());
}

void PrintEcodesignPage(TFrm_Impressions& form, const printing::OfferContext& offer, const DataSheetSnapshot& sheet)
{
    form.OpenPage(printing::Orientation::Portrait);
    form.SetEchelles();
    form.LigneSuivante = printing::layout::FirstLine;
    printing::EcodesignSheet lot6;
    lot6.keyColumn = "TYPEHR";
    lot6.key = FanProgram::For(sheet.program).EcodesignKey(sheet.taille);
    lot6.articleCode = sheet.codeid;
    lot6.unitLabel = sheet.name;
    lot6.smallFooter = true;
    lot6.gridInsets = true;
    printing::PrintCertificatLOT6PDF(form, offer, lot6, printing::layout::FirstLine);
}

void ExportOffreCSV(const printing::OfferContext& offer, const DataSheetSnapshot& sheet, const QString& FileNamePath)
{
    QStringList base{printing::CsvLine(TDM1::IdM3forCSV(sheet.codeid, offer.now), sheet.name, "0")};
    base += printing::CsvAccessoryLines(sheet.base, offer.now);
    // Options chosen with the quantity 0 still give the option file, with
    // its header alone.
    const bool optionsChosen = !printing::ChosenEntries(sheet.options, sheet.options.size()).isEmpty();
    printing::WriteCsvPair(FileNamePath, base, printing::CsvAccessoryLines(sheet.options, offer.now), optionsChosen);
}

}  // namespace fanunits

#include "series/coils/print/CoilOffer.h"

#include "series/coils/print/DataSheet.h"

#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/platform/System.h"
#include "printing/Impressions.h"
#include "printing/OfferCsv.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "framework/MessageTexts.h"
#include "framework/offer/PriceGrid.h"

namespace coils::print {

using namespace printing;

namespace {

CoilDocumentSource& Source()
{
    static CoilDocumentSource source;
    return source;
}

// The series description of the coil program.
const QString kDescription = "Ruvo";

// The price block of the coil offer: the validity under the discount, the
// frame 38 or 46 lines high with one or two comment lines, 2 lines below.
const PriceBlockLayout kPriceBlock{38, 46, 2, true};

}  // namespace

void SetCoilDocumentSource(CoilDocumentSource source) { Source() = std::move(source); }

CoilDocument CurrentCoilDocument()
{
    const std::optional<CoilDocument> document = Source() ? Source()() : std::nullopt;
    if (!document)
        throw PrintError(MessageText("txt2574"));
    return *document;
}

void PrintEntetePDF(TFrm_Impressions& form, const OfferContext& offer, const CoilDocument& doc, const QString& choix)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    form.LigneSuivante = form.LigneBloc = layout::FirstLine;
    c.StretchDraw(30, 11, 170, 40, CanvasPicture::FromFile(PrintLogo(offer), true));

    c.Font = CanvasFont();
    c.Font.size = 6;
    c.TextOut(c.Grid().PtRounded(180, 32), VersionLine(dm));
    c.Font.size = 12;
    c.Font.bold = true;
    c.DrawText(250, 12, 450, 13, HAlign::Right, VAlign::Top, choix + " " + dm.Txt(dm.Profile().captionKey));

    // The coil offer's CRM captions of fax and telephone are not translated.
    PrintCustomerBox(form, offer, 40, 36, LabelOf(dm, "txt0067"), LabelOf(dm, "txt0186"), true);

    // The coil and its application, each in a frame of its own.
    const struct {
        int top;
        const char* labelKey;
        QString value;
        bool bold;
    } boxes[] = {{78, "txt0018", CoilDesignation(doc), true}, {92, "txt0148", doc.applicationText, false}};
    for (const auto& box : boxes) {
        form.SetBlockFont();
        c.Rectangle(30, box.top, 450, box.top + 12);
        c.TextOut(35, box.top + 3, LabelOf(dm, box.labelKey));
        form.SetBlockFont(box.bold);
        c.TextOut(100, box.top + 3, box.value);
    }
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = 106;
}

QString CoilDrawing(const TDM1& dm, const CoilDocument& doc)
{
    if (!doc.coil || !platform::IsPlainFileName(doc.coil->CODEID + ".wmf"))
        return QString();
    return ResolvePicture(dm.DrawingsFolder(), doc.coil->CODEID + ".wmf");
}

void PrintOffrePDF(TFrm_Impressions& form, const OfferContext& offer, const CoilDocument& doc, const QString& choix,
                   int nochoix)
{
    TDM1& dm = offer.dm;
    dm.RereadLanguage();
    form.Properties.title = choix + " " + dm.Txt(dm.Profile().captionKey);
    const QString drawing = CoilDrawing(dm, doc);
    form.PrintDocument([&] {
        PrintCanvas& c = form.Canvas();
        c.SetOrientation(Orientation::Portrait);
        form.ReadPdfSettings();
        form.SetEchelles();
        c.BeginDoc();
        // The offer is page 1; the drawing page, when there is one, counts
        // in the total the header shows (the pages the document has).
        form.NoPage = 1;

        PrintEntetePDF(form, offer, doc, choix);
        form.PrintFramedText(form.LigneSuivante, kDescription, std::nullopt);
        PrintBatteriePDF(form, doc, form.LigneSuivante);
        if (nochoix == 0)
            PrintPrixPDF(form, offer, form.LigneSuivante, kPriceBlock);

        // Footer: the address below the last block, the two notes at the foot.
        form.PrintAddressLine(form.LigneSuivante);
        c.Font = CanvasFont();
        c.Font.size = 6;
        const int x = c.Grid().PtRounded(30, 0).x();
        const int h = c.PageHeight();
        c.TextOut(QPoint(x, h - 100), dm.Txt("txt0437") + dm.Txt("txt0438"));
        c.TextOut(QPoint(x, h - 80), dm.Txt("txt0439") + dm.Txt("txt0440"));

        if (!drawing.isEmpty()) {
            form.OpenPage(Orientation::Landscape);
            PrintPlanPDF(form, offer, doc.coil->CODEID + ".wmf", 110);
        }
    });
}

void ExportOffreCSV(const OfferContext& offer, const CoilDocument& doc, const QString& FileNamePath)
{
    if (!doc.coil)
        return;
    const QString id = TDM1::IdM3forCSV(doc.coil->CODEID, offer.now);
    WriteCsvPair(FileNamePath, {CsvLine(id, doc.coil->BA_TYPE, "0")}, {});
}

QString CoilPriceFault(const TDM1& dm, const CoilDocument& doc)
{
    if (!doc.coil)
        return {};
    const offer::StoredArticle coil = offer::ReadStoredArticle(dm.SharedDb(), "batterie", doc.coil->CODEID,
                                                               "BA_TYPE", "PV");
    return offer::ArticleFaultMessage(coil, dm.SharedDb().databaseName());
}

namespace {

// The coil of the documents, refused when its price data are damaged.
CoilDocument CheckedCoilDocument(const TDM1& dm)
{
    CoilDocument doc = CurrentCoilDocument();
    if (const QString fault = CoilPriceFault(dm, doc); !fault.isEmpty())
        throw PrintError(fault);
    return doc;
}

}  // namespace

void CoilOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool, bool, bool, bool)
{
    PrintOffrePDF(form, OfferContext{form.DM()}, CheckedCoilDocument(form.DM()), choix, nochoix);
}

void CoilOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    ExportOffreCSV(OfferContext{form.DM()}, CheckedCoilDocument(form.DM()), FileNamePath);
}

}  // namespace coils::print

// The coil box's pages of the Orvex ZH offer: the coil box drawn with its
// weights and lengths, its connections and the condensate pump beside the
// Plafo offer's blocks of an external coil box (production, description,
// coil data, mounting, prices).
#include "series/zh_tovira/print/OrvexOffer.h"

#include "series/plafo/print/CoilModulePages.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "series/zh_tovira/config/CoilBox.h"
#include "series/zh_tovira/config/Models.h"
#include "series/zh_tovira/config/Pricing.h"

#include "framework/DM1.h"

#include <QScopeGuard>

#include <algorithm>

#include <utility>

namespace zh::print {

using namespace printing;

namespace {

enum Document { TechnicalSheet = 1 };

// The configuration window shows the coil box's drawing 515 pixels wide;
// the side boxes are part of that picture.
constexpr int kBoxDrawingWidth = 515;

// Drawing numbers of a side box's items 0, 1 and 2.
int SideBoxDrawingNumber(int item)
{
    static constexpr int numbers[] = {7, 32, 33};
    return numbers[std::clamp(item, 0, 2)];
}

// Height and width of the coil box (mm) by size; empty for a key of no size.
std::pair<QString, QString> CoilBoxSize(const QString& modele)
{
    const ModelSize* size = SizeOf(modele);
    if (!size)
        return {};
    if (size->size <= 600)
        return {"320", "500"};
    if (size->size == 1000)
        return {"400", "700"};
    return {"400", "900"};
}

plafo::print::BoxAnnotation AnnotationOf(const SeriesOffer& offer)
{
    const CoilBoxChoices& box = offer.zh.choices.box;
    const auto [height, width] = CoilBoxSize(offer.zh.modele);
    plafo::print::BoxAnnotation a;
    a.left = SideBoxDrawingNumber(box.leftBox);
    a.coil = CoilApplicationDrawingNumber(offer.zh.modele, box.application);
    a.right = SideBoxDrawingNumber(box.rightBox);
    a.coilWidth = kBoxDrawingWidth;
    a.height = height;
    a.width = width;
    return a;
}

}  // namespace

void PrintHRsBASchemaPDF(TFrm_Impressions& form, const SeriesOffer& offer, int start)
{
    const plafo::print::BoxAnnotation a = AnnotationOf(offer);
    plafo::print::PrintBoxSchemaPDF(form, offer.offer, plafo::print::BoxPictureOf(offer.offer, a.coil),
                                    QSize(kBoxDrawingWidth, CoilBoxDrawingHeight(offer.zh.modele)), a, start);
}

void PrintHRsBACotesPoidsPDF(TFrm_Impressions& form, const SeriesOffer& offer, int start)
{
    plafo::print::PrintBoxCotesPoidsPDF(form, offer.offer, AnnotationOf(offer), start);
}

void PrintHRsBAERSRHRsPDF(TFrm_Impressions& form, const SeriesOffer& offer, int start)
{
    const ModelSize* size = SizeOf(offer.zh.modele);
    plafo::print::PrintBoxConnections(form, offer.offer, start, size && size->size <= 1000);
}

void PrintPompeCondensatPDF(TFrm_Impressions& form, int start)
{
    form.PrintFramedText(start, "PompeCondensat", form.DM().Txt("txt0874"));
}

void PrintCoilBoxPages(TFrm_Impressions& form, const SeriesOffer& offer, const QString& choix, int nochoix)
{
    namespace pp = plafo::print;
    const pp::PlafoOffer& o = offer.offer;
    if (o.dm.Batterie.NVapplication.isEmpty())
        return;
    // A block that does not fit goes to the next page under the coil box's
    // header, so that nothing runs over the page's foot.
    auto previous = std::exchange(form.PageHeader, [&form, &o](const QString& title, int start) {
        pp::PrintHRplBAEntetePDF(form, o, title, start);
    });
    const auto restore = qScopeGuard([&form, &previous] { form.PageHeader = std::move(previous); });
    const auto fits = [&](int height) { form.TestPage(height, choix, nochoix); };

    form.OpenPage(Orientation::Portrait);
    ++form.NoPage;
    form.LigneSuivante = layout::FirstLine;
    pp::PrintHRplBAEntetePDF(form, o, choix, layout::FirstLine);
    fits(114);
    PrintHRsBASchemaPDF(form, offer, form.LigneSuivante);
    const int n = static_cast<int>(ArticleRows(offer.zh.boxGrid).size());
    fits(layout::LinePitch * ArticleCodeLines(n) + 18);
    pp::PrintHRplBAProductionPDF(form, o, form.LigneSuivante);
    fits(layout::LinePitch * form.DescriptionLineCount("HR_BAext") + 12);
    pp::PrintHRplBADescriptionPDF(form, o, form.LigneSuivante);
    fits(58);
    pp::PrintHRplBABatteriePDF(form, o, form.LigneSuivante);
    if (offer.zh.choices.box.pump) {
        form.TestPage("PompeCondensat", 70, choix, nochoix);
        PrintPompeCondensatPDF(form, form.LigneSuivante);
    }
    if (CoilBoxHasConnections(offer.zh.modele)) {
        fits(18);
        PrintHRsBAERSRHRsPDF(form, offer, form.LigneSuivante);
    }
    if (offer.zh.choices.box.mounting == 1)
        fits(18);
    pp::PrintHRplBAVEXPDF(form, o, form.LigneSuivante);
    fits(layout::LinePitch * n + 34);
    pp::PrintHRplBADetailPrixPDF(form, o, form.LigneSuivante, n);
    if (nochoix != TechnicalSheet) {
        fits(34);
        pp::PrintHRplBAPrixPDF(form, o, form.LigneSuivante);
    }
    form.PrintAddressLine(form.LigneBloc);
}

}  // namespace zh::print

// The Plafo offer's forms of the shared blocks: the configuration's grid,
// model key, heaters and code handed to the blocks of printing/blocks.
#include "series/plafo/print/OfferBlocks.h"
#include "series/plafo/print/UnitBlocks.h"
#include "series/plafo/print/UnitPages.h"

#include "framework/DM1.h"


namespace plafo::print {

using namespace printing;

// The label in the header comes from offer.headerModel when that is set. Otherwise it is the
// second cell of the price grid's first row followed by the weight in brackets; value(1) yields an
// empty string when the row is shorter, so an empty grid still prints a header with the weight.
void PrintEntetePDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int start)
{
    const QStringList articles = offer.config.unitGrid.Row(0);
    printing::PrintEntetePDF(form, offer, choix, start,
                             offer.headerModel ? offer.headerModel()
                                               : articles.value(1) + " (" + offer.dm.Txt("txt0023") + ": " +
                                                     offer.config.poids + " kg)");
}

void PrintDescriptionPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    form.PrintFramedText(start, UnitDescriptionKey(offer.Modele()), std::nullopt);
}

// The driver reserves space with the same ControlBoxKey before calling this, so a change of key
// here must be made there too.
void PrintCB4PDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int /*nochoix*/)
{
    form.PrintFramedText(start, ControlBoxKey(offer.Modele()), offer.dm.Txt("txt0666"));
}

void PrintProductionPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    // Heaters() takes the count from the configuration's choices but the fitted flags from the
    // component records, so the components have to be computed before this block is drawn.
    printing::PrintProductionPDF(form, offer, offer.config.unitGrid, offer.Modele(), offer.Heaters(), start);
}

void PrintBarCodeQCPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    printing::PrintBarCodeQCPDF(form, offer.config.codeQC, start);
}

void PrintDetailPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int nbre)
{
    printing::PrintDetailPrixPDF(form, offer, offer.config.unitGrid, start, nbre);
}

// ---- Unit blocks -----------------------------------------------------------------------------------

int ElectricHeaterCount(const config::Choices& choices)
{
    // Only the value 1 counts as electric, the same test ComputeComponents uses for preElectric
    // and postElectric. With preHeating 1 and postHeating 2 the result is 1; the range is 0 to 2.
    return (choices.preHeating == 1 ? 1 : 0) + (choices.postHeating == 1 ? 1 : 0);
}

void PrintAlimentationPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    printing::PrintAlimentationPDF(form, offer, offer.Modele(), offer.Heaters(), start);
}

float GetTaille(const PlafoOffer& offer, int nodessin1, int nodessin2)
{
    return printing::GetTaille(offer.dm, offer.Modele(), nodessin1, nodessin2);
}

float GetPoids(const PlafoOffer& offer, int nodessin1, int nodessin2, int nodessin3)
{
    return printing::GetPoids(offer.dm, offer.Modele(), nodessin1, nodessin2, nodessin3);
}

QVector<IrsRow> ChosenIrsRows(const PlafoOffer& offer)
{
    return printing::ChosenIrsRows(offer, offer.Modele());
}

// The driver passes this result to TestPage just before PrintDetailIRS, so it has to cover the
// height that block needs.
int IrsDetailReserve(const PlafoOffer& offer)
{
    return printing::IrsDetailReserve(offer, offer.Modele());
}

bool CheckIRSinOption(TFrm_Impressions&, const PlafoOffer& offer)
{
    return printing::CheckIRSinOption(offer, offer.Modele());
}

void PrintDetailIRS(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    printing::PrintDetailIRS(form, offer, offer.Modele(), start);
}

// ---- Drawing page ------------------------------------------------------------------------------------

void PrintDrawingPage(TFrm_Impressions& form, const PlafoOffer& offer, int footerX)
{
    // The first cell of the first row names the drawing: "ABC" leads to "ABC.wmf". An empty cell
    // throws before OpenPage and the page count, so no blank landscape page is left behind.
    const QString article = offer.config.unitGrid.Row(0).value(0);
    if (article.isEmpty())
        throw PrintError(form.DM().Txt("txt2583"));
    form.OpenPage(Orientation::Landscape);
    ++form.NoPage;
    PrintPlanPDF(form, offer, article + ".wmf", footerX);
}

}  // namespace plafo::print

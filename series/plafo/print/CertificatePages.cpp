// The certificate pages of the Plafo offer: the shared sheets for the
// configured unit, each on a portrait page of its own.
#include "series/plafo/print/CertificatePages.h"
#include "series/plafo/print/UnitPages.h"

#include "framework/DM1.h"

namespace plafo::print {

using namespace printing;

QString UnitArticle(const PlafoOffer& offer)
{
    return printing::UnitArticle(offer.config.unitGrid);
}

QString UnitLabel(const PlafoOffer& offer)
{
    return printing::UnitLabel(offer.config.unitGrid);
}

EcodesignSheet UnitEcodesignSheet(const PlafoOffer& offer)
{
    EcodesignSheet sheet;
    sheet.key = sheet.articleCode = UnitArticle(offer);
    sheet.unitLabel = UnitLabel(offer);
    return sheet;
}

void PrintCertificatLOT6PDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    printing::PrintCertificatLOT6PDF(form, offer, offer.config.unitGrid, start);
}

void PrintCertificatPEBPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    printing::PrintCertificatPEBPDF(form, offer, offer.config.unitGrid, start);
}

void PrintCertificatPEBPage(TFrm_Impressions& form, const PlafoOffer& offer)
{
    form.OpenPage(Orientation::Portrait);
    form.LigneSuivante = layout::FirstLine;
    PrintCertificatPEBPDF(form, offer, layout::FirstLine);
}

void PrintCertificatLOT6Pages(TFrm_Impressions& form, const PlafoOffer& offer, bool GRAPHLOT6)
{
    PrintCertificatLOT6Pages(form, offer, GRAPHLOT6, UnitEcodesignSheet(offer));
}

void PrintCertificatLOT6Pages(TFrm_Impressions& form, const PlafoOffer& offer, bool GRAPHLOT6,
                              const EcodesignSheet& sheet)
{
    form.OpenPage(Orientation::Portrait);
    form.LigneSuivante = layout::FirstLine;
    printing::PrintCertificatLOT6PDF(form, offer, sheet, layout::FirstLine);
    // The figures computed at the reference point are those of a
    // non-residential bidirectional unit.
    const CertificateRow row = sheet.key.isEmpty()
                                   ? CertificateRow()
                                   : CertificateRow::SelectBy(offer.dm, "CertifLOT6", sheet.keyColumn, sheet.key);
    if (row.Text("TYPOLOGIE") != "txt0745")
        return;
    form.OpenPage(Orientation::Portrait);
    form.LigneSuivante = layout::FirstLine;
    PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(form, offer, layout::FirstLine, GRAPHLOT6);
}

}  // namespace plafo::print

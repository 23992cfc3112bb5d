// The description blocks every catalogue unit's technical part prints: the
// fan, the post-heating coil, the pre-filter and the insulation class, and
// the page tests of a technical part.
#include "catalogue/kit/print/CatalogueOffer.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "printing/PageGrid.h"

namespace catalogue::print {

// Sums article dimensions, builds the titles that change under the partner's icon, and hands
// titled description blocks to the printing form. TechnicalBlocks keeps one form, title and
// document kind for a whole technical part: OpenTechnicalPart sets the page number and the first
// line, and the later blocks each run a page test before drawing at the form's next line. The free
// Print functions make no page test, so their caller has to make it first.
float KeptDimension(const TDM1& dm, const QString& model, int number, Dimension which)
{
    const QString column = which == Dimension::Long ? "LONG" : which == Dimension::Haut ? "HAUT" : "POIDS";
    float sum = 0;
    for (const QVariantList& row : printing::PriceRowValues(dm, column, model, number)) {
        if (row[0].isNull())
            continue;
        // Text that is no number adds nothing, as a null does, so an article without rows or
        // readable values sums to 0.
        if (const std::optional<double> v = num::TryStrToFloat(row[0].toString().trimmed()))
            sum = num::AsSingle(sum + num::AsSingle(*v));
    }
    return sum;
}

bool Dusano(const TDM1& dm) { return dm.IconName.toUpper() == "DUSANO.ICO"; }

QString ElectricHeaterTitle(TDM1& dm, bool preHeater)
{
    const bool partner = Dusano(dm);
    const QString mark = preHeater ? (partner ? "EV" : "KWin") : (partner ? "EN" : "KWout");
    return dm.Txt(preHeater ? "txt0534" : "txt0533") + " (" + dm.Txt("txt0532") + ") - " + mark;
}

QString FanKey(const Choices& c) { return c.fan == 0 ? "ZOV_composite" : "ZOV_alu"; }

void TechnicalBlocks::Tested(const QString& key, int reserve, const std::function<void()>& block, bool test)
{
    if (test)
        f_.TestPage(key, reserve, choix_, nochoix_);
    block();
}

void TechnicalBlocks::Framed(const QString& key, const QString& title, bool test)
{
    // The lambda reads LigneSuivante only when it runs, after the page test, so a break made by
    // the test is respected; taking the line beforehand would place the block at the old position.
    Tested(key, kReserve, [&] { f_.PrintFramedText(f_.LigneSuivante, key, title); }, test);
}

void TechnicalBlocks::OpenTechnicalPart(const CatalogueOffer& offer, const QString& descriptionKey,
                                        const std::function<void()>& drawings)
{
    // PrintCatalogueDocument resets the number to 0 and PriceSection adds 1 later, so the first
    // technical page has to set 1 itself.
    f_.NoPage = 1;
    f_.LigneSuivante = printing::layout::FirstLine;
    PrintOfferHeader(f_, offer, choix_, printing::layout::FirstLine);
    f_.PrintFramedText(f_.LigneSuivante, descriptionKey, std::nullopt);
    if (drawings) {
        drawings();
        f_.NouvellePagePDF(choix_, nochoix_);
    }
    f_.SetBlockFont();
}

void TechnicalBlocks::Note(const std::function<void()>& block)
{
    f_.TestPage(kNoteHeight, choix_, nochoix_);
    block();
}

void PrintBatteriePDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    TDM1& dm = offer.dm;
    form.PrintFramedText(start, "HR_NVr",
                         dm.Txt("txt0533") + " (" + dm.Txt("txt0531") + (Dusano(dm) ? ") - WN" : ") - IBA"));
}

void PrintPrefiltreOVWTPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    form.PrintFramedText(start, "Orvex_preGF", offer.dm.Txt("txt0840"));
}

void PrintT2TB2PDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    form.PrintFramedText(start, "T2_TB2", offer.dm.Txt("txt0875") + " " + offer.dm.Txt("txt0877"));
}

}  // namespace catalogue::print

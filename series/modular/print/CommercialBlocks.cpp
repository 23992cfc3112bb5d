// The commercial part of a modular document: the production list in four
// columns, the price detail of the unit's lines and the price block.
#include "series/modular/print/ModularOffer.h"

#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/numbers/Numbers.h"
#include "printing/blocks/SharedOfferBlocks.h"

namespace modular::print {

using namespace printing;

printing::DetailListStyle ArticleList()
{
    return {.codeKey = "txt0312", .frameBelow = 28, .next = 30};
}

offer::PriceGrid ModularOffer::UnitGrid() const
{
    const Assembly& a = A();
    const QString name = ModelName();
    const double factor = dm.TauxDevise * dm.CoeffPrix * dm.MarkupFacteur;
    offer::PriceGrid grid;
    grid.devise = dm.Devise;
    for (int p = 1; p <= std::min(a.NbPrix, kMaxPositions); ++p) {
        const MyPrix& m = a.TabPrix[p];
        offer::PriceLine line;
        line.code = a.PE50 ? "*" + m.codeid + "*" : m.codeid;
        line.label = name + m.libelle;
        // A line without a price stays empty and counts nothing in the total.
        if (const std::optional<double> price = num::TryStrToFloat(m.prix))
            line.price = MoneyText(*price * factor, dm.NbDecimales);
        line.devise = dm.Devise;
        line.delai = m.delaimin;
        line.monte = m.monte;
        grid.lines.push_back(line);
    }
    return grid;
}

void PrintproductionPDF(TFrm_Impressions& form, const ModularOffer& offer, int start)
{
    const Assembly& a = offer.A();
    PrintCanvas& c = form.Canvas();
    int codes = 0;
    for (int p = 1; p <= kMaxPositions; ++p)
        codes += a.TabPrix[p].codeid.isEmpty() ? 0 : 1;
    const int rows = ProductionRows(codes);
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(30, start, 450, start + 14 + layout::LinePitch * rows);
    form.SetBlockFont(true);
    c.TextOut(35, start + 3, offer.dm.Txt("txt0354"));
    form.SetBlockFont();
    // Each entry whole in its column (set smaller when it is long), ending
    // before the next column or the frame.
    static const int columns[] = {35, 140, 245, 350, 445};
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < 4; ++k) {
            const int position = ProductionPosition(rows, r, k) + 1;
            if (position > kMaxPositions)
                continue;
            const MyPrix& m = a.TabPrix[position];
            c.FittedText(columns[k], start + 12 + layout::LinePitch * r, columns[k + 1] - 5, m.codeid + m.libelle);
        }
    form.LigneSuivante = form.LigneBloc = start + 16 + layout::LinePitch * rows;
}

void PrintDetailPDF(TFrm_Impressions& form, const ModularOffer& offer, int start, int nbre)
{
    PrintDetailPrixPDF(form, offer, offer.UnitGrid(), start, nbre, ArticleList());
}

void PrintPrixPDF(TFrm_Impressions& form, const ModularOffer& offer, int start)
{
    printing::PrintPrixPDF(form, offer, start,
                           {.heightOneComment = 38, .heightTwoComments = 46, .gapBelow = 2, .validityLeft = true});
}

}  // namespace modular::print

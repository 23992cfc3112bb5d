// The production block and the quality-control bar code of an offer's
// price section.
#include "printing/blocks/SharedOfferBlocks.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

namespace printing {

// Seven codes need 7 / 3 = 2 full lines plus one for the remainder, so 3; no codes need 0.
// PrintProductionPDF sizes its frame with this count and PrintArticleCodes lays out by it, so both
// must keep using it.
int ArticleCodeLines(int rows)
{
    return rows / 3 + (rows % 3 != 0 ? 1 : 0);
}

void PrintArticleCodes(TFrm_Impressions& form, const QVector<QStringList>& rows, int start, bool skipUnlabelled)
{
    PrintCanvas& c = form.Canvas();
    form.SetBlockFont(true);
    c.TextOut(35, start + 3, form.DM().Txt("txt0354"));
    form.SetBlockFont();
    // The codes run down the first column, then the second, then the third.
    const int n = static_cast<int>(rows.size());
    const int perColumn = ArticleCodeLines(n);
    static constexpr int columnX[3] = {35, 175, 310};
    for (int k = 0; k < perColumn; ++k)
        for (int column = 0; column < 3; ++column) {
            // With 7 codes and 3 lines the columns hold rows 0 to 2, 3 to 5 and 6. For k = 1 in
            // the third column r is 7, so r < n has to be tested before rows[r] is read.
            const int r = k + column * perColumn;
            if (r < n && !(skipUnlabelled && rows[r].value(1).isEmpty()))
                c.TextOut(columnX[column], start + 4 + layout::LinePitch * (k + 1), rows[r][0]);
        }
}

void PrintProductionPDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& grid,
                        const QString& modele, const ElectricHeaters& electric, int start,
                        const ProductionLayout& production)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();

    const QVector<QStringList> rows = ArticleRows(grid);
    const int perColumn = ArticleCodeLines(static_cast<int>(rows.size()));
    const int bottom = start + layout::LinePitch * perColumn + 30;
    c.Rectangle(30, start, 450, bottom);
    PrintArticleCodes(form, rows, start, production.labelledRowsOnly);

    // Supply lines: the unit's own, and the heaters' on the same or a second line.
    const int heaters = electric.count;
    const AlimKWRow supply = ReadAlimKW(dm, modele, electric);
    const QString own = "IG 1 : " + dm.Txt("txt0664");
    const QString heater = dm.Txt("txt0620") + HeaterMarks(electric, "/");
    QString line1, line2;
    // A combination that no branch takes, such as heaters with no table row (NbreAlim 0), leaves
    // line1 empty; the current and voltage part is printed all the same.
    if (heaters == 0 && (supply.NbreAlim == 1 || production.ownLineWithoutHeaters)) {
        line1 = own;
    } else if (heaters > 0 && supply.NbreAlim == 1) {
        line1 = own + " + " + heater;
    } else if (heaters > 0 && supply.NbreAlim == 2) {
        line1 = own;
        line2 = "IG 2/(3) : " + heater;
    }
    const int supplyY = start + layout::LinePitch * perColumn + 20;
    c.TextOut(35, supplyY, line1 + " - " + supply.AlimA1 + " (" + supply.AlimV1 + ")");
    if (supply.NbreAlim == 2)
        c.TextOut(production.secondSupplyX, supplyY, line2 + " - " + supply.AlimA2 + " (" + supply.AlimV2 + ")");

    if (heaters > 0 && production.extraSupplyWarning) {
        form.SetBlockFont(true);
        c.Font.color = QColor(255, 0, 0);
        // The warning shares the title's line, above the first codes, so it needs no extra height
        // in the frame.
        c.TextOut(385, start + 3, heaters == 1 ? "!! 1 KW = 1 extra IG" : "!!! 2 KW = 2 extra IG");
        form.SetBlockFont();
    }
    form.LigneSuivante = form.LigneBloc = bottom + 4;
}

void PrintBarCodeQCPDF(TFrm_Impressions& form, const QString& codeQC, int start)
{
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(30, start, 450, start + 30);
    // A code outside the Code 39 alphabet draws no bars: the frame stays empty.
    c.Barcode39(100, start + 3, 380, start + 27, codeQC);
    // 30 for the frame and 4 of space before the next block.
    form.LigneSuivante = form.LigneBloc = start + 34;
}

}  // namespace printing

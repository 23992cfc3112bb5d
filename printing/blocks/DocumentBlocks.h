// What every offer driver does around its blocks: the page header hook of
// one document, the closing notes at the foot of a page, and the sizes of
// an article of the price table that the external-box pages of the
// catalogue programs print.
#pragma once

#include "framework/offer/PriceGrid.h"
#include "printing/Impressions.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>

class TDM1;

namespace printing {

// Installs the page header that NouvellePagePDF prints on the pages it
// opens for one document, and puts the previous one back when it ends.
class PageHeaderHook {
public:
    using Header = std::function<void(const QString& choix, int start)>;
    PageHeaderHook(TFrm_Impressions& form, Header header)
        : form_(form), previous_(std::exchange(form.PageHeader, std::move(header)))
    {
    }
    ~PageHeaderHook() { form_.PageHeader = std::move(previous_); }
    PageHeaderHook(const PageHeaderHook&) = delete;
    PageHeaderHook& operator=(const PageHeaderHook&) = delete;

private:
    TFrm_Impressions& form_;
    Header previous_;
};

// The two closing notes ("txt0437" + "txt0438", "txt0439" + "txt0440") in
// the address line's font at x 30, 10 and 8 mm above the foot of the page.
void PrintClosingNotes(TFrm_Impressions& form, TDM1& dm);

// The length of a part of model `modele`, mm: the largest LONG of the price
// rows of either drawing number (a row without a number counts nothing);
// 0 when neither has rows.
float GetTailleBA(const TDM1& dm, const QString& modele, int nodessin1, int nodessin2);

// HAUT and LARG of the first price row of a model and drawing number, as
// stored; both empty when there is no row.
struct ArticleSection {
    QString haut, larg;
};
ArticleSection FirstArticleSection(const TDM1& dm, const QString& modele, int nodessin);

// The values of `columns` ("LONG", "HAUT, LARG") of the price rows of a
// model key and a drawing number, in the table's order, as the database
// gives them. A document asks for them many times over: the model's rows
// are read once per column list and kept with the data module (TDM1::Kept).
// Nothing when the table cannot be read.
std::vector<QVariantList> PriceRowValues(const TDM1& dm, const QString& columns, const QString& modele, int nodessin);

}  // namespace printing

namespace printing {

// ---- Small blocks of the external-module and box pages --------------------------------------------
// Weights with one decimal + " kg", lengths with none + " mm" (fixed,
// six significant digits, the program's decimal comma).
QString Kilograms(float weight);
QString Millimetres(float length);
// A text centred in a box 40 units wide from x, its top at line y.
void Centred(PrintCanvas& c, int x, int y, const QString& text);
// A text that ends at grid x, its top at line y, in a box that begins 80
// device units (8 mm) to the left.
void EndingAt(PrintCanvas& c, double x, int y, const QString& text);
// One line of bold texts at the grid xs in a frame 14 units high; next
// line s + 18.
void OneLineBlock(TFrm_Impressions& form, int s, const QStringList& texts, const QList<int>& xs);
// The production block of an external module or box: every article code
// of its grid (the first one included) in three columns in a frame; next
// line s + 8 × the code lines + 18.
void PrintBoxProductionPDF(TFrm_Impressions& form, const offer::PriceGrid& grid, int s);

}  // namespace printing

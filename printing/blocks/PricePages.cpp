// The price section of an offer: the article lines of the unit, the
// chosen base articles and options, and the price block.
//
// Money is printed as the rest of the program shows it (MoneyText): every
// printed price is the value times the offer's net factor, rounded once,
// and the total under a list is the sum of the prices printed above it.
#include "printing/blocks/SharedOfferBlocks.h"

#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/numbers/Numbers.h"

namespace printing {

namespace {

// The net factor as the offer dialog meant it: it is held in single
// precision (0,9 is 0,899999976...), and taken back to the decimal it
// stands for before it multiplies a price.
double NetFactor(const TDM1& dm)
{
    return num::StrToFloat(num::FloatToStrF(dm.OffreFacteurNet, num::FloatFormat::General, 7, 0));
}

// Money as printed: `amount` in the user's decimals, a blank, the currency.
QString WithCurrency(const QString& amount, const QString& currency)
{
    return amount + " " + currency;
}

// A price text times the net factor, in the user's decimals; an empty
// price stays empty.
QString NetAmount(const TDM1& dm, const QString& price)
{
    if (price.isEmpty())
        return QString();
    return MoneyText(num::StrToFloat(price) * NetFactor(dm), dm.NbDecimales);
}

// Frame, dotted row separators and underlined column headings of a list
// block of `n` rows.
void ListFrame(TFrm_Impressions& form, int s, int n, bool quantityColumn, bool prices, const DetailListStyle& style = {})
{
    TDM1& dm = form.DM();
    PrintCanvas& c = form.Canvas();
    form.SetBlockFont();
    c.Rectangle(30, s, 450, s + layout::LinePitch * n + style.frameBelow);
    c.Pen.style = PenStyle::Dot;
    c.Pen.width = 1;
    for (int m = 2; m <= n + 1; ++m)
        c.Line(33, s + layout::LinePitch * m + 11, 447, s + layout::LinePitch * m + 11);
    c.Pen.style = PenStyle::Solid;

    c.Font.underline = true;
    if (quantityColumn) {
        // Two narrow columns: a long heading ("Artikelnummer") is set
        // smaller rather than over the quantity's.
        c.FittedText(35, s + 12, 68, dm.Txt(style.codeKey));
        c.FittedText(70, s + 12, 108, dm.Txt("txt0090"));
    } else {
        c.TextOut(35, s + 12, dm.Txt(style.codeKey));
    }
    c.TextOut(110, s + 12, dm.Txt("txt0313"));
    if (prices)
        c.AlignedText(445, s + 12, HAlign::Right, dm.Txt(dm.OffrePrixBrut ? "txt0775" : "txt0776"));
    c.Font.underline = false;
}

// Where the labels of a list end: before the widest of its amounts (right-
// aligned at 445) with a gap, inside the frame when it shows none. A long
// label is set smaller there instead of running over its price.
double LabelEnd(PrintCanvas& c, const QStringList& amounts)
{
    double widest = 0;
    for (const QString& a : amounts)
        widest = std::max(widest, TextWidth(c.Font, a));
    return widest > 0 ? 445 - widest / static_cast<double>(c.Grid().EchelleX) - 5 : 447;
}

void Title(TFrm_Impressions& form, int s, const QString& text)
{
    form.SetBlockFont(true);
    form.Canvas().TextOut(35, s + 3, text);
    form.SetBlockFont();
}

// The net amounts of the article rows of a price grid, as printed.
QStringList NetAmounts(const TDM1& dm, const QVector<QStringList>& rows)
{
    QStringList amounts;
    for (const QStringList& row : rows)
        amounts << NetAmount(dm, row.value(2));
    return amounts;
}

// "Total :" and the amount on the line below a list of `n` rows.
void TotalLine(TFrm_Impressions& form, int s, int n, const QString& amount)
{
    PrintCanvas& c = form.Canvas();
    const int y = s + layout::LinePitch * n + 20;
    c.AlignedText(400, y, HAlign::Right, form.DM().Txt("txt0314") + " :");
    c.AlignedText(445, y, HAlign::Right, amount);
}

}  // namespace

QString DiscountText(const QString& discount, const QString& quantity, const QString& pieces, const QString& piece)
{
    // The quantity is printed whenever the offer gives one, with or without
    // a discount; a single piece takes the singular.
    const QString count = quantity.trimmed();
    bool number = false;
    const bool one = QString(count).replace(',', '.').toDouble(&number) == 1.0 && number;
    const QString pieceCount = count.isEmpty() ? QString() : count + " " + (one && !piece.isEmpty() ? piece : pieces);
    if (discount.trimmed().isEmpty())
        return pieceCount;
    const QString text = discount.trimmed() + " %";
    return pieceCount.isEmpty() ? text : text + " (" + pieceCount + ")";
}

QString DiscountCaption(TDM1& dm, const QString& discount)
{
    return dm.Txt(discount.trimmed().isEmpty() ? "txt0090" : "txt0072");
}

namespace {

// Where the price block's texts end: inside its frame (30 to 450).
constexpr int kTermsRight = 447;

// The price block: `amount` (net, in the user's decimals) with the offer's
// discount, payment, delivery and validity, then the comments. A technical
// data sheet (`sheet`) shows only the comments, nothing at all without them.
void PriceBlock(TFrm_Impressions& form, int s, const QString& amount, bool sheet, const QString& comment1,
                const QString& comment2, const PriceBlockLayout& layout = {})
{
    TDM1& dm = form.DM();
    const MyConditions& o = dm.Conditions;
    PrintCanvas& c = form.Canvas();
    const bool first = !comment1.isEmpty();
    const bool second = !comment2.isEmpty();
    form.LigneBloc = s;
    form.SetBlockFont();

    // Frame bottom and comment offset: an offer has three lines of prices
    // and terms above its comments, a technical data sheet none.
    int bottom = s;
    int k = 0;
    if (!sheet) {
        bottom = second ? s + layout.heightTwoComments : first ? s + layout.heightOneComment : s + 30;
        k = first || second ? 26 : 0;
    } else {
        bottom = second ? s + 24 : first ? s + 16 : s;
    }
    const int next = bottom == s ? s : bottom + layout.gapBelow;
    if (bottom > s)
        c.Rectangle(30, s, 450, bottom);

    if (!sheet) {
        // The discount and the validity are printed only when the offer
        // dialog gave them: no caption stands beside an empty value.
        const QString discount =
            dm.OffrePrixBrut ? DiscountText(o.remise, o.quantite, dm.Txt("txt0091"), dm.Txt("txt2980")) : QString();
        const bool validity = !o.validite.trimmed().isEmpty();
        form.SetBlockFont(true);
        c.TextOut(35, s + 4, dm.Txt(dm.OffrePrixBrut ? "txt0071" : "txt0777") + " :");
        if (!discount.isEmpty())
            c.TextOut(35, s + 12, DiscountCaption(dm, o.remise) + " :");
        c.TextOut(250, s + 4, dm.Txt("txt0124") + " :");
        c.TextOut(250, s + 12, dm.Txt("txt0074") + " :");
        // A long validity caption (a language added by the user) is set
        // smaller to end before its value.
        const int validityLabel = layout.validityLeft ? 35 : 250;
        const int validityValue = layout.validityLeft ? 110 : 340;
        if (validity)
            c.FittedText(validityLabel, s + 20, validityValue - 3, dm.Txt("txt0076") + " :");
        c.TextOut(110, s + 4, WithCurrency(amount, o.devise));
        if (!discount.isEmpty())
            c.TextOut(110, s + 12, discount);
        // The terms are the user's words (a French validity easily runs
        // past the frame): each is set smaller to end inside it.
        c.FittedText(340, s + 4, kTermsRight, o.paiement);
        c.FittedText(340, s + 12, kTermsRight, o.delai);
        if (validity)
            c.FittedText(validityValue, s + 20, kTermsRight, o.validite);
    }
    if (first || second) {
        c.TextOut(35, s + k + 4, dm.Txt("txt0075") + " :");
        c.FittedText(90, s + k + 4, kTermsRight, comment1.left(90));
        c.FittedText(90, s + k + 12, kTermsRight, comment2.left(90));
    }
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = next;
}

}  // namespace

bool PricesShown(const TDM1& dm)
{
    return dm.OffrePrixDetail && !dm.OffreFicheTechnique;
}

QString NetTotal(const TDM1& dm, const offer::PriceGrid& grid)
{
    return MoneyText(SumMoney(NetAmounts(dm, ArticleRows(grid))), dm.NbDecimales);
}

void PrintDetailPrixPDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& grid, int s,
                        int nbre, const DetailListStyle& style)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const bool prices = PricesShown(dm);
    form.LigneBloc = s;
    ListFrame(form, s, nbre, false, prices, style);
    Title(form, s, dm.Txt(prices ? "txt0311" : "txt0771"));

    const QVector<QStringList> rows = ArticleRows(grid).mid(0, std::max(nbre, 0));
    const QStringList amounts = prices ? NetAmounts(dm, rows) : QStringList();
    QStringList shown;
    for (int r = 0; r < amounts.size(); ++r)
        shown << WithCurrency(amounts[r], rows[r][3]);
    const double labelEnd = LabelEnd(c, shown);
    for (int r = 0; r < rows.size(); ++r) {
        const int y = s + layout::LinePitch * (r + 1) + 12;
        c.FittedText(35, y, 108, rows[r][0]);
        c.FittedText(110, y, labelEnd, rows[r][1]);
        if (prices)
            c.AlignedText(445, y, HAlign::Right, shown[r]);
    }
    if (prices)
        TotalLine(form, s, nbre, WithCurrency(MoneyText(SumMoney(amounts), dm.NbDecimales), grid.devise));
    form.LigneSuivante = form.LigneBloc = s + layout::LinePitch * nbre + style.next;
}

void PrintOptionsPDF(TFrm_Impressions& form, const OfferContext& offer, int s, int nbre, const QString& basestatus,
                     const OptionsTableStyle& style)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const bool prices = PricesShown(dm);
    const bool base = basestatus == "base";
    const bool option = basestatus == "option";
    form.LigneBloc = s;
    ListFrame(form, s, nbre, true, prices, style.list);

    if (base || option) {
        Title(form, s, dm.Txt(base ? "txt0104" : "txt0315"));
        const QVector<MyAccessories> entries =
            ChosenEntries(base ? dm.Accessoires4 : dm.Accessoires3, dm.Accessoires1.size());
        // The price text of each entry first: the labels end before the widest.
        const int count = std::min<int>(nbre, entries.size());
        QStringList printed, shown;
        for (int i = 0; i < count && prices; ++i) {
            const MyAccessories& a = entries[i];
            // A free article reads as the program's text for it, when asked.
            const bool free = style.zeroAsText && num::StrToFloatDef(a.total, 0) <= 0;
            const QString netMark = option && !a.net.isEmpty() ? "(" + dm.Txt("txt0108") + ") " : QString();
            if (free) {
                shown << netMark + dm.Txt("txt0714");
            } else if (option && !a.net.isEmpty()) {
                // A net-priced option is shown at its own price, without the factor.
                const QString amount = a.total.isEmpty() ? QString() : MoneyText(num::StrToFloat(a.total), dm.NbDecimales);
                shown << netMark + WithCurrency(amount, dm.Devise);
            } else {
                printed << NetAmount(dm, a.total);
                shown << WithCurrency(printed.last(), dm.Devise);
            }
        }
        const double labelEnd = LabelEnd(c, shown);
        for (int i = 0; i < count; ++i) {
            const MyAccessories& a = entries[i];
            const int y = s + layout::LinePitch * i + 20;
            c.FittedText(35, y, 78, a.id);
            c.FittedText(80, y, 108, a.quantite);
            c.FittedText(110, y, labelEnd, a.libelle);
            if (prices)
                c.AlignedText(445, y, HAlign::Right, shown[i]);
        }
        if (base && prices)
            TotalLine(form, s, nbre, WithCurrency(MoneyText(SumMoney(printed), dm.NbDecimales), dm.Devise));
    }
    form.LigneSuivante = form.LigneBloc = s + layout::LinePitch * nbre + style.list.next;
}

void PrintPrixPDF(TFrm_Impressions& form, const OfferContext& offer, int s)
{
    TDM1& dm = offer.dm;
    const MyConditions& o = dm.Conditions;
    PriceBlock(form, s, NetAmount(dm, o.PB), dm.OffreFicheTechnique, o.commentaires1, o.commentaires2);
}

void PrintPrixPDF(TFrm_Impressions& form, const OfferContext& offer, int s, const PriceBlockLayout& layout)
{
    TDM1& dm = offer.dm;
    const MyConditions& o = dm.Conditions;
    PriceBlock(form, s, NetAmount(dm, o.PB), dm.OffreFicheTechnique, o.commentaires1, o.commentaires2, layout);
}

void PrintPrixPDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& grid, int s)
{
    PriceBlock(form, s, NetTotal(offer.dm, grid), false, QString(), QString());
}

}  // namespace printing

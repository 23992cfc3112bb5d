#include "printing/blocks/DocumentBlocks.h"

#include "framework/DM1.h"

#include <QSqlQuery>

#include <algorithm>

namespace printing {

void PrintClosingNotes(TFrm_Impressions& form, TDM1& dm)
{
    PrintCanvas& c = form.Canvas();
    c.Font = CanvasFont();
    c.Font.size = 6;
    const int x = c.Grid().XRounded(layout::FrameLeft);
    c.TextOut(QPoint(x, c.PageHeight() - 100), dm.Txt("txt0437") + dm.Txt("txt0438"));
    c.TextOut(QPoint(x, c.PageHeight() - 80), dm.Txt("txt0439") + dm.Txt("txt0440"));
}

namespace {

QSqlQuery PriceRows(const TDM1& dm, const QString& columns, const QString& modele, int nodessin)
{
    QSqlQuery q(dm.SeriesDb());
    q.setForwardOnly(true);
    q.prepare("SELECT " + columns + " FROM prix WHERE TYPEHR = ? AND NODESSIN = ?");
    q.addBindValue(modele);
    q.addBindValue(nodessin);
    q.exec();
    return q;
}

float LargestLength(const TDM1& dm, const QString& modele, int nodessin)
{
    QSqlQuery q = PriceRows(dm, "LONG", modele, nodessin);
    float largest = 0;
    while (q.isActive() && q.next()) {
        bool ok = false;
        const float value = q.value(0).toString().replace(',', '.').toFloat(&ok);
        if (ok)
            largest = std::max(largest, value);
    }
    return largest;
}

}  // namespace

float GetTailleBA(const TDM1& dm, const QString& modele, int nodessin1, int nodessin2)
{
    return std::max(LargestLength(dm, modele, nodessin1), LargestLength(dm, modele, nodessin2));
}

ArticleSection FirstArticleSection(const TDM1& dm, const QString& modele, int nodessin)
{
    QSqlQuery q = PriceRows(dm, "HAUT, LARG", modele, nodessin);
    if (q.isActive() && q.next())
        return {q.value(0).toString(), q.value(1).toString()};
    return {};
}

}  // namespace printing

#include "framework/numbers/Numbers.h"
#include "printing/blocks/OfferBlocks.h"

namespace printing {

QString Kilograms(float weight)
{
    return num::FloatToStrF(weight, num::FloatFormat::Fixed, 6, 1) + " kg";
}

QString Millimetres(float length)
{
    return num::FloatToStrF(length, num::FloatFormat::Fixed, 6, 0) + " mm";
}

void Centred(PrintCanvas& c, int x, int y, const QString& text)
{
    c.DrawText(x, y, x + 40, y + layout::LinePitch, HAlign::Center, VAlign::Top, text);
}

void EndingAt(PrintCanvas& c, double x, int y, const QString& text)
{
    const PageGrid& g = c.Grid();
    c.DrawText(DeviceRect(g.X(x) - 80, g.Y(y), g.X(x), g.Y(y + 1)), HAlign::Right, VAlign::Top, text);
}

void OneLineBlock(TFrm_Impressions& form, int s, const QStringList& texts, const QList<int>& xs)
{
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = s;
    form.SetBlockFont();
    c.Rectangle(30, s, 450, s + 14);
    form.SetBlockFont(true);
    for (qsizetype i = 0; i < texts.size(); ++i)
        c.TextOut(xs[i], s + 4, texts[i]);
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = s + 18;
}

void PrintBoxProductionPDF(TFrm_Impressions& form, const offer::PriceGrid& grid, int s)
{
    // Every article row of the box's grid, the first one included: listing
    // rows 1 to 3n only would leave the box's own article (row 0) and, with
    // a row count that is a multiple of three plus one, the last article
    // off the production sheet.
    const QVector<QStringList> rows = ArticleRows(grid);
    const int n = ArticleCodeLines(static_cast<int>(rows.size()));
    form.LigneBloc = s;
    form.SetBlockFont();
    form.Canvas().Rectangle(30, s, 450, s + 14 + layout::LinePitch * n);
    PrintArticleCodes(form, rows, s);
    form.LigneSuivante = form.LigneBloc = s + layout::LinePitch * n + 18;
}

}  // namespace printing

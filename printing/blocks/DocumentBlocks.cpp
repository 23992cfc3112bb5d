#include "printing/blocks/DocumentBlocks.h"

#include "framework/DM1.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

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

// A price row's drawing number as SQLite compares the INTEGER column with a
// whole number: a whole number or a real of whole value; a text (or a real
// with a fraction) never equals one.
std::optional<qint64> DrawingNumber(const QVariant& stored)
{
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return stored.toLongLong();
    case QMetaType::Double: {
        const double d = stored.toDouble();
        if (d >= static_cast<double>(std::numeric_limits<int>::min()) &&
            d <= static_cast<double>(std::numeric_limits<int>::max()) && d == std::trunc(d))
            return static_cast<qint64>(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

float LargestLength(const TDM1& dm, const QString& modele, int nodessin)
{
    float largest = 0;
    for (const QVariantList& row : PriceRowValues(dm, "LONG", modele, nodessin)) {
        bool ok = false;
        const float value = row[0].toString().replace(',', '.').toFloat(&ok);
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
    const std::vector<QVariantList> rows = PriceRowValues(dm, "HAUT, LARG", modele, nodessin);
    if (!rows.empty())
        return {rows.front()[0].toString(), rows.front()[1].toString()};
    return {};
}

std::vector<QVariantList> PriceRowValues(const TDM1& dm, const QString& columns, const QString& modele, int nodessin)
{
    // The model's rows by drawing number, each number's rows in the order
    // the table gives them (its rowid order); read once per model and
    // columns, as the blocks of a document ask for one number after another.
    using Rows = QHash<qint64, std::vector<QVariantList>>;
    const std::shared_ptr<const Rows> all =
        dm.Kept<Rows>("printing/PriceRowValues/" + columns + "/" + modele, [&]() -> std::shared_ptr<const Rows> {
            QSqlQuery q(dm.SeriesDb());
            q.setForwardOnly(true);
            if (!q.prepare("SELECT NODESSIN, " + columns + " FROM prix WHERE TYPEHR = ? ORDER BY rowid"))
                return nullptr;
            q.addBindValue(modele);
            if (!q.exec())
                return nullptr;
            auto rows = std::make_shared<Rows>();
            const int count = q.record().count();
            while (q.next()) {
                const std::optional<qint64> number = DrawingNumber(q.value(0));
                if (!number)
                    continue;
                QVariantList row;
                for (int i = 1; i < count; ++i)
                    row << q.value(i);
                (*rows)[*number].push_back(std::move(row));
            }
            return rows;
        });
    if (!all)
        return {};
    return all->value(nodessin);
}

}  // namespace printing

#include "framework/numbers/Numbers.h"
#include "printing/blocks/SharedOfferBlocks.h"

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

// The IRS detail of the price section: when the chosen base articles or
// options hold IRS elements of the model, a framed block with the IRS
// drawing and the dimensions A to D of every chosen element.
#include "printing/blocks/SharedOfferBlocks.h"

#include "framework/DM1.h"
#include "framework/Pictures.h"

#include <QSqlQuery>

#include <algorithm>

namespace printing {

namespace {

// Rows of the block as drawn: headings at +12, the first row at +22, one
// line each; ten rows fit beside the drawing, whose frame ends at +106.
constexpr int kFirstRow = 22;
constexpr int kMinimumBottom = 106;

// The IRS elements of the model, in table order.
QVector<IrsRow> IrsElements(const TDM1& dm, const QString& modele)
{
    QVector<IrsRow> rows;
    QSqlQuery q(dm.SharedDb());
    q.setForwardOnly(true);
    q.prepare("SELECT IDSING, COTEA, COTEB, COTEC, COTED FROM singularites "
              "WHERE PGM = ? AND groupe = ? AND sing = 'IRS' ORDER BY rowid");
    q.addBindValue(dm.Profile().program);
    q.addBindValue(modele);
    if (q.exec())
        while (q.next())
            rows.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toString()});
    return rows;
}

// Bottom of the frame below `start` for `rows` printed rows.
int FrameBottom(int start, qsizetype rows)
{
    return start + std::max(kMinimumBottom, kFirstRow + layout::LinePitch * static_cast<int>(rows) + 4);
}

}  // namespace

QVector<IrsRow> ChosenIrsRows(const OfferContext& offer, const QString& modele)
{
    const TDM1& dm = offer.dm;
    const QVector<MyAccessories> lists[] = {ChosenEntries(dm.Accessoires4, dm.Accessoires1.size()),
                                            ChosenEntries(dm.Accessoires3, dm.Accessoires1.size())};
    QVector<IrsRow> chosen;
    for (const IrsRow& element : IrsElements(dm, modele))
        for (const QVector<MyAccessories>& list : lists)
            for (const MyAccessories& entry : list)
                if (!element.id.isEmpty() && entry.id == element.id)
                    chosen.push_back(element);
    return chosen;
}

int IrsDetailReserve(const OfferContext& offer, const QString& modele)
{
    return FrameBottom(0, ChosenIrsRows(offer, modele).size());
}

bool CheckIRSinOption(const OfferContext& offer, const QString& modele)
{
    return !ChosenIrsRows(offer, modele).isEmpty();
}

void PrintDetailIRS(TFrm_Impressions& form, const OfferContext& offer, const QString& modele, int start)
{
    TDM1& dm = offer.dm;
    const QVector<IrsRow> rows = ChosenIrsRows(offer, modele);
    form.LigneSuivante = form.LigneBloc = start;
    if (rows.isEmpty())
        return;
    QString drawing = ResolvePicture(dm.DrawingsFolder(), "IRS.wmf");
    if (drawing.isEmpty())
        drawing = dm.DrawingsFolder() + "IRS.svg";  // named in the message of the missing drawing

    PrintCanvas& c = form.Canvas();
    const int s = start;
    const int bottom = FrameBottom(s, rows.size());
    form.SetBlockFont();
    c.Rectangle(30, s, 450, bottom);
    form.SetBlockFont(true);
    c.TextOut(35, s + 4, dm.Txt("txt0055") + " - IRS");
    form.SetBlockFont();
    c.StretchDraw(50, s + 18, 188, s + 101, CanvasPicture::FromFile(drawing));

    static constexpr std::array<int, 6> columns = {200, 240, 280, 320, 360, 400};
    const auto cells = [&](int y, const QStringList& texts) {
        for (int i = 0; i < 5; ++i)
            CenteredText(c, columns[static_cast<size_t>(i)], columns[static_cast<size_t>(i) + 1], y, texts[i]);
    };
    c.Font.underline = true;
    cells(s + 12, {"IDcode", "A", "B", "C", "D"});
    c.Font.underline = false;
    int y = s + kFirstRow;
    for (const IrsRow& row : rows) {
        cells(y, {row.id, row.a, row.b, row.c, row.d});
        y += layout::LinePitch;
    }
    form.LigneSuivante = form.LigneBloc = bottom + 4;
}

}  // namespace printing

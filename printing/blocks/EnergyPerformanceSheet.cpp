// The energy-performance (EPB) sheet: the unit's row of table CertifPEB
// with the functions of the unit, its fan power and its heat-recovery
// efficiency per flow, the laboratory's statement and the date.
#include "printing/blocks/CertificateBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

namespace printing {

void PrintCertificatPEBPDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& unitGrid,
                           int start)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const int S = start;
    const CertificateRow row = CertificateRow::Select(dm, "CertifPEB", UnitArticle(unitGrid));

    PrintCertificateHeader(form, offer, S);
    PrintCertificateTitle(form, S + 60, dm.Txt("txt0673") + " " + UnitLabel(unitGrid));

    c.Font = CanvasFont();
    c.Font.size = 11;
    PrintWrappedText(form, 50, S + 100, 430, S + 140, dm.Txt("txt0674"));

    // A unit the table has no figures for: the page says so in place of an
    // empty table.
    if (!row.Found()) {
        c.Font.bold = true;
        PrintWrappedText(form, 50, S + 150, 430, S + 190, dm.Txt("txt1873") + " " + UnitArticle(unitGrid));
        c.Font.bold = false;
        form.LigneBloc = S + 190;
        return;
    }

    // The functions. A value the row does not hold (no row at all) stays
    // empty: without its row the sheet knows nothing of the unit, and a
    // printed "no" or "AC" would state what nobody measured.
    const auto yesNo = [&](const char* column) {
        const std::optional<bool> flag = row.Flag(column);
        return flag ? BoolToTranslatedStr(dm, *flag) : QString();
    };
    const std::optional<bool> courant = row.Flag("TYPE_COURANT");
    std::pair<const char*, QString> functions[] = {
        {"txt0675", row.Text("TYPE_SYST_VENT")},
        {"txt0676", yesNo("ALIM_MECA")},
        {"txt0677", yesNo("EVAC_MECA")},
        {"txt0678", yesNo("MES_DEBIT_IN")},
        {"txt0679", yesNo("MES_DEBIT_OUT")},
        {"txt0680", yesNo("BYPASS")},
        {"txt0681", yesNo("BYPASS100")},
        {"txt0682", courant ? BoolToCourant(*courant, dm.LangueId) : QString()},
        {"txt0705", row.Text("WmaxFANS")},
    };
    // The flow-measurement rows refer to the second footnote.
    if (offer.flowMeasurementNote)
        for (const int r : {3, 4})
            functions[r].second += " (**)";
    const int T = S + 130;
    for (int r = 0; r < 9; ++r) {
        const int y = T + 20 * r;
        PrintCell(form, 50, y, 360, y + 20, BandColour(r));
        PrintCell(form, 360, y, 430, y + 20, BandColour(r));
        c.DrawText(55, y, 355, y + 20, HAlign::Left, VAlign::Center, dm.Txt(functions[r].first));
        c.DrawText(360, y, 430, y + 20, HAlign::Center, VAlign::Center, functions[r].second);
    }

    // The efficiency per flow.
    const int U = S + 330;
    PrintCell(form, 50, U, 430, U + 20, QColor(128, 128, 128));
    c.Font.bold = true;
    c.Font.color = Qt::white;
    c.DrawText(50, U, 430, U + 20, HAlign::Center, VAlign::Center, dm.Txt("txt0683") + " (*)");
    c.Font.bold = false;
    c.Font.color = Qt::black;

    const int V = S + 350;
    const QString flowUnit = form.FacteurDebit != 1 ? QStringLiteral(" (l/s)") : QString::fromUtf8(" (m³/h)");
    for (int r = 0; r < 5; ++r) {
        const int y = V + 20 * r;
        QString flow, efficiency;
        if (r == 0) {
            flow = dm.Txt("txt0020") + flowUnit;
            efficiency = dm.Txt("txt0684") + " (%)";
        } else {
            // A flow that is no whole number stays empty; the others print.
            if (const std::optional<int> q = num::TryStrToInt(row.Text(QString("DEBIT%1").arg(r)).trimmed()))
                flow = FlowText(form, *q);
            efficiency = row.Text(QString("REND%1").arg(r));
        }
        PrintCell(form, 50, y, 240, y + 20, BandColour(r));
        PrintCell(form, 240, y, 430, y + 20, BandColour(r));
        c.DrawText(50, y, 240, y + 20, HAlign::Center, VAlign::Center, flow);
        c.DrawText(240, y, 430, y + 20, HAlign::Center, VAlign::Center, efficiency);
    }

    // The laboratory's statements and the date.
    const int W = S + 460;
    const QString labo = row.Text("Labo").trimmed().toUpper();
    QString first, second;
    if (labo == "LABOEXTERNE") {
        first = dm.Txt("txt0685");
        second = dm.Txt("txt0686");
    } else if (labo == "VMG") {
        first = dm.Txt("txt0691");
        second = dm.Txt("txt0692") + dm.Txt("txt0693");
    }
    c.DrawText(20, W + 10, 45, W + 30, HAlign::Right, VAlign::Top, "(*)");
    PrintWrappedText(form, 50, W + 10, 430, W + 30, first);
    PrintWrappedText(form, 50, W + 35, 430, W + 75, second);
    int dateLine = W + 85;
    if (offer.flowMeasurementNote) {
        c.DrawText(20, W + 80, 45, W + 100, HAlign::Right, VAlign::Top, "(**)");
        PrintWrappedText(form, 50, W + 80, 430, W + 100, dm.Txt("txt0825"));
        dateLine = W + 120;
    }
    c.DrawText(50, dateLine, 430, dateLine + 20, HAlign::Left, VAlign::Top,
               dm.Txt("txt0687") + " " + DocumentDate(dm, offer.now.date()));
    form.LigneBloc = W;
}

}  // namespace printing

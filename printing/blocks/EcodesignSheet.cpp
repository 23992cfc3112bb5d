// The ecodesign information sheet: the unit's row of table CertifLOT6
// printed as the table holds it, in the layout of the unit's typology.
#include "printing/blocks/CertificateBlocks.h"

#include "framework/DM1.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/platform/Settings.h"

#include <QVector>

namespace printing {

namespace {

// One logical line of the ecodesign table: a single row (two cells, or
// three with a qualifier) or a line spanning several rows, each with its
// qualifier and value, under one label.
struct Lot6Line {
    QString label;             // key text and unit text
    bool narrowLabel = false;  // the label in 55..245 although the row has two cells
    QStringList qualifiers;    // none: two cells; one per row otherwise
    QStringList values;        // one per row
    bool Spanning() const { return values.size() > 1; }
    bool ThreeCells() const { return !qualifiers.isEmpty(); }
};

QVector<Lot6Line> LinesOf(TDM1& dm, const CertificateRow& row, Lot6Layout layout, const QString& articleCode)
{
    const auto text = [&dm](const char* key) { return dm.Txt(key); };
    const auto value = [&row](const char* column) { return row.Text(column); };
    const auto translated = [&dm, &row](const char* column) { return GetTranslatedStr(dm, row.Text(column)); };
    // The internet address: the user's own, else the maker's page of the
    // ecodesign information in the user's language, so that the line the
    // rules ask for is never left empty.
    QString web = platform::SettingsStore::User().ReadString(settingkeys::kUser, "Web", QString()).trimmed();
    if (web.isEmpty())
        web = dm.Txt("txt2514");
    const QString atReference = "@ " + text("txt0736");
    const QStringList sides = {text("txt0358"), text("txt0359")};
    const QString wpms = QString::fromUtf8(" (W/(m³/s))");

    if (layout == Lot6Layout::Residential) {
        return {
            {text("txt0754"), true, {}, {value("FOURNISSEUR")}},
            {text("txt0727"), false, {}, {articleCode}},
            {text("txt0728"), false, {}, {translated("TYPOLOGIE")}},
            {text("txt0729"), false, {}, {translated("MOTORISATION")}},
            {text("txt0730"), false, {}, {translated("TYPESRC")}},
            {text("txt0731") + " (%)", false, {text("txt0768") + " @ " + text("txt0760")}, {value("RENDTHERM")}},
            {text("txt0757"), false, {}, {translated("TYPEctrl")}},
            {text("txt0758"), false, {}, {value("FACTEURctrl")}},
            {text("txt0759") + QString::fromUtf8(" (m³/h)"), false, {}, {value("DEBITmax")}},
            {text("txt0760") + QString::fromUtf8(" (m³/s)"), false, {"70% " + text("txt0759")}, {value("DEBITref")}},
            {text("txt0761") + " (Pa)", false, {}, {value("PRESSIONextRef")}},
            {text("txt0733") + " (W)", false, {"@ " + text("txt0759")}, {value("PUISSANCEelecABS")}},
            {text("txt0762") + QString::fromUtf8(" (W/(m³/h))"), false, {"@ " + text("txt0760")}, {value("SPI")}},
            {text("txt0763") + " (kWh)", false, {text("txt0764"), text("txt0765"), text("txt0766")},
             {value("SECfr"), value("SECmoy"), value("SECch")}},
            {text("txt0767"), true, {}, {value("CLASSEenergetique")}},
            {text("txt0740"), false, {"EN 13141-7"}, {value("FUITESext")}},
            {text("txt0741"), false, {"EN 13141-7"}, {value("FUITESint")}},
            {text("txt0742") + " (dBA)", false, {}, {value("dBACAISSON")}},
            {text("txt0744"), false, {}, {web}},
        };
    }
    QVector<Lot6Line> lines = {
        {text("txt0726"), true, {}, {value("FABRICANT")}},
        {text("txt0727"), false, {}, {articleCode}},
        {text("txt0728"), false, {}, {translated("TYPOLOGIE")}},
        {text("txt0729"), false, {}, {translated("MOTORISATION")}},
        {text("txt0730"), false, {}, {translated("TYPESRC")}},
        {text("txt0731") + " (%)", false, {atReference}, {value("RENDTHERM")}},
        {text("txt0732") + QString::fromUtf8(" (m³/s)"), false, {}, {value("DEBITnominal")}},
        {text("txt0733") + " (W)", false, {atReference}, {value("PUISSANCEelecABS")}},
        {text("txt0734") + wpms, false, {atReference}, {value("SFPINT")}},
        {text("txt0735") + " (m/s)", false, sides, {value("VITESSEpulsion"), value("VITESSEextraction")}},
        {text("txt0737") + " (Pa)", false, {}, {value("PRESSIONextNom")}},
        {text("txt0738") + " (Pa)", false, sides, {value("PDCintPulsion"), value("PDCintExtraction")}},
        {text("txt0739") + " (%)", false, {}, {value("RENDstatVENTILO")}},
        {text("txt0740") + " (%)", false, {"@ 400 Pa"}, {value("FUITESext")}},
        {text("txt0741") + " (%)", false, {"@ 250 Pa"}, {value("FUITESint")}},
        {text("txt0742") + " (dBA)", false, {atReference}, {value("dBACAISSON")}},
        {text("txt0743"), false, sides, {value("PERFENERGIEFILTREpulsion"), value("PERFENERGIEFILTREextraction")}},
        {text("txt0744"), false, {}, {web}},
    };
    if (layout == Lot6Layout::NonResidentialWithoutLeakage)
        lines.remove(14);  // the internal leakage
    return lines;
}

}  // namespace

std::optional<Lot6Layout> LayoutOfTypology(const QString& typologie)
{
    if (typologie == "txt0745" || typologie == "txt0746")
        return Lot6Layout::NonResidential;
    if (typologie == "txt0747" || typologie == "txt0748")
        return Lot6Layout::Residential;
    return std::nullopt;
}

void PrintCertificatLOT6Table(TFrm_Impressions& form, const OfferContext& offer, const CertificateRow& row,
                              Lot6Layout layout, int start)
{
    EcodesignSheet sheet;
    sheet.articleCode = row.Text("CODEID");
    PrintCertificatLOT6Table(form, offer, row, layout, start, sheet);
}

void PrintCertificatLOT6Table(TFrm_Impressions& form, const OfferContext& offer, const CertificateRow& row,
                              Lot6Layout layout, int start, const EcodesignSheet& sheet)
{
    PrintCanvas& c = form.Canvas();
    const QVector<Lot6Line> lines = LinesOf(offer.dm, row, layout, sheet.articleCode);
    const bool inset = sheet.gridInsets;
    const int L = start + 30;
    form.LigneSuivante = L;

    // The cells first, line by line: a spanning line's label cell once, then
    // the qualifier and value cells of each of its rows.
    int r = 0;
    for (int k = 0; k < lines.size(); ++k) {
        const Lot6Line& line = lines[k];
        const QColor colour = BandColour(k);
        const int top = L + 20 * r;
        const int rows = static_cast<int>(line.values.size());
        if (line.Spanning())
            PrintCell(form, 50, top, 250, top + 20 * rows, colour, inset);
        for (int i = 0; i < rows; ++i) {
            const int y = top + 20 * i;
            if (!line.Spanning())
                PrintCell(form, 50, y, line.ThreeCells() ? 250 : 320, y + 20, colour, inset);
            if (line.ThreeCells())
                PrintCell(form, 250, y, 320, y + 20, colour, inset);
            PrintCell(form, 320, y, 430, y + 20, colour, inset);
        }
        r += rows;
    }

    // Then the texts, each kept inside its cell: a long translation on two
    // lines, or set smaller.
    c.Font = CanvasFont();
    c.Font.size = 11;
    c.Font.fitWidth = true;
    r = 0;
    for (const Lot6Line& line : lines) {
        const int top = L + 20 * r;
        const int rows = static_cast<int>(line.values.size());
        const double labelRight = line.ThreeCells() || line.narrowLabel ? 245 : 315;
        PrintCellText(c, 55, top, labelRight, top + 20 * rows, HAlign::Left, line.label);
        for (int i = 0; i < rows; ++i) {
            const int y = top + 20 * i;
            if (line.ThreeCells()) {
                c.Font.size = 8;
                PrintCellText(c, 255, y, 315, y + 20, HAlign::Center, line.qualifiers.value(i));
                c.Font.size = 11;
            }
            PrintCellText(c, 325, y, 425, y + 20, HAlign::Center, line.values[i]);
        }
        r += rows;
    }
    c.Font.fitWidth = false;
}

void PrintCertificatLOT6PDF(TFrm_Impressions& form, const OfferContext& offer, const offer::PriceGrid& unitGrid,
                            int start)
{
    EcodesignSheet sheet;
    sheet.key = UnitArticle(unitGrid);
    sheet.articleCode = sheet.key;
    sheet.unitLabel = UnitLabel(unitGrid);
    PrintCertificatLOT6PDF(form, offer, sheet, start);
}

void PrintCertificatLOT6PDF(TFrm_Impressions& form, const OfferContext& offer, const EcodesignSheet& sheet, int start)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    // An empty key names no unit: the sheet keeps its header and footer.
    const CertificateRow row =
        sheet.key.isEmpty() ? CertificateRow() : CertificateRow::SelectBy(dm, "CertifLOT6", sheet.keyColumn, sheet.key);
    int L = PrintEcodesignSheetTop(form, offer, start, sheet.unitLabel, dm.Txt("txt0857"), sheet.gridInsets);
    form.LigneSuivante = L;
    if (const std::optional<Lot6Layout> layout = LayoutOfTypology(row.Text("TYPOLOGIE")))
        PrintCertificatLOT6Table(form, offer, row, *layout, L, sheet);
    L = form.LigneSuivante;

    c.Font = CanvasFont();
    c.Font.size = sheet.smallFooter ? 9 : 11;
    c.DrawText(sheet.smallFooter ? 55 : 50, L + 446, 425, L + 456, HAlign::Left, VAlign::Top, dm.Txt("txt0753"));
    form.LigneBloc = L;
}

}  // namespace printing

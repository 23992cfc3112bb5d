/*
 * Draws a one-page product sheet at fixed grid positions counted from a start line, and decides
 * which logo it carries and which languages get the energy sheet instead. The page is built
 * downwards: logo, date and class, title frame, then two tables made of rows 20 units high. The
 * row helpers draw the cell first and the text over it. They set boldness but not size, so the
 * size chosen on the canvas before a table applies to all its rows.
 */
#include "catalogue/kit/print/ProductSheet.h"

#include "framework/DM1.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/blocks/CertificateBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

namespace catalogue {

using namespace printing;

namespace {

constexpr int kRowHeight = 20;

// A row of a table: a cell 50..430 × y..y + 20 in `colour`.
void Row(TFrm_Impressions& f, int y, const QColor& colour) { PrintCell(f, 50, y, 430, y + kRowHeight, colour); }

// Text of a table row, left-aligned and centred vertically in x1..x2.
void RowText(TFrm_Impressions& f, int y, int x1, int x2, bool bold, const QString& text,
             HAlign align = HAlign::Left)
{
    PrintCanvas& c = f.Canvas();
    c.Font.bold = bold;
    c.DrawText(x1, y, x2, y + kRowHeight, align, VAlign::Center, text);
}

// A label and its value on one row.
void LabelledRow(TFrm_Impressions& f, int y, const QString& label, const QString& value)
{
    Row(f, y, ButtonFace);
    RowText(f, y, 55, 150, true, label);
    RowText(f, y, 155, 425, false, value);
}

}  // namespace

QString ProductSheetLogo(const OfferContext& offer)
{
    const QString own = platform::SettingsStore::User().ReadString(settingkeys::kPath, "logopathPrint", QString());
    return own.isEmpty() ? DocumentPicture(offer, "logoFeldmo.png") : own;
}

bool EnergySheetLanguage(int langueId) { return langueId >= 1 && langueId <= 4; }

void PrintCertificatFeldmoPDF(TFrm_Impressions& f, const OfferContext& offer, int start)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = f.Canvas();
    const int b = start;
    c.StretchDraw(50, b + 2, 100, b + 52, CanvasPicture::FromFile(ProductSheetLogo(offer), true));

    // Starts from a fresh font so that nothing set by an earlier block carries over; the sizes
    // below are then set step by step.
    c.Font = CanvasFont();
    c.Font.size = 8;
    c.DrawText(250, b + 12, 430, b + 13, HAlign::Right, VAlign::Top, "2017-11-17");
    c.Font.size = 48;
    c.Font.bold = true;
    c.DrawText(250, b + 15, 430, b + 45, HAlign::Right, VAlign::Top, "A");

    // The title frame: the assessment, then the product.
    const int b1 = b + 60;
    PrintCell(f, 50, b1, 430, b1 + 40, Qt::white);
    c.Font.size = 18;
    c.DrawText(50, b1, 430, b1 + 20, HAlign::Center, VAlign::Center, dm.Txt("txt0860"));
    c.Font.size = 14;
    c.Font.bold = false;
    c.DrawText(50, b1 + 20, 430, b1 + 40, HAlign::Center, VAlign::Center,
               dm.Txt("txt0864") + " " + dm.Txt("txt0861"));

    // The maker.
    c.Font.size = 11;
    // Tables begin 50 units apart: 40 for the two rows of the frame or table above and a gap of
    // 10.
    const int b2 = b1 + 50;
    Row(f, b2, Silver);
    RowText(f, b2, 55, 425, true, dm.Txt("txt0862"), HAlign::Center);
    LabelledRow(f, b2 + kRowHeight, dm.Txt("txt0863"), "Velmora AB");

    // The product with its classification codes.
    const int b3 = b2 + 50;
    Row(f, b3, Silver);
    RowText(f, b3, 55, 425, true, dm.Txt("txt0865"), HAlign::Center);
    // Label and value pairs in printing order. A pair with an empty value still takes a full row,
    // showing its label alone.
    const QString rows[][2] = {
        {dm.Txt("txt0866"), "Velmora"},
        {dm.Txt("txt0863"), dm.Txt("txt0864")},
        {dm.Txt("txt0313"), dm.Txt("txt0861")},
        {dm.Txt("txt0867"), QString()},
        {"BSAB-Kod", "QAB - " + dm.Txt("txt0861")},
        {"BK04", "24101 - " + dm.Txt("txt0868")},
    };
    // Begins on the heading row and moves down before drawing, so the heading is not overwritten.
    // With the heading at start + 160, the six rows stand at start + 180 to start + 280 and the
    // next free line is start + 300.
    int y = b3;
    for (const auto& [label, value] : rows) {
        y += kRowHeight;
        LabelledRow(f, y, label, value);
    }
    f.LigneSuivante = y + kRowHeight;
    f.LigneBloc = f.LigneSuivante;
}

}  // namespace catalogue

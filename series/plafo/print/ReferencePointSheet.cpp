// The ecodesign sheet at the reference point: the figures of ReferencePoint.h
// for the configured unit in a table of seven rows, and optionally the
// unit's working-area picture below it.
#include "series/plafo/print/CertificatePages.h"
#include "series/plafo/print/ReferencePoint.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"

#include <QFileInfo>

namespace plafo::print {

using namespace printing;

namespace {

QString Figure(const std::optional<int>& value)
{
    return value ? num::IntToStr(*value) : NoValue;
}

// The working-area picture of a model key, empty when there is none. The
// installation's pictures may come as SVG drawings of the same base name.
QString WorkingAreaPicture(const TDM1& dm, const QString& modele)
{
    const QString name = "EcodesignArea" + modele + " 2018.png";
    const QString file = ResolvePicture(dm.DrawingsFolder(), name);
    return file.isEmpty() ? ResolvePicture(dm.DrawingsFolder(), QFileInfo(name).completeBaseName() + ".svg") : file;
}

void PrintWorkingArea(TFrm_Impressions& form, const PlafoOffer& offer, int L)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const QString file = WorkingAreaPicture(dm, offer.Modele());
    const QSize size = file.isEmpty() ? QSize() : PictureSize(file);
    if (size.isEmpty())
        return;
    L += 180;
    c.Font = CanvasFont();
    c.Font.size = 14;
    c.Font.bold = true;
    c.DrawText(35, L, 435, L + 20, HAlign::Center, VAlign::Center, dm.Txt("txt0786"));
    L += 20;
    const double height = 390.0 * size.height() / size.width();
    c.StretchDraw(50, L, 440, L + height, CanvasPicture::FromFile(file, true));
    c.Font = CanvasFont();
    c.Font.size = 8;
    c.DrawText(50, L + height, 440, L + 20 + height, HAlign::Center, VAlign::Center,
               dm.Txt("txt0020") + QString::fromUtf8(" (m³/h)"));
    c.Font.angle = 90;
    c.TextOut(35, L + 280.0 * size.height() / size.width(), dm.Txt("txt0580") + " (Pa)");
    c.Font.angle = 0;
    c.Font.size = 11;
}

}  // namespace

void PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, bool graph)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const int L = PrintEcodesignSheetTop(form, offer, start, UnitLabel(offer), dm.Txt("txt0778")) + 30;

    const ecodesign::Figures f = KeptReferencePoint(offer).figures;
    const QString wpms = QString::fromUtf8(" (W/(m³/s))");
    QString verdict = NoValue;
    if (f.compliant)
        verdict = BoolToTranslatedStr(dm, *f.compliant);
    // The installation may hide the limit and the verdict: their values stay
    // empty, their labels and the seven frames are printed all the same.
    const bool limitShown = dm.CustomizeSwitch("PrintSFPintLimiteYesNo.Visible").value_or(true);
    const bool verdictShown = dm.CustomizeSwitch("PrintLot6ComplianceYesNo.Visible").value_or(true);
    const std::pair<QString, QString> rows[] = {
        {dm.Txt("txt0779") + " (%)", Figure(f.etaT)},
        {dm.Txt("txt0780") + " (%)", num::IntToStr(ecodesign::MinThermalEfficiency)},
        {dm.Txt("txt0781") + wpms, Figure(f.E)},
        {dm.Txt("txt0782") + wpms, num::IntToStr(f.F)},
        {dm.Txt("txt0783") + wpms, Figure(f.sfpInt)},
        {dm.Txt("txt0784") + wpms, limitShown ? Figure(f.limit) : QString()},
        {dm.Txt("txt0856"), verdictShown ? verdict : QString()},
    };
    for (int k = 0; k < 7; ++k)
        for (const auto& [x1, x2] : {std::pair{50, 360}, std::pair{360, 430}})
            PrintCell(form, x1, L + 20 * k, x2, L + 20 * k + 20, BandColour(k));
    c.Font = CanvasFont();
    c.Font.size = 11;
    for (int k = 0; k < 7; ++k) {
        const int y = L + 20 * k;
        c.DrawText(55, y, 355, y + 20, HAlign::Left, VAlign::Center, rows[k].first);
        c.DrawText(365, y, 425, y + 20, HAlign::Center, VAlign::Center, rows[k].second);
    }
    if (graph)
        PrintWorkingArea(form, offer, L);
}

}  // namespace plafo::print

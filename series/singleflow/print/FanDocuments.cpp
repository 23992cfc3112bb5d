#include "series/singleflow/print/FanPages.h"

#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/dialogs/DrawingViewer.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/System.h"
#include "printing/OfferCsv.h"
#include "printing/PrintCanvas.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <cmath>

namespace singleflow {

using printing::PrintCanvas;

printing::DeviceRect DrawingArea(int pageWidth, int pageHeight)
{
    const int w = pageWidth - 70, h = pageHeight - 70;
    const float r = static_cast<float>(w) / static_cast<float>(h);
    double width = 0, height = 0;
    if (r >= 1) {
        height = h;
        width = 297.0 * h / 210;
    }
    // A page narrower than the drawing's proportions (a square page, or a
    // landscape page below √2 such as Letter): the width decides, so that
    // the drawing stays on the page.
    if (r <= 1 || width > w) {
        width = w;
        height = 210.0 * w / 297;
    }
    return printing::DeviceRect(70, 70, static_cast<int>(std::trunc(width)), static_cast<int>(std::trunc(height)));
}

QString FanDrawingFile(const TDM1& dm, const FanDocument& fan)
{
    const QString code = fan.Code();
    if (code.isEmpty() || !platform::IsPlainFileName(code))
        return QString();
    return ResolvePicture(dm.DrawingsFolder(), code + ".wmf");
}

void PrintPlanFanPDF(PrintCanvas& c, const printing::OfferContext& offer, const FanDocument& fan)
{
    TDM1& dm = offer.dm;
    // A fan without drawing file leaves the page as it is (empty).
    const QString file = FanDrawingFile(dm, fan);
    if (file.isEmpty())
        return;
    c.StretchDraw(DrawingArea(c.PageWidth(), c.PageHeight()), printing::CanvasPicture::FromFile(file));
    QString version;
    try {
        version = dm.ApplicationVersion("Short");
    } catch (const std::exception&) {
        // A program without version information prints none.
    }
    c.Font = printing::CanvasFont();
    c.Font.size = 8;
    c.TextOut(QPoint(95, 95), DrawingFooter(dm.Txt("txt0655"), version, printing::DocumentDate(dm, offer.now.date()), dm.Txt("txt1455")));
}

QStringList FanCsvLines(const FanDocument& fan, const QDateTime& now)
{
    return {printing::CsvLine(TDM1::IdM3forCSV(fan.Code(), now), fan.Name(), "0")};
}

void ExportFanCSV(const QString& FileNamePath, const FanDocument& fan, const QDateTime& now)
{
    printing::WriteCsvPair(FileNamePath, FanCsvLines(fan, now), {});
}

void PrintFanDocument(PrintCanvas& c, const printing::OfferContext& offer, const FanDocument& fan,
                      FanDocumentKind kind, PageNotes& notes)
{
    const auto sheet = [&] {
        if (fan.ac)
            PrintFicheACPDF(c, offer, fan, notes);
        else
            PrintFicheECMPDF(c, offer, fan, notes);
    };
    const auto sound = [&] { PrintNiveauSonorePDF(c, offer, fan.sound, fan.ls, notes); };
    const auto drawing = [&] { PrintPlanFanPDF(c, offer, fan); };
    switch (kind) {
    case FanDocumentKind::DataSheet: sheet(); break;
    // The sound of a rating without duty point is not computed: no page.
    case FanDocumentKind::Sound:
        if (!fan.noDutyPoint)
            sound();
        break;
    case FanDocumentKind::Drawing: drawing(); break;
    case FanDocumentKind::All:
        sheet();
        if (!fan.noDutyPoint) {
            c.NewPage();
            sound();
        }
        if (!FanDrawingFile(offer.dm, fan).isEmpty()) {
            c.NewPage();
            drawing();
        }
        break;
    }
}

}  // namespace singleflow

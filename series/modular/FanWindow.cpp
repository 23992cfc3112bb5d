#include "series/modular/FanWindow.h"

#include "series/plafo/calc/FanSound.h"

#include "framework/DM1.h"
#include "framework/controls/MessageDlg.h"
#include "framework/dialogs/DrawingViewer.h"
#include "framework/numbers/Numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace modular {

TFrm_Detail_ZOV::TFrm_Detail_ZOV(TDM1& dm, Assembly& assembly, int tag, FanSectionDuty duty, QWidget* owner)
    : FanWindowBase(dm, plafo::FanKind::Tabulated, owner), assembly_(assembly), tag_(tag), duty_(std::move(duty))
{
    setObjectName("Frm_Detail_ZOV");
    SetChartFontFamily("Arial");
    // This program shows no specific fan power.
    for (const char* name : {"Label12", "Label12c", "Label12d"})
        if (QLabel* l = findChild<QLabel*>(name))
            l->hide();
    plafo::FanInputs in;
    in.modele = duty_.model;
    // The flow the section is rated at: the exhaust flow after an MK3 box.
    in.flow = SectionFlow(assembly_, tag_, duty_);
    if (const std::optional<double> q = num::TryStrToFloat(in.flow))
        in.flowLS = num::IntToStr(num::M3hToLs(*q));
    // Supply fan before an MK3 box (or without one), exhaust fan after it.
    SetInputs(in, dm.Txt(PathOf(assembly_, tag_).second ? "txt0355" : "txt0466"));
    SetTag(tag_);
}

plafo::FanRun TFrm_Detail_ZOV::Rate(const QString& maPdcExt)
{
    plafo::FanRun run;
    FanSectionDuty duty = duty_;
    duty.pdcExt = maPdcExt.isEmpty() ? QStringLiteral("0") : maPdcExt;
    run.pdcExt = duty.pdcExt;
    plafo::CalcIssues issues;
    duty.roomZ = plafo::FanRoomAttenuation(dm_, issues);
    FanSectionResult r = RateFanSection(dm_.SeriesDb(), dm_.SharedDb(), assembly_, tag_, duty);
    run.fan = std::move(r.fan);
    run.rating = std::move(r.rating);
    run.sound = std::move(r.sound);
    run.issues = issues + run.rating.issues;
    run.valid = run.rating.rated;
    return run;
}

float TFrm_Detail_ZOV::Available()
{
    // Rated on a copy: the check must not touch the section's slot.
    Assembly copy = assembly_;
    FanSectionDuty duty = duty_;
    duty.pdcExt = "0";
    const FanSectionResult r = RateFanSection(dm_.SeriesDb(), dm_.SharedDb(), copy, tag_, duty);
    return r.rating.rated ? static_cast<float>(num::StrToFloatDef(r.fan.padispo, 0)) : 0.0f;
}

std::optional<int> TFrm_Detail_ZOV::FanDrawing()
{
    const std::optional<int> drawing = num::TryStrToInt(FanSectionDrawing(assembly_, tag_));
    if (!drawing)
        controls::ShowMessage(this, dm_.Txt("txt1950"));
    return drawing;
}

void TFrm_Detail_ZOV::TestRoomClosed()
{
    // Another room changes the sound pressure of every fan: the other fan
    // section must be rated again before the offer prints its sound (this
    // one is rated again as the room closes).
    const int own = PathOf(assembly_, tag_).second ? 1 : 0;
    assembly_.fanSlots[1 - own] = FanSectionRecord{};
    for (int p = 1; p <= std::min(assembly_.NbPrix, kMaxPositions); ++p)
        if (p != tag_ && assembly_.TabPrix[p].sing == "ZOV")
            assembly_.fanRated[p] = false;
    if (OnTestRoomClosed)
        OnTestRoomClosed();
}

void TFrm_Detail_ZOV::FormClose()
{
    Timer1->stop();
    const QLineEdit* edit = findChild<QLineEdit*>("EditPDCExterne");
    const QString typed = edit && !edit->text().isEmpty() ? edit->text() : QStringLiteral("0");
    // Only a valid rating of the pressure on show counts; the section's
    // slot holds nothing otherwise.
    rated_ = Run().valid && Run().pdcExt == typed;
    if (!rated_)
        assembly_.fanSlots[PathOf(assembly_, tag_).second ? 1 : 0] = FanSectionRecord{};
}

void InstallFanDrawingViewer()
{
    plafo::FanWindowDialogs dialogs = plafo::SetFanWindowDialogs({});
    dialogs.drawingViewer = [](QWidget* fanWindow, int drawing) {
        TFrm_Plan viewer(fanWindow);
        viewer.SetTag(drawing);
        viewer.ShowModal();
    };
    plafo::SetFanWindowDialogs(std::move(dialogs));
}

}  // namespace modular

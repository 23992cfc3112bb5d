#include "series/modular/FanWindow.h"

#include "plafo/calc/FanSound.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace modular {

TFrm_Detail_ZOV::TFrm_Detail_ZOV(TDM1& dm, Assembly& assembly, int tag, FanSectionDuty duty, QWidget* owner)
    : FanWindowBase(dm, plafo::FanKind::Tabulated, owner), assembly_(assembly), tag_(tag), duty_(std::move(duty))
{
    setObjectName("Frm_Detail_ZOV");
    // This program shows no specific fan power.
    for (const char* name : {"Label12", "Label12c", "Label12d"})
        if (QLabel* l = findChild<QLabel*>(name))
            l->hide();
    plafo::FanInputs in;
    in.modele = duty_.model;
    in.flow = duty_.supplyText;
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
    FanSectionResult r = RateFanSection(dm_.SeriesDb(), dm_.SharedDb(), assembly_, tag_, duty);
    run.fan = std::move(r.fan);
    run.rating = std::move(r.rating);
    run.issues = run.rating.issues;
    run.valid = run.rating.rated;
    if (run.valid) {
        plafo::CalcIssues issues;
        const float z = plafo::FanRoomAttenuation(dm_, issues);
        if (const std::optional<plafo::AdRow> ad = plafo::LoadAdRow(dm_.SharedDb(), run.fan.ad, issues))
            run.sound = plafo::SoundOfFan(run.fan, *ad, z);
        run.issues += issues + run.sound.issues;
    }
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

void TFrm_Detail_ZOV::TestRoomClosed()
{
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
        assembly_.fanSlots[PathOf(assembly_, tag_).second ? 1 : 0] = plafo::TZOV_fans{};
}

}  // namespace modular

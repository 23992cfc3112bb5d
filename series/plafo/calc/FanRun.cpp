/*
 * Rates the fan of one air side without a window and puts the sound beside the rating. The kind
 * found from the model key decides both how the fan is rated and whether its sound comes from the
 * AD efficiency curve or the fan sound library. A run loads the source, rates it, fills the
 * working record and only then computes the sound, which reads the rated record. Printing takes
 * the same path; the available pressure stops after the rating.
 */
#include "series/plafo/calc/FanRun.h"

#include "series/plafo/calc/FanLibrary.h"
#include "series/plafo/calc/Slots.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

#include <QSet>

namespace plafo {

namespace {

QString orZero(const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; }

RatingVariant variantOf(const FanInputs& in)
{
    RatingVariant variant = in.kind == FanKind::Ec ? RatingVariant::EcMotor() : RatingVariant{};
    variant.lowPowerCorrection = in.lowPowerCorrection;
    return variant;
}

}  // namespace

bool IsEcFanModel(const QString& modele)
{
    static const QSet<QString> keys = {"300T R",   "300T L",   "400T R",       "400T L",
                                       "450 R",    "450 L",    "450 R OUT",    "450 L OUT",
                                       "450 BE R", "450 BE L", "450 BE R OUT", "450 BE L OUT"};
    return keys.contains(modele);
}

std::optional<FanInputs> FanInputsFor(const TDM1& dm, FanSide side, const QString& flowText, float pathPdc,
                                      CalcIssues& issues)
{
    const std::optional<int> flow = num::TryStrToInt(flowText);
    if (!flow) {
        issues << CalcIssue{CalcIssue::Kind::BadNumber, flowText};
        return std::nullopt;
    }
    const bool supply = side == FanSide::Supply;
    const MySING& interne = Sing(dm.SingTab, supply ? Slot::InterneSupply : Slot::InterneExhaust);
    FanInputs in;
    in.side = side;
    in.modele = dm.ModeleCourant;
    in.kind = IsEcFanModel(in.modele) ? FanKind::Ec : FanKind::Tabulated;
    in.flow = num::IntToStr(*flow);
    in.flowLS = num::IntToStr(num::M3hToLs(*flow));
    // The sound library gets the internal resistance separately in its request, so the EC fan is
    // rated without it: a path of 180 Pa with 30 Pa of internal resistance gives 150.
    in.pdcInt = num::Fixed(in.kind == FanKind::Ec ? pathPdc - interne.PDC : pathPdc, 6, 0);
    in.pdcExt = supply ? dm.PDCExt.PDCExtP : dm.PDCExt.PDCExtE;
    in.patm = dm.JKVOutput[1];
    in.airTemp = dm.JKVOutput[supply ? 13 : 26];
    in.internePdc = interne.PDC;
    in.programFolder = dm.Env().programFolder;
    const QString lowPowerModels = dm.Profile().lowFanPowerModels;
    // The profile's text is searched inside the model key. Every string contains the empty text,
    // so without the first test a profile naming no model would switch the correction on for all.
    in.lowPowerCorrection = !lowPowerModels.isEmpty() && in.modele.contains(lowPowerModels);
    return in;
}

FanRun RateFanRun(QSqlDatabase shared, QSqlDatabase series, const FanInputs& in, const QString& pdcExt, float z)
{
    FanRun run;
    run.pdcExt = orZero(pdcExt);
    const FanDuty duty{in.flow, in.pdcInt, run.pdcExt};
    const std::optional<FanSource> source = LoadFanSource(shared, series, in.modele, run.issues);
    if (source)
        run.rating = RateFan(run.fan, *source, duty, variantOf(in));
    else
        InvalidateRating(run.fan);
    run.issues += run.rating.issues;
    // Stands before the early return so that a failed rating also leaves the typed external
    // pressure and emptied results in the working record.
    FillWorkingFan(run.working, run.fan, run.rating, duty);
    if (!run.rating.rated)
        return run;

    if (in.kind == FanKind::Tabulated) {
        if (const std::optional<AdRow> ad = LoadAdRow(shared, run.fan.ad, run.issues))
            run.sound = SoundOfFan(run.fan, *ad, z);
        // A missing AD row or a sound that could not be computed only adds issues; the tabulated
        // rating stays valid without it.
        run.issues += run.sound.issues;
        run.valid = true;
    } else {
        // `source` holds a value here, since `rated` can only have come from RateFan.
        const QString request =
            FanLibraryRequest(source->motor, in.patm, in.airTemp, run.fan.pa_tot, in.internePdc, run.fan.m3h_A);
        if (const auto spectra = CallFanSoundLibrary(in.programFolder, request, source->motor, run.issues)) {
            run.sound = EcFanSound(*spectra, z);
            run.valid = true;
        }
    }
    // What closing adds: the fan count and the A-weighted pressure bands.
    FillWorkingSound(run.working, run.sound);
    run.working.nbrefan = "1";
    const std::array<QString*, 8> dbA = run.working.dbA();
    for (size_t j = 0; j < kBands; ++j)
        *dbA[j] = run.sound.LpA[j];
    return run;
}

float AvailablePressure(QSqlDatabase shared, QSqlDatabase series, const FanInputs& in)
{
    // Stays local: the caller gets 0 for a failure, without the reason.
    CalcIssues issues;
    const std::optional<FanSource> source = LoadFanSource(shared, series, in.modele, issues);
    if (!source)
        return 0;
    TZOV_fans fan;
    // With no external pressure, 600 Pa at full speed less 200 Pa internal leaves 400. The result
    // is negative when the fan cannot even cover the internal pressure.
    const RatingResult r = RateFan(fan, *source, {in.flow, in.pdcInt, "0"}, variantOf(in));
    return r.rated ? num::AsSingle(num::StrToFloatDef(fan.padispo, 0)) : 0;
}

float FanRoomAttenuation(const TDM1& dm, CalcIssues& issues)
{
    if (const std::optional<float> z = RoomAttenuation(dm.Profile()))
        return *z;
    issues << CalcIssue{CalcIssue::Kind::BadNumber, dm.Profile().Section("SoundTestRoom") + " z"};
    return 20.4f;
}

FanRun RateFanHidden(const TDM1& dm, const FanInputs& in)
{
    CalcIssues issues;
    const float z = FanRoomAttenuation(dm, issues);
    FanRun run = RateFanRun(dm.SharedDb(), dm.SeriesDb(), in, in.pdcExt, z);
    run.issues = issues + run.issues;
    return run;
}

}  // namespace plafo

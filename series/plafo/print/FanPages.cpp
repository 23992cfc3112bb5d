// The fan block of the technical section: both fans' working points and
// electrical data side by side, the unit's specific fan power, the model's
// largest by-pass flow, the octave-band sound power of both fans and their
// A-weighted sound pressure in the user's sound test room. The values are
// those the fan windows stored in FanPulsion and FanExtraction.
#include "series/plafo/print/UnitBlocks.h"
#include "series/plafo/print/UnitPages.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace plafo::print {

using namespace printing;

namespace {

std::optional<float> ReadNumber(const QString& text)
{
    const std::optional<double> v = num::TryStrToFloat(text);
    if (!v)
        return std::nullopt;
    return num::AsSingle(*v);
}

// The model's largest by-pass flow (m³/h), when table HR has the column
// DEBITMAXByPass and a number in it for the model key.
std::optional<double> ByPassFlow(TDM1& dm, const QString& modele)
{
    // Whether the data have the column is read once while they stay the
    // same, the statement prepared once for the data module.
    const std::shared_ptr<const bool> hasColumn = dm.Kept<bool>("plafo.print.HR.DEBITMAXByPass", [&dm] {
        return std::make_shared<const bool>(dm.SeriesDb().record("HR").contains("DEBITMAXByPass"));
    });
    if (!*hasColumn)
        return std::nullopt;
    QSqlQuery* q = dm.SeriesStatement("SELECT DEBITMAXByPass FROM HR WHERE MODELE = ?");
    if (!q)
        return std::nullopt;
    q->bindValue(0, modele);
    if (!q->exec() || !q->next())
        return std::nullopt;
    const std::optional<double> flow = num::TryStrToFloat(q->value(0).toString());
    q->finish();
    return flow;
}

// Columns of the sound table: the band headings end at the first list, the
// levels at the second; the ninth entry is the unit column.
constexpr std::array<int, 9> kBandHeadingRight = {274, 296, 316, 336, 358, 378, 398, 418, 434};
constexpr std::array<int, 8> kBandValueRight = {278, 298, 318, 338, 358, 378, 398, 418};
constexpr std::array<const char*, 9> kBandHeadings = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};

}  // namespace

// ---- Figures ------------------------------------------------------------------------------------

std::optional<FanFigures> ReadFanFigures(const MyFan& fan)
{
    const std::optional<int> flow = num::TryStrToInt(fan.debitfan);
    const std::optional<double> pint = num::TryStrToFloat(fan.PstatIntFan);
    const std::optional<double> pext = num::TryStrToFloat(fan.PstatExtFan);
    const std::optional<double> pdispo = num::TryStrToFloat(fan.PstatDispoFan);
    const std::optional<double> watt = num::TryStrToFloat(fan.KWFan);
    if (!flow || *flow <= 0 || !pint || !pext || !pdispo || !watt)
        return std::nullopt;
    return FanFigures{*flow, *pint, *pext, *pdispo, *watt};
}

std::optional<std::array<float, 8>> ReadBands(const MyFan& fan, bool aWeighted)
{
    const std::array<const QString*, 8> texts =
        aWeighted ? std::array<const QString*, 8>{&fan.dbA63, &fan.dbA125, &fan.dbA250, &fan.dbA500, &fan.dbA1000,
                                                  &fan.dbA2000, &fan.dbA4000, &fan.dbA8000}
                  : std::array<const QString*, 8>{&fan.dbL63, &fan.dbL125, &fan.dbL250, &fan.dbL500, &fan.dbL1000,
                                                  &fan.dbL2000, &fan.dbL4000, &fan.dbL8000};
    std::array<float, 8> bands{};
    for (size_t b = 0; b < bands.size(); ++b) {
        const std::optional<float> v = ReadNumber(*texts[b]);
        if (!v)
            return std::nullopt;
        bands[b] = *v;
    }
    return bands;
}

std::optional<double> FanLoadShare(const FanFigures& f)
{
    const double total = f.pstatInt + f.pstatExt + f.pstatDispo;
    if (total == 0)
        return std::nullopt;
    return (f.pstatInt + f.pstatExt) * 100.0 / total;
}

double SpecificFanPower(const FanFigures& supply, const FanFigures& exhaust)
{
    return supply.watt * 3.6 / supply.flow + exhaust.watt * 3.6 / exhaust.flow;
}

float RoomSoundPressure(const std::array<float, 8>& supply, const std::array<float, 8>& exhaust)
{
    // Per band: the two fans' energy sum, then the room's band correction
    // k·L − m; the result is the energy sum of the corrected bands.
    static constexpr std::array<float, 8> k = {1.0f, 0.98f, 0.9014f, 0.9629f, 1.056f, 0.968f, 0.968f, 0.968f};
    static constexpr std::array<float, 8> m = {0.0f, 2.74f, 1.94f, 10.5f, 20.28f, 21.95f, 21.95f, 21.95f};
    float sum = 0;
    for (size_t b = 0; b < k.size(); ++b) {
        const float both = 10.0f * std::log10(std::pow(10.0f, supply[b] / 10.0f) + std::pow(10.0f, exhaust[b] / 10.0f));
        sum += std::pow(10.0f, (k[b] * both - m[b]) / 10.0f);
    }
    return 10.0f * std::log10(sum);
}

// ---- Block -----------------------------------------------------------------------------------------

void PrintVentiloPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    PrintVentiloPDF(form, offer, start, FanBlockStyle{});
}

void PrintVentiloPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, const FanBlockStyle& style)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const MyFan* fans[2] = {&dm.FanPulsion, &dm.FanExtraction};
    const std::optional<FanFigures> figures[2] = {ReadFanFigures(dm.FanPulsion), ReadFanFigures(dm.FanExtraction)};
    const QStringList lines = form.DescriptionLines("ZOV");
    const int s = start;
    const int n = static_cast<int>(lines.size());
    const int cl = s + layout::LinePitch * n + 8;  // first line below the description
    form.LigneBloc = s;

    form.SetBlockFont();
    c.Rectangle(30, s, 450, cl + style.frameBelow);
    BlockHead(form, s, dm.Txt("txt0480"), lines);

    // One model for both sides, the supply fan's, and the count of each side.
    const MyFan& supply = dm.FanPulsion;
    const MyFan& exhaust = dm.FanExtraction;
    c.TextOut(250, cl + style.modelLine, LabelOf(dm, "txt0279"));
    c.TextOut(340, cl + style.modelLine, supply.modelefan);
    c.TextOut(250, cl + style.modelLine + 8, LabelOf(dm, "txt0280"));
    if (!supply.nbrefan.isEmpty())
        c.TextOut(340, cl + style.modelLine + 8,
                  supply.nbrefan + " + " + (exhaust.nbrefan.isEmpty() ? supply.nbrefan : exhaust.nbrefan));

    // Working points, supply values ending at x 165, exhaust at x 205.
    c.Font.underline = true;
    RightText(c, 165, cl + 10, dm.Txt("txt0358"));
    RightText(c, 205, cl + 10, dm.Txt("txt0359"));
    c.Font.underline = false;
    const auto row = [&](int y, const char* key, const QString& unit, const auto& value) {
        c.TextOut(35, y, LabelOf(dm, key));
        for (int side = 0; side < 2; ++side)
            if (figures[side])
                RightText(c, side == 0 ? 165 : 205, y, value(*fans[side], *figures[side]));
        c.TextOut(215, y, unit);
    };
    using F = FanFigures;
    row(cl + 20, "txt0110", num::FlowUnit(dm.DebitLS), [&form](const MyFan&, const F& f) { return FlowText(form, f.flow); });
    row(cl + 28, "txt0281", "Pa", [](const MyFan& fan, const F&) { return fan.PstatIntFan; });
    row(cl + 36, "txt0282", "Pa", [](const MyFan& fan, const F&) { return fan.PstatExtFan; });
    row(cl + 44, "txt0283", "Pa", [](const MyFan& fan, const F&) { return fan.PstatDispoFan; });
    row(cl + 52, "txt0214", dm.Txt(SpeedUnitKey()), [](const MyFan& fan, const F&) { return fan.RPMFan; });
    row(cl + 60, "txt0047", "V", [](const MyFan& fan, const F&) { return fan.VoltFan; });
    row(cl + 68, "txt0048", "A", [](const MyFan& fan, const F&) { return fan.AMPFan; });
    row(cl + 76, "txt0007", "W", [](const MyFan& fan, const F&) { return fan.KWFan; });
    row(cl + 84, "txt0889", "%", [](const MyFan&, const F& f) {
        const std::optional<double> share = FanLoadShare(f);
        return share ? num::Fixed(*share, 4, 1) : QString();
    });
    // The unit's specific fan power: the table's tenth row, or beside the
    // table under the fan model.
    const int sfpX = style.sfpBesideLine ? 250 : 35;
    const int sfpY = cl + style.sfpBesideLine.value_or(92);
    const int sfpRight = style.sfpBesideLine ? 400 : 185;
    c.TextOut(sfpX, sfpY, LabelOf(dm, "txt0847"));
    if (figures[0] && figures[1])
        RightText(c, sfpRight, sfpY, num::Fixed(SpecificFanPower(*figures[0], *figures[1]), 4, 2));
    c.TextOut(sfpRight + 5, sfpY, QString::fromUtf8("kW/(m³/s)"));

    if (const std::optional<double> byPass = ByPassFlow(dm, offer.Modele())) {
        c.TextOut(250, cl + style.byPassLine, LabelOf(dm, "txt0922"));
        RightText(c, 400, cl + style.byPassLine, FlowText(form, *byPass));
        c.TextOut(405, cl + style.byPassLine, num::FlowUnit(dm.DebitLS));
    }
    if (!style.soundPanel) {
        form.LigneSuivante = form.LigneBloc = cl + style.frameBelow + 4;
        return;
    }

    // Sound power per octave band.
    c.Rectangle(250, cl + 36, 440, cl + 66);
    c.Line(250, cl + 46, 440, cl + 46);
    c.Line(250, cl + 56, 440, cl + 56);
    for (int x = 260; x <= 420; x += 20)
        c.Line(x, cl + 36, x, cl + 66);
    c.TextOut(250, cl + 28, dm.Txt("txt0221") + "-(" + SoundPowerReference() + ")");
    for (size_t b = 0; b < kBandHeadings.size(); ++b)
        RightText(c, kBandHeadingRight[b], cl + 38, kBandHeadings[b]);
    for (int side = 0; side < 2; ++side) {
        const int y = cl + 48 + 10 * side;
        RightText(c, 257, y, dm.Txt(side == 0 ? "txt0358" : "txt0359").left(1));
        if (const auto bands = ReadBands(*fans[side], false))
            for (size_t b = 0; b < bands->size(); ++b)
                RightText(c, kBandValueRight[b], y, num::Fixed((*bands)[b], 3, 1));
        RightText(c, 435, y, "dBL");
    }

    // Sound pressure of both fans in the sound test room.
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString room = dm.Profile().Section("SoundTestRoom");
    c.TextOut(250, cl + 68, dm.Txt("txt0500"));
    c.TextOut(250, cl + 76, dm.Txt("txt0285") + " " + dm.TextSoundTestRoom(true));
    c.Font.size = 5;
    c.TextOut(250, cl + 86,
              "(RF=" + store.ReadString(room, "R", QString()) + "/DF=" + store.ReadString(room, "Config", QString()) +
                  "/ZF=" + store.ReadString(room, "Z", QString()) + QString::fromUtf8(")-(dB re. 20 µPa)"));
    c.Font.size = 8;
    const auto supplyA = ReadBands(dm.FanPulsion, true);
    const auto exhaustA = ReadBands(dm.FanExtraction, true);
    if (supplyA && exhaustA)
        RightText(c, 432, cl + 76, num::Fixed(RoomSoundPressure(*supplyA, *exhaustA), 3, 1));
    c.TextOut(434, cl + 76, "dBA");

    form.LigneSuivante = form.LigneBloc = cl + 106;
}

}  // namespace plafo::print

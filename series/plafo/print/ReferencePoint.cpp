#include "series/plafo/print/ReferencePoint.h"

#include "framework/DM1.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "series/plafo/calc/FanRun.h"
#include "series/plafo/calc/Components.h"

#include <QCryptographicHash>

namespace plafo::print {

using namespace ecodesign;

namespace {

std::optional<double> Number(const QString& text)
{
    return num::TryStrToFloat(text);
}

}  // namespace

TJKV_OUTPUT ExchangerAt(TDM1& dm, const QString& debitExt, const QString& tExt, const QString& hrExt,
                        const QString& debitInt, const QString& tInt, const QString& hrInt)
{
    struct Restore {
        TDM1& dm;
        TJKV_INPUT input;
        TJKV_OUTPUT output;
        ~Restore()
        {
            dm.JKVInput = input;
            dm.JKVOutput = output;
        }
    } restore{dm, dm.JKVInput, dm.JKVOutput};
    TJKV_OUTPUT result;
    result[0] = TJKV_OUTPUT::NoResult;
    try {
        exchanger::CalculJKV(dm, debitExt, tExt, hrExt, debitInt, tInt, hrInt);
        result = dm.JKVOutput;
    } catch (const num::ConversionError&) {
    }
    return result;
}

namespace {

// Element `slot` of an exchanger result as a whole number, none without a result.
std::optional<int> Slot(const TJKV_OUTPUT& output, int slot)
{
    if (!output.HasResult())
        return std::nullopt;
    return Whole(output[slot]);
}

// The filter class of a filter record: its class text, or (in data that
// keep it there) its third text.
QString FilterClass(const MySING& filter)
{
    return GradeOf(filter.txt2) != FilterGrade::None ? filter.txt2 : filter.txt3;
}

// Elements of the exchanger result.
constexpr int kPatm = 1;
constexpr int kSupplyOutletT = 13;
constexpr int kDryEfficiency = 16;
constexpr int kSupplyDrop = 22;
constexpr int kExhaustOutletT = 26;
constexpr int kExhaustDrop = 35;

// The electric power (W) of one fan rated for its record's flow against
// `pathPdc` (filter, exchanger and internal parts of its side at the
// reference point) and its side's external pressure; the component records
// and the exchanger result are those of the reference point. Also the
// external pressure rated. None when the fan cannot be rated.
struct RatedFan {
    double power = 0;
    double externalPressure = 0;
};
std::optional<RatedFan> RateAtReference(const TDM1& dm, plafo::FanSide side, const QString& flow, double pathPdc,
                                        const MySING& interne, const TJKV_OUTPUT& exchanger)
{
    plafo::CalcIssues issues;
    std::optional<plafo::FanInputs> in = plafo::FanInputsFor(dm, side, flow, static_cast<float>(pathPdc), issues);
    if (!in)
        return std::nullopt;
    // FanInputsFor reads the working point; the reference point's figures replace it.
    const bool supply = side == plafo::FanSide::Supply;
    in->pdcInt = num::Fixed(in->kind == plafo::FanKind::Ec ? pathPdc - interne.PDC : pathPdc, 6, 0);
    in->internePdc = interne.PDC;
    in->patm = exchanger[kPatm];
    in->airTemp = exchanger[supply ? kSupplyOutletT : kExhaustOutletT];
    const plafo::FanRun run = plafo::RateFanHidden(dm, *in);
    if (!run.rating.rated)
        return std::nullopt;
    const std::optional<double> power = Number(run.working.KWFan);
    const std::optional<double> external = Number(run.pdcExt);
    if (!power || !external)
        return std::nullopt;
    return RatedFan{*power, *external};
}

}  // namespace

ReferencePoint ComputeReferencePoint(const PlafoOffer& offer)
{
    TDM1& dm = offer.dm;
    ReferencePoint r;
    const QString qS = dm.FanPulsion.debitfan;
    const QString qE = dm.FanExtraction.debitfan;
    r.q = Number(qS);

    r.etaT = Slot(ExchangerAt(dm, qS, "5", "27", qE, "25", "27"), kDryEfficiency);

    // Both air paths at the reference point, on copies of the component
    // records and of the exchanger result; heaters take no part in it.
    plafo::SingRecords sing = dm.SingTab;
    TJKV_OUTPUT exchanger = ExchangerAt(dm, qS, "20", "30", qE, "20", "30");
    plafo::Components paths(
        dm.SharedDb(), dm.Profile(), sing, exchanger,
        [&](const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
            const QString& f) { exchanger = ExchangerAt(dm, a, b, c, d, e, f); },
        offer.Layout());
    paths.modele = offer.Modele();
    paths.inlet = {qS, "20", "30", qE, "20", "30"};
    const plafo::PathResult supplyPath = paths.CalculPDCAirNeuf(true);
    const plafo::PathResult exhaustPath = paths.CalculPDCAirVicie(true);
    const auto record = [&sing, &offer](const char* code, const QString& air) -> const MySING& {
        return sing[static_cast<size_t>(offer.Layout().recordOf(code, air).value())];
    };
    const MySING& supplyFilter = record("FILTREpul", plafo::AirNeuf);
    const MySING& extractFilter = record("FILTREext", plafo::AirVicie);
    r.supplyClass = FilterClass(supplyFilter);
    r.extractClass = FilterClass(extractFilter);

    const TJKV_OUTPUT drops = ExchangerAt(dm, qS, "20", "30", qE, "20,1", "30");
    const std::optional<int> dpS = Slot(drops, kSupplyDrop);
    const std::optional<int> dpE = Slot(drops, kExhaustDrop);

    const auto side = [&](plafo::FanSide fanSide, const QString& flow, const plafo::PathResult& path,
                          const MySING& interne, const MySING& filter,
                          std::optional<int> drop) -> std::optional<FanAtReference> {
        const std::optional<double> q = Number(flow);
        if (!path.ok() || !drop || !q)
            return std::nullopt;
        const std::optional<RatedFan> fan = RateAtReference(dm, fanSide, flow, path.pdc, interne, exchanger);
        if (!fan)
            return std::nullopt;
        return FanAtReference{*q, fan->externalPressure, static_cast<double>(*drop), filter.PDC, fan->power};
    };
    r.supply = side(plafo::FanSide::Supply, qS, supplyPath, record("INTERNE", plafo::AirNeuf), supplyFilter, dpS);
    r.exhaust = side(plafo::FanSide::Exhaust, qE, exhaustPath, record("INTERNE", plafo::AirVicie), extractFilter, dpE);

    std::optional<int> sfpInt;
    if (r.supply && r.exhaust)
        sfpInt = SfpInt(*r.supply, *r.exhaust);
    r.figures = FiguresOf(r.etaT, r.supplyClass, r.extractClass, sfpInt, r.q);
    return r;
}

QByteArray SelectionKey(const TDM1& dm, const ComponentLayout& layout, QStringList parts)
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    parts << dm.ModeleCourant << store.ReadString(dm.Profile().Section("InitialValues"), "Patm", "1013")
          << store.ReadString(dm.Profile().Section("DefaultValues"), "TAntifreeze", "1")
          << QString::number(reinterpret_cast<quintptr>(&layout), 16);
    for (const MySING& r : dm.SingTab) {
        for (int i = 0; i < MySING::TextCount; ++i)
            parts << r.text(i);
        for (const float value : {r.kw, r.Tin, r.Tout, r.debit, r.Vitesse, r.PDC})
            parts << QString::number(value, 'g', 9);
    }
    // The separator is no character of a record's text.
    return QCryptographicHash::hash(parts.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha1).toHex();
}

ReferencePoint KeptReferencePoint(const PlafoOffer& offer)
{
    const std::shared_ptr<const ReferencePoint> kept = offer.dm.Kept<ReferencePoint>(
        "plafo.print.ReferencePoint/" +
            QString::fromLatin1(SelectionKey(offer.dm, offer.Layout(),
                                             {offer.Modele(), offer.dm.FanPulsion.debitfan,
                                              offer.dm.FanExtraction.debitfan, offer.dm.PDCExt.PDCExtP,
                                              offer.dm.PDCExt.PDCExtE})),
        [&] { return std::make_shared<const ReferencePoint>(ComputeReferencePoint(offer)); });
    return *kept;
}

}  // namespace plafo::print

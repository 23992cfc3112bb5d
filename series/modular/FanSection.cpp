#include "series/modular/FanSection.h"

#include "series/modular/Sizes.h"

#include "framework/numbers/Numbers.h"

#include <QSqlQuery>

namespace modular {

FanPath PathOf(const Assembly& a, int tag)
{
    FanPath path;
    for (int p = 1; p <= a.NbPrix && p <= kMaxPositions; ++p)
        if (a.TabPrix[p].sing == "MK3")
            path.mk3 = p;
    path.second = path.mk3 > 0 && path.mk3 < tag;
    return path;
}

std::optional<double> PathPressureDrop(const Assembly& a, const FanPath& path)
{
    const int last = std::min(a.NbPrix, kMaxPositions);
    const int from = path.second ? path.mk3 : 1;
    const int to = path.second || path.mk3 == 0 ? last : path.mk3;
    double sum = 0;
    for (int p = from; p <= to; ++p) {
        const QString& text = path.second ? a.TabPrix[p].pdcmk3 : a.TabPrix[p].pdc;
        if (text.isEmpty())
            continue;
        const std::optional<double> v = num::TryStrToFloat(text);
        if (!v)
            return std::nullopt;
        sum += *v;
    }
    return sum;
}

QString FanSectionDrawing(const Assembly& a, int tag)
{
    if (tag < 1 || tag > std::min(a.NbPrix, kMaxPositions))
        return {};
    const int module = num::TryStrToInt(a.TabPrix[tag].dessinref).value_or(0);
    return module >= 1 && module <= std::min(a.NbDessin, kMaxModules) ? a.TabDessin[module].plan : QString();
}

int FanCount(const QString& model)
{
    const UnitSize* size = SizeOfModel(model);
    return size && (QString(size->code) == "M6" || QString(size->code) == "M8") ? 2 : 1;
}

QString SectionFlow(const Assembly& a, int tag, const FanSectionDuty& duty)
{
    // The exhaust flow behind an MK3 box, else the supply flow, to the
    // nearest whole m³/h. A start-window flow of "0" is rated at 1 m³/h (the
    // rating's own rule for "0").
    if (duty.supplyText == "0")
        return QStringLiteral("0");
    if (PathOf(a, tag).second)
        return num::IntToStr(duty.exhaustFlow);
    const std::optional<double> supply = num::TryStrToFloat(duty.supplyText);
    return supply ? num::IntToStr(num::Round(*supply)) : duty.supplyText;  // a bad text is reported
}

FanSectionResult RateFanSource(const plafo::FanSource& source, Assembly& a, int tag, const FanSectionDuty& duty)
{
    FanSectionResult r;
    r.path = PathOf(a, tag);
    const int k = FanCount(duty.model);

    plafo::FanDuty d;
    d.pdcExt = duty.pdcExt;
    d.flow = SectionFlow(a, tag, duty);
    const std::optional<double> pdc = PathPressureDrop(a, r.path);
    d.pdcInt = pdc ? num::Fixed(*pdc, 8, 0) : QStringLiteral("?");

    plafo::RatingVariant variant;
    variant.fanCount = static_cast<float>(k);
    // Double-inlet "DP" fans blow through two outlets; two fans through two more.
    variant.outletAreaFactor = (source.nom.left(2) == "DP" ? 2.0f : 1.0f) * static_cast<float>(k);
    r.rating = plafo::RateFan(r.fan, source, d, variant);
    if (k == 2) {
        // The chart's flow range covers both fans.
        for (QString* g : {&r.fan.graphmin, &r.fan.graphmax})
            if (const std::optional<double> v = num::TryStrToFloat(*g))
                *g = num::IntToStr(num::Trunc(*v * 2));
    }
    if (r.rating.rated) {
        r.rating.shown.volt = "230";
        if (k == 2)
            r.rating.shown.nom = "2 x " + r.fan.nom;
    }

    a.fanSlots[r.path.second ? 1 : 0] = r.rating.rated ? FanSectionRecord(r.fan) : FanSectionRecord{};
    return r;
}

plafo::FanSound SectionSound(QSqlDatabase shared, const plafo::TZOV_fans& fan, int fanCount, float z)
{
    MyFan unused;  // the Plafo program's record; this program keeps the sound in the slot
    if (fanCount <= 1)
        return plafo::ZovFanSound(shared).CalculSonVentilo(fan, unused, z);
    // Equal fans in parallel: one fan at its share of the flow, on its own
    // efficiency curve, and 3 dB more in every band for the second source.
    plafo::TZOV_fans one = fan;
    one.m3h_A = num::Fixed(num::StrToFloatDef(fan.m3h_A, 0) / fanCount, 8, 2);
    plafo::FanSound single = plafo::ZovFanSound(shared).CalculSonVentilo(one, unused, z);
    if (!single.computed)
        return single;
    std::array<float, plafo::kBands> Lw = single.spectra.Lw;
    for (float& band : Lw)
        band += 3;
    plafo::FanSound sound = plafo::SoundTexts(plafo::SpectraFromPower(Lw, z));
    sound.issues = single.issues;
    return sound;
}

FanSectionResult RateFanSection(QSqlDatabase series, QSqlDatabase shared, Assembly& a, int tag,
                                const FanSectionDuty& duty)
{
    // The size's row: the two editions name their sizes differently, so the
    // row is the one of the same size.
    plafo::FanSource source;
    plafo::CalcIssues issues;
    bool found = false;
    const UnitSize* size = SizeOfModel(duty.model);
    QSqlQuery q(series);
    q.setForwardOnly(true);
    if (size && q.exec("SELECT LIBELLE, VENTILO FROM orvexkelto")) {
        while (q.next()) {
            if (SizeOfModel(q.value(0).toString()) == size) {
                source.idventilo = q.value(1).toString();
                found = true;
                break;
            }
        }
    }
    if (!found)
        issues << plafo::CalcIssue{plafo::CalcIssue::Kind::MissingRow, "orvexkelto " + duty.model};
    else
        found = plafo::LoadFanRow(shared, source.idventilo, source, issues);
    if (!found) {
        FanSectionResult r;
        r.path = PathOf(a, tag);
        plafo::InvalidateRating(r.fan);
        r.rating.issues = issues;
        a.fanSlots[r.path.second ? 1 : 0] = FanSectionRecord{};
        return r;
    }
    FanSectionResult r = RateFanSource(source, a, tag, duty);
    r.rating.issues = issues + r.rating.issues;
    if (r.rating.rated) {
        r.sound = SectionSound(shared, r.fan, FanCount(duty.model), duty.roomZ);
        r.rating.issues += r.sound.issues;
        StoreSound(a.fanSlots[r.path.second ? 1 : 0], r.sound);
    }
    return r;
}

void StoreSound(FanSectionRecord& record, const plafo::FanSound& sound)
{
    const std::array<QString*, 8> bands = record.dbL();
    for (size_t j = 0; j < bands.size(); ++j)
        *bands[j] = sound.computed ? sound.Lw[j] : QString();
    record.dbATot = sound.computed ? sound.totalLpA : QString();
}

}  // namespace modular

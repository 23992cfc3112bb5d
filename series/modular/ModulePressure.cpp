/*
 * Turns rows of coefficients into free sections, face velocities and pressure drops, and writes
 * them as text into the records of an assembly's passive lines. LoadSingularites reads the rows
 * once and hands them out through lookups. ComputePassiveModules then walks the positions and lets
 * CalculPDC2 choose the formula by module code, with the supply or exhaust flow according to where
 * the last MK3 box stands. The remaining functions are small rules on the same data: flow texts,
 * exhaust bounds, and the facts that FactsOf gathers from the price lines for MandatoryFor to
 * match.
 */
#include "series/modular/ModulePressure.h"

#include "framework/units/ComponentLaws.h"
#include "framework/numbers/Numbers.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <numbers>
#include <stdexcept>

namespace modular {

namespace {

constexpr double kCarbonPerCartridge = 2.1 / 480;  // m³ of carbon per cartridge

// The separator character keeps pairs apart that would otherwise join to the same text: "AB" with
// "C" and "A" with "BC" give different keys.
QString Key(const QString& a, const QString& b) { return a + QChar(0x1f) + b; }

// The flow of line `pos` and whether it lies after the MK3 box.
double LineFlow(const Assembly& a, int pos, const SideFlows& flows)
{
    return OnExhaustSide(a, pos) ? flows.exhaust : flows.supply;
}

// Writes only the field of the side the line lies on. CalculPDC2 passes an empty text first, so
// that an early return leaves no earlier drop standing there.
void SetLineDrop(Assembly& a, int pos, const QString& dp)
{
    (OnExhaustSide(a, pos) ? a.TabPrix[pos].pdcmk3 : a.TabPrix[pos].pdc) = dp;
}

// The face velocity and pressure drop of a free section `area` (m²) at
// `flow`; none when the section, the flow or the coefficient b is zero.
struct Drop {
    double v = 0, dp = 0;
};
std::optional<Drop> DropOver(const SingRow& r, double area, double flow)
{
    // The negated comparisons also turn away NaN. Past this point the division below cannot meet a
    // zero section.
    if (!(area > 0) || !(flow > 0) || !(r.b > 0))
        return std::nullopt;
    // The section times 3600 brings m³/h to m/s: 3600 m³/h through 0.5 m² gives 3600 / (0.5 *
    // 3600) = 2 m/s.
    const double v = flow / (area * 3600);
    return Drop{v, units::SectionPressureDrop(r.a, r.b, r.c, v)};
}

// Height and width are in mm, the result in m²: 500 x 1000 gives 0.5.
double Face(const SingRow& r) { return r.h / 1000.0 * (r.l / 1000.0); }

QString Velocity(double v) { return num::Fixed(v, 5, 2); }
QString Pressure(double dp) { return num::Fixed(dp, 4, 0); }
QString LineDrop(double dp) { return num::Fixed(dp, 6, 0); }
QString Dims(const SingRow& r) { return num::IntToStr(r.h) + " x " + num::IntToStr(r.l); }

// A damper or mixing box at one flow.
std::optional<MyCT> Box(const SingRow& r, double flow, double& dp)
{
    const std::optional<Drop> d = DropOver(r, Face(r), flow);
    if (!d)
        return std::nullopt;
    // dp is written only on success, so a caller may read it only when a box comes back.
    dp = d->dp;
    return MyCT{Dims(r) + " mm", r.dimExt + " mm", FlowText(flow), Velocity(d->v), Pressure(d->dp)};
}

}  // namespace

// The lookups share ownership of the two maps, which therefore live as long as some copy of the
// lookups does. Once this returns, they answer from memory and no longer need the database.
SingLookups LoadSingularites(QSqlDatabase shared, const QString& pgm)
{
    QSqlQuery q(shared);
    q.prepare("SELECT IDSING, groupe, sing, a, b, c, H, L, P, qty, dim_ext, txt1, txt2, kw FROM singularites "
              "WHERE PGM = ?");
    q.addBindValue(pgm);
    if (!q.exec())
        throw std::runtime_error(("singularites: " + q.lastError().text()).toStdString());
    auto byGroupe = std::make_shared<QHash<QString, SingRow>>();
    auto byId = std::make_shared<QHash<QString, SingRow>>();
    // Each row goes into both maps, once under groupe and once under IDSING, each time joined with
    // sing. When a key comes up again, the later row replaces the earlier one. A NULL number reads
    // as 0, and with b at 0 DropOver gives no result.
    while (q.next()) {
        SingRow r;
        r.idsing = q.value(0).toString();
        r.a = q.value(3).toDouble();
        r.b = q.value(4).toDouble();
        r.c = q.value(5).toDouble();
        r.h = q.value(6).toInt();
        r.l = q.value(7).toInt();
        r.p = q.value(8).toInt();
        r.qty = q.value(9).toInt();
        r.dimExt = q.value(10).toString();
        r.txt1 = q.value(11).toString();
        r.txt2 = q.value(12).toString();
        r.kw = q.value(13).toDouble();
        const QString sing = q.value(2).toString();
        byGroupe->insert(Key(q.value(1).toString(), sing), r);
        byId->insert(Key(r.idsing, sing), r);
    }
    // Gives back a copy of the row, so callers hold no reference into the map.
    const auto find = [](const QHash<QString, SingRow>& h, const QString& key) -> std::optional<SingRow> {
        const auto it = h.constFind(key);
        return it == h.constEnd() ? std::nullopt : std::optional<SingRow>(*it);
    };
    // txt is not set here: it keeps its default, which returns the key itself, until the caller
    // assigns the translated texts.
    SingLookups s;
    s.filter = [byGroupe, find](const QString& model, const QString& sing) { return find(*byGroupe, Key(model, sing)); };
    s.part = [byId, find](const QString& codeid, const QString& sing) { return find(*byId, Key(codeid, sing)); };
    // A heater's row is kept under its article code in groupe; IDSING names the heater.
    s.heater = [byGroupe, find](const QString& codeid) { return find(*byGroupe, Key(codeid, "KW")); };
    return s;
}

int Mk3Position(const Assembly& a)
{
    int last = 0;
    for (int p = 1; p <= a.NbPrix && p <= kMaxPositions; ++p)
        if (a.TabPrix[p].sing == "MK3")
            last = p;
    return last;
}

bool OnExhaustSide(const Assembly& a, int p)
{
    const int mk3 = Mk3Position(a);
    return mk3 > 0 && mk3 < p;
}

HeaterOutlet HeaterOutletOf(double kw, double flow, double tin)
{
    const units::PostHeat h = units::PostHeater(num::AsSingle(kw), num::AsSingle(flow), num::AsSingle(tin));
    // An outlet exactly at the limit already counts as limited. The usable power then comes from
    // the PostHeater result, otherwise from the installed kw passed in.
    if (h.tout >= units::kPostHeaterLimit)
        return {"Max.50", num::Fixed(h.kw, 4, 1), true};
    return {num::Fixed(h.tout, 4, 1), num::Fixed(kw, 4, 0), false};
}

QString FlowText(double m3h) { return num::Fixed(m3h, 5, 0); }

QString FlowTextLs(const QString& m3hText)
{
    // The flow is rounded to whole m³/h before the division: "1000.4" becomes 1000, then 277.8,
    // shown as 278. Text that is no number gives an empty result.
    const std::optional<double> q = num::TryStrToFloat(m3hText);
    return q ? num::IntToStr(num::Round(num::Round(*q) / 3.6)) : QString();
}

QString CarbonVolume(int qty) { return num::Fixed(qty * kCarbonPerCartridge, 15, 2); }

QString ContactTime(int qty, int supply)
{
    // Volume over flow in m³/s: 16 cartridges hold 0.07 m³, and at 1800 m³/h (0.5 m³/s) the
    // contact time is 0.14 s.
    return supply > 0 ? num::Fixed(qty * kCarbonPerCartridge / (supply / 3600.0), 15, 3) : QString();
}

// Each branch with a pressure drop empties its record and drop before the lookup, so a missing row
// cannot leave the results of an earlier module. A code that matches no branch changes nothing.
// tinKW and positionKW are written only when a heater is really computed.
void CalculPDC2(Assembly& a, int pos, const QString& obstacle, const QString& modele, const QString& id,
                const SingLookups& sing, const SideFlows& flows, QString& tinKW, int& positionKW)
{
    if (pos < 1 || pos > kMaxPositions)
        return;
    const double q = LineFlow(a, pos, flows);
    double dp = 0;
    if (obstacle == "G4" || obstacle == "F7" || obstacle == "FCA") {
        MyEU& eu = a.TabEU[pos];
        eu = MyEU{};
        SetLineDrop(a, pos, {});
        const std::optional<SingRow> r = sing.filter(modele, obstacle);
        if (!r)
            return;
        // The section counts all pieces of the row. Dividing a diameter in mm by 2000 gives the
        // radius in m, so 16 cartridges of 200 mm offer 16 * 3.1416 * 0.01 = 0.50 m².
        const bool carbon = obstacle == "FCA";
        // Carbon cartridges are cylinders of diameter h.
        const double area = carbon ? r->qty * std::numbers::pi * (r->h / 2000.0) * (r->h / 2000.0)
                                   : r->h / 1000.0 * r->qty * (r->l / 1000.0);
        const std::optional<Drop> d = DropOver(*r, area, q);
        if (!d)
            return;
        const QString h = num::IntToStr(r->h), p = num::IntToStr(r->p);
        eu.ClasseEU = obstacle;
        eu.TypeEU = carbon ? QString("CAMCARB 2600") : sing.txt(obstacle == "G4" ? "txt0259" : "txt0260");
        eu.MarqueEU = "Camfil";
        eu.DimEU = carbon ? h + " (dia.) x " + p + " (L) mm" : h + " x " + num::IntToStr(r->l) + " x " + p + " mm";
        eu.qteEU = num::IntToStr(r->qty);
        eu.debitEU = FlowText(q);
        eu.VitesseEU = Velocity(d->v);
        eu.PDCEU = Pressure(d->dp);
        SetLineDrop(a, pos, LineDrop(d->dp));
    } else if (obstacle == "CT" || obstacle == "MK2") {
        // Dampers and MK2 boxes share one record type and one computation; only the array that
        // receives the result differs.
        MyCT& ct = (obstacle == "CT" ? a.TabCT : a.TabMK2)[pos];
        ct = MyCT{};
        SetLineDrop(a, pos, {});
        const std::optional<SingRow> r = sing.part(id, obstacle);
        if (const std::optional<MyCT> box = r ? Box(*r, q, dp) : std::nullopt) {
            ct = *box;
            SetLineDrop(a, pos, LineDrop(dp));
        }
    } else if (obstacle == "MK3") {
        // The box lies between both streams: the supply side and the exhaust side.
        a.TabCT[pos] = a.TabCTExt[pos] = MyCT{};
        // Both drops are cleared by hand, because SetLineDrop would reach only one side.
        a.TabPrix[pos].pdc.clear();
        a.TabPrix[pos].pdcmk3.clear();
        const std::optional<SingRow> r = sing.part(id, obstacle);
        if (!r)
            return;
        // The two streams are judged separately: with an exhaust flow of 0 the supply record is
        // still filled, and only TabCTExt and pdcmk3 stay empty.
        if (const std::optional<MyCT> box = Box(*r, flows.supply, dp)) {
            a.TabCT[pos] = *box;
            a.TabPrix[pos].pdc = LineDrop(dp);
        }
        if (const std::optional<MyCT> box = Box(*r, flows.exhaust, dp)) {
            a.TabCTExt[pos] = *box;
            a.TabPrix[pos].pdcmk3 = LineDrop(dp);
        }
    } else if (obstacle == "KW") {
        MyKW& kw = a.TabKW[pos];
        // The inlet temperature is an input kept inside the result record, so it must be saved
        // before the reset and put back after it.
        const QString tin = kw.KWTin.isEmpty() ? QString("-10") : kw.KWTin;
        kw = MyKW{};
        kw.KWTin = tin;
        SetLineDrop(a, pos, {});
        const std::optional<SingRow> r = sing.heater(id);
        const std::optional<Drop> d = r ? DropOver(*r, Face(*r), q) : std::nullopt;
        if (!d)
            return;
        kw.KWTotal = num::FloatToStr(r->kw) + " kW";
        kw.KWEtage = r->txt1;
        kw.KWAlim = r->txt2;
        kw.KWDim = Dims(*r);
        kw.KWID = r->idsing;
        kw.KWVitesse = Velocity(d->v);
        kw.KWPDC = Pressure(d->dp);
        tinKW = tin;
        // An inlet text that is no number is computed as -10.
        const HeaterOutlet out = HeaterOutletOf(r->kw, q, num::TryStrToFloat(tin).value_or(-10));
        kw.KWTout = out.tout;
        kw.KWUtil = out.util;
        positionKW = pos;
        SetLineDrop(a, pos, LineDrop(d->dp));
    } else if (obstacle == "GD") {
        MyGD& gd = a.TabGD[pos];
        gd = MyGD{};
        SetLineDrop(a, pos, {});
        const std::optional<SingRow> r = sing.part(id, obstacle);
        // The velocity is the one of one silencer's free section.
        const std::optional<Drop> d = r ? DropOver(*r, Face(*r), q) : std::nullopt;
        if (!d)
            return;
        gd = MyGD{num::IntToStr(r->qty), FlowText(q), Velocity(d->v), Pressure(d->dp), r->dimExt};
        SetLineDrop(a, pos, LineDrop(d->dp));
    } else if (obstacle == "MS") {
        MyMS& ms = a.TabMS[pos];
        ms = MyMS{};
        // Only the three dimensions are recorded; this branch leaves the line's pressure drop as
        // it was.
        if (const std::optional<SingRow> r = sing.part(id, obstacle))
            ms = MyMS{id, num::Fixed(r->h, 5, 0), num::Fixed(r->l, 5, 0), num::Fixed(r->p, 5, 0)};
    }
}

void ComputePassiveModules(Assembly& a, const QString& modele, const SingLookups& sing, const SideFlows& flows,
                           QString& tinKW, int& positionKW)
{
    // Positions run upwards, so with several heaters tinKW and positionKW end up with those of the
    // last one computed.
    for (int p = 1; p <= a.NbPrix && p <= kMaxPositions; ++p) {
        const QString s = a.TabPrix[p].sing;
        if (!s.isEmpty() && !IsCoil(s) && s != "ZOV")
            CalculPDC2(a, p, s, modele, a.TabPrix[p].codeid, sing, flows, tinKW, positionKW);
    }
}

ExhaustBounds ExhaustRange(int supply)
{
    return {static_cast<int>(num::Round(0.7 * supply)), static_cast<int>(num::Round(1.2 * supply))};
}

// Dividing by 100.0 keeps the fraction until the rounding: 75 % of 1250 is 937.5 and becomes 938.
int ExhaustAtPercent(int supply, int percent) { return static_cast<int>(num::Round(supply * percent / 100.0)); }

OptionFacts FactsOf(const Assembly& a, const QString& model)
{
    OptionFacts f;
    for (int p = 1; p <= a.NbPrix && p <= kMaxPositions; ++p) {
        const QString& s = a.TabPrix[p].sing;
        // Each ZOV line adds one fan, doubled below for M6 and M8: two such lines in an M8 give 4.
        f.fans += s == "ZOV";
        f.heaterOrCoil |= s == "KW" || IsCoil(s);
        f.mk3 |= s == "MK3";
        f.damper |= s == "CT";
        f.box |= s == "CT" || s == "MK2" || s == "MK3";
    }
    // The two-fan sizes carry two fans per section.
    if (model.endsWith("M6") || model.endsWith("M8"))
        f.fans *= 2;
    return f;
}

QString OptionSize(const QString& model)
{
    // Only the last two characters count: "Kelto U3" gives "U3", while a model ending in M6 is not
    // listed and gives an empty text.
    const QString size = model.right(2);
    for (const char* s : {"U0", "U2", "U3", "U4", "M4", "M8", "P1", "P2"})
        if (size == s)
            return size;
    return {};
}

std::optional<MandatoryOption> MandatoryFor(const QString& id, const OptionFacts& f)
{
    struct Rule {
        const char* id;
        std::function<bool(const OptionFacts&)> when;
        MandatoryOption set;
    };
    // Several rules may carry the same id, and the first that holds decides; their conditions
    // exclude each other, so the order does not matter now. With 4 fans and no heater or coil,
    // 370029 is imposed twice; with one, 370029 and 370035 are imposed once each.
    static const std::vector<Rule> rules = {
        {"370029", [](const OptionFacts& f) { return (f.fans == 1 || f.fans == 2) && !f.heaterOrCoil; }, {1, true}},
        {"370029", [](const OptionFacts& f) { return f.fans == 4 && !f.heaterOrCoil; }, {2, true}},
        {"370029", [](const OptionFacts& f) { return f.fans == 4 && f.heaterOrCoil; }, {1, true}},
        {"370035", [](const OptionFacts& f) { return (f.fans == 1 || f.fans == 2 || f.fans == 4) && f.heaterOrCoil; },
         {1, true}},
        {"370012", [](const OptionFacts& f) { return f.fans == 2; }, {1, true}},
        {"370012", [](const OptionFacts& f) { return f.fans == 4; }, {2, true}},
        {"370005", [](const OptionFacts& f) { return f.damper; }, {1, true}},
        {"010007", [](const OptionFacts& f) { return f.fans >= 1; }, {1, false}},
        {"020009", [](const OptionFacts& f) { return f.fans == 2 && f.mk3; }, {1, true}},
        {"020009", [](const OptionFacts& f) { return f.fans == 4; }, {2, true}},
        {"000339", [](const OptionFacts& f) { return f.box; }, {1, false}},
        {"000340", [](const OptionFacts& f) { return f.box; }, {1, false}},
        {"005370", [](const OptionFacts& f) { return f.fans >= 1; }, {1, false}},
    };
    for (const Rule& r : rules)
        if (id == r.id && r.when(f))
            return r.set;
    return std::nullopt;
}

}  // namespace modular

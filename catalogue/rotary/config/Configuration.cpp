#include "catalogue/rotary/config/Configuration.h"

#include "catalogue/rotary/config/Relabel.h"

#include <QStringList>


namespace rotary {

namespace {

// The models in the order of their size bases (1000, 2000, ...).
const QStringList& Models()
{
    static const QStringList models{"OVWT05", "OVWT08", "OVWT10", "OVWT12", "OVWT14", "OVWT16",
                                    "OVWT13", "OVWT18", "OVWT20", "OVWT24", "OVWT26"};
    return models;
}

// Codes of the items 0 to 6 of each opening; item 7 has its own rule.
constexpr std::array<std::array<int, 7>, 4> kOpeningCodes{{
    {70, 72, 73, 71, 79, 74, 75},  // PAV
    {60, 66, 61, 65, 69, 62, 63},  // AAF
    {80, 82, 81, 83, 89, 84, 85},  // PAF
    {90, 94, 91, 93, 99, 95, 96},  // AAV
}};

}  // namespace

int SizeBase(const QString& model)
{
    const qsizetype i = Models().indexOf(model);
    return i < 0 ? 0 : static_cast<int>(i + 1) * 1000;
}

bool SmallSize(const QString& model) { return model == "OVWT05" || model == "OVWT08" || model == "OVWT10"; }

bool LargeGroup(const QString& model)
{
    return model == "OVWT18" || model == "OVWT20" || model == "OVWT24" || model == "OVWT26";
}

QString FanCode(const QString& model, int fanItem) { return catalogue::FanCodeFor(fanItem, LargeGroup(model)); }

int UnitDrawing(const QString& model, const Choices& c)
{
    static constexpr int kPostHeatingStep[] = {0, 4, 2, 32};
    int n = SizeBase(model);
    if (c.orientation == 1)
        n += 12;
    if (c.rotor == 0)
        n += 100;
    if (c.fan == 0)
        n += 6;
    if (c.prefilter)
        n += 1;
    if (c.postHeating >= 0 && c.postHeating < 4)
        n += kPostHeatingStep[c.postHeating];
    return n;
}

int OpeningCode(Opening opening, int item, const Choices& c)
{
    if (item >= 0 && item < 7)
        return kOpeningCodes[opening][item];
    switch (opening) {
    case PAV:
        return 77;
    case AAF:
        return AafJoined(c) ? 68 : 67;
    case PAF:
        return PafJoined(c) ? 88 : 87;
    case AAV:
        return 97;
    }
    return 0;
}

int OpeningDrawing(const QString& model, Opening opening, const Choices& c)
{
    const int item = c.openings[opening];
    return SizeBase(model) + OpeningCode(opening, item, c) + catalogue::OpeningStep(item, c);
}

void ResetMemory(catalogue::RememberedChoices& memory, int antifreezePreset, int ductPreset)
{
    memory.fill(0);
    memory[slot::Servo] = 1;
    memory[slot::Antifreeze] = static_cast<quint8>(antifreezePreset);
    memory[slot::Duct] = static_cast<quint8>(ductPreset);
}

void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c)
{
    static const catalogue::SlotLayout layout = [] {
        catalogue::SlotLayout l;
        l.rotor = slot::Rotor;
        l.servo = slot::Servo;
        return l;
    }();
    catalogue::StoreChoices(memory, c, layout);
}

Choices RestoreChoices(const catalogue::RememberedChoices& m, const Choices& start, const RestoreContext& ctx)
{
    using catalogue::RestoredItem;
    Choices c = start;
    const auto all = [](int) { return true; };
    const auto item = [&m, &all](int s, int count, int fallback) { return RestoredItem(m[s], count, all, fallback); };

    c.orientation = item(slot::Orientation, 2, 0);
    c.antifreeze = item(slot::Antifreeze, 2, ctx.antifreezePreset);
    c.mounting = item(slot::Mounting, 2, 0);
    const bool small = SmallSize(ctx.model);
    for (int i = 0; i < 4; ++i) {
        const auto enabled = [&](int it) { return OpeningItemEnabled(static_cast<Opening>(i), it, ctx.model, c); };
        c.openings[i] = RestoredItem(m[slot::FirstOpening + i], 8, enabled, small ? 4 : 0);
    }
    const bool offers230 = PostHeating230Offered(ctx.model);
    c.postHeating = RestoredItem(m[slot::PostHeating], 4, [&](int it) { return it != 3 || offers230; }, 0);
    c.fanControl = item(slot::FanControl, 2, 0);
    if (ctx.mountingKitOffered)
        c.mountingKit = m[slot::MountingKit] == 1;
    if (ctx.coilBoxOffered)
        c.coilBox = m[slot::CoilBox] == 1;
    // The coil application's item 0 is never offered.
    c.coilApplication = RestoredItem(m[slot::CoilApplication], 7, [](int it) { return it != 0; }, 1);
    c.valveKit = item(slot::ValveKit, 3, 0);
    c.coilMounting = item(slot::CoilMounting, 2, 0);
    c.duct = RestoredItem(m[slot::Duct], 3, all, ctx.ductPreset);
    // A box side remembered on another model (MS on a size with round
    // connections) takes the plain side, as the openings do.
    const auto side = [&](int s, bool left) {
        return RestoredItem(m[s], 6, [&](int it) { return BoxSideItemEnabledBySize(left, it, small, c); }, 0);
    };
    c.coilLeft = side(slot::CoilLeft, true);
    c.coilRight = side(slot::CoilRight, false);
    // STANDARD is never offered; it stays only when PREMIUM is not available.
    c.rotor = RestoredItem(m[slot::Rotor], 2, [&](int it) { return it == 0 && ctx.rotorPremium; },
                           ctx.rotorPremium ? 0 : 1);
    const auto fanEnabled = [&](int it) { return it == 0 ? ctx.fanZA : ctx.fanOther; };
    c.fan = RestoredItem(m[slot::Fan], 2, fanEnabled, ctx.fanZA ? 0 : 1);
    if (ctx.prefilterOffered)
        c.prefilter = m[slot::Prefilter] == 1;
    if (ctx.filterBoxOffered)
        c.filterBox = m[slot::FilterBox] == 1;
    c.filterKind = item(slot::FilterKind, 2, 1);
    c.filterLeft = side(slot::FilterLeft, true);
    c.filterRight = side(slot::FilterRight, false);
    // The servo-motor's item 0 is never offered.
    c.servo = RestoredItem(m[slot::Servo], 3, [](int it) { return it != 0; }, 1);
    return c;
}

}  // namespace rotary

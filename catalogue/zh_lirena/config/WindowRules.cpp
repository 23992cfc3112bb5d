#include "catalogue/zh_lirena/config/WindowRules.h"

#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/kit/rules/ConfigurationKit.h"

namespace zhlirena {

using catalogue::ConfigModel;
using catalogue::HubSender;

// ---- Zones --------------------------------------------------------------------

const std::vector<ZoneRect>& ZoneBlock(int block)
{
    // zone, X from, X to, Y from, Y to; per block in the order of testing.
    static const std::vector<ZoneRect> kBlocks[7] = {
        // Right 02, 02e, 04
        {{0, 0, 360, 0, 300}, {1, 56, 106, 56, 106}, {2, 37, 50, 130, 255}, {3, 63, 85, 130, 255},
         {4, 155, 264, 44, 222}, {5, 259, 311, 43, 120}, {6, 310, 323, 130, 255}, {7, 98, 145, 170, 217},
         {8, 165, 230, 263, 289}, {9, 155, 264, 226, 256}},
        // Right 06, 08
        {{0, 0, 476, 0, 300}, {1, 92, 155, 184, 248}, {2, 36, 102, 36, 160}, {3, 118, 137, 37, 157},
         {4, 228, 340, 37, 128}, {4, 228, 340, 170, 261}, {5, 396, 416, 173, 260}, {6, 373, 439, 37, 160},
         {7, 149, 211, 37, 130}, {8, 249, 305, 268, 291}, {9, 228, 340, 132, 167}},
        // Right 10, 12, 13, 14
        {{0, 0, 394, 0, 300}, {1, 75, 129, 204, 255}, {2, 30, 85, 30, 184}, {3, 98, 113, 30, 184},
         {4, 189, 280, 32, 106}, {4, 189, 280, 159, 267}, {5, 328, 343, 195, 267}, {6, 308, 363, 30, 184},
         {7, 123, 174, 81, 133}, {8, 207, 252, 273, 292}, {9, 189, 280, 109, 155}},
        // Left 02, 04
        {{0, 0, 360, 0, 300}, {1, 254, 302, 195, 244}, {2, 310, 323, 44, 169}, {3, 274, 296, 44, 169},
         {4, 96, 205, 77, 256}, {5, 48, 70, 179, 256}, {6, 37, 50, 44, 169}, {7, 214, 261, 82, 132},
         {8, 129, 194, 263, 289}, {9, 96, 205, 44, 74}},
        // Left 06, 08
        {{0, 0, 476, 0, 300}, {1, 321, 384, 185, 248}, {2, 373, 439, 36, 160}, {3, 338, 357, 36, 160},
         {4, 136, 247, 37, 128}, {4, 136, 247, 170, 261}, {5, 60, 78, 173, 261}, {6, 36, 102, 36, 160},
         {7, 263, 327, 67, 129}, {8, 170, 226, 268, 291}, {9, 136, 247, 132, 167}},
        // Left 10, 12, 13, 14
        {{0, 0, 394, 0, 300}, {1, 265, 318, 204, 256}, {2, 309, 363, 31, 185}, {3, 280, 295, 31, 185},
         {4, 112, 204, 33, 141}, {4, 112, 204, 193, 268}, {5, 51, 65, 194, 267}, {6, 30, 85, 31, 185},
         {7, 219, 271, 81, 133}, {8, 142, 187, 273, 292}, {9, 112, 204, 144, 191}},
        // Left 16, 18
        {{0, 0, 431, 0, 300}, {1, 284, 340, 185, 242}, {2, 360, 405, 28, 144}, {3, 336, 350, 28, 144},
         {4, 99, 207, 28, 120}, {4, 99, 207, 179, 272}, {5, 25, 38, 156, 270}, {6, 24, 70, 28, 144},
         {7, 247, 304, 58, 115}, {8, 152, 191, 277, 292}, {9, 99, 207, 122, 178}},
    };
    static const std::vector<ZoneRect> kNone;
    return block >= 0 && block < 7 ? kBlocks[block] : kNone;
}

int BodyZone(const Variant& v, const QString& model, const Choices& c, int x, int y)
{
    const Variant::DrawingGroup* g = v.DrawingOf(model);
    if (!g)
        return 0;
    const int block = c.orientation == 0 ? g->rightBlock : c.orientation == 1 ? g->leftBlock : -1;
    int zone = 0;
    for (const ZoneRect& r : ZoneBlock(block)) {
        if (x < r.x0 || x > r.x1 || y < r.y0 || y > r.y1)
            continue;
        if (r.zone == 3 && (v.electricPreheater < 0 || c.antifreeze != v.electricPreheater))
            continue;
        if (r.zone == 5 && c.postHeating <= 0)
            continue;
        zone = r.zone;
    }
    return zone;
}

// ---- The groups that act on each other ------------------------------------------

bool Heats(const Variant& v, int postHeating)
{
    const std::optional<Heating> kind = PostHeatingKind(v, postHeating);
    return kind && *kind != Heating::None;
}

namespace {

bool HeatingCoil(int externalCoil) { return externalCoil == 1 || externalCoil == 3; }

void SetHeatingItems(const Variant& v, ConfigModel& m, bool enabled)
{
    std::vector<bool>& items = m.available.postHeating;
    for (size_t i = 0; i < items.size(); ++i)
        if (Heats(v, static_cast<int>(i)))
            items[i] = enabled;
}

}  // namespace

void Exclusivity(const Variant& v, HubSender sender, ConfigModel& m)
{
    Choices& c = m.choices;
    std::array<bool, 4>& coil = m.available.externalCoil;
    if (sender == HubSender::PostHeating) {
        const bool heats = Heats(v, c.postHeating);
        coil[1] = coil[3] = !heats;
        if (heats && HeatingCoil(c.externalCoil))
            c.externalCoil = 0;
    } else if (sender == HubSender::ExternalCoil) {
        const bool heats = HeatingCoil(c.externalCoil);
        SetHeatingItems(v, m, !heats);
        if (heats && c.postHeating != 0)
            c.postHeating = 0;
    }
}

HubSender HubSenderFor(const Variant& v, HubSender sender, const Choices& c)
{
    if (!v.bypassRedirect || sender != HubSender::Antifreeze || c.antifreeze != 3)
        return sender;
    HubSender to = sender;
    if (PostHeatingKind(v, c.postHeating) == Heating::HotWater)
        to = HubSender::PostHeating;
    if (HeatingCoil(c.externalCoil))
        to = HubSender::ExternalCoil;
    return to;
}

void OpenExternalCoil(const Variant& v, const QString& model, ConfigModel& m)
{
    Choices& c = m.choices;
    std::array<bool, 7> apps{};
    const bool large = v.largeCoilModels.contains(model);
    switch (c.externalCoil) {
    case 1:
        apps[0] = !large;
        apps[1] = apps[3] = true;
        c.coilApplication = large ? 1 : 0;
        c.coilPump = false;
        m.available.coilPump = false;
        break;
    case 2:
        apps[2] = apps[4] = true;
        c.coilApplication = 2;
        c.coilPump = m.available.coilPump = true;
        break;
    case 3:
        apps[5] = apps[6] = true;
        c.coilApplication = 5;
        c.coilPump = m.available.coilPump = true;
        break;
    default:
        return;
    }
    m.available.coilApplication = apps;
}

void AfterCoilApplication(ConfigModel& m)
{
    const bool pump = m.choices.coilApplication > 1;
    m.choices.coilPump = pump;
    m.available.coilPump = pump;
}

bool SideItemEnabled(const Variant& v, const QString& model, int item)
{
    if (item < 0 || item > 4)
        return false;
    return v.erSideModels.contains(model) ? item == 4 : item != 4;
}

void ApplySideRules(const Variant& v, const QString& model, Choices& c)
{
    for (int* side : {&c.coilLeft, &c.coilRight}) {
        if (v.erSideModels.contains(model))
            *side = 4;
        else if (*side == 4)
            *side = 0;
    }
}

int CoilBoxCentreNumber(const Variant& v, const QString& model, int application)
{
    static constexpr int kStep[7] = {201, 202, 203, 204, 205, 203, 204};
    const int base = SizeBase(v, model);
    return application >= 0 && application < 7 ? base + kStep[application] : base;
}

int CoilBoxSideNumber(const Variant& v, const QString& model, bool left, int item)
{
    const int base = SizeBase(v, model);
    return item >= 0 && item <= 4 ? base + (left ? 220 : 230) + item : base;
}

// ---- Fans and orientation -----------------------------------------------------------

std::pair<bool, bool> FanTable(const Variant& v, const QString& model, int orientation, bool activation)
{
    if (v.orientationFreeModels.contains(model))
        return {true, true};
    if (v.otherFanExcluded.contains(model))
        return {true, false};
    if (activation)
        return {true, true};
    if (orientation == 1)
        return {true, true};
    if (v.rightDisabledModels.contains(model))
        return {false, false};
    if (v.otherFanLeftModels.contains(model))
        return {true, false};
    return {true, true};
}

std::array<bool, 2> OrientationItems(const Variant& v, const QString& model)
{
    return {!v.rightDisabledModels.contains(model), true};
}

QString FanCode(const Variant& v, const QString& model, int fanItem)
{
    if (fanItem != 1 || (v.otherFanName.isEmpty() && v.otherFanCode.isEmpty()))
        return MainFanCode(v, model);
    if (v.otherFanEbmModels.contains(model))
        return "EBM";
    return v.otherFanName.isEmpty() ? v.otherFanCode : v.otherFanName;
}

int FanChoice(int remembered, int preferred, std::pair<bool, bool> enabled, QStringList& notices,
              bool otherOrientationHasFan)
{
    const auto on = [&enabled](int item) { return item == 0 ? enabled.first : item == 1 && enabled.second; };
    if (on(remembered))
        return remembered;
    if (on(preferred))
        return preferred;
    if (on(1 - preferred))
        return 1 - preferred;
    notices << (otherOrientationHasFan ? "txt2300" : kNoFanReaches);
    return -1;
}

bool OtherOrientationHasFan(const Variant& v, const QString& model, int orientation, bool mainReaches,
                            bool otherReaches)
{
    const int other = orientation == 1 ? 0 : 1;
    if (!OrientationItems(v, model)[static_cast<size_t>(other)])
        return false;
    const std::pair<bool, bool> table = FanTable(v, model, other, false);
    const bool otherFans = table.second && otherReaches && (v.otherFans != OtherFans::LeftOnly || other == 1);
    return (table.first && mainReaches) || otherFans;
}

int TableFanChoice(int current, std::pair<bool, bool> table,
                   std::pair<bool, bool> flows, bool flowsOnly, bool otherHand, const QString& iconName,
                   ConfigModel& m, QStringList& notices)
{
    // The model's fan table decides which makes are offered, whatever the
    // flows (a model the table leaves alone keeps what the flows allow);
    // the partner installation keeps the other make withdrawn.
    m.fanZA = table.first && (!flowsOnly || flows.first);
    m.fanOther = table.second && (flowsOnly ? flows.second : !Dusano(iconName));
    // A make that reaches the flows is chosen first; where none does, an
    // offered make stays chosen and the user is told.
    const std::pair<bool, bool> reach{m.fanZA && flows.first, m.fanOther && flows.second};
    QStringList quiet;
    if (reach.first || reach.second)
        return FanChoice(current, 0, reach, quiet);
    if (!m.fanZA && !m.fanOther)
        return FanChoice(current, 0, {false, false}, notices, otherHand);
    notices << (otherHand ? "txt2300" : kNoFanReaches);
    return FanChoice(current, 0, {m.fanZA, m.fanOther}, quiet);
}

// ---- Remembered choices ---------------------------------------------------------------

namespace {

quint8 Byte(int item) { return static_cast<quint8>(static_cast<qint8>(item)); }
int Item(quint8 byte) { return static_cast<qint8>(byte); }

}  // namespace

void ResetMemory(catalogue::RememberedChoices& memory, int antifreezePreset, int climatePreset)
{
    for (int i = 0; i < slot::Count; ++i)
        memory[static_cast<size_t>(i)] = 0;
    memory[slot::Antifreeze] = Byte(antifreezePreset);
    memory[slot::Climate] = Byte(climatePreset);
    memory[slot::Orientation] = 1;
    memory[slot::Unused] = Byte(-1);
    memory[slot::Pump] = memory[slot::CoilPump] = 1;
}

void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c)
{
    const std::pair<int, int> groups[] = {
        {slot::Antifreeze, c.antifreeze},   {slot::Mounting, c.mounting},
        {slot::PostHeating, c.postHeating}, {slot::FanControl, c.fanControl},
        {slot::ExternalCoil, c.externalCoil}, {slot::CoilApplication, c.coilApplication},
        {slot::CoilLeft, c.coilLeft},       {slot::CoilRight, c.coilRight},
        {slot::ValveKit, c.valveKit},       {slot::CoilMounting, c.coilMounting},
        {slot::Orientation, c.orientation}, {slot::Climate, c.climate},
        {slot::Fan, c.fan}};
    for (const auto& [s, item] : groups)
        memory[static_cast<size_t>(s)] = Byte(item < 0 ? -1 : item);
    memory[slot::Pump] = c.pump ? 1 : 0;
    memory[slot::CoilPump] = c.coilPump ? 1 : 0;
}

int Preset(const QString& text, int items)
{
    const int item = catalogue::PresetItem(text, 0);
    return item < items ? item : 0;
}

void Restore(const Variant& v, const QString& model, const catalogue::RememberedChoices& memory,
             const catalogue::ActivationContext& ctx, ConfigModel& m)
{
    using catalogue::RestoredItem;
    Choices& c = m.choices;
    catalogue::Availability& a = m.available;
    const auto at = [&memory](int s) { return Item(memory[static_cast<size_t>(s)]); };
    const auto any = [](int) { return true; };
    const int antifreezePreset = Preset(ctx.customize("wwRadioGroup1.ItemIndex"), v.antifreezeItems);
    const int climatePreset = Preset(ctx.customize("wwRadioGroupClimate.ItemIndex"), 2);
    const int postHeatingItems = static_cast<int>(v.postHeating.size());
    a.postHeating.assign(a.postHeating.size(), true);
    a.externalCoil = {true, true, true, true};
    a.mounting = {true, true};
    c.antifreeze = RestoredItem(at(slot::Antifreeze), v.antifreezeItems, any, antifreezePreset);
    c.mounting = RestoredItem(at(slot::Mounting), 2, any, 0);
    c.climate = RestoredItem(at(slot::Climate), 2, any, climatePreset);
    c.postHeating = RestoredItem(at(slot::PostHeating), postHeatingItems, any, 0);
    c.fanControl = RestoredItem(at(slot::FanControl), 2, any, 0);
    c.externalCoil = v.externalCoilShown ? RestoredItem(at(slot::ExternalCoil), 4, any, 0) : 0;
    c.coilApplication = RestoredItem(at(slot::CoilApplication), 7, any, 0);
    const auto side = [&](int s) {
        const int fallback = v.erSideModels.contains(model) ? 4 : 0;
        return RestoredItem(at(s), 5, [&](int it) { return SideItemEnabled(v, model, it); }, fallback);
    };
    c.coilLeft = side(slot::CoilLeft);
    c.coilRight = side(slot::CoilRight);
    c.valveKit = RestoredItem(at(slot::ValveKit), 3, any, 0);
    c.coilMounting = RestoredItem(at(slot::CoilMounting), 2, any, 0);
    // The climate's rule on the fan control, and the restored post-heater
    // and external coil exclude each other as their clicks would.
    a.fanControl = {true, c.climate != 1};
    if (c.climate == 1)
        c.fanControl = 0;
    Exclusivity(v, HubSender::PostHeating, m);
    Exclusivity(v, HubSender::ExternalCoil, m);
    // Orientation and fan make by model, and the fans the flows allow.
    a.orientation = OrientationItems(v, model);
    c.orientation = RestoredItem(at(slot::Orientation), 2, [&a](int it) { return a.orientation[it]; },
                                 a.orientation[v.orientationFallback] ? v.orientationFallback : 1);
    const std::pair<bool, bool> table = FanTable(v, model, c.orientation, true);
    const bool otherHand = OtherOrientationHasFan(v, model, c.orientation, ctx.fanZA, ctx.fanOther);
    if (!v.fansRestored) {
        // The activation leaves the fans as the flow check set them: the
        // main fans stay chosen; a flow beyond them is told, not refused.
        m.fanZA = ctx.fanZA;
        m.fanOther = table.second && ctx.fanOther;
        c.fan = 0;
        if (!m.fanZA)
            m.notices << (otherHand ? "txt2300" : kNoFanReaches);
    } else if (v.otherFans == OtherFans::LeftOnly) {
        m.fanZA = table.first && ctx.fanZA;
        m.fanOther = table.second && ctx.fanOther && c.orientation == 1;
        c.fan = FanChoice(at(slot::Fan), 0, {m.fanZA, m.fanOther}, m.notices, otherHand);
    } else {
        const bool flowsOnly = v.orientationFreeModels.contains(model);
        c.fan = TableFanChoice(at(slot::Fan), table, {ctx.fanZA, ctx.fanOther}, flowsOnly, otherHand,
                               ctx.iconName, m, m.notices);
    }
    // The pumps follow their slots where they are offered.
    c.pump = a.pump && at(slot::Pump) == 1;
    c.coilPump = a.coilPump && at(slot::CoilPump) == 1;
    c.prefilter = false;
    if (v.verticalWithdrawn)
        a.mounting[1] = false;
}

// ---- The rules the window asks ------------------------------------------------------

catalogue::WindowFeatures WindowRules::Features() const
{
    catalogue::WindowFeatures f;
    f.climate = true;
    f.picture = catalogue::PictureLayout::HoverZones;
    f.unitMounting = false;
    f.hvMounting = true;
    f.externalCoilGroup = true;
    f.pumps = true;
    f.dimensionDrawing = true;
    f.cornerCaptions = true;
    f.openingGroups = false;
    if (v_.corners != Variant::Corners::OrvexZH) {
        LirenaPlaces(f);
        return f;
    }
    // The left column: mounting, orientation, fan make, the condensate
    // pump, the dimension drawing, the model's name and the climate; the top row: antifreeze,
    // post-heating and external coil; the drawing under it. The groups a
    // program keeps for their values only lie beyond the window.
    const QRect away(1068, 35, 170, 65);
    auto& p = f.places;
    // The groups start under the menu row; the model's name stands under
    // the left column, so the drawing keeps its height on a low screen.
    const int top = 26;
    int y = top;
    const auto column = [&](const QString& name, bool shown, int height) {
        if (!shown) {
            p.push_back({name, away});
            return;
        }
        p.push_back({name, QRect(10, y, 240, height)});
        y += height + 4;
    };
    column("wwRadioGroupHV", v_.mountingShown, 66);
    column("wwRadioGroupRL", true, 52);
    column("wwRadioGroupFAN", v_.fanShown, 66);
    column("PanelPompe", v_.pumpShown, 28);
    p.push_back({"BitBtnWithColor5", QRect(10, y + 4, 240, 36)});
    p.push_back({"LabelModel", QRect(10, y + 48, 240, 30)});
    // The climate last: the machine may keep it hidden.
    y += 84;
    column("wwRadioGroupClimate", true, 66);
    // The post-heating group keeps room for the catalogue's four items.
    const int rows = std::max({v_.antifreezeItems, static_cast<int>(v_.postHeating.size()), catalogue::kPostHeatingItems});
    const int height = std::max(rows, v_.externalCoilShown ? 4 : 0) * 20 + 20;
    p.push_back({"wwRadioGroup1", QRect(262, top, 250, height)});
    p.push_back({"wwRadioGroup8", QRect(522, top, 236, height)});
    p.push_back({"wwRadioGroup9", v_.externalCoilShown ? QRect(768, top, 240, 4 * 20 + 20) : away});
    p.push_back({"wwRadioGroupKitCA", QRect(1068, 190, 180, 65)});
    p.push_back({"wwCheckBoxPrefiltre", QRect(1068, 35, 170, 22)});
    // The drawing under the top row down to the price detail, its body
    // centred in it: these units have no opening groups under it.
    const int drawingTop = top + height + 4;
    p.push_back({"PanelDessin", QRect(262, drawingTop, 746, catalogue::kConfigPricesTop - 8 - drawingTop)});
    return f;
}

void WindowRules::LirenaPlaces(catalogue::WindowFeatures& f) const
{
    // The Lirena windows: the groups and the drawing where their programs
    // have them. The QV DOVI stands its mounting, orientation, antifreeze
    // and post-heating in a row over the drawing; the QV UMA and WT UMA
    // their orientation and antifreeze left of the drawing, the
    // post-heating right of it and the captions of their four air
    // connections, which all sit on top of the unit, above it. The price
    // detail and the commands stay at the foot, where the kit has them on
    // every window, and the groups of the foot stand above it.
    const bool dovi = v_.mountingShown;
    const bool wt = v_.corners == Variant::Corners::LirenaWT;
    const QRect away(1068, 35, 170, 65);
    auto& p = f.places;
    const int left = dovi ? 20 : 10, width = dovi ? 170 : 190;
    // A group is at least as high as its rows need: the post-heating group
    // keeps the rows of the catalogue's four items.
    const auto high = [](int height, int rows) { return std::max(height, rows * 21 + 33); };
    const int postHeating = high(dovi ? 65 : 95, catalogue::kPostHeatingItems);
    if (dovi) {
        p.push_back({"wwRadioGroupHV", QRect(20, 35, 170, high(65, 2))});
        p.push_back({"wwRadioGroupRL", QRect(204, 35, 170, 65)});
        p.push_back({"wwRadioGroup1", QRect(390, 35, 210, high(125, v_.antifreezeItems))});
        p.push_back({"wwRadioGroup8", QRect(618, 35, 210, postHeating)});
        p.push_back({"PanelDessin", QRect(240, 175, 539, 330)});
        p.push_back({"LabelModel", QRect(838, 35, 175, 60)});
    } else {
        p.push_back({"wwRadioGroupHV", QRect(1068, 575, 170, 65)});
        p.push_back({"wwRadioGroupRL", QRect(10, 35, 210, 65)});
        p.push_back({"wwRadioGroup1", QRect(10, 140, 210, high(wt ? 65 : 125, v_.antifreezeItems))});
        p.push_back({"wwRadioGroup8", QRect(800, 140, 210, postHeating)});
        p.push_back({"PanelDessin", QRect(240, 145, 539, 330)});
        p.push_back({"LabelModel", QRect(240, 35, 539, 30)});
    }
    // The WT UMA's climate stays as the machine or the memory set it.
    p.push_back({"wwRadioGroupClimate", wt ? QRect(1068, 649, 190, 65) : QRect(left, 600, width, high(65, 2))});
    p.push_back({"BitBtnWithColor5", QRect(left, wt ? 605 : 510, width, 65)});
    p.push_back({"wwRadioGroup9", QRect(1068, 423, 170, 125)});
    p.push_back({"wwRadioGroupFAN", QRect(1068, 122, 180, 65)});
    p.push_back({"wwRadioGroupKitCA", QRect(1068, 190, 180, 65)});
    p.push_back({"PanelPompe", QRect(1068, 267, 170, 45)});
    p.push_back({"wwCheckBoxPrefiltre", away});
    // The quality-control code between the drawing and the price detail.
    p.push_back({"Label3", QRect(262, catalogue::kConfigPricesTop - 22, 500, 20)});
    if (!dovi) {
        // Upper left, upper right, lower left, lower right, each 200 wide
        // and centred: two staggered rows over the drawing.
        const auto caption = [](int x, int y) { return QRect(x, y, 200, 15); };
        f.cornerCaptionPlaces = std::array{caption(446, 130), caption(375, 105), caption(525, 105), caption(299, 130)};
    } else {
        const auto caption = [](int x, int y) { return QRect(x, y, 200, 36); };
        f.cornerCaptionPlaces = std::array{caption(20, 275), caption(800, 275), caption(20, 410), caption(800, 410)};
    }
}

QStringList WindowRules::AntifreezeCaptions(const catalogue::Txt& txt) const
{
    if (v_.antifreezeItems == 4)
        return {txt("txt0810"), txt("txt0534") + " (" + txt("txt0532") + ")", txt("txt0795"), txt("txt0796")};
    return {txt("txt0810"), txt("txt0793")};
}

int WindowRules::OpeningDrawing(const QString&, catalogue::Opening, const Choices&) const
{
    return offer::kNoDrawing;
}

catalogue::GroupItems WindowRules::OpeningItems(catalogue::Opening, const QString&, const Choices&,
                                                const catalogue::Txt&) const
{
    catalogue::GroupItems items;
    for (catalogue::ItemState& item : items)
        item.visible = false;
    return items;
}

catalogue::BoxSideGroupItems WindowRules::BoxSideItems(bool, const QString& model, const Choices&,
                                                       const catalogue::Txt& txt) const
{
    catalogue::BoxSideGroupItems items;
    const QString captions[5] = {txt("txt0519"), "MS", "MS30", "SC", "ER"};
    for (int i = 0; i < 6; ++i) {
        items[i].caption = i < 5 ? captions[i] : QString();
        items[i].visible = i < 5;
        items[i].enabled = SideItemEnabled(v_, model, i);
    }
    return items;
}

QString WindowRules::BoxSideHint(int item, const Choices&, const catalogue::Txt& txt) const
{
    return item == 0 ? txt("txt0791") : QString();
}

catalogue::BoxDrawingLayout WindowRules::BoxDrawing(const QString& model) const
{
    const Variant::DrawingGroup* g = v_.DrawingOf(model);
    QRect box = g ? g->coilBox : QRect(259, 250, 500, 172);
    // The page's groups stand above the drawing.
    box.moveTop(std::max(box.top(), 244));
    return {box, 100, 2};
}

QStringList WindowRules::PostHeatingCaptions(const catalogue::Txt& txt) const
{
    int hotWater = 0;
    for (Heating h : v_.postHeating)
        hotWater += h == Heating::HotWater;
    QStringList captions;
    int water = 0;
    for (Heating h : v_.postHeating) {
        if (h == Heating::None)
            captions << txt("txt0519");
        else if (h == Heating::Electric)
            captions << txt("txt0620");
        else
            captions << txt("txt0619") + (hotWater > 1 ? (++water == 1 ? " (2r)" : " (4r)") : QString());
    }
    return captions;
}

bool WindowRules::LeaveCoilBox(const QString&, ConfigModel& m) const
{
    if (m.choices.coilApplication == 5 || m.choices.coilApplication == 6)
        SetHeatingItems(v_, m, true);
    return false;
}

std::optional<std::pair<bool, bool>> WindowRules::FanItems(TDM1& dm, const QString& model, const Choices& c,
                                                           int flow) const
{
    flow_ = flow;
    // The fans the flows allow whatever the hand: the activation applies
    // the hand's rule once it has restored the orientation.
    const int anyHand = v_.otherFans == OtherFans::LeftOnly ? 1 : c.orientation;
    const zhlirena::FanItems items =
        CheckRECFANdispo(v_, dm.SeriesDb(), dm.SharedDb(), model, anyHand, flow, dm.IconName);
    return std::pair{items.main, items.other};
}

void WindowRules::OrientationClick(const QString& model, ConfigModel& m) const
{
    Choices& c = m.choices;
    const zhlirena::FanItems flows =
        CheckRECFANdispo(v_, dm_.SeriesDb(), dm_.SharedDb(), model, c.orientation, flow_, dm_.IconName);
    const zhlirena::FanItems anyHand =
        v_.otherFans == OtherFans::LeftOnly
            ? CheckRECFANdispo(v_, dm_.SeriesDb(), dm_.SharedDb(), model, 1, flow_, dm_.IconName)
            : flows;
    if (v_.orientationFreeModels.contains(model) || !v_.fansRestored)
        return;
    const std::pair<bool, bool> table = FanTable(v_, model, c.orientation, false);
    if (v_.otherFans != OtherFans::LeftOnly) {
        // The makes by the model's table for the hand; a chosen make the
        // hand does not offer gives way.
        if (!table.first && !table.second) {
            c.fan = -1;
            m.fanZA = m.fanOther = false;
            return;
        }
        const bool otherHand = OtherOrientationHasFan(v_, model, c.orientation, anyHand.main, anyHand.other);
        const int before = c.fan;
        QStringList notices;
        c.fan = TableFanChoice(c.fan, table, {flows.main, flows.other}, false, otherHand, dm_.IconName, m,
                               notices);
        // The flows were told at the opening; again only when the make changed.
        if (c.fan != before)
            m.notices << notices;
        return;
    }
    m.fanZA = table.first && flows.main;
    m.fanOther = table.second && flows.other;
    if (!table.first && !table.second)
        c.fan = -1;
    else if (c.fan < 0 || (c.fan == 0 && !m.fanZA) || (c.fan == 1 && !m.fanOther))
        // The fans the hand no longer allows give way to an offered item,
        // or to none with a notice.
        c.fan = FanChoice(c.fan, 0, {m.fanZA, m.fanOther}, m.notices,
                          OtherOrientationHasFan(v_, model, c.orientation, anyHand.main, anyHand.other));
}

void WindowRules::ClimateClick(ConfigModel& m) const
{
    Choices& c = m.choices;
    m.available.fanControl = {true, c.climate != 1};
    if (c.climate == 1)
        c.fanControl = 0;
    c.postHeating = 0;
    c.externalCoil = 0;
}

QSize WindowRules::HoverBodySize(const QString& model) const
{
    const Variant::DrawingGroup* g = v_.DrawingOf(model);
    return {g ? g->width : 394, 300};
}

std::array<QString, 4> WindowRules::CornerCaptionKeys(const Choices& c) const
{
    // Upper left, upper right, lower left, lower right.
    const bool right = c.orientation == 0;
    switch (v_.corners) {
    case Variant::Corners::LirenaQV:
        if (c.mounting == 0 || model_ == "LRQVd20")
            return right ? std::array<QString, 4>{"txt0509", "txt0508", "txt0510", "txt0511"}
                         : std::array<QString, 4>{"txt0508", "txt0509", "txt0511", "txt0510"};
        break;
    case Variant::Corners::LirenaWT:
        return right ? std::array<QString, 4>{"txt0509", "txt0511", "txt0510", "txt0508"}
                     : std::array<QString, 4>{"txt0511", "txt0509", "txt0508", "txt0510"};
    case Variant::Corners::OrvexZH:
        break;
    }
    return right ? std::array<QString, 4>{"txt0508", "txt0509", "txt0511", "txt0510"}
                 : std::array<QString, 4>{"txt0509", "txt0508", "txt0510", "txt0511"};
}

QString WindowRules::WindowTitle(const Choices& c, const catalogue::Txt& txt, const QString& captionKey) const
{
    if (v_.dusanoMountingTitle && Dusano(dm_.IconName))
        return txt(captionKey) + (c.mounting == 1 ? "-V Serie" : "-H Serie");
    return txt(captionKey) + " Catalog";
}

QString WindowRules::BodyHint(int zone, const Choices& c, const catalogue::Txt& txt, catalogue::ComponentIssues&)
{
    // The filters' classes come from the component records, which no
    // catalogue program fills: the filter is named alone.
    const QString preheater = txt("txt0334") + "\n+\n" + txt("txt0537");
    switch (zone) {
    case 1: return txt("txt0355");
    case 2:
    case 6: return txt("txt0296");
    case 3: return preheater;
    case 4: return txt("txt0568");
    case 5: return PostHeatingKind(v_, c.postHeating) == Heating::Electric ? preheater : txt("txt0619");
    case 7: return txt("txt0466");
    case 8: return txt("txt0666");
    case 9: return txt("txt0627");
    }
    return {};
}

offer::PriceGrid WindowRules::Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                   const offer::PriceSettings& settings, const catalogue::Txt& txt) const
{
    const ItemTexts texts{AntifreezeCaptions(txt), txt("txt0533"), PostHeatingCaptions(txt)};
    return zhlirena::Prix(
        v_, rows, model, c, settings,
        [&](const ArticleCall& call) { return UnitDescription(v_, call, c, txt); }, PriceMarkers(v_, texts));
}

offer::PriceGrid WindowRules::PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                     const offer::PriceSettings& settings, const catalogue::Txt& txt) const
{
    // No external coil, no coil box.
    if (c.externalCoil <= 0)
        return {};
    const QString coil = ExternalCoilCaptions(txt).value(c.externalCoil);
    const QString application = catalogue::CoilApplicationCaption(c.coilApplication, txt);
    return zhlirena::PrixBA(v_, rows, model, c, settings,
                            [&](const BoxCall& call) { return BoxDescription(call, txt, coil, application); });
}

QString WindowRules::GetBarCode(const Choices& c, const catalogue::BarCodeInput& in) const
{
    return zhlirena::GetBarCode(v_, model_, c, {in.enabled, in.firstArticle, in.documentationLanguage, in.flowLs});
}

void WindowRules::Activate(catalogue::RememberedChoices& memory, bool remembered, ConfigModel& m,
                           const catalogue::ActivationContext& ctx) const
{
    if (!remembered)
        ResetMemory(memory, Preset(ctx.customize("wwRadioGroup1.ItemIndex"), v_.antifreezeItems),
                    Preset(ctx.customize("wwRadioGroupClimate.ItemIndex"), 2));
    Restore(v_, ctx.model, memory, ctx, m);
}

catalogue::ConfigRules::Creation WindowRules::Create(const TDM1& dm, ConfigModel& m) const
{
    Creation shown;
    shown.mountingKit = false;
    shown.fireBypass = false;
    // The climate group is shown where the machine says so; a value that is
    // missing or no boolean leaves it hidden.
    shown.climate = dm.CustomizeSwitch("wwRadioGroupClimate.Visible").value_or(false);
    m.choices.mountingKit = false;
    m.choices.prefilter = false;
    return shown;
}

}  // namespace zhlirena

/*
 * Turns a plate unit's model and choices into drawing and article numbers, price lines, a
 * quality-control code and labels, and decides which choices may stand together. Results depend on
 * the arguments alone, as the static tables are constant. Most numbers start from the model's size
 * base, to which fixed steps are added, and UnitArticles gathers them for Prix. The click
 * functions change choices and enabled items together. ResetMemory or StoreChoices fills the
 * memory that RestoreChoices reads back, in a set order because later choices are judged by
 * earlier ones.
 */
#include "catalogue/plate/config/PlateRules.h"

#include "framework/offer/DocumentationLanguage.h"

#include <algorithm>

namespace plate {

namespace {

// The models in the order of their size bases (1000, 2000, ...).
const QStringList& ModelsBySizeBase()
{
    // The position is the number: SizeBase multiplies index + 1 by 1000. A new model can only go
    // at the end, since an insertion would renumber the models after it.
    static const QStringList models{"OVQV05", "OVQV08", "OVQV10", "OVQV12", "OVQV14", "OVQV16", "OVQV13",
                                    "OVQV18", "OVQV20", "OVQV24", "OVQV26", "OVQV06", "OVQV04"};
    return models;
}

// Codes of the items 0 to 7 of each opening; item 4 of the lower openings
// and item 7 of the lower openings have their own rules.
constexpr std::array<std::array<int, 8>, 4> kOpeningCodes{{
    {70, 72, 73, 71, 79, 74, 75, 77},  // PAV
    {60, 66, 61, 65, 64, 62, 63, 67},  // AAF
    {80, 82, 81, 83, 89, 84, 85, 87},  // PAF
    {90, 94, 91, 93, 99, 95, 96, 97},  // AAV
}};

// Skips the four letters and drops a leading zero, so "OVQV05" gives 5. Text that is not a number
// gives 0, which is why OptionListSize tests KnownModel first.
int SizeNumber(const QString& model) { return model.mid(4).toInt(); }

}  // namespace

// Designation uses a position in this list as index into both partner lists, so a model added or
// moved here must be added or moved there at the same place.
const QStringList& Models()
{
    static const QStringList models{"OVQV04", "OVQV05", "OVQV06", "OVQV08", "OVQV10", "OVQV12", "OVQV13",
                                    "OVQV14", "OVQV16", "OVQV18", "OVQV20", "OVQV24", "OVQV26"};
    return models;
}

bool KnownModel(const QString& model) { return ModelsBySizeBase().contains(model); }

int SizeBase(const QString& model)
{
    const qsizetype i = ModelsBySizeBase().indexOf(model);
    // "OVQV13" stands at index 6 and so gets 7000. The 0 for an unknown code cannot clash with a
    // real base, as the lowest is 1000.
    return i < 0 ? 0 : static_cast<int>(i + 1) * 1000;
}

bool SmallGroup(const QString& model)
{
    return model == "OVQV04" || model == "OVQV05" || model == "OVQV06" || model == "OVQV08" || model == "OVQV10";
}

QString OptionListSize(const QString& model)
{
    if (!KnownModel(model))
        return {};
    // OVQV05 gives "5" through SizeNumber, so the literal makes OVQV04 read the same list.
    return model == "OVQV04" ? QStringLiteral("5") : QString::number(SizeNumber(model));
}

bool CommissioningInBase(const Choices& c)
{
    static constexpr std::array kHeatingApplications{0, 1, 3, 5, 6};
    // The application counts only while the box is chosen, since the field holds a value without a
    // box too. With application 2 or 4 the box does not count, and only post-heating item 1 can
    // still give true.
    const bool boxHeats = c.coilBox && std::ranges::find(kHeatingApplications, c.coilApplication) !=
                                           kHeatingApplications.end();
    return c.postHeating == 1 || boxHeats;
}

bool LargeFanGroup(const QString& model)
{
    return model == "OVQV18" || model == "OVQV20" || model == "OVQV24" || model == "OVQV26";
}

QString FanCode(const QString& model, int fanItem) { return catalogue::FanCodeFor(fanItem, LargeFanGroup(model)); }

double PortScale(const QString& model)
{
    // Tested first because SmallGroup is false for an unknown code, which would otherwise get the
    // large scale.
    if (!KnownModel(model))
        return 5;
    return SmallGroup(model) ? 4.6964 : 5.2321;
}

QString Designation(const QString& model, const QString& iconName)
{
    static const QStringList kBrantel{"800", "1050", "1350", "1650", "1850", "2300", "2500",
                                      "3000", "3200", "4200", "4700", "6300", "7100"};
    static const QStringList kDusano{"750", "1000", "1300", "1600", "1800", "2300", "2700",
                                     "2900", "3200", "4200", "4700", "6200", "7000"};
    // This is the button order of Models(), not the size-base order. OVQV13 has index 6 here,
    // which gives "2500" in the first list and "2700" in the second.
    const qsizetype i = Models().indexOf(model);
    if (i < 0)
        return {};
    const QString icon = iconName.toUpper();
    if (icon == "BRANTEL.ICO")
        return kBrantel[i];
    if (icon == "DUSANO.ICO")
        return kDusano[i];
    // Stays text, so the leading zero is kept: "04", where SizeNumber would give 4.
    return model.mid(4);
}

bool Discontinued(const QString& model) { return model == "OVQV10" || model == "OVQV14"; }

// Together with the 12 and 6 that UnitDrawing adds, the steps never give one sum for two
// combinations: post-heating 0 to 2 with both additions reaches 22 at most, item 3 starts at 32,
// the pre-filter makes the sum odd and the antifreeze takes the hundreds. A changed step must keep
// this.
int UnitStep(int antifreeze, bool prefilter, int postHeating)
{
    static constexpr int kPostHeatingStep[] = {0, 4, 2, 32};
    int step = antifreeze == 1 ? 100 : antifreeze == 2 ? 200 : 0;
    // The test guards the table index; an item outside 0 to 3 adds nothing.
    if (postHeating >= 0 && postHeating < 4)
        step += kPostHeatingStep[postHeating];
    return step + (prefilter ? 1 : 0);
}

int UnitDrawing(const QString& model, const Choices& c)
{
    // OVQV08 with antifreeze 1, pre-filter and post-heating 2 gives 2000 + 100 + 1 + 2 = 2103;
    // Left and fan item 0 make it 2121.
    int n = SizeBase(model) + UnitStep(c.antifreeze, c.prefilter, c.postHeating);
    if (c.orientation == 1)
        n += 12;
    if (c.fan == 0)
        n += 6;
    return n;
}

int DimensionUnitDrawing(const QString& model, const Choices& c)
{
    // Works on a copy, so the caller's antifreeze choice stays. A unit numbered 2121 with
    // antifreeze 1 gives 2021 here.
    Choices body = c;
    body.antifreeze = 0;
    return UnitDrawing(model, body);
}

int OpeningCode(Opening opening, int item, const Choices& c)
{
    // Also keeps the table lookup at the end inside its eight columns.
    if (item < 0 || item > 7)
        return 0;
    const bool left = c.orientation == 1;
    // Item 4 of the lower openings depends on the orientation. The right-hand values 64 and 89
    // equal the table's, so only Left departs from it.
    if (item == 4 && opening == AAF)
        return left ? 69 : 64;
    if (item == 4 && opening == PAF)
        return left ? 86 : 89;
    // A joined opening takes 68 instead of the table's 67, and PAF below takes 88 instead of 87.
    // The upper openings go straight to the table.
    if (item == 7 && opening == AAF && AafJoined(c))
        return 68;
    if (item == 7 && opening == PAF && PafJoined(c))
        return 88;
    // The enum value picks the row, so the rows must stay in the order of catalogue::Opening.
    return kOpeningCodes[opening][item];
}

int OpeningDrawing(const QString& model, Opening opening, const Choices& c)
{
    const int item = c.openings[opening];
    // OVQV08 with PAV item 1 gives 2000 + 72 = 2072 before the servo-motor and duct step.
    return SizeBase(model) + OpeningCode(opening, item, c) + catalogue::OpeningStep(item, c);
}

bool LowerOpening(Opening opening) { return opening == AAF || opening == PAF; }

std::array<QString, 3> SideViewFiles(const QString& model, const Choices& c, const QString& gd)
{
    // The kit builds the three names; the function passed in supplies the code of a port from its
    // item, the duct, the joined state and the reduction suffix.
    return catalogue::SideViewFiles(SmallGroup(model), c, gd, [&c](Opening o) {
        return catalogue::SideViewCode(c.openings[o], c.duct, catalogue::OpeningJoined(o, c),
                                       LowerOpening(o) ? "SR" : "ER");
    });
}

// A choice without an article still gets its line, with kNoDrawing as number, so the count and
// order of the lines do not depend on the choices. The unit body must come first, because the
// quality-control code begins with the article in the grid's first line.
QVector<ArticleCall> UnitArticles(const QString& model, const Choices& c)
{
    const int base = SizeBase(model);
    constexpr int none = offer::kNoDrawing;
    QVector<ArticleCall> calls{{Part::PostHeating, c.postHeating, UnitDrawing(model, c)}};
    calls << ArticleCall{Part::AAF, c.openings[AAF], OpeningDrawing(model, AAF, c)};
    calls << ArticleCall{Part::PAV, c.openings[PAV], OpeningDrawing(model, PAV, c)};
    calls << ArticleCall{Part::PAF, c.openings[PAF], OpeningDrawing(model, PAF, c)};
    calls << ArticleCall{Part::AAV, c.openings[AAV], OpeningDrawing(model, AAV, c)};
    calls << ArticleCall{Part::FanControl, c.fanControl, none};
    // This number and the mounting kit's 100000 carry no size base and are the same for each
    // model.
    calls << ArticleCall{Part::Climate, c.climate, c.climate == 1 ? 100005 : none};
    // OVQV08 gives 2400 for the right-hand unit and 2401 for Left.
    calls << ArticleCall{Part::FireBypass, 1, c.fireBypass ? base + 400 + (c.orientation == 1 ? 1 : 0) : none};
    calls << ArticleCall{Part::Insulation, c.insulation, c.insulation == 1 ? base + 997 : none};
    calls << ArticleCall{Part::MountingKit, 1, c.mountingKit ? 100000 : none};
    calls << ArticleCall{Part::Mounting, c.mounting, c.mounting == 1 ? base + 999 : none};
    return calls;
}

QVector<catalogue::BoxArticle> CoilBoxArticles(const QString& model, const Choices& c)
{
    return catalogue::CoilBoxArticles(SizeBase(model),
                                      {c.coilApplication, c.coilLeft, c.coilRight, c.coilMounting, c.valveKit});
}

offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                      const offer::PriceSettings& settings, const Describe& describe,
                      const QVector<catalogue::LabelMarker>& markers)
{
    offer::PriceGrid grid;
    // An empty `describe` is a normal case and must be tested before the call, since calling an
    // empty std::function throws std::bad_function_call. The heater markers go only to the body's
    // line.
    for (const ArticleCall& call : UnitArticles(model, c))
        catalogue::DetailPrix(rows, call.number, settings, grid.lines,
                              describe ? describe(call) : catalogue::Descriptions{},
                              call.part == Part::PostHeating ? markers : QVector<catalogue::LabelMarker>{},
                              describe ? 5 : 0);
    // Must follow the loop, because closing the grid needs its lines complete.
    offer::CloseGrid(grid, settings);
    return grid;
}

QString OpeningQualityCode(Opening opening, int item, int servo)
{
    return catalogue::OpeningQualityCode(item, servo, opening == PAV || opening == AAV);
}

QString GetBarCode(const Choices& c, const BarCodeInput& in)
{
    if (!in.enabled)
        return {};
    // The pieces are appended in the order of the code's positions. A choice outside its range
    // appends nothing, and the length test at the end then turns the short code into an empty one.
    QString code = in.firstArticle;
    // Antifreeze and mounting.
    const bool outdoor = c.mounting == 1;
    // One digit holds both choices: antifreeze 2 gives "7" with mounting 1 and "5" otherwise.
    if (c.antifreeze == 0 || c.antifreeze == 3)
        code += outdoor ? "6" : "4";
    else if (c.antifreeze == 1 || c.antifreeze == 2)
        code += outdoor ? "7" : "5";
    else if (c.antifreeze == 4)
        code += outdoor ? "9" : "8";
    // Fan control, climate and post-heating.
    if (c.postHeating >= 0 && c.postHeating <= 3)
        code += catalogue::ControlQualityCode(c.fanControl, c.climate,
                                              c.postHeating == 0 ? 0 : c.postHeating == 1 ? 1 : 2);
    code += catalogue::OpeningPairsQualityCode(c);
    code += c.fireBypass ? "2" : "0";
    code += offer::DocumentationLanguageCode(in.documentationLanguage);
    code += catalogue::OrientationQualityCode(c.orientation, in.flowLs);
    // The control code above merges post-heating 2 and 3 into 2, so this digit is what tells item
    // 3 apart.
    if (c.postHeating >= 0 && c.postHeating <= 3)
        code += c.postHeating == 3 ? "1" : "0";
    code += "000";
    return code.size() == 23 ? code : QString();
}

bool PostHeating230Offered(const QString& model, bool dusano) { return !dusano && !LargeFanGroup(model); }

void ClimateClick(Choices& c, Availability& a)
{
    // The pair holds the enabled state of items 0 and 1. When item 1 is disabled the choice is set
    // back to 0 as well, so that no disabled item stays chosen.
    a.fanControl = {true, c.climate != 1};
    if (c.climate == 1)
        c.fanControl = 0;
    c.postHeating = 0;
    c.coilBox = false;
}

void FanControlClick(Choices& c, Availability& a)
{
    // Mirror of ClimateClick: whichever of the two groups is set to 1 last puts the other back to
    // 0, so both are never 1 after a click.
    a.climate = {true, c.fanControl != 1};
    if (c.fanControl == 1)
        c.climate = 0;
}

// Item 1 is left untouched, as the coil-box rule sets it. Both functions write items 2 and 3, so
// the one called last decides them.
void PostHeatingAfterAntifreeze(const QString& model, bool dusano, Choices& c, Availability& a)
{
    const bool offers230 = PostHeating230Offered(model, dusano);
    a.postHeating[0] = true;
    switch (c.antifreeze) {
    case 1:
        a.postHeating[2] = true;
        a.postHeating[3] = false;
        if (c.postHeating == 3)
            c.postHeating = 2;
        break;
    case 2:
        a.postHeating[2] = false;
        a.postHeating[3] = offers230;
        // The choice moves to item 3 only where that item is offered.
        if (offers230 && c.postHeating == 2)
            c.postHeating = 3;
        break;
    default:
        a.postHeating[2] = true;
        a.postHeating[3] = offers230;
        break;
    }
}

void PostHeatingAfterCoilBox(const QString& model, bool dusano, Choices& c, Availability& a)
{
    const int app = c.coilApplication;
    // Applications 5 and 6 count as cooling only while the box is off. Applications 0, 1 and 3
    // take the other branch whatever coilBox says.
    const bool coolingOnly = app == 2 || app == 4 || ((app == 5 || app == 6) && !c.coilBox);
    if (coolingOnly) {
        a.postHeating[1] = a.postHeating[2] = true;
        a.postHeating[3] = PostHeating230Offered(model, dusano);
    } else {
        a.postHeating[1] = a.postHeating[2] = a.postHeating[3] = false;
        // Item 0 is not disabled above, so it is a valid choice to return to.
        c.postHeating = 0;
    }
}

HubSender HubSenderFor(HubSender sender, const Choices& c)
{
    if (sender != HubSender::Antifreeze || c.antifreeze != 4)
        return sender;
    const int app = c.coilApplication;
    // The same applications as in CommissioningInBase; the two lists must change together. A
    // heating box is asked before the post-heater, so with both present the box becomes the
    // sender.
    const bool heatingBox = c.coilBox && (app == 0 || app == 1 || app == 3 || app == 5 || app == 6);
    if (heatingBox)
        return HubSender::CoilBox;
    if (c.postHeating == 1)
        return HubSender::PostHeating;
    return sender;
}

bool PrefilterOffered(const QString& model, int antifreeze)
{
    return !(model == "OVQV18" && (antifreeze == 1 || antifreeze == 2));
}

QString WidthLabel(const QString& model, float length)
{
    const auto text = [](float v) { return QString::number(v, 'f', 0); };
    // A length of 2900 gives "1220 + 1680 mm"; the parts add up to the whole length.
    if (model == "OVQV20" || model == "OVQV24" || model == "OVQV26")
        return text(length - 1680) + " + 1680 mm";
    return text(length) + " mm";
}

QString PortsHeightLabel(const QString& model, float upperLeft, float lowerLeft, float lowerRight, float upperRight)
{
    if (SmallGroup(model))
        return "70 mm";
    // Each side shows its higher port: 250 and 300 on the left, 0 and 200 on the right give "300 /
    // 200 mm". A side without height shows as 0 as long as the other has one.
    const float a = std::max(upperLeft, lowerLeft);
    const float b = std::max(lowerRight, upperRight);
    if (a == 0 && b == 0)
        return {};
    return QString::number(a, 'f', 0) + " / " + QString::number(b, 'f', 0) + " mm";
}

MachineSwitches ReadMachineSwitches(const std::function<QString(const QString&)>& read)
{
    MachineSwitches s;
    // Writes only on a recognised text, so the member's default survives an empty or odd value.
    // Blanks and letter case do not matter.
    const auto flag = [&read](const char* name, bool& value) {
        const QString text = read(QString::fromLatin1(name)).trimmed();
        if (text == "1" || text.compare("true", Qt::CaseInsensitive) == 0)
            value = true;
        else if (text == "0" || text.compare("false", Qt::CaseInsensitive) == 0)
            value = false;
    };
    flag("PanelKitMontage.Visible", s.mountingKitVisible);
    flag("wwRadioGroupDUCT.Control[1].Enabled", s.ductSlipClamps);
    flag("wwRadioGroupDUCT.Control[2].Enabled", s.ductFrame);
    flag("PanelFireBP.Visible", s.fireBypassVisible);
    flag("wwRadioGroupClimate.Visible", s.climateVisible);
    // The default already in the member is passed as fallback, so it remains when the text gives
    // no usable item.
    s.antifreezePreset = catalogue::PresetItem(read("wwRadioGroup1.ItemIndex"), s.antifreezePreset);
    s.climatePreset = catalogue::PresetItem(read("wwRadioGroupClimate.ItemIndex"), s.climatePreset);
    s.ductPreset = catalogue::PresetItem(read("wwRadioGroupDUCT.ItemIndex"), s.ductPreset);
    return s;
}

void ResetMemory(catalogue::RememberedChoices& memory, const MachineSwitches& sw)
{
    // Clamps before narrowing, because a bare cast wraps: 300 would become 44 and -1 would become
    // 255, where this gives 255 and 0.
    const auto byte = [](int v) { return static_cast<quint8>(std::clamp(v, 0, 255)); };
    memory.fill(0);
    // Needed after the fill, since RestoreChoices does not accept 0 for the servo-motor.
    memory[slot::Servo] = 1;
    memory[slot::Antifreeze] = byte(sw.antifreezePreset);
    memory[slot::Climate] = byte(sw.climatePreset);
    memory[slot::Duct] = byte(sw.ductPreset);
}

void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c)
{
    // Built once, on the first call. Positions not set here keep the defaults of SlotLayout, and
    // these must agree with the slot constants that RestoreChoices reads.
    static const catalogue::SlotLayout layout = [] {
        catalogue::SlotLayout l;
        l.climate = slot::Climate;
        l.fireBypass = slot::FireBypass;
        l.servo = slot::Servo;
        return l;
    }();
    catalogue::StoreChoices(memory, c, layout);
}

Choices RestoreChoices(const catalogue::RememberedChoices& m, const Choices& start, const RestoreContext& ctx)
{
    using catalogue::RestoredItem;
    const MachineSwitches& sw = ctx.switches;
    // Fields without a slot, such as the insulation, keep the value from `start`.
    Choices c = start;
    const auto any = [](int) { return true; };
    const auto group = [&m, &any](int s, int count, int fallback) { return RestoredItem(m[s], count, any, fallback); };
    const bool offers230 = PostHeating230Offered(ctx.model, ctx.dusano);
    c.orientation = group(slot::Orientation, 2, 0);
    // The 230 V pre-heater is not offered.
    c.antifreeze = RestoredItem(m[slot::Antifreeze], 5, [](int it) { return it != 2; }, sw.antifreezePreset);
    c.mounting = group(slot::Mounting, 2, 0);
    // Fallback for the four openings when a remembered item is refused: item 4 on small sizes,
    // item 0 on the others.
    const int portFallback = SmallGroup(ctx.model) ? 4 : 0;
    for (int i = 0; i < 4; ++i)
        c.openings[i] = RestoredItem(m[slot::FirstOpening + i], 8, any, portFallback);
    c.climate = group(slot::Climate, 2, sw.climatePreset);
    c.postHeating = RestoredItem(m[slot::PostHeating], 4, [&](int it) { return it != 3 || offers230; }, 0);
    // Needs the climate restored above: with climate 1 a remembered item 1 falls back to 0, the
    // same exclusion as in the click functions.
    c.fanControl = RestoredItem(m[slot::FanControl], 2, [&](int it) { return it == 0 || c.climate != 1; }, 0);
    // A hidden panel clears the choice, so a kit remembered earlier cannot stay in the unit
    // unseen.
    if (sw.mountingKitVisible)
        c.mountingKit = m[slot::MountingKit] != 0;
    else
        c.mountingKit = false;
    c.coilBox = m[slot::CoilBox] != 0;
    // Item 0 is refused, so a freshly reset memory, whose slot is 0, gives application 1.
    c.coilApplication = RestoredItem(m[slot::CoilApplication], 7, [](int it) { return it != 0; }, 1);
    c.valveKit = group(slot::ValveKit, 3, 0);
    c.coilMounting = group(slot::CoilMounting, 2, 0);
    const bool dusano = ctx.dusano;
    const auto ductEnabled = [&sw, dusano](int it) {
        return it == 0 || (!dusano && (it == 1 ? sw.ductSlipClamps : sw.ductFrame));
    };
    // The preset itself may be switched off: preset 2 with ductFrame false falls back to item 0,
    // which is enabled in each case.
    c.duct = RestoredItem(m[slot::Duct], 3, ductEnabled, ductEnabled(sw.ductPreset) ? sw.ductPreset : 0);
    // A box side remembered on another model (MS on a size with round
    // connections) takes the plain side, as the openings do.
    const bool small = SmallGroup(ctx.model);
    // The test receives `c` as restored so far, so moving the side calls ahead of other choices
    // can change which items pass.
    const auto side = [&](int s, bool left) {
        return RestoredItem(m[s], 6, [&](int it) { return catalogue::BoxSideItemEnabled(left, it, small, c); }, 0);
    };
    c.coilLeft = side(slot::CoilLeft, true);
    c.coilRight = side(slot::CoilRight, false);
    const auto fanEnabled = [&ctx](int it) { return it == 0 ? ctx.fanZA : ctx.fanOther && !ctx.dusano; };
    c.fan = RestoredItem(m[slot::Fan], 2, fanEnabled, ctx.fanZA ? 0 : 1);
    // Must come after the antifreeze, which decides whether OVQV18 may have a pre-filter.
    if (PrefilterOffered(ctx.model, c.antifreeze))
        c.prefilter = m[slot::Prefilter] != 0;
    else
        c.prefilter = false;
    c.filterKind = group(slot::FilterKind, 2, 1);
    c.filterLeft = side(slot::FilterLeft, true);
    c.filterRight = side(slot::FilterRight, false);
    if (sw.fireBypassVisible)
        c.fireBypass = m[slot::FireBypass] != 0;
    else
        c.fireBypass = false;
    c.servo = RestoredItem(m[slot::Servo], 3, [](int it) { return it != 0; }, 1);
    return c;
}

}  // namespace plate

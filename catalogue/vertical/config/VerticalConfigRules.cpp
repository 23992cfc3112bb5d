/*
 * Answers the configuration window's questions for the vertical unit, mostly by handing them to
 * free functions and adding what only the window's state or the settings can tell. Activate turns
 * remembered or preset choices into the model's choices and available items; the later hooks then
 * keep the post-heating items in step with the antifreeze and the coil box. The component
 * calculation runs through one lazily built object whose inputs are refreshed from the state and
 * settings at each access, and whose records the body hints read afterwards.
 */
#include "catalogue/vertical/config/VerticalConfigRules.h"

#include "catalogue/kit/rules/CatalogueOptions.h"
#include "catalogue/plate/config/PlateRules.h"
#include "catalogue/plate/config/PlateTexts.h"
#include "catalogue/vertical/config/VerticalMemory.h"
#include "catalogue/vertical/config/VerticalModels.h"
#include "catalogue/vertical/config/VerticalPrices.h"
#include "catalogue/vertical/config/VerticalRules.h"
#include "catalogue/vertical/config/VerticalTexts.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

#include <algorithm>

namespace vertical {

using catalogue::AAF;
using catalogue::AAV;
using catalogue::PAF;
using catalogue::PAV;

catalogue::TopStripLayout TopStrip(const QString& model)
{
    const SchemaLayout s = SchemaLayoutFor(model);
    // The end, gap and centre pieces between the port pictures, by size.
    const QString prefix = SmallSize(model) ? "05_" : "12_";
    const QString end = prefix + "1_PE.wmf", gap = prefix + "3_PE.wmf", centre = prefix + "5_PE.wmf";
    catalogue::TopStripLayout strip;
    // The third field ties a picture to its port; -1 marks the filler pieces, which carry a fixed
    // file, while the port pictures leave the file empty.
    strip.pictures = {
        {"Image1g", s.image1, -1, end},   {"Image2g", s.image2, AAF, {}},  {"Image3g", s.image3, -1, gap},
        {"Image4g", s.image4(), PAV, {}}, {"Image5", s.image5, -1, centre}, {"Image4d", s.image4(), AAV, {}},
        {"Image3d", s.image3, -1, gap},   {"Image2d", s.image2, PAF, {}},  {"Image1d", s.image1, -1, end},
    };
    // The strip fills the drawing panel above the unit's panel: 56 pixels
    // on sizes 05 and 08, 49 on the others.
    strip.height = s.panelHeight - s.unitHeight;
    strip.bodyWidth = s.StripWidth();
    strip.bodyHeight = s.unitHeight;
    return strip;
}

QStringList AntifreezeCaptions(const catalogue::Txt& txt)
{
    // The bracket opened here is closed by each voltage in the list. The list order is the
    // numbering of `Choices::antifreeze`, since Prix picks the caption by that index.
    const QString preHeater = txt("txt0534") + " (" + txt("txt0532");
    return {txt("txt0810"), preHeater + " 400V)", preHeater + " 230V)", txt("txt0795"), txt("txt0796")};
}

QStringList PostHeatingCaptions(const catalogue::Txt& txt)
{
    const QString water = txt("txt0619"), electric = txt("txt0620");
    return {txt("txt0519"), water + " (3r)", water + " (4r)", electric + " (400V)", electric + " (230V)"};
}

bool PostHeatingAfterCoilBox(bool heats, int antifreeze, bool dusano, std::vector<bool>& items, int& postHeating)
{
    // Entries already present keep their values; only added ones start as true.
    items.resize(5, true);
    if (heats) {
        // Item 0, no post-heater, stays as it is, so a choice is left. With postHeating 3 the
        // choice falls to 0 and the result is true; with 0 already chosen nothing is withdrawn and
        // the result is false.
        std::fill(items.begin() + 1, items.end(), false);
        const bool withdrawn = postHeating != 0;
        postHeating = 0;
        return withdrawn;
    }
    // The choice is noted first because AdjustPostHeating works on it in place; comparing
    // afterwards shows whether it was changed.
    const int before = postHeating;
    // An earlier call with a heating coil may have cleared the two water items, so they are
    // switched on again before the antifreeze rules are applied. Items 3 and 4 go into the call as
    // they stand.
    items[1] = items[2] = true;
    AdjustPostHeating(antifreeze, dusano, items, postHeating);
    return before != postHeating;
}

// Both objects are held by reference: they must outlive the rules, and changes made to them are
// seen at the next call.
VerticalRules::VerticalRules(TDM1& dm, catalogue::CatalogueState& state) : dm_(dm), state_(state) {}

VerticalRules::~VerticalRules() = default;

// Worked out at each call, without regard to case, so a change of the icon name takes effect at
// once.
bool VerticalRules::Dusano() const { return dm_.IconName.toUpper() == "DUSANO.ICO"; }

catalogue::WindowFeatures VerticalRules::Features() const
{
    catalogue::WindowFeatures f;
    f.climate = true;
    f.picture = catalogue::PictureLayout::TopStrip;
    f.unitMounting = false;
    f.silencer = true;
    f.fanControl = true;
    f.certificateInEveryLanguage = true;
    return f;
}

// The qualifier is needed: inside the class the plain name finds this member first, and the call
// would recurse without end. The same holds for the forwards of the same name and arguments below.
int VerticalRules::SizeBase(const QString& model) const { return vertical::SizeBase(model); }

int VerticalRules::CoilBoxCentreNumber(const QString& model, const Choices& c) const
{
    return vertical::CoilCentreDrawing(model, c);
}

int VerticalRules::CoilBoxSideNumber(const QString& model, bool left, int item) const
{
    return vertical::CoilSideDrawing(model, left, item);
}

bool VerticalRules::SmallGroup(const QString& model) const { return SmallSize(model); }

QString VerticalRules::FanCode(const QString&, int fanItem) const { return fanItem == 0 ? "ZA" : "VMG"; }

QString VerticalRules::OptionListSize(const QString& model) const { return vertical::OptionListSize(model); }

int VerticalRules::UnitDrawing(const QString& model, const Choices& c) const { return vertical::UnitDrawing(model, c); }

int VerticalRules::OpeningDrawing(const QString& model, Opening opening, const Choices& c) const
{
    return PortDrawing(model, opening, c);
}

catalogue::GroupItems VerticalRules::OpeningItems(Opening opening, const QString& model, const Choices& c,
                                                  const catalogue::Txt& txt) const
{
    static const char* const kSlipClamps[] = {"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER"};
    static const char* const kFrame[] = {"", "MS30", "CT", "CT/MS30", "ER"};
    static const char* const kStandard[] = {"", "MS", "CT", "CT/MS", "ER"};
    // Duct 1 takes the slip-clamp captions, 2 the frame ones and any other value the standard
    // ones; item 3 reads "CT/SC" neighbours accordingly, for example "CT/MS30" with duct 2.
    const char* const* captions = c.duct == 1 ? kSlipClamps : c.duct == 2 ? kFrame : kStandard;
    const std::array<bool, 5> offered = PortItems(model);
    catalogue::GroupItems items;
    for (int i = 0; i < 8; ++i) {
        catalogue::ItemState& item = items[i];
        // The group has eight slots but the caption and offer tables hold five entries, so the
        // spare slots must be hidden before either table is indexed.
        if (i >= 5) {
            item.enabled = item.visible = false;
            continue;
        }
        // Item 0 has no caption of its own except with slip clamps, where "SC" is itself an
        // accessory; otherwise it shows the translated text.
        item.caption = i == 0 && c.duct != 1 ? txt("txt0519") : QString::fromLatin1(captions[i]);
        item.enabled = offered[i];
        item.hint = OpeningHint(opening, i, c, txt);
    }
    return items;
}

catalogue::BoxSideGroupItems VerticalRules::BoxSideItems(bool, const QString& model, const Choices& c,
                                                         const catalogue::Txt& txt) const
{
    static const char* const kCaptions[] = {"", "MS", "MS30", "SC", "ER"};
    const std::array<bool, 5> offered = CoilSideItems(model, c.duct);
    catalogue::BoxSideGroupItems items;
    for (int i = 0; i < 6; ++i) {
        // The sixth slot is unused here and is left out before the five-entry tables are read. The
        // side argument is ignored, so left and right get the same items.
        if (i == 5) {
            items[i].enabled = items[i].visible = false;
            continue;
        }
        items[i].caption = i == 0 ? txt("txt0519") : QString::fromLatin1(kCaptions[i]);
        items[i].enabled = offered[i];
        items[i].hint = BoxSideHint(i, c, txt);
    }
    return items;
}

QString VerticalRules::OpeningCaptionKey(Opening group, int orientation) const
{
    return plate::PortCaptionKey(group, orientation);
}

QString VerticalRules::OpeningHint(Opening, int item, const Choices& c, const catalogue::Txt& txt) const
{
    return PortAccessoryText(item, c, txt, true);
}

QString VerticalRules::BoxSideHint(int item, const Choices& c, const catalogue::Txt& txt) const
{
    return BoxSideText(item, c, txt);
}

HubSender VerticalRules::HubSenderFor(HubSender sender, const Choices& c) const
{
    if (sender != HubSender::Antifreeze || c.antifreeze != 4)
        return sender;
    // The by-pass changes the air the coils see: their results go.
    const int app = c.coilApplication;
    // The coil box is asked first, so it wins over a water post-heater: application 3 with
    // postHeating 1 gives CoilBox, while application 2 with postHeating 1 goes on to PostHeating.
    if (c.coilBox && (app == 0 || app == 1 || app == 3 || app == 5 || app == 6))
        return HubSender::CoilBox;
    if (c.postHeating == 1 || c.postHeating == 2)
        return HubSender::PostHeating;
    return sender;
}

void VerticalRules::AfterAntifreeze(const QString&, ConfigModel& m) const
{
    AdjustPostHeating(m.choices.antifreeze, Dusano(), m.available.postHeating, m.choices.postHeating);
}

void VerticalRules::CoilBoxOff(const QString&, ConfigModel& m) const
{
    int postHeating = m.choices.postHeating;
    // A box that is off heats nothing, hence `false`, which brings the water items back. The
    // returned flag is dropped because this hook has no result to pass it on.
    PostHeatingAfterCoilBox(false, m.choices.antifreeze, Dusano(), m.available.postHeating, postHeating);
    m.choices.postHeating = postHeating;
}

bool VerticalRules::LeaveCoilBox(const QString&, ConfigModel& m) const
{
    // Applications 5 and 6 heat with the box's second coil, the others with
    // its first.
    const int app = m.choices.coilApplication;
    // Indexes 1 and 2 are the box's coils; index 0 is the water post-heater, whose air pressure
    // drop Components() reads.
    const Mybatterie& first = state_.coils[1];
    const Mybatterie& second = state_.coils[2];
    // For the second coil any application text counts as heating, while the first must say
    // "HEATING" or "CONDENSING", as it can hold other applications.
    const bool heats = app == 5 || app == 6
                           ? !second.NVapplication.isEmpty()
                           : first.NVapplication == "HEATING" || first.NVapplication == "CONDENSING";
    return PostHeatingAfterCoilBox(heats, m.choices.antifreeze, Dusano(), m.available.postHeating,
                                   m.choices.postHeating);
}

void VerticalRules::ClimateClick(ConfigModel& m) const { plate::ClimateClick(m.choices, m.available); }

void VerticalRules::FanControlClick(ConfigModel& m) const { plate::FanControlClick(m.choices, m.available); }

QString VerticalRules::PortsHeightLabel(const QString& model, const std::array<float, 4>& heights) const
{
    return num::FloatToStrF(PortsHeight(model, heights), num::FloatFormat::Fixed, 6, 0) + " mm";
}

catalogue::BoxDrawingLayout CoilBoxPanel(const QString& model)
{
    const bool smallest = model == "OVQVu05" || model == "OVQVu08";
    const bool largest = model == "OVQVu14" || model == "OVQVu18";
    // Sizes 05 and 08 get 500 by 212, sizes 14 and 18 get 600 by 262, and every other code gets
    // 600 by 212.
    const QRect drawing = smallest ? QRect(259, 250, 500, 212) : QRect(209, 250, 600, largest ? 262 : 212);
    return {drawing, 100, smallest ? 2.788 : 3.088};
}

catalogue::BoxDrawingLayout VerticalRules::BoxDrawing(const QString& model) const { return CoilBoxPanel(model); }

int VerticalRules::BodyZone(const QString& model, const Choices& c, int x, int y) const
{
    return vertical::BodyZone(model, c, x, y);
}

QString VerticalRules::BodyHint(int zone, const Choices& c, const catalogue::Txt& txt, catalogue::ComponentIssues&)
{
    // The filter classes are those of the last computation of the paths:
    // empty until the strip was clicked.
    return vertical::BodyHint(zone, c, txt, [this](const QString& code) -> const MySING& {
        // Components() refreshes the inputs but computes nothing, so the record stays as last
        // filled. The written return type keeps this a reference; a deduced one would copy the
        // record.
        return Components().Record(code);
    });
}

void ReadAirData(const TDM1& dm, VerticalComponents& c)
{
    c.program = dm.Profile().ProgramColumn();
    // The outdoor air as the start window keeps it; a damaged value reads
    // as the start window's default.
    const platform::SettingsStore user = platform::SettingsStore::User();
    const QString initial = dm.Profile().Section("InitialValues");
    // The default stands twice, as text for a missing entry and as a number for text that does not
    // parse; the two must agree.
    c.outdoorT = num::StrToFloatDef(user.ReadString(initial, "Temppulsion", "-10"), -10);
    c.outdoorRH = num::StrToFloatDef(user.ReadString(initial, "HRpulsion", "90"), 90);
    c.antifreezeLimit =
        num::StrToFloatDef(user.ReadString(dm.Profile().Section("DefaultValues"), "TAntifreeze", "1"), 1);
}

QString ExtractTemperature(const TDM1& dm)
{
    return platform::SettingsStore::User().ReadString(dm.Profile().Section("InitialValues"), "Tempextraction", "22");
}

VerticalComponents& VerticalRules::Components()
{
    // Built on first use and then kept. It works on the data module's own SingTab by reference, so
    // the results are visible there too.
    if (!components_)
        components_ = std::make_unique<VerticalComponents>(dm_.SharedDb(), dm_.SingTab);
    VerticalComponents& c = *components_;
    // Everything from here on is set again at each call, so a new model, flow or setting is picked
    // up without rebuilding the object.
    ReadAirData(dm_, c);
    c.model = state_.modelCode;
    c.supplyFlow = static_cast<float>(state_.supplyFlow);
    c.extractFlow = static_cast<float>(state_.extractFlow);
    c.coilAirPressureDrop = state_.coils[0].NVPDCAir;
    return c;
}

catalogue::ComponentIssues VerticalRules::CalculPaths(const Choices& c)
{
    // Two statements fix the order of the calls; as operands of one `+` they could run either way
    // round. Only the issues are returned, while the records stay filled for BodyHint.
    const PathResult extract = Components().CalculPDCAirVicie(c, false);
    const PathResult supply = Components().CalculPDCAirNeuf(c, false);
    return extract.issues + supply.issues;
}

offer::PriceGrid VerticalRules::Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                     const offer::PriceSettings& settings, const catalogue::Txt& txt) const
{
    // The lambda captures the choices and texts by reference, so it is valid only while this call
    // runs.
    const Describe describe = [&c, &txt, this](const ArticleCall& call) {
        static const std::array<std::pair<Part, Opening>, 4> kPorts{
            {{Part::PAV, PAV}, {Part::AAF, AAF}, {Part::AAV, AAV}, {Part::PAF, PAF}}};
        QString caption;
        // A part that is not one of the four ports leaves the caption empty.
        for (const auto& [part, port] : kPorts)
            if (call.part == part)
                caption = txt(OpeningCaptionKey(port, c.orientation));
        return UnitDescription(call, c, txt, caption);
    };
    // The heater lines name the group and its choice, the silencer line the
    // silencer box.
    const QString post = txt("txt0533") + "(" + PostHeatingCaptions(txt).value(c.postHeating) + ")";
    // value() gives an empty text for an index outside the list, so an unknown choice yields empty
    // brackets rather than a failed access.
    const QString antifreeze = txt("txt0794") + "(" + vertical::AntifreezeCaptions(txt).value(c.antifreeze) + ")";
    return vertical::Prix(rows, model, c, settings, describe, PriceMarkers(post, antifreeze, txt("txt0912")));
}

offer::PriceGrid VerticalRules::PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                       const offer::PriceSettings& settings, const catalogue::Txt& txt) const
{
    const QString application = catalogue::CoilApplicationCaption(c.coilApplication, txt);
    return vertical::PrixBA(rows, model, c, settings, [&](const BoxCall& call) {
        return BoxDescription(call, c, txt, txt("txt0667"), application);
    });
}

offer::PriceGrid VerticalRules::PrixGF(const QVector<offer::PriceRow>&, const QString&, const Choices&,
                                       const offer::PriceSettings& settings, const catalogue::Txt&) const
{
    offer::PriceGrid grid;
    // No article row is added, but the grid is still closed with the settings like any other.
    offer::CloseGrid(grid, settings);
    return grid;
}

QString VerticalRules::GetBarCode(const Choices& c, const catalogue::BarCodeInput& in) const
{
    // The braces fill the target by position, so these four values must keep their order.
    return vertical::GetBarCode(c, {in.enabled, in.firstArticle, in.documentationLanguage, in.flowLs});
}

catalogue::ConfigRules::Creation VerticalRules::Create(const TDM1&, ConfigModel& m) const
{
    // A missing or damaged machine value keeps its default.
    const QString key = QString(TDM1::GroupKey) + "\\" + dm_.Profile().seriesKey + "\\Customize";
    const plate::MachineSwitches sw =
        plate::ReadMachineSwitches([&key](const QString& name) { return TDM1::GetRegistryHKLMValue(key, name); });
    Creation shown{sw.mountingKitVisible, sw.climateVisible, false};
    // A hidden mounting kit must not stay chosen, as the user would have no control to clear it.
    if (!sw.mountingKitVisible)
        m.choices.mountingKit = false;
    m.choices.fireBypass = false;
    // The standard connection is offered whatever the switches say, so one duct item is left.
    m.available.duct = {true, sw.ductSlipClamps, sw.ductFrame};
    return shown;
}

void VerticalRules::Activate(catalogue::RememberedChoices& memory, bool remembered, ConfigModel& m,
                             const catalogue::ActivationContext& ctx) const
{
    const plate::MachineSwitches sw = plate::ReadMachineSwitches(ctx.customize);
    const bool dusano = Dusano();
    OpeningContext opening;
    opening.model = ctx.model;
    opening.antifreezePreset = sw.antifreezePreset;
    opening.climatePreset = sw.climatePreset;
    opening.ductPreset = sw.ductPreset;
    opening.ductSlipClamps = sw.ductSlipClamps;
    opening.ductFrame = sw.ductFrame;
    opening.mountingKitOffered = ctx.mountingKitOffered;
    opening.dusano = dusano;
    opening.fanZA = ctx.fanZA;
    opening.fanOther = ctx.fanOther;
    // Without remembered choices the memory is first filled from the presets, so both cases go
    // through the same RestoreChoices.
    if (!remembered)
        ResetMemory(memory, opening);
    const Choices restored = RestoreChoices(memory, opening);
    // The choices the vertical unit does not have keep the window's.
    Choices& c = m.choices;
    // `c` refers to the window's own choices, so the copy must be taken before the restored ones
    // overwrite them.
    const Choices kept = c;
    c = restored;
    c.rotor = kept.rotor;
    c.insulation = kept.insulation;
    c.fireBypass = false;
    c.mounting = 0;
    catalogue::Availability& a = m.available;
    // The 230 V heaters are not offered at an opening; the partner takes the
    // slip clamps and frames away.
    a.antifreeze = {true, true, false, true, true};
    a.duct = {true, !dusano && sw.ductSlipClamps, !dusano && sw.ductFrame};
    AdjustPostHeating(c.antifreeze, dusano, a.postHeating, c.postHeating);
    // This comes after AdjustPostHeating, which works on the same list and could otherwise undo
    // it. A remembered 230 V post-heater (4) becomes the 400 V one (3).
    a.postHeating[4] = false;
    if (c.postHeating == 4)
        c.postHeating = 3;
    // Climate 1 and fan control 1 exclude each other, so each withdraws the other's item 1.
    a.fanControl = {true, c.climate != 1};
    a.climate = {true, c.fanControl != 1};
    if (c.climate == 1)
        c.fanControl = 0;
}

void VerticalRules::StoreChoices(catalogue::RememberedChoices& memory, const Choices& c) const
{
    vertical::StoreChoices(memory, c);
}

}  // namespace vertical

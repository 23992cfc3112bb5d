/*
 * Answers the shared configuration window's questions for the plate unit. Most methods pass the
 * call on to functions of the plate namespace or the catalogue kit and add what those cannot know:
 * the size group, the partner installation and the machine switches. State stays with the caller,
 * in the ConfigModel handed in, while the rules read the data module anew when asked. Activate
 * carries the strictest order: switches and memory first, then the restored choices, then the
 * availability that depends on them. The price methods pair each article with a description of the
 * choice behind it.
 */
#include "catalogue/plate/MainWindow.h"

#include "catalogue/kit/rules/OpeningItems.h"
#include "catalogue/plate/config/PlateTexts.h"

namespace plate {

// Compared in upper case, so the spelling of the icon name in the data module does not matter.
bool PlateRules::Dusano() const { return dm_.IconName.toUpper() == "DUSANO.ICO"; }

MachineSwitches PlateRules::Switches() const
{
    // The key follows the series of the current profile. The switches are read at each call and
    // not cached here.
    const QString key = QString(TDM1::GroupKey) + "\\" + dm_.Profile().seriesKey + "\\Customize";
    return ReadMachineSwitches([&key](const QString& name) { return TDM1::GetRegistryHKLMValue(key, name); });
}

QStringList PlateRules::AntifreezeCaptions(const catalogue::Txt& txt) const
{
    const QString preHeater = txt("txt0534") + " " + txt("txt0532");
    // The position is the item number: Prix looks the caption up by c.antifreeze, and Activate
    // withdraws index 2, the 3x230V pre-heater. The count has to agree with AntifreezeItems().
    return {txt("txt0810"), preHeater + " 3x400V", preHeater + " 3x230V", txt("txt0795"), txt("txt0796")};
}

// The items of the port and box-side groups follow the catalogue windows'
// rules by size group; the round connection of a lower port is named as
// its drawing and its price line name it, "SR".
catalogue::GroupItems PlateRules::OpeningItems(Opening opening, const QString& model, const Choices& c,
                                               const catalogue::Txt& txt) const
{
    catalogue::GroupItems items = catalogue::OpeningItemsBySize(opening, plate::SmallGroup(model), c, txt);
    // Only the caption changes; enabling, visibility and hint stay as the kit set them. The "ECAc"
    // of a locked opening is on item 7 and is not touched.
    if (plate::LowerOpening(opening))
        items[4].caption = "SR";
    return items;
}

catalogue::BoxSideGroupItems PlateRules::BoxSideItems(bool leftSide, const QString& model, const Choices& c,
                                                      const catalogue::Txt& txt) const
{
    return catalogue::BoxSideItemsBySize(leftSide, plate::SmallGroup(model), c, txt);
}

// The namespace is needed: the bare name would find this method again and recurse without end.
void PlateRules::ApplyOpeningRules(Choices& c) const { catalogue::ApplyOpeningRules(c); }

QString PlateRules::OpeningCaptionKey(Opening group, int orientation) const
{
    return PortCaptionKey(group, orientation);
}

QString PlateRules::OpeningHint(Opening opening, int item, const Choices& c, const catalogue::Txt& txt) const
{
    return PortItemHint(opening, item, c, txt);
}

QString PlateRules::BoxSideHint(int item, const Choices& c, const catalogue::Txt& txt) const
{
    return plate::BoxSideHint(item, c.duct, txt);
}

std::array<QString, 2> PlateRules::SideViewNameKeys(const Choices& c, const QString& gd) const
{
    return plate::SideViewNameKeys(c, gd);
}

void PlateRules::AfterAntifreeze(const QString& model, catalogue::ConfigModel& m) const
{
    PostHeatingAfterAntifreeze(model, Dusano(), m.choices, m.available);
}

void PlateRules::CoilBoxOff(const QString& model, catalogue::ConfigModel& m) const
{
    // Works on the caller's list in place and needs at least four entries, since the indexes are
    // not checked. Items 1 and 2 become available in any case, item 3 only where the 230 V
    // post-heater is offered for this model and installation.
    std::vector<bool>& post = m.available.postHeating;
    post[1] = post[2] = true;
    post[3] = PostHeating230Offered(model, Dusano());
}

bool PlateRules::LeaveCoilBox(const QString& model, catalogue::ConfigModel& m) const
{
    // The choice is saved first because the next call may replace it. The result tells the caller
    // only about the chosen item; a change in availability alone returns false.
    const int before = m.choices.postHeating;
    PostHeatingAfterCoilBox(model, Dusano(), m.choices, m.available);
    return before != m.choices.postHeating;
}

int PlateRules::BodyZone(const QString& model, const Choices& c, int x, int y) const
{
    return UnitZone(model, c, x, y);
}

QString PlateRules::BodyHint(int zone, const Choices& c, const catalogue::Txt& txt, catalogue::ComponentIssues&)
{
    return UnitZoneHint(zone, c, txt);
}

offer::PriceGrid PlateRules::Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                  const offer::PriceSettings& settings, const catalogue::Txt& txt) const
{
    // This table and kPorts are both indexed by the article's part number, so they must keep the
    // order of that enumeration. A new part needs an entry in each, or the lookup reads past the
    // end.
    static const Described kDescribed[] = {Described::Other,      Described::Port,        Described::Port,
                                           Described::Port,       Described::Port,        Described::FanControl,
                                           Described::Climate,    Described::FireBypass,  Described::Other,
                                           Described::MountingKit, Described::Mounting};
    // Only parts 1 to 4 are ports, in the order AAF, PAV, PAF, AAV. The PAV entries of the other
    // parts merely fill the table.
    static const Opening kPorts[] = {PAV, AAF, PAV, PAF, AAV, PAV, PAV, PAV, PAV, PAV, PAV};
    // Captures the choices and the translator by reference, so it may be used only while this call
    // runs.
    const Describe describe = [&c, &txt](const ArticleCall& call) {
        const int part = static_cast<int>(call.part);
        return GetDescription(kDescribed[part], kPorts[part], call.idx, c, txt);
    };
    // The heater lines of the body name the chosen pre- or post-heater.
    const QString antifreeze = AntifreezeCaptions(txt).value(c.antifreeze);
    const QString post = catalogue::PostHeatingCaption(c.postHeating, txt);
    // KW_IN and KW_OUT follow the current choices, whereas IBA takes the caption of post-heating
    // item 1 whatever is chosen.
    return plate::Prix(rows, model, c, settings, describe,
                       {{"KW_IN", antifreeze}, {"KW_OUT", post}, {"IBA", catalogue::PostHeatingCaption(1, txt)}});
}

namespace {

// A box's grid: its lines with the descriptions of their choices.
offer::PriceGrid BoxGrid(const QVector<offer::PriceRow>& rows, const QVector<catalogue::BoxArticle>& lines,
                         Described centre, const QString& boxCaption, const QString& centreText, const Choices& c,
                         const offer::PriceSettings& settings, const catalogue::Txt& txt)
{
    offer::PriceGrid grid;
    for (const catalogue::BoxArticle& a : lines) {
        // Centre, roof and valve kit are named one by one; a line of another kind is described as
        // a box side. The centre differs between the boxes, so the caller supplies it.
        const Described what = a.line == catalogue::BoxLine::Centre     ? centre
                               : a.line == catalogue::BoxLine::Roof     ? Described::Mounting
                               : a.line == catalogue::BoxLine::ValveKit ? Described::ValveKit
                                                                        : Described::BoxSide;
        // PAV is a placeholder here, as a box line belongs to no opening.
        catalogue::DetailPrix(rows, a.number, settings, grid.lines,
                              GetDescription(what, PAV, a.idx, c, txt, boxCaption, centreText));
    }
    // The grid is closed once, after its lines have been added.
    offer::CloseGrid(grid, settings);
    return grid;
}

}  // namespace

offer::PriceGrid PlateRules::PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                    const offer::PriceSettings& settings, const catalogue::Txt& txt) const
{
    // The centre line carries the caption of the chosen coil application, which the filter box
    // leaves empty.
    return BoxGrid(rows, CoilBoxArticles(model, c), Described::CoilApplication, txt("txt0667"),
                   catalogue::CoilApplicationCaption(c.coilApplication, txt), c, settings, txt);
}

offer::PriceGrid PlateRules::PrixGF(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                    const offer::PriceSettings& settings, const catalogue::Txt& txt) const
{
    const QVector<catalogue::BoxArticle> lines = catalogue::FilterBoxArticles(
        plate::SizeBase(model), {c.filterKind, c.filterLeft, c.filterRight, c.filterMounting, 0});
    return BoxGrid(rows, lines, Described::FilterKind, txt("txt0887"), {}, c, settings, txt);
}

catalogue::ConfigRules::Creation PlateRules::Create(const TDM1&, catalogue::ConfigModel& m) const
{
    // A missing or damaged machine value keeps its default.
    const MachineSwitches sw = Switches();
    Creation shown{sw.mountingKitVisible, sw.climateVisible, sw.fireBypassVisible};
    // A choice whose item is hidden is cleared, since otherwise it would stay selected with
    // nothing on show to undo it.
    if (!sw.mountingKitVisible)
        m.choices.mountingKit = false;
    if (!sw.fireBypassVisible)
        m.choices.fireBypass = false;
    // Index 0 is available in any case; 1 and 2, slip clamps and frame, depend on their switches.
    m.available.duct = {true, sw.ductSlipClamps, sw.ductFrame};
    return shown;
}

void PlateRules::Activate(catalogue::RememberedChoices& memory, bool remembered, catalogue::ConfigModel& m,
                          const catalogue::ActivationContext& ctx) const
{
    // The switches come through the reader in the context, not through Switches().
    const MachineSwitches sw = ReadMachineSwitches(ctx.customize);
    const bool dusano = Dusano();
    catalogue::Availability& a = m.available;
    // The 230 V pre-heater is not offered; the partner takes the slip clamps
    // and frames away.
    a.antifreeze[2] = false;
    a.duct = {true, !dusano && sw.ductSlipClamps, !dusano && sw.ductFrame};
    // Without remembered choices the memory is reset before RestoreChoices reads it, so a first
    // start and a later one take the same path.
    if (!remembered)
        ResetMemory(memory, sw);
    RestoreContext restore;
    restore.model = ctx.model;
    restore.switches = sw;
    restore.dusano = dusano;
    restore.fanZA = ctx.fanZA;
    restore.fanOther = ctx.fanOther;
    m.choices = RestoreChoices(memory, m.choices, restore);
    // A port whose remembered item the size group does not offer takes the
    // group's fallback, as the items stand after their relabelling.
    const bool small = plate::SmallGroup(ctx.model);
    // Runs after the restore because enabling depends on the restored orientation and box sides as
    // well as the size. An unlocked opening of a small model remembered on item 1 goes to 4, and
    // one of a large model remembered on 4 goes to 0.
    for (int o = 0; o < 4; ++o)
        if (!catalogue::OpeningItemEnabledBySize(static_cast<Opening>(o), m.choices.openings[o], small, m.choices))
            m.choices.openings[o] = small ? 4 : 0;
    // The restored choices set the items of the groups they act on.
    PostHeatingAfterAntifreeze(ctx.model, dusano, m.choices, a);
    // Item 1 of fan control and item 1 of climate exclude each other: choosing either makes the
    // other unavailable, while item 0 of both stays open.
    a.fanControl = {true, m.choices.climate != 1};
    a.climate = {true, m.choices.fanControl != 1};
    // Uses the restored antifreeze choice, so it cannot move ahead of RestoreChoices.
    a.prefilter = plate::PrefilterOffered(ctx.model, m.choices.antifreeze);
}

}  // namespace plate

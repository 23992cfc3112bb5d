/*
 * Links a rotary unit's choices to the component table SingTab and to the pressure-drop
 * calculation. Activate restores the remembered choices, then applies the coil box's limit on
 * post-heating through LeaveCoilBox. BodyHint reads filter classes from SingTab and runs
 * CalculPaths first when they are absent. The calculations go through one RotaryComponents object,
 * which Components creates at first use and refreshes from the shared state at each call.
 */
#include "catalogue/rotary/MainWindow.h"

#include "framework/units/Clearing.h"

#include <algorithm>

namespace rotary {

QString RotaryRules::FilterBoxClass() const { return dm_.SingTab[SingPosition("extFILTREpul")].txt2; }

void RotaryRules::FilterBoxOff() { units::InitSingul(dm_.SingTab[SingPosition("extFILTREpul")]); }

// Item 0, no post-heating, stays selectable. The stored flag of item 1 stands for the whole group,
// and item 3 also needs a model that offers 230 V. `available.postHeating` must hold at least two
// entries.
std::vector<bool> RotaryRules::PostHeatingItems(const QString& model, const ConfigModel& m) const
{
    // The post-heating items are withdrawn together while the coil box's
    // application leaves no heating after it.
    const bool offered = m.available.postHeating[1];
    return {true, offered, offered, offered && PostHeating230Offered(model)};
}

// Makes the items available again but doesn't bring back a post-heating that LeaveCoilBox has
// dropped.
void RotaryRules::CoilBoxOff(const QString&, ConfigModel& m) const { m.available.postHeating.assign(catalogue::kPostHeatingItems, true); }

// Returns true just when a chosen post-heating had to be dropped, so the caller can tell that the
// choices changed. With post-heating 2 and an application that allows none after it, the items
// become true, false, false, false, the choice becomes 0 and the result is true; had the choice
// been 0 already, the result would be false.
bool RotaryRules::LeaveCoilBox(const QString&, ConfigModel& m) const
{
    Choices& c = m.choices;
    const bool offered = catalogue::PostHeatingWithApplication(c.coilApplication);
    m.available.postHeating = {true, offered, offered, offered};
    if (offered || c.postHeating == 0)
        return false;
    c.postHeating = 0;
    return true;
}

QString RotaryRules::BodyHint(int zone, const Choices& c, const Txt& txt, catalogue::ComponentIssues& issues)
{
    // Gives the text of the first record with this code, or an empty text, which the test below
    // takes as not yet computed.
    const auto txt2 = [this](const QString& code) {
        for (const MySING& r : dm_.SingTab)
            if (r.sing == code)
                return r.txt2;
        return QString();
    };
    // The filter classes come from the components as last computed; when
    // nothing has computed them yet, they are computed now.
    if (zone == 2 || zone == 3 || zone == 6) {
        // The prefilter's class counts only when a prefilter is chosen; otherwise its empty text
        // would start a calculation at each hint.
        const bool computed = !txt2("FILTREpul").isEmpty() && !txt2("FILTREext").isEmpty() &&
                              (!c.prefilter || !txt2("preFILTREpul").isEmpty());
        if (!computed)
            issues += CalculPaths(c);
    }
    // The classes are looked up again here, after the possible calculation, so that the hint shows
    // the fresh values.
    const BodyHintContext ctx{txt2("FILTREpul"), txt2("preFILTREpul"), txt2("FILTREext")};
    return rotary::BodyHint(zone, c, ctx, txt);
}

// The exhaust side is calculated first and its issues lead the result; separate variables fix that
// order.
catalogue::ComponentIssues RotaryRules::CalculPaths(const Choices& c)
{
    const PathResult exhaust = CalculPDCAirVicie(c, false);
    const PathResult supply = CalculPDCAirNeuf(c, false);
    return exhaust.issues + supply.issues;
}

QString RotaryRules::GetBarCode(const Choices& c, const catalogue::BarCodeInput& in) const
{
    return rotary::GetBarCode(c, {in.enabled, in.firstArticle, in.documentationLanguage, in.flowLs});
}

void RotaryRules::Activate(catalogue::RememberedChoices& memory, bool remembered, ConfigModel& m,
                           const catalogue::ActivationContext& ctx) const
{
    // Presets: a missing or damaged value takes the form's own default.
    const int antifreezePreset = catalogue::PresetItem(ctx.customize("wwRadioGroup1.ItemIndex"), 1);
    const int ductPreset = catalogue::PresetItem(ctx.customize("wwRadioGroupDUCT.ItemIndex"), 1);
    // The reset has to precede Restore, which reads this memory. It receives the presets as read,
    // while Restore gets them capped: an antifreeze preset of 2 becomes 1 and a duct preset of 3
    // becomes 2.
    if (!remembered)
        ResetMemory(memory, antifreezePreset, ductPreset, Slots());
    RestoreContext restore;
    restore.model = ctx.model;
    restore.antifreezePreset = std::min(antifreezePreset, 1);
    restore.ductPreset = std::min(ductPreset, 2);
    restore.fanZA = ctx.fanZA;
    restore.fanOther = ctx.fanOther;
    restore.rotorPremium = ctx.rotorPremium;
    restore.mountingKitOffered = ctx.mountingKitOffered;
    m.choices = Restore(memory, m.choices, restore);
    // A restored coil box withdraws the post-heating as leaving its page
    // does: none behind an application that heats no more after it.
    if (m.choices.coilBox)
        LeaveCoilBox(ctx.model, m);
}

// The tables and the layout are bound once, at creation, but the program, model, flows and coil
// pressure drop are copied at each call. Fetch the object through here before each calculation,
// since a kept reference would work with old values.
RotaryComponents& RotaryRules::Components()
{
    if (!components_)
        components_ = std::make_unique<RotaryComponents>(dm_.SharedDb(), dm_.SingTab, state_.rotor.output, layout_);
    RotaryComponents& c = *components_;
    c.program = dm_.Profile().programColumn;
    c.model = state_.modelCode;
    c.supplyFlow = static_cast<float>(state_.supplyFlow);
    c.exhaustFlow = static_cast<float>(state_.extractFlow);
    c.coilAirPressureDrop = state_.coils[0].NVPDCAir;
    return c;
}

PathResult RotaryRules::CalculPDCAirNeuf(const Choices& c, bool PourLOT6)
{
    return Components().CalculPDCAirNeuf(c, PourLOT6);
}

PathResult RotaryRules::CalculPDCAirVicie(const Choices& c, bool PourLOT6)
{
    return Components().CalculPDCAirVicie(c, PourLOT6);
}

}  // namespace rotary

// The configuration window of the rotary catalogue program: the catalogue
// kit's window with the rotary unit's rules (rotor, drawing and article
// numbers, zones, prices, the pressure drops of the two air paths).
#pragma once

#include "catalogue/kit/ConfigWindow.h"
#include "catalogue/kit/SideView.h"
#include "catalogue/rotary/config/Components.h"
#include "catalogue/rotary/config/Prices.h"
#include "catalogue/rotary/config/Relabel.h"

#include <memory>

namespace rotary {

using catalogue::BoxPage;
using catalogue::ConfigModel;
using catalogue::TFrm_detail_Lateral;

// The rotary unit's answers to the shared configuration window; a series
// built like it gives its own component layout.
class RotaryRules : public catalogue::ConfigRules {
public:
    // The data module, the state and the layout are kept by reference, so they must outlive these
    // rules. RotaryLayout() returns a function-local static and meets that by itself; a series
    // that passes its own layout must keep it alive, not hand over a temporary.
    RotaryRules(TDM1& dm, catalogue::CatalogueState& state, const ComponentLayout& layout = RotaryLayout())
        : dm_(dm), state_(state), layout_(layout)
    {
    }

    catalogue::WindowFeatures Features() const override { return {.rotor = true, .climate = false}; }
    // The namespace is spelled out because the member hides the free function of the same name: an
    // unqualified call would find this method again and recurse without end. The same holds for
    // the other forwarders whose two names match.
    int SizeBase(const QString& model) const override { return rotary::SizeBase(model); }
    bool SmallGroup(const QString& model) const override { return SmallSize(model); }
    double OpeningScale(const QString& model) const override { return rotary::OpeningScale(model); }
    QString FanCode(const QString& model, int fanItem) const override { return rotary::FanCode(model, fanItem); }
    // For example OVWT05 (base 1000) with orientation 1, rotor 0, fan 1, no pre-filter and
    // post-heating 1 gives 1000 + 12 + 100 + 4 = 1116.
    int UnitDrawing(const QString& model, const Choices& c) const override { return rotary::UnitDrawing(model, c); }
    int OpeningDrawing(const QString& model, Opening opening, const Choices& c) const override
    {
        return rotary::OpeningDrawing(model, opening, c);
    }
    GroupItems OpeningItems(Opening opening, const QString& model, const Choices& c, const Txt& txt) const override
    {
        return rotary::OpeningItems(opening, model, c, txt);
    }
    catalogue::BoxSideGroupItems BoxSideItems(bool leftSide, const QString& model, const Choices& c,
                                              const Txt& txt) const override
    {
        return rotary::BoxSideItems(leftSide, model, c, txt);
    }
    // Changes the choices in place, unlike the forwarders around it, which take them const and
    // return a result.
    void ApplyOpeningRules(Choices& c) const override { rotary::ApplyOpeningRules(c); }
    QString OpeningCaptionKey(Opening group, int orientation) const override
    {
        return rotary::OpeningCaptionKey(group, orientation);
    }
    QString OpeningHint(Opening opening, int item, const Choices& c, const Txt& txt) const override
    {
        return rotary::OpeningHint(opening, item, c, txt);
    }
    QString BoxSideHint(int item, const Choices& c, const Txt& txt) const override
    {
        return rotary::BoxSideHint(item, c, txt);
    }
    QString FilterBoxClass() const override;
    std::vector<bool> PostHeatingItems(const QString& model, const ConfigModel& m) const override;
    // Const covers the rules object alone: the window's model comes in as a mutable reference and
    // can be changed here.
    void CoilBoxOff(const QString& model, ConfigModel& m) const override;
    bool LeaveCoilBox(const QString& model, ConfigModel& m) const override;
    int BodyZone(const QString& model, const Choices& c, int x, int y) const override
    {
        return rotary::BodyZone(model, c, x, y);
    }
    // BodyHint, CalculPaths and FilterBoxOff are the overrides that are not const, so a caller
    // needs a mutable rules object for them, and among the overrides they alone can call
    // Components().
    QString BodyHint(int zone, const Choices& c, const Txt& txt, catalogue::ComponentIssues& issues) override;
    catalogue::ComponentIssues CalculPaths(const Choices& c) override;
    void FilterBoxOff() override;
    offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                          const offer::PriceSettings& settings, const Txt& txt) const override
    {
        return rotary::Prix(rows, model, c, settings, txt);
    }
    offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                            const offer::PriceSettings& settings, const Txt& txt) const override
    {
        return rotary::PrixBA(rows, model, c, settings, txt);
    }
    offer::PriceGrid PrixGF(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                            const offer::PriceSettings& settings, const Txt& txt) const override
    {
        return rotary::PrixGF(rows, model, c, settings, txt);
    }
    QString GetBarCode(const Choices& c, const catalogue::BarCodeInput& in) const override;
    void Activate(catalogue::RememberedChoices& memory, bool remembered, ConfigModel& m,
                  const catalogue::ActivationContext& ctx) const override;
    // Passes Slots() to the kit's function instead of calling rotary::StoreChoices, which is tied
    // to the rotary slots: through the virtual call a derived series writes into its own slots.
    void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c) const override
    {
        catalogue::StoreChoices(memory, c, Slots());
    }
    std::array<QString, 3> SideViewFiles(const QString& model, const Choices& c, const QString& gd) const override
    {
        return rotary::SideViewFiles(model, c, gd);
    }
    std::array<QString, 2> SideViewNameKeys(const Choices& c, const QString& gd) const override
    {
        return rotary::SideViewNameKeys(c, gd);
    }

    // The pressure drops of the two air paths over the data module's records.
    PathResult CalculPDCAirNeuf(const Choices& c, bool PourLOT6);
    // RotaryComponents adds the drop of the post-heating coil to the supply path and has no such
    // term for this one.
    PathResult CalculPDCAirVicie(const Choices& c, bool PourLOT6);

protected:
    // Where the memory keeps each choice, and the choices an activation
    // restores from it.
    virtual const catalogue::SlotLayout& Slots() const { return rotary::Slots(); }
    // The default restores through RotaryRestoreRules, hence from the rotary slots, whatever
    // Slots() returns. A series that overrides Slots() must override this as well, or its choices
    // would be written to one set of slots and read back from another.
    virtual Choices Restore(const catalogue::RememberedChoices& memory, const Choices& start,
                            const RestoreContext& ctx) const
    {
        return RestoreChoices(memory, start, ctx);
    }

private:
    RotaryComponents& Components();

    TDM1& dm_;
    catalogue::CatalogueState& state_;
    const ComponentLayout& layout_;
    // Owned by the rules, unlike the three references above, and empty after construction because
    // the constructor does not set it.
    std::unique_ptr<RotaryComponents> components_;
};

// The shared configuration window with the rotary rules.
class TFrm_Main : public catalogue::TFrm_Main {
public:
    // The rules get the same data module and state as the window, and the base window receives
    // them through the unique_ptr. No layout is passed, so this window works with RotaryLayout().
    TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, QWidget* owner = nullptr)
        : catalogue::TFrm_Main(dm, state, std::make_unique<RotaryRules>(dm, state), owner)
    {
    }
};

}  // namespace rotary

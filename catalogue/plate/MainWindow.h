// The configuration window of the plate catalogue program: the catalogue
// kit's window with the plate unit's rules (size bases, unit and port
// drawing numbers, 30 remembered slots, climate, fan control and fire
// by-pass, the fan-make and partner rules, descriptions, hints and zones).
#pragma once

#include "catalogue/kit/ConfigWindow.h"
#include "catalogue/plate/config/PlateRules.h"

namespace plate {

// The plate unit's side of the kit's rule interface. The short overrides adapt arguments for the
// plate functions, and the longer ones are in the source file. It holds nothing but a reference to
// the data module; choices, availability and remembered slots belong to the caller and are changed
// through the references passed in.
class PlateRules : public catalogue::ConfigRules {
public:
    // Keeps a reference, not a copy, so the data module must outlive the rules, and later changes
    // to it show in the answers.
    explicit PlateRules(const TDM1& dm) : dm_(dm) {}

    catalogue::WindowFeatures Features() const override { return {.rotor = false, .climate = true}; }
    // The forwards to functions of the same name spell out plate::, because the bare name would
    // find the member itself and call it again.
    int SizeBase(const QString& model) const override { return plate::SizeBase(model); }
    bool SmallGroup(const QString& model) const override { return plate::SmallGroup(model); }
    double OpeningScale(const QString& model) const override { return PortScale(model); }
    QString FanCode(const QString& model, int fanItem) const override { return plate::FanCode(model, fanItem); }
    QString OptionListSize(const QString& model) const override { return plate::OptionListSize(model); }
    // The battery list of the interface is ignored; for this unit the choices alone decide.
    bool CommissioningInBase(const Choices& c, std::span<const Mybatterie* const>) const override
    {
        return plate::CommissioningInBase(c);
    }
    bool PartnerLabelsAlone() const override { return true; }
    // Other fan makes are refused on the partner installation, and the icon name is looked at anew
    // on each call.
    bool OtherFanMakeAllowed() const override { return !Dusano(); }
    // Must equal the number of captions that AntifreezeCaptions returns, and it still counts the
    // 230 V pre-heater that Activate makes unavailable.
    int AntifreezeItems() const override { return 5; }
    QStringList AntifreezeCaptions(const catalogue::Txt& txt) const override;
    int UnitDrawing(const QString& model, const Choices& c) const override { return plate::UnitDrawing(model, c); }
    int OpeningDrawing(const QString& model, Opening opening, const Choices& c) const override
    {
        return plate::OpeningDrawing(model, opening, c);
    }
    catalogue::GroupItems OpeningItems(Opening opening, const QString& model, const Choices& c,
                                       const catalogue::Txt& txt) const override;
    catalogue::BoxSideGroupItems BoxSideItems(bool leftSide, const QString& model, const Choices& c,
                                              const catalogue::Txt& txt) const override;
    // Changes the openings in place, so items and hints built from the earlier choices are out of
    // date afterwards.
    void ApplyOpeningRules(Choices& c) const override;
    QString OpeningCaptionKey(Opening group, int orientation) const override;
    QString OpeningHint(Opening opening, int item, const Choices& c, const catalogue::Txt& txt) const override;
    QString BoxSideHint(int item, const Choices& c, const catalogue::Txt& txt) const override;
    // Returns a copy of the list as it stands and computes nothing. It is right only if
    // AfterAntifreeze, CoilBoxOff or LeaveCoilBox has run after the change that affects it.
    std::vector<bool> PostHeatingItems(const QString&, const catalogue::ConfigModel& m) const override
    {
        return m.available.postHeating;
    }
    HubSender HubSenderFor(HubSender sender, const Choices& c) const override { return plate::HubSenderFor(sender, c); }
    void AfterAntifreeze(const QString& model, catalogue::ConfigModel& m) const override;
    // Touches availability only; the chosen post-heating item stays as it was.
    void CoilBoxOff(const QString& model, catalogue::ConfigModel& m) const override;
    // True when the chosen post-heating item was changed, so the caller knows that the selection
    // has to be shown again.
    bool LeaveCoilBox(const QString& model, catalogue::ConfigModel& m) const override;
    bool PrefilterOffered(const QString& model, int antifreeze) const override
    {
        return plate::PrefilterOffered(model, antifreeze);
    }
    // Choices and availability go in together, as in FanControlClick, because item 1 of climate
    // and item 1 of fan control exclude each other and a click on one concerns the items of the
    // other.
    void ClimateClick(catalogue::ConfigModel& m) const override { plate::ClimateClick(m.choices, m.available); }
    void FanControlClick(catalogue::ConfigModel& m) const override { plate::FanControlClick(m.choices, m.available); }
    QString WidthLabel(const QString& model, float length) const override { return plate::WidthLabel(model, length); }
    // The heights are indexed by Opening, and the label expects them in the order PAV, AAF, PAF,
    // AAV. Naming the indexes keeps this right whatever the numbering of the enumeration.
    QString PortsHeightLabel(const QString& model, const std::array<float, 4>& h) const override
    {
        return plate::PortsHeightLabel(model, h[PAV], h[AAF], h[PAF], h[AAV]);
    }
    int BodyZone(const QString& model, const Choices& c, int x, int y) const override;
    // Takes a zone number as BodyZone gives it. The issues argument is not used for this unit.
    QString BodyHint(int zone, const Choices& c, const catalogue::Txt& txt, catalogue::ComponentIssues&) override;
    offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                          const offer::PriceSettings& settings, const catalogue::Txt& txt) const override;
    offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                            const offer::PriceSettings& settings, const catalogue::Txt& txt) const override;
    offer::PriceGrid PrixGF(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                            const offer::PriceSettings& settings, const catalogue::Txt& txt) const override;
    // Repacks the kit's input for the plate function by position, so the four values must stay in
    // the order of that function's own input type.
    QString GetBarCode(const Choices& c, const catalogue::BarCodeInput& in) const override
    {
        return plate::GetBarCode(c, {in.enabled, in.firstArticle, in.documentationLanguage, in.flowLs});
    }
    // Overwrites both choices and availability of the model, and resets the memory first when
    // nothing is remembered.
    void Activate(catalogue::RememberedChoices& memory, bool remembered, catalogue::ConfigModel& m,
                  const catalogue::ActivationContext& ctx) const override;
    // The counterpart of Activate: the slots written here are the ones it restores from.
    void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c) const override
    {
        plate::StoreChoices(memory, c);
    }
    // The data module argument goes unused, as the switches are read through the module given to
    // the constructor. The result says which optional items to show.
    Creation Create(const TDM1& dm, catalogue::ConfigModel& m) const override;
    std::array<QString, 3> SideViewFiles(const QString& model, const Choices& c, const QString& gd) const override
    {
        return plate::SideViewFiles(model, c, gd);
    }
    std::array<QString, 2> SideViewNameKeys(const Choices& c, const QString& gd) const override;

private:
    // The partner installation DUSANO.ICO withdraws items.
    bool Dusano() const;
    // The machine switches of the series' "Customize" key.
    MachineSwitches Switches() const;

    // Not owned; see the constructor for its lifetime.
    const TDM1& dm_;
};

// The shared configuration window with the plate rules.
class TFrm_Main : public catalogue::TFrm_Main {
public:
    // The window and its rules share one data module. The rules object is handed to the base
    // class, which owns it from then on, so the data module has to live at least as long as the
    // window.
    TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, QWidget* owner = nullptr)
        : catalogue::TFrm_Main(dm, state, std::make_unique<PlateRules>(dm), owner)
    {
    }
};

}  // namespace plate

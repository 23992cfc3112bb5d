// What the Orvex ZH and Lirena programs give the catalogue kit's
// configuration window: the unit drawn alone with its hover zones, the
// exclusivity of post-heating and external coil (with the by-pass
// redirection of the Orvex ZH), the drawing and article numbers, the coil
// box's rules and drawings, the 23 remembered slots with their fallbacks,
// the orientation and fan-make rules and the captions. Every answer reads
// the program's rules object (`Variant`); no widget.
#pragma once

#include "catalogue/kit/rules/ConfigRules.h"
#include "catalogue/zh_lirena/config/OptionPicker.h"
#include "catalogue/zh_lirena/config/Rules.h"
#include "catalogue/zh_lirena/config/Variant.h"

#include <QRect>

#include <array>
#include <vector>

namespace zhlirena {

// ---- Zones --------------------------------------------------------------------

// The rectangles of one hover-zone block (X and Y ranges, bounds inclusive),
// in the order they are tested: a later one wins.
struct ZoneRect {
    int zone;
    int x0, x1, y0, y1;
};
// The seven blocks: Right 02/02e/04, Right 06/08, Right 10-14, Left 02/04,
// Left 06/08, Left 10-14, Left 16/18.
const std::vector<ZoneRect>& ZoneBlock(int block);
// The zone under (x, y) of the unit drawing: zone 3 counts only with the
// electric pre-heater, zone 5 only with a post-heater; 0 for none.
int BodyZone(const Variant& v, const QString& model, const Choices& c, int x, int y);

// ---- The groups that act on each other ------------------------------------------

// Whether a post-heating item heats (hot water or electric).
bool Heats(const Variant& v, int postHeating);
// The exclusivity of post-heating and external coil after a click on one
// of them: a heating post-heater withdraws the heating external coils (1
// and 3), a heating external coil the heating post-heaters.
void Exclusivity(const Variant& v, catalogue::HubSender sender, catalogue::ConfigModel& m);
// By-pass modulation passes its click to a hot-water post-heater, then to a
// heating external coil (Orvex ZH only).
catalogue::HubSender HubSenderFor(const Variant& v, catalogue::HubSender sender, const Choices& c);
// The external coil opened: applications offered and chosen, coil pump.
void OpenExternalCoil(const Variant& v, const QString& model, catalogue::ConfigModel& m);
// The coil application chosen: the coil condensate pump.
void AfterCoilApplication(catalogue::ConfigModel& m);
// The coil box's side items by model ("ER" forced or withdrawn).
void ApplySideRules(const Variant& v, const QString& model, Choices& c);
bool SideItemEnabled(const Variant& v, const QString& model, int item);
// Drawing numbers of the coil box: size base + 201 to 205 (application),
// 220 + item (left), 230 + item (right); an item outside adds nothing.
int CoilBoxCentreNumber(const Variant& v, const QString& model, int application);
int CoilBoxSideNumber(const Variant& v, const QString& model, bool left, int item);

// ---- Fans and orientation -----------------------------------------------------------

// The fan items the model allows with an orientation, before the flows:
// at activation (`activation`) and after an orientation click.
std::pair<bool, bool> FanTable(const Variant& v, const QString& model, int orientation, bool activation);
// The orientation items the model offers.
std::array<bool, 2> OrientationItems(const Variant& v, const QString& model);
// The fan code of a fan item.
QString FanCode(const Variant& v, const QString& model, int fanItem);
// A fan choice that stays on enabled items: the remembered item when
// enabled, else the preferred, else the other; none (-1) when neither is,
// with a notice added to `notices`: "txt2300" (choose the other orientation)
// when `otherOrientationHasFan`, else "txt2330" (lower the flows).
int FanChoice(int remembered, int preferred, std::pair<bool, bool> enabled, QStringList& notices,
              bool otherOrientationHasFan = true);
// The fan make of the Orvex ZH window: the makes `table` offers (with
// `flowsOnly` those the flows reach), the one that reaches the flows chosen
// first; where none reaches, an offered make stays and `notices` tells it.
int TableFanChoice(int current, std::pair<bool, bool> table,
                   std::pair<bool, bool> flows, bool flowsOnly, bool otherHand, const QString& iconName,
                   catalogue::ConfigModel& m, QStringList& notices);
// Whether the orientation other than `orientation` offers a fan that
// reaches the flows, given which fans reach them whatever the hand.
bool OtherOrientationHasFan(const Variant& v, const QString& model, int orientation, bool mainReaches,
                            bool otherReaches);
// The notice that no fan reaches the flows in any orientation, and the
// reason the offer of such a configuration is not printed.
inline constexpr char kNoFanReaches[] = "txt2330";

// ---- Remembered choices ---------------------------------------------------------------

namespace slot {
inline constexpr int Antifreeze = 0, Mounting = 1, PostHeating = 7, FanControl = 8, ExternalCoil = 10,
                     CoilApplication = 11, CoilLeft = 12, CoilRight = 13, ValveKit = 14, CoilMounting = 15,
                     Orientation = 17, Climate = 18, Fan = 19, Unused = 20, Pump = 21, CoilPump = 22, Count = 23;
}  // namespace slot
// The 23 slots of a window that has not kept its choices: all 0, the
// antifreeze and climate presets, Left, both pumps ticked, slot 20 -1.
void ResetMemory(catalogue::RememberedChoices& memory, int antifreezePreset, int climatePreset);
void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c);
// The machine-wide presets read as item indexes of their groups; a text
// that is missing, no number or no item of the group gives item 0.
int Preset(const QString& text, int items);
// The choices of an activation: each remembered item when it is offered,
// else its fallback; the items the model and the flows allow are set in
// `m.available` and `fanItems` (flows) on the way.
void Restore(const Variant& v, const QString& model, const catalogue::RememberedChoices& memory,
             const catalogue::ActivationContext& ctx, catalogue::ConfigModel& m);

// ---- The rules the window asks ------------------------------------------------------

class WindowRules : public catalogue::ConfigRules {
public:
    WindowRules(TDM1& dm, const Variant& v, QString model) : dm_(dm), v_(v), model_(std::move(model)) {}

    catalogue::WindowFeatures Features() const override;
    int SizeBase(const QString& model) const override { return zhlirena::SizeBase(v_, model); }
    bool SmallGroup(const QString& model) const override { return v_.erSideModels.contains(model); }
    double OpeningScale(const QString&) const override { return 1; }
    QString FanCode(const QString& model, int fanItem) const override { return zhlirena::FanCode(v_, model, fanItem); }
    QString OptionListSize(const QString& model) const override { return zhlirena::OptionListSize(model); }
    OptionPickerSetup OptionPicker(const QString& model, bool /*coilKitInBase*/, const QString& iconName) const override
    {
        return zhlirena::OptionPicker(model, iconName);
    }
    int AntifreezeItems() const override { return v_.antifreezeItems; }
    QStringList AntifreezeCaptions(const catalogue::Txt& txt) const override;
    int UnitDrawing(const QString& model, const Choices& c) const override { return UnitArticle(v_, model, c); }
    int OpeningDrawing(const QString&, catalogue::Opening, const Choices&) const override;
    catalogue::GroupItems OpeningItems(catalogue::Opening, const QString&, const Choices&,
                                       const catalogue::Txt&) const override;
    catalogue::BoxSideGroupItems BoxSideItems(bool leftSide, const QString& model, const Choices& c,
                                              const catalogue::Txt& txt) const override;
    void ApplyOpeningRules(Choices& c) const override { ApplySideRules(v_, model_, c); }
    QString OpeningCaptionKey(catalogue::Opening, int) const override { return {}; }
    QString OpeningHint(catalogue::Opening, int, const Choices&, const catalogue::Txt&) const override { return {}; }
    QString BoxSideHint(int item, const Choices&, const catalogue::Txt& txt) const override;
    catalogue::BoxDrawingLayout BoxDrawing(const QString& model) const override;
    int PostHeatingItemCount() const override { return static_cast<int>(v_.postHeating.size()); }
    QStringList PostHeatingCaptions(const catalogue::Txt& txt) const override;
    std::vector<bool> PostHeatingItems(const QString&, const catalogue::ConfigModel& m) const override
    {
        return m.available.postHeating;
    }
    void HubExclusivity(catalogue::HubSender sender, catalogue::ConfigModel& m) const override
    {
        Exclusivity(v_, sender, m);
    }
    catalogue::HubSender HubSenderFor(catalogue::HubSender sender, const Choices& c) const override
    {
        return zhlirena::HubSenderFor(v_, sender, c);
    }
    void CoilBoxOff(const QString&, catalogue::ConfigModel&) const override {}
    bool LeaveCoilBox(const QString& model, catalogue::ConfigModel& m) const override;
    void OpenExternalCoil(const QString& model, catalogue::ConfigModel& m) const override
    {
        zhlirena::OpenExternalCoil(v_, model, m);
    }
    void AfterCoilApplication(catalogue::ConfigModel& m) const override { zhlirena::AfterCoilApplication(m); }
    int CoilBoxCentreNumber(const QString& model, const Choices& c) const override
    {
        return zhlirena::CoilBoxCentreNumber(v_, model, c.coilApplication);
    }
    int CoilBoxSideNumber(const QString& model, bool left, int item) const override
    {
        return zhlirena::CoilBoxSideNumber(v_, model, left, item);
    }
    std::optional<std::pair<bool, bool>> FanItems(TDM1& dm, const QString& model, const Choices& c,
                                                  int flow) const override;
    void OrientationClick(const QString& model, catalogue::ConfigModel& m) const override;
    void ClimateClick(catalogue::ConfigModel& m) const override;
    QSize HoverBodySize(const QString& model) const override;
    std::array<QString, 4> CornerCaptionKeys(const Choices& c) const override;
    QString WindowTitle(const Choices& c, const catalogue::Txt& txt, const QString& captionKey) const override;
    QString PortsHeightLabel(const QString&, const std::array<float, 4>&) const override { return {}; }
    int BodyZone(const QString& model, const Choices& c, int x, int y) const override
    {
        return zhlirena::BodyZone(v_, model, c, x, y);
    }
    QString BodyHint(int zone, const Choices& c, const catalogue::Txt& txt, catalogue::ComponentIssues&) override;
    offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                          const offer::PriceSettings& settings, const catalogue::Txt& txt) const override;
    offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                            const offer::PriceSettings& settings, const catalogue::Txt& txt) const override;
    offer::PriceGrid PrixGF(const QVector<offer::PriceRow>&, const QString&, const Choices&,
                            const offer::PriceSettings&, const catalogue::Txt&) const override
    {
        return {};
    }
    QString GetBarCode(const Choices& c, const catalogue::BarCodeInput& in) const override;
    void Activate(catalogue::RememberedChoices& memory, bool remembered, catalogue::ConfigModel& m,
                  const catalogue::ActivationContext& ctx) const override;
    void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c) const override
    {
        zhlirena::StoreChoices(memory, c);
    }
    Creation Create(const TDM1& dm, catalogue::ConfigModel& m) const override;
    std::array<QString, 3> SideViewFiles(const QString&, const Choices&, const QString&) const override { return {}; }
    std::array<QString, 2> SideViewNameKeys(const Choices&, const QString&) const override { return {}; }

private:
    // The Lirena programs' places of the groups, the drawing and the captions.
    void LirenaPlaces(catalogue::WindowFeatures& f) const;
    TDM1& dm_;
    const Variant& v_;
    QString model_;
    // The flow of the last availability check: the orientation's fan rule
    // asks the data set again with it.
    mutable int flow_ = 0;
};

}  // namespace zhlirena

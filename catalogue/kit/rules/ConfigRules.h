// What a catalogue program gives the shared configuration window: its
// models' sizes, drawing and article numbers, the captions, enabling and
// hints of the opening and box-side items, the zones of the unit picture,
// the price grids and quality-control code, the remembered choices and the
// side view's layers. The window holds the controls and the order of the
// handlers; a program's rules answer what differs from one series to the
// next.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "catalogue/kit/rules/CatalogueComponents.h"
#include "catalogue/kit/rules/CatalogueOptions.h"
#include "catalogue/kit/rules/CataloguePrices.h"
#include "framework/DM1.h"
#include "framework/offer/OptionTypes.h"
#include "framework/offer/PriceGrid.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace catalogue {

// Looks a translation key up ("txt0519" -> its text in the current language).
using Txt = std::function<QString(const QString& key)>;

// The caption, enabling, visibility and hint of one item of a group.
struct ItemState {
    QString caption;
    bool enabled = true;
    bool visible = true;
    QString hint;
    bool operator==(const ItemState&) const = default;
};
using GroupItems = std::array<ItemState, 8>;
using BoxSideGroupItems = std::array<ItemState, 6>;

// The post-heating items of the rotary and plate units: none, water coil,
// 400 V and 230 V electric heater.
inline constexpr int kPostHeatingItems = 4;

// Which items of the groups that act on each other are enabled.
struct Availability {
    std::array<bool, 2> climate{true, true};
    std::array<bool, 2> fanControl{true, true};
    // One switch per post-heating item of the rules (PostHeatingItemCount).
    std::vector<bool> postHeating = std::vector<bool>(kPostHeatingItems, true);
    std::array<bool, 5> antifreeze{true, true, true, true, true};
    std::array<bool, 3> duct{true, true, true};
    bool prefilter = true;
    // The groups of the Orvex ZH and Lirena windows: orientation, mounting,
    // external coil, the coil applications (none: the kit's rule by
    // post-heating) and the two condensate pumps.
    std::array<bool, 2> orientation{true, true};
    std::array<bool, 2> mounting{true, true};
    std::array<bool, 4> externalCoil{true, true, true, true};
    std::optional<std::array<bool, 7>> coilApplication;
    bool pump = true, coilPump = true;
};

// The window's model: the choices, which items the rules and flows allow
// and the price grids last computed.
struct ConfigModel {
    Choices choices;
    bool fanZA = true, fanOther = true, rotorPremium = true;
    Availability available;
    offer::PriceGrid unitGrid, coilBoxGrid, filterBoxGrid;
    // Translation keys of what the rules had to tell the user (a choice
    // they could not make); the window shows them once and clears them.
    QStringList notices;
};

// The controls of the hub that decide its follow-up steps.
enum class HubSender { Antifreeze, PostHeating, CoilBox, Other, ExternalCoil };

// The pieces of the quality-control code that do not come from the choices.
struct BarCodeInput {
    bool enabled = true;            // Commun\User BarCodeQC is 1
    QString firstArticle;           // column 0 of the grid's first line
    int documentationLanguage = 0;  // INSTALLMANUALID; 0 until chosen
    bool flowLs = false;            // DebitL/S
};

// What an activation knows besides the memory.
struct ActivationContext {
    QString model;
    // A machine-wide value of the series' "Customize" key (empty when absent).
    std::function<QString(const QString& name)> customize;
    bool fanZA = true, fanOther = true, rotorPremium = true;
    bool mountingKitOffered = true;
    // The machine-wide partner icon (a partner may withdraw a fan make).
    QString iconName;
};

// How the window shows the unit: the body between its four opening
// pictures (the rotary and plate units), the body under a strip with the
// top view of its openings (TopViewDrawing), or the body alone, its
// openings reached through its hover zones.
enum class PictureLayout { SideOpenings, TopStrip, HoverZones };

// The optional groups a program shows on the window and its picture.
struct WindowFeatures {
    bool rotor = false;      // the rotor group and its availability
    bool climate = false;    // the climate group and the fire by-pass
    PictureLayout picture = PictureLayout::SideOpenings;
    bool unitMounting = true;  // the indoor/outdoor group and the roof strip
    bool silencer = false;     // the silencer check box
    // The fan-control group in view, in the place of the mounting group of
    // a unit without one (else it is kept for its value only).
    bool fanControl = false;
    // The offer dialog's certificate box in every language (the
    // energy-performance page in languages 1 to 4, the outside assessment
    // firm's sheet in the others), never ticked under BRANTEL.ICO or
    // DUSANO.ICO; else the framework's box of the certificate countries.
    bool certificateInEveryLanguage = false;
    // The coil box's indoor/outdoor group (a box without an outdoor
    // version keeps it hidden, its mounting indoor).
    bool coilBoxMounting = true;
    // The Orvex ZH and Lirena window: the horizontal/vertical mounting group
    // (wwRadioGroupHV, in the place of the indoor/outdoor group), the
    // external coil group (wwRadioGroup9: none, post-heating, post-cooling,
    // reversible; it brings the coil-box page to the front, in the place of
    // the coil box check box), the two condensate pumps, the dimension
    // drawing button and the captions at the drawing's corners. Without
    // opening groups the port, duct, servo-motor, insulation and mounting
    // kit groups are not shown.
    bool hvMounting = false;
    bool externalCoilGroup = false;
    bool pumps = false;
    bool dimensionDrawing = false;
    bool cornerCaptions = false;
    bool openingGroups = true;
    // Where the rules place controls of the window by object name (the
    // window is then 1018 x 680 and lays out no columns of its own); a
    // control placed outside the window (x of 1018 or more) is not shown.
    std::vector<std::pair<QString, QRect>> places{};
    // Where the corner captions stand in the window (upper left, upper
    // right, lower left, lower right), each centred in its place; none:
    // beside the corners of the body.
    std::optional<std::array<QRect, 4>> cornerCaptionPlaces{};
};

// The configuration window's height, and the top of the price detail and
// the commands at its foot: placed controls end above it.
inline constexpr int kConfigWindowHeight = 680;
inline constexpr int kConfigPricesTop = kConfigWindowHeight - 134;

// One picture of the strip above the body (picture layout TopStrip), left
// to right: its object name and width in pixels, and either the opening
// whose accessory drawing it shows (with that opening's zones and hints)
// or a fixed picture of the drawings folder (".wmf" name; empty: none).
struct StripPicture {
    QString name;
    int width = 0;
    int opening = -1;  // an Opening, or -1
    QString file;
};
// The strip of pictures and the body under it, in pixels: the body's size
// is the one its zones are given in. No pictures: the strip shows the top
// view drawing alone.
struct TopStripLayout {
    std::vector<StripPicture> pictures;
    int height = 0;
    int bodyWidth = 0, bodyHeight = 0;
};

// The drawing of an external box page: its place on the page, the width
// of its two side panels and the drawing units per pixel of a side picture.
struct BoxDrawingLayout {
    QRect drawing;
    int sidePanel = 0;
    double sideScale = 1;
};

// The post-heating and coil application captions of the catalogue windows.
QString PostHeatingCaption(int item, const Txt& txt);
QString CoilApplicationCaption(int item, const Txt& txt);

class ConfigRules {
public:
    virtual ~ConfigRules() = default;

    virtual WindowFeatures Features() const { return {}; }

    // ---- Models ----
    virtual int SizeBase(const QString& model) const = 0;
    virtual bool SmallGroup(const QString& model) const = 0;
    // Drawing units per pixel of an opening picture.
    virtual double OpeningScale(const QString& model) const = 0;
    virtual QString FanCode(const QString& model, int fanItem) const = 0;
    // The option list of the model (column `Taille` of the option catalogue).
    virtual QString OptionListSize(const QString& model) const;
    // The option picker of the model: the kit's set-up (OptionSetup, the
    // coil kit in the base unit when `coilKitInBase`) on the model's option
    // list, the labels with their article codes (the text alone under the
    // partner's icon where PartnerLabelsAlone says so).
    virtual OptionPickerSetup OptionPicker(const QString& model, bool coilKitInBase, const QString& iconName) const;
    // Whether commissioning joins the base unit: by default when one of the
    // coil records heats or condenses.
    virtual bool CommissioningInBase(const Choices& /*c*/, std::span<const Mybatterie* const> coils) const
    {
        return AnyCoilHeats(coils);
    }
    // Whether the partner installation ("DUSANO.ICO") labels options by
    // their text alone.
    virtual bool PartnerLabelsAlone() const { return false; }
    // A partner installation may withdraw the other fan make.
    virtual bool OtherFanMakeAllowed() const { return true; }

    // The antifreeze group's items and their captions.
    virtual int AntifreezeItems() const { return 2; }
    virtual QStringList AntifreezeCaptions(const Txt& txt) const { return {txt("txt0810"), txt("txt0793")}; }

    // ---- Drawing numbers ----
    virtual int UnitDrawing(const QString& model, const Choices& c) const = 0;
    virtual int OpeningDrawing(const QString& model, Opening opening, const Choices& c) const = 0;
    // The top view of the openings on the strip above the body (the
    // picture layout TopStrip); 0: none.
    virtual int TopViewDrawing(const QString& /*model*/, const Choices&) const { return 0; }
    // The pictures of that strip by model; none by default.
    virtual TopStripLayout TopStrip(const QString& /*model*/) const { return {}; }

    // ---- Items, captions and hints ----
    virtual GroupItems OpeningItems(Opening opening, const QString& model, const Choices& c, const Txt& txt) const = 0;
    virtual BoxSideGroupItems BoxSideItems(bool leftSide, const QString& model, const Choices& c,
                                           const Txt& txt) const = 0;
    // The choices the relabelling forces ("ECAc" locks, hidden items).
    virtual void ApplyOpeningRules(Choices& c) const = 0;
    virtual QString OpeningCaptionKey(Opening group, int orientation) const = 0;
    virtual QString OpeningHint(Opening opening, int item, const Choices& c, const Txt& txt) const = 0;
    virtual QString BoxSideHint(int item, const Choices& c, const Txt& txt) const = 0;
    // The drawing of the box pages by model (by default by size class).
    virtual BoxDrawingLayout BoxDrawing(const QString& model) const;
    // The filter class named by the filter box's application.
    virtual QString FilterBoxClass() const { return {}; }

    // ---- Post-heating and the groups that act on it ----
    // The post-heating group's items and their captions (the four of the
    // catalogue windows unless the rules have others).
    virtual int PostHeatingItemCount() const { return kPostHeatingItems; }
    virtual QStringList PostHeatingCaptions(const Txt& txt) const;
    // Item availability after the controls are set: post-heating items by
    // model and the rules' state, one per item.
    virtual std::vector<bool> PostHeatingItems(const QString& model, const ConfigModel& m) const = 0;
    // The hub's substitute for its sender.
    virtual HubSender HubSenderFor(HubSender sender, const Choices&) const { return sender; }
    // The post-heating items after the antifreeze group was chosen.
    virtual void AfterAntifreeze(const QString&, ConfigModel&) const {}
    // The external coil box switched off, and its page left.
    virtual void CoilBoxOff(const QString& model, ConfigModel& m) const = 0;
    // True when the post-heating was withdrawn.
    virtual bool LeaveCoilBox(const QString& model, ConfigModel& m) const = 0;
    virtual bool PrefilterOffered(const QString&, int /*antifreeze*/) const { return true; }
    virtual void ClimateClick(ConfigModel&) const {}
    virtual void FanControlClick(ConfigModel&) const {}
    // The exclusivity of the hub's groups, before its sender is handed on.
    virtual void HubExclusivity(HubSender, ConfigModel&) const {}
    // What a click on the orientation allows afterwards (fan items).
    virtual void OrientationClick(const QString&, ConfigModel&) const {}
    // The external coil chosen (item 1 to 3): the applications offered, the
    // one chosen and the coil condensate pump.
    virtual void OpenExternalCoil(const QString&, ConfigModel&) const {}
    // After the coil application was chosen (valve kit and coil pump).
    virtual void AfterCoilApplication(ConfigModel&) const {}
    // Whether the coil box offers its application item 0 (the 2-row
    // heating coil) on the model; with a post-heating it is never offered,
    // as the 4-row heating coil is not.
    virtual bool CoilApplication0Offered(const QString& /*model*/) const { return false; }
    // The application a coil box starts with when it is ticked, before the
    // post-heating's rule: by default the one chosen before.
    virtual int CoilBoxStartApplication(const QString& /*model*/, int current) const { return current; }
    // The drawing numbers of the coil box's centre and sides.
    virtual int CoilBoxCentreNumber(const QString& model, const Choices& c) const;
    virtual int CoilBoxSideNumber(const QString& model, bool left, int item) const;
    // The fan items the flow allows (none: the kit's query of the ZA fans).
    virtual std::optional<std::pair<bool, bool>> FanItems(TDM1&, const QString&, const Choices&, int /*flow*/) const
    {
        return std::nullopt;
    }
    // The size of the body picture of the hover-zone layout (its zones are
    // given in these pixels); empty: the kit's.
    virtual QSize HoverBodySize(const QString&) const { return {}; }
    // The keys of the four corner captions: upper left, upper right, lower
    // left, lower right.
    virtual std::array<QString, 4> CornerCaptionKeys(const Choices&) const { return {}; }
    // The window title (the key of the series name + " Catalog" by default).
    virtual QString WindowTitle(const Choices&, const Txt& txt, const QString& captionKey) const
    {
        return txt(captionKey) + " Catalog";
    }
    // The mounting group's captions (horizontal, vertical).
    virtual QStringList MountingCaptions(const Txt& txt) const { return {txt("txt0540"), txt("txt0539")}; }
    // The external coil group's captions.
    virtual QStringList ExternalCoilCaptions(const Txt& txt) const
    {
        return {txt("txt0519"), txt("txt0812"), txt("txt0813"), txt("txt0910")};
    }
    // The orientation change: each physical opening keeps its accessory
    // (SwapSides) unless the unit's openings sit otherwise.
    virtual void SwapOrientation(Choices& c) const { SwapSides(c); }

    // ---- Dimensions ----
    virtual QString WidthLabel(const QString& model, float length) const;
    // The height of the opening accessories: upper left, lower left, lower
    // right, upper right.
    virtual QString PortsHeightLabel(const QString& model, const std::array<float, 4>& heights) const;

    // ---- Zones ----
    virtual int BodyZone(const QString& model, const Choices& c, int x, int y) const = 0;
    // The hint of a body zone; `issues` collects what the components the
    // hint names could not give.
    virtual QString BodyHint(int zone, const Choices& c, const Txt& txt, ComponentIssues& issues) = 0;
    // The components of both air paths before the side view opens.
    virtual ComponentIssues CalculPaths(const Choices&) { return {}; }
    // The external filter box switched off.
    virtual void FilterBoxOff() {}

    // ---- Prices and code ----
    virtual offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                  const offer::PriceSettings& settings, const Txt& txt) const = 0;
    virtual offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                    const offer::PriceSettings& settings, const Txt& txt) const = 0;
    virtual offer::PriceGrid PrixGF(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                                    const offer::PriceSettings& settings, const Txt& txt) const = 0;
    virtual QString GetBarCode(const Choices& c, const BarCodeInput& in) const = 0;

    // ---- Remembered choices ----
    // The choices an activation starts from: a fresh memory (`remembered`
    // false) is preset first, then every slot is restored onto the model's
    // choices; the rules may set the items offered as well.
    virtual void Activate(RememberedChoices& memory, bool remembered, ConfigModel& m,
                          const ActivationContext& ctx) const = 0;
    virtual void StoreChoices(RememberedChoices& memory, const Choices& c) const = 0;
    // The machine switches of the window's creation: the panels shown (the
    // result) and the choices and items they withdraw (into `m`).
    struct Creation {
        bool mountingKit = true, climate = true, fireBypass = true;
    };
    virtual Creation Create(const TDM1& dm, ConfigModel& m) const;

    // ---- Side view ----
    virtual std::array<QString, 3> SideViewFiles(const QString& model, const Choices& c, const QString& gd) const = 0;
    virtual std::array<QString, 2> SideViewNameKeys(const Choices& c, const QString& gd) const = 0;
};

}  // namespace catalogue

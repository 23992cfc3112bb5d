// What the vertical unit gives the catalogue kit's configuration window:
// its sizes and drawing numbers, the items of its four ports and of the
// coil box's sides by size and duct connection, the post-heating items the
// antifreeze and the coil box leave, the top strip of nine pictures over
// the unit picture with its ten zones and hints, the components of both
// air paths, the price grids and quality-control code, the remembered
// choices and the machine switches of the series.
#pragma once

#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/kit/rules/ConfigRules.h"
#include "catalogue/vertical/config/Components.h"

#include <memory>

namespace vertical {

using catalogue::ConfigModel;
using catalogue::HubSender;

// The nine pictures of the strip over the unit, left to right: Image1g,
// Image2g (port 1, AAF), Image3g, Image4g (port 2, PAV), Image5 (centre),
// Image4d (port 3, AAV), Image3d, Image2d (port 4, PAF), Image1d, with
// their widths by size; the centre shows "05_5_PE" or "12_5_PE".
catalogue::TopStripLayout TopStrip(const QString& model);
// The coil box's drawing panel by size: the box page of the window and
// the printed box drawing share it.
catalogue::BoxDrawingLayout CoilBoxPanel(const QString& model);

// The captions of the antifreeze and post-heating items.
QStringList AntifreezeCaptions(const catalogue::Txt& txt);
QStringList PostHeatingCaptions(const catalogue::Txt& txt);

// The post-heating items once the coil-box page is left: a box whose coil
// heats (`heats`) leaves none, else every post-heater the antifreeze
// allows. True when the chosen post-heater was withdrawn.
bool PostHeatingAfterCoilBox(bool heats, int antifreeze, bool dusano, std::vector<bool>& items, int& postHeating);

// The start window's air data as the user's settings keep them (outdoor
// temperature and humidity, the antifreeze limit) and the program column
// of the component table, set on `c`.
void ReadAirData(const TDM1& dm, VerticalComponents& c);
// The extract temperature typed on the start window, as typed.
QString ExtractTemperature(const TDM1& dm);

class VerticalRules : public catalogue::ConfigRules {
public:
    VerticalRules(TDM1& dm, catalogue::CatalogueState& state);
    ~VerticalRules() override;

    catalogue::WindowFeatures Features() const override;
    int SizeBase(const QString& model) const override;
    bool SmallGroup(const QString& model) const override;
    double OpeningScale(const QString&) const override { return 1; }
    QString FanCode(const QString& model, int fanItem) const override;
    QString OptionListSize(const QString& model) const override;
    bool PartnerLabelsAlone() const override { return true; }
    bool OtherFanMakeAllowed() const override { return !Dusano(); }
    int AntifreezeItems() const override { return 5; }
    QStringList AntifreezeCaptions(const catalogue::Txt& txt) const override
    {
        return vertical::AntifreezeCaptions(txt);
    }

    int UnitDrawing(const QString& model, const Choices& c) const override;
    int OpeningDrawing(const QString& model, Opening opening, const Choices& c) const override;
    // The coil box's own drawings, those its printed page draws.
    int CoilBoxCentreNumber(const QString& model, const Choices& c) const override;
    int CoilBoxSideNumber(const QString& model, bool left, int item) const override;
    catalogue::TopStripLayout TopStrip(const QString& model) const override { return vertical::TopStrip(model); }

    catalogue::GroupItems OpeningItems(Opening opening, const QString& model, const Choices& c,
                                       const catalogue::Txt& txt) const override;
    catalogue::BoxSideGroupItems BoxSideItems(bool leftSide, const QString& model, const Choices& c,
                                              const catalogue::Txt& txt) const override;
    void ApplyOpeningRules(Choices&) const override {}
    QString OpeningCaptionKey(Opening group, int orientation) const override;
    QString OpeningHint(Opening opening, int item, const Choices& c, const catalogue::Txt& txt) const override;
    QString BoxSideHint(int item, const Choices& c, const catalogue::Txt& txt) const override;

    int PostHeatingItemCount() const override { return 5; }
    QStringList PostHeatingCaptions(const catalogue::Txt& txt) const override
    {
        return vertical::PostHeatingCaptions(txt);
    }
    std::vector<bool> PostHeatingItems(const QString&, const ConfigModel& m) const override
    {
        return m.available.postHeating;
    }
    HubSender HubSenderFor(HubSender sender, const Choices& c) const override;
    void AfterAntifreeze(const QString& model, ConfigModel& m) const override;
    void CoilBoxOff(const QString& model, ConfigModel& m) const override;
    bool LeaveCoilBox(const QString& model, ConfigModel& m) const override;
    void ClimateClick(ConfigModel& m) const override;
    void FanControlClick(ConfigModel& m) const override;
    QString PortsHeightLabel(const QString& model, const std::array<float, 4>& heights) const override;
    // The coil box's drawing by size, its side panels 100 pixels wide.
    catalogue::BoxDrawingLayout BoxDrawing(const QString& model) const override;

    int BodyZone(const QString& model, const Choices& c, int x, int y) const override;
    QString BodyHint(int zone, const Choices& c, const catalogue::Txt& txt, catalogue::ComponentIssues&) override;
    // Extract path first, then supply, as the top view shows them.
    catalogue::ComponentIssues CalculPaths(const Choices& c) override;

    offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                          const offer::PriceSettings& settings, const catalogue::Txt& txt) const override;
    offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                            const offer::PriceSettings& settings, const catalogue::Txt& txt) const override;
    // The vertical unit has no filter box.
    offer::PriceGrid PrixGF(const QVector<offer::PriceRow>&, const QString&, const Choices&,
                            const offer::PriceSettings& settings, const catalogue::Txt&) const override;
    QString GetBarCode(const Choices& c, const catalogue::BarCodeInput& in) const override;

    void Activate(catalogue::RememberedChoices& memory, bool remembered, ConfigModel& m,
                  const catalogue::ActivationContext& ctx) const override;
    void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c) const override;
    Creation Create(const TDM1& dm, ConfigModel& m) const override;

    // The vertical unit shows its top view, not a side view.
    std::array<QString, 3> SideViewFiles(const QString&, const Choices&, const QString&) const override { return {}; }
    std::array<QString, 2> SideViewNameKeys(const Choices&, const QString&) const override { return {}; }

    // The components of both paths over the data module's records, with
    // the start window's air data as they stand.
    VerticalComponents& Components();

private:
    bool Dusano() const;

    TDM1& dm_;
    catalogue::CatalogueState& state_;
    std::unique_ptr<VerticalComponents> components_;
};

}  // namespace vertical

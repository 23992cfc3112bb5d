// The vertical rotary unit's answers to the shared configuration window:
// the rotary unit's rules on this unit's models, corner ports, coil box
// sides, zones, component layout, prices, code and remembered choices. It
// has no outdoor mounting, no filter box and no side view (its top view is
// the window's own).
#pragma once

#include "catalogue/rotary/MainWindow.h"
#include "catalogue/vertical/rotary/config/Components.h"
#include "catalogue/vertical/rotary/config/Prices.h"
#include "catalogue/vertical/rotary/config/VerticalRotary.h"

namespace verticalrotary {

using catalogue::ConfigModel;

class VerticalRotaryRules : public rotary::RotaryRules {
public:
    VerticalRotaryRules(TDM1& dm, catalogue::CatalogueState& state) : RotaryRules(dm, state, Layout()) {}

    catalogue::WindowFeatures Features() const override
    {
        // A unit and a coil box without an outdoor mounting; its offer
        // dialogs show the certificate box in every language.
        return {.rotor = true,
                .climate = false,
                .picture = catalogue::PictureLayout::TopStrip,
                .unitMounting = false,
                .certificateInEveryLanguage = true,
                .coilBoxMounting = false};
    }
    int SizeBase(const QString& model) const override { return verticalrotary::SizeBase(model); }
    bool SmallGroup(const QString& model) const override { return SmallUnit(model); }
    // The port pictures fill their half of the strip.
    double OpeningScale(const QString&) const override { return 1.0; }
    QString FanCode(const QString&, int fanItem) const override { return fanItem == 0 ? "ZA" : "VMG"; }
    QString OptionListSize(const QString& model) const override { return SizeText(model); }
    // The four port pictures side by side over the unit, each over its
    // group: lower left, upper left, lower right, upper right.
    catalogue::TopStripLayout TopStrip(const QString& model) const override;
    int UnitDrawing(const QString& model, const Choices& c) const override
    {
        return verticalrotary::UnitDrawing(model, c);
    }
    int OpeningDrawing(const QString& model, Opening port, const Choices& c) const override
    {
        return PortDrawing(model, port, c);
    }
    // Five items per port and per coil box side; the kit's further items
    // are hidden.
    catalogue::GroupItems OpeningItems(Opening port, const QString& model, const Choices& c,
                                       const Txt& txt) const override;
    catalogue::BoxSideGroupItems BoxSideItems(bool leftSide, const QString& model, const Choices& c,
                                              const Txt& txt) const override;
    void ApplyOpeningRules(Choices&) const override {}
    // Each port's choice follows its caption to the opposite corner.
    void SwapOrientation(Choices& c) const override { SwapPortsDiagonally(c); }
    QString OpeningCaptionKey(Opening port, int orientation) const override
    {
        return PortCaptionKey(port, orientation);
    }
    QString OpeningHint(Opening, int item, const Choices& c, const Txt& txt) const override
    {
        return catalogue::OpeningAccessoryText(item, c, txt, true);
    }
    // The 2-row heating coil on every size but 14 and 16, where a ticked
    // box starts with the 4-row one.
    bool CoilApplication0Offered(const QString& model) const override
    {
        return verticalrotary::CoilApplication0Offered(model);
    }
    int CoilBoxStartApplication(const QString& model, int) const override
    {
        return verticalrotary::CoilApplication0Offered(model) ? 0 : 1;
    }
    QString FilterBoxClass() const override { return {}; }
    void FilterBoxOff() override {}
    QString PortsHeightLabel(const QString& model, const std::array<float, 4>& heights) const override;
    int BodyZone(const QString& model, const Choices& c, int x, int y) const override
    {
        return verticalrotary::BodyZone(model, c, x, y);
    }
    offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                          const offer::PriceSettings& settings, const Txt& txt) const override
    {
        return verticalrotary::Prix(rows, model, c, settings, txt);
    }
    offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                            const offer::PriceSettings& settings, const Txt& txt) const override
    {
        return verticalrotary::PrixBA(rows, model, c, settings, txt);
    }
    offer::PriceGrid PrixGF(const QVector<offer::PriceRow>&, const QString&, const Choices&,
                            const offer::PriceSettings& settings, const Txt&) const override;
    QString GetBarCode(const Choices& c, const catalogue::BarCodeInput& in) const override
    {
        return verticalrotary::GetBarCode(c, in);
    }
    std::array<QString, 3> SideViewFiles(const QString&, const Choices&, const QString&) const override { return {}; }
    std::array<QString, 2> SideViewNameKeys(const Choices&, const QString&) const override { return {}; }

protected:
    const catalogue::SlotLayout& Slots() const override { return verticalrotary::Slots(); }
    Choices Restore(const RememberedChoices& memory, const Choices& start,
                    const rotary::RestoreContext& ctx) const override;
};

}  // namespace verticalrotary

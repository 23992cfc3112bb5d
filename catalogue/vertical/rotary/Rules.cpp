/*
 * Turns this unit's tables into the shapes the shared window asks for. Port and coil side items
 * come from the configuration functions as short lists and are copied into the window's groups,
 * while a remembered state passes through this unit's own context type. Each call works from its
 * arguments alone and keeps nothing for the next one.
 */
#include "catalogue/vertical/rotary/Rules.h"

namespace verticalrotary {

catalogue::TopStripLayout VerticalRotaryRules::TopStrip(const QString& model) const
{
    // The remainder goes to the right half, so an odd width loses no pixel: 153 splits into 76 and
    // 77, and the two halves still add up to the options width.
    const DrawingLayout d = DrawingLayoutFor(model);
    // Each half of the strip holds the two ports of its side.
    const int left = d.optionsWidth / 2, right = d.optionsWidth - left;
    catalogue::TopStripLayout strip;
    strip.pictures = {{"Image1", left, PAV, {}}, {"Image2", right, AAF, {}},
                      {"Image5", left, AAV, {}}, {"Image4", right, PAF, {}}};
    strip.height = 40;
    strip.bodyWidth = 2 * d.optionsWidth;
    strip.bodyHeight = d.unitHeight;
    return strip;
}

catalogue::GroupItems VerticalRotaryRules::OpeningItems(Opening, const QString& model, const Choices& c,
                                                        const Txt& txt) const
{
    catalogue::GroupItems items;
    const PortItems ports = PortItemsFor(model, c, txt);
    // Every entry is written, so an index past the unit's own list gets an empty, disabled item
    // and no leftover one.
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = i < ports.size() ? ports[i] : ItemState{{}, false, false, {}};
    return items;
}

catalogue::BoxSideGroupItems VerticalRotaryRules::BoxSideItems(bool, const QString& model, const Choices& c,
                                                               const Txt& txt) const
{
    catalogue::BoxSideGroupItems items;
    const CoilSideItems sides = CoilSideItemsFor(model, c, txt);
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = i < sides.size() ? sides[i] : ItemState{{}, false, false, {}};
    return items;
}

QString VerticalRotaryRules::PortsHeightLabel(const QString& model, const std::array<float, 4>& heights) const
{
    // The round connections of the small sizes stand 45 mm high.
    if (RoundPorts(model))
        return "45 mm";
    return ConfigRules::PortsHeightLabel(model, heights);
}

offer::PriceGrid VerticalRotaryRules::PrixGF(const QVector<offer::PriceRow>&, const QString&, const Choices&,
                                             const offer::PriceSettings& settings, const Txt&) const
{
    offer::PriceGrid grid;
    offer::CloseGrid(grid, settings);
    return grid;
}

Choices VerticalRotaryRules::Restore(const RememberedChoices& memory, const Choices& start,
                                     const rotary::RestoreContext& ctx) const
{
    // Only the base part is taken from ctx; a field that this unit's context adds is not filled
    // from it.
    RestoreContext own;
    static_cast<rotary::RestoreContext&>(own) = ctx;
    return RestoreChoices(memory, start, own);
}

}  // namespace verticalrotary

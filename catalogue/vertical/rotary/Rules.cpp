#include "catalogue/vertical/rotary/Rules.h"



namespace verticalrotary {

catalogue::GroupItems VerticalRotaryRules::OpeningItems(Opening, const QString& model, const Choices& c,
                                                        const Txt& txt) const
{
    catalogue::GroupItems items;
    const PortItems ports = PortItemsFor(model, c, txt);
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
    RestoreContext own;
    static_cast<rotary::RestoreContext&>(own) = ctx;
    return RestoreChoices(memory, start, own);
}

}  // namespace verticalrotary

/*
 * Turns a set of choices into article numbers and these into the lines of a price grid.
 * UnitArticles and CoilBoxArticles pair each line's part and item with a number; Prix and PrixBA
 * pass the numbers one by one to DetailPrix together with the price rows, gather the lines in one
 * grid and close it at the end. The describe callbacks receive the same call records, so
 * UnitDescription and BoxDescription can word a line from its part and item.
 */
#include "catalogue/vertical/config/VerticalPrices.h"

#include "catalogue/vertical/config/VerticalRules.h"
#include "catalogue/vertical/config/VerticalTexts.h"

namespace vertical {

QVector<ArticleCall> UnitArticles(const QString& model, const Choices& c)
{
    using catalogue::AAF;
    using catalogue::AAV;
    using catalogue::PAF;
    using catalogue::PAV;
    constexpr int none = offer::kNoDrawing;
    // The unit line stays first: the quality-control code starts from the article in the grid's
    // first line.
    QVector<ArticleCall> calls{{Part::PostHeating, c.postHeating, UnitDrawing(model, c)}};
    calls << ArticleCall{Part::PAV, c.openings[PAV], PortDrawing(model, PAV, c)};
    calls << ArticleCall{Part::AAF, c.openings[AAF], PortDrawing(model, AAF, c)};
    calls << ArticleCall{Part::AAV, c.openings[AAV], PortDrawing(model, AAV, c)};
    calls << ArticleCall{Part::PAF, c.openings[PAF], PortDrawing(model, PAF, c)};
    calls << ArticleCall{Part::FanControl, c.fanControl, none};
    calls << ArticleCall{Part::Climate, c.climate, c.climate == 1 ? 100005 : none};
    calls << ArticleCall{Part::Insulation, c.insulation, c.insulation == 1 ? SizeBase(model) + 920 : none};
    // The item is fixed at 1 and the tick acts through the number alone, unlike the lines above,
    // where item and number follow the same choice.
    calls << ArticleCall{Part::MountingKit, 1, c.mountingKit ? 100000 : none};
    return calls;
}

int CoilBoxBase(const QString& model)
{
    const int base = SizeBase(model);
    // An unknown model gives 0 and not a bare 800, which keeps it apart from a real base.
    return base == 0 ? 0 : base + 800;
}

QVector<BoxCall> CoilBoxArticles(const QString& model, const Choices& c)
{
    constexpr int none = offer::kNoDrawing;
    const int box = CoilBoxBase(model);
    int valveKit = none;
    if (c.valveKit == 1) {
        // Kit 1 has a number per size and application: OVQVu08 with application 2 gives 2000 + 910
        // + 3 = 2913, and an application without a step of its own gives 2910. Kit 2 has one
        // number for all sizes.
        const int step = c.coilApplication == 1 ? 4 : c.coilApplication == 2 ? 3 : c.coilApplication == 5 ? 2 : 0;
        valveKit = SizeBase(model) + 910 + step;
    } else if (c.valveKit == 2) {
        valveKit = 100001;
    }
    return {
        {BoxPart::Application, c.coilApplication, CoilCentreDrawing(model, c)},
        {BoxPart::Left, c.coilLeft, CoilSideDrawing(model, true, c.coilLeft)},
        {BoxPart::Right, c.coilRight, CoilSideDrawing(model, false, c.coilRight)},
        {BoxPart::Mounting, c.coilMounting, c.coilMounting == 1 ? box + 31 : none},
        {BoxPart::ValveKit, c.valveKit, valveKit},
    };
}

QVector<catalogue::LabelMarker> PriceMarkers(const QString& postHeating, const QString& antifreeze,
                                             const QString& silencer)
{
    return {{"GD ", silencer}, {"KW_IN", antifreeze}, {"KW_OUT", postHeating}, {"IBA", postHeating}};
}

catalogue::Descriptions UnitDescription(const ArticleCall& call, const Choices& c, const Txt& txt,
                                        const QString& portCaption)
{
    catalogue::Descriptions d;
    switch (call.part) {
    case Part::PAV:
    case Part::AAF:
    case Part::AAV:
    case Part::PAF: {
        // The false leaves the slip-clamp name off the reduction, item 4; the other items still
        // carry it when the duct connection is 1.
        d[0] = PortAccessoryText(call.idx, c, txt, false) + " (" + portCaption + ")";
        break;
    }
    case Part::FanControl:
        if (call.idx == 0)
            d[0] = txt("txt0858");
        break;
    case Part::Climate:
        d[0] = call.idx == 1 ? txt("txt0826") : call.idx == 0 ? txt("txt0820") : QString();
        break;
    case Part::MountingKit:
        d[0] = txt("txt0788");
        break;
    case Part::PostHeating:
    case Part::Insulation:
        break;
    }
    return d;
}

catalogue::Descriptions BoxDescription(const BoxCall& call, const Choices& c, const Txt& txt,
                                       const QString& coilBoxCaption, const QString& applicationText)
{
    catalogue::Descriptions d;
    switch (call.part) {
    case BoxPart::Application:
        d[0] = txt("txt0803");
        d[1] = coilBoxCaption + " (" + applicationText + ")";
        break;
    case BoxPart::Left:
    case BoxPart::Right:
        // Both sides share one wording, because it depends on the item and the duct connection;
        // left and right differ only in their drawing numbers.
        d[0] = BoxSideText(call.idx, c, txt);
        break;
    case BoxPart::Mounting:
        if (call.idx == 1)
            d[0] = txt("txt0353");
        break;
    case BoxPart::ValveKit:
        if (call.idx == 1)
            d[0] = txt("txt0802");
        break;
    }
    return d;
}

offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                      const offer::PriceSettings& settings, const Describe& describe,
                      const QVector<catalogue::LabelMarker>& markers)
{
    offer::PriceGrid grid;
    // The default for describe is an empty std::function, and calling an empty one throws, so it
    // is tested before each use.
    for (const ArticleCall& call : UnitArticles(model, c))
        catalogue::DetailPrix(rows, call.number, settings, grid.lines,
                              describe ? describe(call) : catalogue::Descriptions{}, markers, describe ? 5 : 0);
    // The grid is closed once, after all nine lines have passed through DetailPrix.
    offer::CloseGrid(grid, settings);
    return grid;
}

offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                        const offer::PriceSettings& settings, const DescribeBox& describe)
{
    offer::PriceGrid grid;
    // Works as Prix does, over the five coil-box lines and with an empty marker list.
    for (const BoxCall& call : CoilBoxArticles(model, c))
        catalogue::DetailPrix(rows, call.number, settings, grid.lines,
                              describe ? describe(call) : catalogue::Descriptions{}, {}, describe ? 5 : 0);
    offer::CloseGrid(grid, settings);
    return grid;
}

}  // namespace vertical

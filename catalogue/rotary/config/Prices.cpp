/*
 * Turns the choices of a configured unit into article calls, finds the texts that go with them and
 * builds the price grids from both. The model-based functions build a PriceRules for their model
 * first and then take the same path as the rules-based ones. For the unit, Prix gets its calls
 * from UnitArticles; for the coil and filter boxes, BoxGrid makes them from the kit's box
 * articles. Both end in Grid, which asks GetDescription for the texts of each call. GetBarCode
 * stands apart: it builds the quality-control code from the choices and needs no price rows.
 */
#include "catalogue/rotary/config/Prices.h"

#include "framework/offer/DocumentationLanguage.h"

#include <QStringList>

namespace rotary {

namespace {

offer::PriceGrid Grid(const QVector<offer::PriceRow>& rows, const QVector<ArticleCall>& calls, const Choices& c,
                      const offer::PriceSettings& settings, const Txt& txt, const QVector<catalogue::LabelMarker>& markers,
                      const PriceRules& rules)
{
    offer::PriceGrid grid;
    // The order of `calls` is the order in which the articles reach grid.lines. The label markers
    // go with the body's article alone; every other call passes an empty list.
    for (const ArticleCall& call : calls)
        catalogue::DetailPrix(rows, call.number, settings, grid.lines, GetDescription(call.part, call.idx, c, txt, rules),
                              call.part == Part::PostHeating ? markers : QVector<catalogue::LabelMarker>{});
    // Closing works on the whole grid, so it has to wait until the last article has been handled.
    offer::CloseGrid(grid, settings);
    return grid;
}


// The grid of the coil box (`coil`) or of the filter box.
offer::PriceGrid BoxGrid(const QVector<offer::PriceRow>& rows, bool coil, const PriceRules& rules, const Choices& c,
                         const offer::PriceSettings& settings, const Txt& txt)
{
    const int base = rules.sizeBase;
    // The choices go in by position, in the same order as the entries of `parts` below. The filter
    // box has four choices and fills the fifth place with 0.
    QVector<catalogue::BoxArticle> lines =
        coil ? catalogue::CoilBoxArticles(base, {c.coilApplication, c.coilLeft, c.coilRight, c.coilMounting, c.valveKit})
             : catalogue::FilterBoxArticles(base, {c.filterKind, c.filterLeft, c.filterRight, c.filterMounting, 0});
    // Without an outdoor roof the roof line stays in the list and loses only its article number.
    if (!rules.outdoorRoof)
        for (catalogue::BoxArticle& a : lines)
            if (a.line == catalogue::BoxLine::Roof)
                a.number = offer::kNoDrawing;
    // Indexed by the BoxLine value of an article, so the entries must follow that enum's order and
    // its values must stay within 0 to 4. Part::None fills the fifth place of the filter box and
    // has no description.
    const std::array<Part, 5> parts =
        coil ? std::array{Part::CoilApplication, Part::CoilLeft, Part::CoilRight, Part::CoilMounting, Part::ValveKit}
             : std::array{Part::FilterKind, Part::FilterLeft, Part::FilterRight, Part::FilterMounting, Part::None};
    QVector<ArticleCall> calls;
    for (const catalogue::BoxArticle& a : lines)
        calls << ArticleCall{parts[static_cast<int>(a.line)], a.idx, a.number};
    return Grid(rows, calls, c, settings, txt, {}, rules);
}

}  // namespace

Part OpeningPart(Opening opening)
{
    // The Opening value is the index, so the parts must stand in the order of that enum.
    static constexpr Part kParts[] = {Part::PAV, Part::AAF, Part::PAF, Part::AAV};
    return kParts[opening];
}

PriceRules RotaryPriceRules(const QString& model)
{
    // The mounting kit article and the outdoor roof keep the defaults of PriceRules, 100000 and
    // true.
    PriceRules r;
    r.sizeBase = SizeBase(model);
    r.openingName = [](Opening o, const Choices& c, const Txt& txt) { return txt(OpeningCaptionKey(o, c.orientation)); };
    return r;
}

QVector<ArticleCall> UnitArticles(const QString& model, const Choices& c)
{
    return UnitArticles(RotaryPriceRules(model), c);
}

QVector<ArticleCall> UnitArticles(const PriceRules& rules, const Choices& c)
{
    const int base = rules.sizeBase;
    QVector<ArticleCall> calls{{Part::PostHeating, c.postHeating, UnitDrawingAt(base, c)}};
    // This list sets the order of the opening lines in the grid; it is not the order OpeningPart
    // indexes by.
    for (Opening o : {AAF, PAV, PAF, AAV})
        calls << ArticleCall{OpeningPart(o), c.openings[o], OpeningDrawingAt(base, o, c)};
    calls << ArticleCall{Part::FanControl, c.fanControl, offer::kNoDrawing};
    // A choice that needs no article still gets an entry, with kNoDrawing as its number. With a
    // size base of 2, insulation 1 gives 999 and mounting 1 gives 1001.
    calls << ArticleCall{Part::Insulation, c.insulation, c.insulation == 1 ? 997 + base : offer::kNoDrawing};
    // The index is 1 with or without the kit, so only the number tells the two cases apart.
    calls << ArticleCall{Part::MountingKit, 1, c.mountingKit ? rules.mountingKitArticle : offer::kNoDrawing};
    // A series without the outdoor roof gets no entry at all here, while BoxGrid keeps the line
    // and replaces its number.
    if (rules.outdoorRoof)
        calls << ArticleCall{Part::Mounting, c.mounting, c.mounting == 1 ? 999 + base : offer::kNoDrawing};
    return calls;
}

catalogue::Descriptions GetDescription(Part part, int idx, const Choices& c, const Txt& txt)
{
    // GetDescription reads only openingName from the rules, and that does not use the size base,
    // so no model is needed.
    return GetDescription(part, idx, c, txt, RotaryPriceRules(QString()));
}

catalogue::Descriptions GetDescription(Part part, int idx, const Choices& c, const Txt& txt, const PriceRules& rules)
{
    catalogue::Descriptions d;
    // Items 0 to 6 get an accessory text; another index, such as -1, leaves the descriptions
    // empty.
    const auto opening = [&](Opening o) {
        if (idx >= 0 && idx < 7)
            d[0] = OpeningAccessoryText(idx, c, txt, false) + " (" + rules.openingName(o, c, txt) + ")";
    };
    switch (part) {
    case Part::PAV: opening(PAV); break;
    case Part::AAF: opening(AAF); break;
    case Part::PAF: opening(PAF); break;
    case Part::AAV: opening(AAV); break;
    case Part::CoilLeft:
    case Part::CoilRight:
    case Part::FilterLeft:
    case Part::FilterRight:
        d[0] = BoxSideHint(idx, c, txt);
        break;
    // The caption in brackets follows the choice itself; `idx` has no effect on these texts.
    case Part::CoilApplication:
        d[0] = txt("txt0803");
        d[1] = txt("txt0667") + " (" + CoilApplicationCaption(c.coilApplication, txt) + ")";
        break;
    case Part::FilterKind:
        d[0] = txt("txt0899");
        d[1] = txt("txt0887");
        break;
    default: {
        // One text for the choice, for one item of it or for any (-1).
        static const struct {
            Part part;
            int idx;
            const char* key;
        } kTexts[] = {{Part::Mounting, 1, "txt0353"},     {Part::CoilMounting, 1, "txt0353"},
                      {Part::FilterMounting, 1, "txt0353"}, {Part::FanControl, 0, "txt0858"},
                      {Part::MountingKit, -1, "txt0788"},  {Part::ValveKit, 1, "txt0802"}};
        // A part has at most one row, so no later match overwrites the text. CoilMounting with
        // index 0 matches no row and stays without one.
        for (const auto& t : kTexts)
            if (t.part == part && (t.idx < 0 || t.idx == idx))
                d[0] = txt(t.key);
        break;
    }
    }
    return d;
}

offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                      const offer::PriceSettings& settings, const Txt& txt)
{
    return Prix(rows, RotaryPriceRules(model), c, settings, txt);
}

offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const PriceRules& rules, const Choices& c,
                      const offer::PriceSettings& settings, const Txt& txt)
{
    // The body's heater lines name the heater: an electric one the chosen
    // post-heating, the water coil the hot-water item.
    const QString caption = txt("txt0533");
    // With post-heating 3 the KW marker carries caption 3, while the IBA marker still carries
    // caption 1.
    const QVector<catalogue::LabelMarker> heaters{
        {"KW", caption + " (" + PostHeatingCaption(c.postHeating, txt) + ")"},
        {"IBA", caption + " (" + PostHeatingCaption(1, txt) + ")"}};
    return Grid(rows, UnitArticles(rules, c), c, settings, txt, heaters, rules);
}

offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                        const offer::PriceSettings& settings, const Txt& txt)
{
    return BoxGrid(rows, true, RotaryPriceRules(model), c, settings, txt);
}

offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const PriceRules& rules, const Choices& c,
                        const offer::PriceSettings& settings, const Txt& txt)
{
    return BoxGrid(rows, true, rules, c, settings, txt);
}

offer::PriceGrid PrixGF(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                        const offer::PriceSettings& settings, const Txt& txt)
{
    return BoxGrid(rows, false, RotaryPriceRules(model), c, settings, txt);
}

QString OpeningQualityCode(int item, int servo, int position)
{
    // Positions 0 and 1 are the two inlets in GetBarCode's order; the flag separates them from the
    // outlets at 2 and 3.
    return catalogue::OpeningQualityCode(item, servo, position < 2);
}

QString GetBarCode(const Choices& c, const BarCodeInput& in) { return GetBarCode(c, in, OpeningCaptionKey); }

QString GetBarCode(const Choices& c, const BarCodeInput& in,
                   const std::function<QString(Opening, int orientation)>& captionKey)
{
    if (!in.enabled)
        return {};
    QString code = in.firstArticle;
    // One character holds two choices: mounting 0 gives A or 0, any other mounting B or 2, with
    // the letter standing for antifreeze 0.
    if (c.mounting == 0)
        code += c.antifreeze == 0 ? "A" : "0";
    else
        code += c.antifreeze == 0 ? "B" : "2";
    // The heating part is 0 to 2 and fan control 1 adds 3, so each digit from 0 to 5 stands for
    // one pair: post-heating 1 with fan control 1 gives 5. Post-heating 2 and 3 share the value 1
    // and are told apart by a later digit.
    const int heating = c.postHeating == 0 ? 0 : c.postHeating == 1 ? 2 : 1;
    code += QString::number(heating + (c.fanControl == 1 ? 3 : 0));
    // The fresh-air inlet, extract-air inlet, extract-air outlet and
    // fresh-air outlet, wherever the orientation puts them.
    static const char* kOrder[] = {"txt0508", "txt0509", "txt0511", "txt0510"};
    for (int position = 0; position < 4; ++position) {
        // Stays -1 if no opening has the caption key of this position. With the rotary keys,
        // position 0 looks for txt0508, which is AAF in the right orientation and PAF in the left.
        int item = -1;
        for (Opening o : {PAV, AAF, PAF, AAV})
            if (captionKey(o, c.orientation) == kOrder[position])
                item = c.openings[o];
        code += OpeningQualityCode(item, c.servo, position);
    }
    code += "0";
    code += offer::DocumentationLanguageCode(in.documentationLanguage);
    // Orientation 1 gives 3 and any other gives 1; flow in l/s adds 1, so the digit runs from 1 to
    // 4.
    code += QString::number((c.orientation == 1 ? 3 : 1) + (in.flowLs ? 1 : 0));
    code += c.postHeating == 3 ? "1" : "0";
    code += "000";
    // The fixed parts make 16 characters: 2 for mounting and heating, 8 for the openings and 6
    // around the language code. The article and the language code must supply the other 7, for
    // example 6 and 1.
    return code.size() == 23 ? code : QString();
}

}  // namespace rotary

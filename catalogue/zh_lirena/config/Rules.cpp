/*
 * Turns a model code and the window's choices into article numbers, and those into price grids,
 * weight text and the quality-control code. The unit and the coil box work alike: a size base plus
 * fixed offsets gives an ordered list of calls, whose numbers are then priced from the rows handed
 * in. kNoDrawing as a number marks a line without an article. PriceUnit ties the unit's side
 * together and has to price first, because the code begins with the grid's first article. No state
 * is kept here; what differs between programs is read from Variant.
 */
#include "catalogue/zh_lirena/config/Rules.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/ConfigurationKit.h"
#include "catalogue/kit/rules/FlowRangeChart.h"
#include "framework/numbers/Numbers.h"
#include "framework/offer/DocumentationLanguage.h"

namespace zhlirena {

using offer::kNoDrawing;

// ---- Models ----------------------------------------------------------------

int SizeBase(const Variant& v, const QString& model)
{
    // An unknown model counts as base 0 and raises no error, so its numbers are the bare offsets,
    // such as 310 for the pump.
    const Model* m = v.Find(model);
    return m ? m->sizeBase : 0;
}

std::optional<Heating> PostHeatingKind(const Variant& v, int item)
{
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (item < 0 || item >= static_cast<int>(v.postHeating.size()))
        return std::nullopt;
    return v.postHeating[static_cast<size_t>(item)];
}

QString MainFanCode(const Variant& v, const QString& model)
{
    const Model* m = v.Find(model);
    // The model's own fan type wins over the program's; an unknown model also falls back to the
    // program's.
    return m && !m->mainFanCode.isEmpty() ? m->mainFanCode : v.mainFanCode;
}

namespace {

// The step of antifreeze and post-heating; none outside the table.
std::optional<int> UnitStep(const Variant& v, int antifreeze, int postHeating)
{
    if (antifreeze < 0 || antifreeze >= static_cast<int>(v.unitSteps.size()))
        return std::nullopt;
    const std::vector<int>& row = v.unitSteps[static_cast<size_t>(antifreeze)];
    // The bound is taken from this row, as rows may differ in length: with a row of two entries,
    // post-heating item 2 has no step.
    if (postHeating < 0 || postHeating >= static_cast<int>(row.size()))
        return std::nullopt;
    return row[static_cast<size_t>(postHeating)];
}

// An item outside the list yields no kind, which compares unequal to HotWater, so the answer is
// false.
bool HotWater(const Variant& v, int postHeating) { return PostHeatingKind(v, postHeating) == Heating::HotWater; }

// Cold climate with by-pass modulation and a hot-water post-heater.
bool ColdBypassHotWater(const Variant& v, const Choices& c)
{
    return c.climate == 1 && c.antifreeze == 3 && HotWater(v, c.postHeating);
}

}  // namespace

// ---- Article numbers -----------------------------------------------------------

int UnitArticle(const Variant& v, const QString& model, const Choices& c)
{
    // The fan part belongs to the base so that it survives the early return for a choice outside
    // the step table.
    const int base = SizeBase(v, model) + (c.fan == 1 ? 400 : 0);
    const std::optional<int> step = UnitStep(v, c.antifreeze, c.postHeating);
    if (!step)
        return base;
    // With base 2000, the other fans, pre-filter, vertical, step 3 and Left: 2000 + 400 + 25 + 100
    // + 3 + 50 = 2578.
    return base + (c.prefilter ? 25 : 0) + (c.mounting == 1 ? 100 : 0) + *step + (c.orientation == 1 ? 50 : 0);
}

QVector<ArticleCall> UnitArticles(const Variant& v, const QString& model, const Choices& c)
{
    // This base leaves out the 400 of the other fans, so the pump keeps one number per model
    // whichever make is chosen.
    const int base = SizeBase(v, model);
    int climate = kNoDrawing;
    if (c.climate == 1)
        climate = v.bypassColdClimateKit && ColdBypassHotWater(v, c) ? 100003 : 100000;
    // The unit leads because the quality-control code takes the grid's first article code. Fan
    // control never has an article; its line only carries a description.
    return {{Part::Unit, c.antifreeze, UnitArticle(v, model, c)},
            {Part::FanControl, c.fanControl, kNoDrawing},
            {Part::Climate, c.climate, climate},
            {Part::Pump, 1, c.pump ? base + 310 : kNoDrawing}};
}

QVector<BoxCall> CoilBoxArticles(const Variant& v, const QString& model, const Choices& c)
{
    const int base = SizeBase(v, model);
    // Items 0 to 4 map straight onto the offsets, so item 3 on the left is base + 223; no
    // selection (-1) gives no article.
    const auto side = [base](int first, int item) { return item >= 0 && item <= 4 ? base + first + item : kNoDrawing; };
    QVector<BoxCall> lines{
        {BoxPart::Application, c.coilApplication,
         c.coilApplication >= 0 && c.coilApplication <= 6
             ? base + 201 + catalogue::CoilApplicationCode(c.coilApplication)
             : kNoDrawing},
        {BoxPart::Left, c.coilLeft, side(220, c.coilLeft)},
        {BoxPart::Right, c.coilRight, side(230, c.coilRight)}};
    // Kit 2 has one number for all sizes and applications. Kit 1 follows the application: 0 to 2
    // give base + 250 to 252, and 5 shares 252 with application 2. Other combinations keep the
    // line without an article.
    if (v.valveKit) {
        int kit = kNoDrawing;
        if (c.valveKit == 2)
            kit = 100001;
        else if (c.valveKit == 1 && c.coilApplication >= 0 && c.coilApplication <= 2)
            kit = base + 250 + c.coilApplication;
        else if (c.valveKit == 1 && c.coilApplication == 5)
            kit = base + 252;
        lines << BoxCall{BoxPart::ValveKit, c.valveKit, kit};
    }
    // Appended last so that the pump closes the list with or without a valve kit line.
    lines << BoxCall{BoxPart::Pump, 1, c.coilPump ? base + 311 : kNoDrawing};
    return lines;
}

// ---- Labels and descriptions ------------------------------------------------------

QVector<catalogue::LabelMarker> PriceMarkers(const Variant& v, const ItemTexts& texts)
{
    QVector<catalogue::LabelMarker> markers;
    // The order of the rules is kept, since the first marker found in a label wins.
    for (const MarkerRule& rule : v.markers) {
        QString text;
        if (rule.source == MarkerText::AntifreezeItem)
            text = texts.antifreeze.value(rule.item);
        else if (rule.source == MarkerText::PostHeatingItem && rule.withCaption)
            text = texts.postHeatingCaption + "(" + texts.postHeating.value(rule.item) + ")";
        else if (rule.source == MarkerText::PostHeatingItem)
            text = texts.postHeating.value(rule.item);
        markers << catalogue::LabelMarker{rule.marker, text};
    }
    return markers;
}

catalogue::Descriptions UnitDescription(const Variant& v, const ArticleCall& call, const Choices& c,
                                        const catalogue::Txt& txt)
{
    catalogue::Descriptions d;
    switch (call.part) {
    case Part::FanControl:
        if (call.idx == 0)
            d[0] = txt("txt0858");
        break;
    case Part::Climate:
        if (call.idx == 0)
            d[0] = txt("txt0820");
        else if (call.idx == 1) {
            d[0] = txt("txt0826");
            // The same test as in UnitArticles, so the added text appears exactly when the number
            // is 100003.
            if (v.bypassColdClimateKit && ColdBypassHotWater(v, c))
                d[0] += " + " + txt("txt0914");
        }
        break;
    case Part::Pump:
        d[0] = txt("txt0878");
        break;
    // No description here: the texts of the unit's choices reach its rows through the price
    // markers.
    case Part::Unit:
        break;
    }
    return d;
}

catalogue::Descriptions BoxDescription(const BoxCall& call, const catalogue::Txt& txt, const QString& coilCaption,
                                       const QString& applicationText)
{
    catalogue::Descriptions d;
    switch (call.part) {
    case BoxPart::Application:
        d[0] = txt("txt0803");
        d[1] = coilCaption + " (" + applicationText + ")";
        break;
    case BoxPart::Left:
    case BoxPart::Right:
        if (call.idx == 0)
            d[0] = txt("txt0791");
        break;
    case BoxPart::ValveKit:
        if (call.idx == 1)
            d[0] = txt("txt0802");
        break;
    case BoxPart::Pump:
        d[0] = txt("txt0878");
        break;
    }
    return d;
}

// ---- Price grids -------------------------------------------------------------------

offer::PriceGrid Prix(const Variant& v, const QVector<offer::PriceRow>& rows, const QString& model,
                      const Choices& c, const offer::PriceSettings& settings, const Describe& describe,
                      const QVector<catalogue::LabelMarker>& markers)
{
    offer::PriceGrid grid;
    // Each call appends its rows to the same grid, so the order of the calls is the order of the
    // lines; the grid is closed once, after the last. An empty describe asks for 0 described rows.
    for (const ArticleCall& call : UnitArticles(v, model, c))
        catalogue::DetailPrix(rows, call.number, settings, grid.lines,
                              describe ? describe(call) : catalogue::Descriptions{}, markers, describe ? 4 : 0);
    offer::CloseGrid(grid, settings);
    return grid;
}

offer::PriceGrid PrixBA(const Variant& v, const QVector<offer::PriceRow>& rows, const QString& model,
                        const Choices& c, const offer::PriceSettings& settings, const DescribeBox& describe)
{
    offer::PriceGrid grid;
    for (const BoxCall& call : CoilBoxArticles(v, model, c))
        catalogue::DetailPrix(rows, call.number, settings, grid.lines,
                              describe ? describe(call) : catalogue::Descriptions{}, {}, describe ? 3 : 0);
    offer::CloseGrid(grid, settings);
    return grid;
}

float UnitWeight(QSqlDatabase series, const Variant& v, const QString& model, const Choices& c)
{
    // Only the unit's own article is weighed; the climate kit and the pump are not added.
    return catalogue::SumDimension(series, model, UnitArticle(v, model, c), catalogue::Dimension::Poids);
}

QString WeightText(float kg) { return num::Fixed(kg, 4, 1); }

// ---- Quality-control code -------------------------------------------------------------

QString GetBarCode(const Variant& v, const QString& model, const Choices& c, const plate::BarCodeInput& in)
{
    if (!in.enabled)
        return {};
    QString code = in.firstArticle;
    // "C" replaces the list's character for by-pass modulation in every program, whether or not it
    // has the cold-climate kit.
    if (ColdBypassHotWater(v, c))
        code += "C";
    else
        code += v.antifreezeCodes.value(c.antifreeze);
    // An unknown post-heating item adds nothing here, which leaves the code short for the length
    // test at the end.
    if (const std::optional<Heating> kind = PostHeatingKind(v, c.postHeating))
        code += catalogue::ControlQualityCode(c.fanControl, c.climate, static_cast<int>(*kind));
    const Model* m = v.Find(model);
    code += m && m->smallPorts ? "02020101" : "00000000";
    code += c.pump ? "3" : "0";
    code += offer::DocumentationLanguageCode(in.documentationLanguage);
    code += catalogue::OrientationQualityCode(c.orientation, in.flowLs);
    code += "0000";
    // Ports, pump and closing zeros always make 8 + 1 + 4 = 13 characters, so the other pieces
    // must bring exactly 10; a missing or overlong piece would shift the positions after it.
    return code.size() == 23 ? code : QString();
}

// ---- The unit as the window prices it ------------------------------------------------------

UnitPricing PriceUnit(QSqlDatabase series, const Variant& v, const QVector<offer::PriceRow>& rows,
                      const QString& model, const Choices& c, const offer::PriceSettings& settings,
                      plate::BarCodeInput code, const Describe& describe,
                      const QVector<catalogue::LabelMarker>& markers)
{
    UnitPricing out;
    out.grid = Prix(v, rows, model, c, settings, describe, markers);
    out.weight = WeightText(UnitWeight(series, v, model, c));
    // The code structure is a copy, so filling in the article leaves the caller's untouched.
    code.firstArticle = out.grid.FirstCode();
    out.barCode = GetBarCode(v, model, c, code);
    return out;
}

// ---- Options -----------------------------------------------------------------------------

bool Dusano(const QString& iconName) { return iconName.toUpper() == "DUSANO.ICO"; }

QString OptionListSize(const QString& model)
{
    QString size = catalogue::RowSuffix(model);
    // Strips all leading zeros, not just one; a suffix of zeros alone ends up empty.
    while (size.startsWith('0'))
        size.remove(0, 1);
    return size;
}

void CalculAccessoires(TDM1& dm, const QString& model)
{
    catalogue::CalculAccessoires(dm, OptionListSize(model), !Dusano(dm.IconName));
}

// ---- Fan makes ------------------------------------------------------------------------------

FanItems CheckRECFANdispo(const Variant& v, QSqlDatabase series, QSqlDatabase shared, const QString& model,
                          int orientation, int flow, const QString& iconName)
{
    FanItems items;
    items.main = catalogue::SupplyFanReaches(series, shared, model, MainFanCode(v, model), true, {}, flow);
    // Kept as a lambda so that the second fan search runs only after the cheaper tests below have
    // passed. Without a code for the other make, any type but the main one counts.
    const auto otherReaches = [&] {
        return v.otherFanCode.isEmpty()
                   ? catalogue::SupplyFanReaches(series, shared, model, v.mainFanCode, false, {}, flow)
                   : catalogue::SupplyFanReaches(series, shared, model, v.otherFanCode, true, {}, flow);
    };
    switch (v.otherFans) {
    case OtherFans::ByFlow:
        items.other = !Dusano(iconName) && !v.otherFanExcluded.contains(model) && otherReaches();
        break;
    case OtherFans::Never:
        break;
    case OtherFans::LeftOnly:
        // Orientation 1 is Left; a caller that wants the flow's answer for either hand passes 1.
        items.other = orientation == 1 && otherReaches();
        break;
    }
    return items;
}

}  // namespace zhlirena

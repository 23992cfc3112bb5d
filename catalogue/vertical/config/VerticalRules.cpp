/*
 * Computes drawing numbers, the items each size offers and the quality-control code from plain
 * values. A number is a sum of the size base, a code for the part and steps for the chosen
 * options, so a changed step must not run into its neighbours. The item tables depend on the size
 * and, for the box sides, on the duct connection, while the Adjust functions rewrite both the
 * offered list and the current choice through their references. Models() supplies the size order
 * on which the numbers rest.
 */
#include "catalogue/vertical/config/VerticalRules.h"

#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/vertical/config/VerticalModels.h"
#include "framework/offer/DocumentationLanguage.h"

#include <algorithm>

namespace vertical {

namespace {

// The servo-motor step of the damper items (2 CT, 3 CT and MS) and the duct
// step of a port's drawing number.
int PortStep(int item, const Choices& c)
{
    int step = 0;
    // Only the items with a CT damper depend on the servo-motor; the others take the duct step
    // alone.
    if (item == 2 || item == 3)
        step += c.servo == 1 ? 20000 : c.servo == 2 ? 40000 : 0;
    step += c.duct == 1 ? 50 : c.duct == 2 ? 100 : 0;
    return step;
}

}  // namespace

int SizeBase(const QString& model)
{
    const qsizetype i = Models().indexOf(model);
    // The position counts, not the digits in the name: OVQVu12 is fourth and gives 4000.
    return i < 0 ? 0 : static_cast<int>(i + 1) * 1000;
}

QString OptionListSize(const QString& model)
{
    return KnownModel(model) ? QString::number(model.mid(5).toInt()) : QString();
}

bool SmallSize(const QString& model) { return model == "OVQVu05" || model == "OVQVu08" || model == "OVQVu10"; }

// The steps are spaced so that their sums differ: the part below 100 peaks at 12 + 6 + 1 + 54 =
// 73, and silencer with antifreeze reaches 500, which stays under the port codes from 600. OVQVu10
// with orientation 1, fan 0, silencer, antifreeze 1, prefilter and post-heating 2 gives 3000 + 12
// + 6 + 300 + 100 + 1 + 54 = 3473. Antifreeze 3 and 4 add nothing and share the numbers of item 0.
int UnitDrawing(const QString& model, const Choices& c)
{
    static constexpr int kPostHeatingStep[] = {0, 4, 54, 2, 32};
    int number = SizeBase(model);
    if (c.orientation == 1)
        number += 12;
    if (c.fan == 0)
        number += 6;
    if (c.silencer)
        number += 300;
    number += c.antifreeze == 1 ? 100 : c.antifreeze == 2 ? 200 : 0;
    if (c.prefilter)
        number += 1;
    if (c.postHeating >= 0 && c.postHeating < 5)
        number += kPostHeatingStep[c.postHeating];
    return number;
}

int PortCode(Opening port)
{
    switch (port) {
    case catalogue::AAF:
        return 600;
    case catalogue::PAV:
        return 610;
    case catalogue::PAF:
        return 620;
    case catalogue::AAV:
        return 630;
    }
    return 0;
}

int PortDrawing(const QString& model, Opening port, const Choices& c)
{
    const int item = c.openings[port];
    // OVQVu12, PAV, item 3, servo-motor 2 and duct 1 give 4000 + 610 + 3 + 40000 + 50 = 44663.
    return SizeBase(model) + PortCode(port) + item + PortStep(item, c);
}

int CoilCentreDrawing(const QString& model, const Choices& c)
{
    return SizeBase(model) + 800 + catalogue::CoilApplicationCode(c.coilApplication);
}

int CoilSideDrawing(const QString& model, bool leftSide, int item)
{
    return SizeBase(model) + (leftSide ? 810 : 820) + item;
}

// RestoreChoices falls back on this item, so it has to be one that PortItems offers for the same
// size.
int DefaultPortItem(const QString& model) { return SmallSize(model) ? 4 : 0; }

std::array<bool, 5> PortItems(const QString& model)
{
    if (SmallSize(model))
        return {false, false, false, false, true};
    return {true, true, true, true, false};
}

std::array<bool, 5> CoilSideItems(const QString& model, int duct)
{
    if (SmallSize(model))
        return {false, false, false, false, true};
    // Standard ducts take the MS damper, slip clamps SC, the frame MS30.
    std::array<bool, 5> items{true, false, false, false, false};
    items[duct == 1 ? 3 : duct == 2 ? 2 : 1] = true;
    return items;
}

int CoilSideDefault(const QString& model, int duct) { return catalogue::BoxSideDefault(SmallSize(model), duct); }

void AdjustPostHeating(int antifreeze, bool dusano, std::vector<bool>& items, int& postHeating)
{
    // Resizing adds true entries only where the list was short; items 1 and 2 otherwise keep what
    // the caller set.
    items.resize(5, true);
    items[0] = true;
    if (antifreeze == 1) {
        // The 400 V pre-heater leaves the 400 V post-heater only.
        items[3] = true;
        items[4] = false;
        if (postHeating == 4)
            postHeating = 3;
    } else if (antifreeze == 2) {
        items[3] = false;
        items[4] = !dusano;
        if (postHeating == 3 && !dusano)
            postHeating = 4;
    } else {
        items[3] = true;
        items[4] = !dusano;
    }
}

void AdjustCoilApplication(int postHeating, std::vector<bool>& applications, int& application)
{
    applications.assign(7, false);
    for (int item = 0; item < 7; ++item)
        applications[item] = catalogue::CoilApplicationOffered(item, postHeating);
    application = catalogue::CoilApplicationFor(application, postHeating);
}

float PortsHeight(const QString& model, const std::array<float, 4>& portHeights)
{
    if (SmallSize(model))
        return 45;
    return std::max(35.0f, *std::max_element(portHeights.begin(), portHeights.end()));
}

QString GetBarCode(const Choices& c, const BarCodeInput& in)
{
    if (!in.enabled)
        return {};
    QString code = in.firstArticle;
    if (c.antifreeze == 0 || c.antifreeze == 3)
        code += "4";
    else if (c.antifreeze == 1 || c.antifreeze == 2)
        code += "5";
    else if (c.antifreeze == 4)
        code += "8";
    // The heater is reduced to a class: 0 none, 1 water, 2 electric. Both electric heaters share
    // class 2, and the digit added after the orientation marks the 230 V one.
    if (c.postHeating >= 0 && c.postHeating <= 4)
        code += catalogue::ControlQualityCode(c.fanControl, c.climate,
                                              c.postHeating == 0 ? 0 : c.postHeating <= 2 ? 1 : 2);
    code += catalogue::OpeningPairsQualityCode(c);
    code += "0";
    code += offer::DocumentationLanguageCode(in.documentationLanguage);
    code += catalogue::OrientationQualityCode(c.orientation, in.flowLs);
    code += c.postHeating == 4 ? "1" : "0";
    code += "000";
    // The length is the final check: an antifreeze or post-heating item outside 0 to 4 adds no
    // characters, so with a six-character article the code comes out short and an empty string is
    // returned.
    return code.size() == 23 ? code : QString();
}

}  // namespace vertical

// Prices, article lines, descriptions and the quality-control code of the
// vertical rotary unit: the rotary unit's price rules on this unit's size
// bases, port names and kits (the assembly kit 10000, no outdoor roof on
// the unit or its coil box).
#pragma once

#include "catalogue/rotary/config/Prices.h"
#include "catalogue/vertical/rotary/config/VerticalRotary.h"

namespace verticalrotary {

using catalogue::BarCodeInput;
using rotary::ArticleCall;
using rotary::Part;

rotary::PriceRules PriceRules(const QString& model);

// The unit's article numbers in the order of its grid: the unit, the ports
// upper left, lower left, upper right, lower right, the fan control kit
// (none), the insulation class (997 + size base) and the assembly kit
// (10000).
QVector<ArticleCall> UnitArticles(const QString& model, const Choices& c);
// The description texts of a choice's lines (the window's GetDescription;
// named apart from the rotary unit's, which the same arguments would find);
// a port's name is its caption.
catalogue::Descriptions LineDescriptions(Part part, int idx, const Choices& c, const Txt& txt);

offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                      const offer::PriceSettings& settings, const Txt& txt);
// The coil box: application, left and right side, valve kit (its mounting
// lists nothing).
offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                        const offer::PriceSettings& settings, const Txt& txt);

// The 23-character code; positions 9 to 16 follow the port captions.
QString GetBarCode(const Choices& c, const BarCodeInput& in);

}  // namespace verticalrotary

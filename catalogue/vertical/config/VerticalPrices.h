// The article numbers of the vertical unit's price grids and the grids
// themselves: the unit with its ports, fan control, climate, insulation and
// assembly kit; the external coil box with its sides, mounting and valve kit.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/vertical/config/VerticalTexts.h"
#include "framework/offer/PriceGrid.h"

#include <QString>
#include <QVector>

#include <functional>

namespace vertical {

using catalogue::Choices;

enum class Part { PostHeating, PAV, AAF, AAV, PAF, FanControl, Climate, Insulation, MountingKit };
using ArticleCall = catalogue::ArticleCallOf<Part>;
// The nine lines of the unit grid in their order.
QVector<ArticleCall> UnitArticles(const QString& model, const Choices& c);

// The coil box's lines: application, left and right part, mounting and
// valve kit. The outdoor mounting has an article of its own (coil box base
// + 31), the valve kit item 0 none.
enum class BoxPart { Application, Left, Right, Mounting, ValveKit };
using BoxCall = catalogue::ArticleCallOf<BoxPart>;
int CoilBoxBase(const QString& model);  // 1800 for OVQVu05 up to 6800
QVector<BoxCall> CoilBoxArticles(const QString& model, const Choices& c);

// The label forms of the heater and silencer lines: a label with "GD " names
// the silencer box, "KW_IN" the antifreeze choice, "KW_OUT" and "IBA" the
// post-heating choice (captions as the window shows them).
QVector<catalogue::LabelMarker> PriceMarkers(const QString& postHeating, const QString& antifreeze,
                                             const QString& silencer);

// The description of a unit line's choice: a port's accessory with the
// port's caption (`portCaption`), the fan control, the climate, the
// assembly kit; empty for the other lines. Slip clamps add their name to
// the port and box side accessories.
catalogue::Descriptions UnitDescription(const ArticleCall& call, const Choices& c, const Txt& txt,
                                        const QString& portCaption);
// The description of a coil-box line: the application (with the coil box's
// caption and the application's text in the second place), the sides'
// accessories, the outdoor mounting and the valve kit.
catalogue::Descriptions BoxDescription(const BoxCall& call, const Choices& c, const Txt& txt,
                                       const QString& coilBoxCaption, const QString& applicationText);

// The grids on the rows of table `prix` (model and "ALL"); `describe` gives
// the descriptions of a line's choice.
using Describe = std::function<catalogue::Descriptions(const ArticleCall&)>;
offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                      const offer::PriceSettings& settings, const Describe& describe = {},
                      const QVector<catalogue::LabelMarker>& markers = {});
using DescribeBox = std::function<catalogue::Descriptions(const BoxCall&)>;
offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                        const offer::PriceSettings& settings, const DescribeBox& describe = {});

}  // namespace vertical

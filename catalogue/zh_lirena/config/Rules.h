// The price, code and fan rules of the Orvex ZH and Lirena catalogues that
// need no window: the article numbers of the unit grid and of the external
// coil box, the label forms and descriptions of their rows, the unit
// weight, the quality-control code, the option labels and which fan makes
// the flow allows. Every rule reads the program's rules object (`Variant`).
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/kit/rules/ConfigRules.h"
#include "catalogue/plate/config/PlateRules.h"
#include "catalogue/zh_lirena/config/Variant.h"
#include "framework/offer/PriceGrid.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace zhlirena {

// The window's choices: the catalogue's, with `mounting` the mounting
// group (0 horizontal, 1 vertical), the external coil group and the two
// condensate pumps.
using Choices = catalogue::Choices;

// ---- Models ----------------------------------------------------------------

// The thousands of the model's article numbers; 0 for a code outside the table.
int SizeBase(const Variant& v, const QString& model);
// The kind of heater of a post-heating item; none for an item outside the list.
std::optional<Heating> PostHeatingKind(const Variant& v, int item);
// The fan type of fan item 0 for a model.
QString MainFanCode(const Variant& v, const QString& model);

// ---- Article numbers -----------------------------------------------------------

// Size base + 400 (the maker's fans, item 1) + 25 (pre-filter) + 100
// (vertical) + the step of antifreeze and post-heating + 50 (Left); a
// choice outside the step table gives the size base and the fan part only.
int UnitArticle(const Variant& v, const QString& model, const Choices& c);

// The lines of the unit grid in their order.
enum class Part { Unit, FanControl, Climate, Pump };
using ArticleCall = catalogue::ArticleCallOf<Part>;
QVector<ArticleCall> UnitArticles(const Variant& v, const QString& model, const Choices& c);

// The lines of the external coil box's grid in their order.
enum class BoxPart { Application, Left, Right, ValveKit, Pump };
using BoxCall = catalogue::ArticleCallOf<BoxPart>;
QVector<BoxCall> CoilBoxArticles(const Variant& v, const QString& model, const Choices& c);

// ---- Labels and descriptions ------------------------------------------------------

// The label forms of the unit's rows from the window's current texts: the
// antifreeze items, the post-heating caption and items.
struct ItemTexts {
    QStringList antifreeze;
    QString postHeatingCaption;
    QStringList postHeating;
};
QVector<catalogue::LabelMarker> PriceMarkers(const Variant& v, const ItemTexts& texts);

// The descriptions of a unit line and of a coil box line (the application
// with the external coil's caption and the chosen application's text).
catalogue::Descriptions UnitDescription(const Variant& v, const ArticleCall& call, const Choices& c,
                                        const catalogue::Txt& txt);
catalogue::Descriptions BoxDescription(const BoxCall& call, const catalogue::Txt& txt, const QString& coilCaption,
                                       const QString& applicationText);

// ---- Price grids -------------------------------------------------------------------

using Describe = std::function<catalogue::Descriptions(const ArticleCall&)>;
using DescribeBox = std::function<catalogue::Descriptions(const BoxCall&)>;
// The unit grid on the rows of `prix` (model and "ALL"): the first four
// rows of a line carry its descriptions, a marked row its marker's form.
offer::PriceGrid Prix(const Variant& v, const QVector<offer::PriceRow>& rows, const QString& model,
                      const Choices& c, const offer::PriceSettings& settings, const Describe& describe = {},
                      const QVector<catalogue::LabelMarker>& markers = {});
// The coil box grid: the first three rows of a line carry its descriptions.
offer::PriceGrid PrixBA(const Variant& v, const QVector<offer::PriceRow>& rows, const QString& model,
                        const Choices& c, const offer::PriceSettings& settings, const DescribeBox& describe = {});

// The unit weight: the weights of the unit article's rows of the model
// (single precision; a weight that is not a number counts 0) and its text
// with four significant digits and one decimal ("1235,0").
float UnitWeight(QSqlDatabase series, const Variant& v, const QString& model, const Choices& c);
QString WeightText(float kg);

// ---- Quality-control code -------------------------------------------------------------

// The 23 characters: the unit's first article code, antifreeze, fan
// control with climate and heating, the four port pairs, the pump, the
// documentation language, orientation with flow unit and "0000"; empty
// when switched off or when the pieces do not make 23 characters.
QString GetBarCode(const Variant& v, const QString& model, const Choices& c, const plate::BarCodeInput& in);

// ---- The unit as the window prices it ------------------------------------------------------

// What one pricing of the unit gives: its grid, its weight text and its
// quality-control code (from the grid's first article code).
struct UnitPricing {
    offer::PriceGrid grid;
    QString weight;
    QString barCode;
};
UnitPricing PriceUnit(QSqlDatabase series, const Variant& v, const QVector<offer::PriceRow>& rows,
                      const QString& model, const Choices& c, const offer::PriceSettings& settings,
                      plate::BarCodeInput code, const Describe& describe = {},
                      const QVector<catalogue::LabelMarker>& markers = {});

// ---- Options -----------------------------------------------------------------------------

// The partner icon DUSANO.ICO (any case): option labels without article
// codes, no other fan make.
bool Dusano(const QString& iconName);
// The size of a model's option list (`TAILLE`): its size without the
// leading zero ("OVZH02e" "2e", "LRQVu05" "5").
QString OptionListSize(const QString& model);
// Labels the picked options of the data module's list 1 and packs them into
// lists 2 to 4; under the partner icon the labels carry no article code.
void CalculAccessoires(TDM1& dm, const QString& model);

// ---- Fan makes ------------------------------------------------------------------------------

// Which fan items the flow allows: item 0 when a supply fan of the model's
// main type reaches `flow` (m³/h); item 1 by the program's rule.
struct FanItems {
    bool main = false;
    bool other = false;
    bool operator==(const FanItems&) const = default;
};
// Throws catalogue::CatalogueDataError when the data set cannot be read.
FanItems CheckRECFANdispo(const Variant& v, QSqlDatabase series, QSqlDatabase shared, const QString& model,
                          int orientation, int flow, const QString& iconName);

}  // namespace zhlirena

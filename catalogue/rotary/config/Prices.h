// Prices, article lines, descriptions and the quality-control code of a
// rotary unit, from its choices: the article numbers the choices call for,
// the description texts each choice gives its lines, the unit's price grid
// and the grids of the external coil box and filter box, and the 23
// characters of the quality-control code.
#pragma once

#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/rotary/config/Relabel.h"

#include <QString>
#include <QVector>

#include <functional>

namespace rotary {

// The choice a price line or description belongs to (the window's control).
enum class Part {
    None,
    PostHeating,   // wwRadioGroup8: the unit body
    PAV, AAF, PAF, AAV,  // wwRadioGroup3, 4, 5, 6
    FanControl,    // wwRadioGroupKitCA
    Insulation,    // wwRadioGroupT2TB2
    MountingKit,   // wwCheckBoxKitMontage
    Mounting,      // wwRadioGroupVEX
    CoilApplication, CoilLeft, CoilRight, CoilMounting, ValveKit,  // coil box
    FilterKind, FilterLeft, FilterRight, FilterMounting,           // filter box
};
Part OpeningPart(Opening opening);

// One article number a choice calls for.
using ArticleCall = catalogue::ArticleCallOf<Part>;

// What the price rules ask of a series that prices its units as the rotary
// unit does: the model's size base, the name of an opening as its price
// line brackets it, the article of the mounting kit and whether the unit and
// its coil box have an outdoor roof line.
struct PriceRules {
    int sizeBase = 0;
    std::function<QString(Opening, const Choices&, const Txt&)> openingName;
    int mountingKitArticle = 100000;
    bool outdoorRoof = true;
};
// The rotary unit's rules for the model.
PriceRules RotaryPriceRules(const QString& model);
// The unit's article numbers in the order of its grid: the body, the
// openings AAF, PAV, PAF, AAV, the fan control (none), the insulation class
// T2/TB2 (997 + size base), the mounting kit (100000) and the outdoor roof
// (999 + size base).
QVector<ArticleCall> UnitArticles(const QString& model, const Choices& c);
QVector<ArticleCall> UnitArticles(const PriceRules& rules, const Choices& c);

// Captions the descriptions and labels read are the catalogue kit's.
using catalogue::CoilApplicationCaption;
using catalogue::PostHeatingCaption;

// The description texts of a choice for its lines (only the first two can
// hold text): an opening's accessory with the opening's name in brackets, a
// box side, the outdoor roof, the constant-torque control, the mounting
// kit, the coil and filter box centres, the valve kit. Other parts give none.
catalogue::Descriptions GetDescription(Part part, int idx, const Choices& c, const Txt& txt);
catalogue::Descriptions GetDescription(Part part, int idx, const Choices& c, const Txt& txt, const PriceRules& rules);

// The unit's price grid: every article of UnitArticles with its
// descriptions; the body's heater lines name the post-heating ("KW": the
// chosen heater, "IBA": the hot-water coil).
offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                      const offer::PriceSettings& settings, const Txt& txt);
// The price grids of the external coil box and of the external filter box.
offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                        const offer::PriceSettings& settings, const Txt& txt);
// The same grids on the rules of another series.
offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const PriceRules& rules, const Choices& c,
                      const offer::PriceSettings& settings, const Txt& txt);
offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const PriceRules& rules, const Choices& c,
                        const offer::PriceSettings& settings, const Txt& txt);
offer::PriceGrid PrixGF(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                        const offer::PriceSettings& settings, const Txt& txt);

// ---- Quality-control code -------------------------------------------------------

struct BarCodeInput {
    bool enabled = true;           // Commun\User BarCodeQC is 1
    QString firstArticle;          // column 0 of the grid's first line
    int documentationLanguage = 0; // 1 to 9
    bool flowLs = false;           // DebitL/S
};
// The two characters of an opening at `position` (0 to 3) of the code's
// order.
QString OpeningQualityCode(int item, int servo, int position);
// The 23-character code, or empty when the code is switched off or the
// parts do not make 23 characters (an article code of another length).
QString GetBarCode(const Choices& c, const BarCodeInput& in);
// The same with the openings' caption keys of another series: positions 9
// to 16 follow the openings captioned "txt0508", "txt0509", "txt0511" and
// "txt0510".
QString GetBarCode(const Choices& c, const BarCodeInput& in,
                   const std::function<QString(Opening, int orientation)>& captionKey);

}  // namespace rotary

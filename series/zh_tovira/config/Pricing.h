// Prices, weight and quality-control code of an Orvex ZH configuration: the
// unit's price grid (StringGridDetail) and the external coil box's
// (StringGridBA), filled from table prix by drawing number, and the
// 23-character code the offer prints as a bar code.
#pragma once

#include "framework/offer/PriceGrid.h"

#include <QString>
#include <QVector>

namespace zh {

using offer::PriceGrid;
using offer::PriceRow;
using offer::PriceSettings;

// Drawing numbers of the price rows.
int UnitDrawingNumber(const QString& key);         // 10 right, 20 left
int PreHeaterDrawingNumber(const QString& key);    // 15 right, 25 left
int CoilApplicationDrawingNumber(const QString& key, int application);  // 50-53 right, 60-63 left
// The valve kit: item 0 none (9999, no rows), item 1 the size's base plus
// the application's offset, item 2 the SAT kit (100001).
int ValveKitDrawingNumber(const QString& key, int valveKit, int application);
inline constexpr int kCondensatePump = 70;

struct UnitPrice {
    PriceGrid grid;
    QString weight;  // UnitWeight: the unit's rows (not the pre-heater's), kg, one decimal
};
// The unit grid: the unit's rows, then with the electric pre-heater its rows.
UnitPrice Prix(const QVector<PriceRow>& rows, const QString& key, bool preElectric, const PriceSettings& settings);

// The coil box's choices (item indexes; the pump checked or not).
struct CoilBoxChoices {
    int application = 0;  // wwRadioGroupBAC
    int leftBox = 0;      // wwRadioGroupBAL
    int rightBox = 0;     // wwRadioGroupBAR
    int mounting = 0;     // wwRadioGroupBAVEX
    int valveKit = 0;     // wwRadioGroupBAV3V
    bool pump = false;    // wwCheckBoxBAPompe

    bool operator==(const CoilBoxChoices&) const = default;
};
// The labels the coil box rows add to LIBELLE (translated).
struct CoilBoxTexts {
    QString forCoilBox;          // "txt0803", first row of the application
    QString applicationCaption;  // caption of the chosen application, second row in brackets
    QString valveKit;            // "txt0802", first row of valve kit item 1
    QString pump;                // "txt0878", first row of the pump
};
// The coil box grid: application, side boxes and mounting (no rows of their
// own), valve kit and condensate pump, in this order.
PriceGrid PrixBA(const QVector<PriceRow>& rows, const QString& key, const CoilBoxChoices& choices,
                 const PriceSettings& settings, const CoilBoxTexts& texts);

// ---- Quality-control code ---------------------------------------------------------

struct QcInput {
    bool enabled = true;    // Commun\User BarCodeQC reads 1
    QString unitArticle;    // article code of the unit's first price row
    QString key;
    bool preElectric = false;
    int docLanguage = 1;    // DocLanguageId
    bool flowLs = false;    // FlowInLS
};
// The code, or an empty text when it is switched off or is not 23
// characters long (an article code of other than six characters).
QString GetBarCode(const QcInput& in);

}  // namespace zh

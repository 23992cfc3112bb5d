// The accessories of a fan unit: which catalogue articles fit the unit
// (series, motor kind, current, size, casing configuration and casing
// type), which of them the option picker proposes already chosen, and the
// unit's offer price with its base articles.
#pragma once

#include "framework/Money.h"
#include "framework/Records.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace fanunits {

// The conditions an article of listeoptions00 must meet for one unit.
struct AccessoryFilter {
    QString seriesColumn;   // "Kvadra", "Femo": the article belongs to the series
    QString excludedFan;    // "AC" for an EC unit, "ZOV" for an AC unit
    double current = 0;     // the unit's current, A: AMP must be at least this
    QString size;           // TAILLE empty or this
    // TYPE empty or this configuration; without one only articles without a
    // TYPE fit (Femo).
    std::optional<QString> configuration;
    // MODELE empty or this casing type (Kvadra's EC units); none: any MODELE.
    std::optional<QString> model;
};

// Kvadra filters by configuration and (EC) casing type; Femo by neither.
AccessoryFilter FanAccessoryFilter(const QString& program, bool ec, double current, const QString& size,
                                   const QString& configCaisson, const QString& typeVentilo);

// The WHERE clause of the filter on listeoptions00, every value bound
// (appended to `binds` in order).
QString AccessoryWhere(const AccessoryFilter& filter, QVariantList& binds);

// The articles that fit, by CODE: their NUM, or nothing when the catalogue
// cannot be read.
std::optional<QVector<int>> FittingAccessories(QSqlDatabase shared, const AccessoryFilter& filter);

// Gives each of the four lists `count` places; places already there keep
// their content.
void SizeAccessoryLists(QVector<MyAccessories>* const (&lists)[4], qsizetype count);

// The quantity and base mark an article is proposed with when the picker
// builds its list, or nothing.
struct Preselection {
    QString qty;
    bool base = false;
};
struct PreselectionContext {
    QString program;      // "Kvadra", "Femo"
    bool ecMotor = true;  // the start window's motor choice
    QString typeVentilo;  // the EC casing type ticked: "ZOV3", "ZOV5", "wZOV"
    QString size;         // the candidate's `taille`
    QString jxfid;        // the candidate's `JXFid` (Femo)
};
std::optional<Preselection> FanPreselection(const PreselectionContext& context, const QString& id,
                                            const QString& code);

// The offer price: the unit's list price plus the totals of the base
// articles (list 4) brought back from the user's currency, coefficient and
// mark-up, in single precision. Throws num::ConversionError for a text that
// is not a number.
float FanOfferPrice(const QString& pv, const QVector<MyAccessories>& baseArticles, const UserPrices& prices);
// The price as it is stored (general format, decimal comma).
QString FanOfferPriceText(float price);

}  // namespace fanunits

// Prices in the user's currency, as every window and document shows them:
// list price × rate × coefficient × mark-up (a net-priced article also ×
// the net coefficient), computed and summed in double precision and
// rounded once, when the amount becomes text.
#pragma once

#include <QString>
#include <QStringList>

class TDM1;

// The user's price settings (Commun\User: devise, taux, coeff, coeffNet,
// MarkupVelmoraGroup, decimales), as the data module holds them.
struct UserPrices {
    QString devise = "EUR";
    double taux = 1, coeff = 1, coeffNet = 1, markup = 1;
    int decimals = 2;
    static UserPrices Of(const TDM1& dm);
};

// Significant digits of money texts: enough for every amount to keep its
// cents.
inline constexpr int kMoneyPrecision = 15;

// The range each price factor of the user's settings may take: wide enough
// for every currency and any sensible mark-up, narrow enough that every
// price keeps its cents within kMoneyPrecision digits.
struct FactorRange {
    double low, high;
    bool Holds(double v) const { return v >= low && v <= high; }
};
inline constexpr FactorRange kRateRange{0.0001, 100000};     // currency units per euro
inline constexpr FactorRange kCoefficientRange{0.01, 100};  // price and net-price coefficients
inline constexpr FactorRange kMarkupRange{0.01, 100};       // the mark-up factor

// List price × rate × coefficient × mark-up; a net price also × the net
// coefficient.
double PriceInCurrency(double listPrice, const UserPrices& prices, bool net = false);
// A money amount as shown: fixed-point with `decimals` decimals, decimal
// comma; a decimal half rounds away from zero (150,075 gives 150,08).
QString MoneyText(double value, int decimals);
// The sum of money texts as shown, in double precision; an empty text
// counts 0. Throws num::ConversionError for a text that is not a number.
double SumMoney(const QStringList& texts);

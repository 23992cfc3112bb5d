#include "framework/Money.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

#include <algorithm>
#include <cmath>

UserPrices UserPrices::Of(const TDM1& dm)
{
    UserPrices p;
    p.devise = dm.Devise;
    p.taux = dm.TauxDevise;
    p.coeff = dm.CoeffPrix;
    p.coeffNet = dm.CoeffNetPrix;
    p.markup = dm.MarkupFacteur;
    p.decimals = dm.NbDecimales;
    return p;
}

double PriceInCurrency(double listPrice, const UserPrices& p, bool net)
{
    double price = listPrice * p.taux;
    if (net)
        price *= p.coeffNet;
    return price * p.coeff * p.markup;
}

QString MoneyText(double value, int decimals)
{
    // Amounts come from decimal prices and factors computed in binary, so an
    // amount that is exactly half a cent in decimal can land a hair below it
    // (200,10 × 0,75 = 150,0749999…). A relative nudge far below a cent and
    // far above the binary noise rounds such halves up, as a calculator does.
    // Capped at a thousandth of the last decimal place, so that the largest
    // amounts (1e11 × 1e-12 is ten cents) keep their cents.
    const double cap = 1e-3 * std::pow(10.0, -std::max(decimals, 0));
    const double nudged = value + std::copysign(std::min(std::abs(value) * 1e-12, cap), value);
    return num::Fixed(nudged, kMoneyPrecision, decimals);
}

double SumMoney(const QStringList& texts)
{
    double sum = 0;
    for (const QString& t : texts)
        if (!t.isEmpty())
            sum += num::StrToFloat(t);
    return sum;
}

#include "Money.h"

#include "DM1.h"
#include "Numbers.h"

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

QString MoneyText(double value, int decimals) { return num::Fixed(value, kMoneyPrecision, decimals); }

double SumMoney(const QStringList& texts)
{
    double sum = 0;
    for (const QString& t : texts)
        if (!t.isEmpty())
            sum += num::StrToFloat(t);
    return sum;
}

/*
 * Prices the picked accessory rows, splits them into lists and adds up the offer. Each row with a
 * quantity gets its total as text, already rounded to the wanted decimals. The offer total adds
 * those texts instead of multiplying again, so the calculation must run first.
 */
#include "framework/offer/Accessories.h"

#include "framework/Money.h"
#include "framework/numbers/Numbers.h"

#include <algorithm>
#include <optional>

namespace offer {

namespace {

QString AccessoryTotal(const MyAccessories& a, int decimals, BadAccessoryNumber bad)
{
    if (bad == BadAccessoryNumber::Throw)
        return MoneyText(num::StrToFloat(a.quantite) * num::StrToFloat(a.prix), decimals);
    const std::optional<double> qty = num::TryStrToFloat(a.quantite);
    const std::optional<double> price = num::TryStrToFloat(a.prix);
    return qty && price ? MoneyText(*qty * *price, decimals) : QStringLiteral("0");
}

}  // namespace

void CalculAccessoires(AccessoryLists lists, const QHash<int, QString>& labels, int decimals, BadAccessoryNumber bad)
{
    // Work on copies so that a bad text leaves every list as it was.
    QVector<MyAccessories> picked = lists.picked;
    QVector<MyAccessories> packed = lists.packed, optional = lists.optional, base = lists.base;
    for (MyAccessories& a : picked)
        if (const auto it = labels.constFind(a.num); it != labels.constEnd())
            a.libelle = *it;

    // Writes over an existing place and grows the list only when the index lies past its end. With
    // five old places and two packed rows, places 0 and 1 are replaced and 2 to 4 stay.
    const auto place = [](QVector<MyAccessories>& list, qsizetype index, const MyAccessories& a) {
        if (list.size() <= index)
            list.resize(index + 1);
        list[index] = a;
    };
    qsizetype nPacked = 0, nOptional = 0, nBase = 0;
    for (const MyAccessories& a : picked) {
        // Only an empty quantity skips a row; a quantity of "0" is still packed.
        if (a.quantite.isEmpty())
            continue;
        MyAccessories p = a;
        p.total = AccessoryTotal(a, decimals, bad);
        place(packed, nPacked++, p);
        if (p.base)
            place(base, nBase++, p);
        else
            place(optional, nOptional++, p);
    }
    // The members are references, so these assignments reach the caller's lists. They come after
    // the last conversion that can throw.
    lists.picked = picked;
    lists.packed = packed;
    lists.optional = optional;
    lists.base = base;
}

double OfferTotal(const QString& unitTotal, const QVector<MyAccessories>& base, int count)
{
    QStringList totals{unitTotal};
    // The smaller bound wins: a count of 5 with 3 records adds 3, and a negative count adds none.
    for (qsizetype i = 0; i < std::min<qsizetype>(count, base.size()); ++i)
        totals << base[i].total;
    return SumMoney(totals);
}

}  // namespace offer

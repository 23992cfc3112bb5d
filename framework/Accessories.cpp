#include "framework/Accessories.h"

#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/numbers/Numbers.h"

#include <QSqlQuery>

void CalculAccessoires(AccessoryLists lists, const QHash<int, QString>& labels, int decimals)
{
    // Work on copies so that a bad text leaves every list as it was.
    QVector<MyAccessories> picked = lists.picked;
    QVector<MyAccessories> packed = lists.packed, optional = lists.optional, base = lists.base;
    for (MyAccessories& a : picked)
        if (const auto it = labels.constFind(a.num); it != labels.constEnd())
            a.libelle = *it;

    const auto place = [](QVector<MyAccessories>& list, qsizetype index, const MyAccessories& a) {
        if (list.size() <= index)
            list.resize(index + 1);
        list[index] = a;
    };
    qsizetype nPacked = 0, nOptional = 0, nBase = 0;
    for (const MyAccessories& a : picked) {
        if (a.quantite.isEmpty())
            continue;
        MyAccessories p = a;
        p.total = MoneyText(num::StrToFloat(a.quantite) * num::StrToFloat(a.prix), decimals);
        place(packed, nPacked++, p);
        if (p.base)
            place(base, nBase++, p);
        else
            place(optional, nOptional++, p);
    }
    lists.picked = picked;
    lists.packed = packed;
    lists.optional = optional;
    lists.base = base;
}

QHash<int, QString> AccessoryLabels(TDM1& dm)
{
    QHash<int, QString> labels;
    QSqlQuery q(dm.SharedDb());
    q.setForwardOnly(true);
    if (q.exec("SELECT NUM, CODE FROM listeoptions00"))
        while (q.next()) {
            const int num = q.value(0).toInt();
            labels.insert(num, q.value(1).toString() + " " + dm.Text(TextFamily::ListeOptions, QString::number(num)));
        }
    return labels;
}

void CalculAccessoires(TDM1& dm)
{
    CalculAccessoires({dm.Accessoires1, dm.Accessoires2, dm.Accessoires3, dm.Accessoires4}, AccessoryLabels(dm),
                      dm.NbDecimales);
}

/*
 * Reads the option catalogue into a number-to-label table and hands it, with the four accessory
 * lists, to the offer code.
 */
#include "framework/Accessories.h"

#include "framework/DM1.h"

#include <QSqlQuery>

QHash<int, QString> AccessoryLabels(TDM1& dm)
{
    QHash<int, QString> labels;
    QSqlQuery q(dm.SharedDb());
    q.setForwardOnly(true);
    // A query that fails leaves the table empty without telling the caller; a repeated NUM keeps
    // its last row.
    if (q.exec("SELECT NUM, CODE FROM listeoptions00"))
        while (q.next()) {
            const int num = q.value(0).toInt();
            labels.insert(num, q.value(1).toString() + " " + dm.Text(TextFamily::ListeOptions, QString::number(num)));
        }
    return labels;
}

void CalculAccessoires(TDM1& dm)
{
    offer::CalculAccessoires({dm.Accessoires1, dm.Accessoires2, dm.Accessoires3, dm.Accessoires4}, AccessoryLabels(dm),
                             dm.NbDecimales);
}

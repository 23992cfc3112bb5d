// An ordered option of the shared option catalogue whose price is damaged:
// the first catalogue row gets `price` (a text or NULL) and is ordered once
// as the only entry of the option list.
#pragma once

#include "framework/DM1.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

inline MyAccessories DamageFirstOption(const QVariant& price)
{
    MyAccessories option;
    QSqlQuery q(DM1->SharedDb());
    EXPECT_TRUE(q.exec("SELECT NUM, ID FROM listeoptions00 LIMIT 1") && q.next());
    option.num = q.value(0).toInt();
    option.id = q.value(1).toString();
    option.quantite = "1";
    q.prepare("UPDATE listeoptions00 SET PRIX = ? WHERE NUM = ?");
    q.addBindValue(price);
    q.addBindValue(option.num);
    EXPECT_TRUE(q.exec());
    DM1->Accessoires1 = {option};
    return option;
}

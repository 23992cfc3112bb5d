/*
 * Reads option rows from the shared catalogue, checks the catalogue prices of ordered accessories,
 * and keeps the working option rows in a scratch table. The catalogue functions query the shared
 * database, while the scratch methods use the connection in db_. Rows hands out each row with its
 * rowid, which Post needs to write an edit back; Refresh finds its rows by catalogue number
 * instead. An empty quantity is stored as NULL and comes back as empty text.
 */
#include "framework/offer/OptionTypes.h"

#include "framework/DM1.h"
#include "framework/MessageTexts.h"
#include "framework/Records.h"
#include "framework/numbers/Numbers.h"

#include <QSqlQuery>
#include <QVariant>

// ---- Catalogue and scratch list ---------------------------------------------------

QVector<OptionCatalogueRow> OptionCatalogue(const TDM1& dm, const QString& sizeCode)
{
    // The series column comes from the profile, never from data.
    const QString column = dm.Profile().OptionColumn();
    // A column name cannot be a bound value, so the one arg fills both %1 places and only the size
    // is bound. Rows with an empty TAILLE match whatever the size.
    return OptionCatalogue(dm, QString("\"%1\" IS NOT NULL AND \"%1\" <> '' AND (TAILLE = ? OR TAILLE = '')").arg(column),
                           {sizeCode});
}

// Returns the message for the first picked row whose catalogue price is unusable, or an empty text
// when there is none.
QString AccessoryPriceFault(const TDM1& dm, const QVector<MyAccessories>& picked)
{
    QSqlQuery q(dm.SharedDb());
    for (const MyAccessories& a : picked) {
        if (a.quantite.isEmpty())
            continue;
        q.prepare("SELECT PRIX FROM listeoptions00 WHERE NUM = ?");
        q.addBindValue(a.num);
        // A number without a catalogue row has no price to judge and is passed over.
        if (!q.exec() || !q.next())
            continue;
        const QVariant stored = q.value(0);
        // The price must read as a number with a decimal comma: a stored text "12,50" passes,
        // "12.50" is reported.
        if (stored.isNull() || !num::TryStrToFloat(stored.toString().trimmed()))
            return MessageText("txt2775").arg(a.id, dm.SharedDb().databaseName(),
                                              stored.isNull() ? QString() : stored.toString());
    }
    return {};
}

QString OrderedAccessoryPriceFault(const TDM1& dm)
{
    // The length of list 1 bounds both checks; mid simply stops at the end of a shorter list. Base
    // accessories are checked first, so their message wins.
    const qsizetype length = dm.Accessoires1.size();
    const QString base = AccessoryPriceFault(dm, dm.Accessoires4.mid(0, length));
    return base.isEmpty() ? AccessoryPriceFault(dm, dm.Accessoires3.mid(0, length)) : base;
}

QVector<OptionCatalogueRow> OptionCatalogue(const TDM1& dm, const QString& where, const QVariantList& binds)
{
    QVector<OptionCatalogueRow> rows;
    QSqlQuery q(dm.SharedDb());
    q.setForwardOnly(true);
    q.prepare("SELECT NUM, ID, CODE, PRIX, NET, MONTE FROM listeoptions00 WHERE " + where + " ORDER BY CODE, NUM");
    // Values are bound by position, so binds must follow the order of the question marks in the
    // where text.
    for (const QVariant& b : binds)
        q.addBindValue(b);
    // A failed query looks the same to the caller as a catalogue without matches.
    if (!q.exec())
        return rows;
    while (q.next()) {
        OptionCatalogueRow r;
        r.num = q.value(0).toInt();
        r.id = q.value(1).toString();
        r.code = q.value(2).toString();
        r.prix = q.value(3).toString();
        r.net = q.value(4).toInt() != 0;
        r.monte = q.value(5).toInt();
        rows.push_back(r);
    }
    return rows;
}

void OptionScratch::Clear()
{
    QSqlQuery q(db_);
    q.exec("DELETE FROM options");
}

void OptionScratch::Append(const OptionRow& r)
{
    QSqlQuery q(db_);
    q.prepare("INSERT INTO options (ID, CODE, LANGUE, PRIXDEV, NET, QTY, BASE, URL, NUM, MONTE) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q.addBindValue(r.id);
    q.addBindValue(r.code);
    q.addBindValue(r.langue);
    q.addBindValue(r.prixdev);
    q.addBindValue(r.net);
    // A quantity that is not a whole number throws here, before the insert runs.
    q.addBindValue(r.qty.isEmpty() ? QVariant() : QVariant(num::StrToInt(r.qty)));
    q.addBindValue(TDM1::OptionBaseFlag(r.qty, r.net, r.base) ? 1 : 0);
    q.addBindValue(r.url);
    q.addBindValue(r.num);
    q.addBindValue(r.monte);
    q.exec();
}

QVector<OptionRow> OptionScratch::Rows() const
{
    QVector<OptionRow> rows;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.exec("SELECT rowid, NUM, ID, CODE, LANGUE, PRIXDEV, NET, QTY, BASE, URL, MONTE FROM options ORDER BY rowid"))
        return rows;
    while (q.next()) {
        OptionRow r;
        r.rowid = q.value(0).toLongLong();
        r.num = q.value(1).toInt();
        r.id = q.value(2).toString();
        r.code = q.value(3).toString();
        r.langue = q.value(4).toString();
        r.prixdev = q.value(5).toString();
        r.net = q.value(6).toString();
        // NULL needs its own case, since toInt would turn it into 0 and the row would then seem to
        // have a quantity.
        r.qty = q.value(7).isNull() ? QString() : num::IntToStr(q.value(7).toInt());
        r.base = q.value(8).toInt() != 0;
        r.url = q.value(9).toString();
        r.monte = q.value(10).toInt();
        rows.push_back(r);
    }
    return rows;
}

// Writes only the quantity and the base flag. The flag is worked out anew from quantity, net and
// its old value, so the caller should go on with the returned row.
OptionRow OptionScratch::Post(OptionRow r)
{
    r.base = TDM1::OptionBaseFlag(r.qty, r.net, r.base);
    QSqlQuery q(db_);
    q.prepare("UPDATE options SET QTY = ?, BASE = ? WHERE rowid = ?");
    q.addBindValue(r.qty.isEmpty() ? QVariant() : QVariant(num::StrToInt(r.qty)));
    q.addBindValue(r.base ? 1 : 0);
    q.addBindValue(r.rowid);
    q.exec();
    return r;
}

// Updates each scratch row with this catalogue number, leaving its quantity and base flag as they
// are.
void OptionScratch::Refresh(const OptionRow& r)
{
    QSqlQuery q(db_);
    q.prepare("UPDATE options SET LANGUE = ?, NET = ?, PRIXDEV = ?, URL = ? WHERE NUM = ?");
    q.addBindValue(r.langue);
    q.addBindValue(r.net);
    q.addBindValue(r.prixdev);
    q.addBindValue(r.url);
    q.addBindValue(r.num);
    q.exec();
}

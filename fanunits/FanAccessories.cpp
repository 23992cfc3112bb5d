/*
 * Turns a unit's program, motor kind, current, size and casing into a filter, the filter into SQL
 * with bound values, and the SQL into the NUMs of the matching articles. Clause and bind list are
 * built side by side, because placeholders and values must stay in the same order. Separately,
 * fixed rules on article id and code decide what is proposed as already chosen, and the base
 * articles' totals are converted and added to the list price.
 */
#include "fanunits/FanAccessories.h"

#include "framework/numbers/Numbers.h"

#include <QSqlQuery>

namespace fanunits {

AccessoryFilter FanAccessoryFilter(const QString& program, bool ec, double current, const QString& size,
                                   const QString& configCaisson, const QString& typeVentilo)
{
    AccessoryFilter f;
    f.seriesColumn = program;
    f.excludedFan = ec ? "AC" : "ZOV";
    f.current = current;
    f.size = size;
    // Femo leaves both optionals unset, which AccessoryWhere reads in two ways: no configuration
    // still demands an empty TYPE, while no model drops the MODELE test.
    if (program != "Femo") {
        f.configuration = configCaisson;
        if (ec)
            f.model = typeVentilo;
    }
    return f;
}

QString AccessoryWhere(const AccessoryFilter& filter, QVariantList& binds)
{
    // The series column is one of the programs' own names, never data: it is
    // quoted as an identifier, every value is bound.
    const QString column = QString(filter.seriesColumn).remove('"');
    QString where = QString("(\"%1\" IS NOT NULL) AND (\"%1\"<>'') AND (IFNULL(FAN,'')<>?) AND (AMP>=?) "
                            "AND (IFNULL(TAILLE,'')='' OR TAILLE=?)")
                        .arg(column);
    // Same order as the placeholders above: FAN, AMP, TAILLE. TYPE and MODELE follow only if their
    // clauses are added.
    binds << filter.excludedFan << filter.current << filter.size;
    if (filter.configuration) {
        where += " AND (IFNULL(TYPE,'')='' OR TYPE=?)";
        binds << *filter.configuration;
    } else {
        where += " AND (IFNULL(TYPE,'')='')";
    }
    if (filter.model) {
        where += " AND (IFNULL(MODELE,'')='' OR MODELE=?)";
        binds << *filter.model;
    }
    return where;
}

std::optional<QVector<int>> FittingAccessories(QSqlDatabase shared, const AccessoryFilter& filter)
{
    QVariantList binds;
    const QString where = AccessoryWhere(filter, binds);
    QSqlQuery q(shared);
    q.setForwardOnly(true);
    if (!q.prepare("SELECT NUM FROM listeoptions00 WHERE " + where + " ORDER BY CODE, NUM"))
        return std::nullopt;
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec())
        return std::nullopt;
    QVector<int> nums;
    while (q.next())
        nums.push_back(q.value(0).toInt());
    return nums;
}

void SizeAccessoryLists(QVector<MyAccessories>* const (&lists)[4], qsizetype count)
{
    for (QVector<MyAccessories>* list : lists)
        list->resize(count);
}

std::optional<Preselection> FanPreselection(const PreselectionContext& c, const QString& id, const QString& code)
{
    std::optional<Preselection> result;
    const auto choose = [&result](bool base) { result = Preselection{"1", base}; };
    const bool size4 = c.size == "4";
    if (c.program == "Femo") {
        // Applied in order: a later rule overrides an earlier one.
        if (id == "370004" && !size4)
            choose(true);
        // For size 4 this proposes 370013 as a base article, yet with code AR the last rule turns
        // the mark to false.
        if (id == "370013" && size4)
            choose(true);
        if (id == "370005")
            choose(false);
        if (!c.jxfid.isEmpty() && id == c.jxfid)
            choose(false);
        if (code == "AR")
            choose(false);
        return result;
    }
    if (!c.ecMotor)
        return result;
    // Neither 4 nor 6, so an empty size counts as small too.
    const bool small = !size4 && c.size != "6";
    if (c.typeVentilo == "ZOV3" && id == (small ? "370004" : "370030"))
        choose(true);
    if (c.typeVentilo == "ZOV5" && id == (small ? "370029" : "370027"))
        choose(true);
    if (id == "370005")
        choose(false);
    return result;
}

float FanOfferPrice(const QString& pv, const QVector<MyAccessories>& baseArticles, const UserPrices& prices)
{
    float sum = 0;
    for (const MyAccessories& a : baseArticles)
        if (!a.total.isEmpty())
            sum += static_cast<float>(num::StrToFloat(a.total));
    // Must not be zero, even without base articles. With coeff 1, markup 1.2 and taux 1.5 it is
    // 1.8, so totals of 180 add 100 to the list price.
    const float divisor = static_cast<float>(prices.coeff) * static_cast<float>(prices.markup) *
                          static_cast<float>(prices.taux);
    return static_cast<float>(num::StrToFloat(pv)) + sum / divisor;
}

QString FanOfferPriceText(float price) { return num::FloatToStr(price); }

}  // namespace fanunits

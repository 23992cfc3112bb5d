/*
 * Reads drawings and article dimensions from the series database and checks remembered or preset
 * item numbers before a control takes them. Bad input ends in a fallback, an unfound row or a
 * zero. KeptDrawing puts the data module's cache in front of LookupDrawing, which queries on every
 * call.
 */
#include "catalogue/kit/rules/ConfigurationKit.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <memory>

namespace catalogue {

int PresetItem(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // " 3 " gives 3; "-1", "abc" and a number too large for int give the fallback.
    return ok && value >= 0 ? value : fallback;
}

int RestoredItem(int remembered, int itemCount, const std::function<bool(int)>& enabled, int fallback)
{
    // The range is tested first, so `enabled` is never called with an index outside the group.
    return remembered >= 0 && remembered < itemCount && enabled(remembered) ? remembered : fallback;
}

DrawingRow LookupDrawing(QSqlDatabase series, int number, int zone)
{
    QSqlQuery q = RunQuery(series, "SELECT DESSIN, LARG FROM dessins WHERE NODESSIN = ? AND ZONE = ?", {number, zone});
    DrawingRow row;
    if (q.next()) {
        // A row with an empty DESSIN counts as not found, although its width is still filled in.
        row.found = !q.value(0).toString().isEmpty();
        row.dessin = q.value(0).toString();
        row.larg = q.value(1).toInt();
    }
    return row;
}

DrawingRow KeptDrawing(const TDM1& dm, int number, int zone)
{
    // Number and zone both belong in the key, or two drawings would share one kept row.
    const QString key = QStringLiteral("catalogue/dessins/%1/%2").arg(number).arg(zone);
    return *dm.Kept<DrawingRow>(
        key, [&] { return std::make_shared<const DrawingRow>(LookupDrawing(dm.SeriesDb(), number, zone)); });
}

int PictureWidth(int larg, double scale)
{
    if (scale <= 0)
        return 0;
    return static_cast<int>(std::trunc(larg / scale));
}

float SumDimension(QSqlDatabase series, const QString& model, int number, Dimension which)
{
    // A column name cannot be a bound parameter, so it is picked from three fixed words.
    const QString column = which == Dimension::Long ? "LONG" : which == Dimension::Haut ? "HAUT" : "POIDS";
    QSqlQuery q = RunQuery(series, "SELECT " + column + " FROM prix WHERE TYPEHR = ? AND NODESSIN = ?", {model, number});
    float sum = 0;
    while (q.next()) {
        if (q.value(0).isNull())
            continue;
        // Rounding to single after every addition, not once at the end, can change the last digits
        // of the sum.
        if (const std::optional<double> v = num::TryStrToFloat(q.value(0).toString().trimmed()))
            sum = num::AsSingle(sum + num::AsSingle(*v));
    }
    return sum;
}

}  // namespace catalogue

#include "catalogue/kit/rules/CatalogueData.h"

#include "framework/numbers/Numbers.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace catalogue {

namespace {

struct FanRange {
    std::optional<float> min, max, lim;
};

std::optional<float> Limit(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    const std::optional<double> v = num::TryStrToFloat(value.toString().trimmed());
    if (!v)
        return std::nullopt;
    return num::AsSingle(*v);
}

void Widen(float& target, std::optional<float> value, bool smaller, bool& seen)
{
    if (!value)
        return;
    target = !seen ? *value : (smaller ? std::min(target, *value) : std::max(target, *value));
    seen = true;
}

}  // namespace

QSqlQuery RunQuery(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw CatalogueDataError(sql + ": " + q.lastError().text());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw CatalogueDataError(sql + ": " + q.lastError().text());
    return q;
}

SupplyFanLimits SupplyFanLimits::Load(QSqlDatabase series, QSqlDatabase shared)
{
    QHash<QString, FanRange> fans;
    QSqlQuery f = RunQuery(shared, "SELECT CODEID, GRAPHMIN, GRAPHMAX, debitlim FROM Fan_ecm");
    while (f.next())
        fans.insert(f.value(0).toString(), {Limit(f.value(1)), Limit(f.value(2)), Limit(f.value(3))});

    SupplyFanLimits result;
    struct Seen {
        bool min = false, max = false, lim = false;
    };
    QHash<QString, Seen> seen;
    QSqlQuery hr = RunQuery(series, "SELECT MODELE, MAPPING FROM HR WHERE FLUX = ?", {kSupplyFlux});
    bool anyMax = false;
    while (hr.next()) {
        const QString model = hr.value(0).toString();
        ModelFlows& m = result.models_[model];
        Seen& s = seen[model];
        const auto fan = fans.constFind(hr.value(1).toString());
        if (fan == fans.constEnd())
            continue;
        Widen(m.gmin, fan->min, true, s.min);
        Widen(m.gmax, fan->max, false, s.max);
        Widen(m.lim, fan->lim, false, s.lim);
        Widen(result.overallMax_, fan->max, false, anyMax);
    }
    return result;
}

float SupplyFanLimits::GetModelFlowLimit(FlowLimit kind, const QString& model) const
{
    const ModelFlows m = Model(model);
    switch (kind) {
    case FlowLimit::Min:
        return m.gmin;
    case FlowLimit::Max:
        return m.gmax;
    case FlowLimit::Lim:
        return m.lim;
    }
    return 0;
}

ModelFlows SupplyFanLimits::Model(const QString& model) const { return models_.value(model); }

float LargestFanFlow(QSqlDatabase series, QSqlDatabase shared, const QString& model, const QString& fanType,
                     bool ofType)
{
    QSqlQuery hr = RunQuery(series, QString("SELECT MAPPING FROM HR WHERE MODELE = ? AND FANtype %1 ?").arg(ofType ? "=" : "<>"),
                       {model, fanType});
    float largest = 0;
    bool seen = false;
    while (hr.next()) {
        QSqlQuery fan = RunQuery(shared, "SELECT GRAPHMAX FROM Fan_ecm WHERE CODEID = ?", {hr.value(0).toString()});
        if (fan.next())
            Widen(largest, Limit(fan.value(0)), false, seen);
    }
    return largest;
}

bool SupplyFanReaches(QSqlDatabase series, QSqlDatabase shared, const QString& model, const QString& fanType,
                      bool ofType, const QString& rotorType, int flow)
{
    QString sql = "SELECT MAPPING FROM HR WHERE FLUX = ? AND MODELE = ?";
    QVariantList values{kSupplyFlux, model};
    if (!fanType.isEmpty()) {
        sql += QString(" AND FANtype %1 ?").arg(ofType ? "=" : "<>");
        values << fanType;
    }
    if (!rotorType.isEmpty()) {
        sql += " AND ROTORtype = ?";
        values << rotorType;
    }
    QSqlQuery hr = RunQuery(series, sql, values);
    while (hr.next()) {
        QSqlQuery fan = RunQuery(shared, "SELECT GRAPHMAX FROM Fan_ecm WHERE CODEID = ?", {hr.value(0).toString()});
        if (!fan.next())
            continue;
        // The limit counts as a whole number, as the table's text is read.
        if (const std::optional<float> max = Limit(fan.value(0)); max && static_cast<long long>(*max) >= flow)
            return true;
    }
    return false;
}

QString Quoted(const QString& text)
{
    QString inner = text;
    inner.replace('\'', "''");
    return '\'' + inner + '\'';
}

QString HrFilter(const QString& rotorType, const QString& fanCode, const QString& airPath)
{
    return "(ROTORtype=" + Quoted(rotorType) + ") and (FANtype=" + Quoted(fanCode) + ") and (FLUX=" +
           Quoted(airPath) + ")";
}

std::wstring StringToPWideChar(const QString& stringVar)
{
    if (stringVar.isEmpty())
        return {};
    const std::wstring wide = stringVar.toStdWString();
    if (QString::fromStdWString(wide) != stringVar || !stringVar.isValidUtf16())
        throw std::runtime_error("Conversion from string to PWideChar failed!");
    return wide;
}

}  // namespace catalogue

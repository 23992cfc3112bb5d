/*
 * Reads fan data and reduces it to flow limits, with RunQuery as the common way to a result or a
 * CatalogueDataError. SupplyFanLimits::Load, LargestFanFlow and SupplyFanReaches take fan codes
 * from HR in the series database and look them up in Fan_ecm in the shared one; the join is made
 * in code because the tables are reached through two connections. KeptFirstRow runs its own query
 * instead, since it answers a failure with none rather than an exception. The text helpers at the
 * end build a quoted HR filter and a wide string checked by converting it back.
 */
#include "catalogue/kit/rules/CatalogueData.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

#include <QDir>
#include <QRegularExpression>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <memory>
#include <optional>

namespace catalogue {

namespace {

// Holds the limits as raw cells, so that a bad number is noticed only when a row of HR uses the
// fan; an unused fan with bad text does not stop the load.
struct FanRange {
    QString codeId;
    QVariant min, max, lim;
};

// A translated message; the English text where no data module runs.
QString Message(const char* key, const char* english)
{
    return DM1 ? DM1->Txt(key) : QString::fromLatin1(english);
}

QString FileOf(const QSqlDatabase& db) { return QDir::toNativeSeparators(db.databaseName()); }

// A fan limit of table Fan_ecm: none when the cell is empty; a text that is
// no number refuses the data, naming the cell and its file.
std::optional<float> Limit(const QVariant& value, const char* column, const QString& codeId, const QSqlDatabase& db)
{
    const QString text = value.isNull() ? QString() : value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<double> v = num::TryStrToFloat(text);
    if (!v)
        throw CatalogueDataError(
            Message("txt2971", "The value '%1' in column %2 of table %3 for %4 in the file %5 is not a number.")
                .arg(text, QString::fromLatin1(column), "Fan_ecm", "CODEID " + codeId, FileOf(db)));
    return num::AsSingle(*v);
}

// The fan code of a row of table HR; a row without one refuses the data.
QString Mapping(const QVariant& value, const QString& model, const QSqlDatabase& db)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        throw CatalogueDataError(Message("txt2972", "Column %1 of table %2 is empty for %3 in the file %4.")
                                     .arg("MAPPING", "HR", "MODELE " + model, FileOf(db)));
    // The code goes back as stored, without trimming, and Load looks it up by exact match.
    return value.toString();
}

// Keeps a running minimum or maximum and passes over absent values. `seen` makes the first value
// replace the initial 0; without it a minimum over 800 and 500 would stay 0 instead of becoming
// 500.
void Widen(float& target, std::optional<float> value, bool smaller, bool& seen)
{
    if (!value)
        return;
    target = !seen ? *value : (smaller ? std::min(target, *value) : std::max(target, *value));
    seen = true;
}

// The table a query reads, for the user's message.
QString TableOf(const QString& sql)
{
    // Takes the first word after the first FROM: "SELECT MAPPING FROM HR WHERE ..." gives "HR". It
    // is static so that the pattern is built once.
    static const QRegularExpression from(R"(\bFROM\s+([A-Za-z0-9_]+))", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Never returns, so RunQuery needs no exit of its own after a failed prepare or exec.
[[noreturn]] void QueryFailed(const QSqlDatabase& db, const QString& sql, const QSqlQuery& q)
{
    // The query and the database's words go to the log; the user reads the
    // table and its file.
    qWarning("Query failed on %s: %s: %s", qPrintable(db.databaseName()), qPrintable(sql),
             qPrintable(q.lastError().text()));
    throw CatalogueDataError(
        Message("txt2970", "The table %1 of the file %2 cannot be read.").arg(TableOf(sql), FileOf(db)));
}

// The largest GRAPHMAX of the fan `codeId`, or none.
std::optional<float> FanMax(QSqlDatabase shared, const QString& codeId)
{
    // An unknown fan and an empty cell both end as none, which the callers treat as a fan that
    // contributes nothing.
    QSqlQuery fan = RunQuery(shared, "SELECT GRAPHMAX FROM Fan_ecm WHERE CODEID = ?", {codeId});
    if (!fan.next())
        return std::nullopt;
    return Limit(fan.value(0), "GRAPHMAX", codeId, shared);
}

}  // namespace

QSqlQuery RunQuery(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    // Must be set before the query runs. The driver then need not buffer the rows, and callers can
    // only step onward with next().
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        QueryFailed(db, sql, q);
    // Binding is by position: `values` must follow the order of the question marks in `sql`.
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        QueryFailed(db, sql, q);
    return q;
}

std::optional<QVariantList> KeptFirstRow(const TDM1& dm, QSqlDatabase db, const QString& sql,
                                         const QVariantList& values)
{
    using Row = std::optional<QVariantList>;
    // The connection name is part of the key, so the same statement on the series and the shared
    // database gives two entries.
    QString key = "catalogue/row/" + db.connectionName() + '\x1f' + sql;
    for (const QVariant& v : values)
        key += '\x1f' + v.toString();
    // The loader tells three results apart: a null pointer for a failed query, an empty optional
    // for no row, and the cells otherwise. The caller sees none for the first two, but only the
    // null pointer marks a result that is not to be kept.
    const std::shared_ptr<const Row> row = dm.Kept<Row>(key, [&]() -> std::shared_ptr<const Row> {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            return nullptr;
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec())
            return nullptr;
        if (!q.next())
            return std::make_shared<const Row>();
        QVariantList cells;
        // The column count comes from the result itself, so cells follow the order of whatever
        // SELECT the caller wrote.
        for (int i = 0, n = q.record().count(); i < n; ++i)
            cells << q.value(i);
        return std::make_shared<const Row>(std::move(cells));
    });
    return row ? *row : Row();
}

SupplyFanLimits SupplyFanLimits::Load(QSqlDatabase series, QSqlDatabase shared)
{
    // All fans are loaded up front, so the loop over HR needs no query per row.
    QHash<QString, FanRange> fans;
    QSqlQuery f = RunQuery(shared, "SELECT CODEID, GRAPHMIN, GRAPHMAX, debitlim FROM Fan_ecm");
    // If a CODEID occurs twice the later row replaces the earlier one.
    while (f.next())
        fans.insert(f.value(0).toString(), {f.value(0).toString(), f.value(1), f.value(2), f.value(3)});

    SupplyFanLimits result;
    // One flag per limit, because a fan may have a maximum and yet no minimum or recommended
    // limit.
    struct Seen {
        bool min = false, max = false, lim = false;
    };
    QHash<QString, Seen> seen;
    QSqlQuery hr = RunQuery(series, "SELECT MODELE, MAPPING FROM HR WHERE FLUX = ?", {kSupplyFlux});
    bool anyMax = false;
    while (hr.next()) {
        const QString model = hr.value(0).toString();
        // Creates the model's entry even if its fan turns out to be unknown. The references `m`
        // and `s` point into two hashes and stay valid for this turn only, since the next turn may
        // insert.
        ModelFlows& m = result.models_[model];
        Seen& s = seen[model];
        // Mapping runs first, so an empty fan code stops the whole load, while a code absent from
        // Fan_ecm is just skipped.
        const auto fan = fans.constFind(Mapping(hr.value(1), model, series));
        if (fan == fans.constEnd())
            continue;
        // Converted once because it widens both the model's maximum and the overall one. Fans of
        // 400 to 1200 and 600 to 2000 leave the model with gmin 400 and gmax 2000.
        const std::optional<float> max = Limit(fan->max, "GRAPHMAX", fan->codeId, shared);
        Widen(m.gmin, Limit(fan->min, "GRAPHMIN", fan->codeId, shared), true, s.min);
        Widen(m.gmax, max, false, s.max);
        Widen(m.lim, Limit(fan->lim, "debitlim", fan->codeId, shared), false, s.lim);
        Widen(result.overallMax_, max, false, anyMax);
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

// value() returns a default ModelFlows for an unknown model and does not add an entry.
ModelFlows SupplyFanLimits::Model(const QString& model) const { return models_.value(model); }

float LargestFanFlow(QSqlDatabase series, QSqlDatabase shared, const QString& model, const QString& fanType,
                     bool ofType)
{
    // A comparison operator cannot be bound, so it is put into the text while the values stay
    // bound. In SQL a NULL FANtype matches neither "=" nor "<>". There is no FLUX condition here,
    // so fans of every air path count.
    QSqlQuery hr = RunQuery(series, QString("SELECT MAPPING FROM HR WHERE MODELE = ? AND FANtype %1 ?").arg(ofType ? "=" : "<>"),
                       {model, fanType});
    float largest = 0;
    bool seen = false;
    while (hr.next())
        Widen(largest, FanMax(shared, Mapping(hr.value(0), model, series)), false, seen);
    return largest;
}

bool SupplyFanReaches(QSqlDatabase series, QSqlDatabase shared, const QString& model, const QString& fanType,
                      bool ofType, const QString& rotorType, int flow)
{
    // `sql` and `values` grow together: each added condition must append its value at once, or the
    // positions no longer match.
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
    // Stops at the first fan that suffices, so later rows are not checked and cannot throw. The
    // cast cuts decimals: a maximum of 1999.9 does not reach a flow of 2000.
    while (hr.next()) {
        // The limit counts as a whole number, as the table's text is read.
        if (const std::optional<float> max = FanMax(shared, Mapping(hr.value(0), model, series));
            max && static_cast<long long>(*max) >= flow)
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
    // Two tests are needed: where wchar_t has 16 bits a lone surrogate survives the round trip
    // unchanged, and only isValidUtf16 finds it.
    if (QString::fromStdWString(wide) != stringVar || !stringVar.isValidUtf16())
        throw std::runtime_error("Conversion from string to PWideChar failed!");
    return wide;
}

}  // namespace catalogue

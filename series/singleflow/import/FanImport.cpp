#include "series/singleflow/import/FanImport.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

#include <QHash>
#include <QMetaType>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace singleflow {

namespace {

using fanunits::FanKind;

QString Text(const char* key) { return DM1 ? DM1->Txt(key) : QString(key); }

// The column widths of the fan tables for the values the import writes.
int ColumnWidth(const QString& column)
{
    // TEST is a number and TRI a flag; every other column not named here
    // (voltage, frequency, limits, point values) is 6 characters wide.
    static const QHash<QString, int> widths = {{"CODEID", 6}, {"LIBELLE", 25}, {"CONDENS", 10}, {"SPEED", 2},
                                               {"KMQ", 1},    {"MOTOR", 50},   {"TEST", 0},     {"TRI", 0}};
    return widths.value(column, 6);
}

// Source column and target column of the identity and limit values, in
// writing order; `ac` and `ec` say which import writes the column.
struct Mapping {
    const char* target;
    const char* source;
    bool ec, ac;
    enum Form { Text, Float, Flag, Number } form;
};

constexpr Mapping kMappings[] = {
    {"CODEID", "codeid", true, true, Mapping::Text},      {"LIBELLE", "name", true, true, Mapping::Text},
    {"TENSION", "voltage", true, true, Mapping::Text},    {"FREQUENCE", "freq", true, true, Mapping::Text},
    {"TEST", "tnumb", true, true, Mapping::Float},        {"CONDENS", "condtext", false, true, Mapping::Text},
    {"TRI", "tri_phases", false, true, Mapping::Flag},    {"SPEED", "speed", false, true, Mapping::Number},
    {"KMQ", "acces", true, true, Mapping::Text},          {"PAMIN", "pamin", true, true, Mapping::Number},
    {"PAMAX", "pamax", true, true, Mapping::Number},      {"TMIN", "tmin1", true, true, Mapping::Number},
    {"TMOY", "tmoy1", true, false, Mapping::Number},      {"TMAX", "tmax1", true, true, Mapping::Number},
    {"MOTOR", "motor", false, true, Mapping::Text},       {"AMIN", "amin", true, true, Mapping::Number},
    {"AMOY", "amoy", true, false, Mapping::Number},       {"AMAX", "amax", true, true, Mapping::Number},
    {"WMIN", "wmin", true, true, Mapping::Number},        {"WMOY", "wmoy", true, false, Mapping::Number},
    {"WMAX", "wmax", true, true, Mapping::Number},
};

// The five target groups of a point and their source value: flow, static
// pressure, speed, power input, current; the current keeps two decimals.
struct PointValue {
    const char* target;
    int source;
    int decimals;
};
constexpr PointValue kPointValues[] = {{"M3H_", 4, 0}, {"PSTAT_", 3, 0}, {"RPM_", 8, 0}, {"WATT_", 15, 0}, {"AMP_", 13, 2}};

bool IsZeroOrEmpty(const QVariant& v) { return !v.isValid() || v.toDouble() == 0.0; }

QString TestName(const LabTest& test) { return LabNumberText(test.value("tnumb")); }

// A text longer than its column is refused rather than cut: the fan would
// otherwise be stored under a shortened name or a wrong number.
void CheckWidth(const LabTest& test, const QString& column, const QVariant& value, FanImportRow& row)
{
    const int width = ColumnWidth(column);
    if (width > 0 && value.toString().size() > width)
        row.problems << Text("txt1703").arg(TestName(test), column, value.toString()).arg(width);
}

// A number the laboratory's table holds beyond any range ("INF", "NAN", or
// too large for a double) is refused, naming the test and the column.
bool IsOutOfRange(const LabTest& test, const QString& column, const QVariant& value, FanImportRow& row)
{
    if (value.typeId() != QMetaType::Double || std::isfinite(value.toDouble()))
        return false;
    row.problems << Text("txt1711").arg(TestName(test), column);
    return true;
}

void MapPoints(const LabTest& test, FanImportRow& row)
{
    for (int n = 1; n <= kLabPoints; ++n) {
        const QString nn = QString::number(n).rightJustified(2, '0');
        const QVariant flow = test.value(LabPointColumn(n, 4));
        const QVariant pressure = test.value(LabPointColumn(n, 3));
        // No measurement at this point: flow and pressure both 0 (or not
        // filled in). A shut-off point has a pressure at zero flow and is kept.
        const bool empty = flow.isValid() == pressure.isValid() && IsZeroOrEmpty(flow) && IsZeroOrEmpty(pressure);
        for (const PointValue& p : kPointValues) {
            const QVariant value = test.value(LabPointColumn(n, p.source));
            if (empty) {
                row.values.emplace_back(p.target + nn, QString());
                continue;
            }
            if (!value.isValid()) {
                row.problems << Text("txt1702").arg(TestName(test)).arg(n).arg(LabPointColumn(n, p.source));
                row.values.emplace_back(p.target + nn, QString());
                continue;
            }
            if (IsOutOfRange(test, LabPointColumn(n, p.source), value, row)) {
                row.values.emplace_back(p.target + nn, QString());
                continue;
            }
            const QString text = LabFixedText(value.toDouble(), p.decimals);
            CheckWidth(test, p.target + nn, text, row);
            row.values.emplace_back(p.target + nn, text);
        }
    }
}

}  // namespace

QString FanTable(FanKind kind) { return kind == FanKind::EC ? "Fan_ecm" : "Fan_ac"; }

const QStringList& FanTableOrders()
{
    static const QStringList orders = {"CODEID", "LIBELLE", "TEST"};
    return orders;
}

QString LabNumberText(const QVariant& value) { return value.isValid() ? num::FloatToStr(value.toDouble()) : QString(); }

QString LabFixedText(double value, int decimals)
{
    // The value passes through its number text first, as the grid shows it.
    return num::Fixed(num::StrToFloat(num::FloatToStr(value)), 6, decimals);
}

QVariant FanImportRow::Value(const QString& column) const
{
    for (const auto& [name, value] : values)
        if (name == column)
            return value;
    return {};
}

FanImportRow MapLabTest(const LabTest& test, FanKind kind)
{
    FanImportRow row;
    const bool ec = kind == FanKind::EC;
    for (const Mapping& m : kMappings) {
        if (!(ec ? m.ec : m.ac))
            continue;
        const QVariant source = test.value(m.source);
        if (IsOutOfRange(test, m.source, source, row)) {
            row.values.emplace_back(m.target, QString());
            continue;
        }
        QVariant value;
        switch (m.form) {
        case Mapping::Text:
            value = source.toString();
            break;
        case Mapping::Float:
            // The fan tables keep the test as text; an empty test number is 0.
            value = num::FloatToStr(source.toDouble());
            break;
        case Mapping::Flag:
            value = source.toBool() ? 1 : 0;
            break;
        case Mapping::Number:
            value = std::string_view(m.source) == "speed" && source.isValid()
                        ? num::IntToStr(num::Round(source.toDouble()))
                        : LabNumberText(source);
            break;
        }
        CheckWidth(test, m.target, value, row);
        row.values.emplace_back(m.target, value);
    }
    if (test.value("codeid").toString().trimmed().isEmpty())
        row.problems << Text("txt1704").arg(TestName(test));
    MapPoints(test, row);
    return row;
}

bool AppendLabTest(QSqlDatabase db, FanKind kind, const LabTest& test, QString& error)
{
    error.clear();
    const FanImportRow row = MapLabTest(test, kind);
    if (!row.problems.isEmpty()) {
        error = row.problems.join('\n');
        return false;
    }
    const QString table = FanTable(kind);
    if (!db.transaction()) {
        error = Text("txt1707").arg(db.lastError().text());
        return false;
    }
    const auto fail = [&](const QString& message) {
        db.rollback();
        error = message;
        return false;
    };
    QSqlQuery q(db);
    q.prepare("SELECT CODEID, TEST FROM " + table + " WHERE CODEID = ? OR TEST = ?");
    q.addBindValue(row.Value("CODEID"));
    q.addBindValue(row.Value("TEST"));
    if (!q.exec())
        return fail(Text("txt1707").arg(q.lastError().text()));
    if (q.next()) {
        return fail(q.value(0).toString() == row.Value("CODEID").toString()
                        ? Text("txt1705").arg(q.value(0).toString())
                        : Text("txt1706").arg(TestName(test), q.value(0).toString()));
    }
    QStringList columns;
    QStringList marks;
    for (const auto& [column, value] : row.values) {
        columns << column;
        marks << "?";
    }
    QSqlQuery insert(db);
    insert.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", ")));
    for (const auto& [column, value] : row.values) {
        // An empty value is the empty text, as the grid stores it, not null.
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        insert.addBindValue(nullText ? QVariant(QStringLiteral("")) : value);
    }
    if (!insert.exec())
        return fail(Text("txt1707").arg(insert.lastError().text()));
    if (!db.commit())
        return fail(Text("txt1707").arg(db.lastError().text()));
    return true;
}

}  // namespace singleflow

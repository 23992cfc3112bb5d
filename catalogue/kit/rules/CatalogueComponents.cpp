/*
 * Fills one component's record in two steps: ReadSingRow copies the table row into a plain list of
 * cells, and Calculate derives velocity and pressure drop from that list and writes the record.
 * The two CalculSING overloads differ in where the row comes from, a new query or the copy held by
 * the data module, and share the arithmetic. Cells are addressed by position, so the SELECT list
 * and the indexes in Calculate must change together. Unusable data comes back as an issue, while a
 * failed query throws from RunQuery.
 */
#include "catalogue/kit/rules/CatalogueComponents.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/units/Clearing.h"
#include "framework/units/ComponentLaws.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <memory>
#include <optional>

namespace catalogue {

namespace {

// A component's row of `singularites`; none when the table has none.
using SingRow = std::optional<QVariantList>;

SingRow ReadSingRow(QSqlDatabase shared, const ComponentCall& call)
{
    QSqlQuery q = RunQuery(shared,
                           "SELECT a, b, c, d, H, L, P, qty, dia, txt1, txt2, txt3, dim_ext, kw, "
                           "COTEA, COTEB, COTEC, COTED, COTEE, COTEF, COTEG, COTEH FROM singularites "
                           "WHERE PGM = ? AND groupe = ? AND sing = ?",
                           {call.program, call.model, call.sing});
    if (!q.next())
        return std::nullopt;
    QVariantList row;
    // 22 is the number of selected columns: 0 to 13 run from a to kw, 14 to 21 are COTEA to COTEH.
    for (int i = 0; i < 22; ++i)
        row << q.value(i);
    return row;
}

ComponentIssues Calculate(const SingRow& row, const ComponentCall& call, MySING& r)
{
    const bool found = row.has_value();
    // Without a row every column reads empty.
    const auto text = [&](int i) { return found ? row->at(i).toString() : QString(); };
    const auto real = [&](int i) {
        bool ok = false;
        const double v = found ? row->at(i).toDouble(&ok) : 0;
        return ok ? num::AsSingle(v) : 0.0f;
    };
    // Text that does not convert gives `empty`, so a blank qty counts as 1, while a stored 0 stays
    // 0 and is reported below.
    const auto whole = [&](int i, int empty) {
        bool ok = false;
        const int v = found ? row->at(i).toInt(&ok) : 0;
        return ok ? v : empty;
    };
    const float a = real(0), b = real(1), c = real(2), d = real(3), kwColumn = real(13);
    const int H = whole(4, 0), L = whole(5, 0), P = whole(6, 0), qty = whole(7, 1), dia = whole(8, 0);
    const float flow = call.flow;

    ComponentIssues issues;
    float v = 0, dp = 0;
    bool evaluated = false;
    if (call.kinds.faceVelocity.contains(call.sing)) {
        const QString subject = call.sing + " (" + call.model + ")";
        QString fault;
        // The first fault wins, so a component yields at most one issue. These tests protect the
        // division and the logarithm below; `!(flow > 0)` also catches NaN, which `flow <= 0`
        // would let through.
        if (!found)
            fault = "no data";
        else if (H <= 0 || L <= 0 || qty <= 0)
            fault = QString("H = %1, L = %2, qty = %3").arg(H).arg(L).arg(qty);
        else if (b <= 0)
            fault = "b = " + num::FloatToStr(b);
        else if (!(flow > 0))
            fault = "flow = " + num::FloatToStr(flow);
        if (fault.isEmpty()) {
            const int sections = call.kinds.singleSection.contains(call.sing) ? 1 : qty;
            // H = 500, L = 1000, qty = 2 give 1 m², so a flow of 7200 gives v = 2 m/s; as a single
            // section the same data give 4 m/s.
            v = flow / ((H / 1000.0f) * sections * (L / 1000.0f) * 3600.0f);
            // The power (v/b)^c written with exp and log, which needs v/b above 0. With a = 10, b
            // = 1, c = 2 and v = 2 the drop is 40.
            dp = a * std::exp(c * std::log(v / b));
            evaluated = true;
        } else {
            issues << ComponentIssue{subject, fault};
        }
    }

    units::InitSingul(r);
    r.sing = call.sing;
    r.A = num::FloatToStr(a);
    r.B = num::FloatToStr(b);
    r.C = num::FloatToStr(c);
    if (call.kinds.filters.contains(call.sing))
        r.D = evaluated ? num::Fixed(dp + units::FilterAllowance(v), 6, 0) : QString();
    else
        r.D = num::FloatToStr(d);
    std::array<QString, 8> cotes;
    for (int i = 0; i < 8; ++i)
        cotes[i] = text(14 + i);
    units::SetComponentDimensions(r, H, L, P, dia, qty, cotes);
    r.txt1 = text(9);
    r.txt2 = text(10);
    r.txt3 = text(11);
    r.Dim_ext = text(12);
    r.debit = flow;
    r.Vitesse = v;
    r.PDC = dp;
    r.kw = kwColumn;
    // Does not depend on `evaluated`: a heater with faulty section data still gets its
    // temperatures if it has a power and a flow. Otherwise kw stays the table's value.
    if (call.kinds.postHeaters.contains(call.sing) && kwColumn != 0 && flow > 0) {
        const units::PostHeat heat = units::PostHeater(kwColumn, flow, call.heaterInlet);
        r.kw = heat.kw;
        r.Tin = heat.tin;
        r.Tout = heat.tout;
    }
    return issues;
}

}  // namespace

ComponentIssues CalculSING(QSqlDatabase shared, const ComponentCall& call, MySING& r)
{
    return Calculate(ReadSingRow(shared, call), call, r);
}

ComponentIssues CalculSING(const TDM1& dm, const ComponentCall& call, MySING& r)
{
    // The separator keeps neighbouring codes apart, so "A" + "BC" and "AB" + "C" give different
    // keys. Flow is left out because the row does not depend on it.
    const QString key = "catalogue/singularites/" + call.program + '\x1f' + call.model + '\x1f' + call.sing;
    // The loader returns a non-null pointer even when there is no row (it then holds an empty
    // optional), which is why the result is dereferenced unchecked.
    const std::shared_ptr<const SingRow> row =
        dm.Kept<SingRow>(key, [&] { return std::make_shared<const SingRow>(ReadSingRow(dm.SharedDb(), call)); });
    return Calculate(*row, call, r);
}

QString ComponentIssueMessage(const QString& lead, const ComponentIssues& issues)
{
    QStringList lines{lead};
    for (const ComponentIssue& i : issues)
        lines << i.subject + ": " + i.detail;
    return lines.join('\n');
}

}  // namespace catalogue

/*
 * Narrows the loaded fan rows to what a selection window may show and puts them in display order.
 * FilteredCodes runs each row through Passes, which first drops the access classes hidden from the
 * user, then applies either the picked name or the family, poles and supply together. NameList
 * works from a separate exclusion list, so for a user outside classes A and B the names offered
 * and the rows rated can differ.
 */
#include "series/singleflow/FanFilter.h"

#include <algorithm>

namespace singleflow {

QStringList ExcludedTableClasses(const QString& acces)
{
    if (acces == "A")
        return {"X", "B", "C"};
    if (acces == "B")
        return {"X", "C"};
    // Any class other than "A" or "B" ends here, a lower-case "a" included.
    return {"X"};
}

QStringList ExcludedNameClasses(const QString& acces)
{
    if (acces == "A")
        return {"B", "C", "X"};
    if (acces == "B")
        return {"C", "X"};
    return {"", "X"};
}

namespace {

bool SupplyPasses(const fanunits::FanRow& fan, SupplyChoice supply)
{
    switch (supply) {
    case SupplyChoice::All:
        return true;
    case SupplyChoice::SinglePhase:
        return !fan.tri && fan.speed.isEmpty();
    // Overlaps the three-phase choices: a 400 V three-phase fan with a speed text passes here and
    // under Three400.
    case SupplyChoice::MultiSpeed:
        return !fan.speed.isEmpty();
    case SupplyChoice::Three230:
        return fan.tri && (fan.tension == "220 V" || fan.tension == "230 V");
    case SupplyChoice::Three400:
        return fan.tri && (fan.tension == "380 V" || fan.tension == "400 V");
    }
    return true;
}

}  // namespace

// The class test comes first, so a picked name cannot bring back a hidden fan. Family "D" also
// takes the "DD" names, because only the beginning is compared.
bool Passes(const fanunits::FanRow& fan, const FanFilter& filter)
{
    if (ExcludedTableClasses(filter.acces).contains(fan.kmq))
        return false;
    if (!filter.name.isEmpty())
        return fan.libelle == filter.name;
    // Name and pole patterns compare as prefixes, with letter case.
    return fan.libelle.startsWith(filter.family) && fan.poles.startsWith(filter.poles) &&
           SupplyPasses(fan, filter.supply);
}

QStringList FilteredCodes(const fanunits::FanData& data, const FanFilter& filter, bool byName)
{
    // Pointers into `data.fans`, used only during this call; the caller gets copies of the code
    // ids.
    std::vector<const fanunits::FanRow*> rows;
    for (const auto& [code, fan] : data.fans)
        if (Passes(fan, filter))
            rows.push_back(&fan);
    if (byName)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const fanunits::FanRow* a, const fanunits::FanRow* b) { return a->libelle < b->libelle; });
    QStringList codes;
    for (const fanunits::FanRow* fan : rows)
        codes << fan->codeid;
    return codes;
}

std::vector<std::pair<QString, QString>> NameList(const fanunits::FanData& data, fanunits::FanKind kind,
                                                  const QString& acces)
{
    const QStringList excluded = ExcludedNameClasses(acces);
    std::vector<std::pair<QString, QString>> list;
    for (const auto& [code, fan] : data.fans) {
        if (excluded.contains(fan.kmq))
            continue;
        const QString shown =
            kind == fanunits::FanKind::AC ? fan.libelle + "  " + fan.tension + "  " + fan.speed : fan.libelle;
        list.emplace_back(shown, fan.libelle);
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return list;
}

}  // namespace singleflow

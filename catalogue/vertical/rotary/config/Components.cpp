#include "catalogue/vertical/rotary/config/Components.h"

namespace verticalrotary {

namespace {

// The components of a port's item on a path: `connection` is "MSa" for the
// intake port, "MSp" for the outlet.
QStringList PortComponents(int item, const QString& damper, const QString& connection)
{
    switch (item) {
    case 1: return {connection};
    case 2: return {damper};
    case 3: return {damper, connection};
    case 4: return {"ER"};
    }
    return {};
}

// The intake and the outlet port of a path's pair, first computed first.
QStringList PortPair(const Choices& c, Opening first, const QString& firstDamper, Opening second,
                     const QString& secondDamper)
{
    return PortComponents(c.openings[first], firstDamper, "MSa") +
           PortComponents(c.openings[second], secondDamper, "MSp");
}

}  // namespace

PathDampers DampersOf(int orientation)
{
    if (orientation == 1)
        return {{"CTbr", "CTbl"}, {"CTtl", "CTtr"}};
    return {{"CTtl", "CTtr"}, {"CTbr", "CTbl"}};
}

QStringList SupplyComponents(const Choices& c)
{
    QStringList codes = rotary::SupplyTreatment(c);
    // Right: in upper left (AAF), out upper right (PAF); Left: in lower
    // right (AAV), out lower left (PAV).
    const std::array<QString, 2> d = DampersOf(c.orientation).supply;
    codes << (c.orientation == 1 ? PortPair(c, AAV, d[0], PAV, d[1]) : PortPair(c, AAF, d[0], PAF, d[1]));
    return codes;
}

QStringList ExtractComponents(const Choices& c)
{
    QStringList codes{"FILTREext"};
    // Right: in lower right (AAV), out lower left (PAV); Left: in upper
    // left (AAF), out upper right (PAF).
    const std::array<QString, 2> d = DampersOf(c.orientation).extract;
    codes << (c.orientation == 1 ? PortPair(c, AAF, d[0], PAF, d[1]) : PortPair(c, AAV, d[0], PAV, d[1]));
    return codes;
}

const rotary::ComponentLayout& Layout()
{
    static const rotary::ComponentLayout layout = [] {
        rotary::ComponentLayout l;
        l.codes = {"CTtl", "CTtr", "MSa", "MSp", "preFILTREpul", "FILTREpul", "KWout230", "KWout400", "CTbr",
                   "MSa", "MSp", "FILTREext", "CTbl", "ER", "CTbr", "CTbl", "CTtl", "CTtr"};
        using namespace pos;
        // Each path clears its dampers of both orientations; "ER" is
        // cleared by either path.
        l.supplyPositions = {CTtl, CTtr, SupplyMSa, SupplyMSp, preFILTREpul, FILTREpul, KWout230, KWout400, ER,
                             SupplyCTbr, SupplyCTbl};
        l.exhaustPositions = {CTbr, ExtractMSa, ExtractMSp, FILTREext, CTbl, ER, ExtractCTtl, ExtractCTtr};
        l.supplyComponents = SupplyComponents;
        l.exhaustComponents = ExtractComponents;
        l.kinds = {{"CTtl", "CTtr", "CTbl", "CTbr", "FILTREpul", "preFILTREpul", "FILTREext", "KWout400", "KWout230"},
                   {"FILTREpul", "preFILTREpul", "FILTREext"},
                   {"KWout400", "KWout230"}};
        // The fresh air passes its intake, the filters and the wheel, then
        // the post-heater and its outlet; the extract air its intake and
        // filter, the wheel, then its outlet.
        l.supplyBeforeWheel = {SupplyMSa, CTtl, CTtr, SupplyCTbr, SupplyCTbl, preFILTREpul, FILTREpul};
        l.supplyAfterWheel = {KWout400, KWout230, SupplyMSp, ER};
        l.supplyFilter = {FILTREpul};
        l.exhaustBeforeWheel = {ExtractMSa, CTbr, CTbl, ExtractCTtl, ExtractCTtr, FILTREext};
        l.exhaustAfterWheel = {ExtractMSp};
        l.exhaustFilter = {FILTREext};
        return l;
    }();
    return layout;
}

catalogue::ComponentIssues Components::CalculPaths(const Choices& c)
{
    const PathResult extract = CalculPDCAirVicie(c, false);
    const PathResult supply = CalculPDCAirNeuf(c, false);
    return extract.issues + supply.issues;
}

}  // namespace verticalrotary

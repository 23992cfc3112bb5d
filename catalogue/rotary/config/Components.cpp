/*
 * Works out the internal pressure drop of the supply and exhaust paths of a rotary unit. The
 * choices are turned into a list of component codes, each code is computed into its record in a
 * shared array, and the drops of fixed groups of records are added to that of the wheel.
 * ComponentLayout carries the code lists, positions and groups, so another series can reuse the
 * calculation. The wheel results, flows and model must be set before a path is computed, because
 * they are read at that moment.
 */
#include "catalogue/rotary/config/Components.h"

#include "framework/numbers/Numbers.h"

#include <algorithm>

namespace rotary {

namespace {

// Elements of the wheel's result block.
constexpr int kWheelSupplyOutletT = 14;
constexpr int kWheelSupplyDrop = 25;
constexpr int kWheelExhaustDrop = 40;

// The codes of an opening's accessory item: "MS", "CT", "CT" and "MS",
// "ER", "AU", "CT" for items 1 to 6; none for items 0 and 7.
QStringList OpeningComponents(int item, const QString& suffix)
{
    switch (item) {
    case 1: return {"MS" + suffix};
    case 2: return {"CT" + suffix};
    // One item can stand for two components: item 3 with suffix "br" gives CTbr and MSbr, each
    // with its own record and its own drop.
    case 3: return {"CT" + suffix, "MS" + suffix};
    case 4: return {"ER" + suffix};
    case 5: return {"AU" + suffix};
    case 6: return {"CT" + suffix};
    }
    return {};
}

}  // namespace

const std::array<QString, kSingPositions>& SingCodes()
{
    // The place in this array is the record index that the position tables below use as plain
    // numbers, so moving an entry means changing those tables too.
    static const std::array<QString, kSingPositions> codes{
        "CTtl", "CTbl", "CTtr",  "CTbr", "preFILTREpul", "FILTREpul", "FILTREext", "extFILTREpul",
        "KWout230", "KWout400", "ERtl", "ERbl", "ERtr", "ERbr", "MStl", "MSbl", "MStr", "MSbr",
        QString(), QString(), QString(), QString()};
    return codes;
}

int SingPosition(const QString& code)
{
    // The last four entries are empty strings, so a search for an empty code would match index 18
    // instead of reporting none.
    if (code.isEmpty())
        return -1;
    const auto& codes = SingCodes();
    const auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

const std::array<int, 12>& SupplyPositions()
{
    // CTbl, CTbr, preFILTREpul, FILTREpul, MSbl, MSbr, ERbl, ERbr, KWout400,
    // KWout230 and the two empty supply positions.
    static const std::array<int, 12> positions{1, 3, 4, 5, 15, 17, 11, 13, 9, 8, 19, 21};
    return positions;
}

const std::array<int, 9>& ExhaustPositions()
{
    // CTtl, CTtr, FILTREext, MStl, MStr, ERtl, ERtr and the two empty
    // exhaust positions.
    static const std::array<int, 9> positions{0, 2, 6, 14, 16, 10, 12, 18, 20};
    return positions;
}

const catalogue::ComponentKinds& RotaryComponentKinds()
{
    // The lists overlap on purpose of use: filter and heater codes stand in the first list and
    // again in the one for their own kind.
    static const catalogue::ComponentKinds kinds{
        {"CTtl", "CTbl", "CTtr", "CTbr", "FILTREext", "FILTREpul", "preFILTREpul", "KWout400", "KWout230",
         "extFILTREpul"},
        {"FILTREext", "FILTREpul", "preFILTREpul", "extFILTREpul"},
        {"KWout400", "KWout230"}};
    return kinds;
}

QStringList SupplyTreatment(const Choices& c)
{
    QStringList codes;
    // Items 0 and 1 add no electric heater, so the list then starts with the pre-filter or the
    // filter.
    if (c.postHeating == 2)
        codes << "KWout400";
    else if (c.postHeating == 3)
        codes << "KWout230";
    if (c.prefilter)
        codes << "preFILTREpul";
    codes << "FILTREpul";
    return codes;
}

QStringList SupplyComponents(const Choices& c)
{
    QStringList codes = SupplyTreatment(c);
    const QStringList paf = OpeningComponents(c.openings[PAF], "br");
    const QStringList aaf = OpeningComponents(c.openings[AAF], "bl");
    // The orientation sets the order of computing, and so of the issues, but not the sum. With
    // orientation 1, PAF item 3 and AAF item 1, the openings add CTbr, MSbr, MSbl.
    codes << (c.orientation == 1 ? paf + aaf : aaf + paf);
    return codes;
}

QStringList ExhaustComponents(const Choices& c)
{
    QStringList codes{"FILTREext"};
    const QStringList pav = OpeningComponents(c.openings[PAV], "tl");
    const QStringList aav = OpeningComponents(c.openings[AAV], "tr");
    codes << (c.orientation == 1 ? pav + aav : aav + pav);
    return codes;
}

int ComponentLayout::Position(const QString& code, bool supply) const
{
    if (code.isEmpty())
        return -1;
    // The path's own positions come first, so a code listed twice in a layout resolves to a
    // separate record for each path. Negative or too large positions are passed over.
    for (int p : supply ? supplyPositions : exhaustPositions)
        if (p >= 0 && p < static_cast<int>(codes.size()) && codes[p] == code)
            return p;
    // A code outside the path's set still gets its first position overall: extFILTREpul on the
    // supply path gives 7.
    const auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

const ComponentLayout& RotaryLayout()
{
    static const ComponentLayout layout = [] {
        ComponentLayout l;
        l.codes.assign(SingCodes().begin(), SingCodes().end());
        l.supplyPositions.assign(SupplyPositions().begin(), SupplyPositions().end());
        l.exhaustPositions.assign(ExhaustPositions().begin(), ExhaustPositions().end());
        l.supplyComponents = SupplyComponents;
        l.exhaustComponents = ExhaustComponents;
        l.kinds = RotaryComponentKinds();
        const auto at = [](const char* code) { return SingPosition(code); };
        // The groups before and after the wheel must together hold each position the path clears
        // exactly once. A position left out would be computed but not counted, and one listed
        // twice would count double.
        l.supplyBeforeWheel = {at("MSbl"), at("CTbl"), at("ERbl"), 19, at("KWout400"), at("KWout230"),
                               at("preFILTREpul"), at("FILTREpul")};
        l.supplyAfterWheel = {at("MSbr"), at("CTbr"), at("ERbr"), 21};
        // The pre-filter is not in this group, so the PourLOT6 figure leaves it out even when it
        // is chosen.
        l.supplyFilter = {at("FILTREpul")};
        l.exhaustBeforeWheel = {at("MStr"), at("CTtr"), at("ERtr"), 20, at("FILTREext")};
        l.exhaustAfterWheel = {at("MStl"), at("CTtl"), at("ERtl"), 18};
        l.exhaustFilter = {at("FILTREext")};
        return l;
    }();
    return layout;
}

catalogue::ComponentIssues RotaryComponents::CalculSING(const QString& REC, const QString& SING, const QString& air)
{
    catalogue::ComponentCall call;
    call.program = program;
    call.model = REC;
    call.sing = SING;
    // Any text other than AirNeuf counts as exhaust here and in the position lookup.
    call.flow = air == AirNeuf ? supplyFlow : exhaustFlow;
    call.heaterInlet = num::AsSingle(wheel_[kWheelSupplyOutletT]);
    call.kinds = layout_.kinds;
    // A code without a position, such as an "AU" one, is still computed so that its issues are
    // reported; the record it fills is dropped on return.
    MySING scratch;
    const int position = layout_.Position(SING, air == AirNeuf);
    MySING& record = position >= 0 && position < static_cast<int>(records_.size()) ? records_[position] : scratch;
    return keptRows ? catalogue::CalculSING(*keptRows, call, record) : catalogue::CalculSING(shared_, call, record);
}

double RotaryComponents::Sum(std::span<const int> positions) const
{
    double sum = 0;
    // Positions of -1 or beyond the records add nothing, so a layout may contain them.
    for (int p : positions)
        if (p >= 0 && p < static_cast<int>(records_.size()))
            sum += records_[p].PDC;
    return sum;
}

PathResult RotaryComponents::Path(std::span<const int> positions, const QStringList& codes, const QString& air)
{
    // Clearing must come before computing: a component the choices no longer include would
    // otherwise leave its old drop in the record, and the sums would still count it.
    units::InitSingPath(records_, positions);
    PathResult result;
    for (const QString& code : codes)
        result.issues << CalculSING(model, code, air);
    return result;
}

PathResult RotaryComponents::CalculPDCAirNeuf(const Choices& c, bool PourLOT6)
{
    // All records of the path are refilled in both modes, before Sum reads them; PourLOT6 changes
    // only what is added up. With filter 40, pre-filter 20, CTbr 5, wheel 100 and coil 15, the
    // result is 180, or 140 with PourLOT6.
    PathResult result = Path(layout_.supplyPositions, layout_.supplyComponents(c), AirNeuf);
    const double wheel = wheel_[kWheelSupplyDrop];
    // Text that is not a number counts as no coil drop.
    const double coil = num::TryStrToFloat(coilAirPressureDrop).value_or(0);
    // The ecodesign figure counts the filter and the wheel alone.
    result.pdc = PourLOT6 ? Sum(layout_.supplyFilter) + wheel
                          : coil + Sum(layout_.supplyBeforeWheel) + wheel + Sum(layout_.supplyAfterWheel);
    return result;
}

PathResult RotaryComponents::CalculPDCAirVicie(const Choices& c, bool PourLOT6)
{
    PathResult result = Path(layout_.exhaustPositions, layout_.exhaustComponents(c), AirVicie);
    const double wheel = wheel_[kWheelExhaustDrop];
    result.pdc = PourLOT6 ? Sum(layout_.exhaustFilter) + wheel
                          : Sum(layout_.exhaustBeforeWheel) + wheel + Sum(layout_.exhaustAfterWheel);
    return result;
}

}  // namespace rotary

// The components of the two air paths of the vertical rotary unit: the
// eighteen records, the fresh-air path through the ports its captions name
// (the upper ones with orientation Right, the lower ones with Left, where
// every caption has moved to the opposite corner), the extract path through
// the other two, and the "ER" record both paths share. The paths are
// computed by the rotary unit's engine on this layout.
#pragma once

#include "catalogue/rotary/config/Components.h"
#include "catalogue/vertical/rotary/config/VerticalRotary.h"

#include <QString>
#include <QStringList>

#include <array>

namespace verticalrotary {

using rotary::AirNeuf;
using rotary::AirVicie;
using rotary::PathResult;

// The program's key in the component table.
inline const QString kProgramKey = QStringLiteral("OrvexWTUMA");

// The record positions: the fresh-air path's upper dampers CTtl and CTtr
// (orientation Right), its connection pieces MSa (intake) and MSp (outlet),
// the pre-filter, filter and the two electric post-heaters; the extract
// path's lower dampers CTbr and CTbl (Right), its MSa and MSp and its
// filter; "ER"; then the dampers each path passes with orientation Left:
// the fresh air's lower ones, the extract air's upper ones. A damper's
// record is thus always its own path's, computed with that path's flow.
inline constexpr int kSingPositions = 18;
namespace pos {
inline constexpr int CTtl = 0, CTtr = 1, SupplyMSa = 2, SupplyMSp = 3, preFILTREpul = 4, FILTREpul = 5,
                     KWout230 = 6, KWout400 = 7, CTbr = 8, ExtractMSa = 9, ExtractMSp = 10, FILTREext = 11,
                     CTbl = 12, ER = 13, SupplyCTbr = 14, SupplyCTbl = 15, ExtractCTtl = 16, ExtractCTtr = 17;
}  // namespace pos

// The damper codes of each path's ports, intake first: with orientation
// Right the fresh air enters upper left (CTtl) and leaves upper right
// (CTtr), the extract air enters lower right (CTbr) and leaves lower left
// (CTbl); with Left the fresh air enters lower right and leaves lower left,
// the extract air enters upper left and leaves upper right.
struct PathDampers {
    std::array<QString, 2> supply, extract;
};
PathDampers DampersOf(int orientation);

// The components the choices put on each path, in the order they are
// computed: the post-heater, the pre-filter and the filter, then the
// intake and the outlet port of the path as the orientation captions them
// (item 1 "MSa"/"MSp", 2 the damper, 3 the damper and the connection piece,
// 4 "ER").
QStringList SupplyComponents(const Choices& c);
QStringList ExtractComponents(const Choices& c);

const rotary::ComponentLayout& Layout();

// The paths of one unit: the rotary engine on this unit's layout and key.
class Components : public rotary::RotaryComponents {
public:
    Components(QSqlDatabase shared, units::SingRecords& records, const catalogue::TROTOR_OUTPUT& wheel)
        : RotaryComponents(std::move(shared), records, wheel, Layout())
    {
        program = kProgramKey;
    }

    // The extract path, then the fresh-air path (so an "ER" of the
    // fresh-air path is the one kept), as a port picture's click asks.
    catalogue::ComponentIssues CalculPaths(const Choices& c);
};

}  // namespace verticalrotary

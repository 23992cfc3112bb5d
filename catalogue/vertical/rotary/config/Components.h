// The components of the two air paths of the vertical rotary unit: the
// fourteen records, the fresh-air path through the two upper ports and the
// extract path through the two lower ones (the orientation decides which
// port of each pair is the intake), and the "ER" record both paths share.
// The paths are computed by the rotary unit's engine on this layout.
#pragma once

#include "catalogue/rotary/config/Components.h"
#include "catalogue/vertical/rotary/config/VerticalRotary.h"

#include <QString>
#include <QStringList>

namespace verticalrotary {

using rotary::AirNeuf;
using rotary::AirVicie;
using rotary::PathResult;

// The program's key in the component table.
inline const QString kProgramKey = QStringLiteral("OrvexWTUMA");

// The record positions: the fresh-air path's dampers CTtl and CTtr, its
// connection pieces MSa (intake) and MSp (outlet), the pre-filter, filter
// and the two electric post-heaters; the extract path's damper CTbr, its
// MSa and MSp, its filter and damper CTbl; and "ER".
inline constexpr int kSingPositions = 14;
namespace pos {
inline constexpr int CTtl = 0, CTtr = 1, SupplyMSa = 2, SupplyMSp = 3, preFILTREpul = 4, FILTREpul = 5,
                     KWout230 = 6, KWout400 = 7, CTbr = 8, ExtractMSa = 9, ExtractMSp = 10, FILTREext = 11,
                     CTbl = 12, ER = 13;
}  // namespace pos

// The components the choices put on each path, in the order they are
// computed: the post-heater, the pre-filter and the filter, then the
// intake and the outlet port (item 1 "MSa"/"MSp", 2 the damper, 3 the damper
// and the connection piece, 4 "ER").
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

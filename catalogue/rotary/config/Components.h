// The components of the two air paths of a rotary unit: the 22 positions of
// their records, which components the choices put on the supply and the
// exhaust path, and the pressure drop of each path.
#pragma once

#include "catalogue/kit/rules/CatalogueComponents.h"
#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/rotary/config/Configuration.h"
#include "framework/units/Clearing.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace rotary {

inline const QString AirNeuf = QStringLiteral("Air neuf");    // supply path
inline const QString AirVicie = QStringLiteral("Air vicie");  // exhaust path

// The component code of each of the 22 positions (positions 19 to 22, index
// 18 to 21, hold no component in this program).
inline constexpr int kSingPositions = 22;
const std::array<QString, kSingPositions>& SingCodes();
// The index (0 to 21) of a component code's position; -1 for a code
// without one (the "AU" hoods).
int SingPosition(const QString& code);
// The positions each path clears before it is recomputed (index 0 to 21).
const std::array<int, 12>& SupplyPositions();
const std::array<int, 9>& ExhaustPositions();

// What the rotary unit's component codes are: dampers, filters and
// electric post-heaters have a free section.
const catalogue::ComponentKinds& RotaryComponentKinds();

// The treatment of the supply air, in the order it is computed: the
// electric post-heater, the pre-filter and the filter.
QStringList SupplyTreatment(const Choices& c);
// The components the choices put on the supply path, in the order they are
// computed: the electric post-heater, the pre-filter, the filter and the
// openings AAF and PAF (PAF first with orientation Left).
QStringList SupplyComponents(const Choices& c);
// The exhaust filter and the openings PAV and AAV (PAV first with Left).
QStringList ExhaustComponents(const Choices& c);

using catalogue::PathResult;

// Where a series that computes its paths as the rotary unit does keeps its
// components: the code of each record position, the positions each path
// clears, the components the choices put on each path, what the codes are,
// and the positions whose pressure drops add up before and after the wheel
// and those of the filter the ecodesign figure counts. A code is computed
// into the position of that code among those its path clears, else the
// first position of that code (so two paths may hold one code each, or
// share one record).
struct ComponentLayout {
    std::vector<QString> codes;
    std::vector<int> supplyPositions, exhaustPositions;
    std::function<QStringList(const Choices&)> supplyComponents, exhaustComponents;
    catalogue::ComponentKinds kinds;
    std::vector<int> supplyBeforeWheel, supplyAfterWheel, supplyFilter;
    std::vector<int> exhaustBeforeWheel, exhaustAfterWheel, exhaustFilter;

    // The position of `code` computed on the path of `supply`; -1 for none.
    int Position(const QString& code, bool supply) const;
};
// The rotary unit's layout.
const ComponentLayout& RotaryLayout();

// The two paths of one unit over the data module's records.
class RotaryComponents {
public:
    RotaryComponents(QSqlDatabase shared, units::SingRecords& records, const catalogue::TROTOR_OUTPUT& wheel,
                     const ComponentLayout& layout = RotaryLayout())
        : shared_(std::move(shared)), records_(records), wheel_(wheel), layout_(layout)
    {
    }

    QString program = "OrvexWT";
    QString model;
    float supplyFlow = 0, exhaustFlow = 0;  // m³/h
    QString coilAirPressureDrop = "0";     // NVPDCAir of the post-heating coil
    // The data module whose kept component rows the paths read (a document
    // computes its offer's paths at every printing); none: each row is read
    // from `shared` when it is computed.
    const TDM1* keptRows = nullptr;

    // Fills the record of component SING on path `air`; a code without a
    // position is looked up and fills nothing.
    catalogue::ComponentIssues CalculSING(const QString& REC, const QString& SING, const QString& air);
    // Clear and refill a path's records and return its internal pressure
    // drop; PourLOT6 returns the filter and wheel alone.
    PathResult CalculPDCAirNeuf(const Choices& c, bool PourLOT6);
    PathResult CalculPDCAirVicie(const Choices& c, bool PourLOT6);

private:
    double Sum(std::span<const int> positions) const;
    // Clears `positions` and computes `codes` on path `air`.
    PathResult Path(std::span<const int> positions, const QStringList& codes, const QString& air);

    QSqlDatabase shared_;
    units::SingRecords& records_;
    const catalogue::TROTOR_OUTPUT& wheel_;
    const ComponentLayout& layout_;
};

}  // namespace rotary

// The vertical rotary unit's configuration as its offer prints it: what it
// takes from the catalogue state, the component records of both air paths
// it computes for its choices, and its drawing rules.
#include "catalogue/vertical/rotary/print/VerticalRotaryOffer.h"

#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "catalogue/vertical/rotary/config/Components.h"
#include "framework/DM1.h"

namespace verticalrotary::print {

void VerticalRotaryConfiguration::Take(const catalogue::CatalogueState& state)
{
    RotaryConfiguration::Take(state);
    rotorType = state.rotorType;
    fanCode = state.fanCode;
}

std::vector<MySING> VerticalRotaryConfiguration::ComponentRecords(const TDM1& dm) const
{
    units::SingRecords records(kSingPositions);
    Components components(dm.SharedDb(), records, wheel);
    components.keptRows = &dm;
    components.model = modele;
    components.supplyFlow = static_cast<float>(supplyFlow);
    components.exhaustFlow = static_cast<float>(extractFlow);
    components.coilAirPressureDrop = coilAirPressureDrop;
    // A component whose data give no pressure drop prints without one; the
    // configuration window has told the user.
    components.CalculPaths(choices);
    return records;
}

UnitDrawings VerticalRotaryDrawings()
{
    UnitDrawings d;
    d.sizeBase = SizeBase;
    // The sizes whose connections are round: their notes name the
    // diameter.
    d.smallSize = RoundPorts;
    d.unit = UnitDrawing;
    d.opening = PortDrawing;
    d.openingScale = [](const QString&) { return 1.0; };
    d.sideViewFiles = [](const QString&, const Choices&, const QString&) { return std::array<QString, 3>{}; };
    d.sideViewDivisor = 3.5;
    // The box's round connections: ø 250 on sizes 05 and 08 only.
    d.boxRoundDiameter = BoxRoundDiameters({{"OVWTu 05", "250"}, {"OVWTu 08", "250"}});
    d.coilBox = [](const QString& model, const Choices& c) {
        const int base = SizeBase(model);
        BoxNumbers n;
        n.centre = CoilCentreDrawing(model, c.coilApplication);
        n.left = CoilSideDrawing(model, true, c.coilLeft);
        n.right = CoilSideDrawing(model, false, c.coilRight);
        // The box has no outdoor mounting; its section is the coil's row.
        n.casing = n.centre;
        n.ms = base + 551;
        n.ms30 = base + 552;
        return n;
    };
    return d;
}

VerticalRotaryOffer::VerticalRotaryOffer(TDM1& dm, const VerticalRotaryConfiguration& config)
    : RotaryOffer(dm, config, VerticalRotaryDrawings()), vertical(config)
{
}

}  // namespace verticalrotary::print

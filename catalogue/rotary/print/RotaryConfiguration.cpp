// The rotary unit's configuration as its offer prints it: what it takes
// from the catalogue state, the component records of both air paths it
// computes for its choices, and the rotary drawing rules.
#include "catalogue/rotary/print/RotaryOffer.h"

#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/rotary/config/Components.h"
#include "framework/DM1.h"

namespace rotary::print {

void RotaryConfiguration::Take(const catalogue::CatalogueState& state)
{
    wheel = state.rotor.output;
    coilAirPressureDrop = state.coils[0].NVPDCAir;
}

std::vector<MySING> RotaryConfiguration::ComponentRecords(const TDM1& dm) const
{
    units::SingRecords records(kSingPositions);
    RotaryComponents components(dm.SharedDb(), records, wheel);
    components.keptRows = &dm;
    components.program = dm.Profile().programColumn;
    components.model = modele;
    components.supplyFlow = static_cast<float>(supplyFlow);
    components.exhaustFlow = static_cast<float>(extractFlow);
    components.coilAirPressureDrop = coilAirPressureDrop;
    // A component whose data give no pressure drop prints without one; the
    // configuration window has told the user.
    components.CalculPDCAirVicie(choices, false);
    components.CalculPDCAirNeuf(choices, false);
    return records;
}

UnitDrawings RotaryDrawings()
{
    UnitDrawings d;
    d.sizeBase = SizeBase;
    d.smallSize = SmallSize;
    d.unit = UnitDrawing;
    d.opening = OpeningDrawing;
    d.openingScale = OpeningScale;
    d.openingCaptionKey = OpeningCaptionKey;
    d.sideViewFiles = SideViewFiles;
    d.sideViewDivisor = 3.5;
    return d;
}

RotaryOffer::RotaryOffer(TDM1& dm, const RotaryConfiguration& config) : CatalogueOffer(dm, config, RotaryDrawings())
{
    contactByCrmAlias = true;
    flowMeasurementNote = true;
}

RotaryOffer::RotaryOffer(TDM1& dm, const RotaryConfiguration& config, UnitDrawings drawings)
    : CatalogueOffer(dm, config, drawings)
{
    contactByCrmAlias = true;
    flowMeasurementNote = true;
}

RotaryOffer::RotaryOffer(TDM1& dm, const RotaryConfiguration& config, const std::vector<MySING>& sing)
    : CatalogueOffer(dm, config, RotaryDrawings(), sing)
{
    contactByCrmAlias = true;
    flowMeasurementNote = true;
}

}  // namespace rotary::print

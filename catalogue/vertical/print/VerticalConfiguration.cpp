// The vertical unit's configuration as its offer prints it: what it takes
// from the catalogue state, the component records of both air paths it
// computes for its choices, and the vertical drawing rules.
#include "catalogue/vertical/print/VerticalOffer.h"

#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "catalogue/vertical/config/Components.h"
#include "catalogue/vertical/config/VerticalConfigRules.h"
#include "catalogue/vertical/config/VerticalPrices.h"
#include "catalogue/vertical/config/VerticalRules.h"
#include "framework/DM1.h"

namespace vertical::print {

void VerticalConfiguration::Take(const catalogue::CatalogueState& state)
{
    coilAirPressureDrop = state.coils[0].NVPDCAir;
    boxCoilApplications = {state.coils[1].NVapplication, state.coils[2].NVapplication};
}

std::vector<MySING> VerticalConfiguration::ComponentRecords(const TDM1& dm) const
{
    units::SingRecords records(kSingPositions);
    VerticalComponents components(dm.SharedDb(), records);
    components.keptRows = &dm;
    ReadAirData(dm, components);
    components.model = modele;
    components.supplyFlow = static_cast<float>(supplyFlow);
    components.extractFlow = static_cast<float>(extractFlow);
    components.coilAirPressureDrop = coilAirPressureDrop;
    // The extract path first, then the supply, as the top view computes
    // them; a component whose data give no pressure drop prints without
    // one (the configuration window has told the user).
    components.CalculPDCAirVicie(choices, false);
    components.CalculPDCAirNeuf(choices, false);
    return records;
}

BoxNumbers VerticalBoxNumbers(const QString& model, const Choices& c)
{
    const int box = CoilBoxBase(model);
    BoxNumbers n;
    n.centre = CoilCentreDrawing(model, c);
    n.left = CoilSideDrawing(model, true, c.coilLeft);
    n.right = CoilSideDrawing(model, false, c.coilRight);
    // The outdoor mounting is its own article of the box, priced and
    // weighed from the same row.
    n.roof = c.coilMounting == 1 ? box + 31 : -1;
    n.casing = n.centre;
    n.ms = box + 11;
    n.ms30 = box + 12;
    return n;
}

UnitDrawings VerticalDrawings()
{
    UnitDrawings d;
    d.sizeBase = SizeBase;
    d.smallSize = SmallSize;
    d.unit = UnitDrawing;
    d.opening = PortDrawing;
    d.openingScale = [](const QString&) { return 1.0; };
    d.sideViewFiles = [](const QString&, const Choices&, const QString&) { return std::array<QString, 3>{}; };
    d.sideViewDivisor = 3.5;
    d.coilBox = VerticalBoxNumbers;
    d.coilBoxPanel = CoilBoxPanel;
    d.plainDamperTitleForPartner = true;
    // The box's round connections: ø 250 on size 05, ø 315 on 08 and 10.
    d.boxRoundDiameter = BoxRoundDiameters({{"OVQVu05", "250"}, {"OVQVu08", "315"}, {"OVQVu10", "315"}});
    return d;
}

VerticalOffer::VerticalOffer(TDM1& dm, const VerticalConfiguration& config)
    : CatalogueOffer(dm, config, VerticalDrawings()), vertical(config),
      attenuation(SilencerAttenuation(dm.SeriesDb(), config.modele, config.choices.silencer))
{
    contactByCrmAlias = true;
    flowMeasurementNote = true;
}

VerticalOffer::VerticalOffer(TDM1& dm, const VerticalConfiguration& config, std::vector<MySING> sing)
    : CatalogueOffer(dm, config, VerticalDrawings(), std::move(sing)), vertical(config),
      attenuation(SilencerAttenuation(dm.SeriesDb(), config.modele, config.choices.silencer))
{
    contactByCrmAlias = true;
    flowMeasurementNote = true;
}

}  // namespace vertical::print

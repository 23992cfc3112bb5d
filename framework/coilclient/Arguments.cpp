/*
 * Builds the argument record of a rating from field texts or a catalogue row, and converts air
 * flow texts between units. Both record functions work on their own copy, so a text that fails to
 * convert leaves the caller's record as it was. They overlap in several arguments, such as INVERSE
 * and the timeout, so the one applied last decides those.
 */
#include "framework/coilclient/Arguments.h"

#include "framework/numbers/Numbers.h"

namespace coilclient {

namespace {

// A field that may be left open: empty, or "-" where a sign may be typed.
double Optional(const QString& text, double open, bool signedField)
{
    // The lone sign counts as open only for signed fields; elsewhere it goes on to the number
    // conversion.
    if (text.isEmpty() || (signedField && text == QLatin1String("-")))
        return open;
    return num::StrToFloat(text);
}

}  // namespace

Dllv5Arguments CompletedArguments(Dllv5Arguments args, Application a, const CoilFields& f)
{
    const bool water = IsWater(a);
    // A share or grade left from a brine must not reach a refrigerant call; for water the caller's
    // value stays.
    if (!water)
        args.FLUIDSPECIFICATION = 0;
    args.AMSL = Optional(f.altitude, 0, true);
    // The library takes m³/s and a fraction: 3600 m³/h becomes 1, and 50 % humidity becomes 0.5.
    args.AIRFLOWRATE = Optional(f.flowM3h, 0, false) / 3600;
    args.AIRINLETTEMPERATURE = Optional(f.airInlet, 0, true);
    args.AIRINLETHUMIDITY = Optional(f.humidity, 0, false) / 100;

    // One condition sets both the target and INVERSE, so a target from an earlier call cannot
    // linger once the field is cleared.
    const bool holdOutlet = water && !f.fixedAirOutlet.isEmpty() && f.fixedAirOutlet != QLatin1String("-");
    args.AIROUTLETTEMPERATURE = holdOutlet ? num::StrToFloat(f.fixedAirOutlet) : 0;
    args.INVERSE = holdOutlet ? 4 : 1;

    args.FLUIDINLETTEMPERATURE = water ? Optional(f.fluidInlet, 0, true) : 0;
    if (water) {
        // An inlet of 80 gives 60 when heating, an inlet of 7 gives 14 when cooling.
        const double open = args.FLUIDINLETTEMPERATURE + (a == Application::Heating ? -20 : 7);
        args.FLUIDOUTLETTEMPERATURE = Optional(f.fluidOutlet, open, true);
    } else {
        args.FLUIDOUTLETTEMPERATURE = 0;
    }

    // Cleared first, so that values of a previous application do not remain; each branch then
    // fills only what its own cycle uses.
    args.FLUIDSUPERHEATING = 0;
    args.FLUIDSUBCOOLING = 0;
    args.TEVAPORATIONORCONDENSATION = 0;
    args.TCONDENSATION = 0;
    if (a == Application::Condensing) {
        args.FLUIDSUPERHEATING = Optional(f.hotGas, 55, false);
        args.FLUIDSUBCOOLING = Optional(f.subCoolingCondensing, 2, false);
        args.TEVAPORATIONORCONDENSATION = Optional(f.fluidInlet, 40, false);
    } else if (a == Application::Evaporating) {
        args.FLUIDSUPERHEATING = Optional(f.superHeating, 5, false);
        args.FLUIDSUBCOOLING = Optional(f.subCoolingEvaporating, 3, false);
        args.TEVAPORATIONORCONDENSATION = Optional(f.fluidInlet, 5, false);
        args.TCONDENSATION = num::StrToFloat(f.tCondensation);
    }

    args.FLUIDFLOWRATE = 0;
    args.AIRPROPERTIES = 0;
    args.TIMEOUTMILLISECONDS = 5000;
    args.CHECKINPUT = 0;
    return args;
}

Dllv5Arguments WithCatalogueCoil(Dllv5Arguments args, const CatalogueCoil& coil)
{
    args.NROWS = num::StrToInt(coil.ROWS.left(1));
    args.GEOMETRY = coil.GEOMETRY;
    args.TUBESTYPE = coil.ROWSMAT;
    args.FINSPACING = coil.FINSPACING;
    args.FINTYPE = coil.FINMAT;
    args.HEADERVALUE1 = coil.HEADER_MAT;
    args.HEADERVALUE2 = coil.HEADER_TYP;
    args.NOTUSEDTUBES = coil.FREETUBES;
    args.RE_LENGTH = coil.BA_L;
    args.RE_HEIGHT = coil.BA_H;
    args.NCIRCUITS = coil.CIRCUITS;
    args.CIRCUITSTYPE = 3;
    args.MAXALLOWFLUIDPRESSUREDROP = 35000;
    args.PERCENTAGEDEHUMIDIFICATION = 1;
    // From here on, targets of an earlier rating are wiped. Applied after CompletedArguments, this
    // would also drop a held air outlet and the evaporator's condensing temperature.
    args.INVERSE = 1;
    args.FREEFINSPACING = 0;
    args.TURBOFINS = 0;
    args.FOULINGFACTOR = 0;
    args.SAFETYFACTOR = 0;
    args.AIRVELOCITY = 0;
    args.AIROUTLETTEMPERATURE = 0;
    args.FLUIDFLOWRATE = 0;
    args.TCONDENSATION = 0;
    args.CAPACITY = 0;
    args.HEADERCONFIGURATION = 0;
    args.AIRPROPERTIES = 0;
    args.TIMEOUTMILLISECONDS = 0;
    args.CHECKINPUT = 0;
    return args;
}

QString FlowLsOfM3h(const QString& m3h)
{
    // Rounding makes the two conversions inexact inverses: 9 m³/h gives 3 l/s, which converts back
    // to 11 m³/h.
    return m3h.isEmpty() ? QString() : num::IntToStr(num::M3hToLs(num::StrToFloat(m3h)));
}

QString FlowM3hOfLs(const QString& ls)
{
    return ls.isEmpty() ? QString() : num::IntToStr(num::LsToM3h(num::StrToFloat(ls)));
}

}  // namespace coilclient

// The arguments of the coil library call: what each application takes
// from the fields, the catalogue rows, and the flow in two units.
#include "framework/coilclient/Arguments.h"

#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

using namespace coilclient;

namespace {

// The fields of a water coil as the window opens them.
CoilFields Water(const QString& fluidIn, const QString& fluidOut)
{
    // Fields left out here keep the initial values of CoilFields, and some cases rely on them. The
    // evaporator case "-8" sets nothing more and still expects 5, 3 and 50, so the initial
    // tCondensation has to be readable; an empty one throws.
    CoilFields f;
    f.altitude = "0";
    f.flowM3h = "1000";
    f.airInlet = "15";
    f.humidity = "40";
    f.fluidInlet = fluidIn;
    f.fluidOutlet = fluidOut;
    return f;
}

// Arguments with every completed value set to something else first.
Dllv5Arguments Stale()
{
    // The values are chosen to differ from what the tests expect, so a field that
    // CompletedArguments forgets to write shows up as 99, 999 or 77. FLUIDSPECIFICATION is the
    // exception: water coils must hand its 30 on unchanged, refrigerant coils must set it to 0.
    Dllv5Arguments a;
    a.FLUIDSPECIFICATION = 30;
    a.AIRPROPERTIES = 2;
    a.TIMEOUTMILLISECONDS = 1;
    a.CHECKINPUT = 1;
    a.INVERSE = 999;
    a.FLUIDFLOWRATE = 0.5;
    a.AIROUTLETTEMPERATURE = 99;
    a.FLUIDSUPERHEATING = a.FLUIDSUBCOOLING = a.TEVAPORATIONORCONDENSATION = a.TCONDENSATION = 77;
    return a;
}

}  // namespace

// An outlet of "-" or "" is derived from the inlet after the inlet has been read: heating
// subtracts 20, cooling adds 7. So "-2,5" for cooling gives -2.5 and then 4.5, and a heating inlet
// of "-" counts as 0 and leads to -20. An outlet with a number is taken as it stands, without a
// check against the inlet.
TEST(CoilArguments, TheFluidOutletOfAWaterCoil)
{
    struct Case {
        Application application;
        QString in, out;
        double expectedIn, expectedOut;
    };
    const Case cases[] = {
        {Application::Heating, "70", "50", 70, 50},
        {Application::Heating, "80", "-", 80, 60},   // an open outlet: inlet - 20
        {Application::Heating, "80", "", 80, 60},
        {Application::Heating, "-", "", 0, -20},
        {Application::Cooling, "7", "-", 7, 14},     // inlet + 7
        {Application::Cooling, "7", "12", 7, 12},
        {Application::Cooling, "-2,5", "", -2.5, 4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString() + " / " + c.out.toStdString());
        // Stale() is built anew for each case, so no case can pass on a value that an earlier one
        // left behind.
        const Dllv5Arguments a = CompletedArguments(Stale(), c.application, Water(c.in, c.out));
        EXPECT_EQ(a.FLUIDINLETTEMPERATURE, c.expectedIn);
        EXPECT_EQ(a.FLUIDOUTLETTEMPERATURE, c.expectedOut);
        // Water coils keep their share and pass no refrigerant value.
        EXPECT_EQ(a.FLUIDSPECIFICATION, 30);
        // These four start at 77. A water coil has to write the zeros itself, otherwise the
        // refrigerant values of an earlier calculation would travel along in the call.
        EXPECT_EQ(a.FLUIDSUPERHEATING, 0);
        EXPECT_EQ(a.FLUIDSUBCOOLING, 0);
        EXPECT_EQ(a.TEVAPORATIONORCONDENSATION, 0);
        EXPECT_EQ(a.TCONDENSATION, 0);
    }
}

// The target temperature and INVERSE change together: a number in the field of a water coil gives
// that outlet with INVERSE 4, while "" and "-" give 0 with INVERSE 1. Refrigerant coils ignore the
// field even when it holds "22", so a text left over from a water coil does not change their call.
TEST(CoilArguments, AFixedAirOutletHoldsTheOutletOfWaterCoilsOnly)
{
    struct Case {
        Application application;
        QString fixedOutlet;
        double outlet;
        int inverse;
    };
    const Case cases[] = {
        {Application::Heating, "22", 22, 4},
        {Application::Cooling, "16,5", 16.5, 4},
        {Application::Heating, "", 0, 1},
        {Application::Heating, "-", 0, 1},
        {Application::Condensing, "22", 0, 1},
        {Application::Evaporating, "22", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedOutlet.toStdString());
        // The same fields serve the refrigerant cases too, where the "70" is read as a saturation
        // temperature and the fluid outlet plays no part.
        CoilFields f = Water("70", "50");
        f.fixedAirOutlet = c.fixedOutlet;
        const Dllv5Arguments a = CompletedArguments(Stale(), c.application, f);
        EXPECT_EQ(a.AIROUTLETTEMPERATURE, c.outlet);
        EXPECT_EQ(a.INVERSE, c.inverse);
    }
}

// Two arguments change their source with the application. FLUIDSUPERHEATING comes from hotGas for
// a condenser and from superHeating for an evaporator; FLUIDSUBCOOLING comes from the subcooling
// field of the same application. With `filled` that makes 50 and 4 against 6 and 1. The fluid
// inlet field carries the saturation temperature, 38 in both.
TEST(CoilArguments, RefrigerantValuesAndTheirDefaults)
{
    struct Case {
        Application application;
        CoilFields fields;
        double superheating, subcooling, saturation, condensation;
    };
    // Each field gets its own number, so a value read from the field of the other application
    // cannot match by chance.
    CoilFields filled = Water("38", "");
    filled.hotGas = "50";
    filled.subCoolingCondensing = "4";
    filled.superHeating = "6";
    filled.subCoolingEvaporating = "1";
    filled.tCondensation = "45";
    CoilFields empty = Water("", "");
    // Empty texts are set explicitly because they bring in the defaults of the calculation: 55, 2
    // and 40 for a condenser, 5, 3 and 5 for an evaporator. The condensing temperature stays
    // filled, as it has no such default.
    empty.hotGas = empty.subCoolingCondensing = empty.superHeating = empty.subCoolingEvaporating = "";
    empty.tCondensation = "48";
    // A negative saturation temperature must keep its sign: "-8" arrives as -8, not as the default
    // of 5.
    CoilFields negative = Water("-8", "");

    const Case cases[] = {
        {Application::Condensing, filled, 50, 4, 38, 0},
        {Application::Condensing, empty, 55, 2, 40, 0},
        {Application::Evaporating, filled, 6, 1, 38, 45},
        {Application::Evaporating, empty, 5, 3, 5, 48},
        {Application::Evaporating, negative, 5, 3, -8, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ApplicationName(c.application).toStdString() + " " + c.fields.fluidInlet.toStdString());
        const Dllv5Arguments a = CompletedArguments(Stale(), c.application, c.fields);
        // The expected values are whole numbers that a double holds exactly, so the plain
        // comparison is enough here.
        EXPECT_EQ(a.FLUIDSUPERHEATING, c.superheating);
        EXPECT_EQ(a.FLUIDSUBCOOLING, c.subcooling);
        EXPECT_EQ(a.TEVAPORATIONORCONDENSATION, c.saturation);
        EXPECT_EQ(a.TCONDENSATION, c.condensation);
        // Refrigerants: no share, no fluid temperatures, no air outlet target.
        EXPECT_EQ(a.FLUIDSPECIFICATION, 0);
        EXPECT_EQ(a.FLUIDINLETTEMPERATURE, 0);
        EXPECT_EQ(a.FLUIDOUTLETTEMPERATURE, 0);
        EXPECT_EQ(a.AIROUTLETTEMPERATURE, 0);
        EXPECT_EQ(a.INVERSE, 1);
    }
}

// An empty condensing temperature is an error for an evaporator, unlike its other empty fields,
// which take defaults. The condenser passes 0 for it without reading the text, so the same empty
// field must not stop that calculation.
TEST(CoilArguments, AnEvaporatorNeedsItsCondensingTemperature)
{
    CoilFields f = Water("5", "");
    f.tCondensation = "";
    EXPECT_THROW(CompletedArguments(Stale(), Application::Evaporating, f), num::ConversionError);
    // The condenser does not read it.
    EXPECT_EQ(CompletedArguments(Stale(), Application::Condensing, f).TCONDENSATION, 0);
}

TEST(CoilArguments, ALoneMinusIsNoSaturationTemperature)
{
    // Only an empty field takes the default; a "-" begun in the field is no
    // number, so the calculation stops with its message.
    CoilFields f = Water("-", "");
    // With the condensing temperature filled in, the evaporator can only fail on the "-" in its
    // fluid inlet, which is the point of the test.
    f.tCondensation = "50";
    for (const Application a : {Application::Condensing, Application::Evaporating}) {
        SCOPED_TRACE(ApplicationName(a).toStdString());
        EXPECT_THROW(CompletedArguments(Stale(), a, f), num::ConversionError);
    }
    // A water coil reads a lone "-" in its fluid inlet as 0.
    EXPECT_EQ(CompletedArguments(Stale(), Application::Heating, f).FLUIDINLETTEMPERATURE, 0);
}

// The fields are converted to the library's units: m³/h to m³/s by 3600 and percent to a fraction
// by 100, so "45,5" becomes 0.455. Both results are rounded binary fractions and are compared with
// a tolerance. The timeout, input check, air properties and fluid flow do not come from the fields
// and replace whatever the arguments held.
TEST(CoilArguments, AirAltitudeAndTheFixedValuesOfEveryCall)
{
    CoilFields f = Water("70", "50");
    // A lone "-" is read as 0 in the altitude, while the humidity refuses it; the rule belongs to
    // the field and not to number reading in general.
    f.altitude = "-";
    f.humidity = "45,5";
    const Dllv5Arguments a = CompletedArguments(Stale(), Application::Heating, f);
    EXPECT_EQ(a.AMSL, 0);
    EXPECT_DOUBLE_EQ(a.AIRFLOWRATE, 1000.0 / 3600);  // m³/s: 0,2777...
    EXPECT_EQ(a.AIRINLETTEMPERATURE, 15);
    EXPECT_DOUBLE_EQ(a.AIRINLETHUMIDITY, 0.455);
    EXPECT_EQ(a.FLUIDFLOWRATE, 0);
    EXPECT_EQ(a.AIRPROPERTIES, 0);
    EXPECT_EQ(a.TIMEOUTMILLISECONDS, 5000);
    EXPECT_EQ(a.CHECKINPUT, 0);

    f.altitude = "350";
    // Empty flow, air inlet and humidity count as 0 and do not throw, so a half-filled window
    // still yields arguments.
    f.flowM3h = "";
    f.airInlet = "";
    f.humidity = "";
    const Dllv5Arguments b = CompletedArguments(Stale(), Application::Heating, f);
    EXPECT_EQ(b.AMSL, 350);
    EXPECT_EQ(b.AIRFLOWRATE, 0);
    EXPECT_EQ(b.AIRINLETTEMPERATURE, 0);
    EXPECT_EQ(b.AIRINLETHUMIDITY, 0);
}

TEST(CoilArguments, ATextThatIsNoNumberStopsTheCall)
{
    // Each pass spoils one field of an otherwise readable set, so the exception can only come from
    // that field. The fixed air outlet belongs in the list because a water coil reads it; the
    // refrigerant fields do not, as heating ignores them.
    for (QString CoilFields::*field : {&CoilFields::altitude, &CoilFields::flowM3h, &CoilFields::airInlet,
                                       &CoilFields::humidity, &CoilFields::fluidInlet, &CoilFields::fluidOutlet,
                                       &CoilFields::fixedAirOutlet}) {
        CoilFields f = Water("70", "50");
        // The text begins with a valid number on purpose: a reader that stops at the first odd
        // character would accept it as 1,2.
        f.*field = "1,2x";
        EXPECT_THROW(CompletedArguments(Stale(), Application::Heating, f), num::ConversionError);
    }
    // A lone minus is no humidity or flow.
    CoilFields f = Water("70", "50");
    f.humidity = "-";
    EXPECT_THROW(CompletedArguments(Stale(), Application::Heating, f), num::ConversionError);
}

// A row fills in the geometry of the coil and also resets the settings that a special coil may
// have changed. Mode, fluid and share have to survive, since the user chooses them apart from the
// catalogue.
TEST(CoilArguments, ACatalogueRowAppliedToTheArguments)
{
    CatalogueCoil row;
    row.BA_TYPE = "BA450-4";
    row.CODEID = "620302";
    row.GEOMETRY = 1;
    row.ROWSMAT = 2;
    row.FINSPACING = 3;
    row.FINMAT = 4;
    row.HEADER_MAT = 1;
    row.HEADER_TYP = 3;
    row.FREETUBES = 2;
    row.BA_L = 450;
    row.BA_H = 200;
    // ROWS is a text, unlike the other sizes of the row, and has to be converted on the way to
    // NROWS.
    row.ROWS = "4";
    row.CIRCUITS = 8;

    Dllv5Arguments before = Stale();
    // Everything the row must reset starts away from its target: the zeros begin at 1 or 1000 and
    // the percentage, which must become 1, begins at 0.
    before.FREEFINSPACING = before.FOULINGFACTOR = before.SAFETYFACTOR = before.AIRVELOCITY = 1;
    before.TURBOFINS = before.HEADERCONFIGURATION = 1;
    before.CAPACITY = 1000;
    before.CIRCUITSTYPE = 1;
    before.MAXALLOWFLUIDPRESSUREDROP = 1;
    before.PERCENTAGEDEHUMIDIFICATION = 0;
    before.FLUID = 7;
    before.MODE = 2;
    // The result is a new set of arguments and `before` stays as it was, which lets the later rows
    // below start from the same state.
    const Dllv5Arguments a = WithCatalogueCoil(before, row);
    EXPECT_EQ(a.GEOMETRY, 1);
    EXPECT_EQ(a.TUBESTYPE, 2);
    EXPECT_EQ(a.FINSPACING, 3);
    EXPECT_EQ(a.FINTYPE, 4);
    EXPECT_EQ(a.HEADERVALUE1, 1);
    EXPECT_EQ(a.HEADERVALUE2, 3);
    EXPECT_EQ(a.NOTUSEDTUBES, 2);
    EXPECT_EQ(a.RE_LENGTH, 450);
    EXPECT_EQ(a.RE_HEIGHT, 200);
    EXPECT_EQ(a.NROWS, 4);
    EXPECT_EQ(a.NCIRCUITS, 8);
    EXPECT_EQ(a.CIRCUITSTYPE, 3);
    EXPECT_EQ(a.MAXALLOWFLUIDPRESSUREDROP, 35000);
    EXPECT_EQ(a.PERCENTAGEDEHUMIDIFICATION, 1);
    EXPECT_EQ(a.INVERSE, 1);
    for (double v : {a.FREEFINSPACING, a.FOULINGFACTOR, a.SAFETYFACTOR, a.AIRVELOCITY, a.AIROUTLETTEMPERATURE,
                     a.FLUIDFLOWRATE, a.TCONDENSATION, a.CAPACITY, a.AIRPROPERTIES})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(a.TURBOFINS, 0);
    EXPECT_EQ(a.HEADERCONFIGURATION, 0);
    EXPECT_EQ(a.TIMEOUTMILLISECONDS, 0);
    EXPECT_EQ(a.CHECKINPUT, 0);
    // The application and the fluid are not the catalogue's.
    EXPECT_EQ(a.MODE, 2);
    EXPECT_EQ(a.FLUID, 7);
    EXPECT_EQ(a.FLUIDSPECIFICATION, 30);

    // Only the first character of ROWS counts.
    row.ROWS = "4R";
    EXPECT_EQ(WithCatalogueCoil(before, row).NROWS, 4);
    // "2x12" gives 2 and not 212 or 12: reading stops after one character, so a row count can
    // never go above 9.
    row.ROWS = "2x12";
    EXPECT_EQ(WithCatalogueCoil(before, row).NROWS, 2);
    // An empty text has no first character and "R4" does not begin with a digit. Both throw; no
    // row count of 0 reaches the library.
    for (const char* bad : {"", "R4"}) {
        row.ROWS = bad;
        EXPECT_THROW(WithCatalogueCoil(before, row), num::ConversionError) << bad;
    }
}

TEST(CoilArguments, FlowsInTwoUnits)
{
    // Flows are whole numbers in either unit, so changing back and forth can shift them: "1000"
    // m³/h becomes 277.8, shown as "278", and 278 l/s becomes 1000.8, shown as "1001". An empty
    // field stays empty and does not turn into "0".
    struct Case {
        QString m3h, ls;
    };
    // m³/h to l/s with the single-precision factor 3.6: 9 / 3.6f and
    // 27 / 3.6f lie just above 2.5 and 7.5.
    const Case toLs[] = {{"9", "3"}, {"27", "8"}, {"1000", "278"}, {"360", "100"}, {"0", "0"}, {"", ""}};
    for (const Case& c : toLs)
        EXPECT_EQ(FlowLsOfM3h(c.m3h), c.ls) << c.m3h.toStdString();
    const Case toM3h[] = {{"360", "100"}, {"4", "1"}, {"1001", "278"}, {"", ""}};
    for (const Case& c : toM3h)
        EXPECT_EQ(FlowM3hOfLs(c.ls), c.m3h) << c.ls.toStdString();
    // A point is refused, so "1.000" is taken neither for one nor for a thousand.
    EXPECT_THROW(FlowLsOfM3h("1.000"), num::ConversionError);
}

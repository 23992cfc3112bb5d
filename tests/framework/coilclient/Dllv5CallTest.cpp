// The call of DLLv5: every argument in its place, the two texts taken over
// and given back to the library, and ratings through the real library.
#include "framework/coilclient/Arguments.h"
#include "framework/coilclient/Dllv5Call.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace coilclient;

namespace {

// ---- A stand-in for the library that records what it is given ----------------

struct Fake {
    static inline Dllv5Arguments seen;
    // Starts as true so that only a call which really passes a null pointer for the name can turn
    // it to false.
    static inline bool nameGiven = true;
    static inline int result = 0;
    // Turned off, the call leaves both text pointers as the caller prepared them.
    static inline bool handOutTexts = true;
    static inline int frees = 0;
};

// A zero-filled library text of 500 bytes holding `text` (unterminated
// when it fills the buffer).
char* LibraryText(const char* text)
{
    // The zeroed buffer supplies the closing zero for shorter texts, because the copy below does
    // not bring one. A text of the full buffer size leaves no room for it. The memory belongs to
    // the caller, who returns it through FakeFree.
    auto* p = static_cast<char*>(std::calloc(kLibraryTextSize, 1));
    std::memcpy(p, text, std::min<size_t>(std::strlen(text), kLibraryTextSize));
    return p;
}

void FakeFree(void* p)
{
    // Null pointers are not counted, so the number of frees equals the number of texts really
    // given back.
    if (p)
        ++Fake::frees;
    std::free(p);
}

// The parameter list is put together from the library's own macros, which also supply the names
// used below. It must have exactly the type of the real entry, or its address could not be passed
// to CallDllv5 in place of DLLv5.
int FakeDllv5(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
              COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87, int checkInput)
{
    Dllv5Arguments& a = Fake::seen;
    a.MODE = mode;
    a.GEOMETRY = geometry;
    a.TUBESTYPE = tubesType;
    a.FINSPACING = finSpacing;
    a.FREEFINSPACING = freeFinSpacing;
    a.FINTYPE = finType;
    a.TURBOFINS = turboFins;
    a.FLUID = fluid;
    a.FLUIDSPECIFICATION = fluidSpecification;
    a.HEADERVALUE1 = headerValue1;
    a.HEADERVALUE2 = headerValue2;
    a.CIRCUITSTYPE = circuitsType;
    a.NOTUSEDTUBES = notUsedTubes;
    a.MAXALLOWFLUIDPRESSUREDROP = maxAllowFluidPressureDrop;
    a.AMSL = amsl;
    a.FOULINGFACTOR = foulingFactor;
    a.SAFETYFACTOR = safetyFactor;
    a.AIRFLOWRATE = airFlowRate;
    a.AIRVELOCITY = airVelocity;
    a.AIRINLETTEMPERATURE = airInletTemperature;
    a.AIRINLETHUMIDITY = airInletHumidity;
    a.AIROUTLETTEMPERATURE = airOutletTemperature;
    a.FLUIDINLETTEMPERATURE = fluidInletTemperature;
    a.FLUIDOUTLETTEMPERATURE = fluidOutletTemperature;
    a.FLUIDSUPERHEATING = fluidSuperheating;
    a.FLUIDSUBCOOLING = fluidSubcooling;
    a.TEVAPORATIONORCONDENSATION = tEvaporationOrCondensation;
    a.FLUIDFLOWRATE = fluidFlowRate;
    a.TCONDENSATION = tCondensation;
    a.CAPACITY = capacity;
    a.RE_LENGTH = length;
    a.RE_HEIGHT = height;
    a.NROWS = nRows;
    a.NCIRCUITS = nCircuits;
    a.HEADERCONFIGURATION = headerConfiguration;
    a.PERCENTAGEDEHUMIDIFICATION = percentualDehumidification;
    a.AIRPROPERTIES = AIRPROPERTIES;
    // Only the presence of the name is recorded, as Dllv5Arguments has no field compared for it.
    Fake::nameGiven = USERDEFINEDFLUIDNAME != nullptr;
    a.USERDEFINEDFLUIDSPECIFICHEAT = USERDEFINEDFLUIDSPECIFICHEAT;
    a.USERDEFINEDFLUIDSPECIFICWEIGHT = USERDEFINEDFLUIDSPECIFICWEIGHT;
    a.USERDEFINEDFLUIDVISCOSITY = USERDEFINEDFLUIDVISCOSITY;
    a.USERDEFINEDFLUIDCONDUCTIVITY = USERDEFINEDFLUIDCONDUCTIVITY;
    a.INVERSE = inverse;
    a.TIMEOUTMILLISECONDS = Timeout;
    a.CHECKINPUT = checkInput;

    // Result number n (37 to 87) receives n.
    double* numbers[] = {
        out_AIRFLOWRATE, out_AIRVELOCITY, out_AIRINLETTEMPERATURE, out_AIRINLETHUMIDITY, out_AIROUTLETTEMPERATURE,
        out_AIROUTLETHUMIDITY, out_AIRPRESSUREDROP, out_SHF, out_CONDENSEDWATER, out_FLUIDINLETTEMPERATURE,
        out_FLUIDOUTLETTEMPERATURE, out_FLUIDSUPERHEATING, out_FLUIDSUBCOOLING, out_TEVAPORATIONORCONDENSATION,
        out_FLUIDFLOWRATE, out_FLUIDVELOCITY, out_FLUIDPRESSUREDROP, out_NOMINALCAPACITY, out_MAXCAPACITY, out_LENGTH,
        out_HEIGHT, out_NROWS, out_NCIRCUITS, out_PRIMARYSURFACE, out_SECONDARYSURFACE, out_VOLUME, out_WEIGHT,
        out_AIRPRESSURE, out_HEADERPRESSUREDROP, out_AIRMASSFLOWRATE, out_FLUIDMASSFLOWRATE, out_INLETWATERONAIR,
        out_OUTLETWATERONAIR, out_INLETVAPORFRACTION};
    // The order in the array is the order of the parameters. Position 0 receives 37, the SHF at
    // position 7 receives 44 and the last one, at position 33, receives 70; the results after that
    // are set one by one.
    for (size_t i = 0; i < std::size(numbers); ++i)
        *numbers[i] = 37.0 + static_cast<double>(i);
    *out_EVAPORATIONORCONDENSATIONPRESSURE = 73;
    *out_REYNOLDSNUMBER = 82;
    *out_WARNINGS = 2;
    *out_FLUIDSPECIFICHEAT = 84;
    *out_FLUIDSPECIFICWEIGHT = 85;
    *out_FLUIDVISCOSITY = 86;
    *out_FLUIDCONDUCTIVITY = 87;
    if (Fake::handOutTexts) {
        *out_CODE = LibraryText("5.28.CU.10 3/4\"");
        // A name that fills the whole buffer, without a closing zero.
        *out_FLUIDNAME = LibraryText(std::string(kLibraryTextSize, 'N').c_str());
    }
    return Fake::result;
}

// The test framework builds a new fixture for every test, so the constructor puts the shared
// records back to their start whatever ran before.
class FakeCall : public ::testing::Test {
protected:
    FakeCall()
    {
        Fake::seen = Dllv5Arguments{};
        Fake::nameGiven = true;
        Fake::result = 0;
        Fake::handOutTexts = true;
        Fake::frees = 0;
    }
};

// The real library, with the frees counted.
int realFrees = 0;
// Memory from the library has to go back through the library's own function; this wrapper only
// adds the count in front of it.
void CountedCoilabFree(void* p)
{
    if (p)
        ++realFrees;
    CoilabFree(p);
}

// Catalogue coil BA450-4 of the data set at 400 m³/h and 15 °C, 40 %.
Dllv5Arguments CatalogueCoilArguments(Application a, const CoilFields& extra = {})
{
    // The row is written out here so that the ratings do not depend on catalogue data. No fluid is
    // chosen: the heating test gets water from the initial arguments, and the other tests set
    // FLUID afterwards.
    CatalogueCoil row;
    row.GEOMETRY = 1;
    row.ROWSMAT = 1;
    row.FINSPACING = 3;
    row.FINMAT = 1;
    row.HEADER_MAT = 1;
    row.HEADER_TYP = 3;
    row.BA_L = 450;
    row.BA_H = 200;
    row.ROWS = "4";
    row.CIRCUITS = 8;
    // The row has to come before CompletedArguments. It resets the timeout and the air outlet to 0
    // and INVERSE to 1, so applied last it would wipe out the 5000 ms and a held air outlet.
    Dllv5Arguments args = WithCatalogueCoil(Dllv5Arguments{}, row);
    args.MODE = ModeOf(a);
    // The four air fields set below win over those in `extra`; a caller can only choose fluid
    // values and the air outlet this way. Applications other than heating get warmer air, 30 °C at
    // 50 %, so that there is heat to remove.
    CoilFields f = extra;
    f.altitude = "0";
    f.flowM3h = "400";
    f.airInlet = a == Application::Heating ? "15" : "30";
    f.humidity = a == Application::Heating ? "40" : "50";
    return CompletedArguments(args, a, f);
}

}  // namespace

// Every argument gets a number of its own, so two swapped parameters of the same type cannot go
// unnoticed. The whole numbers run from 1 to 15 and the others from 16.5 to 44.5; the half would
// be lost if a double passed through an int on its way.
TEST_F(FakeCall, EveryArgumentInItsPlace)
{
    Dllv5Arguments in;
    int n = 1;
    for (int* v : {&in.MODE, &in.GEOMETRY, &in.TUBESTYPE, &in.FINSPACING, &in.FINTYPE, &in.TURBOFINS, &in.FLUID,
                   &in.HEADERVALUE1, &in.HEADERVALUE2, &in.CIRCUITSTYPE, &in.NOTUSEDTUBES, &in.HEADERCONFIGURATION,
                   &in.INVERSE, &in.TIMEOUTMILLISECONDS, &in.CHECKINPUT})
        *v = n++;
    for (double* v : {&in.FREEFINSPACING, &in.FLUIDSPECIFICATION, &in.MAXALLOWFLUIDPRESSUREDROP, &in.AMSL,
                      &in.FOULINGFACTOR, &in.SAFETYFACTOR, &in.AIRFLOWRATE, &in.AIRVELOCITY, &in.AIRINLETTEMPERATURE,
                      &in.AIRINLETHUMIDITY, &in.AIROUTLETTEMPERATURE, &in.FLUIDINLETTEMPERATURE,
                      &in.FLUIDOUTLETTEMPERATURE, &in.FLUIDSUPERHEATING, &in.FLUIDSUBCOOLING,
                      &in.TEVAPORATIONORCONDENSATION, &in.FLUIDFLOWRATE, &in.TCONDENSATION, &in.CAPACITY,
                      &in.RE_LENGTH, &in.RE_HEIGHT, &in.NROWS, &in.NCIRCUITS, &in.PERCENTAGEDEHUMIDIFICATION,
                      &in.AIRPROPERTIES, &in.USERDEFINEDFLUIDSPECIFICHEAT, &in.USERDEFINEDFLUIDSPECIFICWEIGHT,
                      &in.USERDEFINEDFLUIDVISCOSITY, &in.USERDEFINEDFLUIDCONDUCTIVITY})
        *v = n++ + 0.5;
    Dllv5Results out;
    EXPECT_EQ(CallDllv5(in, out, &FakeDllv5, &FakeFree), 0);
    EXPECT_EQ(Fake::seen, in);
    // The library is given no name for a user-defined fluid, even though the four values of such a
    // fluid are passed on.
    EXPECT_FALSE(Fake::nameGiven);

    // The expected numbers are parameter positions, so a result copied from its neighbour would be
    // off by one.
    EXPECT_EQ(out.out_AIRFLOWRATE, 37);
    EXPECT_EQ(out.out_SHF, 44);
    EXPECT_EQ(out.out_FLUIDFLOWRATE, 51);
    EXPECT_EQ(out.out_NOMINALCAPACITY, 54);
    EXPECT_EQ(out.out_NROWS, 58);
    EXPECT_EQ(out.out_NCIRCUITS, 59);
    EXPECT_EQ(out.out_VOLUME, 62);
    EXPECT_EQ(out.out_AIRPRESSURE, 64);
    EXPECT_EQ(out.out_FLUIDMASSFLOWRATE, 67);
    EXPECT_EQ(out.out_INLETVAPORFRACTION, 70);
    EXPECT_EQ(out.out_EVAPORATIONORCONDENSATIONPRESSURE, 73);
    EXPECT_EQ(out.out_REYNOLDSNUMBER, 82);
    EXPECT_EQ(out.out_WARNINGS, 2);
    EXPECT_EQ(out.out_FLUIDSPECIFICHEAT, 84);
    EXPECT_EQ(out.out_FLUIDCONDUCTIVITY, 87);
}

TEST_F(FakeCall, TheTextsAreTakenOverAndGivenBack)
{
    // The same `out` goes through all three calls on purpose: it still holds the texts of the
    // earlier calls when the last one hands out none.
    Dllv5Results out;
    EXPECT_EQ(CallDllv5(Dllv5Arguments{}, out, &FakeDllv5, &FakeFree), 0);
    EXPECT_EQ(out.out_CODE, "5.28.CU.10 3/4\"");
    // A text without its closing zero is read to the end of its buffer, no further.
    EXPECT_EQ(out.out_FLUIDNAME, QString(kLibraryTextSize, 'N'));
    // Each call returns two buffers, the code and the fluid name. A count below 2 would be a leak,
    // one above 2 a buffer freed twice.
    EXPECT_EQ(Fake::frees, 2);

    // Texts handed out by a failed calculation are freed as well.
    Fake::result = COILAB_NO_SOLUTION;
    EXPECT_EQ(CallDllv5(Dllv5Arguments{}, out, &FakeDllv5, &FakeFree), COILAB_NO_SOLUTION);
    EXPECT_EQ(Fake::frees, 4);

    // A call that hands out no text leaves none: the old texts are not kept.
    Fake::handOutTexts = false;
    // The result still reports no solution, but now there is nothing to free, so the count stays
    // at 4. The old code and name must not remain beside a calculation that did not produce them.
    EXPECT_EQ(CallDllv5(Dllv5Arguments{}, out, &FakeDllv5, &FakeFree), COILAB_NO_SOLUTION);
    EXPECT_EQ(Fake::frees, 4);
    EXPECT_EQ(out.out_CODE, "");
    EXPECT_EQ(out.out_FLUIDNAME, "");
}

// The ratings are checked by limits and balances, not by exact figures, so that they hold for
// plausible results without repeating the library's arithmetic.
TEST(Coilab, AHeatingCoilWithWater70To50)
{
    realFrees = 0;
    Dllv5Results out;
    const Dllv5Arguments in = CatalogueCoilArguments(Application::Heating, [] {
        CoilFields f;
        f.fluidInlet = "70";
        f.fluidOutlet = "50";
        return f;
    }());
    // Stops the test on a failure, since the results below would mean nothing after a refused
    // calculation.
    ASSERT_EQ(CallDllv5(in, out, &DLLv5, &CountedCoilabFree), COILAB_OK);
    EXPECT_EQ(realFrees, 2);
    EXPECT_GT(out.out_NOMINALCAPACITY, 1000);
    EXPECT_GT(out.out_AIROUTLETTEMPERATURE, 15);
    EXPECT_LT(out.out_AIROUTLETTEMPERATURE, 70);
    EXPECT_NEAR(out.out_FLUIDINLETTEMPERATURE, 70, 1e-9);
    EXPECT_NEAR(out.out_FLUIDOUTLETTEMPERATURE, 50, 1e-9);
    // The library works in m³/s; times 3600 gives back the 400 m³/h from the field.
    EXPECT_NEAR(out.out_AIRFLOWRATE * 3600, 400, 1e-6);
    EXPECT_GT(out.out_FLUIDFLOWRATE, 0);
    EXPECT_GT(out.out_FLUIDPRESSUREDROP, 0);
    EXPECT_GT(out.out_AIRPRESSUREDROP, 0);
    EXPECT_EQ(out.out_NROWS, 4);
    EXPECT_EQ(out.out_NCIRCUITS, 8);
    EXPECT_EQ(out.out_FLUIDNAME, "Water");
    EXPECT_FALSE(out.out_CODE.isEmpty());
    // Energy balance of the water side: m cp ΔT.
    EXPECT_NEAR(out.out_FLUIDFLOWRATE * 977 * 4190 * 20, out.out_NOMINALCAPACITY, 0.05 * out.out_NOMINALCAPACITY);

    // Every call hands out new texts, freed again.
    ASSERT_EQ(CallDllv5(in, out, &DLLv5, &CountedCoilabFree), COILAB_OK);
    EXPECT_EQ(realFrees, 4);
}

TEST(Coilab, ACoolingCoilWithGlycolHoldsItsAirOutlet)
{
    CoilFields f;
    f.fluidInlet = "7";
    f.fluidOutlet = "12";
    Dllv5Arguments in = CatalogueCoilArguments(Application::Cooling, f);
    // Set after the helper, which leaves the fluid alone. The share is kept by CompletedArguments
    // only for water coils, and glycol counts as one of them.
    in.FLUID = 2;  // ethylene glycol
    in.FLUIDSPECIFICATION = 30;
    Dllv5Results out;
    // Without the last two parameters the call uses its default library functions.
    ASSERT_EQ(CallDllv5(in, out), COILAB_OK);
    EXPECT_GT(out.out_NOMINALCAPACITY, 500);
    EXPECT_LT(out.out_AIROUTLETTEMPERATURE, 30);
    EXPECT_GT(out.out_SHF, 0);
    EXPECT_LE(out.out_SHF, 1);
    EXPECT_TRUE(out.out_FLUIDNAME.contains("30%")) << out.out_FLUIDNAME.toStdString();

    // Held at 25 °C: the coil gives less and the air leaves at the target.
    f.fixedAirOutlet = "25";
    in = CatalogueCoilArguments(Application::Cooling, f);
    // The arguments were built anew for the held outlet, so fluid and share must be set again;
    // otherwise the two capacities below would belong to different fluids.
    in.FLUID = 2;
    in.FLUIDSPECIFICATION = 30;
    // Makes sure the "25" really switched the call to a held outlet before the library is asked.
    ASSERT_EQ(in.INVERSE, 4);
    Dllv5Results held;
    ASSERT_EQ(CallDllv5(in, held), COILAB_OK);
    // The margin of half a degree allows for a search that ends close to the target and not
    // exactly on it.
    EXPECT_NEAR(held.out_AIROUTLETTEMPERATURE, 25, 0.5);
    EXPECT_LT(held.out_NOMINALCAPACITY, out.out_NOMINALCAPACITY);
}

TEST(Coilab, AnInputTheLibraryRefusesGivesItsCode)
{
    CoilFields f;
    f.fluidInlet = "5";
    Dllv5Arguments in = CatalogueCoilArguments(Application::Evaporating, f);
    in.FLUID = 20;  // R32, beyond the library's refrigerant table
    Dllv5Results out;
    // An old text is planted to show that a refusal clears it as well, even before anything has
    // been rated.
    out.out_CODE = "old";
    EXPECT_EQ(CallDllv5(in, out), COILAB_BAD_FLUID);
    EXPECT_EQ(out.out_CODE, "");

    f.altitude = "9000";
    in = CatalogueCoilArguments(Application::Heating, {});
    // The altitude is written straight into the arguments because the helper always fills its
    // field with "0".
    in.AMSL = 9000;
    EXPECT_EQ(CallDllv5(in, out), COILAB_BAD_ALTITUDE);
}

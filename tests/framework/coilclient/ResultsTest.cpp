// What a calculation shows and keeps: the coil result record, the rows of
// the result panel, the library's error messages; the key filters of the
// numeric fields.
#include "framework/coilclient/LibraryErrors.h"
#include "framework/coilclient/NumericKeys.h"
#include "framework/coilclient/Results.h"

#include "Coilab.h"

#include <gtest/gtest.h>

using namespace coilclient;

namespace {

// A heating coil as the library could rate it.
CoilCalculation Heating()
{
    // The results are in the library's units: m³/s, W, Pa and fractions for humidity. The tests
    // below follow how they become m³/h, kW, kPa and percent. The catalogue flag keeps its initial
    // value, with which the panel shows the coil type.
    CoilCalculation c;
    c.application = Application::Heating;
    c.args.AMSL = 120;
    c.args.GEOMETRY = 1;
    c.args.TUBESTYPE = 1;
    c.args.FINTYPE = 1;
    c.args.FINSPACING = 3;
    c.args.RE_HEIGHT = 200;
    c.args.RE_LENGTH = 450;
    // The position of the connection. It reads 3/4" for this water coil and 22 once the evaporator
    // below takes it over.
    c.args.HEADERVALUE2 = 3;
    Dllv5Results& r = c.results;
    r.out_AIRFLOWRATE = 400.0 / 3600;
    r.out_AIRVELOCITY = 1.234;
    r.out_AIRINLETTEMPERATURE = 15;
    r.out_AIROUTLETTEMPERATURE = 49.88;
    r.out_AIRINLETHUMIDITY = 0.4;
    r.out_AIROUTLETHUMIDITY = 0.056;
    r.out_AIRPRESSUREDROP = 21.5;
    r.out_SHF = 1;
    r.out_FLUIDINLETTEMPERATURE = 70;
    r.out_FLUIDOUTLETTEMPERATURE = 50;
    // Times 3,600,000 this is 209.52 l/h, which the record and the panel round to 210.
    r.out_FLUIDFLOWRATE = 0.0000582;
    r.out_FLUIDVELOCITY = 0.31;
    r.out_FLUIDPRESSUREDROP = 2910;
    r.out_NOMINALCAPACITY = 4786;
    r.out_NROWS = 4;
    r.out_NCIRCUITS = 8;
    r.out_VOLUME = 0.984;
    r.out_WEIGHT = 5.72;
    r.out_AIRPRESSURE = 99882;
    r.out_CODE = "5.28.CU.10.AL.08.04.0450.20.W.X.X.008.032.R 3/4\" L";
    r.out_FLUIDNAME = "Water";
    c.coilType = "BA450-4";
    c.codeId = "620302";
    return c;
}

CoilCalculation Evaporator()
{
    // Starting from the heating coil, only what differs is replaced. Air temperatures, flow and
    // sizes stay, as do the water temperatures, which the panel of a refrigerant coil must
    // therefore leave out.
    CoilCalculation c = Heating();
    c.application = Application::Evaporating;
    c.args.HEADERVALUE2 = 3;
    c.results.out_SHF = 0.594;
    c.results.out_NOMINALCAPACITY = 3405;
    // Already in kg/h, so it is shown without conversion, unlike the water flow.
    c.results.out_FLUIDMASSFLOWRATE = 81.354;
    c.results.out_TEVAPORATIONORCONDENSATION = 5;
    c.results.out_FLUIDSUBCOOLING = 46.94;
    c.results.out_FLUIDSUPERHEATING = 10;
    c.results.out_EVAPORATIONORCONDENSATIONPRESSURE = 931.42;
    c.results.out_CONDENSEDWATER = 0.000123;
    c.results.out_FLUIDNAME = "R410A";
    c.coilType = "BA450-4DX";
    return c;
}

// The keys in their order of appearance, so that one comparison covers missing, extra and
// misplaced rows.
QStringList Labels(const ResultSection& s)
{
    QStringList keys;
    for (const ResultRow& r : s.rows)
        keys << r.labelKey;
    return keys;
}

// Searches a single section because keys repeat between them: txt0174 and txt0176 stand in both
// the air and the fluid section. The reference points into `s`, so it must not be kept longer than
// the section lives.
const ResultRow& Row(const ResultSection& s, const QString& key)
{
    for (const ResultRow& r : s.rows)
        if (r.labelKey == key)
            return r;
    // Static because a reference to it is returned. A missing row is reported as a failure, and
    // the test goes on with this empty row.
    static const ResultRow none;
    ADD_FAILURE() << "no row " << key.toStdString();
    return none;
}

}  // namespace

TEST(CoilResults, TheRecordOfAHeatingCoil)
{
    CoilCalculation c = Heating();
    const Mybatterie b = MakeBatterie(c);
    EXPECT_EQ(b.NVAltitude, "120");
    EXPECT_EQ(b.NVAirDebit, "400");
    EXPECT_EQ(b.NVapplication, "HEATING");
    EXPECT_EQ(b.NVmodele, "BA450-4");
    EXPECT_EQ(b.NVLibelle, c.results.out_CODE);
    EXPECT_EQ(b.NVfluide, "Water");
    EXPECT_EQ(b.NVrangs, "4");
    EXPECT_EQ(b.NVcircuits, "8");
    // 4786 W is 4.786 kW, rounded to two places with a decimal comma.
    EXPECT_EQ(b.NVPuissanceTotal, "4,79");
    // The sensible capacity is the total times the SHF. With an SHF of 1 both are equal; the
    // cooling coil below has 0.778, and 4786 * 0.778 is 3723.5 W or "3,72".
    EXPECT_EQ(b.NVPuissanceSensible, "4,79");
    EXPECT_EQ(b.NVTAirIn, "15,0");
    EXPECT_EQ(b.NVTAirOut, "49,9");
    EXPECT_EQ(b.NVHRIn, "40,0");
    EXPECT_EQ(b.NVHROut, "5,6");
    EXPECT_EQ(b.NVVitesseAir, "1,23");
    EXPECT_EQ(b.NVPDCAir, "22");  // fixed-point rounds a half away from zero
    EXPECT_EQ(b.NVEauTIn, "70,0");
    EXPECT_EQ(b.NVEauTOut, "50,0");
    EXPECT_EQ(b.NVEauDebit, "210");  // l/h
    // No glycol text was set, and the record then holds "0" and not an empty text.
    EXPECT_EQ(b.NVGlycol, "0");
    EXPECT_EQ(b.NVPDCEau, "2,91");
    // A water coil has no saturation temperature, so the untouched result of 0 is written.
    EXPECT_EQ(b.NVEvapCondTemp, "0,0");
    EXPECT_EQ(b.NVRaccordement, "3/4\"");
    EXPECT_EQ(b.NVLiquideVolume, "0,98");

    c.application = Application::Cooling;
    c.glycol = "30";
    c.results.out_SHF = 0.778;
    const Mybatterie cooling = MakeBatterie(c);
    EXPECT_EQ(cooling.NVapplication, "COOLING");
    EXPECT_EQ(cooling.NVGlycol, "30");
    EXPECT_EQ(cooling.NVPuissanceSensible, "3,72");
}

TEST(CoilResults, TheRecordOfAnEvaporator)
{
    const Mybatterie b = MakeBatterie(Evaporator());
    EXPECT_EQ(b.NVapplication, "EVAPORATING");
    // The application decides which flow is recorded. A refrigerant coil takes the mass flow with
    // two places, a water coil the volume flow as whole l/h.
    EXPECT_EQ(b.NVEauDebit, "81,35");  // kg/h
    EXPECT_EQ(b.NVEvapCondTemp, "5,0");
    EXPECT_EQ(b.NVRaccordement, "22");
    // 3405 W times 0.594 is 2022.6 W.
    EXPECT_EQ(b.NVPuissanceSensible, "2,02");
    EXPECT_EQ(GlycolText(""), "0");
}

TEST(CoilResults, ThePanelOfAHeatingCoil)
{
    const QVector<ResultSection> s = ResultSections(Heating(), false);
    // Stops here on another count, as the sections are read by position below.
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s[0].titleKey, "txt0162");
    EXPECT_EQ(Labels(s[0]), QStringList({"txt0188", "txt0166", "txt0167", "txt0189", "txt0190", "txt0168", "txt0164",
                                         "txt0165", "txt0023", "txt0191", "txt0192", "txt0193", "txt0018"}));
    EXPECT_EQ(Row(s[0], "txt0188").value, "S22-8");
    // FINSPACING 3 is the third entry of the fin spacing list; the library counts from 1, the list
    // from 0.
    EXPECT_EQ(Row(s[0], "txt0168").value, "2,0");
    EXPECT_EQ(Row(s[0], "txt0166").value, "200");
    EXPECT_EQ(Row(s[0], "txt0018").value, "BA450-4 - (Codeid: 620302)");
    EXPECT_EQ(Row(s[1], "txt0195").value, "99882");
    EXPECT_EQ(Row(s[1], "txt0198").valueKey, "txt0199");
    EXPECT_EQ(Row(s[1], "txt0200").value, "Inlet air");
    EXPECT_EQ(Row(s[1], "txt0200").valueKey, "txt2511");  // shown in the user's language
    // No sensible capacity, heat factor or condensate for heating.
    EXPECT_EQ(Labels(s[2]), QStringList({"txt0170"}));
    // The row carries the capacity twice, in kW and in kcal/h. One kcal/h is 1.163 W, and 4786 /
    // 1.163 is 4115.2.
    EXPECT_EQ(Row(s[2], "txt0170"), (ResultRow{"txt0170", "4,79", "kW", "4115", "kcal/h", {}}));
    EXPECT_EQ(Labels(s[3]), QStringList({"txt0110", "txt0175", "txt0174", "txt0156", "txt0176"}));
    EXPECT_EQ(Row(s[3], "txt0110").value, "400");
    EXPECT_EQ(Row(s[3], "txt0174").value, "15,0 / 49,9");
    EXPECT_EQ(Row(s[3], "txt0156").value, "40,0 / 5,6");
    EXPECT_EQ(Labels(s[4]), QStringList({"txt0153", "txt0178", "txt0176", "txt0174", "txt0179"}));
    // Water is named in the user's language.
    EXPECT_EQ(Row(s[4], "txt0153").valueKey, "txt2202");
    EXPECT_EQ(Row(s[4], "txt0178").unit, "l/h");
    EXPECT_EQ(Row(s[4], "txt0174").value, "70,0 / 50,0");
    EXPECT_EQ(Row(s[4], "txt0179").unit, "m/s");

    // The flow in l/s: the whole m³/h divided by 3.6, rounded.
    EXPECT_EQ(Row(ResultSections(Heating(), true)[3], "txt0110"), (ResultRow{"txt0110", "111", "l/s", {}, {}, {}}));

    // A special coil shows the library's coil code as its model.
    CoilCalculation special = Heating();
    // The type and code id set in Heating() are still there, so the flag alone decides what is
    // shown as the model.
    special.catalogue = false;
    EXPECT_EQ(Row(ResultSections(special, false)[0], "txt0018").value, special.results.out_CODE);
}

TEST(CoilResults, ThePanelOfRefrigerantCoils)
{
    const QVector<ResultSection> s = ResultSections(Evaporator(), false);
    // Of the refrigerant coils only the evaporator shows a sensible capacity; the condenser
    // further down has the total alone.
    EXPECT_EQ(Labels(s[2]), QStringList({"txt0170", "txt0171"}));
    EXPECT_EQ(Labels(s[3]), QStringList({"txt0110", "txt0175", "txt0174", "txt0156", "txt0176", "txt0202", "txt0203"}));
    // The fraction 0.594 is shown in percent, and the condensate of 0.000123 is multiplied by 1000
    // before it is rounded to "0,12".
    EXPECT_EQ(Row(s[3], "txt0202").value, "59,40");
    EXPECT_EQ(Row(s[3], "txt0203").value, "0,12");
    EXPECT_EQ(Labels(s[4]), QStringList({"txt0153", "txt0178", "txt0176", "txt0159", "txt0204", "txt0206", "txt0208"}));
    EXPECT_EQ(Row(s[4], "txt0178").unit, "kg/h");
    // A refrigerant's name stands as it is.
    EXPECT_EQ(Row(s[4], "txt0153").value, "R410A");
    EXPECT_TRUE(Row(s[4], "txt0153").valueKey.isEmpty());
    EXPECT_EQ(Row(s[4], "txt0204").unit, "\u00b0C");
    EXPECT_EQ(Row(s[4], "txt0208").value, "931,42");

    // The same numbers under another application, so that any difference in the rows comes from
    // the application. Three of the four saturation rows change their key, while txt0204 is
    // shared.
    CoilCalculation condenser = Evaporator();
    condenser.application = Application::Condensing;
    const QVector<ResultSection> c = ResultSections(condenser, false);
    EXPECT_EQ(Labels(c[2]), QStringList({"txt0170"}));
    EXPECT_EQ(Labels(c[4]), QStringList({"txt0153", "txt0178", "txt0176", "txt0160", "txt0204", "txt0205", "txt0207"}));
}

TEST(CoilResults, TheLibrarysErrorsToldWithTheirCode)
{
    // Stands in for the translation and puts each key in angle brackets. What appears without
    // them, the code and the name of the input, was added untranslated.
    const auto txt = [](const QString& key) { return "<" + key + ">"; };
    EXPECT_EQ(LibraryErrorMessage(COILAB_BAD_FLUID, txt), "<txt1150> 1021\n<txt1162> FLUID");
    EXPECT_EQ(LibraryErrorMessage(COILAB_NO_SOLUTION, txt), "<txt1150> 1002\n<txt1155>");
    EXPECT_EQ(LibraryErrorMessage(COILAB_FLUID_FREEZES, txt), "<txt1150> 1\n<txt1151>");
    EXPECT_EQ(LibraryErrorMessage(-500, txt), "<txt1150> -500\n<txt1153>");
    EXPECT_EQ(LibraryErrorMessage(4711, txt), "<txt1150> 4711\n<txt1163>");
    struct Case {
        int code;
        const char* key;
        const char* input;
    };
    // Only a refused input names the argument at fault; the other errors leave the name empty.
    // Both timeouts share one text, so the code in the message is what tells them apart.
    const Case cases[] = {
        {COILAB_BAD_ALTITUDE, "txt1162", "AMSL"},
        {COILAB_BAD_AIR_FLOW_RATE, "txt1162", "AIRFLOWRATE"},
        {COILAB_BAD_FLUID_SPECIFICATION, "txt1162", "FLUIDSPECIFICATION"},
        {COILAB_TIMEOUT, "txt1154", ""},
        {COILAB_DESIGN_TIMEOUT, "txt1154", ""},
        {COILAB_CIRCUITS_NOT_FEASIBLE, "txt1152", ""},
        {COILAB_FLUID_TEMPERATURE_ORDER, "txt1158", ""},
        {COILAB_CODE_FIELD_OVERFLOW, "txt1156", ""},
    };
    for (const Case& c : cases) {
        const LibraryErrorText t = DescribeLibraryError(c.code);
        EXPECT_EQ(t.key, c.key) << c.code;
        EXPECT_EQ(t.input, c.input) << c.code;
    }
}

TEST(NumericKeys, FiltersOfTheNumericFields)
{
    struct Case {
        // `before` and `after` are the texts on either side of the cursor. `typed` is the
        // character that enters the field, which may differ from the key, and nullopt means the
        // key is swallowed.
        QChar key;
        QString before, after;
        bool signedField;
        std::optional<QChar> typed;
    };
    // The text around the cursor decides: "-" is accepted in front of "12", giving "-12", but not
    // behind "1". A lone "-" may be typed although it is no number yet, so the calculation still
    // has to deal with it.
    const Case cases[] = {
        {'5', "1", "", true, QChar('5')},
        {'.', "1", "", true, QChar(',')},    // the decimal point enters the comma
        {'.', "1", "", false, QChar(',')},
        {',', "1,5", "", true, std::nullopt},  // a second comma
        {'-', "", "", true, QChar('-')},
        {'-', "", "12", true, QChar('-')},
        {'-', "", "", false, std::nullopt},     // humidity, share and flows take no sign
        {'-', "1", "", true, std::nullopt},     // no minus inside a number
        {'e', "1", "", true, std::nullopt},
        {'E', "1", "", false, std::nullopt},
        {' ', "1", "", false, std::nullopt},
        {'a', "", "", false, std::nullopt},
        {',', "", "", false, std::nullopt},     // a lone comma is no number
        {'3', "-", "", true, QChar('3')},
        {'0', "", "5", false, QChar('0')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumericKey(c.key, c.before, c.after, c.signedField), c.typed)
            << QString(c.key).toStdString() << " in " << (c.before + "|" + c.after).toStdString();
}

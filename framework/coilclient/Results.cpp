#include "framework/coilclient/Results.h"

#include "framework/coilclient/Arguments.h"
#include "framework/coilclient/CoilTables.h"
#include "framework/numbers/Numbers.h"

namespace coilclient {

namespace {

// Fixed-point with `decimals` decimals.
QString F(double value, int decimals) { return num::Fixed(value, 15, decimals); }

// "a / b" of two values with one decimal.
QString Pair(double a, double b) { return F(a, 1) + " / " + F(b, 1); }

const QString kDegrees = QString::fromUtf8("\u00b0C");

bool ShowsSensible(Application a) { return a == Application::Cooling || a == Application::Evaporating; }

QString AirFlowM3h(const Dllv5Results& r) { return F(r.out_AIRFLOWRATE * 3600, 0); }

ResultRow Row(const QString& label, const QString& value, const QString& unit = QString())
{
    return {label, value, unit, {}, {}, {}};
}

// The fluid's name, in the user's language where the list translates it.
ResultRow FluidNameRow(const QString& fluid)
{
    ResultRow row = Row("txt0153", fluid);
    row.valueKey = FluidNameKey(fluid);
    return row;
}

// The air the coil is rated with, in the user's language.
ResultRow AirPropertyRow(int item)
{
    ResultRow row = Row("txt0200", ItemText(AirPropertyItems(), item));
    row.valueKey = AirPropertyKey(item);
    return row;
}

// A capacity in kW and in kcal/h.
ResultRow Capacity(const QString& label, double watts)
{
    return {label, F(watts / 1000, 2), "kW", F(watts / 1.163, 0), "kcal/h", {}};
}

QString FluidFlow(Application a, const Dllv5Results& r)
{
    return IsWater(a) ? F(r.out_FLUIDFLOWRATE * 3600000, 0) : F(r.out_FLUIDMASSFLOWRATE, 2);
}

QString ModelText(const CoilCalculation& c)
{
    return c.catalogue ? c.coilType + " - (Codeid: " + c.codeId + ")" : c.results.out_CODE;
}

}  // namespace

QVector<ResultSection> ResultSections(const CoilCalculation& c, bool flowsInLs)
{
    const Dllv5Arguments& a = c.args;
    const Dllv5Results& r = c.results;
    const Application app = c.application;
    const bool water = IsWater(app);
    const double capacity = r.out_NOMINALCAPACITY;
    const double sensible = r.out_SHF * capacity;
    const QString squareMetres = QString::fromUtf8("m\u00b2");

    ResultSection coil{"txt0162",
                       {
                           Row("txt0188", ItemText(GeometryItems(), a.GEOMETRY - 1)),
                           Row("txt0166", F(a.RE_HEIGHT, 0), "mm"),
                           Row("txt0167", F(a.RE_LENGTH, 0), "mm"),
                           Row("txt0189", ItemText(TubeItems(), a.TUBESTYPE - 1)),
                           Row("txt0190", ItemText(FinItems(), a.FINTYPE - 1)),
                           Row("txt0168", ItemText(FinSpacingItems(), a.FINSPACING - 1), "mm"),
                           Row("txt0164", F(r.out_NROWS, 0)),
                           Row("txt0165", F(r.out_NCIRCUITS, 0)),
                           Row("txt0023", F(r.out_WEIGHT, 2), "kg"),
                           Row("txt0191", F(r.out_PRIMARYSURFACE, 2), squareMetres),
                           Row("txt0192", F(r.out_SECONDARYSURFACE, 2), squareMetres),
                           Row("txt0193", F(r.out_VOLUME, 2), QString::fromUtf8("dm\u00b3")),
                           Row("txt0018", ModelText(c)),
                       }};

    ResultSection design{
        "txt0194",
        {
            Row("txt0181", F(a.AMSL, 0), "m"),
            Row("txt0195", F(r.out_AIRPRESSURE, 0), "Pa"),
            Row("txt0196", F(a.SAFETYFACTOR * 100, 0), "%"),
            Row("txt0197", F(a.FOULINGFACTOR, 6), QString::fromUtf8("m\u00b2K/W")),
            {"txt0198", {}, {}, {}, {}, "txt0199"},
            AirPropertyRow(static_cast<int>(num::Round(a.AIRPROPERTIES))),
        }};

    ResultSection power{"txt0201", {Capacity("txt0170", capacity)}};
    if (ShowsSensible(app))
        power.rows.push_back(Capacity("txt0171", sensible));

    const QString m3h = AirFlowM3h(r);
    ResultSection air{"txt0169",
                      {
                          Row("txt0110", flowsInLs ? FlowLsOfM3h(m3h) : m3h, num::FlowUnit(flowsInLs)),
                          Row("txt0175", F(r.out_AIRVELOCITY, 2), "m/s"),
                          Row("txt0174", Pair(r.out_AIRINLETTEMPERATURE, r.out_AIROUTLETTEMPERATURE), kDegrees),
                          Row("txt0156", Pair(r.out_AIRINLETHUMIDITY * 100, r.out_AIROUTLETHUMIDITY * 100), "%"),
                          Row("txt0176", F(r.out_AIRPRESSUREDROP, 0), "Pa"),
                      }};
    if (ShowsSensible(app)) {
        air.rows.push_back(Row("txt0202", F(r.out_SHF * 100, 2), "%"));
        air.rows.push_back(Row("txt0203", F(r.out_CONDENSEDWATER * 1000, 2), "g/s"));
    }

    ResultSection fluid{"txt0177",
                        {
                            FluidNameRow(r.out_FLUIDNAME),
                            Row("txt0178", FluidFlow(app, r), water ? "l/h" : "kg/h"),
                            Row("txt0176", F(r.out_FLUIDPRESSUREDROP / 1000, 2), "kPa"),
                        }};
    if (water) {
        fluid.rows.push_back(Row("txt0174", Pair(r.out_FLUIDINLETTEMPERATURE, r.out_FLUIDOUTLETTEMPERATURE), kDegrees));
        fluid.rows.push_back(Row("txt0179", F(r.out_FLUIDVELOCITY, 1), "m/s"));
    } else {
        const bool condensing = app == Application::Condensing;
        fluid.rows.push_back(Row(condensing ? "txt0160" : "txt0159", F(r.out_TEVAPORATIONORCONDENSATION, 1), kDegrees));
        fluid.rows.push_back(Row("txt0204", F(r.out_FLUIDSUBCOOLING, 1), kDegrees));
        fluid.rows.push_back(Row(condensing ? "txt0205" : "txt0206", F(r.out_FLUIDSUPERHEATING, 1), kDegrees));
        fluid.rows.push_back(
            Row(condensing ? "txt0207" : "txt0208", F(r.out_EVAPORATIONORCONDENSATIONPRESSURE, 2), "kPa"));
    }
    return {coil, design, power, air, fluid};
}

Mybatterie MakeBatterie(const CoilCalculation& c)
{
    const Dllv5Arguments& a = c.args;
    const Dllv5Results& r = c.results;
    Mybatterie b;
    b.NVAltitude = F(a.AMSL, 0);
    b.NVAirDebit = AirFlowM3h(r);
    b.NVapplication = ApplicationName(c.application);
    b.NVmodele = c.coilType;
    b.NVLibelle = r.out_CODE;
    b.NVfluide = r.out_FLUIDNAME;
    b.NVrangs = F(r.out_NROWS, 0);
    b.NVcircuits = F(r.out_NCIRCUITS, 0);
    b.NVPuissanceTotal = F(r.out_NOMINALCAPACITY / 1000, 2);
    b.NVPuissanceSensible = F(r.out_SHF * r.out_NOMINALCAPACITY / 1000, 2);
    b.NVTAirIn = F(r.out_AIRINLETTEMPERATURE, 1);
    b.NVTAirOut = F(r.out_AIROUTLETTEMPERATURE, 1);
    b.NVHRIn = F(r.out_AIRINLETHUMIDITY * 100, 1);
    b.NVHROut = F(r.out_AIROUTLETHUMIDITY * 100, 1);
    b.NVVitesseAir = F(r.out_AIRVELOCITY, 2);
    b.NVPDCAir = F(r.out_AIRPRESSUREDROP, 0);
    b.NVEauTIn = F(r.out_FLUIDINLETTEMPERATURE, 1);
    b.NVEauTOut = F(r.out_FLUIDOUTLETTEMPERATURE, 1);
    b.NVEauDebit = FluidFlow(c.application, r);
    b.NVGlycol = GlycolText(c.glycol);
    b.NVPDCEau = F(r.out_FLUIDPRESSUREDROP / 1000, 2);
    b.NVEvapCondTemp = F(r.out_TEVAPORATIONORCONDENSATION, 1);
    b.NVRaccordement = ConnectionText(c.application, a.HEADERVALUE2);
    b.NVLiquideVolume = F(r.out_VOLUME, 2);
    return b;
}

QString GlycolText(const QString& share) { return share.isEmpty() ? QString("0") : share; }

}  // namespace coilclient

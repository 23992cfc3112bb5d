/*
 * Turns one coil calculation into a flat list of key and value texts, so that what went into the
 * library call and what came back can be read or compared line by line. VerificationRows puts the
 * argument and result fields into one fixed table, where Value holds each field as integer, number
 * or text according to its type. Text then renders the entries, and the rows are copied out in
 * table order. Nothing is calculated, checked or kept between calls.
 */
#include "series/coils/rules/Verification.h"

#include "framework/numbers/Numbers.h"

#include <variant>

namespace coils {

namespace {

using Value = std::variant<int, double, QString>;

// Picks the rendering from the type the variant holds, not from the look of the value: an int 3
// goes through IntToStr, while a double 3.0 goes through FloatToStr although it is whole. A field
// that changes its type in the library structures therefore changes its formatting here without an
// edit to the table.
QString Text(const Value& v)
{
    if (const int* i = std::get_if<int>(&v))
        return num::IntToStr(*i);
    if (const double* d = std::get_if<double>(&v))
        return num::FloatToStr(*d);
    // Only the text alternative is left at this point. std::get throws on a wrong alternative, so
    // a type added to Value needs its own branch above.
    return std::get<QString>(v);
}

}  // namespace

// The table is written out by hand, so a field added to either structure appears only once it has
// its own line here, at the place the call gives it. A leading underscore in the key marks a
// result and keeps pairs of the same name apart: AIRVELOCITY is the value passed in, _AIRVELOCITY
// the one returned.
QVector<VerificationRow> VerificationRows(const coilclient::Dllv5Arguments& a, const coilclient::Dllv5Results& r)
{
    // Inputs 1 to 36, results 37 to 73, the further inputs 74 to 81, the
    // further results 82 to 87 and CHECKINPUT, as the call passes them.
    const std::pair<const char*, Value> rows[] = {
        {"MODE", a.MODE},
        {"GEOMETRY", a.GEOMETRY},
        {"TUBESTYPE", a.TUBESTYPE},
        {"FINSPACING", a.FINSPACING},
        {"FREEFINSPACING", a.FREEFINSPACING},
        {"FINTYPE", a.FINTYPE},
        {"TURBOFINS", a.TURBOFINS},
        {"FLUID", a.FLUID},
        {"FLUIDSPECIFICATION", a.FLUIDSPECIFICATION},
        {"HEADERVALUE1", a.HEADERVALUE1},
        {"HEADERVALUE2", a.HEADERVALUE2},
        {"CIRCUITSTYPE", a.CIRCUITSTYPE},
        {"NOTUSEDTUBES", a.NOTUSEDTUBES},
        {"MAXALLOWFLUIDPRESSUREDROP", a.MAXALLOWFLUIDPRESSUREDROP},
        {"AMSL", a.AMSL},
        {"FOULINGFACTOR", a.FOULINGFACTOR},
        {"SAFETYFACTOR", a.SAFETYFACTOR},
        {"AIRFLOWRATE", a.AIRFLOWRATE},
        {"AIRVELOCITY", a.AIRVELOCITY},
        {"AIRINLETTEMPERATURE", a.AIRINLETTEMPERATURE},
        {"AIRINLETHUMIDITY", a.AIRINLETHUMIDITY},
        {"AIROUTLETTEMPERATURE", a.AIROUTLETTEMPERATURE},
        {"FLUIDINLETTEMPERATURE", a.FLUIDINLETTEMPERATURE},
        {"FLUIDOUTLETTEMPERATURE", a.FLUIDOUTLETTEMPERATURE},
        {"FLUIDSUPERHEATING", a.FLUIDSUPERHEATING},
        {"FLUIDSUBCOOLING", a.FLUIDSUBCOOLING},
        {"TEVAPORATIONORCONDENSATION", a.TEVAPORATIONORCONDENSATION},
        {"FLUIDFLOWRATE", a.FLUIDFLOWRATE},
        {"TCONDENSATION", a.TCONDENSATION},
        {"CAPACITY", a.CAPACITY},
        {"RE_LENGTH", a.RE_LENGTH},
        {"RE_HEIGHT", a.RE_HEIGHT},
        {"NROWS", a.NROWS},
        {"NCIRCUITS", a.NCIRCUITS},
        {"HEADERCONFIGURATION", a.HEADERCONFIGURATION},
        {"PERCENTAGEDEHUMIDIFICATION", a.PERCENTAGEDEHUMIDIFICATION},
        {"_AIRFLOWRATE", r.out_AIRFLOWRATE},
        {"_AIRVELOCITY", r.out_AIRVELOCITY},
        {"_AIRINLETTEMPERATURE", r.out_AIRINLETTEMPERATURE},
        {"_AIRINLETHUMIDITY", r.out_AIRINLETHUMIDITY},
        {"_AIROUTLETTEMPERATURE", r.out_AIROUTLETTEMPERATURE},
        {"_AIROUTLETHUMIDITY", r.out_AIROUTLETHUMIDITY},
        {"_AIRPRESSUREDROP", r.out_AIRPRESSUREDROP},
        {"_SHF", r.out_SHF},
        {"_CONDENSEDWATER", r.out_CONDENSEDWATER},
        {"_FLUIDINLETTEMPERATURE", r.out_FLUIDINLETTEMPERATURE},
        {"_FLUIDOUTLETTEMPERATURE", r.out_FLUIDOUTLETTEMPERATURE},
        {"_FLUIDSUPERHEATING", r.out_FLUIDSUPERHEATING},
        {"_FLUIDSUBCOOLING", r.out_FLUIDSUBCOOLING},
        {"_TEVAPORATIONORCONDENSATION", r.out_TEVAPORATIONORCONDENSATION},
        {"_FLUIDFLOWRATE", r.out_FLUIDFLOWRATE},
        {"_FLUIDVELOCITY", r.out_FLUIDVELOCITY},
        {"_FLUIDPRESSUREDROP", r.out_FLUIDPRESSUREDROP},
        {"_NOMINALCAPACITY", r.out_NOMINALCAPACITY},
        {"_MAXCAPACITY", r.out_MAXCAPACITY},
        {"_LENGTH", r.out_LENGTH},
        {"_HEIGHT", r.out_HEIGHT},
        {"_NROWS", r.out_NROWS},
        {"_NCIRCUITS", r.out_NCIRCUITS},
        {"_PRIMARYSURFACE", r.out_PRIMARYSURFACE},
        {"_SECONDARYSURFACE", r.out_SECONDARYSURFACE},
        {"_VOLUME", r.out_VOLUME},
        {"_WEIGHT", r.out_WEIGHT},
        {"_AIRPRESSURE", r.out_AIRPRESSURE},
        {"_HEADERPRESSUREDROP", r.out_HEADERPRESSUREDROP},
        {"_AIRMASSFLOWRATE", r.out_AIRMASSFLOWRATE},
        {"_FLUIDMASSFLOWRATE", r.out_FLUIDMASSFLOWRATE},
        {"_INLETWATERONAIR", r.out_INLETWATERONAIR},
        {"_OUTLETWATERONAIR", r.out_OUTLETWATERONAIR},
        {"_INLETVAPORFRACTION", r.out_INLETVAPORFRACTION},
        {"_CODE", r.out_CODE},
        {"_FLUIDNAME", r.out_FLUIDNAME},
        {"_EVAPORATIONORCONDENSATIONPRESSURE", r.out_EVAPORATIONORCONDENSATIONPRESSURE},
        {"AIRPROPERTIES", a.AIRPROPERTIES},
        {"USERDEFINEDFLUIDNAME", QString()},
        {"USERDEFINEDFLUIDSPECIFICHEAT", a.USERDEFINEDFLUIDSPECIFICHEAT},
        {"USERDEFINEDFLUIDSPECIFICWEIGHT", a.USERDEFINEDFLUIDSPECIFICWEIGHT},
        {"USERDEFINEDFLUIDVISCOSITY", a.USERDEFINEDFLUIDVISCOSITY},
        {"USERDEFINEDFLUIDCONDUCTIVITY", a.USERDEFINEDFLUIDCONDUCTIVITY},
        {"INVERSE", a.INVERSE},
        {"TIMEOUTMILLISECONDS", a.TIMEOUTMILLISECONDS},
        {"_REYNOLDSNUMBER", r.out_REYNOLDSNUMBER},
        {"_WARNINGS", r.out_WARNINGS},
        {"_FLUIDSPECIFICHEAT", r.out_FLUIDSPECIFICHEAT},
        {"_FLUIDSPECIFICWEIGHT", r.out_FLUIDSPECIFICWEIGHT},
        {"_FLUIDVISCOSITY", r.out_FLUIDVISCOSITY},
        {"_FLUIDCONDUCTIVITY", r.out_FLUIDCONDUCTIVITY},
        {"CHECKINPUT", a.CHECKINPUT},
    };
    QVector<VerificationRow> list;
    // Every entry gives a row, also when its text is empty or its number is 0, so the row count
    // and the place of each key are the same for every calculation.
    for (const auto& [key, value] : rows)
        list.push_back({QString::fromLatin1(key), Text(value)});
    return list;
}

}  // namespace coils

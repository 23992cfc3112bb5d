// A coil document of the coil program as its window would hold it: a
// heating coil of the catalogue (or of a free geometry) with the coil
// library's results.
#pragma once

#include "series/coils/rules/CoilDocument.h"

namespace coiltest {

inline coilclient::Dllv5Results SomeResults()
{
    coilclient::Dllv5Results r;
    r.out_NOMINALCAPACITY = 12345.6;
    r.out_SHF = 0.42;
    r.out_AIRFLOWRATE = 0.35;
    r.out_FLUIDFLOWRATE = 0.000125;
    r.out_FLUIDMASSFLOWRATE = 123.456;
    r.out_FLUIDPRESSUREDROP = 12345;
    r.out_AIRINLETTEMPERATURE = -10;
    r.out_AIROUTLETTEMPERATURE = 21.26;
    r.out_FLUIDNAME = "Water";
    r.out_CODE = "S22-8 CU.35 AL.12";
    return r;
}

inline coils::CoilDocument SomeDocument(bool catalogue = true)
{
    coils::CoilDocument d;
    d.args.MODE = 1;
    d.args.GEOMETRY = 1;
    d.args.TUBESTYPE = 3;
    d.args.FINTYPE = 3;
    d.args.FINSPACING = 3;
    d.args.RE_LENGTH = 600;
    d.args.RE_HEIGHT = 300;
    d.results = SomeResults();
    if (catalogue) {
        coilclient::CatalogueCoil c;
        c.BA_TYPE = "KYR 7-2";
        c.CODEID = "640701";
        c.ROWS = "2";
        c.PV = 428;
        d.coil = c;
    }
    d.applicationText = "Heating";
    return d;
}

}  // namespace coiltest

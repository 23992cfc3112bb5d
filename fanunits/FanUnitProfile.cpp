#include "fanunits/FanUnitProfile.h"

namespace fanunits {

ProgramProfile FanUnitProfile(const QString& program)
{
    ProgramProfile p;
    p.program = program;
    p.title = program + " Serie";
    p.seriesKey = program + " Serie";
    p.seriesFolder = program + " Serie/Datas";
    p.seriesDatabase = "Datas" + program;
    p.captionSuffix = " Serie";
    // The fans are rated by the program's own engine: neither the coil
    // library nor the exchanger stand-in is linked.
    p.calculates = false;
    p.catalogue = false;
    p.hasInitialValues = false;
    p.hasSoundTestRoom = true;
    return p;
}

}  // namespace fanunits

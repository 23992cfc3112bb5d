/*
 * Settles rules of the coil box panel and the option picker from the arguments alone. The drawing
 * height goes through SizeCode, so both orientations of a size share it. The option lists depend
 * on the program and the icon name, and for Orvex ZH also on the coil records.
 */
#include "series/zh_tovira/config/CoilBox.h"

#include "series/zh_tovira/config/Models.h"

namespace zh {

int CoilBoxDrawingHeight(const QString& key)
{
    const QString size = SizeCode(key);
    if (size == "4" || size == "6")
        return 159;
    if (size == "10")
        return 182;
    if (size == "13" || size == "16" || size == "20")
        return 142;
    return 0;
}

ValveKitRule ValveKitFor(int application)
{
    if (application == 3 || application == 4)
        return {2, false};
    return {1, true};
}

OptionPreselection PreselectedOptions(SeriesProgram program, const QString& iconName,
                                      std::initializer_list<const Mybatterie*> coils)
{
    OptionPreselection p;
    const bool quarsel = iconName.toUpper() == QLatin1String("QUARSEL.ICO");
    if (program == SeriesProgram::OrvexZH) {
        p.preselected = {"510045", "510098", "510099", "510100", "510101", "372146"};
        p.inBase = {"372146"};
        if (quarsel)
            p.preselected << "372147";
        p.preselected << "370005";
        // Option 370005 is proposed in any case; a heating or condensing coil only adds it to
        // inBase as well. The break keeps it from being listed twice when two coils qualify. The
        // pointers must not be null.
        for (const Mybatterie* coil : coils)
            if (coil->NVapplication == QLatin1String("HEATING") || coil->NVapplication == QLatin1String("CONDENSING")) {
                p.inBase << "370005";
                break;
            }
    } else {
        p.preselected = {"510095", "372146"};
        if (quarsel)
            p.preselected << "372147";
    }
    return p;
}

}  // namespace zh

// C exports of the input preparation.
#include "Coilab.h"
#include "core/Frame.h"
#include "input/AirInputs.h"

extern "C" {

COILAB_API double PressureAMSL(double altitude)
{
    return coilab::RunExport(static_cast<double>(COILAB_BAD_ALTITUDE),
                             [&] { return coilab::PressureAMSL(altitude); });
}

}  // extern "C"

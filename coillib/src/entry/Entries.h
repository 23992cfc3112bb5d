// What the calculation entries add to the calculation sequence: the work of
// the newest entry (availability verdict, dry-coil pressure drop) and the
// preset coils of the preset front end.
#pragma once

#include "entry/Calculation.h"

#include <optional>

namespace coilab {

struct NewestEntryRequest {
    bool dryAirPressureDrop = false;  // the air pressure drop of the coil with dry air
    bool availability = false;        // the availability verdict of the coil
};

struct NewestEntryExtras {
    std::optional<double> dryAirPressureDrop;  // Pa; -1.0 when the dry-coil run failed
    std::optional<int> availability;           // kAvailable, kNotAvailable, kUnknownPrefix
};

// One calculation (DLLv9Internal) and, when it succeeded, what was asked
// beyond it: the availability verdict of the calculated coil, and the air
// pressure drop with dry air: the calculation's own when the inlet air is
// dry, else a second calculation of the calculated rows and circuits with
// dry air (no capacity, no air outlet target for a plain run), whose
// failure gives -1.0. Returns the first calculation's code.
int RunNewestEntry(const CoilInputs& in, const CalculationOptions& options, const NewestEntryRequest& request,
                   CalculationOutput& out, NewestEntryExtras& extras);

// ---- Preset coils ---------------------------------------------------------

inline constexpr int kPresetModels = 14;

// What a caller of the preset front end gives.
struct PresetRequest {
    int model = 0;  // 1..14
    int mode = 0;   // 1 heating, 2 cooling
    int fluid = 0;
    double fluidSpecification = 0;
    double airFlowRate = 0;  // m3/s; 0 = from the preset face velocity of 2.5 m/s
    double airInletTemperature = 0;
    double fluidInletTemperature = 0;
    double fluidOutletTemperature = 0;
    double fluidFlowRate = 0;
};

// Inlet humidity the preset front end assumes at an air inlet temperature.
double PresetAirInletHumidity(double airInletTemperature);

// The inputs and options of a preset coil: COILAB_OK, COILAB_BAD_MODE for a
// mode other than 1 or 2, COILAB_BAD_GEOMETRY for an unknown model.
int PresetCoil(const PresetRequest& request, CoilInputs& in, CalculationOptions& options);

}  // namespace coilab

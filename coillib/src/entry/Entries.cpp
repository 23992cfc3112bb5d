#include "entry/Entries.h"

#include "Coilab.h"
#include "core/Numbers.h"
#include "geometry/GeometryTables.h"
#include "services/Availability.h"

#include <array>

namespace coilab {

namespace {

// The dry-coil run: the calculated coil once more with dry air.
double DryAirPressureDrop(const CoilInputs& in, const CalculationOptions& options, const CoilResults& first)
{
    CoilInputs dry = in;
    dry.airInletHumidity = 0;
    if (options.inverse == kOneRun)
        dry.airOutletTemperature = 0;
    dry.capacity = 0;
    dry.nRows = first.nRows;
    dry.nCircuits = first.nCircuits;
    CalculationOptions dryOptions = options;
    dryOptions.makeTexts = false;
    CalculationOutput scratch;
    if (DLLv9Internal(dry, dryOptions, scratch) != COILAB_OK)
        return -1.0;
    return scratch.results.airPressureDrop;
}

struct PresetModel {
    int finSpacing;
    int finType;
    int headerValue2;
    int notUsedTubes;
    double length;  // mm
    double height;  // mm
    double nRows;
    double nCircuits;
    int headerConfiguration;
};

// Models 7 and 8 repeat models 4 and 5.
constexpr std::array<PresetModel, kPresetModels> kPresetModelTable = {{
    {7, 1, 2, 2, 400, 400, 1, 3, 1},
    {6, 1, 2, 4, 400, 400, 2, 3, 0},
    {1, 1, 2, 4, 400, 400, 2, 3, 0},
    {2, 1, 3, 2, 500, 500, 1, 4, 0},
    {3, 1, 3, 4, 500, 500, 2, 6, 0},
    {1, 1, 3, 6, 500, 500, 3, 7, 0},
    {2, 1, 3, 2, 500, 500, 1, 4, 0},
    {3, 1, 3, 4, 500, 500, 2, 6, 0},
    {2, 1, 3, 0, 500, 500, 3, 8, 1},
    {2, 1, 3, 4, 1036, 500, 2, 9, 0},
    {12, 8, 3, 4, 500, 500, 3, 7, 0},
    {6, 1, 2, 4, 400, 400, 2, 5, 0},
    {3, 1, 3, 4, 500, 550, 1, 4, 0},
    {3, 1, 3, 4, 500, 550, 2, 6, 0},
}};

struct HumidityStep {
    double temperatureAtLeast;  // °C
    double humidity;
};

constexpr HumidityStep kPresetHumidity[] = {
    {43, 0.2}, {40, 0.25}, {38, 0.3}, {35, 0.35}, {32, 0.4}, {30, 0.45}, {27, 0.5}, {24, 0.55},
    {22, 0.6}, {19, 0.65}, {16, 0.7}, {14, 0.75}, {11, 0.8}, {8, 0.85},  {6, 0.9},
};
constexpr double kPresetHumidityBelowSix = 0.94;

}  // namespace

int RunNewestEntry(const CoilInputs& in, const CalculationOptions& options, const NewestEntryRequest& request,
                   CalculationOutput& out, NewestEntryExtras& extras)
{
    const int result = DLLv9Internal(in, options, out);
    if (result != COILAB_OK)
        return result;
    if (request.availability) {
        AvailabilityQuery query;
        query.tubesForRow = TruncToInt(in.height / GetGeometryData(in.geometry).tubePitch / 1000);
        // The calculated rows: a designed coil has no rows among the inputs.
        query.nRows = TruncToInt(out.results.nRows);
        query.length = in.length;
        query.finType = in.finType;
        query.finSpacing = in.finSpacing;
        query.freeFinSpacing = in.freeFinSpacing;
        query.weight = out.results.weight;
        extras.availability = CalculateAvailability(out.code, query);
    }
    if (request.dryAirPressureDrop) {
        extras.dryAirPressureDrop =
            in.airInletHumidity == 0 ? out.results.airPressureDrop : DryAirPressureDrop(in, options, out.results);
    }
    return result;
}

double PresetAirInletHumidity(double airInletTemperature)
{
    for (const HumidityStep& step : kPresetHumidity) {
        if (airInletTemperature >= step.temperatureAtLeast)
            return step.humidity;
    }
    return kPresetHumidityBelowSix;
}

int PresetCoil(const PresetRequest& request, CoilInputs& in, CalculationOptions& options)
{
    if (request.mode != 1 && request.mode != 2)
        return COILAB_BAD_MODE;
    if (request.model < 1 || request.model > kPresetModels)
        return COILAB_BAD_GEOMETRY;
    const PresetModel& model = kPresetModelTable[static_cast<std::size_t>(request.model - 1)];

    in = CoilInputs{};
    in.mode = request.mode;
    in.geometry = 2;
    in.tubesType = 2;
    in.finSpacing = model.finSpacing;
    in.freeFinSpacing = 0;
    in.finType = model.finType;
    in.turboFins = 0;
    in.fluid = request.fluid;
    in.fluidSpecification = request.fluidSpecification;
    in.headerValue1 = 1;
    in.headerValue2 = model.headerValue2;
    in.circuitsType = 3;
    in.notUsedTubes = model.notUsedTubes;
    in.maxAllowFluidPressureDrop = 99999999.0;
    in.amsl = 50;
    in.airFlowRate = request.airFlowRate;
    in.airVelocity = 2.5;
    in.airInletTemperature = request.airInletTemperature;
    in.airInletHumidity = PresetAirInletHumidity(request.airInletTemperature);
    in.fluidInletTemperature = request.fluidInletTemperature;
    in.fluidOutletTemperature = request.fluidOutletTemperature;
    in.fluidFlowRate = request.fluidFlowRate;
    in.length = model.length;
    in.height = model.height;
    in.nRows = model.nRows;
    in.nCircuits = model.nCircuits;
    in.headerConfiguration = model.headerConfiguration;
    in.percentualDehumidification = 1.0;
    in.airProperties = 2.0;  // dry air at 21 °C

    options = CalculationOptions{};
    options.inverse = kOneRun;
    options.timeoutMs = 10000;
    options.checkInput = false;
    options.userFluid = {0, 0, 0, 0};
    return COILAB_OK;
}

}  // namespace coilab

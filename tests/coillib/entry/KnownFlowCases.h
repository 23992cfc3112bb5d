// Water and brine coils rated with their fluid flow given: the cases on
// which the known-flow search is compared with its reference results.
#pragma once

#include "RatingCases.h"

#include <vector>

namespace coilab::testing {

struct KnownFlowCoil {
    const char* name;
    CoilInputs in;
};

inline std::vector<KnownFlowCoil> KnownFlowCoils()
{
    std::vector<KnownFlowCoil> coils;
    const auto add = [&](const char* name, CoilInputs in, double flow) {
        in.fluidFlowRate = flow;
        coils.push_back({name, in});
    };
    const CoilInputs heating = WaterHeatingCoil();
    const CoilInputs cooling = GlycolCoolingCoil();
    add("heating 0.4 l/s", heating, 0.0004);
    add("heating 0.2 l/s", heating, 0.0002);
    add("heating 1 l/s", heating, 0.001);
    CoilInputs big = heating;
    big.nRows = 4;
    big.nCircuits = 20;
    big.airFlowRate = 2;
    big.airInletTemperature = 0;
    big.fluidInletTemperature = 70;
    add("heating 4 rows from 0 °C", big, 0.0008);
    CoilInputs glycol = heating;
    glycol.fluid = 2;
    glycol.fluidSpecification = 30;
    add("heating with glycol", glycol, 0.0005);
    CoilInputs unused = heating;
    unused.notUsedTubes = 2;
    add("heating with unused tubes", unused, 0.0004);
    CoilInputs oneRow = heating;
    oneRow.nRows = 1;
    oneRow.nCircuits = 5;
    add("heating one row", oneRow, 0.0003);
    add("cooling 1.5 l/s", cooling, 0.0015);
    add("cooling 0.8 l/s", cooling, 0.0008);
    CoilInputs water = cooling;
    water.fluid = 1;
    water.fluidSpecification = 0;
    add("cooling with water", water, 0.002);
    CoilInputs dry = cooling;
    dry.airInletHumidity = 0.2;
    add("cooling dry air", dry, 0.0015);
    CoilInputs deep = cooling;
    deep.nRows = 8;
    deep.nCircuits = 24;
    add("cooling 8 rows", deep, 0.003);
    return coils;
}

}  // namespace coilab::testing

namespace coilab::testing {

// The same kind of coils with absurd flows: a fluid that leaves within
// microkelvins of the air inlet temperature (or none that a rating can
// reach), and one that hardly changes its temperature.
struct AbsurdFlowCase {
    const char* name;
    CoilInputs in;
    double minCapacity = 0;  // W
    double maxCapacity = 0;  // W
};

inline std::vector<AbsurdFlowCase> AbsurdFlowCases()
{
    std::vector<AbsurdFlowCase> cases;
    CoilInputs cooling = GlycolCoolingCoil();
    cooling.nRows = 6;
    cooling.nCircuits = 24;
    const CoilInputs heating = WaterHeatingCoil();
    const CoilInputs shallow = GlycolCoolingCoil();
    const auto add = [&](const char* name, CoilInputs in, double flow, double minCapacity = 0,
                         double maxCapacity = 0) {
        in.fluidFlowRate = flow;
        cases.push_back({name, in, minCapacity, maxCapacity});
    };
    add("cooling 6 rows 0.1 ml/s", cooling, 1e-7);
    add("cooling 6 rows 1 ml/s", cooling, 1e-6);
    add("cooling 6 rows 3 ml/s", cooling, 3e-6);
    add("cooling 6 rows 10 ml/s", cooling, 1e-5);
    add("cooling 6 rows 30 ml/s", cooling, 3e-5);
    add("cooling 6 rows 0.1 l/s", cooling, 1e-4);
    add("cooling 6 rows 100 l/s", cooling, 0.1);
    add("cooling 6 rows 10 m3/s", cooling, 10);
    add("cooling 4 rows 1 ml/s", shallow, 1e-6);
    add("cooling 4 rows 20 ml/s", shallow, 2e-5);
    add("heating 0.1 ml/s", heating, 1e-7);
    add("heating 1 ml/s", heating, 1e-6);
    add("heating 3 ml/s", heating, 3e-6);
    add("heating 10 ml/s", heating, 1e-5);
    add("heating 100 l/s", heating, 0.1);
    // Air inlets off the grid of the search's moves.
    CoilInputs offGrid = heating;
    offGrid.airInletTemperature = 5.03;
    add("heating 1 ml/s, air at 5.03 °C", offGrid, 1e-6);
    offGrid = cooling;
    offGrid.airInletTemperature = 28.03;
    add("cooling 6 rows 10 ml/s, air at 28.03 °C", offGrid, 1e-5);
    add("cooling 6 rows 30 ml/s, at least 5 kW", cooling, 3e-5, 5000);
    add("cooling 6 rows 30 ml/s, at most 1 kW", cooling, 3e-5, 0, 1000);
    add("heating 10 ml/s, at least 5 kW", heating, 1e-5, 5000);
    add("heating 10 ml/s, at most 1 kW", heating, 1e-5, 0, 1000);
    // Tiny flows whose ratings fail microkelvins (6 and 8 rows) or a few
    // hundred (4 rows) short of the air inlet, where the surface balance
    // falls between neighbouring air outlets: given flows around the flow
    // at that edge (about 7.2 ml/s with 6 rows, 4.5 ml/s with 4), on other
    // coils, with an air inlet off the grid of the search's moves and with
    // a capacity bound.
    add("cooling 6 rows 6.1 ml/s", cooling, 6.1e-6);
    add("cooling 6 rows 6.2 ml/s", cooling, 6.2e-6);
    add("cooling 6 rows 8 ml/s", cooling, 8e-6);
    add("cooling 4 rows 3.45 ml/s", shallow, 3.45e-6);
    add("cooling 4 rows 3.55 ml/s", shallow, 3.55e-6);
    add("cooling 6 rows 1 ml/s, at most 1 kW", cooling, 1e-6, 0, 1000);
    add("cooling 6 rows 1 ml/s, at most 0.3 kW", cooling, 1e-6, 0, 300);
    add("cooling 6 rows 1 ml/s, at least 0.55 kW", cooling, 1e-6, 550);
    add("cooling 4 rows 1 ml/s, at most 0.2 kW", shallow, 1e-6, 0, 200);
    add("cooling 6 rows 1 ml/s, air at 28.03 °C", offGrid, 1e-6);
    CoilInputs deep = cooling;
    deep.nRows = 8;
    deep.nCircuits = 32;
    add("cooling 8 rows 1 ml/s", deep, 1e-6);
    CoilInputs water = cooling;
    water.fluid = 1;
    water.fluidSpecification = 0;
    add("cooling 6 rows with water 1 ml/s", water, 1e-6);
    CoilInputs dry = cooling;
    dry.airInletHumidity = 0.2;
    add("cooling 6 rows dry air 1 ml/s", dry, 1e-6);
    CoilInputs humid = shallow;
    humid.airInletHumidity = 0.9;
    add("cooling 4 rows humid air 1 ml/s", humid, 1e-6);
    CoilInputs glycolHeating = heating;
    glycolHeating.fluid = 2;
    glycolHeating.fluidSpecification = 30;
    glycolHeating.nRows = 4;
    glycolHeating.nCircuits = 20;
    add("heating 4 rows with glycol 1 ml/s", glycolHeating, 1e-6);
    add("heating 4 rows with glycol 0.1 ml/s", glycolHeating, 1e-7);
    return cases;
}

}  // namespace coilab::testing

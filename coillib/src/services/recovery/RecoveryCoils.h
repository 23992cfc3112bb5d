// The coils of a run-around heat recovery: a loop of water or brine coils
// joined by one fluid circuit. The coils of group 1 sit in one air stream,
// those of group 0 in the other; the fluid leaving one group mixes and
// enters every coil of the other. Here: the inputs of a run, its input
// rules, the fixed values of the three recovery geometries, the rating of
// the coils of one group, and the overall dimensions of a recovery coil.
//
// Units: lengths and heights in mm, air flows in m3/s, fluid flows in m3/s,
// pressure drops in Pa, temperatures in °C, humidity as a fraction.
#pragma once

#include "fluids/SecondaryFluids.h"
#include "simulation/CoilResults.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace coilab {

// ---- Result codes -----------------------------------------------------------

// The input rules, in the order they are tested (some codes share a rule).
enum RecoveryCode : int {
    kRecoveryTooFewCoils = 1,
    kRecoveryNoGroup0Coil = 2,
    kRecoveryBadCoilGroup = 3,
    kRecoveryNoGroup1Coil = 4,
    kRecoveryBadGeometry = 5,
    kRecoveryBadFinSpacing = 6,
    kRecoveryBadCircuits = 7,
    kRecoveryBadFluid = 8,
    kRecoveryBadFluidSpecification = 9,
    kRecoveryBadFoulingFactor = 10,
    kRecoveryBadSafetyFactor = 11,
    kRecoveryBadAirFlowRate = 12,
    kRecoveryBadAirInletHumidity = 14,
    kRecoveryBadLoopFlowRate = 15,
    kRecoveryBadLength = 17,
    kRecoveryBadHeight = 18,
    kRecoveryBadRows = 19,
    kRecoveryBadTimeout = 20,
    kRecoveryBadAirInletTemperature = 21,
    kRecoveryBadPressureDropLimit = 22,
    kRecoveryTooManyCoils = 23,
    kRecoveryBadAltitude = 24,
    kRecoveryBadType = 25,
    // Not an input rule: no circuit count of the circuit rule fits a coil
    // whose circuits the run chooses.
    kRecoveryNoCircuitCount = 26,
    kRecoveryTimeLimit = 98,
    kRecoveryNotConverged = 99,
    kRecoveryZeroSum = 103,  // no flow in group 1, or no capacity at all
    kRecoveryTextFailed = 104,
};

inline constexpr int kMaxRecoveryCoils = 100;

// ---- Inputs -------------------------------------------------------------------

struct RecoveryCoil {
    int coilGroup = 0;         // 1 or 0
    int geometry = 0;          // 2, 3 or 20
    int finSpacing = 0;        // fin spacing code
    int nCircuits = 0;         // given for types 2 and 3; chosen by the run for 0, 1 and 4
    double foulingFactor = 0;
    double safetyFactor = 0;   // 0 <= value < 1
    double airFlowRate = 0;    // m3/s
    double airInletTemperature = 0;
    double airInletHumidity = 0;
    double length = 0;         // mm; overall length when the run says so
    double height = 0;         // finned height, mm
    int nRows = 0;
};

struct RecoveryRun {
    int group1Heats = 1;       // not 0: group 1 heats its air (coil mode 1), group 0 cools (mode 2)
    // 0 circuits for the largest capacity and the loop flow at the pressure
    // drop limit; 1 circuits at the limit, loop flow given; 2 loop flow at
    // the limit, circuits given; 3 both given; 4 as 0 whatever the circuits.
    int recoveryType = 3;
    int fluid = 1;             // 1..11 but 6
    double fluidSpecification = 0;
    double amsl = 0;           // m
    double loopFlowRate = 0;   // m3/s (types 1 and 3)
    int lengthIsOverall = 0;   // not 0: the header allowance comes off `length`
    double maxAllowFluidPressureDrop = 0;  // Pa, 20 000 .. 200 000
    double airProperties = 0;  // 0 inlet air, 1 dry air at 15 °C, 2 dry air at 21 °C
    UserFluid userFluid;       // fluid 10
    int timeoutMilliseconds = 0;  // each coil calculation (calculation slot); 0: none
    int recoveryTimeout = 0;      // the whole run (recovery slot); 0: none
    double circuitLength = 50;    // m of tube one circuit is sized for
    std::vector<RecoveryCoil> coils;
};

// Mode of a coil: 1 heats its air, 2 cools it.
int RecoveryCoilMode(int group1Heats, int coilGroup);

// COILAB_OK, kRecoveryTooFewCoils or kRecoveryTooManyCoils.
int CheckRecoveryCoilCount(long long count);

// The input rules in order: COILAB_OK or the code of the first broken rule.
// A per-coil rule gives the index of the first offending coil through
// `errorCoil`. Values that are not numbers break the rule that tests them.
int ValidateRecoveryInputs(const RecoveryRun& run, std::optional<int>& errorCoil);

// ---- Geometry constants ---------------------------------------------------------

// Fin type of a recovery coil; -1 outside the table.
int RecoveryFinType(int geometry, int finSpacing);
// Tube type; -1 for a geometry other than 2, 3, 20.
int RecoveryTubesType(int geometry);
// Tube size figure (6, 8, 10) of the header selection and the circuit
// estimate; 0 for another geometry.
double RecoveryTubeSize(int geometry);
// Length the headers add beside the fins, mm; 0 for another geometry.
double HeaderAllowance(int geometry);
// `length` times the geometry's circuit length factor (unchanged for
// another geometry).
double ScaledCircuitLength(int geometry, double length);
// Outer diameter (m) of the automatic steel water header of a coil.
double RecoveryHeaderDiameter(int geometry, int nCircuits);

// ---- Loop helpers --------------------------------------------------------------

inline bool InGroup1(int coilGroup) { return coilGroup == 1; }

// Each coil's flow: the loop flow over the number of coils of its group
// (coilGroup 1 is group 1, any other value group 0).
void SplitLoopFlow(std::span<const int> coilGroup, double loopFlowRate, std::span<double> coilFluidFlows);

// True when every pressure drop is at most 1.01 x limit.
bool PressureDropsWithinLimit(double limit, std::span<const double> pressureDrops);

// False as soon as a coil has a[i] < b[i]; otherwise true when the sums of
// `values` over group 1 and over group 0 differ by at most 0.001.
bool RecoveryBalanceHolds(std::span<const int> coilGroup, std::span<const int> a, std::span<const int> b,
                          std::span<const double> values);

// ---- Rating of one group ----------------------------------------------------------

// What a run keeps per coil while it iterates.
struct RecoveryWork {
    std::vector<double> fluidInletTemperatures;
    std::vector<double> coilFluidFlows;   // m3/s
    std::vector<double> effectiveLengths; // finned length, mm
    std::vector<int> identicalCoil;       // an earlier coil with the same inputs, or -1
};

struct RecoveryCoilOutput {
    CoilResults results;
    std::string code;       // coil code of the final calculation
    std::string fluidName;
};

struct RecoveryOutput {
    std::vector<RecoveryCoilOutput> coils;
    std::optional<int> errorCoil;
    int warnings = 0;  // the coil calculations' warning flags, or-ed
};

// For each coil the first earlier coil with the same group and inputs, or -1.
std::vector<int> FindIdenticalCoils(std::span<const RecoveryCoil> coils);

// Rates every coil of `group` (its circuits from `run`, its fluid inlet
// temperature, fluid flow and finned length from `work`): `fast` with the
// known-flow rating, otherwise with the full calculation, which also makes
// the coil code and fluid name. A coil with an identical earlier coil
// copies its results and texts. Returns COILAB_OK when the group is done or
// the recovery slot's time limit has passed; otherwise the first failure:
// COILAB_NO_SOLUTION for a fluid that freezes, else the calculation's code
// (COILAB_TIMEOUT when the calculation slot's limit passed). `out` holds
// one entry per coil of the run.
int ComputeRecoveryGroup(const RecoveryRun& run, int group, const RecoveryWork& work, bool fast,
                         RecoveryOutput& out);

// ---- Overall dimensions ------------------------------------------------------------

struct RecoveryDimensions {
    double overallLength = 0;  // mm
    double overallHeight = 0;
    double overallDepth = 0;
};

// COILAB_OK, or kRecoveryBadGeometry (nothing written) for a geometry other
// than 2, 3, 20.
int RecoveryExternalDimensions(int geometry, double length, double tubesPerRow, double nRows, double nCircuits,
                               RecoveryDimensions& out);

}  // namespace coilab

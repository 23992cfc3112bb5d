// The recovery exports as a C caller sees them: result arrays, texts handed
// out, refusals, the caller's floating-point environment.
#include "RecoveryCases.h"
#include "core/Frame.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>

namespace coilab {
namespace {

using testing::CallRecovery;
using testing::kFluidPressureDrop;
using testing::kNCircuitsResult;
using testing::kNominalCapacity;
using testing::RecoveryCallResult;
using testing::TwoCoilLoop;

double Imbalance(const RecoveryRun& run, const RecoveryCallResult& r)
{
    double q1 = 0, q0 = 0;
    for (std::size_t i = 0; i < run.coils.size(); ++i)
        (run.coils[i].coilGroup == 1 ? q1 : q0) += r.results[kNominalCapacity][i];
    return std::fabs(q1 - q0) / (q1 + q0);
}

class RecoveryExports : public ::testing::Test {
protected:
    void TearDown() override { SetAllocatorForTesting(nullptr); }
};

TEST_F(RecoveryExports, CircuitSearchThroughRecoveryV2)
{
    const RecoveryRun run = TwoCoilLoop(0);
    const RecoveryCallResult r = CallRecovery(run, 50.0);
    ASSERT_EQ(r.code, COILAB_OK);
    EXPECT_LE(Imbalance(run, r), 0.001);
    EXPECT_EQ(r.errorCoil, -12345);  // untouched
    EXPECT_EQ(r.warnings, 0);
    ASSERT_TRUE(r.codes && r.fluidNames);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GT(r.nCircuits[i], 0);  // written back
        EXPECT_EQ(r.results[kNCircuitsResult][i], r.nCircuits[i]);
        EXPECT_EQ((*r.codes)[i].substr(0, 7), "6.30.CU");
        EXPECT_EQ((*r.fluidNames)[i], "Etylen Glycol  30%");
    }
}

TEST_F(RecoveryExports, RecoveryIsRecoveryV2AtItsDefault)
{
    const RecoveryRun run = TwoCoilLoop(4);
    const RecoveryCallResult a = CallRecovery(run, std::nullopt);
    const RecoveryCallResult b = CallRecovery(run, 50.0);
    ASSERT_EQ(a.code, COILAB_OK);
    EXPECT_EQ(a.code, b.code);
    EXPECT_EQ(a.results, b.results);
    EXPECT_EQ(a.nCircuits, b.nCircuits);
    EXPECT_EQ(a.codes, b.codes);
    EXPECT_EQ(a.fluidNames, b.fluidNames);
}

TEST_F(RecoveryExports, SmallestCircuitsWithinTheLimitWrittenBack)
{
    const RecoveryRun run = TwoCoilLoop(1);
    const RecoveryCallResult r = CallRecovery(run, 50.0);
    ASSERT_EQ(r.code, COILAB_OK);
    EXPECT_EQ(r.nCircuits, (std::vector<int>{20, 20}));
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_LE(r.results[kFluidPressureDrop][i], 1.01 * run.maxAllowFluidPressureDrop);
}

TEST_F(RecoveryExports, RefusalsWriteOnlyTheErrorCoil)
{
    RecoveryRun run = TwoCoilLoop(3);
    run.coils[1].height = -1;
    const RecoveryCallResult refused = CallRecovery(run, 50.0, 5.0);
    EXPECT_EQ(refused.code, RECOVERY_BAD_HEIGHT);
    EXPECT_EQ(refused.errorCoil, 1);
    EXPECT_EQ(refused.warnings, 0);
    EXPECT_FALSE(refused.codes || refused.fluidNames);
    for (const std::vector<double>& values : refused.results)
        EXPECT_EQ(values, (std::vector<double>{5.0, 5.0}));

    // Counts outside 2..100 are refused before any array is read: the
    // arrays hold two coils.
    EXPECT_EQ(CallRecovery(TwoCoilLoop(3), 50.0, 0, 101).code, RECOVERY_TOO_MANY_COILS);
    EXPECT_EQ(CallRecovery(TwoCoilLoop(3), 50.0, 0, 1).code, RECOVERY_TOO_FEW_COILS);
    EXPECT_EQ(CallRecovery(TwoCoilLoop(3), 50.0, 0, -3).code, RECOVERY_TOO_FEW_COILS);
}

TEST_F(RecoveryExports, NoTextMemory)
{
    SetAllocatorForTesting([](std::size_t, std::size_t) -> void* { return nullptr; });
    const RecoveryCallResult r = CallRecovery(TwoCoilLoop(3), 50.0, 5.0);
    EXPECT_EQ(r.code, RECOVERY_TEXT_FAILED);
    EXPECT_FALSE(r.codes || r.fluidNames);
    EXPECT_EQ(r.results[kNominalCapacity], (std::vector<double>{5.0, 5.0}));
}

TEST_F(RecoveryExports, CallersFloatingPointEnvironmentIsKept)
{
    std::fenv_t saved;
    std::fegetenv(&saved);
    feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    std::fesetround(FE_UPWARD);
    const RecoveryCallResult r = CallRecovery(TwoCoilLoop(3), 50.0);
    const int traps = fegetexcept();
    const int rounding = std::fegetround();
    std::fesetenv(&saved);
    EXPECT_EQ(r.code, COILAB_OK);
    EXPECT_EQ(traps, FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    EXPECT_EQ(rounding, FE_UPWARD);
}

// One group rated through RecoveryCallToCoilab: coils 0 and 2 in group 1,
// coil 1 in group 0.
struct GroupCall {
    int group1Heats = 1;
    double amsl = 0;
    std::vector<int> coilGroup = {1, 0, 1};
    std::vector<int> geometry = {2, 2, 2};
    std::vector<int> finSpacing = {3, 3, 3};
    std::vector<int> nCircuits = {20, 20, 20};
    std::vector<double> zeros = {0, 0, 0};
    std::vector<double> airFlow = {1.5, 1.4, 1.5};
    std::vector<double> airTemperature = {-5, 22, -5};
    std::vector<double> humidity = {0.8, 0.4, 0.8};
    std::vector<double> fluidInlet = {12, 4, 12};
    std::vector<double> fluidFlow = {0.0012, 0.0012, 0.0012};
    std::vector<double> lengths = {1200, 1200, 1200};
    std::vector<double> height = {1000, 1000, 1000};
    std::vector<int> rows = {6, 6, 6};
    std::vector<int> identical = {-1, -1, 0};
    std::array<std::vector<double>, 32> results;
    std::array<std::array<char, kTextSize>, 3> codes{};
    std::array<std::array<char, kTextSize>, 3> names{};
    int warnings = 0;

    GroupCall()
    {
        for (std::vector<double>& values : results)
            values.assign(3, -777);
    }

    int Call(int group, int fast)
    {
        char* codeTexts[3] = {codes[0].data(), codes[1].data(), codes[2].data()};
        char* nameTexts[3] = {names[0].data(), names[1].data(), names[2].data()};
        auto& a = results;
        return ::RecoveryCallToCoilab(
            group1Heats, group, 3, 3, 2, 30.0, amsl, coilGroup.data(), geometry.data(), finSpacing.data(),
            nCircuits.data(), zeros.data(), zeros.data(), airFlow.data(), airTemperature.data(), humidity.data(),
            fluidInlet.data(), fluidFlow.data(), lengths.data(), height.data(), rows.data(), 0.0, 0, 0.0, 0.0, 0.0,
            0.0, 5000, a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), a[6].data(),
            a[7].data(), a[8].data(), a[9].data(), a[10].data(), a[11].data(), a[12].data(), a[13].data(),
            a[14].data(), a[15].data(), a[16].data(), a[17].data(), a[18].data(), a[19].data(), a[20].data(),
            a[21].data(), a[22].data(), a[23].data(), a[24].data(), a[25].data(), a[26].data(), a[27].data(),
            a[28].data(), a[29].data(), a[30].data(), a[31].data(), identical.data(), codeTexts, nameTexts, fast,
            &warnings);
    }

    std::vector<double> Coil(std::size_t i) const
    {
        std::vector<double> values;
        for (const std::vector<double>& array : results)
            values.push_back(array[i]);
        return values;
    }
};

TEST_F(RecoveryExports, OneGroupThroughRecoveryCallToCoilab)
{
    GroupCall call;
    // Coil 2 names coil 0 as identical: it copies it, whatever its own
    // fluid temperature says.
    call.fluidInlet[2] = 14;
    ASSERT_EQ(call.Call(1, 0), COILAB_OK);
    EXPECT_GT(call.results[kNominalCapacity][0], 10000);
    EXPECT_EQ(call.Coil(2), call.Coil(0));
    EXPECT_EQ(call.Coil(1), std::vector<double>(32, -777));  // the other group is left alone
    EXPECT_EQ(std::string(call.codes[0].data()).substr(0, 7), "6.30.CU");
    EXPECT_STREQ(call.codes[2].data(), call.codes[0].data());
    EXPECT_STREQ(call.names[2].data(), "Etylen Glycol  30%");
    EXPECT_STREQ(call.codes[1].data(), "");

    // A coil is only copied from an earlier one; any other index is rated.
    call.identical[2] = 2;
    ASSERT_EQ(call.Call(1, 1), COILAB_OK);
    EXPECT_GT(call.results[kNominalCapacity][2], call.results[kNominalCapacity][0]);
    call.identical[2] = 7;
    ASSERT_EQ(call.Call(1, 1), COILAB_OK);
    EXPECT_GT(call.results[kNominalCapacity][2], call.results[kNominalCapacity][0]);

    // Group 0 cools its air.
    ASSERT_EQ(call.Call(0, 1), COILAB_OK);
    EXPECT_LT(call.results[4][1], 22);  // _AIROUTLETTEMPERATURE
}

TEST_F(RecoveryExports, RecoveryCallToCoilabRefusesAnAltitudeWithoutPressure)
{
    GroupCall call;
    call.amsl = 9000;
    EXPECT_EQ(call.Call(1, 1), COILAB_BAD_ALTITUDE);
    EXPECT_EQ(call.Coil(0), std::vector<double>(32, -777));
}

}  // namespace
}  // namespace coilab

// Internal volume and external surface of a coil block.
#include "correlations/CoilBlock.h"

#include <gtest/gtest.h>

namespace coilab {
namespace {

// 1/2" tubes (geometry 3), 0.4 mm wall, 10 tubes per row, 1 m long,
// 5 circuits of 4 tubes, 0.4 m high, 35/32 mm headers, 40 mm tube pitch.
InternalVolumeInputs Coil(int mode)
{
    InternalVolumeInputs in;
    in.mode = mode;
    in.geometry = 3;
    in.tubeDiameter = 0.0127 * 1.05;
    in.wallThickness = 0.0004;
    in.tubesPerRow = 10;
    in.length = 1.0;
    in.nCircuits = 5;
    in.tubesPerCircuit = 4;
    in.height = 0.4;
    in.inletHeaderOuterDiameter = 0.035;
    in.tubePitch = 0.04;
    in.inletHeaderInnerDiameter = 0.032;
    in.outletHeaderInnerDiameter = 0.032;
    return in;
}

TEST(CoilBlock, InternalVolumeWorkedExamples)
{
    // Hand calculation in mm (litres): tubes 20 x pi/4 x 12.535^2 x 1012.535
    // / 1e6 = 2.49907; two headers of 470 mm x pi/4 x 0.032^2 = 0.37800 each;
    // stubs 2 x (35 + 20 + 40) x 5 x pi/4 x 11.42^2 / 1e6 = 0.09731; bends
    // 15 x (62.832 + 12.7) x pi/4 x 9.9^2 / 1e6 = 0.08721.
    EXPECT_NEAR(InternalVolume(Coil(1)), 3.439584, 1e-6);
    EXPECT_EQ(InternalVolume(Coil(2)), InternalVolume(Coil(1)));
    // Mode 4: one header of 150 mm for the liquid, single stubs, and the
    // distributor tubes.
    EXPECT_NEAR(InternalVolume(Coil(4)), 3.148003, 1e-6);

    // One circuit: 150 mm of stub and a 150 mm header.
    InternalVolumeInputs one = Coil(1);
    one.nCircuits = 1;
    one.tubesPerCircuit = 20;
    EXPECT_NEAR(InternalVolume(one), 2.881544, 1e-6);
    one.inletHeaderOuterDiameter = 0.05;  // does not enter the stub length
    EXPECT_NEAR(InternalVolume(one), 2.881544, 1e-6);
}

TEST(CoilBlock, InternalVolumeStubAllowanceBySizeCode)
{
    // 1/2" tubes (size code 8) take 40 mm per stub, others 30 mm; 12 mm
    // metric tubes are size 12.
    InternalVolumeInputs half = Coil(1);
    InternalVolumeInputs metric = Coil(1);
    metric.geometry = 11;  // metric sizes: 12.7 mm reads as 12
    const double stubArea = 3.14159265359 / 4 * 11.42 * 11.42;
    EXPECT_NEAR(InternalVolume(half) - InternalVolume(metric), 2 * 10 * 5 * stubArea / 1e6, 1e-9);
}

TEST(CoilBlock, ExternalSurface)
{
    // Flat fins: per fin pitch 2 x (0.025 x 0.02165 - pi/4 x 0.010116^2)
    // + pi x 0.010116 x 0.00238 m2 per tube, 40 tubes, 1 m, 2.5 mm pitch.
    const double surface = ExternalSurface(0.025, 0.02165, 0.009996, 0.00012, 0.0025, 10, 4, 1.0, 0);
    EXPECT_NEAR(surface, 15.958, 0.001);
    // Proportional to the (possibly fractional) rows; corrugation adds surface.
    EXPECT_NEAR(ExternalSurface(0.025, 0.02165, 0.009996, 0.00012, 0.0025, 10, 2.5, 1.0, 0), surface * 2.5 / 4,
                1e-9);
    EXPECT_GT(ExternalSurface(0.025, 0.02165, 0.009996, 0.00012, 0.0025, 10, 4, 1.0, 1), surface);
}

}  // namespace
}  // namespace coilab

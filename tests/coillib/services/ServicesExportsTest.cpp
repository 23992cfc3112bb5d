// The services as a C caller sees them: result codes, texts handed out,
// results left alone, the caller's floating-point environment.
#include "CoilabServices.h"
#include "core/Frame.h"
#include "services/Price.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstring>
#include <string>

namespace coilab {
namespace {

constexpr const char* kEvaporator = "6.28.CU.10.AL.20.04.1000.20.E.X.X.012.080.R 22/16 L";
constexpr const char* kWater = "6.28.CU.10.AL.20.04.1000.20.W.X.X.008.080.R 1 1/2\" L";
constexpr const char* kCondenser = "6.33.CR.10.AL.20.04.1000.20.C.X.X.008.080.R 28/16 L";

// Restores the price settings of the process after a test.
class PriceExport : public ::testing::Test {
protected:
    void TearDown() override
    {
        coilab::SetPriceSettings(DefaultPriceSettings());
        SetAllocatorForTesting(nullptr);
    }
};

TEST_F(PriceExport, PriceMessageAndHours)
{
    char* message = nullptr;
    double hours = -1;
    const double price = ::Price(kEvaporator, 1, "LZ150", 1, -1, -1, &message, &hours);
    EXPECT_NEAR(price, 185.65276, 5e-5);
    EXPECT_NEAR(hours, 2.92071, 5e-6);
    EXPECT_EQ(message, nullptr);  // no message on success

    // Only the low 16 bits of the header material are read.
    EXPECT_NEAR(::Price(kEvaporator, 0x10001, "LZ150", 1, -1, -1, &message, nullptr), price, 1e-9);

    hours = -1;
    EXPECT_EQ(::Price(kEvaporator, 1, "LZ150", 0, -1, -1, &message, &hours), -1);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message, "Quantity must be greater than zero");
    EXPECT_EQ(hours, -1);
    CoilabFree(message);

    message = nullptr;
    EXPECT_EQ(::Price(kEvaporator, 1, "LZ150", 1, 2011, 4, &message, nullptr), -3);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message, "Element not found (6.28.CU)");
    CoilabFree(message);

    message = nullptr;
    EXPECT_EQ(::Price(nullptr, 1, nullptr, 1, -1, -1, &message, nullptr), -1);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message, "Invalid code");
    CoilabFree(message);

    // Without a message variable the refusal still returns its code.
    EXPECT_EQ(::Price(kEvaporator, 1, nullptr, 1, -1, -1, nullptr, nullptr), -1);
}

TEST_F(PriceExport, NoMessageBuffer)
{
    SetAllocatorForTesting([](std::size_t, std::size_t) -> void* { return nullptr; });
    char* message = nullptr;
    EXPECT_EQ(::Price(kEvaporator, 1, "LZ150", 0, -1, -1, &message, nullptr), -2);
    EXPECT_EQ(message, nullptr);
}

TEST_F(PriceExport, SettingsAreReadByEveryCall)
{
    PriceSettings settings{};
    ::GetPriceSettings(&settings);
    EXPECT_EQ(settings.priceMethod, 0);
    EXPECT_EQ(settings.labourFactor, 1);
    EXPECT_EQ(settings.materialFactor, 1);
    EXPECT_EQ(settings.totalFactor, 1);

    settings.fixedCost = 40;
    ::SetPriceSettings(&settings);
    EXPECT_NEAR(::Price(kEvaporator, 1, "LZ150", 4, -1, -1, nullptr, nullptr), 185.65276 + 10, 5e-5);

    settings.priceMethod = 1;
    ::SetPriceSettings(&settings);
    double hours = -1;
    char* message = nullptr;
    EXPECT_GT(::Price(kEvaporator, 1, "LZ150", 1, -1, -1, &message, &hours), 0);
    EXPECT_EQ(hours, -1);
    EXPECT_EQ(message, nullptr);
    ::SetPriceSettings(nullptr);  // ignored
    ::GetPriceSettings(&settings);
    EXPECT_EQ(settings.priceMethod, 1);
}

TEST(AvailabilityExport, VerdictAndDetail)
{
    EXPECT_EQ(::Calculate("5.28.CU.10.AL", 20, 4, 1000, 1, 5, 0, 500), 1);
    EXPECT_EQ(::Calculate("9.27.CU.10.AL", 20, 4, 1000, 1, 5, 0, 500), -1);
    EXPECT_EQ(::Calculate(nullptr, 20, 4, 1000, 1, 5, 0, 500), -1);

    Availability detail;
    std::memset(&detail, 0x55, sizeof detail);
    EXPECT_EQ(::CalculateDetail("9.27.CU", 20, 4, 1000, 1, 5, 0, 500, &detail), -1);
    EXPECT_EQ(detail.elements[0].status, 0x55555555);  // not written
    EXPECT_EQ(::CalculateDetail("5.28.CU", 20, 4, 1000, 1, 5, 0, 900, &detail), 1);
    EXPECT_EQ(detail.elements[5].status, AVAILABILITY_REMARK);     // class 1, weight
    EXPECT_EQ(detail.elements[6 + 5].status, AVAILABILITY_FAIL);   // class 2, weight
    EXPECT_EQ(detail.elements[12].status, AVAILABILITY_FAIL);      // class 3 not offered
}

TEST(DimensionExport, FromString)
{
    char* index = nullptr;
    char* header = nullptr;
    double r[21];
    std::fill(std::begin(r), std::end(r), -7.0);
    const int result = ::CoilGetExternalDimensions_FromString(
        kWater, 80, 0, &index, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10],
        &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &header, &r[17], &r[18], &r[19], &r[20]);
    ASSERT_EQ(result, 0);
    ASSERT_NE(index, nullptr);
    ASSERT_NE(header, nullptr);
    EXPECT_STREQ(index, "W2");
    EXPECT_STREQ(header, "1 1/2\"");
    EXPECT_EQ(r[4], 550);                 // overall height
    EXPECT_NEAR(r[16], 48.3, 1e-9);       // steel "1 1/2" header
    EXPECT_EQ(r[19], -7);                 // water coils leave the connection diameters
    EXPECT_EQ(r[20], -7);
    CoilabFree(index);
    CoilabFree(header);

    // A condenser hands out no header text.
    index = header = nullptr;
    EXPECT_EQ(::CoilGetExternalDimensions_FromString(kCondenser, 40, 1, &index, &r[0], &r[1], &r[2], &r[3], &r[4],
                                                     &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11], &r[12],
                                                     &r[13], &r[14], &r[15], &r[16], &header, &r[17], &r[18],
                                                     &r[19], &r[20]),
              0);
    EXPECT_STREQ(index, "C1");
    EXPECT_EQ(header, nullptr);
    EXPECT_EQ(r[19], 28);
    EXPECT_EQ(r[20], 16);
    EXPECT_EQ(r[16], 35);
    CoilabFree(index);

    const std::string shortCode = std::string(kWater).substr(0, 44);
    EXPECT_EQ(::CoilGetExternalDimensions_FromString(shortCode.c_str(), 80, 0, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr),
              -1);
}

TEST(DimensionExport, FastGeometries)
{
    char* index = nullptr;
    double r[22];
    std::fill(std::begin(r), std::end(r), -7.0);
    double extra = -7;
    int rows = -7;
    // Geometry 9 has no fast dimensions behind an index text: nothing written.
    EXPECT_EQ(::CoilGetExternalDimensions_FromValues_Fast(1, 9, 1, -1, 5, 80, 1000, 20, 4, 8, 0, &index, &r[0], &r[1],
                                                          &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9],
                                                          &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16],
                                                          &r[17], &r[18], &r[19], &r[20], &r[21], &extra, &rows),
              COILAB_NO_DIMENSION_DATA);
    EXPECT_EQ(index, nullptr);
    EXPECT_EQ(r[4], -7);
    EXPECT_EQ(rows, -7);

    double pitch = -7;
    EXPECT_EQ(::CoilGetExternalDimensions_FromValues_NoIndex_Fast(
                  1, 9, 1, -1, 5, 80, 1000, 20, 4, 8, 0, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7],
                  &r[8], &r[9], &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17], &r[18], &r[19],
                  &r[20], &r[21], &pitch, &extra, &rows),
              0);
    EXPECT_EQ(r[4], 20 * 35 + 60);  // geometry 9: 35 mm tube pitch
    EXPECT_DOUBLE_EQ(pitch, 0.035);
    EXPECT_EQ(rows, 4);

    // The same coil on geometry 2 with the index text.
    EXPECT_EQ(::CoilGetExternalDimensions_FromValues_Fast(1, 2, 1, -1, 5, 80, 1000, 20, 4, 8, 0, &index, &r[0], &r[1],
                                                          &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9],
                                                          &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16],
                                                          &r[17], &r[18], &r[19], &r[20], &r[21], &extra, &rows),
              0);
    EXPECT_STREQ(index, "W2");
    EXPECT_EQ(r[4], 560);
    EXPECT_EQ(r[8], 71);   // connectionOffset2
    EXPECT_EQ(r[10], 51);  // connectionOffset1
    CoilabFree(index);

    // 5/16" is no fast water header: the fast code entry refuses it.
    const std::string small = std::string(kWater).substr(0, 44) + "5/16\" L";
    EXPECT_EQ(::CoilGetExternalDimensions_FromString_Fast(small.c_str(), 80, 0, nullptr, &r[0], &r[1], &r[2], &r[3],
                                                          &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11],
                                                          &r[12], &r[13], &r[14], &r[15], &r[16], &r[17], nullptr,
                                                          &r[18], &r[19], &r[20], &r[21], &extra, &rows),
              -1);
}

TEST(DimensionExport, IndexTextUnavailable)
{
    SetAllocatorForTesting([](std::size_t, std::size_t) -> void* { return nullptr; });
    char* index = nullptr;
    double height = -7;
    const int result = ::CoilGetExternalDimensions_FromValues(
        1, 2, 1, -1, 5, 80, 1000, 20, 4, 8, 0, &index, nullptr, nullptr, nullptr, nullptr, &height, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    SetAllocatorForTesting(nullptr);
    EXPECT_EQ(result, -2);
    EXPECT_EQ(index, nullptr);
    EXPECT_EQ(height, 550);  // the dimensions come first
}

// Traps enabled and an odd rounding mode, as a caller might have them: every
// export gives them back.
TEST(ServicesExports, GiveBackTheCallersFloatingPointEnvironment)
{
    constexpr int kTraps = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_UPWARD);
    feenableexcept(kTraps);

    const int available = ::Calculate("5.28.CU", 20, 4, 1000, 1, 21, 2.0, 500);
    double height = 0;
    const int dimensions = ::CoilGetExternalDimensions_FromValues_NoIndex(
        4, 40, 1, -1, -1, 80, 1000, 20, 4, 8, 0, nullptr, nullptr, nullptr, nullptr, &height, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    const double price = ::Price(kEvaporator, 1, "LZ150", 1, -1, -1, nullptr, nullptr);
    const int traps = fegetexcept();
    const int rounding = std::fegetround();

    fedisableexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(traps, kTraps);
    EXPECT_EQ(rounding, FE_UPWARD);
    EXPECT_EQ(available, 1);
    EXPECT_EQ(dimensions, 0);  // geometry 40 is unknown: zero pitches
    EXPECT_EQ(height, 50);
    EXPECT_NEAR(price, 185.65276, 5e-5);  // computed with rounding to nearest
}

}  // namespace
}  // namespace coilab

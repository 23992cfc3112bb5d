// The unit's sound store: hand-computed connection and casing spectra, band
// clipping, a side never rated, and fans whose sound cannot be estimated.
#include "series/zh_tovira/calc/SoundStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>

namespace zh {
namespace {

constexpr float kZ = 20.4f;
constexpr float kTol = 1e-3f;

std::array<float, 8> flat(float level)
{
    std::array<float, 8> L{};
    L.fill(level);
    return L;
}

float energy(std::initializer_list<float> levels)
{
    double sum = 0;
    for (float x : levels)
        sum += std::pow(10.0, x / 10.0);
    return static_cast<float>(10 * std::log10(sum));
}

TEST(SoundStoreTest, SupplySideByHand)
{
    SpectraStore st;
    SoundLevelCalculation(st, kSupplySide, flat(60), kZ);

    // Through the unit (60 − 3)·F, direct 60; the extract side stays zero.
    EXPECT_NEAR(st.LwPulsion1[0], 57 * 0.90f, kTol);
    EXPECT_NEAR(st.LwPulsion1[7], 57 * 0.79f, kTol);
    EXPECT_NEAR(st.LwPulsion2[3], 60, kTol);
    EXPECT_NEAR(st.LwPulsion2[kSpectrumTotal], 60 + 10 * std::log10(8.0f), kTol);
    EXPECT_NEAR(st.LwPulsion2A[0], 60 - 26.2f, kTol);
    EXPECT_NEAR(st.LwPulsionFanA[5], 61.2f, kTol);
    EXPECT_EQ(st.LwExtraction2, SoundSpectrum{});

    // Casing at 63 Hz: 60 − 3 − z − 8 = 28.6, A-weighted 2.4; the extract
    // side, never rated, counts as 0 dB in the energy sum.
    EXPECT_NEAR(st.LpPulsionCaisson[0], 28.6f, kTol);
    EXPECT_NEAR(st.LpPulsionCaissonA[0], 2.4f, kTol);
    const float a63 = energy({2.4f, 0});
    EXPECT_NEAR(st.LpCaissonA[0], a63, kTol);
    EXPECT_NEAR(st.LpCaisson[0], a63 + 26.2f, kTol);
    // 63 Hz is not corrected; 1000 Hz: 1.056·Lp − 20.28.
    EXPECT_NEAR(st.LpCaissonCorrA[0], a63, kTol);
    const float a1000 = energy({60 - 3 - kZ + 1.5f, 0});
    EXPECT_NEAR(st.LpCaissonA[4], a1000, kTol);
    EXPECT_NEAR(st.LpCaissonCorrA[4], 1.056f * a1000 - 20.28f, kTol);
    // Back to sound power: Lp + 3 + z − c.
    EXPECT_NEAR(st.LwCaisson[4], st.LpCaissonCorr[4] + 3 + kZ - 1.5f, kTol);
    EXPECT_NEAR(st.LwCaissonA[0], std::max(0.0f, st.LwCaisson[0] - 26.2f), kTol);
}

TEST(SoundStoreTest, BothSidesAddTheirCasingEnergy)
{
    SpectraStore st;
    SoundLevelCalculation(st, kSupplySide, flat(60), kZ);
    const SoundSpectrum supplyOnly = st.LpCaissonA;
    SoundLevelCalculation(st, kExtractSide, flat(70), kZ);
    EXPECT_NEAR(st.LpCaissonA[4], energy({60 - 3 - kZ + 1.5f, 70 - 3 - kZ + 1.5f}), kTol);
    EXPECT_GT(st.LpCaissonA[4], supplyOnly[4]);
    // The supply side kept its arrays.
    EXPECT_NEAR(st.LwPulsion2[4], 60, kTol);
    EXPECT_NEAR(st.LwExtraction1[4], 67 * 0.87f, kTol);

    // Any other side text computes only the casing again.
    const SpectraStore before = st;
    SoundLevelCalculation(st, "", flat(90), kZ);
    EXPECT_EQ(st.LwPulsion2, before.LwPulsion2);
    EXPECT_EQ(st.LwExtraction2, before.LwExtraction2);
    EXPECT_EQ(st.LwCaisson, before.LwCaisson);
}

TEST(SoundStoreTest, ClippingAndLowBands)
{
    SpectraStore st;
    std::array<float, 8> L = flat(50);
    L[0] = 2;   // below 3 dB: negative through the unit, kept negative
    L[7] = 10;  // 10 − 3 − z + 3.5 < 0: no casing pressure
    SoundLevelCalculation(st, kExtractSide, L, kZ);
    EXPECT_NEAR(st.LwExtraction1[0], -0.9f, kTol);
    EXPECT_EQ(st.LwExtraction1A[0], 0);
    EXPECT_EQ(st.LpExtractionCaisson[7], 0);
    EXPECT_EQ(st.LpExtractionCaissonA[0], 0);  // 2 − 3 − z − 8 clipped, then weighted
    // The total is taken over the stored (clipped) bands.
    SoundSpectrum check = st.LpExtractionCaisson;
    Total(check);
    EXPECT_EQ(check[kSpectrumTotal], st.LpExtractionCaisson[kSpectrumTotal]);
}

TEST(SoundStoreTest, PanelRows)
{
    SpectraStore st;
    SoundLevelCalculation(st, kSupplySide, flat(60), kZ);
    const std::optional<SideSpectra> side = SideOf(st, kSupplySide);
    ASSERT_TRUE(side);
    EXPECT_STREQ(side->firstKey, "txt0508");
    EXPECT_STREQ(side->secondKey, "txt0510");
    const PanelRow direct = PanelRowOf(*side->second, *side->secondA);
    EXPECT_EQ(direct.bands[0], "60,0");
    EXPECT_EQ(direct.total, "67,0");  // 33.8, 43.9, 51.4, 56.8, 60, 61.2, 61, 58.9 dB(A)

    // A side with no data shows "-" everywhere.
    const std::optional<SideSpectra> extract = SideOf(st, kExtractSide);
    ASSERT_TRUE(extract);
    EXPECT_STREQ(extract->secondKey, "txt0511");
    const PanelRow none = PanelRowOf(*extract->first, *extract->firstA);
    for (const QString& band : none.bands)
        EXPECT_EQ(band, "-");
    EXPECT_EQ(none.total, "-");
    EXPECT_FALSE(SideOf(st, "PULS"));
}

// A fan's sound from the shared AD table, through the Plafo estimate.
class FanLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "zh-sound");
        d.setDatabaseName(":memory:");
        ASSERT_TRUE(d.open());
        QString columns = "TYPEAD TEXT, RPM REAL";
        for (int k = 1; k <= 15; ++k)
            columns += QString(", M3_%1 REAL, NSTAT%1 REAL").arg(k);
        QSqlQuery q(d);
        ASSERT_TRUE(q.exec("CREATE TABLE AD (" + columns + ")"));
        for (const char* row : {"('AD-1', 2500", "('AD-0', 0"}) {
            QString values = row;
            for (int k = 1; k <= 6; ++k)
                values += QString(", %1, %2").arg(200 * k).arg(50 - 3 * (k - 3) * (k - 3));
            ASSERT_TRUE(q.exec("INSERT INTO AD (TYPEAD, RPM, M3_1, NSTAT1, M3_2, NSTAT2, M3_3, NSTAT3, M3_4, NSTAT4, "
                               "M3_5, NSTAT5, M3_6, NSTAT6) VALUES " + values + ")"));
        }
    }
    void TearDown() override
    {
        QSqlDatabase::database("zh-sound", false).close();
        QSqlDatabase::removeDatabase("zh-sound");
    }

    static plafo::TZOV_fans fan(const QString& ad)
    {
        plafo::TZOV_fans f;
        f.m3h_A = "600";
        f.pa_tot = "300";
        f.rpmA = "2400";
        f.padispo = "50";
        f.blades = "7";
        f.ad = ad;
        return f;
    }
    plafo::FanSound rate(const QString& ad)
    {
        MyFan working;
        return plafo::ZovFanSound(QSqlDatabase::database("zh-sound", false)).CalculSonVentilo(fan(ad), working, kZ);
    }
};

TEST_F(FanLookupTest, NoSoundDataMeansNoSpectrumForThatSide)
{
    SpectraStore st;
    const plafo::FanSound good = rate("AD-1");
    ASSERT_TRUE(good.computed);
    RateSound(st, kSupplySide, good, kZ);
    RateSound(st, kExtractSide, good, kZ);
    ASSERT_GT(st.LwPulsion2[4], 0);
    const SoundSpectrum extractCasing = st.LpExtractionCaissonA;

    // A fan type missing from AD, and one whose curve speed is 0, give no
    // sound: the supply side then shows no spectrum, never the last fan's,
    // and the casing holds the extract fan alone.
    for (const char* ad : {"AD-9", "AD-0"}) {
        SCOPED_TRACE(ad);
        const plafo::FanSound none = rate(ad);
        EXPECT_FALSE(none.computed);
        EXPECT_FALSE(none.issues.isEmpty());
        RateSound(st, kSupplySide, none, kZ);
        EXPECT_EQ(st.LwPulsion1, SoundSpectrum{});
        EXPECT_EQ(st.LwPulsion2, SoundSpectrum{});
        EXPECT_EQ(st.LpPulsionCaissonA, SoundSpectrum{});
        EXPECT_NEAR(st.LpCaissonA[4], energy({extractCasing[4], 0}), kTol);
        EXPECT_GT(st.LwExtraction2[4], 0);
    }

    // A fan that reached no speed has no sound either.
    plafo::TZOV_fans stopped = fan("AD-1");
    stopped.rpmA = "0";
    MyFan working;
    EXPECT_FALSE(plafo::ZovFanSound(QSqlDatabase::database("zh-sound", false))
                     .CalculSonVentilo(stopped, working, kZ)
                     .computed);
}

}  // namespace
}  // namespace zh

// The sound-pressure detail page: the levels per octave band from the two
// fans' sound, and the page on the recording canvas.
#include "tests/series/plafo/print/OfferFixture.h"
#include "tests/series/plafo/print/WorkingPoint.h"

#include "series/plafo/print/CertificatePages.h"
#include "printing/NoiseLevels.h"
#include "series/plafo/calc/FanSound.h"
#include "framework/numbers/Numbers.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace printing;
using namespace plafo::print;
using namespace printing::noise;

namespace {

using Kind = CanvasCall::Kind;

BandLevels All(float level)
{
    BandLevels out;
    out.fill(level);
    return out;
}

// A fan whose A-weighted sound power is `level` in every band, recorded as
// the fan window records it in a room of term z: the unweighted power in
// dbL63 .. and the A-weighted sound pressure in that room in dbA63 ...
void SetSound(MyFan& fan, const QString& level, float z = 20.4f)
{
    static const float aWeighting[] = {-26.2f, -16.1f, -8.6f, -3.2f, 0, 1.2f, 1.0f, -1.1f};
    std::array<float, plafo::kBands> power{};
    for (size_t i = 0; i < power.size(); ++i)
        power[i] = num::StrToFloat(level) - aWeighting[i];
    const plafo::SoundSpectra spectra = plafo::SpectraFromPower(power, z);
    for (size_t i = 0; i < power.size(); ++i) {
        *fan.dbL()[i] = num::FloatToStr(power[i]);
        *fan.dbA()[i] = num::FloatToStr(spectra.LpA[i]);
    }
}

QString TextIn(const RecordingCanvas& rec, const DeviceRect& box)
{
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        if (c->rect == box)
            return c->text;
    return "<none>";
}

}  // namespace

TEST(NoiseLevels, EqualLevelsAddThreeDecibels)
{
    EXPECT_NEAR(EnergySum(std::array{50.0f, 50.0f}), 53.0103f, 1e-4f);
    EXPECT_NEAR(EnergySum(std::array{70.0f, 50.0f}), 70.0432f, 1e-4f);

    // 1000 Hz: no A-weighting, transfer 1,056 · S − 20,28, correction −1,5.
    const Levels l = LevelsOf(All(60), All(60), 20.4f);
    const float s = 60 + 3.0103f;
    EXPECT_NEAR(*l.unweighted[4], 1.056f * s - 20.28f + 3 + 20.4f - 1.5f, 1e-3f);
    EXPECT_EQ(*l.weighted[4], *l.unweighted[4]);
    // 63 Hz passes unchanged: S + 26,2 + 3 + z + 8; its A-weighted level is 26,2 lower.
    EXPECT_NEAR(*l.unweighted[0], s + 26.2f + 3 + 20.4f + 8, 1e-3f);
    EXPECT_NEAR(*l.weighted[0], s + 3 + 20.4f + 8, 1e-3f);
    // 2000 and 4000 Hz: the A-weighted level is 1,2 and 1,0 dB higher.
    EXPECT_NEAR(*l.weighted[5] - *l.unweighted[5], 1.2f, 1e-4f);
    EXPECT_NEAR(*l.weighted[6] - *l.unweighted[6], 1.0f, 1e-4f);
}

TEST(NoiseLevels, NegativeLevelsCountAsZero)
{
    // Quiet fans: at 1000 Hz the transfer gives less than 0, which counts as 0 dB.
    Levels l = LevelsOf(All(10), All(10), 20.4f);
    EXPECT_NEAR(*l.unweighted[4], 0 + 3 + 20.4f - 1.5f, 1e-4f);

    // A room term that pulls every level below 0: the unweighted levels are
    // 0 and still count 1 each in the total; A-weighting adds its plus.
    l = LevelsOf(All(10), All(10), -60.0f);
    for (size_t i = 0; i < Bands; ++i)
        EXPECT_EQ(*l.unweighted[i], 0.0f) << i;
    EXPECT_NEAR(*l.unweightedTotal, 10 * std::log10(8.0f), 1e-4f);
    const float weighted[] = {0, 0, 0, 0, 0, 1.2f, 1.0f, 0};
    for (size_t i = 0; i < Bands; ++i)
        EXPECT_NEAR(*l.weighted[i], weighted[i], 1e-6f) << i;
}

TEST(NoiseLevels, WhatIsNotKnownStaysUnknown)
{
    BandLevels partial = All(60);
    partial[2].reset();
    const Levels l = LevelsOf(partial, All(60), 20.4f);
    EXPECT_FALSE(l.unweighted[2] || l.weighted[2] || l.unweightedTotal || l.weightedTotal);
    EXPECT_TRUE(l.unweighted[3].has_value());
    const Levels noRoom = LevelsOf(All(60), All(60), std::nullopt);
    EXPECT_FALSE(noRoom.unweighted[0] || noRoom.unweightedTotal);
}

// The page from the levels the fan windows store: 60 dB of A-weighted sound
// power per band in a room of 20,40 dB leaves 28,6 .. 40,1 dB(A) in the
// records; the page adds both fans, applies the transfer, 3 dB, the room
// term and the band correction (hand-computed values).
TEST(NoiseDetailPage, ParametersTablesAndTotals)
{
    OfferFixture f;
    platform::SettingsStore user = ProgramTree::User();
    const QString section = "Plafo QV Serie\\SoundTestRoom";
    user.WriteString(section, "LAST", "2");
    user.WriteString(section, "L", "1,5");
    user.WriteString(section, "R", "12,5");
    user.WriteString(section, "Config", "2");
    SetSound(f.dm().FanPulsion, "60");
    SetSound(f.dm().FanExtraction, "60,0");
    EXPECT_NEAR(num::StrToFloat(f.dm().FanPulsion.dbA63), 28.6, 1e-4);
    EXPECT_NEAR(num::StrToFloat(f.dm().FanPulsion.dbA8000), 40.1, 1e-4);

    const RecordingCanvas& rec = f.Draw([&] { PrintDetailNS(f.form, f.offer); });
    EXPECT_EQ(rec.FindText("Sound pressure detail")->rect, Box(50, 70, 430, 90));
    EXPECT_EQ(rec.PositionOf("PARAMETERS"), At(50, 110));
    // The room term is the default the program writes, 20,40 dB.
    EXPECT_EQ(rec.PositionOf(QString::fromUtf8("Reference test room (d=1,5m) (RF=12,5/DF=2/ZF=20,40)-(dB re. 20 µPa)")),
              At(50, 120));

    EXPECT_EQ(rec.PositionOf("Sound pressure per octave band, unweighted"), At(50, 160));
    EXPECT_NE(rec.Calls(Kind::Rectangle).size(), 0u);
    EXPECT_EQ(rec.Calls(Kind::Rectangle).back()->rect, Box(50, 280, 230, 300));
    EXPECT_EQ(TextIn(rec, Box(130, 180, 150, 190)), "1000");
    EXPECT_EQ(TextIn(rec, Box(210, 180, 230, 190)), "Hz");
    EXPECT_EQ(TextIn(rec, Box(210, 190, 230, 200)), "dBL");
    EXPECT_EQ(TextIn(rec, Box(210, 290, 230, 300)), "dBA");
    const char* const unweighted[] = {"89,2", "75,7", "65,9", "54,1", "45,0", "38,4", "38,7", "40,8"};
    const char* const weighted[] = {"63,0", "59,6", "57,3", "50,9", "45,0", "39,6", "39,7", "39,7"};
    for (int k = 0; k < 8; ++k) {
        const int x = 50 + 20 * k;
        EXPECT_EQ(TextIn(rec, Box(x, 190, x + 20, 200)), unweighted[k]) << k;
        EXPECT_EQ(TextIn(rec, Box(x, 290, x + 20, 300)), weighted[k]) << k;
    }
    EXPECT_EQ(rec.PositionOf("Total sound pressure level:   89,4 dBL"), At(50, 210));
    EXPECT_EQ(rec.PositionOf("Sound pressure per octave band, A-weighted"), At(50, 260));
    EXPECT_EQ(rec.PositionOf("Total A-weighted sound pressure level:   65,6 dBA"), At(50, 310));
}

// A unit of the data set at its working point: the page prints what the
// computation gives for the levels the two rated fans left in their records.
TEST(NoiseDetailPage, ARatedUnitOfTheDataSet)
{
    OfferFixture f;
    WorkingPoint{}.Apply(f);
    static const double a[] = {1, 0.98, 0.9014, 0.9629, 1.056, 0.968, 0.968, 0.968};
    static const double b[] = {0, -2.74, -1.94, -10.5, -20.28, -21.95, -21.95, -21.95};
    static const double w[] = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};
    static const double c[] = {8, 7, 1.5, -3, -1.5, -4.9, -2.5, -3.5};
    const auto pow10 = [](double level) { return std::pow(10.0, level / 10); };
    double sumU = 0, sumA = 0;
    std::array<double, 8> u{}, aw{};
    for (size_t i = 0; i < 8; ++i) {
        const double s = 10 * std::log10(pow10(num::StrToFloat(*f.dm().FanPulsion.dbA()[i])) +
                                         pow10(num::StrToFloat(*f.dm().FanExtraction.dbA()[i])));
        u[i] = std::max(0.0, std::max(0.0, a[i] * s + b[i]) - w[i] + 3 + 20.4 + c[i]);
        aw[i] = std::max(0.0, u[i] + w[i]);
        sumU += pow10(u[i]);
        sumA += pow10(aw[i]);
    }
    ASSERT_GT(u[4], 20) << "the unit's fans have no sound";
    const RecordingCanvas& rec = f.Draw([&] { PrintDetailNS(f.form, f.offer); });
    for (int k = 0; k < 8; ++k) {
        const int x = 50 + 20 * k;
        EXPECT_NEAR(num::StrToFloat(TextIn(rec, Box(x, 190, x + 20, 200))), u[static_cast<size_t>(k)], 0.051) << k;
        EXPECT_NEAR(num::StrToFloat(TextIn(rec, Box(x, 290, x + 20, 300))), aw[static_cast<size_t>(k)], 0.051) << k;
    }
    const auto total = [&](const QString& label, const QString& unit) {
        for (const CanvasCall* call : rec.Calls(Kind::Text))
            if (call->text.startsWith(label + "   ") && call->text.endsWith(unit))
                return num::StrToFloat(call->text.mid(label.size() + 3).chopped(unit.size() + 1));
        return -1.0;
    };
    EXPECT_NEAR(total("Total sound pressure level:", "dBL"), 10 * std::log10(sumU), 0.051);
    EXPECT_NEAR(total("Total A-weighted sound pressure level:", "dBA"), 10 * std::log10(sumA), 0.051);
}

TEST(NoiseDetailPage, TheParametersTitleIsTranslated)
{
    OfferFixture f;
    f.dm().LangueId = 2;
    f.dm().InvalidateTexts();
    const RecordingCanvas& rec = f.Draw([&] { PrintDetailNS(f.form, f.offer); });
    EXPECT_EQ(rec.PositionOf(QString::fromUtf8("PARAMÈTRES")), At(50, 110));
    EXPECT_FALSE(rec.PositionOf("PARAMETERS"));
}

// The room term of the sound test room enters the page once: for the same
// stored levels every band moves by as much as the term changes.
TEST(NoiseDetailPage, TheRoomTermMovesThePressureByItsChange)
{
    OfferFixture f;
    SetSound(f.dm().FanPulsion, "60");
    SetSound(f.dm().FanExtraction, "60");
    const auto level1000 = [&](const QString& z) {
        ProgramTree::User().WriteString("Plafo QV Serie\\SoundTestRoom", "z", z);
        const RecordingCanvas& rec = f.Draw([&] { PrintDetailNS(f.form, f.offer); });
        return num::StrToFloat(TextIn(rec, Box(130, 190, 150, 200)));
    };
    const float wide = level1000("20,40");
    const float small = level1000("2,00");
    EXPECT_NEAR(wide - small, 18.4, 0.11);
}

TEST(NoiseDetailPage, FansWithoutSoundPrintDashes)
{
    OfferFixture f;
    SetSound(f.dm().FanPulsion, "60");  // the exhaust fan has none
    const RecordingCanvas& rec = f.Draw([&] { PrintDetailNS(f.form, f.offer); });
    EXPECT_EQ(TextIn(rec, Box(130, 190, 150, 200)), "-");
    EXPECT_EQ(rec.PositionOf("Total sound pressure level:   - dBL"), At(50, 210));
    EXPECT_EQ(TextIn(rec, Box(130, 290, 150, 300)), "-");
}

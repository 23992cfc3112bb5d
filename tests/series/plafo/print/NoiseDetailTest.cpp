// The sound-pressure detail page: the levels per octave band from the two
// fans' sound, and the page on the recording canvas.
#include "tests/series/plafo/print/OfferFixture.h"

#include "series/plafo/print/CertificatePages.h"
#include "printing/NoiseLevels.h"
#include "series/plafo/calc/FanSound.h"
#include "framework/numbers/Numbers.h"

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

    const RecordingCanvas& rec = f.Draw([&] { PrintDetailNS(f.form, f.offer); });
    EXPECT_EQ(rec.FindText("Sound pressure detail")->rect, Box(50, 70, 430, 90));
    EXPECT_EQ(rec.PositionOf("PARAMETERS"), At(50, 110));
    // The room term is the default the program writes, 20,40 dB.
    EXPECT_EQ(rec.PositionOf(QString::fromUtf8("Reference test room (d=1,5m) (RF=12,5/DF=2/ZF=20,40)-(dB re. 20 µPa)")),
              At(50, 120));

    const Levels levels = LevelsOf(All(60), All(60), 20.4f);
    EXPECT_EQ(rec.PositionOf("Sound pressure per octave band, unweighted"), At(50, 160));
    EXPECT_NE(rec.Calls(Kind::Rectangle).size(), 0u);
    EXPECT_EQ(rec.Calls(Kind::Rectangle).back()->rect, Box(50, 280, 230, 300));
    EXPECT_EQ(TextIn(rec, Box(130, 180, 150, 190)), "1000");
    EXPECT_EQ(TextIn(rec, Box(210, 180, 230, 190)), "Hz");
    EXPECT_EQ(TextIn(rec, Box(130, 190, 150, 200)), "68,2");
    EXPECT_EQ(TextIn(rec, Box(50, 190, 70, 200)), "121,0");  // three significant digits
    EXPECT_EQ(TextIn(rec, Box(210, 190, 230, 200)), "dBL");
    EXPECT_EQ(rec.PositionOf("Total sound pressure level:   " +
                             num::FloatToStrF(*levels.unweightedTotal, num::FloatFormat::Fixed, 3, 1) + " dBL"),
              At(50, 210));
    EXPECT_EQ(rec.PositionOf("Sound pressure per octave band, A-weighted"), At(50, 260));
    EXPECT_EQ(TextIn(rec, Box(50, 290, 70, 300)), "94,4");
    EXPECT_EQ(TextIn(rec, Box(210, 290, 230, 300)), "dBA");
    EXPECT_EQ(rec.PositionOf("Total A-weighted sound pressure level:   " +
                             num::FloatToStrF(*levels.weightedTotal, num::FloatFormat::Fixed, 3, 1) + " dBA"),
              At(50, 310));
}

// The room term of the sound test room moves the printed pressure by as
// much as it changes: the page starts from the fans' sound power, not from
// the pressure the fan windows computed in their room.
TEST(NoiseDetailPage, TheParametersTitleIsTranslated)
{
    OfferFixture f;
    f.dm().LangueId = 2;
    f.dm().InvalidateTexts();
    const RecordingCanvas& rec = f.Draw([&] { PrintDetailNS(f.form, f.offer); });
    EXPECT_EQ(rec.PositionOf(QString::fromUtf8("PARAMÈTRES")), At(50, 110));
    EXPECT_FALSE(rec.PositionOf("PARAMETERS"));
}

TEST(NoiseDetailPage, TheRoomTermMovesThePressureByItsChange)
{
    OfferFixture f;
    const auto level1000 = [&](const QString& z) {
        // The fans rated again in the new room, as the fan windows do.
        ProgramTree::User().WriteString("Plafo QV Serie\\SoundTestRoom", "z", z);
        SetSound(f.dm().FanPulsion, "60", num::StrToFloat(z));
        SetSound(f.dm().FanExtraction, "60", num::StrToFloat(z));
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

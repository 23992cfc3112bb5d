// The EC fan window's side of the fan sound library: the request it sends,
// how it reads a reply, the sound it shows, and what a failing library
// leaves (nothing).
#include "series/plafo/FanWindowEBM.h"

#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace plafo;

namespace {

// A reply of `fields` fields, each followed by ";", field n holding `value(n)`.
QByteArray reply(int fields, const std::function<QString(int)>& value, bool lastSeparator = true)
{
    QStringList parts;
    for (int n = 1; n <= fields; ++n)
        parts << value(n);
    return (parts.join(';') + (lastSeparator ? ";" : "")).toLatin1();
}

// Motor X, 1013 hPa and 20 °C (ρ = 1.2038), 150 Pa rated plus 30 Pa of
// internal resistance, 360 m³/h.
TEST(FanLibraryRequestTest, ElevenFields)
{
    const QString request = FanLibraryRequest("X", 1013, 20, "150", 30, "360");
    EXPECT_EQ(request, "X;0;0;1,20;0;20,00;180;0,1;0;0;0");
    EXPECT_FALSE(request.endsWith(';'));
    // The internal resistance is rounded half to even; the flow keeps its digits.
    EXPECT_EQ(FanLibraryRequest("VG-EC225-H", 1000, -5.5, "212", 28.5f, "400"),
              "VG-EC225-H;0;0;1,30;0;-5,50;240;0,111111111111111;0;0;0");
}

TEST(FanLibraryReplyTest, FieldsAndSpectra)
{
    const auto sixty = [](int) { return QStringLiteral("60.0"); };
    // 28 fields and the empty text after the last ";".
    QStringList fields = FanLibraryReplyFields(reply(28, sixty));
    EXPECT_EQ(fields.size(), 28);
    EXPECT_EQ(fields[10], "60,0");  // decimal point turned into the comma
    ASSERT_TRUE(FanLibrarySpectraOf(fields));

    // More fields: the first 29 are kept; the text after the last ";" is never a field.
    fields = FanLibraryReplyFields(reply(40, [](int n) { return QString::number(n); }));
    ASSERT_EQ(fields.size(), 29);
    EXPECT_EQ(fields.last(), "29");
    fields = FanLibraryReplyFields(reply(26, sixty) + "61.0");
    EXPECT_EQ(fields.size(), 26);
    EXPECT_FALSE(fields.contains("61,0"));

    // Exactly 26 fields need the ";" after field 26.
    EXPECT_TRUE(FanLibrarySpectraOf(FanLibraryReplyFields(reply(26, sixty))));
    EXPECT_FALSE(FanLibrarySpectraOf(FanLibraryReplyFields(reply(26, sixty, false))));
    // A band that is not a number gives no spectra.
    const auto broken = [](int n) { return n == 15 ? QStringLiteral("n/a") : QStringLiteral("60.0"); };
    EXPECT_FALSE(FanLibrarySpectraOf(FanLibraryReplyFields(reply(28, broken))));
    EXPECT_FALSE(FanLibrarySpectraOf(FanLibraryReplyFields("")));

    // The spectra are fields 11 to 18 and 19 to 26.
    const std::optional<FanLibrarySpectra> s =
        FanLibrarySpectraOf(FanLibraryReplyFields(reply(28, [](int n) { return QString::number(n) + ".5"; })));
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->first[0], 11.5f);
    EXPECT_FLOAT_EQ(s->first[7], 18.5f);
    EXPECT_FLOAT_EQ(s->second[0], 19.5f);
    EXPECT_FLOAT_EQ(s->second[7], 26.5f);
}

TEST(FanLibrarySoundTest, BandsAndTotals)
{
    FanLibrarySpectra s;
    s.first.fill(60);
    s.second.fill(60);
    FanSound sound = EcFanSound(s, 20.4f);
    ASSERT_TRUE(sound.computed);
    for (const QString& band : sound.Lw)
        EXPECT_EQ(band, "63,0");  // 60 + 10·lg 2
    EXPECT_EQ(sound.totalLw, "72,0");  // 63,0 + 10·lg 8
    const float Lw = sound.spectra.Lw[4];
    EXPECT_NEAR(sound.spectra.Lp[4], Lw - 21.9f, 1e-4);  // 1000 Hz
    EXPECT_NEAR(sound.spectra.Lp[0], Lw - 31.4f, 1e-4);  // 63 Hz
    EXPECT_NEAR(sound.spectra.LpA[4], sound.spectra.Lp[4], 1e-6);

    // Lw(1) = 20: its A-weighted level would be negative and is 0.
    s.first[0] = s.second[0] = 20 - 10 * std::log10(2.0f);
    sound = EcFanSound(s, 20.4f);
    EXPECT_EQ(sound.Lw[0], "20,0");
    EXPECT_EQ(sound.LwA[0], "0,0");
    EXPECT_EQ(sound.Lp[0], "0,0");
}

// The EC window's rating on a fan simple enough to check by hand: static
// pressure 1000 − q Pa, a constant 2500 1/min, 100 + 0.2·q W. At 500 m³/h
// and 240 Pa the system curve meets the fan at 625 m³/h: 2500 1/min at C,
// 2000 at A. The motor table is read row to row: 75 % at 2000 1/min and
// 77,5 % at 2500; the power factor is 100 %.
TEST(EcRatingTest, MotorTableRowToRowAndUnitPowerFactor)
{
    FanSource s;
    s.idventilo = "913006";
    s.nom = "Line fan";
    s.sect_h = s.sect_l = "200";
    s.TensionAlim = "230 V";
    for (int k = 0; k < 10; ++k) {
        const int q = 100 * (k + 1);
        s.donnees.at(TFandata::Flow, k) = QString::number(q);
        s.donnees.at(TFandata::Pressure, k) = QString::number(1000 - q);
        s.donnees.at(TFandata::Speed, k) = "2500";
        s.donnees.at(TFandata::Power, k) = QString::number(100 + q / 5);
    }
    s.motorRpm = {"150", "1000", "3000"};
    s.motorN = {"50", "70", "80"};
    s.wabs = {"0", "5000"};
    s.cosphi = {"50", "50"};  // not used by the EC window

    TZOV_fans fan;
    const RatingResult r = RateFan(fan, s, {"500", "240", ""}, RatingVariant::EcMotor());
    ASSERT_TRUE(r.rated);
    EXPECT_EQ(fan.rpmA, "2000");
    EXPECT_EQ(fan.NstatMot_C, "77,5");
    EXPECT_EQ(fan.NstatMot_A, "75,0");
    EXPECT_EQ(fan.watt_A, "119");  // 225 · 0,8³ · 77,5 / 75
    EXPECT_EQ(fan.cosphi, "100");
    EXPECT_EQ(fan.amp, "0,52");  // 119 W / 230 V

    // The tabulated-curve window bends a spline through the same rows.
    TZOV_fans tabulated;
    ASSERT_TRUE(RateFan(tabulated, s, {"500", "240", ""}).rated);
    EXPECT_NE(tabulated.NstatMot_A, "75,0");
    EXPECT_EQ(tabulated.cosphi, "50,00");

    // A speed beyond the table's rows has no efficiency: not rated.
    s.motorRpm = {"150", "1000", "2200"};
    s.motorN = {"50", "70", "78"};
    EXPECT_FALSE(RateFan(fan, s, {"500", "240", ""}, RatingVariant::EcMotor()).rated);
}

// A library installed for one test.
class ScopedLibrary {
public:
    explicit ScopedLibrary(FanSoundLibrary library) : previous_(SetFanSoundLibrary(std::move(library))) {}
    ~ScopedLibrary() { SetFanSoundLibrary(previous_); }

private:
    FanSoundLibrary previous_;
};

TEST(FanLibraryCallTest, FailuresGiveNoSpectra)
{
    int requests = 0;
    QString folderSeen;
    const auto answer = [&requests](const QByteArray& text) {
        return [&requests, text](const char*, char** out) {
            ++requests;
            std::strcpy(*out, text.constData());
            return 0;
        };
    };
    const auto sixty = [](int) { return QStringLiteral("60.0"); };
    const auto accept = [](const char* const*) { return 0; };
    CalcIssues issues;

    {  // The folder is refused: no request is sent.
        ScopedLibrary lib({[](const char* const*) { return 1; }, answer(reply(28, sixty))});
        EXPECT_FALSE(CallFanSoundLibrary("/nowhere/", "M;0;0;1,20;0;20,00;180;0,1;0;0;0", "M", issues));
        EXPECT_EQ(requests, 0);
        ASSERT_EQ(issues.size(), 1);
        EXPECT_EQ(issues[0].kind, CalcIssue::Kind::NoSoundData);
        EXPECT_EQ(issues[0].subject, "M (SET_XML_PATH 1)");
    }
    {  // A failing calculation.
        ScopedLibrary lib({[&folderSeen](const char* const* path) {
                               folderSeen = QString::fromLocal8Bit(*path);
                               return 0;
                           },
                           [](const char*, char**) { return 7; }});
        issues.clear();
        EXPECT_FALSE(CallFanSoundLibrary("/prog/", "r", "M", issues));
        EXPECT_EQ(folderSeen, "/prog/");
        ASSERT_EQ(issues.size(), 1);
        EXPECT_EQ(issues[0].subject, "M (GET_CALCULATION_FAN_ALONE_PC 7)");
    }
    {  // A reply without the spectra.
        ScopedLibrary lib({accept, answer(reply(20, sixty))});
        issues.clear();
        EXPECT_FALSE(CallFanSoundLibrary("/prog/", "r", "M", issues));
        ASSERT_EQ(issues.size(), 1);
        EXPECT_EQ(issues[0].subject, "M (GET_CALCULATION_FAN_ALONE_PC reply)");
    }
    {  // A library that points the reply elsewhere is not read.
        static char elsewhere[] = "x";
        ScopedLibrary lib({accept, [](const char*, char** out) {
                               *out = elsewhere;
                               return 0;
                           }});
        issues.clear();
        EXPECT_FALSE(CallFanSoundLibrary("/prog/", "r", "M", issues));
        EXPECT_EQ(issues.size(), 1);
    }
    {  // A good reply.
        ScopedLibrary lib({accept, answer(reply(28, sixty))});
        issues.clear();
        const std::optional<FanLibrarySpectra> s = CallFanSoundLibrary("/prog/", "r", "M", issues);
        ASSERT_TRUE(s);
        EXPECT_TRUE(issues.isEmpty());
        EXPECT_FLOAT_EQ(s->second[7], 60.0f);
    }
}

}  // namespace

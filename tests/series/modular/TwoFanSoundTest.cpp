// The sound of a fan section with two fans in parallel (sizes M6 and M8),
// against a hand computation: one fan at half the flow, on its own
// efficiency curve, and 3 dB added in every band.
//
// One fan: 1699,2 m³/h (1000 cubic feet per minute) against 249 Pa (one inch
// of water) at 1000 1/min gives the level L = 30 dB and the full weight of
// the efficiency correction. The acoustic row is a straight line, 80 − 0,01·q
// % from 500 to 4500 m³/h at 1000 1/min, so the resampled curve is the line
// itself: the best efficiency is 75 %, at 1699,2 m³/h it is 63,008 %
// (r = 0,840107, correction 33,12 − 36·r = 2,876 dB), where the section's
// whole flow would read 46,016 % (correction 11,03 dB). Six blades at
// 1000 1/min pass at 100 Hz: 2 dB more in the 125 Hz band.
#include "series/modular/FanSection.h"

#include "framework/numbers/Numbers.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace modular;

namespace {

struct AcousticTable {
    QSqlDatabase shared;
    AcousticTable()
    {
        shared = QSqlDatabase::addDatabase("QSQLITE", "two-fan-sound");
        shared.setDatabaseName(":memory:");
        shared.open();
        QStringList columns{"TYPEAD TEXT", "RPM TEXT"}, values{"'AD-LINE'", "'1000'"};
        for (int k = 1; k <= 5; ++k) {
            const int q = 500 + 1000 * (k - 1);
            columns << QString("M3_%1 TEXT").arg(k) << QString("NSTAT%1 TEXT").arg(k);
            values << QString("'%1'").arg(q) << QString("'%1'").arg(80 - q / 100);
        }
        QSqlQuery(shared).exec("CREATE TABLE AD (" + columns.join(", ") + ")");
        QSqlQuery(shared).exec("INSERT INTO AD VALUES (" + values.join(", ") + ")");
    }
    ~AcousticTable()
    {
        shared.close();
        shared = QSqlDatabase();
        QSqlDatabase::removeDatabase("two-fan-sound");
    }
};

plafo::TZOV_fans Section(const QString& flow)
{
    plafo::TZOV_fans fan;
    fan.m3h_A = flow;
    fan.pa_tot = "249";
    fan.padispo = "50";
    fan.rpmA = "1000";
    fan.ad = "AD-LINE";
    fan.blades = "6";
    return fan;
}

constexpr std::array<double, 8> kBase{53, 48, 43, 36, 36, 31, 26, 21};
constexpr std::array<double, 8> kPressure{-8, -7, -1.5, 3, 1.5, 4.9, 2.5, 3.5};
constexpr std::array<double, 8> kAWeight{-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};

// Lw = K + L + B + C·T (+ 3 for the second fan), by hand.
std::array<double, 8> HandPower(double correction, double added)
{
    std::array<double, 8> Lw{};
    for (size_t j = 0; j < 8; ++j)
        Lw[j] = kBase[j] + 30 + (j == 1 ? 2 : 0) + correction + added;
    return Lw;
}

TEST(TwoFanSound, OneFanAtHalfTheFlowAndThreeDecibelsMore)
{
    AcousticTable db;
    const double r = (80 - 0.01 * 1699.2) / 75;
    const std::array<double, 8> Lw = HandPower(33.12 - 36 * r, 3);
    const float z = 20.4f;

    const plafo::FanSound sound = SectionSound(db.shared, Section("3398,4"), 2, z);
    ASSERT_TRUE(sound.computed);
    double energy = 0;
    for (size_t j = 0; j < 8; ++j) {
        EXPECT_EQ(sound.Lw[j], num::Fixed(Lw[j], 4, 1)) << j;
        const double LpA = std::max(0.0, Lw[j] - 3 - z + kPressure[j] + kAWeight[j]);
        EXPECT_EQ(sound.LpA[j], num::Fixed(LpA, 4, 1)) << j;
        energy += std::pow(10.0, LpA / 10);
    }
    EXPECT_EQ(sound.Lw[0], "88,9");  // 53 + 30 + 2,876 + 3
    EXPECT_EQ(sound.totalLpA, num::Fixed(10 * std::log10(energy), 3, 1));

    // The section's slot keeps these levels for the printed sheet.
    FanSectionRecord slot;
    StoreSound(slot, sound);
    EXPECT_EQ(slot.dbL63, "88,9");
    EXPECT_EQ(slot.dbATot, sound.totalLpA);
}

TEST(TwoFanSound, OneFanSectionStaysAtItsWholeFlow)
{
    AcousticTable db;
    const double r = (80 - 0.01 * 1699.2) / 75;
    const std::array<double, 8> Lw = HandPower(33.12 - 36 * r, 0);
    const plafo::FanSound sound = SectionSound(db.shared, Section("1699,2"), 1, 20.4f);
    ASSERT_TRUE(sound.computed);
    for (size_t j = 0; j < 8; ++j)
        EXPECT_EQ(sound.Lw[j], num::Fixed(Lw[j], 4, 1)) << j;
}

}  // namespace

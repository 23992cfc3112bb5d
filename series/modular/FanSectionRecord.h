// What the assembly keeps of a rated fan section, and what the offer prints
// of it: the fan record of the rating (identity, working points, electrical
// values, curves) and the fan's sound at the point the window shows (A, or B
// when the fan cannot reach the duty point).
#pragma once

#include "series/plafo/calc/FanRecords.h"

#include <QString>

#include <array>

namespace modular {

struct FanSectionRecord : plafo::TZOV_fans {
    FanSectionRecord() = default;
    // A rating without its sound: the sound texts stay empty.
    FanSectionRecord(const plafo::TZOV_fans& fan) : plafo::TZOV_fans(fan) {}  // NOLINT: implicit on purpose

    // Octave-band sound power of the fan, dB re 10^-12 W, 63 Hz to 8000 Hz,
    // fixed with one decimal ("78,4").
    QString dbL63, dbL125, dbL250, dbL500, dbL1000, dbL2000, dbL4000, dbL8000;
    // A-weighted sound pressure at the listener of the sound test room, dB(A).
    QString dbATot;

    // The eight bands in order, 63 Hz first.
    std::array<QString*, 8> dbL() { return {&dbL63, &dbL125, &dbL250, &dbL500, &dbL1000, &dbL2000, &dbL4000, &dbL8000}; }
    std::array<const QString*, 8> dbL() const
    {
        return {&dbL63, &dbL125, &dbL250, &dbL500, &dbL1000, &dbL2000, &dbL4000, &dbL8000};
    }
    // Whether a sound was computed: every band and the total hold a text.
    bool HasSound() const
    {
        for (const QString* band : dbL())
            if (band->isEmpty())
                return false;
        return !dbATot.isEmpty();
    }
};

}  // namespace modular

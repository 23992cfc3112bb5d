// The rating of a fan section of a modular unit: which air path the section
// is on (before or after the MK3 box), the flow and the pressure drop of the
// modules on that path, and the rating of the size's fan from its curves at
// that duty point (the Plafo program's rating, with the fans of the largest
// sizes counted twice). The result goes into the slot of the first or the
// second fan section of the assembly, from which the offer prints it.
#pragma once

#include "series/modular/Assembly.h"

#include "series/plafo/calc/FanRating.h"
#include "series/plafo/calc/FanSound.h"

#include <QSqlDatabase>
#include <QString>

namespace modular {

// Where a fan section sits: the position of the last MK3 box (0: none),
// and whether the fan is after it (the second fan section, on the exhaust
// air). Positions are the price lines: a module whose articles take several
// lines (a fan section with its coil) counts each of them, so the coil's
// pressure drop is on the path.
struct FanPath {
    int mk3 = 0;
    bool second = false;
};
FanPath PathOf(const Assembly& a, int tag);

// The pressure drop of the modules on the fan's path, Pa: after an MK3 box
// the `pdcmk3` of the MK3 and the modules after it, otherwise the `pdc` of
// the modules up to the MK3 (all of them without one). Empty texts count as
// nothing; a text that is not a number is a data error (none).
std::optional<double> PathPressureDrop(const Assembly& a, const FanPath& path);

// The drawing of the fan section at position `tag`: the key of the module
// drawing its price line belongs to (the fans are named by their table
// code, which is no drawing number). Empty when the line has no module.
QString FanSectionDrawing(const Assembly& a, int tag);

// Two fans in parallel for the sizes M6 and M8, one otherwise.
int FanCount(const QString& model);

// What the start window gives the rating.
struct FanSectionDuty {
    QString model;         // "Kelto U3"
    QString supplyText;    // the start window's flow text (m³/h)
    int exhaustFlow = 0;   // the exhaust flow (m³/h), for a second fan section
    QString pdcExt;        // the external pressure typed (empty reads "0")
    // The sound test room's attenuation for the fan's sound (RoomAttenuation;
    // the window reads it from the settings, 20,40 when none is set).
    float roomZ = 20.4f;
};

// The flow a fan section is rated at and shows (m³/h, as text): the exhaust
// flow for the section after an MK3 box, else the start window's flow.
QString SectionFlow(const Assembly& a, int tag, const FanSectionDuty& duty);

struct FanSectionResult {
    plafo::RatingResult rating;  // rated, issues and the texts of the labels
    FanPath path;
    plafo::TZOV_fans fan;        // the working record (curves for the chart)
    plafo::FanSound sound;       // the sound panel's texts (RateFanSection only)
};

// Rates the fan section at position `tag`. The fan is the one of the size's
// row of orvexkelto (`series`), looked up in Fan_ecm (`shared`); a size
// without a row, or a fan without its curves or motor, is not rated and says
// so: the rating never falls back on another fan. The sound of a rated fan
// is computed at its shown point from its acoustic row (AD) and the room
// attenuation `duty.roomZ`. The assembly's slot of the section gets the
// record with its sound when rated (a fan whose sound cannot be computed
// keeps empty sound texts and says why in the issues) and is emptied
// otherwise, so a failed rating never reaches the offer.
FanSectionResult RateFanSection(QSqlDatabase series, QSqlDatabase shared, Assembly& a, int tag,
                                const FanSectionDuty& duty);

// The rating on a loaded source (no database): what RateFanSection does
// after its look-ups, without the sound. Tests rate synthetic fans through it.
FanSectionResult RateFanSource(const plafo::FanSource& source, Assembly& a, int tag, const FanSectionDuty& duty);

// The sound of a rated section of `fanCount` equal fans (FanCount): with
// two, the sound of one fan at half the flow with 3 dB added in every band.
plafo::FanSound SectionSound(QSqlDatabase shared, const plafo::TZOV_fans& fan, int fanCount, float z);

// Puts the sound's texts into the record: the sound power per band and the
// A-weighted sound pressure in the test room; empty texts when the sound was
// not computed.
void StoreSound(FanSectionRecord& record, const plafo::FanSound& sound);

}  // namespace modular

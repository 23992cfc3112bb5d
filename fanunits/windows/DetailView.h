// What the detail window of a fan unit shows of its candidate: the name,
// the code id and the value rows, whose captions and values follow the
// working point (A) when the duty point is reached and (B) when the unit
// runs on its full-speed curve short of it. Built without widgets.
#pragma once

#include "fanunits/Candidates.h"
#include "fanunits/windows/CandidateView.h"

#include <QString>

#include <array>

namespace fanunits {

// Rows of the detail window, top to bottom (tops 62 to 362, 30 apart).
enum DetailRow {
    kDetailFlow,
    kDetailPressure,
    kDetailCasingDrop,
    kDetailAvailable,
    kDetailDynamic,
    kDetailSpeed,
    kDetailVoltage,
    kDetailPower,
    kDetailCurrent,
    kDetailMotorEfficiency,  // hidden, read by the data sheet
    kDetailTotalEfficiency,  // hidden, read by the data sheet
    kDetailRows
};

struct DetailView {
    QString name;         // the unit's name
    QString cid;          // "(CID : <codeid>)"
    QString flowLs;       // the duty flow in l/s
    QString suffix;       // " (A)" or " (B)"
    std::array<QString, kDetailRows> captions, values, units;
    QString soundHeading;
};

// " (A)" when the available pressure is zero or more, " (B)" when it is
// negative. Throws num::ConversionError for a text that is not a number.
QString WorkingPointSuffix(const QString& padispo);

DetailView ViewEcDetail(const TECM_fans& r, bool ls, const TextOf& txt);
DetailView ViewAcDetail(const VAZ_fans& r, bool ls, const TextOf& txt);

}  // namespace fanunits

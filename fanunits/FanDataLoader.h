// Reads what the ratings need from the databases: the series table of the
// program (in CODEID order), the EC or AC fan table, the motor-efficiency
// and power-factor tables of the shared database, and a fan's row of the
// efficiency table for the sound estimate.
#pragma once

#include "fanunits/Selection.h"
#include "fanunits/Sound.h"

#include <QSqlDatabase>
#include <QStringList>

#include <memory>
#include <optional>

class TDM1;

namespace fanunits {

// How a program's series table is laid out.
struct SeriesLayout {
    QString table;        // "kvadra", "femo"
    QString priceColumn;  // "PVMONO", "PV"
    bool dropPerCasing = true;  // PDC_A_M.. per configuration, else one PDC_A/PDC_B pair
    bool hasJxf = false;

    static SeriesLayout Kvadra();
    static SeriesLayout Femo();
};

enum class FanKind { EC, AC };

// Problems (a table that cannot be read) are added to `problems` as
// English texts for the log; what could be read is returned, prepared for
// the ratings (PrepareFanData).
FanData LoadFanData(const QSqlDatabase& shared, const QSqlDatabase& series, const SeriesLayout& layout, FanKind kind,
                    QStringList& problems);

// The fans of one kind for a rating without casings (the single-flow
// program): every fan is a unit of its own, in CODEID order; an AC fan's
// motor efficiency comes from `NstatRpmAC` (key MOTORID: motor and speed
// variant), an EC fan's from `NstatRPMZOV`.
FanData LoadSingleFlowFanData(const QSqlDatabase& shared, FanKind kind, QStringList& problems);

// The same, read once and kept with the data module until its databases
// change, so that a selection window opened again rates at once. Problems
// as above; nothing is kept then (a null pointer), and the next call reads
// again.
std::shared_ptr<const FanData> KeptFanData(const TDM1& dm, const SeriesLayout& layout, FanKind kind, QStringList& problems);
std::shared_ptr<const FanData> KeptSingleFlowFanData(const TDM1& dm, FanKind kind, QStringList& problems);

// The fan's row of table AD, or nothing when the table has none.
std::optional<AdRow> LoadAdRow(const QSqlDatabase& shared, const QString& typead);

}  // namespace fanunits

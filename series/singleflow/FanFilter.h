// Which fans of the AC or EC fan table a selection window rates and lists:
// the user's access class, the model family (a name prefix), poles and
// supply (AC), or one fan picked by name. Pure functions over the loaded
// fan rows, so the windows and the tests build the same lists.
#pragma once

#include "fanunits/FanDataLoader.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace singleflow {

// The access classes (`KMQ`) a user of class `acces` does not see in the
// fan table: always "X", then "B" and "C" for class A, "C" for class B.
QStringList ExcludedTableClasses(const QString& acces);
// The same for the name list, which also leaves out the fans without a
// class unless the user is of class A or B.
QStringList ExcludedNameClasses(const QString& acces);

enum class SupplyChoice {
    All,          // RadioButton9
    SinglePhase,  // RadioButton10: single-phase, one speed
    MultiSpeed,   // RadioButton14: a speed variant, any supply
    Three230,     // RadioButton11: three-phase 220 V or 230 V
    Three400,     // RadioButton12: three-phase 380 V or 400 V
};

struct FanFilter {
    QString acces = "A";
    // A picked fan name: only the fans of that name (the choices below do
    // not apply); empty: the choices apply.
    QString name;
    // A fan belongs to the family when its name begins with this text
    // ("D", "DD", "BW"); empty: every fan.
    QString family;
    QString poles;  // "6", "4", "2"; empty: every number of poles
    SupplyChoice supply = SupplyChoice::All;
};

bool Passes(const fanunits::FanRow& fan, const FanFilter& filter);

// The code ids of the fans that pass, ordered by name (`byName`, stable
// among equal names) or by code id.
QStringList FilteredCodes(const fanunits::FanData& data, const FanFilter& filter, bool byName);

// The name list of a selection window: (shown text, fan name) pairs of the
// fans the user's class may see, ordered by the shown text. AC fans show
// "name  supply  speed", EC fans their name.
std::vector<std::pair<QString, QString>> NameList(const fanunits::FanData& data, fanunits::FanKind kind,
                                                  const QString& acces);

}  // namespace singleflow

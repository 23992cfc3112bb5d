// What the external coil box panel and the option picker of the Orvex ZH
// and Tovira programs decide without widgets: the coil box drawing's
// height, the valve kit each coil application allows, and the options the
// picker proposes for every unit of the series.
#pragma once

#include "framework/Records.h"

#include <QString>
#include <QStringList>

namespace zh {

// Height in pixels of the coil box drawing panel by the model's size: 159
// for 450 and 600, 182 for 1000, 142 for 1300, 1600 and 2000; 0 (keep the
// height) for a key of no known size.
int CoilBoxDrawingHeight(const QString& key);

// The valve kit group after a change of the coil application: direct
// expansion (items 3 and 4) takes the control kit (item 2) and cannot take
// the valve kit (item 1); the water coils take the valve kit.
struct ValveKitRule {
    int item = 1;
    bool valveKitEnabled = true;
};
ValveKitRule ValveKitFor(int application);

// The options the picker proposes with quantity 1, and of those the ones
// proposed as part of the base unit.
struct OptionPreselection {
    QStringList preselected;
    QStringList inBase;
};
enum class SeriesProgram { OrvexZH, Tovira };
// `iconName`: the installation's brand icon; `coils`: the coil result
// records (the Orvex ZH program makes its frost protection option part of
// the base unit when a coil heats or condenses).
OptionPreselection PreselectedOptions(SeriesProgram program, const QString& iconName,
                                      std::initializer_list<const Mybatterie*> coils);

}  // namespace zh

// The coil window of the external coil box: the Plafo program's coil
// window for the one catalogue coil of the box. The coil box's application
// item fixes the applications offered and the coil type (the model's BAext
// with the item's suffix); an unrated coil opens with the supply air after
// the exchanger and the user's fluid temperatures, a rated one with its
// inputs, calculated again at once. The result is the data module's coil
// record, which the coil box pages of the offer print.
#pragma once

#include "series/plafo/CoilModule.h"

namespace zh {

class TFrm_HRsBA_batteries : public plafo::TFrm_HRplBA_batteries {
    Q_OBJECT

public:
    // `application`: the coil box's application item (wwRadioGroupBAC, 0 to 4).
    TFrm_HRsBA_batteries(TDM1& dm, const QString& modelKey, int application, const QString& flowM3h,
                         const QString& flowLs, QWidget* owner = nullptr);
};

}  // namespace zh

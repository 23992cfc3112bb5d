// The verification window of the fan-unit programs: two grids that the
// detail windows fill with the steps of their sound estimate and show on
// request. It has no behaviour of its own; one instance lives as long as
// the start window.
#pragma once

#include "framework/controls/Form.h"

class QLabel;

namespace controls {
class StringGrid;
}

namespace fanunits {

class TFrm_Verif : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Verif(QWidget* owner = nullptr);

    controls::StringGrid* StringGrid1;  // 9 x 9
    QLabel* Label1;
    controls::StringGrid* StringGrid2;  // 9 x 2: A-weighted sound power of the ducted casing
};

}  // namespace fanunits

// The help window "Tm ?": how the highest ambient temperature a motor may
// run in is made up (protection class limit, safety margin, the motor's
// own temperature rise). Static; it only translates its explanations.
#pragma once

#include "framework/controls/Form.h"

#include <array>

class QLabel;

namespace fanunits {

class TFrm_Tm : public controls::Form {
    Q_OBJECT

public:
    // `plainPanel`: the panel keeps the default colour (the single-flow
    // fan program's look).
    explicit TFrm_Tm(QWidget* owner = nullptr, bool plainPanel = false);

    QWidget* Panel1;
    // Label1 .. Label10 (Label3 and Label4 are not used).
    std::array<QLabel*, 11> Labels{};

protected:
    void FormActivate() override;
};

}  // namespace fanunits

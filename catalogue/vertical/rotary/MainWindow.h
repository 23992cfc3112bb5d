// The configuration window of the vertical rotary catalogue program: the
// vertical catalogue's window with the rotary unit's rules, whose port
// pictures open its top view (four corner drawings, dimensions A to K).
#pragma once

#include "catalogue/vertical/MainWindow.h"

namespace verticalrotary {

// The top view of the unit: its frame under the lower left and upper left
// ports and below the upper right and lower right ones, and the supply
// row's dimensions for the state's rotor type and fan make.
vertical::TopViewKind TopView(TDM1& dm, const catalogue::CatalogueState& state);

class TFrm_Main : public vertical::TFrm_Main {
public:
    TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, QWidget* owner = nullptr);
};

}  // namespace verticalrotary

// The configuration window of the vertical catalogue program: the catalogue
// kit's window with the vertical unit's rules (the strip of nine pictures
// over the unit, its ten zones, the five post-heaters and antifreeze
// strategies, the silencer, the fan control, the coil box) whose strip
// opens the top view once both air paths are computed. The vertical rotary
// program shows it with its own rules and top view.
#pragma once

#include "catalogue/kit/ConfigWindow.h"
#include "catalogue/vertical/TopView.h"
#include "catalogue/vertical/config/VerticalConfigRules.h"

namespace vertical {

class TFrm_Main : public catalogue::TFrm_Main {
public:
    TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, QWidget* owner = nullptr);
    // Another vertical unit's rules and top view.
    TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, std::unique_ptr<catalogue::ConfigRules> rules,
              TopViewKind topView, QWidget* owner = nullptr);

protected:
    // The top view, whichever picture of the strip was clicked.
    void OpenDetailView(catalogue::Opening opening) override;

private:
    TDM1& dm_;
    TopViewKind topView_;
};

}  // namespace vertical

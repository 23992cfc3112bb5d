/*
 * Puts the catalogue kit's configuration window together with a rule set and a top view: the short
 * constructor supplies the vertical unit's own pair, and the strip's click opens the view modally
 * on the current choices.
 */
#include "catalogue/vertical/MainWindow.h"

namespace vertical {

TFrm_Main::TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, QWidget* owner)
    : TFrm_Main(dm, state, std::make_unique<VerticalRules>(dm, state), PlateTopView(), owner)
{
}

TFrm_Main::TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, std::unique_ptr<catalogue::ConfigRules> rules,
                     TopViewKind topView, QWidget* owner)
    : catalogue::TFrm_Main(dm, state, std::move(rules), owner), dm_(dm), topView_(std::move(topView))
{
}

void TFrm_Main::OpenDetailView(catalogue::Opening)
{
    TFrm_detail_Top view(dm_, ModelCode(), Model().choices, topView_, this);
    view.ShowModal();
}

}  // namespace vertical

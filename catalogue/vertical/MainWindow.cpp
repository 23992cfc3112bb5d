#include "catalogue/vertical/MainWindow.h"

#include "catalogue/vertical/TopView.h"

namespace vertical {

TFrm_Main::TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, QWidget* owner)
    : catalogue::TFrm_Main(dm, state, std::make_unique<VerticalRules>(dm, state), owner), dm_(dm)
{
}

void TFrm_Main::OpenDetailView(catalogue::Opening)
{
    TFrm_detail_Top view(dm_, ModelCode(), Model().choices, this);
    view.ShowModal();
}

}  // namespace vertical

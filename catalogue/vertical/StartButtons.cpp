#include "catalogue/vertical/StartButtons.h"

#include "catalogue/vertical/config/VerticalModels.h"
#include "framework/DM1.h"

namespace vertical {

catalogue::TFrm_Menu::ModelButtonVariant StartButtons()
{
    catalogue::TFrm_Menu::ModelButtonVariant v;
    // The installation's icon is read at each translation: it names the partner.
    v.designation = [](const QString& model) { return Designation(model, DM1->IconName); };
    // As delivered the chart's bars open the models; the buttons stay hidden.
    v.hidden = true;
    v.otherMakeModels = {"OVQVu18"};
    v.barHintBlanks = 1;
    return v;
}

}  // namespace vertical

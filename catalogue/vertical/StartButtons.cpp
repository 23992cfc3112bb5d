#include "catalogue/vertical/StartButtons.h"

#include "catalogue/vertical/config/VerticalModels.h"
#include "framework/DM1.h"

namespace vertical {

catalogue::TFrm_Menu::ModelButtonVariant StartButtons()
{
    catalogue::TFrm_Menu::ModelButtonVariant v;
    // The installation's icon is read at each translation: it names the partner.
    v.designation = [](const QString& model) { return Designation(model, DM1->IconName); };
    return v;
}

}  // namespace vertical

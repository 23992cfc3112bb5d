#include "catalogue/plate/StartButtons.h"

#include "catalogue/plate/config/PlateRules.h"
#include "framework/DM1.h"

namespace plate {

catalogue::TFrm_Menu::ModelButtonVariant StartButtons()
{
    catalogue::TFrm_Menu::ModelButtonVariant v;
    // The installation's icon is read at each translation: it names the partner.
    v.designation = [](const QString& model) { return Designation(model, DM1->IconName); };
    for (const QString& model : Models())
        if (Discontinued(model))
            v.discontinued << model;
    v.discontinuedSince = QDate(2024, 2, 29);
    return v;
}

}  // namespace plate

#include "catalogue/zh_lirena/config/OptionPicker.h"

#include "catalogue/kit/rules/CatalogueOptions.h"
#include "catalogue/zh_lirena/config/Rules.h"

namespace zhlirena {

OptionPickerSetup OptionPicker(const QString& model, const QString& iconName)
{
    // Commissioning never joins the base unit of these units.
    OptionPickerSetup setup = catalogue::OptionSetup(model, false);
    setup.sizeCode = OptionListSize(model);
    setup.codeInLabel = !Dusano(iconName);
    return setup;
}

}  // namespace zhlirena

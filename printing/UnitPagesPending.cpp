// The unit's page printers that are not written yet: each prints nothing,
// so that the driver's document stays whole without them. Move a printer
// out of this file when it is written (UnitPages.h).
#include "UnitPages.h"

namespace printing {

void PrintCoilModulePages(TFrm_Impressions&, const PlafoOffer&, const QString&, int) {}

}  // namespace printing

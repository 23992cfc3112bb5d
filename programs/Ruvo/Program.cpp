#include "programs/Ruvo/Program.h"

#include "series/coils/CoilWindow.h"
#include "series/coils/print/CoilOffer.h"
#include "series/coils/rules/RuvoSettings.h"
#include "printing/output/ImpressionsOutput.h"

namespace coils {

std::unique_ptr<QWidget> StartCoilProgram(TDM1& dm)
{
    WriteCoilProgramDefaults(dm.Profile().seriesKey);
    ReadPriceSettings(dm);
    auto window = std::make_unique<TFrm_detail_batteries>(dm);
    print::SetCoilDocumentSource([w = window.get()] { return w->Document(); });
    InstallImpressionsOutput(print::CoilOfferDriver, print::CoilOfferCsv);
    return window;
}

}  // namespace coils

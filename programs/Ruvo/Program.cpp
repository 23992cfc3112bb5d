#include "programs/Ruvo/Program.h"

#include "series/coils/CoilWindow.h"
#include "series/coils/print/CoilOffer.h"
#include "series/coils/rules/RuvoSettings.h"
#include "printing/output/ImpressionsOutput.h"

namespace coils {

std::unique_ptr<QWidget> StartCoilProgram(TDM1& dm)
{
    return StartCoilProgram(dm, CoilCatalogue::Read(dm));
}

std::unique_ptr<QWidget> StartCoilProgram(TDM1& dm, CoilCatalogue catalogue)
{
    WriteCoilProgramDefaults(dm.Profile().seriesKey);
    ReadPriceSettings(dm);
    auto window = std::make_unique<TFrm_detail_batteries>(dm, std::move(catalogue));
    print::SetCoilDocumentSource([w = window.get()] { return w->Document(); });
    InstallImpressionsOutput(print::CoilOfferDriver, print::CoilOfferCsv);
    return window;
}

}  // namespace coils

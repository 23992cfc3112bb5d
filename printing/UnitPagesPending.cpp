// The unit's page printers that are not written yet: each prints nothing,
// so that the driver's document stays whole without them. Move a printer
// out of this file when it is written (UnitPages.h).
#include "UnitPages.h"

namespace printing {

namespace {

// A block printer with nothing to print leaves both lines at its start.
void Nothing(TFrm_Impressions& form, int start)
{
    form.LigneSuivante = form.LigneBloc = start;
}

}  // namespace

void PrintAlimentationPDF(TFrm_Impressions& form, const PlafoOffer&, int start) { Nothing(form, start); }
void PrintVentiloPDF(TFrm_Impressions& form, const PlafoOffer&, int start) { Nothing(form, start); }
void PrintHRPDF(TFrm_Impressions& form, const PlafoOffer&, int start) { Nothing(form, start); }
void PrintfiltreHRplPDF(TFrm_Impressions& form, const PlafoOffer&, int start) { Nothing(form, start); }
void PrintERSRHRplPDF(TFrm_Impressions& form, const PlafoOffer&, int start) { Nothing(form, start); }
void PrintAUVKHRplPDF(TFrm_Impressions& form, const PlafoOffer&, int start) { Nothing(form, start); }
void PrintVEXBAHRplPDF(TFrm_Impressions& form, const PlafoOffer&, int start) { Nothing(form, start); }

bool CheckIRSinOption(TFrm_Impressions&, const PlafoOffer&) { return false; }
void PrintDetailIRS(TFrm_Impressions& form, const PlafoOffer&, int start) { Nothing(form, start); }

void PrintDrawingPage(TFrm_Impressions&, const PlafoOffer&) {}
void PrintCertificatPEBPage(TFrm_Impressions&, const PlafoOffer&) {}
void PrintCertificatLOT6Pages(TFrm_Impressions&, const PlafoOffer&, bool) {}
void PrintDetailNSPage(TFrm_Impressions&, const PlafoOffer&) {}

}  // namespace printing

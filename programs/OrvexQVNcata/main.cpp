// The Orvex QVN plate catalogue program.
#include "catalogue/kit/StartWindow.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/plate/StartButtons.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "framework/dialogs/Program.h"
#include "framework/numbers/Numbers.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/OrvexQVNcata/OfferAssembly.h"
#include "programs/OrvexQVNcata/Profile.h"

#include <QLineEdit>

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexQVNcata(), []() -> std::unique_ptr<QWidget> {
        // The offer dialogs print the open configuration and write its CSV pair.
        InstallImpressionsOutput(plate::print::PlateOfferDriver, plate::print::PlateOfferCsv);
        auto menu = std::make_unique<catalogue::TFrm_Menu>();
        menu->ShowModelButtons(plate::StartButtons());
        menu->OpenConfiguration = [](catalogue::TFrm_Menu& owner) {
            // The start window keeps its flows valid whole numbers.
            owner.State().supplyFlow = num::StrToIntDef(owner.Edit1->text(), 0);
            owner.State().extractFlow = num::StrToIntDef(owner.Edit4->text(), 0);
            plate::TFrm_Main window(*DM1, owner.State());
            const auto offer = orvexqvncata::Connect(window, owner.State());
            window.ShowModal();
        };
        return menu;
    });
}

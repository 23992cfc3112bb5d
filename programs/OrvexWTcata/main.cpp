// The Orvex WT rotary catalogue program.
#include "catalogue/kit/StartWindow.h"
#include "catalogue/rotary/MainWindow.h"
#include "catalogue/rotary/print/RotaryOffer.h"
#include "framework/dialogs/Program.h"
#include "framework/numbers/Numbers.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/OrvexWTcata/OfferAssembly.h"
#include "programs/OrvexWTcata/Profile.h"

#include <QLineEdit>

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexWTcata(), []() -> std::unique_ptr<QWidget> {
        // The offer dialogs print the open configuration and write its CSV pair.
        InstallImpressionsOutput(rotary::print::RotaryOfferDriver, rotary::print::RotaryOfferCsv);
        auto menu = std::make_unique<catalogue::TFrm_Menu>();
        menu->OpenConfiguration = [](catalogue::TFrm_Menu& owner) {
            // The start window keeps its flows valid whole numbers.
            owner.State().supplyFlow = num::StrToIntDef(owner.Edit1->text(), 0);
            owner.State().extractFlow = num::StrToIntDef(owner.Edit4->text(), 0);
            rotary::TFrm_Main window(*DM1, owner.State());
            const orvexwtcata::OfferConnection offer(window, owner.State());
            window.ShowModal();
        };
        return menu;
    });
}

// The Orvex QVN plate catalogue program.
#include "catalogue/kit/StartWindow.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/plate/StartButtons.h"
#include "framework/dialogs/Program.h"
#include "programs/OrvexQVNcata/Profile.h"

#include <QLineEdit>

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexQVNcata(), []() -> std::unique_ptr<QWidget> {
        auto menu = std::make_unique<catalogue::TFrm_Menu>();
        menu->ShowModelButtons(plate::StartButtons());
        menu->OpenConfiguration = [](catalogue::TFrm_Menu& owner) {
            // The start window keeps its flows valid whole numbers.
            owner.State().supplyFlow = owner.Edit1->text().toInt();
            owner.State().extractFlow = owner.Edit4->text().toInt();
            plate::TFrm_Main window(*DM1, owner.State());
            window.ShowModal();
        };
        return menu;
    });
}

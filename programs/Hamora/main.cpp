// The single-flow fan program.
#include "framework/dialogs/Program.h"

#include "programs/Hamora/Profile.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/DetailWindows.h"
#include "series/singleflow/StartWindow.h"
#include "series/singleflow/print/FanOffer.h"
#include "series/singleflow/TranslationLook.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::Hamora(), []() -> std::unique_ptr<QWidget> {
        // The shared state, cell look and offer hook are set before the start window is
        // constructed, so they are in place for it and the windows it opens.
        singleflow::State().AccesKMQ = singleflow::ReadAccesKMQ();
        SetTargetCellLook(singleflow::HamoraTargetCellLook);
        // The detail windows' offer button prints the fan's documents.
        singleflow::InstallFanDocumentOutput();
        // Passes the function itself; it runs only when an offer is requested.
        singleflow::SetDetailOffer(singleflow::OpenFanDocuments);
        return std::make_unique<singleflow::TFrm_Menu>();
    });
}

#include "programs/PlafoQV/Wiring.h"

#include "series/plafo/CoilModule.h"
#include "framework/DM1.h"
#include "series/plafo/FanWindow.h"
#include "series/plafo/MainWindow.h"
#include "series/plafo/StartWindow.h"
#include "series/plafo/print/PlafoOffer.h"
#include "printing/output/ImpressionsOutput.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/DrawingViewer.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TranslationEditor.h"

#include <QLineEdit>

namespace plafo {

namespace {

void ShowDrawing(QWidget* owner, int drawingNumber)
{
    TFrm_Plan viewer(owner);
    viewer.SetTag(drawingNumber);
    viewer.ShowModal();
}

}  // namespace

void ConnectWindows(TFrm_Menu& menu)
{
    menu.OpenConfiguration = OpenConfigurationWindow;
    menu.OpenTranslationEditor = [](TFrm_Menu& owner) {
        TFrm_language editor(&owner);
        editor.ShowModal();
    };

    ConfigurationHooks hooks;
    hooks.coilWindow = [&menu](TFrm_Main& window) {
        const config::ConfigModel& model = window.Model();
        const CoilModuleContext context{model.modele, model.choices.application, menu.Edit1->text(),
                                        menu.Edit1LS->text()};
        TFrm_HRplBA_batteries coil(*DM1, context, &window);
        coil.ShowModal();
    };
    hooks.offerDialog = [](TFrm_Main& window, const OfferRequest& request) {
        const offer::PriceGrid& grid = window.Model().unitGrid;
        QVector<QStringList> detail;
        for (int r = 0; r < grid.RowCount(); ++r)
            detail.push_back(grid.Row(r));
        RunOfferDialog(&window, request.grossPrice, detail);
    };
    hooks.drawingViewer = [](TFrm_Main& window, int articleCode) { ShowDrawing(&window, articleCode); };
    SetConfigurationHooks(std::move(hooks));
    InstallFanWindows();

    // The offer dialogs print the open configuration and write its CSV pair.
    print::SetConfigurationSource(OpenConfigurationModel);
    InstallImpressionsOutput(print::PlafoOfferDriver, print::PlafoOfferCsv);
}

}  // namespace plafo

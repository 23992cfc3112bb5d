#include "Wiring.h"

#include "CoilModule.h"
#include "DM1.h"
#include "FanWindow.h"
#include "MainWindow.h"
#include "PlafoOffer.h"
#include "StartWindow.h"
#include "dialogs/CrmOfferDialog.h"
#include "dialogs/DrawingViewer.h"
#include "dialogs/ImpressionsOutput.h"
#include "dialogs/SettingsDialogs.h"
#include "dialogs/TranslationEditor.h"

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
    hooks.fanWindow = [](TDM1& dm, int side, const QString& flowText, float pathPdc, QWidget* configWindow) {
        return RunFanWindow(dm, FanSide(side), flowText, pathPdc, configWindow);
    };
    hooks.coilWindow = [&menu](TFrm_Main& window) {
        const config::ConfigModel& model = window.Model();
        const CoilModuleContext context{model.modele, model.choices.application, menu.Edit1->text(),
                                        menu.Edit1LS->text()};
        TFrm_HRplBA_batteries coil(*DM1, context, &window);
        coil.ShowModal();
    };
    hooks.offerDialog = [](TFrm_Main& window, const OfferRequest& request) {
        const config::PriceGrid& grid = window.Model().unitGrid;
        QVector<QStringList> detail;
        for (int r = 0; r < grid.RowCount(); ++r)
            detail.push_back(grid.Row(r));
        RunOfferDialog(&window, request.grossPrice, detail);
    };
    hooks.drawingViewer = [](TFrm_Main& window, int articleCode) { ShowDrawing(&window, articleCode); };
    SetConfigurationHooks(std::move(hooks));

    FanWindowDialogs fanDialogs;
    fanDialogs.drawingViewer = [](QWidget* fanWindow, int drawing) { ShowDrawing(fanWindow, drawing); };
    fanDialogs.help = [](QWidget* fanWindow) {
        TFrm_Help_Unit help(fanWindow);
        help.ShowModal();
    };
    SetFanWindowDialogs(std::move(fanDialogs));

    // The offer dialogs print the open configuration and write its CSV pair.
    InstallImpressionsOutput(printing::PlafoOfferDriver, printing::PlafoOfferCsv);
}

}  // namespace plafo

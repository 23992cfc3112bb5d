// The Orvex WT rotary catalogue program.
#include "catalogue/kit/StartWindow.h"
#include "catalogue/rotary/MainWindow.h"
#include "catalogue/rotary/print/RotaryOffer.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/Program.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/OrvexWTcata/Profile.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The configuration the offer prints: the open window's model.
rotary::print::RotaryConfiguration ConfigurationOf(const rotary::TFrm_Main& window,
                                                   const catalogue::CatalogueState& state)
{
    rotary::print::RotaryConfiguration config;
    config.modele = window.ModelCode();
    config.choices = window.Model().choices;
    config.unitGrid = window.Model().unitGrid;
    config.coilBoxGrid = window.Model().coilBoxGrid;
    config.codeQC = window.GetBarCode();
    config.supplyFlow = state.supplyFlow;
    config.extractFlow = state.extractFlow;
    return config;
}

}  // namespace

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexWTcata(), []() -> std::unique_ptr<QWidget> {
        // The offer dialogs print the open configuration; its CSV pair is not
        // written yet.
        InstallImpressionsOutput(rotary::print::RotaryOfferDriver, [](TFrm_Impressions&, const QString&) {});
        auto menu = std::make_unique<catalogue::TFrm_Menu>();
        menu->OpenConfiguration = [](catalogue::TFrm_Menu& owner) {
            // The start window keeps its flows valid whole numbers.
            owner.State().supplyFlow = owner.Edit1->text().toInt();
            owner.State().extractFlow = owner.Edit4->text().toInt();
            rotary::TFrm_Main window(*DM1, owner.State());
            rotary::print::RotaryConfiguration printed;
            const auto previous = rotary::print::SetConfigurationSource([&]() {
                printed = ConfigurationOf(window, owner.State());
                return &printed;
            });
            window.BitBtnWithColor1->setEnabled(true);
            QObject::connect(window.BitBtnWithColor1, &QPushButton::clicked, &window, [&window] {
                const offer::PriceGrid& grid = window.Model().unitGrid;
                QVector<QStringList> detail;
                for (int r = 0; r < grid.RowCount(); ++r)
                    detail.push_back(grid.Row(r));
                RunOfferDialog(&window, grid.total, detail);
            });
            window.ShowModal();
            rotary::print::SetConfigurationSource(previous);
        };
        return menu;
    });
}

/*
 * Builds the start window and opens from it, modally, the configuration window whose contents the
 * offer drivers print. The start window's callback leads to OpenConfigurationWindow, which stores
 * the typed flows in the shared state, creates the window on that state and connects the offer for
 * as long as the window is open. The connection installs a configuration source that reads window
 * and state on each request, and puts the former source back when it ends, so nested connections
 * must end in reverse order.
 */
#include "catalogue/kit/offer/CatalogueProgram.h"

#include "catalogue/kit/offer/OfferRoad.h"
#include "framework/DM1.h"
#include "framework/dialogs/Program.h"
#include "framework/numbers/Numbers.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace catalogue {

void ReadConfiguration(const TFrm_Main& window, const CatalogueState& state, print::CatalogueConfiguration& config)
{
    config.modele = window.ModelCode();
    config.choices = window.Model().choices;
    config.unitGrid = window.Model().unitGrid;
    config.coilBoxGrid = window.Model().coilBoxGrid;
    config.codeQC = window.GetBarCode();
    config.supplyFlow = state.supplyFlow;
    config.extractFlow = state.extractFlow;
    config.Take(state);
}

OfferConnection::OfferConnection(TFrm_Main& window, CatalogueState& state, const QString& pgm,
                                 ConfigurationMaker make, OfferDialogOptions dialog)
{
    // Each request replaces printed_, so the pointer handed out holds only until the next request
    // or the end of this connection. The source captures this, window and state, and all three
    // must outlive it.
    previous_ = print::SetConfigurationSource([this, &window, &state, make = std::move(make)] {
        printed_ = make();
        ReadConfiguration(window, state, *printed_);
        return printed_.get();
    });
    window.BitBtnWithColor1->setEnabled(true);
    // The lambda keeps its own copy of the dialog options, and OfferButtonClick takes them by
    // value, so what one click changes in them does not reach the next.
    QObject::connect(window.BitBtnWithColor1, &QPushButton::clicked, &window,
                     [&window, &state, pgm, dialog] { OfferButtonClick(window, state, pgm, dialog); });
}

OfferConnection::~OfferConnection() { print::SetConfigurationSource(std::move(previous_)); }

void OpenConfigurationWindow(TFrm_Menu& owner, const CatalogueProgram& program, const QString& pgm)
{
    // Text that is no whole number counts as 0. Both flows are stored before the window is made,
    // because its maker receives this state.
    owner.State().supplyFlow = num::StrToIntDef(owner.Edit1->text(), 0);
    owner.State().extractFlow = num::StrToIntDef(owner.Edit4->text(), 0);
    const std::unique_ptr<TFrm_Main> window = program.window(*DM1, owner.State());
    // A program without its offer yet keeps the offer button disabled.
    std::optional<OfferConnection> offer;
    // The connection is declared after the window and so is destroyed before it: the source stops
    // reading the window while the window still exists.
    if (program.configuration)
        offer.emplace(*window, owner.State(), pgm, program.configuration, program.offerDialog);
    window->ShowModal();
}

std::unique_ptr<TFrm_Menu> MakeStartWindow(const CatalogueProgram& program, const QString& pgm)
{
    // The offer dialogs print the open configuration and write its CSV pair.
    if (program.driver)
        InstallImpressionsOutput(program.driver, program.csv);
    auto menu = std::make_unique<TFrm_Menu>();
    if (program.prepareStartWindow)
        program.prepareStartWindow(*menu);
    // A program without its configuration window yet: a click on a bar only
    // chooses the model.
    if (program.window)
        menu->OpenConfiguration = [program, pgm](TFrm_Menu& owner) { OpenConfigurationWindow(owner, program, pgm); };
    return menu;
}

int RunCatalogueProgram(int argc, char** argv, const ProgramProfile& profile, CatalogueProgram program)
{
    // The profile is captured by reference and must live until RunProgram has called this maker;
    // the program is moved into the closure.
    return RunProgram(argc, argv, profile, [program = std::move(program), &profile]() -> std::unique_ptr<QWidget> {
        return MakeStartWindow(program, profile.ProgramColumn());
    });
}

}  // namespace catalogue

// One catalogue program: its start window with the flow-range chart, the
// configuration window of the model chosen there with the program's rules,
// and the offer its driver prints with the CSV pair beside it. A program's
// main.cpp names its window, its configuration, its driver and its CSV
// export and calls RunCatalogueProgram.
#pragma once

#include "catalogue/kit/StartWindow.h"
#include "catalogue/kit/offer/OfferConnection.h"
#include "framework/Profile.h"
#include "printing/output/ImpressionsOutput.h"

#include <functional>
#include <memory>

namespace catalogue {

struct CatalogueProgram {
    // The configuration window on the program's rules (none: the start
    // window only chooses the model).
    std::function<std::unique_ptr<TFrm_Main>(TDM1& dm, CatalogueState& state)> window;
    // The configuration the offer prints, of the driver's own type.
    ConfigurationMaker configuration;
    OfferDriver driver;
    OfferCsvExport csv = print::OpenConfigurationCsv;
    // How its offer dialogs start.
    OfferDialogOptions offerDialog;
    // What the start window shows besides its chart (model buttons).
    std::function<void(TFrm_Menu&)> prepareStartWindow;
};

// The configuration window of the program's rules.
template <class Window>
std::unique_ptr<TFrm_Main> MakeWindow(TDM1& dm, CatalogueState& state)
{
    return std::make_unique<Window>(dm, state);
}

// Opens the configuration window of the start window's model with the
// offer connected, modally; the start window keeps its flows valid whole
// numbers.
void OpenConfigurationWindow(TFrm_Menu& owner, const CatalogueProgram& program, const QString& pgm);

// The start window of the program with its offer driver installed.
std::unique_ptr<TFrm_Menu> MakeStartWindow(const CatalogueProgram& program, const QString& pgm);

// Runs the program of `profile`.
int RunCatalogueProgram(int argc, char** argv, const ProgramProfile& profile, CatalogueProgram program);

}  // namespace catalogue

// How a catalogue program joins its configuration window to its offer
// driver: while the connection lives, the drivers print the open window's
// configuration (read when a driver asks, so that an offer printed after a
// change carries it) and the window's offer button runs the catalogue
// offer road.
#pragma once

#include "catalogue/kit/ConfigWindow.h"
#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/kit/print/CatalogueOffer.h"
#include "catalogue/kit/rules/CatalogueState.h"

#include <QString>

#include <functional>
#include <memory>

namespace catalogue {

// An empty configuration of the program's own type.
using ConfigurationMaker = std::function<std::unique_ptr<print::CatalogueConfiguration>()>;
template <class Configuration>
std::unique_ptr<print::CatalogueConfiguration> MakeConfiguration()
{
    return std::make_unique<Configuration>();
}

// Fills `config` from the open window: its model code, choices, price
// grids and freshly computed quality-control code, the start window's
// flows, then what the program's configuration takes from the state.
void ReadConfiguration(const TFrm_Main& window, const CatalogueState& state, print::CatalogueConfiguration& config);

class OfferConnection {
public:
    // `pgm` is the program key of the documentation table (the series
    // column of the profile).
    // `dialog`: how the program's offer dialogs start.
    OfferConnection(TFrm_Main& window, CatalogueState& state, const QString& pgm, ConfigurationMaker make,
                    OfferDialogOptions dialog = {});
    ~OfferConnection();
    OfferConnection(const OfferConnection&) = delete;
    OfferConnection& operator=(const OfferConnection&) = delete;

private:
    std::unique_ptr<print::CatalogueConfiguration> printed_;
    print::ConfigurationSource previous_;
};

}  // namespace catalogue

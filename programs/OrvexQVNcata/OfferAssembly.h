// How the plate catalogue program joins its configuration window to the
// offer: the configuration the offer prints is the open window's model.
#pragma once

#include "catalogue/kit/CatalogueState.h"
#include "catalogue/kit/offer/OfferConnection.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "programs/OrvexQVNcata/Profile.h"

namespace orvexqvncata {

// The configuration the offer prints: the open window's model and the fan
// type of the start window.
inline plate::print::PlateConfiguration ConfigurationOf(const plate::TFrm_Main& window,
                                                        const catalogue::CatalogueState& state)
{
    plate::print::PlateConfiguration config;
    static_cast<rotary::print::RotaryConfiguration&>(config) = rotary::print::ConfigurationOf(window, state);
    config.fanType = state.fanCode;
    return config;
}

inline catalogue::OfferConnection<plate::print::PlateConfiguration> Connect(plate::TFrm_Main& window,
                                                                             catalogue::CatalogueState& state)
{
    return {window, state, profiles::OrvexQVNcata().ProgramColumn(), plate::print::SetConfigurationSource,
            [&window, &state] { return ConfigurationOf(window, state); }};
}

}  // namespace orvexqvncata

// How the rotary catalogue program joins its configuration window to the
// offer: the configuration the offer prints is the open window's model, and
// the window's offer button runs the catalogue offer road.
#pragma once

#include "catalogue/kit/CatalogueState.h"
#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/rotary/MainWindow.h"
#include "catalogue/rotary/print/RotaryOffer.h"
#include "programs/OrvexWTcata/Profile.h"

#include <QPushButton>

namespace orvexwtcata {

// The configuration the offer prints: the open window's model.
inline rotary::print::RotaryConfiguration ConfigurationOf(const rotary::TFrm_Main& window,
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

// While it lives, the offer prints `window`'s configuration and the
// window's offer button leads to the offer dialog.
class OfferConnection {
public:
    OfferConnection(rotary::TFrm_Main& window, catalogue::CatalogueState& state)
    {
        previous_ = rotary::print::SetConfigurationSource([this, &window, &state] {
            printed_ = ConfigurationOf(window, state);
            return &printed_;
        });
        window.BitBtnWithColor1->setEnabled(true);
        QObject::connect(window.BitBtnWithColor1, &QPushButton::clicked, &window, [&window, &state] {
            catalogue::OfferButtonClick(window, state, profiles::OrvexWTcata().ProgramColumn());
        });
    }
    ~OfferConnection() { rotary::print::SetConfigurationSource(std::move(previous_)); }
    OfferConnection(const OfferConnection&) = delete;
    OfferConnection& operator=(const OfferConnection&) = delete;

private:
    rotary::print::RotaryConfiguration printed_;
    rotary::print::ConfigurationSource previous_;
};

}  // namespace orvexwtcata

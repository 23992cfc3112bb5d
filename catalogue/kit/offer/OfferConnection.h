// How a catalogue program joins its configuration window to its offer
// driver: while the connection lives, the driver prints the open window's
// configuration and the window's offer button runs the catalogue offer road.
#pragma once

#include "catalogue/kit/CatalogueState.h"
#include "catalogue/kit/ConfigWindow.h"
#include "catalogue/kit/offer/OfferRoad.h"

#include <QPushButton>

#include <functional>

namespace catalogue {

template <class Configuration>
class OfferConnection {
public:
    // Where a driver finds the configuration it prints.
    using Source = std::function<const Configuration*()>;
    // Installs a source in the driver and gives back the one it replaced.
    using Install = Source (*)(Source);
    // The configuration of the open window, built when the driver asks.
    using Read = std::function<Configuration()>;

    OfferConnection(TFrm_Main& window, CatalogueState& state, const QString& pgm, Install install, Read read)
        : install_(install)
    {
        previous_ = install_([this, read = std::move(read)] {
            printed_ = read();
            return &printed_;
        });
        window.BitBtnWithColor1->setEnabled(true);
        QObject::connect(window.BitBtnWithColor1, &QPushButton::clicked, &window,
                         [&window, &state, pgm] { OfferButtonClick(window, state, pgm); });
    }
    ~OfferConnection() { install_(std::move(previous_)); }
    OfferConnection(const OfferConnection&) = delete;
    OfferConnection& operator=(const OfferConnection&) = delete;

private:
    Install install_;
    Configuration printed_;
    Source previous_;
};

}  // namespace catalogue

// The state of one Orvex ZH or Tovira configuration as the configuration
// window keeps it and the offer reads it.
#pragma once

#include "series/zh_tovira/config/Choices.h"

#include <QString>

namespace zh {

// The configuration as the window keeps it and the offer reads it.
struct ConfigModel {
    QString modele;          // ModelCode, also the data module's ModeleCourant
    Choices choices;
    int zone = 0;            // ZoneImage0: the zone under the pointer
    PriceGrid unitGrid;      // StringGridDetail
    QString weight;          // UnitWeight, kg, one decimal
    QString codeQC;          // QCCode
    PriceGrid boxGrid;       // StringGridBA
    double offerTotal = 0;   // OfferTotal
    QString offerTotalText;  // as the offer dialog receives it
    QString supplyFlow;      // the start window's supply flow (m³/h) the window computes with
};

}  // namespace zh

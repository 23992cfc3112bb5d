// The Orvex ZH program assembled: its windows and the series' offer road
// (zh_tovira/print/OfferWiring.h).
#pragma once

#include "series/zh_tovira/print/OfferWiring.h"

namespace plafo {
class TFrm_Menu;
}

namespace zh {

// Installs the program's windows and its offer road (ConnectOffer with the
// Orvex ZH offer).
void ConnectWindows(plafo::TFrm_Menu& menu);

}  // namespace zh

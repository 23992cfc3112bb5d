// The accessory lists of an offer and its total are the framework's
// (framework/offer/Accessories.h).
#pragma once

#include "framework/offer/Accessories.h"

namespace plafo::config {

using offer::AccessoryLists;
using offer::CalculAccessoires;
using offer::OfferTotal;

}  // namespace plafo::config

// Price of one finned coil from its coil code, by the element method (bill of
// materials and labour time) or the article method, as the price settings of
// the process choose.
#pragma once

#include "CoilabServices.h"

#include <optional>
#include <string>
#include <string_view>

namespace coilab {

// ---- Settings ------------------------------------------------------------------

// Element method, qty up to ten, factors 1 and no setup or fixed cost.
PriceSettings DefaultPriceSettings();

// The process's settings, read by every price call and never written by one;
// a call works on the copy it took when it began.
PriceSettings GetPriceSettings();
void SetPriceSettings(const PriceSettings& settings);

inline constexpr int kArticleMethod = 1;

// ---- One price -----------------------------------------------------------------

struct PriceRequest {
    std::string_view code;
    int headerMaterial = 1;                  // 1 copper, 2 steel
    std::optional<std::string_view> frameType;  // frame sheet ("LZ150"); nullopt: not given
    int qty = 1;
    int year = -1;                           // element price list; (-1, -1) the newest
    int edition = -1;
};

// Negative results.
inline constexpr double kPriceRefused = -1;    // input refused, with a message
inline constexpr double kPriceNoMemory = -2;   // a buffer could not be allocated
inline constexpr double kPriceMissing = -3;    // an element, a price or a part missing, with a message

struct PriceResult {
    double value = 0;             // price of one coil, or a negative result
    std::string message;          // why a negative result was given
    std::optional<double> hours;  // labour hours of one coil (element method)
};

PriceResult PriceFailure(double code, std::string message);

// The price by the method the settings choose.
PriceResult CalculateCoilPrice(const PriceRequest& request, const PriceSettings& settings);

}  // namespace coilab

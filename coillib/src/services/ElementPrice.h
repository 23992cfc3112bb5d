// The element price method: the code is checked, turned into masses, volumes
// and counts of elements priced from the element price table, and a labour
// time is estimated; the settings' factors give the price.
#pragma once

#include "services/Price.h"

namespace coilab {

// The coil as the element method reads it from the code. Lengths in mm.
struct ElementCoil {
    int geometry = 0;
    double tubeWall = 0;
    double finThickness = 0;
    double tubesPerRow = 0;
    int rows = 0;
    double length = 0;
    double finSpacing = 0;
    char type = 'W';  // 'W' water, 'E' evaporator, 'C' condenser, 'R' reversible
    double circuits = 0;
    double utilizedTubes = 0;
};

// Checks the request in a fixed order. The coil when every rule holds, else
// nullopt with the message of the first rule that fails (the price is then
// kPriceRefused).
std::optional<ElementCoil> ValidateElementRequest(const PriceRequest& request, const PriceSettings& settings,
                                                  std::string& message);

// What the price formula needs of one coil.
struct ElementBill {
    double materialCost = 0;  // M
    double labourHours = 0;   // H
    double labourFactor = 0;  // k of element "M.O."
    double labourRate = 0;    // R of element "M.O." in the chosen price list
};

// The bill of materials and labour of a validated coil; nullopt with the key
// of the first element or price not found ("Element not found (" + key + ")").
std::optional<ElementBill> CalculatePrice(const ElementCoil& coil, const PriceRequest& request,
                                          std::string& missingKey);

// Distributors of an evaporator or reversible coil: as few of at most 30
// outlets as serve every circuit, each with as few outlets as will do.
struct Distributors {
    int count = 0;
    int outlets = 0;
};
Distributors DistributorsFor(int circuits);  // circuits >= 1

// The whole element method: validation, bill, price formula.
PriceResult CalculateElementPrice(const PriceRequest& request, const PriceSettings& settings);

}  // namespace coilab

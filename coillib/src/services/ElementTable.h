// The element price table of the element price method: every material and
// the labour as a named element with its physical data and seven prices, one
// per price list. Also the choice of header tube sizes and the numbers with
// which element keys are built.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace coilab {

inline constexpr std::size_t kPriceLists = 7;

struct ElementRow {
    std::string_view name;  // key, compared without regard to letter case
    double density;         // kg/dm3; 0 where the element is not weighed
    double diameter;        // mm; nominal inches for steel header tubes ("TUBIFE.")
    double thickness;       // mm
    double factor;          // scrap and waste allowance on the quantity
    std::array<double, kPriceLists> prices;  // per kg, per hour (labour) or per piece
};

std::span<const ElementRow> ElementTable();

enum class KeyMatch {
    Exact,   // the whole name equals the key
    Prefix,  // the name begins with the key
};

// Index of the first row matching the key (letter case ignored), or -1.
int FindElementIndex(std::string_view key, KeyMatch match);

// Price-list column 0..6 of (year, edition); (-1, -1) is the newest list.
// nullopt for any other pair.
std::optional<std::size_t> PriceListColumn(int year, int edition);

// The column of the found row, or -1 when no row matches (every stored value
// is 0 or more).
double GetElementDensity(std::string_view key, KeyMatch match);
double GetElementDiameter(std::string_view key, KeyMatch match);
double GetElementThickness(std::string_view key, KeyMatch match);
double GetElementFactor(std::string_view key, KeyMatch match);
// -1 also when the price list is unknown (the key is not looked at then).
double GetElementPrice(std::string_view key, KeyMatch match, int year, int edition);

// Header tube sizes of a coil: steel headers (headerMaterial 2) in nominal
// inches with no second size; copper headers as main and second outer
// diameter in mm (both 0 below one circuit).
struct HeaderSizes {
    double main = 0;
    double second = 0;
};
HeaderSizes ChooseHeaderSizes(int geometry, int circuits, int headerMaterial);

// Copper header diameters whose tube is stocked under another size: 67 -> 66,
// 108 -> 114; any other value unchanged.
int MapCopperHeaderSize(int diameter);

// Appends value (1 or more) with leading zeros to `width` digits: 5 -> "005".
void AppendZeroPadded(std::string& text, int value, int width);

}  // namespace coilab

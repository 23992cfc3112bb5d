// The coil code as the article price method reads it: fields, header sizes
// and connections, and the checks that refuse a code this method cannot price.
#pragma once

#include "services/Price.h"
#include "services/article/ArticleTables.h"

#include <optional>
#include <string>

namespace coilab {

// Coil type numbers.
inline constexpr int kWaterCoil = 1;
inline constexpr int kCondenserCoil = 3;
inline constexpr int kEvaporatorCoil = 4;

// Tube materials (code positions 5..6) and fin materials (11..12).
inline constexpr int kTube2A = 1;
inline constexpr int kTube4A = 2;
inline constexpr int kTubeAL = 3;
inline constexpr int kTubeCF = 4;
inline constexpr int kTubeCR = 5;
inline constexpr int kTubeCU = 6;
inline constexpr int kTubeCX = 7;
inline constexpr int kFinAL = 1;
inline constexpr int kFinAI = 2;
inline constexpr int kFinAP = 3;
inline constexpr int kFinCU = 4;
inline constexpr int kFinMS = 5;

// Piece kinds of the header connections.
inline constexpr int kCopperDistributor = 4;
inline constexpr int kSteelDistributor = 5;
inline constexpr int kCopperL = 9;
inline constexpr int kSteelL = 10;
inline constexpr int kCopperT = 18;
inline constexpr int kSteelT = 19;

struct ArticleCoilData {
    int geometry = 0;
    int tubeWall = 0;        // hundredths of a mm
    int tubeMaterial = 0;    // kTube2A .. kTubeCX
    int finThickness = 0;    // hundredths of a mm
    int finMaterial = 0;     // kFinAL .. kFinMS
    int tubesPerRow = 0;
    int rows = 0;
    int length = 0;          // finned length, mm
    int finSpacing = 0;      // tenths of a mm
    int coilType = 0;        // kWaterCoil, kCondenserCoil or kEvaporatorCoil
    int exchangerType = 0;   // the same number
    int circuits = 0;
    int utilizedTubes = 0;   // lowered to an even number by the parts lists
    int headerMaterial = 1;  // 1 copper, 2 steel
    int header1Size = 0;     // size indices (water or refrigerant table)
    int header2Size = 0;
    int header1Code = 0;     // semi-finished codes of the header tubes
    int header2Code = 0;
    double header1Diameter = 0;  // mm
    double header2Diameter = 0;
    ArticleNumber cap1Article = 0;  // end cap of a copper water header, else 0
    ArticleNumber cap2Article = 0;
    int connection1Kind = 0;
    int connection2Kind = 0;
    int connection1T = 0;  // 1 T connection, 0 L connection
    int connection2T = 0;
    int frameCode = 0;     // semi-finished code of the frame sheet
};

// Reads and checks the code, quantity, header material and frame of a
// request in a fixed order; nullopt with the message of the first check that
// fails (the price is then kPriceRefused).
std::optional<ArticleCoilData> ParseArticleCode(const PriceRequest& request, std::string& message);

// The order size over which the setup hours are spread: 500, 200, 100, 50,
// 20, 10, 5, 2 or 1, the largest not above qty.
int QuantityBand(int qty);

}  // namespace coilab

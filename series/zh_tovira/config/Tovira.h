// The Tovira program: one unit size, 1000, in six versions, on the Orvex ZH
// series' windows. This file holds its rules without widgets: the version
// table, the zones of its drawings, the drawing and price block numbers,
// the unit's price grid with its weight, and the quality-control code.
//
// A version's model code names its row of table HR, its component rows of
// singularites and the TYPEHR of tables prix and dessins. The drawing
// number selects the pictures and the unit's price block; the colour RAL
// 7016 adds 1 to it. The CO2 fan control adds a second price block of its
// own (no colour offset).
#pragma once

#include "series/zh_tovira/config/Models.h"
#include "series/zh_tovira/config/Pricing.h"

#include <QString>

#include <array>
#include <vector>

namespace zh::tovira {

struct Version {
    const char* caption;    // item caption of the version group
    const char* modelCode;  // ModelCode
    int drawing;            // drawing number (pictures and unit price block)
    int co2Block;           // price block of the CO2 kit
};
// The six versions, in the order of the version group.
const std::array<Version, 6>& Versions();
// The version row of a model code; nullptr for a code of no version.
const Version* VersionOf(const QString& modelCode);

// The colour group: item 0 RAL 9002, item 1 RAL 7016.
inline constexpr int kRal7016 = 1;
// The fan-control group: item 0 constant flow, item 1 CO2.
inline constexpr int kCo2 = 1;

// The drawing number of a model code in a colour: the version's number, + 1
// for RAL 7016; -1 (no drawing, no rows) for an unknown code.
int DrawingNumber(const QString& modelCode, int colour);
// The CO2 kit's price block of a model code; -1 for an unknown code.
int Co2Block(const QString& modelCode);

// ---- Zones -------------------------------------------------------------------

// The rectangles of a model code in test order (zones 5, 4, 3, 8, 6, 7, 9;
// the later match wins); the VXD versions have rectangles of their own.
// Every version has a drawing of the same frame, so no code is without them.
std::vector<HotSpot> HotSpots(const QString& modelCode);
// The zone at (x, y) of the unit picture, bounds inclusive; 0 outside.
int ZoneAt(const QString& modelCode, int x, int y);

// The unit's picture stands at this point of the main panel; a point of the
// panel is tested in the panel's own coordinates, so the rectangles left
// of the picture also answer there.
inline constexpr int kPictureLeft = 149;
inline constexpr int kPictureTop = 30;

// ---- Prices, weight and code -------------------------------------------------------

struct Configuration {
    QString modelCode;
    int colour = 0;      // colour group item
    int fanControl = 0;  // fan-control group item
};
// The unit grid: the version's block (in its colour), then with CO2 fan
// control the CO2 kit's block. The weight is the one of the unit block's
// last row (the CO2 rows never count), one decimal; empty without rows. A
// unit without its article has no price: its total is the unknown price.
UnitPrice Prix(const QVector<PriceRow>& rows, const Configuration& config, const PriceSettings& settings);

struct QcInput {
    bool enabled = true;       // Commun\User BarCodeQC reads 1
    QString unitArticle;       // article code of the grid's first row
    bool postElectric = true;  // post-heater group on item 1
    int language = 1;          // the program's language
    bool flowLs = false;       // FlowInLS
    int fanControl = 0;        // fan-control group item
};
// The 23-character code, or an empty text when it is switched off or the
// article code is not six characters long.
QString GetBarCode(const QcInput& in);

}  // namespace zh::tovira

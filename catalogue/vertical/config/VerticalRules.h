// The rules of the vertical unit's configuration that need no widgets: size
// bases, the unit, port and coil-box drawing numbers, which port and box
// items each size offers, the post-heating items each antifreeze leaves,
// the coil-box defaults and the quality-control code.
//
// Item meanings (the kit's Choices): antifreeze 0 none, 1 pre-heater
// 400 V, 2 pre-heater 230 V, 3 flow modulation, 4 by-pass modulation;
// postHeating 0 none, 1 water 3 rows, 2 water 4 rows, 3 electric 400 V,
// 4 electric 230 V; ports 0 none, 1 MS, 2 CT, 3 CT and MS, 4 ER; fan 0 ZA,
// 1 VMG; coil-box sides 0 none, 1 MS, 2 MS30, 3 SC, 4 ER.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"

#include <QString>

#include <array>
#include <vector>

namespace vertical {

using catalogue::Choices;
using catalogue::Opening;

// 1000 for OVQVu05 up to 6000 for OVQVu18; 0 for another code.
int SizeBase(const QString& model);
// The size text of the option list: "5", "8", "10", "12", "14", "18".
QString OptionListSize(const QString& model);
// Sizes 05, 08 and 10: round connections, every port carries ER.
bool SmallSize(const QString& model);

int UnitDrawing(const QString& model, const Choices& c);
// The port codes: AAF (port 1) 600, PAV (port 2) 610, PAF (port 4) 620,
// AAV (port 3) 630.
int PortCode(Opening port);
int PortDrawing(const QString& model, Opening port, const Choices& c);
// The coil box's own drawings, numbered from size base + 800: the centre
// by application (800 to 804), the left side 810 + item, the right side
// 820 + item; the window and the printed box page both draw these.
int CoilCentreDrawing(const QString& model, const Choices& c);
int CoilSideDrawing(const QString& model, bool leftSide, int item);

// The port item a new configuration starts with: ER on the small sizes,
// none on the others.
int DefaultPortItem(const QString& model);
// The five port items offered on the model's size.
std::array<bool, 5> PortItems(const QString& model);
// The five items of a coil-box side by size and duct connection.
std::array<bool, 5> CoilSideItems(const QString& model, int duct);
// The side item a coil box starts with when it is ticked.
int CoilSideDefault(const QString& model, int duct);

// The post-heating items left by the antifreeze item; a chosen item that
// is no longer offered moves to the other electric heater.
void AdjustPostHeating(int antifreeze, bool dusano, std::vector<bool>& postHeatingItems, int& postHeating);
// The coil-box applications (0 to 6) offered with the post-heating item;
// an application no longer offered moves to the first one that is.
void AdjustCoilApplication(int postHeating, std::vector<bool>& applications, int& application);

// The height of the top-view strip: 45 mm on the small sizes, else the
// tallest port accessory, at least 35 mm.
float PortsHeight(const QString& model, const std::array<float, 4>& portHeights);

struct BarCodeInput {
    bool enabled = true;            // Commun\User BarCodeQC is 1
    QString firstArticle;           // column 0 of the unit grid's first line
    int documentationLanguage = 0;  // INSTALLMANUALID; 0 until chosen
    bool flowLs = false;            // flows shown in l/s
};
// The unit's 23-character quality-control code; empty when disabled or
// when the first article code is not six characters.
QString GetBarCode(const Choices& c, const BarCodeInput& in);

}  // namespace vertical

// The drawing of the vertical unit seen from above, as the top-view window
// and the offer's top-view block both draw it: the frame of the unit's size
// and orientation and one layer per port showing its accessory, with the
// names of the four air connections at the corners.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"

#include <QString>

#include <array>

namespace vertical {

using catalogue::Choices;

// The size digits of the top-view drawings: "05" for sizes 05 and 08, "10"
// for 10, "12" for 12, 14 and 18; empty for another code.
QString TopViewSize(const QString& model);
// The accessory code of a port item (0 none, 1 MS, 2 CT, 3 CT and MS, 4 ER)
// by duct connection: standard NONE MS CT CTMS ER, slip clamps SC MSSC
// CTSC CTMSSC ER, frame NONE MS30 CT CTMS30 ER; empty outside the tables.
QString TopViewAccessory(int item, int duct);

// The five files in the order they are stacked: the frame (QVUMAR or
// QVUMAL by orientation, "_CADRE"), then the layers 2g (port 1, AAF), 4g
// (port 2, PAV), 4d (port 3, AAV) and 2d (port 4, PAF), which always take
// the right-hand prefix. Names end in ".wmf" (the picture loader finds the
// drawings' own format); an unknown model gives empty names.
std::array<QString, 5> TopViewFiles(const QString& model, const Choices& c);

// The translation keys of the corner names: top left (4g), top right (2d),
// bottom left (2g), bottom right (4d). A left-hand unit exchanges them.
std::array<QString, 4> TopViewCornerKeys(int orientation);

}  // namespace vertical

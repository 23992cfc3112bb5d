// Dimensions of the external coil module that the printed module pages show
// beside its drawing: the module's height and width (H x B) and the size of
// its dampers, by model key.
#pragma once

#include <QString>

namespace plafo::coil {

struct ModuleSize {
    QString height;
    QString width;

    bool operator==(const ModuleSize&) const = default;
};

// "320" x "500" for the 300T, 400T, 450 and 600 families, "400" x "700" for
// the 800 YK and "400" x "900" for the 1000 YK models; empty texts for any
// other key.
ModuleSize ModuleHB(const QString& modelKey);

// "0" x "0" for the 300T, 400T, 450 and 600 families, "465" x "465" for the
// 800 YK and "365" x "825" (height x width) for the 1000 YK models; empty
// texts for any other key.
ModuleSize DamperSize(const QString& modelKey);

}  // namespace plafo::coil

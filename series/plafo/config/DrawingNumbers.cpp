#include "series/plafo/config/DrawingNumbers.h"

#include "series/plafo/config/ModelKeys.h"

namespace plafo::config {

int HeatingVariant(const QString& key, bool preElectric, bool postElectric)
{
    if (!IsTModel(key))
        return 10;
    return 10 + (preElectric ? 2 : 0) + (postElectric ? 4 : 0);
}

int BaseDrawingNumber(const QString& key, bool preElectric, bool postElectric, bool passiveHouse)
{
    if (!IsTModel(key))
        return 10;
    if (passiveHouse)
        return postElectric ? 17 : 13;
    return HeatingVariant(key, preElectric, postElectric);
}

int ApplicationDrawingNumber(int application)
{
    switch (application) {
    case 0: return 100;
    case 1: return 101;
    case 2: return 102;
    case 3:
    case 4: return 103;
    default: return kNoDrawing;
    }
}

int ConnectionDrawingNumber(int item)
{
    switch (item) {
    case 1: return 105;
    case 2: return 106;
    default: return kNoDrawing;
    }
}

int ConnectionPriceNumber(const QString& key, int item)
{
    return HasModuleConnections(key) ? ConnectionDrawingNumber(item) : kNoDrawing;
}

int ModuleMountingDrawingNumber(int item) { return item == 1 ? 111 : kNoDrawing; }

int ValveKitDrawingNumber(const QString& key, int valveKit, int application)
{
    if (valveKit == 2)
        return 100001;
    if (valveKit != 1)
        return kNoDrawing;
    const int base = ValveKitBase(key);
    if (base == 0)
        return kNoDrawing;
    switch (application) {
    case 0: return base + 1;
    case 1: return base + 4;
    case 2: return base + 3;
    default: return base;
    }
}

}  // namespace plafo::config

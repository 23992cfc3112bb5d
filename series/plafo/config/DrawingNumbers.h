// Drawing numbers: the numbers that key the zone pictures of table `dessins`
// and, per option group, the article rows of table `prix`. -1 stands for
// "no article" (and no picture).
#pragma once

#include "framework/offer/PriceGrid.h"

#include <QString>

namespace plafo::config {

inline constexpr int kNoDrawing = offer::kNoDrawing;

// Heating variant of the zone pictures: 10, and for the T models 10 + 2 with
// electric pre-heating + 4 with electric post-heating.
int HeatingVariant(const QString& key, bool preElectric, bool postElectric);

// Base drawing number of the unit's price rows: for the T models the
// heating variant, with the passive-house package 13 or 17 (the package
// comes with electric pre-heating); 10 for every other key.
int BaseDrawingNumber(const QString& key, bool preElectric, bool postElectric, bool passiveHouse);

// Option groups of the unit grid.
inline constexpr int kFanControlKit = 80;  // constant-flow kit, keys without "YK"
inline constexpr int kMetalCasing = 20;    // metal casing of the T models

// The external coil module.
int ApplicationDrawingNumber(int application);  // items 0..4: 100, 101, 102, 103, 103
// Picture of a connection item (0..2): -1, 105, 106.
int ConnectionDrawingNumber(int item);
// Price rows of a connection item: as the picture for the keys with module
// connections (800 and 1000 YK), -1 for every other key.
int ConnectionPriceNumber(const QString& key, int item);
int ModuleMountingDrawingNumber(int item);  // indoor -1, outdoor 111
// Valve kit: item 0 none, item 2 the kit 100001, item 1 the model's base
// (ValveKitBase) plus the application's offset (item 0 +1, 1 +4, 2 +3,
// 3 and 4 +0).
int ValveKitDrawingNumber(const QString& key, int valveKit, int application);

}  // namespace plafo::config

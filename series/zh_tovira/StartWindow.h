// The start window of the Orvex ZH program: the Plafo series' start window
// with the six Orvex ZH sizes. Hovering a size rates the exchanger of its
// left-hand key; a click on a size with a result opens the configuration
// window of that key.
#pragma once

#include "series/plafo/StartWindow.h"

#include <memory>

namespace zh {

// The six model buttons ("txt0643", a line break and " <size> YK"); the
// 1300 is hidden for the distributor icon "QUARSEL.ICO".
const plafo::StartModels& StartModels();

// The program's main form: a new start window, the remembered choices of an
// earlier run forgotten.
std::unique_ptr<plafo::TFrm_Menu> MakeStartWindow();

// What the series' programs open from their start window besides the
// configuration window: the translation editor and the Plafo series' fan
// windows, with their own sound grids, test room and noise-rating curves
// (the Tovira program's fan window). The Orvex ZH program then puts its
// own window, with the unit's sound, in place of the tabulated-fan one
// (InstallZhFanWindow).
void InstallProgramWindows(plafo::TFrm_Menu& menu);

}  // namespace zh

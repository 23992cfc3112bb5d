// The Plafo program's windows connected to each other: what the start
// window, the configuration window and the fan windows open.
#pragma once

namespace plafo {

class TFrm_Menu;

// Installs the configuration window's and the fan windows' hooks and the
// start window's (configuration window, translation editor).
void ConnectWindows(TFrm_Menu& menu);

}  // namespace plafo

// The Plafo program assembled: what the start window, the configuration
// window and the fan windows open, and the offer printing the offer dialogs
// print with.
#pragma once

namespace plafo {

class TFrm_Menu;

// Installs the start window's hooks (configuration window, translation
// editor), the configuration window's and the fan windows' hooks, and the
// offer printing (driver and CSV export) of the offer dialogs.
void ConnectWindows(TFrm_Menu& menu);

}  // namespace plafo

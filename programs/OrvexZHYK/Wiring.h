// The Orvex ZH program assembled, and the offer road the Tovira program
// shares with it: from the configuration window's offer button to the offer
// dialogs and the series' offer printing.
#pragma once

namespace plafo {
class TFrm_Menu;
}

namespace zh {

// Installs the program's windows and its offer road (ConnectOffer with the
// Orvex ZH offer).
void ConnectWindows(plafo::TFrm_Menu& menu);

// The offer button's offer dialog (the CRM dialog when linked to the
// customer database, else the plain one) with the open configuration as
// what it prints, and the offer printing (driver and CSV export) of the
// offer dialogs: the Orvex ZH offer, or with `tovira` the Tovira offer,
// whose CRM dialog archives every document (its archive box is hidden).
void ConnectOffer(bool tovira = false);

}  // namespace zh

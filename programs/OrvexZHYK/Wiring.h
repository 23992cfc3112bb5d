// The Orvex ZH program assembled: its start window's windows and the offer
// road from the configuration window's offer button to the offer dialogs
// and the Orvex ZH offer printing.
#pragma once

namespace plafo {
class TFrm_Menu;
}

namespace zh {

// Installs the program's windows, the offer button's offer dialog (the CRM
// dialog when linked to the customer database, else the plain one) with
// the open configuration as what it prints, and the offer printing (driver
// and CSV export) of the offer dialogs.
void ConnectWindows(plafo::TFrm_Menu& menu);

}  // namespace zh

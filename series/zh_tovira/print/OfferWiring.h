// The offer road the Orvex ZH and Tovira programs share: from the
// configuration window's offer button to the offer dialogs and the series'
// offer printing.
#pragma once

namespace zh {

// The offer button's offer dialog (the CRM dialog when linked to the
// customer database, else the plain one) with the open configuration as
// what it prints, and the offer printing (driver and CSV export) of the
// offer dialogs: the Orvex ZH offer, or with `tovira` the Tovira offer,
// whose CRM dialog archives every document (its archive box is hidden).
void ConnectOffer(bool tovira = false);

}  // namespace zh

// The dealer box of a start window (ShowDealerInfo).
#pragma once

class QPlainTextEdit;

namespace unitwindows {

// Fills `memo` with the dealer lines of Commun\Dealer (units::DealerLines),
// centred, sizes it to the widest line plus 10 and shows it; hides it when
// the box is off.
void ShowDealerInfo(QPlainTextEdit* memo);

}  // namespace unitwindows

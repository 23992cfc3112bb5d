// The dealer box of a start window (ShowDealerInfo).
#pragma once

class QPlainTextEdit;
class QWidget;

namespace unitwindows {

// Fills `memo` with the dealer lines of Commun\Dealer (units::DealerLines),
// centred, sizes it to the widest line plus 10 and shows it; hides it when
// the box is off.
void ShowDealerInfo(QPlainTextEdit* memo);
// Moves the sized dealer box to the right of `panel`: its right edge 15
// pixels inside the panel's, at the same height.
void PlaceDealerBoxAtRight(QPlainTextEdit* memo, const QWidget& panel);

}  // namespace unitwindows

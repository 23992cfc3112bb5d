// Editable drop-down lists that cost at their start no more than they show.
#pragma once

class QComboBox;

namespace controls {

// Makes `combo` editable, looking and behaving as QComboBox::setEditable(true)
// makes it: a frameless line edit in the list's field, the list's items
// completed inline as the user types (whatever their case), the drop-down
// list of the editable kind. The parts nothing shows until the user turns
// to the list are made then: the drop-down list when it first opens, the
// completer when the list first takes the focus or a key. A window of
// many editable lists thus starts without a completer and a hidden pop-up
// window for each. For a list that is not editable yet.
void MakeEditable(QComboBox& combo);

}  // namespace controls

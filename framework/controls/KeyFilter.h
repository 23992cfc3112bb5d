// Key filters for edits: only the characters a field takes can be typed.
//
// Typed characters outside `allowed` are swallowed. Keys that type no
// printable character pass: backspace, tab, return, the arrows, delete and
// the clipboard shortcuts, so editing and the dialog keys keep working.
// A pasted text is not filtered; the field's handler checks what it reads.
#pragma once

#include <QChar>
#include <QFlags>

class QLineEdit;

namespace controls {

enum class Allow {
    Digits = 0x1,        // 0 to 9
    Minus = 0x2,         // '-'
    DecimalComma = 0x4,  // the program's decimal separator ','
};
Q_DECLARE_FLAGS(Allowed, Allow)

// Installs (or replaces) the edit's filter.
void AcceptOnly(QLineEdit* edit, Allowed allowed);

// Whether typing `c` passes a filter of `allowed`.
bool KeyAccepted(QChar c, Allowed allowed);

}  // namespace controls

Q_DECLARE_OPERATORS_FOR_FLAGS(controls::Allowed)

// Key filters for edits: only the characters a field takes can be typed.
//
// Typed characters outside `allowed` are swallowed. Keys that type no
// printable character pass: backspace, tab, return, the arrows, delete and
// the clipboard shortcuts, so editing and the dialog keys keep working.
// A pasted text is not filtered; the field's handler checks what it reads.
//
// Nothing that changes a value's magnitude or sign is dropped silently:
// - in a field that takes decimals, the decimal-point key (the '.' of the
//   main keyboard and of the keypad) enters the program's decimal separator
//   ',': 0.86 typed gives 0,86;
// - in a field that does not take decimals (or no minus sign), a typed
//   decimal separator or point (or minus sign) is refused with a hint on the
//   field saying what it takes, instead of being swallowed without a word.
#pragma once

#include <QChar>
#include <QFlags>
#include <QString>

#include <functional>

class QLineEdit;

namespace controls {

enum class Allow {
    Digits = 0x1,        // 0 to 9
    Minus = 0x2,         // '-'
    DecimalComma = 0x4,  // the program's decimal separator ',' (the '.' key enters it)
};
Q_DECLARE_FLAGS(Allowed, Allow)

// Installs (or replaces) the edit's filter.
void AcceptOnly(QLineEdit* edit, Allowed allowed);

// The same filter, where every printable key the field cannot take (a
// letter as well as a sign or separator) is refused with a beep and the
// hint `hint` makes of the refused character. The number fields' rule
// (NumberField.h) installs it with a hint that names what the field takes.
// There a refused minus sign or decimal separator, or a refused character
// typed after a digit, also refuses the keys after it (with the hint) until
// an editing key, a click in the field or the focus coming back: typing on
// past the hint never makes 1.5 into 15 or -5 into 5.
using RefusedKeyHint = std::function<QString(QChar refused)>;
void AcceptOnly(QLineEdit* edit, Allowed allowed, RefusedKeyHint hint);

// Tells a refused key: a beep and `hint` shown under the field. For edits
// with a key filter of their own.
void TellRefusedKey(QLineEdit* edit, const QString& hint);

// Refuses `c`, typed into `edit`, as the edit's filter (AcceptOnly with a
// hint) refuses a key it cannot take: the beep, the filter's hint, and the
// keys typed on past it are refused too. For an edit's own check on top of
// its filter (a second decimal separator): "2,5,3" stays 2,5, never 2,53.
// Without such a filter on `edit`, nothing happens.
void RefuseTypedKey(QLineEdit* edit, QChar c);

// Whether the edit's filter refused a typed key since its text last
// changed: the text is not what the user typed ("1,5" typed into a field of
// whole numbers stands as "1"), so the number fields' rule refuses it with
// its message rather than take it in silence.
bool KeyRefusedSinceChange(const QLineEdit* edit);

// Whether typing `c` passes a filter of `allowed` as it is typed.
bool KeyAccepted(QChar c, Allowed allowed);

// What typing `c` into a field of `allowed` does.
enum class KeyEffect {
    Type,              // the character is typed
    TypeSeparator,     // the decimal separator is typed in its place
    RefuseWithHint,    // refused, with a hint saying what the field takes
    Refuse,            // refused (a letter or sign that means nothing here)
};
KeyEffect EffectOfKey(QChar c, Allowed allowed);

// The hints of refused keys, in the user's language (the programs install
// their translated texts; without them English texts are shown).
// The last three belong to the number fields' rule: any other refused key,
// and the range (%1, %2) a field takes, without or with "empty for none".
enum class RefusalHint { WholeNumbersOnly, PositiveNumbersOnly, NumbersOnly, Range, RangeOrEmpty };
using RefusalHintText = std::function<QString(RefusalHint hint)>;
RefusalHintText SetRefusalHintText(RefusalHintText text);
QString RefusalHintFor(RefusalHint hint);

}  // namespace controls

Q_DECLARE_OPERATORS_FOR_FLAGS(controls::Allowed)

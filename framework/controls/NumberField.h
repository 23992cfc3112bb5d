// The rule of every number field: what the user types is taken as typed or
// refused with a word, never changed in silence.
//
// - A key the field cannot take (a letter, a decimal separator in a field of
//   whole numbers, a minus sign in a field without sign) is refused with a
//   beep and a hint at the field, in the user's language, saying what the
//   field takes: "Only whole numbers can be entered here. Values from 1 to
//   9999." The decimal-point key enters the decimal comma where decimals are
//   taken (KeyFilter.h).
// - A text that is no number, or a number outside the field's range (pasted,
//   or typed to its end), is refused when the user leaves the field (Tab, a
//   click elsewhere) or confirms (Return in the field, a window's confirming
//   button through ConfirmFields): a message names the field and its range,
//   the field takes the focus with its text selected, and FieldValue gives no
//   value, so a handler stores, prices and prints nothing until it is right.
// - A text a refused key left short ("1,5" typed into a field of whole
//   numbers stands as "1", "-3" in a field without sign as nothing) is no
//   value either: it is refused with the message, until the user edits it.
// - An emptied field is no number, but in a field whose empty text means
//   "none" (a quantity: no piece), where it is the value 0. A field whose
//   value is still to come (emptyPending) lets an empty text pass, without
//   a value.
// Texts are read through numbers (decimal comma), never the process locale.
#pragma once

#include <QPersistentModelIndex>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace controls {

// What a field takes.
struct NumberRule {
    double low = 0;
    double high = 0;
    bool decimals = false;     // a decimal comma
    bool emptyIsNone = false;  // an empty text is "none", the value 0
    bool pieces = false;       // a count of pieces (its message says so)
    // An empty text is no value, yet the field does not refuse it: the value
    // is still to come (the user is typing it, or has not yet), and the
    // window that needs it asks for it. The hint and the message do not
    // offer the empty field.
    bool emptyPending = false;
    // A key the field cannot take is typed all the same, with its hint: the
    // text stands as the user typed it ("-5", "1.5", "12abc") and is refused
    // with the message when the user leaves or confirms, as a pasted text
    // is. Nothing typed is lost and nothing is changed.
    bool keepsTyped = false;
};

// Whole numbers low..high (a minus sign when low < 0).
NumberRule WholeNumbers(int low, int high);
// Numbers with a decimal comma, low..high.
NumberRule DecimalNumbers(double low, double high);
// A quantity of pieces: 1..high, or empty for none.
NumberRule Quantity(int high);
// The same rule, whose refused keys stand as typed (keepsTyped).
NumberRule KeepingTyped(NumberRule rule);
// A whole number 1..high that a window needs (a duty flow, a pressure): the
// field lets an empty text stand while the user types (emptyPending), and
// the window asks for it where it needs it.
NumberRule NeededWholeNumber(double high);

// The field's name in its messages, read when a message is made (so it
// follows a change of language).
using FieldName = std::function<QString()>;
// A caption's text as a field's name: without its hot-key marker and its
// closing colon ("&Quantité :" names "Quantité").
QString CaptionName(const QString& caption);
// The name a label shows.
FieldName NameOf(const QLabel* caption);

// Installs (or replaces) the rule on `edit`.
void NumberField(QLineEdit* edit, const NumberRule& rule, FieldName name);
void NumberField(QLineEdit* edit, const NumberRule& rule, const QLabel* caption);
// The rule on a grid's cell editor whose delegate checks the text when the
// grid stores it: the keys and Return as above, no check of its own on
// leaving (the grid's commit tells a refused text once).
void NumberEditor(QLineEdit* edit, const NumberRule& rule, FieldName name);
// The rule installed on `edit`, if any; a field whose range depends on a
// choice (a flow limit in l/s or m³/h) changes it here.
std::optional<NumberRule> RuleOf(const QLineEdit* edit);
void SetRule(QLineEdit* edit, const NumberRule& rule);

// How a text fares under a rule.
enum class FieldState { Valid, NotANumber, OutOfRange };
FieldState CheckNumber(const QString& text, const NumberRule& rule);
// The value of `text` under `rule`, none when refused (an empty "none" is 0).
std::optional<double> NumberValue(const QString& text, const NumberRule& rule);
// The value of a ruled field; a field without a rule gives the number its
// text holds, if any.
std::optional<double> FieldValue(const QLineEdit* edit);
// The hint of a refused key and the message of a refused text.
QString KeyHint(const NumberRule& rule, QChar refused);
QString RefusalMessage(const QString& name, const NumberRule& rule);
// The message of a ruled field's refused text, with its name and range;
// empty for a field without a rule.
QString RefusalMessageOf(const QLineEdit* edit);

// Confirming: a ruled field whose text is refused gets its message, takes
// the focus and makes the answer false. A field without a rule, or a hidden
// or disabled one, passes, as does an empty field whose value is still to
// come (FieldValue gives none: the caller asks for it). ConfirmFields looks at every ruled field of
// `window` (and every grid editor of the rule with a refused text), stops at
// the first refused one, and returns true when all are right.
bool ConfirmField(QLineEdit* edit);
bool ConfirmFields(QWidget* window);

// The messages of the rule, in the user's language (the programs install
// their translated texts; without them English texts are shown): %1 the
// field's name, %2 and %3 its range.
// WholeNumberOrEmpty is the message of a whole number whose empty text means
// none but which counts no pieces (a flow, a pressure); NumberOrEmpty that
// of a number with decimals that may be left empty (a price, a discount).
enum class FieldMessage { Number, WholeNumber, Quantity, WholeNumberOrEmpty, NumberOrEmpty };
using FieldMessageText = std::function<QString(FieldMessage message)>;
FieldMessageText SetFieldMessageText(FieldMessageText text);
QString FieldMessageFor(FieldMessage message);

// The eventFilter of a grid delegate whose cell editors are ruled fields
// (NumberEditor): Return or Tab on a refused text tells it and keeps the
// editor open; the focus a message takes while it is shown is no leaving of
// the cell, so the delegate does not store the text nor close the editor
// under it. Any other event goes to `delegate` (the delegate's base filter).
bool FilterEditorEvent(QObject* editor, QEvent* event, const std::function<bool()>& delegate);

// The rule in a grid: the editor of a cell is a ruled field. Return or Tab on
// a refused text tells it and keeps the editor open; a refused text that the
// view would store (the focus left the cell) is not stored: the cell keeps
// its value, the message is told and the cell is edited again with the text.
class NumberDelegate : public QStyledItemDelegate {
public:
    NumberDelegate(NumberRule rule, FieldName name, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Tells a refused text not told yet; false when there was one.
    bool TellRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberRule rule_;
    FieldName name_;
    mutable QPersistentModelIndex refusedIndex_;
    mutable QString refusedText_;
};

}  // namespace controls

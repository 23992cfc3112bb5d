#include "framework/controls/NumberField.h"

#include "framework/controls/KeyFilter.h"
#include "framework/controls/MessageDlg.h"
#include "framework/numbers/Numbers.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

namespace controls {

namespace {

FieldMessageText& messageText()
{
    static FieldMessageText text;
    return text;
}

// One message at a time: while it is shown, the focus it takes from a field
// is no leaving of that field.
bool& telling()
{
    static bool shown = false;
    return shown;
}

void Tell(QWidget* owner, const QString& message)
{
    if (telling())
        return;
    telling() = true;
    ShowMessage(owner, message);
    telling() = false;
}

void TakeFocus(QLineEdit* edit)
{
    // The message box took the window's activation; where no window manager
    // gives it back, the keys the user types next would reach no field.
    if (QWidget* window = edit->window(); window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

bool IsReturn(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsTab(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Leaving the field by the user's hand, not by a message or a menu taking
// the focus for a moment.
bool IsLeaving(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

QString Bound(double value, bool decimals)
{
    // Large whole bounds are read more easily in groups of three digits,
    // set apart by a no-break space: a point or a comma would read as the
    // decimal separator in one language or another ("100.000.000.000").
    if (std::abs(value) >= 100000 && value == std::floor(value)) {
        QString digits = num::IntToStr(num::Round(std::abs(value)));
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QChar(0x00A0));
        return value < 0 ? u'-' + digits : digits;
    }
    return decimals ? num::FloatToStr(value) : num::IntToStr(num::Round(value));
}

Allowed AllowedBy(const NumberRule& rule)
{
    Allowed allowed = Allow::Digits;
    if (rule.low < 0)
        allowed |= Allow::Minus;
    if (rule.decimals)
        allowed |= Allow::DecimalComma;
    return allowed;
}

class RuleFilter : public QObject {
public:
    RuleFilter(QLineEdit* edit, NumberRule rule, FieldName name)
        : QObject(edit), edit_(edit), rule_(rule), name_(std::move(name))
    {
    }

    const NumberRule& Rule() const { return rule_; }
    void SetRule(const NumberRule& rule, FieldName name)
    {
        rule_ = rule;
        if (name)
            name_ = std::move(name);
    }
    void SetCheckOnLeave(bool check) { checkOnLeave_ = check; }
    QString Name() const { return name_ ? name_() : QString(); }
    // A text left short by a refused key ("1,5" typed as "1") is refused too.
    bool Refused() const
    {
        if (KeyRefusedSinceChange(edit_))
            return true;
        if (rule_.emptyPending && edit_->text().trimmed().isEmpty())
            return false;  // no value yet: asked for where it is needed
        return CheckNumber(edit_->text(), rule_) != FieldState::Valid;
    }

    // The message of a refused text, the focus back in the field.
    bool TellIfRefused()
    {
        pending_ = false;
        if (!Refused())
            return false;
        // The field (and this filter with it) may be gone once the message
        // is closed, when its window was closed under it.
        const QPointer<QLineEdit> edit(edit_);
        Tell(edit_->window(), RefusalMessage(Name(), rule_));
        if (edit)
            TakeFocus(edit);
        return true;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (rule_.keepsTyped && TypeRefusedKey(event))
            return true;
        if (IsReturn(event))
            return TellIfRefused();  // the refused Return confirms nothing
        if (checkOnLeave_ && !telling() && IsLeaving(event) && Refused()) {
            // Told once the focus has moved, so the click that left the
            // field ends before the message opens.
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                if (pending_ && edit_->isVisible())
                    TellIfRefused();
                pending_ = false;
            });
        }
        return false;
    }

private:
    // A printable key the field's key filter would refuse is typed here as
    // it stands, with the key's hint; the text is then refused as a whole.
    bool TypeRefusedKey(const QEvent* event)
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        QString text = key->text();
        // The keypad's decimal key types '.' or ',' by keyboard layout.
        if ((key->modifiers() & Qt::KeypadModifier) && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma))
            text = QStringLiteral(".");
        if (text.size() != 1 || !text.front().isPrint())
            return false;  // editing keys and shortcuts go to the filter
        const KeyEffect effect = EffectOfKey(text.front(), AllowedBy(rule_));
        if (effect != KeyEffect::RefuseWithHint && effect != KeyEffect::Refuse)
            return false;
        edit_->insert(text);
        TellRefusedKey(edit_, KeyHint(rule_, text.front()));
        return true;
    }

    QLineEdit* edit_;
    NumberRule rule_;
    FieldName name_;
    bool checkOnLeave_ = true;
    bool pending_ = false;
};

RuleFilter* FilterOf(const QLineEdit* edit)
{
    if (!edit)
        return nullptr;
    for (QObject* child : edit->children())
        if (auto* filter = dynamic_cast<RuleFilter*>(child))
            return filter;
    return nullptr;
}

// Only a plain number is taken: an optional minus sign, digits and at most
// one decimal comma; no exponent, no thousands point, no decimal point. What
// is taken is what a document prints.
bool PlainNumber(const QString& text, bool decimals)
{
    int digits = 0;
    bool comma = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'-' && i == 0)
            continue;
        else if (c == num::DecimalSeparator && decimals && !comma)
            comma = true;
        else
            return false;
    }
    return digits > 0;
}

}  // namespace

NumberRule WholeNumbers(int low, int high) { return NumberRule{double(low), double(high), false, false}; }
NumberRule DecimalNumbers(double low, double high) { return NumberRule{low, high, true, false}; }
NumberRule Quantity(int high) { return NumberRule{1, double(high), false, true, true}; }
NumberRule NeededWholeNumber(double high) { return NumberRule{.low = 1, .high = high, .emptyPending = true}; }

NumberRule KeepingTyped(NumberRule rule)
{
    rule.keepsTyped = true;
    return rule;
}

QString CaptionName(const QString& caption)
{
    QString name = caption;
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    name = name.trimmed();
    while (name.endsWith(u':'))
        name = name.chopped(1).trimmed();
    return name;
}

FieldName NameOf(const QLabel* caption)
{
    QPointer<const QLabel> label(caption);
    return [label] { return label ? CaptionName(label->text()) : QString(); };
}

void NumberField(QLineEdit* edit, const NumberRule& rule, FieldName name)
{
    if (!edit)
        return;
    AcceptOnly(edit, AllowedBy(rule), [edit](QChar refused) {
        const std::optional<NumberRule> current = RuleOf(edit);
        return current ? KeyHint(*current, refused) : QString();
    });
    if (RuleFilter* filter = FilterOf(edit)) {
        filter->SetRule(rule, std::move(name));
        return;
    }
    edit->installEventFilter(new RuleFilter(edit, rule, std::move(name)));
}

void NumberField(QLineEdit* edit, const NumberRule& rule, const QLabel* caption)
{
    NumberField(edit, rule, NameOf(caption));
}

void NumberEditor(QLineEdit* edit, const NumberRule& rule, FieldName name)
{
    NumberField(edit, rule, std::move(name));
    if (RuleFilter* filter = FilterOf(edit))
        filter->SetCheckOnLeave(false);
}

std::optional<NumberRule> RuleOf(const QLineEdit* edit)
{
    if (const RuleFilter* filter = FilterOf(edit))
        return filter->Rule();
    return std::nullopt;
}

void SetRule(QLineEdit* edit, const NumberRule& rule)
{
    if (FilterOf(edit))
        NumberField(edit, rule, FieldName());
}

FieldState CheckNumber(const QString& text, const NumberRule& rule)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return rule.emptyIsNone ? FieldState::Valid : FieldState::NotANumber;
    if (!PlainNumber(t, rule.decimals))
        return FieldState::NotANumber;
    const std::optional<double> value = num::TryStrToFloat(t);
    if (!value)
        return FieldState::NotANumber;
    if (*value < rule.low || *value > rule.high)
        return FieldState::OutOfRange;
    return FieldState::Valid;
}

std::optional<double> NumberValue(const QString& text, const NumberRule& rule)
{
    if (CheckNumber(text, rule) != FieldState::Valid)
        return std::nullopt;
    if (text.trimmed().isEmpty())
        return 0.0;
    return num::TryStrToFloat(text.trimmed());
}

std::optional<double> FieldValue(const QLineEdit* edit)
{
    if (!edit)
        return std::nullopt;
    if (const std::optional<NumberRule> rule = RuleOf(edit)) {
        if (KeyRefusedSinceChange(edit))
            return std::nullopt;  // not the text the user typed
        return NumberValue(edit->text(), *rule);
    }
    return num::TryStrToFloat(edit->text().trimmed());
}

QString KeyHint(const NumberRule& rule, QChar refused)
{
    RefusalHint what = rule.decimals ? RefusalHint::NumbersOnly : RefusalHint::WholeNumbersOnly;
    if (refused == u'-' && rule.low >= 0)
        what = RefusalHint::PositiveNumbersOnly;
    const QString range = RefusalHintFor(rule.emptyIsNone ? RefusalHint::RangeOrEmpty : RefusalHint::Range)
                              .arg(Bound(rule.low, rule.decimals), Bound(rule.high, rule.decimals));
    return RefusalHintFor(what) + u' ' + range;
}

QString RefusalMessage(const QString& name, const NumberRule& rule)
{
    const FieldMessage kind = rule.decimals       ? (rule.emptyIsNone ? FieldMessage::NumberOrEmpty : FieldMessage::Number)
                              : !rule.emptyIsNone ? FieldMessage::WholeNumber
                              : rule.pieces       ? FieldMessage::Quantity
                                                  : FieldMessage::WholeNumberOrEmpty;
    return FieldMessageFor(kind).arg(name, Bound(rule.low, rule.decimals), Bound(rule.high, rule.decimals));
}

QString RefusalMessageOf(const QLineEdit* edit)
{
    const RuleFilter* filter = FilterOf(edit);
    return filter ? RefusalMessage(filter->Name(), filter->Rule()) : QString();
}

bool ConfirmField(QLineEdit* edit)
{
    RuleFilter* filter = FilterOf(edit);
    if (!filter || !edit->isEnabled() || !edit->isVisibleTo(edit->window()))
        return true;
    return !filter->TellIfRefused();
}

bool ConfirmFields(QWidget* window)
{
    if (!window)
        return true;
    // The delegate has no meta-object of its own: found by its C++ type.
    for (QStyledItemDelegate* child : window->findChildren<QStyledItemDelegate*>())
        if (auto* delegate = dynamic_cast<NumberDelegate*>(child); delegate && !delegate->TellRefused())
            return false;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (!ConfirmField(edit))
            return false;
    return true;
}

FieldMessageText SetFieldMessageText(FieldMessageText text)
{
    return std::exchange(messageText(), std::move(text));
}

QString FieldMessageFor(FieldMessage message)
{
    if (const FieldMessageText& text = messageText()) {
        const QString translated = text(message);
        if (!translated.isEmpty())
            return translated;
    }
    switch (message) {
    case FieldMessage::Number: return QStringLiteral("%1: please enter a number from %2 to %3.");
    case FieldMessage::WholeNumber: return QStringLiteral("%1: please enter a whole number from %2 to %3.");
    case FieldMessage::Quantity:
        return QStringLiteral("%1: please enter a whole number from %2 to %3, or leave it empty for none.");
    case FieldMessage::WholeNumberOrEmpty:
        return QStringLiteral("%1: please enter a whole number from %2 to %3, or leave it empty.");
    case FieldMessage::NumberOrEmpty:
        return QStringLiteral("%1: please enter a number from %2 to %3, or leave it empty.");
    }
    return QString();
}

// ---- Grids ---------------------------------------------------------------------------

NumberDelegate::NumberDelegate(NumberRule rule, FieldName name, QObject* parent)
    : QStyledItemDelegate(parent), rule_(rule), name_(std::move(name))
{
}

QWidget* NumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    // Leaving the cell stores its text through setModelData, which refuses.
    NumberEditor(edit, rule_, name_);
    return edit;
}

void NumberDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || (CheckNumber(edit->text(), rule_) == FieldState::Valid && !KeyRefusedSinceChange(edit))) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Not stored: the cell keeps its value until the text is right.
    refusedIndex_ = index;
    refusedText_ = edit->text();
    auto* self = const_cast<NumberDelegate*>(this);
    QTimer::singleShot(0, self, [self] {
        // A grid that closed with its window was cancelled: nothing to tell.
        const auto* view = qobject_cast<QAbstractItemView*>(self->parent());
        if (view && view->isVisible())
            self->TellRefused();
        else
            self->refusedIndex_ = QPersistentModelIndex();
    });
}

bool NumberDelegate::TellRefused()
{
    if (!refusedIndex_.isValid())
        return true;
    const QModelIndex index = refusedIndex_;
    const QString text = refusedText_;
    refusedIndex_ = QPersistentModelIndex();
    refusedText_.clear();
    auto* view = qobject_cast<QAbstractItemView*>(parent());
    Tell(view ? view->window() : nullptr, RefusalMessage(name_ ? name_() : QString(), rule_));
    if (view) {
        view->setCurrentIndex(index);
        view->edit(index);
        if (auto* edit = qobject_cast<QLineEdit*>(view->indexWidget(index))) {
            edit->setText(text);
            TakeFocus(edit);
        }
    }
    return false;
}

bool NumberDelegate::eventFilter(QObject* watched, QEvent* event)
{
    return FilterEditorEvent(watched, event, [&] { return QStyledItemDelegate::eventFilter(watched, event); });
}

bool FilterEditorEvent(QObject* editor, QEvent* event, const std::function<bool()>& delegate)
{
    RuleFilter* filter = FilterOf(qobject_cast<QLineEdit*>(editor));
    if (!filter)
        return delegate();
    // A message takes the focus while it is shown: the view would store the
    // text and close (and delete) the editor under the message.
    if (event->type() == QEvent::FocusOut && telling())
        return false;
    if ((IsReturn(event) || IsTab(event)) && filter->TellIfRefused())
        return true;
    return delegate();
}

}  // namespace controls

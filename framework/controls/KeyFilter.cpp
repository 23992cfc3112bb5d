#include "framework/controls/KeyFilter.h"

#include "framework/controls/Hints.h"
#include "framework/numbers/Numbers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace controls {

namespace {

RefusalHintText& hintText()
{
    static RefusalHintText text;
    return text;
}

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* edit, Allowed allowed) : QObject(edit), edit_(edit), allowed_(allowed)
    {
        // A refused key stands against the text until the text changes.
        connect(edit, &QLineEdit::textChanged, this, [this] { refusedSinceChange_ = false; });
    }
    bool RefusedSinceChange() const { return refusedSinceChange_; }
    void SetAllowed(Allowed allowed, RefusedKeyHint hint)
    {
        allowed_ = allowed;
        hint_ = std::move(hint);
    }

    void RefuseKey(QChar c)
    {
        if (!hint_)
            return;
        Block(c);
        Refuse(c);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
            blocked_ = false;
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QString text = key->text();
        // The keypad's decimal key types '.' or ',' by keyboard layout: it is
        // the decimal key either way.
        if ((key->modifiers() & Qt::KeypadModifier) && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma))
            text = QStringLiteral(".");
        // A key that types nothing (arrows, Home, End) ends a refusal; a
        // modifier alone does not (AZERTY keyboards type digits with Shift).
        const int k = key->key();
        if (text.isEmpty() && k != Qt::Key_Shift && k != Qt::Key_Control && k != Qt::Key_Alt &&
            k != Qt::Key_AltGr && k != Qt::Key_Meta && k != Qt::Key_CapsLock)
            blocked_ = false;
        // Deleting takes the refusal in hand even where there is nothing to
        // delete: the text that stands (a field emptied by a refused "-3")
        // is then the one the user means.
        if (k == Qt::Key_Backspace || k == Qt::Key_Delete)
            refusedSinceChange_ = false;
        if (text.size() != 1)
            return FilterText(text);
        if (!text.front().isPrint())
            blocked_ = false;  // an editing key: the user takes the refusal in hand
        else if (blocked_) {
            // Told with the hint of the key that began the refusal: "-3" in
            // a field without sign is refused for its minus, not its 3.
            Refuse(blockedBy_);
            return true;
        }
        switch (EffectOfKey(text.front(), allowed_)) {
        case KeyEffect::Type:
            return false;
        case KeyEffect::TypeSeparator:
            edit_->insert(QString(num::DecimalSeparator));
            return true;
        case KeyEffect::RefuseWithHint:
            Block(text.front());
            Refuse(text.front());
            return true;
        case KeyEffect::Refuse:
            if (hint_) {
                Block(text.front());
                Refuse(text.front());
            }
            return true;
        }
        return true;
    }

private:
    // A key that types several characters (an input method): all or none.
    bool FilterText(const QString& text) const
    {
        for (const QChar c : text)
            if (!KeyAccepted(c, allowed_))
                return true;
        return false;
    }

    // With a hint of its own (the number fields' rule), a refused sign,
    // separator or character after a digit refuses the keys that follow
    // until an editing key, a click or the focus coming back: "1.5" typed
    // past the hint stays "1", never becomes 15, and "-5" does not become 5.
    void Block(QChar c)
    {
        if (!hint_)
            return;
        const int at = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
        const bool afterDigit = at > 0 && edit_->text().at(at - 1).isDigit();
        blocked_ = c == u'-' || c == u'.' || c == num::DecimalSeparator || afterDigit;
        blockedBy_ = c;
    }

    void Refuse(QChar c)
    {
        refusedSinceChange_ = true;
        const RefusalHint hint = c == u'-' ? RefusalHint::PositiveNumbersOnly : RefusalHint::WholeNumbersOnly;
        TellRefusedKey(edit_, hint_ ? hint_(c) : RefusalHintFor(hint));
    }

    QLineEdit* edit_;
    Allowed allowed_;
    RefusedKeyHint hint_;
    bool blocked_ = false;
    QChar blockedBy_;
    bool refusedSinceChange_ = false;
};

KeyFilter* FilterOf(const QLineEdit* edit)
{
    if (!edit)
        return nullptr;
    for (QObject* child : edit->children())
        if (auto* filter = dynamic_cast<KeyFilter*>(child))
            return filter;
    return nullptr;
}

}  // namespace

void RefuseTypedKey(QLineEdit* edit, QChar c)
{
    if (KeyFilter* filter = FilterOf(edit))
        filter->RefuseKey(c);
}

bool KeyRefusedSinceChange(const QLineEdit* edit)
{
    const KeyFilter* filter = FilterOf(edit);
    return filter && filter->RefusedSinceChange();
}

void TellRefusedKey(QLineEdit* edit, const QString& hint)
{
    QApplication::beep();
    ShowHintAt(edit, QPoint(0, edit->height()), hint);
}

bool KeyAccepted(QChar c, Allowed allowed)
{
    if (!c.isPrint())
        return true;  // control keys: backspace, tab, return, shortcuts
    if (c >= u'0' && c <= u'9')
        return allowed.testFlag(Allow::Digits);
    if (c == u'-')
        return allowed.testFlag(Allow::Minus);
    if (c == num::DecimalSeparator)
        return allowed.testFlag(Allow::DecimalComma);
    return false;
}

KeyEffect EffectOfKey(QChar c, Allowed allowed)
{
    if (KeyAccepted(c, allowed))
        return KeyEffect::Type;
    const bool decimalKey = c == u'.' || c == num::DecimalSeparator;
    if (decimalKey && allowed.testFlag(Allow::DecimalComma))
        return KeyEffect::TypeSeparator;
    // A number field that does not take the character: dropping it would
    // change the value the user means (1.5 would become 15, -5 would be 5).
    if ((decimalKey || c == u'-') && allowed.testFlag(Allow::Digits))
        return KeyEffect::RefuseWithHint;
    return KeyEffect::Refuse;
}

RefusalHintText SetRefusalHintText(RefusalHintText text)
{
    return std::exchange(hintText(), std::move(text));
}

QString RefusalHintFor(RefusalHint hint)
{
    if (const RefusalHintText& text = hintText()) {
        const QString translated = text(hint);
        if (!translated.isEmpty())
            return translated;
    }
    switch (hint) {
    case RefusalHint::WholeNumbersOnly: return QStringLiteral("Only whole numbers can be entered here.");
    case RefusalHint::PositiveNumbersOnly: return QStringLiteral("Negative values cannot be entered here.");
    case RefusalHint::NumbersOnly: return QStringLiteral("Only numbers can be entered here.");
    case RefusalHint::Range: return QStringLiteral("Values from %1 to %2.");
    case RefusalHint::RangeOrEmpty: return QStringLiteral("Values from %1 to %2, or empty for none.");
    }
    return QString();
}

void AcceptOnly(QLineEdit* edit, Allowed allowed) { AcceptOnly(edit, allowed, RefusedKeyHint()); }

void AcceptOnly(QLineEdit* edit, Allowed allowed, RefusedKeyHint hint)
{
    if (!edit)
        return;
    if (KeyFilter* filter = FilterOf(edit)) {
        filter->SetAllowed(allowed, std::move(hint));
        return;
    }
    auto* filter = new KeyFilter(edit, allowed);
    filter->SetAllowed(allowed, std::move(hint));
    edit->installEventFilter(filter);
}

}  // namespace controls

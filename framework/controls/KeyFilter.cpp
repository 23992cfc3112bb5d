#include "framework/controls/KeyFilter.h"

#include "framework/numbers/Numbers.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace controls {

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* edit, Allowed allowed) : QObject(edit), allowed_(allowed) {}
    void SetAllowed(Allowed allowed) { allowed_ = allowed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        for (const QChar c : text) {
            if (!KeyAccepted(c, allowed_))
                return true;
        }
        return false;
    }

private:
    Allowed allowed_;
};

}  // namespace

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

void AcceptOnly(QLineEdit* edit, Allowed allowed)
{
    if (!edit)
        return;
    for (QObject* child : edit->children()) {
        if (auto* filter = dynamic_cast<KeyFilter*>(child)) {
            filter->SetAllowed(allowed);
            return;
        }
    }
    edit->installEventFilter(new KeyFilter(edit, allowed));
}

}  // namespace controls

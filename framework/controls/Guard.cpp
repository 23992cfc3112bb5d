#include "framework/controls/Guard.h"

#include "framework/controls/MessageDlg.h"

#include <QAbstractButton>

namespace controls {

namespace {

FailureText& defaultText()
{
    static FailureText describe;
    return describe;
}

// The failure's message; a describer that fails itself falls back to the
// failure's own text.
QString Describe(const FailureText& describe, const std::exception& failure)
{
    const FailureText& chosen = describe ? describe : defaultText();
    if (chosen) {
        try {
            return chosen(failure);
        } catch (...) {
        }
    }
    return QString::fromLocal8Bit(failure.what());
}

}  // namespace

bool Guard(QWidget* owner, const std::function<void()>& handler, const FailureText& describe)
{
    QString message;
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        message = Describe(describe, e);
    } catch (...) {
        message = Describe(describe, std::runtime_error("Unexpected failure."));
    }
    // Outside the catch block: the message box runs an event loop.
    try {
        ShowMessage(owner, message);
    } catch (...) {
    }
    return false;
}

FailureText SetDefaultFailureText(FailureText describe)
{
    return std::exchange(defaultText(), std::move(describe));
}

void OnClick(QAbstractButton* button, std::function<void()> handler)
{
    if (!button)
        return;
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, handler = std::move(handler)] { Guard(button->window(), handler); });
}

}  // namespace controls

// Running a window's handler so that a failure it raises is told to the
// user, never thrown into the event loop.
//
// Every handler the kit's controls run (clicks, changes, the draw and mouse
// handlers of a grid) and every step of a Form's life (FormShow,
// FormActivate, FormCloseQuery, FormClose) runs guarded, so no exception
// ever crosses Qt's event handling; OnClick connects a button the same way.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <type_traits>

class QAbstractButton;

namespace controls {

// The message of a failure; without one the failure's own text is shown.
using FailureText = std::function<QString(const std::exception& failure)>;

// Runs `handler`; a failure it raises is shown in a message on `owner`
// (ShowMessage) with the text `describe` makes of it, else with the text of
// the installed default (SetDefaultFailureText), else with the failure's own
// text. A failure that is no std::exception is reported as well. Returns
// false after a failure.
bool Guard(QWidget* owner, const std::function<void()>& handler, const FailureText& describe = {});

// The text of a failure for which a guard has no describer of its own (the
// programs install one that translates the failures they know, such as a
// settings store that cannot be written). Returns the previous one.
FailureText SetDefaultFailureText(FailureText describe);

// Connects `signal` of `sender` to `handler`, run guarded with `owner`'s
// window as owner of the message; the connection ends with `owner`. The
// handler takes the signal's arguments, or none.
template <typename Sender, typename Signal, typename Handler>
void Connect(Sender* sender, Signal signal, QWidget* owner, Handler handler)
{
    QObject::connect(sender, signal, owner, [owner, handler = std::move(handler)](const auto&... args) {
        Guard(owner->window(), [&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(args...);
            else
                handler();
        });
    });
}

// Connects a click of `button` to `handler`, run guarded with the button's
// window as owner of the message.
void OnClick(QAbstractButton* button, std::function<void()> handler);

}  // namespace controls

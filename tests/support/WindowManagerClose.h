// The close a click on a window's title bar button gives, for tests of
// windows that refuse it while a page of theirs is up.
#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// Sends `window` the window manager's close and returns whether the window
// accepted it.
inline bool WindowManagerClose(QWidget& window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(&window, &close);  // sendEvent would drop the spontaneous mark
    return close.isAccepted();
}

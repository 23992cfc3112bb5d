// Hints: tool tips with one process-wide timing.
//
// Once any function here has been called, an application event filter takes
// over the tool-tip timing of every widget: a hint appears when the mouse has
// rested `pause` ms over a widget (50 ms when a hint is already showing) and
// stays `hidePause` ms. The defaults are 500 and 2500 ms.
// Widgets that compute their own tool tips (item views, tab bars) still do,
// only with this timing.
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace controls {

// The widget's hint (its tool tip); an empty text means no hint.
void SetHint(QWidget* widget, const QString& text);
QString Hint(const QWidget* widget);

void SetHintTiming(int pauseMs, int hidePauseMs);
int HintPause();
int HintHidePause();

// Shows `text` at once at `pos` (in `widget`'s coordinates), for the hide
// pause; a window uses it to show the hint of a zone of a picture.
void ShowHintAt(QWidget* widget, const QPoint& pos, const QString& text);
// Hides the hint shown and cancels one about to be shown.
void HideHint();

}  // namespace controls

#include "framework/controls/Hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace controls {

namespace {

int pauseMs = 500;
int hidePauseMs = 2500;
// Delay before the next hint while one is showing (moving along a row of
// controls shows their hints quickly).
constexpr int ShortPauseMs = 50;

// Replaces Qt's tool-tip timing: Qt's own tool-tip events are swallowed; a
// mouse move over a widget starts the pause, after which the widget gets a
// tool-tip event of ours.
class HintTimer : public QObject {
public:
    static HintTimer* Instance()
    {
        static QPointer<HintTimer> instance;
        if (!instance && qApp) {
            instance = new HintTimer(qApp);
            qApp->installEventFilter(instance);
        }
        return instance;
    }

    void Cancel()
    {
        timer_.stop();
        target_ = nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
            if (event->spontaneous())
                MouseMoved(watched, static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::ToolTip:
            return ToolTip(watched, static_cast<QHelpEvent*>(event));
        case QEvent::Leave:
            if (watched == target_)
                Cancel();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            timer_.stop();
            return false;
        default:
            return false;
        }
    }

private:
    explicit HintTimer(QObject* parent) : QObject(parent)
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &HintTimer::Show);
    }

    void MouseMoved(QObject* watched, const QMouseEvent* event)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || event->buttons() != Qt::NoButton)
            return;
        target_ = widget;
        pos_ = event->position().toPoint();
        globalPos_ = event->globalPosition().toPoint();
        timer_.start(QToolTip::isVisible() ? std::min(pauseMs, ShortPauseMs) : pauseMs);
    }

    // Qt's own tool-tip events are dropped; ours go to the widget under the
    // mouse and on to its parents until one shows a hint.
    bool ToolTip(QObject* watched, QHelpEvent* event)
    {
        if (!sending_)
            return true;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->toolTip().isEmpty())
            return false;  // the widget may have tool tips of its own
        QToolTip::showText(event->globalPos(), widget->toolTip(), widget, QRect(), hidePauseMs);
        return true;
    }

    void Show()
    {
        if (!target_ || !target_->isVisible())
            return;
        QHelpEvent event(QEvent::ToolTip, pos_, globalPos_);
        sending_ = true;
        QCoreApplication::sendEvent(target_, &event);
        sending_ = false;
    }

    QTimer timer_;
    QPointer<QWidget> target_;
    QPoint pos_;
    QPoint globalPos_;
    bool sending_ = false;
};

}  // namespace

void SetHint(QWidget* widget, const QString& text)
{
    HintTimer::Instance();
    if (widget)
        widget->setToolTip(text);
}

QString Hint(const QWidget* widget)
{
    return widget ? widget->toolTip() : QString();
}

void SetHintTiming(int pause, int hidePause)
{
    HintTimer::Instance();
    pauseMs = std::max(0, pause);
    hidePauseMs = std::max(0, hidePause);
}

int HintPause() { return pauseMs; }
int HintHidePause() { return hidePauseMs; }

void ShowHintAt(QWidget* widget, const QPoint& pos, const QString& text)
{
    if (HintTimer* timer = HintTimer::Instance())
        timer->Cancel();
    if (widget)
        QToolTip::showText(widget->mapToGlobal(pos), text, widget, QRect(), hidePauseMs);
}

void HideHint()
{
    if (HintTimer* timer = HintTimer::Instance())
        timer->Cancel();
    QToolTip::hideText();
}

}  // namespace controls

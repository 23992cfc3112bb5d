#include "fanunits/windows/IdleSteps.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace fanunits {

namespace {

class IdleSteps : public QObject {
public:
    IdleSteps(QWidget& form, std::vector<IdleStep> steps) : QObject(&form), steps_(std::move(steps))
    {
        setObjectName(kIdleSteps);
        form.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !started_) {
            started_ = true;
            watched->removeEventFilter(this);
            // A zero timer runs once the pending events (the rest of the
            // first paint) have been handled; each step posts the next.
            QTimer::singleShot(0, this, [this] { Next(); });
        }
        return false;
    }

private:
    void Next()
    {
        if (next_ < steps_.size())
            QTimer::singleShot(0, this, [this] { Step(); });
        else
            deleteLater();
    }

    void Step()
    {
        // A window opened by a click that came before the work was done is
        // modal: it opens, and is used, without steps in between; they go on
        // once it has closed.
        if (QApplication::activeModalWidget()) {
            QTimer::singleShot(kWhileModal, this, [this] { Step(); });
            return;
        }
        bool done = true;
        try {
            done = steps_[next_]();
        } catch (const std::exception&) {
            // Made again, and told, when the window that needs it opens.
        }
        if (done)
            ++next_;
        Next();
    }

    static constexpr int kWhileModal = 50;  // ms between looks

    std::vector<IdleStep> steps_;
    std::size_t next_ = 0;
    bool started_ = false;
};

}  // namespace

void AfterFirstIdle(QWidget& form, std::vector<IdleStep> steps)
{
    if (!steps.empty())
        new IdleSteps(form, std::move(steps));
}

}  // namespace fanunits

#include "framework/controls/Form.h"

#include "framework/controls/Guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace controls {

namespace {

Form::ModalHandler& modalHandler()
{
    static Form::ModalHandler handler;
    return handler;
}

Form::AvailableArea& availableArea()
{
    static Form::AvailableArea area;
    return area;
}

bool Clickable(const QAbstractButton* button)
{
    return button && button->isVisible() && button->isEnabled();
}

// What the window manager's frame takes around a window (title bar and
// borders) before the window is on screen and its frame known.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);
// What a title bar needs beside the title: the icon and the close button.
constexpr int kTitleBarButtons = 110;

// Tells a window when a panel its pinned controls were taken from is shown
// or hidden.
class HomeWatcher : public QObject {
public:
    HomeWatcher(QObject* owner, std::function<void(const QObject*, bool)> changed)
        : QObject(owner), changed_(std::move(changed))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            changed_(watched, event->type() == QEvent::ShowToParent);
        return false;
    }

private:
    std::function<void(const QObject*, bool)> changed_;
};

QRect ScreenArea(const QWidget& window)
{
    if (const Form::AvailableArea& area = availableArea())
        return area(window);
    const QWidget* anchor = window.parentWidget() ? window.parentWidget()->window() : &window;
    QScreen* screen = anchor->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

Form::Form(QWidget* owner) : QDialog(owner) {}

Form::~Form()
{
    // Destroyed from inside its own modal loop: that loop is still running
    // (ShowModal clears loop_ whenever it leaves), so it may be ended.
    if (loop_)
        loop_->exit();
}

Form::AvailableArea Form::SetAvailableArea(AvailableArea area)
{
    return std::exchange(availableArea(), std::move(area));
}

bool Form::RunGuarded(const std::function<void()>& step)
{
    return Guard(this, step);
}

QWidget* Form::Content()
{
    return scrollArea_ ? scrollArea_->widget() : this;
}

void Form::ScrollIntoView(QWidget* widget)
{
    // A pinned control is in view already (and no longer in the content).
    if (!scrollArea_ || !widget || !scrollArea_->widget()->isAncestorOf(widget))
        return;
    // The whole control, not only its text cursor (which is all
    // ensureWidgetVisible keeps in view for an edit).
    const QRect place(widget->mapTo(scrollArea_->widget(), QPoint(0, 0)), widget->size());
    scrollArea_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
}

void Form::SetPinned(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        if (!widget || std::any_of(pins_.begin(), pins_.end(), [&](const Pin& pin) { return pin.widget == widget; }))
            continue;
        Pin pin;
        pin.widget = widget;
        pins_.push_back(pin);
    }
    if (scrollArea_)
        FitIntoScreen();
}

bool Form::Pinned(const QWidget* widget) const
{
    return widget && std::any_of(pins_.begin(), pins_.end(),
                                 [&](const Pin& pin) { return pin.placed && pin.widget == widget; });
}

void Form::SetPinsAway(const QList<QWidget*>& widgets, bool away)
{
    for (Pin& pin : pins_) {
        if (!pin.placed || !pin.widget || !widgets.contains(pin.widget.data()))
            continue;
        if (away && !pin.away && !pin.widget->isHidden()) {
            pin.widget->hide();
            pin.away = true;
        } else if (!away && pin.away) {
            pin.widget->show();
            pin.away = false;
        }
    }
    LayOutPins();
}

void Form::SkipVacatedStrip()
{
    // The strip of the content the top band's controls were taken from,
    // when nothing shown stands in it (the controls holding others aside).
    const int top = scrollArea_->y();
    QWidget* content = scrollArea_->widget();
    const QRect strip(0, 0, content->width(), top);
    for (const QWidget* w : content->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(content) || !strip.intersects(QRect(w->mapTo(content, QPoint(0, 0)), w->size())))
            continue;
        const QList<QWidget*> inner = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (std::none_of(inner.begin(), inner.end(), [w](const QWidget* c) { return c->isVisibleTo(w); }))
            return;
    }
    scrollStart_ = top;
    scrollToStart_ = true;
}

int Form::ContentSeenHeight() const
{
    if (!scrollArea_)
        return height();
    return scrollStart_ + ViewportHeight();
}

int Form::ViewportHeight() const
{
    const bool bar = scrollArea_->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    return scrollArea_->height() - (bar ? scrollArea_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
}

void Form::PinWidgets(QSize design)
{
    QWidget* content = scrollArea_->widget();
    for (Pin& pin : pins_) {
        QWidget* widget = pin.widget;
        if (pin.placed || !widget || !content->isAncestorOf(widget))
            continue;
        // A control a layout places keeps its place in the content.
        const QWidget* parent = widget->parentWidget();
        if (parent->layout() && parent->layout()->indexOf(widget) >= 0)
            continue;
        const QRect place(widget->mapTo(content, QPoint(0, 0)), widget->size());
        pin.bottom = place.center().y() > design.height() / 2;
        pin.x = place.x();
        pin.offset = pin.bottom ? design.height() - place.y() : place.y();
        const bool hidden = widget->isHidden();
        pin.home = widget->parentWidget();
        // The content itself counts as shown: isVisibleTo(content) on the
        // content climbs past it to the window, which may not be shown yet.
        const bool homeShown = pin.home == content || pin.home->isVisibleTo(content);
        if (!homeWatcher_)
            homeWatcher_ = new HomeWatcher(this, [this](const QObject* home, bool shown) { FollowHome(home, shown); });
        pin.home->installEventFilter(homeWatcher_);
        widget->setParent(this);
        widget->setVisible(!hidden && homeShown);
        pin.hiddenWithHome = !hidden && !homeShown;
        pin.placed = true;
    }
    LayOutPins();
}

void Form::LayOutPins()
{
    if (!scrollArea_)
        return;
    const QSize fitted = size();
    // The bands the pinned controls take at the top and the bottom; a control
    // away with its hidden panel (another page in front) takes none, so the
    // page in front scrolls in all the room its own controls leave.
    int top = 0, bottom = 0;
    for (const Pin& pin : pins_) {
        if (!pin.placed || !pin.widget || pin.hiddenWithHome || pin.away)
            continue;
        if (pin.bottom)
            bottom = std::max(bottom, pin.offset);
        else
            top = std::max(top, pin.offset + pin.widget->height());
    }
    for (Pin& pin : pins_) {
        if (!pin.placed || !pin.widget)
            continue;
        // A control the window moved along its row since (a menu row laid
        // out again in another language) keeps its new place.
        if (pin.laidX && pin.widget->x() != *pin.laidX)
            pin.x = pin.widget->x();
        pin.laidX = pin.x;
        pin.widget->move(pin.x, pin.bottom ? fitted.height() - pin.offset : pin.offset);
        pin.widget->raise();
    }
    scrollArea_->setGeometry(0, top, fitted.width(), std::max(0, fitted.height() - top - bottom));
}

Form::ModalHandler Form::SetModalHandler(ModalHandler handler)
{
    return std::exchange(modalHandler(), std::move(handler));
}

int Form::ShowModal()
{
    setResult(mrNone);
    closed_ = false;
    if (const ModalHandler handler = modalHandler()) {
        show();
        const int result = handler(*this);
        if (!closed_) {
            done(result);
            if (isVisible())
                QDialog::setVisible(false);
        }
        return result;
    }

    if (isVisible())
        QDialog::setVisible(false);  // modality only takes effect on showing
    const Qt::WindowModality modality = windowModality();
    setWindowModality(Qt::ApplicationModal);
    QPointer<Form> guard(this);
    show();  // FormActivate may close the window already
    if (guard && !closed_) {
        // Our own loop: QDialog::exec would end when the window hides.
        QEventLoop loop;
        loop_ = &loop;
        // However the loop is left, the window never keeps a pointer to it.
        const auto forget = qScopeGuard([&] {
            if (guard)
                loop_ = nullptr;
        });
        loop.exec(QEventLoop::DialogExec);
    }
    if (!guard)
        return mrCancel;  // destroyed while shown
    setWindowModality(modality);
    return result();
}

void Form::SetModalResult(int result)
{
    if (result != mrNone)
        done(result);
}

void Form::Activate()
{
    if (activated_)
        return;
    activated_ = true;
    RunGuarded([this] { FormActivate(); });
}

void Form::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    if (showing)
        PrepareShow();
    QDialog::setVisible(visible);
    if (showing && scrollArea_ && std::exchange(scrollToStart_, false))
        scrollArea_->verticalScrollBar()->setValue(scrollStart_);
    // After the window really is on screen, so that whatever FormActivate
    // opens appears above it.
    if (visible && isVisible())
        Activate();
}

void Form::PrepareShow()
{
    FitIntoScreen();
    FitTitle();
    if (visualTabOrder_)
        SetTabOrderByGeometry(Content());
    if (shownBefore_) {
        // Back where it was (or where code put it while it was hidden),
        // never where the window manager would place a new window.
        move(pos());
    } else if (centre_) {
        setAttribute(Qt::WA_Moved, false);  // QDialog then centres on the owner
    }
    shownBefore_ = true;
}

void Form::KeepWithinScreen()
{
    const QRect area = ScreenArea(*this);
    if (area.isEmpty())
        return;
    const QRect frame = frameGeometry();
    QPoint at = frame.topLeft();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() - frame.width() + 1)));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - frame.height() + 1)));
    if (at != frame.topLeft())
        move(at);
}

void Form::FitIntoScreen()
{
    const bool fixed = minimumSize() == maximumSize();
    const QRect area = ScreenArea(*this);
    if (area.isEmpty())
        return;
    const QSize room = area.size().shrunkBy(kFrameAllowance);
    if (!fixed) {
        // A window that may be resized takes what the screen offers; its
        // layout shares that out.
        if (width() > room.width() || height() > room.height())
            resize(size().boundedTo(room).expandedTo(minimumSize()));
        return;
    }
    const QSize design = scrollArea_ ? scrollArea_->widget()->size() : size();
    if (!scrollArea_ && design.width() <= room.width() && design.height() <= room.height())
        return;
    // A window laid out by a layout that can give up the difference takes
    // the room and lets its layout share it out: nothing to scroll.
    if (QLayout* laidOut = layout(); !scrollArea_ && laidOut) {
        const QSize least = laidOut->totalMinimumSize();
        if (least.width() <= room.width() && least.height() <= room.height()) {
            setFixedSize(design.boundedTo(room));
            return;
        }
    }
    if (!scrollArea_) {
        // The controls move into a content widget of the design size that
        // scrolls inside the window.
        auto* content = new QWidget;
        content->setObjectName(objectName() + "_Content");
        content->setFixedSize(design);
        content->setAutoFillBackground(false);
        // Until the scroll area takes it into the window, the content wears
        // the window's font: the controls moved into it keep theirs, instead
        // of taking the application's and then the window's again (each
        // change lays out every text of every control anew). The palette is
        // left to inherit: the style keeps its drawings of the controls by
        // palette, and one palette handed down is drawn once for them all.
        content->setFont(font());
        // A window laid out by a layout hands it to the content (with the
        // widgets it places), so they keep their places; without it they
        // would all stand at the content's corner.
        if (QLayout* laidOut = layout())
            content->setLayout(laidOut);
        const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->isWindow())
                continue;
            const QRect geometry = child->geometry();
            const bool hidden = child->isHidden();
            child->setParent(content);
            child->setGeometry(geometry);
            child->setVisible(!hidden);
        }
        scrollArea_ = new QScrollArea(this);
        scrollArea_->setObjectName("FormScrollArea");
        scrollArea_->setFrameShape(QFrame::NoFrame);
        scrollArea_->setWidget(content);
        scrollArea_->setWidgetResizable(false);
        // Inside the window the content inherits the font again, so that a
        // later change of the window's font reaches its controls.
        content->setFont(QFont());
    }
    // The window takes what the screen offers, never more than its design
    // with the scroll bars.
    const int bar = scrollArea_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize wanted(design.width() + (design.height() > room.height() ? bar : 0),
                       design.height() + (design.width() > room.width() ? bar : 0));
    const QSize fitted = wanted.boundedTo(room);
    // A content as narrow as the window beside its vertical bar never gets a
    // horizontal one (the area may show a stale one that scrolls nothing).
    scrollArea_->setHorizontalScrollBarPolicy(wanted.width() <= fitted.width() ? Qt::ScrollBarAlwaysOff
                                                                                : Qt::ScrollBarAsNeeded);
    setFixedSize(fitted);
    PinWidgets(design);
    if (!shownBefore_)
        SkipVacatedStrip();
    RunGuarded([this] { ContentFitted(); });
}

void Form::FitTitle()
{
    const bool fixed = minimumSize() == maximumSize();
    if (!fixed || windowTitle().isEmpty())
        return;
    const int needed = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) +
                       kTitleBarButtons;
    const QRect area = ScreenArea(*this);
    const int limit = area.isEmpty() ? needed : area.width() - kFrameAllowance.left() - kFrameAllowance.right();
    const int width = std::min(needed, limit);
    if (width > this->width()) {
        setFixedWidth(width);
        if (scrollArea_)
            scrollArea_->resize(width, scrollArea_->height());
    }
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void Form::done(int result)
{
    bool mayClose = false;
    closing_ = result;
    // A failing query keeps the window open; nothing typed is lost.
    if (!RunGuarded([&] { mayClose = FormCloseQuery(); }) || !mayClose)
        return;
    // A failing FormClose has been told; the window closes all the same.
    RunGuarded([this] { FormClose(); });
    closed_ = true;
    QDialog::done(result);
    if (loop_)
        loop_->exit();
}

void Form::reject()
{
    done(mrCancel);
}

void Form::FollowHome(const QObject* home, bool shown)
{
    for (Pin& pin : pins_) {
        if (pin.home != home || !pin.widget)
            continue;
        if (!shown && !pin.widget->isHidden()) {
            pin.widget->hide();
            pin.hiddenWithHome = true;
        } else if (shown && pin.hiddenWithHome) {
            pin.widget->show();
            pin.hiddenWithHome = false;
        }
    }
    LayOutPins();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QAbstractButton* button = Clickable(focused) ? focused : defaultButton_.data();
        if (Clickable(button))
            button->click();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        if (Clickable(cancelButton_))
            cancelButton_->click();
        else if (loop_ && !cancelButton_)
            // A modal window without a cancel button closes as its close
            // icon does, so that small dialogs without buttons (flow unit,
            // help windows) are not left to the mouse.
            done(mrCancel);
        return;
    }
    QWidget::keyPressEvent(event);
}

void SetTabOrderByGeometry(QWidget* container)
{
    if (!container)
        return;
    struct Place {
        QWidget* widget;
        QRect block;  // the control's place, or that of the frame holding it
        QPoint own;   // the control's own place inside its block
    };
    std::vector<Place> places;
    for (QWidget* w : container->findChildren<QWidget*>()) {
        if (w->isWindow() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        // A control inside another focusable control (the viewport of a
        // list, the buttons of a spin box) goes with it; the items of a
        // framed group are ordered as one block.
        bool inner = false;
        QWidget* frame = nullptr;
        for (QWidget* p = w->parentWidget(); p && p != container; p = p->parentWidget()) {
            if (p->focusPolicy() & Qt::TabFocus)
                inner = true;
            if (qobject_cast<QGroupBox*>(p))
                frame = p;
        }
        if (inner)
            continue;
        const QWidget* anchor = frame ? frame : w;
        places.push_back({w, QRect(anchor->mapTo(container, QPoint(0, 0)), anchor->size()),
                          w->mapTo(container, QPoint(0, 0))});
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.block.top() < b.block.top(); });
    // Rows: a control belongs to the row of the row's first control when its
    // top lies above that control's vertical middle (and at least a few
    // pixels below its top).
    std::vector<std::vector<Place>> rows;
    for (const Place& place : places) {
        if (!rows.empty()) {
            const QRect& first = rows.back().front().block;
            if (place.block.top() < first.top() + std::max(6, first.height() / 2)) {
                rows.back().push_back(place);
                continue;
            }
        }
        rows.push_back({place});
    }
    QWidget* previous = nullptr;
    for (std::vector<Place>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Place& a, const Place& b) {
            if (a.block.left() != b.block.left())
                return a.block.left() < b.block.left();
            return std::pair(a.own.y(), a.own.x()) < std::pair(b.own.y(), b.own.x());
        });
        for (const Place& place : row) {
            if (previous)
                QWidget::setTabOrder(previous, place.widget);
            previous = place.widget;
        }
    }
}

ScopedModalHandler::ScopedModalHandler(Form::ModalHandler handler)
    : previous_(Form::SetModalHandler(std::move(handler)))
{
}

ScopedModalHandler::~ScopedModalHandler()
{
    Form::SetModalHandler(std::move(previous_));
}

}  // namespace controls

// Base class of the programs' windows.
//
// Life of a window:
// - FormShow runs each time the window is shown;
// - FormActivate runs once in the window's life, right after it is first
//   shown. Returning from a modal window it opened, or showing it again after
//   hiding it, does not run it again. Activate() runs it for a window that is
//   never shown (and does nothing once it has run);
// - ShowModal shows the window application-modal and returns when it closes,
//   with the result it closed with. Hiding the window (to show another one in
//   its place) does not end ShowModal;
// - closing (SetModalResult, accept, reject, the close icon, close()) first
//   asks FormCloseQuery, which may refuse, then runs FormClose and hides the
//   window. The close icon closes with mrCancel.
// - Keys: Return clicks the push button that has the focus, else the default
//   button set with SetDefaultButton; Escape clicks the button set with
//   SetCancelButton. Without a default button Return does nothing (it never
//   presses some other button); without a cancel button Escape closes a
//   modal window as its close icon does (FormCloseQuery may refuse) and does
//   nothing in a window that is not modal.
//
// - Every step above runs guarded (controls::Guard): a failure is told to
//   the user and never crosses Qt's event handling. A failing FormClose
//   still closes the window; a failing FormCloseQuery keeps it open.
// - Placement: a window centred on its owner (SetCentreOnOwner) is centred
//   the first time it is shown; a window hidden and shown again comes back
//   where it was.
// - Screen: a window of fixed size larger than the screen's available area
//   is fitted into that area, its content scrolling inside it; a fixed-size
//   window is never narrower than its title needs. A window that may be
//   resized is made no larger than that area.
// - Tab order: with SetVisualTabOrder the Tab key follows the visual order
//   of the controls, row by row and left to right in a row, each time the
//   window is shown (SetTabOrderByGeometry).
//
// Tests replace the modal loop with SetModalHandler: ShowModal then shows the
// window (running FormShow and, the first time, FormActivate), calls the
// handler, which plays the user, and returns what the handler returns. A
// window the handler left open is closed with that result (through
// FormCloseQuery and FormClose; if they refuse it is hidden all the same).
#pragma once

#include "framework/controls/ModalResult.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QPoint>
#include <QRect>
class QEventLoop;
class QScrollArea;

namespace controls {

class Form : public QDialog {
    Q_OBJECT

public:
    using ModalHandler = std::function<int(Form&)>;

    explicit Form(QWidget* owner = nullptr);
    ~Form() override;

    int ShowModal();
    int ModalResult() const { return result(); }
    // A result other than mrNone closes the window with it.
    void SetModalResult(int result);
    // While FormCloseQuery and FormClose run: the result the window closes
    // with (mrCancel for Escape and the close icon).
    int ClosingResult() const { return closing_; }

    // Runs FormActivate unless it has run already.
    void Activate();
    bool Activated() const { return activated_; }

    // Centres the window on its owner (on the screen without one) the first
    // time it is shown, even when it has been placed; shown again, it comes
    // back where it was. Without it a window is centred on its owner until
    // code places it.
    void SetCentreOnOwner(bool centre) { centre_ = centre; }

    // Sets the tab order from the controls' places each time the window is
    // shown.
    void SetVisualTabOrder(bool visual) { visualTabOrder_ = visual; }

    // The widget that holds the window's controls: the window itself, or the
    // scrolled content once the window has been fitted into a small screen.
    QWidget* Content();
    // Whether the window's content scrolls because it is larger than the
    // screen's available area.
    bool Scrolls() const { return scrollArea_ != nullptr; }
    // Scrolls the content, when it scrolls, so that `widget` (a control of
    // this window just shown, such as a message line) can be seen.
    void ScrollIntoView(QWidget* widget);
    // Controls that stay in view when the content scrolls: the button row,
    // totals, a message line, a legend. A window fitted into a small screen
    // takes them out of the scrolled content and keeps each at its design
    // distance from the nearer edge (top or bottom); the content scrolls
    // between them. A pinned control hides while the panel it was taken from
    // is hidden (a page of the window in front of it) and comes back with
    // it. Controls placed by a layout stay in the content.
    void SetPinned(const QList<QWidget*>& widgets);
    // Whether `widget` is one of the controls kept in view outside the
    // scrolled content.
    bool Pinned(const QWidget* widget) const;
    // Hides the pinned controls among `widgets` (away) or shows them again.
    // While away they take no band, as though their panel were hidden: a
    // page put in front of them scrolls in all the room they leave.
    void SetPinsAway(const QList<QWidget*>& widgets, bool away);
    // The part of the content seen without scrolling, from ContentSeenTop
    // (the content's top, or below the strip that the controls kept in view
    // at the top were taken from, when nothing else stands in it: the window
    // opens scrolled past it) down to ContentSeenHeight; all of it when the
    // window does not scroll.
    int ContentSeenTop() const { return scrollArea_ ? scrollStart_ : 0; }
    int ContentSeenHeight() const;

    // The available area of the screen a window is shown on; tests install a
    // small screen (empty: the real screen). Returns the previous one.
    using AvailableArea = std::function<QRect(const QWidget& window)>;
    static AvailableArea SetAvailableArea(AvailableArea area);

    // Moves the window, when its frame runs past the screen's available area
    // (under a taskbar), back inside it.
    void KeepWithinScreen();

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    void SetDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

    // Installs the test handler (empty: the real modal loop) and returns the
    // previous one.
    static ModalHandler SetModalHandler(ModalHandler handler);

    void setVisible(bool visible) override;
    void done(int result) override;
    void reject() override;

protected:
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}
    // Runs when the window has been fitted into a small screen, its content
    // scrolling and its pinned controls placed: a window may then size a
    // drawing to the part of the content seen without scrolling.
    virtual void ContentFitted() {}

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PrepareShow();
    void FitIntoScreen();
    void FitTitle();
    void PinWidgets(QSize design);
    void LayOutPins();
    void SkipVacatedStrip();
    int ViewportHeight() const;
    void FollowHome(const QObject* home, bool shown);
    bool RunGuarded(const std::function<void()>& step);

    bool activated_ = false;
    bool centre_ = false;
    bool closed_ = false;
    int closing_ = 0;
    int tag_ = 0;
    bool visualTabOrder_ = false;
    bool shownBefore_ = false;
    QEventLoop* loop_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    int scrollStart_ = 0;          // where the content opens scrolled to
    bool scrollToStart_ = false;   // to be scrolled there once shown
    // A pinned control and its place: x, and its distance from the top (or,
    // pinned to the bottom, from the bottom) of the design.
    struct Pin {
        QPointer<QWidget> widget;
        QPointer<QWidget> home;  // the panel it was taken from
        bool hiddenWithHome = false;
        bool away = false;  // hidden by SetPinsAway
        bool bottom = false;
        int x = 0;
        int offset = 0;
        bool placed = false;
        std::optional<int> laidX;  // where the last layout put it
    };
    std::vector<Pin> pins_;
    QObject* homeWatcher_ = nullptr;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
};

// Installs a modal handler for its lifetime and restores the previous one.
class ScopedModalHandler {
public:
    explicit ScopedModalHandler(Form::ModalHandler handler);
    ~ScopedModalHandler();
    ScopedModalHandler(const ScopedModalHandler&) = delete;
    ScopedModalHandler& operator=(const ScopedModalHandler&) = delete;

private:
    Form::ModalHandler previous_;
};

// Sets the tab order of the focusable controls inside `container` from their
// places: row by row from the top (controls whose tops lie within a few
// pixels, or within the first control's height, form one row), left to right
// in a row. Hidden controls take their place too, so a control shown later
// is in order.
void SetTabOrderByGeometry(QWidget* container);

}  // namespace controls

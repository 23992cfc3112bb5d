// What the configuration windows of the calculating series programs share as
// a window: their frame (size, colours, font), the menu row's dialogs
// (Menu1 closes; currency, company, about, flow unit, mark-up), the delayed
// hint of the drawing's zones (TimerHint) and the guard of their handlers.
// Each series' window derives from it and says what repricing means
// (Reprice) and what follows a change of the flow unit (FlowUnitChanged).
#pragma once


#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <array>
#include <functional>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TDM1;

namespace controls {
class LookupCombo;
class RadioGroup;
class StringGrid;
}  // namespace controls

namespace unitwindows {

class ConfigWindowBase : public controls::Form {
    Q_OBJECT

public:
    // A window of fixed `size`, centred on its owner.
    ConfigWindowBase(TDM1& dm, QSize size, QWidget* owner = nullptr);

    void Menu1Click();  // close
    void Menu2Click();  // currency, then Reprice
    void Menu3Click();  // company
    void Menu4Click();  // about
    void Menu5Click();  // flow unit, then FlowUnitChanged
    void Menu6Click();  // mark-up, then Reprice
    // Lays the menu row out: Menu1, Menu3, Menu2, Menu5, Menu6, Menu4.
    void MAJMenu();
    // Shows the pending hint of the drawing at the pointer and stops.
    void TimerHintTimer();

    QTimer* TimerHint;  // 100 ms, started by each move over the drawing
    // The main panel (BuildMainPanel): Panel1, the hidden Label0 and
    // EditZoneImage0, the menu row and the language picker.
    QWidget* Panel1 = nullptr;
    QLabel* Label0 = nullptr;
    QLineEdit* EditZoneImage0 = nullptr;
    std::array<QPushButton*, 6> Menus{};  // Menu1 .. Menu6
    controls::LookupCombo* wwDBLookupCombo1 = nullptr;
    // The external coil box's groups, price grid and close button
    // (BuildCoilBoxPanel).
    controls::RadioGroup* wwRadioGroupBAC = nullptr;
    controls::RadioGroup* wwRadioGroupBAV3V = nullptr;
    controls::RadioGroup* wwRadioGroupBAL = nullptr;
    controls::RadioGroup* wwRadioGroupBAR = nullptr;
    controls::RadioGroup* wwRadioGroupBAVEX = nullptr;
    controls::StringGrid* StringGridBA = nullptr;
    QPushButton* BitBtnWithColor5 = nullptr;

protected:
    // The start of every window's Langue: the user's language, the caption
    // (the series caption and " Serie"), the menu row and `commands`.
    void TranslateFrame(const std::array<QAbstractButton*, 4>& commands);
    // The price settings changed: the window's prices follow.
    virtual void Reprice() = 0;
    virtual void FlowUnitChanged() {}

    // Builds the main panel (MakeMainPanel) over the whole window with the
    // members above; its mouse moves come to this window's event filter.
    void BuildMainPanel();
    // Builds the external coil box's panel (MakeCoilBoxPanel) with the
    // members above and returns it.
    QWidget* BuildCoilBoxPanel(const char* name);
    // Keeps the menu row, the language picker and `controls` (the window's
    // commands and price grid) in view when the window scrolls on a small
    // screen (Form::SetPinned).
    void PinFrame(const QList<QWidget*>& controls);
    // The place of the unit's drawing designed at `design`: where the window
    // scrolls on a small screen, the drawing rises up to `highest` and
    // shrinks in proportion about its centre line to end inside the part of
    // the content seen without scrolling, above the pinned commands.
    QRect SeenDrawingPlace(QRect design, int highest) const;
    // Puts the coil box's panel in front of the main panel or behind it. In
    // front it covers the main panel's pinned controls (not the menu row),
    // which hide until it goes behind again, and the page is left through its
    // own close button only: a close from the window manager is refused.
    void PutCoilBoxInFront(QWidget* panel, bool inFront);
    bool CoilBoxInFront() const { return coilBoxInFront_; }
    // A coil box whose page reaches down to the window's commands: in front,
    // on a screen too low for the window, the covered commands leave it
    // their band and the page scrolls to its price grid and close button.
    void KeepCoilBoxWhole() { coilBoxWhole_ = true; }
    // Translates the coil box's groups and close button (TranslateCoilBoxGroups).
    void TranslateCoilBox();
    // Sets `hint` on `picture` and starts the hint timer for the pointer at `at`.
    void StartHint(QWidget* picture, const QString& hint, QPoint at);
    // controls::Guard on this window with FailureMessage.
    void Guard(const std::function<void()>& handler);

    TDM1& dm_;

    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> hintWidget_;
    QList<QPointer<QWidget>> framePins_;    // pinned under the menu row
    QList<QPointer<QWidget>> coveredPins_;  // hidden while the coil box is in front
    bool coilBoxWhole_ = false;             // KeepCoilBoxWhole
    bool coilBoxInFront_ = false;           // PutCoilBoxInFront
    QPoint hintPos_;
};

}  // namespace unitwindows

/*
 * Gives the series' configuration windows their common behaviour. The constructor sets only the
 * frame and the hint timer; BuildMainPanel and BuildCoilBoxPanel fill the member pointers, so they
 * must run before PinFrame, the translations, MAJMenu and PutCoilBoxInFront use them. The menu
 * handlers run a modal dialog and then, where a price or flow unit setting is concerned, call the
 * derived window's hook. PinFrame records the controls that PutCoilBoxInFront later takes away and
 * gives back, and closeEvent reads the state it leaves.
 */
#include "framework/unitwindows/ConfigWindowBase.h"

#include "framework/unitwindows/ConfigParts.h"

#include "framework/DM1.h"
#include "framework/controls/Guard.h"
#include "framework/controls/Hints.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/StringGrid.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace unitwindows {

namespace {

const QColor kBackground(240, 240, 240);
const QColor kText(102, 102, 102);

}  // namespace

ConfigWindowBase::ConfigWindowBase(TDM1& dm, QSize size, QWidget* owner) : Form(owner), dm_(dm)
{
    setObjectName("Frm_Main");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size);
    SetCentreOnOwner(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(role, kText);
    setPalette(pal);
    setFont(QFont("Tahoma", 8, QFont::Bold));

    // The timer repeats by itself; TimerHintTimer stops it at its first tick, which makes each
    // start good for one hint.
    TimerHint = new QTimer(this);
    TimerHint->setObjectName("TimerHint");
    TimerHint->setInterval(100);
    connect(TimerHint, &QTimer::timeout, this, [this] { TimerHintTimer(); });
}

void ConfigWindowBase::Menu1Click() { SetModalResult(controls::mrCancel); }

void ConfigWindowBase::Menu2Click()
{
    {
        // The inner block destroys the dialog before Reprice runs. How the dialog was left is not
        // looked at, so a cancelled one reprices too.
        TFrm_devise dialog(this);
        dialog.ShowModal();
    }
    Reprice();
}

void ConfigWindowBase::Menu3Click()
{
    TFrm_Company dialog(this);
    dialog.ShowModal();
}

void ConfigWindowBase::Menu4Click()
{
    TFrm_About dialog(this);
    dialog.setWindowTitle(WithoutHotKey(dm_.Txt("txt0005")));
    dialog.ShowModal();
}

void ConfigWindowBase::Menu5Click()
{
    {
        TFrm_Unit dialog(this);
        dialog.ShowModal();
    }
    FlowUnitChanged();
}

void ConfigWindowBase::Menu6Click()
{
    {
        TFrm_MarkUp dialog(this);
        dialog.ShowModal();
    }
    Reprice();
}

void ConfigWindowBase::BuildMainPanel()
{
    const MainPanel main = MakeMainPanel(this, size(), this);
    Panel1 = main.panel;
    Label0 = main.label0;
    EditZoneImage0 = main.editZone;
    Menus = main.menus;
    wwDBLookupCombo1 = main.languages;
}

QWidget* ConfigWindowBase::BuildCoilBoxPanel(const char* name)
{
    const CoilBoxPanel box = MakeCoilBoxPanel(this, name);
    wwRadioGroupBAC = box.application;
    wwRadioGroupBAV3V = box.valveKit;
    wwRadioGroupBAL = box.left;
    wwRadioGroupBAR = box.right;
    wwRadioGroupBAVEX = box.mounting;
    StringGridBA = box.grid;
    BitBtnWithColor5 = box.close;
    return box.panel;
}

void ConfigWindowBase::PinFrame(const QList<QWidget*>& controls)
{
    QList<QWidget*> pinned(Menus.begin(), Menus.end());
    // The menu row and the language picker are pinned but not added to framePins_, which is why
    // they stay usable while the coil box covers the other controls.
    pinned.append(wwDBLookupCombo1);
    pinned.append(controls);
    SetPinned(pinned);
    for (QWidget* control : controls)
        framePins_.append(control);
}

QRect ConfigWindowBase::SeenDrawingPlace(QRect design, int highest) const
{
    constexpr int kMargin = 4;  // between the drawing and the edge of the scrolled part
    const int seenBottom = ContentSeenHeight() - kMargin;
    // The designed place stands when the window does not scroll or when the whole drawing already
    // lies in the seen part.
    if (!Scrolls() || (design.y() >= ContentSeenTop() && design.y() + design.height() <= seenBottom))
        return design;
    // The top is the higher of the designed and the highest allowed place, but never above the
    // seen part; room is what remains from there down to the margin.
    const int top = std::max(std::min(design.y(), highest), ContentSeenTop());
    const int room = seenBottom - top;
    // Without room a scaled rectangle would be empty or negative, so the designed place is kept
    // and the user scrolls to it.
    if (room <= 0)
        return design;
    // Room enough above: the drawing rises, whole, until its bottom is seen.
    if (room >= design.height())
        return design.translated(0, std::max(top, std::min(design.y(), seenBottom - design.height())) - design.y());
    // Here 0 < room < design.height(), so the division is sound and the drawing shrinks. With a
    // design 600 wide and 400 high and a room of 300, the width becomes 450 and the left edge
    // moves in by 75, which keeps the centre line.
    const int width = design.width() * room / design.height();
    return QRect(design.x() + (design.width() - width) / 2, top, width, room);
}

void ConfigWindowBase::PutCoilBoxInFront(QWidget* panel, bool inFront)
{
    coilBoxInFront_ = inFront;
    if (inFront) {
        panel->raise();
        // Controls that the window itself has hidden are left out, or going behind would show them
        // against its will. Those already in coveredPins_ are skipped, so a repeated call or a
        // control pinned twice gives no second entry.
        QList<QWidget*> covered;
        for (const QPointer<QWidget>& control : std::as_const(framePins_))
            if (control && Pinned(control) && !control->isHidden() && !coveredPins_.contains(control)) {
                covered.append(control);
                coveredPins_.append(control);
            }
        if (coilBoxWhole_) {
            // The covered commands give their band to the box's page, which
            // scrolls to show its price grid and close button whole.
            SetPinsAway(covered, true);
            ScrollIntoView(StringGridBA);
            ScrollIntoView(BitBtnWithColor5);
        } else {
            for (QWidget* control : std::as_const(covered))
                control->hide();
        }
    } else {
        panel->lower();
        // The pointers are guarded: a control destroyed while the box was in front has become null
        // and is dropped here.
        QList<QWidget*> covered;
        for (const QPointer<QWidget>& control : std::as_const(coveredPins_))
            if (control)
                covered.append(control);
        // This must take the same branch as when the box came in front, so KeepCoilBoxWhole
        // belongs before the first showing; switched in between, hidden controls would not get
        // their show().
        if (coilBoxWhole_) {
            SetPinsAway(covered, false);
        } else {
            for (QWidget* control : std::as_const(covered))
                control->show();
        }
        coveredPins_.clear();
    }
}

void ConfigWindowBase::closeEvent(QCloseEvent* event)
{
    // The coil box's page is left through its close button, which decides
    // what becomes of the box; the window manager's close would drop the
    // configuration under it.
    if (coilBoxInFront_ && event->spontaneous()) {
        event->ignore();
        return;
    }
    // A close asked for by the program itself is not spontaneous and gets here even with the coil
    // box in front.
    Form::closeEvent(event);
}

void ConfigWindowBase::TranslateFrame(const std::array<QAbstractButton*, 4>& commands)
{
    // The language is read again before any text is fetched, so that caption, menus and commands
    // agree.
    dm_.RereadLanguage();
    setWindowTitle(dm_.Txt(dm_.Profile().captionKey) + " Serie");
    TranslateMenusAndCommands(dm_, Menus, commands);
}

// The numbers are indexes into Menus, from 0: index 2 in second place is Menu3. Label0 lends its
// font, so the main panel must exist.
void ConfigWindowBase::MAJMenu() { LayOutMenuRow(Menus, {0, 2, 1, 4, 5, 3}, Label0->font()); }

void ConfigWindowBase::TranslateCoilBox()
{
    // The order is that of CoilBoxGroups, with the side boxes before the valve kit, unlike
    // CoilBoxPanel. The groups share one pointer type, so a swap would compile and mix up the
    // texts.
    TranslateCoilBoxGroups(dm_, {wwRadioGroupBAC, wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupBAV3V,
                                 wwRadioGroupBAVEX, BitBtnWithColor5});
}

void ConfigWindowBase::StartHint(QWidget* picture, const QString& hint, QPoint at)
{
    controls::SetHint(picture, hint);
    hintWidget_ = picture;
    hintPos_ = at;
    // Starting a running timer begins its 100 ms anew, so the hint waits until the pointer rests.
    TimerHint->start();
}

void ConfigWindowBase::TimerHintTimer()
{
    TimerHint->stop();
    // The picture may be gone by the time of the tick; its guarded pointer is then null, and the
    // empty text hides the hint.
    const QString hint = hintWidget_ ? controls::Hint(hintWidget_) : QString();
    if (hint.isEmpty())
        controls::HideHint();
    else
        controls::ShowHintAt(hintWidget_, hintPos_, hint);
}

void ConfigWindowBase::Guard(const std::function<void()>& handler)
{
    controls::Guard(this, handler, [this](const std::exception& e) { return FailureMessage(dm_, e, this); });
}

}  // namespace unitwindows

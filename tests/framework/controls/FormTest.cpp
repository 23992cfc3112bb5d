// Forms: activation once in a window's life, the modal loop and its test
// handler, closing and the dialog keys.
#include "framework/controls/Form.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/Guard.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace controls;

namespace {

class CountingForm : public Form {
public:
    using Form::Form;

    int shows = 0;
    int activations = 0;
    int closes = 0;
    bool visibleAtActivation = false;
    bool refuseClose = false;
    std::function<void(CountingForm&)> onActivate;

protected:
    void FormShow() override { ++shows; }
    void FormActivate() override
    {
        ++activations;
        visibleAtActivation = isVisible();
        if (onActivate)
            onActivate(*this);
    }
    bool FormCloseQuery() override { return !refuseClose; }
    void FormClose() override { ++closes; }
};

// Runs `step` from the event loop of the modal window about to be shown.
void Later(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

TEST(ControlsForm, ActivationRunsOnceAcrossAModalChild)
{
    CountingForm parent;
    parent.show();
    EXPECT_EQ(parent.activations, 1);
    EXPECT_TRUE(parent.visibleAtActivation);

    CountingForm child(&parent);
    Later([&] { child.SetModalResult(mrOk); });
    EXPECT_EQ(child.ShowModal(), mrOk);
    EXPECT_EQ(child.activations, 1);
    EXPECT_TRUE(child.visibleAtActivation);

    // Focus returns to the parent: no new activation, nor when it is hidden
    // and shown again (only FormShow runs again).
    parent.activateWindow();
    QCoreApplication::processEvents();
    parent.hide();
    parent.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(parent.activations, 1);
    EXPECT_EQ(parent.shows, 2);

    // A second modal run of the same window does not activate it again.
    Later([&] { child.SetModalResult(mrCancel); });
    EXPECT_EQ(child.ShowModal(), mrCancel);
    EXPECT_EQ(child.activations, 1);
}

TEST(ControlsForm, ActivateRunsFormActivateForAWindowNeverShown)
{
    CountingForm form;
    form.Activate();
    form.Activate();
    EXPECT_EQ(form.activations, 1);
    form.show();
    EXPECT_EQ(form.activations, 1);
}

TEST(ControlsForm, ModalLoopSurvivesHidingAndRefusedCloses)
{
    CountingForm form;
    bool stillRunning = false;
    Later([&] {
        EXPECT_TRUE(form.isModal());
        // The window hides while it opens another one, then comes back.
        form.hide();
        form.show();
        form.refuseClose = true;
        form.close();
        EXPECT_TRUE(form.isVisible());
        Later([&] {
            stillRunning = true;
            form.refuseClose = false;
            form.close();  // the close icon
        });
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(stillRunning);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.closes, 1);
    EXPECT_EQ(form.activations, 1);
    EXPECT_EQ(form.shows, 2);
}

TEST(ControlsForm, WindowClosedByItsActivationEndsShowModal)
{
    CountingForm form;
    form.onActivate = [](CountingForm& self) { self.SetModalResult(mrAbort); };
    EXPECT_EQ(form.ShowModal(), mrAbort);
    EXPECT_FALSE(form.isVisible());
}

TEST(ControlsForm, ModalHandlerPlaysTheUser)
{
    CountingForm parent;
    parent.setObjectName("TFrm_Main");
    CountingForm child(&parent);
    child.setObjectName("TFrm_Detail_ZOV");
    auto* ok = new QPushButton("OK", &child);
    ok->setObjectName("BitBtnWithColor2");
    QObject::connect(ok, &QPushButton::clicked, &child, [&] { child.SetModalResult(mrOk); });
    // The parent's activation opens the child, as a window opens a dialog.
    int childResult = -1;
    parent.onActivate = [&](CountingForm&) { childResult = child.ShowModal(); };

    QStringList seen;
    {
        ScopedModalHandler handler([&](Form& form) {
            seen << form.objectName();
            EXPECT_TRUE(form.Activated());
            EXPECT_TRUE(form.isVisible());
            if (&form == &child) {
                form.findChild<QPushButton*>("BitBtnWithColor2")->click();
                return form.ModalResult();
            }
            return static_cast<int>(mrCancel);  // leaves the parent open
        });
        EXPECT_EQ(parent.ShowModal(), mrCancel);
    }
    EXPECT_EQ(seen, (QStringList{"TFrm_Detail_ZOV", "TFrm_Main"}));
    EXPECT_EQ(childResult, mrOk);
    EXPECT_EQ(child.closes, 1);
    // The window the handler left open was closed with its answer.
    EXPECT_EQ(parent.closes, 1);
    EXPECT_EQ(parent.ModalResult(), mrCancel);
    EXPECT_FALSE(parent.isVisible());

    // Outside the scope the real loop is back.
    Later([&] { child.SetModalResult(mrYes); });
    EXPECT_EQ(child.ShowModal(), mrYes);
}

TEST(ControlsForm, ReturnAndEscapeOnlyPressTheButtonsNamedForThem)
{
    CountingForm form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new QLineEdit(&form);
    auto* first = new QPushButton("Options", &form);
    auto* ok = new QPushButton("OK", &form);
    layout->addWidget(edit);
    layout->addWidget(first);
    layout->addWidget(ok);
    int firstClicks = 0;
    int okClicks = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    form.show();
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(firstClicks, 0);
    EXPECT_TRUE(form.isVisible());

    form.SetDefaultButton(ok);
    form.SetCancelButton(first);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(firstClicks, 1);
}

// A modal window without a cancel button closes on Escape as its close icon
// does: asked first, and kept open when it refuses.
TEST(ControlsForm, EscapeClosesAModalWindowWithoutCancelButton)
{
    CountingForm form;
    auto* edit = new QLineEdit(&form);
    (new QVBoxLayout(&form))->addWidget(edit);
    form.refuseClose = true;
    Later([&] {
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        form.refuseClose = false;
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.isVisible());
}

// A failure in a window's steps or in a control's handler is told to the
// user and never crosses the event loop; the modal loop ends normally and
// the window is destroyed without touching a loop that is gone.
TEST(ControlsForm, FailuresAreToldAndNeverCrossTheEventLoop)
{
    MessageRecorder messages;
    const FailureText previous = SetDefaultFailureText(
        [](const std::exception& e) { return QString("Translated: %1").arg(e.what()); });
    {
        CountingForm form;
        auto* box = new CheckBox("Option", &form);
        box->SetOnClick([] { throw std::runtime_error("handler failed"); });
        auto* ok = new QPushButton("OK", &form);
        OnClick(ok, [&] {
            form.SetModalResult(mrOk);
            throw std::runtime_error("button failed");
        });
        Later([&] {
            box->click();
            ok->click();
        });
        EXPECT_EQ(form.ShowModal(), mrOk);
        EXPECT_EQ(messages.Texts(), (QStringList{"Translated: handler failed", "Translated: button failed"}));
    }

    // FormClose fails: told, and the window closes all the same; a failing
    // FormCloseQuery keeps it open.
    struct FailingForm : CountingForm {
        bool failQuery = false;
        bool FormCloseQuery() override
        {
            if (failQuery)
                throw std::runtime_error("query failed");
            return true;
        }
        void FormClose() override { throw std::runtime_error("disk full"); }
    };
    messages.Clear();
    auto form = std::make_unique<FailingForm>();
    Later([&] {
        form->failQuery = true;
        form->close();
        EXPECT_TRUE(form->isVisible());
        form->failQuery = false;
        form->SetModalResult(mrOk);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(messages.Texts(), (QStringList{"Translated: query failed", "Translated: disk full"}));
    form.reset();  // the modal loop is gone: nothing to end
    SetDefaultFailureText(previous);
}

TEST(ControlsForm, AWindowComesBackWhereItWas)
{
    CountingForm owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    CountingForm dialog(&owner);
    dialog.SetCentreOnOwner(true);
    dialog.setFixedSize(200, 100);
    dialog.show();
    // Centred on the owner the first time.
    EXPECT_EQ(dialog.geometry().center(), owner.geometry().center());
    dialog.move(30, 40);
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.pos(), QPoint(30, 40));
    // A modal show after it was moved keeps the place too.
    dialog.hide();
    Later([&] { dialog.SetModalResult(mrOk); });
    dialog.move(50, 60);
    dialog.ShowModal();
    dialog.show();
    EXPECT_EQ(dialog.pos(), QPoint(50, 60));
}

struct ScreenArea {
    explicit ScreenArea(QRect area) : previous(Form::SetAvailableArea([area](const QWidget&) { return area; })) {}
    ~ScreenArea() { Form::SetAvailableArea(previous); }
    Form::AvailableArea previous;
};

// A fitted window's own font reaches the controls in its scrolled content,
// the font it had when it was fitted and one set later alike.
TEST(ControlsForm, TheFontOfAWindowThatScrollsReachesItsControls)
{
    const ScreenArea screen(QRect(0, 0, 1366, 728));
    CountingForm form;
    form.setFixedSize(1024, 768);
    QFont bold = form.font();
    bold.setBold(true);
    form.setFont(bold);
    auto* panel = new QWidget(&form);
    panel->setGeometry(0, 0, 400, 400);
    auto* edit = new QLineEdit(panel);
    auto* label = new QLabel("Label", &form);
    QFont own = bold;
    own.setPointSize(own.pointSize() + 5);
    label->setFont(own);
    form.show();
    ASSERT_TRUE(form.Scrolls());
    EXPECT_EQ(edit->font(), bold);
    EXPECT_EQ(label->font(), own);  // a font of its own stays its own

    QFont later = bold;
    later.setBold(false);
    later.setItalic(true);
    form.setFont(later);
    EXPECT_EQ(edit->font(), later);
    EXPECT_EQ(label->font().pointSize(), own.pointSize());
    EXPECT_TRUE(label->font().italic());  // what it does not set of its own it inherits
}

// A 1024 x 768 window on a 1366 x 768 screen with a panel: it fits into
// the available area and its bottom row is reached by scrolling.
TEST(ControlsForm, AWindowLargerThanTheScreenScrollsInsideIt)
{
    const ScreenArea screen(QRect(0, 0, 1366, 728));
    CountingForm form;
    form.setFixedSize(1024, 768);
    auto* bottom = new QPushButton("Bottom", &form);
    bottom->setObjectName("Bottom");
    bottom->setGeometry(900, 730, 100, 25);
    auto* hidden = new QLineEdit(&form);
    hidden->hide();
    form.show();
    ASSERT_TRUE(form.Scrolls());
    EXPECT_LE(form.height(), 728 - 40);
    EXPECT_GE(form.width(), 1024);  // no horizontal scrolling needed
    EXPECT_EQ(form.findChild<QPushButton*>("Bottom"), bottom);
    EXPECT_EQ(bottom->geometry(), QRect(900, 730, 100, 25));  // in the design's coordinates
    EXPECT_TRUE(bottom->isVisible());
    EXPECT_TRUE(hidden->isHidden());
    auto* area = form.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const auto onWindow = [&] { return QRect(bottom->mapTo(&form, QPoint(0, 0)), bottom->size()); };
    EXPECT_FALSE(form.rect().contains(onWindow()));
    form.ScrollIntoView(bottom);
    EXPECT_TRUE(form.rect().contains(onWindow()));

    // A window that fits keeps its design.
    CountingForm small;
    small.setFixedSize(640, 480);
    small.show();
    EXPECT_FALSE(small.Scrolls());
    EXPECT_EQ(small.size(), QSize(640, 480));
}

// Pinned controls of a window that scrolls stay in view at their distance
// from the nearer edge, the content scrolling between them; a window that
// fits keeps them where they are.
TEST(ControlsForm, PinnedControlsStayInViewWhileTheContentScrolls)
{
    const ScreenArea screen(QRect(0, 0, 1366, 728));
    CountingForm form;
    form.setFixedSize(1018, 740);
    auto* panel = new QWidget(&form);
    panel->setGeometry(0, 0, 1018, 740);
    auto* menu = new QPushButton("Menu", panel);
    menu->setGeometry(0, 0, 100, 25);
    auto* message = new QLabel("Out of range", panel);
    message->setGeometry(10, 30, 300, 20);
    message->hide();
    auto* total = new QLabel("Total", panel);
    total->setGeometry(200, 600, 600, 107);
    auto* close = new QPushButton("Close", panel);
    close->setGeometry(900, 710, 100, 25);
    auto* middle = new QLineEdit(panel);
    middle->setGeometry(10, 680, 100, 20);
    form.SetPinned({menu, message, total, close});
    form.show();
    ASSERT_TRUE(form.Scrolls());
    EXPECT_TRUE(form.Pinned(close));
    EXPECT_FALSE(form.Pinned(middle));
    const auto onWindow = [&](QWidget* part) {
        return QRect(part->mapTo(&form, QPoint(0, 0)), part->size());
    };
    auto* area = form.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // Nothing else stood where the menu and the message were taken from:
    // the window opens scrolled past that strip.
    EXPECT_EQ(area->y(), 50);
    EXPECT_EQ(area->verticalScrollBar()->value(), 50);
    EXPECT_EQ(form.ContentSeenTop(), 50);
    for (QWidget* pinned : {static_cast<QWidget*>(menu), static_cast<QWidget*>(total), static_cast<QWidget*>(close)}) {
        EXPECT_TRUE(form.rect().contains(onWindow(pinned))) << pinned->metaObject()->className();
        EXPECT_FALSE(area->geometry().intersects(onWindow(pinned)));
    }
    EXPECT_EQ(onWindow(close).bottom(), form.height() - 1 - (740 - 735));
    EXPECT_EQ(onWindow(menu).topLeft(), QPoint(0, 0));
    EXPECT_TRUE(message->isHidden());
    message->show();
    EXPECT_TRUE(form.rect().contains(onWindow(message)));
    // The content beside the pinned controls is reached by scrolling, and
    // scrolling to a pinned control moves nothing.
    form.ScrollIntoView(middle);
    EXPECT_TRUE(area->geometry().contains(onWindow(middle)));
    const int scrolled = area->verticalScrollBar()->value();
    form.ScrollIntoView(close);
    EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
    // A page hiding the panel hides its pinned controls; they come back
    // with it, a control hidden by the window staying hidden.
    // The bands of the controls away with their panel are given to the
    // content, and taken back when it returns.
    message->hide();
    const QRect withPanel = area->geometry();
    panel->hide();
    EXPECT_TRUE(close->isHidden());
    EXPECT_GT(area->height(), withPanel.height());
    panel->show();
    EXPECT_FALSE(close->isHidden());
    EXPECT_TRUE(message->isHidden());
    EXPECT_EQ(area->geometry(), withPanel);
    // A pinned control the window moves along its row afterwards (a menu
    // row laid out again for another language) keeps its new place when the
    // pinned controls are laid out again.
    menu->move(120, 0);
    panel->hide();
    panel->show();
    EXPECT_EQ(onWindow(menu).topLeft(), QPoint(120, 0));

    CountingForm small;
    small.setFixedSize(640, 480);
    auto* button = new QPushButton("OK", &small);
    button->setGeometry(500, 440, 100, 25);
    small.SetPinned({button});
    small.show();
    EXPECT_FALSE(small.Scrolls());
    EXPECT_EQ(button->parentWidget(), &small);
    EXPECT_EQ(button->geometry(), QRect(500, 440, 100, 25));
}

// A 1018 x 742 window laid out in one column: an edit at the top, a block
// of the given least height, and a button at the bottom; shown on a screen
// 728 pixels high.
struct ColumnWindow {
    explicit ColumnWindow(int blockHeight)
    {
        form.setFixedSize(1018, 742);
        auto* column = new QVBoxLayout(&form);
        top = new QLineEdit(&form);
        auto* block = new QWidget(&form);
        block->setMinimumHeight(blockHeight);
        bottom = new QPushButton("Close", &form);
        column->addWidget(top);
        column->addWidget(block);
        column->addStretch();
        column->addWidget(bottom);
        form.show();
    }
    const ScreenArea screen{QRect(0, 0, 1366, 728)};
    CountingForm form;
    QLineEdit* top = nullptr;
    QPushButton* bottom = nullptr;
};

// A window laid out by a layout that cannot shrink to the screen keeps its
// layout when it scrolls: its controls stand where the layout puts them,
// not on top of each other.
TEST(ControlsForm, ALaidOutWindowKeepsItsLayoutWhenItScrolls)
{
    ColumnWindow w(660);
    CountingForm& form = w.form;
    QLineEdit* top = w.top;
    QPushButton* bottom = w.bottom;
    ASSERT_TRUE(form.Scrolls());
    EXPECT_LT(top->geometry().bottom(), 100);
    EXPECT_GT(bottom->geometry().top(), 742 - 100);  // at the design's bottom
    EXPECT_FALSE(top->geometry().intersects(bottom->geometry()));
}

// A laid-out window whose layout can give up the difference fits the screen
// instead of scrolling: its bottom row stays in sight.
TEST(ControlsForm, ALaidOutWindowThatCanShrinkFitsTheScreen)
{
    ColumnWindow w(0);
    EXPECT_FALSE(w.form.Scrolls());
    EXPECT_EQ(w.form.size(), QSize(1018, 728 - 40));
    EXPECT_TRUE(w.form.rect().contains(w.bottom->geometry()));
}

TEST(ControlsForm, TabOrderFollowsRowsThenColumns)
{
    CountingForm form;
    form.setFixedSize(400, 300);
    // Created in an order that is not the visual one.
    auto* b = new QLineEdit(&form);
    b->setGeometry(200, 10, 100, 21);
    auto* csv = new CheckBox("CSV", &form);
    csv->setGeometry(10, 250, 200, 18);
    auto* a = new QLineEdit(&form);
    a->setGeometry(10, 12, 100, 21);  // same row as b, a few pixels lower
    auto* group = new RadioGroup(&form);
    group->SetItems({"Gross", "Net"});
    group->setGeometry(10, 60, 150, 70);
    auto* c = new QLineEdit(&form);
    c->setGeometry(10, 40, 100, 21);
    auto* ok = new QPushButton("OK", &form);
    ok->setGeometry(200, 80, 75, 25);
    form.SetVisualTabOrder(true);
    form.show();

    const QList<QWidget*> expected{a, b, c, group->Button(0), group->Button(1), ok, static_cast<QWidget*>(csv)};
    QWidget* w = a;
    for (int i = 1; i < expected.size(); ++i) {
        w = w->nextInFocusChain();
        while (!expected.contains(w))
            w = w->nextInFocusChain();
        EXPECT_EQ(w, expected[i]) << i;
    }
}

TEST(ControlsForm, AFixedWindowIsWideEnoughForItsTitle)
{
    CountingForm form;
    form.setFixedSize(150, 80);
    form.setWindowTitle("Unité de débit d'air pour tous les programmes de sélection");
    form.show();
    EXPECT_GT(form.width(), QFontMetrics(QApplication::font()).horizontalAdvance(form.windowTitle()));
}

}  // namespace

TEST(ControlsForm, AWindowRunningUnderTheTaskbarIsMovedBackIntoTheAvailableArea)
{
    const ScreenArea screen(QRect(0, 0, 1366, 728));
    Form w;
    w.setFixedSize(400, 300);
    w.show();
    for (const QPoint at : {QPoint(100, 600), QPoint(1200, -50), QPoint(50, 100)}) {
        w.move(at);
        w.KeepWithinScreen();
        EXPECT_TRUE(QRect(0, 0, 1366, 728).contains(w.frameGeometry())) << at.x() << "," << at.y();
    }
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(50, 100));  // inside already: not moved
}

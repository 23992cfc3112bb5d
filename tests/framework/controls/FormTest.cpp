// Forms: activation once in a window's life, the modal loop and its test
// handler, closing and the dialog keys.
#include "framework/controls/Form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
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

}  // namespace

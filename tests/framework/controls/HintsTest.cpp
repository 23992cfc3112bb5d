// Hints: one process-wide timing, and hints shown at a point on demand.
#include "framework/controls/Hints.h"

#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace controls;

namespace {

// Drives the hint functions against a real window of two stacked labels and reads the outcome from
// QToolTip, of which the process has one. The mouse starts in the window's corner, so moving it
// onto a label enters that label afresh. Timing and the visible tip outlive a test, so the
// destructor sets 500 and 2500 again, hides the hint and waits until it is gone before the next
// test starts.
class ControlsHints : public ::testing::Test {
protected:
    ControlsHints()
    {
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel("zone", &window);
        other = new QLabel("other", &window);
        layout->addWidget(label);
        layout->addWidget(other);
        window.setGeometry(50, 50, 200, 120);
        window.show();
        QTest::mouseMove(&window, QPoint(2, 2));
    }
    ~ControlsHints() override
    {
        SetHintTiming(500, 2500);
        HideHint();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    QWidget window;
    QLabel* label;
    QLabel* other;
};

TEST_F(ControlsHints, HintAppearsAfterThePauseForTheHidePause)
{
    SetHintTiming(400, 600);
    EXPECT_EQ(HintPause(), 400);
    EXPECT_EQ(HintHidePause(), 600);
    SetHint(label, "Supply fan");
    EXPECT_EQ(Hint(label), "Supply fan");

    QTest::mouseMove(label);
    EXPECT_FALSE(QToolTip::isVisible());  // the pause has not passed
    QTRY_VERIFY(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Supply fan");
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 3000);
}

TEST_F(ControlsHints, QtsOwnToolTipTimingIsReplaced)
{
    SetHint(label, "Filter");
    // This is the event Qt sends after its own wake-up delay. Sent by hand, it must not bring the
    // tip up at once.
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(label, &event);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(ControlsHints, ShowHintAtShowsAtOnceAndHideHintHides)
{
    SetHint(label, "");
    ShowHintAt(label, QPoint(10, 5), "Heat exchanger");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Heat exchanger");
    HideHint();
    QTRY_VERIFY(!QToolTip::isVisible());
}

TEST_F(ControlsHints, WidgetWithoutHintShowsNone)
{
    SetHintTiming(20, 1000);
    SetHint(label, "x");
    QTest::mouseMove(other);
    // The wait is far longer than the 20 ms pause, so a hint wrongly due for this label would be
    // visible by now.
    QTest::qWait(150);
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace

// While the single-flow start window waits for its user, it reads the fan
// tables of both selection windows.
#include "fanunits/Selection.h"
#include "framework/controls/Form.h"
#include "framework/DM1.h"
#include "programs/Hamora/Profile.h"
#include "series/singleflow/StartWindow.h"
#include "tests/fanunits/windows/WaitingStart.h"
#include "tests/support/ProgramTree.h"

#include <QImage>

#include <gtest/gtest.h>

using fanunits::testing::ShowAndWait;

TEST(SingleFlowStartWaiting, TheFanTablesOfBothWindowsAreReadBeforeTheClick)
{
    ProgramTree tree(profiles::Hamora());
    singleflow::TFrm_Menu w;
    ShowAndWait(w);
    for (const char* kind : {"EC", "AC"})
        fanunits::testing::ExpectFanDataKept(QString("fanunits/SingleFlowFanData/") + kind);
}

// The windows made meanwhile show at the first click what a window made at
// the click shows.
TEST(SingleFlowStartWaiting, TheWindowsMadeWhileWaitingShowWhatNewOnesShow)
{
    ProgramTree tree(profiles::Hamora());
    singleflow::TFrm_Menu waited;
    ShowAndWait(waited);
    singleflow::TFrm_Menu unshown;
    QList<QImage> shown;
    controls::ScopedModalHandler user([&](controls::Form& f) {
        shown << f.grab().toImage();
        return int(controls::mrCancel);
    });
    for (singleflow::TFrm_Menu* menu : {&waited, &unshown}) {
        menu->Image7Click();
        menu->Image6Click();
    }
    ASSERT_EQ(shown.size(), 4);
    EXPECT_TRUE(shown[0] == shown[2]);
    EXPECT_TRUE(shown[1] == shown[3]);
    EXPECT_FALSE(shown[0] == shown[1]);
}

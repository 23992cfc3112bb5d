// While the single-flow start window waits for its user, it reads the fan
// tables of both selection windows and makes them; each opening shows its
// window as a new one.
#include "fanunits/Selection.h"
#include "framework/controls/Form.h"
#include "framework/DM1.h"
#include "programs/Hamora/Profile.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/SelectionWindows.h"
#include "series/singleflow/StartWindow.h"
#include "tests/fanunits/windows/WaitingStart.h"
#include "tests/support/ProgramTree.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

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

namespace {

// What the window of a kind shows as it opens from `menu`, after which
// `play` acts in it.
QImage Opened(singleflow::TFrm_Menu& menu, bool ac,
              const std::function<void(singleflow::DutySelection&, fanunits::SelectionWindow&)>& play = {})
{
    QImage shown;
    controls::ScopedModalHandler user([&](controls::Form& f) {
        shown = f.grab().toImage();
        if (play)
            play(dynamic_cast<singleflow::DutySelection&>(f), dynamic_cast<fanunits::SelectionWindow&>(f));
        return int(controls::mrCancel);
    });
    ac ? menu.Image6Click() : menu.Image7Click();
    return shown;
}

}  // namespace

// A window opened again shows what a new one shows, whatever the user did
// in it the time before.
TEST(SingleFlowStartWaiting, AWindowOpenedAgainShowsWhatANewOneShows)
{
    ProgramTree tree(profiles::Hamora());
    using Play = std::function<void(singleflow::DutySelection&, fanunits::SelectionWindow&)>;
    const std::pair<const char*, Play> plays[] = {
        {"a duty point typed",
         [](singleflow::DutySelection& d, fanunits::SelectionWindow&) {
             d.Edit1->setText("1800");
             d.Edit2->setText("150");
             d.Timer1Timer();
         }},
        {"a key the flow field refuses", [](singleflow::DutySelection& d,
                                            fanunits::SelectionWindow&) { QTest::keyClicks(d.Edit1, "18x"); }},
        {"a family picked", [](singleflow::DutySelection& d, fanunits::SelectionWindow&) { d.Families[2]->click(); }},
        {"a name picked",
         [](singleflow::DutySelection& d, fanunits::SelectionWindow&) {
             d.JvDBLookupCombo1->setCurrentIndex(1);
             d.JvDBLookupCombo1Change();
         }},
        {"a page turned", [](singleflow::DutySelection&, fanunits::SelectionWindow& w) { w.BitBtn7Click(); }},
        {"the AC poles and supply picked",
         [](singleflow::DutySelection&, fanunits::SelectionWindow& w) {
             if (auto* ac = dynamic_cast<singleflow::TFrm_Choix_AC*>(&w)) {
                 ac->Poles[2]->click();
                 ac->Supplies[1]->click();
             }
         }},
    };
    for (const bool ac : {false, true}) {
        singleflow::TFrm_Menu fresh;
        const QImage made = Opened(fresh, ac);
        for (const auto& [what, play] : plays) {
            SCOPED_TRACE(std::string(ac ? "AC, " : "EC, ") + what);
            singleflow::TFrm_Menu used;
            Opened(used, ac, play);
            EXPECT_TRUE(Opened(used, ac) == made);
            EXPECT_TRUE(singleflow::State().NoDutyPoint);
        }
    }
}

// A click that comes before the work ahead is done opens the window as a
// new one shows it; the work done afterwards leaves what the user rated in
// it.
TEST(SingleFlowStartWaiting, AClickBeforeTheWorkAheadIsDoneOpensTheWindowAsNew)
{
    ProgramTree tree(profiles::Hamora());
    singleflow::TFrm_Menu waited;
    ShowAndWait(waited);
    const QImage made = Opened(waited, false);
    singleflow::TFrm_Menu early;
    early.show();
    ASSERT_TRUE(early.findChild<QObject*>(fanunits::kIdleSteps, Qt::FindDirectChildrenOnly));
    QStringList rated;
    const QImage shown = Opened(early, false, [&](singleflow::DutySelection& d, fanunits::SelectionWindow&) {
        d.Edit1->setText("1800");
        d.Edit2->setText("150");
        d.Timer1Timer();
        for (const auto& fan : singleflow::State().ECM_fans)
            rated << fan.id;
    });
    EXPECT_TRUE(shown == made);
    ShowAndWait(early);
    EXPECT_FALSE(singleflow::State().NoDutyPoint);
    QStringList kept;
    for (const auto& fan : singleflow::State().ECM_fans)
        kept << fan.id;
    EXPECT_EQ(kept, rated);
}

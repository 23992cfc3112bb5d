// What the start window of a fan-unit program does while it waits for its
// user: it reads the fan tables, so that the selection window a click opens
// rates at once; a table it cannot read is told only when the user opens
// the window that needs it. A window opened meanwhile is not held up by it.
#include "fanunits/windows/StartWindow.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/DM1.h"
#include "programs/Kvadra/Profile.h"
#include "tests/fanunits/windows/WaitingStart.h"
#include "tests/support/ProgramTree.h"

#include <QDialog>
#include <QLineEdit>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <vector>

using namespace fanunits;
using controls::MessageRecorder;
using fanunits::testing::ShowAndWait;

namespace {

void RenameFanTables(const QString& from, const QString& to)
{
    for (const QString& table : {QString("Fan_ecm"), QString("Fan_ac")})
        ASSERT_TRUE(QSqlQuery(DM1->SharedDb()).exec("ALTER TABLE " + table + from + " RENAME TO " + table + to));
}

}  // namespace

TEST(FanStartWaiting, TheFanTablesOfBothMotorsAreReadBeforeTheClick)
{
    ProgramTree tree(profiles::Kvadra());
    TFrm_Menu w(FanProgram::Kvadra());
    ShowAndWait(w);
    // What the data module keeps for the two selection windows is there.
    for (const char* kind : {"EC", "AC"})
        fanunits::testing::ExpectFanDataKept(QString("fanunits/FanData/kvadra/PVMONO/") + kind);
}

TEST(FanStartWaiting, ATableThatCannotBeReadIsToldAtTheClickOnly)
{
    ProgramTree tree(profiles::Kvadra());
    RenameFanTables("", "_gone");
    MessageRecorder messages;
    TFrm_Menu w(FanProgram::Kvadra());
    ShowAndWait(w);
    EXPECT_TRUE(messages.Texts().isEmpty());
    int opened = 0;
    controls::ScopedModalHandler user([&](controls::Form&) {
        ++opened;
        return int(controls::mrCancel);
    });
    w.wwEdit1->setText("1800");
    w.wwEdit2->setText("250");
    w.Image1Click();
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith("The fan data cannot be read:\n"));
    // Readable again: the next click reads the tables and opens the window.
    RenameFanTables("_gone", "");
    messages.Clear();
    w.Image1Click();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// A window the user opened before the work was done is modal: no step runs
// while it is open, and the steps run, in order, once it has closed; a step
// done in parts runs until it says it is done, before the next.
TEST(FanStartWaiting, TheWorkAheadWaitsWhileAWindowIsModal)
{
    QWidget start;
    std::vector<int> ran;
    int parts = 0;
    AfterFirstIdle(start, {[&] { ran.push_back(1); },
                           [&] {
                               ran.push_back(2);
                               return ++parts == 3;
                           },
                           [&] { ran.push_back(3); }});
    QDialog opened;
    opened.setWindowModality(Qt::ApplicationModal);
    start.show();
    opened.show();
    QTest::qWait(300);
    EXPECT_TRUE(ran.empty());
    opened.hide();
    ShowAndWait(start);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 2, 2, 3}));
}

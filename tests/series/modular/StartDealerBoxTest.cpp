// The dealer box of the modular programs' start windows: filled from the
// user's dealer lines and standing at the right of the window.
#include "programs/Kelto/Profile.h"
#include "programs/OrvexKeltocata/Profile.h"
#include "series/modular/StartWindow.h"
#include "tests/support/ProgramTree.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Opens the start window of both modular programs with dealer lines in the user's settings, and
// checks the text and place of the dealer box. The parameter is a function returning the profile,
// so the profile is only fetched when the test body runs. The settings are written before the
// window is constructed, so that it finds them.
class ModularDealerBox : public ::testing::TestWithParam<const ProgramProfile* (*)()> {};

const ProgramProfile* Kelto() { return &profiles::Kelto(); }
const ProgramProfile* OrvexKeltocata() { return &profiles::OrvexKeltocata(); }

}  // namespace

TEST_P(ModularDealerBox, StandsAtTheRightOfTheWindow)
{
    ProgramTree tree(*GetParam()());
    ProgramTree::User().WriteString("Commun\\Dealer", "Showdealer", "yes");
    ProgramTree::User().WriteString("Commun\\Dealer", "Dealer1", "Dealer & Co");
    ProgramTree::User().WriteString("Commun\\Dealer", "Dealer2", "A rather longer second line of the dealer");
    modular::TFrm_Menu w;
    w.show();
    QPlainTextEdit* box = w.Memo1;
    ASSERT_FALSE(box->isHidden());
    EXPECT_TRUE(box->toPlainText().startsWith("Dealer & Co\nA rather longer"));
    EXPECT_GT(box->width(), 60);
    // The box keeps 15 pixels to the panel's right edge: a box 200 wide in a panel of 800 would
    // start at 585.
    EXPECT_EQ(box->geometry().x(), w.Panel1->width() - box->width() - 15);
    EXPECT_EQ(box->geometry().y(), 40);
}

INSTANTIATE_TEST_SUITE_P(KeltoAndCatalogue, ModularDealerBox, ::testing::Values(&Kelto, &OrvexKeltocata));

// What the Orvex ZH configuration window keeps on the way: the options
// picked through a climate click, the configuration while the coil box
// page is in front and the title bar's close is pressed, and the language
// picked in the window as the documents' language.
#include "catalogue/zh_lirena/MainWindow.h"
#include "framework/controls/Controls.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/RadioGroup.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/support/ProgramTree.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ChoicesKept : public ::testing::Test {
protected:
    ChoicesKept()
        : tree(profiles::OrvexZHcata(), true, WithCustomize("Orvex ZH Serie", {{"wwRadioGroupClimate.Visible", "1"}})),
          state(*tree.dm)
    {
        state.supplyFlow = state.extractFlow = 800;
        state.modelCode = "OVZH10";
    }

    void Open(const std::function<void(zhlirena::TFrm_Main&)>& user)
    {
        zhlirena::TFrm_Main w(*tree.dm, state, profiles::OrvexZHcataVariant());
        RunConfigWindow(w, user);
    }

    ProgramTree tree;
    catalogue::CatalogueState state;
};

}  // namespace

// The climate resets the post-heater; the options the user picked stay
// picked, so that the offer does not fill the option list anew.
TEST_F(ChoicesKept, AClimateClickKeepsThePickedOptions)
{
    Open([&](zhlirena::TFrm_Main& w) {
        ASSERT_TRUE(w.wwRadioGroupClimate->isVisibleTo(&w));
        w.wwRadioGroup8->SetItemIndex(2);
        ASSERT_EQ(w.Model().choices.postHeating, 2);
        state.SetOptionsPicked(true);
        w.wwRadioGroupClimate->SetItemIndex(1 - w.Model().choices.climate);
        EXPECT_EQ(w.Model().choices.postHeating, 0);
        EXPECT_TRUE(state.OptionsPicked());
        w.wwRadioGroupClimate->SetItemIndex(1 - w.Model().choices.climate);
        EXPECT_TRUE(state.OptionsPicked());
        // Another choice still asks for the options again.
        w.wwRadioGroup8->SetItemIndex(1);
        EXPECT_FALSE(state.OptionsPicked());
    });
}

// With the coil box page in front the window has no close button, and a
// close from the window manager (or Escape) is refused: the box is left
// through its OK, and the configuration is all there.
TEST_F(ChoicesKept, TheTitleBarCloseIsRefusedWhileTheCoilBoxIsInFront)
{
    Open([&](zhlirena::TFrm_Main& w) {
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        w.wwRadioGroup9->SetItemIndex(2);
        ASSERT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
        const catalogue::Choices chosen = w.Model().choices;
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.ModalResult(), controls::mrNone);
        EXPECT_TRUE(w.Model().choices == chosen);
        w.BitBtnBA->click();
        EXPECT_TRUE(w.Panel1->isVisibleTo(&w));
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(w.Model().choices.externalCoil, 2);
    });
    // Back closes the window from its main page as before.
    Open([&](zhlirena::TFrm_Main& w) { EXPECT_EQ(w.Model().choices.externalCoil, 2); });
}

// German picked in the window: the window, the quality-control code's
// language character and the offer dialog's language follow.
TEST_F(ChoicesKept, TheWindowsLanguageListSetsTheDocumentationLanguage)
{
    Open([&](zhlirena::TFrm_Main& w) {
        const int before = state.documentationLanguage;
        w.wwDBLookupCombo1->SetKeyValue("4");
        EXPECT_EQ(state.documentationLanguage, 4);
        EXPECT_NE(before, 4);
        EXPECT_EQ(state.qcCode.size(), 23);
        EXPECT_EQ(state.qcCode.mid(17, 1), "4");
        w.wwDBLookupCombo1->SetKeyValue("2");
        EXPECT_EQ(state.documentationLanguage, 2);
        EXPECT_EQ(state.qcCode.mid(17, 1), "2");
    });
}

// The configuration window of the rotary catalogue program on the built data
// set: the first opening from the machine-wide presets, the drawing number
// and picture after each change, the choices remembered by the back button
// and not by "Nouveau", the orientation swap through groups that fire on
// code changes, the "ECAc" lock, the dimensions and the side view.
#include "catalogue/kit/StartWindow.h"
#include "catalogue/rotary/MainWindow.h"
#include "catalogue/kit/SideView.h"
#include "framework/controls/Controls.h"
#include "framework/controls/StringGrid.h"
#include "framework/numbers/Numbers.h"
#include "programs/OrvexWTcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowFit.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/catalogue/kit/SideViewCapture.h"
#include "tests/support/ProgramTree.h"

#include <QLabel>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

using rotary::TFrm_Main;

namespace {

// Each test gets a fresh program tree and one `state`. Every `Open` builds a new window on that
// same state, so a choice found again in a second window can have come back through the shared
// objects alone, not through a widget.
class RotaryWindow : public ::testing::Test {
protected:
    // The two arguments are the stored texts of the antifreeze and duct presets. They are strings
    // and not numbers so that a derived fixture can also store an unreadable value or none at all.
    explicit RotaryWindow(const QString& antifreeze = "1", const QString& duct = "0")
        : tree(profiles::OrvexWTcata(), true,
               [&](ProgramTree& t) {
                   // The presets are written inside the callback handed to the tree's constructor,
                   // because `state` is built on `tree.dm` straight afterwards and the tests open
                   // their windows later still.
                   platform::SettingsStore machine = t.Machine();
                   const QString key = "Velmora Group\\Orvex WT Serie\\Customize";
                   // A null QString leaves the value out of the store, while an empty but non-null
                   // one would still be written. The test of a missing preset depends on this
                   // difference.
                   if (!antifreeze.isNull())
                       machine.WriteString(key, "wwRadioGroup1.ItemIndex", antifreeze);
                   if (!duct.isNull())
                       machine.WriteString(key, "wwRadioGroupDUCT.ItemIndex", duct);
               }),
          state(*tree.dm)
    {
        // Both flows lie well under the 2400 and 2600 quoted below for the OVWT08, so the flow
        // limit takes no fan or rotor away there unless a test raises them before calling `Open`.
        state.supplyFlow = 1000;
        state.extractFlow = 1000;
    }

    // Opens the window of `model`, runs `user` on it and closes it with the
    // back button (or "Nouveau").
    void Open(const QString& model, const std::function<void(TFrm_Main&)>& user, bool back = true)
    {
        // The model goes into the state before the window is constructed, since the window
        // receives its model through `state` and not as an argument.
        state.modelCode = model;
        TFrm_Main w(*tree.dm, state);
        // The handler plays the user during `ShowModal`, so it must be in place before that call.
        // Its cast holds for the main window alone: a test that opens a side view from `user` puts
        // a handler of its own in front first.
        controls::ScopedModalHandler handler([&](controls::Form& f) {
            auto& main = static_cast<TFrm_Main&>(f);
            user(main);
            // Both ways out close the window from code and differ in what the state keeps: the
            // back button marks the choices as remembered, the menu entry does not.
            if (back)
                main.BitBtnWithColor3Click();
            else
                main.Menu1Click();
            return main.ModalResult();
        });
        w.ShowModal();
    }

    // `tree` must stay declared before `state`: members are built in declaration order and `state`
    // is constructed from `*tree.dm`. Destruction runs the other way, so the state goes first.
    ProgramTree tree;
    catalogue::CatalogueState state;
};

}  // namespace

// Changes go through the controls themselves, and the state and labels are read straight after.
// This pins that a change takes effect at once, without waiting for the window to close.
TEST_F(RotaryWindow, TheFirstOpeningTakesThePresetsAndEveryChoiceChangesTheDrawing)
{
    Open("OVWT13", [&](TFrm_Main& w) {
        EXPECT_EQ(w.wwRadioGroup1->ItemIndex(), 1);
        EXPECT_EQ(w.wwRadioGroupDUCT->ItemIndex(), 0);
        EXPECT_EQ(w.wwRadioGroupSMO->ItemIndex(), 1);
        for (auto* g : w.OpeningGroups)
            EXPECT_EQ(g->ItemIndex(), 0);
        EXPECT_FALSE(w.wwCheckBox1->Checked());
        EXPECT_EQ(state.unitDrawing, 7106);  // Right, PREMIUM, ZA
        EXPECT_FALSE(w.Images[2]->pixmap().isNull());

        w.wwRadioGroupRL->SetItemIndex(1);
        w.wwCheckBoxPrefiltre->SetChecked(true);
        w.wwRadioGroup8->SetItemIndex(1);
        // The number is a sum of the choices: 7106 from the opening, 12 for the other orientation,
        // 4 for hot water (as 2106 becomes 2110 on the OVWT08) and 1 for the pre-filter give 7123.
        EXPECT_EQ(state.unitDrawing, 7123);
        EXPECT_EQ(w.Label2->text(), "WT12LFH_0.wmf");
        EXPECT_EQ(state.fanCode, "ZA");
        EXPECT_EQ(state.rotorType, "PREMIUM");
        // The dimensions of the body from its price lines.
        EXPECT_TRUE(w.LabelGroupW->text().endsWith(" mm"));
        // The check of the ending would also pass on "0 mm", so this second one shows that a real
        // width was found.
        EXPECT_NE(w.LabelGroupW->text(), "0 mm");
        // Hovering the body redraws its zone and keeps the options picked.
        state.SetOptionsPicked(true);
        // The point lies in zone 4 of the body. The zone ends up as the suffix of the picture's
        // file name, so "_0" becomes "_4" and returns to "_0" once the mouse is over the panel.
        w.Image3MouseMove(160, 100);
        EXPECT_EQ(state.hoverZones[2], 4);
        EXPECT_EQ(w.Label2->text(), "WT12LFH_4.wmf");
        EXPECT_TRUE(state.OptionsPicked());
        w.Panel1MouseMove();
        EXPECT_EQ(w.EditZoneImages[2]->text(), "0");
        EXPECT_EQ(w.Label2->text(), "WT12LFH_0.wmf");
    });
    // The flag was still set after the hover, so a mere redraw does not drop it. By the time the
    // window has closed it is cleared.
    EXPECT_FALSE(state.OptionsPicked());
}

// The values picked differ from those of a first opening, for instance duct 1 against the preset
// 0, so finding them in the second window proves that memory won over the presets.
TEST_F(RotaryWindow, BackRemembersTheChoicesAndNouveauDoesNot)
{
    Open("OVWT13", [&](TFrm_Main& w) {
        w.wwRadioGroupDUCT->SetItemIndex(1);
        w.OpeningGroups[rotary::PAV]->SetItemIndex(3);
        w.wwRadioGroup8->SetItemIndex(3);
        w.wwRadioGroupSMO->SetItemIndex(2);
    });
    EXPECT_TRUE(state.ChoicesRemembered());
    Open("OVWT13", [&](TFrm_Main& w) {
        EXPECT_EQ(w.wwRadioGroupDUCT->ItemIndex(), 1);
        EXPECT_EQ(w.OpeningGroups[rotary::PAV]->ItemIndex(), 3);
        EXPECT_EQ(w.wwRadioGroup8->ItemIndex(), 3);
        EXPECT_EQ(w.wwRadioGroupSMO->ItemIndex(), 2);
        // The parts add up to 47271. The 7000 is the same model base as in the unit drawing 7106
        // of this model.
        EXPECT_EQ(state.openingDrawings[rotary::PAV], 7000 + 71 + 40000 + 200);
    });
    // Another model: what it does not offer takes its fallback.
    Open("OVWT24", [&](TFrm_Main& w) {
        // Item 3 of the post-heating is not offered on this model and falls back to 0, while the
        // remembered item 3 of the opening is available and stays.
        EXPECT_EQ(w.wwRadioGroup8->ItemIndex(), 0);
        EXPECT_FALSE(w.wwRadioGroup8->ItemEnabled(3));
        EXPECT_EQ(w.OpeningGroups[rotary::PAV]->ItemIndex(), 3);
        EXPECT_EQ(state.fanCode, "ZA");
        // The choice is remembered by its place in the group and not by its code: item 1 is "EBM"
        // here and "VMG" on the OVWT08, which is what the next window shows.
        w.wwRadioGroupFAN->SetItemIndex(1);
        EXPECT_EQ(state.fanCode, "EBM");
    });
    Open("OVWT08", [&](TFrm_Main& w) {
        // The fallback is not always the first item: the remembered opening 3 becomes 4 on this
        // model.
        EXPECT_EQ(w.OpeningGroups[rotary::PAV]->ItemIndex(), 4);
        EXPECT_EQ(state.fanCode, "VMG");  // remembered from the OVWT24
    });
}

TEST_F(RotaryWindow, WithoutTheBackButtonThePresetsApplyAgain)
{
    // Duct 2 differs from the preset 0, so the second window would show 2 if leaving through the
    // menu had kept anything.
    Open("OVWT12", [&](TFrm_Main& w) { w.wwRadioGroupDUCT->SetItemIndex(2); }, false);
    EXPECT_FALSE(state.ChoicesRemembered());
    Open("OVWT12", [&](TFrm_Main& w) { EXPECT_EQ(w.wwRadioGroupDUCT->ItemIndex(), 0); });
}

class RotaryWindowBadPresets : public RotaryWindow {
protected:
    // The antifreeze preset is absent and the duct preset holds a word where a number is expected,
    // which covers both ways a stored preset can be unusable.
    RotaryWindowBadPresets() : RotaryWindow(QString(), "standard") {}
};

TEST_F(RotaryWindowBadPresets, AMissingOrDamagedPresetTakesTheDefault)
{
    Open("OVWT12", [&](TFrm_Main& w) {
        EXPECT_EQ(w.wwRadioGroup1->ItemIndex(), 1);
        // The default 1 differs from the 0 that the base fixture stores, so this result cannot
        // come from a valid preset left in place.
        EXPECT_EQ(w.wwRadioGroupDUCT->ItemIndex(), 1);
        // `isVisibleTo` tells whether the panel would show if the window were shown, so the check
        // does not depend on the window really being on screen.
        EXPECT_TRUE(w.PanelKitMontage->isVisibleTo(&w));
    });
}

// Setting a group from code fires its change handler just as a click does. A swap that read one
// group after already writing the other would leave both on the same item, so the two openings
// start on different ones.
TEST_F(RotaryWindow, TheOrientationSwapHoldsWithGroupsThatFireOnCodeChanges)
{
    Open("OVWT20", [&](TFrm_Main& w) {
        w.OpeningGroups[rotary::PAV]->SetItemIndex(1);
        w.OpeningGroups[rotary::AAV]->SetItemIndex(2);
        w.wwRadioGroupRL->SetItemIndex(1);
        EXPECT_EQ(w.OpeningGroups[rotary::PAV]->ItemIndex(), 2);
        EXPECT_EQ(w.OpeningGroups[rotary::AAV]->ItemIndex(), 1);
        // The model behind the window is checked as well as the group, since a handler that fires
        // midway could leave the two in disagreement.
        EXPECT_EQ(w.Model().choices.openings[rotary::PAV], 2);
        EXPECT_EQ(w.OpeningGroups[rotary::PAV]->Caption(), " " + tree.dm->Txt("txt0509") + " ");
        // The drawing numbers follow the swapped items.
        EXPECT_EQ(state.openingDrawings[rotary::PAV], 9000 + 73 + 20000 + 100);
        EXPECT_EQ(state.openingDrawings[rotary::AAV], 9000 + 94 + 100);
        // The result is 9118: base 9000 for this model, 12 for the orientation and 106 for the
        // PREMIUM rotor with the ZA fan, the same 106 as in 7106.
        EXPECT_EQ(state.unitDrawing, 9000 + 12 + 100 + 6);
    });
}

TEST_F(RotaryWindow, AJoinedBoxSideLocksTheLowerOpening)
{
    Open("OVWT12", [&](TFrm_Main& w) {
        // Side 5 of the box dictates the lower opening: the group jumps to item 7, which is
        // otherwise hidden, and the ordinary item 0 can no longer be picked.
        w.wwRadioGroupBAL->SetItemIndex(5);
        controls::RadioGroup* paf = w.OpeningGroups[rotary::PAF];
        EXPECT_EQ(paf->ItemIndex(), 7);
        EXPECT_EQ(paf->ItemCaption(7), "ECAc");
        EXPECT_FALSE(paf->ItemEnabled(0));
        EXPECT_TRUE(paf->ItemVisible(7));
        EXPECT_EQ(state.openingDrawings[rotary::PAF], 4000 + 88 + 100);
        EXPECT_TRUE(w.Image7->isVisibleTo(&w));
        w.wwRadioGroupBAL->SetItemIndex(0);
        // Releasing the lock puts the opening on item 0, since the forced item 7 is hidden again
        // and must not stay selected.
        EXPECT_EQ(paf->ItemIndex(), 0);
        EXPECT_FALSE(paf->ItemVisible(7));
        EXPECT_FALSE(w.Image7->isVisibleTo(&w));
    });
}

TEST_F(RotaryWindow, OutdoorMountingPutsTheHoodsOnTheOutdoorSide)
{
    Open("OVWT12", [&](TFrm_Main& w) {
        // With the openings still on their first item, the change to outdoor mounting moves both
        // to item 6 by itself.
        w.wwRadioGroupVEX->SetItemIndex(1);
        EXPECT_EQ(w.OpeningGroups[rotary::PAV]->ItemIndex(), 6);
        EXPECT_EQ(w.OpeningGroups[rotary::AAF]->ItemIndex(), 6);
        w.wwRadioGroupVEX->SetItemIndex(0);
        w.OpeningGroups[rotary::PAV]->SetItemIndex(1);
        // The recorder answers the window's question with Cancel and must exist before the change
        // that asks it. The refusal concerns the openings, so the opening stays on 1, yet the
        // outdoor picture is drawn all the same.
        controls::MessageRecorder cancel(controls::mrCancel);
        w.wwRadioGroupVEX->SetItemIndex(1);
        EXPECT_EQ(w.OpeningGroups[rotary::PAV]->ItemIndex(), 1);
        EXPECT_FALSE(w.Image6->pixmap().isNull());
    });
}

TEST_F(RotaryWindow, AClickOnAnOpeningShowsTheThreeLayersOfItsSide)
{
    Open("OVWT08", [&](TFrm_Main& w) {
        w.wwRadioGroupRL->SetItemIndex(1);
        // The item is set after the orientation, because changing the orientation swaps openings
        // and would move it elsewhere. It also makes the upper layer "AU" differ from the lower
        // "ER", so exchanged layers would be noticed.
        w.OpeningGroups[rotary::AAV]->SetItemIndex(5);
        const SideViewShown shown = CaptureSideView([&w] { w.ImageOpeningClick(rotary::PAF); });
        EXPECT_EQ(shown.files, (QStringList{"Gi05.wmf", "Gi05T_AU.wmf", "Gi05B_ER.wmf"}));
        EXPECT_TRUE(shown.drawn);
        EXPECT_EQ(shown.top, tree.dm->Txt("txt0511"));
        EXPECT_EQ(shown.bottom, tree.dm->Txt("txt0508"));
    });
}

// The larger of the two flows decides, whichever side it is on. Here the extract flow leads with
// 2500: the ZA fan reaches 2600 and stays, the VMG fan stops at 2400 and is disabled.
TEST_F(RotaryWindow, OnlyTheFansAndRotorsThatReachTheLargerInletFlowAreOffered)
{
    state.supplyFlow = 1000;
    state.extractFlow = 2500;  // OVWT08: ZA PREMIUM 2600, VMG PREMIUM 2400
    Open("OVWT08", [&](TFrm_Main& w) {
        EXPECT_TRUE(w.wwRadioGroupFAN->ItemEnabled(0));
        EXPECT_FALSE(w.wwRadioGroupFAN->ItemEnabled(1));
        EXPECT_TRUE(w.wwRadioGroupROTOR->ItemEnabled(0));
        EXPECT_FALSE(w.wwRadioGroupROTOR->ItemEnabled(1));
        EXPECT_EQ(w.wwRadioGroupFAN->ItemIndex(), 0);
    });
    // The supply flow now leads, the extract flow still being 2500. With both fans disabled the
    // window settles on item 1 of both groups, although item 0 was selected in the window before.
    state.supplyFlow = 3000;  // beyond every fan of the model
    Open("OVWT08", [&](TFrm_Main& w) {
        EXPECT_FALSE(w.wwRadioGroupFAN->ItemEnabled(0));
        EXPECT_FALSE(w.wwRadioGroupFAN->ItemEnabled(1));
        EXPECT_FALSE(w.wwRadioGroupROTOR->ItemEnabled(0));
        EXPECT_EQ(w.wwRadioGroupFAN->ItemIndex(), 1);
        EXPECT_EQ(w.wwRadioGroupROTOR->ItemIndex(), 1);
        EXPECT_EQ(state.rotorType, "STANDARD");
        EXPECT_EQ(state.fanCode, "VMG");
        // STANDARD with VMG adds nothing to the model's base of 2000, against 2106 for PREMIUM
        // with ZA.
        EXPECT_EQ(state.unitDrawing, 2000);
    });
}

// Redraws are counted through the zone edits: a QLineEdit emits `textChanged` when its text really
// changes, so writing the same zone again counts for nothing.
TEST_F(RotaryWindow, APictureIsRedrawnOnlyWhenItsZoneChanges)
{
    Open("OVWT12", [&](TFrm_Main& w) {
        std::array<int, 5> redraws{};
        for (int i = 0; i < 5; ++i)
            QObject::connect(w.EditZoneImages[i], &QLineEdit::textChanged, &w, [&redraws, i] { ++redraws[i]; });
        w.ImageOpeningMouseMove(rotary::PAV);
        w.ImageOpeningMouseMove(rotary::AAF);
        w.ImageOpeningMouseMove(rotary::AAF);
        // Entering PAV sets picture 0 to zone 1, one redraw. Moving to AAF resets picture 0 and
        // sets picture 1, giving 2 and 1. The repeated move over AAF adds nothing.
        EXPECT_EQ(redraws, (std::array<int, 5>{2, 1, 0, 0, 0}));
        EXPECT_EQ(state.hoverZones, (std::array<int, 5>{0, 1, 0, 0, 0}));
        EXPECT_EQ(w.Images[1]->toolTip(), "");  // AAF on "SC" without slip clamps
        w.Panel1MouseMove();
        w.Panel1MouseMove();
        // The first move over the panel resets picture 1, its second redraw. The second move finds
        // every zone at 0 already.
        EXPECT_EQ(redraws, (std::array<int, 5>{2, 2, 0, 0, 0}));
        w.Image3MouseMove(35, 150);  // zone 3 only with the pre-filter
        EXPECT_EQ(state.hoverZones[2], 0);
        w.wwCheckBoxPrefiltre->SetChecked(true);
        // The same point is hovered again because a zone is worked out on a mouse move, and the
        // pre-filter has just made zone 3 available there.
        w.Image3MouseMove(35, 150);
        EXPECT_EQ(state.hoverZones[2], 3);
        EXPECT_TRUE(w.Images[2]->toolTip().startsWith(tree.dm->Txt("txt0840")));
    });
}

TEST_F(RotaryWindow, AClickBesideTheNarrowerPictureInItsPanelOpensTheSideView)
{
    Open("OVWT12", [&](TFrm_Main& w) {
        QString side;
        // This handler takes over from the one in `Open`, whose cast expects the main window. The
        // side is copied out while the view is still alive.
        controls::ScopedModalHandler view([&](controls::Form& f) {
            side = static_cast<rotary::TFrm_detail_Lateral&>(f).GD;
            return int(controls::mrCancel);
        });
        QWidget* panel = w.OptionPanels[rotary::AAV];
        // The panel must be wider than its picture, otherwise there would be no strip beside it
        // and the click would prove nothing.
        ASSERT_LT(w.Images[4]->width(), panel->width());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(panel->width() - 2, 5), panel->mapToGlobal(QPointF(panel->width() - 2, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // `sendEvent` delivers the press synchronously, so the side view has opened and closed
        // before the next line reads `side`.
        QApplication::sendEvent(panel, &press);
        EXPECT_EQ(side, "G");
    });
}

// Duct 1 and a post-heating are chosen first because the box derives its starting values from
// them: application 2 and sides 3 here, against application 1 and sides "ER" when neither is set.
TEST_F(RotaryWindow, CheckingTheCoilBoxSetsItsApplicationAndSidesAndShowsItsPage)
{
    Open("OVWT12", [&](TFrm_Main& w) {
        w.wwRadioGroupDUCT->SetItemIndex(1);
        w.wwRadioGroup8->SetItemIndex(1);
        w.wwCheckBox1->SetChecked(true);
        EXPECT_EQ(w.wwRadioGroupBAC->ItemIndex(), 2);
        EXPECT_FALSE(w.wwRadioGroupBAC->ItemEnabled(1));
        EXPECT_TRUE(w.wwRadioGroupBAC->ItemEnabled(4));
        EXPECT_EQ(w.wwRadioGroupBAL->ItemIndex(), 3);
        EXPECT_EQ(w.wwRadioGroupBAR->ItemIndex(), 3);
        EXPECT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
        EXPECT_FALSE(w.Panel1->isVisibleTo(&w));
        EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
        w.BitBtnBAClick();
        EXPECT_TRUE(w.Panel1->isVisibleTo(&w));
        // Switching the box off resets both sides to 0 even though duct 1, which gave them item 3,
        // is still selected.
        w.wwCheckBox1->SetChecked(false);
        EXPECT_EQ(w.wwRadioGroupBAL->ItemIndex(), 0);
        EXPECT_EQ(w.wwRadioGroupBAR->ItemIndex(), 0);
    });
}

// A drawing whose file is gone from the drawings folder leaves its place
// empty: the coil box's centre and side, and the unit body, never keep the
// picture of the choice before.
TEST_F(RotaryWindow, APictureWhoseFileIsMissingIsCleared)
{
    Open("OVWT08", [&](TFrm_Main& w) {
        w.wwCheckBox1->SetChecked(true);
        // The application must start on 1 so that picking 2 below is a real change. A failed
        // ASSERT returns from this lambda alone, and `Open` then still closes the window.
        ASSERT_EQ(w.wwRadioGroupBAC->ItemIndex(), 1);
        for (QLabel* picture : {w.ImageBAC, w.ImageBAL, w.Images[2]})
            ASSERT_FALSE(picture->pixmap().isNull()) << picture->objectName().toStdString();
        QDir drawings(tree.dm->DrawingsFolder());
        // The files go after the pictures have been shown, so an empty label below means that the
        // old picture was cleared and not that none was ever loaded.
        for (const QString& file : drawings.entryList(QDir::Files))
            ASSERT_TRUE(drawings.remove(file));
        w.wwRadioGroupBAC->SetItemIndex(2);
        EXPECT_TRUE(w.ImageBAC->pixmap().isNull());
        w.wwRadioGroupBAL->SetItemIndex(1);
        EXPECT_TRUE(w.ImageBAL->pixmap().isNull());
        w.BitBtnBAClick();
        // Subtracting from 1 flips the orientation whichever way it stands, 0 to 1 or 1 to 0, and
        // so always forces the body to be drawn again.
        w.wwRadioGroupRL->SetItemIndex(1 - w.wwRadioGroupRL->ItemIndex());
        EXPECT_TRUE(w.Images[2]->pixmap().isNull());
    });
}

// On a 1366 x 768 screen with its taskbar the window shows its menu row,
// commands, price total, every group and box and, in front, the coil-box
// page whole without scrolling, and cuts no caption, in the four languages.
TEST_F(RotaryWindow, TheWindowFitsALowScreenInTheFourLanguages)
{
    // The small screen is set up before `Open` because the window is constructed in there, and it
    // has to last until the window has closed.
    const screenfit::LowScreen screen;
    Open("OVWT16", [&](TFrm_Main& w) {
        EXPECT_FALSE(w.Scrolls());
        // The helper gets two actions to run on the window: one writes its captions again after a
        // change of language, the other brings up the coil-box page.
        screenfit::ExpectConfigWindowFits(
            *tree.dm, w, [&] { w.Langue(); }, [&] { w.wwCheckBox1->SetChecked(true); });
    });
}

// ---- Prices, quality-control code, pressure drops and the box pages ----------------

namespace {

// The sum of the price column of a grid's article rows, as shown.
double ShownSum(const controls::StringGrid* grid)
{
    double sum = 0;
    // The last row holds the total and is left out, or the sum would come out doubled. Rows
    // without a price have an empty cell, which is not a number to convert.
    for (int row = 0; row < grid->RowCount() - 1; ++row)
        if (!grid->Cells(2, row).isEmpty())
            sum += num::StrToFloat(grid->Cells(2, row));
    return sum;
}

}  // namespace

TEST_F(RotaryWindow, EveryChangeRepricesTheGridAndItsTotalAndTheCode)
{
    Open("OVWT08", [&](TFrm_Main& w) {
        const controls::StringGrid* grid = w.StringGridDetail;
        const int total = grid->RowCount() - 1;
        EXPECT_EQ(grid->Cells(1, total), "Total");
        EXPECT_EQ(grid->Cells(0, 0), "302106");  // the body 2106: Right, PREMIUM, ZA
        // The total is compared with the sum of the prices as shown. The tolerance of 0.005 is
        // half the smallest step of a two-decimal price.
        EXPECT_NEAR(num::StrToFloat(grid->Cells(2, total)), ShownSum(grid), 0.005);
        EXPECT_EQ(w.Label3->text().size(), 23);
        EXPECT_EQ(w.Label3->text(), state.qcCode);
        EXPECT_TRUE(w.Label3->text().startsWith("302106"));

        const QString before = grid->Cells(2, total);
        w.wwRadioGroup8->SetItemIndex(1);  // hot water: the body 2110 with its water coil line
        EXPECT_EQ(grid->Cells(0, 0), "302110");
        EXPECT_NE(grid->Cells(2, total), before);
        bool coilLine = false;
        for (int row = 0; row < total; ++row)
            coilLine = coilLine || grid->Cells(1, row).startsWith("IBA");
        EXPECT_TRUE(coilLine);
        // Positions count from 0, so this reads the eighth character of the code, which follows
        // the post-heating.
        EXPECT_EQ(w.Label3->text().mid(7, 1), "2");

        // Insulation class, mounting kit and outdoor roof each add their lines.
        w.wwRadioGroupT2TB2->SetItemIndex(1);
        w.wwCheckBoxKitMontage->SetChecked(true);
        controls::MessageRecorder keep(controls::mrCancel);  // the openings stay on "ER"
        w.wwRadioGroupVEX->SetItemIndex(1);
        // Comparing the whole list also proves that the question was asked exactly once.
        EXPECT_EQ(keep.Texts(), QStringList{tree.dm->Txt("txt0879")});
        QStringList codes;
        for (int row = 0; row < grid->RowCount() - 1; ++row)
            codes << grid->Cells(0, row);
        EXPECT_TRUE(codes.contains("702997"));
        EXPECT_TRUE(codes.contains("702999"));
        // The row count is read afresh because the added lines push the total further down.
        EXPECT_EQ(grid->Cells(1, grid->RowCount() - 1), "Total");
        EXPECT_NEAR(num::StrToFloat(grid->Cells(2, grid->RowCount() - 1)), ShownSum(grid), 0.005);
    });
}

TEST_F(RotaryWindow, TheCurrencyAndMarkUpOfTheUserPriceEveryLine)
{
    Open("OVWT05", [&](TFrm_Main& w) {
        const QString listPrice = w.StringGridDetail->Cells(2, 0);
        tree.dm->TauxDevise = 2;
        tree.dm->CoeffPrix = 0.5;
        tree.dm->MarkupFacteur = 1.1;
        tree.dm->Devise = "CHF";
        // The factors are plain fields of the data module, so the grid has to be priced again by
        // hand. They multiply to 2 x 0.5 x 1.1 = 1.1: a line of 100 becomes 110, and leaving one
        // factor out would show clearly.
        w.Prix(nullptr);
        EXPECT_NEAR(num::StrToFloat(w.StringGridDetail->Cells(2, 0)), num::StrToFloat(listPrice) * 1.1, 0.006);
        EXPECT_EQ(w.StringGridDetail->Cells(3, 0), "CHF");
    });
}

TEST_F(RotaryWindow, TheCoilBoxPagePricesItsLinesAndItsRulesHoldOnOk)
{
    Open("OVWT08", [&](TFrm_Main& w) {
        w.wwCheckBox1->SetChecked(true);  // no post-heating: application 1, sides "ER"
        ASSERT_EQ(w.wwRadioGroupBAC->ItemIndex(), 1);
        const controls::StringGrid* grid = w.StringGridBA;
        QStringList codes;
        for (int row = 0; row < grid->RowCount() - 1; ++row)
            codes << grid->Cells(0, row);
        EXPECT_TRUE(codes.contains("702501"));  // centre of application 1
        EXPECT_TRUE(codes.contains("702554"));  // left "ER"
        EXPECT_TRUE(codes.contains("702564"));  // right "ER"
        EXPECT_TRUE(codes.contains("702514"));  // valve kit of application 1
        EXPECT_EQ(grid->Cells(1, grid->RowCount() - 1), "Total");
        EXPECT_NEAR(num::StrToFloat(grid->Cells(2, grid->RowCount() - 1)), ShownSum(grid), 0.005);
        EXPECT_FALSE(w.ImageBAC->pixmap().isNull());

        // Application 3 forces the "Kit EBA control" and withdraws the valve kit.
        w.wwRadioGroupBAC->SetItemIndex(3);
        EXPECT_EQ(w.wwRadioGroupBAV3V->ItemIndex(), 2);
        EXPECT_FALSE(w.wwRadioGroupBAV3V->ItemEnabled(1));
        w.wwRadioGroupBAC->SetItemIndex(2);
        EXPECT_EQ(w.wwRadioGroupBAV3V->ItemIndex(), 1);
        EXPECT_TRUE(w.wwRadioGroupBAV3V->ItemEnabled(1));

        // The roof adds its line and its outline.
        w.wwRadioGroupBAVEX->SetItemIndex(1);
        bool roof = false;
        for (int row = 0; row < grid->RowCount() - 1; ++row)
            roof = roof || grid->Cells(0, row) == "702998";
        EXPECT_TRUE(roof);

        // OK with application 1: the post-heating is withdrawn.
        w.wwRadioGroupBAC->SetItemIndex(1);
        w.BitBtnBAClick();
        EXPECT_EQ(w.wwRadioGroup8->ItemIndex(), 0);
        // No post-heating was selected in this test, so its item 0 alone would say little. The
        // disabled items are what show that OK withdrew the choice.
        EXPECT_FALSE(w.wwRadioGroup8->ItemEnabled(1));
        EXPECT_FALSE(w.wwRadioGroup8->ItemEnabled(3));
        EXPECT_TRUE(w.Panel1->isVisibleTo(&w));
        // Switching the box off offers the post-heating again.
        w.wwCheckBox1->SetChecked(false);
        EXPECT_TRUE(w.wwRadioGroup8->ItemEnabled(1));
        EXPECT_TRUE(w.wwRadioGroup8->ItemEnabled(3));
    });
}

TEST_F(RotaryWindow, AClickOnAnOpeningComputesBothAirPaths)
{
    Open("OVWT12", [&](TFrm_Main& w) {
        // The recorder collects any message raised while the drops are computed, and the last
        // check relies on it staying empty.
        controls::MessageRecorder messages;
        w.OpeningGroups[rotary::AAF]->SetItemIndex(3);  // CT/MS: damper and flexible connection
        controls::ScopedModalHandler view([](controls::Form&) { return int(controls::mrCancel); });
        // The results stay in `SingTab` of the data module after the view has closed. One click on
        // an extract or supply opening is expected to fill both filters, "FILTREpul" and
        // "FILTREext".
        w.ImageOpeningClick(rotary::AAF);
        const auto& sing = tree.dm->SingTab;
        const MySING& filter = sing[rotary::SingPosition("FILTREpul")];
        // The slot is found by name, and the name stored in it is checked too, since an entry that
        // was never filled would not carry it.
        EXPECT_EQ(filter.sing, "FILTREpul");
        EXPECT_GT(filter.PDC, 0);
        EXPECT_GT(filter.Vitesse, 0);
        EXPECT_FALSE(filter.D.isEmpty());
        EXPECT_GT(sing[rotary::SingPosition("CTbl")].PDC, 0);
        EXPECT_EQ(sing[rotary::SingPosition("MSbl")].sing, "MSbl");
        EXPECT_EQ(sing[rotary::SingPosition("FILTREext")].sing, "FILTREext");
        // The body hint now names the filter class.
        w.Image3MouseMove(60, 180);
        EXPECT_TRUE(w.Images[2]->toolTip().contains(filter.txt2));
        EXPECT_TRUE(messages.Texts().isEmpty());  // the data set gives every component its drop
    });
}

TEST_F(RotaryWindow, TheFilterBoxPagePricesItsCentreSidesAndRoof)
{
    // The box cannot be switched on by the user in this program; its page
    // works all the same when the choice is made.
    Open("OVWT12", [&](TFrm_Main& w) {
        w.wwRadioGroupDUCT->SetItemIndex(1);
        w.wwCheckBoxGFext->SetChecked(true);
        EXPECT_TRUE(w.PanelWTGF->isVisibleTo(&w));
        EXPECT_EQ(w.wwRadioGroupGFL->ItemIndex(), 3);  // "SC" with slip clamps on a large model
        w.wwRadioGroupGFVEX->SetItemIndex(1);
        QStringList codes;
        for (int row = 0; row < w.StringGridGF->RowCount() - 1; ++row)
            codes << w.StringGridGF->Cells(0, row);
        EXPECT_TRUE(codes.contains("704600"));  // the casing of the filter box
        EXPECT_TRUE(codes.contains("704553"));
        EXPECT_TRUE(codes.contains("704563"));
        EXPECT_TRUE(codes.contains("704998"));
        EXPECT_NEAR(num::StrToFloat(w.StringGridGF->Cells(2, w.StringGridGF->RowCount() - 1)), ShownSum(w.StringGridGF),
                    0.005);
        // The button itself is clicked here and not its handler called, so the connection between
        // the two is covered as well.
        w.BitBtnGF->click();
        EXPECT_TRUE(w.Panel1->isVisibleTo(&w));
        w.wwCheckBoxGFext->SetChecked(false);
        EXPECT_EQ(w.wwRadioGroupGFL->ItemIndex(), 0);
        EXPECT_EQ(w.wwRadioGroupGFR->ItemIndex(), 0);
    });
}

TEST_F(RotaryWindow, TheSideViewFollowsTheFlowUnitAndWritesItsView)
{
    Open("OVWT08", [&](TFrm_Main& w) {
        // Both flags start on the opposite of what is expected, so the test fails if the side view
        // never opens.
        bool ls = false, m3h = true;
        QString unit;
        bool written = false;
        const QString file = QDir(tree.root.path()).filePath("view.bmp");
        controls::ScopedModalHandler view([&](controls::Form& f) {
            auto& side = static_cast<rotary::TFrm_detail_Lateral&>(f);
            // `isHidden` reports the label's own hidden flag, whether or not the window around it
            // is on screen.
            ls = !side.LabelDebitL1LS->isHidden();
            m3h = !side.LabelDebitL1->isHidden();
            unit = side.LabelDebitR2->text();
            written = side.BitBtn1Click(file);
            return int(controls::mrCancel);
        });
        tree.dm->DebitLS = true;
        w.ImageOpeningClick(rotary::PAV);
        EXPECT_TRUE(ls);
        EXPECT_FALSE(m3h);
        EXPECT_EQ(unit, "l/s");
        EXPECT_TRUE(written);
        // Loading the file again proves that it holds a readable picture, which the returned flag
        // alone would not.
        EXPECT_FALSE(QImage(file).isNull());
    });
}

// The Units menu of the window changes the flow unit there and then: the
// quality-control code on screen and for the offer follows.
TEST_F(RotaryWindow, AFlowUnitChosenInTheWindowShowsInItsCodeAtOnce)
{
    Open("OVWT16", [&](TFrm_Main& w) { ExpectFlowUnitInCode(w); });
}

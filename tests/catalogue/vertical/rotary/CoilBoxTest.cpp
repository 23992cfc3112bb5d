// The vertical rotary unit's coil box on the built data set: the 2-row
// heating coil offered, chosen and priced with its valve kit on every size
// but 14 and 16, withdrawn behind a post-heating, and the box's sides kept
// on a size that offers them when the user goes back and picks another.
#include "catalogue/vertical/rotary/MainWindow.h"
#include "catalogue/vertical/rotary/config/VerticalRotary.h"
#include "framework/controls/Controls.h"
#include "programs/OrvexWTUMAcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/support/ProgramTree.h"

#include <QPushButton>

#include <gtest/gtest.h>

using verticalrotary::TFrm_Main;
using catalogue::CatalogueState;

namespace {

class VerticalRotaryCoilBox : public ::testing::Test {
protected:
    VerticalRotaryCoilBox() : tree(profiles::OrvexWTUMAcata(), true), state(*tree.dm)
    {
        state.supplyFlow = 1500;
        state.extractFlow = 1500;
    }

    void Open(const QString& model, const std::function<void(TFrm_Main&)>& user)
    {
        state.modelCode = model;
        TFrm_Main w(*tree.dm, state);
        RunConfigWindow(w, user);
    }

    static QStringList Codes(const offer::PriceGrid& grid)
    {
        QStringList codes;
        for (const offer::PriceLine& line : grid.lines)
            codes << line.code;
        return codes;
    }

    ProgramTree tree;
    CatalogueState state;
};

}  // namespace

TEST_F(VerticalRotaryCoilBox, TheTwoRowHeatingCoilIsOfferedAndPricedExceptOnSizes14And16)
{
    for (const QString& model : verticalrotary::Models()) {
        SCOPED_TRACE(model.toStdString());
        const bool offered = model != "OVWTu 14" && model != "OVWTu 16";
        state.SetChoicesRemembered(false);
        Open(model, [&](TFrm_Main& w) {
            w.wwCheckBox1->click();
            ASSERT_TRUE(w.PanelHRbBA->isVisible());
            EXPECT_EQ(w.wwRadioGroupBAC->ItemEnabled(0), offered);
            EXPECT_EQ(w.Model().choices.coilApplication, offered ? 0 : 1);
            EXPECT_EQ(w.wwRadioGroupBAC->ItemIndex(), w.Model().choices.coilApplication);
            if (!offered)
                return;
            // The coil box casing and the 2-row coil (B + 0), and its valve
            // kit (B + 11).
            const QString base = QString::number(verticalrotary::SizeBase(model) + 500);
            const QString kit = QString::number(verticalrotary::SizeBase(model) + 511);
            EXPECT_EQ(w.Model().choices.valveKit, 1);
            const QStringList codes = Codes(w.Model().coilBoxGrid);
            EXPECT_TRUE(codes.contains("38" + base)) << codes.join(' ').toStdString();
            EXPECT_TRUE(codes.contains("39" + base)) << codes.join(' ').toStdString();
            EXPECT_TRUE(codes.contains("38" + kit)) << codes.join(' ').toStdString();
            EXPECT_TRUE(w.Model().coilBoxGrid.PricesKnown());

            // Another application and back: the 2-row coil is chosen again.
            w.wwRadioGroupBAC->SetItemIndex(2);
            w.wwRadioGroupBAC->SetItemIndex(0);
            EXPECT_EQ(w.Model().choices.coilApplication, 0);
            // It stays through the page's OK and a reopening of the box.
            w.BitBtnBA->click();
            w.wwCheckBox1MouseDown();
            EXPECT_EQ(w.Model().choices.coilApplication, 0);
            EXPECT_TRUE(Codes(w.Model().coilBoxGrid).contains("39" + base));
        });
    }
}

// The 2-row coil heats as the 4-row one does: behind a post-heating it is
// not offered, and a size that does not offer it does not take it from the
// remembered choices.
TEST_F(VerticalRotaryCoilBox, ThePostHeatingAndASizeWithoutItWithdrawTheTwoRowCoil)
{
    Open("OVWTu 13", [&](TFrm_Main& w) {
        w.wwRadioGroup8->SetItemIndex(1);
        w.wwCheckBox1->click();
        EXPECT_FALSE(w.wwRadioGroupBAC->ItemEnabled(0));
        EXPECT_EQ(w.Model().choices.coilApplication, 2);
        w.BitBtnBA->click();
        w.wwRadioGroup8->SetItemIndex(0);
        EXPECT_TRUE(w.wwRadioGroupBAC->ItemEnabled(0));
        w.wwCheckBox1MouseDown();
        w.wwRadioGroupBAC->SetItemIndex(0);
        ASSERT_EQ(w.Model().choices.coilApplication, 0);
        w.BitBtnBA->click();
    });
    Open("OVWTu 14", [&](TFrm_Main& w) {
        EXPECT_TRUE(w.wwCheckBox1->isChecked());
        EXPECT_EQ(w.Model().choices.coilApplication, 1);
        EXPECT_FALSE(w.wwRadioGroupBAC->ItemEnabled(0));
        EXPECT_FALSE(Codes(w.Model().coilBoxGrid).contains("395500"));
        EXPECT_TRUE(Codes(w.Model().coilBoxGrid).contains("395501"));
    });
}

// Slip-clamp sides chosen on size 13, back, size 05: that size's box has
// round connections only, and its sides take them (priced), not none.
TEST_F(VerticalRotaryCoilBox, ASideTheNewSizeDoesNotOfferTakesTheOneItDoes)
{
    Open("OVWTu 13", [&](TFrm_Main& w) {
        w.wwRadioGroupDUCT->SetItemIndex(1);
        w.wwCheckBox1->click();
        ASSERT_EQ(w.Model().choices.coilLeft, 3);
        ASSERT_EQ(w.Model().choices.coilRight, 3);
        w.BitBtnBA->click();
    });
    Open("OVWTu 05", [&](TFrm_Main& w) {
        EXPECT_TRUE(w.wwCheckBox1->isChecked());
        EXPECT_EQ(w.Model().choices.coilLeft, 4);
        EXPECT_EQ(w.Model().choices.coilRight, 4);
        const QStringList codes = Codes(w.Model().coilBoxGrid);
        EXPECT_TRUE(codes.contains("381554")) << codes.join(' ').toStdString();
        EXPECT_TRUE(codes.contains("381564")) << codes.join(' ').toStdString();
    });
}

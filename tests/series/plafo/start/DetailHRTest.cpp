// The exchanger detail window: the pressure edit and its clamp, the grids of
// the last calculation, the flow unit of the flow row.
#include "series/plafo/DetailHR.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include "framework/controls/Controls.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using plafo::TFrm_detail_HR;

namespace {

QString Patm() { return ProgramTree::User().ReadString("Plafo QV Serie\\InitialValues", "Patm", "<absent>"); }

class DetailHR : public ::testing::Test {
protected:
    DetailHR()
    {
        DM1->ModeleCourant = "450 YK R";
        exchanger::CalculJKV(*DM1, "400", "-10", "90", "380", "22", "50");
    }
    ProgramTree tree;
};

}  // namespace

TEST_F(DetailHR, ShowsTheRatingOfTheLastCalculation)
{
    TFrm_detail_HR w;
    w.Activate();
    const TJKV_OUTPUT& o = DM1->JKVOutput;
    ASSERT_TRUE(o.HasResult());
    EXPECT_EQ(w.windowTitle(), "Heat exchanger details");
    EXPECT_EQ(w.EditPatm->text(), "1013");
    EXPECT_EQ(w.Label9->text(), num::Fixed(o[9], 4, 0));
    EXPECT_EQ(w.Label15->text(), num::Fixed(o[36], 3, 1));
    EXPECT_EQ(w.StringGrid1->Row(0), (QStringList{"", "Supply side", "Exhaust side", ""}));
    EXPECT_EQ(w.StringGrid1->Row(2), (QStringList{"Air flow", "400", "380", QString::fromUtf8("m³/h")}));
    EXPECT_EQ(w.StringGrid1->Row(3), (QStringList{"", "0,11", "0,11", QString::fromUtf8("m³/s")}));
    EXPECT_EQ(w.StringGrid1->Row(8), (QStringList{"Inlet temperature", "-10,0", "22,0", QString::fromUtf8("°C")}));
    EXPECT_EQ(w.StringGrid1->Cells(1, 6), num::Fixed(o[22], 5, 2));
    EXPECT_EQ(w.StringGrid2->Row(3), (QStringList{"Sensible power", num::Fixed(o[18], 4, 1), "", "kW"}));
    EXPECT_EQ(w.StringGrid2->Cells(1, 5), num::Fixed(o[17], 4, 1));
    EXPECT_EQ(w.StringGrid2->Cells(2, 8), num::Fixed(o[26], 4, 1));
    EXPECT_TRUE(w.StringGrid1->Row(1).join("").isEmpty());
    EXPECT_TRUE(w.StringGrid2->Row(7).join("").isEmpty());
}

// The pressure is a whole number of mbar from 600 to 1100: another text is
// refused with a message and not stored, never clamped or replaced in silence.
TEST_F(DetailHR, APressureOutsideItsRangeIsRefusedWithAMessageAndNotStored)
{
    TFrm_detail_HR w;
    w.Activate();
    controls::MessageRecorder messages;
    const QString refusal = "Atmospheric pressure: please enter a whole number from 600 to 1100.";
    struct Case {
        QString typed, stored;
        bool told;
    };
    for (const Case& c : {Case{"500", "1013", true}, Case{"1100", "1100", false}, Case{"1101", "1100", true},
                          Case{"950,5", "1100", true}, Case{"abc", "1100", true}, Case{"", "1100", true},
                          Case{" 900", "900", false}}) {
        messages.Clear();
        w.EditPatm->setText(c.typed);
        w.EditPatmExit();
        w.BitBtnWithColor1->click();  // the calculation waits for a right pressure
        EXPECT_EQ(Patm(), c.stored) << c.typed.toStdString();
        EXPECT_EQ(messages.Texts(), c.told ? QStringList{refusal} : QStringList()) << c.typed.toStdString();
        if (!c.told) {
            EXPECT_EQ(DM1->JKVOutput[1], num::StrToFloat(c.stored));
        }
    }
}

TEST_F(DetailHR, LettersInThePressureAreNotStoredWhenTheWindowCloses)
{
    ProgramTree::User().WriteString("Plafo QV Serie\\InitialValues", "Patm", "900");
    {
        TFrm_detail_HR w;
        w.show();
        EXPECT_EQ(w.EditPatm->text(), "900");
        w.EditPatm->setText("abc");
        w.close();  // the close icon
    }
    EXPECT_EQ(Patm(), "900");
    TFrm_detail_HR again;
    again.Activate();
    EXPECT_EQ(again.EditPatm->text(), "900");
}

TEST_F(DetailHR, TheFlowRowFollowsTheFlowUnit)
{
    DM1->DebitLS = true;
    TFrm_detail_HR w;
    w.Activate();
    EXPECT_EQ(w.StringGrid1->Row(2), (QStringList{"Air flow", "111", "106", "l/s"}));
    DM1->DebitLS = false;
    w.RefreshUniteDebit();
    EXPECT_EQ(w.StringGrid1->Row(2), (QStringList{"Air flow", "400", "380", QString::fromUtf8("m³/h")}));
}

TEST_F(DetailHR, WithoutAResultTheGridsShowNoValues)
{
    exchanger::CalculJKV(*DM1, "600", "-10", "90", "600", "22", "50");  // above the 450's range
    TFrm_detail_HR w;
    w.Activate();
    EXPECT_EQ(w.StringGrid1->Row(2), (QStringList{"Air flow", "", "", QString::fromUtf8("m³/h")}));
    EXPECT_EQ(w.StringGrid2->Row(8), (QStringList{"Outlet temperature", "", "", QString::fromUtf8("°C")}));
    EXPECT_EQ(w.Label9->text(), "");
}

// In the programs' font every label, value and unit of both grids shows
// whole ("Temperatuurrendement (droog)"), and the window fits a low screen,
// in the four languages.
TEST_F(DetailHR, TheGridsShowEveryTextWholeInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    for (int language = 1; language <= 4; ++language) {
        TFrm_detail_HR w;
        screenfit::InLanguage(*DM1, language, [&] { w.Activate(); });
        w.show();
        ASSERT_EQ(w.StringGrid2->Cells(0, 2), DM1->Txt("txt0491"));
        EXPECT_FALSE(w.Scrolls());
        // A label or a value keeps 5 pixels from its cell's side.
        for (const controls::StringGrid* grid : {w.StringGrid1, w.StringGrid2})
            EXPECT_EQ(screenfit::CutCells(*grid, 6, 1), QStringList()) << language;
        EXPECT_EQ(screenfit::CutCaptions(w), QStringList()) << language;
        EXPECT_EQ(screenfit::OutOfView(w, {w.StringGrid1, w.StringGrid2, w.BitBtnWithColor1, w.BitBtnWithColor2}),
                  QStringList())
            << language;
    }
}

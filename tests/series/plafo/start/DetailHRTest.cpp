// The exchanger detail window: the pressure edit and its clamp, the grids of
// the last calculation, the flow unit of the flow row.
#include "plafo/DetailHR.h"
#include "tests/support/ProgramTree.h"

#include "framework/controls/Controls.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"

#include <QLabel>
#include <QLineEdit>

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

TEST(DetailHRRules, ThePressureIsAWholeNumberFrom600To1100)
{
    const std::pair<QString, QString> cases[] = {
        {"500", "600"}, {"600", "600"}, {"1100", "1100"}, {"1101", "1100"}, {"950", "950"},
        {"abc", "1013"}, {"", "1013"}, {"950,5", "1013"}, {" 900", "900"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(plafo::ClampPatm(typed), kept) << typed.toStdString();
}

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

TEST_F(DetailHR, APressureOutOfRangeIsClampedStoredAndUsedByTheNextCalculation)
{
    TFrm_detail_HR w;
    w.Activate();
    struct Case {
        QString typed, kept;
    };
    for (const Case& c : {Case{"500", "600"}, Case{"1100", "1100"}, Case{"1101", "1100"}}) {
        w.EditPatm->setText(c.typed);
        w.EditPatmExit();
        EXPECT_EQ(w.EditPatm->text(), c.kept);
        EXPECT_EQ(Patm(), c.kept);
        w.BitBtnWithColor1Click();
        EXPECT_EQ(DM1->JKVOutput[1], num::StrToFloat(c.kept));
        EXPECT_EQ(w.EditPatm->text(), c.kept);
    }
}

TEST_F(DetailHR, LettersInThePressureAreReplacedBy1013WhenTheWindowCloses)
{
    ProgramTree::User().WriteString("Plafo QV Serie\\InitialValues", "Patm", "900");
    {
        TFrm_detail_HR w;
        w.show();
        EXPECT_EQ(w.EditPatm->text(), "900");
        w.EditPatm->setText("abc");
        w.close();  // the close icon
    }
    EXPECT_EQ(Patm(), "1013");
    TFrm_detail_HR again;
    again.Activate();
    EXPECT_EQ(again.EditPatm->text(), "1013");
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

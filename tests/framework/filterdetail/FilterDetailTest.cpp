// The filter detail window shows the component record it is given.
#include "tests/support/ProgramTree.h"

#include "framework/dialogs/FilterDetail.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The class text and the flow vary per call, the rest is fixed. The speed and pressure drop are
// numbers the window must round itself, while the quantity and D are texts already.
MySING Filter(float flow, const QString& cls)
{
    MySING f;
    f.sing = "FILTREpul";
    f.txt1 = "Compact pleated filter";
    f.txt2 = cls;
    f.txt3 = "Velmora";
    f.Dim_ext = "297 x 297 x 96";
    f.Qty = "1";
    f.debit = flow;
    f.Vitesse = 2.345f;
    f.PDC = 81.6f;
    f.D = "123,5";
    return f;
}

}  // namespace

TEST(FilterDetail, ShowsTheRecordItIsGiven)
{
    ProgramTree tree;
    // Two slots get different class texts and flows, so a window reading the wrong record would
    // fail its checks.
    DM1->SingTab[16] = Filter(1512.4f, "ePM1 55%");
    DM1->SingTab[15] = Filter(900, "ePM10 60%");
    TFrm_detail_filtre w(*DM1, DM1->SingTab[16]);
    w.Activate();
    EXPECT_EQ(w.windowTitle(), "Filter details");
    EXPECT_EQ(w.Label1->text(), "Class");
    EXPECT_EQ(w.Label1a->text(), "ePM1 55%");
    EXPECT_EQ(w.Label2a->text(), "Compact pleated filter");
    EXPECT_EQ(w.Label3a->text(), "Velmora");
    EXPECT_EQ(w.Label4a->text(), "297 x 297 x 96");
    EXPECT_EQ(w.Label5a->text(), "1");
    EXPECT_EQ(w.Label6a->text(), "1512");
    // Both flow labels are filled whichever unit is shown: 1512,4 m³/h / 3,6 = 420,1, so "420"
    // stands ready in the hidden label.
    EXPECT_EQ(w.Label6aLS->text(), "420");
    EXPECT_EQ(w.Label7a->text(), "2,35");
    EXPECT_EQ(w.Label8a->text(), "82");
    EXPECT_EQ(w.Label9a->text(), "123,5");  // as the record holds it
    EXPECT_FALSE(w.Label6a->isHidden());
    EXPECT_TRUE(w.Label6aLS->isHidden());
    EXPECT_EQ(w.Label6b->text(), QString::fromUtf8("m³/h"));

    // The unit flag is set before the second window is built and activated. 900 m³/h then shows as
    // 250 l/s.
    DM1->DebitLS = true;
    TFrm_detail_filtre exhaust(*DM1, DM1->SingTab[15]);
    exhaust.Activate();
    EXPECT_EQ(exhaust.Label1a->text(), "ePM10 60%");
    EXPECT_EQ(exhaust.Label6aLS->text(), "250");
    EXPECT_TRUE(exhaust.Label6a->isHidden());
    EXPECT_FALSE(exhaust.Label6aLS->isHidden());
    EXPECT_EQ(exhaust.Label6b->text(), "l/s");
}

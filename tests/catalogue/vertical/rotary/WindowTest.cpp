// The vertical rotary catalogue's configuration window on the built data set
// with its own price and drawing rows: a choice recomputing the drawing,
// the price total and the quality-control code; the orientation moving the
// port choices and captions to the opposite corners; a click on a port
// picture that computes both air paths and opens the top view with its
// four corner drawings and dimensions A to K; the low screen in the four
// languages.
#include "catalogue/vertical/rotary/MainWindow.h"
#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/vertical/rotary/Rules.h"
#include "framework/controls/Controls.h"
#include "framework/controls/StringGrid.h"
#include "framework/numbers/Numbers.h"
#include "programs/OrvexWTUMAcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowFit.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/catalogue/vertical/TopViewCapture.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include <QLabel>
#include <QSqlQuery>

#include <gtest/gtest.h>

using verticalrotary::TFrm_Main;
using catalogue::AAF;
using catalogue::AAV;
using catalogue::CatalogueState;
using catalogue::Choices;
using catalogue::PAF;
using catalogue::PAV;

namespace {

const QString kModel = "OVWTu 13";

class VerticalRotaryWindow : public ::testing::Test {
protected:
    VerticalRotaryWindow() : tree(profiles::OrvexWTUMAcata(), true), state(*tree.dm)
    {
        state.supplyFlow = 1800;
        state.extractFlow = 1700;
        // The fixture's price rows stand in for the data set's, so that the
        // sums below are the fixture's; the drawings stay the data set's.
        QSqlQuery clear(tree.dm->SeriesDb());
        EXPECT_TRUE(clear.exec("DELETE FROM prix"));
    }

    void Price(int number, const QString& code, int price)
    {
        QSqlQuery q(tree.dm->SeriesDb());
        q.prepare("INSERT INTO prix (TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, HAUT, LONG) VALUES (?, ?, ?, ?, ?, 40, 1200)");
        for (const QVariant& v : QVariantList{kModel, number, code, "Article " + code, price})
            q.addBindValue(v);
        ASSERT_TRUE(q.exec());
    }

    void Open(const std::function<void(TFrm_Main&)>& user, const QString& model = kModel)
    {
        state.modelCode = model;
        TFrm_Main w(*tree.dm, state);
        RunConfigWindow(w, user);
    }

    static double Total(const controls::StringGrid* grid)
    {
        return num::StrToFloatDef(grid->Cells(2, grid->RowCount() - 1), -1);
    }

    ProgramTree tree;
    CatalogueState state;
};

}  // namespace

TEST_F(VerticalRotaryWindow, AChoiceRecomputesTheDrawingThePriceTotalAndTheCode)
{
    Open([&](TFrm_Main& w) {
        // The four port pictures over the unit, each over its group.
        ASSERT_EQ(w.StripImages.size(), 4u);
        EXPECT_EQ(w.StripImages[0], w.Images[0]);  // lower left, PAV
        EXPECT_EQ(w.StripImages[3], w.Images[3]);  // upper right, PAF
        EXPECT_EQ(w.Images[2]->size(), QSize(336, 293));
        for (QLabel* port : w.StripImages)
            EXPECT_FALSE(port->pixmap().isNull()) << port->objectName().toStdString();

        // The unit and its ports priced; the code starts with the unit's article.
        const int unit = state.unitDrawing;
        EXPECT_EQ(unit, verticalrotary::UnitDrawing(kModel, w.Model().choices));
        Price(unit, "357001", 12000);
        for (int o = 0; o < 4; ++o)
            Price(state.openingDrawings[o], QString::number(407000 + o), 100 + o);
        w.Prix(&w);
        EXPECT_DOUBLE_EQ(Total(w.StringGridDetail), 12406);
        EXPECT_EQ(state.qcCode.size(), 23);
        EXPECT_EQ(state.qcCode.left(6), "357001");

        // The pre-filter: another unit article, its price and code.
        Choices next = w.Model().choices;
        next.prefilter = true;
        const int filtered = verticalrotary::UnitDrawing(kModel, next);
        ASSERT_NE(filtered, unit);
        Price(filtered, "357002", 12500);
        w.wwCheckBoxPrefiltre->SetChecked(true);
        EXPECT_EQ(state.unitDrawing, filtered);
        EXPECT_DOUBLE_EQ(Total(w.StringGridDetail), 12906);
        EXPECT_EQ(state.qcCode.left(6), "357002");

        // A damper on the lower left port: its drawing number with the
        // servo-motor step; without a price row its line goes.
        w.OpeningGroups[PAV]->SetItemIndex(2);
        EXPECT_EQ(state.openingDrawings[PAV], verticalrotary::PortDrawing(kModel, PAV, w.Model().choices));
        EXPECT_GT(state.openingDrawings[PAV], 20000);
        EXPECT_DOUBLE_EQ(Total(w.StringGridDetail), 12806);
    });
}

TEST_F(VerticalRotaryWindow, TheOrientationMovesEachPortsChoiceAndCaptionToTheOppositeCorner)
{
    Open([&](TFrm_Main& w) {
        const std::array<int, 4> items{1, 2, 3, 0};  // PAV, AAF, PAF, AAV
        for (int o = 0; o < 4; ++o)
            w.OpeningGroups[o]->SetItemIndex(items[o]);
        QStringList captions;
        for (controls::RadioGroup* g : w.OpeningGroups)
            captions << g->Caption();
        w.wwRadioGroupRL->SetItemIndex(1);
        // Lower left <-> upper right, upper left <-> lower right.
        EXPECT_EQ(w.OpeningGroups[PAV]->ItemIndex(), items[PAF]);
        EXPECT_EQ(w.OpeningGroups[PAF]->ItemIndex(), items[PAV]);
        EXPECT_EQ(w.OpeningGroups[AAF]->ItemIndex(), items[AAV]);
        EXPECT_EQ(w.OpeningGroups[AAV]->ItemIndex(), items[AAF]);
        EXPECT_EQ(w.OpeningGroups[PAV]->Caption(), captions[PAF]);
        EXPECT_EQ(w.OpeningGroups[AAF]->Caption(), captions[AAV]);
        EXPECT_EQ(w.OpeningGroups[PAF]->Caption(), captions[PAV]);
        EXPECT_EQ(w.OpeningGroups[AAV]->Caption(), captions[AAF]);
        EXPECT_EQ(state.openingDrawings[PAF], verticalrotary::PortDrawing(kModel, PAF, w.Model().choices));
        // And back.
        w.wwRadioGroupRL->SetItemIndex(0);
        for (int o = 0; o < 4; ++o) {
            EXPECT_EQ(w.OpeningGroups[o]->ItemIndex(), items[o]) << o;
            EXPECT_EQ(w.OpeningGroups[o]->Caption(), captions[o]) << o;
        }
    });
}

TEST_F(VerticalRotaryWindow, APortClickComputesBothPathsAndOpensTheTopView)
{
    Open([&](TFrm_Main& w) {
        w.wwRadioGroupDUCT->SetItemIndex(2);  // frame
        w.OpeningGroups[PAV]->SetItemIndex(1);
        w.OpeningGroups[AAF]->SetItemIndex(3);
        w.OpeningGroups[PAF]->SetItemIndex(2);
        w.OpeningGroups[AAV]->SetItemIndex(0);
        ASSERT_EQ(w.StripImages.size(), 4u);
        const TopViewShown shown = CaptureTopView([&] { PressPicture(w.StripImages[1]); });
        // Bottom to top: lower left, upper left, the frame, upper right, lower right.
        EXPECT_EQ(shown.files, QStringList({"UMAR2000BLMS30.wmf", "UMAR2000TLCTMS30.wmf", "UMAR2000CADRE.wmf",
                                            "UMAR2000TRCT.wmf", "UMAR2000BRNONE.wmf"}));
        EXPECT_EQ(shown.drawn, std::vector<bool>(5, true));
        EXPECT_EQ(shown.corners, QStringList({tree.dm->Txt("txt0508"), tree.dm->Txt("txt0510"),
                                              tree.dm->Txt("txt0511"), tree.dm->Txt("txt0509")}));
        const auto dims = verticalrotary::TopViewDimensions(tree.dm->SeriesDb(), kModel, state.rotorType, state.fanCode);
        EXPECT_EQ(shown.dimensions, QStringList(dims.begin(), dims.end()));
        EXPECT_EQ(shown.dimensions.size(), 11);
        EXPECT_FALSE(shown.dimensions[0].isEmpty());
        // Both paths are filled: the filters of supply and extract.
        const auto& sing = tree.dm->SingTab;
        EXPECT_EQ(sing[verticalrotary::pos::FILTREpul].sing, "FILTREpul");
        EXPECT_NEAR(sing[verticalrotary::pos::FILTREpul].debit, 1800, 1e-3);
        EXPECT_EQ(sing[verticalrotary::pos::FILTREext].sing, "FILTREext");
        EXPECT_NEAR(sing[verticalrotary::pos::FILTREext].debit, 1700, 1e-3);

        // A left-hand unit: its frame and corners; each layer follows its port.
        w.wwRadioGroupRL->SetItemIndex(1);
        const TopViewShown left = CaptureTopView([&] { PressPicture(w.Images[4]); });
        EXPECT_EQ(left.files, QStringList({"UMAL2000BLCT.wmf", "UMAL2000TLNONE.wmf", "UMAL2000CADRE.wmf",
                                           "UMAL2000TRMS30.wmf", "UMAL2000BRCTMS30.wmf"}));
        EXPECT_EQ(left.drawn, std::vector<bool>(5, true));
        EXPECT_EQ(left.corners, QStringList({tree.dm->Txt("txt0509"), tree.dm->Txt("txt0511"),
                                             tree.dm->Txt("txt0510"), tree.dm->Txt("txt0508")}));
    });
}

// A model without a row for the rotor type and fan make shows no dimension,
// never another model's.
TEST_F(VerticalRotaryWindow, AModelWithoutItsRowShowsNoDimensions)
{
    Open([&](TFrm_Main& w) {
        state.fanCode = "NONE";
        const TopViewShown shown = CaptureTopView([&] { PressPicture(w.StripImages[0]); });
        EXPECT_EQ(shown.dimensions, QStringList(11, QString()));
    });
}

// On a 1366 x 768 screen the window cuts no caption in the four languages
// and keeps its buttons, price total, duct connection, silencer, every other
// group and box and, in front, the coil-box page in sight.
TEST_F(VerticalRotaryWindow, TheWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    Open([&](TFrm_Main& w) {
        screenfit::ExpectConfigWindowFits(
            *tree.dm, w,
            [&] {
                w.Langue();
                w.AfficherCacherSingularites(&w);
            },
            [&] { w.wwCheckBox1->SetChecked(true); });
    });
}

// On a low screen the menu row keeps its places after the coil box page:
// the row laid out for the language stays apart when the main page returns.
TEST_F(VerticalRotaryWindow, TheMenuRowKeepsItsPlacesAfterTheCoilBoxPage)
{
    const screenfit::LowScreen screen;
    Open([&](TFrm_Main& w) {
        std::vector<int> before;
        for (const QWidget* menu : w.Menus)
            before.push_back(menu->x());
        ASSERT_LT(before[0], before[1]);
        w.wwCheckBox1->click();
        ASSERT_TRUE(w.PanelHRbBA->isVisible());
        w.BitBtnBA->click();
        ASSERT_TRUE(w.Panel1->isVisible());
        std::vector<int> after;
        for (const QWidget* menu : w.Menus)
            after.push_back(menu->x());
        EXPECT_EQ(after, before);
    });
}

// The coil box has no outdoor version: its page offers no mounting, so
// that nothing unpriced is chosen and printed as an outdoor note.
TEST_F(VerticalRotaryWindow, TheCoilBoxPageOffersNoOutdoorMounting)
{
    Open([&](TFrm_Main& w) {
        w.wwCheckBox1->click();
        ASSERT_TRUE(w.PanelHRbBA->isVisible());
        EXPECT_FALSE(w.wwRadioGroupBAVEX->isVisibleTo(&w));
        EXPECT_TRUE(w.wwRadioGroupBAV3V->isVisibleTo(&w));
        EXPECT_EQ(w.Model().choices.coilMounting, 0);
    });
}

// A heating coil box withdraws the post-heating; reopened with the
// remembered choices the window withdraws it again, so that no electric
// post-heater can be added behind the heating coil.
TEST_F(VerticalRotaryWindow, AReopenedWindowKeepsThePostHeatingWithdrawnBehindAHeatingCoilBox)
{
    const auto withdrawn = [](const TFrm_Main& w) {
        return !w.wwRadioGroup8->ItemEnabled(1) && !w.wwRadioGroup8->ItemEnabled(2) &&
               !w.wwRadioGroup8->ItemEnabled(3);
    };
    Open([&](TFrm_Main& w) {
        w.wwCheckBox1->click();
        ASSERT_TRUE(w.PanelHRbBA->isVisible());
        ASSERT_FALSE(catalogue::PostHeatingWithApplication(w.wwRadioGroupBAC->ItemIndex()));
        w.BitBtnBA->click();
        EXPECT_TRUE(withdrawn(w));
    });
    Open([&](TFrm_Main& w) {
        EXPECT_TRUE(w.wwCheckBox1->isChecked());
        EXPECT_TRUE(withdrawn(w));
        EXPECT_EQ(w.wwRadioGroup8->ItemIndex(), 0);
    });
}

// A post-heating chosen after the coil box was ticked checks the box's
// application again: an application offered only without post-heating
// gives way to the heating coil, with that application's valve kit.
TEST_F(VerticalRotaryWindow, APostHeatingChosenAfterTheCoilBoxChecksItsApplicationAgain)
{
    Open([&](TFrm_Main& w) {
        w.wwCheckBox1->click();
        ASSERT_TRUE(w.PanelHRbBA->isVisible());
        w.wwRadioGroupBAC->SetItemIndex(5);
        ASSERT_EQ(w.Model().choices.coilApplication, 5);
        w.BitBtnBA->click();
        ASSERT_TRUE(w.wwRadioGroup8->ItemEnabled(2));
        ASSERT_FALSE(catalogue::CoilApplicationOffered(5, 2));

        w.wwRadioGroup8->SetItemIndex(2);
        EXPECT_EQ(w.Model().choices.postHeating, 2);
        EXPECT_EQ(w.Model().choices.coilApplication, catalogue::CoilApplicationFor(5, 2));
        EXPECT_EQ(w.wwRadioGroupBAC->ItemIndex(), w.Model().choices.coilApplication);
        EXPECT_FALSE(w.wwRadioGroupBAC->ItemEnabled(5));
        EXPECT_EQ(w.Model().choices.valveKit, catalogue::ValveKitFor(w.Model().choices.coilApplication).item);

        // Back to no post-heating, the heating coil stays (it is offered).
        w.wwRadioGroup8->SetItemIndex(0);
        EXPECT_EQ(w.Model().choices.coilApplication, catalogue::CoilApplicationFor(5, 2));
    });
}

// With orientation Left the fresh air enters at the lower right port, which
// the window captions "outdoor air inlet": a damper there is computed with
// the supply flow, one on the upper left (the extract air inlet) with the
// extract flow.
TEST_F(VerticalRotaryWindow, WithOrientationLeftADamperTakesTheFlowItsCaptionNames)
{
    Open([&](TFrm_Main& w) {
        w.wwRadioGroupRL->SetItemIndex(1);
        ASSERT_EQ(verticalrotary::PortCaptionKey(AAV, 1), "txt0508");
        w.OpeningGroups[AAV]->SetItemIndex(2);
        w.OpeningGroups[AAF]->SetItemIndex(2);
        CaptureTopView([&] { PressPicture(w.StripImages[1]); });
        const auto flowOf = [&](const QString& code) {
            for (const MySING& r : tree.dm->SingTab)
                if (r.sing == code)
                    return r.debit;
            return -1.0f;
        };
        EXPECT_FLOAT_EQ(flowOf("CTbr"), 1800);
        EXPECT_FLOAT_EQ(flowOf("CTtl"), 1700);
    });
}

// On every size the unit's width stands centred under the body, inside the
// drawing panel, and the panel stays between the model's name and the port
// groups (size 13's body reaches the panel's foot: the width once stood
// beside it, where it read as a height).
TEST_F(VerticalRotaryWindow, TheWidthStandsUnderTheBodyOnEverySize)
{
    for (const QString& model : verticalrotary::Models()) {
        SCOPED_TRACE(model.toStdString());
        Open([&](TFrm_Main& w) {
            const QRect body = w.Images[2]->geometry();
            const QRect width = w.LabelGroupW->geometry();
            const QRect panel = w.PanelDessin->geometry();
            EXPECT_GT(width.top(), body.bottom());
            EXPECT_EQ(width.center().x(), body.center().x());
            EXPECT_TRUE(w.LabelGroupW->alignment() & Qt::AlignHCenter);
            EXPECT_LE(width.bottom(), panel.height() - 1);
            EXPECT_GE(body.top() - w.StripImages.front()->height(), 1);
            EXPECT_GE(panel.top(), w.LabelModel->geometry().bottom());
            EXPECT_LE(panel.bottom(), w.OpeningGroups[PAV]->geometry().top());
            EXPECT_TRUE(w.LabelGroupW->text().endsWith(" mm"));
        }, model);
    }
}

// The vertical catalogue's configuration window on the built data set with a
// small price and drawing fixture: the strip of nine pictures over the
// unit, each choice recomputing the drawing, the price total and the
// quality-control code, a grid that grows with its rows, damaged machine
// switches, and a click on the strip that computes both air paths (telling
// a component that cannot give its pressure drop once) and opens the top
// view with the layers of the chosen ports.
#include "catalogue/vertical/MainWindow.h"
#include "catalogue/vertical/TopView.h"
#include "catalogue/vertical/config/Components.h"
#include "framework/controls/Controls.h"
#include "framework/controls/StringGrid.h"
#include "framework/numbers/Numbers.h"
#include "programs/OrvexQVUMAcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowFit.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/catalogue/vertical/TopViewCapture.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <tuple>

using vertical::TFrm_Main;

namespace {

class VerticalWindow : public ::testing::Test {
protected:
    explicit VerticalWindow(const std::map<QString, QString>& customize = {})
        : tree(profiles::OrvexQVUMAcata(), true, WithCustomize("Orvex QV UMA Serie", customize)), state(*tree.dm)
    {
        state.supplyFlow = 1500;
        state.extractFlow = 1500;
        // The fixture's own price and picture rows stand in for the data
        // set's, so that the sums below are the fixture's.
        QSqlQuery clear(tree.dm->SeriesDb());
        for (const char* table : {"prix", "dessins"})
            EXPECT_TRUE(clear.exec(QString("DELETE FROM %1").arg(table)));
        // OVQVu12 as it opens (right, ZA, no antifreeze) and with the 400 V
        // pre-heater; its four ports without accessory.
        Price(4006, "404006", 1000);
        Price(4106, "404106", 1500);
        for (int port : {4600, 4610, 4620, 4630})
            Price(port, QString::number(400000 + port), 10);
        Drawing(4006, "U4006");
        Drawing(4106, "U4106");
        Drawing(4610, "P4610");
        Picture("U4006");
        Picture("U4106");
        Picture("P4610");
        Picture("12_5_PE");
        Picture("QVUMAR12_CADRE");
        Picture("QVUMAR12_4g_NONE");
    }

    void Price(int number, const QString& code, int price, const QString& model = "OVQVu12")
    {
        QSqlQuery q(tree.dm->SeriesDb());
        q.prepare("INSERT INTO prix (TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, HAUT, LONG) VALUES (?, ?, ?, ?, ?, 40, 1200)");
        for (const QVariant& v : QVariantList{model, number, code, "Article " + code, price})
            q.addBindValue(v);
        ASSERT_TRUE(q.exec());
    }
    void Drawing(int number, const QString& name, int larg = 100)
    {
        QSqlQuery q(tree.dm->SeriesDb());
        q.prepare("INSERT INTO dessins (TYPEHR, NODESSIN, ZONE, DESSIN, LARG) VALUES ('OVQVu12', ?, 0, ?, ?)");
        q.addBindValue(number);
        q.addBindValue(name);
        q.addBindValue(larg);
        ASSERT_TRUE(q.exec());
    }
    void Picture(const QString& name, const char* colour = "black")
    {
        QDir().mkpath(tree.dm->DrawingsFolder());
        QFile f(tree.dm->DrawingsFolder() + name + ".svg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
                        "<rect width='20' height='20' fill='%1'/></svg>")
                    .arg(colour)
                    .toUtf8());
    }
    // The colour in the middle of what a label shows (transparent without picture).
    static QColor Shown(const QLabel* label)
    {
        const QImage image = label->pixmap().toImage();
        return image.isNull() ? QColor(Qt::transparent) : image.pixelColor(image.width() / 2, image.height() / 2);
    }

    void Open(const QString& model, const std::function<void(TFrm_Main&)>& user)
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
    catalogue::CatalogueState state;
};

}  // namespace

TEST_F(VerticalWindow, EachChoiceRecomputesTheDrawingThePriceTotalAndTheCode)
{
    Open("OVQVu12", [&](TFrm_Main& w) {
        // The strip of nine pictures over the unit, the ports among them;
        // the unit picture has the size its zones are given in.
        ASSERT_EQ(w.StripImages.size(), 9u);
        EXPECT_EQ(w.StripImages[1]->objectName(), "Image2g");
        EXPECT_EQ(w.StripImages[3], w.Images[0]);  // port 2, PAV
        EXPECT_EQ(w.Images[2]->size(), QSize(318, 280));
        EXPECT_GE(w.Images[2]->y(), w.StripImages[0]->y() + w.StripImages[0]->height());
        EXPECT_FALSE(w.StripImages[4]->pixmap().isNull());  // 12_5_PE
        EXPECT_FALSE(w.Images[0]->pixmap().isNull());       // port PAV
        EXPECT_TRUE(w.wwCheckBoxSilencieux->isVisibleTo(&w));
        EXPECT_TRUE(w.wwRadioGroupKitCA->isVisibleTo(&w));
        EXPECT_FALSE(w.wwRadioGroupVEX->isVisibleTo(&w));

        EXPECT_EQ(state.unitDrawing, 4006);
        EXPECT_EQ(state.openingDrawings[catalogue::AAV], 4630);
        EXPECT_FALSE(w.Images[2]->pixmap().isNull());
        EXPECT_EQ(w.Label2->text(), "U4006.wmf");
        EXPECT_DOUBLE_EQ(Total(w.StringGridDetail), 1040);
        EXPECT_EQ(state.qcCode, "40400640000000000110000");
        EXPECT_FALSE(w.wwRadioGroup8->ItemEnabled(4));  // no 230 V post-heater at an opening

        // The 400 V pre-heater: another unit article, its price and code.
        w.wwRadioGroup1->SetItemIndex(1);
        EXPECT_EQ(state.unitDrawing, 4106);
        EXPECT_EQ(w.Label2->text(), "U4106.wmf");
        EXPECT_DOUBLE_EQ(Total(w.StringGridDetail), 1540);
        EXPECT_EQ(state.qcCode.left(7), "4041065");

        // A port accessory changes its drawing number; without a price row
        // the line and its share of the total go.
        w.OpeningGroups[catalogue::PAV]->SetItemIndex(2);
        EXPECT_EQ(state.openingDrawings[catalogue::PAV], 4612 + 20000);
        EXPECT_DOUBLE_EQ(Total(w.StringGridDetail), 1530);
        EXPECT_EQ(state.qcCode.mid(8, 2), "04");
        // Silencer and pre-filter enter the unit's number.
        w.wwCheckBoxSilencieux->SetChecked(true);
        w.wwCheckBoxPrefiltre->SetChecked(true);
        EXPECT_EQ(state.unitDrawing, 4407);
    });
}

TEST_F(VerticalWindow, MorePriceRowsThanTheGridHoldsGrowTheGridAndAllCount)
{
    for (int i = 0; i < 20; ++i)
        Price(4006, QString("9%1").arg(i, 5, 10, QChar('0')), 1);
    Open("OVQVu12", [&](TFrm_Main& w) {
        const controls::StringGrid* grid = w.StringGridDetail;
        EXPECT_GE(grid->RowCount(), 26);
        EXPECT_DOUBLE_EQ(Total(grid), 1060);
    });
}

TEST_F(VerticalWindow, AClickOnTheStripComputesThePathsAndOpensTheTopView)
{
    // The data set's layers of the size are taken away but for the one the
    // fixture keeps: the missing ones are shown empty.
    for (const char* layer : {"2g", "4d", "2d"})
        QFile::remove(tree.dm->DrawingsFolder() + QString("QVUMAR12_%1_NONE.svg").arg(layer));
    Open("OVQVu12", [&](TFrm_Main& w) {
        ASSERT_EQ(w.StripImages.size(), 9u);
        const TopViewShown shown = CaptureTopView([&] { PressPicture(w.StripImages[0]); });
        EXPECT_EQ(shown.files, QStringList({"QVUMAR12_CADRE.wmf", "QVUMAR12_2g_NONE.wmf", "QVUMAR12_4g_NONE.wmf",
                                            "QVUMAR12_4d_NONE.wmf", "QVUMAR12_2d_NONE.wmf"}));
        // Only the frame and port 2's layer have files: the others stay empty.
        EXPECT_EQ(shown.drawn, std::vector<bool>({true, false, true, false, false}));
        EXPECT_EQ(shown.corners, QStringList({tree.dm->Txt("txt0508"), tree.dm->Txt("txt0510"),
                                              tree.dm->Txt("txt0511"), tree.dm->Txt("txt0509")}));
        // Both paths are filled: the filters of supply and extract.
        const auto record = [&](const char* code) { return tree.dm->SingTab[vertical::SingPosition(code)]; };
        EXPECT_EQ(record("FILTREpul").sing, "FILTREpul");
        EXPECT_GT(record("FILTREext").PDC, 0);
        EXPECT_NEAR(record("FILTREpul").debit, 1500, 1e-3);
        // A port choice clears them again, and so does the antifreeze.
        w.OpeningGroups[catalogue::PAV]->SetItemIndex(1);
        EXPECT_TRUE(record("FILTREpul").sing.isEmpty());
        CaptureTopView([&] { PressPicture(w.StripImages[8]); });
        EXPECT_EQ(record("FILTREext").sing, "FILTREext");
        w.wwRadioGroup1->SetItemIndex(3);
        EXPECT_TRUE(record("FILTREext").sing.isEmpty());

        // A left-hand unit: the same layers, the corners exchanged; the
        // port picture of the strip shows the same port.
        w.wwRadioGroupRL->SetItemIndex(1);
        const TopViewShown left = CaptureTopView([&] { PressPicture(w.Images[0]); });
        EXPECT_EQ(left.files.value(0), "QVUMAL12_CADRE.wmf");
        EXPECT_EQ(left.files.value(2).left(12), "QVUMAR12_4g_");
        EXPECT_EQ(left.corners, QStringList({tree.dm->Txt("txt0509"), tree.dm->Txt("txt0511"),
                                             tree.dm->Txt("txt0510"), tree.dm->Txt("txt0508")}));
    });
}

TEST_F(VerticalWindow, AComponentWithoutFlowIsToldOnceAndGetsNoPressureDrop)
{
    state.supplyFlow = 0;
    Open("OVQVu12", [&](TFrm_Main& w) {
        controls::MessageRecorder messages;
        for (int click = 0; click < 2; ++click)
            CaptureTopView([&] { PressPicture(w.StripImages[4]); });
        ASSERT_EQ(messages.Texts().size(), 1) << messages.Texts().join('|').toStdString();
        EXPECT_TRUE(messages.Texts()[0].contains("FILTREpul")) << messages.Texts()[0].toStdString();
        EXPECT_EQ(tree.dm->SingTab[vertical::SingPosition("FILTREpul")].PDC, 0);
        // The extract path, with its flow, is computed all the same.
        EXPECT_GT(tree.dm->SingTab[vertical::SingPosition("FILTREext")].PDC, 0);
    });
}

namespace {

// Machine switches that are damaged or missing keep their defaults.
class VerticalDamagedSwitches : public VerticalWindow {
protected:
    VerticalDamagedSwitches()
        : VerticalWindow({{"wwRadioGroup1.ItemIndex", "x"},
                          {"PanelKitMontage.Visible", "perhaps"},
                          {"wwRadioGroupDUCT.Control[1].Enabled", "False"}})
    {
    }
};

}  // namespace

TEST_F(VerticalDamagedSwitches, TheWindowOpensWithTheDefaults)
{
    controls::MessageRecorder messages;
    Open("OVQVu05", [&](TFrm_Main& w) {
        EXPECT_EQ(w.wwRadioGroup1->ItemIndex(), 0);
        EXPECT_TRUE(w.PanelKitMontage->isVisibleTo(&w));
        EXPECT_FALSE(w.wwRadioGroupDUCT->ItemEnabled(1));
        EXPECT_TRUE(w.wwRadioGroupDUCT->ItemEnabled(2));
        // The small sizes carry ER on every port.
        for (controls::RadioGroup* port : w.OpeningGroups) {
            EXPECT_EQ(port->ItemIndex(), 4);
            EXPECT_FALSE(port->ItemEnabled(0));
        }
        EXPECT_TRUE(state.qcCode.isEmpty());  // no unit price row for OVQVu05: no code
    });
}

// On a 1366 x 768 screen the window cuts no caption in the four languages
// and keeps its price total, its silencer, every other group and box and, in
// front, the coil-box page whole in sight without scrolling.
TEST_F(VerticalWindow, TheWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    Open("OVQVu12", [&](TFrm_Main& w) {
        EXPECT_FALSE(w.Scrolls());
        EXPECT_TRUE(w.wwCheckBoxSilencieux->isVisibleTo(&w));
        screenfit::ExpectConfigWindowFits(
            *tree.dm, w,
            [&] {
                w.Langue();
                w.AfficherCacherSingularites(&w);
            },
            [&] { w.wwCheckBox1->SetChecked(true); });
    });
}

// The coil box's page: its drawing by size, and the outdoor mounting listed
// under an article of its own, never the right part's a second time.
TEST_F(VerticalWindow, TheCoilBoxPageItsDrawingAndTheOutdoorMountingsArticle)
{
    Price(4801, "404801", 500);
    Price(4820, "404820", 70);
    Price(4831, "404831", 200);
    // The box's pictures are its own drawings (size base + 800, + 810 and
    // + 820 by side), those the printed box page draws, never the unit
    // drawings numbered 500 and 550 up.
    for (const auto& [number, name, colour] : {std::tuple{4801, "BOX_C1", "lime"}, {4810, "BOX_L0", "blue"},
                                               {4820, "BOX_R0", "yellow"}, {4501, "UNIT_4501", "red"},
                                               {4550, "UNIT_4550", "red"}, {4560, "UNIT_4560", "red"}}) {
        Drawing(number, name, 279);
        Picture(name, colour);
    }
    Open("OVQVu12", [&](TFrm_Main& w) {
        w.wwCheckBox1->SetChecked(true);
        EXPECT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
        EXPECT_EQ(w.CoilBoxPage.drawing->geometry(), QRect(209, 250, 600, 212));
        EXPECT_EQ(w.CoilBoxPage.leftPanel->width(), 100);
        ASSERT_EQ(w.Model().choices.coilApplication, 1);
        EXPECT_EQ(Shown(w.CoilBoxPage.centre), QColor(Qt::green));
        EXPECT_EQ(Shown(w.CoilBoxPage.left), QColor(Qt::blue));
        EXPECT_EQ(Shown(w.CoilBoxPage.right), QColor(Qt::yellow));
        // a side is as wide as its LARG gives, as on paper
        EXPECT_EQ(w.CoilBoxPage.left->width(), 90);
        EXPECT_DOUBLE_EQ(Total(w.StringGridBA), 570);
        w.wwRadioGroupBAVEX->SetItemIndex(1);
        EXPECT_DOUBLE_EQ(Total(w.StringGridBA), 770);
        QStringList codes;
        for (int row = 0; row < w.StringGridBA->RowCount() - 1; ++row)
            codes << w.StringGridBA->Cells(0, row);
        EXPECT_EQ(codes.count("404820"), 1);
        EXPECT_EQ(codes.count("404831"), 1);
    });
    Open("OVQVu14", [&](TFrm_Main& w) {
        w.wwCheckBox1->SetChecked(true);
        EXPECT_EQ(w.CoilBoxPage.drawing->geometry(), QRect(209, 250, 600, 262));
    });
}

// Left with its return button, the window gives its choices to the next
// opening; a port item the next size does not offer falls back to its own.
TEST_F(VerticalWindow, TheReturnButtonKeepsTheChoicesForTheNextOpening)
{
    Open("OVQVu12", [&](TFrm_Main& w) {
        w.wwRadioGroupRL->SetItemIndex(1);
        w.wwCheckBoxSilencieux->SetChecked(true);
        w.wwRadioGroup8->SetItemIndex(2);
        w.OpeningGroups[catalogue::PAF]->SetItemIndex(3);
    });
    Open("OVQVu05", [&](TFrm_Main& w) {
        EXPECT_EQ(w.wwRadioGroupRL->ItemIndex(), 1);
        EXPECT_TRUE(w.wwCheckBoxSilencieux->Checked());
        EXPECT_EQ(w.wwRadioGroup8->ItemIndex(), 2);
        EXPECT_EQ(w.OpeningGroups[catalogue::PAF]->ItemIndex(), 4);
        EXPECT_EQ(state.unitDrawing, 1000 + 12 + 6 + 300 + 54);
    });
}

// The strip pictures fill the drawing panel above the unit: 56 pixels high
// on the two small sizes, 49 on the others, each as wide as its size gives
// it, and the unit under them and its width under that inside the window.
TEST_F(VerticalWindow, TheStripPicturesKeepTheirHeightBySize)
{
    for (const auto& [model, height, width] : {std::tuple{"OVQVu05", 56, 314}, std::tuple{"OVQVu08", 56, 314},
                                               std::tuple{"OVQVu10", 49, 318}, std::tuple{"OVQVu18", 49, 318}}) {
        SCOPED_TRACE(model);
        Open(model, [&](TFrm_Main& w) {
            ASSERT_EQ(w.StripImages.size(), 9u);
            int sum = 0;
            for (const QLabel* picture : w.StripImages) {
                EXPECT_EQ(picture->height(), height) << picture->objectName().toStdString();
                EXPECT_EQ(picture->y(), w.StripImages[0]->y());
                sum += picture->width();
            }
            EXPECT_EQ(sum, width);
            EXPECT_EQ(w.Images[2]->y(), w.StripImages[0]->y() + height);
            EXPECT_LE(w.LabelGroupW->geometry().bottom(), w.PanelDessin->height());
        });
    }
}

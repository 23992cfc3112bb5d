// The modular programs on the built data set: the calculating program's
// start window (size buttons with face velocities, flow limits in both
// units, the size check), the assembly window (chooser, add, insert,
// remove, the carbon-filter warning, the drawing), and the catalogue
// edition's flow-range chart with its read-out and the opening of the same
// assembly.
#include "programs/Kelto/Profile.h"
#include "programs/OrvexKeltocata/Profile.h"
#include "series/modular/MainWindow.h"
#include "series/modular/ModuleDialogs.h"
#include "series/modular/ModularData.h"
#include "series/modular/StartWindow.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/TranslationEditor.h"
#include "framework/numbers/Numbers.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using controls::MessageRecorder;
using namespace modular;

namespace {

const QString kM3h = QString::fromUtf8("m³/h");

class ModularStart : public ::testing::Test {
protected:
    explicit ModularStart(const ProgramProfile& profile = profiles::Kelto())
        : tree(profile), w(std::make_unique<TFrm_Menu>())
    {
        w->show();
    }
    QPushButton* Button(const char* size) const { return w->findChild<QPushButton*>(QString("Btn") + size); }
    // Clicks a size; returns whether the assembly window opened (it closes at once).
    bool OpensAssembly(int index, const std::function<void(TFrm_Main&)>& play = {})
    {
        bool opened = false;
        controls::ScopedModalHandler user([&](controls::Form& f) {
            if (auto* m = dynamic_cast<TFrm_Main*>(&f)) {
                opened = true;
                if (play)
                    play(*m);
            }
            return int(controls::mrOk);
        });
        w->SizeClick(index);
        return opened;
    }
    static int Index(const char* code)
    {
        for (size_t i = 0; i < SizeTable().size(); ++i)
            if (QString(SizeTable()[i].code) == code)
                return static_cast<int>(i);
        return -1;
    }

    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
};

}  // namespace

TEST_F(ModularStart, SizeButtonsShowTheFaceVelocityAtTheFlow)
{
    QStringList shown;
    for (QPushButton* b : w->SizeButtons)
        if (!b->isHidden())
            shown << b->objectName();
    EXPECT_EQ(shown, (QStringList{"BtnU2", "BtnP2", "BtnU3", "BtnU4", "BtnM4", "BtnM8"}));
    EXPECT_EQ(w->Edit1->text(), "");  // the program starts without a flow
    EXPECT_EQ(Button("U3")->text(), "Kelto U3\n0,00 m/s");
    EXPECT_EQ(Button("U3")->toolTip(), "Coil face and fan:\n630 x 630 mm\nDD 10-10 ZOV2 3/4");

    w->Edit1->setText("3000");
    EXPECT_EQ(Button("U3")->text(), "Kelto U3\n2,10 m/s");  // 630 × 630 mm
    EXPECT_EQ(Button("U2")->text(), "Kelto U2\n2,97 m/s");  // 530 × 530 mm
    EXPECT_EQ(Button("U1")->text().section('\n', 1), Button("U2")->text().section('\n', 1));
    EXPECT_EQ(Button("M3")->text().section('\n', 1), Button("M4")->text().section('\n', 1));
    EXPECT_EQ(Button("M6")->text().section('\n', 1), Button("M8")->text().section('\n', 1));
    EXPECT_EQ(w->State().QExtraction, 3000);
    w->Edit1->clear();
    EXPECT_EQ(Button("U3")->text(), "Kelto U3\n0,00 m/s");
}

TEST_F(ModularStart, TheShownSizesOpenWithGreyCaptions)
{
    for (QPushButton* b : w->SizeButtons)
        if (!b->isHidden()) {
            EXPECT_EQ(b->styleSheet(), "color: rgb(102, 102, 102)") << b->objectName().toStdString();
        }
}

TEST_F(ModularStart, HoveringASizeTakesTheCaretFromTheFlowAndTheBackgroundGreysThemAll)
{
    w->Edit1->setFocus();
    ASSERT_EQ(w->focusWidget(), w->Edit1);
    for (const char* size : {"U3", "M4"}) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(Button(size), &enter);
    }
    EXPECT_EQ(w->focusWidget(), w->BtnFocus);
    EXPECT_FALSE(w->BtnFocus->geometry().intersects(w->rect()));  // off screen
    EXPECT_EQ(Button("U3")->styleSheet(), "color: rgb(0, 0, 128)");
    EXPECT_EQ(Button("M4")->styleSheet(), "color: rgb(0, 0, 128)");

    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->Panel1, &move);
    for (QPushButton* b : w->SizeButtons)
        EXPECT_EQ(b->styleSheet(), "color: rgb(102, 102, 102)") << b->objectName().toStdString();
}

TEST_F(ModularStart, TheTranslationButtonOpensTheEditorInPlaceOfTheStartWindow)
{
    bool editorOpened = false, startHidden = false;
    controls::ScopedModalHandler user([&](controls::Form& f) {
        editorOpened = dynamic_cast<TFrm_language*>(&f) != nullptr;
        startHidden = w->isHidden();
        return int(controls::mrOk);
    });
    ASSERT_FALSE(w->Menus[1]->isHidden());
    w->Menus[1]->click();
    EXPECT_TRUE(editorOpened);
    EXPECT_TRUE(startHidden);
    EXPECT_FALSE(w->isHidden());
}

// A flow above the series maximum stands as typed, gives no flow in the
// other unit and is refused with the field's range, in both units.
TEST_F(ModularStart, FlowsAboveTheSeriesMaximumAreRefusedInBothUnits)
{
    MessageRecorder messages;
    w->Edit1->setText("9000");
    EXPECT_EQ(w->Edit1->text(), "9000");
    EXPECT_EQ(w->Edit1LS->text(), "");
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_FALSE(w->ConfirmFlowFields());
    EXPECT_EQ(messages.Texts(), QStringList{"Air flow: please enter a whole number from 1 to 8800."});

    messages.Clear();
    DM1->DebitLS = true;
    w->RefreshUniteDebit();
    w->Edit1LS->setText("2500");
    EXPECT_EQ(w->Edit1LS->text(), "2500");
    EXPECT_EQ(w->Edit1->text(), "");
    EXPECT_FALSE(w->ConfirmFlowFields());
    EXPECT_EQ(messages.Texts(), QStringList{"Air flow: please enter a whole number from 1 to 2444."});
}

// The exhaust flow set in the assembly window stays when the window returns
// to the start window and the same flow opens it again; a new supply flow
// sets it to that flow.
TEST_F(ModularStart, TheExhaustFlowStaysUntilTheSupplyFlowChanges)
{
    w->Edit1->setText("1000");
    controls::ScopedModalHandler user([&](controls::Form& f) {
        if (auto* d = dynamic_cast<TFrm_DebitOut*>(&f)) {
            d->JvxSlider1->setValue(90);
            d->BitBtn1Click();
            return d->ModalResult();
        }
        if (auto* m = dynamic_cast<TFrm_Main*>(&f); m && w->State().QExtraction == 1000) {
            EXPECT_TRUE(m->AskExhaustFlow());
        }
        return int(controls::mrOk);
    });
    w->SizeClick(Index("U2"));
    EXPECT_EQ(w->State().QExtraction, 900);
    w->Langue();  // as on every activation of the start window
    w->SizeClick(Index("U2"));
    EXPECT_EQ(w->State().QExtraction, 900);
    w->Edit1->setText("1200");
    EXPECT_EQ(w->State().QExtraction, 1200);
}

TEST_F(ModularStart, ASizeOpensOnlyForAFlowItTakes)
{
    MessageRecorder messages;
    EXPECT_FALSE(OpensAssembly(Index("U2")));
    EXPECT_EQ(messages.Texts(), QStringList{"Please enter the air flow."});
    EXPECT_EQ(w->State().ModeleChoisi, "Kelto U2");

    // A flow of 0 would rate nothing: it does not pass.
    messages.Clear();
    w->Edit1->setText("0");
    EXPECT_FALSE(OpensAssembly(Index("U2")));
    EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8("The air flow must be at least 1 m³/h.")});

    messages.Clear();
    w->Edit1->setText("2901");
    EXPECT_FALSE(OpensAssembly(Index("U2")));
    EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8("The air flow cannot exceed 2900 m³/h")});
    w->Edit1->setText("2900");
    EXPECT_TRUE(OpensAssembly(Index("U2")));

    messages.Clear();
    DM1->DebitLS = true;
    w->Edit1LS->setText("806");
    EXPECT_FALSE(OpensAssembly(Index("U2")));
    EXPECT_EQ(messages.Texts(), QStringList{"The air flow cannot exceed 805 l/s"});
    w->Edit1LS->setText("805");
    EXPECT_TRUE(OpensAssembly(Index("U2")));
}

TEST_F(ModularStart, TheAssemblyWindowAddsInsertsAndRemovesModules)
{
    w->Edit1->setText("1600");
    MessageRecorder messages;
    ASSERT_TRUE(OpensAssembly(Index("U3"), [&](TFrm_Main& m) {
        EXPECT_EQ(m.Label11->text(), "MODULE CHOICE (Kelto U3)");
        EXPECT_TRUE(m.findChild<QPushButton*>("BtnType1")->isHidden());
        EXPECT_TRUE(m.wwCheckBox4->isHidden());
        // The chooser opens on the fan sections with coils.
        ASSERT_NE(m.Current(), nullptr);
        EXPECT_EQ(m.Current()->dessin, "450301");
        EXPECT_TRUE(m.DessinCourant.endsWith("Drawings/450301.wmf"));
        EXPECT_FALSE(m.BitBtn2->isVisible());
        m.BitBtn1Click();
        EXPECT_TRUE(m.BitBtn2->isVisible());
        EXPECT_EQ(m.StringGrid1->Cells(0, 0), m.A().TabPrix[1].codeid);
        EXPECT_TRUE(m.StringGrid1->Cells(1, 0).startsWith("Kelto U3/ZOV"));
        EXPECT_FALSE(m.PanelS[0]->isHidden());
        EXPECT_EQ(m.PanelS[0]->styleSheet(), "background: #ff0000;");  // the fan is not rated yet
        m.FanWindowClosed(1);
        EXPECT_EQ(m.PanelS[0]->styleSheet(), "background: #008000;");
        EXPECT_FALSE(w->State().RefaireGroupe);

        // A second fan section without an MK3 box is refused.
        m.BitBtn1Click();
        EXPECT_EQ(m.A().NbDessin, 1);
        ASSERT_EQ(messages.Messages().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].startsWith("This module cannot be added"));

        // A carbon filter at 1600 m³/h in U3 warns and is added all the same.
        messages.Clear();
        m.BtnTypeClick(5);
        m.ChooserStep(2);
        EXPECT_EQ(m.Current()->dessin, "450603");
        m.BitBtn1Click();
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(
                                        "The carbon filter is too small for this air flow. Largest air flow: 1500 m³/h.")});
        EXPECT_EQ(m.A().NbDessin, 2);

        // Insert a G4 filter before the fan section, then remove it again.
        messages.Clear();
        m.ChooserStep(-2);
        m.BitBtn2Click();
        EXPECT_EQ(messages.Texts(), QStringList{"Select the module before which the new one goes (at most 10 modules)."});
        m.Image1Click(1);
        m.BitBtn2Click();
        EXPECT_EQ(m.A().NbDessin, 3);
        EXPECT_EQ(m.A().TabDessin[1].plan, "450601");
        EXPECT_EQ(m.Images[0]->geometry(), QRect(15, 30, 53, 145));  // a drawing of 180 × 492 mm at 100 %
        EXPECT_EQ(m.Images[1]->x(), 15 + 53);
        m.BitBtn3Click();
        EXPECT_EQ(messages.Texts().last(), "Select a module in the drawing first.");
        m.Image1Click(1);
        m.BitBtn3Click();
        EXPECT_EQ(m.A().NbDessin, 2);
        EXPECT_EQ(m.A().TabDessin[1].plan, "450301");

        // Choosing French translates the window and the price lines.
        m.wwDBLookupCombo1->SetKeyValue("2");
        EXPECT_EQ(m.Label11->text(), "CHOIX DES MODULES (Kelto U3)");
        EXPECT_EQ(m.BitBtn3->text(), "Supprimer");

        m.BitBtn9Click();
        EXPECT_EQ(m.A().NbDessin, 0);
        EXPECT_FALSE(m.BitBtn2->isVisible());
    }));
    // Back on the start window, the language chosen there holds.
    EXPECT_EQ(w->GroupBox1->title(), QString::fromUtf8(" Débit d'air "));
    EXPECT_EQ(w->wwDBLookupCombo1->KeyValue(), "2");
}

TEST_F(ModularStart, AKeptModuleMissingFromTheNewSizeBlocksTheOpening)
{
    w->Edit1->setText("1000");
    ASSERT_TRUE(OpensAssembly(Index("U3"), [](TFrm_Main& m) {
        m.BtnTypeClick(5);
        m.ChooserStep(2);  // the carbon filter, which P1 does not offer
        m.BitBtn1Click();
        m.BitBtn7Click();  // "Changer débit": the modules stay
    }));
    EXPECT_TRUE(w->State().RefaireGroupe);
    EXPECT_FALSE(OpensAssembly(Index("P1")));
    EXPECT_EQ(w->State().assembly.NbDessin, 1);
    EXPECT_TRUE(OpensAssembly(Index("U2"), [](TFrm_Main& m) {
        EXPECT_EQ(m.A().NbPrix, 1);
        EXPECT_TRUE(m.A().TabPrix[1].codeid.startsWith("413"));  // U2's own article
        m.BitBtn4Click();
    }));
    EXPECT_EQ(w->State().assembly.NbDessin, 0);
    EXPECT_EQ(w->Edit1->text(), "");
}

TEST_F(ModularStart, AnMsSectionBeforeACoolingFanTakesItsOtherDrawing)
{
    w->Edit1->setText("2000");
    ASSERT_TRUE(OpensAssembly(Index("U3"), [](TFrm_Main& m) {
        m.BtnTypeClick(8);  // MS / ER / SR / GA: the MS section first
        m.BitBtn1Click();
        EXPECT_TRUE(m.A().TabDessin[1].dessin.endsWith("/450010.wmf"));
        m.BtnTypeClick(4);  // the fan section with its cooling coil ("KB ZOV")
        m.BitBtn1Click();
        EXPECT_TRUE(m.A().TabDessin[1].dessin.endsWith("/450010b.wmf"));
        m.Image1Click(2);
        m.BitBtn3Click();
        m.BtnTypeClick(3);  // a plain fan section takes the first drawing back
        m.BitBtn1Click();
        EXPECT_TRUE(m.A().TabDessin[1].dessin.endsWith("/450010.wmf"));
        EXPECT_FALSE(m.Images[0]->pixmap().isNull());
    }));
}

TEST(ModularChooser, PicturesAreScaledAndCentred)
{
    EXPECT_EQ(ChooserGeometry(800, 1000, QSize(260, 185)).size(), QSize(179, 143));
    EXPECT_EQ(ChooserGeometry(900, 1200, QSize(260, 185)).size(), QSize(160, 120));  // 7,5 mm per pixel
    EXPECT_EQ(ChooserGeometry(800, 1000, QSize(260, 185)).topLeft(), QPoint(40, 21));
}

namespace {

class CatalogueStart : public ModularStart {
protected:
    CatalogueStart() : ModularStart(profiles::OrvexKeltocata()) {}
};

}  // namespace

// The chart shows nothing until its first row unrolls, and shows from then
// on, stepped by its timer or unrolled at once.
TEST_F(CatalogueStart, TheChartShowsWithItsFirstRow)
{
    EXPECT_FALSE(w->PanelModel->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->PanelModel->height() > 0; }, 5000));
    EXPECT_TRUE(w->PanelModel->isVisible());
    w->ShowPanelModel();
    EXPECT_FALSE(w->PanelModel->isVisible());
    w->FinishUnroll();
    EXPECT_TRUE(w->PanelModel->isVisible());
}

// A size button takes its grey caption when it is shown, also when it is
// shown after the window.
TEST_F(CatalogueStart, ASizeShownLaterHasAGreyCaption)
{
    QPushButton* b = w->SizeButtons.front();
    ASSERT_TRUE(b->isHidden());
    b->show();
    EXPECT_EQ(b->styleSheet(), "color: rgb(102, 102, 102)");
}

TEST_F(CatalogueStart, TheChartShowsEverySizeOnTheFansRange)
{
    EXPECT_TRUE(w->Unrolling());
    EXPECT_EQ(w->PanelModel->height(), 0);
    w->FinishUnroll();
    EXPECT_FALSE(w->Unrolling());
    EXPECT_EQ(w->PanelModel->height(), 30 + 6 * 30 + 50);  // eight rows, 260 pixels
    EXPECT_TRUE(w->GroupBox1->isHidden());
    for (QPushButton* b : w->SizeButtons)
        EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(w->windowTitle(), "Orvex Kelto Catalog (PROGRAMMATION)");
    // M8: two fans of 1100 .. 4800 m³/h, recommended 4400 each.
    const catalogue::ModelFlows m8 = w->FlowsOf("Orvex Kelto M8");
    EXPECT_EQ(m8.gmin, 2200);
    EXPECT_EQ(m8.gmax, 9600);
    EXPECT_EQ(m8.lim, 8800);
    EXPECT_EQ(w->Scale().OverallMax(), 9600);
    EXPECT_EQ(w->PanelM0tR->text(), "9600 ");
    EXPECT_EQ(w->PanelM99tR->text(), "2667 ");

    struct Case {
        QString size;
        int left, bar, marker;
    };
    // 300 pixels for 10080 m³/h.
    const Case cases[] = {{"U2", 18, 77, 68}, {"M8", 65, 221, 196}, {"P2", 24, 92, 83}};
    for (const Case& c : cases) {
        auto* left = w->findChild<QLabel*>("PanelM" + c.size + "tL");
        auto* bar = w->findChild<QLabel*>("PanelM" + c.size + "tC");
        auto* marker = w->findChild<QFrame*>("ShapeM" + c.size + "tc");
        ASSERT_TRUE(left && bar && marker) << c.size.toStdString();
        EXPECT_EQ(left->width(), c.left) << c.size.toStdString();
        EXPECT_EQ(bar->width(), c.bar) << c.size.toStdString();
        EXPECT_EQ(marker->x(), c.marker) << c.size.toStdString();
        EXPECT_EQ(bar->text(), c.size);
    }
}

TEST_F(CatalogueStart, ThePointerReadsTheFlowAndAClickOpensTheAssembly)
{
    auto* bar = w->findChild<QLabel*>("PanelMU2tC");
    auto* marker = w->findChild<QFrame*>("ShapeMU2tc");
    w->PanelModelOnMouseMove(bar, 0);
    EXPECT_EQ(w->PanelM0tC->text(), "600 " + kM3h);
    EXPECT_EQ(w->PanelM99tC->text(), "167 l/s");
    w->PanelModelOnMouseMove(bar, bar->width() - 1);
    EXPECT_EQ(w->PanelM0tC->text(), "3200 " + kM3h);
    w->PanelModelOnMouseMove(marker, 0);
    EXPECT_EQ(w->PanelM0tC->text(), "2900 " + kM3h);
    EXPECT_EQ(w->State().ModeleChoisi, "Orvex Kelto U2");
    w->PanelModelOnMouseLeave(bar);
    EXPECT_EQ(w->PanelM0tC->text(), kM3h);
    EXPECT_EQ(w->PanelM99tC->text(), "l/s");

    bool opened = false;
    controls::ScopedModalHandler user([&](controls::Form& f) {
        if (auto* m = dynamic_cast<TFrm_Main*>(&f)) {
            opened = true;
            EXPECT_FALSE(m->findChild<QPushButton*>("BtnType1")->isHidden());
            EXPECT_FALSE(m->wwCheckBox4->isHidden());
            EXPECT_EQ(m->Current()->dessin, "450101");
            m->BitBtn1Click();
            EXPECT_TRUE(m->StringGrid1->Cells(1, 0).startsWith("Orvex Kelto U2/ZOV"));
            // The catalogue edition computes nothing: no marker is red.
            for (QLabel* s : m->PanelS)
                EXPECT_TRUE(s->isHidden());
        }
        return int(controls::mrOk);
    });
    w->PanelModelOnClick(bar);
    EXPECT_TRUE(opened);
}

// A size chosen on the chart is chosen at the flow read under the pointer:
// that is the supply flow, and the exhaust flow dialog offers 70 % to 120 %
// of it. A size opened without a flow read is told to be chosen at its
// supply flow first, in place of a dialog that takes only 0.
TEST_F(CatalogueStart, TheClickOnABarGivesTheSupplyFlowOfTheExhaustFlow)
{
    w->FinishUnroll();
    auto* bar = w->findChild<QLabel*>("PanelMU2tC");
    ASSERT_TRUE(bar);
    const QPoint at(bar->width() / 2, bar->height() / 2);
    w->PanelModelOnMouseMove(bar, at.x());
    const QString read = w->PanelM0tC->text().section(' ', 0, 0);
    ASSERT_GT(read.toInt(), 0);

    MessageRecorder messages;
    int asked = 0;
    QString supply;
    int exhaust = -1;
    std::function<int(TFrm_DebitOut&)> answer;
    controls::ScopedModalHandler user([&](controls::Form& f) {
        if (auto* d = dynamic_cast<TFrm_DebitOut*>(&f)) {
            ++asked;
            return answer(*d);
        }
        if (auto* m = dynamic_cast<TFrm_Main*>(&f)) {
            supply = w->Edit1->text();
            m->AskExhaustFlow();
            exhaust = w->State().QExtraction;
        }
        return int(controls::mrOk);
    });
    const int q = read.toInt();
    answer = [&](TFrm_DebitOut& d) {
        EXPECT_EQ(d.Edit1->text(), read);  // the exhaust flow starts at the supply flow
        d.Edit1->setText(QString::number(q / 2));
        d.BitBtn1Click();
        EXPECT_EQ(d.ModalResult(), 0);
        d.Edit1->setText(QString::number(num::Round(1.2 * q)));
        d.BitBtn1Click();
        return d.ModalResult();
    };
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    EXPECT_EQ(supply, read);
    EXPECT_EQ(asked, 1);
    const int high = int(num::Round(1.2 * q));
    EXPECT_EQ(exhaust, high);
    // Half the supply flow is refused with the range of the supply flow read.
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(QString::number(num::Round(0.7 * q)) + " to " + QString::number(high)))
        << messages.Texts()[0].toStdString();

    // Opened by the program, with no pointer over the chart: no flow read.
    messages.Clear();
    w->PanelModelOnMouseLeave(bar);
    w->PanelModelOnClick(bar);
    EXPECT_EQ(supply, "");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(messages.Texts(), QStringList{DM1->Txt("txt2720")});
}

// The M8 bar runs to 9600 m³/h, past the 8800 the size takes: a click above
// it is told as a typed flow above it is, in the unit shown, and the assembly
// opens at the size's maximum, never above it.
TEST_F(CatalogueStart, AClickAboveTheSizesMaximumIsToldAndHeldAtIt)
{
    w->FinishUnroll();
    auto* bar = w->findChild<QLabel*>("PanelMM8tC");
    ASSERT_TRUE(bar);
    struct Case {
        bool ls;
        int x;  // 0: a flow the size takes, 1: near the bar's end
        QString supply;
        QStringList told;
    };
    const Case cases[] = {
        {false, 1, "8800", {"The air flow cannot exceed 8800 " + kM3h}},
        {true, 1, "8800", {"The air flow cannot exceed 2444 l/s"}},
        {false, 0, "", {}},
    };
    for (const Case& c : cases) {
        DM1->DebitLS = c.ls;
        const QPoint at(c.x ? bar->width() - 2 : bar->width() / 4, bar->height() / 2);
        w->PanelModelOnMouseMove(bar, at.x());
        const int read = w->PanelM0tC->text().section(' ', 0, 0).toInt();
        if (c.x) {
            ASSERT_GT(c.ls ? num::Round(read * 3.6) : read, 8800);
        }
        MessageRecorder messages;
        QString supply, supplyLs;
        controls::ScopedModalHandler user([&](controls::Form& f) {
            if (dynamic_cast<TFrm_Main*>(&f)) {
                supply = w->Edit1->text();
                supplyLs = w->Edit1LS->text();
            }
            return int(controls::mrOk);
        });
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        EXPECT_EQ(messages.Texts(), c.told) << c.ls;
        if (c.x) {
            EXPECT_EQ(supply, c.supply);
            EXPECT_EQ(supplyLs, "2444");
        } else {
            EXPECT_GT(supply.toInt(), 0);
            EXPECT_LE(supply.toInt(), 8800);
        }
    }
    DM1->DebitLS = false;
}

// On a 1366 x 768 screen with its taskbar both editions' start windows show
// whole, without scrolling, in the four languages: the menu row, the sizes
// (buttons clear of the logo, or the chart with its legend) and the flow;
// the assembly window opens over the start window, at its place.
static void ExpectTheStartWindowWholeOnALowScreen(TFrm_Menu& w, bool catalogue)
{
    const screenfit::LowScreen screen;
    w.hide();
    w.show();
    if (catalogue)
        w.FinishUnroll();
    EXPECT_FALSE(w.Scrolls());
    const auto inView = [&] {
        QList<const QWidget*> controls(w.Menus.begin(), w.Menus.end());
        controls << w.wwDBLookupCombo1 << w.GroupBox1 << w.PanelModel;
        for (const QPushButton* b : w.SizeButtons)
            controls << b;
        return controls;
    };
    screenfit::ExpectFitInTheFourLanguages(*DM1, w, [&] { w.Langue(); }, inView, nullptr, [&](int) {
        QList<const QWidget*> sizes(w.SizeButtons.begin(), w.SizeButtons.end());
        for (const QWidget* b : sizes)
            EXPECT_TRUE(!b->isVisibleTo(&w) || !b->geometry().intersects(w.Image4->geometry())) << screenfit::NameOf(b).toStdString();
        if (w.PanelModel) {
            EXPECT_EQ(screenfit::CutCaptions(*w.PanelModel), QStringList());
        }
    });
    screenfit::InLanguage(*DM1, 1, [&] { w.Langue(); });
}

TEST_F(ModularStart, TheStartWindowShowsWholeOnALowScreenAndTheAssemblyOpensOverIt)
{
    ExpectTheStartWindowWholeOnALowScreen(*w, false);
    w->Edit1->setText("2900");
    QRect place;
    QWidget* owner = nullptr;
    EXPECT_TRUE(OpensAssembly(Index("U2"), [&](TFrm_Main& m) {
        owner = m.parentWidget();
        place = m.geometry();
    }));
    EXPECT_EQ(owner, w.get());
    EXPECT_LE(std::abs(place.center().x() - w->geometry().center().x()), 1);
    EXPECT_GE(place.top(), 0);
}

TEST_F(CatalogueStart, TheStartWindowShowsWholeOnALowScreen) { ExpectTheStartWindowWholeOnALowScreen(*w, true); }

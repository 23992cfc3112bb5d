// The configuration window on the built data set: opening from the start
// window, the zones, every option group, the coil module view, the
// remembered choices, the option picker and the offer road.
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"
#include "tests/support/WindowManagerClose.h"

#include "series/plafo/DetailHR.h"
#include "series/plafo/HeaterWindows.h"
#include "series/plafo/MainState.h"
#include "series/plafo/MainWindow.h"
#include "series/plafo/StartWindow.h"

#include "framework/controls/Controls.h"
#include "framework/controls/NumberField.h"
#include "framework/unitwindows/ConfigParts.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/StringGrid.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"
#include "framework/units/MoistAir.h"
#include "framework/dialogs/FilterDetail.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/dialogs/SettingsDialogs.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

#include <QCheckBox>

#include <gtest/gtest.h>

using plafo::Main;
using plafo::TFrm_Main;
using plafo::TFrm_Menu;

namespace {

// Reduces a price grid to its article codes in line order, so one comparison checks which articles
// are present, how many there are and their sequence.
QStringList Codes(const offer::PriceGrid& grid)
{
    QStringList codes;
    for (const auto& line : grid.lines)
        codes << line.code;
    return codes;
}

// Installs hooks for the test's lifetime.
struct ScopedHooks {
    // SetConfigurationHooks hands back the hooks it replaces, and the destructor puts these back.
    // The hooks in the tests capture local variables by reference, so declare those variables
    // before the ScopedHooks object: it is then destroyed first and no hook is left pointing at a
    // dead local.
    explicit ScopedHooks(plafo::ConfigurationHooks hooks) : previous(plafo::SetConfigurationHooks(std::move(hooks))) {}
    ~ScopedHooks() { plafo::SetConfigurationHooks(previous); }
    plafo::ConfigurationHooks previous;
};

// Shared ground of the tests: a program tree, the start window on top of it and a freshly reset
// main state. A test sets the flows and air conditions first, then calls Open, then drives the
// window by calling its handlers directly.
class ConfigWindow : public ::testing::Test {
protected:
    ConfigWindow() : menu(std::make_unique<TFrm_Menu>())
    {
        // Main() gives one state shared by the windows, so it is reset here and again in the
        // destructor. Otherwise a zone or fan choice made in one test would reach the next.
        Main() = plafo::MainState{};
        menu->show();
        SetFlows("400");
    }
    ~ConfigWindow() override { Main() = plafo::MainState{}; }

    // Writes the same flow to Edit1 and Edit4, the first and fourth inputs of the exchanger
    // calculation. The T model tests lower it to 250 from the 400 set by the constructor.
    void SetFlows(const QString& flow)
    {
        menu->Edit1->setText(flow);
        menu->Edit4->setText(flow);
    }

    // The window of a model key, shown (its activation has run), after the
    // exchanger calculation that the hover over the model makes.
    std::unique_ptr<TFrm_Main> Open(const QString& key)
    {
        // The window's constructor takes no key, so the model reaches it through DM1 and must be
        // set before the window is built.
        DM1->ModeleCourant = key;
        // The calculation takes the texts of the start window as they are at this moment. An input
        // changed after Open is not in this result.
        exchanger::CalculJKV(*DM1, menu->Edit1->text(), menu->Edit2->text(), menu->Edit3->text(), menu->Edit4->text(),
                       menu->Edit5->text(), menu->Edit6->text());
        auto w = std::make_unique<TFrm_Main>(*DM1, *menu);
        w->show();
        return w;
    }

    // The order of these two members matters: the tree is built before the start window and
    // destroyed after it.
    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> menu;
};

}  // namespace

TEST_F(ConfigWindow, TheModelClickOfTheStartWindowOpensIt)
{
    // Connects the start window's model click to the real configuration window, which the other
    // tests build themselves through Open.
    menu->OpenConfiguration = plafo::OpenConfigurationWindow;
    QString opened, article;
    bool menuHidden = false;
    // The window exists only while it runs modally, so its state is copied out inside the handler
    // and compared after the click has returned.
    controls::ScopedModalHandler modal([&](controls::Form& form) {
        if (auto* w = qobject_cast<TFrm_Main*>(&form)) {
            opened = w->Model().modele;
            article = w->StringGridDetail->Cells(0, 0);
            menuHidden = menu->isHidden();
        }
        return int(controls::mrCancel);
    });
    // The hover comes first because it makes the exchanger calculation for the model; the click
    // then opens the window.
    menu->SpeedButton450MouseMove(menu->ModelButtonFor("450 YK R"));
    menu->SpeedButton450Click(menu->ModelButtonFor("450 YK R"));
    EXPECT_EQ(opened, "450 YK R");
    EXPECT_EQ(article, "145001");
    // The start window steps aside while the configuration window is up and is back once the modal
    // run has ended.
    EXPECT_TRUE(menuHidden);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(ConfigWindow, CreationFollowsTheModel)
{
    auto yk = Open("450 YK R");
    EXPECT_TRUE(yk->wwRadioGroupKitCA->isHidden());
    EXPECT_TRUE(yk->wwRadioGroup1->isHidden());
    EXPECT_TRUE(yk->PanelHabillage->isHidden());
    EXPECT_TRUE(yk->PanelPassiveHouse->isHidden());
    EXPECT_FALSE(yk->wwRadioGroupVEX->isHidden());
    // The drawing panel is centred in a width of 1018: (1018 - 667) / 2 gives 175 in whole
    // numbers.
    EXPECT_EQ(yk->PanelDessin->geometry(), QRect((1018 - 667) / 2, 40, 667, 540));
    EXPECT_EQ(Main().Echelle, 1.2f);
    EXPECT_EQ(yk->windowTitle(), "Plafo QV Serie");
    EXPECT_EQ(yk->wwRadioGroupVEX->Caption(), " Mounting ");
    EXPECT_EQ(yk->BitBtnWithColor1->text(), "Print");
    // Every accessory list has a place per catalogue row of size "4".
    EXPECT_EQ(DM1->Accessoires1.size(), OptionCatalogue(*DM1, "4").size());
    EXPECT_EQ(DM1->Accessoires4.size(), DM1->Accessoires1.size());
    // The menu row: Menu1, Menu3, Menu2, Menu5, Menu6, Menu4 side by side.
    EXPECT_EQ(yk->Menus[0]->x(), 0);
    // QRect::right() is the last pixel inside the rectangle, so the next menu starts one further
    // for the two to touch without overlapping.
    EXPECT_EQ(yk->Menus[2]->x(), yk->Menus[0]->geometry().right() + 1);
    EXPECT_EQ(yk->Menus[1]->x(), yk->Menus[2]->geometry().right() + 1);

    // The first window is still open here. Echelle belongs to the shared state, so opening this
    // model replaces the 1.2 of the first window with 1.0.
    auto t = Open("300T R");
    EXPECT_FALSE(t->wwRadioGroup1->isHidden());
    EXPECT_FALSE(t->wwRadioGroupKitCA->isHidden());
    EXPECT_TRUE(t->wwRadioGroupVEX->isHidden());
    EXPECT_TRUE(t->wwRadioGroupRL->isHidden());
    EXPECT_EQ(Main().Echelle, 1.0f);
    EXPECT_EQ(t->Model().modele, "300T R");
    EXPECT_EQ(t->wwRadioGroupRL->ItemIndex(), 0);
}

TEST_F(ConfigWindow, HoveringAZoneSetsTheZoneTheHintAndThePicture)
{
    auto w = Open("450 YK R");
    EXPECT_TRUE(w->ShownPicture().endsWith("/450_0.svg"));
    // The hover sets the zone in the shared state, and the zone number becomes the ending of the
    // picture's name: zone 1 shows 450_1.svg, no zone shows 450_0.svg.
    w->Image0MouseMove(100, 200);
    EXPECT_EQ(Main().ZoneCourante, 1);
    EXPECT_EQ(w->EditZoneImage0->text(), "1");
    EXPECT_EQ(controls::Hint(w->Image0), "Air outlet");
    EXPECT_TRUE(w->ShownPicture().endsWith("/450_1.svg"));
    EXPECT_TRUE(w->TimerHint->isActive());
    // Calls the timer's handler directly, so the test does not wait for the interval to run out.
    w->TimerHintTimer();
    EXPECT_FALSE(w->TimerHint->isActive());

    // Without a filter class the hint comparison below could pass on empty brackets, so the test
    // stops here if the record has no text.
    ASSERT_FALSE(DM1->SingTab[16].txt2.isEmpty());
    w->Image0MouseMove(170, 300);  // the supply filter, scaled by 1.2
    EXPECT_EQ(Main().ZoneCourante, 4);
    EXPECT_EQ(controls::Hint(w->Image0), "Filter (" + DM1->SingTab[16].txt2 + ") - Supply");
    EXPECT_TRUE(w->ShownPicture().endsWith("/450_4.svg"));

    w->Image0MouseMove(5, 5);
    EXPECT_EQ(Main().ZoneCourante, 0);
    EXPECT_EQ(controls::Hint(w->Image0), "");
    EXPECT_TRUE(w->ShownPicture().endsWith("/450_0.svg"));

    w->Image0MouseMove(100, 200);
    // Moving onto the surrounding panel drops the zone and restores the plain picture, but unlike
    // a move to an empty spot of the drawing it leaves the hint alone.
    w->Panel1MouseMove();
    EXPECT_EQ(Main().ZoneCourante, 0);
    EXPECT_TRUE(w->ShownPicture().endsWith("/450_0.svg"));
    EXPECT_EQ(controls::Hint(w->Image0), "Air outlet");  // the hint stays as it was
}

TEST_F(ConfigWindow, AKeyWithoutRectanglesHasNoZone)
{
    auto w = Open("450 R");
    // The left-handed key is reached by turning the open unit, as a user would do it, not by
    // opening "450 L".
    w->wwRadioGroupRL->SetItemIndex(1);
    ASSERT_EQ(w->Model().modele, "450 L");
    w->Image0MouseMove(90, 250);
    EXPECT_EQ(Main().ZoneCourante, 0);
    EXPECT_TRUE(w->ShownPicture().endsWith("/450ECOL_0.svg"));
}

TEST_F(ConfigWindow, MountingAndOrientationRewriteTheKeyPicturesPricesAndCode)
{
    // The expected values below hang together: the first six characters of codeQC are the unit's
    // article code, 145301 here and 145303 once the unit stands outdoors.
    auto w = Open("450 R");
    EXPECT_EQ(w->Model().unitGrid.FirstCode(), "145301");
    EXPECT_EQ(w->Model().unitGrid.total, "3590,00");
    EXPECT_EQ(w->Model().poids, "95,0");
    EXPECT_EQ(w->Model().codeQC, "14530103020201010110000");
    EXPECT_EQ(DM1->CodeQC, w->Model().codeQC);
    // With a single article the total still stands in row 6, so the rows between stay empty. The
    // row moves down only when the articles need the space, as the test with nine articles shows.
    EXPECT_EQ(w->StringGridDetail->Cells(1, 6), "Total");
    EXPECT_EQ(w->StringGridDetail->Cells(2, 6), "3590,00");

    w->wwRadioGroupRL->SetItemIndex(1);
    EXPECT_EQ(w->Model().modele, "450 L");
    EXPECT_EQ(DM1->ModeleCourant, "450 L");
    EXPECT_TRUE(w->ShownPicture().endsWith("/450ECOL_0.svg"));
    EXPECT_EQ(w->StringGridDetail->Cells(0, 0), "145302");

    // Both flags are raised by hand to show which one a mounting change clears: the options have
    // to be chosen again, the fan choice is kept.
    DM1->OptionsChosen = true;
    Main().FanPulsionChoisi = true;
    w->wwRadioGroupVEX->SetItemIndex(1);  // outdoor: always right-handed
    EXPECT_EQ(w->Model().modele, "450 R OUT");
    EXPECT_EQ(w->wwRadioGroupRL->ItemIndex(), 0);
    EXPECT_FALSE(w->wwRadioGroupRL->ItemEnabled(1));
    EXPECT_TRUE(w->ShownPicture().endsWith("/450ECOOUT_0.svg"));
    EXPECT_EQ(w->Model().unitGrid.FirstCode(), "145303");
    EXPECT_EQ(w->Model().unitGrid.total, "4740,00");
    EXPECT_EQ(w->Model().poids, "120,0");
    EXPECT_EQ(w->Model().codeQC, "14530323030206010110000");
    EXPECT_FALSE(DM1->OptionsChosen);
    EXPECT_TRUE(Main().FanPulsionChoisi);  // the fan choice stays

    // Back indoors the left-hand item can be picked again, but the unit stays right-handed: the
    // left orientation it had before going outdoors is not restored.
    w->wwRadioGroupVEX->SetItemIndex(0);
    EXPECT_EQ(w->Model().modele, "450 R");
    EXPECT_TRUE(w->wwRadioGroupRL->ItemEnabled(1));
    EXPECT_EQ(w->wwRadioGroupRL->ItemIndex(), 0);
}

TEST_F(ConfigWindow, FanControlAddsTheConstantFlowKit)
{
    auto w = Open("450 R");
    // The kit adds article 510245 at 265, which takes the total from 3590 to 3855. It also turns
    // character 7 of codeQC, counted from zero, from 3 to 0.
    w->wwRadioGroupKitCA->SetItemIndex(1);
    EXPECT_EQ(Codes(w->Model().unitGrid), QStringList({"145301", "510245"}));
    EXPECT_EQ(w->Model().unitGrid.total, "3855,00");
    EXPECT_EQ(w->Model().codeQC.mid(7, 1), "0");
    EXPECT_EQ(w->Model().poids, "95,0");  // the kit does not weigh on the unit
    w->wwRadioGroupKitCA->SetItemIndex(0);
    EXPECT_EQ(w->Model().codeQC.mid(7, 1), "3");
    EXPECT_EQ(w->Model().unitGrid.lines.size(), 1);
}

TEST_F(ConfigWindow, HeatersAndCasingOfATModel)
{
    SetFlows("250");
    auto w = Open("300T R");
    // Fan choices are planted so that the heater change can be seen to drop them, flags and chosen
    // fan alike. A change of mounting, by contrast, keeps the flags.
    Main().FanPulsionChoisi = Main().FanExtractionChoisi = true;
    DM1->FanPulsion.id = "chosen";
    w->wwRadioGroup1->SetItemIndex(1);
    EXPECT_FALSE(Main().FanPulsionChoisi);
    EXPECT_FALSE(Main().FanExtractionChoisi);
    EXPECT_EQ(DM1->FanPulsion.id, "");
    EXPECT_EQ(Codes(w->Model().unitGrid), QStringList({"103001", "200311"}));
    EXPECT_EQ(w->Model().poids, "65,5");
    EXPECT_TRUE(w->ShownPicture().endsWith("/300UPECO12_0.svg"));
    EXPECT_EQ(DM1->SingTab[7].sing, "KWin");

    // With both heaters fitted, each adds its own article and the picture changes from the 12 to
    // the 16 drawing.
    w->wwRadioGroup8->SetItemIndex(1);
    EXPECT_EQ(Codes(w->Model().unitGrid), QStringList({"103001", "200311", "200312"}));
    EXPECT_TRUE(w->ShownPicture().endsWith("/300UPECO16_0.svg"));
    w->Image0MouseMove(230, 40);
    EXPECT_EQ(Main().ZoneCourante, 14);
    EXPECT_EQ(controls::Hint(w->Image0), "Pre-heating (Electric)");
    EXPECT_TRUE(w->ShownPicture().endsWith("/300UPECO16_14.svg"));

    // The handler notes a title only for the heater's detail window, so any other window would
    // leave the string empty and fail the comparison.
    QString opened;
    controls::ScopedModalHandler modal([&](controls::Form& form) {
        if (qobject_cast<plafo::TFrm_detail_KWin*>(&form))
            opened = form.windowTitle();
        return int(controls::mrOk);
    });
    // The click carries no position. It acts on the zone left by the last hover, here 14, so a
    // hover has to come before it.
    w->Image0Click();
    EXPECT_EQ(opened, "Pre-heating");

    w->wwCheckBoxHabillage->SetChecked(true);
    EXPECT_EQ(Codes(w->Model().unitGrid), QStringList({"103001", "200311", "200312", "230310"}));
    // The unit, two heaters and the casing: 2480 + 310 + 290 + 340 = 3420.
    EXPECT_EQ(w->Model().unitGrid.total, "3420,00");
    EXPECT_EQ(w->Model().codeQC, "10300103020201010110000");
}

// The exchanger behind the electric pre-heater is rated with the heated
// outdoor air: its temperature, and the relative humidity that heating
// leaves (the humidity ratio stays), not the outdoor -10 °C / 90 %.
TEST_F(ConfigWindow, ThePreHeatedExchangerSeesTheHeatedAirsHumidity)
{
    // Flow, temperature and humidity are entered before Open because the calculation runs in
    // there, and the heater added later starts from these values.
    SetFlows("250");
    menu->Edit2->setText("-10");
    menu->Edit3->setText("90");
    auto w = Open("300T R");
    w->wwRadioGroup1->SetItemIndex(1);
    // The inputs compared below mean something only if the calculation came to a result, so the
    // test stops here otherwise.
    ASSERT_TRUE(DM1->JKVOutput.HasResult());
    const double heated = DM1->JKVInput[2];
    // Guards the next check: if the heater left the air at -10, the formula would simply return
    // the outdoor humidity and the comparison would prove nothing.
    EXPECT_GT(heated, -10);
    EXPECT_NEAR(DM1->JKVInput[3], units::HeatedRelativeHumidity(-10, 90, heated), 1e-6);
    EXPECT_LT(DM1->JKVInput[3], 90);
}

TEST_F(ConfigWindow, HeaterZonesWithoutTheHeaterShowAndOpenNothing)
{
    SetFlows("250");
    auto w = Open("300T R");
    // The zone is recognised from the pointer's position alone, so it becomes 15 although no
    // heater is fitted. The hint and the click are what depend on the heater.
    w->Image0MouseMove(430, 40);
    EXPECT_EQ(Main().ZoneCourante, 15);
    EXPECT_EQ(controls::Hint(w->Image0), "");
    int opened = 0;
    controls::ScopedModalHandler modal([&](controls::Form&) {
        ++opened;
        return int(controls::mrOk);
    });
    w->Image0Click();
    EXPECT_EQ(opened, 0);
}

TEST_F(ConfigWindow, AGridWithMoreThanSixArticlesGrows)
{
    SetFlows("250");
    // Four more casing parts join the price table for this model. QString::arg fills each %1 in
    // the text, so code and label get the same number: 230990 "Casing part 0" up to 230993 "Casing
    // part 3".
    QSqlQuery q(DM1->SeriesDb());
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(q.exec(QString("INSERT INTO prix (TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, DELAImin, Monte) "
                                   "VALUES ('300T R', 20, '23099%1', 'Casing part %1', 10, '15', 1)")
                               .arg(i)));
    auto w = Open("300T R");
    w->wwRadioGroup1->SetItemIndex(1);
    w->wwRadioGroup8->SetItemIndex(1);
    w->wwRadioGroupKitCA->SetItemIndex(1);
    w->wwCheckBoxHabillage->SetChecked(true);
    // Five articles from the existing data, namely the unit, two heaters, the flow kit and the
    // casing, plus the four inserted ones.
    ASSERT_EQ(w->Model().unitGrid.lines.size(), 9);
    // Nine article rows and the total. The five earlier articles fill rows 0 to 4, the inserted
    // ones rows 5 to 8, and the total follows in row 9.
    EXPECT_EQ(w->StringGridDetail->RowCount(), 10);
    EXPECT_EQ(w->StringGridDetail->Cells(0, 5), "230990");
    EXPECT_EQ(w->StringGridDetail->Cells(0, 6), "230991");  // the seventh article
    EXPECT_EQ(w->StringGridDetail->Cells(0, 8), "230993");
    EXPECT_EQ(w->StringGridDetail->Cells(1, 9), "Total");
    EXPECT_EQ(w->StringGridDetail->Cells(2, 9), "3725,00");  // 2480 + 310 + 290 + 265 + 340 + 4 × 10
}

TEST_F(ConfigWindow, AHiddenOrientationKeepsTheUnitRightHanded)
{
    SetFlows("250");
    DM1->RememberChoices = true;
    // Slot 17 holds the orientation and slot 1 the mounting. Both are set to values that a T model
    // does not offer, as its two groups are hidden.
    DM1->RememberedChoices[17] = 1;  // left, remembered from an earlier unit
    DM1->RememberedChoices[1] = 1;   // outdoor
    {
        auto w = Open("300T R");
        EXPECT_EQ(w->Model().modele, "300T R");
        EXPECT_EQ(w->Model().unitGrid.FirstCode(), "103001");
        // Leaving by the back button stores the choices. A hidden group must not write its own
        // index then, or the remembered 1 would be lost to a 0.
        w->BitBtnWithColor3Click();
    }
    // The hidden groups kept their slots for the next unit that offers them.
    EXPECT_EQ(DM1->RememberedChoices[17], 1);
    EXPECT_EQ(DM1->RememberedChoices[1], 1);
    SetFlows("400");
    auto w = Open("600 YK R");
    // The remembered outdoor mounting applies again as soon as a unit offers it. The remembered
    // left orientation does not show in the key, since an outdoor unit is right-handed.
    EXPECT_EQ(w->Model().modele, "600 YK R OUT");
    EXPECT_EQ(w->wwRadioGroupVEX->ItemIndex(), 1);
}

TEST_F(ConfigWindow, TheBackButtonMakesTheNextWindowRestoreTheChoices)
{
    {
        // Each window lives in its own block, so it is destroyed before the next one opens and
        // reads the stored choices.
        auto w = Open("450 YK R");
        w->wwRadioGroupVEX->SetItemIndex(1);
        w->Menu1Click();  // a new configuration without the back button: defaults next time
    }
    EXPECT_FALSE(DM1->RememberChoices);
    {
        auto w = Open("450 YK R");
        // Nothing was stored, so the outdoor mounting chosen in the first window is gone and the
        // key is back to the one asked for.
        EXPECT_EQ(w->Model().modele, "450 YK R");
        w->wwRadioGroupVEX->SetItemIndex(1);
        w->wwRadioGroupRL->SetItemIndex(0);
        w->BitBtnWithColor3Click();
    }
    EXPECT_TRUE(DM1->RememberChoices);
    EXPECT_EQ(DM1->RememberedChoices[1], 1);
    {
        // The choices are stored by group and not by model: the outdoor mounting of the 450
        // carries over to an 800.
        auto w = Open("800 YK R");
        EXPECT_EQ(w->Model().modele, "800 YK R OUT");
        EXPECT_TRUE(w->ShownPicture().endsWith("/800OUT_0.svg"));
        EXPECT_EQ(w->Model().unitGrid.FirstCode(), "180003");
        w->wwRadioGroupVEX->SetItemIndex(0);
        w->wwRadioGroupRL->SetItemIndex(1);
        w->Menu1Click();  // once remembered, every close stores the choices
    }
    auto w = Open("600 YK R");
    // Indoor and left, as the 800 was left, now applied to a 600. This shows that Menu1 stores as
    // well once RememberChoices is set.
    EXPECT_EQ(w->Model().modele, "600 YK L");
}

TEST_F(ConfigWindow, ClosingClearsTheOfferState)
{
    auto w = Open("450 YK R");
    // Each value is first given a non-default state; otherwise the checks after the close would
    // hold even if closing cleared nothing.
    DM1->OptionsChosen = true;
    Main().FanPulsionChoisi = Main().FanExtractionChoisi = true;
    DM1->Batterie.NVapplication = "Heating";
    w->close();
    EXPECT_FALSE(DM1->OptionsChosen);
    EXPECT_FALSE(Main().FanPulsionChoisi);
    EXPECT_FALSE(Main().FanExtractionChoisi);
    EXPECT_TRUE(DM1->Batterie.NVapplication.isEmpty());
}

TEST_F(ConfigWindow, ZoneClicksOpenTheDetailWindows)
{
    int fanSide = 0;
    QString fanFlow;
    float fanPdc = 0;
    bool hiddenMeanwhile = false;
    plafo::ConfigurationHooks hooks;
    // Takes the place of the fan window and records what it is given, including whether the
    // configuration window is hidden during the call. Returning true lets the click end normally.
    hooks.fanWindow = [&](TDM1&, int side, const QString& flow, float pdc, QWidget* config) {
        fanSide = side;
        fanFlow = flow;
        fanPdc = pdc;
        hiddenMeanwhile = config->isHidden();
        return true;
    };
    ScopedHooks installed(hooks);
    controls::MessageRecorder messages;
    auto w = Open("450 YK R");
    // Edit4 is changed after opening and now differs from Edit1. The exhaust fan must therefore
    // receive 380, which shows that the field is read at the click and that it is the right one of
    // the two.
    menu->Edit4->setText("380");

    // Collects the class name of each modal window in order. Qt's class name carries the
    // namespace, hence "plafo::" before the exchanger window and none before the filter windows.
    QStringList opened;
    QString filterClass, filterFlow;
    controls::ScopedModalHandler modal([&](controls::Form& form) {
        if (auto* f = qobject_cast<TFrm_detail_filtre*>(&form)) {
            filterClass = f->Label1a->text();
            filterFlow = f->Label6a->text();
        }
        opened << form.metaObject()->className();
        return int(controls::mrOk);
    });
    // Each click is preceded by its own hover, since the click works on the zone that the hover
    // stored.
    w->Image0MouseMove(170, 300);  // supply filter
    w->Image0Click();
    EXPECT_EQ(filterClass, DM1->SingTab[16].txt2);
    EXPECT_EQ(filterFlow, num::Fixed(DM1->SingTab[16].debit, 6, 0));
    // The rectangle is given in the drawing's own units, and the picture is enlarged by 1.2. The
    // point (500, 330) is (416.7, 275) there, so it falls inside.
    w->Image0MouseMove(500, 330);  // exhaust filter: 406..432 × 229..331 scaled
    w->Image0Click();
    EXPECT_EQ(filterClass, DM1->SingTab[15].txt2);
    EXPECT_EQ(filterFlow, num::Fixed(DM1->SingTab[15].debit, 6, 0));
    EXPECT_NE(DM1->SingTab[15].debit, DM1->SingTab[16].debit);  // the two records tell apart
    w->Image0MouseMove(320, 300);  // heat exchanger
    w->Image0Click();
    EXPECT_EQ(opened, QStringList({"TFrm_detail_filtre", "TFrm_detail_filtre", "plafo::TFrm_detail_HR"}));

    w->Image0MouseMove(200, 170);  // exhaust fan
    // Checks the zone before the click, because the same number is passed on to the fan window as
    // the side.
    ASSERT_EQ(Main().ZoneCourante, 3);
    w->Image0Click();
    EXPECT_EQ(fanSide, 3);
    EXPECT_EQ(fanFlow, "380");
    EXPECT_GT(fanPdc, 0.0f);
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(w->isVisible());
    // Joined into one text, so that a failure prints whichever messages appeared.
    EXPECT_EQ(messages.Texts().join("|").toStdString(), "");

    w->Image0MouseMove(100, 200);  // air connection: side view of the first end
    w->Image0Click();
    EXPECT_TRUE(w->ShownSideView().endsWith("/450 YK R_d.svg"));
    // isVisibleTo asks whether the panel would show within its window, so the answer depends on
    // the panel's own state and not on what the screen does with the window.
    EXPECT_TRUE(w->PanelLateral->isVisibleTo(w.get()));
    w->Image1Click();
    EXPECT_FALSE(w->PanelLateral->isVisibleTo(w.get()));
    w->Image0MouseMove(560, 200);  // second end
    w->Image0Click();
    EXPECT_TRUE(w->ShownSideView().endsWith("/450 YK R_g.svg"));
    // A mounting change hides the side view.
    w->wwRadioGroupVEX->SetItemIndex(1);
    EXPECT_FALSE(w->PanelLateral->isVisibleTo(w.get()));
}

TEST_F(ConfigWindow, TheCoilModuleView)
{
    auto w = Open("450 R");
    w->wwRadioGroupRL->SetItemIndex(1);
    // Checking the box is what opens the module view. The unit is turned to the left beforehand,
    // so the module is priced for "450 L".
    w->wwCheckBox1->SetChecked(true);
    ASSERT_TRUE(w->ModuleViewOpen());
    EXPECT_TRUE(w->Model().choices.coilModule);
    EXPECT_EQ(w->PanelDessinHRplBA->geometry().left(), 252);
    EXPECT_EQ(w->PanelDessinHRplBA->width(), 515);
    EXPECT_EQ(w->PanelDessinHRplBA->height(), 159);
    EXPECT_TRUE(w->wwRadioGroupBAL->isHidden());
    EXPECT_TRUE(w->wwRadioGroupBAVEX->isHidden());
    EXPECT_FALSE(w->wwRadioGroupBAC->ItemEnabled(0));
    EXPECT_EQ(w->wwRadioGroupBAC->ItemIndex(), 1);
    EXPECT_EQ(w->wwRadioGroupBAV3V->ItemIndex(), 1);
    // "450 L", application 1, valve kit 1: drawing numbers 101 and 134.
    const auto& module = w->Model().moduleGrid;
    EXPECT_EQ(Codes(module), QStringList({"745000", "745104", "745941"}));
    EXPECT_EQ(module.lines[0].label, "Insulated coil casing BA450 for the external coil module");
    EXPECT_EQ(module.lines[1].label, "Water coil 4 rows BA450 (Heating (4r))");
    EXPECT_EQ(module.lines[2].label, "Valve kit V3V+SMO+SAT heating DN20 with three-way valve, actuator and sensor");
    EXPECT_EQ(w->StringGridBA->Cells(1, 6), "Total");
    EXPECT_EQ(w->StringGridBA->Cells(2, 6), module.total);

    // This application allows no valve kit 1, so the kit group jumps to item 2 and item 1 is
    // disabled. Going to application 2 enables the item again and selects it.
    w->wwRadioGroupBAC->SetItemIndex(3);
    EXPECT_EQ(w->wwRadioGroupBAV3V->ItemIndex(), 2);
    EXPECT_FALSE(w->wwRadioGroupBAV3V->ItemEnabled(1));
    EXPECT_EQ(Codes(w->Model().moduleGrid), QStringList({"745000", "745306", "790001"}));
    w->wwRadioGroupBAC->SetItemIndex(2);
    EXPECT_EQ(w->wwRadioGroupBAV3V->ItemIndex(), 1);
    EXPECT_TRUE(w->wwRadioGroupBAV3V->ItemEnabled(1));

    // Leaving without a calculated module unchecks the box.
    w->BitBtnWithColor5Click();
    EXPECT_FALSE(w->ModuleViewOpen());
    EXPECT_FALSE(w->wwCheckBox1->Checked());

    // With a module calculated by the coil window the box stays checked; a
    // right click re-opens the view, a change of application clears the result.
    int coilRuns = 0;
    plafo::ConfigurationHooks hooks;
    // Writes the application name as a completed calculation would, which is what keeps the box
    // checked on leaving. The counter tells how often the coil window was asked for.
    hooks.coilWindow = [&](TFrm_Main&) {
        ++coilRuns;
        DM1->Batterie.NVapplication = "Heating";
    };
    ScopedHooks installed(hooks);
    w->wwCheckBox1->SetChecked(true);
    w->BitBtnWithColor5Click();
    EXPECT_EQ(coilRuns, 1);
    EXPECT_TRUE(w->wwCheckBox1->Checked());
    w->wwCheckBox1MouseDown(Qt::RightButton);
    EXPECT_TRUE(w->ModuleViewOpen());
    EXPECT_EQ(DM1->Batterie.NVapplication, "Heating");
    // The stored result belonged to the former application, so it is dropped, and leaving the view
    // asks the coil window for a new calculation.
    w->wwRadioGroupBAC->SetItemIndex(1);
    EXPECT_TRUE(DM1->Batterie.NVapplication.isEmpty());
    w->BitBtnWithColor5Click();
    EXPECT_EQ(coilRuns, 2);
}

TEST_F(ConfigWindow, TheOptionPickerAndTheOfferRoad)
{
    // The rate is set before the window opens, so its first pricing already uses it: 3690 × 2 =
    // 7380.
    DM1->TauxDevise = 2;
    QStringList fanSides;
    QList<plafo::OfferRequest> offers;
    plafo::ConfigurationHooks hooks;
    // Side 6 raises the supply flag, any other side the extraction flag. These flags are what
    // keeps the second offer from asking for the fans again.
    hooks.fanWindow = [&](TDM1&, int side, const QString&, float, QWidget*) {
        fanSides << QString::number(side);
        (side == 6 ? Main().FanPulsionChoisi : Main().FanExtractionChoisi) = true;
        return true;
    };
    // Compares the totals during the call, so the window's model must already hold the offer total
    // when the dialog is asked for.
    hooks.offerDialog = [&](TFrm_Main& w, const plafo::OfferRequest& request) {
        offers << request;
        EXPECT_EQ(w.Model().offerTotalText, request.grossPrice);
    };
    ScopedHooks installed(hooks);
    auto w = Open("450 YK R");
    EXPECT_EQ(w->Model().unitGrid.total, "7380,00");  // 3690 at rate 2

    int pickerShown = 0;
    QVector<OptionRow> listed;
    // One handler serves two dialogs: the option picker during the offer and the mark-up dialog
    // that Menu6 opens further down.
    controls::ScopedModalHandler modal([&](controls::Form& form) {
        if (auto* p = qobject_cast<TFrm_Options*>(&form)) {
            ++pickerShown;
            listed = p->Rows();
            for (int i = 0; i < p->Rows().size(); ++i)
                if (p->Rows()[i].id == "510110") {  // SENS-CO2, 245
                    p->SetQuantity(i, "2");
                    p->SetBase(i, true);
                }
            p->close();  // the close box
        } else if (auto* m = qobject_cast<TFrm_MarkUp*>(&form)) {
            m->Edit1->setText("1,5");
        }
        return int(controls::mrOk);
    });
    w->BitBtnWithColor1Click();
    // The supply fan is asked for first, then the exhaust fan, once each.
    EXPECT_EQ(fanSides, QStringList({"6", "3"}));
    EXPECT_EQ(pickerShown, 1);
    EXPECT_TRUE(DM1->OptionsChosen);
    // The options of size "4" and of every size, priced in the user's currency.
    ASSERT_EQ(listed.size(), OptionCatalogue(*DM1, "4").size());
    for (const OptionRow& r : listed)
        if (r.id == "510042") {
            EXPECT_EQ(r.prixdev, "590,00");
            EXPECT_EQ(r.qty, "1");
        }
    // The unit plus the base-unit accessories: 7380 + 2 × 490.
    ASSERT_EQ(offers.size(), 1);
    // The option costs 245, so 490 at rate 2, and two of them make 980: 7380 + 980 = 8360. Being
    // marked for the base unit it lands in Accessoires4, checked just below.
    EXPECT_EQ(offers[0].grossPrice, "8360,00");
    EXPECT_FALSE(offers[0].crm);
    EXPECT_EQ(DM1->Accessoires4[0].id, "510110");
    EXPECT_EQ(DM1->Accessoires4[0].total, "980,00");
    EXPECT_EQ(DM1->Accessoires3[0].quantite, "1");  // a preselected option

    // A second offer of the same configuration shows only the dialog.
    ProgramTree::User().WriteString("CrmSQL", "LinkedWithCRMVMG", "1");
    ProgramTree::User().WriteString("Commun\\User", "decimales", "0");
    w->BitBtnWithColor1Click();
    EXPECT_EQ(fanSides.size(), 2);
    EXPECT_EQ(pickerShown, 1);
    ASSERT_EQ(offers.size(), 2);
    EXPECT_EQ(offers[1].grossPrice, "8360");
    EXPECT_TRUE(offers[1].crm);

    // A new mark-up reprices and brings the picker back; the fans stay chosen.
    w->Menu6Click();
    EXPECT_EQ(w->Model().unitGrid.total, "11070,00");
    EXPECT_FALSE(DM1->OptionsChosen);
    w->BitBtnWithColor1Click();
    EXPECT_EQ(pickerShown, 2);
    EXPECT_EQ(fanSides.size(), 2);
}

TEST_F(ConfigWindow, TheOptionButtonRunsThePickerAndLabelsTheLists)
{
    auto w = Open("600 YK R");
    controls::ScopedModalHandler modal([&](controls::Form& form) {
        if (auto* p = qobject_cast<TFrm_Options*>(&form))
            p->BitBtnWithColor2Click();  // select all
        return int(controls::mrOk);
    });
    // Runs the picker on its own, without the fans and the offer dialog that belong to the offer
    // road.
    w->BitBtnWithColor2Click();
    EXPECT_TRUE(DM1->OptionsChosen);
    // Stops the test before the first entry is read, as indexing an empty list would end the whole
    // run.
    ASSERT_FALSE(DM1->Accessoires2.isEmpty());
    EXPECT_EQ(DM1->Accessoires1[0].libelle, DM1->Accessoires2[0].libelle);
    EXPECT_TRUE(DM1->Accessoires2[0].libelle.startsWith("BRACKET-SET "));
    EXPECT_EQ(DM1->Accessoires2[0].total, "64,00");
}

TEST_F(ConfigWindow, LanguageAndSettingsChangeTheTextsAndTheCode)
{
    auto w = Open("450 YK R");
    EXPECT_EQ(w->Model().codeQC.mid(17, 2), "11");
    w->wwDBLookupCombo1->SetKeyValue("2");
    // The change handler is called by hand after the key is set. It relabels the window, rebuilds
    // the code and saves the language in the user's settings.
    w->wwDBLookupCombo1Change();
    EXPECT_EQ(w->wwRadioGroupVEX->Caption(), " Montage ");
    // Character 17 of the code, counted from zero, follows the language: 1 becomes 2 and its
    // neighbour stays.
    EXPECT_EQ(w->Model().codeQC.mid(17, 2), "21");
    EXPECT_EQ(ProgramTree::User().ReadInteger("Commun\\User", "Languageid", 0), 2);

    ProgramTree::User().WriteString("Commun\\User", "BarCodeQC", "0");
    // Writing the setting changes nothing by itself; Prix reads it when it rebuilds the prices and
    // the code. Both the window's copy and the one in DM1 must then be empty.
    w->Prix();
    EXPECT_EQ(w->Model().codeQC, "");
    EXPECT_EQ(DM1->CodeQC, "");
}

// The check boxes of the left column show their whole text in every language.
TEST_F(ConfigWindow, TheCheckBoxTextsFitInEveryLanguage)
{
    auto w = Open("450 YK R");
    for (const char* language : {"1", "2", "3", "4"}) {
        w->wwDBLookupCombo1->SetKeyValue(language);
        w->wwDBLookupCombo1Change();
        // Compares the width a box asks for, text and indicator together, with the width it has.
        // Neither depends on the box being on screen, so those hidden for this model are measured
        // as well.
        for (const QCheckBox* box : std::initializer_list<const QCheckBox*>{w->wwCheckBox1, w->wwCheckBoxHabillage,
                                                                          w->wwCheckBoxPassiveHouse})
            EXPECT_LE(box->sizeHint().width(), box->width()) << language << " " << box->text().toStdString();
    }
}

// A series database that cannot give the model's data opens no empty
// window: the user is told which table is at fault. A sound database opens it.
TEST_F(ConfigWindow, ABrokenSeriesDatabaseIsToldNotOpened)
{
    int opened = 0;
    controls::ScopedModalHandler modal([&](controls::Form& form) {
        // Adds one for a configuration window and nothing for any other form, so the count stays
        // at 1 if the later attempts are stopped in time.
        opened += qobject_cast<TFrm_Main*>(&form) != nullptr;
        return int(controls::mrCancel);
    });
    controls::MessageRecorder messages;
    // The window is opened on intact data first. This proves that the handler does count an
    // opening, which the later unchanged count relies on.
    DM1->ModeleCourant = "600 YK R";
    plafo::OpenConfigurationWindow(*menu);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(messages.Texts().isEmpty());

    QSqlQuery q(DM1->SeriesDb());
    // First fault: the table is there but has no row for this model, so the message names the
    // table and the model.
    ASSERT_TRUE(q.exec("DELETE FROM dessins WHERE TYPEHR = '600 YK R'"));
    plafo::OpenConfigurationWindow(*menu);
    // Second fault: a whole table is gone. The rows deleted before are still missing, yet the
    // message now names HR, so that table's failure is reported first.
    ASSERT_TRUE(q.exec("DROP TABLE HR"));
    plafo::OpenConfigurationWindow(*menu);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_EQ(messages.Texts()[0], DM1->Txt("txt1356") + "\n" + DM1->Txt("txt1357") + " dessins (600 YK R)");
    // Only the beginning is compared, because the text after the colon comes from the database and
    // may differ in wording.
    EXPECT_TRUE(messages.Texts()[1].startsWith(DM1->Txt("txt1356") + "\n" + DM1->Txt("txt1358") + " HR: "))
        << messages.Texts()[1].toStdString();
    // Another model fails too, although its own dessins rows were not touched: the HR table is
    // needed by both.
    EXPECT_FALSE(plafo::ModelDataLoads(*DM1, menu.get(), "450 YK R"));
}

// The module view's valve-kit group speaks the user's language and is wide
// enough for its longest item.
TEST_F(ConfigWindow, TheValveKitGroupIsTranslatedAndWholeItsItems)
{
    auto w = Open("450 YK R");
    EXPECT_EQ(w->wwRadioGroupBAV3V->ItemCaption(0), DM1->Txt("txt0519"));
    const QFontMetrics metrics(w->wwRadioGroupBAV3V->font());
    // Item 2 is the longest caption. Its text width is measured in the group's own font, and the
    // group must be more than 40 pixels wider than that.
    EXPECT_GT(w->wwRadioGroupBAV3V->width(), metrics.horizontalAdvance(w->wwRadioGroupBAV3V->ItemCaption(2)) + 40);
}

TEST_F(ConfigWindow, TheDrawingViewerGetsTheUnitsArticle)
{
    int article = 0;
    plafo::ConfigurationHooks hooks;
    hooks.drawingViewer = [&](TFrm_Main&, int code) { article = code; };
    ScopedHooks installed(hooks);
    auto w = Open("1000 YK R");
    w->BitBtnWithColor4Click();
    // The viewer receives the article code as a number, and the drawing is a file of the same name
    // with the ending .svg.
    EXPECT_EQ(article, 191001);

    // Without its drawing the viewer stays shut and the user learns why.
    article = 0;
    ASSERT_TRUE(QFile::remove(DM1->DrawingsFolder() + "191001.svg"));
    controls::MessageRecorder messages;
    w->BitBtnWithColor4Click();
    EXPECT_EQ(article, 0);
    EXPECT_EQ(messages.Texts(), QStringList{DM1->Txt("txt1350") + " 191001"});
}

// On a 1366 x 768 screen with its taskbar the configuration window shows its
// menu row, commands, price total and the whole drawing at once, and cuts no
// caption, in the four languages.
TEST_F(ConfigWindow, TheWindowFitsALowScreenInTheFourLanguages)
{
    // The low screen is set up before the window opens and, being declared first, outlasts it. The
    // check for Scrolls confirms that the window did adapt, without which the fit would not be
    // tested.
    const screenfit::LowScreen screen;
    auto w = Open("450 YK R");
    ASSERT_TRUE(w->Scrolls());
    // The helper gets two callbacks: one to redo the window's texts after a language change, one
    // to list the controls that must be in view, here with the drawing panel added.
    screenfit::ExpectFitInTheFourLanguages(
        *DM1, *w, [&] { w->Langue(); }, [&] { return screenfit::ConfigWindowControls(*w) << w->PanelDessin; }, w->StringGridDetail);
}

TEST_F(ConfigWindow, TheCoilModulePageFitsALowScreen)
{
    const screenfit::LowScreen screen;
    auto w = Open("450 R");
    ASSERT_TRUE(w->Scrolls());
    w->wwCheckBox1->SetChecked(true);
    ASSERT_TRUE(w->ModuleViewOpen());
    // Opening the page leaves layout and scroll events waiting in the queue. They are handled
    // first, so that the positions measured next are the final ones.
    QApplication::processEvents();
    EXPECT_EQ(screenfit::OutOfView(*w, {w->wwRadioGroupBAC, w->StringGridBA, w->BitBtnWithColor5}), QStringList());
    EXPECT_TRUE(screenfit::TotalInSight(*w->StringGridBA));
    // Closed, the window's own commands and price grid come back in view.
    w->BitBtnWithColor5Click();
    QApplication::processEvents();
    // The same event handling is needed after leaving the page, as the window returns to its own
    // controls. An empty list means that none of them is out of view.
    EXPECT_EQ(screenfit::OutOfView(*w, screenfit::ConfigWindowControls(*w)), QStringList());
    EXPECT_TRUE(w->BitBtnWithColor1->isVisible());
}

TEST_F(ConfigWindow, AnUnreadableNumberIsToldByTheFieldHoldingIt)
{
    auto w = Open("450 R");
    // The field is a child of the window, which deletes it. It also has to be one, since
    // FailureMessage is given only the window in which to look for the text.
    auto* edit = new QLineEdit(w.get());
    controls::NumberField(edit, controls::WholeNumbers(1, 9999), [] { return QString("Air flow"); });
    edit->setText("2,5x");
    // The error carries just the text that could not be read. The field now holding "2,5x" is
    // found by that text, and its name and range, 1 to 9999, make up the message.
    const QString message = unitwindows::FailureMessage(*DM1, num::ConversionError("2,5x"), w.get());
    EXPECT_EQ(message, controls::RefusalMessage("Air flow", controls::WholeNumbers(1, 9999)));
    EXPECT_TRUE(message.contains("Air flow") && message.contains("9999")) << message.toStdString();
    // A text no field holds is told with its text.
    EXPECT_TRUE(unitwindows::FailureMessage(*DM1, num::ConversionError("zz"), w.get()).contains("'zz'"));
}

TEST_F(ConfigWindow, TheWindowManagersCloseIsRefusedWhileTheCoilModulePageIsUp)
{
    auto w = Open("450 R");
    w->wwCheckBox1->SetChecked(true);
    ASSERT_TRUE(w->ModuleViewOpen());
    // A close from the window manager does not pass through the page's own button. While the page
    // is open it is refused, and both the window and the page stay as they are.
    EXPECT_FALSE(WindowManagerClose(*w));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ModuleViewOpen());
    // Leaving the page by its button lifts the refusal, so the same close request is accepted
    // afterwards.
    w->BitBtnWithColor5Click();
    ASSERT_FALSE(w->ModuleViewOpen());
    EXPECT_TRUE(WindowManagerClose(*w));
}

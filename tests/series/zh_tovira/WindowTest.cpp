// The Orvex ZH program's windows on the built data set: the start window's
// sizes and hover, the configuration window's orientation, drawing zones,
// prices and remembered choices, and the start with faulty settings.
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"
#include "tests/support/WindowManagerClose.h"

#include "series/zh_tovira/CoilWindow.h"
#include "series/zh_tovira/FanWindow.h"
#include "series/zh_tovira/MainWindow.h"
#include "series/zh_tovira/calc/SoundStore.h"
#include "series/zh_tovira/StartWindow.h"
#include "series/zh_tovira/calc/Layout.h"

#include "series/plafo/HeaterWindows.h"
#include "series/plafo/MainState.h"
#include "programs/OrvexZHYK/Profile.h"

#include "framework/controls/CheckBox.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/Hints.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TestRoom.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"

#include <QApplication>
#include <QMouseEvent>
#include "framework/platform/SettingsKeys.h"

#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every modal window a handler opens closes at once; the classes met are
// kept.
struct ModalsClose {
    ModalsClose()
    {
        previous = controls::Form::SetModalHandler([this](controls::Form& f) {
            shown << f.metaObject()->className();
            return int(controls::mrCancel);
        });
    }
    ~ModalsClose() { controls::Form::SetModalHandler(previous); }
    controls::Form::ModalHandler previous;
    QStringList shown;
};

class ZhWindows : public ::testing::Test {
protected:
    explicit ZhWindows(const std::function<void(ProgramTree&)>& beforeStart = {})
        : tree(profiles::OrvexZHYK(), true, beforeStart), menu(zh::MakeStartWindow())
    {
        plafo::Main() = plafo::MainState{};
        menu->show();
        SetFlows("800");
    }
    ~ZhWindows() override { plafo::Main() = plafo::MainState{}; }

    void SetFlows(const QString& flow)
    {
        menu->Edit1->setText(flow);
        menu->Edit4->setText(flow);
    }

    QPushButton* Button(const char* name) const { return menu->findChild<QPushButton*>(name); }

    // The window of a key after the hover's exchanger rating, shown.
    std::unique_ptr<zh::TFrm_Main> Open(const QString& key)
    {
        DM1->ModeleCourant = key;
        exchanger::CalculJKV(*DM1, menu->Edit1->text(), menu->Edit2->text(), menu->Edit3->text(), menu->Edit4->text(),
                             menu->Edit5->text(), menu->Edit6->text());
        auto w = std::make_unique<zh::TFrm_Main>(*DM1, *menu);
        w->show();
        return w;
    }

    ProgramTree tree;
    controls::MessageRecorder messages;  // a message box never waits for a user here
    std::unique_ptr<plafo::TFrm_Menu> menu;
};

TEST_F(ZhWindows, TheStartWindowShowsTheSixSizes)
{
    const char* const names[] = {"SpeedButton450", "SpeedButton600", "SpeedButton1000",
                                 "SpeedButton1300", "SpeedButton1600", "SpeedButton2000"};
    ASSERT_EQ(menu->SpeedButtons.size(), 6u);
    for (const char* name : names) {
        QPushButton* b = Button(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isVisible()) << name;
        EXPECT_EQ(b->text(), DM1->Txt("txt0643") + "\n " + QString(name).mid(11) + " YK");
        EXPECT_TRUE(menu->rect().contains(b->geometry())) << name;
    }
    EXPECT_EQ(menu->windowTitle().left(DM1->Txt("txt0855").size()), DM1->Txt("txt0855"));
}

// On a 1366 x 768 screen with its taskbar the start window shows its menu
// row, inlet values and six model buttons without scrolling, in the four
// languages.
TEST_F(ZhWindows, TheStartWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    menu->hide();
    menu->show();
    EXPECT_FALSE(menu->Scrolls());
    screenfit::ExpectFitInTheFourLanguages(*DM1, *menu, [&] { menu->Langue(); },
                                           [&] { return screenfit::StartWindowControls(*menu); });
}

TEST_F(ZhWindows, TheDistributorIconHidesThe1300)
{
    DM1->IconName = "Quarsel.ico";
    const std::unique_ptr<plafo::TFrm_Menu> other = zh::MakeStartWindow();
    other->show();
    EXPECT_FALSE(other->findChild<QPushButton*>("SpeedButton1300")->isVisible());
    EXPECT_TRUE(other->findChild<QPushButton*>("SpeedButton1600")->isVisible());
}

TEST_F(ZhWindows, TheHoverRatesTheLeftHandKeyAndAClickWithoutResultOpensNothing)
{
    int opened = 0;
    menu->OpenConfiguration = [&opened](plafo::TFrm_Menu&) { ++opened; };
    menu->SpeedButton450MouseMove(Button("SpeedButton1000"));
    EXPECT_EQ(DM1->ModeleCourant, "1000 YK L");
    EXPECT_FALSE(menu->LabelRend1->isHidden());
    EXPECT_TRUE(menu->LabelRend1->text().endsWith(" % (w.b)"));
    EXPECT_FALSE(menu->Edit7->text().isEmpty());

    // 800 m³/h is beyond the 450's range: no result, and its click opens nothing.
    menu->SpeedButton450MouseMove(Button("SpeedButton450"));
    EXPECT_EQ(DM1->ModeleCourant, "450 YK L");
    EXPECT_TRUE(menu->LabelRend1->isHidden());
    menu->SpeedButton450Click(Button("SpeedButton450"));
    EXPECT_EQ(opened, 0);
    menu->SpeedButton450MouseMove(Button("SpeedButton1000"));
    menu->SpeedButton450Click(Button("SpeedButton1000"));
    EXPECT_EQ(opened, 1);
}

TEST_F(ZhWindows, OrientationSwapsTheKeyPicturePricesAndCode)
{
    auto w = Open("1000 YK L");
    EXPECT_EQ(w->wwRadioGroupRL->ItemIndex(), 1);
    EXPECT_TRUE(w->ShownPicture().endsWith("/ZH1000L_0.svg")) << w->ShownPicture().toStdString();
    EXPECT_EQ(w->Model().unitGrid.FirstCode(), "210002");
    EXPECT_EQ(w->Model().weight, "209,5");
    EXPECT_EQ(w->Model().codeQC, "210002" "4" "0000001013" "1" "1" "0000");
    EXPECT_EQ(w->StringGridDetail->Cells(0, 0), "210002");

    w->wwRadioGroupRL->SetItemIndex(0);
    EXPECT_EQ(w->Model().modele, "1000 YK R");
    EXPECT_EQ(DM1->ModeleCourant, "1000 YK R");
    EXPECT_TRUE(w->ShownPicture().endsWith("/ZH1000R_0.svg"));
    EXPECT_EQ(w->Model().unitGrid.FirstCode(), "210001");
    EXPECT_EQ(w->Model().codeQC.mid(18, 1), "3");
    w->wwRadioGroupRL->SetItemIndex(1);
    EXPECT_EQ(w->Model().modele, "1000 YK L");
}

TEST_F(ZhWindows, TheZoneUnderThePointerSwapsThePictureAndGivesItsHint)
{
    auto w = Open("1000 YK L");
    w->wwRadioGroupRL->SetItemIndex(0);
    w->Image0MouseMove(540, 240);  // in the supply connection and the supply fan
    EXPECT_EQ(w->Model().zone, 6);
    EXPECT_EQ(w->EditZoneImage0->text(), "6");
    EXPECT_TRUE(w->ShownPicture().endsWith("/ZH1000R_6.svg"));
    EXPECT_EQ(controls::Hint(w->Image0), DM1->Txt("txt0466") + " (" + DM1->Txt("txt0510") + ")");
    w->Panel1MouseMove();
    EXPECT_EQ(w->Model().zone, 0);
    EXPECT_TRUE(w->ShownPicture().endsWith("/ZH1000R_0.svg"));
}

TEST_F(ZhWindows, AClickOnTheDrawingClearsTheFansAndOpensTheFilter)
{
    ModalsClose modals;
    auto w = Open("1000 YK R");
    w->wwRadioGroupRL->SetItemIndex(0);
    plafo::Main().FanPulsionChoisi = true;
    DM1->OptionsChosen = true;
    w->Image0MouseMove(200, 310);  // supply filter
    w->Image0Click();
    EXPECT_FALSE(plafo::Main().FanPulsionChoisi);
    EXPECT_FALSE(DM1->OptionsChosen);
    EXPECT_EQ(modals.shown, QStringList{"TFrm_detail_filtre"});
    EXPECT_FALSE(DM1->SingTab.at(zh::record::SupplyFilter).D.isEmpty());
}

TEST_F(ZhWindows, ElectricPreHeatingIsSizedPricedAndShown)
{
    ModalsClose modals;
    auto w = Open("1000 YK L");
    const double without = w->CalculPDCAirNeuf(false);
    w->wwRadioGroup1->SetItemIndex(1);
    EXPECT_EQ(modals.shown, QStringList{"plafo::TFrm_detail_KWin"});
    const MySING& kw = DM1->SingTab.at(zh::record::PreHeater);
    EXPECT_EQ(kw.sing, "KWin");
    EXPECT_GT(kw.kw, 0);
    EXPECT_GT(w->CalculPDCAirNeuf(false), without);
    // The ecodesign sum leaves the pre-heater out (the exchanger sees the
    // pre-heated air all the same).
    const double lot6 = w->CalculPDCAirNeuf(true);
    EXPECT_NEAR(lot6, DM1->SingTab.at(zh::record::InterneSupply).PDC + DM1->SingTab.at(zh::record::SupplyFilter).PDC +
                          DM1->JKVOutput[22], 1e-3);
    EXPECT_NEAR(w->CalculPDCAirNeuf(false) - lot6, kw.PDC, 1e-3);
    EXPECT_EQ(w->Model().unitGrid.lines.last().code, "310002");
    EXPECT_EQ(w->Model().weight, "209,5");
    EXPECT_EQ(w->Model().codeQC.mid(6, 1), "5");
}

TEST_F(ZhWindows, TheBackButtonRestoresTheChoicesAndANewWindowStartsFromTheDefaults)
{
    ModalsClose modals;
    {
        auto w = Open("1300 YK L");
        w->wwRadioGroupRL->SetItemIndex(0);
        w->wwRadioGroup1->SetItemIndex(1);
        w->wwCheckBox1->SetChecked(true);
        EXPECT_TRUE(w->CoilBoxInFront());
        w->wwRadioGroupBAC->SetItemIndex(2);
        w->wwCheckBoxBAPompe->SetChecked(true);
        EXPECT_EQ(w->Model().boxGrid.lines.last().code, "700071");
        w->BitBtnWithColor3Click();
    }
    EXPECT_TRUE(DM1->RememberChoices);
    modals.shown.clear();
    {
        auto w = Open("1300 YK L");  // the start window opens the left-hand key
        EXPECT_EQ(w->Model().modele, "1300 YK R");
        EXPECT_EQ(w->wwRadioGroup1->ItemIndex(), 1);
        // The restored pre-heater is priced, its window opens only on a click.
        EXPECT_FALSE(modals.shown.contains("plafo::TFrm_detail_KWin")) << modals.shown.join(',').toStdString();
        EXPECT_TRUE(w->wwCheckBox1->Checked());
        EXPECT_EQ(w->wwRadioGroupBAC->ItemIndex(), 2);
        EXPECT_TRUE(w->wwCheckBoxBAPompe->Checked());
        EXPECT_EQ(w->Model().unitGrid.FirstCode(), "213001");
        w->Menu1Click();  // closing keeps remembering once the back button was used
    }
    EXPECT_TRUE(DM1->RememberChoices);

    // A new program start forgets them: left, nothing chosen, the pump
    // unchecked because its box is disabled without a drying coil.
    const std::unique_ptr<plafo::TFrm_Menu> restart = zh::MakeStartWindow();
    EXPECT_FALSE(DM1->RememberChoices);
    auto w = Open("1300 YK L");
    EXPECT_EQ(w->Model().modele, "1300 YK L");
    EXPECT_EQ(w->wwRadioGroup1->ItemIndex(), 0);
    EXPECT_FALSE(w->wwCheckBox1->Checked());
    EXPECT_EQ(w->wwRadioGroupBAC->ItemIndex(), 0);
    EXPECT_FALSE(w->wwCheckBoxBAPompe->Checked());
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
}

TEST_F(ZhWindows, TheOptionPickerOffersTheOptionsOfEverySizeAndThoseOfTheModelsSize)
{
    const QVector<OptionCatalogueRow> every = OptionCatalogue(*DM1, "13");
    const QVector<OptionCatalogueRow> small = OptionCatalogue(*DM1, "4");
    EXPECT_FALSE(every.isEmpty());
    EXPECT_GT(small.size(), every.size());
    for (const OptionCatalogueRow& r : every)
        EXPECT_TRUE(std::any_of(small.begin(), small.end(), [&r](const OptionCatalogueRow& s) { return s.num == r.num; }));
}

TEST_F(ZhWindows, AMissingTextKeyGivesNoTextOfAnother)
{
    EXPECT_FALSE(DM1->Txt("txt0713").isEmpty());
    EXPECT_EQ(DM1->Txt("txt00713"), "");
    EXPECT_FALSE(DM1->Txt("txt0878").isEmpty());
    EXPECT_EQ(DM1->Txt("txt9998"), "");
}

class ZhFaultySettings : public ZhWindows {
protected:
    ZhFaultySettings()
        : ZhWindows([](ProgramTree& t) {
              ProgramTree::User().WriteString(settingkeys::kUser, "taux", "abc");
              ProgramTree::User().WriteString(settingkeys::kUser, "decimales", "two");
              ProgramTree::User().WriteString(settingkeys::kPath, "logopathIntro", t.root.path() + "/no-logo.png");
          })
    {
    }
};

TEST_F(ZhFaultySettings, StartWithDefaultsAndAWarning)
{
    EXPECT_DOUBLE_EQ(DM1->TauxDevise, 1.0);
    EXPECT_EQ(DM1->NbDecimales, 2);
    const QStringList notices = DM1->TakeSettingNotices();
    ASSERT_EQ(notices.size(), 3);
    EXPECT_TRUE(notices[0].contains("'abc'"));
    EXPECT_TRUE(notices[1].contains("'two'"));
    EXPECT_TRUE(notices[2].contains("no-logo.png"));
    EXPECT_TRUE(menu->isVisible());
}

}  // namespace

// ---- Fan windows with the unit's sound ------------------------------------------------------------

// The fan window of a side, rated at 800 m³/h against 150 Pa inside the
// unit; `user` plays on it while it is shown.
void RateFan(plafo::FanSide side, const std::function<void(zh::TFrm_Detail_ZOV&)>& user = {})
{
    plafo::CalcIssues issues;
    const std::optional<plafo::FanInputs> in = plafo::FanInputsFor(*DM1, side, "800", 150, issues);
    ASSERT_TRUE(in);
    zh::TFrm_Detail_ZOV fan(*DM1);
    fan.SetInputs(*in, "fan");
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (&f == &fan && user)
            user(fan);
        return int(controls::mrOk);
    });
    fan.ShowModal();
}

TEST_F(ZhWindows, BothFansAreRatedAndTheSoundPanelShowsTheirConnections)
{
    zh::Spectra() = zh::SpectraStore{};
    auto w = Open("1000 YK R");
    RateFan(plafo::FanSide::Supply, [](zh::TFrm_Detail_ZOV& fan) {
        EXPECT_EQ(zh::FluxVentilo(), "PULSION");
        EXPECT_EQ(fan.Label48->text(), DM1->Txt("txt0895") + " (" + DM1->Txt("txt0508") + ")");
        EXPECT_EQ(fan.Label51->text(), DM1->Txt("txt0896") + " (" + DM1->Txt("txt0510") + ")");
        EXPECT_EQ(fan.StringGrid6->Cells(0, 0), "63");
        EXPECT_EQ(fan.StringGrid9->Cells(8, 0), "Hz");
        EXPECT_EQ(fan.StringGrid8->Cells(8, 0), "dBL");
        // The direct connection carries the fan's own sound power.
        EXPECT_EQ(fan.StringGrid8->Cells(4, 0), num::Fixed(zh::Spectra().LwPulsion2[4], 4, 1));
        EXPECT_NE(fan.Label52->text(), "-");
        EXPECT_TRUE(fan.findChild<QWidget*>("StringGrid2")->isHidden());
    });
    EXPECT_TRUE(plafo::Main().FanPulsionChoisi);
    const zh::SpectraStore supplyOnly = zh::Spectra();
    ASSERT_GT(supplyOnly.LwPulsion2[4], 0);
    EXPECT_EQ(supplyOnly.LwExtraction2, zh::SoundSpectrum{});

    RateFan(plafo::FanSide::Exhaust, [](zh::TFrm_Detail_ZOV& fan) {
        EXPECT_EQ(zh::FluxVentilo(), "EXTRACTION");
        EXPECT_EQ(fan.Label50->text(), DM1->Txt("txt0895") + " (" + DM1->Txt("txt0511") + ")");
    });
    EXPECT_TRUE(plafo::Main().FanExtractionChoisi);
    // The supply side kept its spectra; the casing now holds both fans.
    EXPECT_EQ(zh::Spectra().LwPulsion2, supplyOnly.LwPulsion2);
    EXPECT_GT(zh::Spectra().LwExtraction2[4], 0);
    EXPECT_GT(zh::Spectra().LpCaissonA[4], supplyOnly.LpCaissonA[4]);
}

// ---- The external coil box and its coil window -------------------------------------------------------

TEST_F(ZhWindows, TheCoilBoxApplicationSetsTheValveKitAndTheDrawing)
{
    ModalsClose modals;
    auto w = Open("1000 YK L");
    w->wwCheckBox1->SetChecked(true);
    EXPECT_TRUE(w->CoilBoxInFront());
    // The window has no close box while the box's panel is up.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    controls::RadioGroup* kit = w->findChild<controls::RadioGroup*>("wwRadioGroupBAV3V");
    controls::RadioGroup* application = w->findChild<controls::RadioGroup*>("wwRadioGroupBAC");
    for (int item : {3, 4}) {
        application->SetItemIndex(item);
        EXPECT_EQ(kit->ItemIndex(), 2) << item;
        EXPECT_FALSE(kit->ItemEnabled(1)) << item;
    }
    application->SetItemIndex(2);
    EXPECT_EQ(kit->ItemIndex(), 1);
    EXPECT_TRUE(kit->ItemEnabled(1));
    EXPECT_EQ(w->PanelDessinHRsBA->height(), 182);
    EXPECT_FALSE(w->ImageBAC->pixmap().isNull());
    for (const char* hidden : {"wwRadioGroupBAL", "wwRadioGroupBAR", "wwRadioGroupBAVEX"})
        EXPECT_TRUE(w->findChild<QWidget*>(hidden)->isHidden()) << hidden;

    // Leaving the panel without a rated coil asks for it, and a coil window
    // closed without a result takes the coil box off.
    w->BitBtnWithColor5Click();
    EXPECT_EQ(modals.shown, QStringList{"zh::TFrm_HRsBA_batteries"});
    EXPECT_FALSE(w->wwCheckBox1->Checked());
    EXPECT_FALSE(w->CoilBoxInFront());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
}

// A right click on the coil box's check box brings the box's panel back
// while the box is chosen, and leaves the choice as it is.
TEST_F(ZhWindows, ARightClickOnTheCoilBoxCheckBoxShowsItsPanel)
{
    auto w = Open("1000 YK L");
    const QPointF inside = w->wwCheckBox1->rect().center();
    const auto rightClick = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, inside, w->wwCheckBox1->mapToGlobal(inside), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(w->wwCheckBox1, &press);
    };
    rightClick();
    EXPECT_FALSE(w->wwCheckBox1->Checked());
    EXPECT_FALSE(w->CoilBoxInFront());
    w->wwCheckBox1->SetChecked(true);
    rightClick();
    EXPECT_TRUE(w->wwCheckBox1->Checked());
    EXPECT_TRUE(w->CoilBoxInFront());
    w->wwCheckBox1->SetChecked(false);
    rightClick();
    EXPECT_FALSE(w->wwCheckBox1->Checked());
    EXPECT_FALSE(w->CoilBoxInFront());
}

TEST_F(ZhWindows, TheCoilWindowRatesTheCoilBoxCoil)
{
    auto w = Open("1000 YK R");
    DM1->JKVOutput[13] = 14.26;
    DM1->JKVOutput[14] = 38.5;

    // Evaporating: condensing selectable, R410A, the evaporating
    // temperature from the settings and no fluid outlet.
    {
        zh::TFrm_HRsBA_batteries coil(*DM1, "1000 YK R", 4, "800", "222", w.get());
        controls::ScopedModalHandler handler([&](controls::Form&) {
            EXPECT_EQ(coil.wwRadioGroup1->ItemIndex(), 3);
            EXPECT_FALSE(coil.wwRadioGroup1->ItemEnabled(0));
            EXPECT_FALSE(coil.wwRadioGroup1->ItemEnabled(1));
            EXPECT_TRUE(coil.wwRadioGroup1->ItemEnabled(2));
            EXPECT_EQ(coil.JvDBLookupCombo1->KeyValue(), "BAZH1000-4DX");
            EXPECT_EQ(coil.ComboBox2->currentText(), "R410A");
            EXPECT_EQ(coil.Edit6->text(), "5");
            EXPECT_TRUE(coil.Edit7->text().isEmpty());
            EXPECT_EQ(coil.Edit4->text(), "14,3");
            EXPECT_FALSE(coil.ResultShown());
            return int(controls::mrOk);
        });
        coil.ShowModal();
    }
    EXPECT_TRUE(DM1->Batterie.NVapplication.isEmpty());  // nothing calculated until asked

    // Both heating items open in heating, with their own coil type; a
    // calculation rates the coil through the library and stores it.
    for (const auto& [item, type] : {std::pair{0, "BAZH1000-2"}, std::pair{1, "BAZH1000-4"}}) {
        DM1->Batterie = Mybatterie::Cleared();  // as a change of the application does
        zh::TFrm_HRsBA_batteries coil(*DM1, "1000 YK R", item, "800", "222", w.get());
        controls::ScopedModalHandler handler([&, type = type](controls::Form&) {
            EXPECT_EQ(coil.wwRadioGroup1->ItemIndex(), 0);
            EXPECT_EQ(coil.JvDBLookupCombo1->KeyValue(), type);
            EXPECT_EQ(coil.Edit6->text(), "80");
            EXPECT_EQ(coil.Edit7->text(), "60");
            EXPECT_TRUE(coil.BitBtn2->isEnabled());
            coil.CalculerBatterie();
            EXPECT_TRUE(coil.ResultShown());
            return int(controls::mrOk);
        });
        coil.ShowModal();
        EXPECT_EQ(DM1->Batterie.NVapplication, "HEATING");
        EXPECT_EQ(DM1->Batterie.NVmodele, type);
    }

    // A failed call leaves no result of an earlier one.
    {
        zh::TFrm_HRsBA_batteries coil(*DM1, "1000 YK R", 1, "800", "222", w.get());
        controls::ScopedModalHandler handler([&](controls::Form&) {
            EXPECT_TRUE(coil.ResultShown());  // a rated coil is calculated again at once
            coil.Edit6->setText("10");        // water colder than the air: no heating
            coil.CalculerBatterie();
            EXPECT_FALSE(coil.ResultShown());
            return int(controls::mrOk);
        });
        coil.ShowModal();
    }
    EXPECT_TRUE(DM1->Batterie.NVapplication.isEmpty());
}

TEST_F(ZhWindows, TheOptionPickerPreTicksTheSeriesOptions)
{
    auto w = Open("1000 YK R");
    DM1->Batterie.NVapplication = "HEATING";
    DM1->OptionsChosen = false;
    QVector<OptionRow> rows;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* picker = qobject_cast<TFrm_Options*>(&f))
            rows = picker->Rows();
        return int(controls::mrOk);
    });
    w->BitBtnWithColor2Click();
    ASSERT_FALSE(rows.isEmpty());
    const auto row = [&rows](const char* id) {
        const auto it = std::find_if(rows.begin(), rows.end(), [id](const OptionRow& r) { return r.id == id; });
        return it == rows.end() ? OptionRow{} : *it;
    };
    for (const char* id : {"510045", "510098", "510099", "510100", "510101"}) {
        EXPECT_EQ(row(id).qty, "1") << id;
        EXPECT_FALSE(row(id).base) << id;
    }
    EXPECT_EQ(row("372146").qty, "1");
    EXPECT_TRUE(row("372146").base);
    // The commissioning is net priced: never part of the base unit.
    EXPECT_EQ(row("370005").qty, "1");
    EXPECT_FALSE(row("370005").base);
    EXPECT_FALSE(row("370005").net.isEmpty());
    // Without the distributor's icon its labelling is offered, not ticked.
    EXPECT_TRUE(row("372147").qty.isEmpty());
    EXPECT_EQ(row("510042").qty, "");
}

// A price grid with more lines than it shows scrolls them inside itself;
// its total stays in view over their bottom, at the top as at the end, and
// the grid with few lines shows the total in its last row again.
TEST_F(ZhWindows, ThePriceTotalStaysInViewWhileTheLinesScroll)
{
    const std::unique_ptr<zh::TFrm_Main> w = Open("1000 YK L");
    controls::StringGrid* grid = w->StringGridDetail;
    offer::PriceGrid prices;
    for (int i = 0; i < 11; ++i)
        prices.lines.push_back({QString("2100%1").arg(i, 2, 10, QChar('0')), QString("Line %1").arg(i), "10,00",
                                "EUR", "", ""});
    prices.total = "110,00";
    prices.devise = "EUR";
    unitwindows::ShowPriceGrid(grid, prices);
    QApplication::processEvents();
    const QWidget* kept = screenfit::KeptTotal(*grid);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(grid->Cells(2, prices.TotalRow()), "110,00");
    // A line is seen when it lies whole above the kept total.
    const auto lineInSight = [grid, kept](int row) {
        const QRect line = grid->visualRect(grid->model()->index(row, 1));
        return grid->viewport()->rect().contains(line) && line.bottom() < kept->geometry().top() - grid->viewport()->y();
    };
    grid->scrollToTop();
    EXPECT_TRUE(lineInSight(0));
    EXPECT_TRUE(screenfit::TotalInSight(*grid));
    grid->scrollToBottom();
    EXPECT_TRUE(lineInSight(10));  // the last line above the total, not under it
    EXPECT_TRUE(screenfit::TotalInSight(*grid));

    prices.lines.resize(2);
    unitwindows::ShowPriceGrid(grid, prices);
    EXPECT_EQ(screenfit::KeptTotal(*grid), nullptr);
    EXPECT_TRUE(screenfit::TotalInSight(*grid));
}

// On a 1366 x 768 screen with its taskbar the configuration window shows its
// menu row, commands, price total and the whole drawing (its connection
// labels at the bottom too) at once, also with the coil box in front, cuts
// no caption and keeps its groups off the drawing, in the four languages.
TEST_F(ZhWindows, TheWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    const std::unique_ptr<zh::TFrm_Main> w = Open("1000 YK L");
    ASSERT_TRUE(w->Scrolls());
    screenfit::ExpectFitInTheFourLanguages(
        *DM1, *w, [&] { w->Langue(); }, [&] { return screenfit::ConfigWindowControls(*w) << w->Menu7 << w->PanelDessin; },
        w->StringGridDetail, [&](int) {
            EXPECT_EQ(screenfit::Overlapping(*w, *w->PanelDessin, {w->wwRadioGroupRL, w->wwRadioGroup1, w->Panel3}),
                      QStringList());
        });
    w->wwCheckBox1->SetChecked(true);
    ASSERT_TRUE(w->CoilBoxInFront());
    EXPECT_TRUE(w->BitBtnWithColor1->isHidden());  // under the coil box
    EXPECT_EQ(screenfit::OutOfView(*w, {w->Menus[0], w->wwDBLookupCombo1}), QStringList());
    w->wwCheckBox1->SetChecked(false);
    ASSERT_FALSE(w->CoilBoxInFront());
    EXPECT_FALSE(w->BitBtnWithColor1->isHidden());
}

TEST_F(ZhWindows, TheMenuRowPutsTheSoundParametersBeforeAbout)
{
    const std::unique_ptr<zh::TFrm_Main> w = Open("1000 YK L");
    // New, company, currency, units, mark-up, sound parameters, about: each
    // button directly right of the previous one.
    const QList<QPushButton*> row = {w->Menus[0], w->Menus[2], w->Menus[1], w->Menus[4],
                                     w->Menus[5], w->Menu7,    w->Menus[3]};
    EXPECT_EQ(row.first()->x(), 0);
    for (qsizetype i = 1; i < row.size(); ++i)
        EXPECT_EQ(row[i]->x(), row[i - 1]->geometry().right() + 1) << row[i]->objectName().toStdString();
    EXPECT_EQ(w->Menu7->text(), DM1->Txt("txt0897"));
    EXPECT_EQ(w->Menus[3]->text(), DM1->Txt("txt0005"));
}

// The sound parameters of the menu row change the room of the fans' sound:
// closing them clears both fans' choices, so the offer rates them again.
TEST_F(ZhWindows, TheSoundParametersOfTheMenuClearTheFanChoices)
{
    const std::unique_ptr<zh::TFrm_Main> w = Open("1000 YK L");
    plafo::Main().FanPulsionChoisi = true;
    plafo::Main().FanExtractionChoisi = true;
    QStringList shown;
    const controls::Form::ModalHandler previous = controls::Form::SetModalHandler([&](controls::Form& f) {
        shown << f.metaObject()->className();
        if (auto* room = dynamic_cast<TFrm_Test_Room*>(&f))
            room->BitBtnWithColor2Click();
        return int(controls::mrOk);
    });
    w->Menu7Click();
    controls::Form::SetModalHandler(previous);
    EXPECT_EQ(shown, QStringList{"TFrm_Test_Room"});
    EXPECT_FALSE(plafo::Main().FanPulsionChoisi);
    EXPECT_FALSE(plafo::Main().FanExtractionChoisi);
}

// On a 1366 x 768 screen the coil box's page shows its groups, its price
// grid with the total and its close button within the screen's work area;
// closed, the window's own commands come back in view.
TEST_F(ZhWindows, TheCoilBoxPageFitsALowScreen)
{
    const screenfit::LowScreen screen;
    ModalsClose modals;
    const std::unique_ptr<zh::TFrm_Main> w = Open("1000 YK L");
    ASSERT_TRUE(w->Scrolls());
    w->wwCheckBox1->SetChecked(true);
    ASSERT_TRUE(w->CoilBoxInFront());
    QApplication::processEvents();
    EXPECT_EQ(screenfit::OutOfView(*w, {w->wwRadioGroupBAC, w->wwRadioGroupBAV3V, w->StringGridBA, w->BitBtnWithColor5}),
              QStringList());
    EXPECT_TRUE(screenfit::TotalInSight(*w->StringGridBA));
    EXPECT_LE(w->frameGeometry().height(), 768 - 40);
    w->BitBtnWithColor5Click();
    QApplication::processEvents();
    ASSERT_FALSE(w->CoilBoxInFront());
    EXPECT_EQ(screenfit::OutOfView(*w, screenfit::ConfigWindowControls(*w)), QStringList());
    EXPECT_FALSE(w->BitBtnWithColor1->isHidden());
}

// Where the window scrolls, on a screen with a taskbar and on one without,
// the menu row is kept in view with the sound parameters in it just before
// About, and the whole drawing is seen under it, in the four languages.
TEST_F(ZhWindows, TheSoundParametersStayInTheMenuRowAndTheDrawingInViewWhereTheWindowScrolls)
{
    const screenfit::LowScreen screen;
    for (const int taskbar : {40, 0}) {
        SCOPED_TRACE(taskbar);
        const controls::Form::AvailableArea previous = controls::Form::SetAvailableArea(
            [taskbar](const QWidget&) { return QRect(0, 0, 1366, 768 - taskbar); });
        const std::unique_ptr<zh::TFrm_Main> w = Open("1000 YK L");
        ASSERT_TRUE(w->Scrolls());
        ASSERT_FALSE(w->Menu7->isHidden());
        for (int language = 1; language <= 4; ++language)
            screenfit::InLanguage(*DM1, language, [&] {
                w->Langue();
                SCOPED_TRACE(language);
                const QPushButton* about = w->Menus[3];
                const QRect sound(w->Menu7->mapTo(w.get(), QPoint(0, 0)), w->Menu7->size());
                const QRect last(about->mapTo(w.get(), QPoint(0, 0)), about->size());
                EXPECT_EQ(sound.y(), last.y());
                EXPECT_LE(sound.right(), last.left());
                for (const QPushButton* menu : w->Menus) {
                    if (menu != about && menu->isVisible()) {
                        EXPECT_FALSE(QRect(menu->mapTo(w.get(), QPoint(0, 0)), menu->size()).intersects(sound))
                            << menu->text().toStdString();
                    }
                }
                EXPECT_EQ(screenfit::OutOfView(*w, {w->Menu7, w->PanelDessin}), QStringList());
            });
        controls::Form::SetAvailableArea(previous);
    }
}

// While the coil box's page is up, a close from the window manager is
// refused and the configuration stays; the page's close button leaves it,
// and then the window closes.
TEST_F(ZhWindows, TheWindowManagersCloseIsRefusedWhileTheCoilBoxIsUp)
{
    ModalsClose modals;
    const std::unique_ptr<zh::TFrm_Main> w = Open("1000 YK L");
    w->wwCheckBox1->SetChecked(true);
    ASSERT_TRUE(w->CoilBoxInFront());
    EXPECT_FALSE(WindowManagerClose(*w));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->CoilBoxInFront());
    EXPECT_TRUE(w->wwCheckBox1->Checked());
    w->BitBtnWithColor5Click();
    ASSERT_FALSE(w->CoilBoxInFront());
    EXPECT_TRUE(WindowManagerClose(*w));
}

// The Tovira program's windows on the built data set: the start window's
// picture standing for the one size, and the configuration window's
// versions, colour and fan control changing pictures, prices and code, its
// zones on the picture and on the panel, and a fresh start at each opening.
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include "series/zh_tovira/ToviraWindow.h"
#include "series/zh_tovira/calc/Layout.h"
#include "series/zh_tovira/config/Tovira.h"
#include "series/zh_tovira/print/ToviraBlocks.h"

#include "series/plafo/MainState.h"
#include "series/plafo/StartWindow.h"
#include "programs/ToviraQV/Profile.h"

#include "framework/controls/MessageDlg.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/StringGrid.h"
#include "framework/exchanger/Exchanger.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ToviraWindows : public ::testing::Test {
protected:
    ToviraWindows()
    {
        plafo::Main() = plafo::MainState{};
        menu->show();
        menu->Edit1->setText("800");
        menu->Edit4->setText("800");
    }
    ~ToviraWindows() override { plafo::Main() = plafo::MainState{}; }

    std::unique_ptr<zh::tovira::TFrm_Main> Open()
    {
        menu->SpeedButton450MouseMove(menu->PictureButton());
        auto w = std::make_unique<zh::tovira::TFrm_Main>(*DM1, *menu);
        w->show();
        return w;
    }

    ProgramTree tree{profiles::ToviraQV()};
    controls::MessageRecorder messages;
    std::unique_ptr<plafo::TFrm_Menu> menu = zh::tovira::MakeStartWindow();
};

TEST_F(ToviraWindows, ThePictureStandsForTheOneSize)
{
    QPushButton* button = menu->PictureButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "SpeedButton1000");
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->text(), DM1->Txt("txt0712"));

    int opened = 0;
    menu->OpenConfiguration = [&opened](plafo::TFrm_Menu&) { ++opened; };
    DM1->ModeleCourant = "VXD 1000";
    menu->SpeedButton450MouseMove(button);
    EXPECT_EQ(DM1->ModeleCourant, "1000");
    EXPECT_FALSE(menu->LabelRend1->isHidden());
    menu->SpeedButton450Click(button);
    EXPECT_EQ(opened, 1);
}

TEST_F(ToviraWindows, VersionColourAndFanControlChangePicturePricesAndCode)
{
    auto w = Open();
    const zh::ConfigModel& m = w->Model();
    EXPECT_EQ(m.modele, "1000");
    EXPECT_EQ(QFileInfo(w->ShownPicture()).baseName(), "TOV10_0");
    EXPECT_EQ(m.unitGrid.FirstCode(), "231001");
    EXPECT_EQ(m.codeQC, "23100141040000000110000");
    EXPECT_EQ(m.weight, "176,0");

    w->wwRadioGroupUMA->SetItemIndex(2);
    EXPECT_EQ(m.modele, "UMA 1000");
    EXPECT_EQ(DM1->ModeleCourant, "UMA 1000");
    EXPECT_EQ(QFileInfo(w->ShownPicture()).baseName(), "TOV20_0");
    const QString umaTotal = m.unitGrid.total;

    w->wwRadioGroupColor->SetItemIndex(1);
    w->wwRadioGroupKitCO2->SetItemIndex(1);
    EXPECT_EQ(QFileInfo(w->ShownPicture()).baseName(), "TOV21_0");
    ASSERT_EQ(m.unitGrid.lines.size(), 2);
    EXPECT_EQ(m.unitGrid.lines[0].code, "232101");
    EXPECT_EQ(m.unitGrid.lines[1].code, "040130");
    EXPECT_NE(m.unitGrid.total, umaTotal);
    EXPECT_EQ(m.codeQC, "23210141040000000112000");
    // The exchanger, pressure drops and fans are worked out again.
    EXPECT_GT(w->CalculPDCAirNeuf(false), w->CalculPDCAirNeuf(true));
    EXPECT_FALSE(plafo::Main().FanPulsionChoisi);
}

TEST_F(ToviraWindows, TheWindowSpeaksTheUsersLanguage)
{
    tree.User().WriteString("Commun\\User", "Languageid", "2");
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), DM1->Txt("txt0712") + " Serie");
    EXPECT_EQ(w->wwRadioGroupUMA->Caption(), DM1->Txt("txt0924"));
    EXPECT_EQ(w->wwRadioGroupColor->Caption(), DM1->Txt("txt0923"));
    EXPECT_EQ(w->wwRadioGroupKitCO2->ItemCaption(1), DM1->Txt("txt0871"));
    EXPECT_EQ(DM1->Txt("txt0923"), "Couleur");
    // The pre-heater and the post-heater stay as they are, hidden.
    EXPECT_FALSE(w->wwRadioGroup1->isVisible());
    EXPECT_EQ(w->wwRadioGroup1->ItemIndex(), 0);
    EXPECT_FALSE(w->wwRadioGroup8->isVisible());
    EXPECT_EQ(w->wwRadioGroup8->ItemIndex(), 1);
}

// In every language each item of the groups right of the picture shows its
// whole caption ("Konstanter Volumenstrom (CA-Kit)"), and the groups end at
// the window's right side as designed, right of the picture.
TEST_F(ToviraWindows, TheGroupsShowEveryItemWholeInEveryLanguage)
{
    for (int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        tree.User().WriteInteger("Commun\\User", "Languageid", language);
        auto w = Open();
        QApplication::processEvents();
        for (controls::RadioGroup* g : {w->wwRadioGroupUMA, w->wwRadioGroupKitCO2, w->wwRadioGroupColor}) {
            SCOPED_TRACE(g->objectName().toStdString());
            EXPECT_EQ(g->geometry().right(), w->width() - 4);
            EXPECT_GT(g->geometry().left(), w->PanelDessin->geometry().right());
            for (int i = 0; i < g->ItemCount(); ++i) {
                const QRadioButton* b = g->Button(i);
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
                EXPECT_LE(b->geometry().right(), g->contentsRect().right()) << b->text().toStdString();
            }
        }
    }
}

// On a 1366 x 768 screen with its taskbar the window shows its menu row,
// commands, price total and the whole drawing at once, cuts no caption and
// keeps its groups off the drawing, in the four languages.
TEST_F(ToviraWindows, TheWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    const std::unique_ptr<zh::tovira::TFrm_Main> w = Open();
    EXPECT_LE(w->frameGeometry().width(), 1366);
    screenfit::ExpectFitInTheFourLanguages(
        *DM1, *w, [&] { w->Langue(); }, [&] { return screenfit::ConfigWindowControls(*w) << w->PanelDessin; }, w->StringGridDetail,
        [&](int) {
            EXPECT_EQ(screenfit::Overlapping(*w, *w->PanelDessin,
                                             {w->wwRadioGroupUMA, w->wwRadioGroupKitCO2, w->wwRadioGroupColor,
                                              w->BitBtnWithColor1, w->BitBtnWithColor4}),
                      QStringList());
        });
}

TEST_F(ToviraWindows, TheVersionsOfTheInstallationAreSwitchedOn)
{
    tree.Machine().WriteString("Velmora Group\\Tovira QV Serie\\Customize",
                               "TRadioButton(wwRadioGroupUMA.Controls[4]).Enabled", "True");
    auto w = Open();
    for (int item = 0; item < 6; ++item)
        EXPECT_EQ(w->wwRadioGroupUMA->ItemEnabled(item), item == 0 || item == 2 || item == 4) << item;
}

TEST_F(ToviraWindows, PanelPointsLeftOfThePictureSelectTheExtractZones)
{
    auto w = Open();
    w->wwRadioGroupUMA->SetItemEnabled(4, true);
    w->wwRadioGroupUMA->SetItemIndex(4);
    w->Image0MouseMove(400, 300);  // the VXD drawing's supply outlet
    EXPECT_EQ(w->EditZoneImage0->text(), "8");
    EXPECT_EQ(QFileInfo(w->ShownPicture()).baseName(), "TOV50_8");
    w->Image0MouseMove(700, 10);
    EXPECT_EQ(w->EditZoneImage0->text(), "0");
    EXPECT_EQ(QFileInfo(w->ShownPicture()).baseName(), "TOV50_0");

    // The main panel answers in its own coordinates: its point (100, 400)
    // lies in the extract fan's rectangle.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 400), QPointF(100, 400), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w->Panel1, &move);
    EXPECT_EQ(w->EditZoneImage0->text(), "3");
    EXPECT_EQ(QFileInfo(w->ShownPicture()).baseName(), "TOV50_3");
}

TEST_F(ToviraWindows, ThePostHeaterCountsOnTheSupplyPathAndSuppliesTheOffer)
{
    auto w = Open();
    const std::vector<MySING>& s = DM1->SingTab;
    for (int item : {0, 2}) {
        w->wwRadioGroupUMA->SetItemIndex(item);
        const double supply = w->CalculPDCAirNeuf(false);
        const MySING& post = s.at(zh::kPostHeaterRecord);
        EXPECT_EQ(post.sing, "KWout") << item;
        EXPECT_GT(post.PDC, 0) << item;
        EXPECT_GT(post.kw, 0) << item;
        const double exchangerSupply = DM1->JKVOutput[22], exchangerExtract = DM1->JKVOutput[35];
        EXPECT_NEAR(supply, s.at(17).PDC + post.PDC + s.at(15).PDC + exchangerSupply, 1e-3) << item;
        // The ecodesign sum leaves the heater out.
        EXPECT_NEAR(w->CalculPDCAirNeuf(true), s.at(17).PDC + s.at(15).PDC + exchangerSupply, 1e-3) << item;
        EXPECT_NEAR(w->CalculPDCAirVicie(false), s.at(18).PDC + s.at(16).PDC + exchangerExtract, 1e-3) << item;
        EXPECT_EQ(s.at(13).sing, "SR") << item;

        const zh::tovira::Supply fitted = zh::tovira::SupplyOf(post, DM1->SeriesDb(), w->Model().modele);
        EXPECT_TRUE(fitted.postHeater);
        EXPECT_EQ(fitted.current, "6,5");
    }
}

TEST_F(ToviraWindows, EachOpeningStartsFromThePlainVersion)
{
    {
        auto w = Open();
        w->wwRadioGroupUMA->SetItemIndex(2);
        w->close();
    }
    auto w = Open();
    EXPECT_EQ(w->wwRadioGroupUMA->ItemIndex(), 0);
    EXPECT_EQ(w->Model().modele, "1000");
    EXPECT_EQ(QFileInfo(w->ShownPicture()).baseName(), "TOV10_0");
}

}  // namespace

// The picker lists the options of the Tovira column, its own pre-ticked
// remote control among them, with their texts.
TEST_F(ToviraWindows, TheOptionPickerOffersTheProgramsOwnOptions)
{
    auto w = Open();
    DM1->OptionsChosen = false;
    QVector<OptionRow> rows;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* picker = qobject_cast<TFrm_Options*>(&f))
            rows = picker->Rows();
        return int(controls::mrOk);
    });
    w->BitBtnWithColor2Click();
    const auto it = std::find_if(rows.begin(), rows.end(), [](const OptionRow& r) { return r.id == "510095"; });
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->qty, "1");
    EXPECT_FALSE(it->base);
    EXPECT_EQ(it->langue, QString("RC-TOV Simple remote control for the Tovira unit, with 10 m cable"));
}

// This program offers no sound parameters: its menu row closes up without
// them, About last.
TEST_F(ToviraWindows, TheMenuRowHasNoGapForTheSoundParameters)
{
    const auto w = Open();
    EXPECT_TRUE(w->Menu7->isHidden());
    const QList<QPushButton*> row = {w->Menus[0], w->Menus[2], w->Menus[1], w->Menus[4], w->Menus[5], w->Menus[3]};
    EXPECT_EQ(row.first()->x(), 0);
    for (qsizetype i = 1; i < row.size(); ++i)
        EXPECT_EQ(row[i]->x(), row[i - 1]->geometry().right() + 1) << row[i]->objectName().toStdString();
}

// On a 1366 x 768 screen the groups right of the drawing, the colour group
// the lowest of them, are seen without scrolling in the four languages.
TEST_F(ToviraWindows, TheColourGroupIsInViewOnALowScreen)
{
    const screenfit::LowScreen screen;
    const std::unique_ptr<zh::tovira::TFrm_Main> w = Open();
    for (int language = 1; language <= 4; ++language)
        screenfit::InLanguage(*DM1, language, [&] {
            w->Langue();
            EXPECT_EQ(screenfit::OutOfView(*w, {w->wwRadioGroupUMA, w->wwRadioGroupKitCO2, w->wwRadioGroupColor}),
                      QStringList())
                << language;
        });
}

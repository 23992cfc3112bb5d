// The Tovira program's fan window is the Plafo series' one: the fan's own
// sound grids with the sound test room and noise-rating buttons, the sound
// computed for the fan, not the Orvex ZH window's connection spectra.
#include "tests/support/ProgramTree.h"

#include "series/zh_tovira/FanWindow.h"
#include "series/zh_tovira/StartWindow.h"
#include "series/zh_tovira/ToviraWindow.h"

#include "series/plafo/FanWindow.h"
#include "series/plafo/MainState.h"
#include "series/plafo/MainWindow.h"
#include "programs/ToviraQV/Profile.h"

#include "framework/controls/Form.h"
#include "framework/controls/MessageDlg.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(ToviraFanWindow, IsThePlafoWindowWithTheFansOwnSound)
{
    ProgramTree tree{profiles::ToviraQV()};
    plafo::Main() = plafo::MainState{};
    controls::MessageRecorder messages;
    std::unique_ptr<plafo::TFrm_Menu> menu = zh::tovira::MakeStartWindow();
    zh::InstallProgramWindows(*menu);
    DM1->ModeleCourant = "1000";

    int shown = 0;
    controls::ScopedModalHandler handler([&](controls::Form& form) -> int {
        auto* fan = dynamic_cast<plafo::FanWindowBase*>(&form);
        if (!fan)
            return int(controls::mrOk);
        ++shown;
        EXPECT_EQ(dynamic_cast<zh::TFrm_Detail_ZOV*>(fan), nullptr);
        EXPECT_EQ(fan->findChild<QWidget*>("PanelSonCaisson"), nullptr);
        for (const char* name : {"StringGrid2", "StringGrid5", "BitBtnWithColor3", "BitBtnWithColor4"}) {
            const QWidget* w = fan->findChild<QWidget*>(name);
            EXPECT_TRUE(w && w->isVisibleTo(fan)) << name;
        }
        EXPECT_TRUE(fan->Run().rating.rated);
        EXPECT_TRUE(fan->Run().sound.computed);
        return int(controls::mrOk);
    });
    ASSERT_TRUE(plafo::InstalledConfigurationHooks().fanWindow);
    plafo::InstalledConfigurationHooks().fanWindow(*DM1, int(plafo::FanSide::Supply), "800", 150, nullptr);
    EXPECT_EQ(shown, 1);
    // The fan's sound power goes to the side's record for the offer.
    EXPECT_FALSE(DM1->FanPulsion.dbL1000.isEmpty());
    plafo::Main() = plafo::MainState{};
}

}  // namespace

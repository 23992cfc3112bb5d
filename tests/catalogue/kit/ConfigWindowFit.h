// What the catalogue programs' configuration window shows at once on a low
// screen: every group and box of its main page, and of its coil-box page.
#pragma once

#include "catalogue/kit/ConfigWindow.h"
#include "framework/controls/Controls.h"
#include "framework/controls/StringGrid.h"
#include "tests/support/ScreenFit.h"

#include <QLabel>

namespace screenfit {

// The main page's menu row, language list, commands and price grid, its
// groups and boxes, its drawing and its quality-control code (those the
// program shows; a group kept for its value only is left out).
inline QList<const QWidget*> ConfigPageControls(const catalogue::TFrm_Main& w)
{
    QList<const QWidget*> controls(w.Menus.begin(), w.Menus.end());
    controls << w.wwDBLookupCombo1 << w.StringGridDetail << w.BitBtnWithColor1 << w.BitBtnWithColor2
             << w.BitBtnWithColor3 << w.LabelModel << w.wwRadioGroupVEX << w.wwRadioGroupRL << w.wwRadioGroup1 << w.wwRadioGroup8
             << w.wwCheckBoxPrefiltre << w.wwCheckBoxSilencieux << w.wwRadioGroupDUCT << w.PanelKitMontage
             << w.wwCheckBox1 << w.wwRadioGroupSMO << w.wwRadioGroupROTOR << w.wwRadioGroupFAN
             << w.wwRadioGroupT2TB2 << w.wwRadioGroupClimate << w.PanelFireBP << w.Label3 << w.PanelDessin
             << w.wwRadioGroupHV << w.wwRadioGroup9 << w.PanelPompe << w.BitBtnWithColor5;
    for (const controls::RadioGroup* g : w.OpeningGroups)
        controls << g;
    if (w.Features().fanControl && !w.Features().unitMounting)
        controls << w.wwRadioGroupKitCA;
    return controls;
}

// The coil-box page's groups, drawing, prices and OK button.
inline QList<const QWidget*> CoilBoxPageControls(const catalogue::TFrm_Main& w)
{
    return {w.wwRadioGroupBAC, w.wwRadioGroupBAL,     w.wwRadioGroupBAR,    w.wwRadioGroupBAVEX,
            w.wwRadioGroupBAV3V, w.PanelBAPompe,       w.CoilBoxPage.drawing, w.StringGridBA,
            w.BitBtnBA};
}

// The window on the low screen in the four languages: the main page, then
// the coil-box page `openCoilBox` (when given) brings to the front, each
// whole in sight with its prices' total and no caption cut; `translate`
// gives the window the user's language.
inline void ExpectConfigWindowFits(TDM1& dm, catalogue::TFrm_Main& w, const std::function<void()>& translate,
                                   const std::function<void()>& openCoilBox)
{
    {
        SCOPED_TRACE("main page");
        ExpectFitInTheFourLanguages(dm, w, translate, [&] { return ConfigPageControls(w); }, w.StringGridDetail);
    }
    if (!openCoilBox)
        return;
    openCoilBox();
    ASSERT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
    SCOPED_TRACE("coil-box page");
    ExpectFitInTheFourLanguages(dm, w, translate, [&] { return CoilBoxPageControls(w); }, w.StringGridBA);
}

}  // namespace screenfit

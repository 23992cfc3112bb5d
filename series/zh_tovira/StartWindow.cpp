/*
 * Fills in the Plafo start window for the six sizes of this program. StartModels() holds the
 * buttons and the rule for the picture, MakeStartWindow() builds the window from them, and
 * InstallProgramWindows() hooks in the dialogs it opens. DM1 has to exist before MakeStartWindow()
 * is called, which writes to it at once.
 */
#include "series/zh_tovira/StartWindow.h"

#include "series/zh_tovira/config/Models.h"

#include "series/plafo/FanWindow.h"

#include "framework/DM1.h"
#include "framework/dialogs/TranslationEditor.h"

namespace zh {

const plafo::StartModels& StartModels()
{
    static const plafo::StartModels models = [] {
        plafo::StartModels m;
        m.buttons = {
            {"SpeedButton450", "450 YK L", "txt0643", " 450 YK", false},
            {"SpeedButton600", "600 YK L", "txt0643", " 600 YK", false},
            {"SpeedButton1000", "1000 YK L", "txt0643", " 1000 YK", false},
            {"SpeedButton1300", "1300 YK L", "txt0643", " 1300 YK", false, "QUARSEL.ICO"},
            {"SpeedButton1600", "1600 YK L", "txt0643", " 1600 YK", false},
            {"SpeedButton2000", "2000 YK L", "txt0643", " 2000 YK", false},
        };
        m.lefts = {37, 197, 357, 517, 677, 837};
        // The start window shows the drawing of the hovered key.
        m.picture = [](const QString& key) {
            // A key without a known size gives an empty name. Size 1000 with a key that is not
            // right-hand gives "ZH1000L_0.svg", the same file as the fallback below.
            const ModelSize* s = SizeOf(key);
            return s ? QString("ZH%1%2_0.svg").arg(s->size).arg(IsRightHand(key) ? "R" : "L") : QString();
        };
        m.fallbackPicture = "ZH1000L_0.svg";
        return m;
    }();
    return models;
}

std::unique_ptr<plafo::TFrm_Menu> MakeStartWindow()
{
    DM1->RememberChoices = false;
    auto menu = std::make_unique<plafo::TFrm_Menu>(nullptr, StartModels());
    // A model without a result opens nothing; the flows out of its range are
    // told beside the buttons.
    menu->ExplainNoResult = nullptr;
    return menu;
}

void InstallProgramWindows(plafo::TFrm_Menu& menu)
{
    menu.OpenTranslationEditor = [](plafo::TFrm_Menu& owner) {
        // The editor lives on the stack and belongs to the window passed in at the call, so
        // nothing of `menu` is captured.
        TFrm_language editor(&owner);
        editor.ShowModal();
    };
    plafo::InstallFanWindows();
}

}  // namespace zh

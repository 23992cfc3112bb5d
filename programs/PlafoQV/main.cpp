// The Plafo QV series program.
#include "Program.h"

#include "StartWindow.h"
#include "dialogs/TranslationEditor.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::PlafoQV(), []() -> std::unique_ptr<QWidget> {
        auto menu = std::make_unique<plafo::TFrm_Menu>();
        menu->OpenTranslationEditor = [](plafo::TFrm_Menu& owner) {
            TFrm_language editor(&owner);
            editor.ShowModal();
        };
        return menu;
    });
}

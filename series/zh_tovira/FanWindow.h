// The Orvex ZH fan window: the Plafo window of the fans rated from their
// tabulated curves, with the unit's sound in place of the fan's own. After
// every rating the fan's sound power goes into the program's spectra store
// (calc/SoundStore.h) for the window's air side, and the panel shows the
// side's two connection spectra: fresh and supply air for the supply fan,
// extract and exhaust air for the extract fan.
#pragma once

#include "series/plafo/FanWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace zh {

class TFrm_Detail_ZOV : public plafo::FanWindowBase {
    Q_OBJECT

public:
    explicit TFrm_Detail_ZOV(TDM1& dm, QWidget* owner = nullptr);

    // Shows the connection spectra of side `monFlux` from the store.
    void DisplaySoundLevelCalculationOnScreen(const QString& monFlux);

    QWidget* PanelSonCaisson = nullptr;
    QLabel *Label48 = nullptr, *Label49 = nullptr, *Label50 = nullptr, *Label51 = nullptr;
    QLabel *Label52 = nullptr, *Label54 = nullptr, *Label56 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    controls::StringGrid *StringGrid6 = nullptr, *StringGrid7 = nullptr;
    controls::StringGrid *StringGrid8 = nullptr, *StringGrid9 = nullptr;

protected:
    void FormActivate() override;
    void RatingShown() override;
};

// Makes TFrm_Detail_ZOV the fan window of the fans rated from their curves
// (after plafo::InstallFanWindows, whose other dialogs stay).
void InstallZhFanWindow();

}  // namespace zh

// The fan window of a fan section of the modular program: the Plafo
// program's fan window (chart, values, sound, the external pressure rated a
// quarter of a second after the last keystroke) rating the size's fan at
// the duty point of the section's air path. The section's marker turns
// green when the window closes on a valid rating; the section's slot holds
// the fan with its sound. Its drawing button shows the drawing of the
// section's module. Closing the sound test room asks for the other fan
// section again, whose sound was for the old room.
#pragma once

#include "series/modular/FanSection.h"

#include "series/plafo/FanWindow.h"

#include <functional>

namespace modular {

class TFrm_Detail_ZOV : public plafo::FanWindowBase {
    Q_OBJECT

public:
    // `tag`: the fan section's position. `series` holds orvexkelto.
    TFrm_Detail_ZOV(TDM1& dm, Assembly& assembly, int tag, FanSectionDuty duty, QWidget* owner = nullptr);

    // Whether the window closed on a valid rating of its own.
    bool Rated() const { return rated_; }
    // Run when the sound test room closes: the assembly recolours its markers.
    std::function<void()> OnTestRoomClosed;

protected:
    plafo::FanRun Rate(const QString& maPdcExt) override;
    // The drawing of the section's module; the window stays in view.
    std::optional<int> FanDrawing() override;
    bool HidesForDrawing() const override { return false; }
    float Available() override;
    void FormClose() override;
    void TestRoomClosed() override;

private:
    Assembly& assembly_;
    int tag_;
    FanSectionDuty duty_;
    bool rated_ = false;
};

// Gives the fan windows' drawing button the framework's drawing viewer
// (TFrm_Plan); the other fan window dialogs stay as installed.
void InstallFanDrawingViewer();

}  // namespace modular

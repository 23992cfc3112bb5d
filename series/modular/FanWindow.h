// The fan window of a fan section of the modular program: the Plafo
// program's fan window (chart, values, sound, the external pressure rated a
// quarter of a second after the last keystroke) rating the size's fan at
// the duty point of the section's air path. The section's marker turns
// green when the window closes on a valid rating.
#pragma once

#include "series/modular/FanSection.h"

#include "plafo/FanWindow.h"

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
    float Available() override;
    void FormClose() override;
    void TestRoomClosed() override;

private:
    Assembly& assembly_;
    int tag_;
    FanSectionDuty duty_;
    bool rated_ = false;
};

}  // namespace modular

// What the configuration window keeps for the whole program run, across any
// number of configuration windows: the current zone, the drawing scale and
// the two fan-chosen flags. The fan windows set the flags when they close;
// the option groups, closing the configuration window and closing the room
// acoustics dialog clear them; the offer road reads them.
#pragma once

namespace plafo {

struct MainState {
    int ZoneCourante = 0;          // 0 = no zone, else 1 to 15
    float Echelle = 1.0f;          // drawing scale: 1.0 or 1.2f
    bool FanPulsionChoisi = false;     // supply fan chosen
    bool FanExtractionChoisi = false;  // exhaust fan chosen

    void ClearFanChoices() { FanPulsionChoisi = FanExtractionChoisi = false; }
};

// The one instance of the program run.
MainState& Main();

}  // namespace plafo

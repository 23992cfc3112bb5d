// The EC fan window: the supply or exhaust fan of the twelve model keys
// whose fans are EC fans ("300T R" ... "450 BE L OUT", IsEcFanModel). It
// rates the fan from its tabulated curves like the tabulated-curve window
// (FanWindow.h), with the motor's efficiency read straight off its table
// and a power factor of 100 %, and takes the fan's sound from the fan sound
// library (outside/fanlib): the inlet and the outlet sound power spectra of
// the fan at its working point, whose energy sum is the fan's sound power.
//
// The library is asked once per rating: SET_XML_PATH with the program's
// folder (where its data file lies), then GET_CALCULATION_FAN_ALONE_PC with
// a request of eleven ";"-separated fields:
//   motor;0;0;density;0;temperature;static pressure;flow;0;0;0
// - motor: column MOTOR of the fan's row in Fan_ecm;
// - density ρ = p·100 / ((T + 273.15)·287.05) kg/m³ with the atmospheric
//   pressure p (hPa) and the air temperature T after the exchanger on the
//   fan's side (supply or exhaust outlet) of the last exchanger result,
//   two decimals;
// - temperature T, °C, two decimals;
// - static pressure: the rated total pressure plus the side's internal
//   resistance, which the window's curves leave out, whole Pa;
// - flow: the duty flow in m³/s.
// Numbers carry the program's decimal comma. The reply's fields 11 to 18
// and 19 to 26 are the two spectra, 63 to 8000 Hz.
//
// A library that fails (a result other than 0, a reply without the two
// spectra) gives the window no result: the user is told, and closing hands
// nothing over, so the side stays unchosen.
#pragma once

#include "series/plafo/FanWindow.h"
#include "series/plafo/calc/FanLibrary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace plafo {

// The EC fan window.
class TFrm_Detail_ZOVEBM : public FanWindowBase {
    Q_OBJECT
public:
    explicit TFrm_Detail_ZOVEBM(TDM1& dm, QWidget* owner = nullptr);
};

}  // namespace plafo

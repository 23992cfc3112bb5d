// One rating of a fan of the unit at the duty point of its air side,
// without a window: the inputs the configuration window passes to a fan
// window, the rating and sound behind the window, and the same rating for
// the printing, which changes nothing in the data module.
#pragma once

#include "series/plafo/calc/CalcIssue.h"
#include "series/plafo/calc/FanRating.h"
#include "series/plafo/calc/FanSound.h"

#include "framework/Records.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

class TDM1;

namespace plafo {

// The window's Tag: 3 exhaust fan, 6 supply fan.
enum class FanSide { Exhaust = 3, Supply = 6 };
// Which window rates the fan: the tabulated-curve one or the EC one.
enum class FanKind { Tabulated, Ec };

// The twelve model keys whose fans the EC window rates ("300T R" ...
// "450 BE L OUT"); every other key has the tabulated-curve window.
bool IsEcFanModel(const QString& modele);

// What the opener sets before the window activates.
struct FanInputs {
    FanSide side = FanSide::Supply;
    FanKind kind = FanKind::Tabulated;
    QString modele;   // model key
    QString flow;     // Label11: the side's flow, m³/h, whole number
    QString flowLS;   // Label11LS: the same in l/s
    QString pdcInt;   // Label44: the pressure the fan must deliver inside the unit, Pa
    QString pdcExt;   // the side's remembered external pressure (PDCExt), empty = none
    // EC window: the air at the fan for the sound library.
    double patm = 0;           // atmospheric pressure of the last exchanger result, hPa
    double airTemp = 0;        // air temperature after the exchanger on this side, °C
    float internePdc = 0;      // pressure drop of the side's internal resistance, Pa
    QString programFolder;     // folder of the library's data, ending with '/'
    // The program raises the low powers at A of this model (RatingVariant).
    bool lowPowerCorrection = false;
};

// The inputs of the side as the configuration window passes them: the
// start window's flow text (a whole number, else an issue and none), the
// path's pressure drop (for the EC window less the side's internal
// resistance, which the library adds itself), the model key, the side's
// remembered external pressure and the exchanger result of the data module.
std::optional<FanInputs> FanInputsFor(const TDM1& dm, FanSide side, const QString& flowText, float pathPdc,
                                      CalcIssues& issues);

// One rating of the window (RemplirDatas followed by the sound).
struct FanRun {
    // A result closing may hand over: the fan is rated at the duty point
    // and, for the EC window, the library gave its spectra.
    bool valid = false;
    QString pdcExt;          // the external pressure rated, "0" when empty
    TZOV_fans fan;           // the record with its curves (the chart)
    RatingResult rating;     // the texts of the value labels
    FanSound sound;          // the texts of the sound panel
    MyFan working;           // what closing stores in the side's record
    CalcIssues issues;       // data errors and library failures met, for the user
};

// The rating behind the window: no widget involved. `z` is the room's
// attenuation (RoomAttenuation).
FanRun RateFanRun(QSqlDatabase shared, QSqlDatabase series, const FanInputs& in, const QString& pdcExt, float z);

// The available pressure (B − A) with no external pressure, as a number;
// 0 when the fan cannot be rated at the duty flow.
float AvailablePressure(QSqlDatabase shared, QSqlDatabase series, const FanInputs& in);

// The room attenuation the fan windows read, and the issue when the stored
// value is not a number (the default 20,40 is used then).
float FanRoomAttenuation(const TDM1& dm, CalcIssues& issues);

// The printing's run: RateFanRun for the side's remembered external
// pressure, exactly as the window's activation rates it. Changes nothing.
FanRun RateFanHidden(const TDM1& dm, const FanInputs& in);

}  // namespace plafo

// The fan sound library (outside/fanlib) as the EC fans of the Plafo units
// use it.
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

#include "series/plafo/calc/CalcIssue.h"
#include "series/plafo/calc/FanSound.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace plafo {

// The library's two entries. The program uses the fan-sound library of its
// build, opened at the first call (framework/LibraryOnDemand.h); tests
// install others.
struct FanSoundLibrary {
    std::function<int(const char* const* path)> setXmlPath;
    std::function<int(const char* request, char** reply)> calculate;
};
// The build's library: each entry throws ondemand::LibraryError, naming
// the library, when it cannot be opened.
FanSoundLibrary LinkedFanSoundLibrary();
// Installs `library` (an empty member: the build's entry) and returns the
// previous one.
FanSoundLibrary SetFanSoundLibrary(FanSoundLibrary library);

// Size of the reply buffer the program gives the library.
inline constexpr int kFanLibraryReplySize = 40000;
// Fields of a reply the window keeps.
inline constexpr int kFanLibraryFields = 29;

// The request text. `paTot`: the rating's total static pressure (a whole
// number text); `flow`: the duty flow, m³/h, as the window shows it.
QString FanLibraryRequest(const QString& motor, double patm, double airTemp, const QString& paTot, float internePdc,
                          const QString& flow);

// The fields of a reply: its text split at each ";", the text after the
// last ";" left out, at most the first 29 kept, "." turned into ",".
QStringList FanLibraryReplyFields(const QByteArray& reply);

// The two spectra of a reply's fields, dB per band; none when a field of 11
// to 26 is missing or not a number.
struct FanLibrarySpectra {
    std::array<float, kBands> first{}, second{};
};
std::optional<FanLibrarySpectra> FanLibrarySpectraOf(const QStringList& fields);

// The fan's sound power per band: the energy sum of the two spectra.
std::array<float, kBands> FanLibraryPower(const FanLibrarySpectra& spectra);

// The sound panel for the two spectra and the room attenuation z.
FanSound EcFanSound(const FanLibrarySpectra& spectra, float z);

// Calls the installed library for `request` with the data in `folder`: the
// spectra, or none with a NoSoundData issue naming `motor` and the failure
// (a library that cannot be opened among them).
std::optional<FanLibrarySpectra> CallFanSoundLibrary(const QString& folder, const QString& request,
                                                     const QString& motor, CalcIssues& issues);

}  // namespace plafo

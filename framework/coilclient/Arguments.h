// How the coil windows fill the arguments of the coil library's call: the
// fields read before every call, the rows of the coil catalogue, and the
// air flow in its two units.
#pragma once

#include "framework/coilclient/CoilTables.h"
#include "framework/coilclient/Dllv5Call.h"

#include <QString>

namespace coilclient {

// The texts of the fields a calculation reads, in the program's number
// format (decimal comma).
struct CoilFields {
    QString altitude;        // m
    QString flowM3h;         // air flow, m³/h (kept in step with the l/s field)
    QString airInlet;        // air inlet temperature, °C
    QString humidity;        // air inlet relative humidity, %
    QString fluidInlet;      // water: fluid inlet; refrigerants: condensing or evaporating temperature, °C
    QString fluidOutlet;     // water: fluid outlet, °C
    QString fixedAirOutlet;  // water: the air outlet temperature to hold, °C; optional
    // Refrigerant values of the special-coil panel.
    QString hotGas = "55";                // condensing: hot gas above the condensing temperature, K
    QString subCoolingCondensing = "2";   // K
    QString superHeating = "5";           // evaporating, K
    QString tCondensation = "50";         // evaporating: condensing temperature of the circuit, °C
    QString subCoolingEvaporating = "3";  // K

    bool operator==(const CoilFields&) const = default;
};

// The arguments of a call for application `a`: `args` with the altitude,
// air, fluid and refrigerant values taken from the fields, the calculation
// kind (INVERSE 4 when a water coil holds a fixed air outlet temperature,
// else 1), AIRPROPERTIES 0, TIMEOUTMILLISECONDS 5000 and CHECKINPUT 0.
// Empty fields (and "-" in the altitude and temperature fields) give 0,
// an empty fluid outlet the inlet − 20 (heating) or + 7 (cooling), empty
// refrigerant values their defaults (55, 2, 5, 3; condensing temperature
// 40, evaporating temperature 5; a lone "-" there is no number). The
// evaporator's condensing temperature has no default. Throws num::ConversionError for a text that is not a
// number; nothing is changed then.
Dllv5Arguments CompletedArguments(Dllv5Arguments args, Application a, const CoilFields& fields);

// ---- Coil catalogue -----------------------------------------------------------

// A row of the shared table batterie.
struct CatalogueCoil {
    QString BA_TYPE;  // coil type
    QString CODEID;   // article code
    int GEOMETRY = 0, ROWSMAT = 0, FINSPACING = 0, FINMAT = 0;
    int HEADER_MAT = 0, HEADER_TYP = 0, FREETUBES = 0;
    double BA_L = 0, BA_H = 0;  // finned length and height, mm
    QString ROWS;               // its first character is the number of rows
    double CIRCUITS = 0;
    // What the coil program sells a coil by: its place in the list, its
    // price in the base currency and its shortest delivery time (weeks).
    QString TRI;
    double PV = 0;
    QString DelaiMin;

    bool operator==(const CatalogueCoil&) const = default;
};

// `args` with a catalogue coil applied: its geometry, tubes, fins, headers,
// free tubes, size, rows and circuits; fixed circuits (3), a fluid pressure
// drop of at most 35000 Pa, full dehumidification, one rating (INVERSE 1)
// and every other construction or target value 0. Throws
// num::ConversionError when ROWS does not begin with a digit; nothing is
// changed then.
Dllv5Arguments WithCatalogueCoil(Dllv5Arguments args, const CatalogueCoil& coil);

// ---- Air flow in two units ------------------------------------------------------

// The flow of a field in the other unit, as whole numbers with the
// single-precision factor 3.6: l/s = Round(m³/h / 3.6), m³/h = Round(l/s ×
// 3.6), halves to even (9 m³/h is 3 l/s). Empty for an empty text; throws
// num::ConversionError for a text that is not a number.
QString FlowLsOfM3h(const QString& m3h);
QString FlowM3hOfLs(const QString& ls);

}  // namespace coilclient

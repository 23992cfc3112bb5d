// What the unit's page printers (UnitPages.h) compute and look up beside
// drawing: the fans' derived figures, the electric heaters of the
// configuration, and the Plafo offer's forms of the shared blocks' lookups
// (lengths and weights of the price table, the chosen IRS elements).
//
// A value is printed only from a record that holds a result: a fan record
// whose numbers do not read, a filter that was not rated or an exchanger
// calculation without a result prints its labels and no figures.
#pragma once

#include "series/plafo/print/PlafoOffer.h"
#include "printing/PrintCanvas.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

class TDM1;
struct MyFan;

namespace plafo::print {

using printing::IrsRow;

// ---- Fans ------------------------------------------------------------------------------------------
// The figures of one fan record, read from its texts (double precision,
// as the block computes its load share and specific fan power).
struct FanFigures {
    int flow = 0;  // m³/h
    double pstatInt = 0, pstatExt = 0, pstatDispo = 0;  // Pa
    double watt = 0;  // W
};
// The record's figures when it holds a rated working point (a flow above 0
// and every pressure and the power reading as numbers), else none.
std::optional<FanFigures> ReadFanFigures(const MyFan& fan);
// Octave bands 63 .. 8000 Hz of the sound power (dbL) or the A-weighted
// sound pressure (dbA); none unless all eight read as numbers.
std::optional<std::array<float, 8>> ReadBands(const MyFan& fan, bool aWeighted);
// Share of the fan's pressure spent on the unit and the duct:
// (int + ext) × 100 / (int + ext + available), in %; none when the sum is 0.
std::optional<double> FanLoadShare(const FanFigures& f);
// Specific fan power of the unit, kW/(m³/s): W × 3.6 / flow of both fans.
double SpecificFanPower(const FanFigures& supply, const FanFigures& exhaust);
// A-weighted sound pressure of both fans together in the sound test room,
// dB(A), from their A-weighted octave bands (single precision).
float RoomSoundPressure(const std::array<float, 8>& supply, const std::array<float, 8>& exhaust);

// ---- Electric supply ---------------------------------------------------------------------------------
// Electric heaters of the configuration: pre-heating and post-heating on
// their electric item (0, 1 or 2).
int ElectricHeaterCount(const config::Choices& choices);

// ---- Unit size (the shared GetTaille and GetPoids of the offer's model) -------------------------------
float GetTaille(const PlafoOffer& offer, int nodessin1, int nodessin2);
float GetPoids(const PlafoOffer& offer, int nodessin1, int nodessin2, int nodessin3);

// ---- IRS elements of the offer's model (the shared IRS lookups) ---------------------------------------------
QVector<IrsRow> ChosenIrsRows(const PlafoOffer& offer);
int IrsDetailReserve(const PlafoOffer& offer);

}  // namespace plafo::print

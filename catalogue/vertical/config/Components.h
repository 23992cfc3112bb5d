// The components of the two air paths of the vertical unit: the twenty
// records by component code, which ports lie on which path by orientation,
// which components the choices put on each path, the pressure drop of each
// path, the electric pre-heater's power search and the supply temperature
// after the modulating by-pass.
#pragma once

#include "catalogue/kit/rules/CatalogueComponents.h"
#include "catalogue/kit/rules/CatalogueChoices.h"
#include "framework/units/Clearing.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace vertical {

using catalogue::Choices;
using catalogue::Opening;
using catalogue::PathResult;

enum class AirPath { Supply, Extract };

// The component code of each of the twenty records: CT1..CT4, MS1..MS4,
// ER1..ER4 (the port accessories), the three filters, the four electric
// heaters and the silencer "GD".
inline constexpr int kSingPositions = 20;
const std::array<QString, kSingPositions>& SingCodes();
// The index (0 to 19) of a code's record; -1 for another code.
int SingPosition(const QString& code);

// The fixed port numbers: AAF 1, PAV 2, AAV 3, PAF 4.
int PortNumber(Opening port);
// The ports of a path, first computed first: with orientation Right the
// supply runs through ports 2 and 4 and the extract through 3 and 1; with
// Left the other way round.
std::array<Opening, 2> PathPorts(AirPath path, int orientation);

const catalogue::ComponentKinds& VerticalComponentKinds();

// The components the choices put on each path, in the order they are
// computed.
QStringList SupplyComponents(const Choices& c);
QStringList ExtractComponents(const Choices& c);

// One run of the unit's exchanger: its status (2: it freezes), the air
// pressure (Pa), the supply and exhaust outlet temperatures (°C) and the
// pressure drops of its supply and extract sides (Pa).
struct ExchangerRun {
    int status = 0;
    double pressure = 0, supplyOutlet = 0, exhaustOutlet = 0;
    double supplyDrop = 0, extractDrop = 0;
};
// The exchanger rated at a supply flow (m³/h) with the outdoor air at a
// temperature (°C) and relative humidity (%); nothing when it gives no
// result.
using Exchanger = std::function<std::optional<ExchangerRun>(int supplyFlow, float outdoorT, float outdoorRH)>;

// The design outdoor temperature of the by-pass mix by climate: mild
// −10 °C, cold −20 °C, 0 for another item.
float DesignOutdoorTemperature(int climate);
// The supply temperature after the modulating by-pass at supply flow q: the
// exchanger takes half the flow, raised by 10 m³/h while it freezes (up to
// the whole flow), the by-pass the rest at the design temperature; the
// streams mix by mass. Nothing without an exchanger result or without air
// mass in the streams.
std::optional<float> CalculMelangeAirByPassModulant(int q, int climate, const Exchanger& exchanger);

// The two paths of one unit over the data module's records.
class VerticalComponents {
public:
    VerticalComponents(QSqlDatabase shared, units::SingRecords& records) : shared_(std::move(shared)), records_(records)
    {
    }

    QString program = "OrvexQVUMA";
    QString model;
    float supplyFlow = 0, extractFlow = 0;  // m³/h
    float outdoorT = 0, outdoorRH = 0;      // °C, %
    float antifreezeLimit = 1;              // TAntifreeze, °C
    QString coilAirPressureDrop = "0";     // NVPDCAir of the water post-heater
    // The exchanger of the unit and the figures its record holds: the
    // catalogue rates none, so the record reads zeros.
    Exchanger exchanger = [](int, float, float) { return std::optional<ExchangerRun>(ExchangerRun{}); };
    ExchangerRun record;
    // The data module whose kept component rows the paths read (a document
    // computes its offer's paths at every printing); none: each row is read
    // from `shared` when it is computed.
    const TDM1* keptRows = nullptr;

    // Fills the record of component SING computed on `path`.
    catalogue::ComponentIssues CalculSING(const QString& REC, const QString& SING, AirPath path, const Choices& c);
    // Clear and refill a path's records and return its pressure drop;
    // PourLOT6 returns the filter and the exchanger alone.
    PathResult CalculPDCAirNeuf(const Choices& c, bool PourLOT6);
    PathResult CalculPDCAirVicie(const Choices& c, bool PourLOT6);

    const MySING& Record(const QString& code) const;

private:
    double Sum(const QStringList& codes) const;
    PathResult Path(AirPath path, const Choices& c, const QStringList& codes);
    void PreHeater(MySING& r);

    QSqlDatabase shared_;
    units::SingRecords& records_;
};

}  // namespace vertical

// The component records of the two air paths and their pressure drops, and
// the electric heaters on the fresh-air path.
//
// Each air path of the unit is a fixed set of components (the unit's
// internal resistance, the filter, the circular connections, the outdoor
// parts, the electric heaters); table `singularites` holds per program,
// model and component the pressure-drop law dp = a·(v/b)^c over the free
// section, the dimensions and the texts. CalculSING fills the component
// record of one component; CalculPDCAirNeuf and CalculPDCAirVicie fill all
// components of a path and return its pressure drop, which is the internal
// pressure the path's fan must deliver.
//
// The configuration window TFrm_Main owns one Components and calls the path
// routines when it opens, when a heater choice changes and before it opens a
// fan window; the printing services call them for the ecodesign figures. The
// records are the data module's SingTab (the Plafo layout of calc/Slots.h);
// the filter, heater, fan windows and the printing read them.
#pragma once

#include "series/plafo/calc/CalcIssue.h"
#include "series/plafo/calc/Slots.h"

#include "framework/Profile.h"
#include "framework/Records.h"
#include "framework/units/Clearing.h"
#include "framework/units/ComponentLaws.h"
#include "framework/units/StartRules.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <array>
#include <vector>
#include <functional>
#include <memory>
#include <span>

namespace plafo {

// Air sides as the component routine takes them.
inline const QString AirNeuf = QStringLiteral("Air neuf");    // fresh air (supply)
inline const QString AirVicie = QStringLiteral("Air vicie");  // exhaust

// The start window's six inlet values as typed.
using units::AirInlet;

// The exchanger calculation: rates the exchanger of the current model for
// six air conditions (texts in the number format, in the order outdoor flow,
// temperature, humidity, extract flow, temperature, humidity) and leaves its
// result in the TJKV_OUTPUT the calculations read. The configuration window
// passes the data module's exchanger calculation with its result record,
//   Components(dm.SharedDb(), dm.Profile(), dm.SingTab, dm.JKVOutput,
//              [&dm](const QString& a, ...) { exchanger::CalculJKV(dm, a, ...); });
// tests pass a fake.
using Exchanger = std::function<void(const QString& debitExt, const QString& tExt, const QString& hrExt,
                                     const QString& debitInt, const QString& tInt, const QString& hrInt)>;

// The component records, one per slot of the Plafo layout (kSingSlots).
using units::SingRecords;

// The heating law, the filter allowance and the post-heater's limit are the
// units' (framework/units/ComponentLaws.h).
using units::FilterAllowance;
using units::HeatingRise;
using units::kAirFactor;
using units::kHeatFactor;
using units::kPostHeaterLimit;
using units::PostHeat;
using units::PostHeater;
using units::PowerForRise;

// Clearing of the records (the configuration window's InitSingul, InitFan
// and InitNV) is the units' (framework/units/Clearing.h). The window also
// clears its two fan-chosen flags with InitFan.
using units::InitFan;
using units::InitNV;
using units::InitSingul;

// The result of a path: its pressure drop in Pa and the data errors met. A
// component that could not be evaluated adds nothing, so with issues the
// figure is incomplete and the window must say so.
struct PathResult {
    double pdc = 0;
    CalcIssues issues;
    bool ok() const { return issues.isEmpty(); }
};

class Components {
public:
    // `shared` holds table singularites, read with the profile's program key;
    // the antifreeze limit is read from the profile's DefaultValues section.
    // `layout` places the components in the records (the Plafo layout unless
    // another series gives its own; it must outlive the object).
    Components(QSqlDatabase shared, const ProgramProfile& profile, SingRecords& singTab, const TJKV_OUTPUT& jkvOutput,
               Exchanger exchanger, const ComponentLayout& layout = PlafoLayout());

    // What the configuration window sets before a calculation.
    QString modele;        // the model key ("450 YK R")
    AirInlet inlet;        // the start window's inlet values
    bool preElectric = false;   // wwRadioGroup1 on item 1
    bool postElectric = false;  // wwRadioGroup8 on item 1

    // Fills the record that SING and air select for the model REC. The
    // pre-heater also runs the antifreeze search and the exchanger once more
    // at its final outlet temperature (the exchanger sees the pre-heated
    // outdoor air: that temperature and HeatedHumidity); the post-heater reads the exchanger's
    // supply outlet temperature. Returns the data errors met (none when the
    // component was evaluated); a component without a table row leaves its
    // record cleared.
    CalcIssues CalculSING(const QString& REC, const QString& SING, const QString& air);

    // Clear and refill the records of one path and return its pressure drop.
    // PourLOT6 gives only the parts the ecodesign figures count (filter,
    // exchanger, internal resistance); the other records are refilled all the
    // same.
    PathResult CalculPDCAirNeuf(bool PourLOT6);
    PathResult CalculPDCAirVicie(bool PourLOT6);

    // The records of each path of the layout.
    void InitSingAirNeuf();
    void InitSingAirVicie();
    // Both paths and the two chosen-fan records (the window clears its two
    // fan-chosen flags beside).
    void InitAll(MyFan& fanPulsion, MyFan& fanExtraction);

    // The pre-heater power for the rated power KWmax (units::OptimiserKWin on
    // this unit's exchanger, the inlet's supply flow and temperature and the
    // antifreeze limit): going down from the start power in steps of 0.1 kW,
    // the first power at which the exchanger's exhaust outlet temperature is
    // at most the antifreeze limit + 5 K (0 when even the smallest step
    // leaves it warmer). Runs the exchanger once per step and leaves its last
    // result behind.
    float OptimiserKWin(float KWmax, CalcIssues* issues = nullptr);

    // The outdoor relative humidity after the pre-heater has heated the
    // outdoor air to `freshTemperature` (a text in the number format): heating
    // keeps the humidity ratio, so the relative humidity falls. The inlet's
    // humidity text when a text is no number.
    QString HeatedHumidity(const QString& freshTemperature) const;

    // The record SING on `air` selects in the Plafo layout (SlotOf) as a
    // number; -1 for an unknown code.
    static int RecordIndex(const QString& SING, const QString& air);

private:
    void runExchanger(const QString& freshTemperature);
    // The statement that reads a component's row of `singularites`, ready to
    // bind; null when it cannot be prepared.
    QSqlQuery* componentRow();
    double pathSum(std::span<const int> records) const;

    QSqlDatabase shared_;
    QString program_;
    QString defaultValues_;
    SingRecords& singTab_;
    const TJKV_OUTPUT& jkv_;
    Exchanger exchanger_;
    const ComponentLayout& layout_;
    std::shared_ptr<QSqlQuery> componentRow_;
};

}  // namespace plafo

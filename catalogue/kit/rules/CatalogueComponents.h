// The components of the air paths of a catalogue unit: the data of one
// component (table `singularites` of the shared database, by program, model
// and component code), its face velocity and pressure drop, a filter's
// final pressure drop and an electric post-heater's outlet temperature.
// The catalogue programs decide which components a path holds; this fills
// one component's record.
#pragma once

#include "framework/Records.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TDM1;

namespace catalogue {

// A component whose data cannot give its pressure drop (no row, a free
// section, element count or coefficient b of 0, no flow): the component
// gets no pressure drop and the caller tells the user.
struct ComponentIssue {
    QString subject;  // the component and the model: "FILTREpul (OVWT08)"
    QString detail;   // what is wrong: "H = 0", "flow = 0", "no data"
    bool operator==(const ComponentIssue&) const = default;
};
using ComponentIssues = QList<ComponentIssue>;

// What a series' component codes are: the components with a pressure drop
// over their free section (dampers, filters and electric post-heaters),
// the filters (their record's D is the final pressure drop) and the
// electric post-heaters. Each program gives its codes. The free section of
// a component of `singleSection` (a silencer) counts once, whatever its
// element count.
struct ComponentKinds {
    QStringList faceVelocity, filters, postHeaters;
    QStringList singleSection = {};
};

// The result of an air path: its pressure drop (Pa) and the components whose
// data could not give theirs.
struct PathResult {
    double pdc = 0;
    ComponentIssues issues;
};

// What a component's calculation needs beside the table.
struct ComponentCall {
    QString program;      // PGM of the table ("OrvexWT")
    QString model;        // groupe: the model code
    QString sing;         // the component code
    float flow = 0;       // m³/h of the component's air path
    float heaterInlet = 0;  // °C before a post-heater (the wheel's supply outlet)
    ComponentKinds kinds;   // what the series' codes are
};

// Fills `record` with the component's data, face velocity
// v = q / (H/1000 · qty · L/1000 · 3600) and pressure drop a·(v/b)^c (the
// components without a free section carry none), a filter's D = pressure
// drop + FilterAllowance(v) without decimals, and a post-heater's powers and
// temperatures (its outlet at most 50 °C). An empty number column reads 0,
// an empty qty 1. A component with a free section whose data make the law
// undefined keeps velocity and pressure drop 0 (a filter's D empty) and is
// returned as an issue. Throws CatalogueDataError when the query fails.
ComponentIssues CalculSING(QSqlDatabase shared, const ComponentCall& call, MySING& record);
// The same on the data module's shared database, the component's row read
// once and kept while the databases stay the same (TDM1::Kept): every
// document computes the paths of its offer again.
ComponentIssues CalculSING(const TDM1& dm, const ComponentCall& call, MySING& record);

// The user's message for the issues: the translated lead line (`lead`) and
// one line per issue.
QString ComponentIssueMessage(const QString& lead, const ComponentIssues& issues);

}  // namespace catalogue

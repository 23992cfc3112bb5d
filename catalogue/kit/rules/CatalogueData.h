// What the data module of a catalogue program adds to the framework's: the
// flow limits of the models' supply-side fans (the start window's chart),
// the filter of the model table `HR`, the rotary-wheel calculation entries
// (empty in a catalogue program: every performance value comes from
// tables) and the conversion of a text for the callers that need a wide,
// zero-terminated one.
#pragma once

#include "catalogue/kit/rules/FlowRangeChart.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

class TDM1;

namespace catalogue {

// Catalogue data that cannot be read: a query that failed, or a value that
// is missing or no number. The translated message names the table (and the
// cell) and the database file; the query itself goes to the log.
class CatalogueDataError : public std::runtime_error {
public:
    explicit CatalogueDataError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Air path of the supply side in table HR (column FLUX).
inline const QString kSupplyFlux = QStringLiteral("PULSION");

// Runs `sql` with the bound `values`, forward only. Throws CatalogueDataError
// naming the table and the file when it fails.
QSqlQuery RunQuery(QSqlDatabase db, const QString& sql, const QVariantList& values = {});

// The first row `sql` gives with the bound `values` on `db`, one of the data
// module's databases: read once and kept while the databases stay the same
// (TDM1::Kept), for the page blocks that read one row of a table in each
// run of every document. None when there is no row or the query fails; a
// query that failed is tried again at the next call.
std::optional<QVariantList> KeptFirstRow(const TDM1& dm, QSqlDatabase db, const QString& sql,
                                         const QVariantList& values);

enum class FlowLimit { Min, Max, Lim };

// The flow limits of the supply-side fans of every model of a series: the
// rows of `HR` with FLUX "PULSION", joined on MAPPING to the fans of the
// shared table `Fan_ecm` (GRAPHMIN, GRAPHMAX, debitlim, held as text). Read
// once per chart; an empty value is no limit. A value of a used fan that is
// no number, or a row without a fan code, throws CatalogueDataError.
class SupplyFanLimits {
public:
    // Throws CatalogueDataError when a query fails.
    static SupplyFanLimits Load(QSqlDatabase series, QSqlDatabase shared);

    // GetModelFlowLimit: the smallest minimum ("Min"), the largest maximum
    // ("Max") or the largest recommended limit ("Lim") over the model's
    // supply-side fans; 0 for a model without rows or fans.
    float GetModelFlowLimit(FlowLimit kind, const QString& model) const;
    ModelFlows Model(const QString& model) const;
    // The largest maximum over every model of the series (0 without rows).
    float OverallMax() const { return overallMax_; }

private:
    QHash<QString, ModelFlows> models_;
    float overallMax_ = 0;
};

// The largest fan curve maximum of a model's fans of type `fanType`
// (`ofType`) or of every other type; 0 when there is none. Throws
// CatalogueDataError for a value that is no number or a row without a fan.
float LargestFanFlow(QSqlDatabase series, QSqlDatabase shared, const QString& model, const QString& fanType,
                     bool ofType);

// Whether a supply-side fan of model `model` reaches flow `flow` (m3/h): a
// row of HR with FLUX "PULSION" whose fan's GRAPHMAX, as a whole number, is
// at least `flow`. `fanType` with `ofType` true asks for that fan type, with
// false for any other; an empty `fanType` or `rotorType` asks nothing of it.
// Throws CatalogueDataError when a query fails.
bool SupplyFanReaches(QSqlDatabase series, QSqlDatabase shared, const QString& model, const QString& fanType,
                      bool ofType, const QString& rotorType, int flow);

// A text between single quotes, inner quotes doubled.
QString Quoted(const QString& text);
// Filter of table HR before it opens: rotor type, fan code and air path
// ("(ROTORtype='...') and (FANtype='...') and (FLUX='...')").
QString HrFilter(const QString& rotorType, const QString& fanCode, const QString& airPath);

// The rotary-wheel calculation blocks. A catalogue program has no wheel
// calculation: the entries leave the result block as it is (all 0), and the
// printing notes and pressure-drop routines read zeros from it.
using TROTOR_INPUT = std::array<double, 10>;
using TROTOR_OUTPUT = std::array<double, 41>;
struct RotorCalculation {
    TROTOR_OUTPUT output{};

    void InitDLLHOVAL() {}
    void CalculROTOR(const QString& DebitExt, const QString& TExt, const QString& HRExt, const QString& DebitInt,
                     const QString& TInt, const QString& HRInt, const QString& WheelSpeed)
    {
    }
    void ROTORHOVAL_CALCULATIONw(TROTOR_INPUT& input, TROTOR_OUTPUT& result) {}
    void ROTORHOVAL_CALCULATIONs(TROTOR_INPUT& input, TROTOR_OUTPUT& result) {}
};

// A text as a wide, zero-terminated text that the caller owns. Throws
// std::runtime_error("Conversion from string to PWideChar failed!") when the
// text does not convert there and back unchanged (a lone surrogate).
std::wstring StringToPWideChar(const QString& stringVar);

}  // namespace catalogue

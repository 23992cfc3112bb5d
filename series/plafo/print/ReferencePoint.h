// The Plafo unit at the reference point of the ecodesign rules
// (framework/ecodesign/Ecodesign.h): the figures the ecodesign sheet
// computed at the reference point prints.
#pragma once

#include "framework/Records.h"
#include "framework/ecodesign/Ecodesign.h"
#include "series/plafo/print/PlafoOffer.h"

#include <QString>

#include <optional>

namespace plafo::print {

// The unit of the offer at the reference point, computed from the data
// module's selection without changing any of it: the exchanger is rated on
// copies of its records, the air paths on a copy of the component records
// and both fans by the fan windows' rating without a window.
//   - ηt: the exchanger's dry supply efficiency for the fan records' flows,
//     outdoor air 5 °C / 27 %, extract air 25 °C / 27 %;
//   - the fans' powers: each fan rated for its record's flow against its
//     side's external pressure and the drops of filter, exchanger and
//     internal parts (the EC fans without the internal parts, which their
//     rating adds itself), with the exchanger at 20 °C / 30 % on both sides;
//   - the exchanger's drops for SFPint at 20 °C / 30 % outdoor and
//     20,1 °C / 30 % extract air; the filters' drops of the same rating.
struct ReferencePoint {
    std::optional<int> etaT;
    std::optional<ecodesign::FanAtReference> supply, exhaust;
    QString supplyClass, extractClass;  // filter classes
    std::optional<double> q;            // the supply fan's flow, m³/h
    ecodesign::Figures figures;
};
ReferencePoint ComputeReferencePoint(const PlafoOffer& offer);
// The same, computed once for each configuration (model, flows, external
// pressures, component records, atmospheric pressure and frost limit
// settings) while the data module's databases stay the same (TDM1::Kept):
// a document prints its sheet in its counting pass and again on paper, and
// the same unit's documents follow one another.
ReferencePoint KeptReferencePoint(const PlafoOffer& offer);

// The key under which figures computed from the selection are kept
// (TDM1::Kept): `parts` (what the figures read of the configuration) with
// what every rating of the air paths reads: the data module's model key
// and component records, the component layout and the atmospheric
// pressure and frost limit settings. A hash.
QByteArray SelectionKey(const TDM1& dm, const ComponentLayout& layout, QStringList parts);

// The exchanger of the data module's model rated for six air conditions
// (texts in the number format), the data module's own exchanger records
// left as they were. No result when a text is no number, a flow lies
// outside the model's range or the exchanger cannot be rated.
TJKV_OUTPUT ExchangerAt(TDM1& dm, const QString& debitExt, const QString& tExt, const QString& hrExt,
                        const QString& debitInt, const QString& tInt, const QString& hrInt);

}  // namespace plafo::print

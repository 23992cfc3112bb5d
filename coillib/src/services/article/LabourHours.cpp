#include "services/article/LabourHours.h"

#include "services/article/MaterialCost.h"

#include <array>
#include <cmath>
#include <numbers>

namespace coilab {

namespace {

constexpr double kPi = std::numbers::pi;

// Setup hours of each bend slot in use: straight tubes, hairpins.
constexpr std::array<double, 2> kSlotSetup{0.08, 0.15};

double MachineClassTime(int machineClass)
{
    return machineClass == 1 || machineClass == 3 ? 0.5 : 0.3;
}

// Setup hours of the piece kinds the parts lists make.
std::optional<double> PieceKindTime(int kind)
{
    switch (kind) {
    case kCopperDistributor: case kSteelDistributor: case kCopperL: case kSteelL: case kCopperT: case kSteelT:
        return 0.08;
    default:
        return std::nullopt;
    }
}

// Hours a + b x of a sheet kind: x utilized tubes (end and intermediate
// plates) or finned length in mm (extra sheet, top and bottom).
std::optional<double> SheetKindTime(int kind, int geometry, int utilizedTubes, int length)
{
    switch (kind) {
    case 0:
        return 0.0548 + 0.00001 * length;
    case 8: case 9: {
        const bool large = geometry == 3 || geometry == 20 || geometry == 21;
        return 0.0137 + (large ? 0.00095 : 0.00068) * utilizedTubes;
    }
    case 12:
        return 0.0548 + 0.00004 * length;
    default:
        return std::nullopt;
    }
}

bool SamePiece(const PieceRecord& a, const PieceRecord& b)
{
    return a.code == b.code && a.length == b.length && a.distributor == b.distributor;
}

}  // namespace

double LabourHours::Setup() const
{
    return slotSetup + machineSetup + straightSetup + fixedSetup + piecesSetup + tubesSetup + sheetsSetup;
}

double LabourHours::PerPiece() const
{
    return headerWork + tubeHandling + straightTubes + bendJoints + circuitWork + test + handling + surface + sheets;
}

std::optional<LabourHours> SumLabourHours(const ArticleCoilData& coil, const PartsLists& lists)
{
    const auto g = GetPriceGeometry(coil.geometry);
    const auto types = GetCoilTypeFactors(coil.coilType);
    if (!g || !types)
        return std::nullopt;

    const double n = coil.tubesPerRow;
    const double L = coil.length;
    const double N = coil.utilizedTubes;
    const double c = coil.circuits;
    const double P = g->tubeSpacing;
    const int straight = lists.hairpins[kStraightSlot];
    const int hairpins = lists.hairpins[kHairpinSlot];
    LabourHours h;

    // Setup.
    for (std::size_t slot = 0; slot < lists.hairpins.size() && slot < kSlotSetup.size(); ++slot) {
        if (lists.hairpins[slot] > 0)
            h.slotSetup += kSlotSetup[slot];
    }
    h.machineSetup = 0.25 + 0.14 + MachineClassTime(MachineClass(coil.geometry, coil.tubesPerRow, coil.rows,
                                                                 coil.length));
    h.straightSetup = straight > 0 ? 1.2 : 0;
    h.fixedSetup = 0.12 + 0.12;
    for (std::size_t i = 0; i < lists.pieces.size(); ++i) {
        const PieceRecord& piece = lists.pieces[i];
        const auto kindTime = PieceKindTime(piece.kind);
        if (!kindTime)
            return std::nullopt;
        bool counted = false;
        for (std::size_t k = 0; k < i && !counted; ++k)
            counted = SamePiece(lists.pieces[k], piece);
        if (!counted)
            h.piecesSetup += 0.13 + *kindTime;
    }
    h.tubesSetup = 0.01 * static_cast<double>(lists.tubes.size());
    h.sheetsSetup = 0.27 * static_cast<double>(lists.sheets.size());

    // Per piece.
    if (!lists.pieces.empty())
        h.headerWork = c >= 2 ? 2 * c * g->headerTimePerCircuit + types->headerHoursE + types->headerHoursB
                              : types->singleCircuitHeader;
    h.tubeHandling = (N * L / 1000 + (N - c) * g->bendLength) / g->tubeMetresPerHour;
    if (straight > 0) {
        const bool large = coil.tubesPerRow > g->smallCoilTubes || coil.rows > g->smallCoilRows ||
                           coil.length > g->smallCoilLength;
        h.straightTubes = large ? 2.0 * (straight + hairpins) * g->straightTubeTime : straight * g->straightTubeTime;
    }
    h.bendJoints = 2 * (straight + hairpins - c) * g->bendJointTime;
    if (c < 2)
        h.circuitWork = coil.coilType == kWaterCoil ? 0.02 : 0;
    else
        h.circuitWork = c * g->circuitTime * types->circuitFactor;

    const double K = kPi / 4 * std::pow(1.04 * g->bareTubeDiameter - 2.0 * coil.tubeWall / 100, 2);
    const double V1 = N * (L + g->tubeExtraLength) + (N + c) * kPi * P / 2;
    const double V2 = c * types->testVolumeFactor * K * n * (P + 100) / 1e6;
    h.test = (c - 1) * 0.005 + 0.012 + 0.001 * (K * V1 / 1e6 + V2) +
             std::pow(L, 1.2) * 0.02 * std::pow(n * P, 0.8) / 1e6;
    h.handling = 1.0 / 60;

    const OutsideDimensions& o = lists.outside;
    h.surface = 2 * (o.overallHeight * o.overallLength + o.overallLength * o.overallDepth +
                     o.overallDepth * o.overallHeight) / 7610000;
    for (const SheetRecord& sheet : lists.sheets) {
        const auto time = SheetKindTime(sheet.kind, coil.geometry, coil.utilizedTubes, coil.length);
        if (!time)
            return std::nullopt;
        h.sheets += *time;
    }
    return h;
}

}  // namespace coilab

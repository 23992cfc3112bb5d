#include "entry/Calculation.h"

#include "Coilab.h"
#include "core/Frame.h"
#include "core/Numbers.h"
#include "core/OrderedScan.h"
#include "design/CircuitRules.h"
#include "design/CoilProject.h"
#include "fluids/Refrigerants.h"
#include "geometry/CoilCode.h"
#include "geometry/GeometryTables.h"
#include "input/AirInputs.h"
#include "input/InputRules.h"
#include "rating/CoilVerify.h"
#include "rating/RatingSetup.h"

#include <algorithm>
#include <cmath>

namespace coilab {

namespace {

// The circuit search goes no further, whatever the inputs: far above any
// coil of accepted size (GetMaxCCC(24 rows, 2400 mm / 18 mm) is 266).
constexpr double kCircuitSearchLimit = 1000;

// What a run finds before its design and rating.
struct RunConditions {
    AirState air;
    double airPressure = 0;  // Pa
};

// The steps of a run before the design and the rating: the air inputs
// prepared (written back), the input rules on request, the table checks
// whatever the request, and the air pressure at the altitude.
int PrepareRun(CoilInputs& in, const CalculationOptions& options, RunConditions& run)
{
    run.air = PrepareAirInputs(in);
    if (options.checkInput) {
        if (const int code = ValidateInputs(in))
            return code;
    }
    // Whatever the input checking, no table is read outside its rows.
    if (const int code = CheckTableIndices(in))
        return code;
    return PressureAtAltitude(in.amsl, run.airPressure);
}

// Puts nRows and nCircuits back when a run ends, so that the next run of a
// search designs again where they were 0.
class KeepRowsAndCircuits {
public:
    explicit KeepRowsAndCircuits(CoilInputs& in) : in_(in), rows_(in.nRows), circuits_(in.nCircuits) {}
    ~KeepRowsAndCircuits()
    {
        in_.nRows = rows_;
        in_.nCircuits = circuits_;
    }
    KeepRowsAndCircuits(const KeepRowsAndCircuits&) = delete;
    KeepRowsAndCircuits& operator=(const KeepRowsAndCircuits&) = delete;

private:
    CoilInputs& in_;
    double rows_;
    double circuits_;
};

bool Overshoots(int mode, double airOutlet, double target)
{
    return IsWarmingMode(mode) ? airOutlet > target : airOutlet < target;
}

int MakeTexts(const CoilInputs& in, CalculationOutput& out)
{
    CoilCodeInput code;
    code.geometry = in.geometry;
    code.tubesType = in.tubesType;
    code.finType = in.finType;
    code.rippleEdgeFins = in.rippleEdgeFins;
    code.turboFins = in.turboFins;
    code.finSpacing = in.finSpacing;
    code.headerConfiguration = in.headerConfiguration;
    code.freeFinSpacing = in.freeFinSpacing;
    code.height = in.height;
    code.nRows = in.nRows;
    code.length = in.length;
    code.nCircuits = in.nCircuits;
    code.notUsedTubes = in.notUsedTubes;
    code.headerText = out.results.headerText;
    code.mode = in.mode;
    std::string text;
    if (const int result = BuildCoilCode(code, text); result != COILAB_OK)
        return result == COILAB_CODE_FIELD_OVERFLOW ? COILAB_CODE_FIELD_OVERFLOW : COILAB_TEXT_FAILED;
    out.code = std::move(text);
    out.fluidName = IsRefrigerantMode(in.mode) ? std::string(RefrigerantName(in.fluid))
                                               : FluidName(in.fluid, in.fluidSpecification);
    out.hasTexts = true;
    return COILAB_OK;
}

// The runs a call makes, and the checks that end every call.
class Calculation {
public:
    Calculation(const CalculationOptions& options, CalculationOutput& out) : options_(options), out_(out) {}

    int Run(CoilInputs& in)
    {
        if (!IsCalculationKind(options_.inverse))
            return COILAB_BAD_INVERSE;
        out_.written = true;
        out_.results.maxCapacity = 0;
        int result;
        switch (options_.inverse) {
        case kSafetyFactorSearch:
            result = SearchSafetyFactor(in);
            break;
        case kFluidOutletSearch:
        case kFluidFlowSearch: {
            const auto searched = options_.inverse == kFluidOutletSearch ? &CoilInputs::fluidOutletTemperature
                                                                         : &CoilInputs::fluidFlowRate;
            if (in.nCircuits == 0) {
                result = SearchCircuits(in, searched);
            } else {
                bool unmatched = false;
                result = SearchValue(in, searched, unmatched);
                if (unmatched)
                    return result;
            }
            break;
        }
        default:
            result = DLLvBase(in, options_, out_);
            break;
        }
        return EndOfCall(result, Results());
    }

private:
    int Once(CoilInputs& in) { return DLLvBase(in, options_, out_); }

    CoilResults& Results() { return out_.results; }

    // The largest safety factor, on a grid of 0.01 from the given one, at
    // which the coil still reaches the air outlet target.
    int SearchSafetyFactor(CoilInputs& in)
    {
        const double target = in.airOutletTemperature;
        const double given = in.safetyFactor;
        int result = Once(in);
        if (result != COILAB_OK)
            return result;
        const double firstNominal = Results().nominalCapacity;
        double step = 0.01;
        while (step > 1e-3 && !CalculationTimeIsUp()) {
            result = Once(in);
            if (result != COILAB_OK || Results().airOutletTemperature == target)
                break;
            for (int n = 0; n < kMaxSearchSteps && Overshoots(in.mode, Results().airOutletTemperature, target)
                            && !CalculationTimeIsUp();
                 ++n) {
                // A factor the step cannot move (absurdly large in size)
                // would repeat the same run for ever.
                if (in.safetyFactor + step == in.safetyFactor)
                    break;
                in.safetyFactor += step;
                result = Once(in);
                if (result != COILAB_OK)
                    break;
            }
            if (result != COILAB_OK)
                break;
            in.safetyFactor -= step;
            if (!(in.safetyFactor > given))
                in.safetyFactor = given;
            step /= 10;
        }
        result = Once(in);
        if (result == COILAB_OK)
            Results().maxCapacity = firstNominal;
        return result;
    }

    // True when no fluid flow brings the air to its target: a water or
    // brine coil (rows given) rated with the fluid leaving a millikelvin
    // short of its inlet, the limit of an endless flow, leaves the air
    // short of the target by more than a two-decimal match allows. The
    // value search would otherwise step ever closer to that limit, a flow
    // or an outlet temperature at a time, until the time limit or its step
    // bound ended it unmatched. A limit that cannot be rated decides
    // nothing.
    bool TargetBeyondReach(const CoilInputs& in) const
    {
        if (!IsWaterMode(in.mode) || in.nRows == 0 || options_.inverse == kDesignRun)
            return false;
        constexpr double kShortOfInlet = 1e-3;  // K
        constexpr double kMargin = 0.01;        // K, beyond a two-decimal match and the millikelvin
        CoilInputs limit = in;
        const double d = IsWarmingMode(in.mode) ? 1 : -1;
        limit.fluidFlowRate = 0;
        limit.fluidOutletTemperature = in.fluidInletTemperature - d * kShortOfInlet;
        CalculationOptions options = options_;
        options.makeTexts = false;
        CalculationOutput scratch;
        if (DLLvBase(limit, options, scratch) != COILAB_OK)
            return false;
        return d * (in.airOutletTemperature - scratch.results.airOutletTemperature) > kMargin;
    }

    // Searches the value by decimal digits (three exponents from the one of
    // the start value), keeping the candidate whose air outlet temperature
    // lies closest to the target, until one matches it to two decimals.
    // `unmatched` tells that none did: the call ends with
    // COILAB_NO_SOLUTION at once.
    int SearchValue(CoilInputs& in, double CoilInputs::*searched, bool& unmatched)
    {
        const double target = in.airOutletTemperature;
        double& value = in.*searched;
        double best = value;
        int result = Once(in);
        if (result != COILAB_OK || SameAtTwoDecimals(Results().airOutletTemperature, target))
            return result;
        if (TargetBeyondReach(in)) {
            unmatched = true;
            return COILAB_NO_SOLUTION;
        }
        double bestSide = Results().airOutletTemperature - target;
        double bestError = std::fabs(bestSide);

        const int firstExponent = best >= 1      ? 0
                                  : best < 0.0001 ? -5
                                  : best < 0.001  ? -4
                                  : best < 0.01   ? -3
                                  : best < 0.1    ? -2
                                                  : -1;
        int exponent = firstExponent;
        double direction = 1;
        bool matched = false;
        for (int n = 0; n < kMaxSearchSteps && exponent - firstExponent > -3 && !CalculationTimeIsUp(); ++n) {
            value = direction * std::pow(10.0, exponent) + best;
            // A candidate at or below 0 is skipped; so is one the step
            // cannot move away from the best (it would repeat that run).
            if (value <= 0 || value == best) {
                --exponent;
                direction = 1;
                continue;
            }
            result = Once(in);
            matched = SameAtTwoDecimals(Results().airOutletTemperature, target);
            if (matched || result != COILAB_OK) {
                best = value;
                break;
            }
            const double side = Results().airOutletTemperature - target;
            const bool sameSide = (side > 0 && bestSide > 0) || (side < 0 && bestSide < 0);
            const bool closer = std::fabs(side) <= bestError;
            if (closer) {
                best = value;
                bestSide = side;
                bestError = std::fabs(side);
            }
            if (!sameSide) {
                --exponent;
                direction = 1;
            } else if (!closer) {
                if (direction > 0) {
                    direction = -1;
                } else {
                    --exponent;
                    direction = 1;
                }
            }
        }
        if (!matched) {
            // Cut by the time limit, the search says so rather than that
            // no value exists.
            unmatched = true;
            return CalculationTimeIsUp() ? COILAB_TIMEOUT : COILAB_NO_SOLUTION;
        }
        // The match was the last run: its results are those of the best
        // value.
        value = best;
        return result;
    }

    // One value search per circuit count from 1 up, while the value found
    // comes closer to the requested one; the answer is the best count's.
    // The nested searches run under the deadline of this call. Whether a
    // count's value search matches the target to two decimals depends on
    // where its three decimal exponents happen to fall, so neither its
    // success nor its value follows the count smoothly and no count may be
    // skipped: the counts are calculated ahead on helper threads (each from
    // the results as the search began) and walked in order.
    int SearchCircuits(CoilInputs& in, double CoilInputs::*searched)
    {
        // Inputs that fail every run fail the search at once.
        CoilInputs checked = in;
        RunConditions unused;
        if (const int code = PrepareRun(checked, options_, unused))
            return code;
        const double tubesPerRow = in.height / GetTubeStep(in.geometry);
        const double maxCircuits = std::min(GetMaxCCC(in.nRows, tubesPerRow), kCircuitSearchLimit);
        const double CoilResults::*found = options_.inverse == kFluidOutletSearch ? &CoilResults::fluidOutletTemperature
                                                                                   : &CoilResults::fluidFlowRate;
        // The counts 1, 2, ... below maxCircuits (none when it is not a number).
        int counts = 0;
        while (maxCircuits > counts + 1)
            ++counts;
        struct Count {
            int code = COILAB_NO_SOLUTION;
            CalculationOutput out;
        };
        const CalculationOutput begin = out_;
        OrderedScan<Count> scan(counts, [&](int i, Count& count) {
            if (CalculationTimeIsUp())
                return false;
            count.out = begin;
            count.out.results.maxCapacity = 0;
            CoilInputs nested = in;
            nested.nCircuits = i + 1;
            count.code = Calculation(options_, count.out).Run(nested);
            return true;
        });
        double best = 0;
        double bestDifference = 2147483647.0;
        for (int i = 0; i < counts; ++i) {
            const Count* count = scan.Get(i);
            if (count == nullptr)
                break;
            out_ = count->out;
            if (count->code != COILAB_OK)
                continue;
            const double difference = std::fabs(Results().*found - in.*searched);
            if (difference >= bestDifference)
                break;
            best = i + 1;
            bestDifference = difference;
        }
        scan.StopAfter(-1);
        if (best == 0)
            return COILAB_NO_SOLUTION;
        // The best count's search, as a search of that count alone gives it.
        const Count& chosen = *scan.Get(static_cast<int>(best) - 1);
        out_ = chosen.out;
        return chosen.code;
    }

    const CalculationOptions& options_;
    CalculationOutput& out_;
};

}  // namespace

bool IsCalculationKind(int inverse)
{
    return inverse == kOneRun || inverse == kFluidOutletSearch || inverse == kFluidFlowSearch
           || inverse == kSafetyFactorSearch || inverse == kDesignRun;
}

bool SameAtTwoDecimals(double a, double b)
{
    return RoundToDecimals(a, 2) == RoundToDecimals(b, 2);
}

int DLLvBase(CoilInputs& in, const CalculationOptions& options, CalculationOutput& out)
{
    out.written = true;
    out.warnings = 0;
    CoilResults& r = out.results;
    r.headerText.clear();

    RunConditions run;
    if (const int code = PrepareRun(in, options, run))
        return code;
    KeepRowsAndCircuits keep(in);
    r.airPressure = run.airPressure;

    RatingConditions conditions;
    conditions.airPressure = run.airPressure;
    conditions.referenceAir = run.air;
    conditions.minCapacity = options.minCapacity;
    conditions.maxCapacity = options.maxCapacity;
    conditions.userFluid = options.userFluid;

    if (in.nRows == 0 || options.inverse == kDesignRun) {
        double designSafetyFactor = 0;
        if (const int code = CoilProject(in, conditions, designSafetyFactor, r))
            return code;
        in.nRows = r.nRows;
        in.nCircuits = r.nCircuits;
        // Without a capacity the designed coil is rated at the air outlet
        // target it was designed for.
        conditions.fixedAirOutlet = in.capacity == 0;
    }
    if (const int code = CoilVerify(in, conditions, r))
        return code;

    if (options.makeTexts) {
        if (const int code = MakeTexts(in, out))
            return code;
    }
    if (IsRefrigerantMode(in.mode))
        out.saturationPressure = GetSaturationPressure(in.tEvaporationOrCondensation, in.fluid);
    if (in.airProperties != 0) {
        r.airFlowRate = in.airFlowRate;
        r.airVelocity = in.airFlowRate / (in.length * in.height * 1e-6);
    }
    if (IsRefrigerantMode(in.mode)) {
        const double share = in.mode == 3 ? 0.2 : 0.4;
        if (r.fluidPressureDrop > share * out.saturationPressure * 1000)
            out.warnings |= kHighRefrigerantPressureDrop;
    }
    if (r.nominalCapacity < 0)
        return COILAB_NO_SOLUTION;
    return COILAB_OK;
}

int EndOfCall(int result, CoilResults& results)
{
    if (results.maxCapacity == 0)
        results.maxCapacity = results.nominalCapacity;
    if (results.nominalCapacity > results.maxCapacity)
        return COILAB_NOMINAL_ABOVE_MAX;
    if (result == COILAB_OK && CalculationTimeIsUp())
        return COILAB_TIMEOUT;
    return result;
}

int DLLv9Internal(CoilInputs in, const CalculationOptions& options, CalculationOutput& out)
{
    SetTimeout(kCalculationSlot, options.timeoutMs);
    return Calculation(options, out).Run(in);
}

}  // namespace coilab

#include "rating/CoilVerify.h"

#include "Coilab.h"
#include "correlations/CoilBlock.h"
#include "correlations/PhysicalConstants.h"
#include "rating/RatingSetup.h"

#include <algorithm>
#include <cmath>

namespace coilab {

namespace {

// A capacity bound that the search is moving away from: below the minimum
// while heading back towards the inlet temperature, or above the maximum
// while heading away from it.
int CapacityBound(const RatingConditions& c, double capacity, double inletTemperature, double previous, double next)
{
    const double before = std::fabs(inletTemperature - previous);
    const double after = std::fabs(inletTemperature - next);
    if (c.minCapacity > 0 && c.minCapacity > capacity && before > after)
        return COILAB_BELOW_MIN_CAPACITY;
    if (c.maxCapacity > 0 && capacity > c.maxCapacity && after > before)
        return COILAB_ABOVE_MAX_CAPACITY;
    return COILAB_OK;
}

// The air outlet search of a rating that knows where its answer lies (the
// known-flow search passes the answer of its previous rating): brackets the
// answer by growing steps from the start, then narrows the bracket by
// regula falsi (Illinois), one RateStep per trial, until the test of the
// standard search holds. It gives up (nothing decided) on a refused or
// undefined step or a bracket it cannot find or narrow, and the caller then
// runs the standard search.
struct NearSearch {
    enum class Outcome { Converged, TimeUp, GiveUp } outcome = Outcome::GiveUp;
    double t2 = 0;
    SearchStep last;
};

NearSearch SearchNear(const RatingSetup& setup, const CoilInputs& in, double start, SimulationValues& values,
                      CoilResults& out)
{
    using Outcome = NearSearch::Outcome;
    const double d = SearchDirection(in.mode);
    NearSearch search;
    search.t2 = in.airOutletTemperature;
    // One trial; its residual is positive while the coil can take more duty.
    enum class Trial { Settled, Refused, Residual };
    double residual = 0;
    const auto rate = [&](double t2) {
        if (CalculationTimeIsUp()) {
            search.outcome = Outcome::TimeUp;
            return Trial::Settled;
        }
        search.t2 = t2;
        search.last = RateStep(setup, in, t2, values, out);
        if (!search.last.accepted)
            return Trial::Refused;
        if (search.last.difference <= kSearchTolerance) {
            search.outcome = Outcome::Converged;
            return Trial::Settled;
        }
        residual = search.last.more ? search.last.difference : -search.last.difference;
        return Trial::Residual;
    };
    const auto away = [&](double r) { return r > 0 ? d : -d; };

    // Bracket: residuals of opposite signs at a and b.
    double a = start;
    if (const Trial t = rate(a); t != Trial::Residual)
        return search;
    double fa = residual;
    double step = 0.1;
    double b = a + away(fa) * step;
    if (const Trial t = rate(b); t != Trial::Residual)
        return search;
    double fb = residual;
    for (int i = 0; (fa > 0) == (fb > 0); ++i) {
        if (i == 30)
            return search;
        a = b;
        fa = fb;
        step *= 4;
        b = a + away(fa) * step;
        if (const Trial t = rate(b); t != Trial::Residual)
            return search;
        fb = residual;
    }

    // Narrow: regula falsi, halving the residual kept at an end that stays
    // twice in a row (Illinois), so that both ends move.
    int kept = 0;
    for (int i = 0; i < 100; ++i) {
        double x = (a * fb - b * fa) / (fb - fa);
        if (!(x > std::min(a, b) && x < std::max(a, b)))
            x = (a + b) / 2;
        if (x == a || x == b)
            return search;
        if (const Trial t = rate(x); t != Trial::Residual)
            return search;
        if ((residual > 0) == (fb > 0)) {
            b = x;
            fb = residual;
            if (kept == -1)
                fa /= 2;
            kept = -1;
        } else {
            a = x;
            fa = residual;
            if (kept == 1)
                fb /= 2;
            kept = 1;
        }
    }
    return search;
}

}  // namespace

double FindCorrectionFactor(double tubePitch, double rowPitch, double tubeDiameter, double finThickness,
                            double finPitch, double tubesPerRow, double effectiveRows, double nRows,
                            double length, int finPatternClass)
{
    const auto surface = [&](double rows, double factor) {
        return ExternalSurface(tubePitch, rowPitch * factor, tubeDiameter, finThickness, finPitch, tubesPerRow, rows,
                               length, finPatternClass);
    };
    // Without used tubes no row pitch gives the surface back.
    if (!(effectiveRows > 0))
        return 1;
    const double target = surface(nRows, 1);
    double factor = 1;
    double step = 0.1;
    double difference = std::fabs(target - surface(effectiveRows, 1));
    while (difference > kSearchTolerance && !CalculationTimeIsUp()) {
        const double value = surface(effectiveRows, factor);
        if (target > value) {
            factor += step;
        } else {
            factor -= step;
            step /= 10;
        }
        difference = std::fabs(target - value);
    }
    return factor;
}

int CoilVerify_FlowRateUnknown(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out)
{
    RatingSetup setup;
    if (const int code = PrepareRating(in, conditions, CoilHeightRule::TubePitches, setup, out))
        return code;

    const double d = SearchDirection(in.mode);
    const double t1 = in.airInletTemperature;
    double guess = t1 + 0.1 * d;
    double step = 1;
    double difference = 666;
    double t2 = in.airOutletTemperature;
    SimulationValues values;
    SearchStep last;
    bool cut = false;
    if (conditions.airOutletStart && !conditions.fixedAirOutlet && conditions.minCapacity == 0
        && conditions.maxCapacity == 0) {
        const NearSearch near = SearchNear(setup, in, *conditions.airOutletStart, values, out);
        if (near.outcome != NearSearch::Outcome::GiveUp) {
            t2 = near.t2;
            last = near.last;
            difference = last.difference;
            cut = near.outcome == NearSearch::Outcome::TimeUp;
        }
    }
    while (difference > kSearchTolerance && !cut) {
        if (CalculationTimeIsUp()) {
            cut = true;
            break;
        }
        if (!conditions.fixedAirOutlet)
            t2 = guess;
        last = RateStep(setup, in, t2, values, out);
        if (!last.accepted) {
            // Refused or undefined: back off and take a slightly smaller step.
            difference = 666;
            guess -= d * step;
            step = step / kPi * 3;
        } else {
            difference = last.difference;
            const double previous = guess;
            if (last.more) {
                guess += d * step;
            } else {
                guess -= d * step;
                step /= 10;
            }
            if (const int bound = CapacityBound(conditions, out.nominalCapacity, t1, previous, guess))
                return bound;
        }
        if (OutOfStep(guess, step) || conditions.fixedAirOutlet)
            break;
    }

    WriteRatingResults(setup, in, t2, values, out);
    if (cut)
        return COILAB_TIMEOUT;
    if (last.status != COILAB_OK)
        return last.status;
    // A search that ran out of step without meeting its target (a capacity
    // the coil cannot reach) has no result.
    if (!last.accepted || (!conditions.fixedAirOutlet && !(difference <= kSearchTolerance)))
        return COILAB_NO_SOLUTION;
    return COILAB_OK;
}

int CoilVerify_FlowRateKnown(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out)
{
    if (!(in.fluidFlowRate > 0))
        return COILAB_BAD_FLUID_FLOW_RATE;
    const double d = SearchDirection(in.mode);
    const double target = in.fluidFlowRate;
    CoilInputs trial = in;
    RatingConditions inner = conditions;
    inner.minCapacity = 0;
    inner.maxCapacity = 0;
    int result = COILAB_OK;
    double difference = 666;
    // One rating with the fluid leaving at `outlet`; true while the flow is
    // above the given one: the outlet must then move further from the
    // inlet, as a larger fluid temperature change lowers the flow.
    const auto rate = [&](double outlet) {
        trial.fluidOutletTemperature = outlet;
        result = CoilVerify_FlowRateUnknown(trial, inner, out);
        // The next rating's air outlet lies close to this one's.
        if (result == COILAB_OK)
            inner.airOutletStart = out.airOutletTemperature;
        else
            inner.airOutletStart.reset();
        difference = std::fabs(out.fluidFlowRate - target);
        return out.fluidFlowRate > target && result == COILAB_OK;
    };

    double guess = in.fluidInletTemperature - 0.2 * d;
    double step = 1;
    // A rating made ahead of the loop, at `guess`: whether it went further.
    std::optional<bool> rated;
    if (conditions.minCapacity == 0 && conditions.maxCapacity == 0 && !OutOfStep(guess, step)) {
        // The search begins by walking the outlet away from the inlet in
        // steps of 1 K while the flow stays above the given one, one rating
        // a step. The flow falls at every step, so the step that ends the
        // walk is found by bisection, and the search goes on from there as
        // it would after the walk.
        if (CalculationTimeIsUp())
            return COILAB_TIMEOUT;
        const double start = guess;
        const auto at = [&](int k) { return start - d * k; };
        bool further = rate(start);
        int end = 0;
        if (further && difference > kSearchTolerance) {
            constexpr int kLongestWalk = 1 << 14;
            // At a constant duty the flow falls as 1 / (fluid temperature
            // change); the duty falls too, so the walk ends by this step.
            const double bound = std::ceil(0.2 * (out.fluidFlowRate / target - 1));
            int low = 0;
            double lowDifference = difference;
            int high = static_cast<int>(std::clamp(bound, 1.0, static_cast<double>(kLongestWalk)));
            int last = 0;
            for (;;) {
                further = rate(at(high));
                last = high;
                if (!further)
                    break;
                low = high;
                lowDifference = difference;
                if (high == kLongestWalk)
                    break;
                high = std::min(2 * high, kLongestWalk);
            }
            end = high;
            if (!further) {
                while (high - low > 1) {
                    const int middle = low + (high - low) / 2;
                    further = rate(at(middle));
                    last = middle;
                    if (further) {
                        low = middle;
                        lowDifference = difference;
                    } else {
                        high = middle;
                    }
                }
                // The walk stops at the last step above the flow when that
                // one already meets it, else at the first step below.
                end = lowDifference <= kSearchTolerance ? low : high;
            }
            if (last != end)
                further = rate(at(end));
        }
        guess = at(end);
        rated = further;
    }

    while (rated || difference > kSearchTolerance) {
        bool further;
        if (rated) {
            further = *rated;
            rated.reset();
        } else {
            if (CalculationTimeIsUp())
                return result == COILAB_OK ? COILAB_TIMEOUT : result;
            further = rate(guess);
        }
        const double previous = guess;
        if (further) {
            guess -= d * step;
        } else {
            guess += d * step;
            step /= 10;
        }
        if (const int bound = CapacityBound(conditions, out.nominalCapacity, in.airInletTemperature, previous, guess))
            return bound;
        if (OutOfStep(guess, step))
            break;
    }
    // Out of step with the flow still unmatched: no result.
    if (result == COILAB_OK && !(difference <= kSearchTolerance))
        return COILAB_NO_SOLUTION;
    return result;
}

bool UsesKnownFluidFlow(const CoilInputs& in)
{
    return in.fluidFlowRate != 0 && (in.mode == 1 || in.mode == 2);
}

int CoilVerify(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out)
{
    return UsesKnownFluidFlow(in) ? CoilVerify_FlowRateKnown(in, conditions, out)
                                  : CoilVerify_FlowRateUnknown(in, conditions, out);
}

}  // namespace coilab

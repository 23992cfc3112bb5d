#include "rating/CoilVerify.h"

#include "Coilab.h"
#include "correlations/CoilBlock.h"
#include "correlations/PhysicalConstants.h"
#include "rating/RatingSetup.h"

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
    while (difference > kSearchTolerance) {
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
    CoilInputs trial = in;
    RatingConditions inner = conditions;
    inner.minCapacity = 0;
    inner.maxCapacity = 0;
    double guess = in.fluidInletTemperature - 0.2 * d;
    double step = 1;
    double difference = 666;
    int result = COILAB_OK;
    while (difference > kSearchTolerance) {
        if (CalculationTimeIsUp())
            return result == COILAB_OK ? COILAB_TIMEOUT : result;
        trial.fluidOutletTemperature = guess;
        result = CoilVerify_FlowRateUnknown(trial, inner, out);
        difference = std::fabs(out.fluidFlowRate - in.fluidFlowRate);
        const double previous = guess;
        if (out.fluidFlowRate > in.fluidFlowRate && result == COILAB_OK) {
            guess -= d * step;  // a larger fluid temperature change lowers the flow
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

// The later rating variants: larger first steps that shrink alternately by
// 5 and by 2, a guard that keeps the guess on its side of the inlet
// temperature, and a heat-balance prediction of the fluid outlet
// temperature between the simulations of the known-flow search.
#include "Coilab.h"
#include "rating/CoilVerify.h"
#include "rating/RatingSetup.h"

#include <cmath>

namespace coilab {

namespace {

// The step of a later search. Refining divides the step by 5 or by 2 in
// turn; after a refinement the step may move 1 time (after a division by 2)
// or 4 times (after a division by 5) in one direction before it is refined
// again. Starting from 5 with a division by 5 the steps are 5, 1, 0.5,
// 0.1, 0.05, ...
struct StepSchedule {
    double step = 1;
    bool divideByFive = false;
    int moveLimit = -1;  // -1: no limit yet
    int moves = 0;

    void Refine()
    {
        step /= divideByFive ? 5 : 2;
        divideByFive = !divideByFive;
        moveLimit = divideByFive ? 1 : 4;
        moves = 0;
    }

    void CountMove()
    {
        if (moveLimit != -1)
            ++moves;
    }

    // Moves x by one step in the direction sign (+1: further from the inlet
    // temperature when d is the search direction). A reversal goes back to
    // the last point on the side the search came from and steps forward by
    // the refined step from there; lastSign keeps that side.
    void Advance(double& x, int sign, double d, int& lastSign)
    {
        if (lastSign != 0 && lastSign != sign) {
            x += sign * d * step;
            Refine();
            x -= sign * d * step;
            lastSign = -sign;
            return;
        }
        if (moves > 0 && moves == moveLimit)
            Refine();
        x += sign * d * step;
        lastSign = sign;
    }
};

}  // namespace

int NewCoilVerify_FlowRateUnknown(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out)
{
    RatingSetup setup;
    if (const int code = PrepareRating(in, conditions, CoilHeightRule::AsGiven, setup, out))
        return code;

    const double d = SearchDirection(in.mode);
    const double t1 = in.airInletTemperature;
    double guess = t1 + 5 * d;
    StepSchedule schedule{5, true};
    int lastSign = 1;
    AirOutletSearch search{.t2 = in.airOutletTemperature};
    SimulationValues values;
    for (int n = 0; n < kMaxSearchSteps && search.difference > kSearchTolerance
                    && RateAirOutletTrial(setup, in, conditions.fixedAirOutlet, guess, search, values, out);
         ++n) {
        if (!search.last.accepted) {
            guess -= lastSign * d * schedule.step;
            schedule.Refine();
            guess += lastSign * d * schedule.step;
        } else {
            schedule.CountMove();
            const double saved = guess;
            schedule.Advance(guess, search.last.more ? 1 : -1, d, lastSign);
            if (!OutOfStep(guess, schedule.step) && !conditions.fixedAirOutlet && d * t1 >= d * guess) {
                // The guess reached the inlet temperature: take it back.
                guess = saved;
                schedule.Refine();
            }
        }
        if (OutOfStep(guess, schedule.step) || conditions.fixedAirOutlet)
            break;
    }
    return FinishAirOutletSearch(setup, in, conditions.fixedAirOutlet, search, values, COILAB_NO_SOLUTION, out);
}

int NewCoilVerify_FlowRateKnown(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out)
{
    if (!(in.fluidFlowRate > 0))
        return COILAB_BAD_FLUID_FLOW_RATE;
    const double d = SearchDirection(in.mode);
    const double tin = in.fluidInletTemperature;
    const double target = in.fluidFlowRate;
    const auto properties = [&](double outlet) {
        return GetFluidProperties(in.fluid, in.fluidSpecification, (tin + outlet) / 2, conditions.userFluid);
    };
    const auto signOf = [&](double flow) { return flow > target ? -1 : 1; };

    // A search that ends without matching the fluid flow says so: the time
    // limit gives the time-out code, running out of steps the no-solution
    // code. Returning the last rating's 0 instead would hand the caller a
    // result for another fluid flow than the one it asked for, as if it
    // were the answer.
    CoilInputs trial = in;
    double outlet = tin - d;
    StepSchedule schedule;
    int lastSign = 0;
    double previousStart = -666;
    for (int iteration = 1;; ++iteration) {
        if (iteration > kMaxSearchSteps)
            return COILAB_NO_SOLUTION;  // out of steps, flow unmatched
        // Rate at the start value of this iteration.
        const double start = outlet;
        trial.fluidOutletTemperature = start;
        const int result = NewCoilVerify_FlowRateUnknown(trial, conditions, out);
        if (result != COILAB_OK)
            return result;
        const double difference = std::fabs(out.fluidFlowRate - target);
        if (difference <= kSearchTolerance)
            return COILAB_OK;
        if (CalculationTimeIsUp())
            return COILAB_TIMEOUT;

        const double previous = outlet;
        if (iteration < 100) {
            // Predict the outlet temperature from the heat balance of the
            // rating just made, holding its duty.
            const FluidProperties atStart = properties(start);
            const double startFlow = out.fluidFlowRate;
            lastSign = signOf(out.fluidFlowRate);
            schedule = StepSchedule{};
            schedule.moves = -1;
            double predicted = difference;
            for (int n = 0; n < kMaxSearchSteps; ++n) {
                if ((predicted <= kSearchTolerance || CalculationTimeIsUp()) && outlet != previousStart
                    && outlet != start)
                    break;
                schedule.CountMove();
                const double saved = outlet;
                schedule.Advance(outlet, signOf(out.fluidFlowRate), d, lastSign);
                if (OutOfStep(outlet, schedule.step))
                    break;
                if (d * outlet >= d * tin) {
                    outlet = saved;
                    schedule.Refine();
                } else {
                    const FluidProperties p = properties(outlet);
                    out.fluidFlowRate = (tin - start) * atStart.density * atStart.specificHeat * startFlow
                                        / ((tin - outlet) * p.density * p.specificHeat);
                    predicted = std::fabs(out.fluidFlowRate - target);
                }
            }
            // A large jump ends the predictions: step from here on.
            if (iteration > 1 && std::fabs(outlet - previous) > 5)
                iteration = 99;
            previousStart = start;
        } else {
            schedule.CountMove();
            const int sign = signOf(out.fluidFlowRate);
            const double saved = outlet;
            if (iteration == 100) {
                schedule = StepSchedule{5, true};
                outlet += sign * d * 5;
                lastSign = sign;
            } else {
                schedule.Advance(outlet, sign, d, lastSign);
            }
            if (OutOfStep(outlet, schedule.step))
                return COILAB_NO_SOLUTION;  // out of step, flow unmatched
            if (d * outlet >= d * tin) {
                outlet = saved;
                schedule.Refine();
            }
        }
    }
}

int NewCoilVerify(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out)
{
    return UsesKnownFluidFlow(in) ? NewCoilVerify_FlowRateKnown(in, conditions, out)
                                  : NewCoilVerify_FlowRateUnknown(in, conditions, out);
}

}  // namespace coilab

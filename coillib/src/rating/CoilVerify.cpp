#include "rating/CoilVerify.h"

#include "Coilab.h"
#include "correlations/CoilBlock.h"
#include "correlations/PhysicalConstants.h"
#include "rating/RatingSetup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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

// One trial of a root search. The residual is positive before the root
// (seen from where the search comes from) and negative beyond it; a trial
// without a value may still say on which side it lies.
struct RootTrial {
    enum class Kind { Met, Residual, Before, Beyond, Stop } kind = Kind::Stop;
    double residual = 0;

    static RootTrial Met() { return {Kind::Met, 0}; }
    static RootTrial Value(double r) { return {Kind::Residual, r}; }
    static RootTrial Before() { return {Kind::Before, 0}; }
    static RootTrial Beyond() { return {Kind::Beyond, 0}; }
    static RootTrial Stop() { return {Kind::Stop, 0}; }
};

// Brackets a root by growing steps from `start` (0.1, 0.4, 1.6, ...;
// direction d leads away from where the residual is positive), then
// narrows the bracket by regula falsi, scaling the residual kept at an end
// that stays twice in a row (Anderson and Bjoerck), so that both ends move;
// a bracket with an end without a value, or after a trial that did not
// halve the residual it replaced, is split in the middle. Ends at the first trial that
// meets its target (true) or stops, or when the bracket cannot be found or
// narrowed (false).
template <class Rate>
bool FindRoot(double start, double d, Rate&& rate)
{
    // Residuals this far from the target at both ends of a bracket a
    // billionth wide say that the root is not a smooth one (below).
    constexpr double kFarFromRoot = 1e4 * kSearchTolerance;
    using Kind = RootTrial::Kind;
    bool met = false;
    // Rates x into f (infinite for a side without a value); false when the
    // search ends there.
    const auto value = [&](double x, double& f) {
        const RootTrial t = rate(x);
        met = t.kind == Kind::Met;
        if (t.kind == Kind::Met || t.kind == Kind::Stop)
            return false;
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        f = t.kind == Kind::Residual ? t.residual : t.kind == Kind::Before ? kInfinity : -kInfinity;
        return true;
    };
    const auto away = [&](double f) { return f > 0 ? d : -d; };

    // Bracket: residuals of opposite signs at a and b.
    double a = start;
    double fa = 0;
    if (!value(a, fa))
        return met;
    double step = 0.1;
    double b = a + away(fa) * step;
    double fb = 0;
    if (!value(b, fb))
        return met;
    for (int i = 0; (fa > 0) == (fb > 0); ++i) {
        if (i == 30)
            return false;
        a = b;
        fa = fb;
        step *= 4;
        b = a + away(fa) * step;
        if (!value(b, fb))
            return met;
    }

    // Narrow.
    int kept = 0;
    // The residuals as rated (fa and fb are scaled), and whether the last
    // trial failed to halve the residual of the end it replaced.
    double ra = fa;
    double rb = fb;
    bool slow = false;
    for (int i = 0; i < 100; ++i) {
        // A root still not met within a bracket narrowed to a billionth of
        // its value, with residuals each side still far from the target,
        // lies where the residual falls past the target far more steeply
        // than its tolerance allows for (a balance point between
        // neighbouring air outlets, or nearly so): the last digits take a
        // dozen more trials to say so, and the walk then narrows it down
        // from the sign change found (WalkAirOutlet).
        const double width = std::fabs(b - a) / std::max(1.0, std::fabs(a));
        if (width <= 1e-12 || (width <= 1e-9 && std::min(std::fabs(ra), std::fabs(rb)) > kFarFromRoot))
            return false;
        double x = (a * fb - b * fa) / (fb - fa);
        if (slow || !(std::isfinite(fa) && std::isfinite(fb) && x > std::min(a, b) && x < std::max(a, b)))
            x = (a + b) / 2;
        if (x == a || x == b)
            return false;
        double fx = 0;
        if (!value(x, fx))
            return met;
        // The residual kept at the other end is scaled by how little the
        // moving end's residual fell (Anderson and Bjoerck), so that the
        // trials are not drawn to a flat end one small move at a time; a
        // trial that does not halve the residual it replaces is followed by
        // the middle of the bracket, as a residual that jumps (a balance
        // that falls between neighbouring air outlets) stays flat on both
        // sides however close the trials come.
        const auto scale = [](double moved, double before) {
            const double m = 1 - moved / before;
            return m > 0 ? m : 0.5;
        };
        if ((fx > 0) == (fb > 0)) {
            slow = std::fabs(fx) > std::fabs(rb) / 2;
            if (kept == -1 && std::isfinite(fb))
                fa *= scale(fx, fb);
            b = x;
            fb = fx;
            rb = fx;
            kept = -1;
        } else {
            slow = std::fabs(fx) > std::fabs(ra) / 2;
            if (kept == 1 && std::isfinite(fa))
                fb *= scale(fx, fa);
            a = x;
            fa = fx;
            ra = fx;
            kept = 1;
        }
    }
    return false;
}

// The index of the first guess of a run (origin, origin + move, ...) at
// which the line through (x1, y1) and (x2, y2) has fallen to `level`: where
// the run ends by the secant of two trials. None for a flat line or a guess
// a million moves away.
std::optional<double> SecantRunEnd(double x1, double y1, double x2, double y2, double level, double origin,
                                   double move)
{
    if (y1 == y2)
        return std::nullopt;
    const double x = x1 + (level - y1) * (x2 - x1) / (y2 - y1);
    const double j = std::ceil((x - origin) / move);
    if (!(std::fabs(j) < 1e6))
        return std::nullopt;
    return j;
}

// The same index for a value that is a line in the logarithm of the
// distance to `limit` rather than in x itself: the flow of a fluid outlet
// approaching the air inlet temperature, which falls by nearly the same
// amount for every tenfold approach. None when a trial lies at or beyond
// the limit.
std::optional<double> LogSecantRunEnd(double limit, double x1, double y1, double x2, double y2, double level,
                                      double origin, double move)
{
    const double side = limit - x1;
    if (!(side * (limit - x2) > 0))
        return std::nullopt;
    const double u1 = std::log(std::fabs(side));
    const double u2 = std::log(std::fabs(limit - x2));
    if (y1 == y2 || u1 == u2)
        return std::nullopt;
    const double u = u1 + (level - y1) * (u2 - u1) / (y2 - y1);
    const double x = limit - std::copysign(std::exp(std::min(u, 700.0)), side);
    const double j = std::ceil((x - origin) / move);
    if (!(std::fabs(j) < 1e6))
        return std::nullopt;
    return j;
}

// The air outlet search of a rating that knows where its answer lies (the
// known-flow search passes the answer of its previous rating): finds the
// root next to the start, one RateStep per trial, until the test of the
// standard search holds. It gives up (nothing decided) on a refused or
// undefined step or a bracket it cannot find or narrow, and the caller then
// runs the standard search.
struct NearSearch {
    enum class Outcome { Converged, TimeUp, GiveUp } outcome = Outcome::GiveUp;
    double t2 = 0;
    SearchStep last;
    // The last trials found able and unable to take more duty: where the
    // difference changed its sign, if it did.
    std::optional<double> more;
    std::optional<double> less;
    // Between the two, narrowed as far as the search went, once it gave up
    // with its tolerance not met.
    std::optional<double> SignChange() const
    {
        if (outcome != Outcome::GiveUp || !more || !less)
            return std::nullopt;
        return (*more + *less) / 2;
    }
};

NearSearch SearchNear(const RatingSetup& setup, const CoilInputs& in, double start, SimulationValues& values,
                      CoilResults& out)
{
    NearSearch search;
    search.t2 = in.airOutletTemperature;
    const double d = SearchDirection(in.mode);
    const bool met = FindRoot(start, d, [&](double t2) {
        if (CalculationTimeIsUp()) {
            search.outcome = NearSearch::Outcome::TimeUp;
            return RootTrial::Stop();
        }
        // No duty at or before the air inlet temperature: the coil can take
        // more there (a growing first step from a start close to the inlet
        // reaches it).
        if (d * (t2 - in.airInletTemperature) <= 0)
            return RootTrial::Before();
        search.t2 = t2;
        search.last = RateStep(setup, in, t2, values, out);
        if (!search.last.accepted)
            return RootTrial::Stop();
        if (search.last.difference <= kSearchTolerance)
            return RootTrial::Met();
        (search.last.more ? search.more : search.less) = t2;
        return RootTrial::Value(search.last.more ? search.last.difference : -search.last.difference);
    });
    if (met)
        search.outcome = NearSearch::Outcome::Converged;
    return search;
}


// The standard air outlet search without capacity bounds and with the air
// outlet free: the walk of UnknownFlowRating (from `guess` in steps of
// `step` while the coil can take more duty, back one step and a tenth of
// it after an overshoot, a smaller step after a refused or undefined
// trial), with the same trials deciding it. A run of trials at one step
// that all find the coil able to take more duty ends at the first trial
// that does not (or meets the tolerance, or is refused): the walk rated
// every guess of the run up to that one, this search rates a few guesses
// of it, doubling the distance from the start, then halves the bracket
// found, and rates the trial that ends the run last, so that the results
// are those of the walk. After the first overshoot, where the secant through
// the trials each side of the tolerance puts the end of a run, the guess
// before it is rated first, then that end: a smooth balance is then settled
// with two trials a run (the first run, from the air inlet, may pass a
// balance point the walk stops at, and is searched as before). The guesses
// are those of the walk, each one step beyond the one before as the walk
// adds them up. After an overshoot the walk rates its last guess of more
// duty again before the next run: that trial is known and is not repeated. Where the search from a
// known start gave up at a sign change of the difference (`signChange`), the end of a run that has
// it between its last trials each side is put at the first guess beyond it instead of by the
// secant: the difference jumps there, and the secant of the trials each side says nothing of
// where. Returns whether the search ended as UnknownFlowRating's on a balance it cannot resolve.
bool WalkAirOutlet(const RatingSetup& setup, const CoilInputs& in, double guess, double step,
                   std::optional<double> signChange, AirOutletSearch& search, SimulationValues& values,
                   CoilResults& out)
{
    const double d = SearchDirection(in.mode);
    bool overshot = false;
    // The last guess of a run that went on, and whether the next run starts
    // there (its first trial is then known to go on).
    double lastOn = 0;
    bool startKnown = false;
    std::vector<double> guesses;
    int n = 0;
    const auto goesOn = [&] { return search.last.accepted && search.last.more && search.difference > kSearchTolerance; };
    // Recent defined trials (air outlet, signed difference: positive where
    // the coil can take more duty): the last two that went on, the last
    // other one.
    struct Trial {
        double t2 = 0;
        double residual = 0;
        bool valid = false;
    };
    Trial onTrial;
    Trial earlierOnTrial;
    Trial offTrial;
    while (n < kMaxSearchSteps && search.difference > kSearchTolerance) {
        // The guesses of the run: each one step beyond the one before, up
        // to one the step can no longer move (the walk stops there).
        guesses.assign(1, guess);
        enum class End { Open, Stuck, OutOfStep } end = End::Open;
        const auto guessAt = [&](std::size_t j) {
            while (guesses.size() <= j && end == End::Open) {
                const double previous = guesses.back();
                const double next = previous + d * step;
                if (next == previous)
                    end = End::Stuck;
                else if (OutOfStep(next, step))
                    end = End::OutOfStep;
                else if (n + static_cast<int>(guesses.size()) >= kMaxSearchSteps)
                    end = End::Stuck;
                else
                    guesses.push_back(next);
            }
            return std::min(j, guesses.size() - 1);
        };
        // Rates guess j; false once the time limit has cut the search.
        std::size_t rated = 0;
        bool anyRated = false;
        const auto rate = [&](std::size_t j) {
            rated = j;
            anyRated = true;
            const bool on = RateAirOutletTrial(setup, in, false, guesses[j], search, values, out);
            if (on && search.last.accepted && std::isfinite(search.last.difference)) {
                const Trial t{guesses[j], search.last.more ? search.last.difference : -search.last.difference, true};
                if (goesOn()) {
                    earlierOnTrial = onTrial;
                    onTrial = t;
                } else {
                    offTrial = t;
                }
            }
            return on;
        };
        // The first guess of the run the secant puts at or below the
        // tolerance, if it lies beyond lo.
        int predictions = 0;
        const auto predicted = [&](std::size_t lo) -> std::optional<std::size_t> {
            const Trial& a = onTrial;
            const Trial& b = offTrial.valid ? offTrial : earlierOnTrial;
            if (!overshot || predictions == 3 || !a.valid || !b.valid)
                return std::nullopt;
            std::optional<double> j;
            const bool between =
                signChange && d * (*signChange - a.t2) > 0 && (!offTrial.valid || d * (offTrial.t2 - *signChange) > 0);
            if (between) {
                // The sign change the search from the known start saw lies
                // between the last trials each side: the run ends at the
                // first guess beyond it.
                j = std::ceil((*signChange - guesses.front()) / (d * step));
                if (!(std::fabs(*j) < 1e6))
                    j.reset();
            } else {
                j = SecantRunEnd(a.t2, a.residual, b.t2, b.residual, kSearchTolerance, guesses.front(), d * step);
            }
            if (!(j && *j > static_cast<double>(lo)))
                return std::nullopt;
            ++predictions;
            const auto e = static_cast<std::size_t>(*j);
            return e - 1 > lo ? e - 1 : e;
        };
        // lo: the last guess known to go on; hi: the first known not to.
        std::size_t lo = 0;
        std::optional<std::size_t> hi;
        if (startKnown && guess == lastOn) {
            lo = 0;
        } else {
            if (!rate(0))
                return false;
            if (!goesOn())
                hi = 0;
        }
        startKnown = false;
        for (std::size_t distance = 1; !hi;) {
            std::size_t j = 0;
            if (const std::optional<std::size_t> e = predicted(lo); e && guessAt(*e) == *e) {
                j = *e;
            } else {
                j = guessAt(lo + distance);
                distance *= 2;
            }
            if (j == lo)
                break;  // the run ends at lo, stuck or out of step
            if (!rate(j))
                return false;
            if (!goesOn())
                hi = j;
            else
                lo = j;
        }
        if (hi) {
            while (*hi - lo > 1) {
                const std::optional<std::size_t> e = predicted(lo);
                const std::size_t middle = e ? std::min(*e, *hi - 1) : lo + (*hi - lo) / 2;
                if (!rate(middle))
                    return false;
                if (goesOn())
                    lo = middle;
                else
                    hi = middle;
            }
        }
        // The trial that ends the run is the last one rated.
        const std::size_t last = hi ? *hi : lo;
        if ((!anyRated || rated != last) && !rate(last))
            return false;
        n += static_cast<int>(last) + 1;
        if (!hi) {
            // Every trial went on and the next guess is where the walk stops.
            return end == End::OutOfStep && overshot;
        }
        if (!search.last.accepted) {
            // Refused or undefined: back off and take a slightly smaller step.
            guess = guesses[last] - d * step;
            step = step / kPi * 3;
        } else if (search.last.more) {
            // The tolerance is met.
            return false;
        } else {
            guess = guesses[last] - d * step;
            step /= 10;
            overshot = true;
            if (last > 0) {
                lastOn = guesses[last - 1];
                startKnown = true;
            }
        }
        if (OutOfStep(guess, step))
            return overshot && search.last.accepted && search.difference > kSearchTolerance && !search.cut;
    }
    return false;
}
}  // namespace

std::optional<double> FindCorrectionFactor(double tubePitch, double rowPitch, double tubeDiameter,
                                           double finThickness, double finPitch, double tubesPerRow,
                                           double effectiveRows, double nRows, double length, int finPatternClass)
{
    const auto surface = [&](double rows, double factor) {
        return ExternalSurface(tubePitch, rowPitch * factor, tubeDiameter, finThickness, finPitch, tubesPerRow, rows,
                               length, finPatternClass);
    };
    // Without used tubes no row pitch gives the surface back.
    if (!(effectiveRows > 0))
        return 1.0;
    const double target = surface(nRows, 1);
    double factor = 1;
    double step = 0.1;
    double difference = std::fabs(target - surface(effectiveRows, 1));
    for (int i = 0; difference > kSearchTolerance && !CalculationTimeIsUp(); ++i) {
        // The walk only ever shrinks its step when it overshoots: a factor
        // below 1 - 0.111..., a surface too large for the tolerance to be
        // reached in double precision, or a factor beyond a thousand would
        // walk on for ever (or for hours) without meeting the target.
        if (i == kMaxCorrectionSteps || OutOfStep(factor, step) || !std::isfinite(difference))
            return std::nullopt;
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

int CoilVerify_FlowRateUnknown(const CoilInputs& in, const RatingConditions& given, CoilResults& out)
{
    return UnknownFlowRating(in, given, out, nullptr);
}

int UnknownFlowRating(const CoilInputs& in, const RatingConditions& given, CoilResults& out, bool* unresolvedBalance)
{
    if (unresolvedBalance != nullptr)
        *unresolvedBalance = false;
    // This rating always computes the air pressure drop and the weight: only
    // the later variants read reservedFlag.
    RatingConditions conditions = given;
    conditions.reservedFlag = 0;
    RatingSetup setup;
    if (const int code = PrepareRating(in, conditions, CoilHeightRule::TubePitches, setup, out))
        return code;

    const double d = SearchDirection(in.mode);
    const double t1 = in.airInletTemperature;
    double guess = t1 + 0.1 * d;
    double step = 1;
    AirOutletSearch search{.t2 = in.airOutletTemperature};
    SimulationValues values;
    // A trial of the standard search found the coil unable to take more duty.
    bool overshot = false;
    // Where the search from the known start saw the difference change its
    // sign without meeting the tolerance: a balance too steep to resolve,
    // which the walk then most likely narrows down to as well.
    std::optional<double> signChange;
    if (conditions.airOutletStart && !conditions.fixedAirOutlet && conditions.minCapacity == 0
        && conditions.maxCapacity == 0) {
        const NearSearch near = SearchNear(setup, in, *conditions.airOutletStart, values, out);
        signChange = near.SignChange();
        if (near.outcome != NearSearch::Outcome::GiveUp) {
            search.t2 = near.t2;
            search.last = near.last;
            search.difference = near.last.difference;
            search.cut = near.outcome == NearSearch::Outcome::TimeUp;
        }
    }
    if (!conditions.fixedAirOutlet && conditions.minCapacity == 0 && conditions.maxCapacity == 0) {
        const bool unresolved = WalkAirOutlet(setup, in, guess, step, signChange, search, values, out);
        if (unresolvedBalance != nullptr)
            *unresolvedBalance = unresolved;
        return FinishAirOutletSearch(setup, in, false, search, values, COILAB_STEP_REFUSED, out);
    }
    for (int n = 0; n < kMaxSearchSteps && search.difference > kSearchTolerance
                    && RateAirOutletTrial(setup, in, conditions.fixedAirOutlet, guess, search, values, out);
         ++n) {
        // A step that no longer moves the guess the way the coil wants more
        // duty: the search would rate the same air outlet again and again,
        // with the same answer, until its step bound or the time limit. A
        // step below half the guess's last digit can still move it towards
        // zero, where the digits are finer below a power of two, but not
        // away from it, so OutOfStep does not see it (an air outlet walking
        // to a fluid inlet of -16 °C with a step of 1.7e-15).
        bool stuck = false;
        if (!search.last.accepted) {
            // Refused or undefined: back off and take a slightly smaller step.
            guess -= d * step;
            step = step / kPi * 3;
        } else {
            const double previous = guess;
            if (search.last.more) {
                guess += d * step;
                stuck = guess == previous;
            } else {
                guess -= d * step;
                step /= 10;
                overshot = true;
            }
            if (const int bound = CapacityBound(conditions, out.nominalCapacity, t1, previous, guess)) {
                WriteDeferredResults(values, out);
                return bound;
            }
        }
        if (conditions.fixedAirOutlet || stuck)
            break;
        if (OutOfStep(guess, step)) {
            // Narrowed to a step that can no longer move the air outlet, its
            // last trial defined, after overshooting the balance: the surface
            // balance changes sign between air outlets a few rounding units
            // apart and meets its tolerance at none. Its results are those
            // of the balance point to within that rounding.
            if (unresolvedBalance != nullptr)
                *unresolvedBalance =
                    overshot && search.last.accepted && search.difference > kSearchTolerance && !search.cut;
            break;
        }
    }
    return FinishAirOutletSearch(setup, in, conditions.fixedAirOutlet, search, values, COILAB_STEP_REFUSED, out);
}

namespace {

// The conditions of the unknown-flow ratings a known-flow search makes: no
// capacity bounds (the search tests them itself), no start of the air
// outlet search, and no reservedFlag (read by the later variants only).
RatingConditions InnerConditions(const RatingConditions& conditions)
{
    RatingConditions inner = conditions;
    inner.minCapacity = 0;
    inner.maxCapacity = 0;
    inner.airOutletStart.reset();
    inner.reservedFlag = 0;
    return inner;
}

// What a search of the fluid outlet temperature ended with.
struct OutletSearch {
    int code = COILAB_OK;
    // Ratings that succeeded gave flows both above and below the given one:
    // a search that still did not meet the flow met a jump of the flow.
    bool straddled = false;
    // The last rating that succeeded.
    double airOutlet = 0;
    double fluidOutlet = 0;
};

// How far off a temperature `x` a guess may lie that the search meant to
// put on it with moves of `move`: the rounding of some hundred moves, never
// more than a millionth of a move (the air inlet need not lie on the grid of
// the moves, and a guess off it by a fraction of a move is a true one).
double RoundingMargin(double x, double move)
{
    const double ulp = std::nextafter(std::fabs(x), std::numeric_limits<double>::infinity()) - std::fabs(x);
    return std::min(256 * ulp, 1e-6 * move);
}

// How closely a known-flow search meets the given flow: within the search
// tolerance, and within a hundredth of flows below 0.1 l/s, which that
// tolerance (1e-6 m3/s) would let it miss by a tenth at 10 ml/s and by all
// of itself at 1 ml/s.
double FlowTolerance(double flow)
{
    return std::min(kSearchTolerance, 0.01 * flow);
}

// The search of the fluid outlet temperature by repeated unknown-flow
// ratings. With `startNear` each rating starts its air outlet search from
// the answer of the one before, which is fast but may follow another root
// of the surface balance than a search from the air inlet; without it every
// rating searches from the air inlet.
OutletSearch SearchFluidOutlet(const CoilInputs& in, const RatingConditions& conditions, bool startNear,
                               CoilResults& out)
{
    const double d = SearchDirection(in.mode);
    const double target = in.fluidFlowRate;
    const double tolerance = FlowTolerance(target);
    CoilInputs trial = in;
    RatingConditions inner = InnerConditions(conditions);
    OutletSearch search;
    bool above = false;
    bool below = false;
    int& result = search.code;
    double difference = 666;
    // The last guess was refused unrated: it has no capacity to test (rated,
    // it failed with a negative duty, which stopped at no bound).
    bool refused = false;
    // The last rating failed only because its surface balance fell between
    // air outlets its search can no longer tell apart.
    bool unresolved = false;
    // Recent successful ratings (fluid outlet, flow): the last two whose flow
    // was above the given one beyond the tolerance, and the last other one.
    struct Rated {
        double outlet = 0;
        double flow = 0;
        bool valid = false;
        double airOutlet = 0;
    };
    Rated lastOn;
    Rated earlierOn;
    Rated lastOff;
    // A guess known to go on that the search did not rate again (below).
    std::optional<double> skipped;
    // One rating with the fluid leaving at `outlet`; true while the flow is
    // above the given one: the outlet must then move further from the
    // inlet, as a larger fluid temperature change lowers the flow.
    //
    // The fluid cannot leave at or beyond the air inlet temperature (the
    // limit of a vanishing flow), nor within `margin` of it, where only the
    // rounding of the moves keeps a guess off it: such a guess is refused
    // unrated, as a failed rating would count it (no result, flow not above
    // the given one). Rated, it failed after a full air outlet search of
    // several milliseconds, and tiny flows, whose outlets lie close to the
    // air inlet, met it at every step of their search. The results and the
    // start of the next air outlet search stay those of the last rating.
    const auto rate = [&](double outlet, double margin) {
        refused = d * (in.airInletTemperature - outlet) >= -margin;
        unresolved = false;
        if (refused) {
            result = COILAB_NO_SOLUTION;
            difference = std::numeric_limits<double>::infinity();
            return false;
        }
        trial.fluidOutletTemperature = outlet;
        result = UnknownFlowRating(trial, inner, out, &unresolved);
        difference = std::fabs(out.fluidFlowRate - target);
        skipped.reset();
        if (result == COILAB_OK && std::isfinite(out.fluidFlowRate)) {
            if (out.fluidFlowRate > target && difference > tolerance) {
                earlierOn = lastOn;
                lastOn = {outlet, out.fluidFlowRate, true, out.airOutletTemperature};
            } else {
                lastOff = {outlet, out.fluidFlowRate, true, out.airOutletTemperature};
            }
        }
        if (result == COILAB_OK) {
            above = above || out.fluidFlowRate > target;
            below = below || out.fluidFlowRate < target;
            search.airOutlet = out.airOutletTemperature;
            search.fluidOutlet = out.fluidOutletTemperature;
            // The next rating's air outlet lies close to this one's.
            if (startNear)
                inner.airOutletStart = out.airOutletTemperature;
        } else {
            inner.airOutletStart.reset();
        }
        return out.fluidFlowRate > target && result == COILAB_OK;
    };
    const auto ended = [&](int code) {
        search.code = code;
        return search;
    };

    const bool unbounded = conditions.minCapacity == 0 && conditions.maxCapacity == 0;
    double guess = in.fluidInletTemperature - 0.2 * d;
    double step = 1;
    // The length of the move that led to `guess`.
    double move = 0;
    bool timeUp = false;
    // The walk below moves the outlet away from the inlet one step at a time
    // while the flow stays above the given one by more than the tolerance;
    // the first guess where it does not ends the run. The flow falls along
    // the run, so that guess is found with a few ratings: where the secant
    // through the last ratings, taken in the logarithm of the distance to the
    // air inlet, puts it (its neighbour towards the run's start first), else
    // by doubling the distance from the start and halving the bracket found.
    // A rating that fails for an unresolved balance with the flow still above
    // the given one ends the run where it lies. Each rating starts its air outlet search from the answer
    // of the nearest guess known to go on, and the end is rated from the
    // guess before it, as in the walk. The guesses are those of the walk, each one step beyond
    // the one before as the walk adds them up, up to where the walk stops
    // (out of step, at its step bound, or at a guess refused unrated, which
    // costs nothing). The guess that ends the run is rated last, so the
    // search goes on from it as after the walk. Called with `guess` one step
    // beyond a rating that went on; moves `guess` onto the run's end, adds
    // the guesses not rated to `steps` and returns whether the end went
    // further.
    const auto searchRun = [&](int& steps, double margin) {
        const double s = step;
        const auto refusedAt = [&](double x) { return d * (in.airInletTemperature - x) >= -margin; };
        std::vector<double> grid{guess};
        bool gridEnded = false;
        const auto extend = [&](long j) {
            while (static_cast<long>(grid.size()) <= j && !gridEnded) {
                const double previous = grid.back();
                const double next = previous - d * s;
                if (refusedAt(previous) || OutOfStep(next, s) || next == previous
                    || steps + static_cast<int>(grid.size()) >= kMaxSearchSteps)
                    gridEnded = true;
                else
                    grid.push_back(next);
            }
            return std::min(j, static_cast<long>(grid.size()) - 1);
        };
        // The first guess of the run the secant of the last ratings puts
        // below the flow plus the tolerance. Near the air inlet the flow
        // falls by about as much at every tenfold approach, so the secant is
        // taken in the logarithm of the distance to the air inlet: in the
        // outlet itself it put the end of every run towards the inlet too
        // early, and each run there took four or five ratings.
        const auto predicted = [&]() -> std::optional<double> {
            const Rated& a = lastOn;
            const Rated& b = lastOff.valid ? lastOff : earlierOn;
            if (!a.valid || !b.valid)
                return std::nullopt;
            return LogSecantRunEnd(in.airInletTemperature, a.outlet, a.flow, b.outlet, b.flow, target + tolerance,
                                   grid.front(), -d * s);
        };
        bool further = false;
        long lastRated = -1;
        // lo: the last guess known to go on (-1: the rating before the run);
        // hi: the first known not to.
        long lo = -1;
        std::optional<long> hi;
        // The guess known to go on whose answer started the last rating's
        // air outlet search.
        long ratedFrom = -1;
        double loAirOutlet = lastOn.airOutlet;
        const bool startFromLo = startNear && lastOn.valid;
        const auto rateAt = [&](long j) {
            if (CalculationTimeIsUp()) {
                timeUp = true;
                return false;
            }
            lastRated = j;
            ratedFrom = lo;
            if (startFromLo)
                inner.airOutletStart = loAirOutlet;
            further = rate(grid[static_cast<std::size_t>(j)], margin);
            return further && difference > tolerance;
        };
        long distance = 1;
        for (int tries = 0; !(hi && *hi == lo + 1); ++tries) {
            const std::optional<double> end = tries < 3 ? predicted() : std::nullopt;
            long j = 0;
            if (end && *end > static_cast<double>(lo))
                j = static_cast<long>(*end) > lo + 1 ? static_cast<long>(*end) - 1 : static_cast<long>(*end);
            else if (!hi) {
                j = lo + distance;
                distance *= 2;
            } else {
                j = lo + (*hi - lo) / 2;
            }
            j = std::max(j, lo + 1);
            if (hi)
                j = std::min(j, *hi - 1);
            // A secant beyond the last guess it reaches says little (the
            // flow falls ever faster towards the air inlet, where ratings
            // fail): go on by doubling the distance instead.
            if (end && !hi && extend(j) < j) {
                j = lo + distance;
                distance *= 2;
            }
            j = extend(j);
            if (j <= lo)
                break;  // every guess up to where the walk stops went on
            const bool on = rateAt(j);
            if (timeUp)
                return false;
            if (on) {
                lo = j;
                loAirOutlet = out.airOutletTemperature;
            } else {
                hi = j;
                // A rating that fails only for a balance point between
                // neighbouring air outlets with its flow still above the
                // given one ends the search wherever it lies in the run (see
                // `settled` below): every outlet between it and the last one
                // that went on carries a flow above the given one too, so
                // the walk could end only at a failure there, which the
                // outlets towards the air inlet meet the same way. Rated one
                // by one, those outlets failed after a full air outlet
                // search each.
                if (result != COILAB_OK && unresolved && out.fluidFlowRate - target > tolerance)
                    break;
            }
        }
        const long last = hi ? *hi : lo;
        // A failed rating's air outlet search found no balance from its start.
        if (lastRated != last || (hi && ratedFrom != lo && result == COILAB_OK)) {
            rateAt(last);
            if (timeUp)
                return false;
        }
        guess = grid[static_cast<std::size_t>(last)];
        steps += static_cast<int>(last);
        return further;
    };
    // Walking towards the inlet after a guess there was refused.
    bool towardInlet = false;
    // `guess` lies one move beyond a rating whose flow was above the given one.
    bool beyondFurther = false;
    // A rating made ahead of the loop, at `guess`: whether it went further.
    std::optional<bool> rated;
    if (conditions.minCapacity == 0 && conditions.maxCapacity == 0 && !OutOfStep(guess, step)) {
        // The search begins by walking the outlet away from the inlet in
        // steps of 1 K while the flow stays above the given one, one rating
        // a step. The flow falls at every step, so the step that ends the
        // walk is found by bisection, and the search goes on from there as
        // it would after the walk.
        if (CalculationTimeIsUp())
            return ended(COILAB_TIMEOUT);
        const double start = guess;
        const auto at = [&](int k) { return start - d * k; };
        bool further = rate(start, 0);
        int end = 0;
        if (further && difference > tolerance) {
            constexpr int kLongestWalk = 1 << 14;
            // At a constant duty the flow falls as 1 / (fluid temperature
            // change); the duty falls too, so the walk ends by this step.
            const double bound = std::ceil(0.2 * (out.fluidFlowRate / target - 1));
            int low = 0;
            double lowDifference = difference;
            int high = static_cast<int>(std::clamp(bound, 1.0, static_cast<double>(kLongestWalk)));
            // Nor can the fluid leave beyond the air inlet temperature: the
            // steps there are refused unrated, so the walk ends by the last
            // step short of it, which is rated first (a tiny flow goes on
            // up to there).
            const double room = std::floor(d * (start - in.airInletTemperature));
            if (room >= 1 && room < high) {
                int shortOfInlet = static_cast<int>(room);
                while (shortOfInlet > 1 && d * (in.airInletTemperature - at(shortOfInlet)) >= 0)
                    --shortOfInlet;
                high = shortOfInlet;
            }
            int last = 0;
            for (;;) {
                further = rate(at(high), 0);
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
                    further = rate(at(middle), 0);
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
                end = lowDifference <= tolerance ? low : high;
            }
            if (last != end)
                further = rate(at(end), 0);
        }
        guess = at(end);
        rated = further;
        // The step before the walk's end went on.
        beyondFurther = end > 0;
    }
    // A rating the search skips, known to go on (below), and the margin it
    // would have been rated with.
    std::optional<double> skipNext;
    double skipMargin = 0;

    for (int n = 0; n < kMaxSearchSteps && (rated || difference > tolerance); ++n) {
        bool further;
        bool settled = false;
        if (rated) {
            further = *rated;
            rated.reset();
            skipped = skipNext;
            skipNext.reset();
        } else {
            if (CalculationTimeIsUp())
                return ended(result == COILAB_OK ? COILAB_TIMEOUT : result);
            const double margin = RoundingMargin(in.airInletTemperature, move);
            if (beyondFurther && unbounded) {
                further = searchRun(n, margin);
                if (timeUp)
                    return ended(result == COILAB_OK ? COILAB_TIMEOUT : result);
            } else {
                further = rate(guess, margin);
            }
            // A rating one move beyond a flow above the given one that fails
            // only for a balance point between neighbouring air outlets
            // still carries the flow of its fluid outlet. When that flow is
            // above the given one by more than the tolerance, so is the flow
            // of every fluid outlet between the two ratings (the flow falls
            // as the outlet moves away from the inlet), and the outlets
            // beyond fail the same way, the balance only steeper there: the
            // refinement towards this rating can meet the flow nowhere. It
            // would take a decimal digit at a time down to the rounding of
            // the outlet, each digit with another such failure and a rating
            // from the air inlet (tiny flows, whose outlets lie microkelvins
            // short of the air inlet), to end with the same "no solution".
            // A capacity bound met on the way back still ends it first.
            settled = unresolved && beyondFurther && out.fluidFlowRate - target > tolerance;
        }
        const bool afterOn = beyondFurther;
        beyondFurther = false;
        const double previous = guess;
        if (further) {
            // Back from a walk towards the inlet: the flow lies between
            // this guess and the one before; refine from here.
            if (towardInlet) {
                towardInlet = false;
                step /= 10;
            }
            move = step;
            guess -= d * move;
            beyondFurther = true;
        } else {
            move = step;
            guess += d * move;
            // The walk towards the inlet keeps its step while its ratings
            // find the flow too small; a failed rating shrinks it as before.
            if (!towardInlet || result != COILAB_OK)
                step /= 10;
            // A guess at or beyond the fluid inlet has no rating (no
            // temperature change, or one the wrong way), nor has one that
            // only the rounding of the move keeps off the inlet: within half
            // a move of it, the guess is refused unrated, and the search
            // walks towards the inlet from where it was in steps a tenth as
            // long, until the flow is no longer too small. Rated, such a
            // guess failed, counted as "flow too small", and the search
            // walked on beyond the inlet until out of step, missing an
            // answer between the inlet and the guess.
            if (d * (in.fluidInletTemperature - guess) < move / 2) {
                guess = previous;
                if (towardInlet)
                    step /= 10;
                towardInlet = true;
                rated = further;
                if (OutOfStep(guess, step))
                    break;
                continue;
            }
            // Back on the guess before, which went on (up to the rounding
            // of the moves): it is not rated again unless the search ends
            // next, as the walk would have rated it.
            if (afterOn && unbounded && difference > tolerance) {
                skipNext = guess;
                skipMargin = RoundingMargin(in.airInletTemperature, move);
                rated = true;
            }
        }
        if (!refused) {
            if (const int bound =
                    CapacityBound(conditions, out.nominalCapacity, in.airInletTemperature, previous, guess))
                return ended(bound);
        }
        if (settled) {
            search.straddled = above && below;
            return ended(COILAB_NO_SOLUTION);
        }
        // A move that leaves the guess where it was with the step kept (below
        // half its last digit this way, see UnknownFlowRating) would repeat
        // the last rating until the step bound: out of step.
        if (OutOfStep(guess, step) || (guess == previous && step == move))
            break;
    }
    if (skipped)
        rate(*skipped, skipMargin);
    search.straddled = above && below;
    // Out of step with the flow still unmatched: no result.
    if (result == COILAB_OK && !(difference <= tolerance))
        result = COILAB_NO_SOLUTION;
    return search;
}

// The rating of the given flow searched along the air outlet temperature,
// for a flow that the search of the fluid outlet jumps over. The tube-side
// coefficient rises steeply once the flow leaves the laminar range, so at
// one fluid outlet temperature the surface balance can hold at several air
// outlet temperatures, each with its own flow, and the first one from the
// air inlet changes abruptly with the fluid outlet. With the flow given,
// the balance is unique: for a trial air outlet the fluid outlet follows
// from the heat balance (a few simulations), and the surface the coil
// needs grows as the air outlet moves away from the inlet. The search
// starts from the last successful rating of the fluid outlet search and
// ends with an unknown-flow rating at the outlets found, which writes the
// results. Returns COILAB_OK, COILAB_TIMEOUT or COILAB_NO_SOLUTION when no
// root was found (both with the results untouched), or the code of the
// final rating (COILAB_NO_SOLUTION if its flow misses the given one).
int RateAlongAirOutlet(const CoilInputs& in, const RatingConditions& conditions, const OutletSearch& from,
                       CoilResults& out)
{
    const double d = SearchDirection(in.mode);
    const double target = in.fluidFlowRate;
    const double tin = in.fluidInletTemperature;
    CoilInputs trial = in;
    RatingConditions inner = InnerConditions(conditions);
    RatingSetup setup;
    SimulationValues values;
    CoilResults scratch;
    double fluidOutlet = from.fluidOutlet;
    double airOutlet = from.airOutlet;
    bool timeUp = false;
    constexpr double kOutletTolerance = 1e-10;  // K
    const bool met = FindRoot(from.airOutlet, d, [&](double t2) {
        if (CalculationTimeIsUp()) {
            timeUp = true;
            return RootTrial::Stop();
        }
        // No duty at or before the air inlet temperature.
        if (d * (t2 - in.airInletTemperature) <= 0)
            return RootTrial::Before();
        // The fluid outlet that carries the given flow: a fixed point of
        // the heat balance (next), found by the secant method, as the duty
        // of a wet coil moves with the fluid temperatures.
        double outlet = fluidOutlet;
        double previous = 0;
        double previousCorrection = 0;
        for (int i = 0; i < 30; ++i) {
            trial.fluidOutletTemperature = outlet;
            // A fluid that would freeze, or a step refused or undefined:
            // more duty than the flow can carry.
            if (PrepareRating(trial, inner, CoilHeightRule::TubePitches, setup, scratch) != COILAB_OK)
                return RootTrial::Beyond();
            const SearchStep step = RateStep(setup, trial, t2, values, scratch);
            const double flow = values.fluidVolumeFlow;
            if (!step.accepted || !(flow > 0))
                return RootTrial::Beyond();
            // The surface balance reacts strongly to the fluid outlet: it
            // must carry the flow to far below the tolerance of the search.
            const double correction = (tin - outlet) * (1 - flow / target);
            if (std::fabs(correction) <= kOutletTolerance) {
                fluidOutlet = outlet;
                airOutlet = t2;
                if (step.difference <= kSearchTolerance)
                    return RootTrial::Met();
                return RootTrial::Value(step.more ? step.difference : -step.difference);
            }
            double next = outlet + correction;
            if (i > 0) {
                const double secant = outlet - correction * (outlet - previous) / (correction - previousCorrection);
                if (std::isfinite(secant))
                    next = secant;
            }
            previous = outlet;
            previousCorrection = correction;
            outlet = next;
        }
        return RootTrial::Stop();
    });
    if (timeUp)
        return COILAB_TIMEOUT;
    if (!met)
        return COILAB_NO_SOLUTION;
    trial.fluidOutletTemperature = fluidOutlet;
    inner.airOutletStart = airOutlet;
    const int result = CoilVerify_FlowRateUnknown(trial, inner, out);
    if (result == COILAB_OK && !(std::fabs(out.fluidFlowRate - target) <= FlowTolerance(target)))
        return COILAB_NO_SOLUTION;
    return result;
}

}  // namespace

namespace {

int KnownFlowRating(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out);

}  // namespace

// With the fluid flow given the capacity follows from it: an answer outside
// the capacity bounds is refused with the bound's code, whichever way the
// search came to it, rather than told as a success.
int CoilVerify_FlowRateKnown(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out)
{
    const int code = KnownFlowRating(in, conditions, out);
    if (code != COILAB_OK)
        return code;
    if (conditions.minCapacity > 0 && out.nominalCapacity < conditions.minCapacity)
        return COILAB_BELOW_MIN_CAPACITY;
    if (conditions.maxCapacity > 0 && out.nominalCapacity > conditions.maxCapacity)
        return COILAB_ABOVE_MAX_CAPACITY;
    return COILAB_OK;
}

namespace {

int KnownFlowRating(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out)
{
    if (!(in.fluidFlowRate > 0))
        return COILAB_BAD_FLUID_FLOW_RATE;
    const OutletSearch fast = SearchFluidOutlet(in, conditions, true, out);
    // A fixed air outlet has one simulation per rating and no choice of root.
    if (fast.code != COILAB_NO_SOLUTION || !fast.straddled || conditions.fixedAirOutlet)
        return fast.code;
    // The flow jumped over the given one: the ratings started from their
    // neighbours' answers may have followed another root of the surface
    // balance than ratings from the air inlet would. Search again with
    // those, and if their flow jumps too, search along the air outlet.
    const OutletSearch standard = SearchFluidOutlet(in, conditions, false, out);
    if (standard.code != COILAB_NO_SOLUTION || !standard.straddled || conditions.minCapacity != 0
        || conditions.maxCapacity != 0)
        return standard.code;
    return RateAlongAirOutlet(in, conditions, standard, out);
}

}  // namespace

bool UsesKnownFluidFlow(const CoilInputs& in)
{
    return in.fluidFlowRate != 0 && IsWaterMode(in.mode);
}

int CoilVerify(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out)
{
    return UsesKnownFluidFlow(in) ? CoilVerify_FlowRateKnown(in, conditions, out)
                                  : CoilVerify_FlowRateUnknown(in, conditions, out);
}

}  // namespace coilab

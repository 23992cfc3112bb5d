#include "fanunits/Selection.h"

#include "fanunits/Curves.h"
#include "framework/numbers/Numbers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

namespace fanunits {

// The hash of the fans, and the first fan of the table it was made from:
// a table whose first fan is another object is not the one hashed.
struct FanData::FanIndex {
    const FanRow* first = nullptr;
    QHash<QString, const FanRow*> byCode;
    // The fan of each series row, with the row's fan code as it stood then
    // (the very text, shared): a row whose code is another text since (set
    // anew, or changed, which parts it from this copy) or a table moved or
    // resized is looked up by its code. A rating then reads its rows in
    // order instead of hashing every code.
    const SeriesRow* seriesFirst = nullptr;
    std::vector<std::pair<QString, const FanRow*>> bySeries;
    // The kept copies of each series row's texts the records copy
    // (SeriesTextFields, in that order): a record takes the kept copy while
    // the row's text is still the one it was kept from.
    std::vector<std::array<KeptRowText, 6>> seriesTexts;

    // The size code of each series row's unit name, by the size words of
    // the rules it was worked out with: a program rates with one set of
    // words, and a row gives the same code at every rating. Each row's
    // code is kept with its name as it stood then (the very text, shared):
    // a row whose name is another text since, or rules with other words,
    // have their codes worked out anew.
    struct SizeCodes {
        std::vector<std::pair<QString, QString>> words;
        std::vector<std::pair<QString, RowText>> byRow;  // the name, its code
    };
    class KeptSizeCodes {
    public:
        KeptSizeCodes() = default;
        KeptSizeCodes(const KeptSizeCodes& other) : codes_(other.Get()) {}
        KeptSizeCodes& operator=(const KeptSizeCodes&) = delete;
        std::shared_ptr<const SizeCodes> Get() const
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            return codes_;
        }
        void Keep(std::shared_ptr<const SizeCodes> codes) const
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            codes_ = std::move(codes);
        }

    private:
        mutable std::mutex mutex_;
        mutable std::shared_ptr<const SizeCodes> codes_;
    } sizeCodes;
};

namespace {

// Texts the rating wrote itself, or columns of the data set, read back as
// numbers; an empty text is 0.
// The texts every record holds many times over, built once.
const QString kZero = QStringLiteral("0");
const QString kNoDeviation = QStringLiteral("999999");

// The same as candidate values: whole numbers, whose texts those are, made
// only if they are read.
NumberText Zero() { return NumberText::Whole(0); }
NumberText One() { return NumberText::Whole(1); }
NumberText NoDeviation() { return NumberText::Whole(999999); }

double Num(const QString& text)
{
    return num::StrToFloatDef(text, 0);
}

// The texts of a fan row and of a series row the records copy, in the
// order of their kept copies (FanRow::Fitted::kept, FanIndex::seriesTexts).
constexpr QString FanRow::*kFanTextFields[kFanTextCount] = {
    &FanRow::codeid, &FanRow::libelle, &FanRow::moteur, &FanRow::test, &FanRow::sect_h, &FanRow::sect_l,
    &FanRow::typead, &FanRow::blades, &FanRow::kmq, &FanRow::plagemin, &FanRow::plagemax, &FanRow::graphmin,
    &FanRow::graphmax, &FanRow::calib_prot, &FanRow::tension, &FanRow::poles, &FanRow::frequence, &FanRow::speed,
    &FanRow::condens, &FanRow::pamin, &FanRow::pamax, &FanRow::tmin, &FanRow::tmax, &FanRow::motorid,
    &FanRow::tmoy, &FanRow::motor, &FanRow::ipclass, &FanRow::thclass, &FanRow::conformity, &FanRow::esb,
    &FanRow::amin, &FanRow::amoy, &FanRow::amax, &FanRow::wmin, &FanRow::wmoy, &FanRow::wmax};
enum FanText {
    kCodeId, kLibelle, kMoteur, kTest, kSectH, kSectL, kTypeAd, kBlades, kKmq, kPlageMin, kPlageMax, kGraphMin,
    kGraphMax, kCalibProt, kTension, kPoles, kFrequence, kSpeed, kCondens, kPaMin, kPaMax, kTMin, kTMax, kMotorId,
    kTMoy, kMotor, kIpClass, kThClass, kConformity, kEsb, kAMin, kAMoy, kAMax, kWMin, kWMoy, kWMax
};
constexpr QString SeriesRow::*kSeriesTextFields[] = {&SeriesRow::libelle, &SeriesRow::codeid, &SeriesRow::pv,
                                                     &SeriesRow::poids, &SeriesRow::delaimin, &SeriesRow::jxf};
enum SeriesText { kUnitName, kUnitCode, kPrice, kWeight, kDelay, kJxf };

// A text of a fan into a record's field: the kept copy made when the data
// was prepared while the fan's text is still the one it was kept from, else
// the text kept now.
[[gnu::always_inline]] inline void Set(RowText& field, const FanRow& fan, FanText which)
{
    field = fan.fitted.kept[which].For(fan.*kFanTextFields[which]);
}

// Equal texts, the very same shared text found at once (a memo's).
bool SameText(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    const QChar* const pa = a.constData();
    const QChar* const pb = b.constData();
    if (pa == pb)
        return true;
    // The texts compared here are a few characters long (a casing type, a
    // coefficient): compared in place, code unit for code unit, as == does.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (pa[i] != pb[i])
            return false;
    return true;
}

// The texts of a run: most numbers of a list repeat (speeds, efficiencies,
// power factors), and a repeated one shares its text.
num::FixedTexts& Texts()
{
    thread_local num::FixedTexts texts;
    return texts;
}

// Writes a value into a candidate's value and gives back the number its
// text holds: every later step works with the rounded value, as it would
// reading the record. The number is kept, and its text made only when a
// window or a page reads it.
[[gnu::always_inline]] inline double Put(NumberText& field, double value, int precision, int decimals)
{
    field.SetFixed(value, precision, decimals);
    return num::FixedValue(value, precision, decimals);
}

// The same where the number is needed only when `wanted` (0 else): working
// it out is the larger part of writing a value.
[[gnu::always_inline]] inline double Put(NumberText& field, double value, int precision, int decimals, bool wanted)
{
    if (wanted)
        return Put(field, value, precision, decimals);
    field.SetFixed(value, precision, decimals);
    return 0;
}

// Speeds are whole numbers cut toward zero; the text holds that number.
double PutWhole(NumberText& field, double value)
{
    const std::int64_t whole = num::Trunc(value);
    field.SetWhole(whole);
    return static_cast<double>(whole);
}

// The duty point of a run: the values the records keep and the numbers
// they hold. Without a duty point both values are "0".
struct Duty {
    bool given = true;
    NumberText flow, pressure;  // each shared by the records
    double q = 0, p = 0;
};

// A typed duty text as the records hold it: the whole number it reads as
// where the text is that number's own ("800"), so that the records copy a
// number and count no holders of a text; else the text itself ("800,5").
NumberText DutyValue(const QString& typed, double value)
{
    const std::int64_t whole = num::Trunc(value);
    if (static_cast<double>(whole) == value && num::IntToStr(whole) == typed)
        return NumberText::Whole(whole);
    return NumberText(typed);
}

Duty ReadDuty(const DutyPoint& duty, const RatingRules& rules)
{
    if (!HasDutyPoint(duty, rules))
        return {false, Zero(), Zero(), 0, 0};
    // A typed "0" is rated as 1.
    const double q = num::StrToFloat(duty.flow);
    const double p = num::StrToFloat(duty.pressure);
    return {true, q == 0 ? One() : DutyValue(duty.flow, q), p == 0 ? One() : DutyValue(duty.pressure, p),
            q == 0 ? 1 : q, p == 0 ? 1 : p};
}

// A casing drop as the records hold it (its text made when read), and the
// number that text holds.
struct Drop {
    NumberText value;
    double held = 0;
};

// Pressure drop of the casing at the duty flow, a·Q^b. The flow is the
// rated one (never 0), so the power law is always defined.
Drop CasingDrop(const SeriesRow& row, Casing casing, double flow)
{
    const int c = static_cast<int>(casing);
    if (row.pdcA[c].isEmpty() || row.pdcB[c].isEmpty())
        return {Zero(), 0};
    const double a = Num(row.pdcA[c]);
    const double b = Num(row.pdcB[c]);
    if (a == 0 || b == 0 || flow <= 0)
        return {Zero(), 0};
    const double drop = a * std::exp(b * std::log(flow));
    return {NumberText::Fixed(drop, 5, 0), num::FixedValue(drop, 5, 0)};
}

// What the rows of one run share, worked out once: the rows of a series
// follow each other, so casing coefficients equal to the previous row's
// give the previous row's drop (nothing worked out again). The unit names
// differ from row to row: each size code is worked out.
struct RowMemo {
    QString dropA, dropB;  // casing coefficients
    Drop drop;             // their drop
    bool dropKnown = false;
};

const Drop& CasingDropOf(const SeriesRow& row, Casing casing, double flow, RowMemo& memo)
{
    const int c = static_cast<int>(casing);
    if (!memo.dropKnown || !SameText(memo.dropA, row.pdcA[c]) || !SameText(memo.dropB, row.pdcB[c])) {
        memo.dropA = row.pdcA[c];
        memo.dropB = row.pdcB[c];
        memo.drop = CasingDrop(row, casing, flow);
        memo.dropKnown = true;
    }
    return memo.drop;
}

// The size words of the rules, made ready once for the unit names of a
// run. The code of a name: the last word that occurs in it (code unit for
// code unit, as QString::contains finds it) wins. The names are short: one
// pass over the name, where a character can begin a word (by a mask of the
// words' first characters), tries the words after the best found so far.
class SizeWords {
public:
    explicit SizeWords(const RatingRules& rules) : rules_(rules)
    {
        const auto& words = rules.sizeWords;
        words_.reserve(words.size());
        for (std::size_t w = 0; w < words.size(); ++w) {
            const QString& word = words[w].first;
            words_.push_back({QStringView(word).utf16(), word.size()});
            if (word.isEmpty()) {
                always_ = static_cast<std::ptrdiff_t>(w);  // in every name
            } else {
                firsts_ |= std::uint64_t{1} << (word.front().unicode() & 63);
                shortest_ = std::min(shortest_, word.size());
            }
        }
    }

    const QString& CodeOf(const QString& unitName) const
    {
        static const QString none;
        const auto count = static_cast<std::ptrdiff_t>(words_.size());
        std::ptrdiff_t best = always_;
        const char16_t* const name = QStringView(unitName).utf16();
        const qsizetype size = unitName.size();
        // No word begins closer to the end than the shortest one's length.
        const qsizetype starts = size - shortest_ + 1;
        for (qsizetype i = 0; i < starts && best + 1 < count; ++i) {
            const char16_t c = name[i];
            if (!((firsts_ >> (c & 63)) & 1))
                continue;
            for (std::ptrdiff_t w = count - 1; w > best; --w) {
                const auto [wp, n] = words_[static_cast<std::size_t>(w)];
                // Words of one series share their beginning ("Kvadra 1",
                // "Kvadra 10"): their last character tells them apart first.
                if (n > 0 && wp[0] == c && i + n <= size &&
                    (n == 1 || (wp[n - 1] == name[i + n - 1] && std::equal(wp + 1, wp + n - 1, name + i + 1)))) {
                    best = w;
                    break;
                }
            }
        }
        return best < 0 ? none : rules_.sizeWords[static_cast<std::size_t>(best)].second;
    }

private:
    struct Word {
        const char16_t* text;
        qsizetype size;
    };
    const RatingRules& rules_;
    std::vector<Word> words_;
    std::ptrdiff_t always_ = -1;
    std::uint64_t firsts_ = 0;
    qsizetype shortest_ = std::numeric_limits<qsizetype>::max();
};

// The same text: the very characters (a view of a kept text, or a text
// whose holder keeps it alive).
bool SameBuffer(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

// The size codes of the series rows for a run's rules: the data set's
// kept codes when they were worked out with these words for these names,
// else worked out now (and kept, when the data has its index).
class RowSizes {
public:
    RowSizes(const FanData& data, const FanData::FanIndex* index, const RatingRules& rules)
        : data_(data), words_(rules)
    {
        if (!index || index->seriesFirst != data.series.data())
            return;
        if (index->seriesTexts.size() == data.series.size())
            texts_ = &index->seriesTexts;
        codes_ = index->sizeCodes.Get();
        if (codes_ && codes_->words == rules.sizeWords && codes_->byRow.size() == data.series.size()) {
            bool same = true;
            for (std::size_t row = 0; row < data.series.size() && same; ++row)
                same = SameBuffer(codes_->byRow[row].first, data.series[row].libelle);
            if (same)
                return;
        }
        auto codes = std::make_shared<FanData::FanIndex::SizeCodes>();
        codes->words = rules.sizeWords;
        codes->byRow.reserve(data.series.size());
        RowText::Keeper keeper;
        for (const SeriesRow& s : data.series)
            codes->byRow.emplace_back(s.libelle, keeper.Keep(words_.CodeOf(s.libelle)));
        codes_ = codes;
        index->sizeCodes.Keep(std::move(codes));
    }

    RowText CodeOf(std::size_t row) const
    {
        return codes_ ? codes_->byRow[row].second : RowText(words_.CodeOf(data_.series[row].libelle));
    }
    // A text of series row `row` as a record holds it.
    [[gnu::always_inline]] RowText TextOf(std::size_t row, SeriesText which) const
    {
        const QString& text = data_.series[row].*kSeriesTextFields[which];
        return texts_ ? (*texts_)[row][which].For(text) : RowText(text);
    }

private:
    const FanData& data_;
    SizeWords words_;
    std::shared_ptr<const FanData::FanIndex::SizeCodes> codes_;
    const std::vector<std::array<KeptRowText, 6>>* texts_ = nullptr;
};

template <class Record>
void FillUnit(Record& r, const RowSizes& rows, std::size_t row, const FanRow* fan, const RatingRules& rules)
{
    r.kvadra = rows.TextOf(row, kUnitName);
    r.taille = rows.CodeOf(row);
    r.codeid = rows.TextOf(row, kUnitCode);
    r.pv = rows.TextOf(row, kPrice);
    r.poids = rows.TextOf(row, kWeight);
    r.delaimin = rows.TextOf(row, kDelay);
    r.JXFid = rows.TextOf(row, kJxf);
    if (!fan)
        return;
    Set(r.id, *fan, kCodeId);
    Set(r.nom, *fan, kLibelle);
    Set(r.test, *fan, kTest);
    r.donnees.table = fan->fitted.texts;
    Set(r.sect_h, *fan, kSectH);
    Set(r.sect_l, *fan, kSectL);
    Set(r.ad, *fan, kTypeAd);
    Set(r.blades, *fan, kBlades);
    Set(r.KMQ, *fan, kKmq);
    if (rules.fanDetails) {
        Set(r.pamin, *fan, kPaMin);
        Set(r.pamax, *fan, kPaMax);
        Set(r.tmin, *fan, kTMin);
        Set(r.tmax, *fan, kTMax);
        Set(r.motor, *fan, kMotor);
        Set(r.ipclass, *fan, kIpClass);
        Set(r.thclass, *fan, kThClass);
        Set(r.conformity, *fan, kConformity);
        Set(r.amin, *fan, kAMin);
        Set(r.amax, *fan, kAMax);
        Set(r.wmin, *fan, kWMin);
        Set(r.wmax, *fan, kWMax);
    }
}

using ChartRange = FanRow::Fitted::Chart;

// The chart's range: 2 % above the largest flow and pressure of the curve.
// Each value is compared with the already enlarged maximum. The plot frame
// is 150 x 200 pixels wide over 8 axis steps of readable size.
ChartRange RangeOf(const PlotArray50& curve)
{
    ChartRange range;
    for (const PlotPoint& p : curve) {
        if (p.x > range.xmax)
            range.xmax = 1.02 * p.x;
        if (p.y > range.ymax)
            range.ymax = 1.02 * p.y;
    }
    int nX = 8;
    const double stepX = AxisStep(nX, range.xmax);
    int nY = 8;
    const double stepY = AxisStep(nY, range.ymax);
    range.sx = 150.0 / (nX * stepX);
    range.sy = 200.0 / (nY * stepY);
    return range;
}

// The multiples 4..200 of 4, as doubles: the raw system curve's points lie
// at qA/100·m·k for m = 4, 8 .. 200.
constexpr std::array<double, kCurvePoints> kSteps = [] {
    std::array<double, kCurvePoints> a{};
    for (int i = 0; i < kCurvePoints; ++i)
        a[static_cast<std::size_t>(i)] = 4 * (i + 1);
    return a;
}();

// The flow of raw point i, by the operations every reader of it takes.
double RawFlow(double step, double k, int i)
{
    return step * kSteps[static_cast<std::size_t>(i)] * k;
}

// The recipes of a system curve, made when a window draws it: the raw
// points up to the one where the curve leaves the chart (args step, k, qA,
// pTot; zero after), and the parabola at the 50 resampled flows (args qA,
// pTot, first, h).
void MakeRawSystemCurve(const CurvePoints::Recipe& r, PlotArray50& in)
{
    const SystemParabola parabola{r.args[2], r.args[3]};
    for (int i = 0; i < r.count; ++i)
        in[static_cast<std::size_t>(i)] = parabola.At(RawFlow(r.args[0], r.args[1], i));
}

void MakeResampledSystemCurve(const CurvePoints::Recipe& r, PlotArray50& out)
{
    const SystemParabola parabola{r.args[0], r.args[1], r.args[2], r.args[3]};
    for (int i = 0; i < kCurvePoints; ++i)
        out[static_cast<std::size_t>(i)] = parabola.Resampled(i);
}

// The system curve p = pTot·(q/qA)² through the duty point, from near zero
// flow to where it leaves the chart, resampled to 50 points. Most of them
// are a parabola (below): their points are made only when read, in the
// run's store, and `parabola` tells the crossing where they lie. Nothing
// reads the system curve by its flows, so they are not checked for rising
// (which only lets a look-up bisect).
bool BuildSystemCurve(CurvePair& sys, double qA, double pTot, const ChartRange& range, SystemCurveStop stop,
                      CurvePoints::PairStore& store, std::optional<SystemParabola>& parabola)
{
    const double k = 0.5 * std::sqrt(range.ymax / pTot);
    const double step = qA / 100.0;
    const SystemParabola curve{qA, pTot};
    // The curve stops at its first point where p·scaleP >= limitP or
    // q·scaleQ >= limitQ. The plot frame's tests, 225 - round(p·sy) <= 25
    // and round(q·sx) + 25 >= 169 with halves rounded to even, hold exactly
    // from p·sy = 199,5 and q·sx = 143,5 on (both round up); the chart
    // range's are p >= ymax and q >= xmax (a product by 1 is exact).
    const bool frame = stop == SystemCurveStop::PlotFrame;
    const double scaleP = frame ? range.sy : 1, limitP = frame ? 199.5 : range.ymax;
    const double scaleQ = frame ? range.sx : 1, limitQ = frame ? 143.5 : range.xmax;
    // Whether raw point i leaves.
    const auto leavesAt = [&](int i) {
        const PlotPoint p = curve.At(RawFlow(step, k, i));
        return p.y * scaleP >= limitP || p.x * scaleQ >= limitQ;
    };
    // The raw points run up to the first that leaves (all 50 when none
    // does). With positive finite numbers every step rounds a growing value
    // to a value that does not fall, so once a point leaves the ones after
    // it do: the first to leave is found from where the exact parabola
    // leaves, raw point i lying at 4·(i + 1)·step·k, and the tests
    // themselves around it decide.
    const bool growing = step > 0 && k > 0 && qA > 0 && pTot > 0 && scaleP > 0 && scaleQ > 0 && std::isfinite(k) &&
                         std::isfinite(pTot) && std::isfinite(scaleP) && std::isfinite(scaleQ) &&
                         std::isfinite(limitP) && std::isfinite(limitQ);
    int count = kCurvePoints;
    if (growing) {
        const double leavingFlow = std::min(qA * std::sqrt(limitP / (scaleP * pTot)), limitQ / scaleQ);
        const double guess = std::ceil(leavingFlow / (4 * step * k)) - 1;
        count = std::min(FirstHoldingFrom(kCurvePoints, guess, leavesAt) + 1, kCurvePoints);
    } else {
        for (int i = 0; i < kCurvePoints; ++i)
            if (leavesAt(i)) {
                count = i + 1;
                break;
            }
    }
    const double first = RawFlow(step, k, 0);
    const double last = RawFlow(step, k, count - 1);
    if (count < 3 || !(first < last) || !std::isfinite(last) || !std::isfinite(pTot)) {
        // Fitted as any curve, from its raw points.
        PlotArray50 in{};
        for (int i = 0; i < count; ++i)
            in[static_cast<std::size_t>(i)] = curve.At(RawFlow(step, k, i));
        sys.in = in;
        return FitRawPoints(sys, count);
    }
    // From three points on, the cubic spline through points of one
    // parabola is that parabola: its end conditions ask a third derivative
    // of zero, which the parabola has. So the resampled curve is the
    // parabola itself at the spline's evenly spaced flows (equal to the
    // fitted one but for the last bits of rounding), without solving the
    // spline for every unit.
    parabola = SystemParabola{qA, pTot, first, (last - first) / (kCurvePoints - 1)};
    store.Next(sys.in, sys.out, {&MakeRawSystemCurve, {step, k, qA, pTot}, count},
               {&MakeResampledSystemCurve, {qA, pTot, parabola->first, parabola->h}, kCurvePoints});
    sys.count = count;
    return true;
}

// The numbers of the working points, as their texts hold them.
struct Points {
    double qA = 0, pTot = 0;  // duty flow and the total pressure required
    double qC = 0, pC = 0;    // working point C, 0 without one
    double pB = 0, padispo = 0;
    // The duty flow and C's among the flows of the fan's curves, where its
    // curves are read (placed once the fan has a working point).
    FlowPlace atA, atC;
    // Places both flows on the record's pressure curve, whose flows its
    // speed, power and current curves share.
    template <class Record>
    void Place(const Record& r)
    {
        atA = FlowPlace(r.splineM3HPA.out, qA);
        atC = FlowPlace(r.splineM3HPA.out, qC);
    }
};

// What the system curves of a run share: the store of their points, and
// where the segments of the last one that its fan's curve could not meet
// began (the next fan's lie alike).
struct SystemCurves {
    CurvePoints::PairStore store;
    int passedOverFrom = kCurvePoints / 2;
};

// Rates the duty point against the curves up to point C: chart range,
// system curve and crossing. False when the unit has no working point.
// The pressure at C is written; its number is worked out for the AC
// ratings, which work with it (pt.pC stays 0 for EC units).
template <class Record>
bool RateToCrossing(Record& r, Points& pt, bool lowerBound, const FanRow& fanRow, const RatingRules& rules,
                    SystemCurves& curves)
{
    // Read through get(): the fan's shared points, never a copy of them.
    const PlotArray50& fan = r.splineM3HPA.out.get();
    // The fan's chart as prepared, unless the record's points are its own.
    const bool fanPoints = r.splineM3HPA.out.SharesWith(fanRow.fitted.pa.out);
    const ChartRange range = fanPoints ? fanRow.fitted.chart : RangeOf(fan);
    if (pt.qA > range.xmax || pt.pTot > range.ymax)
        return false;
    if (lowerBound && !(pt.qA > fan[0].x))
        return false;
    std::optional<SystemParabola> parabola;
    if (!BuildSystemCurve(r.courbesyst, pt.qA, pt.pTot, range, rules.systemStop, curves.store, parabola))
        return false;
    const auto crossing = [&](const SingleCurve& fanSingle) {
        return parabola ? FindCrossing(*parabola, fanSingle, &curves.passedOverFrom)
                        : FindCrossing(r.courbesyst.out.get(), fanSingle);
    };
    const std::optional<float> x = fanPoints ? crossing(fanRow.fitted.paSingle) : crossing(ToSingle(fan));
    if (!x)
        return false;
    pt.qC = Put(r.m3h_C, *x, 4, 0);
    pt.pC = Put(r.pa_C, Interp(r.splineM3HPA.out, *x), 4, 0, std::is_base_of_v<AcRated, Record>);
    return true;
}

// The total pressure of a casing drop: most units of a run share one drop
// (often 0), so its number is worked out once for each.
struct TotalPressure {
    double drop = 0;
    double value = 0;
    bool known = false;
};

// The duty point of a record, whose casing drop holds the number `drop`:
// its values, and the flow and total pressure the rating works with.
template <class Record>
Points SetDuty(Record& r, const Duty& duty, double drop, TotalPressure& last)
{
    r.m3h_A = duty.flow;
    r.pa_A = duty.pressure;
    const double total = duty.p + drop;
    if (!last.known || last.drop != drop) {
        last.drop = drop;
        last.value = num::FixedValue(total, 6, 0);
        last.known = true;
    }
    r.pa_tot.SetFixed(total, 6, 0);
    Points pt;
    pt.qA = duty.q;
    pt.pTot = last.value;
    return pt;
}

// Point B, the same for both kinds of fan; its flow is the duty flow.
template <class Record>
void RateB(Record& r, Points& pt, bool valid)
{
    r.m3h_B = r.m3h_A;
    if (valid) {
        const double pB = pt.atA.Interp(r.splineM3HPA.out);
        pt.padispo = Put(r.padispo, pB - pt.pTot, 5, 0);
        pt.pB = Put(r.pa_B, pB, 5, 0);
    } else {
        r.padispo = Zero();
        r.pa_B = Zero();
    }
}

struct Speeds {
    double a = 0, b = 0, c = 0;
};

template <class Record>
Speeds RateSpeeds(Record& r, const Points& pt, bool& valid)
{
    Speeds n;
    if (valid && pt.qC != 0) {
        const double nC = pt.atC.Interp(r.splineM3HRPM.out);
        n.c = PutWhole(r.rpmC, nC);
        n.a = PutWhole(r.rpmA, pt.qA / pt.qC * nC);
    } else {
        valid = false;
        r.rpmC = r.rpmA = Zero();
    }
    if (valid && pt.qA != 0) {
        n.b = PutWhole(r.rpmB, pt.atA.Interp(r.splineM3HRPM.out));
    } else {
        valid = false;
        r.rpmB = Zero();
    }
    return n;
}

// A curve value at a flow, written with its conversion (its number given
// back when `wanted`, 0 else); "0" and the fan invalid when the fan is
// already invalid or the flow is 0.
[[gnu::always_inline]] inline double PutAt(NumberText& field, CurvePoints& curve, const FlowPlace& at, int precision,
                                           int decimals, bool& valid, bool wanted = true)
{
    if (valid && at.flow() != 0)
        return Put(field, at.Interp(curve), precision, decimals, wanted);
    valid = false;
    field = Zero();
    return 0;
}

// The section of one outlet (m²) from its sides (mm); nothing without both.
std::optional<double> OutletSection(std::optional<double> h, std::optional<double> l)
{
    if (!h || !l)
        return std::nullopt;
    return *h / 1000.0 * *l / 1000.0;
}

// The number of outlets a fan's name tells by its prefix (twin fans blow
// through two outlets and so on); nothing for a single outlet.
std::optional<int> OutletFactor(QStringView head, const RatingRules& rules)
{
    for (const auto& [prefix, factor] : rules.outletFactors)
        if (head.size() == prefix.size() && std::equal(head.begin(), head.end(), QStringView(prefix).begin()))
            return factor;
    return std::nullopt;
}

// The outlet area (m²) from the section of one outlet and the number of
// outlets. Nothing without a section.
std::optional<double> OutletArea(std::optional<double> section, std::optional<int> factor)
{
    if (!section)
        return std::nullopt;
    double area = *section;
    if (factor)
        area *= *factor;
    if (!(area > 0))
        return std::nullopt;
    return area;
}

std::optional<double> OutletArea(std::optional<double> section, QStringView head, const RatingRules& rules)
{
    return OutletArea(section, OutletFactor(head, rules));
}

// The outlet areas of a run's candidates. The fans of a run mostly share
// the first two characters of their names, which tell their outlets: the
// number of outlets of the last head is kept.
class OutletAreas {
public:
    explicit OutletAreas(const RatingRules& rules) : rules_(rules) {}

    // The outlet area of a candidate's fan; nothing without a fan.
    std::optional<double> Of(const FanRow* fan)
    {
        if (!fan)
            return std::nullopt;
        const FanRow::Fitted& f = fan->fitted;
        // The name's head as prepared, unless the name is another text since.
        const QStringView head = f.kept[kLibelle].Is(fan->libelle) ? QStringView(f.nameHead.data(), f.nameHeadSize)
                                                                    : QStringView(fan->libelle).left(2);
        if (!known_ || head.size() != headSize_ || !std::equal(head.begin(), head.end(), head_.begin())) {
            known_ = true;
            headSize_ = head.size();
            std::copy(head.begin(), head.end(), head_.begin());
            factor_ = OutletFactor(head, rules_);
        }
        return OutletArea(f.section, factor_);
    }

private:
    const RatingRules& rules_;
    bool known_ = false;
    std::array<QChar, 2> head_{};
    qsizetype headSize_ = 0;
    std::optional<int> factor_;
};

// The outlet dynamic pressure at a flow through an outlet area.
double OutletPressure(double flow, double area)
{
    const double v = flow / (3600.0 * area);
    return (v / 4.04) * (v / 4.04) * 9.81;
}

// The outlet dynamic pressure at a flow into `field`; "0" and the fan
// invalid without a valid fan or an outlet area.
double PutOutletPressure(NumberText& field, double flow, std::optional<double> area, bool& valid)
{
    valid = valid && area;
    if (!valid) {
        field = Zero();
        return 0;
    }
    return Put(field, OutletPressure(flow, *area), 5, 0);
}

// The motor curve of a motor's key; nullptr without a row for the motor.
const CurvePoints* MotorCurveOf(const FanData& data, const QString& key)
{
    const auto m = data.motorCurves.find(key);
    return m == data.motorCurves.end() ? nullptr : &m->second.out;
}

// The same as a fan keeps it; nothing without a row for the motor.
std::optional<CurvePoints> MotorCurve(const FanData& data, const QString& key)
{
    const CurvePoints* curve = MotorCurveOf(data, key);
    return curve ? std::optional<CurvePoints>(*curve) : std::nullopt;
}

// A fan's motor curve for a candidate to read (reading it may move a point
// by 0.001, in the candidate's own copy: CurveReader); nullptr without one.
const CurvePoints* Held(const std::optional<CurvePoints>& curve)
{
    return curve ? &*curve : nullptr;
}

// The leading usable points of a ten-point table.
int TablePoints(const std::array<QString, 10>& xs, const std::array<QString, 10>& ys, PlotArray50& points)
{
    int n = 0;
    for (; n < 10; ++n) {
        const auto x = xs[n].isEmpty() ? std::nullopt : num::TryStrToFloat(xs[n]);
        const auto y = ys[n].isEmpty() ? std::nullopt : num::TryStrToFloat(ys[n]);
        if (!x || !y)
            break;
        points[n] = {*x, *y};
    }
    return n;
}

// A cleared value reads "0": held as the whole number 0, whose text that is,
// made only if it is read.
void ClearEc(EcRated& r)
{
    for (NumberText* f : {&r.m3h_A, &r.pa_A, &r.m3h_B, &r.pa_B, &r.m3h_C, &r.pa_C, &r.watt_A, &r.watt_B, &r.watt_C, &r.cosphi, &r.amp, &r.rpmA,
                          &r.rpmB, &r.rpmC, &r.NstatMot_A, &r.NstatMot_B, &r.NstatFan, &r.NTotFan})
        f->SetWhole(0);
}

void ClearAc(AcRated& r, const RatingRules& rules)
{
    static const RowText zero(kZero);
    r.poles = zero;
    for (NumberText* f : {&r.m3h_A, &r.pa_A, &r.m3h_B, &r.pa_B, &r.m3h_C, &r.pa_C, &r.watt_B, &r.cosphi, &r.amp_B, &r.rpmA, &r.rpmB, &r.rpmC, &r.NstatFan,
                          &r.NTotFan})
        f->SetWhole(0);
    if (!rules.acClearKeepsSupply) {
        r.tension = r.frequence = zero;
        r.tri = false;
    }
    r.ecart = NoDeviation();
}

// Access classes: "X" is never offered; "A" sees class A only, "B" classes
// A and B, any other setting A, B and C.
bool HiddenClass(const QString& kmq, const QString& acces)
{
    // The classes are one letter: compared as one character, in place.
    const auto is = [](const QString& text, char16_t letter) { return text.size() == 1 && text.front() == letter; };
    if (is(kmq, u'X'))
        return true;
    if (is(acces, u'A') && (is(kmq, u'B') || is(kmq, u'C')))
        return true;
    return is(acces, u'B') && is(kmq, u'C');
}

bool OutsideFlowRange(const EcRated& r, const FanRow* fan, const Duty& duty)
{
    if (!fan)
        return false;  // no range without a fan
    // The flow the record holds: the duty's, unless it was cleared.
    const double q = r.m3h_A.SameAs(duty.flow) ? duty.q : Num(r.m3h_A);
    const std::optional<double>& lo = fan->fitted.plageMin;
    const std::optional<double>& hi = fan->fitted.plageMax;
    return (lo && *lo > q) || (hi && *hi < q);
}

// Puts the records in the order of their keys, ascending; equal keys keep
// their order.
template <class Record>
void RankStable(std::vector<Record>& list, const std::vector<double>& key)
{
    // Sort the positions by key, then put the records in that order in
    // place, following each cycle of the permutation: every record is moved
    // once and no second list is allocated. Records already in place (the
    // unrated ones at the end, often) are not touched.
    std::vector<std::size_t> order(list.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&key](std::size_t a, std::size_t b) { return key[a] < key[b]; });
    std::vector<bool> placed(list.size(), false);
    for (std::size_t start = 0; start < list.size(); ++start) {
        if (placed[start] || order[start] == start) {
            placed[start] = true;
            continue;
        }
        Record held = std::move(list[start]);
        std::size_t to = start;
        for (std::size_t from = order[to]; from != start; from = order[to]) {
            list[to] = std::move(list[from]);
            placed[to] = true;
            to = from;
        }
        list[to] = std::move(held);
        placed[to] = true;
    }
}

template <class Record, class Key>
void RankStable(std::vector<Record>& list, Key key)
{
    std::vector<double> keys(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        keys[i] = key(list[i]);
    RankStable(list, keys);
}

// The fans' index when it was made from these fans, else nullptr.
const FanData::FanIndex* UsableIndex(const FanData& data)
{
    const FanData::FanIndex* index = data.fanLookup.index.get();
    if (index && !data.fans.empty() && index->first == &data.fans.begin()->second &&
        static_cast<std::size_t>(index->byCode.size()) == data.fans.size())
        return index;
    return nullptr;
}

// The fan of a code, or nullptr.
const FanRow* FindFan(const FanData& data, const QString& code)
{
    if (const FanData::FanIndex* index = UsableIndex(data))
        return index->byCode.value(code, nullptr);
    const auto it = data.fans.find(code);
    return it == data.fans.end() ? nullptr : &it->second;
}

// The fan of series row `row`, or nullptr; `index` is UsableIndex(data),
// worked out once for the rows of a run.
const FanRow* FanOfRow(const FanData& data, const FanData::FanIndex* index, std::size_t row)
{
    const QString& code = data.series[row].ventilo;
    if (index && index->seriesFirst == data.series.data() && row < index->bySeries.size()) {
        const auto& [indexed, fan] = index->bySeries[row];
        if (indexed.constData() == code.constData() && indexed.size() == code.size())
            return fan;
    }
    return FindFan(data, code);
}

// The fans' index with the fan of every series row.
void IndexSeries(FanData::FanIndex& index, const FanData& data)
{
    index.seriesFirst = data.series.data();
    index.bySeries.clear();
    index.bySeries.reserve(data.series.size());
    index.seriesTexts.clear();
    index.seriesTexts.reserve(data.series.size());
    RowText::Keeper keeper;
    for (const SeriesRow& s : data.series) {
        index.bySeries.emplace_back(s.ventilo, index.byCode.value(s.ventilo, nullptr));
        std::array<KeptRowText, 6>& kept = index.seriesTexts.emplace_back();
        for (std::size_t t = 0; t < kept.size(); ++t) {
            const QString& text = s.*kSeriesTextFields[t];
            kept[t] = KeptRowText(keeper.Keep(text), text);
        }
    }
}

// A unit of the casing type, with its fan (nullptr: none in the data).
struct Unit {
    const SeriesRow* series = nullptr;
    const FanRow* fan = nullptr;
    std::size_t row = 0;  // of the series table
    double drop = 0;      // the number its casing drop holds
};

// The rated parts of a run, made in table order and then taken one by one
// in ranked order: a part is destroyed as soon as its record has taken it,
// while its memory is at hand, instead of in a second pass over a megabyte
// of spent parts when the run ends. The storage stays for the next run.
template <class Rated>
class PartList {
public:
    PartList() = default;
    PartList(const PartList&) = delete;
    PartList& operator=(const PartList&) = delete;
    ~PartList() { clear(); }

    // Room for `count` parts; only while the list is empty.
    void reserve(std::size_t count)
    {
        if (count > capacity_) {
            slots_ = std::make_unique_for_overwrite<Slot[]>(count);
            capacity_ = count;
        }
        taken_.assign(count, false);
    }
    // A new part at the end, within the room reserved.
    Rated& emplace_back()
    {
        Rated* const part = ::new (static_cast<void*>(slots_[size_].bytes)) Rated;
        ++size_;
        return *part;
    }
    Rated& operator[](std::size_t i) { return *std::launder(reinterpret_cast<Rated*>(slots_[i].bytes)); }
    std::size_t size() const { return size_; }
    // Moves part i into `take`'s record and destroys what is left of it.
    template <class Use>
    void Take(std::size_t i, Use take)
    {
        take(std::move((*this)[i]));
        (*this)[i].~Rated();
        taken_[i] = true;
    }
    // The parts not taken go.
    void clear()
    {
        for (std::size_t i = 0; i < size_; ++i)
            if (!taken_[i])
                (*this)[i].~Rated();
        size_ = 0;
    }

private:
    struct Slot {
        alignas(Rated) std::byte bytes[sizeof(Rated)];
    };
    std::unique_ptr<Slot[]> slots_;
    std::size_t capacity_ = 0, size_ = 0;
    std::vector<bool> taken_;
};

// The units of the casing type, in table order, each with its rated part
// holding the casing drop at the duty flow.
template <class Rated>
std::vector<Unit> ListUnits(PartList<Rated>& rated, const FanData& data, const QString& type, Casing casing,
                            const Duty& duty)
{
    std::vector<Unit> units;
    rated.reserve(data.series.size());
    const Drop noDrop{Zero(), 0};
    units.reserve(data.series.size());
    RowMemo memo;
    const FanData::FanIndex* const index = UsableIndex(data);
    // The rows of a series hold one kept text for their type: the very
    // characters of the last row's type give that row's answer.
    const QChar* lastType = nullptr;
    qsizetype lastTypeSize = -1;
    bool lastSame = false;
    for (std::size_t row = 0; row < data.series.size(); ++row) {
        const SeriesRow& s = data.series[row];
        if (s.type.constData() != lastType || s.type.size() != lastTypeSize) {
            lastType = s.type.constData();
            lastTypeSize = s.type.size();
            lastSame = SameText(s.type, type);
        }
        if (!lastSame)
            continue;
        const FanRow* fan = FanOfRow(data, index, row);
        // A fan whose curves cannot be read would be rated on a curve cut
        // short: it is not offered (the program names it once).
        if (fan && fan->fitted.unreadable)
            continue;
        const Drop& drop = duty.given ? CasingDropOf(s, casing, duty.q, memo) : noDrop;
        rated.emplace_back().pdc_int = drop.value;
        units.push_back({&s, fan, row, drop.held});
    }
    return units;
}

// The records in the order of their keys, ascending (equal keys keep their
// order), each made from its rated part, then filled with its unit's
// identity and by `fill` with its fan's values.
template <class Record, class Rated, class Fill>
std::vector<Record> RankedRecords(const FanData& data, PartList<Rated>& rated, const std::vector<Unit>& units,
                                  const std::vector<double>& key, const RatingRules& rules, Fill fill)
{
    std::vector<std::size_t> order(rated.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&key](std::size_t a, std::size_t b) { return key[a] < key[b]; });
    std::vector<Record> list;
    list.reserve(order.size());
    const RowSizes sizes(data, UsableIndex(data), rules);
    for (const std::size_t i : order) {
        Record* made = nullptr;
        rated.Take(i, [&](Rated&& part) { made = &list.emplace_back(std::move(part)); });
        Record& r = *made;
        FillUnit(r, sizes, units[i].row, units[i].fan, rules);
        fill(r, units[i].fan);
    }
    return list;
}

}  // namespace

RatingRules RatingRules::Kvadra()
{
    RatingRules r;
    r.sizeWords = {{"Kvadra 4", "4"}, {"Kvadra 6", "6"}, {"Kvadra 7", "7"},
                   {"Kvadra 9", "9"}, {"Kvadra 10", "10"}, {"Kvadra 11", "11"}};
    return r;
}

RatingRules RatingRules::Femo()
{
    RatingRules r;
    r.sizeWords = {{"Femo 400", "7"}, {"Femo 500", "9"}, {"Femo 600", "10"}, {"Femo 710", "11"}};
    return r;
}

RatingRules RatingRules::SingleFlow()
{
    RatingRules r;
    r.outletFactors = {{"DP", 2}, {"DF", 2}, {"DM", 3}};
    r.systemStop = SystemCurveStop::ChartRange;
    r.zeroDuty = ZeroDuty::NoDuty;
    r.filtersInRating = false;
    r.fanDetails = true;
    r.acEfficiencyAt = AcEfficiencyPoint::C;
    r.acClearKeepsSupply = true;
    r.singleDeviation = true;
    return r;
}

Casing CasingFromText(const QString& config)
{
    if (config == "DUO")
        return Casing::Duo;
    if (config == "QUATTRO")
        return Casing::Quattro;
    return Casing::Mono;
}

void NumberText::MakeText() const
{
    QString text =
        form_.kind == Kind::Whole ? Texts().IntToStr(whole_) : Texts().Fixed(value_, form_.precision, form_.decimals);
    block_ = new Block(std::move(text));
    form_.kind = Kind::Text;
}

QString SizeCode(const QString& unitName, const RatingRules& rules)
{
    return SizeWords(rules).CodeOf(unitName);
}

std::optional<double> OutletDynamicPressure(double flow, const QString& sectH, const QString& sectL,
                                            const QString& fanName, const RatingRules& rules)
{
    const std::optional<double> area =
        OutletArea(OutletSection(num::TryStrToFloat(sectH), num::TryStrToFloat(sectL)), QStringView(fanName).left(2), rules);
    if (!area)
        return std::nullopt;
    return OutletPressure(flow, *area);
}

namespace {
double CurrentOf(double watt, double cosphiPercent, bool singlePhase)
{
    if (singlePhase)
        return watt / (cosphiPercent * 230 * 0.01);
    return watt / (std::sqrt(3.0) * cosphiPercent * 400 * 0.01);
}
}  // namespace

double SupplyCurrent(double watt, double cosphiPercent, const QString& supply)
{
    return CurrentOf(watt, cosphiPercent, supply == QLatin1StringView("230 V"));
}

namespace {

// The number a supply text begins with: "230 V", "230V" and "230" give "230".
QString SupplyNumber(const QString& supply)
{
    const QString text = supply.trimmed();
    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == num::DecimalSeparator))
        ++end;
    return text.left(end);
}

bool SinglePhase(const QString& supply)
{
    const std::optional<double> volts = num::TryStrToFloat(SupplyNumber(supply));
    return volts && *volts == 230;
}

}  // namespace

double SupplyCurrentByVoltage(double watt, double cosphiPercent, const QString& supply)
{
    return CurrentOf(watt, cosphiPercent, SinglePhase(supply));
}

QString SupplyVoltageText(const QString& supply)
{
    if (SinglePhase(supply))
        return QStringLiteral("230");
    const QString volts = SupplyNumber(supply);
    return "3 x " + (volts.isEmpty() ? QStringLiteral("400") : volts);
}

QString EcSupplyVoltage(const TECM_fans& r)
{
    return SupplyVoltageText(r.TensionAlim.isEmpty() ? r.tension : r.TensionAlim);
}

std::optional<double> FlowAtPressure(const PlotArray50& curve, double pressure)
{
    if (pressure == 0)
        return curve[kCurvePoints - 1].x;
    for (int k = 0; k + 1 < kCurvePoints; ++k) {
        const PlotPoint& a = curve[k];
        const PlotPoint& b = curve[k + 1];
        if (a.y >= pressure && b.y <= pressure) {
            // A flat piece at exactly that pressure starts where it is reached.
            if (a.y == b.y)
                return a.x;
            return a.x + (pressure - a.y) * (b.x - a.x) / (b.y - a.y);
        }
    }
    return std::nullopt;
}

bool HasDutyPoint(const DutyPoint& duty, const RatingRules& rules)
{
    if (rules.zeroDuty == ZeroDuty::RatedAsOne)
        return true;
    if (duty.flow.trimmed().isEmpty() || duty.pressure.trimmed().isEmpty())
        return false;
    // A flow or pressure of 0 would be divided by; below 0 there is no system
    // curve. Neither is a duty point.
    return num::StrToFloat(duty.flow) > 0 && num::StrToFloat(duty.pressure) > 0;
}

void ListFansAsUnits(FanData& data, const QStringList& codes)
{
    data.series.clear();
    data.series.reserve(codes.size());
    for (const QString& code : codes) {
        SeriesRow unit;
        unit.ventilo = code;
        data.series.push_back(unit);
    }
    // The prepared index learns the new rows (its fans are unchanged).
    if (const FanData::FanIndex* index = UsableIndex(data)) {
        auto renewed = std::make_shared<FanData::FanIndex>(*index);
        IndexSeries(*renewed, data);
        data.fanLookup.index = std::move(renewed);
    }
}

namespace {
// CosPhiAt on points whose FlowsRise is known.
double CosPhiAt(std::span<const PlotPoint> points, double watt, bool rising)
{
    if (points.empty())
        return 0;
    if (watt <= points.front().x)
        return points.front().y;
    if (watt >= points.back().x)
        return points.back().y;
    return InterpValue(points, watt, nullptr, rising);
}
}  // namespace

double CosPhiAt(std::span<const PlotPoint> points, double watt)
{
    return CosPhiAt(points, watt, FlowsRise(points));
}

namespace {
// A point of the curves a fan is drawn and rated on (pressure, speed and
// power against flow) with a text that is no number ("x1,5y"), in the run
// of points a curve is fitted on: up to the first empty cell, which ends a
// curve and is no damage. A current that cannot be read leaves the current
// unknown, not a curve drawn wrong: it is not checked here.
bool HasUnreadablePoint(const FanNumbers& points)
{
    for (const FanDataRow row : {kPressureRow, kSpeedRow, kPowerRow})
        for (int k = 0; k < kTablePoints; ++k) {
            const FanNumbers::Cell& q = points.cells[kFlowRow][k];
            const FanNumbers::Cell& y = points.cells[row][k];
            if (q.empty || y.empty)
                break;
            if (q.bad || y.bad)
                return true;
        }
    return false;
}
}  // namespace

QStringList UnreadableFans(const FanData& data)
{
    QStringList codes;
    for (const auto& [code, fan] : data.fans)
        if (fan.fitted.unreadable)
            codes << code;
    return codes;
}

namespace {
// The texts of the data sets, kept for the life of the program, each
// distinct text once (RowText). A text of a prepared data set is a view of
// its kept copy (QString::fromRawData), and each fan keeps the handles of
// the texts its candidates copy: the ratings copy a fan's texts into each
// of a thousand records, and copying or dropping a view or a handle counts
// no holders. Views stay valid however long a copy of them is held, as the
// kept texts are never freed; reading a data set again adds none, so they
// stay as many as the distinct texts of the tables the program reads. One
// lock for a whole data set.
void ShareTexts(FanData& data)
{
    RowText::Keeper keeper;
    for (auto& [code, f] : data.fans)
        for (int t = 0; t < kFanTextCount; ++t) {
            QString& text = f.*kFanTextFields[t];
            KeptRowText& kept = f.fitted.kept[static_cast<std::size_t>(t)];
            // A fan prepared before (or a copy of one) whose text is the
            // one kept then keeps it.
            if (!text.isEmpty() && kept.Is(text))
                continue;
            const RowText shared = keeper.Share(text);
            kept = KeptRowText(shared, text);
        }
    for (SeriesRow& s : data.series)
        for (QString* t : {&s.libelle, &s.type, &s.codeid, &s.pv, &s.poids, &s.delaimin, &s.jxf})
            keeper.Share(*t);
}
}  // namespace

void PrepareFanData(FanData& data)
{
    ShareTexts(data);
    auto index = std::make_shared<FanData::FanIndex>();
    index->first = data.fans.empty() ? nullptr : &data.fans.begin()->second;
    index->byCode.reserve(static_cast<qsizetype>(data.fans.size()));
    for (auto& [code, fan] : data.fans) {
        index->byCode.insert(code, &fan);
        FanRow::Fitted& f = fan.fitted;
        f.sectH = num::TryStrToFloat(fan.sect_h);
        f.sectL = num::TryStrToFloat(fan.sect_l);
        f.plageMin = num::TryStrToFloat(fan.plagemin);
        f.plageMax = num::TryStrToFloat(fan.plagemax);
        f.section = OutletSection(f.sectH, f.sectL);
        const QStringView head = QStringView(fan.libelle).left(2);
        std::copy(head.utf16(), head.utf16() + head.size(), f.nameHead.begin());
        f.nameHeadSize = static_cast<std::uint8_t>(head.size());
        const FanNumbers numbers = ReadFanNumbers(fan.donnees);
        f.paOk = FitFanCurve(numbers, kPressureRow, f.pa);
        f.paSingle = ToSingle(f.pa.out.get());
        f.chart = RangeOf(f.pa.out.get());
        f.rpmOk = FitFanCurve(numbers, kSpeedRow, f.rpm);
        f.wOk = FitFanCurve(numbers, kPowerRow, f.w);
        f.aOk = FitFanCurve(numbers, kCurrentRow, f.a);
        // Every candidate of the fan holds these curves: one count of holders
        // for all of them.
        CurvePoints* const curves[] = {&f.pa.in, &f.pa.out, &f.rpm.in, &f.rpm.out, &f.w.in, &f.w.out, &f.a.in, &f.a.out};
        CurvePoints::Gather(curves);
        f.texts = std::make_shared<const TFandata>(fan.donnees);
        f.unreadable = HasUnreadablePoint(numbers);
    }
    data.motorCurves.clear();
    for (const auto& [motor, row] : data.motors) {
        CurvePair curve;
        if (FitRawPoints(curve, TablePoints(row.rpm, row.n, curve.in)))
            data.motorCurves.emplace(motor, curve);
    }
    {
        RowText::Keeper keeper;
        for (auto& [code, fan] : data.fans)
            fan.fitted.voltage = keeper.Keep(fan.tension.left(3));
    }
    for (auto& [code, fan] : data.fans) {
        fan.fitted.singlePhase = SinglePhase(fan.tension);
        fan.fitted.motorCurve = MotorCurve(data, fan.moteur);
        fan.fitted.motorCurveBySpeed = MotorCurve(data, fan.motorid + fan.speed);
        fan.fitted.flowAtPamin = FlowAtPressure(fan.fitted.pa.out.get(), Num(fan.pamin));
        fan.fitted.flowAtPamax = FlowAtPressure(fan.fitted.pa.out.get(), Num(fan.pamax));
    }
    data.cosphiPoints.fill(PlotPoint{});
    data.cosphiCount = data.cosphi ? TablePoints(data.cosphi->wabs, data.cosphi->cosphi, data.cosphiPoints) : 0;
    data.cosphiRising = FlowsRise(std::span(data.cosphiPoints.data(), data.cosphiCount));
    IndexSeries(*index, data);
    data.fanLookup.index = std::move(index);
    data.prepared = true;
}

namespace {
// The data as the ratings need it: prepared, if need be in a copy.
const FanData& Ready(const FanData& data, std::optional<FanData>& copy)
{
    if (data.prepared)
        return data;
    copy = data;
    PrepareFanData(*copy);
    return *copy;
}
}  // namespace

namespace {
// The rated parts of a thread's runs, kept between them: a run of a
// thousand units would otherwise reserve a megabyte and hand it back to the
// system at every rating. A run nested in another (none is) has a list of
// its own.
template <class Rated>
struct RatedStore {
    PartList<Rated> parts;
    bool inUse = false;
};
template <class Rated>
RatedStore<Rated>& ThreadRatedStore()
{
    thread_local RatedStore<Rated> store;
    return store;
}

// One rating run: the prepared data, the units of the casing type with a
// rated part for each, and the duty texts.
template <class Rated>
struct Rating {
    template <class Request>
    Rating(const FanData& input, const Request& request, const RatingRules& rules)
        : data(Ready(input, copy)), duty(ReadDuty(request.duty, rules))
    {
        units = ListUnits(rated, data, request.typeVentilo, request.casing, duty);
    }
    ~Rating()
    {
        // The parts go, their storage stays for the next run.
        rated.clear();
        if (kept)
            store.inUse = false;
    }
    Rating(const Rating&) = delete;
    Rating& operator=(const Rating&) = delete;

    std::optional<FanData> copy;
    const FanData& data;
    RatedStore<Rated>& store = ThreadRatedStore<Rated>();
    const bool kept = !std::exchange(store.inUse, true);
    PartList<Rated> own;
    PartList<Rated>& rated = kept ? store.parts : own;
    std::vector<Unit> units;
    Duty duty;
};
}  // namespace

void RankByEfficiency(ECM_fans& list)
{
    RankStable(list, [](const TECM_fans& r) { return -Num(r.NTotFan); });
}

void RankByDeviation(AC_fans& list)
{
    RankStable(list, [](const VAZ_fans& r) { return Num(r.ecart); });
}

ECM_fans SelectEC(const FanData& input, const EcRequest& request, const RatingRules& rules)
{
    Rating<EcRated> run(input, request, rules);
    const FanData& data = run.data;
    PartList<EcRated>& list = run.rated;
    const Duty& duty = run.duty;
    const std::vector<Unit>& units = run.units;
    TotalPressure total;
    SystemCurves systemCurves;
    OutletAreas outlets(rules);
    // The ranking key of each record: its NTotFan, descending.
    std::vector<double> rank(list.size(), 0.0);

    for (std::size_t i = 0; i < list.size(); ++i) {
        EcRated& r = list[i];
        const FanRow* fan = units[i].fan;
        bool valid = fan != nullptr && duty.given;
        Points pt = SetDuty(r, duty, units[i].drop, total);

        // The outlet dynamic pressure at the duty flow, for every record.
        bool outlet = fan != nullptr;
        const double padyn = PutOutletPressure(r.padyn, pt.qA, outlets.Of(fan), outlet);
        valid = valid && outlet;

        if (fan) {
            r.splineM3HPA = fan->fitted.pa;
            r.splineM3HRPM = fan->fitted.rpm;
            r.splineM3HW = fan->fitted.w;
            if (rules.fanDetails)
                r.splineM3HA = fan->fitted.a;
        }
        valid = valid && fan->fitted.paOk && fan->fitted.rpmOk && fan->fitted.wOk;
        valid = valid && RateToCrossing(r, pt, true, *fan, rules, systemCurves);
        if (valid)
            pt.Place(r);

        RateB(r, pt, valid);
        const Speeds n = RateSpeeds(r, pt, valid);
        const double wattC = PutAt(r.watt_C, r.splineM3HW.out, pt.atC, 5, 0, valid);
        const double wattB = PutAt(r.watt_B, r.splineM3HW.out, pt.atA, 5, 0, valid);

        // Motor efficiency against speed, and the power at A by the fan laws
        // corrected by the motor efficiency at both speeds.
        CurveReader motor(valid ? Held(fan->fitted.motorCurve) : nullptr);
        valid = valid && motor;
        double etaC = 0, wattA = 0, etaStoredA = 0, etaStoredB = 0;
        if (valid && n.c != 0) {
            etaC = motor.Interp(n.c);
            r.NstatMot_C.SetFixed(etaC, 6, 1);
        } else {
            valid = false;
            r.NstatMot_C = Zero();
        }
        if (valid) {
            const double etaA = motor.Interp(n.a);
            if (etaA != 0) {
                // The motor efficiencies as written are read back for the
                // impeller efficiencies only.
                etaStoredA = Put(r.NstatMot_A, etaA, 6, 1, rules.fanDetails);
                const double ratio = n.a / n.c;
                // A power whose text would be "0" is written as 1.
                const double watt = wattC * ratio * ratio * ratio * etaC / etaA;
                wattA = num::FixedValue(watt, 5, 0);
                if (wattA == 0 && std::isfinite(watt)) {
                    r.watt_A = One();
                    wattA = 1;
                } else {
                    r.watt_A.SetFixed(watt, 5, 0);
                }
            } else {
                valid = false;
                r.NstatMot_A = r.watt_A = Zero();
            }
        }
        if (valid && n.b != 0) {
            etaStoredB = Put(r.NstatMot_B, motor.Interp(n.b), 6, 1, rules.fanDetails);
        } else {
            valid = false;
            r.NstatMot_B = Zero();
        }

        // Electrical values at the rated point: A when the fan reaches the
        // duty point, B when it does not. A power, power factor or (for the
        // impeller efficiencies) motor efficiency of 0 leaves the candidate
        // unrated rather than dividing by it.
        const bool atA = pt.padispo >= 0;
        NumberText& aerStat = atA ? r.NAerStat_A : r.NAerStat_B;
        NumberText& aerTot = atA ? r.NAerTot_A : r.NAerTot_B;
        if (valid) {
            const double watt = atA ? wattA : wattB;
            const double p = atA ? pt.pTot : pt.pB;
            const double q = pt.qA;
            const double etaMotor = atA ? etaStoredA : etaStoredB;
            const double c = CosPhiAt(std::span(data.cosphiPoints.data(), data.cosphiCount), watt, data.cosphiRising);
            if (watt == 0 || c == 0 || (rules.fanDetails && !(etaMotor > 0))) {
                valid = false;
            } else {
                r.cosphi.SetFixed(c, 6, 2);
                // Every program reads the supply text as a number, so that
                // "230V" is the single-phase supply it says.
                r.amp.SetFixed(CurrentOf(watt, c, fan->fitted.singlePhase), 6, 2);
                const double stat = Put(r.NstatFan, p * q * 100 / (watt * 3600), 6, 1, rules.fanDetails);
                const double tot = Put(r.NTotFan, (p + padyn) * q * 100 / (watt * 3600), 6, 1);
                rank[i] = -tot;
                if (rules.fanDetails) {
                    aerStat.SetFixed(stat / (etaMotor / 100), 6, 1);
                    aerTot.SetFixed(tot / (etaMotor / 100), 6, 1);
                }
            }
        }
        if (rules.fanDetails && !valid) {
            if (duty.given) {
                aerStat = aerTot = Zero();
            } else {
                r.NAerStat_B = r.NAerTot_B = Zero();
            }
        }
        if (!valid) {
            ClearEc(r);
            rank[i] = 0;
        }
    }

    if (rules.filtersInRating) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            EcRated& r = list[i];
            const FanRow* fan = units[i].fan;
            if ((fan && HiddenClass(fan->kmq, request.accesKMQ)) || OutsideFlowRange(r, fan, duty)) {
                ClearEc(r);
                rank[i] = 0;
            }
        }
    }

    return RankedRecords<TECM_fans>(data, list, units, rank, rules, [&rules](TECM_fans& r, const FanRow* fan) {
        if (!fan)
            return;
        Set(r.moteur, *fan, kMoteur);
        Set(r.plagemin, *fan, kPlageMin);
        Set(r.plagemax, *fan, kPlageMax);
        Set(r.graphmin, *fan, kGraphMin);
        Set(r.graphmax, *fan, kGraphMax);
        Set(r.calib_prot, *fan, kCalibProt);
        Set(r.TensionAlim, *fan, kTension);
        if (rules.fanDetails) {
            r.tension = fan->fitted.voltage;
            Set(r.frequence, *fan, kFrequence);
            Set(r.tmoy, *fan, kTMoy);
            Set(r.amoy, *fan, kAMoy);
            Set(r.wmoy, *fan, kWMoy);
        }
    });
}

AC_fans SelectAC(const FanData& input, const AcRequest& request, const RatingRules& rules)
{
    Rating<AcRated> run(input, request, rules);
    const FanData& data = run.data;
    PartList<AcRated>& list = run.rated;
    const Duty& duty = run.duty;
    const std::vector<Unit>& units = run.units;
    TotalPressure total;
    SystemCurves systemCurves;
    OutletAreas outlets(rules);
    const bool atC = rules.acEfficiencyAt == AcEfficiencyPoint::C;
    // The ranking key of each record: its deviation, ascending.
    std::vector<double> rank(list.size(), Num(kNoDeviation));

    for (std::size_t i = 0; i < list.size(); ++i) {
        AcRated& r = list[i];
        const FanRow* fan = units[i].fan;
        bool valid = fan != nullptr && duty.given;
        if (fan) {
            Set(r.poles, *fan, kPoles);
            r.tri = fan->tri;
            r.tension = fan->fitted.voltage;
            Set(r.frequence, *fan, kFrequence);
            Set(r.speed, *fan, kSpeed);
            Set(r.capa, *fan, kCondens);
            Set(r.pamin, *fan, kPaMin);
            Set(r.pamax, *fan, kPaMax);
            Set(r.tmin, *fan, kTMin);
            Set(r.tmax, *fan, kTMax);
            if (rules.fanDetails) {
                Set(r.motorid, *fan, kMotorId);
                Set(r.esb, *fan, kEsb);
            }
        }
        Points pt = SetDuty(r, duty, units[i].drop, total);

        if (fan) {
            r.splineM3HPA = fan->fitted.pa;
            r.splineM3HRPM = fan->fitted.rpm;
            r.splineM3HW = fan->fitted.w;
            r.splineM3HA = fan->fitted.a;
        }
        valid = valid && fan->fitted.paOk && fan->fitted.rpmOk && fan->fitted.wOk && fan->fitted.aOk;
        valid = valid && RateToCrossing(r, pt, false, *fan, rules, systemCurves);
        if (valid)
            pt.Place(r);

        RateB(r, pt, valid);
        const std::optional<double> outletArea = outlets.Of(fan);
        const double padyn = PutOutletPressure(r.padyn, pt.qA, outletArea, valid);
        const Speeds n = RateSpeeds(r, pt, valid);

        double wattB = 0;
        if (valid && pt.qA != 0) {
            // Worked with for the efficiencies at B only.
            wattB = Put(r.watt_B, pt.atA.Interp(r.splineM3HW.out), 5, 0, !atC);
            r.amp_B.SetFixed(pt.atA.Interp(r.splineM3HA.out), 5, 2);
        } else {
            valid = false;
            r.watt_B = r.amp_B = Zero();
        }
        if (atC) {
            // Power, current, outlet pressure and motor efficiency at C; the
            // motor's row is keyed by the motor and its speed variant.
            const double wattC = PutAt(r.watt_C, r.splineM3HW.out, pt.atC, 5, 0, valid);
            PutAt(r.amp_C, r.splineM3HA.out, pt.atC, 5, 2, valid, false);
            const double padynC = PutOutletPressure(r.padynC, pt.qC, outletArea, valid);
            CurveReader motor(!valid            ? nullptr
                              : rules.fanDetails ? Held(fan->fitted.motorCurveBySpeed)
                                                 : MotorCurveOf(data, r.motorid.text() + r.speed.text()));
            valid = valid && motor;
            const double etaC = valid && n.c != 0 ? Put(r.NstatMot_C, motor.Interp(n.c), 6, 1) : 0;
            if (!valid || n.c == 0) {
                valid = false;
                r.NstatMot_C = Zero();
            }
            if (valid && wattC != 0 && etaC > 0) {
                const double stat = Put(r.NstatFan, pt.pC * pt.qC * 100 / (wattC * 3600), 6, 1);
                const double tot = Put(r.NTotFan, (pt.pC + padynC) * pt.qC * 100 / (wattC * 3600), 6, 1);
                r.NAerStat_C.SetFixed(stat / (etaC / 100), 6, 1);
                r.NAerTot_C.SetFixed(tot / (etaC / 100), 6, 1);
            } else {
                valid = false;
                r.NstatFan = r.NTotFan = r.NAerStat_C = r.NAerTot_C = Zero();
            }
        } else {
            const double watt = wattB;
            if (valid && watt != 0) {
                // Written only: nothing works with them further.
                r.NstatFan.SetFixed(pt.pB * pt.qA * 100 / (watt * 3600), 6, 1);
                r.NTotFan.SetFixed((pt.pB + padyn) * pt.qA * 100 / (watt * 3600), 6, 1);
            } else {
                valid = false;
                r.NstatFan = r.NTotFan = Zero();
            }
        }
        if (valid) {
            const double dq = pt.qC - pt.qA;
            const double dp = pt.pC - pt.pTot;
            const double deviation = std::sqrt(dq * dq + dp * dp);
            rank[i] = Put(r.ecart, rules.singleDeviation ? num::AsSingle(deviation) : deviation, 6, 1);
        } else {
            ClearAc(r, rules);
        }
        if (rules.fanDetails) {
            // The flows at the pressure limits, for every fan; "0" where the
            // curve never falls to the limit.
            // As prepared, while the record reads the fan's own curve.
            const bool fanCurve = fan && r.splineM3HPA.out.SharesWith(fan->fitted.pa.out);
            const std::optional<double> atMin =
                fanCurve ? fan->fitted.flowAtPamin : FlowAtPressure(r.splineM3HPA.out.get(), Num(r.pamin));
            const std::optional<double> atMax =
                fanCurve ? fan->fitted.flowAtPamax : FlowAtPressure(r.splineM3HPA.out.get(), Num(r.pamax));
            r.m3hTmin = atMin ? NumberText::Fixed(*atMin, 8, 0) : Zero();
            r.m3hTmax = atMax ? NumberText::Fixed(*atMax, 8, 0) : Zero();
        }
    }

    if (rules.filtersInRating) {
        static const QString kPoles[] = {"", "6", "4", "2"};
        for (std::size_t i = 0; i < list.size(); ++i) {
            AcRated& r = list[i];
            const FanRow* fan = units[i].fan;
            bool hide = request.poles != PoleFilter::All && r.poles != kPoles[static_cast<int>(request.poles)];
            switch (request.supply) {
            case SupplyFilter::All: break;
            case SupplyFilter::SinglePhase: hide = hide || r.tri; break;
            case SupplyFilter::ThreePhase230: hide = hide || !(r.tri && r.tension == "230"); break;
            case SupplyFilter::ThreePhase400: hide = hide || !(r.tri && r.tension == "400"); break;
            }
            if (hide || (fan && HiddenClass(fan->kmq, request.accesKMQ))) {
                ClearAc(r, rules);
                rank[i] = Num(kNoDeviation);
            }
        }
    }

    return RankedRecords<VAZ_fans>(data, list, units, rank, rules, [](VAZ_fans&, const FanRow*) {});
}

}  // namespace fanunits

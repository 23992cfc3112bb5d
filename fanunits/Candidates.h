// The candidate records of the fan-unit programs: one record per fan unit
// of the chosen casing type, with the unit's identity, its fan's tabulated
// curves, the curves resampled for drawing, the working points and the
// electrical and efficiency values of one duty point.
//
// Values are texts in the program's number format (decimal comma), as the
// windows and documents show them; "0" means "not available" and an empty
// text "never computed". The values the rating works out are held as
// numbers (NumberText) and become text only when read, so a list of a
// thousand candidates formats just what a window shows or a page prints.
// The texts copied from the data set's rows (the unit's name, its fan's code
// and catalogue values) are RowTexts, kept once for the program.
// Curves are 50-point arrays of Doubles. Flows are m³/h, pressures Pa,
// powers W, currents A, speeds rpm, efficiencies and power factors percent.
#pragma once

#include "fanunits/RowText.h"
#include "framework/Spline.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

namespace fanunits {

// A value of a candidate as the windows read it: a text, or a number the
// rating wrote that becomes its text, fixed(precision, decimals) or a whole
// number, the first time it is read (the same text the number format gives
// at once). Reads and compares like a QString; assigning a text replaces
// the number.
//
// A record holds some thirty of them and a rating makes a thousand records,
// most of whose values are never read: a number is held in the value's
// sixteen bytes, with no text to make or destroy. A text lives in a block
// of its own, shared by copies of the value (the duty texts every record of
// a rating holds: one block for all of them).
class NumberText {
public:
    NumberText() noexcept : whole_(0) {}
    NumberText(const QString& text) : NumberText() { SetText(QString(text)); }
    NumberText(QString&& text) : NumberText() { SetText(std::move(text)); }
    NumberText(const NumberText& other) noexcept : NumberText() { CopyFrom(other); }
    // Every member of the union, bit for bit; the value moved from is only
    // marked empty (an empty value reads none of the union).
    NumberText(NumberText&& other) noexcept : whole_(other.whole_), form_(other.form_)
    {
        other.form_.kind = Kind::Empty;
    }
    ~NumberText() { Drop(); }
    NumberText& operator=(const NumberText& other) noexcept
    {
        if (this != &other) {
            Release();
            CopyFrom(other);
        }
        return *this;
    }
    NumberText& operator=(NumberText&& other) noexcept
    {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    NumberText& operator=(const QString& text)
    {
        QString copy(text);  // first, as `text` may be this value's own
        Release();
        SetText(std::move(copy));
        return *this;
    }
    NumberText& operator=(QString&& text)
    {
        QString taken(std::move(text));
        Release();
        SetText(std::move(taken));
        return *this;
    }

    // The text of `value` in fixed form, made when first read.
    static NumberText Fixed(double value, int precision, int decimals)
    {
        NumberText t;
        t.SetFixed(value, precision, decimals);
        return t;
    }
    // The text of a whole number, made when first read.
    static NumberText Whole(std::int64_t value)
    {
        NumberText t;
        t.SetWhole(value);
        return t;
    }
    // The same, written in place.
    void SetFixed(double value, int precision, int decimals)
    {
        Drop();
        value_ = value;
        form_ = Form{static_cast<std::int8_t>(precision), static_cast<std::int8_t>(decimals), Kind::Fixed, 0};
    }
    void SetWhole(std::int64_t value)
    {
        Drop();
        whole_ = value;
        form_.kind = Kind::Whole;
    }

    const QString& text() const
    {
        if (form_.kind == Kind::Text)
            return block_->text;
        if (form_.kind == Kind::Empty)
            return Null();
        MakeText();
        return block_->text;
    }
    operator const QString&() const { return text(); }
    // A number's text is never empty.
    bool isEmpty() const { return form_.kind == Kind::Empty || (form_.kind == Kind::Text && block_->text.isEmpty()); }
    void clear() { Release(); }

    // True when both hold the very same value: one number in one form, or
    // one shared text (equal texts of two blocks are not the same).
    bool SameAs(const NumberText& other) const
    {
        return form_ == other.form_ && (form_.kind == Kind::Empty || whole_ == other.whole_);
    }

    friend bool operator==(const NumberText& a, const NumberText& b) { return a.text() == b.text(); }
    friend bool operator==(const NumberText& a, const QString& b) { return a.text() == b; }
    friend bool operator==(const NumberText& a, QLatin1StringView b) { return a.text() == b; }
    friend bool operator==(const NumberText& a, const char* b) { return a.text() == QLatin1StringView(b); }

private:
    enum class Kind : std::uint8_t { Empty, Text, Fixed, Whole };
    struct Block {
        explicit Block(QString&& t) : text(std::move(t)) {}
        std::atomic<int> holders{1};
        QString text;
    };
    static const QString& Null()
    {
        static const QString null;
        return null;
    }
    void MakeText() const;  // the number's text, kept; the value is a text from then on
    void SetText(QString&& text)
    {
        // A null text is the empty value, as a null QString member was.
        if (text.isNull())
            return;
        block_ = new Block(std::move(text));
        form_.kind = Kind::Text;
    }
    // Lets go of the text, if any (its last holder deletes it); the value
    // is to be written next.
    void Drop() noexcept
    {
        if (form_.kind == Kind::Text) [[unlikely]]
            DropBlock();
    }
    [[gnu::noinline]] void DropBlock() noexcept
    {
        if (block_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete block_;
    }
    // The value empty.
    void Release() noexcept
    {
        Drop();
        whole_ = 0;
        form_.kind = Kind::Empty;
    }
    void CopyFrom(const NumberText& other) noexcept
    {
        whole_ = other.whole_;  // every member of the union, bit for bit
        form_ = other.form_;
        if (form_.kind == Kind::Text)
            block_->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void TakeFrom(NumberText& other) noexcept
    {
        whole_ = other.whole_;
        form_ = other.form_;
        // Empty reads none of the union: only its kind is written.
        other.form_.kind = Kind::Empty;
    }
    union {
        double value_;
        std::int64_t whole_;
        mutable Block* block_;
    };
    // How the value reads, in four bytes copied as one.
    struct Form {
        std::int8_t precision = 0, decimals = 0;
        Kind kind = Kind::Empty;
        std::uint8_t unused = 0;
        bool operator==(const Form&) const = default;
    };
    mutable Form form_;
};

inline constexpr int kCurvePoints = 50;   // resampled points of every curve
inline constexpr int kTablePoints = 15;   // tabulated points of a fan curve

// The fan's tabulated curves as the fan table holds them: row 0 flow,
// 1 static pressure, 2 speed, 3 absorbed power, 4 current (AC fans only);
// column k is curve point k + 1. A point is usable while its texts are
// non-empty; the curves use the leading usable points only.
enum FanDataRow { kFlowRow = 0, kPressureRow = 1, kSpeedRow = 2, kPowerRow = 3, kCurrentRow = 4 };
using TFandata = std::array<std::array<QString, kTablePoints>, 5>;

// A candidate's view of its fan's texts, shared with the fan row (every
// rating would otherwise copy 75 texts per candidate). Reads like TFandata.
struct FanTexts {
    std::shared_ptr<const TFandata> table;
    const std::array<QString, kTablePoints>& operator[](int row) const
    {
        static const std::array<QString, kTablePoints> none;
        return table ? (*table)[row] : none;
    }
};

// Fifty points of a curve, read like a PlotArray50. Copies share the points:
// every candidate of a fan holds its fan's fitted curves without copying
// them. Writing through a holder (a non-const element, begin() or data(), a
// PlotArray50& taken from it, an assignment) first gives that holder a copy
// of its own, so the fan's curves and the other holders keep theirs. A
// reference taken for writing is valid until the holder is copied or
// assigned. A holder that never got points reads 50 zero points.
class CurvePoints {
public:
    CurvePoints() = default;
    CurvePoints(const PlotArray50& points) : shared_(Make(points)) {}
    CurvePoints& operator=(const PlotArray50& points)
    {
        shared_ = Make(points);
        return *this;
    }

    // Points written in place by `write`, which is given zero points and
    // tells whether the flows it wrote are known never to fall along all
    // fifty points (the zero ones after them included; false when not
    // checked): no second copy of the points.
    template <class Write>
    static CurvePoints Written(Write write)
    {
        CurvePoints c;
        c.shared_ = std::make_shared<Shared>();
        c.shared_->SetRising(write(c.shared_->points));
        return c;
    }

    // Points made when they are first read: `make` writes all fifty from
    // `args` and `count`. A rating gives every candidate its system curve,
    // but a window draws the curves of the few it shows: the others are
    // never made. Like a NumberText's text, reading makes them in place, so
    // a candidate list is read on one thread at a time.
    struct Recipe {
        void (*make)(const Recipe&, PlotArray50&) = nullptr;
        std::array<double, 4> args{};
        int count = 0;
    };

    // Pairs of curves made when read (a rating's system curve, raw and
    // resampled, for every candidate), a run of pairs sharing one
    // allocation, which stays while any of its curves is held.
    class PairStore;

    const PlotArray50& get() const
    {
        if (!shared_)
            return Zero();
        if (shared_->recipe.make) [[unlikely]]
            shared_->MakePoints();
        return shared_->points;
    }
    operator const PlotArray50&() const { return get(); }
    const PlotPoint& operator[](std::size_t i) const { return get()[i]; }
    const PlotPoint* begin() const { return get().data(); }
    const PlotPoint* end() const { return get().data() + kSize; }
    const PlotPoint* data() const { return get().data(); }
    static constexpr std::size_t size() { return kSize; }
    // True when the flows are known never to fall along the curve: they
    // were checked when the points were given and not written since.
    bool KnownRising() const { return !shared_ || shared_->rising; }
    // For a curve KnownRising: the points per unit of flow, (50 - 1) over
    // the flows' span, worked out once for the look-ups that place a flow
    // among the points (infinite when all flows are equal).
    double FlowScale() const { return shared_ ? shared_->scale : Scale(0, 0); }
    // The points of a curve KnownRising whose points are made (given, not
    // still to make), with their FlowScale: what a look-up reads on its
    // short path. Nothing for another curve.
    const PlotArray50* RisingPoints(double& scale) const
    {
        if (!shared_ || !shared_->rising || shared_->recipe.make)
            return nullptr;
        scale = shared_->scale;
        return &shared_->points;
    }

    // The points for writing: this holder's own from now on.
    PlotArray50& edit()
    {
        if (!shared_)
            shared_ = std::make_shared<Shared>();
        else if (shared_.use_count() > 1)
            shared_ = std::make_shared<Shared>(get(), false);
        else
            (void)get();  // points still to make are made before they are written
        shared_->rising = false;
        return shared_->points;
    }
    operator PlotArray50&() { return edit(); }
    PlotPoint& operator[](std::size_t i) { return edit()[i]; }
    PlotPoint* begin() { return edit().data(); }
    PlotPoint* end() { return edit().data() + kSize; }
    PlotPoint* data() { return edit().data(); }
    void fill(const PlotPoint& p)
    {
        if (p == PlotPoint{})
            shared_.reset();
        else
            *this = FilledWith(p);
    }

    // Gives the curves that hold points one allocation for all of them,
    // which stays while any of them is held: the points are copied into it
    // (points still to make are made first), and each curve holds its copy
    // from now on, reading and writing as before. A fan's curves are copied
    // into every candidate of a rating and let go with it: gathered, they
    // count their holders in one place, not in one per curve.
    static void Gather(std::span<CurvePoints* const> curves)
    {
        std::size_t count = 0;
        for (const CurvePoints* c : curves)
            count += c->shared_ ? 1 : 0;
        if (count == 0)
            return;
        const std::shared_ptr<Shared[]> block = std::make_shared_for_overwrite<Shared[]>(count);
        std::size_t next = 0;
        for (CurvePoints* c : curves) {
            if (!c->shared_)
                continue;
            Shared* const at = ::new (static_cast<void*>(&block[next++])) Shared(c->get(), c->KnownRising());
            c->shared_ = std::shared_ptr<Shared>(block, at);
        }
    }

    // True when both hold the very same points (not merely equal ones).
    bool SharesWith(const CurvePoints& other) const { return shared_ && shared_ == other.shared_; }
    bool operator==(const CurvePoints& other) const { return get() == other.get(); }

private:
    static constexpr std::size_t kSize = std::tuple_size_v<PlotArray50>;
    struct Shared {
        Shared() : points{} {}
        Shared(const PlotArray50& p, bool r) : points(p) { SetRising(r); }
        // Points to be made when read: left unwritten until then.
        explicit Shared(const Recipe& r) : recipe(r) {}
        void MakePoints()
        {
            ::new (static_cast<void*>(&points)) PlotArray50{};
            const Recipe r = recipe;
            recipe.make = nullptr;
            r.make(r, points);
        }
        void SetRising(bool r)
        {
            rising = r;
            scale = r ? Scale(points.front().x, points.back().x) : 0;
        }
        union {
            PlotArray50 points;
        };
        bool rising = false;
        double scale = 0;  // FlowScale, while rising
        Recipe recipe;
    };
    static double Scale(double first, double last) { return static_cast<double>(kSize - 1) / (last - first); }
    static std::shared_ptr<Shared> Make(const PlotArray50& points)
    {
        auto shared = std::make_shared<Shared>(points, false);  // the points copied once, in place
        bool rising = true;
        for (std::size_t k = 0; k + 1 < kSize; ++k)
            rising = rising && points[k].x <= points[k + 1].x;
        shared->SetRising(rising);
        return shared;
    }
    static const PlotArray50& Zero()
    {
        static const PlotArray50 zero{};
        return zero;
    }
    static PlotArray50 FilledWith(const PlotPoint& p)
    {
        PlotArray50 a;
        a.fill(p);
        return a;
    }
    std::shared_ptr<Shared> shared_;
};

class CurvePoints::PairStore {
public:
    // The next pair, each of its curves made by its recipe when first read.
    void Next(CurvePoints& first, CurvePoints& second, const Recipe& makeFirst, const Recipe& makeSecond)
    {
        if (!block_ || used_ == kPairs) {
            block_ = std::make_shared_for_overwrite<Block>();
            used_ = 0;
        }
        // Only the recipes are written now; the points' memory stays
        // untouched until they are read.
        Shared* const a = ::new (static_cast<void*>(block_->curves[2 * used_])) Shared(makeFirst);
        Shared* const b = ::new (static_cast<void*>(block_->curves[2 * used_ + 1])) Shared(makeSecond);
        ++used_;
        first.shared_ = std::shared_ptr<Shared>(block_, a);
        second.shared_ = std::shared_ptr<Shared>(block_, b);
    }

private:
    static constexpr std::size_t kPairs = 16;
    static_assert(std::is_trivially_destructible_v<Shared>, "the block does not destroy its points");
    struct Block {
        alignas(Shared) std::byte curves[2 * kPairs][sizeof(Shared)];
    };
    std::shared_ptr<Block> block_;
    std::size_t used_ = 0;
};

// Raw points of a curve (the first `count` rows) and the curve resampled to
// 50 evenly spaced flows. A curve of fewer than two points is not fitted:
// its resampled points stay zero and `count` says how many were usable.
// Copying a pair shares its points (CurvePoints).
struct CurvePair {
    CurvePoints in;
    int count = 0;
    CurvePoints out;
};

// What a rating writes of an EC candidate, the values it works out: a run
// rates into these parts and makes the records in their ranked order, each
// taking its part, so no whole record is moved to rank the list.
struct EcRated {
    // Made from the members' own initializers (value-initializing a class
    // without a constructor of its own would first clear its two kilobytes).
    EcRated() {}
    NumberText m3h_A, pa_A, m3h_B, pa_B, m3h_C, pa_C, padyn, padispo;
    NumberText watt_A, watt_B, watt_C, cosphi, amp, rpmA, rpmB, rpmC;
    NumberText NstatMot_A, NstatMot_B, NstatMot_C, NstatFan, NTotFan;
    CurvePair splineM3HPA, splineM3HRPM, splineM3HW, courbesyst;
    NumberText pdc_int, pa_tot;
    NumberText NAerStat_A, NAerTot_A, NAerStat_B, NAerTot_B;
    CurvePair splineM3HA;
};

// EC candidate. `kvadra` holds the unit's name (the Femo program's `femo`);
// `JXFid` is filled by the Femo program only. The single-flow program rates
// fans without a casing: its records leave the unit fields empty and fill
// the fan's catalogue values, the current curve and the impeller
// efficiencies (`NAerStat_A`.. : the overall efficiency over the motor's).
struct TECM_fans : EcRated {
    TECM_fans() {}  // as EcRated()
    // A record made from its rated part, which it takes.
    explicit TECM_fans(EcRated&& rated) : EcRated(std::move(rated)) {}
    RowText kvadra, taille, codeid, id, nom, moteur, test;
    FanTexts donnees;
    RowText sect_h, sect_l, ad, blades;
    RowText KMQ, plagemin, plagemax;
    RowText pv, poids, graphmin, graphmax, calib_prot, delaimin;
    RowText JXFid;
    RowText TensionAlim;  // "230 V": single-phase 230 V; any other text three-phase 400 V
    RowText tension, frequence;  // first three characters of the supply text; the frequency
    RowText pamin, pamax, tmin, tmoy, tmax, motor, ipclass, thclass, conformity;
    RowText amin, amoy, amax, wmin, wmoy, wmax;

    // A candidate that delivers the duty point.
    bool Valid() const { return !m3h_A.isEmpty() && m3h_A != "0"; }
};

// What a rating writes of an AC candidate (EcRated for AC units), the fan
// values it reads back and clears included.
struct AcRated {
    AcRated() {}  // as EcRated()
    NumberText m3h_A, pa_A, m3h_B, pa_B, m3h_C, pa_C, ecart, padyn, padispo;
    NumberText watt_B, cosphi, amp_B;
    RowText tension, frequence;
    NumberText rpmA, rpmB, rpmC;
    CurvePair splineM3HPA, splineM3HRPM, splineM3HW, splineM3HA, courbesyst;
    bool tri = false;
    RowText poles;
    NumberText NstatFan, NTotFan;
    RowText speed, capa, pamin, pamax, tmin, tmax;
    NumberText pdc_int, pa_tot;
    RowText motorid;
    NumberText padynC, watt_C, amp_C, NstatMot_C, NAerStat_C, NAerTot_C;
    RowText esb;
    NumberText m3hTmin, m3hTmax;
};

// AC candidate. `ecart` ranks the list (smaller first); "999999" marks a
// unit without a working point. `padyn` is the outlet dynamic pressure at
// the duty flow (the single-flow program's `padynA`). The single-flow
// program also rates the fan at C: power, current, outlet dynamic pressure,
// motor efficiency (motor `motorid` + `speed`) and impeller efficiencies
// there, and the flows where the full-speed curve falls to `pamin` and
// `pamax` (`m3hTmin`, `m3hTmax`).
struct VAZ_fans : AcRated {
    VAZ_fans() {}  // as EcRated()
    explicit VAZ_fans(AcRated&& rated) : AcRated(std::move(rated)) {}
    RowText kvadra, taille, codeid, id, nom, test;
    FanTexts donnees;
    RowText sect_h, sect_l, ad, blades;
    RowText KMQ;
    RowText pv, poids, delaimin;
    RowText JXFid;
    RowText motor, ipclass, thclass, conformity, amin, amax, wmin, wmax;

    bool Valid() const { return !m3h_C.isEmpty() && m3h_C != "0"; }
};

using ECM_fans = std::vector<TECM_fans>;
using AC_fans = std::vector<VAZ_fans>;

// The first record whose test number and fan code id equal the given texts
// exactly, or nullptr. Two records of one fan and test are not told apart.
template <class Record>
Record* FindCandidate(std::vector<Record>& list, const QString& test, const QString& id)
{
    for (Record& r : list)
        if (r.test == test && r.id == id)
            return &r;
    return nullptr;
}

}  // namespace fanunits

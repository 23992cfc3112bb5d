#include "services/Availability.h"

#include <array>
#include <cmath>
#include <span>

namespace coilab {

namespace {

// An inclusive range; 0–0 marks an unused range, which holds nothing.
struct Range {
    double low = 0;
    double high = 0;

    constexpr bool Contains(double value) const
    {
        return !(low == 0 && high == 0) && low <= value && value <= high;
    }
};

constexpr std::array<std::string_view, 49> kCodePrefixes{
    "7.27.CU", "7.33.CR", "7.40.CU", "5.28.CU", "5.33.CR", "5.41.CU", "6.28.CU", "6.33.CR",
    "6.35.CU", "6.35.CR", "6.40.CR", "6.50.CU", "A.32.CU", "A.32.CR", "A.50.CU", "A.70.CU",
    "8.33.CU", "8.40.CR", "8.50.CU", "5.50.CU", "5.30.CU", "6.76.CU", "6.63.KU", "1.28.CU",
    "1.33.CR", "1.35.CU", "1.35.CR", "1.76.CU", "1.63.KU", "C.32.CU", "C.32.CR", "C.35.CU",
    "C.35.CR", "C.50.CU", "C.70.CU", "E.38.CU", "E.38.CR", "H.38.CU", "H.38.CR", "K.32.CU",
    "K.32.CR", "K.35.CU", "K.35.CR", "K.50.CU", "K.70.CU", "K.A0.CU", "5.35.CR", "7.70.CU",
    "6.60.CU",
};
constexpr std::size_t kPrefixLength = 7;

// True when the blank-separated list holds the prefix.
constexpr bool ListHolds(std::string_view list, std::string_view prefix)
{
    for (std::size_t start = 0; start < list.size(); start += kPrefixLength + 1) {
        if (list.substr(start, kPrefixLength) == prefix)
            return true;
    }
    return false;
}

// ---- Class tables ----------------------------------------------------------

// Numeric columns 1..24 of a class-table row. Lengths in mm, weights in kg.
struct ClassRow {
    double minRows = 0, maxRows = 0;                 // 1, 2 (max 0: class not offered)
    Range tubes, tubesRemarkA, tubesRemarkB;         // 3..8: two rows or more
    Range oneRowTubes, oneRowRemarkA, oneRowRemarkB; // 9..14 (class 3: any rows)
    Range length, lengthB, lengthC;                  // 15..20 (15–16 read in class 3 only)
    Range weight, weightRemark;                      // 21..24
};

struct ClassGroup {
    int availabilityClass;
    std::string_view prefixes;
    ClassRow row;
};

// Remark texts of the original tables (columns 25..35) are for display only
// and are not kept.
constexpr std::array<ClassGroup, 17> kClassGroups{{
    {1, "5.28.CU 5.33.CR 5.41.CU 5.50.CU 5.30.CU 5.35.CR",
     {1, 22, {2, 98}, {}, {}, {6, 98}, {4, 5}, {}, {400, 3800}, {100, 255}, {256, 399}, {0, 850}, {851, 1700}}},
    {1, "6.28.CU 6.33.CR 6.35.CU 6.35.CR 6.40.CR 6.50.CU 6.60.CU",
     {1, 22, {2, 98}, {}, {}, {6, 98}, {4, 5}, {}, {400, 11000}, {100, 255}, {256, 399}, {0, 850}, {851, 1700}}},
    {1, "7.70.CU",
     {1, 22, {2, 98}, {}, {}, {6, 98}, {4, 5}, {}, {400, 6000}, {100, 255}, {256, 399}, {0, 850}, {851, 1700}}},
    {1, "A.32.CU A.32.CR A.50.CU A.70.CU",
     {1, 16, {4, 70}, {3, 3}, {}, {6, 70}, {4, 5}, {}, {240, 11000}, {}, {}, {0, 850}, {851, 1700}}},
    {1, "8.33.CU 8.40.CR 8.50.CU",
     {1, 20, {3, 70}, {}, {}, {6, 70}, {4, 5}, {}, {240, 11000}, {}, {}, {0, 850}, {851, 1700}}},
    {2, "7.27.CU 7.33.CR 7.40.CU",
     {1, 12, {4, 50}, {51, 70}, {}, {6, 30}, {4, 5}, {31, 70}, {90, 3500}, {}, {}, {0, 200}, {}}},
    {2, "5.28.CU 5.33.CR 5.41.CU 6.28.CU 6.33.CR 6.35.CU 6.35.CR 6.40.CR 6.50.CU 5.30.CU 5.35.CR 6.60.CU",
     {1, 16, {2, 70}, {}, {}, {6, 70}, {4, 5}, {}, {90, 3000}, {}, {}, {0, 100}, {}}},
    {2, "A.32.CU A.32.CR A.50.CU A.70.CU",
     {1, 14, {4, 70}, {3, 3}, {}, {6, 70}, {4, 5}, {}, {170, 4000}, {}, {}, {0, 200}, {}}},
    {2, "8.33.CU 8.40.CR 8.50.CU",
     {1, 16, {3, 50}, {}, {}, {6, 50}, {4, 5}, {}, {255, 4000}, {170, 254}, {}, {0, 200}, {}}},
    {3, "6.28.CU 6.33.CR 6.35.CU 6.35.CR",
     {1, 16, {1, 1}, {1, 1}, {1, 1}, {2, 52}, {1, 1}, {1, 1}, {100, 6000}, {1, 1}, {1, 1}, {0, 3200}, {}}},
    {3, "6.76.CU 6.63.KU 1.76.CU 1.63.KU",
     {1, 16, {1, 1}, {1, 1}, {1, 1}, {2, 46}, {1, 1}, {1, 1}, {100, 6000}, {1, 1}, {1, 1}, {0, 3200}, {}}},
    {3, "1.28.CU 1.33.CR 1.35.CU 1.35.CR",
     {1, 16, {1, 1}, {1, 1}, {1, 1}, {2, 50}, {1, 1}, {1, 1}, {90, 6000}, {1, 1}, {1, 1}, {0, 3200}, {}}},
    {3, "C.32.CU C.32.CR C.35.CU C.35.CR C.50.CU C.70.CU",
     {1, 15, {1, 1}, {1, 1}, {1, 1}, {12, 54}, {1, 1}, {1, 1}, {300, 11400}, {1, 1}, {1, 1}, {0, 3200}, {}}},
    {3, "E.38.CU E.38.CR",
     {1, 13, {1, 1}, {1, 1}, {1, 1}, {2, 28}, {1, 1}, {1, 1}, {100, 6000}, {1, 1}, {1, 1}, {0, 3200}, {}}},
    {3, "H.38.CU H.38.CR",
     {1, 13, {1, 1}, {1, 1}, {1, 1}, {2, 32}, {1, 1}, {1, 1}, {100, 6000}, {1, 1}, {1, 1}, {0, 3200}, {}}},
    {3, "K.32.CU K.32.CR K.35.CU K.35.CR K.50.CU K.70.CU",
     {1, 15, {1, 1}, {1, 1}, {1, 1}, {2, 54}, {1, 1}, {1, 1}, {100, 11400}, {1, 1}, {1, 1}, {0, 3200}, {}}},
    {3, "K.A0.CU",
     {1, 13, {1, 1}, {1, 1}, {1, 1}, {2, 41}, {1, 1}, {1, 1}, {100, 6000}, {1, 1}, {1, 1}, {0, 3200}, {}}},
}};

// A prefix without a row in a class has every value 0: the class is not
// offered.
const ClassRow& GetAvailabilityRow(int availabilityClass, std::string_view prefix)
{
    static constexpr ClassRow kNotOffered{};
    for (const ClassGroup& group : kClassGroups) {
        if (group.availabilityClass == availabilityClass && ListHolds(group.prefixes, prefix))
            return group.row;
    }
    return kNotOffered;
}

// ---- Fin spacing limits ----------------------------------------------------

// Limit-table column (10 x fin material + fin thickness pair + 1) and the fin
// spacing range in mm. Only the columns a fin type code reaches are held;
// every other column is 0–0 (not offered).
struct FinLimit {
    int column;
    Range spacing;
};

constexpr std::array<FinLimit, 10> kLimits5{{
    {1, {1.6, 2.5}}, {2, {1.6, 3.2}}, {4, {1.8, 4.5}}, {5, {1.8, 5.5}}, {41, {1.6, 2.5}},
    {42, {1.6, 3.2}}, {44, {1.8, 4}}, {81, {1.6, 2.5}}, {84, {1.8, 4}}, {121, {1.6, 3}},
}};
constexpr std::array<FinLimit, 10> kLimits5Class2{{
    {1, {1.6, 2.5}}, {2, {1.6, 3.2}}, {4, {1.8, 4.5}}, {5, {1.8, 5}}, {41, {1.6, 2.5}},
    {42, {1.6, 3.2}}, {44, {1.8, 4}}, {81, {1.6, 2.5}}, {84, {1.8, 4}}, {121, {1.6, 3}},
}};
constexpr std::array<FinLimit, 10> kLimits6{{
    {1, {1.6, 2.8}}, {2, {1.6, 3.2}}, {4, {1.8, 4.5}}, {5, {1.8, 5.5}}, {41, {1.6, 2.8}},
    {42, {1.6, 3.2}}, {44, {1.8, 4.2}}, {81, {1.6, 2.8}}, {84, {1.8, 4.2}}, {121, {1.6, 2.5}},
}};
constexpr std::array<FinLimit, 7> kLimitsA{{
    {2, {3, 3.5}}, {4, {3, 4.5}}, {5, {3, 7}}, {6, {3, 9}}, {9, {3, 10}}, {44, {3, 4.5}}, {46, {3, 9}},
}};
constexpr std::array<FinLimit, 7> kLimitsAClass2{{
    {2, {1.6, 3.5}}, {4, {1.8, 4.5}}, {5, {1.8, 7}}, {6, {2, 9}}, {9, {2, 11}}, {44, {1.8, 4.5}}, {46, {2, 9}},
}};
constexpr std::array<FinLimit, 6> kLimits8{{
    {1, {1.6, 3.2}}, {2, {1.6, 3.2}}, {4, {1.8, 4.5}}, {5, {1.8, 5.5}}, {42, {1.6, 3.2}}, {121, {1.6, 3.2}},
}};
constexpr std::array<FinLimit, 10> kLimits7{{
    {1, {1.6, 2.5}}, {2, {1.6, 3.2}}, {4, {1.8, 4}}, {5, {1.8, 6}}, {41, {1.6, 2.5}},
    {42, {1.6, 3.2}}, {44, {1.8, 4}}, {81, {1.6, 2.5}}, {84, {1.8, 4}}, {121, {1.6, 2.1}},
}};
constexpr std::array<FinLimit, 6> kLimits6Class3{{
    {2, {1.6, 3.2}}, {4, {1.6, 4.2}}, {84, {1.6, 4.2}}, {121, {1.6, 3.2}}, {162, {1.6, 3.2}}, {204, {1.6, 4.2}},
}};
constexpr std::array<FinLimit, 5> kLimits676Class3{{
    {2, {1.6, 3.2}}, {4, {1.6, 4.2}}, {84, {1.6, 4.2}}, {121, {1.6, 3.2}}, {162, {1.6, 3.2}},
}};

struct LimitGroup {
    int availabilityClass;
    std::string_view prefixes;
    std::span<const FinLimit> limits;
};

constexpr std::array<LimitGroup, 12> kLimitGroups{{
    {1, "5.28.CU 5.33.CR 5.41.CU 5.50.CU 5.30.CU 5.35.CR", kLimits5},
    {1, "6.28.CU 6.33.CR 6.35.CU 6.35.CR 6.40.CR 6.50.CU 6.60.CU", kLimits6},
    {1, "A.32.CU A.32.CR A.50.CU A.70.CU", kLimitsA},
    {1, "8.33.CU 8.40.CR 8.50.CU", kLimits8},
    {1, "7.70.CU", kLimits7},
    {2, "7.27.CU 7.33.CR 7.40.CU", kLimits7},
    {2, "5.28.CU 5.33.CR 5.41.CU 5.30.CU 5.35.CR", kLimits5Class2},
    {2, "6.28.CU 6.33.CR 6.35.CU 6.35.CR 6.40.CR 6.50.CU 6.60.CU", kLimits6},
    {2, "A.32.CU A.32.CR A.50.CU A.70.CU", kLimitsAClass2},
    {2, "8.33.CU 8.40.CR 8.50.CU", kLimits8},
    {3, "6.28.CU 6.33.CR 6.35.CU 6.35.CR", kLimits6Class3},
    {3, "6.76.CU 6.63.KU", kLimits676Class3},
}};

constexpr int kLimitColumns = 240;

Range FindFinLimit(int availabilityClass, std::string_view prefix, int column)
{
    for (const LimitGroup& group : kLimitGroups) {
        if (group.availabilityClass != availabilityClass || !ListHolds(group.prefixes, prefix))
            continue;
        for (const FinLimit& limit : group.limits) {
            if (limit.column == column)
                return limit.spacing;
        }
        break;
    }
    return {};
}

// Fin spacing in mm of records 1..25.
constexpr std::array<double, 25> kFinSpacingMm{
    1.6, 1.8, 2, 2.1, 2.3, 2.5, 2.8, 3, 3.2, 3.5, 4, 4.5, 5,
    5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5, 10, 11, 12,
};
constexpr int kFreeFinSpacingCode = 21;

// ---- Size limits (class 3) -------------------------------------------------

struct SizeRange {
    Range tubes;
    Range length;
};

struct SizeLimitGroup {
    std::string_view prefixes;
    int minRows;
    int maxRows;
    std::array<SizeRange, 3> ranges;
};

constexpr std::string_view kSize6 = "6.35.CR 6.28.CU 6.33.CR 6.35.CU";
constexpr std::string_view kSize676 = "6.76.CU 6.63.KU 1.76.CU 1.63.KU";
constexpr std::string_view kSize1 = "1.28.CU 1.33.CR 1.35.CU 1.35.CR";
constexpr std::string_view kSizeK = "K.32.CU K.32.CR K.35.CU K.35.CR K.50.CU K.70.CU";

constexpr SizeRange kK3{{3, 41}, {100, 6000}};
constexpr SizeRange kK2{{2, 41}, {100, 6000}};
constexpr SizeRange kKMid{{42, 48}, {100, 5000}};
constexpr SizeRange kKTall{{49, 54}, {300, 11400}};
constexpr SizeRange kKAll{{2, 54}, {300, 11400}};

// Rows of the same prefixes that share their ranges are grouped; the first
// group holding the prefix and the number of rows applies.
constexpr std::array<SizeLimitGroup, 23> kSizeLimits{{
    {kSize6, 1, 1, {{{{3, 46}, {100, 6000}}, {{47, 52}, {200, 2500}}, {}}}},
    {kSize6, 2, 6, {{{{2, 46}, {100, 6000}}, {{47, 52}, {200, 2500}}, {}}}},
    {kSize6, 7, 16, {{{{2, 46}, {100, 6000}}, {}, {}}}},
    {kSize676, 1, 1, {{{{3, 46}, {100, 6000}}, {}, {}}}},
    {kSize676, 2, 16, {{{{2, 46}, {100, 6000}}, {}, {}}}},
    {kSize1, 1, 1, {{{{3, 28}, {90, 6000}}, {{29, 46}, {100, 6000}}, {{47, 50}, {170, 2200}}}}},
    {kSize1, 2, 6, {{{{2, 28}, {90, 6000}}, {{29, 46}, {100, 6000}}, {{47, 50}, {170, 2200}}}}},
    {kSize1, 7, 16, {{{{2, 46}, {100, 6000}}, {}, {}}}},
    {"C.32.CU C.32.CR C.35.CU C.35.CR C.50.CU C.70.CU", 1, 15, {{{{12, 54}, {300, 11400}}, {}, {}}}},
    {"E.38.CU E.38.CR", 1, 1, {{{{3, 24}, {100, 6000}}, {{25, 28}, {100, 5000}}, {}}}},
    {"E.38.CU", 2, 13, {{{{2, 24}, {100, 6000}}, {{25, 28}, {100, 5000}}, {}}}},
    {"E.38.CR", 2, 6, {{{{2, 24}, {100, 6000}}, {{25, 28}, {100, 5000}}, {}}}},
    {"E.38.CR", 7, 9, {{{{2, 24}, {100, 6000}}, {{25, 32}, {100, 5000}}, {}}}},
    {"E.38.CR", 10, 13, {{{{2, 24}, {100, 6000}}, {{25, 28}, {100, 5000}}, {}}}},
    {"H.38.CU H.38.CR", 1, 1, {{{{3, 24}, {100, 6000}}, {{25, 32}, {100, 5000}}, {}}}},
    {"H.38.CU H.38.CR", 2, 13, {{{{2, 24}, {100, 6000}}, {{25, 32}, {100, 5000}}, {}}}},
    {kSizeK, 1, 1, {{kK3, kKMid, kKTall}}},
    {kSizeK, 2, 13, {{kK2, kKMid, kKTall}}},
    {"K.32.CU K.32.CR K.35.CU K.35.CR K.50.CU", 14, 15, {{kKAll, {}, {}}}},
    {"K.70.CU", 14, 14, {{kKAll, {}, {}}}},
    {"K.A0.CU", 1, 1, {{kK3, {}, {}}}},
    {"K.A0.CU", 2, 13, {{kK2, {}, {}}}},
    {"K.A0.CU", 15, 15, {{kKAll, {}, {}}}},
}};

const SizeLimitGroup* FindSizeLimitRow(std::string_view prefix, int nRows)
{
    for (const SizeLimitGroup& group : kSizeLimits) {
        if (ListHolds(group.prefixes, prefix) && group.minRows <= nRows && nRows <= group.maxRows)
            return &group;
    }
    return nullptr;
}

// ---- Criteria --------------------------------------------------------------

enum class Outcome { Pass, Remark, Fail };

AvailabilityElement MakeElement(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Pass:
        return {1, AVAILABILITY_PASS};
    case Outcome::Remark:
        return {0, AVAILABILITY_REMARK};
    case Outcome::Fail:
        break;
    }
    return {0, AVAILABILITY_FAIL};
}

Outcome PassIf(bool condition)
{
    return condition ? Outcome::Pass : Outcome::Fail;
}

Outcome CheckRange(double value, Range pass, Range remarkA, Range remarkB = {})
{
    if (pass.Contains(value))
        return Outcome::Pass;
    if (remarkA.Contains(value) || remarkB.Contains(value))
        return Outcome::Remark;
    return Outcome::Fail;
}

Outcome CheckFinSpacing(int availabilityClass, std::string_view prefix, bool offered, const AvailabilityQuery& q)
{
    const int column = FinTypeIndex(q.finType);
    const int record = FinSpacingIndex(q.finSpacing);
    const bool free = q.finSpacing == kFreeFinSpacingCode;
    if (column == -1 || record == -1)
        return Outcome::Fail;
    if (!free && (record < 1 || record > static_cast<int>(kFinSpacingMm.size())))
        return Outcome::Fail;
    if (column < 0 || column > kLimitColumns)
        return Outcome::Fail;
    const double spacing = free ? q.freeFinSpacing : kFinSpacingMm[static_cast<std::size_t>(record - 1)];
    if (!offered)
        return Outcome::Fail;
    const Range limit = FindFinLimit(availabilityClass, prefix, column);
    if (limit.high == 0)
        return Outcome::Fail;
    return PassIf(limit.low <= spacing && spacing <= limit.high);
}

Outcome CheckTubesPerRow(int availabilityClass, const ClassRow& row, bool offered, const AvailabilityQuery& q)
{
    if (availabilityClass == 3)
        return PassIf(offered && row.oneRowTubes.Contains(q.tubesForRow));
    if (q.nRows >= 2)
        return CheckRange(q.tubesForRow, row.tubes, row.tubesRemarkA, row.tubesRemarkB);
    return CheckRange(q.tubesForRow, row.oneRowTubes, row.oneRowRemarkA, row.oneRowRemarkB);
}

// The table gives weights in whole kilograms (0–850 passes, 851–1700 with a
// remark): a coil's weight counts as the next whole kilogram, so that no
// weight falls between two ranges (850.5 kg gets the remark).
Outcome CheckWeight(const ClassRow& row, double weight)
{
    return CheckRange(std::ceil(weight), row.weight, row.weightRemark);
}

// Class 3: the size limits may turn the tubes-per-row and length statuses
// to a failure (or back to a pass); the passed flags stay.
void CheckSizeLimits(std::string_view prefix, const AvailabilityQuery& q, AvailabilityElement* elements)
{
    const SizeLimitGroup* row = FindSizeLimitRow(prefix, q.nRows);
    if (row == nullptr)
        return;
    for (int criterion : {kClassOffered, kRows, kTubesPerRow, kLength}) {
        if (elements[criterion - 1].passed != 1)
            return;
    }
    AvailabilityElement& tubes = elements[kTubesPerRow - 1];
    AvailabilityElement& length = elements[kLength - 1];
    const double t = q.tubesForRow;
    for (const SizeRange& range : row->ranges) {
        if (range.tubes.Contains(t) && range.length.Contains(q.length)) {
            tubes.status = length.status = AVAILABILITY_PASS;
            return;
        }
    }
    for (const SizeRange& range : row->ranges) {
        const bool tubesIn = range.tubes.Contains(t);
        const bool lengthIn = range.length.Contains(q.length);
        if (tubesIn || lengthIn) {
            tubes.status = tubesIn ? AVAILABILITY_PASS : AVAILABILITY_FAIL;
            length.status = lengthIn ? AVAILABILITY_PASS : AVAILABILITY_FAIL;
            return;
        }
    }
    tubes.status = length.status = AVAILABILITY_FAIL;
}

// Evaluates criteria 1..6 of one class into its six elements; true when the
// class passes.
bool EvaluateClass(int availabilityClass, std::string_view prefix, const AvailabilityQuery& q,
                   AvailabilityElement* elements)
{
    const ClassRow& row = GetAvailabilityRow(availabilityClass, prefix);
    auto set = [&](int criterion, Outcome outcome) { elements[criterion - 1] = MakeElement(outcome); };
    auto passed = [&](int criterion) { return elements[criterion - 1].passed == 1; };

    set(kClassOffered, PassIf(row.maxRows != 0));
    const bool offered = passed(kClassOffered);
    set(kRows, PassIf(offered && row.minRows <= q.nRows && q.nRows <= row.maxRows));
    set(kFinSpacing, CheckFinSpacing(availabilityClass, prefix, offered, q));
    set(kTubesPerRow, CheckTubesPerRow(availabilityClass, row, offered, q));
    if (availabilityClass == 3) {
        set(kLength, PassIf(offered && row.length.Contains(q.length)));
        CheckSizeLimits(prefix, q, elements);
    } else {
        set(kLength, Outcome::Pass);
    }
    set(kWeight, CheckWeight(row, q.weight));

    for (int i = 0; i < kAvailabilityCriteria; ++i) {
        if (elements[i].status == AVAILABILITY_FAIL)
            return false;
    }
    return true;
}

}  // namespace

int FindCodePrefixIndex(std::string_view code)
{
    for (std::size_t i = 0; i < kCodePrefixes.size(); ++i) {
        if (code.substr(0, kPrefixLength) == kCodePrefixes[i])
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int FinTypeIndex(int finType)
{
    switch (finType) {
    case 1: return 1;
    case 2: case 3: case 21: return 2;
    case 29: return 3;
    case 4: case 22: return 4;
    case 5: case 23: return 5;
    case 24: return 6;
    case 25: return 8;
    case 26: return 9;
    case 6: return 41;
    case 7: case 27: return 42;
    case 8: case 30: return 44;
    case 28: return 46;
    case 9: return 81;
    case 33: return 84;
    case 10: return 121;
    case 31: return 162;
    case 32: return 204;
    case 11: return -1;
    default: return finType;
    }
}

int FinSpacingIndex(int finSpacing)
{
    switch (finSpacing) {
    case 10: case 12: case 16: case 17: return -1;
    case kFreeFinSpacingCode: return 0;
    default: return finSpacing;
    }
}

const AvailabilityElement& ElementOf(const Availability& block, int availabilityClass, int criterion)
{
    return block.elements[(availabilityClass - 1) * kAvailabilityCriteria + criterion - 1];
}

int CalculateAvailability(std::string_view code, const AvailabilityQuery& query, Availability& block)
{
    const int prefixIndex = FindCodePrefixIndex(code);
    if (prefixIndex == 0)
        return kUnknownPrefix;
    const std::string_view prefix = kCodePrefixes[static_cast<std::size_t>(prefixIndex - 1)];
    bool available = false;
    for (int c = 1; c <= kAvailabilityClasses; ++c) {
        // Every class is evaluated, so that the block is complete.
        if (EvaluateClass(c, prefix, query, &block.elements[(c - 1) * kAvailabilityCriteria]))
            available = true;
    }
    return available ? kAvailable : kNotAvailable;
}

int CalculateAvailability(std::string_view code, const AvailabilityQuery& query)
{
    Availability block;
    return CalculateAvailability(code, query, block);
}

}  // namespace coilab

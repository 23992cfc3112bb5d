#include "fanunits/Candidates.h"
#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

using namespace fanunits;

namespace {

// Copies of a value share its text, yet each holder is written on its own:
// whatever is done to one leaves the other's text as it was, and a value
// given its own text keeps it.
TEST(NumberTextHolders, EachHolderKeepsItsTextWhateverIsDoneToAnother)
{
    const struct {
        const char* what;
        std::function<NumberText()> make;
        const char* text;
    } values[] = {
        {"a text", [] { return NumberText(QStringLiteral("800")); }, "800"},
        {"a number never read", [] { return NumberText::Fixed(41.25, 6, 1); }, "41,3"},
        {"a number read", [] {
             NumberText v = NumberText::Whole(-2710);
             (void)v.text();
             return v;
         }, "-2710"},
    };
    const struct {
        const char* what;
        std::function<void(NumberText&)> change;
    } changes[] = {
        {"a text written", [](NumberText& v) { v = QStringLiteral("12"); }},
        {"a number written", [](NumberText& v) { v.SetFixed(3.5, 6, 2); }},
        {"cleared", [](NumberText& v) { v.clear(); }},
        {"moved from", [](NumberText& v) { NumberText taken(std::move(v)); }},
        {"destroyed", [](NumberText& v) { v.~NumberText(); ::new (&v) NumberText; }},
    };
    for (const auto& value : values)
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(value.what) + ", the other " + change.what);
            NumberText original = value.make();
            const NumberText copy = original;
            NumberText assigned;
            assigned = original;
            change.change(original);
            EXPECT_EQ(copy.text(), value.text);
            EXPECT_EQ(assigned.text(), value.text);
        }

    NumberText v = NumberText::Fixed(56.75, 6, 1);
    v = v.text();  // its own text, the only holder
    EXPECT_EQ(v.text(), "56,8");
    v = std::as_const(v);
    EXPECT_EQ(v.text(), "56,8");
    v = std::move(v);
    EXPECT_EQ(v.text(), "56,8");
}

// An empty value reads as the null text it was written with, or as the
// empty one; a moved-from value is empty.
TEST(NumberTextHolders, EmptyValuesReadAsTheyWereWritten)
{
    EXPECT_TRUE(NumberText().text().isNull());
    EXPECT_TRUE(NumberText(QString()).text().isNull());
    const NumberText blank(QStringLiteral(""));
    EXPECT_TRUE(blank.isEmpty());
    EXPECT_FALSE(blank.text().isNull());
    NumberText from(QStringLiteral("5"));
    const NumberText to(std::move(from));
    EXPECT_TRUE(from.isEmpty());  // NOLINT(bugprone-use-after-move): a moved-from value reads empty
    EXPECT_EQ(to, "5");
}


// The speeds a rating writes are cut toward zero by num::Trunc, whose short
// path converts a value within the 64-bit range directly: it gives what the
// general path, std::trunc then the limits, gives at and around every edge.
TEST(RatedWholeNumbers, TruncCutsTowardZeroAtEveryEdge)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kTwo63 = 9223372036854775808.0;
    const auto general = [](double v) -> std::int64_t {
        if (std::isnan(v))
            return 0;
        const double t = std::trunc(v);
        if (t >= kTwo63)
            return std::numeric_limits<std::int64_t>::max();
        if (t < -kTwo63)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(t);
    };
    const double values[] = {0.0, -0.0, 0.999999, -0.999999, 1.0, -1.0, 2.5, -2.5, 2999.9999999, -2999.9999999,
                             4503599627370495.5, -4503599627370495.5, 9007199254740993.0, std::nextafter(kTwo63, 0.0),
                             -std::nextafter(kTwo63, 0.0), kTwo63, -kTwo63, std::nextafter(-kTwo63, -kInf), 1e300,
                             -1e300, kInf, -kInf, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min()};
    for (const double v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(num::Trunc(v), general(v));
    }
    EXPECT_EQ(num::Trunc(-kTwo63), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(num::Trunc(kTwo63), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(NumberText::Whole(num::Trunc(-0.7)).text(), QStringLiteral("0"));
}

}  // namespace

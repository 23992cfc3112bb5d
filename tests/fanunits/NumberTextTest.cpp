#include "fanunits/Candidates.h"

#include <gtest/gtest.h>

#include <functional>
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

}  // namespace

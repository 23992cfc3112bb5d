// The model keys and the zones of their drawings.
#include "series/zh_tovira/config/Models.h"

#include <gtest/gtest.h>

using namespace zh;

namespace {

// Orientation 0 asks for the R key and 1 for the L key. Asking for the orientation a key already
// has changes nothing, and a key that is no model comes back as it was given, not empty.
TEST(ZhModels, KeysSwitchOrientationWithinTheirSize)
{
    EXPECT_EQ(KeyForOrientation("1000 YK L", 0), "1000 YK R");
    EXPECT_EQ(KeyForOrientation("1000 YK R", 1), "1000 YK L");
    EXPECT_EQ(KeyForOrientation("450 YK R", 0), "450 YK R");
    EXPECT_EQ(KeyForOrientation("unknown", 0), "unknown");
    // The code is the size without its last two digits: 1300 gives 13, 450 gives 4. Without the
    // orientation letter the code is empty, although the size itself could be read.
    EXPECT_EQ(SizeCode("1300 YK L"), "13");
    EXPECT_EQ(SizeCode("450 YK R"), "4");
    EXPECT_EQ(SizeCode("450 YK"), "");
    EXPECT_EQ(DrawingNumber("600 YK R"), 10);
    EXPECT_EQ(DrawingNumber("600 YK L"), 20);
    for (const char* key : {"1600 YK R", "1600 YK L", "2000 YK R", "2000 YK L"})
        EXPECT_FALSE(HasInletConnection(key)) << key;
    for (const char* key : {"450 YK R", "600 YK L", "1000 YK R", "1300 YK L"})
        EXPECT_TRUE(HasInletConnection(key)) << key;
}

// A point of a drawing and the zone expected there; zone 0 means that no rectangle holds the point
// or that the key is unknown.
struct HitCase {
    const char* key;
    int x, y;
    int zone;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case with it when a
// check fails, in place of the struct's raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.key << " (" << c.x << ", " << c.y << ")"; }

class ZhZoneHit : public ::testing::TestWithParam<HitCase> {};

// Rectangles overlap, so their order decides. On 1000 YK R the point (540, 240) lies in zone 8 (x
// 522 to 565, y 214 to 279) and in zone 6 (x 531 to 550, y 227 to 264); zone 6 stands later in the
// list and wins.
TEST_P(ZhZoneHit, TheLastMatchingRectangleWins)
{
    const HitCase c = GetParam();
    EXPECT_EQ(ZoneAt(c.key, 1.0f, c.x, c.y), c.zone);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZhZoneHit,
    ::testing::Values(HitCase{"1000 YK R", 540, 240, 6},    // supply fan inside its connection (zone 8)
                      HitCase{"1000 YK R", 256, 304, 3},    // extract fan over the exchanger (zone 5)
                      HitCase{"1000 YK R", 300, 300, 5},    // exchanger alone
                      HitCase{"1000 YK R", 256, 328, 1},    // corner of zone 1, bounds inclusive
                      HitCase{"1000 YK R", 10, 10, 0},      // outside every rectangle
                      HitCase{"1000 YK L", 460, 220, 3},    // fan inside zone 1
                      HitCase{"1000 YK L", 200, 318, 8},    // connection just below the supply fan
                      HitCase{"450 YK R", 300, 260, 5},     // the 450's own exchanger
                      HitCase{"2000 YK R", 150, 200, 11},   // the 2000's own control box
                      HitCase{"no such key", 300, 300, 0}));

TEST(ZhZones, TheGivenRowsOfSize1000)
{
    // A row reads zone, x1, x2, y1, y2: both x bounds come before the y bounds.
    const std::vector<HotSpot> right = HotSpots("1000 YK R");
    ASSERT_EQ(right.size(), 11u);
    // Test order 5, 1, 2, 3, 4, 8, 9, 6, 7, 10, 11.
    EXPECT_EQ(right[0], (HotSpot{5, 256, 455, 288, 315}));
    EXPECT_EQ(right[1], (HotSpot{1, 256, 311, 318, 328}));
    EXPECT_EQ(right[5], (HotSpot{8, 522, 565, 214, 279}));
    EXPECT_EQ(right[7], (HotSpot{6, 531, 550, 227, 264}));
    EXPECT_EQ(right[10], (HotSpot{11, 219, 284, 194, 259}));
    const std::vector<HotSpot> left = HotSpots("1000 YK L");
    EXPECT_EQ(left[2], (HotSpot{2, 509, 554, 211, 277}));
    EXPECT_EQ(left[8], (HotSpot{7, 250, 326, 312, 331}));
    EXPECT_EQ(HotSpots("450 YK R")[0], (HotSpot{5, 283, 404, 245, 281}));
    EXPECT_EQ(HotSpots("2000 YK R")[10], (HotSpot{11, 142, 199, 174, 237}));
}

TEST(ZhZones, EveryKeyHasElevenRectanglesInsideTheDrawing)
{
    for (const ModelSize& s : ModelSizes()) {
        const std::vector<HotSpot> right = HotSpots(s.right), left = HotSpots(s.left);
        // These two checks must end the test when they fail, since the loop further down reads up
        // to index 10 in both lists.
        ASSERT_EQ(right.size(), 11u) << s.right;
        ASSERT_EQ(left.size(), 11u) << s.left;
        for (const auto* spots : {&right, &left})
            for (const HotSpot& h : *spots) {
                EXPECT_TRUE(77 <= h.x1 && h.x1 <= h.x2 && h.x2 <= 616) << s.size << " zone " << h.zone;
                EXPECT_TRUE(124 <= h.y1 && h.y1 <= h.y2 && h.y2 <= 340) << s.size << " zone " << h.zone;
            }
        // The exchanger, the drain and the control box do not move with the orientation.
        for (size_t i : {0u, 9u, 10u})
            EXPECT_EQ(right[i], left[i]) << s.size;
    }
    // 1300 and 1600 share their rectangles but zones 7 and 9 (right) and 2 (left).
    const std::vector<HotSpot> r13 = HotSpots("1300 YK R"), r16 = HotSpots("1600 YK R");
    const std::vector<HotSpot> l13 = HotSpots("1300 YK L"), l16 = HotSpots("1600 YK L");
    for (size_t i = 0; i < 11; ++i) {
        // Two truth values are compared, so the check also fails when rows that should differ
        // become equal: zone 7 on the right must differ between the sizes, zone 1 must not.
        EXPECT_EQ(r13[i] == r16[i], r13[i].zone != 7 && r13[i].zone != 9) << "right zone " << r13[i].zone;
        EXPECT_EQ(l13[i] == l16[i], l13[i].zone != 2) << "left zone " << l13[i].zone;
    }
}

TEST(ZhZones, HintsNameTheAirStreamsAndFilterClasses)
{
    // This caption source returns the key in angle brackets, so the expected texts show which
    // captions are used, whatever the language. The first filter class goes to zone 4, the second
    // to zone 7.
    const auto txt = [](const QString& key) { return "<" + key + ">"; };
    const ZoneTexts t{"ePM1 55%", "ePM10 50%"};
    EXPECT_EQ(ZoneHint(0, t, txt), "");
    EXPECT_EQ(ZoneHint(1, t, txt), "<txt0511>");
    EXPECT_EQ(ZoneHint(2, t, txt), "<txt0508>");
    EXPECT_EQ(ZoneHint(3, t, txt), "<txt0355> (<txt0511>)");
    EXPECT_EQ(ZoneHint(4, t, txt), "<txt0296> (ePM1 55%) - (<txt0508>)");
    EXPECT_EQ(ZoneHint(6, t, txt), "<txt0466> (<txt0510>)");
    EXPECT_EQ(ZoneHint(7, t, txt), "<txt0296> (ePM10 50%) - (<txt0509>)");
    EXPECT_EQ(ZoneHint(9, t, txt), "<txt0509>");
    EXPECT_EQ(ZoneHint(11, t, txt), "<txt0666>");
    EXPECT_EQ(ZoneHint(12, t, txt), "");
}

TEST(ZhZones, OnlyFansFiltersAndExchangerOpenAWindow)
{
    const std::vector<std::pair<int, ZoneAction>> cases = {
        {3, ZoneAction::ExhaustFan},   {4, ZoneAction::SupplyFilter}, {5, ZoneAction::Exchanger},
        {6, ZoneAction::SupplyFan},    {7, ZoneAction::ExhaustFilter}};
    for (const auto& [zone, action] : cases)
        EXPECT_EQ(ZoneClick(zone), action) << zone;
    // With the list above this covers zones 0 to 11, so a window given to any of the others fails
    // here.
    for (int zone : {0, 1, 2, 8, 9, 10, 11})
        EXPECT_EQ(ZoneClick(zone), ZoneAction::None) << zone;
}

}  // namespace

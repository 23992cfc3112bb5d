// The configuration's rules without a window: model keys, hot spots and the
// hit-test, key rewrites, drawing numbers, the quality-control code and the
// remembered choices.
#include "series/plafo/config/Configuration.h"
#include "series/plafo/config/DrawingNumbers.h"
#include "series/plafo/config/HotSpots.h"
#include "series/plafo/config/ModelKeys.h"
#include "series/plafo/config/QualityCode.h"

#include <gtest/gtest.h>

namespace cfg = plafo::config;

namespace {

// Feeds model keys such as "450 YK R" to the configuration's free functions and compares the
// results with literal tables. A key alone decides the family, the drawing frame and the hot
// spots; the user's choices are then combined with it to give a rewritten key, drawing numbers, a
// bar code and the saved slots. Most tests walk a local array of cases and name the failing key in
// the message. The tests share no state, but several reuse one input object from step to step, so
// the order of lines within them matters.
const float kScale12 = 1.2f;

// Turned into std::string so that the comparison with a literal prints readable text when it
// fails.
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

TEST(ModelKeys, PropertiesOfTheKeyFamilies)
{
    // One row holds all the expected properties of one key. The sizes are those of the frame after
    // scaling, not its base measures.
    struct Case {
        const char* key;
        bool t, compact, fanControl, ec;
        const char* size;
        int width, height, moduleHeight, valveBase;
    };
    // The rows pin down distinctions that a plain text search would miss: "450T YK R" contains a T
    // yet is not a T model, and "450 YK L OUT" loses the compact property that "450T YK R" has.
    // The valve base rises by ten from size to size and is the start of the valve kit numbers
    // checked further down.
    const Case cases[] = {
        {"300T R", true, true, true, true, "3", 667, 540, 159, 110},
        {"400T L", true, true, true, true, "3", 667, 540, 159, 120},
        {"450T YK R", false, true, false, false, "4", 667, 540, 159, 130},
        {"450 YK L OUT", false, false, false, false, "4", 667, 540, 159, 130},
        {"450 BE R", false, false, true, true, "4", 657, 567, 159, 130},
        {"450 L OUT", false, false, true, true, "4", 657, 567, 159, 130},
        {"600 YK L OUT", false, false, false, false, "6", 657, 567, 159, 140},
        {"800 YK R", false, false, false, false, "8", 657, 567, 182, 150},
        {"1000 YK R OUT", false, false, false, false, "12", 720, 570, 142, 160},
    };
    for (const Case& c : cases) {
        // Adds the key to each failure message of this pass, since the expectations below don't
        // name it.
        SCOPED_TRACE(c.key);
        EXPECT_EQ(cfg::IsTModel(c.key), c.t);
        EXPECT_EQ(cfg::IsCompactModel(c.key), c.compact);
        EXPECT_EQ(cfg::HasFanControl(c.key), c.fanControl);
        EXPECT_EQ(cfg::UsesEcFanWindow(c.key), c.ec);
        EXPECT_EQ(cfg::SizeCode(c.key), c.size);
        const cfg::DrawingFrame f = cfg::DrawingFrameOf(c.key);
        EXPECT_EQ(f.Width(), c.width);
        EXPECT_EQ(f.Height(), c.height);
        EXPECT_EQ(cfg::ModulePanelHeight(c.key), c.moduleHeight);
        EXPECT_EQ(cfg::ValveKitBase(c.key), c.valveBase);
    }
    // The comparison is exact, so the expected value must be the float 1.2f; the double 1.2 would
    // differ. With the base width of 556 the scaled width is 667.2, which fits the 667 in the
    // table above.
    EXPECT_EQ(cfg::DrawingFrameOf("450 YK R").scale, kScale12);
    EXPECT_EQ(cfg::DrawingFrameOf("450 YK R").baseWidth, 556);
    // A key of no known family gives an empty code, not the code of some default size.
    EXPECT_EQ(cfg::SizeCode("900 XY R"), "");
    // Thirty is what three families without an outdoor form (two hands each, 6 keys) and six
    // families with one (two hands, indoor and outdoor, 24 keys) make. A new family changes this
    // count.
    EXPECT_EQ(cfg::ModelKeys().size(), 30);
}

TEST(HitTest, TableOfPoints)
{
    // The last field only explains the case in the failure message.
    struct Case {
        const char* key;
        float scale;
        int x, y, zone;
        const char* why;
    };
    // The corner 82,119 becomes 98.4 and 142.8 at scale 1.2, so rounding gives 98 and 143; cutting
    // off the fraction would start the zone at Y 142 and break the fourth case. Both ends belong
    // to the zone: 120 still hits and 121 does not. Because a later rectangle wins, the order of a
    // key's list is part of its meaning, and a zone-0 rectangle placed late cuts a hole into an
    // earlier zone.
    const Case cases[] = {
        // Bounds scaled by 1.2 and rounded: zone 1 of "450 YK R" covers X 98..120, Y 143..263.
        {"450 YK R", kScale12, 98, 143, 1, "first scaled corner"},
        {"450 YK R", kScale12, 120, 263, 1, "last scaled corner"},
        {"450 YK R", kScale12, 97, 143, 0, "left of the scaled bound"},
        {"450 YK R", kScale12, 98, 142, 0, "above the scaled bound"},
        {"450 YK R", kScale12, 121, 200, 0, "right of the scaled bound"},
        {"450 YK R", 1.0f, 82, 119, 1, "unscaled"},
        {"450 YK R", kScale12, 85, 130, 0, "an unscaled point outside the scaled rectangle"},
        // Overlaps: the last containing rectangle wins.
        {"300T R", 1.0f, 400, 60, 8, "zones 1 and 8 coincide"},
        {"300T R", 1.0f, 200, 60, 9, "zones 2 and 9 coincide"},
        {"600 YK R", 1.0f, 400, 140, 11, "electrical box over the supply fan"},
        {"600 YK R", 1.0f, 400, 150, 6, "supply fan below the box"},
        {"1000 YK R", 1.0f, 530, 300, 0, "a zone-0 rectangle takes the fan back"},
        {"1000 YK R", 1.0f, 125, 300, 0, "zone-0 rectangle of the first end"},
        {"1000 YK R", 1.0f, 125, 200, 1, "air connection"},
        {"450 R OUT", 1.0f, 300, 185, 12, "roof"},
        {"300T R", 1.0f, 230, 40, 14, "pre-heater"},
        // Left-hand keys: the right-hand list with zones exchanged in pairs.
        {"450 YK L", kScale12, 98, 143, 8, "1 becomes 8"},
        {"600 YK L", 1.0f, 400, 150, 3, "6 becomes 3"},
        {"600 YK L", 1.0f, 400, 140, 11, "11 stays"},
        {"600 YK L", 1.0f, 160, 350, 7, "4 becomes 7"},
        {"1000 YK L", 1.0f, 530, 300, 0, "zone 0 stays"},
        // Keys without rectangles.
        {"450 L", 1.0f, 300, 300, 0, "no rectangles"},
        {"450 BE L", 1.0f, 300, 300, 0, "no rectangles"},
        {"300T L", 1.0f, 400, 60, 0, "no rectangles"},
        {"450T YK L", 1.0f, 300, 300, 0, "no rectangles"},
        {"600 YK L OUT", 1.0f, 130, 150, 0, "left outdoor keys have none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cfg::HitTest(c.key, c.scale, c.x, c.y), c.zone) << c.key << " " << c.x << "," << c.y << ": " << c.why;
    // An empty list makes the hit-test answer 0 at every point, which is what the cases without
    // rectangles above rely on.
    for (const char* key : {"450 L", "400T L", "450 YK L OUT", "1000 YK L OUT"})
        EXPECT_TRUE(cfg::HotSpots(key).empty()) << key;
    // Exchanging zones changes only their numbers, so the left-hand list must have as many
    // rectangles as the right-hand one.
    EXPECT_EQ(cfg::HotSpots("800 YK L").size(), cfg::HotSpots("800 YK R").size());
}

TEST(ZoneHints, TextsAndClicksByZoneAndChoice)
{
    // Stands in for the translation and returns the text key in brackets, so the expectations show
    // which texts are chosen and how they are joined, in no particular language.
    const auto txt = [](const QString& key) { return "[" + key + "]"; };
    cfg::ZoneContext c;
    c.supplyFilterClass = "ePM1 55%";
    c.exhaustFilterClass = "ePM10 60%";
    EXPECT_EQ(cfg::ZoneHint(1, c, txt), "[txt0348]");
    EXPECT_EQ(cfg::ZoneHint(2, c, txt), "[txt0347]");
    // Zone 4 shows the supply filter's class and zone 7 the exhaust filter's; the two different
    // classes reveal a mix-up.
    EXPECT_EQ(cfg::ZoneHint(4, c, txt), "[txt0296] (ePM1 55%) - [txt0358]");
    EXPECT_EQ(cfg::ZoneHint(7, c, txt), "[txt0296] (ePM10 60%) - [txt0359]");
    EXPECT_EQ(cfg::ZoneHint(14, c, txt), "");
    EXPECT_EQ(cfg::ZoneHint(0, c, txt), "");
    // Without an electric pre-heater zone 14 has neither a hint nor an action, although the
    // hit-test can still return it.
    EXPECT_EQ(cfg::ZoneClick(14, c), cfg::ZoneAction::None);
    EXPECT_EQ(cfg::ZoneClick(11, c), cfg::ZoneAction::None);
    // The same context is changed from here on. The other mounting gives zones 1 and 2 new texts,
    // while zone 8 now shows the text zone 1 had before; the two heater flags bring zones 14 and
    // 15 to life.
    c.mounting = 1;
    c.preElectric = true;
    c.postElectric = true;
    EXPECT_EQ(cfg::ZoneHint(1, c, txt), "[txt0352]");
    EXPECT_EQ(cfg::ZoneHint(2, c, txt), "[txt0351]");
    EXPECT_EQ(cfg::ZoneHint(8, c, txt), "[txt0348]");
    EXPECT_EQ(cfg::ZoneHint(14, c, txt), "[txt0534] ([txt0532])");
    EXPECT_EQ(cfg::ZoneHint(15, c, txt), "[txt0533] ([txt0532])");
    EXPECT_EQ(cfg::ZoneClick(14, c), cfg::ZoneAction::PreHeater);
    EXPECT_EQ(cfg::ZoneClick(15, c), cfg::ZoneAction::PostHeater);
    EXPECT_EQ(cfg::ZoneClick(3, c), cfg::ZoneAction::ExhaustFan);
    EXPECT_EQ(cfg::ZoneClick(10, c), cfg::ZoneAction::SecondEndView);
}

TEST(ZoneHints, SideViews)
{
    using A = cfg::ZoneAction;
    // The file name is the key plus a suffix for the end. "300T R" has a view of the first end
    // only, and "450T YK R" uses one drawing for both ends.
    EXPECT_EQ(cfg::SideView("450 YK R", A::FirstEndView), "450 YK R_d.wmf");
    EXPECT_EQ(cfg::SideView("450 YK R", A::SecondEndView), "450 YK R_g.wmf");
    EXPECT_EQ(cfg::SideView("300T R", A::FirstEndView), "300T R_t.wmf");
    EXPECT_EQ(cfg::SideView("300T R", A::SecondEndView), "");
    EXPECT_EQ(cfg::SideView("450T YK R", A::FirstEndView), "450T YK R_t.wmf");
    EXPECT_EQ(cfg::SideView("450T YK R", A::SecondEndView), "450T YK R_t.wmf");
    // An action that is not an end view gives an empty name.
    EXPECT_EQ(cfg::SideView("600 YK R", A::Exchanger), "");
}

TEST(KeyRewrite, MountingAndOrientationTable)
{
    struct Case {
        const char* from;
        int mounting, orientation;
        const char* to;
    };
    // Orientation 0 gives R and 1 gives L; mounting 1 adds OUT where the family has that form.
    // Both parts are set anew whatever the old key held: "450 BE L" with mounting 1 and
    // orientation 0 loses its L and becomes "450 BE R OUT".
    const Case cases[] = {
        {"300T R", 0, 1, "300T L"},
        {"300T L", 0, 0, "300T R"},
        {"300T R", 1, 1, "300T L"},  // no outdoor form: the mounting is ignored
        {"400T R", 1, 0, "400T R"},
        {"450T YK R", 1, 1, "450T YK L"},
        {"450 YK R", 1, 0, "450 YK R OUT"},
        {"450 YK R", 1, 1, "450 YK L OUT"},
        {"450 YK L OUT", 0, 1, "450 YK L"},
        {"450 YK R OUT", 0, 0, "450 YK R"},
        {"450 BE L", 1, 0, "450 BE R OUT"},
        {"450 R", 0, 1, "450 L"},
        {"450 L OUT", 0, 0, "450 R"},
        {"600 YK R", 1, 0, "600 YK R OUT"},
        {"600 YK L OUT", 0, 1, "600 YK L"},
        {"800 YK R", 0, 1, "800 YK L"},
        {"1000 YK L", 1, 0, "1000 YK R OUT"},
        {"1000 YK R OUT", 0, 0, "1000 YK R"},
        {"900 XY R", 1, 1, "900 XY R"},  // no family: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(cfg::RewriteKey(c.from, c.mounting, c.orientation)), c.to)
            << c.from << " M" << c.mounting << " O" << c.orientation;
}

TEST(DrawingNumbers, BaseNumbersOfTheTModelsAndOthers)
{
    struct Case {
        const char* key;
        bool pre, post, passive;
        int base, variant;
    };
    // For the T models the number starts at 10, with 2 added for pre-heating and 4 for
    // post-heating, so both give 16. The passive house package adds 1 to the base number and
    // counts as pre-heating there, hence 13 without the pre flag, while the variant leaves the
    // package out and stays 10. The other keys stay at 10 whatever is chosen.
    const Case cases[] = {
        {"300T R", false, false, false, 10, 10}, {"300T R", false, true, false, 14, 14},
        {"300T L", true, false, false, 12, 12},  {"400T R", true, true, false, 16, 16},
        {"300T L", true, false, true, 13, 12},   {"400T L", true, true, true, 17, 16},
        {"300T R", false, false, true, 13, 10},  // the package comes with pre-heating
        {"450 R", true, true, true, 10, 10},     {"450T YK R", true, false, false, 10, 10},
        {"1000 YK L OUT", false, true, false, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(cfg::BaseDrawingNumber(c.key, c.pre, c.post, c.passive), c.base);
        EXPECT_EQ(cfg::HeatingVariant(c.key, c.pre, c.post), c.variant);
    }
}

TEST(DrawingNumbers, CoilModuleNumbers)
{
    // Items 3 and 4 share number 103.
    const int applications[] = {100, 101, 102, 103, 103};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cfg::ApplicationDrawingNumber(i), applications[i]);
    EXPECT_EQ(cfg::ApplicationDrawingNumber(-1), cfg::kNoDrawing);

    // "450 L" with application item 1 and valve kit item 1 gives 101 and 134.
    EXPECT_EQ(cfg::ApplicationDrawingNumber(1), 101);
    // The number is the family's valve base plus an offset for the application: 130 + 4 = 134.
    // Applications 0 to 3 add 1, 4, 3 and 0, so the offsets don't rise with the item.
    EXPECT_EQ(cfg::ValveKitDrawingNumber("450 L", 1, 1), 134);
    struct Case {
        const char* key;
        int valveKit, application, number;
    };
    // Valve kit 0 means no drawing, and kit 2 gives the fixed number 100001 instead of a sum. An
    // unknown family gives no drawing even with a kit chosen.
    const Case valves[] = {
        {"450 L", 0, 1, cfg::kNoDrawing}, {"450 L", 2, 3, 100001}, {"300T R", 1, 0, 111},
        {"400T L", 1, 2, 123},            {"600 YK R OUT", 1, 1, 144}, {"800 YK L", 1, 3, 150},
        {"1000 YK R", 1, 2, 163},         {"450T YK L", 1, 1, 134},    {"900 XY R", 1, 1, cfg::kNoDrawing},
    };
    for (const Case& c : valves)
        EXPECT_EQ(cfg::ValveKitDrawingNumber(c.key, c.valveKit, c.application), c.number) << c.key;

    // Only the 800 and 1000 keys here have a connection price; the choice 0 switches it off.
    EXPECT_EQ(cfg::ConnectionPriceNumber("800 YK R", 1), 105);
    EXPECT_EQ(cfg::ConnectionPriceNumber("1000 YK L OUT", 2), 106);
    EXPECT_EQ(cfg::ConnectionPriceNumber("600 YK R", 1), cfg::kNoDrawing);
    EXPECT_EQ(cfg::ConnectionPriceNumber("800 YK R", 0), cfg::kNoDrawing);
    EXPECT_EQ(cfg::ModuleMountingDrawingNumber(1), 111);
    EXPECT_EQ(cfg::ModuleMountingDrawingNumber(0), cfg::kNoDrawing);
}

TEST(QualityCode, ExampleAndEmptyCases)
{
    cfg::QcInput in;
    in.unitArticle = "123456";
    in.key = "450 R";
    in.mounting = 1;
    in.fanControl = 0;
    in.language = 3;
    in.flowLs = false;
    // Read in pieces: the article 123456, then 2 for the mounting, 3 for the fan control, 03 02 06
    // 01, the language 03, 1 for the flow unit and 0000. That makes 23 characters.
    EXPECT_EQ(S(cfg::BarCode(in)), "12345623030206010310000");

    cfg::QcInput off = in;
    off.enabled = false;
    EXPECT_EQ(cfg::BarCode(off), "");
    cfg::QcInput noArticle = in;
    noArticle.unitArticle.clear();  // an empty grid: 17 characters
    EXPECT_EQ(cfg::BarCode(noArticle), "");
    // Five characters of article leave a code of 22, which is given up as a whole and not padded.
    cfg::QcInput shortArticle = in;
    shortArticle.unitArticle = "12345";
    EXPECT_EQ(cfg::BarCode(shortArticle), "");
}

TEST(QualityCode, FieldsByModelAndChoice)
{
    cfg::QcInput in;
    in.unitArticle = "103002";
    in.key = "300T L";
    in.mounting = 1;  // a T model has no mounting choice: "0" and the indoor openings
    in.fanControl = 0;
    EXPECT_EQ(S(cfg::BarCode(in)), "10300203020201010110000");
    in.fanControl = 1;
    // Characters 6 to 15 follow the article. Against the code above only the fan control digit
    // differs, 0 instead of 3.
    EXPECT_EQ(cfg::BarCode(in).mid(6, 10), "0002020101");
    in.key = "450 YK R";
    in.mounting = 0;
    in.fanControl = 0;  // "YK": always "0"
    in.language = 7;    // only 2 to 6 are written as they are
    in.flowLs = true;
    EXPECT_EQ(S(cfg::BarCode(in)), "10300200020201010120000");
    in.language = 6;
    // Character 17 is the last digit of the language and 18 the flow unit, where true is written
    // as 2.
    EXPECT_EQ(cfg::BarCode(in).mid(17, 2), "62");
}

TEST(RememberedChoices, SlotsAndHiddenGroups)
{
    cfg::Choices c;
    c.preHeating = 1;
    c.postHeating = 1;
    c.mounting = 1;
    c.orientation = 0;
    c.fanControl = 1;
    c.coilModule = true;
    c.application = 3;
    c.valveKit = 2;
    cfg::RememberedChoices stored{};
    // Filled with a value other than 0 so that the clearing of these three slots can be seen.
    stored[19] = stored[20] = stored[21] = 9;
    cfg::StoreChoices(stored, c, cfg::OfferedGroupsOf("300T R"));
    EXPECT_EQ(stored[0], 1);
    EXPECT_EQ(stored[7], 1);
    EXPECT_EQ(stored[8], 1);
    EXPECT_EQ(stored[10], 1);
    EXPECT_EQ(stored[11], 3);
    EXPECT_EQ(stored[14], 2);
    EXPECT_EQ(stored[1], 0);   // mounting and orientation are not offered: kept
    EXPECT_EQ(stored[17], 0);
    EXPECT_EQ(stored[19] + stored[20] + stored[21], 0);

    // A 450 YK offers no heating and no fan control: their slots are kept,
    // so the T model's choice comes back on the next T model.
    cfg::Choices yk;
    yk.mounting = 1;
    yk.orientation = 1;
    // Stores over the same slots, so what the first call left is still there unless an offered
    // group replaces it.
    cfg::StoreChoices(stored, yk, cfg::OfferedGroupsOf("450 YK R"));
    EXPECT_EQ(stored[0], 1);
    EXPECT_EQ(stored[8], 1);
    EXPECT_EQ(stored[1], 1);
    EXPECT_EQ(stored[17], 1);
    // The coil module is offered here too, so its slots are overwritten by the untouched choices:
    // 10 goes from 1 to 0 and 11 from 3 to 1.
    EXPECT_EQ(stored[10], 0);
    EXPECT_EQ(stored[11], 1);
}

TEST(RememberedChoices, RestoredItemFallsBackForADisabledOrMissingItem)
{
    // The predicate tells whether an item is enabled; the last argument of the call is the item to
    // fall back to.
    const auto all = [](int) { return true; };
    const auto notOne = [](int item) { return item != 1; };
    EXPECT_EQ(cfg::RestoredItem(1, 2, all, 0), 1);
    EXPECT_EQ(cfg::RestoredItem(1, 2, notOne, 0), 0);
    EXPECT_EQ(cfg::RestoredItem(0, 5, [](int item) { return item != 0; }, 1), 1);
    // Item 7 is refused because there are only two items, although the predicate accepts it.
    EXPECT_EQ(cfg::RestoredItem(7, 2, all, 0), 0);
}

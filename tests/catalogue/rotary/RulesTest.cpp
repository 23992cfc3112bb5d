// The rules of the rotary configuration without a window: drawing numbers
// of the body and the openings, the remembered choices against the
// presets, the relabelling table, the orientation swap, the body zones and
// the side-view file names.
#include "catalogue/rotary/config/Relabel.h"
#include "tests/catalogue/rotary/RotaryChoices.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace rotary;

using rotarytest::Base;
using rotarytest::kTxt;

TEST(RotaryModels, SizeBaseSizeClassAndFanCode)
{
    const struct {
        const char* model;
        int base;
        bool small, large;
        const char* fan1;
    } cases[] = {{"OVWT05", 1000, true, false, "VMG"},   {"OVWT10", 3000, true, false, "VMG"},
                 {"OVWT12", 4000, false, false, "VMG"},  {"OVWT16", 6000, false, false, "VMG"},
                 {"OVWT13", 7000, false, false, "VMG"},  {"OVWT18", 8000, false, true, "EBM"},
                 {"OVWT26", 11000, false, true, "EBM"},  {"OVQV12", 0, false, false, "VMG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(SizeBase(c.model), c.base);
        EXPECT_EQ(SmallSize(c.model), c.small);
        EXPECT_EQ(LargeGroup(c.model), c.large);
        EXPECT_EQ(PostHeating230Offered(c.model), !c.large);
        EXPECT_EQ(FanCode(c.model, 0), "ZA");
        EXPECT_EQ(FanCode(c.model, 1), c.fan1);
    }
}

TEST(RotaryDrawing, UnitNumbers)
{
    // The step table over fan, pre-filter and post-heating, on size base 0.
    const int steps[2][2][4] = {{{6, 10, 8, 38}, {7, 11, 9, 39}}, {{0, 4, 2, 32}, {1, 5, 3, 33}}};
    Choices c = Base();
    c.rotor = 1;
    for (int fan = 0; fan < 2; ++fan)
        for (int pre = 0; pre < 2; ++pre)
            for (int post = 0; post < 4; ++post) {
                c.fan = fan;
                c.prefilter = pre == 1;
                c.postHeating = post;
                EXPECT_EQ(UnitDrawing("OVWT05", c), 1000 + steps[fan][pre][post]) << fan << pre << post;
            }

    Choices a = Base();  // OVWT13, Left, PREMIUM, ZA, pre-filter, hot water
    a.orientation = 1;
    a.prefilter = true;
    a.postHeating = 1;
    EXPECT_EQ(UnitDrawing("OVWT13", a), 7123);
    Choices b = Base();  // OVWT26, Right, PREMIUM, VMG, no pre-filter, 400 V
    b.fan = 1;
    b.postHeating = 2;
    EXPECT_EQ(UnitDrawing("OVWT26", b), 11102);
    Choices d = Base();
    d.rotor = 1;
    d.fan = 1;
    EXPECT_EQ(UnitDrawing("OVWT05", d), 1000);
}

TEST(RotaryDrawing, OpeningNumbers)
{
    Choices c = Base();
    c.duct = 1;
    c.servo = 1;
    c.openings[PAV] = 2;
    EXPECT_EQ(OpeningDrawing("OVWT12", PAV, c), 24273);
    // The servo-motor adds only to items 2, 3 and 6.
    c.duct = 0;
    c.openings[PAF] = 4;
    for (int servo : {0, 1, 2}) {
        c.servo = servo;
        EXPECT_EQ(OpeningDrawing("OVWT10", PAF, c), 3189);
    }
    c.servo = 2;
    for (int item : {2, 3, 6}) {
        c.openings[AAV] = item;
        EXPECT_GE(OpeningDrawing("OVWT13", AAV, c), 47000) << item;
    }
    c.duct = 2;
    c.openings[AAV] = 6;
    EXPECT_EQ(OpeningDrawing("OVWT13", AAV, c), 7000 + 96 + 40000 + 300);

    // Item 7 of the lower openings turns into the joined code.
    Choices j = Base();
    j.openings = {7, 7, 7, 7};
    EXPECT_EQ(OpeningCode(PAV, 7, j), 77);
    EXPECT_EQ(OpeningCode(AAV, 7, j), 97);
    EXPECT_EQ(OpeningCode(PAF, 7, j), 87);
    EXPECT_EQ(OpeningCode(AAF, 7, j), 67);
    j.coilLeft = 5;  // Right: the left side faces PAF
    EXPECT_EQ(OpeningCode(PAF, 7, j), 88);
    EXPECT_EQ(OpeningCode(AAF, 7, j), 67);
    j.orientation = 1;
    EXPECT_EQ(OpeningCode(PAF, 7, j), 87);
    j.coilLeft = 0;
    j.filterRight = 5;  // Left: the right side faces AAF
    EXPECT_EQ(OpeningCode(AAF, 7, j), 68);
}

TEST(RotaryMemory, PresetsAgainstTheBackButton)
{
    EXPECT_EQ(catalogue::PresetItem("1", 7), 1);
    EXPECT_EQ(catalogue::PresetItem(" 2 ", 7), 2);
    EXPECT_EQ(catalogue::PresetItem("", 7), 7);
    EXPECT_EQ(catalogue::PresetItem("one", 7), 7);
    EXPECT_EQ(catalogue::PresetItem("-1", 7), 7);

    catalogue::RememberedChoices memory;
    memory.fill(9);
    ResetMemory(memory, 1, 0);
    for (int s = 0; s < 30; ++s)
        EXPECT_EQ(memory[s], s == slot::Servo || s == slot::Antifreeze ? 1 : 0) << s;

    RestoreContext ctx;
    ctx.model = "OVWT13";
    ctx.antifreezePreset = 1;
    ctx.ductPreset = 0;
    const Choices first = RestoreChoices(memory, Base(), ctx);
    EXPECT_EQ(first.antifreeze, 1);
    EXPECT_EQ(first.duct, 0);
    EXPECT_EQ(first.servo, 1);
    EXPECT_EQ(first.openings, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(first.coilBox);
    EXPECT_FALSE(first.filterBox);
    ctx.model = "OVWT08";  // the small models fall back to "ER"
    EXPECT_EQ(RestoreChoices(memory, Base(), ctx).openings, (std::array<int, 4>{4, 4, 4, 4}));

    // What a close stores comes back where it is enabled.
    Choices chosen = Base();
    chosen.orientation = 1;
    chosen.postHeating = 3;
    chosen.openings = {1, 2, 6, 3};  // AAV and PAF are outdoor with Left
    chosen.fan = 1;
    chosen.prefilter = true;
    chosen.mountingKit = true;
    chosen.duct = 2;
    chosen.servo = 2;
    StoreChoices(memory, chosen);
    for (int s : {6, 18, 19, 20, 29})
        EXPECT_EQ(memory[s], 0) << s;
    ctx.model = "OVWT13";
    Choices back = RestoreChoices(memory, Base(), ctx);
    EXPECT_EQ(back.orientation, 1);
    EXPECT_EQ(back.postHeating, 3);
    EXPECT_EQ(back.openings, chosen.openings);
    EXPECT_EQ(back.fan, 1);
    EXPECT_TRUE(back.prefilter);
    EXPECT_TRUE(back.mountingKit);
    EXPECT_EQ(back.duct, 2);
    EXPECT_EQ(back.servo, 2);

    // On another model the items it does not offer take their fallback.
    ctx.model = "OVWT20";
    ctx.fanOther = false;
    ctx.mountingKitOffered = false;
    back = RestoreChoices(memory, Base(), ctx);
    EXPECT_EQ(back.postHeating, 0);  // no 230 V on the large group
    EXPECT_EQ(back.fan, 0);
    EXPECT_FALSE(back.mountingKit);
    ctx.model = "OVWT05";
    EXPECT_EQ(RestoreChoices(memory, Base(), ctx).openings, (std::array<int, 4>{4, 4, 6, 4}));

    // Without PREMIUM the rotor falls back to STANDARD; without ZA and the
    // other fan the fan group to item 1.
    ctx.rotorPremium = false;
    ctx.fanZA = false;
    back = RestoreChoices(memory, Base(), ctx);
    EXPECT_EQ(back.rotor, 1);
    EXPECT_EQ(back.fan, 1);
}

// A box side remembered on a model that offers it comes back; on a model
// that does not (MS on a size with round connections) it takes the plain
// side, as the openings take their fallback.
TEST(RotaryRememberedChoices, BoxSidesComeBackOnlyWhereTheyAreOffered)
{
    Choices chosen = Base();
    chosen.coilBox = chosen.filterBox = true;
    chosen.duct = 0;
    chosen.coilLeft = 1, chosen.coilRight = 1;  // MS
    chosen.filterLeft = 1, chosen.filterRight = 5;
    catalogue::RememberedChoices memory;
    StoreChoices(memory, chosen);
    RestoreContext ctx;
    ctx.ductPreset = 0;
    ctx.coilBoxOffered = ctx.filterBoxOffered = true;
    ctx.model = "OVWT12";
    Choices back = RestoreChoices(memory, Base(), ctx);
    EXPECT_EQ((std::array{back.coilLeft, back.coilRight, back.filterLeft, back.filterRight}),
              (std::array{1, 1, 1, 0}));  // the right side joins only with Left
    ctx.model = "OVWT05";
    back = RestoreChoices(memory, Base(), ctx);
    EXPECT_EQ((std::array{back.coilLeft, back.coilRight, back.filterLeft, back.filterRight}),
              (std::array{0, 0, 0, 0}));
}

TEST(RotaryOrientation, TheSwapKeepsEachPhysicalOpeningsAccessory)
{
    Choices c = Base();
    c.openings = {1, 3, 0, 2};
    c.coilLeft = 5;
    c.filterRight = 4;
    SwapSides(c);
    EXPECT_EQ(c.openings, (std::array<int, 4>{2, 0, 3, 1}));
    EXPECT_EQ(c.coilLeft, 0);
    EXPECT_EQ(c.coilRight, 5);
    EXPECT_EQ(c.filterLeft, 4);
    EXPECT_EQ(c.filterRight, 0);
    EXPECT_EQ(OpeningCaptionKey(PAV, 0), "txt0511");
    EXPECT_EQ(OpeningCaptionKey(PAV, 1), "txt0509");
    EXPECT_EQ(OpeningCaptionKey(PAF, 0), "txt0510");
    EXPECT_EQ(OpeningCaptionKey(PAF, 1), "txt0508");
}

// The relabel and enable rules as one table over size, duct, orientation
// and box sides.
TEST(RotaryRelabel, OpeningItemsBySizeDuctOrientationAndBoxSides)
{
    struct Case {
        const char* model;
        int duct, orientation, coilLeft, coilRight;
        Opening opening;
        const char* captions;  // items 0..7, "-" the none text
        const char* enabled;   // '1' enabled per item
        bool item7Visible;
    };
    const Case cases[] = {
        // Large, Slip Clamps, Right, no boxes: AU and AU/CT on the left only.
        {"OVWT12", 1, 0, 0, 0, PAV, "SC MS/SC CT/SC CT/MS/SC ER AU AU/CT -", "11110111", true},
        {"OVWT12", 1, 0, 0, 0, AAF, "SC MS/SC CT/SC CT/MS/SC ER AU AU/CT -", "11110111", true},
        {"OVWT12", 1, 0, 0, 0, PAF, "SC MS/SC CT/SC CT/MS/SC ER AU AU/CT -", "11110001", true},
        {"OVWT12", 1, 0, 0, 0, AAV, "SC MS/SC CT/SC CT/MS/SC ER AU AU/CT -", "11110001", true},
        // Small, Standard: ER only, item 7 hidden.
        {"OVWT08", 0, 0, 0, 0, PAV, "- MS CT CT/MS ER AU AU/CT -", "00001110", false},
        {"OVWT08", 0, 0, 0, 0, AAV, "- MS CT CT/MS ER AU AU/CT -", "00001000", false},
        // Metu frame, Left: AU on the right side.
        {"OVWT20", 2, 1, 0, 0, AAV, "- MS30 CT CT/MS30 ER AU AU/CT -", "11110111", false},
        {"OVWT20", 2, 1, 0, 0, PAV, "- MS30 CT CT/MS30 ER AU AU/CT -", "11110001", false},
        // The joined box side locks the lower opening facing it on "ECAc".
        {"OVWT12", 0, 0, 5, 0, PAF, "- MS CT CT/MS ER AU AU/CT ECAc", "00000001", true},
        {"OVWT12", 0, 0, 5, 0, AAF, "- MS CT CT/MS ER AU AU/CT -", "11110111", false},
        {"OVWT12", 0, 1, 0, 5, AAF, "- MS CT CT/MS ER AU AU/CT ECAc", "00000001", true},
        {"OVWT12", 0, 1, 5, 0, PAF, "- MS CT CT/MS ER AU AU/CT -", "11110111", false},
    };
    for (const Case& k : cases) {
        Choices c = Base();
        c.duct = k.duct;
        c.orientation = k.orientation;
        c.coilLeft = k.coilLeft;
        c.coilRight = k.coilRight;
        SCOPED_TRACE(testing::Message() << k.model << " duct " << k.duct << " orientation " << k.orientation
                                        << " opening " << k.opening);
        const GroupItems items = OpeningItems(k.opening, k.model, c, kTxt);
        const QStringList captions = QString(k.captions).split(' ');
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(items[i].caption, captions[i] == "-" ? "<txt0519>" : captions[i]) << i;
            EXPECT_EQ(items[i].enabled, k.enabled[i] == '1') << i;
        }
        EXPECT_EQ(items[7].visible, k.item7Visible);
        EXPECT_EQ(items[7].hint, OpeningLocked(k.opening, c) ? "<txt0888>" : "");
    }
}

TEST(RotaryRelabel, ForcedItemsBoxSidesAndHints)
{
    Choices c = Base();
    c.openings = {7, 7, 7, 7};
    c.coilLeft = 5;
    ApplyOpeningRules(c);  // hidden item 7 goes to 0; the locked PAF to 7
    EXPECT_EQ(c.openings, (std::array<int, 4>{0, 0, 7, 0}));
    c.duct = 1;
    c.openings = {7, 7, 7, 7};
    c.coilLeft = 0;
    ApplyOpeningRules(c);
    EXPECT_EQ(c.openings, (std::array<int, 4>{7, 7, 7, 7}));

    // Box sides: small, large by duct, and the side facing the unit.
    const struct {
        const char* model;
        int duct, orientation;
        bool left;
        const char* enabled;
    } sides[] = {{"OVWT05", 0, 0, true, "100011"},  {"OVWT05", 2, 0, false, "100010"},
                 {"OVWT12", 0, 0, true, "110001"},  {"OVWT12", 1, 0, true, "100101"},
                 {"OVWT12", 2, 0, false, "101000"}, {"OVWT12", 2, 1, false, "101001"}};
    for (const auto& s : sides) {
        Choices b = Base();
        b.duct = s.duct;
        b.orientation = s.orientation;
        const auto items = BoxSideItems(s.left, s.model, b, kTxt);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(items[i].enabled, s.enabled[i] == '1') << s.model << " " << s.duct << " item " << i;
    }

    Choices h = Base();
    h.duct = 1;
    EXPECT_EQ(OpeningHint(PAV, 0, h, kTxt), " <txt0791>");
    EXPECT_EQ(OpeningHint(PAV, 1, h, kTxt), "<txt0650> + <txt0791>");
    EXPECT_EQ(OpeningHint(PAV, 3, h, kTxt), "<txt0624> + <txt0650> + <txt0791>");
    EXPECT_EQ(OpeningHint(AAF, 6, h, kTxt), "<txt0351> / <txt0624> + <txt0791>");
    EXPECT_EQ(BoxSideHint(3, h, kTxt), " <txt0791>");
    EXPECT_EQ(BoxSideHint(4, h, kTxt), "<txt0347> / <txt0348>");
    h.duct = 0;
    EXPECT_EQ(OpeningHint(PAV, 0, h, kTxt), "");
    EXPECT_EQ(OpeningHint(PAF, 4, h, kTxt), "<txt0347> / <txt0348>");
}

TEST(RotaryZones, BodyHitZones)
{
    Choices c = Base();
    // X 160, Y 100 is zone 4 in all four configurations.
    for (const char* model : {"OVWT05", "OVWT12"})
        for (int orientation : {0, 1}) {
            c.orientation = orientation;
            EXPECT_EQ(BodyZone(model, c, 160, 100), 4) << model << orientation;
        }
    c.orientation = 0;
    EXPECT_EQ(BodyZone("OVWT12", c, 35, 150), 0);
    c.prefilter = true;
    EXPECT_EQ(BodyZone("OVWT12", c, 35, 150), 3);
    EXPECT_EQ(BodyZone("OVWT12", c, 41, 150), 2);  // zone 2 starts at X 41
    // Zone 5 counts only with a post-heating; bounds are inclusive.
    EXPECT_EQ(BodyZone("OVWT12", c, 213, 135), 0);
    c.postHeating = 2;
    EXPECT_EQ(BodyZone("OVWT12", c, 213, 135), 5);
    EXPECT_EQ(BodyZone("OVWT12", c, 232, 245), 5);
    EXPECT_EQ(BodyZone("OVWT12", c, 233, 245), 0);
    c.orientation = 1;
    EXPECT_EQ(BodyZone("OVWT05", c, 30, 200), 7);
    EXPECT_EQ(BodyZone("OVWT05", c, 300, 40), 1);

    const BodyHintContext ctx{"F7", "G4", "M5"};
    EXPECT_EQ(BodyHint(2, c, ctx, kTxt), "<txt0296> (F7)");
    EXPECT_EQ(BodyHint(5, c, ctx, kTxt), "<txt0334>\n+\n<txt0537>");
    c.postHeating = 1;
    EXPECT_EQ(BodyHint(5, c, ctx, kTxt), "<txt0619>");
    EXPECT_EQ(BodyHint(0, c, ctx, kTxt), "");

    EXPECT_EQ(catalogue::PictureWidth(470, OpeningScale("OVWT05")), 100);
    EXPECT_EQ(catalogue::PictureWidth(470, OpeningScale("OVWT12")), 89);
    EXPECT_EQ(catalogue::PictureWidth(469, OpeningScale("OVWT05")), 99);
    EXPECT_EQ(OpeningScale("XX"), 5.0);
}

TEST(RotarySideView, LayerFilesAndNames)
{
    Choices c = Base();
    c.orientation = 1;
    c.openings[AAV] = 5;
    c.openings[PAF] = 4;
    EXPECT_EQ(SideViewFiles("OVWT08", c, "G"), (std::array<QString, 3>{"Gi05.wmf", "Gi05T_AU.wmf", "Gi05B_ER.wmf"}));
    EXPECT_EQ(SideViewNameKeys(c, "G"), (std::array<QString, 2>{"txt0511", "txt0508"}));

    Choices r = Base();
    r.mounting = 1;
    r.duct = 1;
    r.openings[PAV] = 2;
    EXPECT_EQ(SideViewFiles("OVWT12", r, "D")[0], "D12VEX.wmf");
    EXPECT_EQ(SideViewFiles("OVWT12", r, "D")[1], "D12T_CTSC.wmf");
    EXPECT_EQ(SideViewNameKeys(r, "D"), (std::array<QString, 2>{"txt0511", "txt0508"}));

    // ECAc on the left side of the coil box: PAF at item 7 is "ECAc" in the
    // right view; the left view is unaffected and upper openings stay NONE.
    Choices e = Base();
    e.coilLeft = 5;
    e.openings = {7, 7, 7, 7};
    EXPECT_EQ(SideViewFiles("OVWT12", e, "G")[2], "G12B_ECAc.wmf");
    EXPECT_EQ(SideViewFiles("OVWT12", e, "G")[1], "G12T_NONE.wmf");
    EXPECT_EQ(SideViewFiles("OVWT12", e, "D")[2], "D12B_NONE.wmf");
    EXPECT_EQ(SideViewFiles("OVWT12", e, "D")[0], "D12.wmf");
}

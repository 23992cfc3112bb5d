// The rules of the vertical rotary unit's configuration without a window:
// the models' size bases, the ports' enabling, captions, diagonal swap and
// drawing numbers, the coil box's sides and drawings, the zones of the unit
// picture, the remembered choices and the top view's files.
#include "catalogue/vertical/rotary/config/VerticalRotary.h"

#include <gtest/gtest.h>

using namespace verticalrotary;

namespace {

const Txt kTxt = [](const QString& key) { return "<" + key + ">"; };

Choices Standard(int orientation = 0)
{
    Choices c;
    c.duct = 0;
    c.orientation = orientation;
    return c;
}

}  // namespace

TEST(VerticalRotaryModels, SizeBasesSizeTextsAndGroups)
{
    const struct {
        QString model;
        int base;
        QString size;
        bool roundPorts, small;
    } cases[] = {
        {"OVWTu 05", 1000, "5", true, true},    {"OVWTu 08", 2000, "8", true, true},
        {"OVWTu 10", 3000, "10", true, false},  {"OVWTu 12", 4000, "12", false, false},
        {"OVWTu 13", 7000, "13", false, false}, {"OVWTu 14", 5000, "14", false, false},
        {"OVWTu 16", 6000, "16", false, false}, {"OVWTu05", 0, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        EXPECT_EQ(SizeBase(c.model), c.base);
        EXPECT_EQ(SizeText(c.model), c.size);
        EXPECT_EQ(RoundPorts(c.model), c.roundPorts);
        EXPECT_EQ(SmallUnit(c.model), c.small);
    }
    EXPECT_EQ(DrawingLayoutFor("OVWTu 08"), (DrawingLayout{{356, 150, 306, 323}, 263, 153}));
    EXPECT_EQ(DrawingLayoutFor("OVWTu 13"), (DrawingLayout{{341, 135, 336, 353}, 293, 168}));
    EXPECT_EQ(CoilPanelFor("OVWTu 05"), (PanelGeometry{259, 197, 500, 212}));
    EXPECT_EQ(CoilPanelFor("OVWTu 10"), (PanelGeometry{209, 197, 600, 212}));
    EXPECT_EQ(CoilPanelFor("OVWTu 16"), (PanelGeometry{209, 172, 600, 262}));
}

// Ports: only "ER" on 05, 08 and 10, items 0 to 3 on the others; coil
// sides: only "ER" on 05 and 08, by duct connection on the others.
TEST(VerticalRotaryItems, EnablingTables)
{
    const struct {
        QString model;
        int duct;
        std::array<bool, 5> ports, sides;
    } cases[] = {
        {"OVWTu 05", 0, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}},
        {"OVWTu 08", 1, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}},
        {"OVWTu 10", 0, {0, 0, 0, 0, 1}, {1, 1, 0, 0, 0}},
        {"OVWTu 10", 1, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 0}},
        {"OVWTu 12", 2, {1, 1, 1, 1, 0}, {1, 0, 1, 0, 0}},
        {"OVWTu 16", 1, {1, 1, 1, 1, 0}, {0, 0, 0, 1, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.model.toStdString() + " duct " + std::to_string(k.duct));
        Choices c = Standard();
        c.duct = k.duct;
        const PortItems ports = PortItemsFor(k.model, c, kTxt);
        const CoilSideItems sides = CoilSideItemsFor(k.model, c, kTxt);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ports[i].enabled, k.ports[i]) << "port item " << i;
            EXPECT_EQ(sides[i].enabled, k.sides[i]) << "side item " << i;
        }
    }
    EXPECT_EQ(DefaultPortItem("OVWTu 10"), 4);
    EXPECT_EQ(DefaultPortItem("OVWTu 12"), 0);
}

TEST(VerticalRotaryItems, LabelsAndHintsByDuctConnection)
{
    const struct {
        int duct;
        QStringList labels;
        QString hint0, hint4;
    } cases[] = {
        {0, {"<txt0519>", "MS", "CT", "CT/MS", "ER"}, "", "<txt0347> / <txt0348>"},
        {1, {"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER"}, " <txt0791>", "<txt0347> / <txt0348> + <txt0791>"},
        {2, {"<txt0519>", "MS30", "CT", "CT/MS30", "ER"}, "", "<txt0347> / <txt0348>"},
    };
    for (const auto& k : cases) {
        Choices c = Standard();
        c.duct = k.duct;
        const PortItems items = PortItemsFor("OVWTu 12", c, kTxt);
        QStringList labels;
        for (const ItemState& s : items)
            labels << s.caption;
        EXPECT_EQ(labels, k.labels) << k.duct;
        EXPECT_EQ(items[0].hint, k.hint0);
        EXPECT_EQ(items[4].hint, k.hint4);
    }
    Choices c = Standard();
    c.duct = 1;
    EXPECT_EQ(PortItemsFor("OVWTu 12", c, kTxt)[3].hint, "<txt0624> + <txt0650> + <txt0791>");
    EXPECT_EQ(CoilSideItemsFor("OVWTu 12", c, kTxt)[3].hint, " <txt0791>");
    EXPECT_EQ(CoilSideItemsFor("OVWTu 12", c, kTxt)[4].hint, "<txt0347> / <txt0348>");
    EXPECT_EQ(ServoHint(0, kTxt), "");
    EXPECT_EQ(ServoHint(2, kTxt), "<txt0919>");
}

// The orientation moves every caption, and the choice under it, to the
// diagonally opposite corner; switching back restores both.
TEST(VerticalRotaryPorts, CaptionsAndChoicesMoveDiagonally)
{
    const std::array<QString, 4> right{"txt0511", "txt0508", "txt0510", "txt0509"};
    const std::array<QString, 4> left{"txt0510", "txt0509", "txt0511", "txt0508"};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(PortCaptionKey(static_cast<Opening>(p), 0), right[p]);
        EXPECT_EQ(PortCaptionKey(static_cast<Opening>(p), 1), left[p]);
        // The caption of a corner with Left is that of the opposite corner with Right.
        EXPECT_EQ(PortCaptionKey(static_cast<Opening>(p), 1), right[(p + 2) % 4]);
    }
    EXPECT_EQ(PortCaption(PAV, 0, kTxt), " <txt0511> ");

    Choices c = Standard();
    c.openings = {1, 2, 3, 0};  // lower left, upper left, upper right, lower right
    SwapPortsDiagonally(c);
    EXPECT_EQ(c.openings, (std::array<int, 4>{3, 0, 1, 2}));
    SwapPortsDiagonally(c);
    EXPECT_EQ(c.openings, (std::array<int, 4>{1, 2, 3, 0}));
}

TEST(VerticalRotaryDrawings, PortUnitAndCoilBoxNumbers)
{
    const struct {
        QString model;
        Opening port;
        int item, servo, duct, number;
    } ports[] = {
        {"OVWTu 12", PAV, 3, 1, 1, 24271},  // 71 + 20000 + 4000 + 200
        {"OVWTu 05", AAV, 4, 1, 0, 1199},   // 99 + 1000 + 100
        {"OVWTu 14", PAF, 1, 2, 2, 5382},   // no servo-motor step for MS
        {"OVWTu 13", AAF, 2, 2, 0, 47161},  // 61 + 40000 + 7000 + 100
        {"OVWTu 16", AAV, 0, 1, 1, 6290},
    };
    for (const auto& k : ports) {
        Choices c = Standard();
        c.openings[k.port] = k.item;
        c.servo = k.servo;
        c.duct = k.duct;
        EXPECT_EQ(PortDrawing(k.model, k.port, c), k.number) << k.model.toStdString() << " " << k.number;
    }
    Choices c = Standard(1);
    c.rotor = 0;
    c.fan = 0;
    c.prefilter = true;
    c.postHeating = 3;
    EXPECT_EQ(UnitDrawing("OVWTu 14", c), 5151);
    EXPECT_EQ(CoilCentreDrawing("OVWTu 13", 0), 7500);
    EXPECT_EQ(CoilCentreDrawing("OVWTu 12", 5), 4502);
    EXPECT_EQ(CoilSideDrawing("OVWTu 12", true, 1), 4551);
    EXPECT_EQ(CoilSideDrawing("OVWTu 12", false, 3), 4563);
    // A ticked coil box starts on a side the size offers.
    EXPECT_EQ(CoilSideDefault("OVWTu 08", 1), 4);
    EXPECT_EQ(CoilSideDefault("OVWTu 10", 1), 3);
    EXPECT_EQ(CoilSideDefault("OVWTu 10", 2), 0);
    EXPECT_FALSE(CoilApplication0Offered("OVWTu 14"));
    EXPECT_TRUE(CoilApplication0Offered("OVWTu 13"));
}

// Zones 1 to 7 in order, the later winning; zone 3 with the pre-filter
// only, zone 5 with a post-heating only.
TEST(VerticalRotaryZones, LaterRectangleWinsAndConditionalZones)
{
    const struct {
        QString model;
        int orientation;
        bool prefilter;
        int postHeating, x, y, zone;
    } cases[] = {
        {"OVWTu 05", 0, true, 0, 50, 150, 3},    // in zones 2 and 3: 3 with the pre-filter
        {"OVWTu 05", 0, false, 0, 50, 150, 2},   // ... and 2 without
        {"OVWTu 08", 0, false, 0, 47, 56, 1},    // inclusive corner
        {"OVWTu 08", 0, false, 0, 46, 56, 0},
        {"OVWTu 12", 0, false, 0, 60, 200, 0},   // zone 3 alone, no pre-filter
        {"OVWTu 12", 0, true, 0, 60, 200, 3},
        {"OVWTu 16", 0, false, 1, 230, 150, 5},  // heater zone with a post-heating
        {"OVWTu 16", 0, false, 0, 230, 150, 0},
        {"OVWTu 10", 0, false, 0, 300, 60, 6},   // 10 has the large picture
        {"OVWTu 05", 1, false, 0, 20, 30, 6},
        {"OVWTu 05", 1, true, 0, 255, 150, 3},
        {"OVWTu 13", 1, false, 0, 40, 200, 7},
        {"OVWTu 13", 1, false, 2, 100, 150, 5},
    };
    for (const auto& k : cases) {
        Choices c = Standard(k.orientation);
        c.prefilter = k.prefilter;
        c.postHeating = k.postHeating;
        EXPECT_EQ(BodyZone(k.model, c, k.x, k.y), k.zone)
            << k.model.toStdString() << " " << k.orientation << " (" << k.x << ", " << k.y << ")";
    }
    // The hints name the filter classes of the computed components.
    Choices c = Standard();
    c.postHeating = 2;
    const BodyHintContext filters{"ePM1 55%", "ISO Coarse 60%", "ePM10 50%"};
    EXPECT_EQ(BodyHint(2, c, filters, kTxt), "<txt0296> (ePM1 55%)");
    EXPECT_EQ(BodyHint(6, c, filters, kTxt), "<txt0296> (ePM10 50%)");
    EXPECT_EQ(BodyHint(5, c, filters, kTxt), "<txt0334>\n+\n<txt0537>");
    EXPECT_EQ(BodyHint(0, c, filters, kTxt), "");
}

TEST(VerticalRotaryMemory, PresetsSlotsAndFallbacks)
{
    RememberedChoices m{};
    ResetMemory(m, 0, 1);
    RestoreContext ctx;
    ctx.model = "OVWTu 12";
    ctx.antifreezePreset = 0;
    ctx.ductPreset = 1;
    Choices c = RestoreChoices(m, Choices{}, ctx);
    EXPECT_EQ(c.antifreeze, 0);
    EXPECT_EQ(c.duct, 1);
    EXPECT_EQ(c.servo, 1);
    EXPECT_EQ(c.openings, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(c.coilApplication, 0);

    // Stored in the window's order: antifreeze, ports 3 to 6, post-heating ...
    c.openings = {1, 2, 3, 2};
    c.postHeating = 3;
    c.orientation = 1;
    c.fan = 1;
    c.prefilter = true;
    c.servo = 2;
    c.coilLeft = 2;
    StoreChoices(m, c);
    EXPECT_EQ(m[0], 0);
    EXPECT_EQ((std::array<int, 4>{m[1], m[2], m[3], m[4]}), (std::array<int, 4>{1, 2, 3, 2}));
    EXPECT_EQ(m[5], 3);
    EXPECT_EQ(m[10], 2);
    EXPECT_EQ(m[14], 1);
    EXPECT_EQ(m[15], 1);
    EXPECT_EQ(m[17], 1);
    EXPECT_EQ(m[18], 1);
    EXPECT_EQ(m[19], 2);
    EXPECT_EQ(RestoreChoices(m, Choices{}, ctx), [&] {
        Choices back = c;
        back.coilLeft = 3;  // MS30 is not offered with slip clamps: the side takes them
        return back;
    }());

    // On a round-port size the remembered dampers fall back to "ER", and
    // so do the coil sides (the only side that size offers).
    ctx.model = "OVWTu 08";
    const Choices small = RestoreChoices(m, Choices{}, ctx);
    EXPECT_EQ(small.openings, (std::array<int, 4>{4, 4, 4, 4}));
    EXPECT_EQ(small.coilLeft, 4);
    // A fan make the flows do not allow gives way; STANDARD never stays.
    ctx.fanOther = false;
    m[16] = 1;
    const Choices fans = RestoreChoices(m, Choices{}, ctx);
    EXPECT_EQ(fans.fan, 0);
    EXPECT_EQ(fans.rotor, 0);
}

TEST(VerticalRotaryTopView, FileNamesForEveryDuctAndItem)
{
    const QString codes[5][3] = {{"NONE", "SC", "NONE"},
                                 {"MS", "MSSC", "MS30"},
                                 {"CT", "CTSC", "CT"},
                                 {"CTMS", "CTMSSC", "CTMS30"},
                                 {"ER", "ER", "ER"}};
    for (int duct = 0; duct < 3; ++duct)
        for (int item = 0; item < 5; ++item) {
            Choices c = Standard(1);
            c.duct = duct;
            c.openings = {item, item, item, item};
            const auto files = TopViewFiles("OVWTu 12", c);
            EXPECT_EQ(files[0], "UMAL2000CADRE.wmf");
            EXPECT_EQ(files[3], "UMAL2000TR" + codes[item][duct] + ".wmf") << duct << " " << item;
        }
    Choices c = Standard(0);
    c.openings = {4, 1, 2, 3};
    EXPECT_EQ(TopViewFiles("OVWTu 10", c),
              (std::array<QString, 5>{"UMAR1200CADRE.wmf", "UMAR1200BLER.wmf", "UMAR1200TLMS.wmf",
                                      "UMAR1200TRCT.wmf", "UMAR1200BRCTMS.wmf"}));
}

// The configuration window's rules of the Orvex ZH catalogue and its three
// Lirena variants, each program on the rules object of its own profile:
// the drawing numbers of the examples, the exclusivity of post-heating and
// external coil with the by-pass redirection, the hover zones, the coil
// box, the remembered choices with their fallbacks and the fans of the QV
// DOVI unit that its orientation allows.
#include "catalogue/zh_lirena/config/WindowRules.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"

#include <gtest/gtest.h>

#include <map>

using namespace zhlirena;
using catalogue::ConfigModel;
using catalogue::HubSender;

namespace {

const Variant& ZH() { return profiles::OrvexZHcataVariant(); }
const Variant& QVU() { return profiles::LirenaQVUMAcataVariant(); }
const Variant& QVD() { return profiles::LirenaQVDOVIcataVariant(); }
const Variant& WTU() { return profiles::LirenaWTUMAcataVariant(); }

ConfigModel ModelOf(const Variant& v)
{
    ConfigModel m;
    m.available.postHeating.assign(v.postHeating.size(), true);
    return m;
}

catalogue::ActivationContext Context(const QString& model, std::map<QString, QString> machine = {},
                                     bool fanMain = true, bool fanOther = true)
{
    catalogue::ActivationContext ctx;
    ctx.model = model;
    ctx.customize = [machine](const QString& name) {
        const auto it = machine.find(name);
        return it == machine.end() ? QString() : it->second;
    };
    ctx.fanZA = fanMain;
    ctx.fanOther = fanOther;
    return ctx;
}

// An activation as the window runs it: a fresh memory is preset first.
ConfigModel Activate(const Variant& v, catalogue::RememberedChoices& memory, bool remembered,
                     const catalogue::ActivationContext& ctx)
{
    ConfigModel m = ModelOf(v);
    if (!remembered)
        ResetMemory(memory, Preset(ctx.customize("wwRadioGroup1.ItemIndex"), v.antifreezeItems),
                    Preset(ctx.customize("wwRadioGroupClimate.ItemIndex"), 2));
    Restore(v, ctx.model, memory, ctx, m);
    return m;
}

}  // namespace

// The drawing numbers the windows derive, the unit's article numbers.
TEST(ZhLirenaWindowRules, DrawingNumbersOfTheExamples)
{
    const struct Case {
        const char* name;
        const Variant& v;
        QString model;
        int fan, mounting, antifreeze, postHeating, orientation;
        int number;
    } cases[] = {
        {"ZH VMG, pre-heater, 4 rows, Left", ZH(), "OVZH10", 1, 0, 1, 2, 1, 5455},
        {"ZH electric post-heater, Right", ZH(), "OVZH10", 1, 0, 0, 3, 0, 5406},
        {"ZH the hidden size", ZH(), "OVZH02e", 0, 0, 0, 0, 0, 21001},
        {"QV UMA pre-heater, hot water, Left", QVU(), "LRQVu09", 0, 0, 1, 1, 1, 4054},
        {"QV DOVI main fans, vertical, Left, electric", QVD(), "LRQVd20", 0, 1, 0, 1, 1, 8156},
        {"QV DOVI the other fans", QVD(), "LRQVd20", 1, 1, 0, 1, 1, 8556},
        {"QV DOVI no fan chosen", QVD(), "LRQVd20", -1, 1, 0, 1, 1, 8156},
        {"WT UMA no antifreeze, Right", WTU(), "LRWTu04", 0, 0, 0, 0, 0, 2001},
        {"WT UMA wheel modulation, Right", WTU(), "LRWTu04", 0, 0, 1, 0, 0, 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choices ch;
        ch.fan = c.fan;
        ch.mounting = c.mounting;
        ch.antifreeze = c.antifreeze;
        ch.postHeating = c.postHeating;
        ch.orientation = c.orientation;
        EXPECT_EQ(UnitArticle(c.v, c.model, ch), c.number);
    }
    // The coil box: application, left and right sides on the size base.
    EXPECT_EQ(CoilBoxCentreNumber(ZH(), "OVZH16", 1), 9202);
    EXPECT_EQ(CoilBoxCentreNumber(ZH(), "OVZH16", 6), 9204);
    EXPECT_EQ(CoilBoxSideNumber(ZH(), "OVZH06", true, 4), 3224);
    EXPECT_EQ(CoilBoxSideNumber(QVD(), "LRQVd10", false, 0), 4230);
    EXPECT_EQ(CoilBoxCentreNumber(WTU(), "LRWTu16", 7), 8000);
}

// Post-heating and external coil exclude each other's heating items; by-pass
// modulation hands its click on in the Orvex ZH program only.
TEST(ZhLirenaWindowRules, ExclusivityAndTheByPassRedirection)
{
    ConfigModel m = ModelOf(ZH());
    m.choices.externalCoil = 1;
    m.choices.postHeating = 3;  // electric
    Exclusivity(ZH(), HubSender::PostHeating, m);
    EXPECT_EQ(m.available.externalCoil, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(m.choices.externalCoil, 0);
    m.choices.postHeating = 0;
    Exclusivity(ZH(), HubSender::PostHeating, m);
    EXPECT_EQ(m.available.externalCoil, (std::array<bool, 4>{true, true, true, true}));

    m.choices.postHeating = 2;
    m.choices.externalCoil = 3;  // reversible
    Exclusivity(ZH(), HubSender::ExternalCoil, m);
    EXPECT_EQ(m.available.postHeating, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(m.choices.postHeating, 0);
    m.choices.externalCoil = 2;  // post-cooling leaves the post-heater
    Exclusivity(ZH(), HubSender::ExternalCoil, m);
    EXPECT_EQ(m.available.postHeating, (std::vector<bool>{true, true, true, true}));

    // QV DOVI: its one heating item is the electric heater.
    ConfigModel d = ModelOf(QVD());
    d.choices.externalCoil = 1;
    Exclusivity(QVD(), HubSender::ExternalCoil, d);
    EXPECT_EQ(d.available.postHeating, (std::vector<bool>{true, false}));

    const struct Redirect {
        const char* name;
        const Variant& v;
        int antifreeze, postHeating, externalCoil;
        HubSender to;
    } redirects[] = {
        {"by-pass, hot water", ZH(), 3, 1, 0, HubSender::PostHeating},
        {"by-pass, 4-row hot water", ZH(), 3, 2, 0, HubSender::PostHeating},
        {"by-pass, electric stays", ZH(), 3, 3, 0, HubSender::Antifreeze},
        {"by-pass, external post-heating", ZH(), 3, 0, 1, HubSender::ExternalCoil},
        {"by-pass, external reversible", ZH(), 3, 0, 3, HubSender::ExternalCoil},
        {"by-pass, external post-cooling stays", ZH(), 3, 0, 2, HubSender::Antifreeze},
        {"flow modulation stays", ZH(), 2, 1, 1, HubSender::Antifreeze},
        {"Lirena never redirects", QVU(), 3, 1, 1, HubSender::Antifreeze},
    };
    for (const Redirect& r : redirects) {
        SCOPED_TRACE(r.name);
        Choices c;
        c.antifreeze = r.antifreeze;
        c.postHeating = r.postHeating;
        c.externalCoil = r.externalCoil;
        EXPECT_EQ(HubSenderFor(r.v, HubSender::Antifreeze, c), r.to);
    }
    EXPECT_EQ(HubSenderFor(ZH(), HubSender::PostHeating, Choices{}), HubSender::PostHeating);
}

// The external coil box: the applications each coil offers, the large
// sizes without the 2-row coil, the coil pump, the sides by size.
TEST(ZhLirenaWindowRules, TheCoilBoxOpened)
{
    const struct Case {
        const char* name;
        const Variant& v;
        QString model;
        int externalCoil;
        std::array<bool, 7> apps;
        int chosen;
    } cases[] = {
        {"post-heating", ZH(), "OVZH10", 1, {true, true, false, true, false, false, false}, 0},
        {"post-heating, large size", ZH(), "OVZH16", 1, {false, true, false, true, false, false, false}, 1},
        {"post-cooling", ZH(), "OVZH10", 2, {false, false, true, false, true, false, false}, 2},
        {"reversible", ZH(), "OVZH06", 3, {false, false, false, false, false, true, true}, 5},
        {"Lirena post-heating on its largest size", QVU(), "LRQVu13", 1, {true, true, false, true, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigModel m = ModelOf(c.v);
        m.choices.externalCoil = c.externalCoil;
        OpenExternalCoil(c.v, c.model, m);
        ASSERT_TRUE(m.available.coilApplication);
        EXPECT_EQ(*m.available.coilApplication, c.apps);
        EXPECT_EQ(m.choices.coilApplication, c.chosen);
    }
    // Applications 0 and 1 have no coil condensate pump, the others one.
    ConfigModel m = ModelOf(ZH());
    for (const auto& [application, pump] : {std::pair{0, false}, {1, false}, {2, true}, {6, true}}) {
        m.choices.coilApplication = application;
        AfterCoilApplication(m);
        EXPECT_EQ(m.choices.coilPump, pump) << application;
        EXPECT_EQ(m.available.coilPump, pump) << application;
    }
    // OVZH06 takes "ER" on both sides; on OVZH10 "ER" is withdrawn.
    Choices c;
    c.coilLeft = 1;
    c.coilRight = 4;
    ApplySideRules(ZH(), "OVZH06", c);
    EXPECT_EQ(std::pair(c.coilLeft, c.coilRight), std::pair(4, 4));
    ApplySideRules(ZH(), "OVZH10", c);
    EXPECT_EQ(std::pair(c.coilLeft, c.coilRight), std::pair(0, 0));
    EXPECT_FALSE(SideItemEnabled(ZH(), "OVZH10", 4));
    EXPECT_TRUE(SideItemEnabled(ZH(), "OVZH06", 4));
    EXPECT_FALSE(SideItemEnabled(ZH(), "OVZH06", 0));
}

// The zones of the unit drawing: the block of the orientation and the
// model, the pre-heater and post-heater zones only where they are chosen.
TEST(ZhLirenaWindowRules, HoverZones)
{
    const struct Case {
        const char* name;
        const Variant& v;
        QString model;
        int orientation, antifreeze, postHeating;
        int x, y, zone;
    } cases[] = {
        {"OVZH06 Left, the frame", ZH(), "OVZH06", 1, 0, 0, 100, 200, 0},
        {"OVZH06 Left, the exchanger's second part", ZH(), "OVZH06", 1, 0, 0, 150, 200, 4},
        {"OVZH06 Left, the by-pass", ZH(), "OVZH06", 1, 0, 0, 150, 150, 9},
        {"OVZH02e Right is OVZH02's", ZH(), "OVZH02e", 0, 0, 0, 80, 80, 1},
        {"OVZH02 Right, fan", ZH(), "OVZH02", 0, 0, 0, 80, 80, 1},
        {"OVZH02e Left as OVZH02", ZH(), "OVZH02e", 1, 0, 0, 280, 220, 1},
        {"the pre-heater with the electric pre-heater", ZH(), "OVZH10", 0, 1, 0, 105, 100, 3},
        {"no pre-heater, no zone 3", ZH(), "OVZH10", 0, 2, 0, 105, 100, 0},
        {"the post-heater where one is chosen", ZH(), "OVZH10", 0, 0, 1, 335, 230, 5},
        {"no post-heater, no zone 5", ZH(), "OVZH10", 0, 0, 0, 335, 230, 0},
        {"bounds are inclusive", ZH(), "OVZH16", 1, 0, 0, 284, 185, 1},
        {"a model without drawing", ZH(), "OVQV06", 0, 0, 0, 80, 80, 0},
        {"QV UMA on the Orvex ZH 10 zones", QVU(), "LRQVu09", 1, 0, 0, 150, 220, 4},
        {"WT UMA item 1 is no pre-heater", WTU(), "LRWTu04", 0, 1, 0, 105, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choices ch;
        ch.orientation = c.orientation;
        ch.antifreeze = c.antifreeze;
        ch.postHeating = c.postHeating;
        EXPECT_EQ(BodyZone(c.v, c.model, ch, c.x, c.y), c.zone);
    }
}

// The first opening starts from the machine presets, Left and both pumps;
// later openings restore what was kept where it is offered, else the
// group's fallback; a preset that is missing, no number or no item of its
// group gives item 0.
TEST(ZhLirenaWindowRules, RememberedChoicesAndTheirFallbacks)
{
    catalogue::RememberedChoices memory{};
    ConfigModel m = Activate(ZH(), memory, false,
                             Context("OVZH10", {{"wwRadioGroup1.ItemIndex", "2"}, {"wwRadioGroupClimate.ItemIndex", "1"}}));
    EXPECT_EQ(m.choices.antifreeze, 2);
    EXPECT_EQ(m.choices.climate, 1);
    EXPECT_EQ(m.choices.fanControl, 0);
    EXPECT_EQ(m.available.fanControl, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(m.choices.orientation, 1);
    EXPECT_TRUE(m.choices.pump);
    EXPECT_EQ(memory[slot::Unused], 255);
    EXPECT_FALSE(m.available.mounting[1]);  // the Orvex ZH withdraws the vertical mounting

    for (const QString& preset : {QString(), QString("x"), QString("7"), QString("-1")}) {
        SCOPED_TRACE(preset.toStdString());
        catalogue::RememberedChoices fresh{};
        const ConfigModel p = Activate(ZH(), fresh, false,
                                       Context("OVZH10", {{"wwRadioGroup1.ItemIndex", preset},
                                                          {"wwRadioGroupClimate.ItemIndex", preset}}));
        EXPECT_EQ(p.choices.antifreeze, 0);
        EXPECT_EQ(p.choices.climate, 0);
    }

    // Kept choices come back; those the model does not offer fall back.
    Choices kept = m.choices;
    kept.orientation = 0;
    kept.postHeating = 2;
    kept.externalCoil = 2;
    kept.coilLeft = 1;
    kept.coilRight = 3;
    kept.fan = 1;
    kept.pump = false;
    StoreChoices(memory, kept);
    ConfigModel r = Activate(ZH(), memory, true, Context("OVZH10"));
    EXPECT_EQ(r.choices.orientation, 0);
    EXPECT_EQ(r.choices.postHeating, 2);
    EXPECT_EQ(r.choices.externalCoil, 2);
    EXPECT_EQ(std::pair(r.choices.coilLeft, r.choices.coilRight), std::pair(1, 3));
    EXPECT_EQ(r.choices.fan, 1);
    EXPECT_FALSE(r.choices.pump);
    // OVZH12 offers no Right, OVZH06 only "ER" sides, OVZH04 no other fan make.
    r = Activate(ZH(), memory, true, Context("OVZH12"));
    EXPECT_EQ(r.choices.orientation, 1);
    r = Activate(ZH(), memory, true, Context("OVZH06"));
    EXPECT_EQ(std::pair(r.choices.coilLeft, r.choices.coilRight), std::pair(4, 4));
    r = Activate(ZH(), memory, true, Context("OVZH04"));
    EXPECT_EQ(r.choices.fan, 0);
    // The post-heater is restored before the external coil, as in the
    // window: a heating post-heater leaves no heating external coil, and a
    // heating external coil withdraws the heating post-heaters.
    kept.externalCoil = 1;
    StoreChoices(memory, kept);
    r = Activate(ZH(), memory, true, Context("OVZH10"));
    EXPECT_EQ(std::pair(r.choices.postHeating, r.choices.externalCoil), std::pair(2, 0));
    kept.postHeating = 0;
    StoreChoices(memory, kept);
    r = Activate(ZH(), memory, true, Context("OVZH10"));
    EXPECT_EQ(r.choices.externalCoil, 1);
    EXPECT_EQ(r.available.postHeating, (std::vector<bool>{true, false, false, false}));
    // A choice stored as none comes back as the fallback.
    kept.fan = -1;
    StoreChoices(memory, kept);
    EXPECT_EQ(memory[slot::Fan], 255);
    EXPECT_EQ(Activate(ZH(), memory, true, Context("OVZH10")).choices.fan, 0);
    // The Lirena QV UMA keeps no external coil and stays on its main fans.
    r = Activate(QVU(), memory, true, Context("LRQVu09"));
    EXPECT_EQ(r.choices.externalCoil, 0);
    EXPECT_EQ(r.choices.fan, 0);
}

// QV DOVI: the other fans fit the left-hand unit only. When no main fan
// reaches the flows, a right-hand unit gets no fan and a notice, never the
// disabled item; a left-hand unit gets the other fans.
TEST(ZhLirenaWindowRules, TheQvDoviFansNeverTakeADisabledItem)
{
    catalogue::RememberedChoices memory{};
    ConfigModel left = Activate(QVD(), memory, false, Context("LRQVd20", {}, false, true));
    EXPECT_EQ(left.choices.orientation, 1);
    EXPECT_EQ(left.choices.fan, 1);
    EXPECT_TRUE(left.notices.isEmpty());

    Choices kept = left.choices;
    kept.orientation = 0;
    StoreChoices(memory, kept);
    ConfigModel right = Activate(QVD(), memory, true, Context("LRQVd20", {}, false, true));
    EXPECT_EQ(right.choices.orientation, 0);
    EXPECT_FALSE(right.fanOther);
    EXPECT_EQ(right.choices.fan, -1);
    EXPECT_EQ(right.notices, QStringList{"txt2300"});
    // With a main fan that reaches the flows, the right-hand unit takes it.
    right = Activate(QVD(), memory, true, Context("LRQVd20", {}, true, true));
    EXPECT_EQ(right.choices.fan, 0);
    EXPECT_TRUE(right.notices.isEmpty());

    QStringList notices;
    EXPECT_EQ(FanChoice(1, 0, {true, false}, notices), 0);
    EXPECT_EQ(FanChoice(0, 0, {false, true}, notices), 1);
    EXPECT_TRUE(notices.isEmpty());

    // When no fan reaches the flows in either hand the notice does not send
    // the user to the other orientation, in either hand and in the
    // programs whose fans do not depend on it.
    for (const int hand : {0, 1}) {
        kept.orientation = hand;
        StoreChoices(memory, kept);
        const ConfigModel none = Activate(QVD(), memory, true, Context("LRQVd20", {}, false, false));
        EXPECT_EQ(none.choices.fan, -1) << hand;
        EXPECT_EQ(none.notices, QStringList{"txt2330"}) << hand;
    }
    // The QV UMA's activation does not touch its fans: the main fans stay
    // chosen and the flow beyond them is told.
    const ConfigModel uma = Activate(QVU(), memory, false, Context("LRQVu13", {}, false, false));
    EXPECT_EQ(uma.choices.fan, 0);
    EXPECT_EQ(uma.notices, QStringList{"txt2330"});
    EXPECT_EQ(FanChoice(0, 0, {false, false}, notices, false), -1);
    EXPECT_EQ(notices, QStringList{"txt2330"});
}

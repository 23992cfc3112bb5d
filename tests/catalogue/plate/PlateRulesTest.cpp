// The plate unit's rules from its choices alone: drawing and article
// numbers, the quality-control code, the climate, fan-control and
// post-heating rules, the remembered choices and the machine switches.
#include "catalogue/plate/config/PlateRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

using namespace plate;

namespace {

// A Right unit without antifreeze on standard ducts, every port item 0.
Choices Base()
{
    // Antifreeze, duct and servo are set explicitly; the other fields keep the defaults of
    // Choices. The expected numbers below count on those being zero or off, so a changed default
    // shows up across many tests.
    Choices c;
    c.antifreeze = 0;
    c.duct = 0;
    c.servo = 0;
    return c;
}

}  // namespace

TEST(PlateModels, SizeBasesGroupsAndOptionLists)
{
    // Bases follow the order of this table, not the model digits: OVQV13 comes after OVQV16, and
    // OVQV06 and OVQV04 come last. A base therefore cannot be computed from the model's name.
    // OVQV04 shares the option list of size 5.
    const struct {
        const char* model;
        int base;
        bool small;
        const char* size;
    } cases[] = {{"OVQV05", 1000, true, "5"},   {"OVQV08", 2000, true, "8"},   {"OVQV10", 3000, true, "10"},
                 {"OVQV12", 4000, false, "12"}, {"OVQV14", 5000, false, "14"}, {"OVQV16", 6000, false, "16"},
                 {"OVQV13", 7000, false, "13"}, {"OVQV18", 8000, false, "18"}, {"OVQV20", 9000, false, "20"},
                 {"OVQV24", 10000, false, "24"}, {"OVQV26", 11000, false, "26"}, {"OVQV06", 12000, true, "6"},
                 {"OVQV04", 13000, true, "5"}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.model);
        EXPECT_EQ(SizeBase(t.model), t.base);
        EXPECT_EQ(SmallGroup(t.model), t.small);
        EXPECT_EQ(OptionListSize(t.model), t.size);
        EXPECT_DOUBLE_EQ(PortScale(t.model), t.small ? 4.6964 : 5.2321);
    }
    // Equals the number of rows above, so a model added to the series without a row here is
    // noticed.
    EXPECT_EQ(Models().size(), 13);
    // A code outside the series matches none of the rules.
    EXPECT_EQ(SizeBase("OVWT05"), 0);
    // The match is case-sensitive. An unknown code gets base 0, an empty list size and a port
    // scale of 5, which is neither the small nor the large group's value.
    EXPECT_EQ(SizeBase("ovqv05"), 0);
    EXPECT_DOUBLE_EQ(PortScale("OVQV99"), 5);
    EXPECT_EQ(OptionListSize("OVQV99"), "");
}

TEST(PlateModels, DesignationsAndDiscontinuedModels)
{
    // The icon file name selects the label, in upper or lower case, so one model can carry two
    // designations. With any other icon tried here, or none, the label is the last two characters
    // of the model, leading zero included.
    EXPECT_EQ(Designation("OVQV13", "dusano.ico"), "2700");
    EXPECT_EQ(Designation("OVQV13", "BRANTEL.ICO"), "2500");
    EXPECT_EQ(Designation("OVQV04", "BRANTEL.ICO"), "800");
    EXPECT_EQ(Designation("OVQV26", "DUSANO.ICO"), "7000");
    EXPECT_EQ(Designation("OVQV13", "Velmora.ico"), "13");
    EXPECT_EQ(Designation("OVQV04", ""), "04");
    for (const QString& m : Models())
        EXPECT_EQ(Discontinued(m), m == "OVQV10" || m == "OVQV14") << m.toStdString();
    // Item 1 stands for a different make depending on the model, so its code must be looked up per
    // model and not kept as a constant.
    EXPECT_EQ(FanCode("OVQV16", 1), "VMG");
    EXPECT_EQ(FanCode("OVQV18", 1), "EBM");
    EXPECT_EQ(FanCode("OVQV26", 0), "ZA");
}

TEST(PlateDrawings, WorkedExamples)
{
    Choices c = Base();
    c.orientation = 1;
    c.fan = 0;
    c.prefilter = true;
    c.postHeating = 1;
    // 4023 is the base 4000 plus 23. The unit step is 5, that is 4 for post-heating 1 and 1 for
    // the prefilter, which leaves 18 for orientation 1 with fan 0.
    EXPECT_EQ(UnitDrawing("OVQV12", c), 4023);

    Choices p = Base();
    p.duct = 1;
    p.servo = 2;
    p.openings[PAV] = 3;
    // 41271 is 40000 for servo 2 (20000 per step), the base 1000, 200 for duct 1 and the port code
    // 71. Duct 0 would add 100 instead of 200.
    EXPECT_EQ(OpeningDrawing("OVQV05", PAV, p), 41271);
}

TEST(PlateDrawings, UnitStepsByAntifreezePrefilterAndPostHeating)
{
    // Rows are antifreeze 0 to 2, columns post-heating 0 to 3. The column steps do not rise in
    // order: item 2 adds 2, item 1 adds 4. All entries are even, which leaves the odd numbers to
    // the prefilter: antifreeze 2 with post-heating 3 and a prefilter gives 233.
    const int steps[3][4] = {{0, 4, 2, 32}, {100, 104, 102, 132}, {200, 204, 202, 232}};
    for (int af = 0; af < 5; ++af)
        for (int post = 0; post < 4; ++post)
            for (bool pre : {false, true}) {
                // Antifreeze 3 and 4 have no step of their own and share their numbers with a unit
                // without antifreeze.
                const int row = af == 1 ? 1 : af == 2 ? 2 : 0;
                EXPECT_EQ(UnitStep(af, pre, post), steps[row][post] + (pre ? 1 : 0)) << af << post << pre;
            }
}

// Every distinct unit and every distinct port of every model has its own
// number, inside the model's thousand (ports: before the servo-motor step),
// and never meets the fixed articles of fire by-pass, insulation, roof or
// coil box.
TEST(PlateDrawings, NumbersAreUniqueAndInRangeOverAllCombinations)
{
    std::map<int, std::string> seen;
    // The first claim of a number records its description, and emplace leaves an existing entry
    // alone. A later claim passes only with the same description, so repeats of one article are
    // fine and two different articles on one number fail.
    const auto claim = [&seen](int number, const std::string& what) {
        auto [it, fresh] = seen.emplace(number, what);
        if (!fresh) {
            EXPECT_EQ(it->second, what) << "number " << number;
        }
    };
    for (const QString& model : Models()) {
        const int base = SizeBase(model);
        // The fixed numbers are claimed before the units and ports, so that any of those landing
        // on them is reported.
        for (int n : {400, 401, 997, 998, 999})
            claim(base + n, model.toStdString() + " fixed " + std::to_string(n));
        // The whole range from 500 to 565 is reserved for the coil box, whether or not each number
        // in it is used.
        for (int n = 500; n <= 565; ++n)
            claim(base + n, model.toStdString() + " box " + std::to_string(n));
        // Only antifreeze 0 to 2 are walked. Items 3 and 4 give the same numbers as 0 and would be
        // claimed under another description, which would fail.
        for (int rl = 0; rl < 2; ++rl)
            for (int fan = 0; fan < 2; ++fan)
                for (int af : {0, 1, 2})
                    for (int post = 0; post < 4; ++post)
                        for (bool pre : {false, true}) {
                            Choices c = Base();
                            c.orientation = rl, c.fan = fan, c.antifreeze = af, c.postHeating = post, c.prefilter = pre;
                            const int n = UnitDrawing(model, c);
                            EXPECT_GE(n - base, 0);
                            EXPECT_LT(n - base, 1000);
                            claim(n, model.toStdString() + " unit " + std::to_string(rl) + std::to_string(fan) +
                                         std::to_string(af) + std::to_string(post) + std::to_string(pre));
                        }
        for (int o = 0; o < 4; ++o)
            for (int item = 0; item < 8; ++item)
                for (int duct = 0; duct < 3; ++duct)
                    for (int servo = 0; servo < 3; ++servo)
                        for (int rl = 0; rl < 2; ++rl)
                            for (int joined = 0; joined < 2; ++joined) {
                                Choices c = Base();
                                c.openings[o] = item, c.duct = duct, c.servo = servo, c.orientation = rl;
                                c.coilLeft = c.coilRight = joined ? 5 : 0;
                                const int n = OpeningDrawing(model, static_cast<Opening>(o), c);
                                const bool damper = item == 2 || item == 3 || item == 6;
                                // Removes the servo step, which only items with a damper have, and
                                // the base. The worked example 41271 comes down to 271.
                                const int rest = (n - (damper ? servo * 20000 : 0)) - base;
                                // The lowest port is code 60 plus 100 for duct 0. The upper limit
                                // keeps ports clear of the fixed articles that start at 400. Units
                                // with antifreeze 2 also pass 200, so this range alone does not
                                // part ports from units; the claim below does.
                                EXPECT_GE(rest, 160);
                                EXPECT_LT(rest, 400);
                                // What makes two ports differ.
                                const int code = OpeningCode(static_cast<Opening>(o), item, c);
                                // The servo counts as 0 without a damper; otherwise one number
                                // would be claimed under three descriptions. Orientation and
                                // joined sides are left out because the port code already reflects
                                // them.
                                claim(n, model.toStdString() + " port " + std::to_string(o) + " code " +
                                             std::to_string(code) + " duct " + std::to_string(duct) + " servo " +
                                             std::to_string(damper ? servo : 0));
                            }
    }
}

TEST(PlateDrawings, ReductionsAndJoinedPortsFollowTheOrientation)
{
    Choices c = Base();
    // Item 4 is the reduction. Turning the unit changes its code at AAF from 64 to 69 and at PAF
    // from 89 to 86, so the item alone does not determine the picture.
    c.openings = {4, 4, 4, 4};
    EXPECT_EQ(OpeningCode(AAF, 4, c), 64);
    EXPECT_EQ(OpeningCode(PAF, 4, c), 89);
    c.orientation = 1;
    EXPECT_EQ(OpeningCode(AAF, 4, c), 69);
    EXPECT_EQ(OpeningCode(PAF, 4, c), 86);
    EXPECT_EQ(OpeningCode(PAV, 4, c), 79);
    // Item 7 of AAF is "ECAc" on the left only when the right box side is joined.
    EXPECT_EQ(OpeningCode(AAF, 7, c), 67);
    // With orientation 1 the joined right side changes AAF from 67 to 68, while PAF stays at 87.
    c.coilRight = 5;
    EXPECT_EQ(OpeningCode(AAF, 7, c), 68);
    EXPECT_EQ(OpeningCode(PAF, 7, c), 87);
    // Turned back, the roles change over: PAF becomes 88 with the left filter side joined, and AAF
    // returns to 67 although the right coil side is still 5.
    c.orientation = 0;
    c.filterLeft = 5;
    EXPECT_EQ(OpeningCode(PAF, 7, c), 88);
    EXPECT_EQ(OpeningCode(AAF, 7, c), 67);
    // A damper without servo-motor has no servo step; a port without damper ignores it.
    c.servo = 0;
    c.openings[PAV] = 2;
    EXPECT_EQ(OpeningDrawing("OVQV05", PAV, c), 1000 + 73 + 100);
    c.servo = 1;
    c.openings[PAV] = 5;
    // Item 5 has no damper, so servo 1 adds nothing; with the step the number would be 21174
    // instead of 1174.
    EXPECT_EQ(OpeningDrawing("OVQV05", PAV, c), 1000 + 74 + 100);
}

TEST(PlatePrices, ArticleLinesInGridOrder)
{
    Choices c = Base();
    const QVector<ArticleCall> none = UnitArticles("OVQV08", c);
    // The list has eleven lines whatever is chosen. An option that is not chosen keeps its place
    // and carries kNoDrawing, so the positions checked below stay valid.
    ASSERT_EQ(none.size(), 11);
    EXPECT_EQ(none[0].part, Part::PostHeating);
    EXPECT_EQ(none[1].part, Part::AAF);
    EXPECT_EQ(none[1].number, 2000 + 60 + 100);
    EXPECT_EQ(none[2].number, 2000 + 70 + 100);
    for (int i = 5; i < 11; ++i)
        EXPECT_EQ(none[i].number, offer::kNoDrawing) << i;
    c.climate = 1, c.fireBypass = true, c.orientation = 1, c.insulation = 1, c.mountingKit = true, c.mounting = 1;
    const QVector<ArticleCall> all = UnitArticles("OVQV08", c);
    EXPECT_EQ(all[5].number, offer::kNoDrawing);  // the fan control has no article
    // The climate and the mounting kit have numbers common to all models. Fire by-pass, insulation
    // and roof add theirs to the base 2000: 401, 997 and 999.
    EXPECT_EQ(all[6].number, 100005);
    EXPECT_EQ(all[7].number, 2401);
    EXPECT_EQ(all[8].number, 2997);
    EXPECT_EQ(all[9].number, 100000);
    EXPECT_EQ(all[10].number, 2999);

    Choices box = Base();
    box.coilApplication = 3, box.coilLeft = 2, box.coilRight = 5, box.valveKit = 1, box.coilMounting = 1;
    const auto lines = CoilBoxArticles("OVQV10", box);
    ASSERT_EQ(lines.size(), 5);
    // Centre, left and right count from 500, 550 and 560 above the base 3000: application 3 gives
    // 3503, left side 2 gives 3552 and right side 5 gives 3565.
    EXPECT_EQ(lines[0].number, 3503);
    EXPECT_EQ(lines[1].number, 3552);
    EXPECT_EQ(lines[2].number, 3565);
    EXPECT_EQ(lines[3].number, 3998);
    EXPECT_EQ(lines[4].number, 3510);
    box.valveKit = 0;
    // Without a valve kit the fifth line remains, only without a number. Kit 2 on this model takes
    // 100001, which has no size base.
    EXPECT_EQ(CoilBoxArticles("OVQV04", box)[4].number, offer::kNoDrawing);
    box.valveKit = 2;
    EXPECT_EQ(CoilBoxArticles("OVQV04", box)[4].number, 100001);
}

TEST(PlatePrices, AnArticleWithTwoRowsAddsTwoLinesAndTheTotalIsSinglePrecision)
{
    Choices c = Base();
    const int unit = UnitDrawing("OVQV05", c);
    const auto row = [](int n, const QString& code, double price) {
        offer::PriceRow r;
        r.nodessin = n, r.codeid = code, r.libelle = code, r.prix = price;
        return r;
    };
    // Two rows share the unit's number, the third belongs to AAF at item 0 and costs nothing, and
    // the last belongs to no chosen article.
    const QVector<offer::PriceRow> rows{row(unit, "QV0506", 1234.56), row(unit, "QV05FI", 0.1),
                                        row(1000 + 60 + 100, "QVA060", 0), row(-1, "NONE", 5)};
    offer::PriceSettings s;
    s.decimals = 2;
    const offer::PriceGrid grid = Prix(rows, "OVQV05", c, s);
    // Both unit rows and the free port row become lines; a zero price does not drop a line. The
    // unmatched row must stay out, as it would add 5 to the total.
    ASSERT_EQ(grid.lines.size(), 3);
    EXPECT_EQ(grid.lines[0].code, "QV0506");
    EXPECT_EQ(grid.lines[1].code, "QV05FI");
    // 1234.56 plus 0.1, with two decimals and a decimal comma.
    EXPECT_EQ(grid.total, "1234,66");
}

TEST(PlateQualityCode, TheWorkedExample)
{
    Choices c = Base();
    c.postHeating = 1;
    BarCodeInput in;
    in.firstArticle = "QV1206";
    in.documentationLanguage = 2;
    const QString code = GetBarCode(c, in);
    ASSERT_EQ(code.size(), 23);
    // The literal is split by field: six characters of article code, one for antifreeze and
    // mounting, one for the heating and control digit, four port pairs, then fire by-pass,
    // language, flow unit, 230 V heater and three closing zeros, 23 in all.
    EXPECT_EQ(code, "QV1206" "4" "2" "00" "00" "00" "00" "0" "2" "1" "0" "000");
}

TEST(PlateQualityCode, PortsOrderReductionsClimateAndSwitches)
{
    BarCodeInput in;
    in.firstArticle = "QV1206";
    Choices c = Base();
    c.openings = {1, 2, 3, 6};  // PAV MS, AAF CT, PAF CT/MS, AAV AU/CT
    // Offset 8 is position 9, as mid counts from zero. With orientation 0 the pairs stand in the
    // order PAV, AAF, PAF, AAV.
    EXPECT_EQ(GetBarCode(c, in).mid(8, 8), "05" "28" "24" "27");
    c.orientation = 1;
    // Orientation 1 swaps the ports within each half: AAF, PAV, then AAV, PAF.
    EXPECT_EQ(GetBarCode(c, in).mid(8, 8), "28" "05" "27" "24");
    // The flow-unit position also carries the orientation: it is 1 in the worked example and 3
    // here.
    EXPECT_EQ(GetBarCode(c, in).mid(18, 1), "3");

    c = Base();
    c.openings = {4, 4, 4, 4};
    EXPECT_EQ(GetBarCode(c, in).mid(8, 8), "02" "02" "01" "01");

    // Position 8 over fan control, climate and post-heating.
    const struct {
        int control, climate, post;
        char expected;
    } rows[] = {{0, 0, 0, '0'}, {0, 0, 1, '2'}, {0, 0, 3, '1'}, {0, 1, 0, '6'}, {0, 1, 1, '8'}, {0, 1, 2, '7'},
                {1, 0, 0, '3'}, {1, 0, 1, '5'}, {1, 0, 2, '4'}, {1, 1, 0, '9'}, {1, 1, 1, 'B'}, {1, 1, 3, 'A'}};
    // The digit is a sum: 3 for fan control, 6 for the cold climate, and 2 for post-heating 1 or 1
    // for items 2 and 3. Above 9 it goes on in letters, so 3 + 6 + 2 = 11 gives B.
    for (const auto& r : rows) {
        Choices k = Base();
        k.fanControl = r.control, k.climate = r.climate, k.postHeating = r.post;
        EXPECT_EQ(GetBarCode(k, in).at(7).toLatin1(), r.expected) << r.control << r.climate << r.post;
    }
    // Position 7: antifreeze by mounting; 17 fire by-pass; 18 language; 19 flow unit; 20 230 V heater.
    Choices k = Base();
    k.antifreeze = 4, k.mounting = 1, k.fireBypass = true, k.postHeating = 3;
    in.documentationLanguage = 9;
    in.flowLs = true;
    const QString code = GetBarCode(k, in);
    EXPECT_EQ(code.mid(6, 1), "9");
    // Fire by-pass gives 2, language 9 gives E, the litre flow unit gives 2 and post-heating 3
    // gives 1. The language character is not simply its number, since language 8 is written as 9.
    EXPECT_EQ(code.mid(16, 4), "2E21");
    in.documentationLanguage = 8;
    EXPECT_EQ(GetBarCode(k, in).mid(17, 1), "9");
    in.documentationLanguage = 1;
    EXPECT_EQ(GetBarCode(k, in).mid(17, 1), "1");

    // Switched off, a short article code or no choice: no code at all.
    in.enabled = false;
    EXPECT_EQ(GetBarCode(Base(), in), "");
    in.enabled = true;
    in.firstArticle = "QV12";
    EXPECT_EQ(GetBarCode(Base(), in), "");
    in.firstArticle = "QV1206";
    // An unset port is -1, as opposed to item 0, which is a real choice. One unset port is enough
    // to withhold the whole code.
    Choices unset = Base();
    unset.openings[AAV] = -1;
    EXPECT_EQ(GetBarCode(unset, in), "");
}

TEST(PlateRules, ColdClimateAndConstantFlowExcludeEachOther)
{
    Choices c = Base();
    // The same availability record goes through all the calls, so each step starts from what the
    // previous click enabled or disabled.
    Availability a;
    c.fanControl = 1;
    c.postHeating = 1;
    c.coilBox = true;
    c.climate = 1;
    // The choice just clicked wins: the cold climate drops constant flow and disables its item,
    // and it also clears post-heating and the coil box.
    ClimateClick(c, a);
    EXPECT_EQ(c.fanControl, 0);
    EXPECT_FALSE(a.fanControl[1]);
    EXPECT_EQ(c.postHeating, 0);
    EXPECT_FALSE(c.coilBox);
    c.climate = 0;
    ClimateClick(c, a);
    EXPECT_TRUE(a.fanControl[1]);

    c.climate = 1;
    c.fanControl = 1;
    // Here both are set again but the fan control is the one clicked, so this time the climate
    // gives way.
    FanControlClick(c, a);
    EXPECT_EQ(c.climate, 0);
    EXPECT_FALSE(a.climate[1]);
    c.fanControl = 0;
    FanControlClick(c, a);
    EXPECT_TRUE(a.climate[1]);
}

TEST(PlateRules, PostHeatingFollowsAntifreezeAndCoilBox)
{
    Choices c = Base();
    Availability a;
    c.antifreeze = 1, c.postHeating = 3;
    // Antifreeze 1 rules out post-heating 3 and moves the choice to 2; antifreeze 2 does the
    // reverse. The choice moves to the other electric heater instead of being cleared.
    PostHeatingAfterAntifreeze("OVQV12", false, c, a);
    EXPECT_EQ(c.postHeating, 2);
    EXPECT_FALSE(a.postHeating[3]);
    c.antifreeze = 2;
    PostHeatingAfterAntifreeze("OVQV12", false, c, a);
    EXPECT_EQ(c.postHeating, 3);
    EXPECT_FALSE(a.postHeating[2]);
    c.postHeating = 2;
    PostHeatingAfterAntifreeze("OVQV18", false, c, a);
    EXPECT_EQ(c.postHeating, 2);  // no 230 V heater to move to
    EXPECT_FALSE(a.postHeating[3]);

    // A reversible coil heats only while the box is on.
    c = Base();
    c.coilApplication = 5, c.coilBox = true, c.postHeating = 1;
    // Application 5 with the box on excludes hot-water post-heating, so item 1 is both cleared and
    // disabled. Switching the box off gives the item back even though the application still reads
    // 5.
    PostHeatingAfterCoilBox("OVQV08", false, c, a);
    EXPECT_EQ(c.postHeating, 0);
    EXPECT_FALSE(a.postHeating[1]);
    c.coilBox = false;
    PostHeatingAfterCoilBox("OVQV08", false, c, a);
    EXPECT_TRUE(a.postHeating[1] && a.postHeating[2] && a.postHeating[3]);
    // Model and choices are unchanged; the flag alone takes the 230 V heater away.
    PostHeatingAfterCoilBox("OVQV08", true, c, a);
    EXPECT_FALSE(a.postHeating[3]);

    // By-pass modulation hands the hub to the post-heating or the coil box.
    c = Base();
    c.antifreeze = 4, c.postHeating = 1;
    EXPECT_EQ(HubSenderFor(HubSender::Antifreeze, c), HubSender::PostHeating);
    c.coilBox = true, c.coilApplication = 3;
    // Post-heating is still set, so this shows that a heating coil box comes before it. With
    // antifreeze 1 below, neither of them takes over.
    EXPECT_EQ(HubSenderFor(HubSender::Antifreeze, c), HubSender::CoilBox);
    c.antifreeze = 1;
    EXPECT_EQ(HubSenderFor(HubSender::Antifreeze, c), HubSender::Antifreeze);
    EXPECT_FALSE(PrefilterOffered("OVQV18", 2));
    EXPECT_TRUE(PrefilterOffered("OVQV18", 4));
    EXPECT_TRUE(PrefilterOffered("OVQV20", 1));
}

TEST(PlateRules, DimensionLabels)
{
    // The larger model is labelled as two parts that add up to the given width: 1720 + 1680 =
    // 3400.
    EXPECT_EQ(WidthLabel("OVQV24", 3400), "1720 + 1680 mm");
    EXPECT_EQ(WidthLabel("OVQV12", 2100), "2100 mm");
    // The small model gives 70 mm whatever height is passed. For OVQV16 the first value and the
    // zeros are left out, and the rest are joined with a slash.
    EXPECT_EQ(PortsHeightLabel("OVQV05", 300, 0, 0, 0), "70 mm");
    EXPECT_EQ(PortsHeightLabel("OVQV16", 300, 450, 0, 120), "450 / 120 mm");
    EXPECT_EQ(PortsHeightLabel("OVQV16", 0, 0, 0, 0), "");
}

// A machine without the series' "Customize" values, or with damaged ones,
// opens the window with the defaults.
TEST(PlateMachineSwitches, MissingOrDamagedValuesKeepTheDefaults)
{
    // The switches are read through a function passed in, so a lookup that returns an empty string
    // plays the machine without values.
    const MachineSwitches none = ReadMachineSwitches([](const QString&) { return QString(); });
    EXPECT_TRUE(none.mountingKitVisible && none.ductSlipClamps && none.ductFrame && none.fireBypassVisible &&
                none.climateVisible);
    EXPECT_EQ(none.antifreezePreset, 0);
    EXPECT_EQ(none.ductPreset, 0);

    const std::map<QString, QString> values{{"PanelKitMontage.Visible", "0"},
                                            {"wwRadioGroupDUCT.Control[2].Enabled", "yes"},
                                            {"PanelFireBP.Visible", "false"},
                                            {"wwRadioGroup1.ItemIndex", "3"},
                                            {"wwRadioGroupClimate.ItemIndex", "x"},
                                            {"wwRadioGroupDUCT.ItemIndex", "-2"}};
    // Names not in the map return an empty string, so missing and damaged values are tested in one
    // reading. "0" and "false" both switch off, while "yes" leaves the switch on.
    const MachineSwitches s = ReadMachineSwitches([&values](const QString& name) {
        const auto it = values.find(name);
        return it == values.end() ? QString() : it->second;
    });
    EXPECT_FALSE(s.mountingKitVisible);
    EXPECT_TRUE(s.ductFrame);
    EXPECT_FALSE(s.fireBypassVisible);
    EXPECT_EQ(s.antifreezePreset, 3);
    // Text that is no number and a negative index both end at preset 0.
    EXPECT_EQ(s.climatePreset, 0);
    EXPECT_EQ(s.ductPreset, 0);
}

TEST(PlateRememberedChoices, StoreRestoreRoundTripAndFallbacks)
{
    catalogue::RememberedChoices m{};
    MachineSwitches sw;
    sw.antifreezePreset = 1;
    sw.climatePreset = 1;
    sw.ductPreset = 2;
    // The presets go into the memory as the starting choices. The servo slot starts at 1, not 0,
    // although no preset sets it.
    ResetMemory(m, sw);
    EXPECT_EQ(m[slot::Servo], 1);
    EXPECT_EQ(m[slot::Antifreeze], 1);
    EXPECT_EQ(m[slot::Climate], 1);
    EXPECT_EQ(m[slot::Duct], 2);

    Choices c = Base();
    c.orientation = 1, c.antifreeze = 4, c.openings = {1, 2, 3, 7}, c.postHeating = 2, c.climate = 1;
    c.mountingKit = true, c.fireBypass = true, c.servo = 2, c.duct = 1, c.fan = 1, c.prefilter = true;
    StoreChoices(m, c);
    // These slots must stay at zero even when nearly every option is switched on.
    for (int s : {6, 19, 20, 21})
        EXPECT_EQ(m[s], 0) << s;
    EXPECT_EQ(m[slot::FireBypass], 1);
    EXPECT_EQ(m[slot::Servo], 2);

    RestoreContext ctx;
    ctx.model = "OVQV12";
    const Choices back = RestoreChoices(m, Base(), ctx);
    // Compares the whole structure. Fields that the memory does not hold have to come from the
    // Base() passed in, which is also what c was built from.
    EXPECT_EQ(back, c);

    // Disabled items fall back: the other fan make not offered, frame ducts
    // switched off, the fire by-pass and the mounting kit hidden.
    ctx.fanOther = false;
    ctx.switches.ductSlipClamps = false;
    ctx.switches.fireBypassVisible = false;
    ctx.switches.mountingKitVisible = false;
    // The memory still holds fan 1, duct 1, fire by-pass and mounting kit; only the context has
    // changed. Each stored value is checked against what is on offer now.
    const Choices fallback = RestoreChoices(m, Base(), ctx);
    EXPECT_EQ(fallback.fan, 0);
    EXPECT_EQ(fallback.duct, 0);
    EXPECT_FALSE(fallback.fireBypass);
    EXPECT_FALSE(fallback.mountingKit);
    // Neither fan make covers the flow: item 1.
    ctx.fanZA = false;
    EXPECT_EQ(RestoreChoices(m, Base(), ctx).fan, 1);
    // Small models fall back to the reduction on a port item out of range.
    m[slot::FirstOpening] = 9;
    ctx.model = "OVQV05";
    // Item 9 does not exist, so the port takes item 4, the reduction, instead of item 0.
    EXPECT_EQ(RestoreChoices(m, Base(), ctx).openings[PAV], 4);
    // The 230 V pre-heater is never restored.
    m[slot::Antifreeze] = 2;
    ctx.switches.antifreezePreset = 3;
    // The stored 2 gives way to the machine's antifreeze preset, here 3, not to 0.
    EXPECT_EQ(RestoreChoices(m, Base(), ctx).antifreeze, 3);
}

// A box side remembered on a large model (MS) is not offered on a small
// one (round connections): it takes the plain side there.
TEST(PlateRememberedChoices, BoxSidesComeBackOnlyWhereTheyAreOffered)
{
    catalogue::RememberedChoices m{};
    Choices c = Base();
    c.duct = 0, c.coilBox = true, c.coilLeft = 1, c.coilRight = 1, c.filterLeft = 1, c.filterRight = 1;
    StoreChoices(m, c);
    RestoreContext ctx;
    // Both restores read the same memory, so the model is the only difference between them.
    ctx.model = "OVQV12";
    Choices back = RestoreChoices(m, Base(), ctx);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((std::array{back.coilLeft, back.coilRight, back.filterLeft, back.filterRight}),
              (std::array{1, 1, 1, 1}));
    ctx.model = "OVQV05";
    back = RestoreChoices(m, Base(), ctx);
    EXPECT_EQ((std::array{back.coilLeft, back.coilRight, back.filterLeft, back.filterRight}),
              (std::array{0, 0, 0, 0}));
}

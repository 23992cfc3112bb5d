// The single-flow selection windows: the fan filters over access classes,
// families, poles and supplies; the mini chart's scales and bands; the
// values of an AC and an EC panel; and the windows on the data set (typed
// duty point, paging, the filter after re-activation, bad flows).
#include "fanunits/windows/CandidateView.h"
#include "programs/Hamora/Profile.h"
#include "series/singleflow/CandidateViews.h"
#include "series/singleflow/FanFilter.h"
#include "series/singleflow/Maintenance.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/SelectionWindows.h"
#include "series/singleflow/StartWindow.h"
#include "series/singleflow/TranslationLook.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include "framework/controls/LookupCombo.h"

#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/DM1.h"
#include "framework/Fonts.h"
#include "framework/Pictures.h"

#include <QApplication>
#include <QFontMetrics>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include <variant>

using namespace fanunits;
using namespace singleflow;

namespace {

void SetTexts(std::initializer_list<std::pair<std::variant<QString*, RowText*, NumberText*>, const char*>> fields)
{
    for (const auto& [field, text] : fields)
        std::visit([text](auto* f) { *f = QString::fromUtf8(text); }, field);
}

FanRow Fan(const char* code, const char* name, const char* kmq, const char* poles = "4", bool tri = false,
           const char* tension = "230 V", const char* speed = "")
{
    FanRow r;
    SetTexts({{&r.codeid, code}, {&r.libelle, name}, {&r.kmq, kmq}, {&r.poles, poles}, {&r.tension, tension},
              {&r.speed, speed}});
    r.tri = tri;
    return r;
}

FanData Fans()
{
    FanData d;
    for (const FanRow& r : {Fan("F1", "DD 146", "A"), Fan("F2", "DS 200", "B", "6", true, "400 V"),
                            Fan("F3", "DP 2x180", "", "2", true, "230 V"), Fan("F4", "DD 180", "C", "4", false, "230 V", "H"),
                            Fan("F5", "DF 225", "X"), Fan("F6", "AC plug", "A")})
        d.fans[r.codeid] = r;
    return d;
}

}  // namespace

TEST(SingleFlowFilter, AccessClassesOfTableAndNameList)
{
    const FanData d = Fans();
    struct Case {
        const char* acces;
        QStringList table, names;
    } cases[] = {
        // Class A: classes A and none; the name list leaves out B, C, X only.
        {"A", {"F1", "F3", "F6"}, {"DD 146", "DP 2x180", "AC plug"}},
        // Class B: A, B and the fans without class, never C or X.
        {"B", {"F1", "F2", "F3", "F6"}, {"DD 146", "DS 200", "DP 2x180", "AC plug"}},
        // Class C: the table shows every class but X; the name list leaves
        // out the fans without class.
        {"C", {"F1", "F2", "F3", "F4", "F6"}, {"DD 146", "DS 200", "DD 180", "AC plug"}},
    };
    for (const Case& c : cases) {
        FanFilter f;
        f.acces = c.acces;
        EXPECT_EQ(FilteredCodes(d, f, false), c.table) << c.acces;
        QStringList names;
        for (const auto& [shown, name] : NameList(d, FanKind::EC, c.acces))
            names << name;
        QStringList expected = c.names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.acces;
    }
}

TEST(SingleFlowFilter, FamiliesPolesSuppliesAndName)
{
    const FanData d = Fans();
    FanFilter f;
    f.acces = "C";
    struct Case {
        QString family, poles;
        SupplyChoice supply;
        QStringList byName;
    } cases[] = {
        {"D", "", SupplyChoice::All, {"F4", "F1", "F3", "F2"}},  // by name: DD 180 after DD 146
        {"DD", "", SupplyChoice::All, {"F1", "F4"}},
        {"D", "6", SupplyChoice::All, {"F2"}},
        {"D", "", SupplyChoice::SinglePhase, {"F1"}},      // one speed, single-phase
        {"D", "", SupplyChoice::MultiSpeed, {"F4"}},       // a speed variant
        {"D", "", SupplyChoice::Three230, {"F3"}},
        {"D", "", SupplyChoice::Three400, {"F2"}},
        {"BW", "", SupplyChoice::All, {}},
    };
    for (const Case& c : cases) {
        f.family = c.family;
        f.poles = c.poles;
        f.supply = c.supply;
        QStringList got = FilteredCodes(d, f, true);
        QStringList want = c.byName;
        // Names sort "DD 146" < "DD 180" < "DP" < "DS".
        EXPECT_EQ(got.size(), want.size()) << c.family.toStdString();
        EXPECT_TRUE(std::is_permutation(got.begin(), got.end(), want.begin(), want.end())) << c.family.toStdString();
    }
    f.family = "D";
    EXPECT_EQ(FilteredCodes(d, f, true), QStringList({"F1", "F4", "F3", "F2"}));
    // A picked name overrides the choices, the class still applies.
    f.name = "DF 225";
    EXPECT_TRUE(FilteredCodes(d, f, true).isEmpty());
    f.name = "AC plug";
    EXPECT_EQ(FilteredCodes(d, f, true), QStringList({"F6"}));
}

TEST(SingleFlowChart, AxesBandsAndLabels)
{
    int n = 8;
    EXPECT_EQ(AxisStepOnly(n, 1020), 200);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(AxisStepOnly(n, 0), 1);
    EXPECT_EQ(n, 10);
    n = 8;
    EXPECT_EQ(AxisStepOnly(n, 100000), 5000);

    // Band split: N = 15 gives 5 + 5 + 5, N = 8 gives 4 + 2 + 2 stacked
    // from the bottom.
    const auto bands = BandPlaces(8, 263, 288);
    EXPECT_EQ(bands[0].divisions, 4);
    EXPECT_EQ(bands[1].divisions, 2);
    EXPECT_EQ(bands[2].divisions, 2);
    EXPECT_EQ(bands[0].bottom, 288);
    EXPECT_EQ(bands[0].top, 288 - 4 * 263 / 8);
    EXPECT_EQ(bands[1].bottom, bands[0].top);
    EXPECT_EQ(bands[2].top, bands[1].top - 2 * 263 / 8);
    EXPECT_EQ(BandPlaces(15, 263, 288)[0].divisions, 5);

    // A current between 0,5 and 2 A: labels with one decimal; a power
    // between 100 and 300 W: none.
    PlotArray50 amps{}, watts{};
    for (int i = 0; i < 50; ++i) {
        amps[i] = {100.0 + 10 * i, 0.5 + 1.5 * i / 49};
        watts[i] = {100.0 + 10 * i, 100.0 + 200.0 * i / 49};
    }
    BandAxis a{4};
    ScaleBand(a, amps);
    EXPECT_EQ(a.decimals, 1);
    EXPECT_LE(a.lowest, 0.5);
    EXPECT_GE(a.lowest + a.full, 2.0);
    BandAxis w{2};
    ScaleBand(w, watts);
    EXPECT_EQ(w.decimals, 0);
    EXPECT_LE(w.lowest, 100);
    EXPECT_GE(w.lowest + w.full, 300);

    // The scale: 10 % above the curve's largest flow and pressure.
    SingleFlowChart c;
    for (int i = 0; i < 50; ++i)
        c.fan[i] = {20.0 * (i + 1), 500.0 - 10 * i};
    const SingleFlowScale s = ScaleOf(c, {250, 313});
    EXPECT_GE(s.Xs, 1100);
    EXPECT_GE(s.Ys, 550);
    EXPECT_LE(s.nx, 8);
    EXPECT_LE(s.ny, 15);
    EXPECT_EQ(s.X(0), 25);
    EXPECT_EQ(s.Y(0), 313 - 25);
    c.flowFactor = 3.6f;
    EXPECT_NEAR(ScaleOf(c, {250, 313}).Xs, 1100 / 3.6, 1100 / 3.6 * 0.5);
}

// A band's unit is shown whole in every language: one too wide for the
// right margin ("omw/min") stands above its band, ending inside the image,
// and nothing runs off the image's right edge.
TEST(SingleFlowChart, ALongBandUnitIsNotCutAtTheEdge)
{
    SingleFlowChart c;
    PlotArray50 amps{}, watts{}, speed{};
    for (int i = 0; i < 50; ++i) {
        c.fan[i] = {20.0 * (i + 1), 500.0 - 10 * i};
        amps[i] = {20.0 * (i + 1), 0.5 + 1.5 * i / 49};
        watts[i] = {20.0 * (i + 1), 100.0 + 200.0 * i / 49};
        speed[i] = {20.0 * (i + 1), 2800.0 - 300.0 * i / 49};
    }
    const QSize size(250, 313);
    const auto navy = [](QRgb p) { return qBlue(p) > 90 && qRed(p) < 90 && qGreen(p) < 90; };
    for (const char* unit : {"rpm", "tr/min", "omw/min", "U/min"}) {
        SCOPED_TRACE(unit);
        c.bands = {{amps, "A"}, {watts, "W"}, {speed, unit}};
        const QImage image = DrawSingleFlowChart(c, size);
        const QRgb background = image.pixel(size.width() - 1, 0);
        int cut = 0, shown = 0;
        for (int y = 0; y < size.height() - 25; ++y)
            cut += image.pixel(size.width() - 1, y) != background;
        for (int y = 0; y < 32; ++y)
            for (int x = size.width() - 50; x < size.width(); ++x)
                shown += navy(image.pixel(x, y));
        EXPECT_EQ(cut, 0);
        EXPECT_GT(shown, 5);
    }
}

TEST(SingleFlowChart, WorkingPointLabels)
{
    SingleFlowChart c;
    for (int i = 0; i < 50; ++i)
        c.fan[i] = {20.0 * (i + 1), 500.0 - 10 * i};
    c.first = {400, 200};
    c.second = {450, 250};
    const SingleFlowScale s = ScaleOf(c, {250, 313});
    c.padispo = 10;
    auto m = Markers(c, s);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].text, "(A)");
    EXPECT_TRUE(m[0].alignRight);
    EXPECT_EQ(m[1].text, "(C)");
    EXPECT_EQ(m[1].textAt, QPoint(m[1].centre.x() + 2 * s.D, m[1].centre.y() - 2 * s.D));
    c.padispo = -5;
    c.secondName = "B";
    m = Markers(c, s);
    EXPECT_FALSE(m[0].alignRight);
    EXPECT_EQ(m[1].text, "(B)");
    EXPECT_EQ(m[1].textAt, QPoint(m[1].centre.x() - 2 * s.D, m[1].centre.y() + 2 * s.D));
    c.padispo = 0;
    m = Markers(c, s);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, "(A=B)");
}

TEST(SingleFlowViews, EcPanelShowsTheFansVoltageAndPointB)
{
    TECM_fans r;
    SetTexts({{&r.nom, "DS 250 EC"}, {&r.id, "HE2003"}, {&r.test, "T1"}, {&r.tension, "400"}, {&r.TensionAlim, "400 V"},
              {&r.m3h_A, "1800"}, {&r.pa_A, "200"}, {&r.padispo, "-12"}, {&r.watt_A, "300"}, {&r.watt_B, "420"},
              {&r.rpmB, "2900"}, {&r.plagemin, "800"}, {&r.plagemax, "2000"}});
    for (int i = 0; i < 50; ++i)
        r.splineM3HPA.out[i] = {60.0 * (i + 1), 600.0 - 10 * i};
    ViewContext c;
    c.noDuty = false;
    c.flow = "1800";
    c.pressure = "700";  // above the curve at its smallest flow: no line
    const auto txt = [](const QString& key) { return key; };
    CandidateView v = ViewEc(r, c, txt);
    EXPECT_TRUE(v.visible && v.showPane);
    // At B: the values of B, the suffix " (B)" (none on the motor
    // efficiency) and the fan's own supply, as every program shows it.
    const std::tuple<singleflow::PaneRow, const char*, const char*> rows[] = {
        {kVoltage, "txt0047 (B)", "3 x 400"}, {kPower, "txt0213 (B)", "420"}, {kSpeed, "txt0214 (B)", "2900"},
        {kMotorEfficiency, "txt0215", ""}, {kHidden, "T1", "HE2003"}};
    for (const auto& [row, caption, value] : rows) {
        EXPECT_EQ(v.captions[row], caption);
        EXPECT_EQ(v.values[row], value);
    }
    ASSERT_TRUE(v.single && v.single->range);
    EXPECT_TRUE(v.single->flowLine.has_value());
    EXPECT_FALSE(v.single->pressureLine.has_value());
    // The yellow range is painted.
    const QImage image = DrawSingleFlowChart(*v.single, {250, 313});
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            yellow += image.pixel(x, y) == kBandColour;
    EXPECT_GT(yellow, 1000);
    // ... and only between its two flows: the fill does not leak.
    const SingleFlowScale sc = ScaleOf(*v.single, {250, 313});
    EXPECT_LT(yellow, (sc.X(2000) - sc.X(800)) * (313 - 50));
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_NE(image.pixel(sc.X(800) - 2, y), kBandColour);
        EXPECT_NE(image.pixel(sc.X(2000) + 2, y), kBandColour);
    }
    // In l/s the flow is whole l/s; without plagemax no range.
    c.flowFactor = 3.6f;
    r.plagemax.clear();
    v = ViewEc(r, c, txt);
    EXPECT_EQ(v.values[kFlow], "500");
    EXPECT_FALSE(v.single->range.has_value());
    // Without duty point: shown, without pane.
    c.noDuty = true;
    EXPECT_FALSE(ViewEc(r, c, txt).showPane);
}

// The AC chart's bands name their units; the speed's is the translated
// speed unit, never a fixed English "Rpm".
TEST(SingleFlowViews, AcChartBandsNameTheTranslatedSpeedUnit)
{
    VAZ_fans r;
    const auto txt = [](const QString& key) { return "<" + key + ">"; };
    const CandidateView v = ViewAc(r, ViewContext{}, txt);
    ASSERT_TRUE(v.single);
    ASSERT_EQ(v.single->bands.size(), 3u);
    EXPECT_EQ(v.single->bands[0].unit, "A");
    EXPECT_EQ(v.single->bands[1].unit, "W");
    EXPECT_EQ(v.single->bands[2].unit, "<txt2510>");
}

namespace {

class HamoraWindows : public ::testing::Test {
protected:
    ProgramTree tree{profiles::Hamora()};
    FanData Load(FanKind kind)
    {
        QStringList problems;
        FanData d = LoadSingleFlowFanData(tree.dm->SharedDb(), kind, problems);
        EXPECT_TRUE(problems.isEmpty());
        return d;
    }
};

}  // namespace

TEST_F(HamoraWindows, AcWindowRatesTheTypedDutyPointAndPages)
{
    FanData fans = Load(FanKind::AC);
    TFrm_Choix_AC w(fans);
    w.show();
    w.Refresh();
    // Without duty point: the range without values panes.
    EXPECT_TRUE(State().NoDutyPoint);
    EXPECT_FALSE(w.Panels[0].button->isHidden());
    EXPECT_TRUE(w.Panels[0].values->parentWidget()->isHidden());

    w.Edit1->setText("1200");
    w.Edit2->setText("150");
    EXPECT_EQ(w.Edit1LS->text(), "333");
    w.Timer1Timer();
    EXPECT_FALSE(State().NoDutyPoint);
    ASSERT_GE(State().AC_fans.size(), 4u);
    for (int p = 0; p < 4; ++p)
        if (!w.Panels[p].button->isHidden()) {
            EXPECT_FALSE(w.Panels[p].values->parentWidget()->isHidden());
        }
    EXPECT_EQ(w.Panels[0].values_[kHidden]->text(), State().AC_fans[0].id);
    EXPECT_TRUE(w.Panels[0].captions[kFlow]->text().endsWith(" (C)"));

    // Paging stops when the fourth panel holds the last rated fan.
    const int valid = LeadingValid(State().AC_fans);
    for (int i = 0; i < 40; ++i)
        w.BitBtn7->click();
    EXPECT_EQ(w.FirstIndex, std::max(0, valid - 4));
    w.BitBtn6->click();
    EXPECT_EQ(w.FirstIndex, std::max(0, valid - 5));

    // A family: only its fans; after the window is active again (a detail
    // window closed) the family the controls show still applies.
    w.Families[1]->click();  // DD
    for (const VAZ_fans& f : State().AC_fans)
        EXPECT_TRUE(f.nom.startsWith("DD")) << f.nom.toStdString();
    w.Refresh();
    for (const VAZ_fans& f : State().AC_fans)
        EXPECT_TRUE(f.nom.startsWith("DD")) << f.nom.toStdString();
    // A name pick.
    const int at = w.JvDBLookupCombo1->findData("D 160-2M");
    ASSERT_GT(at, 0);
    w.JvDBLookupCombo1->setCurrentIndex(at);
    w.JvDBLookupCombo1Change();
    ASSERT_EQ(State().AC_fans.size(), 1u);
    EXPECT_EQ(State().AC_fans[0].id, "HA1001");
}

namespace {

// As the user does: the field's text selected and erased, then `text` typed
// (or pasted over it).
void Enter(QLineEdit* edit, const char* text, bool pasted)
{
    edit->setFocus();
    edit->selectAll();
    if (pasted) {
        edit->insert(text);
    } else {
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
}

}  // namespace

TEST_F(HamoraWindows, FlowsAboveFourDigitsAreKeptAndAboveTheLimitRefusedAsTyped)
{
    FanData fans = Load(FanKind::EC);
    TFrm_Choix_ECM w(fans);
    w.show();
    DM1->DebitLS = true;
    w.Refresh();
    controls::MessageRecorder recorder;
    // 3000 l/s is 10800 m³/h: five digits, kept whole.
    w.Edit1LS->setText("3000");
    EXPECT_EQ(w.Edit1->text(), "10800");
    EXPECT_TRUE(controls::ConfirmField(w.Edit1LS));
    // The largest l/s flow converts to the largest m³/h flow.
    w.Edit1LS->setText("27778");
    EXPECT_EQ(w.Edit1->text(), "99999");
    // Above it: the text stays as typed, nothing is carried to the m³/h
    // field, and leaving the field names its range.
    w.Edit1LS->setText("30000");
    EXPECT_EQ(w.Edit1LS->text(), "30000");
    EXPECT_EQ(w.Edit1->text(), "");
    EXPECT_TRUE(recorder.Texts().isEmpty());
    EXPECT_FALSE(controls::ConfirmField(w.Edit1LS));
    EXPECT_EQ(recorder.Texts(), QStringList{"Air flow: please enter a whole number from 1 to 27778."});
    // Pasted text: kept as pasted, refused the same way.
    w.Edit1LS->setText("12a");
    EXPECT_EQ(w.Edit1LS->text(), "12a");
    EXPECT_EQ(w.Edit1->text(), "");
    DM1->DebitLS = false;
}

// Every duty field over the inputs a user tries, typed and pasted: what
// stands in the field, what the window keeps of it (the m³/h field the
// rating reads, carried from the l/s field) and whether it rates, together.
// A refused text stays as the user left it, is told with the field's name
// and range when the user leaves the field, and rates no fan.
TEST_F(HamoraWindows, ARefusedDutyTextStaysAsTypedIsToldWithItsRangeAndRatesNothing)
{
    FanData fans = Load(FanKind::AC);
    TFrm_Choix_AC w(fans);
    w.show();
    const QString flowRange = "Air flow: please enter a whole number from 1 to 99999.";
    const QString flowRangeLs = "Air flow: please enter a whole number from 1 to 27778.";
    const QString pressureRange = "External static pressure: please enter a whole number from 1 to 9999.";
    enum Field { Flow, FlowLs, Pressure };
    struct Case {
        Field field;
        const char* entered;
        bool pasted;
        const char* stands;
        const char* kept;  // the m³/h flow or the pressure the rating reads
        bool rated;
        bool told;  // leaving the field tells its range
    };
    const Case cases[] = {
        {Flow, "2,5", true, "2,5", "2,5", false, true},
        {Flow, "2.5", true, "2.5", "2.5", false, true},
        {Flow, "-3", true, "-3", "-3", false, true},
        {Flow, "0", true, "0", "0", false, true},
        {Flow, "1e9", true, "1e9", "1e9", false, true},
        {Flow, "999999999", true, "999999999", "999999999", false, true},
        {Flow, "abc", true, "abc", "abc", false, true},
        {Flow, "", true, "", "", false, false},
        {Flow, "2,5", false, "2", "2", false, true},
        {Flow, "1e9", false, "1", "1", false, true},
        {Flow, "-3", false, "", "", false, true},
        {Flow, "1200", false, "1200", "1200", true, false},
        {FlowLs, "2,5", true, "2,5", "", false, true},
        {FlowLs, "-3", true, "-3", "", false, true},
        {FlowLs, "1e9", true, "1e9", "", false, true},
        {FlowLs, "0", false, "0", "", false, true},
        {FlowLs, "abc", false, "", "", false, true},
        {FlowLs, "333", false, "333", "1199", true, false},
        {Pressure, "2,5", true, "2,5", "2,5", false, true},
        {Pressure, "-3", true, "-3", "-3", false, true},
        {Pressure, "0", false, "0", "0", false, true},
        {Pressure, "1e9", true, "1e9", "1e9", false, true},
        {Pressure, "12345", false, "12345", "12345", false, true},
        {Pressure, "abc", true, "abc", "abc", false, true},
        {Pressure, "", false, "", "", false, false},
        {Pressure, "150", false, "150", "150", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field == Flow ? "m3/h " : c.field == FlowLs ? "l/s " : "Pa ") + c.entered +
                     (c.pasted ? " pasted" : " typed"));
        DM1->DebitLS = c.field == FlowLs;
        w.Refresh();
        w.Edit1->setText("1200");
        w.Edit1LS->setText("333");
        w.Edit2->setText("150");
        w.Timer1Timer();
        ASSERT_FALSE(State().NoDutyPoint);
        QLineEdit* edit = c.field == Flow ? w.Edit1 : c.field == FlowLs ? w.Edit1LS : w.Edit2;
        controls::MessageRecorder messages;
        Enter(edit, c.entered, c.pasted);
        w.Timer1Timer();
        EXPECT_EQ(edit->text(), c.stands);
        EXPECT_EQ((c.field == Pressure ? w.Edit2 : w.Edit1)->text(), c.kept);
        EXPECT_EQ(!State().NoDutyPoint, c.rated);
        if (c.rated) {
            EXPECT_EQ(w.Panels[0].values_[kHidden]->text(), State().AC_fans[0].id);
        }
        messages.Clear();
        EXPECT_EQ(controls::ConfirmField(edit), !c.told);
        const QString range = c.field == Flow ? flowRange : c.field == FlowLs ? flowRangeLs : pressureRange;
        EXPECT_EQ(messages.Texts(), c.told ? QStringList{range} : QStringList());
    }
    DM1->DebitLS = false;
}

namespace {

// Plays one duty field of `w` and a click on its first candidate's chart;
// the window rates what the field holds, as 10 ms after the last key.
template <class Window>
void CheckCandidateClicks(Window& w)
{
    w.show();
    w.Refresh();
    QStringList opened;
    controls::ScopedModalHandler user([&](controls::Form& f) {
        opened << f.objectName();
        return int(controls::mrCancel);
    });
    const QString flowRange = "Air flow: please enter a whole number from 1 to 99999.";
    const QString pressureRange = "External static pressure: please enter a whole number from 1 to 9999.";
    struct Case {
        bool flow;
        const char* entered;
        bool pasted;
        const char* stands;
        QStringList messages;
        bool opens;
    };
    const Case cases[] = {
        {true, "0", false, "0", {flowRange}, false},
        {true, "900,5", false, "900", {flowRange}, false},
        {true, "-5", false, "", {flowRange}, false},
        {true, "123456", false, "123456", {flowRange}, false},  // refused, not cut
        {true, "999999999999", true, "999999999999", {flowRange}, false},
        {false, "0", false, "0", {pressureRange}, false},
        {false, "900,5", false, "900", {pressureRange}, false},
        {false, "12345", false, "12345", {pressureRange}, false},
        // Pasted: kept as pasted and refused with the range.
        {false, "1e3", true, "1e3", {pressureRange}, false},
        // No duty point yet: the range without values, each fan opens.
        {true, "", false, "", {}, true},
        {true, "1200", false, "1200", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flow ? "flow " : "pressure ") + c.entered);
        w.Edit1->setText("1200");
        w.Edit2->setText("150");
        QLineEdit* edit = c.flow ? w.Edit1 : w.Edit2;
        controls::MessageRecorder messages;
        Enter(edit, c.entered, c.pasted);
        w.Timer1Timer();
        opened.clear();
        QTest::mouseClick(w.Panels[0].image, Qt::LeftButton);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(edit->text(), c.stands);
        if (c.opens) {
            EXPECT_EQ(opened.size(), 1);
        } else {
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(w.focusWidget(), edit);
        }
    }
}

}  // namespace

// A candidate's click with a duty field the window refuses tells the field's
// range, keeps its text, gives it the cursor and opens no detail; an empty
// field, or a duty point in range, opens it. Both windows.
TEST_F(HamoraWindows, ACandidateClickWithARefusedDutyFieldTellsItsRangeAndOpensNothing)
{
    FanData ac = Load(FanKind::AC);
    TFrm_Choix_AC acWindow(ac);
    CheckCandidateClicks(acWindow);
    FanData ec = Load(FanKind::EC);
    TFrm_Choix_ECM ecWindow(ec);
    CheckCandidateClicks(ecWindow);
}

TEST_F(HamoraWindows, EcWindowShowsTheBwFamilyAndTheFansVoltage)
{
    FanData fans = Load(FanKind::EC);
    TFrm_Choix_ECM w(fans);
    w.show();
    w.Refresh();
    w.Families[5]->click();  // BW
    ASSERT_EQ(State().ECM_fans.size(), 1u);
    EXPECT_EQ(State().ECM_fans[0].id, "HE2007");
    w.Edit1->setText("1500");
    w.Edit2->setText("200");
    w.Timer1Timer();
    if (!w.Panels[0].button->isHidden()) {
        EXPECT_EQ(w.Panels[0].values_[kVoltage]->text(), "3 x 400");
    }
}

TEST_F(HamoraWindows, MissingDrawingsAndMaintenanceList)
{
    const QString folder = DM1->DrawingsFolder();
    EXPECT_EQ(MissingDrawings(folder, {"HA1001", "HA1002"}), QStringList({"HA1002.wmf"}));
    EXPECT_TRUE(FanCodes("Fan_ac").contains("HA1001"));
    EXPECT_TRUE(FanCodes("Fan_ac; DROP TABLE AD").isEmpty());

    TFrm_Menu menu;
    EXPECT_TRUE(menu.wwDBComboBox2->isHidden());
    EXPECT_EQ(menu.LabelTitle->text(), "Hamora Serie");
}

TEST(SingleFlowTranslationGrid, CellColours)
{
    const QColor grey(240, 240, 240), yellow(255, 255, 0), red(255, 0, 0), white(255, 255, 255), dark(102, 102, 102);
    struct Case {
        int page;
        bool used;
        const char* text;
        const char* search;
        QColor background, font;
        bool bold;
    } cases[] = {
        // An untranslated key of this program on page 0: yellow, bold, white.
        {0, true, "", "", yellow, white, true},
        {0, true, "Air flow", "FLOW", grey, red, true},
        // A key of other programs only: no background, normal style.
        {0, false, "Air flow", "", QColor(), dark, false},
        // Absorption: light grey in bold, empty or not.
        {3, true, "", "", grey, dark, true},
        {3, false, "Panel", "pan", grey, red, true},
        // Delivery and payment: light grey, normal.
        {4, true, "", "", grey, dark, false},
        {5, true, "30 days", "", grey, dark, false},
    };
    for (const Case& c : cases) {
        const CellLook look = HamoraTargetCellLook(c.page, c.used, c.text, c.search);
        EXPECT_EQ(look.background, c.background) << c.page << " " << c.text;
        EXPECT_EQ(look.text, c.font) << c.page << " " << c.text;
        EXPECT_EQ(look.bold, c.bold) << c.page << " " << c.text;
    }
}

// The duty point's captions show whole beside their fields in every
// language: the German "Externe statische Pressung" wraps on a second line
// instead of being cut.
TEST_F(HamoraWindows, DutyCaptionsAreShownWholeInEveryLanguage)
{
    RegisterProgramFonts();
    FanData fans = Load(FanKind::AC);
    TFrm_Choix_AC w(fans);
    w.show();
    for (const int language : {1, 2, 3, 4}) {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        DM1->RereadLanguage();
        w.Refresh();
        for (const QLabel* label : {w.Label121, w.Label122}) {
            SCOPED_TRACE(QString("language %1: %2").arg(language).arg(label->text()).toStdString());
            ASSERT_FALSE(label->text().isEmpty());
            const QFontMetrics m(label->font());
            const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
            const QRect needed = m.boundingRect(QRect(0, 0, label->width(), 1000), flags, label->text());
            EXPECT_LE(needed.width(), label->width());
            EXPECT_LE(needed.height(), label->height());
            // Beside its field, never over it.
            EXPECT_LE(label->geometry().right(), w.Edit1->geometry().left());
        }
    }
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 1);
    DM1->RereadLanguage();
}

// On a 1366 x 768 screen with its taskbar the start window shows its menu
// row, both fan pictures and the line of what the fan tables hold without
// scrolling, and cuts no caption, in the four languages.
TEST_F(HamoraWindows, TheStartWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    TFrm_Menu w;
    w.show();
    EXPECT_FALSE(w.Scrolls());
    for (int language = 1; language <= 4; ++language) {
        screenfit::InLanguage(*DM1, language, [&] { w.Langue(); });
        QList<const QWidget*> controls(w.Menus.begin(), w.Menus.end());
        controls << w.wwDBLookupCombo1 << w.Image1 << w.Image6 << w.Image7 << w.LabelStatus;
        EXPECT_EQ(screenfit::OutOfView(w, controls), QStringList()) << language;
        EXPECT_EQ(screenfit::CutCaptions(w), QStringList()) << language;
    }
    screenfit::InLanguage(*DM1, 1, [] {});
    // The AC and EC captions of the pictures stand under the housing's
    // outline, inside the frame, not on the outline.
    for (const char* file : {"HamoraAC.svg", "HamoraEC.svg"}) {
        SCOPED_TRACE(file);
        QSvgRenderer picture(ResolvePicture(DM1->DrawingsFolder(), file));
        ASSERT_TRUE(picture.isValid());
        const auto place = [&](const char* id) {
            EXPECT_TRUE(picture.elementExists(id)) << id;
            return picture.transformForElement(id).mapRect(picture.boundsOnElement(id));
        };
        const QRectF caption = place("caption");
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_FALSE(caption.intersects(place("housing")));
        EXPECT_TRUE(place("frame").contains(caption));
    }
}

// A duty field whose text a refused key left short ("3" of "3e9" being
// typed) is no duty point: the window rates no fan for it.
TEST_F(HamoraWindows, ATextARefusedKeyLeftShortIsNotRated)
{
    FanData fans = Load(FanKind::AC);
    TFrm_Choix_AC w(fans);
    w.show();
    w.Edit1->setText("1200");
    w.Edit2->setText("150");
    w.Timer1Timer();
    ASSERT_FALSE(State().NoDutyPoint);
    for (QLineEdit* field : {w.Edit2, w.Edit1}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QString before = field->text();
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, "3e9");
        EXPECT_EQ(field->text(), "3");
        w.Timer1Timer();
        EXPECT_TRUE(State().NoDutyPoint);
        field->setText(before);
        w.Timer1Timer();
        EXPECT_FALSE(State().NoDutyPoint);
    }
}

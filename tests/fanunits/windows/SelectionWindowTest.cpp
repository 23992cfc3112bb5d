// The EC and AC selection windows on invented fans: paging through 3, 5, 6
// and 7 valid candidates, hidden panels of invalid ones, the detail opened
// from the panel the user chose, the casing type change that keeps the
// page, the pole filter, and flows shown in l/s.
#include "fanunits/windows/ChoixAC.h"
#include "fanunits/windows/ChoixECM.h"
#include "programs/Femo/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "tests/fanunits/FanFixture.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

using namespace fanunits;

namespace {

// `valid` fans that deliver 800 m³/h at 200 Pa and, after them in the
// table, `invalid` ones too small for it; all of casing type `type`.
FanData Fans(int valid, int invalid, const QString& type = "ZOV3", FanData data = {})
{
    std::vector<FanRow> fans;
    for (int i = 0; i < valid + invalid; ++i) {
        const double qmax = i < valid ? 1500 + 150 * i : 500;
        fans.push_back(fanfixture::Fan(type + QString::number(i), {600, qmax}));
    }
    FanData d = fanfixture::Data(fans);
    for (SeriesRow& u : d.series)
        u.type = type;
    data.series.insert(data.series.end(), d.series.begin(), d.series.end());
    data.fans.insert(d.fans.begin(), d.fans.end());
    data.motors = d.motors;
    data.cosphi = d.cosphi;
    return data;
}

const SelectionInput kDuty{"800", "200", "ZOV3", "MONO"};

// A selection window over `fans`, shown.
template <class Window, class List>
struct Opened {
    Opened(const FanProgram& program, FanData fans, SelectionInput input)
        : data(std::move(fans)), w(program, data, std::move(input), list)
    {
        w.show();
    }
    FanData data;
    List list;
    Window w;
};
using EcOpened = Opened<TFrm_Choix_ECM, ECM_fans>;
using AcOpened = Opened<TFrm_Choix_AC, AC_fans>;

int ShownPanels(const SelectionWindow& w)
{
    int n = 0;
    for (const auto& p : w.Panels)
        n += !p.button->isHidden();
    return n;
}

}  // namespace

TEST(EcSelection, NextPagesUntilTheLastValidCandidateIsInTheFourthPanel)
{
    ProgramTree tree(profiles::Kvadra());
    const struct {
        int valid, presses;
    } cases[] = {{3, 0}, {5, 1}, {6, 2}, {7, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valid);
        EcOpened s(FanProgram::Kvadra(), Fans(c.valid, 2), kDuty);
        TFrm_Choix_ECM& w = s.w;
        ASSERT_EQ(static_cast<int>(w.Candidates().size()), c.valid + 2);
        EXPECT_EQ(ShownPanels(w), std::min(c.valid, 4));
        for (int press = 0; press < 5; ++press)
            w.BitBtn7Click();
        EXPECT_EQ(w.FirstIndex, c.presses);
        // The fourth panel shows the last valid candidate (or nothing when
        // the list holds fewer than four).
        const CandidateView& last = w.Shown(3);
        EXPECT_EQ(last.visible, c.valid >= 4);
        if (c.valid >= 4) {
            EXPECT_EQ(last.id, w.Candidates()[static_cast<std::size_t>(c.valid - 1)].id);
            EXPECT_EQ(w.Panels[3].button->text(), w.Candidates()[static_cast<std::size_t>(c.valid - 1)].kvadra);
        }
        for (int press = 0; press < 5; ++press)
            w.BitBtn6Click();
        EXPECT_EQ(w.FirstIndex, 0);
    }
}

TEST(EcSelection, InvalidCandidatesHideTheirPanelAndOpenNothing)
{
    ProgramTree tree(profiles::Kvadra());
    EcOpened s(FanProgram::Kvadra(), Fans(2, 3), kDuty);
    TFrm_Choix_ECM& w = s.w;
    QStringList opened;
    w.OpenDetail = [&](const QString& codeid, const QString&) { opened << codeid; };
    EXPECT_EQ(ShownPanels(w), 2);
    for (int p = 2; p < 4; ++p) {
        EXPECT_TRUE(w.Panels[static_cast<std::size_t>(p)].values->parentWidget()->isHidden());
        QTest::mouseClick(w.Panels[static_cast<std::size_t>(p)].image, Qt::LeftButton);
        w.OpenPanelDetail(p);
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST(EcSelection, TheDetailOpensForThePanelDoubleClickedAndTheWindowIsReadAgain)
{
    ProgramTree tree(profiles::Kvadra());
    EcOpened s(FanProgram::Kvadra(), Fans(6, 0), kDuty);
    TFrm_Choix_ECM& w = s.w;
    std::vector<std::pair<QString, QString>> opened;
    w.OpenDetail = [&](const QString& codeid, const QString& test) { opened.emplace_back(codeid, test); };
    w.BitBtn7Click();
    QTest::mouseDClick(w.Panels[2].values, Qt::LeftButton);
    const TECM_fans& third = w.Candidates()[3];  // panel 3 at position 1
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, third.id);
    EXPECT_EQ(opened[0].second, third.test);
    EXPECT_EQ(w.FirstIndex, 1);  // coming back keeps the page
    w.Panels[0].button->click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].first, w.Candidates()[1].id);
}

TEST(EcSelection, ChangingTheCasingTypeKeepsThePosition)
{
    ProgramTree tree(profiles::Kvadra());
    EcOpened s(FanProgram::Kvadra(), Fans(7, 0, "ZOV5", Fans(7, 0, "ZOV3")), kDuty);
    TFrm_Choix_ECM& w = s.w;
    EXPECT_EQ(w.RadioButton1->text(), "EC fans ZOV3");
    w.BitBtn7Click();
    w.BitBtn7Click();
    ASSERT_EQ(w.FirstIndex, 2);
    w.RadioButton2->click();
    EXPECT_EQ(w.TypeVentilo(), "ZOV5");
    EXPECT_EQ(w.FirstIndex, 2);
    EXPECT_TRUE(w.Shown(0).id.startsWith("ZOV5"));
    EXPECT_EQ(w.Shown(0).id, w.Candidates()[2].id);
}

TEST(EcSelection, FemoHasNoTypeChoiceAndTranslatesItsCaption)
{
    ProgramTree tree(profiles::Femo());
    EcOpened s(FanProgram::Femo(), Fans(4, 0, "ZOV"), {"800", "200", "ZOV", ""});
    TFrm_Choix_ECM& w = s.w;
    EXPECT_EQ(w.windowTitle(), "Femo Serie");
    EXPECT_TRUE(w.Panel7->isHidden());
    EXPECT_EQ(ShownPanels(w), 4);
}

// The casing types are named in full in every language of the program.
TEST(EcSelection, TheCasingTypesFitTheirButtonsInEveryLanguage)
{
    ProgramTree tree(profiles::Kvadra());
    for (int language = 1; language <= 4; ++language) {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        EcOpened s(FanProgram::Kvadra(), Fans(4, 0), kDuty);
        for (const QRadioButton* b : {s.w.RadioButton1, s.w.RadioButton2, s.w.RadioButton3})
            EXPECT_LE(b->sizeHint().width(), b->width()) << language << " " << b->text().toStdString();
    }
}

TEST(EcSelection, FlowsInLsShowTheUnitAndTheRoundedFlow)
{
    ProgramTree tree(profiles::Kvadra());
    EcOpened s(FanProgram::Kvadra(), Fans(4, 0), kDuty);
    TFrm_Choix_ECM& w = s.w;
    DM1->DebitLS = true;
    w.Refresh();
    EXPECT_EQ(w.FacteurDebit, 3.6f);
    for (const char* unit : {"Label21", "Label51", "Label81", "Label111"})
        EXPECT_EQ(w.findChild<QLabel*>(unit)->text(), "l/s");
    EXPECT_EQ(w.findChild<QLabel*>("Label11")->text(), "222");  // 800 m³/h
    EXPECT_EQ(w.findChild<QLabel*>("Label12")->text(), "200");
}

TEST(AcSelection, PolesFilterFromTheFirstPositionAndEmptyPagesStayStill)
{
    ProgramTree tree(profiles::Kvadra());
    AcOpened s(FanProgram::Kvadra(), Fans(6, 0, "AC"), {"800", "200", "AC", "MONO"});
    TFrm_Choix_AC& w = s.w;
    EXPECT_EQ(ShownPanels(w), 4);
    EXPECT_EQ(w.Poles[1]->text(), "6 poles");
    EXPECT_TRUE(w.Poles[3]->isHidden());
    for (QRadioButton* b : w.Supplies)
        EXPECT_TRUE(b->isHidden());
    w.BitBtn7Click();
    ASSERT_EQ(w.FirstIndex, 1);
    // The fixture's fans have 4 poles.
    w.Poles[1]->click();
    EXPECT_EQ(w.FirstIndex, 0);
    EXPECT_EQ(ShownPanels(w), 0);
    EXPECT_EQ(w.StatusBar1->currentMessage(), "No unit reaches this duty point with the choices made.");
    w.BitBtn7Click();
    EXPECT_EQ(w.FirstIndex, 0);
    w.Poles[2]->click();
    EXPECT_EQ(ShownPanels(w), 4);
    EXPECT_EQ(w.StatusBar1->currentMessage(), "");
    // The fixture fans are three-phase "230 V".
    EXPECT_EQ(w.findChild<QLabel*>("Label13")->text(), "3 x 230");
    // The efficiency rows (static and total) stay hidden; the others show.
    for (const char* label : {"Label7", "Label17", "Label28", "Label98", "Label118"})
        EXPECT_TRUE(w.findChild<QLabel*>(label)->isHidden()) << label;
    EXPECT_FALSE(w.findChild<QLabel*>("Label15")->isHidden());
}

// On a 1366 x 768 screen with its taskbar the window needs no scrolling:
// the duty point's fields, every value row of the four panels and the
// status bar's "no unit" message are in view whether the panels empty or
// fans show again, in the four languages.
TEST(AcSelection, EveryRowTheNoUnitMessageAndTheDutyPointAreInViewOnALowScreen)
{
    ProgramTree tree(profiles::Kvadra());
    const screenfit::LowScreen screen;
    AcOpened s(FanProgram::Kvadra(), Fans(6, 0, "AC"), {"800", "200", "AC", "MONO"});
    TFrm_Choix_AC& w = s.w;
    EXPECT_FALSE(w.Scrolls());
    const auto parts = [&w] {
        QList<const QWidget*> parts{w.Panel6, w.StatusBar1, w.BitBtn1, w.BitBtn6, w.BitBtn7};
        for (const SelectionWindow::ResultPanel& r : w.Panels) {
            parts << r.button << r.image;
            for (std::size_t row = 0; row < kPaneRows; ++row)
                parts << r.captions[row] << r.values_[row] << r.units[row];
        }
        return parts;
    };
    for (const int language : {1, 2, 3, 4}) {
        screenfit::InLanguage(*DM1, language, [&w] { w.Refresh(); });
        ASSERT_EQ(ShownPanels(w), 4);
        EXPECT_EQ(screenfit::OutOfView(w, parts()), QStringList()) << language;
        for (const SelectionWindow::ResultPanel& r : w.Panels) {
            EXPECT_EQ(screenfit::CutCaptions(*r.values), QStringList()) << language;
            EXPECT_EQ(screenfit::TouchingCaptions(*r.values, 3), QStringList()) << language;
        }
    }
    screenfit::InLanguage(*DM1, 1, [&w] { w.Refresh(); });
    w.Poles[1]->click();  // the fixture's fans have 4 poles
    ASSERT_EQ(ShownPanels(w), 0);
    EXPECT_EQ(screenfit::OutOfView(w, {w.StatusBar1, w.Panel6}), QStringList());
    w.Poles[2]->click();
    ASSERT_EQ(ShownPanels(w), 4);
    EXPECT_EQ(screenfit::OutOfView(w, parts()), QStringList());
}

// The vertical catalogue's start window on the built data set, made as the
// program makes it: its six model buttons with the partners' designations,
// the flow-range chart of the models' supply fans (and of models without
// fans), the series' flow limit, and a click on a model that only chooses it while the program has no
// configuration window.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/vertical/StartButtons.h"
#include "catalogue/vertical/config/VerticalModels.h"
#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "programs/OrvexQVUMAcata/Profile.h"
#include "tests/support/ProgramTree.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

using catalogue::TFrm_Menu;

namespace {

class VerticalStart : public ::testing::Test {
protected:
    VerticalStart() : tree(profiles::OrvexQVUMAcata(), true)
    {
        catalogue::CatalogueProgram program;
        program.prepareStartWindow = [](TFrm_Menu& menu) { menu.ShowModelButtons(vertical::StartButtons()); };
        w = catalogue::MakeStartWindow(program, profiles::OrvexQVUMAcata().ProgramColumn());
        w->show();
        w->FinishUnroll();
    }
    QPushButton* Button(const QString& size) const
    {
        auto* b = w->findChild<QPushButton*>("SpeedButton" + size);
        EXPECT_NE(b, nullptr) << size.toStdString();
        return b;
    }
    QLabel* Label(const QString& name) const
    {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l;
    }

    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
};

}  // namespace

TEST(VerticalModels, DesignationsBySizeAndPartner)
{
    ASSERT_EQ(vertical::Models(), (QStringList{"OVQVu05", "OVQVu08", "OVQVu10", "OVQVu12", "OVQVu14", "OVQVu18"}));
    const struct {
        const char* icon;
        QStringList lines;
    } cases[] = {
        {"", {"05", "08", "10", "12", "14", "18"}},
        {"velmora.ico", {"05", "08", "10", "12", "14", "18"}},
        {"brantel.ico", {"950", "1500", "1900", "2550", "2850", "3700"}},
        {"DUSANO.ICO", {"900", "1500", "1900", "2500", "2800", "3700"}},
    };
    for (const auto& c : cases) {
        QStringList lines;
        for (const QString& model : vertical::Models())
            lines << vertical::Designation(model, c.icon);
        EXPECT_EQ(lines, c.lines) << c.icon;
    }
    EXPECT_EQ(vertical::Designation("OVQV05", "BRANTEL.ICO"), "");
    EXPECT_FALSE(vertical::KnownModel("OVQVu16"));
}

TEST_F(VerticalStart, TheButtonsReadTheSeriesAndTheDesignationOfTheInstallation)
{
    EXPECT_EQ(w->windowTitle(), "Orvex QV UMA Catalog (PROGRAMMATION)");
    ASSERT_EQ(w->SpeedButtons.size(), 6u);
    // As delivered the buttons stay hidden: the chart's bars open the models.
    for (QPushButton* b : w->SpeedButtons)
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(Button("05")->text(), "Orvex QV UMA\n05");
    EXPECT_EQ(Button("18")->text(), "Orvex QV UMA\n18");
    DM1->IconName = "Brantel.ico";
    w->Langue();
    EXPECT_EQ(Button("05")->text(), "Orvex QV UMA\n950");
    DM1->IconName = "DUSANO.ICO";
    w->Langue();
    EXPECT_EQ(Button("12")->text(), "Orvex QV UMA\n2500");
}

// The chart's scale ends 5 % beyond the largest supply fan (3700 m³/h, that
// of size 18); each bar spans its model's supply fans of both makes, with
// the red mark at the larger recommended maximum.
TEST_F(VerticalStart, TheChartSpansEachModelsSupplyFans)
{
    const int width = w->PanelModel->width();
    ASSERT_GT(width, 0);
    const double s = width / (1.05 * 3700);
    EXPECT_EQ(w->PanelM0tR->text(), "3700 ");
    EXPECT_EQ(w->PanelM99tR->text(), "1028 ");
    const struct {
        QString size;
        double min, max, lim;
    } cases[] = {
        {"05", 240, 1200, 1000}, {"08", 380, 1900, 1600}, {"10", 430, 2150, 1850},
        {"12", 540, 2700, 2300}, {"14", 690, 3450, 2950}, {"18", 750, 3700, 3150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        const catalogue::ModelFlows f = w->FlowsOf("OVQVu" + c.size);
        EXPECT_FLOAT_EQ(f.gmin, c.min);
        EXPECT_FLOAT_EQ(f.gmax, c.max);
        EXPECT_FLOAT_EQ(f.lim, c.lim);
        EXPECT_FALSE(w->RowOf("OVQVu" + c.size)->isHidden());
        EXPECT_EQ(Label("PanelM" + c.size + "tL")->width(), qRound(c.min * s));
        EXPECT_EQ(Label("PanelM" + c.size + "tR")->width(), qRound((1.05 * 3700 - c.max) * s));
        EXPECT_EQ(Label("PanelM" + c.size + "tC")->text(), c.size);
        auto* marker = w->findChild<QFrame*>("ShapeM" + c.size + "tc");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->x(), qRound((c.lim - c.min) * s));
    }
    EXPECT_EQ(w->State().modelCode, "OVQVu18");  // the last row built
}

// The button hint: the largest flow of the composite impeller, and for size
// 18 that of the aluminium impeller too, on a second line; the bar hint has
// one blank before the unit.
TEST_F(VerticalStart, TheHintsOfTheButtonsAndTheBars)
{
    w->SpeedButton05MouseEnter(Button("18"));
    const QString hint18 = Button("18")->toolTip();
    EXPECT_TRUE(hint18.startsWith(DM1->Txt("txt0759") + ": " + DM1->Txt("txt0844") + "\n" + DM1->Txt("txt0845") + ": "))
        << hint18.toStdString();
    EXPECT_FALSE(hint18.contains('\r'));
    EXPECT_TRUE(hint18.contains(" - " + DM1->Txt("txt0846") + ": ")) << hint18.toStdString();
    w->SpeedButton05MouseEnter(Button("10"));
    EXPECT_FALSE(Button("10")->toolTip().contains(DM1->Txt("txt0846"))) << Button("10")->toolTip().toStdString();
    QLabel* bar = Label("PanelM08tC");
    w->PanelModelOnMouseEnter(bar);
    w->PanelModelOnMouseMove(bar, 3);
    EXPECT_EQ(bar->toolTip(), QString::fromUtf8("380 - 1900 m³/h"));
}

// Without its configuration window a click chooses the model and the start
// window stays as it is.
TEST_F(VerticalStart, AClickChoosesTheModelOfTheLastHover)
{
    EXPECT_FALSE(w->OpenConfiguration);
    w->SpeedButton05MouseMove(Button("10"));
    EXPECT_EQ(w->State().modelCode, "OVQVu10");
    EXPECT_EQ(w->State().fanCode, "ZA");
    w->SpeedButton05Click(Button("14"));
    EXPECT_EQ(w->State().modelCode, "OVQVu14");
    EXPECT_TRUE(w->isVisible());
    QLabel* bar = Label("PanelM08tC");
    w->PanelModelOnMouseEnter(bar);
    w->PanelModelOnMouseMove(bar, 3);
    w->PanelModelOnClick(bar);
    EXPECT_EQ(w->State().modelCode, "OVQVu08");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(VerticalStart, FlowsAboveTheSeriesLimitAreRefusedAndTheMenuRowHasNoTranslationButton)
{
    controls::MessageRecorder messages;
    // Above the limit: the text stands as typed, gives no value and no flow in
    // the other unit, and is refused with the field's range.
    w->Edit1->setText("3661");
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(w->Edit1->text(), "3661");
    EXPECT_EQ(w->Edit1LS->text(), "");
    EXPECT_FALSE(controls::FieldValue(w->Edit1));
    EXPECT_FALSE(w->ConfirmFlowFields());
    EXPECT_EQ(messages.Texts(), QStringList{"Outdoor air inlet - Air flow: please enter a whole number from 1 to 3660."});
    EXPECT_TRUE(w->Menus[1]->isHidden());
    EXPECT_EQ(w->Menus[0]->x(), 0);
}

// The program reads the keys marked in its own column: the chart's legend
// and the model buttons come up in each of the four languages.
TEST_F(VerticalStart, TheWindowSpeaksTheFourLanguages)
{
    const struct {
        int language;
        QString legend;
    } cases[] = {
        {1, "Recommended maximum air flow"},
        {2, QString::fromUtf8("Débit d'air maximal recommandé")},
        {3, "Aanbevolen maximaal luchtdebiet"},
        {4, "Empfohlener maximaler Luftvolumenstrom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", c.language);
        DM1->RereadLanguage();
        w->Langue();
        EXPECT_EQ(w->Label99b->text(), c.legend);
        EXPECT_EQ(Button("08")->text(), "Orvex QV UMA\n08");
        EXPECT_FALSE(w->Menus[0]->text().isEmpty());
    }
}

// A model whose rows have no fans draws no bar, and a series without any
// fan rows draws no chart: the window opens all the same.
TEST(VerticalStartWithoutFans, TheChartLeavesOutWhatHasNoFans)
{
    const struct {
        const char* what;
        const char* remove;
        float overallMax;
    } cases[] = {
        {"one model", "DELETE FROM HR WHERE MODELE = 'OVQVu18'", 3450},
        {"every model", "DELETE FROM HR", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramTree tree(profiles::OrvexQVUMAcata(), true);
        QSqlQuery remove(tree.dm->SeriesDb());
        ASSERT_TRUE(remove.exec(c.remove));
        catalogue::CatalogueProgram program;
        program.prepareStartWindow = [](TFrm_Menu& menu) { menu.ShowModelButtons(vertical::StartButtons()); };
        const auto w = catalogue::MakeStartWindow(program, profiles::OrvexQVUMAcata().ProgramColumn());
        w->show();
        w->FinishUnroll();
        EXPECT_FLOAT_EQ(w->Scale().OverallMax(), c.overallMax);
        EXPECT_EQ(w->Scale().Valid(), c.overallMax > 0);
        const catalogue::ModelFlows f = w->FlowsOf("OVQVu18");
        EXPECT_FLOAT_EQ(f.gmax, 0);
        EXPECT_FLOAT_EQ(f.gmin, 0);
    }
}

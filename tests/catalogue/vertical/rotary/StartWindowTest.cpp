// The vertical rotary catalogue's start window on the built data set, made
// as the program makes it: its caption, the range chart of its seven
// models (three rows hidden) with its read-outs, the series' flow limit,
// the menu row without a translation button, the hidden inlet groups
// whose flows stay those of the series, a click that only chooses the
// model while the program has no configuration window, and a chart without
// any supply-side fan.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/vertical/rotary/StartWindow.h"
#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/platform/SettingsKeys.h"
#include "programs/OrvexWTUMAcata/Profile.h"
#include "tests/support/ProgramTree.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using catalogue::TFrm_Menu;

namespace {

const QString kM3h = QString::fromUtf8("m³/h");

class VerticalRotaryStart : public ::testing::Test {
protected:
    explicit VerticalRotaryStart(const std::function<void(ProgramTree&)>& beforeStart = {})
        : tree(profiles::OrvexWTUMAcata(), true, beforeStart)
    {
        catalogue::CatalogueProgram program;
        program.prepareStartWindow = verticalrotary::PrepareStartWindow;
        w = catalogue::MakeStartWindow(program, profiles::OrvexWTUMAcata().ProgramColumn());
        w->show();
        w->FinishUnroll();
    }
    QLabel* Label(const QString& name) const
    {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l;
    }
    QStringList Axes() const
    {
        return {w->PanelM0tL->text(), w->PanelM0tC->text(), w->PanelM0tR->text(),
                w->PanelM99tL->text(), w->PanelM99tC->text(), w->PanelM99tR->text()};
    }

    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
};

// No supply-side fan at all: the chart has no maximum.
class VerticalRotaryEmptyChart : public VerticalRotaryStart {
protected:
    VerticalRotaryEmptyChart()
        : VerticalRotaryStart([](ProgramTree& t) {
              QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "vrotary-empty");
              db.setDatabaseName(t.programFolder + "Datas/DatasOrvexWTUMAcata.sqlite");
              ASSERT_TRUE(db.open());
              ASSERT_TRUE(QSqlQuery(db).exec("DELETE FROM HR WHERE FLUX = 'PULSION'"));
              db.close();
              db = QSqlDatabase();
              QSqlDatabase::removeDatabase("vrotary-empty");
          })
    {
    }
};

}  // namespace

// The scale ends 5 % beyond the largest supply fan (3700 m³/h, size 16);
// each bar spans its model's supply fans of both makes with the mark at the
// larger recommended maximum; rows 10, 12 and 14 are computed but hidden.
TEST_F(VerticalRotaryStart, TheChartShowsFourModelsOfSevenScaledToTheLargestFan)
{
    EXPECT_EQ(w->windowTitle(), "Orvex WT UMA Catalog (PROGRAMMATION)");
    EXPECT_EQ(Axes(), (QStringList{" 0", kM3h, "3700 ", " 0", "l/s", "1028 "}));
    const double s = 300 / (1.05 * 3700);
    const struct {
        QString size, caption;
        bool shown;
        double min, max, lim;
    } cases[] = {
        {"05", "05", true, 240, 1200, 1000},      {"08", "08", true, 380, 1900, 1600},
        {"10", "10 supp", false, 430, 2150, 1850}, {"12", "12 supp", false, 540, 2700, 2300},
        {"13", "13", true, 630, 3100, 2650},      {"14", "14 supp", false, 690, 3450, 2950},
        {"16", "16", true, 750, 3700, 3150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        const QString model = "OVWTu " + c.size;
        const catalogue::ModelFlows f = w->FlowsOf(model);
        EXPECT_FLOAT_EQ(f.gmin, c.min);
        EXPECT_FLOAT_EQ(f.gmax, c.max);
        EXPECT_FLOAT_EQ(f.lim, c.lim);
        EXPECT_EQ(w->RowOf(model)->isHidden(), !c.shown);
        EXPECT_EQ(Label("PanelM" + c.size + "tC")->text(), c.caption);
        EXPECT_EQ(Label("PanelM" + c.size + "tL")->width(), qRound(c.min * s));
        EXPECT_EQ(Label("PanelM" + c.size + "tR")->width(), qRound((1.05 * 3700 - c.max) * s));
        auto* marker = w->findChild<QFrame*>("ShapeM" + c.size + "tc");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->x(), qRound((c.lim - c.min) * s));
    }
    EXPECT_EQ(w->State().modelCode, "OVWTu 16");  // the last row built
    EXPECT_EQ(w->Label99b->text(), "Recommended maximum air flow");
}

TEST_F(VerticalRotaryStart, HoverReadsOutAndChoosesTheModelAClickOnlyChoosesIt)
{
    QLabel* bar = Label("PanelM13tC");
    w->PanelModelOnMouseEnter(bar);
    w->PanelModelOnMouseMove(bar, 1);
    EXPECT_EQ(w->State().modelCode, "OVWTu 13");
    EXPECT_EQ(w->PanelM0tC->text(), "630 " + kM3h);
    EXPECT_EQ(w->PanelM99tC->text(), "175 l/s");
    EXPECT_EQ(bar->toolTip(), "630 - 3100  " + kM3h);
    w->PanelModelOnMouseMove(w->findChild<QFrame*>("ShapeM13tc"), 0);
    EXPECT_EQ(w->PanelM0tC->text(), "2650 " + kM3h);
    w->PanelModelOnMouseLeave(bar);
    EXPECT_EQ(w->PanelM0tC->text(), kM3h);
    EXPECT_EQ(w->PanelM99tC->text(), "l/s");

    EXPECT_FALSE(w->OpenConfiguration);
    w->PanelModelOnClick(Label("PanelM05tR"));
    EXPECT_EQ(w->State().modelCode, "OVWTu 05");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(VerticalRotaryStart, FlowsAboveTheSeriesLimitAreRefusedAndTheMenuRowHasNoTranslationButton)
{
    controls::MessageRecorder messages;
    // Above the limit: the text stands as typed, gives no value and no flow in
    // the other unit, and is refused with the field's range.
    w->Edit1->setText("3291");
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(w->Edit1->text(), "3291");
    EXPECT_EQ(w->Edit1LS->text(), "");
    EXPECT_FALSE(controls::FieldValue(w->Edit1));
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_TRUE(w->Menus[1]->isHidden());
    EXPECT_TRUE(w->Menu7->isHidden());
    // The chart is the only road: the inlet groups stay hidden.
    EXPECT_TRUE(w->GroupBox1->isHidden());
    EXPECT_TRUE(w->GroupBox2->isHidden());
}

TEST_F(VerticalRotaryStart, TheWindowSpeaksTheFourLanguages)
{
    const QString legends[] = {"Recommended maximum air flow", QString::fromUtf8("Débit d'air maximal recommandé"),
                               "Aanbevolen maximaal luchtdebiet", "Empfohlener maximaler Luftvolumenstrom"};
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", language);
        DM1->RereadLanguage();
        w->Langue();
        EXPECT_EQ(w->Label99b->text(), legends[language - 1]);
        EXPECT_TRUE(w->windowTitle().startsWith("Orvex WT UMA Catalog"));
        EXPECT_FALSE(w->Menus[0]->text().isEmpty());
        EXPECT_TRUE(w->GroupBox1->isHidden());
    }
}

TEST_F(VerticalRotaryEmptyChart, EveryBarIsEmptyAndTheReadOutsStayAtZero)
{
    EXPECT_EQ(Axes(), (QStringList{" 0", kM3h, "0 ", " 0", "l/s", "0 "}));
    EXPECT_EQ(Label("PanelM08tC")->width(), 0);
    EXPECT_EQ(Label("PanelM08tR")->width(), 300);
    w->PanelModelOnMouseMove(Label("PanelM08tC"), 0);
    EXPECT_EQ(w->PanelM0tC->text(), "0 " + kM3h);
    EXPECT_EQ(Label("PanelM16tL")->toolTip(), "");
    w->PanelModelOnMouseMove(Label("PanelM16tL"), 0);
    EXPECT_EQ(Label("PanelM16tL")->toolTip(), "0 - 0  " + kM3h);
}

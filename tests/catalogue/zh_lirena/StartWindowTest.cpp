// The start windows of the Orvex ZH catalogue and its three Lirena
// variants on the built data set, made as each program makes them: the
// chart where the program places it, its rows and read-outs, the model the
// chart leaves chosen, the fan type a hover chooses, the series' flow
// limit, the window's texts in four languages and a chart without fans.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/zh_lirena/StartWindow.h"
#include "catalogue/zh_lirena/config/Rules.h"
#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/support/ProgramTree.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

using catalogue::TFrm_Menu;

namespace {

const QString kM3h = QString::fromUtf8("m³/h");

struct Layout {
    int left, right, bar, marker;
};
struct ProgramCase {
    const char* name;
    const ProgramProfile& (*profile)();
    const zhlirena::Variant& (*variant)();
    QPoint chart;
    int chartHeight;
    QString lastModel;
    QString axisMax;
    QString title;
    // One model's row: its spacers, bar and marker, and its marker's flow.
    QString model;
    Layout layout;
    QString markerTop, markerBottom;
    QString hoverFan;  // the fan code after a hover over a bar
};

const ProgramCase kPrograms[] = {
    {"OrvexZHcata", profiles::OrvexZHcata, profiles::OrvexZHcataVariant, {600, 240}, 410, "OVZH18", "3726 ",
     "Orvex ZH Catalog", "OVZH12", {41, 93, 166, 135}, "2300 " + kM3h, "639 l/s", "ZA"},
    {"LirenaQVUMAcata", profiles::LirenaQVUMAcata, profiles::LirenaQVUMAcataVariant, {606, 330}, 200, "LRQVu13",
     "3100 ", "Lirena QV UMA Catalog", "LRQVu05", {24, 189, 87, 68}, "1000 " + kM3h, "278 l/s", "A"},
    {"LirenaQVDOVIcata", profiles::LirenaQVDOVIcata, profiles::LirenaQVDOVIcataVariant, {574, 265}, 200, "LRQVd20",
     "3700 ", "Lirena QV DOVI Catalog", "LRQVd05", {19, 207, 74, 59}, "1000 " + kM3h, "278 l/s", "A"},
    {"LirenaWTUMAcata", profiles::LirenaWTUMAcata, profiles::LirenaWTUMAcataVariant, {606, 330}, 200, "LRWTu16",
     "3700 ", "Lirena WT UMA Catalog", "LRWTu04", {35, 192, 73, 58}, "1200 " + kM3h, "333 l/s", "A"},
};

std::unique_ptr<TFrm_Menu> MakeStart(const ProgramCase& p)
{
    catalogue::CatalogueProgram program;
    program.prepareStartWindow = zhlirena::PrepareStartWindow(p.variant());
    auto w = catalogue::MakeStartWindow(program, p.profile().ProgramColumn());
    w->show();
    w->FinishUnroll();
    return w;
}

class ZhLirenaStart : public ::testing::TestWithParam<ProgramCase> {
protected:
    ZhLirenaStart() : tree(GetParam().profile()), w(MakeStart(GetParam())) {}
    template <class T = QLabel>
    T* Find(const QString& name) const
    {
        T* found = w->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString Suffix(const QString& model) const { return catalogue::RowSuffix(model); }

    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
};

}  // namespace

TEST_P(ZhLirenaStart, TheChartStandsInPlaceWithItsRowsAndAxes)
{
    const ProgramCase& p = GetParam();
    EXPECT_EQ(w->windowTitle(), p.title + " (PROGRAMMATION)");
    EXPECT_EQ(w->PanelModel->pos(), p.chart);
    EXPECT_EQ(w->PanelModel->height(), p.chartHeight);
    // The unrolled chart stays inside the window, the legend too.
    EXPECT_TRUE(w->rect().contains(QRect(w->PanelModel->mapTo(w.get(), QPoint()), w->PanelModel->size())));
    EXPECT_EQ(w->State().modelCode, p.lastModel);
    for (const QString& model : p.variant().ModelCodes()) {
        SCOPED_TRACE(model.toStdString());
        QWidget* row = w->RowOf(model);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isVisible(), !p.variant().hiddenModels.contains(model));
        EXPECT_TRUE(Find<QFrame>("ShapeM" + Suffix(model) + "tc")->isVisible() || !row->isVisible());
    }
    EXPECT_EQ(w->PanelM0tL->text(), " 0");
    EXPECT_EQ(w->PanelM0tC->text(), kM3h);
    EXPECT_EQ(w->PanelM0tR->text(), p.axisMax);
    EXPECT_EQ(w->PanelM99tC->text(), "l/s");
    EXPECT_TRUE(w->Label99b->isVisible());

    const QString name = "PanelM" + Suffix(p.model);
    const Layout got{Find(name + "tL")->width(), Find(name + "tR")->width(), Find(name + "tC")->width(),
                     Find<QFrame>("ShapeM" + Suffix(p.model) + "tc")->x()};
    EXPECT_EQ(got.left, p.layout.left);
    EXPECT_EQ(got.right, p.layout.right);
    EXPECT_EQ(got.bar, p.layout.bar);
    EXPECT_EQ(got.marker, p.layout.marker);
}

TEST_P(ZhLirenaStart, AHoverChoosesTheModelAndReadsOutItsFlows)
{
    const ProgramCase& p = GetParam();
    const QString name = "PanelM" + Suffix(p.model);
    QLabel* bar = Find(name + "tC");
    w->PanelModelOnMouseMove(bar, 0);
    EXPECT_EQ(w->State().modelCode, p.model);
    EXPECT_EQ(w->State().fanCode, p.hoverFan);
    EXPECT_TRUE(bar->toolTip().endsWith("  " + kM3h)) << bar->toolTip().toStdString();
    w->PanelModelOnMouseMove(Find<QFrame>("ShapeM" + Suffix(p.model) + "tc"), 0);
    EXPECT_EQ(w->PanelM0tC->text(), p.markerTop);
    EXPECT_EQ(w->PanelM99tC->text(), p.markerBottom);
    // A spacer chooses the model and leaves the read-out.
    const QString first = p.variant().ModelCodes().back();
    w->PanelModelOnMouseMove(Find("PanelM" + Suffix(first) + "tL"), 1);
    EXPECT_EQ(w->State().modelCode, first);
    EXPECT_EQ(w->PanelM0tC->text(), p.markerTop);
    // Without a configuration window a click only chooses the model.
    w->PanelModelOnClick(bar);
    EXPECT_EQ(w->State().modelCode, p.model);
    EXPECT_TRUE(w->isVisible());
}

TEST_P(ZhLirenaStart, FlowsAboveTheSeriesLimitAreRefusedAndTheMenuRowHasNoTranslationButton)
{
    controls::MessageRecorder messages;
    // Above the limit: the text stands as typed, gives no value and no flow in
    // the other unit, and is refused with the field's range.
    w->Edit1->setText("3721");
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(w->Edit1->text(), "3721");
    EXPECT_EQ(w->Edit1LS->text(), "");
    EXPECT_FALSE(controls::FieldValue(w->Edit1));
    EXPECT_FALSE(w->ConfirmFlowFields());
    EXPECT_EQ(messages.Texts(), QStringList{"Outdoor air inlet - Air flow: please enter a whole number from 1 to 3720."});
    EXPECT_TRUE(w->Menus[1]->isHidden());
    EXPECT_EQ(w->Menus[0]->x(), 0);
    EXPECT_TRUE(w->Menu7->isHidden());
    for (QPushButton* b : w->SpeedButtons)
        EXPECT_TRUE(b->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Programs, ZhLirenaStart, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// Each program reads the keys marked in its own column: the legend and the
// caption come up in each of the four languages.
TEST(ZhLirenaStartTexts, TheWindowsSpeakTheFourLanguages)
{
    const QString legends[] = {"Recommended maximum air flow", QString::fromUtf8("Débit d'air maximal recommandé"),
                               "Aanbevolen maximaal luchtdebiet", "Empfohlener maximaler Luftvolumenstrom"};
    for (const ProgramCase& p : kPrograms) {
        SCOPED_TRACE(p.name);
        ProgramTree tree(p.profile());
        const std::unique_ptr<TFrm_Menu> w = MakeStart(p);
        for (int language = 1; language <= 4; ++language) {
            SCOPED_TRACE(language);
            ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", language);
            DM1->RereadLanguage();
            w->Langue();
            EXPECT_EQ(w->Label99b->text(), legends[language - 1]);
            EXPECT_TRUE(w->windowTitle().startsWith(p.title)) << w->windowTitle().toStdString();
        }
    }
}

// A data set without supply fans: the chart's maximum is 0, the bars are
// empty and a hover reads out zero, nothing divides by zero.
TEST(ZhLirenaStartTexts, AChartWithoutFansShowsEmptyBars)
{
    const ProgramCase& p = kPrograms[0];
    ProgramTree tree(p.profile(), true, [](ProgramTree& t) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "zhemptychart");
        db.setDatabaseName(t.programFolder + "Datas/DatasOrvexZHcata.sqlite");
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("DELETE FROM HR"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("zhemptychart");
    });
    const std::unique_ptr<TFrm_Menu> w = MakeStart(p);
    EXPECT_EQ(w->PanelM0tR->text(), "0 ");
    EXPECT_EQ(w->PanelM99tR->text(), "0 ");
    QLabel* bar = w->findChild<QLabel*>("PanelM12tC");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width(), 0);
    EXPECT_EQ(w->findChild<QLabel*>("PanelM12tR")->width(), 300);
    w->PanelModelOnMouseMove(bar, 0);
    EXPECT_EQ(w->PanelM0tC->text(), "0 " + kM3h);
    EXPECT_EQ(bar->toolTip(), "0 - 0  " + kM3h);
    EXPECT_EQ(w->State().modelCode, "OVZH12");
}

// The picked options of the program's column get their labels and are
// packed into the offer's lists; the partner's labels carry no code.
TEST(ZhLirenaOptions, PickedOptionsArePackedWithTheirLabels)
{
    ProgramTree tree(profiles::LirenaQVDOVIcata());
    for (const QString& icon : {QString("velmora.ico"), QString("Dusano.ico")}) {
        SCOPED_TRACE(icon.toStdString());
        DM1->IconName = icon;
        for (QVector<MyAccessories>* list : {&DM1->Accessoires1, &DM1->Accessoires2, &DM1->Accessoires3, &DM1->Accessoires4})
            *list = QVector<MyAccessories>(2);
        DM1->Accessoires1[0] = {36, "372196", "2", false, "100", "0", "", "", "0"};
        DM1->Accessoires1[1] = {35, "370005", "", false, "450", "0", "", "", "0"};
        zhlirena::CalculAccessoires(*DM1, "LRQVd10");
        const QString code = icon == "velmora.ico" ? "WT-CO2 " : "";
        EXPECT_EQ(DM1->Accessoires1[0].libelle, code + "CO2 room sensor, 0-10 V");
        EXPECT_EQ(DM1->Accessoires2[0].libelle, code + "CO2 room sensor, 0-10 V");
        EXPECT_EQ(DM1->Accessoires2[0].total, "200,00");
        EXPECT_EQ(DM1->Accessoires3[0].id, "372196");
        EXPECT_TRUE(DM1->Accessoires2[1].id.isEmpty());  // not picked
    }
}

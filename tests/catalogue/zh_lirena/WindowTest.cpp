// The configuration windows of the Orvex ZH catalogue and its three Lirena
// variants on the built data set: the groups each program shows, the unit
// drawing and its zone layers, the exclusivity of post-heating and external
// coil through the controls with the coil box in front, the QV DOVI fans,
// the dimension drawing and the window on a low screen in four languages.
#include "catalogue/zh_lirena/MainWindow.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/StringGrid.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowFit.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include <QDir>
#include <QLabel>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

struct ProgramCase {
    const char* name;
    const ProgramProfile& (*profile)();
    const zhlirena::Variant& (*variant)();
    QString seriesKey;
    QString model;
    // The groups in view.
    bool mounting, fan, externalCoil;
};

const ProgramCase kPrograms[] = {
    {"OrvexZHcata", profiles::OrvexZHcata, profiles::OrvexZHcataVariant, "Orvex ZH Serie", "OVZH10", true, true, true},
    {"LirenaQVUMAcata", profiles::LirenaQVUMAcata, profiles::LirenaQVUMAcataVariant, "Lirena QV UMA Serie", "LRQVu09",
     false, false, false},
    {"LirenaQVDOVIcata", profiles::LirenaQVDOVIcata, profiles::LirenaQVDOVIcataVariant, "Lirena QV DOVI Serie",
     "LRQVd20", true, false, false},
    {"LirenaWTUMAcata", profiles::LirenaWTUMAcata, profiles::LirenaWTUMAcataVariant, "Lirena WT UMA Serie", "LRWTu04",
     false, false, false},
};

class ZhLirenaWindow : public ::testing::TestWithParam<ProgramCase> {
protected:
    ZhLirenaWindow()
        : tree(GetParam().profile(), true,
               WithCustomize(GetParam().seriesKey, {{"wwRadioGroupClimate.Visible", "1"}})),
          state(*tree.dm)
    {
        state.supplyFlow = 800;
        state.extractFlow = 800;
    }
    void Open(const QString& model, const std::function<void(zhlirena::TFrm_Main&)>& user)
    {
        state.modelCode = model;
        zhlirena::TFrm_Main w(*tree.dm, state, GetParam().variant());
        RunConfigWindow(w, user);
    }

    ProgramTree tree;
    catalogue::CatalogueState state;
};

bool Shown(const QWidget* w) { return w->isVisibleTo(w->window()) && w->x() < w->window()->width(); }

}  // namespace

// The groups of the program in view, its drawing with the layer of the
// zone under the pointer, a priced grid and the dimension drawing.
TEST_P(ZhLirenaWindow, OpensWithItsGroupsDrawingAndPrices)
{
    const ProgramCase& p = GetParam();
    Open(p.model, [&](zhlirena::TFrm_Main& w) {
        EXPECT_EQ(Shown(w.wwRadioGroupHV), p.mounting);
        EXPECT_EQ(Shown(w.wwRadioGroupFAN), p.fan);
        EXPECT_EQ(Shown(w.wwRadioGroup9), p.externalCoil);
        EXPECT_EQ(Shown(w.PanelPompe), p.externalCoil);
        // The WT UMA keeps its climate beyond the window, as the machine or
        // the memory set it.
        EXPECT_EQ(Shown(w.wwRadioGroupClimate), std::string(p.name) != "LirenaWTUMAcata");
        EXPECT_TRUE(Shown(w.BitBtnWithColor5));
        EXPECT_FALSE(Shown(w.wwRadioGroupVEX));
        EXPECT_FALSE(Shown(w.OpeningGroups[0]));
        EXPECT_FALSE(Shown(w.wwRadioGroupDUCT));
        EXPECT_EQ(w.wwRadioGroup8->ItemCount() - (p.variant().postHeating.size() < 4 ? 4 - p.variant().postHeating.size() : 0),
                  static_cast<int>(p.variant().postHeating.size()));
        // The drawing of the unit number with its zone-0 layer; a zone
        // loads its layer.
        EXPECT_EQ(state.unitDrawing, zhlirena::UnitArticle(p.variant(), p.model, w.Model().choices));
        EXPECT_FALSE(w.Images[2]->pixmap().isNull());
        EXPECT_EQ(w.Images[2]->size(), QSize(394, 300));
        const QString rest = w.Label2->text();
        // Each series draws its own unit: the Lirena models never an Orvex ZH.
        const std::string name = p.name;
        const char* own = name == "LirenaWTUMAcata"    ? "LWT394"
                          : name == "LirenaQVUMAcata"  ? "LQU394"
                          : name == "LirenaQVDOVIcata" ? "LQD394"
                                                       : "ZH";
        EXPECT_TRUE(rest.startsWith(own)) << rest.toStdString();
        w.Image3MouseMove(150, 220);  // the exchanger on a left-hand unit
        EXPECT_EQ(state.hoverZones[2], 4);
        EXPECT_TRUE(w.Label2->text().endsWith("_Z4.wmf")) << w.Label2->text().toStdString();
        EXPECT_FALSE(w.Images[2]->toolTip().isEmpty());
        w.Panel1MouseMove();
        EXPECT_EQ(w.Label2->text(), rest);
        // A priced grid with its total and a dimension drawing for it.
        EXPECT_FALSE(w.Model().unitGrid.FirstCode().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(QDir(tree.dm->DrawingsFolder())
                                          .filePath(QString::number(w.Model().unitGrid.FirstCode().toInt()) + ".svg")));
    });
}

// Through the controls: a heating post-heater withdraws the heating
// external coils, an external coil brings the coil box to the front and
// takes the post-heater away; closing the box re-enables it for a
// reversible coil; by-pass modulation reopens the box of a heating coil.
class OrvexZhWindow : public ZhLirenaWindow {};

TEST_P(OrvexZhWindow, ExclusivityThroughTheControls)
{
    Open("OVZH16", [&](zhlirena::TFrm_Main& w) {
        w.wwRadioGroup8->SetItemIndex(1);
        EXPECT_FALSE(w.wwRadioGroup9->ItemEnabled(1));
        EXPECT_FALSE(w.wwRadioGroup9->ItemEnabled(3));
        w.wwRadioGroup8->SetItemIndex(0);
        EXPECT_TRUE(w.wwRadioGroup9->ItemEnabled(1));
        w.wwRadioGroup9->SetItemIndex(1);
        EXPECT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
        EXPECT_FALSE(w.Panel1->isVisibleTo(&w));
        EXPECT_FALSE(w.wwRadioGroup8->ItemEnabled(1));
        EXPECT_EQ(w.wwRadioGroupBAC->ItemIndex(), 1);  // OVZH16 has no 2-row coil
        EXPECT_FALSE(w.wwRadioGroupBAC->ItemEnabled(0));
        EXPECT_FALSE(w.wwCheckBoxBAPompe->isEnabled());
        EXPECT_EQ(w.Model().coilBoxGrid.lines.isEmpty(), false);
        w.BitBtnBAClick();
        EXPECT_TRUE(w.Panel1->isVisibleTo(&w));
        // A press on the chosen external coil opens its box again.
        {
            QRadioButton* chosen = w.wwRadioGroup9->Button(1);
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), chosen->mapToGlobal(QPointF(4, 4)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(chosen, &press);
            EXPECT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
            w.BitBtnBAClick();
        }
        // By-pass modulation with the heating coil chosen opens the box again.
        w.wwRadioGroup1->SetItemIndex(3);
        EXPECT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
        w.BitBtnBAClick();
        w.wwRadioGroup9->SetItemIndex(3);
        EXPECT_EQ(w.wwRadioGroupBAC->ItemIndex(), 5);
        EXPECT_TRUE(w.wwCheckBoxBAPompe->Checked());
        w.BitBtnBAClick();
        EXPECT_TRUE(w.wwRadioGroup8->ItemEnabled(1));
        w.wwRadioGroup9->SetItemIndex(0);
        EXPECT_TRUE(w.Model().coilBoxGrid.lines.isEmpty());
        // The climate resets post-heater and external coil.
        w.wwRadioGroup8->SetItemIndex(3);
        w.wwRadioGroupClimate->SetItemIndex(1);
        EXPECT_EQ(w.wwRadioGroup8->ItemIndex(), 0);
        EXPECT_EQ(w.wwRadioGroupKitCA->ItemIndex(), 0);
        EXPECT_FALSE(w.wwRadioGroupKitCA->ItemEnabled(1));
    });
}

// The window on a 1366 x 768 screen whose taskbar takes 40 pixels, in
// the four languages: the groups, the drawing, the prices with their total
// and the commands in sight, no caption cut; so is the coil-box page the
// external coil group brings to the front.
TEST_P(ZhLirenaWindow, FitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    Open(GetParam().model, [&](zhlirena::TFrm_Main& w) {
        std::function<void()> openCoilBox;
        if (GetParam().externalCoil)
            openCoilBox = [&] { w.wwRadioGroup9->SetItemIndex(3); };
        screenfit::ExpectConfigWindowFits(*tree.dm, w, [&] { w.Langue(); }, openCoilBox);
    });
}

// The Orvex ZH unit has no opening groups under the drawing: the drawing
// takes their place down to the price detail, with no empty band between
// them, and holds its body (in the size its zones are given in), the
// body's length and height and the four corner captions. (The Lirena
// windows place their drawing and captions as their programs have them.)
TEST_P(OrvexZhWindow, TheDrawingReachesDownToThePrices)
{
    Open(GetParam().model, [&](zhlirena::TFrm_Main& w) {
        const auto inWindow = [&w](const QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
        const QRect drawing = inWindow(w.PanelDessin);
        const QRect prices = inWindow(w.StringGridDetail);
        EXPECT_GE(prices.top() - drawing.bottom(), 1);
        EXPECT_LE(prices.top() - drawing.bottom(), 10);
        EXPECT_GE(drawing.top() - inWindow(w.wwRadioGroup1).bottom(), 1);
        EXPECT_EQ(w.Images[2]->size(), QSize(394, 300));
        QList<const QWidget*> inside{w.Images[2], w.LabelGroupW, w.LabelGroupH};
        inside.append(QList<const QWidget*>(w.CornerLabels.begin(), w.CornerLabels.end()));
        for (const QWidget* c : inside) {
            SCOPED_TRACE(c->objectName().toStdString());
            EXPECT_TRUE(drawing.contains(inWindow(c)));
        }
        // The body centred in the drawing, its length under it.
        const QRect body = inWindow(w.Images[2]);
        EXPECT_NEAR(body.center().x(), drawing.center().x(), 2);
        EXPECT_NEAR(body.top() - drawing.top(), drawing.bottom() - inWindow(w.LabelGroupW).bottom(), 4);
        EXPECT_GE(inWindow(w.LabelGroupW).top(), body.bottom());
    });
}

// The coil box in front of a low screen in the four languages: the
// applications and the connections read whole; and the antifreeze items
// name the two modulations, not the plate's pre-heating coils.
TEST_P(OrvexZhWindow, TheCoilBoxAndTheAntifreezeReadWholeInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    Open("OVZH10", [&](zhlirena::TFrm_Main& w) {
        w.wwRadioGroup9->SetItemIndex(3);
        ASSERT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
        const QStringList modulations[] = {{"Supply air flow modulation", "Modulating by-pass"},
                                           {"Modulation du débit d'air", "By-pass modulant"},
                                           {"Modulatie van het luchtdebiet", "Modulerende by-pass"},
                                           {"Luftmengenmodulation", "Modulierender Bypass"}};
        for (int language = 1; language <= 4; ++language) {
            SCOPED_TRACE(language);
            screenfit::InLanguage(*tree.dm, language, [&] { w.Langue(); });
            EXPECT_EQ(screenfit::CutCaptions(*w.PanelHRbBA), QStringList());
            EXPECT_EQ((QStringList{w.wwRadioGroup1->ItemCaption(2), w.wwRadioGroup1->ItemCaption(3)}),
                      modulations[language - 1]);
        }
        w.BitBtnBAClick();
    });
}

INSTANTIATE_TEST_SUITE_P(Programs, ZhLirenaWindow, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Programs, OrvexZhWindow, ::testing::Values(kPrograms[0]),
                         [](const auto& info) { return std::string(info.param.name); });

// The QV DOVI unit when no main fan reaches the flows: a left-hand unit
// takes the other fans, a right-hand one no fan, with a notice.
class QvDoviWindow : public ZhLirenaWindow {
protected:
    QvDoviWindow()
        : previous(controls::SetMessageInterceptor([this](const controls::ShownMessage& m) {
              told << m.text;
              return controls::mrOk;
          }))
    {
    }
    ~QvDoviWindow() override { controls::SetMessageInterceptor(previous); }

    // Flows of 3300 m³/h, which the fans `codes` of LRQVd20 are lowered to
    // miss (the data set's main fans reach further than its other fans).
    void FlowsMissedBy(const QString& codes)
    {
        QSqlQuery fan(tree.dm->SharedDb());
        ASSERT_TRUE(fan.exec("UPDATE Fan_ecm SET GRAPHMAX = '3000' WHERE CODEID IN (" + codes + ")"));
        state.supplyFlow = state.extractFlow = 3300;
    }

    QStringList told;
    controls::MessageInterceptor previous;
};

TEST_P(QvDoviWindow, NoMainFanLeavesTheRightHandUnitWithoutFans)
{
    // The main fan stops short of the flows, the other fan reaches them.
    FlowsMissedBy("'QV16-ZA'");
    Open("LRQVd20", [&](zhlirena::TFrm_Main& w) {
        ASSERT_FALSE(w.wwRadioGroupFAN->ItemEnabled(0));
        EXPECT_EQ(w.wwRadioGroupRL->ItemIndex(), 1);
        EXPECT_EQ(w.wwRadioGroupFAN->ItemIndex(), 1);
        EXPECT_EQ(state.fanCode, "B");
        EXPECT_EQ(state.unitDrawing % 1000, 400 + 51);
        EXPECT_TRUE(told.isEmpty());
        w.wwRadioGroupRL->SetItemIndex(0);
        EXPECT_EQ(w.wwRadioGroupFAN->ItemIndex(), -1);
        EXPECT_FALSE(w.wwRadioGroupFAN->ItemEnabled(1));
        EXPECT_EQ(told, QStringList{tree.dm->Txt("txt2300")});
        EXPECT_EQ(state.unitDrawing, 8001);
    });
}

// A flow no fan of the unit reaches in either hand: no fan, and a notice
// that does not send the user to the other orientation, at the opening
// and after each orientation click.
TEST_P(QvDoviWindow, AFlowNoFanReachesTellsToLowerTheFlows)
{
    FlowsMissedBy("'QV16-ZA', 'QV16-VMG'");
    Open("LRQVd20", [&](zhlirena::TFrm_Main& w) {
        EXPECT_EQ(w.wwRadioGroupFAN->ItemIndex(), -1);
        EXPECT_EQ(told, QStringList{tree.dm->Txt("txt2330")});
        told.clear();
        w.wwRadioGroupRL->SetItemIndex(0);
        EXPECT_EQ(w.wwRadioGroupFAN->ItemIndex(), -1);
        EXPECT_EQ(told, QStringList{tree.dm->Txt("txt2330")});
    });
}

INSTANTIATE_TEST_SUITE_P(Programs, QvDoviWindow, ::testing::Values(kPrograms[2]),
                         [](const auto& info) { return std::string(info.param.name); });

// Damaged machine presets: an antifreeze and a climate that are no items
// give item 0 and the window opens; a climate switch that is no boolean
// keeps the climate hidden. The dimension drawing of an article whose file
// is missing is told, and no viewer opens.
TEST(ZhLirenaWindowPresets, DamagedPresetsAndAMissingDrawing)
{
    ProgramTree tree(profiles::OrvexZHcata(), true,
                     WithCustomize("Orvex ZH Serie", {{"wwRadioGroup1.ItemIndex", "two"},
                                                      {"wwRadioGroupClimate.ItemIndex", "9"},
                                                      {"wwRadioGroupClimate.Visible", "maybe"}}));
    catalogue::CatalogueState state(*tree.dm);
    state.modelCode = "OVZH06";
    state.supplyFlow = state.extractFlow = 600;
    QStringList told;
    const controls::MessageInterceptor previous =
        controls::SetMessageInterceptor([&told](const controls::ShownMessage& m) {
            told << m.text;
            return controls::mrOk;
        });
    int viewers = 0;
    zhlirena::TFrm_Main w(*tree.dm, state, profiles::OrvexZHcataVariant());
    RunConfigWindow<zhlirena::TFrm_Main>(w, [&](zhlirena::TFrm_Main& main) {
        EXPECT_EQ(main.wwRadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(main.Model().choices.climate, 0);
        EXPECT_FALSE(main.wwRadioGroupClimate->isVisibleTo(&main));
        const QString code = QString::number(main.Model().unitGrid.FirstCode().toInt());
        ASSERT_TRUE(QFile::remove(QDir(tree.dm->DrawingsFolder()).filePath(code + ".svg")));
        controls::ScopedModalHandler viewer([&](controls::Form&) {
            ++viewers;
            return controls::mrCancel;
        });
        main.BitBtnWithColor5Click();
        EXPECT_EQ(told, QStringList{tree.dm->Txt("txt1350") + " " + code});
    });
    EXPECT_EQ(viewers, 0);
    controls::SetMessageInterceptor(previous);
}

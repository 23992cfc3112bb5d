// The frame of the Lirena configuration windows on the built data set: the
// groups, the drawing and the four air-connection captions where each
// program has them, the fan-control items and the menu row's order.
#include "catalogue/zh_lirena/MainWindow.h"
#include "framework/controls/Controls.h"
#include "framework/controls/RadioGroup.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/support/ProgramTree.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

void Open(const ProgramProfile& profile, const zhlirena::Variant& variant, const QString& model,
          const std::function<void(zhlirena::TFrm_Main&, TDM1&)>& user)
{
    ProgramTree tree(profile, true, WithCustomize(profile.seriesKey, {{"wwRadioGroupClimate.Visible", "1"}}));
    catalogue::CatalogueState state(*tree.dm);
    state.supplyFlow = state.extractFlow = 800;
    state.modelCode = model;
    zhlirena::TFrm_Main w(*tree.dm, state, variant);
    RunConfigWindow<zhlirena::TFrm_Main>(w, [&](zhlirena::TFrm_Main& main) { user(main, *tree.dm); });
}

// Where a control stands in the window.
QRect InWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

bool Seen(const QWidget* w) { return w->isVisibleTo(w->window()) && InWindow(w).right() < w->window()->width(); }

}  // namespace

// The QV UMA and WT UMA: every air connection is on top of the unit, and
// so are its four captions, above the drawing, each 200 wide and centred
// on its place; the orientation and antifreeze left of the drawing, the
// post-heating right of it.
TEST(LirenaLayout, TheUmaCaptionsStandAboveTheDrawing)
{
    const struct {
        const ProgramProfile& (*profile)();
        const zhlirena::Variant& (*variant)();
        const char* model;
        bool climate;
    } cases[] = {{profiles::LirenaQVUMAcata, profiles::LirenaQVUMAcataVariant, "LRQVu09", true},
                 {profiles::LirenaWTUMAcata, profiles::LirenaWTUMAcataVariant, "LRWTu04", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.model);
        Open(k.profile(), k.variant(), k.model, [&](zhlirena::TFrm_Main& w, TDM1&) {
            const QRect drawing = InWindow(w.PanelDessin);
            EXPECT_EQ(drawing, QRect(240, 145, 539, 330));
            // Upper left, upper right, lower left, lower right.
            const QPoint places[4] = {{446, 130}, {375, 105}, {525, 105}, {299, 130}};
            for (int i = 0; i < 4; ++i) {
                const QLabel* caption = w.CornerLabels[i];
                ASSERT_TRUE(Seen(caption)) << i;
                EXPECT_EQ(InWindow(caption).topLeft(), places[i]) << i;
                EXPECT_EQ(caption->width(), 200);
                EXPECT_TRUE(caption->alignment() & Qt::AlignHCenter);
                EXPECT_LE(InWindow(caption).bottom(), drawing.top()) << i;
                EXPECT_FALSE(caption->text().trimmed().isEmpty()) << i;
            }
            EXPECT_EQ(InWindow(w.wwRadioGroupRL).topLeft(), QPoint(10, 35));
            EXPECT_EQ(InWindow(w.wwRadioGroup1).topLeft(), QPoint(10, 140));
            EXPECT_EQ(InWindow(w.wwRadioGroup8).topLeft(), QPoint(800, 140));
            EXPECT_FALSE(Seen(w.wwRadioGroupHV));
            EXPECT_FALSE(Seen(w.wwRadioGroup9));
            EXPECT_FALSE(Seen(w.wwRadioGroupFAN));
            EXPECT_EQ(Seen(w.wwRadioGroupClimate), k.climate);
            // Every item of the post-heating group fits in it.
            for (int i = 0; i < w.wwRadioGroup8->ItemCount(); ++i) {
                if (w.wwRadioGroup8->Button(i)->isVisibleTo(&w)) {
                    EXPECT_TRUE(InWindow(w.wwRadioGroup8).contains(InWindow(w.wwRadioGroup8->Button(i)))) << i;
                }
            }
        });
    }
}

// The QV DOVI: its groups in a row over the drawing, the captions beside it.
TEST(LirenaLayout, TheQvDoviGroupsStandInARowOverTheDrawing)
{
    Open(profiles::LirenaQVDOVIcata(), profiles::LirenaQVDOVIcataVariant(), "LRQVd20",
         [&](zhlirena::TFrm_Main& w, TDM1&) {
             EXPECT_EQ(InWindow(w.PanelDessin), QRect(240, 175, 539, 330));
             EXPECT_EQ(InWindow(w.wwRadioGroupHV).topLeft(), QPoint(20, 35));
             EXPECT_EQ(InWindow(w.wwRadioGroupRL).topLeft(), QPoint(204, 35));
             EXPECT_EQ(InWindow(w.wwRadioGroup1).topLeft(), QPoint(390, 35));
             EXPECT_EQ(InWindow(w.wwRadioGroup8).topLeft(), QPoint(618, 35));
             const QPoint places[4] = {{20, 275}, {800, 275}, {20, 410}, {800, 410}};
             for (int i = 0; i < 4; ++i)
                 EXPECT_EQ(InWindow(w.CornerLabels[i]).topLeft(), places[i]) << i;
         });
}

// The menu row: New, Company, Currency, Units, Mark-up, About; the fan
// control: item 0 the constant air flow kit, item 1 the constant torque.
TEST(LirenaLayout, TheMenuRowOrderAndTheFanControlItems)
{
    Open(profiles::OrvexZHcata(), profiles::OrvexZHcataVariant(), "OVZH10", [&](zhlirena::TFrm_Main& w, TDM1& dm) {
        QStringList captions;
        for (const char* key : {"txt0468", "txt0004", "txt0006", "txt0719", "txt0789", "txt0005"})
            captions << dm.Txt(key).remove('&');
        std::vector<QPushButton*> menus(w.Menus.begin(), w.Menus.end());
        std::sort(menus.begin(), menus.end(), [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
        QStringList shown;
        for (const QPushButton* menu : menus)
            shown << menu->text();
        EXPECT_EQ(shown, captions);
        EXPECT_EQ(w.wwRadioGroupKitCA->ItemCaption(0), dm.Txt("txt0711"));
        EXPECT_EQ(w.wwRadioGroupKitCA->ItemCaption(1), dm.Txt("txt0710"));
    });
}

// The coil box page: each side's items read whole in their group, and both
// connection pictures stand inside the box's drawing, as high as its sides.
TEST(LirenaLayout, TheCoilBoxSidesStayInsideTheirGroupsAndTheDrawing)
{
    Open(profiles::OrvexZHcata(), profiles::OrvexZHcataVariant(), "OVZH10", [&](zhlirena::TFrm_Main& w, TDM1&) {
        const auto sidesInside = [&w] {
            const QRect drawing = InWindow(w.CoilBoxPage.drawing);
            for (const QLabel* side : {w.CoilBoxPage.left, w.CoilBoxPage.right}) {
                SCOPED_TRACE(side->objectName().toStdString());
                ASSERT_FALSE(side->pixmap().isNull());
                EXPECT_TRUE(drawing.contains(InWindow(side)));
                EXPECT_EQ(side->height(), w.CoilBoxPage.leftPanel->height());
            }
        };
        // As the box opens, and after a side was chosen.
        w.wwRadioGroup9->SetItemIndex(1);
        ASSERT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
        sidesInside();
        w.wwRadioGroupBAL->SetItemIndex(3);
        w.wwRadioGroupBAR->SetItemIndex(3);
        sidesInside();
        // Every side item whole in its group, its indicator included.
        QCoreApplication::processEvents();
        for (const controls::RadioGroup* g : {w.wwRadioGroupBAL, w.wwRadioGroupBAR})
            for (int i = 0; i < g->ItemCount(); ++i)
                if (const QWidget* b = g->Button(i); b->isVisibleTo(&w)) {
                    EXPECT_TRUE(InWindow(g).contains(InWindow(b))) << g->objectName().toStdString() << i;
                    EXPECT_GE(b->height(), b->sizeHint().height()) << g->objectName().toStdString() << i;
                }
        w.BitBtnBA->click();
    });
}

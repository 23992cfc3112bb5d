// The plate catalogue's configuration window on the built data set: the
// first opening from the machine switches (also when they are missing or
// damaged), every choice recomputing the drawing, the price grid with the
// descriptions of its lines and the quality-control code, climate against
// fan control, the pre-heater against the post-heater, the coil box, the
// fans the inlet flows allow and the three layers of the side view.
#include "catalogue/kit/SideView.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/plate/config/PlateTexts.h"
#include "framework/controls/Controls.h"
#include "framework/controls/StringGrid.h"
#include "tests/support/ScreenFit.h"

#include "framework/controls/LookupCombo.h"
#include <QPushButton>
#include "framework/dialogs/OptionPicker.h"
#include "framework/numbers/Numbers.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowFit.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/catalogue/kit/SideViewCapture.h"
#include "tests/support/ProgramTree.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using plate::TFrm_Main;

namespace {

class PlateWindow : public ::testing::Test {
protected:
    // `customize` writes the machine values of the series' "Customize" key.
    explicit PlateWindow(const std::map<QString, QString>& customize = {})
        : tree(profiles::OrvexQVNcata(), true, WithCustomize("Orvex QVN Serie", customize)), state(*tree.dm)
    {
        state.supplyFlow = 500;
        state.extractFlow = 500;
    }

    void Open(const QString& model, const std::function<void(TFrm_Main&)>& user)
    {
        state.modelCode = model;
        TFrm_Main w(*tree.dm, state);
        RunConfigWindow(w, user);
    }

    static QStringList Column(const controls::StringGrid* grid, int column)
    {
        QStringList cells;
        for (int row = 0; row < grid->RowCount() - 1; ++row)
            if (!grid->Cells(column, row).isEmpty())
                cells << grid->Cells(column, row);
        return cells;
    }

    ProgramTree tree;
    catalogue::CatalogueState state;
};

}  // namespace

TEST_F(PlateWindow, EveryChoiceRecomputesTheDrawingThePricesAndTheCode)
{
    Open("OVQV12", [&](TFrm_Main& w) {
        // The first opening: no antifreeze, standard ducts, servo-motor SMO1,
        // the large group's ports on item 0, make ZA.
        EXPECT_EQ(w.wwRadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(w.wwRadioGroupDUCT->ItemIndex(), 0);
        EXPECT_EQ(w.wwRadioGroupSMO->ItemIndex(), 1);
        EXPECT_FALSE(w.wwRadioGroupROTOR->isVisibleTo(&w));
        EXPECT_TRUE(w.wwRadioGroupClimate->isVisibleTo(&w));
        EXPECT_EQ(state.unitDrawing, 4006);
        EXPECT_EQ(state.openingDrawings[plate::PAV], 4170);
        EXPECT_EQ(state.fanCode, "ZA");
        EXPECT_FALSE(w.Images[2]->pixmap().isNull());
        const controls::StringGrid* grid = w.StringGridDetail;
        EXPECT_EQ(grid->Cells(0, 0), "404006");
        EXPECT_EQ(state.qcCode.size(), 23);
        EXPECT_TRUE(state.qcCode.startsWith("404006"));

        // Left, pre-filter, hot water: 4000 + 12 + 6 + 5.
        w.wwRadioGroupRL->SetItemIndex(1);
        w.wwCheckBoxPrefiltre->SetChecked(true);
        w.wwRadioGroup8->SetItemIndex(1);
        EXPECT_EQ(state.unitDrawing, 4023);
        EXPECT_EQ(grid->Cells(0, 0), "404023");
        EXPECT_EQ(state.qcCode.mid(6, 2), "42");
        EXPECT_EQ(state.qcCode.mid(18, 1), "3");
        // The hot-water coil line names the post-heater; a port line its
        // accessory and air.
        w.OpeningGroups[plate::AAF]->SetItemIndex(1);
        const QStringList labels = Column(grid, 1);
        // The other fan make (VMG below size 18) is taken without a word.
        {
            controls::MessageRecorder messages;
            w.wwRadioGroupFAN->SetItemIndex(1);
            EXPECT_EQ(state.fanCode, "VMG");
            EXPECT_EQ(state.unitDrawing, 4017);
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
            w.wwRadioGroupFAN->SetItemIndex(0);
        }
        EXPECT_TRUE(labels.contains("IBA " + tree.dm->Txt("txt0619"))) << labels.join('|').toStdString();
        const QString air = " (" + tree.dm->Txt(plate::PortCaptionKey(plate::AAF, 1)) + ")";
        EXPECT_TRUE(labels.contains("Flexible connection MS (AAF) " + tree.dm->Txt("txt0650") + air))
            << labels.join("|").toStdString();
        // The total is the sum of the lines.
        const int total = grid->RowCount() - 1;
        double sum = 0;
        for (const QString& price : Column(grid, 2))
            sum += num::StrToFloat(price);
        EXPECT_EQ(grid->Cells(1, total), "Total");
        EXPECT_NEAR(num::StrToFloat(grid->Cells(2, total)), sum, 0.01);

        // The fire by-pass of a left unit and the outdoor roof add their articles.
        w.wwCheckBoxFireBP->SetChecked(true);
        EXPECT_TRUE(Column(grid, 0).contains("F04401"));
        EXPECT_EQ(state.qcCode.mid(16, 1), "2");
        EXPECT_TRUE(w.LabelGroupW->text().endsWith(" mm"));
    });
}

TEST_F(PlateWindow, ColdClimateAndConstantFlowExcludeEachOther)
{
    Open("OVQV08", [&](TFrm_Main& w) {
        w.wwRadioGroupKitCA->SetItemIndex(1);
        EXPECT_FALSE(w.wwRadioGroupClimate->ItemEnabled(1));
        w.wwRadioGroupKitCA->SetItemIndex(0);
        EXPECT_TRUE(w.wwRadioGroupClimate->ItemEnabled(1));

        // The cold climate takes the post-heater and the coil box away and
        // adds its kit; position 8 of the code reads constant torque, cold,
        // no post-heater.
        w.wwRadioGroup8->SetItemIndex(2);
        w.wwRadioGroupClimate->SetItemIndex(1);
        EXPECT_EQ(w.wwRadioGroup8->ItemIndex(), 0);
        EXPECT_FALSE(w.wwCheckBox1->Checked());
        EXPECT_FALSE(w.wwRadioGroupKitCA->ItemEnabled(1));
        EXPECT_TRUE(Column(w.StringGridDetail, 0).contains("100005"));
        EXPECT_EQ(state.qcCode.mid(7, 1), "6");
    });
}

TEST_F(PlateWindow, ThePreHeaterDecidesThePostHeaterAndThePreFilterOfTheLargestModels)
{
    Open("OVQV08", [&](TFrm_Main& w) {
        EXPECT_FALSE(w.wwRadioGroup1->ItemEnabled(2));  // the 230 V pre-heater is not offered
        w.wwRadioGroup8->SetItemIndex(3);
        w.wwRadioGroup1->SetItemIndex(1);
        EXPECT_EQ(w.wwRadioGroup8->ItemIndex(), 2);
        EXPECT_FALSE(w.wwRadioGroup8->ItemEnabled(3));
        EXPECT_EQ(state.unitDrawing, 2000 + 6 + 102);
    });
    Open("OVQV18", [&](TFrm_Main& w) {
        w.wwRadioGroup1->SetItemIndex(0);
        w.wwCheckBoxPrefiltre->SetChecked(true);
        w.wwRadioGroup1->SetItemIndex(1);
        EXPECT_FALSE(w.wwCheckBoxPrefiltre->Checked());
        EXPECT_FALSE(w.wwCheckBoxPrefiltre->isEnabled());
        EXPECT_FALSE(w.wwRadioGroup8->ItemEnabled(3));  // no 230 V post-heater from size 18 on
    });
}

TEST_F(PlateWindow, TheCoilBoxPriceAndItsReturnRuleOnThePostHeating)
{
    Open("OVQV10", [&](TFrm_Main& w) {
        w.wwCheckBox1->SetChecked(true);
        EXPECT_TRUE(w.PanelHRbBA->isVisibleTo(&w));
        EXPECT_EQ(w.wwRadioGroupBAL->ItemIndex(), 4);  // "ER" on the small group
        w.wwRadioGroupBAC->SetItemIndex(3);
        EXPECT_EQ(w.wwRadioGroupBAV3V->ItemIndex(), 2);
        EXPECT_FALSE(w.wwRadioGroupBAV3V->ItemEnabled(1));
        const QStringList codes = Column(w.StringGridBA, 0);
        EXPECT_FALSE(codes.isEmpty());
        const QStringList labels = Column(w.StringGridBA, 1);
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QString& l) {
            return l.endsWith(tree.dm->Txt("txt0803"));
        }));
        w.BitBtnBAClick();
        EXPECT_TRUE(w.Panel1->isVisibleTo(&w));
        EXPECT_FALSE(w.wwRadioGroup8->ItemEnabled(1));
    });
}

// The cold climate unchecks the coil box as a click on the box would: its
// sides go back to none, the port joined to the box is free again with its
// base picture and coupling article gone, and the post-heating comes back.
TEST_F(PlateWindow, TheColdClimateTakesTheCoilBoxWithItsSides)
{
    Open("OVQV12", [&](TFrm_Main& w) {
        ASSERT_EQ(w.wwRadioGroupRL->ItemIndex(), 0);  // Right
        const auto codes = [&] { return Column(w.StringGridDetail, 0) + Column(w.StringGridBA, 0); };
        controls::RadioGroup* paf = w.OpeningGroups[plate::PAF];
        const auto items = [&] {
            QString enabled;
            for (int i = 0; i < 8; ++i)
                enabled += paf->ItemEnabled(i) ? '1' : '0';
            return enabled;
        };
        const QString free = items();
        const int item = paf->ItemIndex();
        w.wwCheckBox1->SetChecked(true);
        w.wwRadioGroupBAL->SetItemIndex(5);  // "ECAc"
        w.BitBtnBAClick();
        ASSERT_EQ(paf->ItemIndex(), 7);
        EXPECT_TRUE(items().startsWith("0000000"));
        EXPECT_TRUE(w.Image7->isVisibleTo(&w));
        EXPECT_TRUE(codes().contains("904188"));
        EXPECT_FALSE(w.wwRadioGroup8->ItemEnabled(1));  // the box's coil heats

        w.wwRadioGroupClimate->SetItemIndex(1);
        EXPECT_FALSE(w.wwCheckBox1->Checked());
        EXPECT_EQ(w.wwRadioGroupBAL->ItemIndex(), 0);
        EXPECT_EQ(paf->ItemIndex(), item);
        EXPECT_EQ(items(), free);
        EXPECT_FALSE(w.Image7->isVisibleTo(&w));
        EXPECT_FALSE(codes().contains("904188"));
        EXPECT_TRUE(w.wwRadioGroup8->ItemEnabled(1));
        EXPECT_TRUE(w.wwRadioGroup8->ItemEnabled(2));
        EXPECT_TRUE(w.wwRadioGroup8->ItemEnabled(3));
        EXPECT_TRUE(w.Panel1->isVisibleTo(&w));
    });
}

TEST_F(PlateWindow, FansBeyondTheInletFlowAreNotOffered)
{
    state.supplyFlow = 100000;
    Open("OVQV05", [&](TFrm_Main& w) {
        // The small group offers no port item 0: the first opening takes "ER".
        for (auto* g : w.OpeningGroups)
            EXPECT_EQ(g->ItemIndex(), 4);
        EXPECT_FALSE(w.wwRadioGroupFAN->ItemEnabled(0));
        EXPECT_FALSE(w.wwRadioGroupFAN->ItemEnabled(1));
        EXPECT_EQ(w.wwRadioGroupFAN->ItemIndex(), 1);
        EXPECT_EQ(state.fanCode, "VMG");
    });
}

TEST_F(PlateWindow, TheSideViewShowsTheThreeLayersOfItsSide)
{
    Open("OVQV12", [&](TFrm_Main& w) {
        w.wwRadioGroupDUCT->SetItemIndex(1);
        w.OpeningGroups[plate::PAV]->SetItemIndex(3);
        w.OpeningGroups[plate::AAF]->SetItemIndex(4);
        controls::MessageRecorder keep(controls::mrCancel);
        w.wwRadioGroupVEX->SetItemIndex(1);
        const SideViewShown shown = CaptureSideView([&w] { w.ImageOpeningClick(plate::PAV); });
        EXPECT_EQ(shown.files, (QStringList{"D12VEX.wmf", "D12T_CTMSSC.wmf", "D12B_SR.wmf"}));
        EXPECT_TRUE(shown.drawn);
        EXPECT_EQ(shown.top, tree.dm->Txt("txt0508"));
        EXPECT_EQ(shown.bottom, tree.dm->Txt("txt0511"));
    });
}

// The series' name and the round connections read as the drawing and the
// price lines write them: "Orvex QVN", "ER" on the upper ports and "SR" on
// the lower ones.
TEST_F(PlateWindow, TheTitleAndThePortsNameWhatTheDrawingAndThePricesName)
{
    Open("OVQV10", [&](TFrm_Main& w) {
        EXPECT_EQ(w.LabelModel->text(), "Orvex QVN 10");
        EXPECT_EQ(w.windowTitle(), "Orvex QVN Catalog");
        const struct {
            plate::Opening opening;
            const char* caption;
        } ports[] = {{plate::PAV, "ER"}, {plate::AAF, "SR"}, {plate::PAF, "SR"}, {plate::AAV, "ER"}};
        for (const auto& p : ports) {
            SCOPED_TRACE(p.caption);
            w.OpeningGroups[p.opening]->SetItemIndex(4);
            EXPECT_EQ(w.OpeningGroups[p.opening]->ItemCaption(4), p.caption);
        }
        const QStringList labels = Column(w.StringGridDetail, 1);
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_TRUE(labels[0].startsWith("Orvex QVN 10 ")) << labels[0].toStdString();
        for (const char* port : {"ER (PAV)", "SR (AAF)", "SR (PAF)", "ER (AAV)"})
            EXPECT_TRUE(labels.filter(port).size() == 1) << port;
    });
}

class PlateWindowDamagedSwitches : public PlateWindow {
protected:
    PlateWindowDamagedSwitches()
        : PlateWindow({{"PanelKitMontage.Visible", "maybe"},
                       {"wwRadioGroupDUCT.ItemIndex", "frame"},
                       {"PanelFireBP.Visible", "0"},
                       {"wwRadioGroupDUCT.Control[1].Enabled", "0"}})
    {
    }
};

TEST_F(PlateWindowDamagedSwitches, ADamagedMachineValueKeepsItsDefault)
{
    Open("OVQV12", [&](TFrm_Main& w) {
        EXPECT_TRUE(w.PanelKitMontage->isVisibleTo(&w));
        EXPECT_EQ(w.wwRadioGroupDUCT->ItemIndex(), 0);
        EXPECT_FALSE(w.wwRadioGroupDUCT->ItemEnabled(1));
        EXPECT_TRUE(w.wwRadioGroupDUCT->ItemEnabled(2));
        EXPECT_FALSE(w.PanelFireBP->isVisibleTo(&w));
    });
}

TEST_F(PlateWindow, HoveringTheUnitFindsTheZoneOfTheModelAndItsHint)
{
    Open("OVQV18", [&](TFrm_Main& w) {
        w.Image3MouseMove(90, 110);  // the pre-heater's zone counts only with one
        EXPECT_EQ(state.hoverZones[2], 0);
        w.wwRadioGroup1->SetItemIndex(1);
        w.Image3MouseMove(90, 110);
        EXPECT_EQ(state.hoverZones[2], 8);
        EXPECT_EQ(w.EditZoneImages[2]->text(), "8");
        EXPECT_EQ(w.Images[2]->toolTip(), tree.dm->Txt("txt0334") + "\n+\n" + tree.dm->Txt("txt0537"));
        w.Panel1MouseMove();
        EXPECT_EQ(state.hoverZones[2], 0);
    });
}

TEST_F(PlateWindow, TheOptionCatalogueOffersTheSeriesControlsOnce)
{
    QStringList ids;
    for (const OptionCatalogueRow& row : OptionCatalogue(*tree.dm, plate::OptionListSize("OVQV04")))
        ids << row.id;
    EXPECT_EQ(ids.count("372194"), 1);  // the room control the picker puts into the base unit
    EXPECT_EQ(ids.count("370005"), 1);  // commissioning
}

namespace {

// The plate rules with another picture layout; the top view is the body's
// drawing, which the data set has.
class LaidOutRules : public plate::PlateRules {
public:
    LaidOutRules(const TDM1& dm, catalogue::PictureLayout layout) : PlateRules(dm), layout_(layout) {}
    catalogue::WindowFeatures Features() const override
    {
        catalogue::WindowFeatures f = PlateRules::Features();
        f.picture = layout_;
        return f;
    }
    int TopViewDrawing(const QString& model, const catalogue::Choices& c) const override
    {
        return UnitDrawing(model, c);
    }

private:
    catalogue::PictureLayout layout_;
};

}  // namespace

// The rules' features choose the picture: the body between its openings,
// the body under a strip with the top view, or the body alone; the
// drawing numbers of the openings are kept in every layout.
TEST_F(PlateWindow, ThePictureLayoutFollowsTheRulesFeatures)
{
    using catalogue::PictureLayout;
    state.modelCode = "OVQV12";
    for (const PictureLayout layout : {PictureLayout::SideOpenings, PictureLayout::TopStrip, PictureLayout::HoverZones}) {
        SCOPED_TRACE(static_cast<int>(layout));
        catalogue::TFrm_Main w(*tree.dm, state, std::make_unique<LaidOutRules>(*tree.dm, layout));
        w.show();
        const bool sides = layout == PictureLayout::SideOpenings;
        for (QWidget* panel : w.OptionPanels)
            EXPECT_EQ(panel->isVisible(), sides);
        EXPECT_TRUE(w.Images[2]->isVisible());
        EXPECT_FALSE(w.Images[2]->pixmap().isNull());
        EXPECT_EQ(w.ImageTop->isVisible(), layout == PictureLayout::TopStrip);
        EXPECT_EQ(!w.ImageTop->pixmap().isNull(), layout == PictureLayout::TopStrip);
        if (layout == PictureLayout::TopStrip) {
            EXPECT_GE(w.Images[2]->y(), w.ImageTop->y() + w.ImageTop->height());
        }
        for (int o = 0; o < 4; ++o)
            EXPECT_GT(state.openingDrawings[static_cast<size_t>(o)], 0);
    }
}

// On a 1366 x 768 screen with its taskbar the configuration window shows its
// menu row, commands, price total, every group and box and, in front, the
// coil-box page whole without scrolling, and cuts no caption, in the four
// languages.
TEST_F(PlateWindow, TheWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    Open("OVQV12", [&](TFrm_Main& w) {
        EXPECT_FALSE(w.Scrolls());
        screenfit::ExpectConfigWindowFits(
            *tree.dm, w, [&] { w.Langue(); }, [&] { w.wwCheckBox1->SetChecked(true); });
    });
}

// A click prices the unit once, with its last choices, however many steps
// of the hub it runs (an orientation change runs the body's and each
// opening's).
TEST_F(PlateWindow, AClickPricesTheUnitOnce)
{
    struct CountingRules : plate::PlateRules {
        using PlateRules::PlateRules;
        offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const catalogue::Choices& c,
                              const offer::PriceSettings& settings, const catalogue::Txt& txt) const override
        {
            ++pricings;
            return PlateRules::Prix(rows, model, c, settings, txt);
        }
        mutable int pricings = 0;
    };
    auto owned = std::make_unique<CountingRules>(*tree.dm);
    const CountingRules& rules = *owned;
    state.modelCode = "OVQV12";
    catalogue::TFrm_Main w(*tree.dm, state, std::move(owned));
    RunConfigWindow<catalogue::TFrm_Main>(w, [&](catalogue::TFrm_Main& w) {
        controls::MessageRecorder messages;
        const std::pair<const char*, std::function<void()>> clicks[] = {
            {"orientation", [&] { w.wwRadioGroupRL->SetItemIndex(1); }},
            {"opening", [&] { w.OpeningGroups[catalogue::PAV]->SetItemIndex(1); }},
            {"post-heating", [&] { w.wwRadioGroup8->SetItemIndex(1); }},
            {"insulation", [&] { w.wwRadioGroupT2TB2->SetItemIndex(1); }},
        };
        for (const auto& [name, click] : clicks) {
            rules.pricings = 0;
            click();
            EXPECT_EQ(rules.pricings, 1) << name;
        }
        // The grid and the code are those of the last choices' drawing.
        const QString unit = "40" + QString::number(state.unitDrawing);
        EXPECT_EQ(w.StringGridDetail->Cells(0, 0), unit);
        EXPECT_TRUE(state.qcCode.startsWith(unit));
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join('\n').toStdString();
    });
}

// The Units menu of the window changes the flow unit there and then: the
// quality-control code on screen and for the offer follows.
TEST_F(PlateWindow, AFlowUnitChosenInTheWindowShowsInItsCodeAtOnce)
{
    Open("OVQV12", [&](TFrm_Main& w) { ExpectFlowUnitInCode(w); });
}

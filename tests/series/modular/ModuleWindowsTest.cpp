// The module windows of the calculating modular program on the built data
// set and the real coil library: a coil module rated through its marker
// (application by the module's code, store on close, a failed or foreign
// calculation stores nothing), the fan section rated with its three points
// and electrical data, the filter window, and the help that closes when the
// user turns away.
#include "programs/Kelto/Profile.h"
#include "series/coils/VerifWindow.h"
#include "series/modular/CoilWindow.h"
#include "series/modular/FanWindow.h"
#include "series/modular/FilterWindow.h"
#include "series/modular/MainWindow.h"
#include "series/modular/ModuleDialogs.h"
#include "series/modular/StartWindow.h"

#include "framework/controls/LookupCombo.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/controls/RadioGroup.h"
#include "framework/numbers/Numbers.h"
#include "tests/support/ProgramTree.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <gtest/gtest.h>

using controls::MessageRecorder;
using namespace modular;

namespace {

const QString kGreen = "background: #008000;";
const QString kRed = "background: #ff0000;";

class ModuleWindows : public ::testing::Test {
protected:
    ModuleWindows() : tree(profiles::Kelto()), w(std::make_unique<TFrm_Menu>())
    {
        plafo::CoilModuleSession() = plafo::CoilSession{};
        w->show();
    }
    ~ModuleWindows() override { plafo::CoilModuleSession() = plafo::CoilSession{}; }

    // Opens the U3 assembly at `flow` and plays `main` in it; `module`
    // plays every module window the assembly opens.
    void Run(const QString& flow, const std::function<void(TFrm_Main&)>& main)
    {
        w->Edit1->setText(flow);
        controls::ScopedModalHandler user([&](controls::Form& f) {
            if (auto* m = dynamic_cast<TFrm_Main*>(&f))
                main(*m);
            else if (module)
                module(f);
            return int(controls::mrOk);
        });
        for (size_t i = 0; i < SizeTable().size(); ++i)
            if (QString(SizeTable()[i].code) == "U3")
                w->SizeClick(static_cast<int>(i));
    }
    static int Position(TFrm_Main& m, const std::function<bool(const QString&)>& is, int after = 0)
    {
        for (int p = after + 1; p <= m.A().NbPrix; ++p)
            if (is(m.A().TabPrix[p].sing))
                return p;
        return 0;
    }

    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
    std::function<void(controls::Form&)> module;
};

void HeatingConditions(TFrm_detail_batteries& c)
{
    c.Edit4->setText("-10");
    c.Edit5->setText("90");
    c.Edit6->setText("80");
    c.Edit7->setText("60");
}

}  // namespace

TEST(CoilModuleCode, TheCodesEndingGivesTheApplications)
{
    using A = coilclient::Application;
    struct Case {
        const char* sing;
        bool known;
        std::array<bool, 4> enabled;
        A selected;
        const char* type;
    };
    const Case cases[] = {
        {"KYR 10-4-", true, {true, true, true, false}, A::Cooling, "KYR 10-4"},
        {"KYR 10-2-", true, {true, true, true, false}, A::Cooling, "KYR 10-2"},
        {"KYR 9-4DX-", true, {false, false, true, true}, A::Evaporating, "KYR 9-4DX"},
        {"WQZ 30-4+", true, {true, false, true, false}, A::Heating, "WQZ 30-4"},
        {"JYV 800-2+", true, {true, false, true, false}, A::Heating, "JYV 800-2"},
        {"KYR 10-4", false, {}, A::Heating, "KYR 10-"},
        {"", false, {}, A::Heating, ""},
    };
    for (const Case& c : cases) {
        const std::optional<CoilKind> kind = CoilKindOf(c.sing);
        ASSERT_EQ(kind.has_value(), c.known) << c.sing;
        if (kind) {
            EXPECT_EQ(kind->enabled, c.enabled) << c.sing;
            EXPECT_EQ(kind->selected, c.selected) << c.sing;
        }
        EXPECT_EQ(CoilTypeOf(c.sing), c.type) << c.sing;
    }
    // A stored coil is offered again with the applications around its own.
    EXPECT_EQ(RestoredKind(A::Heating).enabled, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(RestoredKind(A::Cooling).enabled, (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(RestoredKind(A::Condensing).enabled, (std::array<bool, 4>{true, false, true, true}));
    EXPECT_EQ(RestoredKind(A::Evaporating).enabled, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(TitleSuffix(A::Condensing), " - NV");
    EXPECT_EQ(TitleSuffix(A::Evaporating), " - FR");
}

TEST(CoilModuleCode, OnlyARatedResultWithAPressureDropIsStored)
{
    Assembly a;
    a.TabPrix[2].sing = "KYR 10-4+";
    a.TabPrix[2].pdc = "old";
    Mybatterie rated;
    rated.NVapplication = "HEATING";
    rated.NVPDCAir = "42";
    struct Case {
        QString application, pdc;
        int tag;
        bool stored;
    };
    const Case cases[] = {
        {"HEATING", "42", 2, true}, {"HEATING", "0", 2, false}, {"", "42", 2, false},
        {"HEATING", "", 2, false},  {"HEATING", "42", 0, false}, {"HEATING", "42", 21, false},
    };
    for (const Case& c : cases) {
        Assembly copy = a;
        Mybatterie r = rated;
        r.NVapplication = c.application;
        r.NVPDCAir = c.pdc;
        EXPECT_EQ(StoreCoilResult(copy, c.tag, r), c.stored) << c.pdc.toStdString() << " " << c.tag;
        if (c.stored) {
            EXPECT_EQ(copy.TabPrix[2].pdc, "42");
            EXPECT_EQ(copy.TabBatterie[2], r);
        } else {
            EXPECT_EQ(copy.TabPrix[2].pdc, "old");
            EXPECT_TRUE(copy.TabBatterie[2].NVapplication.isEmpty());
        }
    }
}

TEST_F(ModuleWindows, ACoilModuleRatesItsPositionAndItsMarkerTurnsGreen)
{
    MessageRecorder messages;
    Run("3000", [&](TFrm_Main& m) {
        m.BitBtn1Click();  // the fan section with its heating coil
        const int coil = Position(m, IsCoil);
        ASSERT_GT(coil, 0);
        EXPECT_EQ(m.A().TabPrix[coil].sing, "KYR 10-4+");
        EXPECT_EQ(m.PanelS[static_cast<size_t>(coil - 1)]->styleSheet(), kRed);

        // First opening: the application and coil of the module's code, no
        // conditions yet; closing without a calculation stores nothing.
        module = [](controls::Form& f) {
            auto& c = dynamic_cast<TFrm_detail_batteries&>(f);
            EXPECT_EQ(c.wwRadioGroup1->ItemIndex(), 0);
            EXPECT_TRUE(c.wwRadioGroup1->ItemEnabled(2));
            EXPECT_FALSE(c.wwRadioGroup1->ItemEnabled(1));
            EXPECT_FALSE(c.wwRadioGroup1->ItemEnabled(3));
            EXPECT_EQ(c.JvDBLookupCombo1->KeyValue(), "KYR 10-4");
            EXPECT_EQ(c.Edit32->text(), "3000");
            EXPECT_EQ(c.Edit4->text(), "");
            EXPECT_EQ(c.Edit33->text(), "0");
            EXPECT_FALSE(c.ResultShown());
            EXPECT_TRUE(c.windowTitle().endsWith(" - NV"));
            // Leaving an emptied input leaves it empty: no stored value
            // stands for one the user did not type.
            c.Edit6->clear();
            c.FieldExit(c.Edit6);
            EXPECT_EQ(c.Edit6->text(), "");
            // An empty temperature has no value yet, and holds no focus: the
            // user may fill the fields in any order.
            for (QLineEdit* empty : {c.Edit4, c.Edit6}) {
                EXPECT_TRUE(controls::ConfirmField(empty)) << empty->objectName().toStdString();
                EXPECT_FALSE(controls::FieldValue(empty));
            }
        };
        m.panelS1Click(coil);
        EXPECT_EQ(m.PanelS[static_cast<size_t>(coil - 1)]->styleSheet(), kRed);
        EXPECT_TRUE(m.A().TabBatterie[coil].NVapplication.isEmpty());

        // A calculation, then closing: the position is rated. A double
        // click on any result heading shows the verification window.
        QStringList verifications;
        module = [&](controls::Form& f) {
            if (dynamic_cast<coils::TFrm_Verif*>(&f)) {
                verifications << f.windowTitle();
                return;
            }
            auto& c = dynamic_cast<TFrm_detail_batteries&>(f);
            HeatingConditions(c);
            c.CalculerBatterie();
            EXPECT_TRUE(c.ResultShown());
            const QList<QLabel*> headings = c.PanelResultat->findChildren<QLabel*>("Label8", Qt::FindDirectChildrenOnly);
            EXPECT_GE(headings.size(), 2);
            for (QLabel* heading : headings) {
                QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(heading, &click);
            }
            EXPECT_EQ(verifications.size(), headings.size());
            EXPECT_EQ(verifications.value(0), QString::fromUtf8("V\u00e9rification"));
        };
        m.panelS1Click(coil);
        const Mybatterie stored = m.A().TabBatterie[coil];
        EXPECT_EQ(stored.NVapplication, "HEATING");
        EXPECT_EQ(stored.NVmodele, "KYR 10-4");
        EXPECT_EQ(stored.NVTAirIn, "-10,0");
        EXPECT_EQ(m.A().TabPrix[coil].pdc, stored.NVPDCAir);
        EXPECT_GT(num::StrToFloatDef(stored.NVPDCAir, 0), 0);
        EXPECT_EQ(m.PanelS[static_cast<size_t>(coil - 1)]->styleSheet(), kGreen);

        // Reopening restores and rates at once; a failed calculation shows
        // no results and closing keeps the stored ones.
        module = [](controls::Form& f) {
            auto& c = dynamic_cast<TFrm_detail_batteries&>(f);
            EXPECT_TRUE(c.ResultShown());
            EXPECT_EQ(c.Edit6->text(), "80");
            c.Edit5->setText("100");
            c.Edit4->setText("80");  // air hotter than the water
            c.CalculerBatterie();
            EXPECT_FALSE(c.ResultShown());
        };
        messages.Clear();
        m.panelS1Click(coil);
        EXPECT_FALSE(messages.Messages().isEmpty());
        EXPECT_EQ(m.A().TabBatterie[coil], stored);

        // Another coil closed without a calculation of its own does not take
        // the last result of the library.
        m.BtnTypeClick(3);
        m.ChooserStep(1);  // the heating coil module
        m.BitBtn1Click();
        const int other = Position(m, IsCoil, coil);
        ASSERT_GT(other, coil);
        module = [](controls::Form&) {};
        m.panelS1Click(other);
        EXPECT_TRUE(m.A().TabBatterie[other].NVapplication.isEmpty());
        EXPECT_TRUE(m.A().TabPrix[other].pdc.isEmpty());
        EXPECT_EQ(m.PanelS[static_cast<size_t>(other - 1)]->styleSheet(), kRed);
    });
}

TEST_F(ModuleWindows, AFanSectionShowsItsPointsAndElectricalData)
{
    Run("3000", [&](TFrm_Main& m) {
        m.BitBtn1Click();
        const int fan = Position(m, [](const QString& s) { return s == "ZOV"; });
        ASSERT_GT(fan, 0);
        bool valid = false;
        int rooms = 0;
        QString soundShown;
        module = [&](controls::Form& f) {
            if (!dynamic_cast<TFrm_Detail_ZOV*>(&f)) {
                ++rooms;  // the sound test room
                return;
            }
            auto& z = dynamic_cast<TFrm_Detail_ZOV&>(f);
            const plafo::FanRun& run = z.Run();
            valid = run.valid;
            EXPECT_TRUE(run.sound.computed);
            EXPECT_EQ(run.fan.m3h_A, "3000");
            EXPECT_NE(run.fan.m3h_C, "0");
            EXPECT_NE(run.fan.pa_B, "0");
            EXPECT_NE(run.fan.watt_A, "0");
            EXPECT_NE(run.fan.cosphi, "0");
            EXPECT_EQ(z.findChild<QLabel*>("Label13")->text(), "230");
            EXPECT_EQ(z.findChild<QLabel*>("Label15")->text(), run.fan.amp);
            EXPECT_TRUE(z.findChild<QLabel*>("Label6")->text().endsWith(" (A)"));
            EXPECT_TRUE(z.findChild<QLabel*>("Label12c")->isHidden());
            // Another test room: the fan is rated again and the assembly told;
            // the sound of the other air path's fan was for the old room.
            m.A().fanSlots[1].m3h_A = "1500";
            m.A().fanSlots[1].dbATot = "41,0";
            bool told = false;
            const auto recolour = z.OnTestRoomClosed;
            z.OnTestRoomClosed = [&] { told = true; recolour(); };
            z.BitBtnWithColor3Click();
            EXPECT_EQ(rooms, 1);
            EXPECT_TRUE(told);
            EXPECT_TRUE(z.Run().valid);
            EXPECT_TRUE(m.A().fanSlots[1].m3h_A.isEmpty());
            EXPECT_TRUE(m.A().fanSlots[1].dbATot.isEmpty());
            EXPECT_EQ(m.A().fanSlots[0].dbATot, z.Run().sound.totalLpA);
            soundShown = z.Run().sound.totalLpA;
        };
        // The fans are rated once the coils are computed.
        m.A().TabPrix[Position(m, IsCoil)].pdc = "0";
        m.MAJPanel();
        m.panelS1Click(fan);
        EXPECT_TRUE(valid);
        EXPECT_EQ(m.PanelS[static_cast<size_t>(fan - 1)]->styleSheet(), kGreen);
        EXPECT_EQ(m.A().fanSlots[0].m3h_A, "3000");
        EXPECT_EQ(m.A().fanSlots[0].idmapping, "KEL-DD10-10");
        // The slot keeps the sound the window showed last, for the offer.
        EXPECT_TRUE(m.A().fanSlots[0].HasSound());
        EXPECT_EQ(m.A().fanSlots[0].dbATot, soundShown);

        // A rating that fails (the path's pressure beyond the fan) is told,
        // and the section is no longer rated.
        MessageRecorder messages;
        m.A().TabPrix[Position(m, IsCoil)].pdc = "5000";
        bool failed = false;
        module = [&](controls::Form& f) {
            if (auto* z = dynamic_cast<TFrm_Detail_ZOV*>(&f))
                failed = !z->Run().valid;
        };
        m.panelS1Click(fan);
        EXPECT_TRUE(failed);
        EXPECT_FALSE(messages.Messages().isEmpty());
        EXPECT_EQ(m.PanelS[static_cast<size_t>(fan - 1)]->styleSheet(), kRed);
        EXPECT_TRUE(m.A().fanSlots[0].m3h_A.isEmpty());
        m.A().TabPrix[Position(m, IsCoil)].pdc.clear();

        // Another module changes the path: the section must be rated again.
        m.BtnTypeClick(5);
        m.BitBtn1Click();
        EXPECT_EQ(m.PanelS[static_cast<size_t>(fan - 1)]->styleSheet(), kRed);
        EXPECT_TRUE(m.A().fanSlots[0].m3h_A.isEmpty());
    });
}

// The flow unit changed in the assembly window's Units menu reaches the
// start window on the way back: its flow in l/s, the m³/h edit hidden.
TEST_F(ModuleWindows, TheUnitChosenInTheAssemblyWindowReachesTheStartWindow)
{
    module = [](controls::Form& f) {
        if (auto* units = dynamic_cast<TFrm_Unit*>(&f))
            units->wwRadioGroup1->SetItemIndex(1);  // l/s
    };
    Run("3000", [&](TFrm_Main& m) { m.Menus[4]->click(); });
    ASSERT_TRUE(DM1->DebitLS);
    EXPECT_TRUE(w->Edit1->isHidden());
    EXPECT_FALSE(w->Edit1LS->isHidden());
    EXPECT_EQ(w->Edit1LS->text(), "833");
}

// The fan section after an MK3 box is rated at the exhaust flow and shows
// that flow, in m³/h and in l/s, not the supply flow of the start window.
TEST_F(ModuleWindows, TheExhaustFanSectionShowsTheExhaustFlow)
{
    MessageRecorder messages;
    Run("3000", [&](TFrm_Main& m) {
        module = [](controls::Form& f) {
            if (auto* d = dynamic_cast<TFrm_DebitOut*>(&f)) {
                d->Edit1->setText("3333");
                d->BitBtn1Click();
            }
        };
        m.BtnTypeClick(6);  // the mixing boxes: MK3 is the second
        m.ChooserStep(1);
        m.BitBtn1Click();
        ASSERT_EQ(w->State().QExtraction, 3333);
        m.BtnTypeClick(4);  // the fan section with its cooling coil
        m.BitBtn1Click();
        const int fan = Position(m, [](const QString& s) { return s == "ZOV"; });
        ASSERT_GT(fan, Position(m, [](const QString& s) { return s == "MK3"; }));
        m.A().TabPrix[Position(m, IsCoil)].pdc = "40";
        m.MAJPanel();
        QString shown, shownLs, rated;
        module = [&](controls::Form& f) {
            if (auto* z = dynamic_cast<TFrm_Detail_ZOV*>(&f)) {
                shown = z->findChild<QLabel*>("Label11")->text();
                shownLs = z->findChild<QLabel*>("Label11LS")->text();
                rated = z->Run().fan.m3h_A;
            }
        };
        m.panelS1Click(fan);
        EXPECT_EQ(rated, "3333");
        EXPECT_EQ(shown, "3333");
        EXPECT_EQ(shownLs, "926");
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
    });
}

// The fans of this program are named by their table code, so a fan
// section's drawing button shows the drawing of its module, over the fan
// window that stays in view. A drawing that is not installed, or a section
// without a module drawing, is told and opens no viewer.
TEST_F(ModuleWindows, TheFanWindowShowsTheDrawingOfItsModule)
{
    struct Dialogs {
        plafo::FanWindowDialogs previous;
        ~Dialogs() { plafo::SetFanWindowDialogs(previous); }
    } dialogs;
    std::vector<int> viewed;
    bool fanInView = false;
    plafo::FanWindowDialogs installed;
    installed.drawingViewer = [&](QWidget* fanWindow, int drawing) {
        viewed.push_back(drawing);
        fanInView = fanWindow->isVisible();
    };
    dialogs.previous = plafo::SetFanWindowDialogs(installed);

    Run("3000", [&](TFrm_Main& m) {
        m.BitBtn1Click();
        const int fan = Position(m, [](const QString& s) { return s == "ZOV"; });
        ASSERT_GT(fan, 0);
        m.A().TabPrix[Position(m, IsCoil)].pdc = "0";
        m.MAJPanel();
        Mydessin& section = m.A().TabDessin[m.A().TabPrix[fan].dessinref.toInt()];
        const QString plan = section.plan;
        ASSERT_FALSE(plan.isEmpty());
        EXPECT_EQ(FanSectionDrawing(m.A(), fan), plan);

        MessageRecorder messages;
        module = [&](controls::Form& f) {
            if (auto* z = dynamic_cast<TFrm_Detail_ZOV*>(&f)) {
                QPushButton* button = z->findChild<QPushButton*>("BitBtnWithColor1");
                ASSERT_FALSE(button->isHidden());
                button->click();
            }
        };
        m.panelS1Click(fan);
        EXPECT_EQ(viewed, std::vector<int>{plan.toInt()});
        EXPECT_TRUE(fanInView);
        EXPECT_TRUE(messages.Texts().isEmpty());

        ASSERT_TRUE(QFile::remove(tree.dm->DrawingsFolder() + plan + ".svg"));
        m.panelS1Click(fan);
        section.plan.clear();
        m.panelS1Click(fan);
        EXPECT_EQ(viewed.size(), 1u);
        ASSERT_EQ(messages.Texts().size(), 2);
        EXPECT_EQ(messages.Texts()[0], tree.dm->Txt("txt1350") + " " + plan);
        EXPECT_EQ(messages.Texts()[1], tree.dm->Txt("txt1950"));
    });
}

TEST_F(ModuleWindows, TheFilterWindowOpensFromItsModule)
{
    Run("3000", [&](TFrm_Main& m) {
        m.BtnTypeClick(5);
        m.BitBtn1Click();
        const int filter = Position(m, IsFilter);
        ASSERT_GT(filter, 0);
        bool shown = false, carbonShown = true;
        QStringList values;
        module = [&](controls::Form& f) {
            auto& d = dynamic_cast<TFrm_detail_filtre&>(f);
            shown = true;
            EXPECT_EQ(d.windowTitle(), "Filter details");
            EXPECT_EQ(d.Captions[0]->text(), "Class");
            EXPECT_TRUE(d.Captions[2]->isHidden());  // the make stays hidden, translated all the same
            EXPECT_EQ(d.Captions[2]->text(), "Make");
            EXPECT_TRUE(d.Values[2]->isHidden());
            for (QLabel* v : d.Values)
                values << v->text();
            values << d.Label6aLS->text();
            carbonShown = !d.Values[8]->isHidden() || !d.Values[9]->isHidden();
        };
        m.panelS1Click(filter);
        EXPECT_TRUE(shown);
        // The window shows the module's computed data: class, type, size,
        // quantity, the flow in both units, face velocity and pressure drop.
        const MyEU& eu = m.A().TabEU[filter];
        ASSERT_EQ(values.size(), 11);
        EXPECT_FALSE(eu.PDCEU.isEmpty());
        EXPECT_FALSE(eu.VitesseEU.isEmpty());
        const QStringList expected{eu.ClasseEU, eu.TypeEU, eu.MarqueEU, eu.DimEU, eu.qteEU, "3000",
                                   eu.VitesseEU, eu.PDCEU};
        EXPECT_EQ(values.mid(0, 8), expected);
        EXPECT_EQ(values[10], "833");
        EXPECT_FALSE(carbonShown);  // carbon volume and contact time: carbon filters only
    });
}

TEST_F(ModuleWindows, TheHelpClosesWhenTheUserTurnsAway)
{
    bool closed = false;
    controls::ScopedModalHandler user([&](controls::Form& f) {
        QEvent away(QEvent::WindowDeactivate);
        QApplication::sendEvent(&f, &away);
        closed = !f.isVisible();
        return int(controls::mrCancel);
    });
    ShowHelpUnit(w.get());
    EXPECT_TRUE(closed);
}

namespace {

// A paint device that keeps the font family of every text painted on it.
class TextFontRecorder : public QPaintDevice, public QPaintEngine {
public:
    TextFontRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QPaintEngine* paintEngine() const override { return const_cast<TextFontRecorder*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { families << item.font().family(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList families;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 548;
        case PdmHeight: return 677;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }
};

}  // namespace

TEST_F(ModuleWindows, TheFanChartWritesInArial)
{
    Run("3000", [&](TFrm_Main& m) {
        m.BitBtn1Click();
        const int fan = Position(m, [](const QString& s) { return s == "ZOV"; });
        ASSERT_GT(fan, 0);
        QStringList families;
        module = [&](controls::Form& f) {
            auto* z = dynamic_cast<TFrm_Detail_ZOV*>(&f);
            if (!z)
                return;
            ASSERT_TRUE(z->Run().valid);
            TextFontRecorder recorder;
            {
                QPainter painter(&recorder);
                z->findChild<QWidget*>("Image1")->render(&painter);
            }
            families = recorder.families;
        };
        m.A().TabPrix[Position(m, IsCoil)].pdc = "0";
        m.MAJPanel();
        m.panelS1Click(fan);
        ASSERT_FALSE(families.isEmpty());
        families.removeDuplicates();
        EXPECT_EQ(families, QStringList{"Arial"});
    });
}

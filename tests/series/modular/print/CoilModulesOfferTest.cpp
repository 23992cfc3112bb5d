// The coil modules of the data set: every one has a code whose ending gives
// its kind and a coil of the coil catalogue the window lists for the kind's
// application; a heating and a cooling module of one unit rated in their
// windows with the real coil library, printed by "Imprimer" and the offer.
#include "programs/Kelto/Profile.h"
#include "series/modular/CoilWindow.h"
#include "series/modular/MainWindow.h"
#include "series/modular/Sizes.h"
#include "series/modular/StartWindow.h"
#include "series/modular/print/ModularOffer.h"
#include "tests/support/ProgramTree.h"

#include "framework/DM1.h"
#include "framework/coilclient/Catalogue.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/numbers/Numbers.h"
#include "printing/RecordingCanvas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace modular;

// Checks the coil modules from the data up to the printed offer. The first test matches each coil
// code in the price table with a catalogue coil, and the second fixes which row texts each
// application accepts. The last one drives the real windows: a click on a size opens the main
// window, a modal handler plays the user there and in the windows opened from it, and the print
// callback builds an offer from the finished assembly. The coil session is shared state, so that
// test resets it before and after.
TEST(KeltoCoilModules, EveryModuleCodeNamesAKindAndACatalogueCoilOfIt)
{
    ProgramTree tree(profiles::Kelto());
    const std::vector<coilclient::CatalogueCoil> coils = coilclient::ReadCatalogue(tree.dm->SharedDb());
    QSqlQuery q(tree.dm->SeriesDb());
    ASSERT_TRUE(q.exec("SELECT DISTINCT SING FROM prix"));
    int modules = 0;
    while (q.next()) {
        const QString sing = q.value(0).toString();
        // The price table also holds modules that are not coils, and these have no kind to look
        // up.
        if (!IsCoil(sing))
            continue;
        ++modules;
        const std::optional<CoilKind> kind = CoilKindOf(sing);
        ASSERT_TRUE(kind.has_value()) << sing.toStdString();
        const auto coil = std::find_if(coils.begin(), coils.end(), [&](const coilclient::CatalogueCoil& c) {
            return c.BA_TYPE == CoilTypeOf(sing);
        });
        // Must stop the test here, because the next line dereferences the iterator.
        ASSERT_NE(coil, coils.end()) << sing.toStdString();
        EXPECT_TRUE(ModuleCoilOffered(coil->ROWS, kind->selected)) << sing.toStdString();
    }
    // Without this count the loop would pass on a table in which no coil code was recognised.
    EXPECT_GT(modules, 10);
}

TEST(KeltoCoilModules, TheCondensingListHoldsEveryCoilWithRows)
{
    using A = coilclient::Application;
    // The rows are text, not a number: "4DX" is refused for heating and cooling although "4" is
    // accepted, and "0" is refused only where refrigerant is condensed or evaporated.
    const struct {
        const char* rows;
        bool heating, cooling, condensing, evaporating;
    } cases[] = {{"2", true, true, true, false}, {"4", true, true, true, false}, {"4DX", false, false, true, true},
                 {"0", true, true, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ModuleCoilOffered(c.rows, A::Heating), c.heating) << c.rows;
        EXPECT_EQ(ModuleCoilOffered(c.rows, A::Cooling), c.cooling) << c.rows;
        EXPECT_EQ(ModuleCoilOffered(c.rows, A::Condensing), c.condensing) << c.rows;
        EXPECT_EQ(ModuleCoilOffered(c.rows, A::Evaporating), c.evaporating) << c.rows;
    }
}

TEST(KeltoCoilModules, AHeatingAndACoolingModuleRateAndPrint)
{
    ProgramTree tree(profiles::Kelto());
    controls::MessageRecorder messages;
    plafo::CoilModuleSession() = plafo::CoilSession{};
    auto menu = std::make_unique<TFrm_Menu>();
    menu->show();
    menu->Edit1->setText("3000");
    std::vector<QString> rated;
    bool printed = false;
    std::function<void(controls::Form&)> module;
    // Runs when the print button is clicked further down. The checks in here would be skipped
    // silently if it were never called, which is why the printed flag is tested at the end.
    menu->Main().OnPrint = [&](TFrm_Main& m) {
        printed = true;
        print::ModularUnit unit;
        unit.assembly = m.A();
        unit.model = "Kelto U3";
        unit.flowM3h = "3000";
        unit.flowLS = "833";
        const print::ModularOffer offer(*tree.dm, unit);
        TFrm_Impressions form(*tree.dm);
        // Records the drawing calls, so that the texts can be read back after printing.
        form.SetRecordingChannel();
        print::PrintOffrePDF(form, offer, "Offer", print::Offer, false);
        const QStringList texts = form.Recording()->Texts();
        EXPECT_TRUE(texts.contains(tree.dm->Txt("txt0286") + " - NV")) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(tree.dm->Txt("txt0292") + " - FR")) << texts.join('|').toStdString();
        EXPECT_GE(texts.count("KYR 10-4"), 2);
    };
    // Called for each modal form, also while an earlier call is still running: the clicks made in
    // the main window's branch open further forms, which arrive here again and take the second
    // branch.
    controls::ScopedModalHandler user([&](controls::Form& f) {
        if (auto* m = dynamic_cast<TFrm_Main*>(&f)) {
            // The heating coil module and the cooling coil module with its drip tray.
            for (const int family : {3, 4}) {
                m->BtnTypeClick(family);
                m->ChooserStep(1);
                m->BitBtn1Click();
            }
            // Set only once both modules are added. Until then a form that opens during the adding
            // is just answered with OK.
            module = [&](controls::Form& g) {
                auto* c = dynamic_cast<TFrm_detail_batteries*>(&g);
                if (!c)
                    return;  // the option picker
                // One function serves both modules, so it reads the application from the window
                // and enters values that suit it.
                const bool cooling = c->wwRadioGroup1->ItemIndex() == 1;
                c->Edit4->setText(cooling ? "30" : "-10");
                c->Edit5->setText(cooling ? "50" : "90");
                c->Edit6->setText(cooling ? "7" : "80");
                c->Edit7->setText(cooling ? "12" : "60");
                c->CalculerBatterie();
                EXPECT_TRUE(c->ResultShown()) << c->windowTitle().toStdString();
            };
            // The assembly's positions count from 1, and NbPrix is the last one in use.
            for (int p = 1; p <= m->A().NbPrix; ++p)
                if (IsCoil(m->A().TabPrix[p].sing)) {
                    // The rating happens inside this click, through the handler, so the pressure
                    // drop and the application can be read straight after it.
                    m->panelS1Click(p);
                    EXPECT_FALSE(m->A().TabPrix[p].pdc.isEmpty()) << m->A().TabPrix[p].sing.toStdString();
                    rated.push_back(m->A().TabBatterie[p].NVapplication);
                }
            // Comes after the loop, since the offer is built from the assembly as it stands at the
            // click.
            m->BitBtn6->click();
        } else if (module) {
            module(f);
        }
        return int(controls::mrOk);
    });
    // SizeClick takes the position in the size table, not the code. The whole scenario above runs
    // within this call.
    for (size_t i = 0; i < SizeTable().size(); ++i)
        if (QString(SizeTable()[i].code) == "U3")
            menu->SizeClick(static_cast<int>(i));
    // The order follows the positions in the unit, heating (family 3) having been added before
    // cooling (family 4).
    EXPECT_EQ(rated, (std::vector<QString>{"HEATING", "COOLING"}));
    EXPECT_TRUE(printed);
    EXPECT_FALSE(messages.Texts().contains(tree.dm->Txt("txt0320")));
    plafo::CoilModuleSession() = plafo::CoilSession{};
}

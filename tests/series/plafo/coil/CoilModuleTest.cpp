// The coil module window on the built data set and the real coil library:
// activation by coil option, fluids and grades, flows in two units, the
// stored defaults, calculations and their record, the library's refusals,
// reopening, the special coil, and the way in from the configuration window.
#include "tests/support/ProgramTree.h"

#include "series/plafo/CoilModule.h"
#include "series/plafo/MainState.h"
#include "series/plafo/MainWindow.h"
#include "series/plafo/StartWindow.h"
#include "programs/PlafoQV/Wiring.h"
#include "series/plafo/calc/Components.h"
#include "framework/coilclient/LibraryErrors.h"

#include "framework/controls/Controls.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"
#include "framework/Fonts.h"

#include <QApplication>
#include <QFontMetrics>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using controls::MessageRecorder;
using plafo::CoilModuleSession;
using plafo::TFrm_HRplBA_batteries;
using coilclient::Application;

namespace {

// Drives the coil window as a user would, by setting fields, choosing fluids and pressing the
// calculate button, and checks three places: the window, the shared session with the library
// arguments, and the coil record in DM1. An input change goes into the session arguments at once;
// a calculation hands them to the library and writes the shown rows and the record. Session and
// record outlive a window, which is what the reopening tests rely on and why the fixture clears
// both before each test.
const QString kDefaults = "Plafo QV Serie\\DefaultValues";

// Collects the shown texts in list order, so a comparison checks both the content and the order of
// the list.
QStringList Keys(const controls::LookupCombo* combo)
{
    QStringList keys;
    for (int i = 0; i < combo->count(); ++i)
        keys << combo->itemText(i);
    return keys;
}

// Gives the first row with this label key in a section with this title key, or null. Tests also
// use the null to prove that a row is absent.
const coilclient::ResultRow* FindRow(const TFrm_HRplBA_batteries& w, const QString& section, const QString& key)
{
    for (const coilclient::ResultSection& s : w.ShownResults())
        if (s.titleKey == section)
            for (const coilclient::ResultRow& r : s.rows)
                if (r.labelKey == key)
                    return &r;
    return nullptr;
}

QString Value(const TFrm_HRplBA_batteries& w, const QString& section, const QString& key)
{
    const coilclient::ResultRow* r = FindRow(w, section, key);
    return r ? r->value : "<none>";
}

// Each test gets its own program tree, an empty session and a cleared coil record. beforeStart is
// handed to the tree so that a derived fixture can write settings that must be in place when the
// program starts.
class CoilModule : public ::testing::Test {
protected:
    explicit CoilModule(const std::function<void(ProgramTree&)>& beforeStart = {}) : tree(true, beforeStart)
    {
        CoilModuleSession() = plafo::CoilSession{};
        DM1->Batterie = Mybatterie::Cleared();
        // These two outputs supply the inlet air of the window: 15.24 shows up as "15,2" in Edit4
        // and 40 as "40,0" in Edit5.
        DM1->JKVOutput[13] = 15.24;
        DM1->JKVOutput[14] = 40;
    }
    // The body runs before the members are destroyed, so the session is emptied while the program
    // tree still exists.
    ~CoilModule() override { CoilModuleSession() = plafo::CoilSession{}; }

    // The window of a coil option, shown (its activation has run).
    std::unique_ptr<TFrm_HRplBA_batteries> Open(int option, const QString& model = "450 YK R",
                                                const QString& flow = "400")
    {
        // The flow is handed over in both units, with the litres per second derived from the m³/h
        // text so that the two agree.
        const plafo::CoilModuleContext context{model, option, flow, coilclient::FlowLsOfM3h(flow)};
        auto w = std::make_unique<TFrm_HRplBA_batteries>(*DM1, context);
        w->show();
        return w;
    }

    // A click on a disabled button does nothing, so the assertion turns a blocked calculation into
    // a clear failure. It leaves only this helper; the calling test goes on.
    static void Calculate(TFrm_HRplBA_batteries& w)
    {
        ASSERT_TRUE(w.BitBtn2->isEnabled());
        w.BitBtn2->click();
    }

    // Built before the recorder and destroyed after it.
    ProgramTree tree;
    MessageRecorder messages;
};

}  // namespace

TEST_F(CoilModule, ActivationFollowsTheCoilOption)
{
    // One row per coil option: which applications can be chosen, which one is chosen on opening,
    // and the coil and fluid values that go with it.
    struct Case {
        int option;
        std::array<bool, 4> enabled;
        int application;
        QString coil, fluid, fluidIn, fluidOut;
    };
    // Options 0 and 1 both heat and differ in the coil's rows. Option 4 allows condensing as well
    // as evaporating and opens on evaporating.
    const Case cases[] = {
        {0, {true, false, false, false}, 0, "BA450-2", "Water", "80", "60"},
        {1, {true, false, false, false}, 0, "BA450-4", "Water", "80", "60"},
        {2, {false, true, false, false}, 1, "BA450-4", "Water", "7", "12"},
        {3, {false, false, true, false}, 2, "BA450-4DX", "R410A", "40", ""},
        {4, {false, false, true, true}, 3, "BA450-4DX", "R410A", "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        auto w = Open(c.option);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w->wwRadioGroup1->ItemEnabled(i), c.enabled[static_cast<size_t>(i)]);
        EXPECT_EQ(w->wwRadioGroup1->ItemIndex(), c.application);
        // The coil list holds the model's coils of the option's type only.
        EXPECT_EQ(Keys(w->JvDBLookupCombo1), QStringList({c.coil}));
        EXPECT_EQ(w->JvDBLookupCombo1->KeyValue(), c.coil);
        EXPECT_EQ(w->ComboBox2->currentText(), c.fluid);
        EXPECT_EQ(w->Edit6->text(), c.fluidIn);
        EXPECT_EQ(w->Edit7->text(), c.fluidOut);
        // From application 2 on the fluid is a refrigerant with a single temperature, so the fluid
        // outlet field is hidden, and Edit95 with it.
        EXPECT_EQ(w->Edit7->isHidden(), c.application >= 2);
        EXPECT_EQ(w->Edit95->isHidden(), c.application >= 2);
        EXPECT_EQ(w->Edit4->text(), "15,2");
        EXPECT_EQ(w->Edit5->text(), "40,0");
        EXPECT_EQ(w->Edit33->text(), "0");
        EXPECT_EQ(w->Edit32->text(), "400");
        EXPECT_TRUE(w->BitBtn2->isEnabled());
        EXPECT_FALSE(w->ResultShown());
        EXPECT_TRUE(w->SpeedButton2->isHidden());
        // The catalogue coil is in the arguments.
        const coilclient::Dllv5Arguments& args = CoilModuleSession().args;
        // The radio group counts from 0 and the library's mode from 1: heating is index 0 and MODE
        // 1.
        EXPECT_EQ(args.MODE, c.application + 1);
        EXPECT_EQ(args.RE_LENGTH, 450);
        EXPECT_EQ(args.RE_HEIGHT, 200);
        EXPECT_EQ(args.NROWS, c.option == 0 ? 2 : 4);
    }
    // A second model shows that the list follows the model name. The window lives only to the end
    // of this statement, which is enough because Keys returns copies.
    EXPECT_EQ(Keys(Open(3, "1000 YK L OUT")->JvDBLookupCombo1), QStringList({"BA1000-4DX"}));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(CoilModule, AHeatingCoilWithWater70To50)
{
    auto w = Open(1);
    w->Edit6->setText("70");
    w->Edit7->setText("50");
    Calculate(*w);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    ASSERT_TRUE(w->ResultShown());

    // Capacity, outlet air, fluid flow and pressure drops.
    const double capacity = num::StrToFloat(Value(*w, "txt0201", "txt0170"));
    // The real library calculates, so results are held to plausible bounds instead of exact
    // figures that could shift with its data.
    EXPECT_GT(capacity, 1);
    const QStringList air = Value(*w, "txt0169", "txt0174").split(" / ");
    ASSERT_EQ(air.size(), 2);
    EXPECT_EQ(air[0], "15,2");
    EXPECT_GT(num::StrToFloat(air[1]), 20);
    EXPECT_EQ(Value(*w, "txt0169", "txt0110"), "400");
    EXPECT_GT(num::StrToFloat(Value(*w, "txt0169", "txt0176")), 0);
    EXPECT_GT(num::StrToFloat(Value(*w, "txt0177", "txt0178")), 0);
    EXPECT_GT(num::StrToFloat(Value(*w, "txt0177", "txt0176")), 0);
    EXPECT_EQ(Value(*w, "txt0177", "txt0174"), "70,0 / 50,0");
    EXPECT_EQ(Value(*w, "txt0177", "txt0153"), "Water");
    EXPECT_EQ(Value(*w, "txt0162", "txt0018"), "BA450-4 - (Codeid: 620302)");
    // A heating result has no such row; the cooling test below expects it.
    EXPECT_EQ(FindRow(*w, "txt0201", "txt0171"), nullptr);
    EXPECT_FALSE(w->PanelResultat->findChildren<QLabel*>().isEmpty());

    // A reference, not a copy, so the check at the end of the test reads the live record after the
    // input has changed.
    const Mybatterie& b = DM1->Batterie;
    EXPECT_EQ(b.NVapplication, "HEATING");
    EXPECT_EQ(b.NVmodele, "BA450-4");
    EXPECT_EQ(b.NVAirDebit, "400");
    EXPECT_EQ(b.NVEauTIn, "70,0");
    EXPECT_EQ(b.NVEauTOut, "50,0");
    EXPECT_EQ(b.NVTAirIn, "15,2");
    EXPECT_EQ(b.NVfluide, "Water");
    EXPECT_EQ(b.NVGlycol, "0");
    EXPECT_EQ(b.NVRaccordement, "3/4\"");
    EXPECT_EQ(b.NVrangs, "4");
    // Record and window must carry the same text, so the offer cannot differ from what the user
    // saw.
    EXPECT_EQ(b.NVPuissanceTotal, Value(*w, "txt0201", "txt0170"));
    EXPECT_FALSE(b.NVLibelle.isEmpty());

    // Any change of an input hides the result; the record stays.
    w->Edit4->setText("16");
    EXPECT_FALSE(w->ResultShown());
    EXPECT_EQ(b.NVapplication, "HEATING");
}

TEST_F(CoilModule, ACoolingCoilWith30PercentGlycol)
{
    auto w = Open(2);
    w->Edit4->setText("30");
    w->Edit5->setText("50");
    // The choice reaches the arguments without a calculation: index 1 becomes FLUID 2, and the
    // share typed below becomes FLUIDSPECIFICATION 30.
    w->ComboBox2->setCurrentIndex(1);  // ethylene glycol
    EXPECT_FALSE(w->Edit3->isHidden());
    EXPECT_EQ(w->Label3->text(), DM1->Txt("txt0180"));
    EXPECT_TRUE(w->ComboBox3->isHidden());
    EXPECT_FALSE(w->BitBtn2->isEnabled());  // the share is missing
    w->Edit3->setText("30");
    EXPECT_EQ(CoilModuleSession().args.FLUID, 2);
    EXPECT_EQ(CoilModuleSession().args.FLUIDSPECIFICATION, 30);
    Calculate(*w);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    ASSERT_TRUE(w->ResultShown());
    EXPECT_NE(FindRow(*w, "txt0201", "txt0171"), nullptr);
    EXPECT_NE(FindRow(*w, "txt0169", "txt0203"), nullptr);
    const QStringList air = Value(*w, "txt0169", "txt0174").split(" / ");
    ASSERT_EQ(air.size(), 2);
    EXPECT_LT(num::StrToFloat(air[1]), 30);

    const Mybatterie& b = DM1->Batterie;
    EXPECT_EQ(b.NVapplication, "COOLING");
    EXPECT_EQ(b.NVGlycol, "30");
    EXPECT_TRUE(b.NVfluide.contains("30%")) << b.NVfluide.toStdString();
    EXPECT_EQ(b.NVEauTIn, "7,0");
    EXPECT_EQ(b.NVEauTOut, "12,0");
    EXPECT_GT(num::StrToFloat(b.NVPuissanceSensible), 0);
    // The sensible part cannot exceed the total capacity; equality is allowed for a coil that
    // removes no moisture.
    EXPECT_LE(num::StrToFloat(b.NVPuissanceSensible), num::StrToFloat(b.NVPuissanceTotal));
}

TEST_F(CoilModule, AnInputTheLibraryRefusesShowsItsErrorInsteadOfResults)
{
    auto w = Open(1);
    // A successful calculation comes first so that the record is filled; otherwise finding it
    // cleared further down would prove nothing.
    Calculate(*w);
    ASSERT_EQ(DM1->Batterie.NVapplication, "HEATING");
    ASSERT_TRUE(messages.Texts().isEmpty());

    w->Edit33->setText("9000");  // beyond the library's altitudes
    // The field refuses it first, naming itself and its range.
    Calculate(*w);
    EXPECT_EQ(messages.Texts(), QStringList{"Altitude: please enter a number from -500 to 7000."});
    EXPECT_FALSE(w->ResultShown());
    // Given to the library all the same, the library's own error is told.
    messages.Clear();
    // Calling the calculation directly skips the range check behind the button, so 9000 really
    // reaches the library.
    w->CalculerBatterie();
    const QString expected = coilclient::LibraryErrorMessage(COILAB_BAD_ALTITUDE, [](const QString& key) {
        return DM1->Txt(key);
    });
    EXPECT_EQ(messages.Texts(), QStringList({expected}));
    EXPECT_TRUE(expected.contains("1022"));
    EXPECT_TRUE(expected.contains("AMSL"));
    EXPECT_FALSE(w->ResultShown());
    EXPECT_TRUE(w->ShownResults().isEmpty());
    // No coil is carried into the offer.
    EXPECT_EQ(DM1->Batterie, Mybatterie::Cleared());

    // Water running 50 to 70 °C cannot heat: the library finds no result.
    messages.Clear();
    // The altitude is put right again, leaving the water temperatures as the one reason for the
    // refusal.
    w->Edit33->setText("0");
    w->Edit6->setText("50");
    w->Edit7->setText("70");
    Calculate(*w);
    // Stops the test when no message came, since the next line reads the first entry.
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith(DM1->Txt("txt1150") + " 1002\n"));
    EXPECT_EQ(DM1->Batterie, Mybatterie::Cleared());
}

// An absurd air flow is not told as a matter of temperatures: where the
// library's code names the refused input the message gives its label, and
// where the library only finds no result the air flow is among the inputs
// to check.
TEST_F(CoilModule, AnAbsurdAirFlowIsNamedInTheMessage)
{
    auto w = Open(2);
    // 100000 lies within the field's own range of 1 to 999 999, so the field lets it pass and the
    // answer comes from the library.
    w->Edit32->setText("100000");
    Calculate(*w);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], coilclient::LibraryErrorMessage(COILAB_NO_SOLUTION, [](const QString& key) {
                  return DM1->Txt(key);
              }));
    EXPECT_TRUE(messages.Texts()[0].contains("air flow")) << messages.Texts()[0].toStdString();

    // No flow at all is refused by the field before the library is asked.
    messages.Clear();
    w->Edit32->setText("0");
    Calculate(*w);
    ASSERT_EQ(messages.Texts().size(), 1);
    // The name in the message is taken from the label beside the field, and the thousands are
    // parted by a no-break space.
    EXPECT_EQ(messages.Texts()[0], controls::CaptionName(w->Label32->text()) + ": please enter a number from 1 to 999\u00a0999.");
}

TEST_F(CoilModule, R32IsBeyondTheLibrarysRefrigerants)
{
    auto w = Open(4);
    // The last entries do not follow the index-plus-one pattern of the water list: index 9 stands
    // for code 20, which the library refuses by naming the argument FLUID.
    w->ComboBox2->setCurrentIndex(9);
    EXPECT_EQ(CoilModuleSession().args.FLUID, 20);
    Calculate(*w);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("1021"));
    EXPECT_TRUE(messages.Texts()[0].endsWith(DM1->Txt("txt1162") + " FLUID"));
    EXPECT_TRUE(DM1->Batterie.NVapplication.isEmpty());

    // R410A works.
    messages.Clear();
    // The same window is used again, which shows that a refusal leaves nothing behind that would
    // block the next calculation.
    w->ComboBox2->setCurrentIndex(7);
    Calculate(*w);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    EXPECT_EQ(DM1->Batterie.NVapplication, "EVAPORATING");
    EXPECT_EQ(DM1->Batterie.NVfluide, "R410A");
    EXPECT_EQ(DM1->Batterie.NVEvapCondTemp, "5,0");
    EXPECT_EQ(Value(*w, "txt0177", "txt0178").isEmpty(), false);
    EXPECT_NE(FindRow(*w, "txt0177", "txt0208"), nullptr);
}

TEST_F(CoilModule, AnEvaporatorWithoutItsCondensingTemperatureMakesNoCall)
{
    auto w = Open(4);
    // A marker that a calculation would overwrite. Finding −1 afterwards shows that the library
    // was not called.
    CoilModuleSession().results.out_NOMINALCAPACITY = -1;
    // Unlike an empty fluid temperature, an empty Edit9 leaves the button enabled, so the message
    // after the click is what tells the user.
    w->Edit9->setText("");
    Calculate(*w);
    EXPECT_EQ(messages.Texts(), QStringList({DM1->Txt("txt0185")}));
    EXPECT_EQ(CoilModuleSession().results.out_NOMINALCAPACITY, -1);
    EXPECT_FALSE(w->ResultShown());
    EXPECT_TRUE(DM1->Batterie.NVapplication.isEmpty());
}

TEST_F(CoilModule, TheApplicationRefillsTheFluidList)
{
    auto w = Open(4);
    EXPECT_EQ(w->ComboBox2->currentText(), "R410A");
    w->ComboBox2->setCurrentIndex(3);
    w->wwRadioGroup1->SetItemIndex(2);  // condensing: the same refrigerant stays chosen
    EXPECT_EQ(w->ComboBox2->currentText(), "R134a");
    EXPECT_EQ(w->Label6->text(), DM1->Txt("txt0160"));
    // R134a is not among the nine heating fluids, so the choice falls back to the first of them,
    // and the outlet temperature returns with it.
    w->wwRadioGroup1->SetItemIndex(0);
    EXPECT_EQ(w->ComboBox2->count(), 9);
    EXPECT_EQ(w->ComboBox2->currentText(), "Water");
    EXPECT_FALSE(w->Edit7->isHidden());
    EXPECT_EQ(w->Label6->text(), DM1->Txt("txt0157"));
    EXPECT_EQ(CoilModuleSession().args.MODE, 1);
    EXPECT_EQ(CoilModuleSession().args.FLUID, 1);
    w->wwRadioGroup1->SetItemIndex(2);
    // The earlier R134a is not remembered: coming from water, the refrigerant list opens on its
    // default R410A, code 10.
    EXPECT_EQ(w->ComboBox2->currentText(), "R410A");
    EXPECT_EQ(CoilModuleSession().args.FLUID, 10);
    EXPECT_TRUE(w->Edit7->isHidden());
}

// Water and the glycols are named in the user's language; the library still
// gets its fluid codes.
TEST_F(CoilModule, TheFluidListSpeaksTheUsersLanguage)
{
    struct Case {
        int language;
        QString water, glycol;
    };
    for (const Case& c : {Case{1, "Water", "Ethylen glycol (10-60%)"}, Case{2, "Eau", "Éthylène glycol (10-60%)"},
                          Case{3, "Water", "Ethyleenglycol (10-60%)"}, Case{4, "Wasser", "Ethylenglykol (10-60%)"}}) {
        SCOPED_TRACE(c.language);
        // Written before the window is opened, because the fluid list is filled in the chosen
        // language on opening.
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", c.language);
        auto w = Open(1);
        ASSERT_EQ(w->ComboBox2->count(), 9);
        EXPECT_EQ(w->ComboBox2->currentText(), c.water);
        EXPECT_EQ(w->ComboBox2->itemText(1), c.glycol);
        // This entry reads the same in all four languages; only water and the glycols are
        // translated.
        EXPECT_EQ(w->ComboBox2->itemText(3), "Pekasol 50 (40-100%)");
        EXPECT_EQ(CoilModuleSession().args.FLUID, 1);
        w->ComboBox2->setCurrentIndex(1);
        // The list is refilled for the new application, yet the translated name is found again and
        // still leads to code 2.
        w->wwRadioGroup1->SetItemIndex(1);  // cooling: the same glycol stays chosen
        EXPECT_EQ(w->ComboBox2->currentIndex(), 1);
        EXPECT_EQ(CoilModuleSession().args.FLUID, 2);
    }
}

TEST_F(CoilModule, AnotherBrineClearsAGradeOfADifferentName)
{
    auto w = Open(1);
    // Fluids of this kind come in fixed grades, so the grade list replaces the free percentage
    // field and the calculation waits for a choice.
    w->ComboBox2->setCurrentIndex(6);  // Tyfoxit
    EXPECT_FALSE(w->ComboBox3->isHidden());
    EXPECT_TRUE(w->Edit3->isHidden());
    EXPECT_TRUE(w->Label3->text().isEmpty());
    EXPECT_EQ(w->ComboBox3->count(), 4);
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    w->ComboBox3->setCurrentIndex(1);
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_EQ(CoilModuleSession().args.FLUID, 7);
    // One argument serves two meanings: the chosen grade here, the percentage for a glycol.
    EXPECT_EQ(CoilModuleSession().args.FLUIDSPECIFICATION, 1);

    w->ComboBox2->setCurrentIndex(7);  // Tyfoxit F: "Tyfoxit F 30" is not "Tyfoxit 1.15"
    EXPECT_EQ(w->ComboBox3->count(), 5);
    // With no matching name in the new list nothing is chosen. Keeping the old position would
    // silently pick a different grade.
    EXPECT_EQ(w->ComboBox3->currentIndex(), -1);
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    w->ComboBox3->setCurrentIndex(2);
    Calculate(*w);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    EXPECT_EQ(DM1->Batterie.NVfluide, "Tyfoxit F 40");
    // A grade is part of the fluid's name and not a share, so the glycol field of the record stays
    // at 0.
    EXPECT_EQ(DM1->Batterie.NVGlycol, "0");

    // Back to water: no share, no grade.
    w->ComboBox2->setCurrentIndex(0);
    EXPECT_TRUE(w->ComboBox3->isHidden());
    EXPECT_TRUE(w->Edit3->isHidden());
    // The old grade must leave the arguments too, or water would reach the library with a
    // specification left over from the brine.
    EXPECT_EQ(CoilModuleSession().args.FLUIDSPECIFICATION, 0);
}

TEST_F(CoilModule, FlowsInTwoUnits)
{
    auto w = Open(1);
    EXPECT_FALSE(w->Edit32->isHidden());
    EXPECT_TRUE(w->Edit32LS->isHidden());
    // Whole litres with halves rounded up: 9 / 3.6 = 2.5 gives 3 and 27 / 3.6 = 7.5 gives 8.
    // Rounding halves to even would turn the first into 2. An empty flow stays empty and disables
    // the button.
    for (const auto& [m3h, ls] : {std::pair{"1000", "278"}, {"9", "3"}, {"27", "8"}, {"", ""}}) {
        w->Edit32->setText(m3h);
        EXPECT_EQ(w->Edit32LS->text(), ls) << m3h;
    }
    EXPECT_FALSE(w->BitBtn2->isEnabled());

    DM1->DebitLS = true;
    auto ls = Open(1);
    EXPECT_TRUE(ls->Edit32->isHidden());
    EXPECT_FALSE(ls->Edit32LS->isHidden());
    EXPECT_EQ(ls->Label32Unit->text(), "l/s");
    ls->Edit32LS->setText("100");
    // The hidden m³/h field follows the visible one: 100 × 3.6 = 360. The library takes m³/s,
    // hence 0.1 below.
    EXPECT_EQ(ls->Edit32->text(), "360");
    EXPECT_DOUBLE_EQ(CoilModuleSession().args.AIRFLOWRATE, 0.1);
    Calculate(*ls);
    EXPECT_EQ(Value(*ls, "txt0169", "txt0110"), "100");
    EXPECT_EQ(FindRow(*ls, "txt0169", "txt0110")->unit, "l/s");
    // Only the display changes its unit; the record keeps m³/h whatever the setting.
    EXPECT_EQ(DM1->Batterie.NVAirDebit, "360");
    DM1->DebitLS = false;
}

TEST_F(CoilModule, KeyFiltersOfTheNumericFields)
{
    auto w = Open(1);
    w->Edit5->clear();
    // The point is turned into the decimal comma. The minus is then refused in this unsigned
    // field, and the letter and comma after it are dropped as well.
    QTest::keyClicks(w->Edit5, "4.5-a,");
    EXPECT_EQ(w->Edit5->text(), "4,5");
    w->Edit4->clear();
    QTest::keyClicks(w->Edit4, "-3.5x");
    EXPECT_EQ(w->Edit4->text(), "-3,5");
    // The typed text, comma included, has already arrived in the arguments as a number.
    EXPECT_EQ(CoilModuleSession().args.AIRINLETTEMPERATURE, -3.5);
    w->Edit32->clear();
    QTest::keyClicks(w->Edit32, "-12e3");  // the refused sign refuses what follows: never 12, never 123
    EXPECT_EQ(w->Edit32->text(), "");
    // In the signed fields too a refused key refuses what follows: "1e9"
    // is 1 °C, never 19 °C, and "2,5,3" is 2,5, never 2,53.
    for (QLineEdit* e : {w->Edit6, w->Edit7, w->Edit33, w->Edit95}) {
        for (const auto& [typed, kept] : {std::pair{"1e9", "1"}, std::pair{"2,5,3", "2,5"}, std::pair{"4-2", "4"}}) {
            e->clear();
            // Clearing the text from code is not an editing key, so without this the refusal left
            // by the previous case would swallow the next input.
            QTest::keyClick(e, Qt::Key_Backspace);  // an editing key ends a refusal
            QTest::keyClicks(e, typed);
            EXPECT_EQ(e->text(), kept) << e->objectName().toStdString() << " " << typed;
        }
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// A temperature outside what the calculation takes is refused
// with a message naming the field and its range: nothing is calculated.
TEST_F(CoilModule, ASignedFieldOutsideItsRangeIsRefused)
{
    auto w = Open(1);
    // The widest misses sit beside 7001, which is one above the altitude limit and so pins the
    // limit itself.
    struct Case {
        QLineEdit* edit;
        const char* text;
        const char* message;
    } cases[] = {
        {w->Edit4, "999999999", "Air inlet temperature: please enter a number from -100 to 120."},
        {w->Edit7, "-999", "Fluid outlet temperature: please enter a number from -100 to 200."},
        // The altitude within what the library turns into an air pressure: far
        // above it the library gives sea-level pressure.
        {w->Edit33, "999999999", "Altitude: please enter a number from -500 to 7000."},
        {w->Edit33, "7001", "Altitude: please enter a number from -500 to 7000."},
    };
    for (const Case& c : cases) {
        // The valid text is put back after each case, so each message is caused by one wrong field
        // and the next case starts from a calculable window.
        const QString kept = c.edit->text();
        c.edit->setText(c.text);
        messages.Clear();
        Calculate(*w);
        EXPECT_EQ(messages.Texts(), QStringList{c.message}) << c.text;
        EXPECT_TRUE(w->PanelResultat->isHidden()) << c.text;
        EXPECT_EQ(c.edit->text(), c.text);  // kept for correction
        c.edit->setText(kept);
    }
}

// An emptied temperature stays empty (no stored value typed in its place)
// and the calculation waits for it; an emptied altitude is the stored one.
TEST_F(CoilModule, AnEmptiedTemperatureStaysEmptyAndClosingStoresTheFields)
{
    // A stored value wins over the usual 7, and it is stored under the name of the cooling
    // application.
    ProgramTree::User().WriteString(kDefaults, "TFluidInExternalCooling", "6");
    auto w = Open(2);
    EXPECT_EQ(w->Edit6->text(), "6");
    w->Edit4->setText("17,2");
    for (QLineEdit* emptied : {w->Edit6, w->Edit4}) {
        const QString before = emptied->text();
        emptied->clear();
        // Called directly to run what leaving the field does, without depending on keyboard focus.
        w->FieldExit(emptied);
        EXPECT_EQ(emptied->text(), "");
        EXPECT_FALSE(w->BitBtn2->isEnabled());
        EXPECT_FALSE(controls::FieldValue(emptied));
        // Restored at once so that one field at a time is empty and the disabled button can be
        // blamed on it.
        emptied->setText(before);
    }
    w->Edit33->clear();
    // With the stored altitude removed, leaving the empty field has to fall back to 0; the button
    // is enabled again because an altitude is always available.
    ProgramTree::User().DeleteValue(kDefaults, "SeaLevel");
    w->FieldExit(w->Edit33);
    EXPECT_EQ(w->Edit33->text(), "0");
    EXPECT_TRUE(w->BitBtn2->isEnabled());

    w->Edit6->setText("8");
    w->Edit7->setText("");
    w->Edit33->setText("250");
    // Closing is what writes the defaults: 8 replaces 6 and 250 becomes the stored altitude.
    w->BitBtnWithColor1Click();
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(ProgramTree::User().ReadString(kDefaults, "TFluidInExternalCooling", ""), "8");
    // An empty field keeps the stored value.
    EXPECT_EQ(ProgramTree::User().ReadString(kDefaults, "TFluidOutExternalCooling", ""), "12");
    EXPECT_EQ(ProgramTree::User().ReadString(kDefaults, "SeaLevel", ""), "250");
    // Values of another application are not touched by closing a cooling window.
    EXPECT_EQ(ProgramTree::User().ReadString(kDefaults, "TFluidInExternalHeating", ""), "80");
}

TEST_F(CoilModule, ReopeningShowsTheStoredInputsAndCalculatesAgain)
{
    {
        // The inner block destroys the first window, so whatever the second one shows must come
        // from the session or the record.
        auto w = Open(2);
        w->Edit4->setText("30");
        w->ComboBox2->setCurrentIndex(2);  // propylene glycol
        w->Edit3->setText("35");
        // Edit95 asks for an outlet air temperature; the record below has to come within half a
        // degree of 20.
        w->Edit95->setText("20");
        w->Edit33->setText("300");
        Calculate(*w);
        ASSERT_TRUE(w->ResultShown()) << messages.Texts().join("\n").toStdString();
        w->BitBtnWithColor1Click();
    }
    // A copy, because reopening calculates again and writes DM1->Batterie anew; the comparison
    // needs the earlier state.
    const Mybatterie first = DM1->Batterie;
    ASSERT_EQ(first.NVapplication, "COOLING");
    EXPECT_EQ(first.NVAltitude, "300");
    EXPECT_NEAR(num::StrToFloat(first.NVTAirOut), 20, 0.5);

    // Empties the library arguments, so equal results can only come from inputs that the window
    // has put back itself.
    CoilModuleSession().args = coilclient::Dllv5Arguments{};
    auto again = Open(2);
    EXPECT_TRUE(again->ResultShown());
    EXPECT_EQ(again->ComboBox2->currentIndex(), 2);
    EXPECT_EQ(again->Edit3->text(), "35");
    EXPECT_EQ(again->Edit95->text(), "20");
    EXPECT_EQ(again->Edit33->text(), "300");
    EXPECT_EQ(DM1->Batterie, first);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();

    // A record written elsewhere is shown from its own texts.
    CoilModuleSession().last.reset();
    auto fromRecord = Open(2);
    EXPECT_EQ(fromRecord->Edit33->text(), "300");
    EXPECT_EQ(fromRecord->Edit6->text(), "7,0");
    EXPECT_TRUE(fromRecord->ResultShown());
}

TEST_F(CoilModule, ReopeningShowsACondenserInItsOwnApplication)
{
    {
        // Option 4 opens on evaporating, so finding condensing after reopening proves that the
        // application is restored too. The window goes away without its close button, so the
        // inputs must have been kept by the calculation.
        auto w = Open(4);
        w->wwRadioGroup1->SetItemIndex(2);
        w->Edit6->setText("45");
        Calculate(*w);
        ASSERT_TRUE(w->ResultShown()) << messages.Texts().join("\n").toStdString();
    }
    ASSERT_EQ(DM1->Batterie.NVapplication, "CONDENSING");
    auto again = Open(4);
    EXPECT_EQ(again->wwRadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(again->Edit6->text(), "45");
    EXPECT_TRUE(again->ResultShown());
    EXPECT_EQ(DM1->Batterie.NVEvapCondTemp, "45,0");

    // A record of an application the option does not offer is not shown:
    // the window opens on the option's defaults.
    auto heating = Open(1);
    EXPECT_EQ(heating->wwRadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(heating->Edit6->text(), "80");
    EXPECT_FALSE(heating->ResultShown());
}

// The input labels wrap at spaces only: a long compound word of the German
// or Dutch texts must fit the label's width, and the wrapped lines its
// height, in the program's font.
TEST_F(CoilModule, InputLabelsShowTheirWholeTextInGermanAndDutch)
{
    RegisterProgramFonts();
    const QFont previous = QApplication::font();
    // Set before any window is created, because the labels are measured in the font they get from
    // the application. The previous font returns at the end, as this setting is shared by the
    // whole test process.
    QApplication::setFont(QFont("Tahoma", 8));
    for (const int language : {3, 4}) {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        for (const int option : {1, 2, 3, 4}) {  // heating, cooling, condensing, evaporating
            auto w = Open(option);
            for (QLabel* label : {w->Label4, w->Label5, w->Label6, w->Label7, w->Label32, w->Label33, w->Label95}) {
                SCOPED_TRACE(
                    QString("language %1, option %2: %3").arg(language).arg(option).arg(label->text()).toStdString());
                // An empty label would fit any width and height and let the test pass without
                // checking anything.
                ASSERT_FALSE(label->text().isEmpty());
                const QFontMetrics metrics(label->font());
                // Word wrap does not break inside a word, so each word is measured against the
                // width by itself; the height check after it covers the number of lines.
                for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
                    EXPECT_LE(metrics.horizontalAdvance(word), label->width());
                EXPECT_LE(metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text()).height(),
                          label->height());
            }
        }
    }
    QApplication::setFont(previous);
}

// The setting has to be there before the program starts, so it is written through beforeStart and
// not in the constructor's body. It makes the special coil available.
class CrmCoilModule : public CoilModule {
protected:
    CrmCoilModule()
        : CoilModule([](ProgramTree&) { ProgramTree::User().WriteString("CrmSQL", "LinkedWithCRMVMG", "1"); })
    {
    }
};

TEST_F(CrmCoilModule, TheSpecialCoil)
{
    auto w = Open(1);
    EXPECT_FALSE(w->SpeedButton2->isHidden());
    // The special coil stands first in the list, yet the window still opens on the catalogue coil.
    EXPECT_EQ(Keys(w->JvDBLookupCombo1), QStringList({TFrm_HRplBA_batteries::kOtherCoil, "BA450-4"}));
    EXPECT_EQ(w->JvDBLookupCombo1->KeyValue(), "BA450-4");

    // A catalogue coil's panel is shown, not changed.
    w->SpeedButton2Click();
    EXPECT_FALSE(w->PanelBA->isHidden());
    // While the panel is open no calculation can start, so half-edited coil data cannot reach the
    // library.
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_FALSE(w->Edit47->isEnabled());
    EXPECT_EQ(w->Edit47->text(), "4");
    EXPECT_EQ(w->ComboBox39->currentText(), "3/4\"");
    w->BitBtn1->click();
    EXPECT_TRUE(w->PanelBA->isHidden());
    EXPECT_TRUE(w->BitBtn2->isEnabled());

    // The special coil starts from the arguments of the last coil.
    w->JvDBLookupCombo1->SetKeyValue(TFrm_HRplBA_batteries::kOtherCoil);
    EXPECT_EQ(w->JvDBLookupCombo1->Text(), TFrm_HRplBA_batteries::kOtherCoil);
    w->SpeedButton2Click();
    EXPECT_TRUE(w->Edit47->isEnabled());
    w->Edit47->setText("2");
    w->Edit48->setText("4");
    w->ComboBox50->setCurrentIndex(2);
    // One bad field keeps the panel open and is quoted in the message; the accepted values are
    // checked once it has been corrected.
    w->Edit41->setText("x");
    w->BitBtn1->click();
    EXPECT_EQ(messages.Texts(), QStringList({DM1->Txt("txt0985") + " 'x'"}));
    EXPECT_FALSE(w->PanelBA->isHidden());
    messages.Clear();
    w->Edit41->setText("0");
    w->BitBtn1->click();
    EXPECT_TRUE(w->PanelBA->isHidden());
    EXPECT_EQ(CoilModuleSession().args.NROWS, 2);
    EXPECT_EQ(CoilModuleSession().args.NCIRCUITS, 4);
    // Index 2 is taken over from the panel as it stands; the calculation below then replaces it
    // with 0.
    EXPECT_EQ(CoilModuleSession().args.AIRPROPERTIES, 2);

    Calculate(*w);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    // The call passes the inlet air's properties whatever the panel holds.
    EXPECT_EQ(CoilModuleSession().args.AIRPROPERTIES, 0);
    EXPECT_EQ(Value(*w, "txt0194", "txt0200"), "Inlet air");
    EXPECT_EQ(DM1->Batterie.NVmodele, TFrm_HRplBA_batteries::kOtherCoil);
    // The rows come from the panel, not from the four-row catalogue coil that the special coil
    // started from.
    EXPECT_EQ(DM1->Batterie.NVrangs, "2");
    EXPECT_EQ(Value(*w, "txt0162", "txt0018"), DM1->Batterie.NVLibelle);
}

TEST_F(CoilModule, TheConfigurationWindowOpensTheCoilModule)
{
    // The main state is shared by the whole process, so it is reset before the test and again at
    // the end.
    plafo::Main() = plafo::MainState{};
    auto menu = std::make_unique<plafo::TFrm_Menu>();
    menu->show();
    menu->Edit1->setText("400");
    menu->Edit4->setText("400");
    plafo::ConnectWindows(*menu);
    DM1->ModeleCourant = "450 YK R";
    // Run before the configuration window is created, so that the exchanger results for the 400
    // m³/h entered above are there for it to use.
    exchanger::CalculJKV(*DM1, menu->Edit1->text(), menu->Edit2->text(), menu->Edit3->text(), menu->Edit4->text(),
                   menu->Edit5->text(), menu->Edit6->text());
    auto config = std::make_unique<plafo::TFrm_Main>(*DM1, *menu);
    config->show();

    int opened = 0;
    // Stands in for the user while a modal window runs. Any form that is not the coil window is
    // cancelled, so an unexpected dialog cannot hang the test.
    controls::ScopedModalHandler modal([&](controls::Form& form) {
        auto* coil = qobject_cast<TFrm_HRplBA_batteries*>(&form);
        if (!coil)
            return int(controls::mrCancel);
        ++opened;
        EXPECT_EQ(coil->wwRadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(coil->JvDBLookupCombo1->KeyValue(), "BA450-4");
        EXPECT_EQ(coil->Edit32->text(), "400");
        coil->Edit6->setText("70");
        coil->Edit7->setText("50");
        // Calculates within the modal run, so the record is filled before the window answers with
        // mrOk.
        coil->CalculerBatterie();
        return int(controls::mrOk);
    });
    config->wwCheckBox1->SetChecked(true);
    ASSERT_TRUE(config->ModuleViewOpen());
    config->BitBtnWithColor5Click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(DM1->Batterie.NVapplication, "HEATING");
    EXPECT_TRUE(config->wwCheckBox1->Checked());
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();

    // The module's picture opens it again; changing the coil option clears the result.
    config->ImageBACClick();
    EXPECT_EQ(opened, 2);
    // The record belongs to the old coil option, so it must be emptied or the offer would carry a
    // coil that no longer matches.
    config->wwRadioGroupBAC->SetItemIndex(2);
    EXPECT_TRUE(DM1->Batterie.NVapplication.isEmpty());
    // The configuration window goes first, while the menu it refers to, the hooks and the main
    // state are still in place.
    config.reset();
    plafo::SetConfigurationHooks({});
    plafo::Main() = plafo::MainState{};
}

// The start window of both fan-unit programs on the built data set: the
// duty point's limits in both flow units, the key filter and pasted text,
// the casing click that opens the EC selection (or the AC one by the motor
// switch), and the motor temperature help.
#include "fanunits/windows/ChoixAC.h"
#include "fanunits/windows/ChoixECM.h"
#include "fanunits/windows/MotorTemperature.h"
#include "fanunits/windows/StartWindow.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/dialogs/Program.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "programs/Femo/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include "framework/controls/LookupCombo.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace fanunits;
using controls::MessageRecorder;

namespace {

const QString kM3h = QString::fromUtf8("m³/h");

struct Start {
    explicit Start(const ProgramProfile& profile, const FanProgram& program)
        : tree(profile), w(std::make_unique<TFrm_Menu>(program))
    {
        w->show();
    }
    void ChooseLs()
    {
        controls::ScopedModalHandler user([](controls::Form& f) {
            static_cast<TFrm_Unit&>(f).wwRadioGroup1->SetItemIndex(1);
            return int(controls::mrOk);
        });
        w->Menu5Click();
    }
    static void Type(QLineEdit* edit, const QString& keys)
    {
        edit->setFocus();
        QTest::keyClicks(edit, keys);
    }
    // As the user does: the text selected and erased, then typed.
    static void Retype(QLineEdit* edit, const QString& keys)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
    }
    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
};

}  // namespace

TEST(FanStart, AFlowAboveTheProgramsLimitStandsAsTypedIsToldAndCarriesNothing)
{
    const QString range = "Air flow: please enter a whole number from 1 to %1.";
    const struct {
        const ProgramProfile& profile;
        const FanProgram& program;
        const char* title;
        const char* above;
        QString m3hLimit, lsLimit;
        const char* aboveLs;
    } cases[] = {
        {profiles::Kvadra(), FanProgram::Kvadra(), "Kvadra Serie (PROGRAMMATION)", "7000", "6000", "1667", "2000"},
        {profiles::Femo(), FanProgram::Femo(), "Femo Serie (PROGRAMMATION)", "5000", "4400", "1222", "1300"},
    };
    controls::ScopedModalHandler user([](controls::Form&) { return int(controls::mrCancel); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Start s(c.profile, c.program);
        EXPECT_EQ(s.w->windowTitle(), c.title);
        EXPECT_EQ(s.w->GroupBox1->title(), " Duty point ");
        s.w->wwEdit2->setText("250");
        MessageRecorder messages;
        Start::Type(s.w->wwEdit1, c.above);
        EXPECT_TRUE(messages.Texts().isEmpty());
        EXPECT_EQ(s.w->wwEdit1->text(), c.above);
        EXPECT_EQ(s.w->wwEdit1LS->text(), "");
        s.w->Image1Click();
        EXPECT_EQ(messages.Texts(), QStringList{range.arg(c.m3hLimit)});
        EXPECT_EQ(s.w->wwEdit1->text(), c.above);

        s.ChooseLs();
        EXPECT_TRUE(s.w->wwEdit1->isHidden());
        EXPECT_FALSE(s.w->wwEdit1LS->isHidden());
        EXPECT_EQ(s.w->Label2->text(), "l/s");
        messages.Clear();
        Start::Retype(s.w->wwEdit1LS, c.aboveLs);
        EXPECT_EQ(s.w->wwEdit1LS->text(), c.aboveLs);
        // The m³/h flow the selection reads holds nothing refused.
        EXPECT_EQ(s.w->wwEdit1->text(), "");
        s.w->Image1Click();
        EXPECT_EQ(messages.Texts(), QStringList{range.arg(c.lsLimit)});
        // At the limit in l/s, the m³/h flow stays within its own.
        Start::Retype(s.w->wwEdit1LS, c.lsLimit);
        EXPECT_EQ(s.w->wwEdit1->text(), c.m3hLimit == "6000" ? "6000" : "4399");
    }
}

TEST(FanStart, PressureKeysAndPastedTextLoseNothing)
{
    Start s(profiles::Kvadra(), FanProgram::Kvadra());
    controls::ScopedModalHandler user([](controls::Form&) { return int(controls::mrCancel); });
    const QString range = "External static pressure: please enter a whole number from 1 to 950.";
    s.w->wwEdit1->setText("1800");
    MessageRecorder messages;
    Start::Type(s.w->wwEdit2, "951");
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(s.w->wwEdit2->text(), "951");
    s.w->Image1Click();
    EXPECT_EQ(messages.Texts(), QStringList{range});

    // Typed: only digits get in, and nothing after a refused separator
    // (1.5 is never 15).
    s.w->wwEdit2->clear();
    messages.Clear();
    Start::Type(s.w->wwEdit2, "1.5a-2 ");
    EXPECT_EQ(s.w->wwEdit2->text(), "1");

    // Pasted: kept as pasted, carried nowhere, told with the field's range.
    for (QLineEdit* e : {s.w->wwEdit1, s.w->wwEdit2}) {
        s.w->wwEdit1->setText("1800");
        s.w->wwEdit2->setText("250");
        messages.Clear();
        e->setText("12,5");
        EXPECT_EQ(e->text(), "12,5");
        EXPECT_EQ(s.w->wwEdit1LS->text(), e == s.w->wwEdit1 ? "" : "500");
        EXPECT_TRUE(messages.Texts().isEmpty());
        s.w->Image1Click();
        EXPECT_EQ(messages.Texts(),
                  QStringList{e == s.w->wwEdit1 ? "Air flow: please enter a whole number from 1 to 6000." : range});
    }
}

TEST(FanStart, ACasingClickOpensTheSelectionOfTheMotorKindOnlyWithAFullDutyPoint)
{
    const struct {
        const ProgramProfile& profile;
        const FanProgram& program;
        QString ecType, config;
    } cases[] = {
        {profiles::Kvadra(), FanProgram::Kvadra(), "ZOV3", "MONO"},
        {profiles::Femo(), FanProgram::Femo(), "ZOV", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.name.toStdString());
        Start s(c.profile, c.program);
        MessageRecorder messages;
        QStringList opened;
        std::vector<int> shownPanels;
        controls::ScopedModalHandler user([&](controls::Form& f) {
            opened << f.objectName();
            if (auto* sel = dynamic_cast<SelectionWindow*>(&f)) {
                int shown = 0;
                for (const auto& p : sel->Panels)
                    shown += !p.button->isHidden();
                shownPanels.push_back(shown);
            }
            return int(controls::mrCancel);
        });
        s.w->wwEdit1->setText("1800");
        s.w->Image1Click();
        EXPECT_EQ(messages.Texts(), QStringList{"Please enter the air flow and the external pressure."});
        EXPECT_TRUE(opened.isEmpty());

        s.w->wwEdit2->setText("250");
        messages.Clear();
        QTest::mouseClick(s.w->Image1, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{"Frm_Choix_ECM"});
        EXPECT_EQ(s.w->TypeVentilo, c.ecType);
        EXPECT_EQ(s.w->ConfigCaisson, c.config);
        ASSERT_EQ(shownPanels.size(), 1u);
        EXPECT_EQ(shownPanels[0], 4);
        // The ranked list outlives the window, for the detail and the documents.
        ASSERT_FALSE(s.w->ECMFans.empty());
        EXPECT_TRUE(s.w->ECMFans[0].Valid());

        // The motor switch (hidden, EC as delivered) opens the AC selection.
        EXPECT_TRUE(s.w->wwRadioGroup2->isHidden());
        EXPECT_EQ(s.w->wwRadioGroup2->ItemIndex(), 1);
        s.w->wwRadioGroup2->SetItemIndex(0);
        s.w->Image1Click();
        EXPECT_EQ(opened.last(), "Frm_Choix_AC");
        EXPECT_EQ(s.w->TypeVentilo, "AC");
        EXPECT_FALSE(s.w->ACFans.empty());
        EXPECT_TRUE(messages.Texts().isEmpty());
    }
}

// A casing click with a duty point the selection cannot take tells why and
// opens nothing, the field keeping what stands in it and getting the cursor:
// per field, in either flow unit, an empty text, 0, what a refused key left
// of "900,5" or "-5", a pasted text. A duty point typed again in range opens
// the selection.
TEST(FanStart, ACasingClickWithADutyPointItCannotTakeTellsWhyAndOpensNothing)
{
    enum Field { Flow, Pressure };
    const QString missing = "Please enter the air flow and the external pressure.";
    const QString range = "%1: please enter a whole number from 1 to %2.";
    struct Case {
        Field field;
        const char* entered;
        bool pasted;
        const char* stands;
        bool outOfRange;  // else the field is empty: asked for
    };
    const Case cases[] = {
        {Flow, "", false, "", false},           {Flow, "0", false, "0", true},
        {Flow, "900,5", false, "900", true},    {Flow, "-5", false, "", true},
        {Flow, "12ab", true, "12ab", true},     {Pressure, "", false, "", false},
        {Pressure, "0", false, "0", true},      {Pressure, "900,5", false, "900", true},
        {Pressure, "-5", false, "", true},      {Pressure, "1e3", true, "1e3", true},
    };
    const struct {
        const ProgramProfile& profile;
        const FanProgram& program;
        QString m3hLimit, lsLimit;
    } programs[] = {{profiles::Kvadra(), FanProgram::Kvadra(), "6000", "1667"},
                    {profiles::Femo(), FanProgram::Femo(), "4400", "1222"}};
    for (const auto& p : programs) {
        Start s(p.profile, p.program);
        for (const bool ls : {false, true}) {
            if (ls)
                s.ChooseLs();
            QLineEdit* flow = ls ? s.w->wwEdit1LS : s.w->wwEdit1;
            QStringList opened;
            controls::ScopedModalHandler user([&](controls::Form& f) {
                opened << f.objectName();
                return int(controls::mrCancel);
            });
            for (const Case& c : cases) {
                SCOPED_TRACE(p.program.name.toStdString() + (ls ? " l/s " : " m3/h ") + c.entered);
                flow->setText("500");
                s.w->wwEdit2->setText("250");
                QLineEdit* edit = c.field == Flow ? flow : s.w->wwEdit2;
                MessageRecorder messages;
                QStringList expected;
                Start::Retype(edit, c.pasted ? "" : c.entered);
                if (c.pasted)
                    edit->setText(c.entered);
                if (!c.outOfRange)
                    expected << missing;
                else if (c.field == Flow)
                    expected << range.arg("Air flow", ls ? p.lsLimit : p.m3hLimit);
                else
                    expected << range.arg("External static pressure", "950");
                QTest::mouseClick(s.w->Image1, Qt::LeftButton);
                EXPECT_EQ(messages.Texts(), expected);
                EXPECT_TRUE(opened.isEmpty());
                EXPECT_EQ(edit->text(), c.stands);
                EXPECT_EQ(s.w->focusWidget(), edit);
            }
            // The refused text typed again in range: the selection opens.
            MessageRecorder messages;
            Start::Retype(s.w->wwEdit2, "250");
            QTest::mouseClick(s.w->Image1, Qt::LeftButton);
            EXPECT_TRUE(messages.Texts().isEmpty());
            EXPECT_EQ(opened, QStringList{"Frm_Choix_ECM"});
            ASSERT_FALSE(s.w->ECMFans.empty());
            EXPECT_TRUE(s.w->ECMFans[0].Valid());
        }
    }
}

// The duty fields tell the range a selection needs, from 1, without
// offering the empty field, in the user's language: the hint of a refused
// key and the message of a click.
TEST(FanStart, TheDutyFieldsTellTheirRangeInTheFourLanguages)
{
    Start s(profiles::Kvadra(), FanProgram::Kvadra());
    InstallDialogTranslator();  // as the program starts
    QApplication::setActiveWindow(s.w.get());
    const struct {
        int language;
        QString hint, message;
    } cases[] = {
        {1, "Only whole numbers can be entered here. Values from 1 to 950.",
         "External static pressure: please enter a whole number from 1 to 950."},
        {2, QString::fromUtf8("Seuls des nombres entiers peuvent être saisis ici. Valeurs de 1 à 950."),
         QString::fromUtf8("Pression statique externe : veuillez saisir un nombre entier de 1 à 950.")},
        {3, "Hier kunnen alleen gehele getallen worden ingevoerd. Waarden van 1 tot 950.",
         "Externe statische druk: voer een geheel getal van 1 tot 950 in."},
        {4, QString::fromUtf8("Hier können nur ganze Zahlen eingegeben werden. Werte von 1 bis 950."),
         "Externe statische Pressung: bitte eine ganze Zahl von 1 bis 950 eingeben."},
    };
    controls::ScopedModalHandler user([](controls::Form&) { return int(controls::mrCancel); });
    s.w->wwEdit1->setText("1800");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        screenfit::InLanguage(*DM1, c.language, [&] { s.w->Langue(); });
        for (const char* typed : {"900,5", "0"}) {
            QToolTip::hideText();
            Start::Retype(s.w->wwEdit2, typed);
            if (*typed == '9') {
                EXPECT_EQ(QToolTip::text(), c.hint);
            }
            MessageRecorder messages;
            s.w->Image1Click();
            EXPECT_EQ(messages.Texts(), QStringList{c.message}) << typed;
        }
    }
    screenfit::InLanguage(*DM1, 1, [&] { s.w->Langue(); });
}

TEST(FanStart, KvadraCasingConfigurationsChooseTheEcType)
{
    Start s(profiles::Kvadra(), FanProgram::Kvadra());
    s.w->wwEdit1->setText("3000");
    s.w->wwEdit2->setText("300");
    QString checked;  // the type the EC window shows as chosen
    controls::ScopedModalHandler user([&](controls::Form& f) {
        auto& ec = dynamic_cast<TFrm_Choix_ECM&>(f);
        for (QRadioButton* b : {ec.RadioButton1, ec.RadioButton2, ec.RadioButton3})
            if (b->isChecked())
                checked = b->objectName();
        return int(controls::mrCancel);
    });
    for (const auto& [config, type, radio] : {std::tuple{"DUO", "wZOV", "RadioButton3"},
                                              {"QUATTRO", "wZOV", "RadioButton3"}, {"MONO", "ZOV3", "RadioButton1"}}) {
        s.w->Image1Click(config);
        EXPECT_EQ(s.w->ConfigCaisson, config);
        EXPECT_EQ(s.w->TypeVentilo, type);
        EXPECT_EQ(checked, radio);
    }
    for (QWidget* hidden : std::initializer_list<QWidget*>{s.w->Image6, s.w->Image7, s.w->Image8})
        EXPECT_TRUE(hidden->isHidden());
}

// The picture that opens the selection is named under the duty point, in
// the user's language and on the lines the hint has.
TEST(FanStart, TheHintUnderTheDutyPointSaysHowToGoOn)
{
    for (const int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        Start s(profiles::Femo(), FanProgram::Femo());
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        s.w->Langue();
        EXPECT_EQ(s.w->LabelHint->text(), DM1->Txt("txt1990"));
        EXPECT_FALSE(s.w->LabelHint->text().isEmpty());
        EXPECT_EQ(s.w->Image1->toolTip(), s.w->LabelHint->text());
        EXPECT_LE(s.w->LabelHint->heightForWidth(s.w->LabelHint->width()), s.w->LabelHint->height());
    }
}

TEST(MotorTemperatureHelp, ExplainsTheTermsInTheUsersLanguage)
{
    ProgramTree tree(profiles::Kvadra());
    TFrm_Tm w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Tm ?");
    EXPECT_EQ(w.size(), QSize(324, 219));
    EXPECT_EQ(w.Labels[1]->text(), "Maximum admissible ambient temperature");
    EXPECT_EQ(w.Labels[6]->text(), QString::fromUtf8("Class B = 130 °C"));
    EXPECT_EQ(w.Labels[7]->text(), "Safety factor");
    EXPECT_EQ(w.Labels[10]->text(), "of the motor");
    // The formula itself is never translated.
    EXPECT_EQ(w.findChild<QLabel*>("LabelTerm5")->text(), QString::fromUtf8("130 °C"));
}

// On a 1366 x 768 screen with its taskbar the start window of either program
// shows its menu row, duty point, hint, unit and casings without scrolling,
// and cuts no caption, in the four languages.
TEST(FanStart, TheWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    for (const auto& [profile, program] : {std::pair{&profiles::Kvadra(), &FanProgram::Kvadra()},
                                           std::pair{&profiles::Femo(), &FanProgram::Femo()}}) {
        SCOPED_TRACE(program->name.toStdString());
        Start s(*profile, *program);
        TFrm_Menu& w = *s.w;
        EXPECT_FALSE(w.Scrolls());
        for (int language = 1; language <= 4; ++language) {
            screenfit::InLanguage(*DM1, language, [&] { w.Langue(); });
            QList<const QWidget*> controls(w.Menus.begin(), w.Menus.end());
            controls << w.wwDBLookupCombo1 << w.GroupBox1 << w.LabelHint << w.Image1 << w.Image6 << w.Image7
                     << w.Image8 << w.Label9 << w.Label7 << w.Label5;
            EXPECT_EQ(screenfit::OutOfView(w, controls), QStringList()) << language;
            EXPECT_EQ(screenfit::CutCaptions(w), QStringList()) << language;
        }
    }
}

// The dealer's box stands at the right of the start window, clear of the
// casing pictures on the left.
TEST(FanStart, TheDealerBoxStandsAtTheRight)
{
    for (const auto& [profile, program] : {std::pair{&profiles::Kvadra(), &FanProgram::Kvadra()},
                                           std::pair{&profiles::Femo(), &FanProgram::Femo()}}) {
        SCOPED_TRACE(program->name.toStdString());
        ProgramTree tree(*profile);
        ProgramTree::User().WriteString("Commun\\Dealer", "Showdealer", "yes");
        ProgramTree::User().WriteString("Commun\\Dealer", "Dealer1", "Dealer & Co");
        TFrm_Menu w(*program);
        w.show();
        ASSERT_FALSE(w.Memo1->isHidden());
        EXPECT_EQ(w.Memo1->geometry().x(), w.Panel1->width() - w.Memo1->width() - 15);
    }
}

// The start window on the built data set: the inlet edits' limits and flow
// units, the hover over the model buttons, the click, the language picker,
// the menus and the layout of the model buttons.
#include "tests/support/ProgramTree.h"
#include "series/plafo/StartWindow.h"
#include "tests/support/ScreenFit.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/numbers/Numbers.h"
#include "framework/dialogs/SettingsDialogs.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QClipboard>
#include <QSqlQuery>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTest>

#include <gtest/gtest.h>

using controls::MessageRecorder;
using plafo::TFrm_Menu;

namespace {

const QString kInitial = "Plafo QV Serie\\InitialValues";
const QString kM3h = QString::fromUtf8("m³/h");

QString Initial(const QString& name) { return ProgramTree::User().ReadString(kInitial, name, "<absent>"); }

// A started program with its start window shown.
class StartWindow : public ::testing::Test {
protected:
    explicit StartWindow(const std::function<void(ProgramTree&)>& beforeStart = {}, bool developmentRun = true)
        : tree(developmentRun, beforeStart), w(std::make_unique<TFrm_Menu>())
    {
        w->show();
    }
    void Hover(const QString& model) { w->SpeedButton450MouseMove(w->ModelButtonFor(model)); }
    void SetFlows(const QString& supply, const QString& exhaust)
    {
        w->Edit1->setText(supply);
        w->Edit4->setText(exhaust);
    }
    // The user selects the field's text, types `text` over it and leaves the
    // field with Tab.
    void Retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        Leave(edit);
    }
    void Leave(QLineEdit* edit)
    {
        QWidget* next = edit == w->Edit6 ? w->Edit5 : w->Edit6;
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    bool ResultsShown() const
    {
        return !w->LabelRend1->isHidden() && !w->LabelRend2->isHidden() && !w->GroupBox3->isHidden() &&
               !w->GroupBox4->isHidden();
    }

    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
};

}  // namespace

// ---- Plain rules --------------------------------------------------------------

TEST(StartRules, InletChecks)
{
    using units::CheckFlow;
    struct Case {
        units::InletCheck got;
        bool accepted, outOfRange;
        QString text;
    };
    const Case cases[] = {
        {CheckFlow("1050", 1050), true, false, "1050"},
        {CheckFlow("1051", 1050), true, true, "1050"},
        {CheckFlow("", 1050), true, false, ""},
        {CheckFlow("12,5", 1050), false, false, "12,5"},
        {CheckFlow("293", 292), true, true, "292"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.accepted, c.accepted) << c.text.toStdString();
        EXPECT_EQ(c.got.outOfRange, c.outOfRange) << c.text.toStdString();
        EXPECT_EQ(c.got.text, c.text);
    }
}

TEST(StartRules, FlowUnitConversions)
{
    EXPECT_EQ(units::FlowLimitLs(profiles::PlafoQV().flowLimit), 292);
    EXPECT_EQ(units::FlowInOtherUnit("1050", true), "292");
    EXPECT_EQ(units::FlowInOtherUnit("1051", true), "292");
    EXPECT_EQ(units::FlowInOtherUnit("292", false), "1051");
    EXPECT_EQ(units::FlowInOtherUnit("9", true), "3");  // 2,5 rounds to the even neighbour
    EXPECT_EQ(units::FlowInOtherUnit("1000", true), "278");
    EXPECT_EQ(units::FlowInOtherUnit("", true), "");
}

TEST(StartRules, ModelPictures)
{
    EXPECT_EQ(plafo::ModelPicture("400T R"), "300UPECO_0.wmf");
    EXPECT_EQ(plafo::ModelPicture("1000 YK R"), "1200_0.wmf");
    EXPECT_EQ(plafo::ModelPicture("450 R"), "450ECO_0.wmf");
    EXPECT_EQ(plafo::ModelPicture("450 YK L"), "800_0.wmf");  // no picture of its own
}

TEST(StartRules, ExchangerViewOfAResultAndOfNone)
{
    TJKV_INPUT in;
    in[1] = in[4] = 400;
    TJKV_OUTPUT out;
    out[0] = 0;  // a dry result
    out[16] = 71.64;
    out[17] = 81.36;
    out[13] = 15.04;
    out[32] = 4.25;
    const units::FlowRange range{120, 480};
    const units::ExchangerView v = units::ViewExchanger(in, out, range);
    EXPECT_TRUE(v.results);
    EXPECT_EQ(v.rend1, "81,4 % (w.b)");
    EXPECT_EQ(v.rend2, "71,6 % (d.b)");
    EXPECT_EQ(v.outlet[0], "15,0");
    EXPECT_EQ(v.outlet[5], "4,3");

    out[0] = TJKV_OUTPUT::NoResult;
    EXPECT_EQ(units::ViewExchanger(in, out, range).note, units::ExchangerView::Note::Unbalanced);
    in[4] = 481;
    EXPECT_EQ(units::ViewExchanger(in, out, range).note, units::ExchangerView::Note::OutOfRange);
    EXPECT_EQ(units::ViewExchanger(in, out, std::nullopt).note, units::ExchangerView::Note::OutOfRange);
    out[0] = 0;  // a result that does not belong to these flows is not shown
    EXPECT_FALSE(units::ViewExchanger(in, out, range).results);
}

// ---- The window -------------------------------------------------------------------

TEST_F(StartWindow, OpensWithTheStoredConditionsAndTheDevelopmentCaption)
{
    EXPECT_EQ(w->windowTitle(), "Plafo QV Serie (PROGRAMMATION)");
    EXPECT_EQ(w->Edit1->text(), "1000");
    EXPECT_EQ(w->Edit1LS->text(), "278");
    EXPECT_EQ(w->Edit2->text(), "-10");
    EXPECT_EQ(w->Edit6->text(), "50");
    EXPECT_FALSE(w->Edit1->isHidden());
    EXPECT_TRUE(w->Edit1LS->isHidden());
    EXPECT_EQ(w->Label5->text(), kM3h);
    EXPECT_EQ(w->GroupBox1->title(), " Outdoor air inlet ");
    EXPECT_EQ(w->ModelButtonFor("450 YK R")->text(), "Plafo QV\n450 YK");
    EXPECT_EQ(w->ModelButtonFor("300T R")->text(), "Plafo QV UP ECO\n300T");
    EXPECT_FALSE(w->ModelButtonFor("450 YK R")->icon().isNull());
    EXPECT_FALSE(w->Image4->pixmap().isNull());
    // The logo, raised a sixth smaller, is drawn at its new size, not scaled down.
    EXPECT_EQ(w->Image4->pixmap().toImage(),
              LogoPicture("logopathIntro", "logoIntro.bmp", w->Image4->size()).toImage());
    EXPECT_FALSE(ResultsShown());
    EXPECT_TRUE(w->Memo1->isHidden());
}

TEST(StartWindowInstalled, CaptionWithoutTheDevelopmentSuffix)
{
    ProgramTree tree(false);
    TFrm_Menu w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Plafo QV Serie");
}

// A flow above the limit stands as typed and is refused when the field is
// left: told with the field's name and range, nothing stored, nothing rated
// in the other unit.
// A model button the installation hides reads no drawing; shown later, it
// shows its model's drawing, the same as a model of the same drawing.
TEST_F(StartWindow, AModelButtonShownLaterShowsItsDrawing)
{
    QPushButton* b300 = w->ModelButtonFor("300T R");
    QPushButton* b400 = w->ModelButtonFor("400T R");
    ASSERT_TRUE(b300->isHidden());
    ASSERT_TRUE(b400->isHidden());
    EXPECT_TRUE(b300->icon().isNull());
    b300->show();
    b400->show();
    const QImage drawing =
        FittedPicture(ResolvePicture(DM1->DrawingsFolder(), "300UPECO_0.wmf"), b300->iconSize()).toImage();
    ASSERT_FALSE(drawing.isNull());
    for (QPushButton* b : {b300, b400})
        EXPECT_EQ(b->icon().pixmap(b->iconSize()).toImage(), drawing) << b->objectName().toStdString();
}

TEST_F(StartWindow, AFlowAboveTheLimitIsRefusedAndStoresNothing)
{
    MessageRecorder messages;
    QApplication::setActiveWindow(w.get());
    Retype(w->Edit1, "1051");
    EXPECT_EQ(messages.Texts(), QStringList{"Outdoor air inlet - Air flow: please enter a whole number from 1 to 1050."});
    EXPECT_EQ(w->Edit1->text(), "1051");
    EXPECT_EQ(w->Edit1LS->text(), "");
    EXPECT_EQ(Initial("debitpulsion"), "1000");

    Retype(w->Edit1, "1000");
    messages.Clear();
    Retype(w->Edit4, "1050");
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(w->Edit4LS->text(), "292");
    EXPECT_EQ(Initial("debitextraction"), "1050");
    // Emptied: no value yet, the stored flow stays (a model asks for it).
    Retype(w->Edit4, "");
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(w->Edit4LS->text(), "");
    EXPECT_EQ(Initial("debitextraction"), "1050");
}

TEST_F(StartWindow, FlowsInLitresPerSecond)
{
    MessageRecorder messages;
    QApplication::setActiveWindow(w.get());
    DM1->DebitLS = true;
    w->RefreshUniteDebit();
    EXPECT_TRUE(w->Edit1->isHidden());
    EXPECT_FALSE(w->Edit1LS->isHidden());
    EXPECT_EQ(w->Label5->text(), "l/s");
    EXPECT_EQ(w->Label11->text(), "l/s");

    Retype(w->Edit1LS, "293");
    EXPECT_EQ(messages.Texts(), QStringList{"Outdoor air inlet - Air flow: please enter a whole number from 1 to 292."});
    EXPECT_EQ(w->Edit1LS->text(), "293");
    EXPECT_EQ(w->Edit1->text(), "");
    EXPECT_EQ(Initial("debitpulsion"), "1000");

    Retype(w->Edit1LS, "250");
    Retype(w->Edit4LS, "100");
    EXPECT_EQ(w->Edit4->text(), "360");
    EXPECT_EQ(Initial("debitextraction"), "360");

    // The m³/h edits no longer react while l/s is shown.
    w->Edit4->setText("500");
    EXPECT_EQ(w->Edit4LS->text(), "100");

    DM1->DebitLS = false;
    w->RefreshUniteDebit();
    EXPECT_FALSE(w->Edit1->isHidden());
    EXPECT_EQ(w->Label5->text(), kM3h);
}

// Pasting with the keyboard (Ctrl+V) takes the same road as any other
// change of the text: it stands, and is refused when the field is left.
TEST_F(StartWindow, APasteFromTheClipboardIsChecked)
{
    MessageRecorder messages;
    QApplication::setActiveWindow(w.get());
    QGuiApplication::clipboard()->setText("12a");
    w->Edit3->setFocus();
    w->Edit3->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
    QCoreApplication::sendEvent(w->Edit3, &press);
    EXPECT_EQ(w->Edit3->text(), "12a");
    Leave(w->Edit3);
    EXPECT_EQ(messages.Texts(),
              QStringList{"Outdoor air inlet - Relative humidity: please enter a number from 0 to 100."});
    EXPECT_EQ(Initial("HRpulsion"), "90");
}

TEST_F(StartWindow, ChangingAnInputHidesTheResultsUntilTheNextRating)
{
    MessageRecorder messages;
    SetFlows("400", "400");
    Hover("450 YK R");
    ASSERT_TRUE(ResultsShown());
    w->Edit1->setText("1051");  // the outlet of 400 m³/h must not stand beside 1050
    EXPECT_FALSE(ResultsShown());
    SetFlows("1000", "1000");
    struct Change {
        QLineEdit* edit;
        QString text;
    };
    for (const Change& c : {Change{w->Edit2, "-5"}, Change{w->Edit3, "80"}, Change{w->Edit4, "990"},
                            Change{w->Edit5, "21"}, Change{w->Edit6, "45"}}) {
        const QString before = c.edit->text();
        Hover("1000 YK R");
        ASSERT_TRUE(ResultsShown()) << c.edit->objectName().toStdString();
        c.edit->setText(c.text);
        EXPECT_FALSE(ResultsShown()) << c.edit->objectName().toStdString();
        c.edit->setText(before);
    }
    // The out-of-range note of another input goes as well.
    SetFlows("1000", "1000");
    Hover("450 YK R");
    ASSERT_FALSE(w->Labeldiffdebits->isHidden());
    w->Edit1->setText("400");
    EXPECT_TRUE(w->Labeldiffdebits->isHidden());
}

TEST_F(StartWindow, TheFlowUnitDialogSwitchesTheEditsOnlyWhenTheUnitChanged)
{
    {
        controls::ScopedModalHandler user([](controls::Form& f) {
            static_cast<TFrm_Unit&>(f).wwRadioGroup1->SetItemIndex(1);
            return int(controls::mrOk);
        });
        w->Menu5Click();
    }
    EXPECT_FALSE(w->Edit1LS->isHidden());
    EXPECT_EQ(ProgramTree::User().ReadString("Commun\\User", "DebitL/S", ""), "1");
    {
        controls::ScopedModalHandler user([](controls::Form&) { return int(controls::mrCancel); });
        w->Menu5Click();
    }
    EXPECT_FALSE(w->Edit1LS->isHidden());
    EXPECT_EQ(w->Label5->text(), "l/s");
}

TEST_F(StartWindow, ADecimalTemperatureIsStoredAndRatedAsShown)
{
    MessageRecorder messages;
    QApplication::setActiveWindow(w.get());
    Retype(w->Edit5, "21,5");
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(Initial("Tempextraction"), "21,5");
    SetFlows("800", "800");
    Hover("1000 YK R");
    EXPECT_EQ(DM1->JKVInput[5], 21.5);
    EXPECT_TRUE(ResultsShown());
}

TEST_F(StartWindow, HoverShowsTheEfficienciesAndOutletStates)
{
    Hover("1000 YK R");  // the stored conditions: 1000 m³/h each way
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(DM1->ModeleCourant, "1000 YK R");
    const TJKV_OUTPUT& o = DM1->JKVOutput;
    EXPECT_EQ(w->LabelRend1->text(), num::Fixed(o[17], 4, 1) + " % (w.b)");
    EXPECT_EQ(w->LabelRend2->text(), num::Fixed(o[16], 4, 1) + " % (d.b)");
    EXPECT_EQ(w->Edit7->text(), num::Fixed(o[13], 6, 1));
    EXPECT_EQ(w->Edit9->text(), num::Fixed(o[19], 6, 1));
    EXPECT_EQ(w->Edit12->text(), num::Fixed(o[32], 6, 1));
    EXPECT_TRUE(w->ShownPicture().endsWith("1200_0.svg"));

    SetFlows("400", "400");
    Hover("450 YK R");
    EXPECT_TRUE(ResultsShown());
    EXPECT_TRUE(w->ShownPicture().endsWith("/450_0.svg"));

    w->Panel1MouseMove();
    EXPECT_FALSE(ResultsShown());
    EXPECT_TRUE(w->Labeldiffdebits->isHidden());
}

TEST_F(StartWindow, FlowsOutsideTheModelRangeShowItsRangeAndNoResult)
{
    Hover("1000 YK R");
    ASSERT_TRUE(ResultsShown());
    Hover("450 YK R");  // 1000 m³/h on a model of 120 to 480
    EXPECT_FALSE(ResultsShown());
    EXPECT_FALSE(DM1->JKVOutput.HasResult());  // not the 1000 YK's result
    EXPECT_FALSE(w->Labeldiffdebits->isHidden());
    EXPECT_EQ(w->Labeldiffdebits->text(),
              QString::fromUtf8("The air flows lie outside the range of this model: 120 - 480 m³/h"));
    Hover("1000 YK R");  // straight to the next button: its results replace the note
    EXPECT_TRUE(ResultsShown());
    EXPECT_TRUE(w->Labeldiffdebits->isHidden());
}

TEST_F(StartWindow, UnbalancedFlowsShowTheMessageAndTheClickDoesNothing)
{
    int opened = 0;
    w->OpenConfiguration = [&opened](TFrm_Menu&) { ++opened; };
    SetFlows("1000", "600");
    Hover("1000 YK R");
    EXPECT_FALSE(ResultsShown());
    EXPECT_FALSE(w->Labeldiffdebits->isHidden());
    EXPECT_EQ(w->Labeldiffdebits->text(), "The air flows are too unbalanced for this heat exchanger.");
    w->SpeedButton450Click(w->ModelButtonFor("1000 YK R"));
    EXPECT_EQ(opened, 0);
}

// A model whose data cannot be read has no rating: its click says which
// table is at fault instead of doing nothing.
TEST_F(StartWindow, TheClickOnAModelWithBrokenDataSaysWhatIsWrong)
{
    int opened = 0;
    w->OpenConfiguration = [&opened](TFrm_Menu&) { ++opened; };
    QSqlQuery q(DM1->SeriesDb());
    ASSERT_TRUE(q.exec("DROP TABLE HR"));
    MessageRecorder messages;
    Hover("1000 YK R");
    EXPECT_FALSE(ResultsShown());
    const qsizetype before = messages.Texts().size();
    w->SpeedButton450Click(w->ModelButtonFor("1000 YK R"));
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(messages.Texts().size(), before + 1);
    EXPECT_TRUE(messages.Texts().back().startsWith(DM1->Txt("txt1356"))) << messages.Texts().back().toStdString();
}

TEST_F(StartWindow, AnEditWithoutANumberHidesTheResultsWithoutAMessage)
{
    MessageRecorder messages;
    Hover("1000 YK R");
    ASSERT_TRUE(ResultsShown());
    w->Edit2->setText("-");
    Hover("1000 YK R");
    EXPECT_FALSE(ResultsShown());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// An inlet field left empty or without a number: the hover stays silent, the
// click says what is missing and puts the cursor in that field (the l/s edit
// when flows are shown in l/s), and nothing opens.
TEST_F(StartWindow, TheClickWithAnInletWithoutANumberSaysSoAndGoesToIt)
{
    int opened = 0;
    w->OpenConfiguration = [&opened](TFrm_Menu&) { ++opened; };
    struct Case {
        QLineEdit* emptied;
        QString text;
        bool ls;
        QLineEdit* focused;
        QString message;
    };
    // A temperature or humidity the field refuses is told by its field; an
    // empty flow, which the field lets stand while the user types, by the
    // window.
    for (const Case& c :
         {Case{w->Edit3, "", false, w->Edit3,
               "Outdoor air inlet - Relative humidity: please enter a number from 0 to 100."},
          Case{w->Edit5, "-", false, w->Edit5, "Extract air inlet - Temperature: please enter a number from 0 to 50."},
          Case{w->Edit4, "", true, w->Edit4LS, DM1->Txt("txt1560")}}) {
        SCOPED_TRACE(c.emptied->objectName().toStdString());
        DM1->DebitLS = c.ls;
        w->RefreshUniteDebit();
        const QString before = c.emptied->text();
        c.emptied->setText(c.text);
        MessageRecorder messages;
        Hover("1000 YK R");
        EXPECT_TRUE(messages.Texts().isEmpty());
        w->SpeedButton450Click(w->ModelButtonFor("1000 YK R"));
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(messages.Texts(), QStringList{c.message});
        EXPECT_EQ(w->focusWidget(), c.focused);
        c.emptied->setText(before);
    }
    DM1->DebitLS = false;
    w->RefreshUniteDebit();
    Hover("1000 YK R");
    w->SpeedButton450Click(w->ModelButtonFor("1000 YK R"));
    EXPECT_EQ(opened, 1);
}

// The hover rates what a flow field holds; a flow the field refuses (what a
// refused key left of the typed text, or 0) is told with the field's range
// at the click, gets the cursor and chooses no model.
TEST_F(StartWindow, TheClickWithARefusedFlowTellsItsRangeAndOpensNothing)
{
    int opened = 0;
    w->OpenConfiguration = [&opened](TFrm_Menu&) { ++opened; };
    for (QLineEdit* flow : {w->Edit1, w->Edit4}) {
        for (const char* typed : {"900,5", "0"}) {
            SCOPED_TRACE(typed);
            const QString before = flow->text();
            flow->setFocus();
            flow->clear();
            for (const char* c = typed; *c; ++c) {
                const QChar key(*c);
                QKeyEvent press(QEvent::KeyPress, key.unicode(), Qt::NoModifier, QString(key));
                QApplication::sendEvent(flow, &press);
            }
            MessageRecorder messages;
            Hover("1000 YK R");
            w->SpeedButton450Click(w->ModelButtonFor("1000 YK R"));
            EXPECT_EQ(opened, 0);
            ASSERT_EQ(messages.Texts().size(), 1);
            EXPECT_TRUE(messages.Texts()[0].endsWith("from 1 to 1050.")) << messages.Texts()[0].toStdString();
            EXPECT_EQ(w->focusWidget(), flow);
            flow->setText(before);
        }
    }
    Hover("1000 YK R");
    w->SpeedButton450Click(w->ModelButtonFor("1000 YK R"));
    EXPECT_EQ(opened, 1);
}

TEST_F(StartWindow, TheClickOnAModelWithAResultOpensTheConfiguration)
{
    QString configured;
    bool hiddenMeanwhile = false;
    w->OpenConfiguration = [&](TFrm_Menu& menu) {
        configured = DM1->ModeleCourant;
        hiddenMeanwhile = menu.isHidden();
    };
    Hover("1000 YK R");
    w->SpeedButton450Click(w->ModelButtonFor("1000 YK R"));
    EXPECT_EQ(configured, "1000 YK R");
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(w->isVisible());

    // Without a configuration window the click does nothing.
    w->OpenConfiguration = nullptr;
    w->SpeedButton450Click(w->ModelButtonFor("1000 YK R"));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(StartWindow, AMissingDrawingShowsThe800Drawing)
{
    ASSERT_TRUE(QFile::remove(tree.programFolder + "Drawings/1200_0.svg"));
    Hover("1000 YK R");
    EXPECT_TRUE(w->ShownPicture().endsWith("/800_0.svg"));
}

TEST_F(StartWindow, TheLanguagePickerRetranslatesTheWindow)
{
    w->wwDBLookupCombo1->SetKeyValue("2");
    EXPECT_EQ(ProgramTree::User().ReadInteger("Commun\\User", "Languageid", 0), 2);
    EXPECT_EQ(DM1->LangueId, 2);
    EXPECT_EQ(w->Menus[0]->text(), QString::fromUtf8("&Société"));
    EXPECT_EQ(w->GroupBox1->title(), QString::fromUtf8(" Entrée d'air neuf "));
    EXPECT_EQ(w->windowTitle(), "Plafo QV Serie (PROGRAMMATION)");
    w->wwDBLookupCombo1BeforeDropDown();
    EXPECT_EQ(w->wwDBLookupCombo1->itemText(0), "Deutsch");  // by name
    EXPECT_EQ(w->wwDBLookupCombo1->KeyValue(), "2");
}

TEST_F(StartWindow, TheMenuRowIsLaidOutFromTheLeftInItsOrder)
{
    int x = 0;
    for (int i : {1, 0, 2, 4, 5, 3}) {
        const QPushButton* b = w->Menus[static_cast<size_t>(i)];
        EXPECT_EQ(b->x(), x) << b->objectName().toStdString();
        EXPECT_EQ(b->y(), 1);
        EXPECT_GT(b->width(), 10);
        x += b->width();
    }
}

TEST_F(StartWindow, SettingsDialogsAreReflected)
{
    MessageRecorder messages;  // the About window of a program without a version tells so
    controls::ScopedModalHandler user([](controls::Form& f) {
        if (auto* markUp = dynamic_cast<TFrm_MarkUp*>(&f))
            markUp->Edit1->setText("1,25");
        if (auto* currency = dynamic_cast<TFrm_devise*>(&f))
            currency->SetCurrentRow(currency->TblDEVISE1->rowCount() - 1);
        return int(controls::mrOk);
    });
    w->Menu6Click();
    EXPECT_FLOAT_EQ(DM1->MarkupFacteur, 1.25f);
    w->Menu3Click();
    EXPECT_EQ(DM1->Devise, "USD");  // the last row by code
    w->Menu1Click();
    w->Menu4Click();
}

namespace {

class StartWindowWithOptions : public StartWindow {
protected:
    StartWindowWithOptions()
        : StartWindow([](ProgramTree& t) {
              platform::SettingsStore machine = t.Machine();
              const QString key = "Velmora Group\\Plafo QV Serie\\Customize";
              machine.WriteString(key, "SpeedButton300UPECO.Visible", "1");
              machine.WriteString(key, "SpeedButton400UPECO.Visible", "True");
              machine.WriteString(key, "SpeedButton450ECO.Visible", "0");
              machine.WriteString(key, "SpeedButton450ECOHP.Visible", "maybe");
              ProgramTree::User().WriteString("Commun\\Dealer", "Showdealer", "Yes");
              ProgramTree::User().WriteString("Commun\\Dealer", "Dealer1", "Dealer & Co");
              ProgramTree::User().WriteString("Commun\\Dealer", "Dealer3", "Town");
          })
    {
    }
};

}  // namespace

TEST_F(StartWindowWithOptions, SwitchedOnModelsStandVisiblyInTheWindow)
{
    EXPECT_FALSE(w->ModelButtonFor("300T R")->isHidden());
    EXPECT_FALSE(w->ModelButtonFor("400T R")->isHidden());
    EXPECT_TRUE(w->ModelButtonFor("450 BE R")->isHidden());
    EXPECT_TRUE(w->ModelButtonFor("450 R")->isHidden());
    const QRect client = w->rect();
    std::vector<QRect> shown;
    for (QPushButton* b : w->SpeedButtons) {
        if (b->isHidden())
            continue;
        EXPECT_TRUE(client.contains(b->geometry())) << b->objectName().toStdString();
        for (const QRect& other : shown)
            EXPECT_FALSE(other.intersects(b->geometry())) << b->objectName().toStdString();
        shown.push_back(b->geometry());
    }
    EXPECT_EQ(shown.size(), 7u);
    EXPECT_TRUE(client.contains(w->Labeldiffdebits->geometry()));
    for (const QRect& r : shown)
        EXPECT_FALSE(r.intersects(w->Labeldiffdebits->geometry()));

    SetFlows("250", "250");
    Hover("400T R");
    EXPECT_TRUE(ResultsShown());  // the K variant rates the compact exchanger
    EXPECT_TRUE(w->ShownPicture().endsWith("/300UPECO_0.svg"));
}

TEST_F(StartWindowWithOptions, TheDealerBoxShowsItsEightLines)
{
    EXPECT_FALSE(w->Memo1->isHidden());
    const QStringList lines = w->Memo1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "Dealer & Co");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Town");
    EXPECT_GT(w->Memo1->width(), QFontMetrics(w->font()).horizontalAdvance("Dealer & Co"));
}

// The start window's menu row, model buttons, results and out-of-range
// message at once on a 1366 x 768 screen with its taskbar, without
// scrolling, and no caption cut, in the four languages.
static void ExpectEverythingInViewOnALowScreen(TFrm_Menu& w, const std::function<void(const QString&)>& hover)
{
    const screenfit::LowScreen screen;
    w.hide();
    w.show();
    EXPECT_FALSE(w.Scrolls());
    for (int language = 1; language <= 4; ++language) {
        screenfit::InLanguage(*DM1, language, [&] { w.Langue(); });
        hover("1000 YK R");
        hover("450 YK R");  // 1000 m³/h on a model of 120 to 480
        ASSERT_FALSE(w.Labeldiffdebits->isHidden()) << language;
        QList<const QWidget*> controls(w.Menus.begin(), w.Menus.end());
        controls << w.wwDBLookupCombo1 << w.Labeldiffdebits << w.GroupBox1 << w.GroupBox2;
        for (const QPushButton* b : w.SpeedButtons)
            controls << b;
        EXPECT_EQ(screenfit::OutOfView(w, controls), QStringList()) << language;
        EXPECT_EQ(screenfit::CutCaptions(w), QStringList()) << language;
        hover("1000 YK R");
        ASSERT_FALSE(w.LabelRend1->isHidden()) << language;
        EXPECT_EQ(screenfit::OutOfView(w, {w.LabelRend1, w.LabelRend2, w.GroupBox3, w.GroupBox4}), QStringList())
            << language;
    }
}

TEST_F(StartWindow, TheMenuRowModelsAndMessageAreInViewOnALowScreen)
{
    ExpectEverythingInViewOnALowScreen(*w, [this](const QString& model) { Hover(model); });
}

// The second row of models fits the low screen too.
TEST_F(StartWindowWithOptions, TheMenuRowModelsAndMessageAreInViewOnALowScreen)
{
    ExpectEverythingInViewOnALowScreen(*w, [this](const QString& model) { Hover(model); });
}

// What each inlet field shows, stores and rates, for what a user types or
// pastes: an accepted text is stored as shown and rated with its value; a
// refused one stays as it stands, is told with the field's name and range
// when the field is left, stores nothing and rates nothing.
TEST_F(StartWindow, EveryInletFieldStoresAndRatesWhatItShowsAndAccepts)
{
    QApplication::setActiveWindow(w.get());
    SetFlows("800", "800");
    struct Field {
        QLineEdit* edit;
        const char* valueName;
        int input;  // its place in the exchanger's inputs
        QString name, range;
    };
    const Field supply{w->Edit1, "debitpulsion", 1, "Outdoor air inlet - Air flow", "from 1 to 1050"};
    const Field outdoor{w->Edit2, "Temppulsion", 2, "Outdoor air inlet - Temperature", "from -20 to 50"};
    const Field humidity{w->Edit3, "HRpulsion", 3, "Outdoor air inlet - Relative humidity", "from 0 to 100"};
    const Field extract{w->Edit4, "debitextraction", 4, "Extract air inlet - Air flow", "from 1 to 1050"};
    const Field extractT{w->Edit5, "Tempextraction", 5, "Extract air inlet - Temperature", "from 0 to 50"};
    struct Case {
        const Field& field;
        QString input;
        bool pasted;
        QString shown;   // what the field shows afterwards
        bool accepted;   // stored as shown and rated with `value`
        double value;
    };
    const Case cases[] = {
        // Flows: whole numbers; a refused key is not typed, nor the keys
        // after it, and leaves a text that is not what the user typed.
        {supply, "2,5", false, "2", false, 0},
        {supply, "2.5", false, "2", false, 0},
        {supply, "-3", false, "", false, 0},
        {supply, "0", false, "0", false, 0},
        {supply, "1e9", false, "1", false, 0},
        {supply, "999999999", false, "999999999", false, 0},
        {supply, "abc", false, "", false, 0},
        {supply, "-3", true, "-3", false, 0},
        {supply, "7,5", true, "7,5", false, 0},
        {extract, "0", false, "0", false, 0},
        {extract, "1e9", true, "1e9", false, 0},
        {supply, "900", false, "900", true, 900},
        {extract, "850", true, "850", true, 850},
        // Temperatures and humidities: decimal comma (the point key types
        // it); a refused key stands as typed.
        {outdoor, "2,5", false, "2,5", true, 2.5},
        {outdoor, "2.5", false, "2,5", true, 2.5},
        {outdoor, "-3", false, "-3", true, -3},
        {outdoor, "0", false, "0", true, 0},
        {outdoor, "1e9", false, "1e9", false, 0},
        {outdoor, "-3e9", true, "-3e9", false, 0},
        {outdoor, "999999999", false, "999999999", false, 0},
        {outdoor, "", false, "", false, 0},
        {outdoor, "abc", false, "abc", false, 0},
        {outdoor, "2.5", true, "2.5", false, 0},
        {humidity, "2,5", false, "2,5", true, 2.5},
        {humidity, "-3", false, "-3", false, 0},
        {humidity, "5e9", false, "5e9", false, 0},
        {humidity, "", false, "", false, 0},
        {extractT, "22,5", false, "22,5", true, 22.5},
        {extractT, "-3", true, "-3", false, 0},
    };
    MessageRecorder messages;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.field.name + " " + c.input + (c.pasted ? " pasted" : " typed")).toStdString());
        // The field starts from an accepted value of its own.
        const QString start = c.field.input == 1 || c.field.input == 4 ? "800" : "10";
        Retype(c.field.edit, start);
        const QString before = Initial(c.field.valueName);
        messages.Clear();
        if (c.pasted) {
            c.field.edit->setFocus(Qt::TabFocusReason);
            c.field.edit->selectAll();
            QGuiApplication::clipboard()->setText(c.input);
            c.field.edit->paste();
            Leave(c.field.edit);
        } else {
            Retype(c.field.edit, c.input);
        }
        EXPECT_EQ(c.field.edit->text(), c.shown);
        Hover("1000 YK R");
        if (c.accepted) {
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
            EXPECT_EQ(Initial(c.field.valueName), c.shown);
            EXPECT_TRUE(ResultsShown());
            EXPECT_DOUBLE_EQ(DM1->JKVInput[static_cast<size_t>(c.field.input)], c.value);
            Retype(c.field.edit, start);
            continue;
        }
        EXPECT_EQ(Initial(c.field.valueName), before);
        EXPECT_FALSE(ResultsShown());
        // An emptied flow is asked for by the model; anything else the field
        // refuses is told when it is left, and again at the click.
        if (c.shown.isEmpty() && (c.field.input == 1 || c.field.input == 4) && !controls::KeyRefusedSinceChange(c.field.edit)) {
            EXPECT_TRUE(messages.Texts().isEmpty());
        } else {
            ASSERT_EQ(messages.Texts().size(), 1);
            EXPECT_TRUE(messages.Texts()[0].startsWith(c.field.name + ": ")) << messages.Texts()[0].toStdString();
            EXPECT_TRUE(messages.Texts()[0].contains(c.field.range)) << messages.Texts()[0].toStdString();
        }
        messages.Clear();
        int opened = 0;
        w->OpenConfiguration = [&opened](TFrm_Menu&) { ++opened; };
        w->SpeedButton450Click(w->ModelButtonFor("1000 YK R"));
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(Initial(c.field.valueName), before);
        Retype(c.field.edit, start);
    }
    // What was refused does not come back at the next start: the accepted
    // values do.
    Retype(w->Edit1, "900");
    Retype(w->Edit2, "2,5");
    messages.Clear();
    Retype(w->Edit1, "7,5");
    w.reset();
    TFrm_Menu again;
    again.show();
    EXPECT_EQ(again.Edit1->text(), "900");
    EXPECT_EQ(again.Edit2->text(), "2,5");
    EXPECT_EQ(messages.Texts().size(), 1);  // the refused "7" of "7,5", told when left
}

// The catalogue start window of the rotary catalogue program on the built
// data set: the flow-range chart (rows, spacers, markers, read-outs in both
// flow units, the rebuild after the flow-unit dialog), an empty chart, and
// the road from a bar to the configuration frame and its option picker.
#include "catalogue/kit/StartWindow.h"
#include "catalogue/rotary/MainWindow.h"
#include "framework/controls/Controls.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/dialogs/Program.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "programs/OrvexWTcata/Profile.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using catalogue::TFrm_Menu;
using controls::MessageRecorder;

namespace {

const QString kM3h = QString::fromUtf8("m³/h");

class CatalogueStart : public ::testing::Test {
protected:
    explicit CatalogueStart(const std::function<void(ProgramTree&)>& beforeStart = {})
        : tree(profiles::OrvexWTcata(), true, beforeStart), w(std::make_unique<TFrm_Menu>())
    {
        w->show();
        w->FinishUnroll();
    }
    template <class T = QLabel>
    T* Find(const QString& name) const
    {
        T* found = w->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void ChooseFlowUnit(int item)
    {
        controls::ScopedModalHandler user([item](controls::Form& f) {
            static_cast<TFrm_Unit&>(f).wwRadioGroup1->SetItemIndex(item);
            return int(controls::mrOk);
        });
        w->Menu5Click();
        w->FinishUnroll();
    }
    QStringList Axes() const
    {
        return {w->PanelM0tL->text(), w->PanelM0tC->text(), w->PanelM0tR->text(),
                w->PanelM99tL->text(), w->PanelM99tC->text(), w->PanelM99tR->text()};
    }

    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
};

}  // namespace

TEST_F(CatalogueStart, TheChartShowsTheVisibleModelsScaledToTheLargestFan)
{
    EXPECT_EQ(w->windowTitle(), "Orvex WT Catalog (PROGRAMMATION)");
    // Largest supply fan of the series: 26000 m³/h; the scale ends 5 % further.
    EXPECT_EQ(Axes(), (QStringList{" 0", kM3h, "26000 ", " 0", "l/s", "7222 "}));

    struct Case {
        QString row;
        bool shown;
        int y, left, bar, right, marker;
    };
    // Visible rows stand one under the other; hidden rows take no place.
    const Case cases[] = {
        {"05", false, -1, 5, 0, 0, 0},    {"08", true, 30, 8, 21, 271, 16},
        {"10", false, -1, 0, 0, 0, 0},    {"13", true, 60, 18, 41, 241, 33},
        {"24", false, -1, 0, 0, 0, 0},    {"26", true, 180, 119, 167, 14, 124},
    };
    for (const Case& c : cases) {
        QWidget* row = Find<QWidget>("PanelM" + c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(!row->isHidden(), c.shown) << c.row.toStdString();
        if (!c.shown)
            continue;
        EXPECT_EQ(row->y(), c.y) << c.row.toStdString();
        EXPECT_EQ(Find("PanelM" + c.row + "tL")->width(), c.left) << c.row.toStdString();
        EXPECT_EQ(Find("PanelM" + c.row + "tC")->width(), c.bar) << c.row.toStdString();
        EXPECT_EQ(Find("PanelM" + c.row + "tR")->width(), c.right) << c.row.toStdString();
        auto* marker = Find<QFrame>("ShapeM" + c.row + "tc");
        EXPECT_EQ(marker->geometry(), QRect(c.marker, 4, 1, 17)) << c.row.toStdString();
        EXPECT_FALSE(marker->isHidden());
    }
    EXPECT_EQ(Find("PanelM05tC")->text(), "05 supp");
    EXPECT_EQ(Find("PanelM08tC")->text(), "08");
    EXPECT_EQ(Find<QWidget>("PanelM99")->y(), 210);
    // The unroll grows the chart by every row, hidden ones included.
    EXPECT_EQ(w->PanelModel->height(), 30 + 11 * 30 + 50);
    EXPECT_FALSE(w->Label99b->isHidden());
    EXPECT_EQ(w->Label99b->text(), "Recommended maximum air flow");
    EXPECT_EQ(w->State().modelCode, "OVWT26");  // the last row built
    for (QPushButton* b : w->SpeedButtons)
        EXPECT_TRUE(b->isHidden());
    for (QWidget* result : {static_cast<QWidget*>(w->GroupBox3), static_cast<QWidget*>(w->LabelRend1),
                            static_cast<QWidget*>(w->LabelSFPv)})
        EXPECT_TRUE(result->isHidden());
}

// The documents start in the documentation language of the user's language
// (a Dutch user's offer is a Dutch offer before any language is chosen).
class CatalogueStartInDutch : public CatalogueStart {
protected:
    CatalogueStartInDutch()
        : CatalogueStart([](ProgramTree&) { ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 3); })
    {
    }
};

TEST_F(CatalogueStartInDutch, TheDocumentationLanguageIsTheUsersAtStart)
{
    EXPECT_EQ(w->State().documentationLanguage, 3);
}

TEST_F(CatalogueStart, TheUnrollGrowsTheChartRowByRowWithoutHoldingTheWindow)
{
    ChooseFlowUnit(0);  // a rebuild starts the unroll again
    w->ShowPanelModel();
    EXPECT_TRUE(w->Unrolling());
    EXPECT_EQ(w->PanelModel->height(), 0);
    w->FinishUnroll();
    EXPECT_FALSE(w->Unrolling());
    EXPECT_EQ(w->PanelModel->height(), 410);
}

// The chart shows nothing until its first row unrolls, and shows from then
// on, stepped by its timer or unrolled at once.
TEST_F(CatalogueStart, TheChartShowsWithItsFirstRow)
{
    w->ShowPanelModel();
    EXPECT_FALSE(w->PanelModel->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->PanelModel->height() > 0; }, 5000));
    EXPECT_TRUE(w->PanelModel->isVisible());
    w->ShowPanelModel();
    w->FinishUnroll();
    EXPECT_TRUE(w->PanelModel->isVisible());
    EXPECT_TRUE(Find<QWidget>("PanelM13tC")->isVisible());
}

// The chart is made by the first step of its unroll, after the window has
// shown: made so, it is the chart made at once, and reads out the same.
TEST_F(CatalogueStart, TheChartMadeByItsUnrollIsTheChartMadeAtOnce)
{
    const auto parts = [](const TFrm_Menu& menu) {
        QStringList shown;
        for (const QWidget* part : menu.PanelModel->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<const QLabel*>(part);
            const QRect g = part->geometry();
            shown << QString("%1 %2,%3 %4x%5 %6 %7")
                         .arg(part->objectName())
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height())
                         .arg(part->isVisibleTo(menu.PanelModel))
                         .arg(label ? label->text() : QString());
        }
        return shown;
    };
    TFrm_Menu later;
    later.show();
    EXPECT_FALSE(later.PanelModel->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.PanelModel->height() > 0; }, 5000));
    EXPECT_TRUE(later.PanelModel->isVisible());
    later.FinishUnroll();
    EXPECT_EQ(parts(later), parts(*w));
    EXPECT_EQ(later.PanelModel->geometry(), w->PanelModel->geometry());
    EXPECT_EQ(later.Label99b->text(), "Recommended maximum air flow");

    QLabel* bar = later.findChild<QLabel*>("PanelM26tC");
    ASSERT_NE(bar, nullptr);
    later.PanelModelOnMouseMove(bar, 100);
    EXPECT_EQ(later.PanelM0tC->text(), "19929 " + kM3h);
    EXPECT_EQ(later.State().modelCode, "OVWT26");
}

TEST_F(CatalogueStart, HoverReadsOutTheFlowInBothUnits)
{
    QLabel* bar = Find("PanelM26tC");
    QLabel* left = Find("PanelM26tL");
    struct Case {
        int x;
        QString top, bottom;
    };
    // Left spacer 119 pixels at 300 / 27300 pixels per m³/h.
    const Case cases[] = {
        {0, "10800 " + kM3h, "3000 l/s"},  // the first two pixels: the minimum
        {1, "10800 " + kM3h, "3000 l/s"},
        {100, "19929 " + kM3h, "5536 l/s"},  // (100 + 119) × 91
        {165, "25844 " + kM3h, "7179 l/s"},  // the bar is 167 pixels wide
        {166, "26000 " + kM3h, "7222 l/s"},  // its last pixel on: the maximum
        {400, "26000 " + kM3h, "7222 l/s"},
    };
    for (const Case& c : cases) {
        w->PanelModelOnMouseMove(bar, c.x);
        EXPECT_EQ(w->PanelM0tC->text(), c.top) << c.x;
        EXPECT_EQ(w->PanelM99tC->text(), c.bottom) << c.x;
    }
    EXPECT_EQ(bar->toolTip(), "10800 - 26000  " + kM3h);

    w->PanelModelOnMouseMove(Find<QFrame>("ShapeM08tc"), 0);
    EXPECT_EQ(w->PanelM0tC->text(), "2200 " + kM3h);
    EXPECT_EQ(w->PanelM99tC->text(), "611 l/s");

    w->PanelModelOnMouseMove(left, 3);  // a spacer chooses its model and shows the hint
    EXPECT_EQ(w->State().modelCode, "OVWT26");
    w->PanelModelOnMouseMove(Find("PanelM08tR"), 3);
    EXPECT_EQ(w->State().modelCode, "OVWT08");

    w->PanelModelOnMouseEnter(bar);
    EXPECT_EQ(bar->property("paintColour").value<QColor>(), TFrm_Menu::kHighlightColour);
    w->PanelModelOnMouseLeave(bar);
    EXPECT_EQ(bar->property("paintColour").value<QColor>(), TFrm_Menu::kBarColour);
    EXPECT_EQ(w->PanelM0tC->text(), kM3h);  // the unit captions again
    EXPECT_EQ(w->PanelM99tC->text(), "l/s");

    ChooseFlowUnit(1);  // l/s on top
    w->PanelModelOnMouseMove(bar, 100);
    EXPECT_EQ(w->PanelM0tC->text(), "5536 l/s");
    EXPECT_EQ(w->PanelM99tC->text(), "19929 " + kM3h);
    w->PanelModelOnMouseMove(Find("PanelM08tC"), 5);
    EXPECT_EQ(Find("PanelM08tC")->toolTip(), "194 - 722  l/s");
}

TEST_F(CatalogueStart, TheFlowUnitDialogRebuildsTheAxes)
{
    ChooseFlowUnit(1);
    EXPECT_EQ(Axes(), (QStringList{" 0", "l/s", "7222 ", " 0", kM3h, "26000 "}));
    EXPECT_EQ(w->Label5->text(), "l/s");  // the inlet edits follow too
    EXPECT_FALSE(w->Edit1LS->isHidden());
    ChooseFlowUnit(0);
    EXPECT_EQ(Axes(), (QStringList{" 0", kM3h, "26000 ", " 0", "l/s", "7222 "}));
}

TEST_F(CatalogueStart, AClickOnARowOpensItsModelWhileTheStartWindowHides)
{
    QString opened, caption;
    bool hidden = false;
    w->OpenConfiguration = [&](TFrm_Menu& menu) {
        hidden = menu.isHidden();
        rotary::TFrm_Main frame(*DM1, menu.State(), &menu);
        controls::ScopedModalHandler user([&](controls::Form& f) {
            opened = menu.State().modelCode;
            caption = static_cast<rotary::TFrm_Main&>(f).LabelModel->text();
            return int(controls::mrCancel);
        });
        frame.ShowModal();
    };
    w->PanelModelOnMouseMove(Find("PanelM08tC"), 5);
    w->PanelModelOnClick(Find<QWidget>("PanelM13b"));  // the gap under the 13 row
    EXPECT_TRUE(hidden);
    EXPECT_EQ(opened, "OVWT13");
    EXPECT_EQ(caption, "Orvex WT 13");
    EXPECT_TRUE(w->isVisible());

    // Back from the window no bar stays highlighted and the axes show their units.
    QLabel* bar = Find("PanelM20tC");
    w->PanelModelOnMouseEnter(bar);
    w->PanelModelOnMouseMove(bar, 10);
    w->PanelModelOnClick(bar);
    EXPECT_EQ(opened, "OVWT20");
    EXPECT_EQ(bar->property("paintColour").value<QColor>(), TFrm_Menu::kBarColour);
    EXPECT_EQ(w->PanelM0tC->text(), kM3h);
}

// A model is chosen for a supply flow: a flow the field does not take as
// typed, or none, is told (with the range) and opens no configuration; the
// field keeps its text. Typing goes to the field of the unit shown.
TEST_F(CatalogueStart, AClickWithoutAWholeFlowIsToldAndOpensNothing)
{
    int opened = 0;
    w->OpenConfiguration = [&](TFrm_Menu&) { ++opened; };
    MessageRecorder messages;
    const QString none = QString::fromUtf8("Please enter the air flow, a whole number from 1 to 7200 m³/h, before choosing a model.");
    // The field's range is the one a model needs: it does not offer the empty field.
    const QString notWhole = "Outdoor air inlet - Air flow: please enter a whole number from 1 to 7200.";
    struct Case {
        QString typed, stands, message;
    };
    const Case cases[] = {
        {"", "", none},
        {"0", "0", notWhole},
        {"1500,5", "1500", notWhole},  // the comma is refused at the key: 1500 is not what was typed
        {"-3", "", notWhole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        w->Edit1->clear();
        QTest::keyClicks(w->Edit1, c.typed);
        messages.Clear();
        w->PanelModelOnClick(Find<QWidget>("PanelM13tC"));
        EXPECT_EQ(opened, 0);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(messages.Texts(), QStringList{c.message});
        EXPECT_EQ(w->Edit1->text(), c.stands);
    }
    // In French the message is the French one.
    screenfit::InLanguage(*DM1, 2, [&] { w->Langue(); });
    w->Edit1->setText("1");
    w->Edit1->clear();
    messages.Clear();
    w->PanelModelOnClick(Find<QWidget>("PanelM13tC"));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith(QString::fromUtf8("Veuillez saisir le débit d'air"))) << messages.Texts()[0].toStdString();

    // A whole flow opens the model.
    screenfit::InLanguage(*DM1, 1, [&] { w->Langue(); });
    w->Edit1->setText("1500");
    messages.Clear();
    w->PanelModelOnClick(Find<QWidget>("PanelM13tC"));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// The flow field tells the range a model needs, as the window's own message
// does, in the user's language: from 1, the empty field not offered; an
// empty field may be left while the user types.
TEST_F(CatalogueStart, TheFlowFieldTellsTheRangeAModelNeedsInTheFourLanguages)
{
    InstallDialogTranslator();  // as the program starts
    w->OpenConfiguration = [](TFrm_Menu&) {};
    struct Case {
        int language;
        QString hint, message;
    };
    const Case cases[] = {
        {1, "Only whole numbers can be entered here. Values from 1 to 7200.",
         "Outdoor air inlet - Air flow: please enter a whole number from 1 to 7200."},
        {2, QString::fromUtf8("Seuls des nombres entiers peuvent être saisis ici. Valeurs de 1 à 7200."),
         QString::fromUtf8("Entrée d'air neuf - Débit d'air : veuillez saisir un nombre entier de 1 à 7200.")},
        {3, "Hier kunnen alleen gehele getallen worden ingevoerd. Waarden van 1 tot 7200.",
         "Inlaat buitenlucht - Luchtdebiet: voer een geheel getal van 1 tot 7200 in."},
        {4, QString::fromUtf8("Hier können nur ganze Zahlen eingegeben werden. Werte von 1 bis 7200."),
         QString::fromUtf8("Außenlufteintritt - Luftvolumenstrom: bitte eine ganze Zahl von 1 bis 7200 eingeben.")},
    };
    // As the user does: the field's text selected and erased, then typed.
    const auto retype = [this](const QString& text) {
        w->Edit1->setFocus();
        w->Edit1->selectAll();
        QTest::keyClick(w->Edit1, Qt::Key_Backspace);
        QToolTip::hideText();
        QTest::keyClicks(w->Edit1, text);
    };
    QApplication::setActiveWindow(w.get());
    MessageRecorder messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        screenfit::InLanguage(*DM1, c.language, [&] { w->Langue(); });
        for (const char* typed : {"1500,5", "0"}) {
            retype(typed);
            if (*typed == '1') {
                EXPECT_EQ(QToolTip::text(), c.hint);
            }
            messages.Clear();
            w->PanelModelOnClick(Find<QWidget>("PanelM13tC"));
            EXPECT_EQ(messages.Texts(), QStringList{c.message}) << typed;
        }
        // Emptied and left: no word; the model asks for the flow.
        retype("");
        messages.Clear();
        w->Edit2->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(messages.Texts().isEmpty());
        w->PanelModelOnClick(Find<QWidget>("PanelM13tC"));
        EXPECT_EQ(messages.Texts(), QStringList{DM1->Txt("txt2630").arg("7200", kM3h)});
    }
    screenfit::InLanguage(*DM1, 1, [&] { w->Langue(); });
}

TEST_F(CatalogueStart, ThePickerOfTheFrameListsTheModelsOptionsAndCarriesTheChoiceBack)
{
    w->State().modelCode = "OVWT08";
    rotary::TFrm_Main frame(*DM1, w->State(), w.get());
    QStringList ids, prices;
    controls::ScopedModalHandler user([&](controls::Form& f) {
        auto& picker = dynamic_cast<TFrm_Options&>(f);
        for (const OptionRow& r : picker.Rows()) {
            ids << r.id;
            prices << r.prixdev;
        }
        picker.SetQuantity(static_cast<int>(ids.indexOf("372202")), "2");
        return int(controls::mrOk);
    });
    frame.BitBtnWithColor2Click();
    // The options of every size and those of size 8, none of another size.
    EXPECT_TRUE(ids.contains("372195"));
    EXPECT_TRUE(ids.contains("372202"));
    EXPECT_FALSE(ids.contains("372203"));
    EXPECT_EQ(prices[ids.indexOf("372195")], "265,00");
    EXPECT_TRUE(w->State().OptionsPicked());
    bool carried = false;
    for (const MyAccessories& a : DM1->Accessoires1)
        if (a.id == "372202") {
            carried = true;
            EXPECT_EQ(a.quantite, "2");
        }
    EXPECT_TRUE(carried);
    EXPECT_EQ(DM1->Accessoires1.size(), ids.size());
}

namespace {

// A series table without a supply-side fan: no overall maximum.
class EmptyChart : public CatalogueStart {
protected:
    EmptyChart()
        : CatalogueStart([](ProgramTree& t) {
              QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "emptychart");
              db.setDatabaseName(t.programFolder + "Datas/DatasOrvexWTcata.sqlite");
              ASSERT_TRUE(db.open());
              ASSERT_TRUE(QSqlQuery(db).exec("DELETE FROM HR"));
              db.close();
              db = QSqlDatabase();
              QSqlDatabase::removeDatabase("emptychart");
          })
    {
    }
};

}  // namespace

TEST_F(EmptyChart, ShowsEmptyBarsAndReadsOutNothingWrong)
{
    EXPECT_EQ(Axes(), (QStringList{" 0", kM3h, "0 ", " 0", "l/s", "0 "}));
    EXPECT_EQ(Find("PanelM08tC")->width(), 0);
    EXPECT_EQ(Find("PanelM08tR")->width(), 300);
    w->PanelModelOnMouseMove(Find("PanelM08tC"), 0);
    w->PanelModelOnMouseMove(Find("PanelM08tR"), 150);
    EXPECT_EQ(w->PanelM0tC->text(), "0 " + kM3h);
    EXPECT_EQ(Find("PanelM08tR")->toolTip(), "0 - 0  " + kM3h);
}

TEST_F(CatalogueStart, FlowsAboveTheSeriesLimitAreRefusedInBothUnits)
{
    MessageRecorder messages;
    int opened = 0;
    w->OpenConfiguration = [&](TFrm_Menu&) { ++opened; };
    struct Case {
        QString typed;
        bool inLs;
        QString message, m3h, ls;
    };
    // A flow above the limit stands as typed and gives no flow in the other
    // unit; a model's click tells it with the field's range.
    const QString refused = "Outdoor air inlet - Air flow: please enter a whole number from 1 to %1.";
    const Case cases[] = {
        {"7200", false, "", "7200", "2000"},
        {"7201", false, refused.arg(7200), "7201", ""},
        {"999999999999", false, refused.arg(7200), "999999999999", ""},
        {"2001", true, refused.arg(2000), "", "2001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.Clear();
        DM1->DebitLS = c.inLs;
        w->RefreshUniteDebit();
        w->Edit1->clear();
        w->Edit1LS->clear();
        (c.inLs ? w->Edit1LS : w->Edit1)->setText(c.typed);
        EXPECT_TRUE(messages.Texts().isEmpty());
        EXPECT_EQ(w->Edit1->text(), c.m3h);
        EXPECT_EQ(w->Edit1LS->text(), c.ls);
        w->PanelModelOnClick(Find<QWidget>("PanelM13tC"));
        EXPECT_EQ(messages.Texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ProgramTree::User().ReadString("Orvex WT Serie\\InitialValues", "debitpulsion", "<absent>"), "7200");
}

// Every inlet value a model is configured with must be accepted before it
// opens: a refused extract flow, an emptied extract flow and a refused
// temperature stop it as the supply flow does; the accepted values are
// stored for the configuration window, decimals as shown.
TEST_F(CatalogueStart, EveryInletValueIsCheckedAndStoredBeforeAModelOpens)
{
    MessageRecorder messages;
    QString storedTemperature;
    int opened = 0;
    w->OpenConfiguration = [&](TFrm_Menu&) {
        ++opened;
        storedTemperature = ProgramTree::User().ReadString("Orvex WT Serie\\InitialValues", "Temppulsion", "");
    };
    w->Edit1->setText("1500");
    struct Case {
        QLineEdit* edit;
        QString text, message;
    };
    const Case cases[] = {
        {w->Edit4, "0", "Extract air inlet - Air flow: please enter a whole number from 1 to 7200."},
        {w->Edit4, "9000", "Extract air inlet - Air flow: please enter a whole number from 1 to 7200."},
        {w->Edit4, "", "Extract air inlet: please enter a whole number from 1 to 7200."},
        {w->Edit2, "1e9", "Outdoor air inlet - Temperature: please enter a number from -20 to 50."},
        {w->Edit6, "", "Extract air inlet - Relative humidity: please enter a number from 0 to 100."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString before = c.edit->text();
        c.edit->setText(c.text);
        messages.Clear();
        w->PanelModelOnClick(Find<QWidget>("PanelM13tC"));
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(messages.Texts(), QStringList{c.message});
        EXPECT_EQ(c.edit->text(), c.text);
        c.edit->setText(before);
    }
    w->Edit2->setText("-2,5");
    messages.Clear();
    w->PanelModelOnClick(Find<QWidget>("PanelM13tC"));
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(storedTemperature, "-2,5");
}

// A flow unit changed in a later window (the configuration window's Units
// menu, through the same dialog) shows in the start window's fields, their
// captions and the chart's axes when it comes back.
TEST_F(CatalogueStart, AFlowUnitChangedInTheConfigurationWindowShowsWhenItComesBack)
{
    w->Edit1->setText("3600");
    w->OpenConfiguration = [](TFrm_Menu& menu) {
        controls::ScopedModalHandler user([](controls::Form& f) {
            static_cast<TFrm_Unit&>(f).wwRadioGroup1->SetItemIndex(1);
            return int(controls::mrOk);
        });
        TFrm_Unit dialog(&menu);
        dialog.ShowModal();
    };
    w->PanelModelOnClick(Find<QWidget>("PanelM13tC"));
    w->FinishUnroll();
    EXPECT_TRUE(DM1->DebitLS);
    EXPECT_EQ(w->Label5->text(), "l/s");
    EXPECT_FALSE(w->Edit1LS->isHidden());
    EXPECT_TRUE(w->Edit1->isHidden());
    EXPECT_EQ(w->Edit1LS->text(), "1000");
    EXPECT_EQ(Axes(), (QStringList{" 0", "l/s", "7222 ", " 0", kM3h, "26000 "}));
}

TEST_F(CatalogueStart, TheMenuRowHasNoTranslationButton)
{
    EXPECT_TRUE(w->Menus[1]->isHidden());
    EXPECT_EQ(w->Menus[0]->x(), 0);
    EXPECT_EQ(w->Menus[2]->x(), w->Menus[0]->geometry().right() + 1);
}

// On a 1366 x 768 screen with its taskbar the start window shows its menu
// row, inlet groups and whole chart without scrolling, and cuts no caption,
// in the four languages.
TEST_F(CatalogueStart, TheWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    w->hide();
    w->show();
    EXPECT_FALSE(w->Scrolls());
    screenfit::ExpectFitInTheFourLanguages(
        *DM1, *w,
        [&] {
            w->Langue();
            w->FinishUnroll();
        },
        [&] { return screenfit::StartWindowControls(*w) << w->PanelModel << w->Labeldiffdebits; });
}

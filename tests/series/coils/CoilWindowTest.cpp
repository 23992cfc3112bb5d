// The coil program's window on the built data set and the real coil
// library: the start on a coil, application changes (coil list and fluid),
// a calculation and a refused one, the verification list, the offer
// dialog's gross price, the special mode, the company dialog's warning, the
// code row of a development run, the menu dialogs' captions and the CRM
// dialog's delivery line.
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include "framework/coilclient/CoilTables.h"
#include "series/coils/CoilWindow.h"
#include "series/coils/VerifWindow.h"
#include "framework/controls/Controls.h"
#include "framework/Captions.h"
#include "framework/Fonts.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/platform/SettingsKeys.h"
#include "programs/Ruvo/Profile.h"
#include "programs/Ruvo/Program.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using coils::TFrm_detail_batteries;
using controls::MessageRecorder;

namespace {

QStringList CoilTypes(const TFrm_detail_batteries& w)
{
    QStringList types;
    for (int i = 0; i < w.JvDBLookupCombo1->count(); ++i)
        types << w.JvDBLookupCombo1->itemText(i);
    return types;
}

class CoilWindow : public ::testing::Test {
protected:
    explicit CoilWindow(const std::function<void(ProgramTree&)>& beforeStart = {}, bool developmentRun = true)
        : tree(profiles::Ruvo(), developmentRun, beforeStart)
    {
        plafo::CoilModuleSession() = plafo::CoilSession{};
        main = coils::StartCoilProgram(*DM1);
        w = static_cast<TFrm_detail_batteries*>(main.get());
        w->show();
    }
    ~CoilWindow() override { plafo::CoilModuleSession() = plafo::CoilSession{}; }

    void Application(int item) { w->wwRadioGroup1->SetItemIndex(item); }

    ProgramTree tree;
    std::unique_ptr<QWidget> main;
    TFrm_detail_batteries* w = nullptr;
};

class SpecialCoilWindow : public CoilWindow {
protected:
    SpecialCoilWindow()
        : CoilWindow([](ProgramTree&) { ProgramTree::User().WriteString("Ruvo Serie\\Special", "RuvoSpecial", "YES"); })
    {
    }
};

// The code row of the result panel: its value as shown, and whether a label
// of the panel shows it.
QString CodeRow(const TFrm_detail_batteries& w)
{
    for (const coilclient::ResultSection& section : w.ShownResults())
        for (const coilclient::ResultRow& row : section.rows)
            if (row.labelKey == "txt0018") {
                for (const QLabel* l : w.PanelResultat->findChildren<QLabel*>())
                    if (l->text() == row.value)
                        return row.value;
                return "<not on the panel>";
            }
    return "<no row>";
}

}  // namespace

TEST_F(CoilWindow, StartsOnTheFirstCoilForHeatingWithItsDefaults)
{
    EXPECT_EQ(w->JvDBLookupCombo1->Text(), "KYR 7-2");
    EXPECT_EQ(w->wwRadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(w->ComboBox2->currentText(), "Water");
    EXPECT_EQ(w->Edit6->text(), "80");
    EXPECT_EQ(w->Edit7->text(), "60");
    EXPECT_EQ(w->Edit4->text(), "-10");
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_FALSE(w->ResultShown());
    EXPECT_TRUE(w->SpeedButton2->isHidden());
    EXPECT_FALSE(CoilTypes(*w).contains(TFrm_detail_batteries::kOtherCoil));
    EXPECT_EQ(w->windowTitle(), DM1->Txt("txt0657") + " Serie (PROGRAMMATION)");
    // Before any calculation the session holds the coil's geometry.
    EXPECT_EQ(plafo::CoilModuleSession().args.MODE, 1);
    EXPECT_EQ(plafo::CoilModuleSession().args.RE_LENGTH, 600);
    EXPECT_EQ(plafo::CoilModuleSession().args.TIMEOUTMILLISECONDS, 0);
}

TEST_F(CoilWindow, AnApplicationChangeFiltersTheCoilsAndKeepsOrResetsTheFluid)
{
    EXPECT_FALSE(CoilTypes(*w).contains("KYR 7-4DX"));
    w->ComboBox2->setCurrentIndex(2);  // Propylen glycol
    Application(1);                    // cooling
    EXPECT_EQ(w->JvDBLookupCombo1->Text(), "KYR 7-2");
    EXPECT_EQ(w->ComboBox2->currentIndex(), 2);
    // The fluid temperatures take the new application's defaults.
    EXPECT_EQ(w->Edit6->text(), "7");
    EXPECT_EQ(w->Edit7->text(), "12");

    Application(3);  // evaporating: direct expansion only
    EXPECT_EQ(CoilTypes(*w).filter("KYR").size(), 4);
    EXPECT_TRUE(w->JvDBLookupCombo1->Text().isEmpty());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_EQ(w->ComboBox2->currentText(), "R410A");
    EXPECT_EQ(plafo::CoilModuleSession().args.MODE, 4);

    w->JvDBLookupCombo1->SetKeyValue("KYR 9-4DX");
    Application(2);  // condensing keeps a direct-expansion coil and the refrigerant
    EXPECT_EQ(w->JvDBLookupCombo1->Text(), "KYR 9-4DX");
    EXPECT_EQ(w->ComboBox2->currentText(), "R410A");
    EXPECT_TRUE(w->Edit7->isHidden());

    Application(0);
    EXPECT_TRUE(w->JvDBLookupCombo1->Text().isEmpty());
    EXPECT_EQ(w->ComboBox2->currentText(), "Water");
    EXPECT_EQ(w->Edit6->text(), "80");
    w->JvDBLookupCombo1->SetKeyValue("KYR 9-4");
    Application(2);  // four rows condense, at the condensing default, not the water's 80 °C
    EXPECT_EQ(w->JvDBLookupCombo1->Text(), "KYR 9-4");
    EXPECT_EQ(w->Edit6->text(), "40");
}

// A language picked in the window puts the fluid list in that language,
// the fluid chosen staying chosen.
TEST_F(CoilWindow, ALanguagePickedInTheWindowTranslatesTheFluidList)
{
    w->ComboBox2->setCurrentIndex(0);  // water
    w->wwDBLookupCombo1->SetKeyValue("4");
    w->wwDBLookupCombo1Change();
    ASSERT_EQ(DM1->LangueId, 4);
    EXPECT_EQ(w->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(w->ComboBox2->currentText(), DM1->Txt(coilclient::FluidNameKey("Water")));
    EXPECT_NE(w->ComboBox2->currentText(), "Water");
}

// Condensing does not offer the two-row coil chosen for heating: the list
// is empty there, and back to heating the coil is chosen again.
TEST_F(CoilWindow, ACoilLeftByAnApplicationComesBackWithTheNextOneOfferingIt)
{
    ASSERT_EQ(w->JvDBLookupCombo1->Text(), "KYR 7-2");
    Application(2);  // condensing: four rows only
    EXPECT_TRUE(w->JvDBLookupCombo1->Text().isEmpty());
    Application(0);
    EXPECT_EQ(w->JvDBLookupCombo1->Text(), "KYR 7-2");
    EXPECT_TRUE(w->BitBtn2->isEnabled());
}

TEST_F(CoilWindow, CalculateShowsTheLibrarysResultsAndTheVerificationList)
{
    ASSERT_TRUE(w->BitBtn2->isEnabled());
    w->CalculerBatterie();
    ASSERT_TRUE(w->ResultShown());
    ASSERT_NE(w->BitBtnPrint, nullptr);
    ASSERT_NE(w->Label51, nullptr);
    const std::optional<coils::CoilDocument> d = w->Document();
    ASSERT_TRUE(d.has_value());
    EXPECT_GT(d->results.out_NOMINALCAPACITY, 1000);
    EXPECT_EQ(d->coil->CODEID, "640701");

    coils::TFrm_Verif verification;
    verification.Activate();
    const QTableWidget* list = verification.ValueListEditor1;
    EXPECT_EQ(list->rowCount(), 90);
    EXPECT_EQ(list->item(0, 0)->text(), "MODE");
    EXPECT_EQ(list->item(0, 1)->text(), "1");
    // Nothing reads a value back: no cell takes a text.
    for (int row = 0; row < list->rowCount(); ++row)
        if (const QTableWidgetItem* value = list->item(row, 1)) {
            EXPECT_FALSE(value->flags() & Qt::ItemIsEditable) << row;
        }
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(list->item(79, 0)->text(), "INVERSE");
    EXPECT_EQ(list->item(80, 1)->text(), "5000");
    EXPECT_EQ(list->item(23, 1)->text(), "60");  // FLUIDOUTLETTEMPERATURE
    EXPECT_EQ(list->item(70, 1)->text(), d->results.out_CODE);
    EXPECT_EQ(list->item(88, 0), nullptr);
    {
        // On a 1366 x 768 screen with its taskbar the list fits the screen
        // and scrolls inside the window.
        const screenfit::LowScreen screen;
        coils::TFrm_Verif low;
        low.show();
        EXPECT_LE(low.height(), 768 - 40);
        EXPECT_TRUE(low.rect().contains(low.ValueListEditor1->geometry()));
        low.hide();
    }

    // Any change hides the results and with them the print button.
    w->Edit4->setText("-5");
    EXPECT_FALSE(w->ResultShown());
    EXPECT_FALSE(w->Document().has_value());
}

TEST_F(CoilWindow, ARefusedCalculationShowsNoResultsAndCannotBePrinted)
{
    MessageRecorder messages;
    w->Edit5->setText("100");
    w->Edit4->setText("80");  // inlet air hotter than the water
    w->CalculerBatterie();
    w->Edit4->setText("-10");
    w->Edit32->setText("0");
    w->CalculerBatterie();
    ASSERT_FALSE(messages.Messages().isEmpty());
    EXPECT_FALSE(w->ResultShown());
    EXPECT_EQ(w->BitBtnPrint, nullptr);
    EXPECT_FALSE(w->Document().has_value());
    // A good calculation afterwards shows its results again.
    w->Edit32->setText("1000");
    w->CalculerBatterie();
    EXPECT_TRUE(w->ResultShown());
}

TEST_F(CoilWindow, PrintOpensTheOfferDialogWithTheGrossPrice)
{
    DM1->TauxDevise = 1.2f;
    DM1->MarkupFacteur = 1.1f;
    w->CalculerBatterie();
    ASSERT_NE(w->BitBtnPrint, nullptr);
    QString shown = "<none>";
    const auto previous = controls::Form::SetModalHandler([&shown](controls::Form& f) {
        if (auto* d = qobject_cast<TFrm_Offert_a*>(&f))
            shown = d->Edit5->text();
        return static_cast<int>(controls::mrCancel);
    });
    w->BitBtnPrintClick();
    controls::Form::SetModalHandler(previous);
    EXPECT_EQ(shown, "564,96");  // 428 × 1,1 × 1,2
}

TEST_F(SpecialCoilWindow, AFreeGeometryOffersNoGrossPrice)
{
    EXPECT_FALSE(w->SpeedButton2->isHidden());
    EXPECT_TRUE(CoilTypes(*w).contains(TFrm_detail_batteries::kOtherCoil));
    EXPECT_FALSE(w->GrossPriceText().isEmpty());
    Application(3);  // no four-row coil for evaporating: the free geometry stays
    EXPECT_EQ(w->JvDBLookupCombo1->Text(), TFrm_detail_batteries::kOtherCoil);
    EXPECT_TRUE(w->GrossPriceText().isEmpty());
    EXPECT_EQ(plafo::CoilModuleSession().args.RE_LENGTH, 600);  // the last coil's geometry
}

// The special-coil panel, first opened long after the start, is the panel
// the window would have made with it: over the picture, in the window's
// language, its fields after the calculation button in the tab order, the
// catalogue coil's values shown and not changeable, a free geometry's taken.
TEST_F(SpecialCoilWindow, TheSpecialCoilPanelOpenedLaterWorksAsOneMadeAtOnce)
{
    const auto pick = [this](const char* language) {
        w->wwDBLookupCombo1->SetKeyValue(language);
        w->wwDBLookupCombo1Change();
    };
    const auto airTexts = [this] {
        QStringList texts;
        for (int i = 0; i < w->ComboBox50->count(); ++i)
            texts << w->ComboBox50->itemText(i);
        return texts;
    };
    const auto translated = [] {
        QStringList texts;
        for (int i = 0; i < coilclient::AirPropertyItems().size(); ++i)
            texts << DM1->Txt(coilclient::AirPropertyKey(i));
        return texts;
    };
    pick("2");
    Application(3);  // evaporating: the refrigerant fields count
    const coilclient::CoilFields evaporating = w->CurrentFields();
    EXPECT_EQ(evaporating.superHeating, "5");
    EXPECT_EQ(evaporating.tCondensation, "50");

    w->SpeedButton2->click();
    ASSERT_NE(w->PanelBA, nullptr);
    EXPECT_TRUE(w->PanelBA->isVisible());
    EXPECT_EQ(w->PanelBA->geometry(), w->Image1->geometry());
    EXPECT_EQ(w->CurrentFields(), evaporating);
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_EQ(airTexts(), translated());

    // Tabbing from the calculation button runs through the panel's fields,
    // then on to the language picker.
    const auto nextFocus = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextFocus(w->BitBtn2), w->ComboBox34);
    EXPECT_EQ(nextFocus(w->ComboBox50), w->Edit8);
    EXPECT_EQ(nextFocus(w->BitBtn1), w->wwDBLookupCombo1);

    // The free geometry of the evaporating application: changeable, taken
    // by OK, its refrigerant values in the calculation.
    ASSERT_EQ(w->JvDBLookupCombo1->Text(), TFrm_detail_batteries::kOtherCoil);
    EXPECT_TRUE(w->Edit47->isEnabled());
    w->Edit47->setText("3");
    w->Edit8->setText("7");
    w->BitBtn1->click();
    EXPECT_TRUE(w->PanelBA->isHidden());
    EXPECT_EQ(plafo::CoilModuleSession().args.NROWS, 3);
    EXPECT_EQ(w->CurrentFields().superHeating, "7");

    // A language picked afterwards puts the panel in that language too.
    const QStringList french = airTexts();
    pick("4");
    EXPECT_EQ(airTexts(), translated());
    EXPECT_NE(airTexts(), french);
}

TEST_F(CoilWindow, TheCompanyDialogWarnsInlineAboutALongAddress)
{
    MessageRecorder messages;
    ProgramTree::User().WriteString("Commun\\User", "adresse1", QString(170, 'x'));
    TFrm_Company dialog;
    dialog.Activate();
    EXPECT_FALSE(dialog.LabelWarning->isHidden());  // filled too long
    dialog.Edits[1]->setText(QString(165, 'a'));
    EXPECT_TRUE(dialog.LabelWarning->isHidden());  // 165 and five separators: 180
    dialog.Edits[2]->setText("b");
    EXPECT_FALSE(dialog.LabelWarning->isHidden());
    EXPECT_EQ(dialog.LabelWarning->text(), DM1->Txt("txt0992"));
    dialog.Edits[2]->setText("");
    EXPECT_TRUE(dialog.LabelWarning->isHidden());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(CoilWindow, ClosingADialogOfTheMenuActivatesTheWindowAgain)
{
    w->CalculerBatterie();
    ASSERT_TRUE(w->ResultShown());
    const auto previous =
        controls::Form::SetModalHandler([](controls::Form&) { return static_cast<int>(controls::mrOk); });
    w->MenuClick(3);  // currency
    controls::Form::SetModalHandler(previous);
    EXPECT_FALSE(w->ResultShown());
    EXPECT_EQ(w->JvDBLookupCombo1->Text(), "KYR 7-2");
}

TEST_F(CoilWindow, TheOfferDialogWritesTheOnePageOfferItsDrawingPageAndTheCsvLine)
{
    ProgramTree::User().WriteString("Commun\\User", "Add_CSV_file", "1");
    w->CalculerBatterie();
    const QString pdf = tree.root.path() + "/coil offer.pdf";
    const SaveFileQuestion save =
        SetSaveFileQuestion([&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; });
    const ViewerCheck viewer = SetViewerCheck([](const QString&) { return false; });
    bool offerOnly = false;
    MessageRecorder messages;
    const auto previous = controls::Form::SetModalHandler([&offerOnly](controls::Form& f) {
        if (auto* d = qobject_cast<TFrm_Offert_a*>(&f)) {
            d->Activate();
            offerOnly =
                !d->wwRadioGroup1->ItemVisible(2) && d->wwCheckBoxLOT6->isHidden() && !d->wwCheckBoxLOT6->Checked();
            d->BitBtn2Click();
        }
        return static_cast<int>(controls::mrOk);
    });
    w->BitBtnPrintClick();
    controls::Form::SetModalHandler(previous);
    SetSaveFileQuestion(save);
    SetViewerCheck(viewer);

    EXPECT_TRUE(offerOnly);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\n")));
    QProcess text;
    text.start("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page1 = QString::fromUtf8(text.readAllStandardOutput());
    // The page number counts the drawing page (pdftotext may drop the narrow blanks).
    EXPECT_TRUE(page1.contains(QRegularExpression("\\b1 ?/ ?2\\b")));
    EXPECT_TRUE(page1.contains("KYR 7-2 - (Codeid: 640701)"));
    EXPECT_TRUE(page1.contains("428,00 EUR"));
    QFile csv(tree.root.path() + "/coil offer_IdBase.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().endsWith("640701;1;KYR 7-2;0\r\n"));
}

// The program reads the catalogue before the window is made (while its
// fonts are prepared): the window lists it as it lists its own reading, and
// a catalogue that cannot be read is told as the window is made, with a
// window that offers no catalogue coil, instead of ending the program.
TEST_F(CoilWindow, ACatalogueReadBeforeTheWindowIsListedAndItsFailureToldByTheWindow)
{
    const std::unique_ptr<QWidget> read = coils::StartCoilProgram(*DM1, coils::CoilCatalogue::Read(*DM1));
    EXPECT_EQ(CoilTypes(static_cast<const TFrm_detail_batteries&>(*read)), CoilTypes(*w));

    QSqlQuery q(DM1->SharedDb());
    ASSERT_TRUE(q.exec("ALTER TABLE batterie RENAME TO batterie_damaged"));
    coils::CoilCatalogue unread = coils::CoilCatalogue::Read(*DM1);
    EXPECT_TRUE(unread.coils.empty());
    MessageRecorder messages;
    const std::unique_ptr<QWidget> failed = coils::StartCoilProgram(*DM1, std::move(unread));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("batterie")) << messages.Texts()[0].toStdString();
    EXPECT_EQ(CoilTypes(static_cast<const TFrm_detail_batteries&>(*failed)), QStringList());
}

TEST_F(CoilWindow, ADocumentThatCannotBeFinishedIsReportedAndLeavesNoFile)
{
    ProgramTree::User().WriteString("Commun\\Path", "logopathPrint", tree.root.path() + "/no logo.bmp");
    w->CalculerBatterie();
    const QString pdf = tree.root.path() + "/unfinished.pdf";
    const SaveFileQuestion save =
        SetSaveFileQuestion([&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; });
    MessageRecorder messages;
    bool shownAgain = false;
    const auto previous = controls::Form::SetModalHandler([&shownAgain](controls::Form& f) {
        if (auto* d = qobject_cast<TFrm_Offert_a*>(&f)) {
            d->Activate();
            d->BitBtn2Click();
            shownAgain = d->isVisible();
        }
        return static_cast<int>(controls::mrOk);
    });
    w->BitBtnPrintClick();
    controls::Form::SetModalHandler(previous);
    SetSaveFileQuestion(save);

    EXPECT_TRUE(shownAgain);  // everything typed stays
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("no logo.bmp")) << messages.Texts()[0].toStdString();
    EXPECT_TRUE(QDir(tree.root.path()).entryList({"unfinished*"}, QDir::Files).isEmpty());
}

class InstalledCoilWindow : public CoilWindow {
protected:
    InstalledCoilWindow() : CoilWindow({}, false) {}
};

// Every text of the result panel is shown whole in the program's font, the
// German and Dutch captions as well as the coil's name and article code;
// in a development run also the library's long code.
void ExpectEveryResultTextWhole(TFrm_detail_batteries& w)
{
    RegisterProgramFonts();
    const QFont previous = QApplication::font();
    QApplication::setFont(QFont("Tahoma", 8));
    for (const int language : {1, 3, 4}) {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        DM1->RereadLanguage();
        w.Langue();
        w.CalculerBatterie();
        ASSERT_TRUE(w.ResultShown());
        QStringList texts;
        for (const QLabel* l : w.PanelResultat->findChildren<QLabel*>())
            texts << l->text();
        EXPECT_TRUE(texts.contains(DM1->Txt(w.ShownResults().front().titleKey)));  // in the user's language
        for (const QLabel* l : w.PanelResultat->findChildren<QLabel*>()) {
            SCOPED_TRACE(QString("language %1: %2").arg(language).arg(l->text()).toStdString());
            if (!l->pixmap().isNull())
                continue;
            if (l->wordWrap())  // on the lines it has
                EXPECT_LE(l->heightForWidth(l->width()), l->height());
            else
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
        }
    }
    QApplication::setFont(previous);
}

TEST_F(InstalledCoilWindow, TheResultPanelShowsEveryTextWhole) { ExpectEveryResultTextWhole(*w); }

TEST_F(CoilWindow, TheResultPanelShowsEveryTextWholeWithTheDevelopmentCode) { ExpectEveryResultTextWhole(*w); }

TEST_F(CoilWindow, ADevelopmentRunShowsTheLibrarysCodeWithTheArticleCodeAndType)
{
    w->CalculerBatterie();
    ASSERT_TRUE(w->ResultShown());
    const QString code = plafo::CoilModuleSession().results.out_CODE;
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(CodeRow(*w), code + " id 640701/KYR 7-2");
    // The flow unit's refresh draws the panel again with the same row.
    DM1->DebitLS = true;
    w->RefreshUniteDebit();
    EXPECT_EQ(CodeRow(*w), code + " id 640701/KYR 7-2");
}

namespace {

// A shared database whose key table lost the program's marks (its column
// emptied): the program still finds the texts of its messages.
class CoilWindowWithoutMarks : public CoilWindow {
protected:
    CoilWindowWithoutMarks()
        : CoilWindow([](ProgramTree& t) {
              {
                  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "coil-marks");
                  db.setDatabaseName(t.root.path() + "/programs/Common Files/DatasVelmoraGroup.sqlite");
                  ASSERT_TRUE(db.open());
                  ASSERT_TRUE(QSqlQuery(db).exec("UPDATE languages00 SET Ruvo = NULL"));
              }
              QSqlDatabase::removeDatabase("coil-marks");
          })
    {
    }
};

}  // namespace

TEST_F(CoilWindowWithoutMarks, MessagesKeepTheirTexts)
{
    MessageRecorder messages;
    w->Edit32->setText("0");
    w->CalculerBatterie();
    ASSERT_FALSE(messages.Texts().isEmpty());
    EXPECT_TRUE(messages.Texts()[0].startsWith("The coil library could not calculate this coil.")
                || messages.Texts()[0].startsWith("This value is not a number"))
        << qPrintable(messages.Texts()[0]);
    EXPECT_EQ(DM1->SeriesCaption(), "Ruvo Serie");
}

// The window is wider and taller than the coil window it is built on, by
// the menu row and a margin: every control shows whole inside it, and it
// fits the smallest screen the programs run on.
TEST_F(CoilWindow, EveryControlShowsWholeInsideTheWindow)
{
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    for (const QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!c->isHidden() && !c->isWindow()) {
            EXPECT_TRUE(w->rect().contains(c->geometry())) << c->objectName().toStdString();
        }
    }
    EXPECT_LE(w->width(), 1366);
    EXPECT_LE(w->height(), 768);
}

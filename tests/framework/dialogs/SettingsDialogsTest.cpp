// The settings dialogs on the built data set: what each writes when it
// closes and what the data module then holds.
#include "tests/support/ProgramTree.h"

#include "framework/controls/Controls.h"
#include "framework/platform/System.h"
#include "framework/dialogs/Program.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/Money.h"
#include "programs/PlafoQV/Profile.h"
#include "framework/platform/SettingsKeys.h"

#include <QAbstractItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTextEdit>
#include <QTest>
#include <QDir>
#include <QFile>

#include <QScopeGuard>

#include <QFontMetrics>
#include <QApplication>
#include <gtest/gtest.h>

using controls::MessageRecorder;

namespace {

using settingkeys::kUser;

// Reads the store itself and not the data module, so a check on it proves that a dialog really
// wrote the value. The default "<absent>" keeps a value that was never stored apart from one
// stored as an empty text.
QString UserValue(const QString& name) { return ProgramTree::User().ReadString(kUser, name, "<absent>"); }

// Types `text` into a cell of the currency grid through its editor.
void EditCell(TFrm_devise& dlg, int row, int col, const QString& text)
{
    // The columns the tests pass are 0 for the code, 1 for the exchange rate, 2 for the
    // coefficient and 3 for the decimals.
    const QModelIndex index = dlg.TblDEVISE1->index(row, col);
    dlg.JvDBGrid1->setCurrentIndex(index);
    dlg.JvDBGrid1->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(dlg.JvDBGrid1->indexWidget(index));
    // A failed ASSERT leaves only this helper, not the test that called it; the caller's own
    // checks then run with the cell unedited.
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    // Both slots are protected in the view, so they are called by name through the meta-object.
    // The text has to be committed before the editor is closed, since closing alone would drop it.
    QMetaObject::invokeMethod(dlg.JvDBGrid1, "commitData", Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(dlg.JvDBGrid1, "closeEditor", Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}


}  // namespace

// One "&" is dropped and a doubled one becomes a single "&" that stays in the text, as in "R&&D"
// giving "R&D". A text without a marker comes back as it was.
TEST(WithoutHotKey, RemovesTheMarkerAndKeepsADoubledOne)
{
    EXPECT_EQ(WithoutHotKey("&About"), "About");
    EXPECT_EQ(WithoutHotKey("&Mark-up"), "Mark-up");
    EXPECT_EQ(WithoutHotKey("R&&D"), "R&D");
    EXPECT_EQ(WithoutHotKey("Plain"), "Plain");
}

// Checks both sides of closing with OK: the texts in the user's settings, written with a decimal
// comma, and the numbers the data module holds afterwards. All four values come from the one row
// that is current at that moment.
TEST(CurrencyDialog, TheRowTheGridStandsOnWhenClosingBecomesTheCurrency)
{
    ProgramTree tree;
    TFrm_devise dlg;
    dlg.Activate();
    EXPECT_EQ(dlg.CurrentDevise(), "EUR");  // the user's currency is located
    EXPECT_EQ(dlg.DBText1->text(), "EUR");
    EXPECT_EQ(dlg.TblDEVISE1->headerData(1, Qt::Horizontal).toString(), "Exchange rate");

    // The row is looked up by its code, so the test does not depend on the order of the table. The
    // code shown beside the grid must follow the current row without anything being edited.
    dlg.SetCurrentRow(dlg.RowOfDevise("GBP"));
    EXPECT_EQ(dlg.DBText1->text(), "GBP");
    dlg.SetModalResult(controls::mrOk);

    EXPECT_EQ(UserValue("devise"), "GBP");
    EXPECT_EQ(UserValue("taux"), "0,86");
    EXPECT_EQ(UserValue("coeff"), "1,05");
    EXPECT_EQ(UserValue("decimales"), "2");
    EXPECT_EQ(DM1->Devise, "GBP");
    // The literal is a float and 0.86 has no exact binary form, so the comparison allows for float
    // rounding instead of asking for equality.
    EXPECT_FLOAT_EQ(DM1->TauxDevise, 0.86f);
    EXPECT_FLOAT_EQ(DM1->CoeffPrix, 1.05f);
    EXPECT_EQ(DM1->NbDecimales, 2);
}

// Goes from the cell editor to the table, then to the settings, and at last to a second dialog.
// Refused texts must leave the cell's earlier value, so that valid edits in the same row still go
// through.
TEST(CurrencyDialog, EditedValuesArePostedAndTextsThatAreNoNumbersAreRefused)
{
    ProgramTree tree;
    MessageRecorder messages;
    {
        // The dialog lives in a block of its own, so it is gone before the second one opens and
        // the values seen there can only come from the table.
        TFrm_devise dlg;
        dlg.show();
        const int usd = dlg.RowOfDevise("USD");
        EditCell(dlg, usd, 1, "1,1");
        EditCell(dlg, usd, 2, "abc");   // refused: the coefficient stays
        EditCell(dlg, usd, 3, "7");     // more decimals than a price shows: refused
        EditCell(dlg, usd, 3, "3");
        dlg.SetCurrentRow(usd);
        dlg.SetModalResult(controls::mrOk);
    }
    EXPECT_EQ(UserValue("devise"), "USD");
    EXPECT_EQ(UserValue("taux"), "1,1");
    // The refused "abc" left the coefficient of the USD row at 1, and that is what OK stores. The
    // decimals are 3, from the edit that followed the refused 7.
    EXPECT_EQ(UserValue("coeff"), "1");
    EXPECT_EQ(UserValue("decimales"), "3");
    // Written to the table: a new dialog shows them.
    TFrm_devise again;
    again.Activate();
    EXPECT_EQ(again.CurrentDevise(), "USD");
    EXPECT_DOUBLE_EQ(again.TblDEVISE1->data(again.TblDEVISE1->index(again.RowOfDevise("USD"), 1)).toDouble(), 1.1);
}

// OK with a refused rate in the grid's editor tells it and keeps the dialog
// open with the text; nothing is stored until it is right.
TEST(CurrencyDialog, OkWithARefusedRateKeepsTheDialogOpenWithTheText)
{
    ProgramTree tree;
    MessageRecorder messages;
    // The refused text can reach the grid in two ways: still in the editor when OK is clicked, or
    // already committed once because the click took the focus. The dialog has to behave the same
    // in both.
    for (const bool leftByTheClick : {false, true}) {
        SCOPED_TRACE(leftByTheClick);
        // Read anew in each pass, as is the cell's value below: the first pass ends by storing
        // 1,25, so the second starts from other values.
        const QString stored = UserValue("taux");
        TFrm_devise dlg;
        dlg.show();
        messages.Clear();
        const QModelIndex rate = dlg.TblDEVISE1->index(dlg.RowOfDevise("USD"), 1);
        const double before = dlg.TblDEVISE1->data(rate).toDouble();
        dlg.JvDBGrid1->setCurrentIndex(rate);
        dlg.JvDBGrid1->edit(rate);
        auto* editor = qobject_cast<QLineEdit*>(dlg.JvDBGrid1->indexWidget(rate));
        ASSERT_NE(editor, nullptr);
        editor->setText("1e9");
        if (leftByTheClick)  // the click on OK took the focus: the grid stored nothing
            QMetaObject::invokeMethod(dlg.JvDBGrid1, "commitData", Q_ARG(QWidget*, editor));
        dlg.BitBtnWithColor2->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dlg.isVisible());
        // value(0) yields an empty text when nothing was recorded, so a missing message fails the
        // check instead of reading past the end of the list.
        EXPECT_EQ(messages.Texts().value(0), "Exchange rate: please enter a number from 0,0001 to 100\u00a0000.");
        // The editor is looked up again, because the grid may have closed the first one and opened
        // another on the same cell; the old pointer must not be used after the click.
        editor = qobject_cast<QLineEdit*>(dlg.JvDBGrid1->indexWidget(rate));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "1e9");
        EXPECT_DOUBLE_EQ(dlg.TblDEVISE1->data(rate).toDouble(), before);
        EXPECT_EQ(UserValue("taux"), stored);
        messages.Clear();
        // The same dialog must accept a corrected text at once: the next click on OK closes it
        // without a message.
        editor->setText("1,25");
        dlg.BitBtnWithColor2->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(messages.Texts().isEmpty());
    }
}

// An inserted row must not be lost by closing, nor be stored without a key. The test goes from an
// empty code to one already taken and then to a free one, with the same row current all the way.
TEST(CurrencyDialog, ANewRowNeedsACodeOfItsOwnBeforeTheDialogCloses)
{
    ProgramTree tree;
    MessageRecorder messages;
    TFrm_devise dlg;
    dlg.show();
    dlg.Navigate(TFrm_devise::Nav::Insert);
    dlg.SetModalResult(controls::mrOk);
    EXPECT_TRUE(dlg.isVisible());  // refused: nothing is lost
    ASSERT_EQ(messages.Texts(), QStringList{"Each currency needs a code of its own."});

    EditCell(dlg, dlg.CurrentRow(), 0, "EUR");  // taken already
    // A duplicate code shows as a false result from Post(), and the row stays current, so the next
    // edit can put another code in its place.
    EXPECT_FALSE(dlg.Post());
    EditCell(dlg, dlg.CurrentRow(), 0, "ZAR");
    EditCell(dlg, dlg.CurrentRow(), 1, "11,5");
    dlg.SetModalResult(controls::mrOk);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(UserValue("devise"), "ZAR");
    EXPECT_EQ(UserValue("taux"), "11,5");
    // Coefficient and decimals were never typed in this row; 1 and 2 are what a new row starts
    // with.
    EXPECT_EQ(UserValue("coeff"), "1");
    EXPECT_EQ(UserValue("decimales"), "2");
}

// The recorder's answer decides the outcome: with Cancel the row count stays, with OK the row
// goes. The current row does not move in between, so the second delete meets CHF again without
// being told.
TEST(CurrencyDialog, DeletingAsksFirst)
{
    ProgramTree tree;
    MessageRecorder messages(controls::mrCancel);
    TFrm_devise dlg;
    dlg.Activate();
    const int rows = dlg.TblDEVISE1->rowCount();
    dlg.SetCurrentRow(dlg.RowOfDevise("CHF"));
    dlg.Navigate(TFrm_devise::Nav::Delete);
    EXPECT_EQ(dlg.TblDEVISE1->rowCount(), rows);
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].type, controls::DlgType::Confirmation);

    messages.SetAnswer(controls::mrOk);
    dlg.Navigate(TFrm_devise::Nav::Delete);
    // A removed row can stay in the table model until the data is read again, so select() comes
    // before the count.
    dlg.TblDEVISE1->select();
    EXPECT_EQ(dlg.TblDEVISE1->rowCount(), rows - 1);
    // RowOfDevise gives -1 for a code that is not in the table.
    EXPECT_EQ(dlg.RowOfDevise("CHF"), -1);
}

// Fills the edits by index and reads the settings back by the names in ValueNames(), so a change
// in the order of either breaks the match. The ninth field is checked apart, because its text
// changes before it is stored.
TEST(CompanyDialog, WritesTheNineFieldsAndStripsTheSchemeOfTheWebAddress)
{
    ProgramTree tree;
    TFrm_Company dlg;
    dlg.Activate();
    EXPECT_EQ(dlg.Labels[0]->text(), "Name");
    EXPECT_EQ(dlg.Labels[3]->text(), "Address");
    const QStringList texts = {"Jan", "Acme", "Street 1", "1000 Town", "Land", "+32 1", "+32 2",
                               "jan@acme.test", "https://www.acme.test/contact"};
    for (int i = 0; i < 9; ++i)
        dlg.Edits[static_cast<size_t>(i)]->setText(texts[i]);
    dlg.Edit9Exit();
    EXPECT_EQ(dlg.Edits[8]->text(), "www.acme.test/contact");
    dlg.SetModalResult(controls::mrOk);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(UserValue(TFrm_Company::ValueNames()[i]), texts[i]);
    EXPECT_EQ(UserValue("Web"), "www.acme.test/contact");
}

TEST(CompanyDialog, RemoveHttpfromText)
{
    EXPECT_EQ(TFrm_Company::RemoveHttpfromText("http://www.a.test"), "www.a.test");
    EXPECT_EQ(TFrm_Company::RemoveHttpfromText("HTTPS://a.test/x://y"), "a.test/x://y");
    EXPECT_EQ(TFrm_Company::RemoveHttpfromText("www.a.test"), "www.a.test");
    EXPECT_EQ(TFrm_Company::RemoveHttpfromText(""), "");
}

// The warning stands in the dialog: no message box opens while the user
// types, so no key is lost into one.
TEST(CompanyDialog, ALongAddressIsWarnedInTheDialogAndNoKeyIsLost)
{
    ProgramTree tree;
    MessageRecorder messages;
    TFrm_Company dlg;
    dlg.show();
    dlg.Activate();
    EXPECT_TRUE(dlg.LabelWarning->isHidden());
    // 165 characters and five separators of three make 180, which is still accepted. The three
    // letters typed below bring the sum to 183 and must raise the warning.
    dlg.Edits[1]->setText(QString(165, 'a'));
    EXPECT_TRUE(dlg.LabelWarning->isHidden());  // 165 and five separators " - ": 180
    dlg.Edits[2]->setFocus();
    // Real key events go to the edit one by one. If a message box opened after the first letter,
    // the later ones would not arrive and the text would be shorter than "bcd".
    QTest::keyClicks(dlg.Edits[2], "bcd");
    EXPECT_EQ(dlg.Edits[2]->text(), "bcd");
    EXPECT_FALSE(dlg.LabelWarning->isHidden());
    EXPECT_EQ(dlg.LabelWarning->text(), DM1->Txt("txt0992"));
    EXPECT_TRUE(messages.Messages().isEmpty());
    // The warning does not block: OK still closes the dialog and stores the long address.
    dlg.SetModalResult(controls::mrOk);
    EXPECT_EQ(UserValue("adresse2"), "bcd");
}

// With the icon name among the machine's values, the address is taken from the machine and the
// user may edit only two fields.
TEST(CompanyDialog, TheBrandIconLocksTheAddressToTheMachineValues)
{
    // The values are written in the callback because the tree runs it before DataModuleCreate;
    // written later, they would miss the start that reads them. The user's own "Adresse1" is there
    // to show that the machine's value replaces one already present and does not just fill a gap.
    ProgramTree tree(true, [](ProgramTree& t) {
        platform::SettingsStore machine = t.Machine();
        machine.WriteString(settingkeys::kMachineCommun, settingkeys::kIconName, "ulvora.ico");
        machine.WriteString(settingkeys::kMachineCommun, "Adresse1", "Ulvora NV");
        machine.WriteString(settingkeys::kMachineCommun, "Web", "www.ulvora.test");
        ProgramTree::User().WriteString(kUser, "Adresse1", "My own company");
    });
    EXPECT_EQ(UserValue("Adresse1"), "Ulvora NV");  // start-up took the machine's
    TFrm_Company dlg;
    dlg.Activate();
    EXPECT_EQ(dlg.Edits[1]->text(), "Ulvora NV");
    // Only the fields at index 0 and 7, the name and the e-mail address, stay open; the other
    // seven are locked.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dlg.Edits[static_cast<size_t>(i)]->isEnabled(), i == 0 || i == 7) << "Edit" << i + 1;
}

// A factor that is no positive number is refused with a message: no silent
// factor 1, the dialog stays open with the text, nothing is stored.
TEST(MarkUpDialog, AFactorThatIsNoPositiveNumberIsRefused)
{
    ProgramTree tree;
    MessageRecorder messages;
    struct Case {
        QString typed;
        float factor;
        QString stored;
    };
    // The order of the cases matters, since all share one data module and one store. The first
    // sets 1,3, the next three are refused and must leave that 1,3 in place, and the last replaces
    // it with 2.
    for (const Case& c : {Case{"1,3", 1.3f, "1,3"}, Case{"", 1.3f, "1,3"}, Case{"1,3,", 1.3f, "1,3"},
                          Case{"0", 1.3f, "1,3"}, Case{"2", 2, "2"}}) {
        messages.Clear();
        TFrm_MarkUp dlg;
        dlg.show();
        dlg.Activate();
        EXPECT_EQ(dlg.windowTitle(), "Mark-up");
        dlg.Edit1->setText(c.typed);
        dlg.SetModalResult(controls::mrOk);
        // A case counts as refused when the typed text differs from the one expected in the store.
        // An accepted case must therefore be typed exactly as it is stored, with a decimal comma.
        const bool refused = c.typed != c.stored;
        EXPECT_EQ(dlg.isVisible(), refused) << c.typed.toStdString();
        EXPECT_EQ(messages.Texts().size(), refused ? 1 : 0) << c.typed.toStdString();
        EXPECT_FLOAT_EQ(DM1->MarkupFacteur, c.factor) << c.typed.toStdString();
        EXPECT_EQ(UserValue(settingkeys::kMarkup), c.stored);
        EXPECT_EQ(dlg.Edit1->text(), c.typed);
        if (refused) {
            // The close icon (or Escape) leaves the dialog without a word,
            // the factor as it was.
            messages.Clear();
            dlg.close();
            EXPECT_FALSE(dlg.isVisible()) << c.typed.toStdString();
            EXPECT_TRUE(messages.Texts().isEmpty()) << c.typed.toStdString();
            EXPECT_EQ(UserValue(settingkeys::kMarkup), c.stored);
        }
    }
    TFrm_MarkUp reopened;
    EXPECT_EQ(reopened.Edit1->text(), "2");  // read when the dialog is created
}

// DebitLS takes the choice as soon as it is made, while DebitLSAffiche keeps the unit that was
// shown on opening. The difference between the two tells the opener that something changed;
// activating the dialog makes them equal again.
TEST(FlowUnitDialog, TheChoiceIsSetAtOnceAndStoredWhenClosing)
{
    ProgramTree tree;
    {
        TFrm_Unit dlg;
        dlg.Activate();
        EXPECT_EQ(dlg.wwRadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(dlg.wwRadioGroup1->Caption(), "Air flow unit");
        EXPECT_EQ(DM1->DebitLSAffiche, DM1->DebitLS);
        dlg.wwRadioGroup1->SetItemIndex(1);
        EXPECT_TRUE(DM1->DebitLS);
        EXPECT_FALSE(DM1->DebitLSAffiche);  // the opener sees the change
        dlg.SetModalResult(controls::mrOk);
    }
    // The store is read only after the dialog has closed with OK; until then the choice is held in
    // the data module.
    EXPECT_EQ(UserValue(settingkeys::kDebitLS), "1");
    {
        TFrm_Unit dlg;  // closed without a change
        dlg.Activate();
        EXPECT_EQ(dlg.wwRadioGroup1->ItemIndex(), 1);
        dlg.SetModalResult(controls::mrCancel);
        // The first dialog left the two flags different. Opening again has brought them together,
        // so a dialog closed unchanged reports no change.
        EXPECT_EQ(DM1->DebitLSAffiche, DM1->DebitLS);
    }
    EXPECT_EQ(UserValue(settingkeys::kDebitLS), "1");
}

TEST(FlowUnitDialog, ShowsItsWholeCaptionAndIsConfirmedByItsOkButton)
{
    ProgramTree tree;
    TFrm_Unit dlg;
    dlg.show();
    dlg.Activate();
    // The width is measured in the font Qt uses for the title bars of MDI child windows, so a
    // longer caption or a larger font makes this check fail before users see a cut title.
    const int needed = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(dlg.windowTitle());
    EXPECT_GT(dlg.width(), needed);
    auto* ok = dlg.findChild<QPushButton*>("BitBtnOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    // isVisible() is also true for a button that lies partly outside the dialog, so its rectangle
    // is checked as well.
    EXPECT_TRUE(dlg.rect().contains(ok->geometry()));
    dlg.wwRadioGroup1->SetItemIndex(1);
    // Clicking the button itself tests its connection to the dialog, which a direct call of
    // SetModalResult would pass by.
    ok->click();
    EXPECT_EQ(dlg.ModalResult(), controls::mrOk);
    EXPECT_EQ(UserValue(settingkeys::kDebitLS), "1");
}

namespace {

// Stands in for the system's shell, so that a click on the web address opens no browser and the
// address can be checked.
class RecordingShell : public platform::Shell {
public:
    // Not owned. The platform takes over the shell object itself, so the addresses go to a list of
    // the test, which must live as long as this shell is set.
    QStringList* opened;
    explicit RecordingShell(QStringList* o) : opened(o) {}
    bool OpenAddress(const QString& address) override
    {
        opened->push_back(address);
        return true;
    }
};

}  // namespace

// Three sources meet in this window: the machine's suite values, the user's company data and the
// program version. Each is set before the window is made, and the text is then checked by line
// number.
TEST(AboutWindow, ShowsVersionAddressAndSuiteAndOpensTheWebAddress)
{
    ProgramTree tree(true, [](ProgramTree& t) {
        platform::SettingsStore machine = t.Machine();
        machine.WriteString(settingkeys::kMachineSuite, "SuiteVersion", "4.2");
        machine.WriteString(settingkeys::kMachineSuite, "SuiteDate", "2024-05-01");
    });
    platform::SetProgramVersion(platform::VersionInfo{3, 1, 4, 15});
    // Written after the data module has started, so the window must show what the settings hold
    // when it opens.
    ProgramTree::User().WriteString(kUser, "Adresse1", "Acme");
    ProgramTree::User().WriteString(kUser, "Tel", "+32 1");
    ProgramTree::User().WriteString(kUser, "Web", "www.acme.test");
    QStringList opened;
    platform::SetShell(std::make_unique<RecordingShell>(&opened));

    TFrm_About dlg;
    dlg.Activate();
    const QStringList lines = dlg.RichEdit1->toPlainText().split('\n');
    // The fixed line numbers below need this minimum; indexing past the end of the list would end
    // the whole test run.
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines[2], "Version 3.1.4.15");
    EXPECT_FALSE(lines[3].isEmpty());
    EXPECT_EQ(lines[6], "Acme");
    EXPECT_EQ(lines[11], "Tel.+32 1");
    EXPECT_EQ(dlg.ProductName->text(), "Plafo QV Serie");
    EXPECT_EQ(dlg.Label1->text(), "Suite: 4.2 - 2024-05-01");
    EXPECT_EQ(dlg.LabelURL->text(), "www.acme.test");
    EXPECT_FALSE(dlg.Image1->pixmap().isNull());  // the installation's logo drawing

    dlg.LabelURLClick();
    EXPECT_EQ(opened, QStringList{"https://www.acme.test"});
    // Shell and version are settings of the whole process. Without the reset, later tests would
    // see them, and the shell would point at a list that ends with this test.
    platform::SetShell(nullptr);
    platform::SetProgramVersion(std::nullopt);
}

// Without company data and suite values the window shows no placeholders.
TEST(AboutWindow, EmptyCompanyDataShowNoPlaceholders)
{
    ProgramTree tree;
    platform::SetProgramVersion(platform::VersionInfo{3, 1, 4, 15});
    TFrm_About dlg;
    dlg.Activate();
    // Can be reset here already, because Activate() has filled the window.
    platform::SetProgramVersion(std::nullopt);
    const QString text = dlg.RichEdit1->toPlainText();
    // The prefix is written only together with a number, so an empty telephone or fax leaves no
    // lone "Tel." or "Fax." behind.
    EXPECT_FALSE(text.contains("Tel.")) << text.toStdString();
    EXPECT_FALSE(text.contains("Fax.")) << text.toStdString();
    EXPECT_EQ(dlg.Label1->text(), "");
}

// The line under the date is the program's own text in the user's language.
TEST(AboutWindow, TheSoftwareLineIsInTheUsersLanguage)
{
    ProgramTree tree;
    platform::SetProgramVersion(platform::VersionInfo{3, 1, 4, 15});
    // The guard resets the process-wide version on every way out of the test.
    const auto restore = qScopeGuard([] { platform::SetProgramVersion(std::nullopt); });
    for (const auto& [language, line] : {std::pair{1, "Selection software of the Velmora Group"},
                                         std::pair{2, "Logiciel de sélection de Velmora Group"}}) {
        // The language is set in the user's settings and in the running data module, so both name
        // the same one when the window is built. Each pass makes a new window.
        ProgramTree::User().WriteInteger(kUser, "Languageid", language);
        tree.dm->LangueId = language;
        TFrm_About dlg;
        dlg.Activate();
        EXPECT_EQ(dlg.RichEdit1->toPlainText().split('\n').value(4), QString::fromUtf8(line)) << language;
    }
}

TEST(AboutWindow, WebAddress)
{
    EXPECT_EQ(TFrm_About::WebAddress("www.a.test"), "https://www.a.test");
    EXPECT_EQ(TFrm_About::WebAddress("http://a.test"), "http://a.test");
    EXPECT_EQ(TFrm_About::WebAddress("ftp://a.test"), "ftp://a.test");  // the shell refuses it
}

// The two captions come in the user's language, while the reference units beside them are fixed
// texts. The micro sign is not ASCII, so the expected text is decoded from UTF-8.
TEST(HelpUnitWindow, TranslatedCaptionsAndFixedUnits)
{
    ProgramTree tree;
    TFrm_Help_Unit dlg;
    dlg.Activate();
    EXPECT_EQ(dlg.windowTitle(), "Plafo QV Serie");
    EXPECT_EQ(dlg.Label1->text(), "Sound power level (Lw):");
    EXPECT_EQ(dlg.Label2->text(), QString("dB re 1 pW"));
    EXPECT_EQ(dlg.Label3->text(), "Sound pressure level (Lp):");
    EXPECT_EQ(dlg.Label4->text(), QString::fromUtf8("dB re. 20 µPa"));
}

// Typed with the decimal-point key, an exchange rate is the rate meant, not
// a hundred times it; a rate or coefficient outside its range is refused
// with a message naming the column.
TEST(CurrencyDialog, TheDecimalPointKeyAndTheRangeOfTheFactors)
{
    ProgramTree tree;
    MessageRecorder messages;
    TFrm_devise dlg;
    dlg.show();
    const int gbp = dlg.RowOfDevise("GBP");
    const QModelIndex rate = dlg.TblDEVISE1->index(gbp, 1);
    dlg.JvDBGrid1->setCurrentIndex(rate);
    dlg.JvDBGrid1->edit(rate);
    auto* editor = qobject_cast<QLineEdit*>(dlg.JvDBGrid1->indexWidget(rate));
    ASSERT_NE(editor, nullptr);
    editor->clear();
    // Typed as key events and not with setText, since only a key press goes through the step that
    // turns the decimal point into a comma: "0.91" must stand as "0,91".
    QTest::keyClicks(editor, "0.91");
    EXPECT_EQ(editor->text(), "0,91");
    QMetaObject::invokeMethod(dlg.JvDBGrid1, "commitData", Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(dlg.JvDBGrid1, "closeEditor", Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    EXPECT_DOUBLE_EQ(dlg.TblDEVISE1->data(rate).toDouble(), 0.91);

    EditCell(dlg, gbp, 1, "99999999999");
    EditCell(dlg, gbp, 2, "500");
    // Lets events still waiting in the queue run, so that the messages of both refused edits are
    // there before they are counted.
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(dlg.TblDEVISE1->data(rate).toDouble(), 0.91);
    // 1.05 is the coefficient the GBP row had from the start, so the refused 500 left no trace.
    EXPECT_DOUBLE_EQ(dlg.TblDEVISE1->data(dlg.TblDEVISE1->index(gbp, 2)).toDouble(), 1.05);
    EXPECT_EQ(messages.Texts(), (QStringList{"Exchange rate: please enter a number from 0,0001 to 100000.",
                                             "Coefficient: please enter a number from 0,01 to 100."}));

    // Return on a refused rate tells it once and keeps the editor open with
    // the text to correct; the cell keeps its rate.
    messages.Clear();
    dlg.JvDBGrid1->setCurrentIndex(rate);
    dlg.JvDBGrid1->edit(rate);
    editor = qobject_cast<QLineEdit*>(dlg.JvDBGrid1->indexWidget(rate));
    ASSERT_NE(editor, nullptr);
    editor->setText("0");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.Texts(), QStringList{"Exchange rate: please enter a number from 0,0001 to 100\u00a0000."});
    // The same pointer as before: the grid must keep this editor open, not close it and open a new
    // one.
    EXPECT_EQ(dlg.JvDBGrid1->indexWidget(rate), editor);
    EXPECT_EQ(editor->text(), "0");
    EXPECT_DOUBLE_EQ(dlg.TblDEVISE1->data(rate).toDouble(), 0.91);

    // A key the rate cannot take stands as typed, refused with the message.
    for (const char* typed : {"-0.5", "1e9", "12abc"}) {
        messages.Clear();
        // The refused text of the pass before still stands in the editor; selecting it lets the
        // next one replace it.
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        // Only the decimal point changes while typing: "-0.5" stands as "-0,5", while "1e9" and
        // "12abc" stay letter for letter.
        const QString stands = QString(typed).replace('.', ',');
        EXPECT_EQ(editor->text(), stands);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.Texts(), QStringList{"Exchange rate: please enter a number from 0,0001 to 100\u00a0000."})
            << typed;
        EXPECT_EQ(dlg.JvDBGrid1->indexWidget(rate), editor);
        EXPECT_EQ(editor->text(), stands);
        EXPECT_DOUBLE_EQ(dlg.TblDEVISE1->data(rate).toDouble(), 0.91);
    }
}

// A mark-up of 99999999999 would print prices in exponent form: refused with
// a message, the dialog stays open with the text, nothing is stored.
TEST(MarkUpDialog, AFactorOutOfRangeIsRefusedWithAMessage)
{
    ProgramTree tree;
    MessageRecorder messages;
    // Taken before the dialog opens, so the check holds whatever the store contains at the start,
    // even nothing.
    const QString stored = UserValue(settingkeys::kMarkup);
    TFrm_MarkUp dlg;
    dlg.show();
    dlg.Edit1->clear();
    QTest::keyClicks(dlg.Edit1, "99999999999");
    dlg.SetModalResult(controls::mrOk);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Edit1->text(), "99999999999");
    EXPECT_EQ(UserValue(settingkeys::kMarkup), stored);
    EXPECT_EQ(messages.Texts(), QStringList{"Mark-up factor: please enter a number from 0,01 to 100."});

    // A refused key stands as typed: "-5" is refused as a whole, never 5.
    messages.Clear();
    dlg.Edit1->selectAll();
    QTest::keyClicks(dlg.Edit1, "-5");
    EXPECT_EQ(dlg.Edit1->text(), "-5");
    dlg.SetModalResult(controls::mrOk);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Edit1->text(), "-5");
    EXPECT_EQ(UserValue(settingkeys::kMarkup), stored);
    EXPECT_EQ(messages.Texts(), QStringList{"Mark-up factor: please enter a number from 0,01 to 100."});

    // After two refusals the same dialog must still take a valid factor, store it with a comma and
    // close.
    dlg.Edit1->clear();
    QTest::keyClicks(dlg.Edit1, "1.2");  // the decimal-point key
    dlg.SetModalResult(controls::mrOk);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(UserValue(settingkeys::kMarkup), "1,2");
    EXPECT_EQ(DM1->MarkupFacteur, 1.2);  // in double, not 1.2000000477
}

// Factors are kept in double: a large price keeps its cents.
TEST(Money, LargePricesKeepTheirCents)
{
    ProgramTree tree;
    platform::SettingsStore user = ProgramTree::User();
    user.WriteString(kUser, settingkeys::kTaux, "0,86");
    user.WriteString(kUser, settingkeys::kMarkup, "1,2");
    // The factors were written after the start, so the data module has to read them again before
    // prices are built from it.
    DM1->ReadUserValues();
    const UserPrices prices = UserPrices::Of(*DM1);
    // 10000000 x 0.86 x 1.2 is 10320000.00. At that size neighbouring float values lie a whole
    // unit apart, so a float anywhere in the calculation could not hold the cents.
    EXPECT_EQ(MoneyText(PriceInCurrency(10000000, prices), 2), "10320000,00");
}

// Factors an earlier version stored out of today's range are bounded when
// read; the user is told once per stored value, in the current language.
TEST(Money, FactorsStoredOutOfRangeAreBoundedAndToldOnce)
{
    ProgramTree tree;
    platform::SettingsStore user = ProgramTree::User();
    user.WriteString(kUser, settingkeys::kMarkup, "99999999999");
    user.WriteString(kUser, settingkeys::kTaux, "0");
    user.WriteString(kUser, settingkeys::kCoeff, "0,001");
    user.WriteString(kUser, settingkeys::kCoeffNet, "1,5");
    DM1->ReadUserValues();
    EXPECT_EQ(DM1->MarkupFacteur, 100);
    EXPECT_EQ(DM1->TauxDevise, 1);  // no factor at all: 1
    EXPECT_EQ(DM1->CoeffPrix, 0.01);
    // 1,5 lies within its range and is taken as stored, which is why four values written give only
    // three notices.
    EXPECT_EQ(DM1->CoeffNetPrix, 1.5);
    // Taking the notices also empties the list. They come with the exchange rate first and the
    // mark-up last, not in the order in which the values were written above.
    const QStringList notices = DM1->TakeSettingNotices();
    ASSERT_EQ(notices.size(), 3);
    EXPECT_EQ(notices[0], "The stored value for the exchange rate is out of range: 0 (range 0,0001 to 100000). "
                          "The value 1 is used until you change it.");
    EXPECT_EQ(notices[2], "The stored value for the mark-up is out of range: 99999999999 (range 0,01 to 100). "
                          "The value 100 is used until you change it.");
    // Prices are built from the bounded factor, not from the stored text.
    EXPECT_EQ(UserPrices::Of(*DM1).markup, 100);

    // Read again (the start window does): nothing new to tell.
    DM1->ReadUserValues();
    // The bad texts are still in the store and are bounded again on each reading, but a text
    // already reported gives no second notice.
    EXPECT_TRUE(DM1->TakeSettingNotices().isEmpty());
    EXPECT_EQ(DM1->MarkupFacteur, 100);

    // Another stored value out of range is told, in French.
    user.WriteString(kUser, "Languageid", "2");
    // A different text counts as new, so 500 is told although the mark-up was reported before. The
    // unchanged rate and coefficient stay silent, which leaves exactly one message.
    user.WriteString(kUser, settingkeys::kMarkup, "500");
    DM1->ReadUserValues();
    MessageRecorder messages;
    ShowSettingNotices(nullptr);
    EXPECT_EQ(messages.Texts(), QStringList{"Valeur enregistrée hors plage pour le coefficient de marge : 500 "
                                            "(plage 0,01 à 100). La valeur 100 est utilisée jusqu'à ce que vous la "
                                            "modifiiez."});
}

// A settings store that cannot be written (its folder replaced by a file):
// the dialog says so in the user's language, closes, the program goes on
// and the old settings stay.
TEST(SettingsDialogs, AFailedSettingsWriteIsToldAndTheProgramGoesOn)
{
    ProgramTree tree;
    InstallDialogTranslator();
    ProgramTree::User().WriteString(kUser, settingkeys::kMarkup, "1,5");
    const QString folder = tree.root.settingsDir();
    // The folder is moved aside and not deleted, so the settings written before the failure can be
    // read again at the end.
    ASSERT_TRUE(QDir().rename(folder, folder + ".kept"));
    {
        // A plain file under the folder's name keeps anything from being created below that path.
        // The inner block closes it before the dialog tries to write.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    MessageRecorder messages;
    {
        TFrm_MarkUp dlg;
        dlg.show();
        dlg.Edit1->setText("2");
        // The failed write must be dealt with inside the dialog; an exception that got out here
        // would reach the event loop in the running program.
        EXPECT_NO_THROW(dlg.SetModalResult(controls::mrOk));
        EXPECT_FALSE(dlg.isVisible());
    }
    ASSERT_EQ(messages.Texts().size(), 1);
    // Only the start is compared, because the reason in the brackets depends on the system.
    EXPECT_TRUE(messages.Texts()[0].startsWith("The settings could not be saved (")) << messages.Texts()[0].toStdString();
    // The file has to go first, as the folder cannot take its name back while something else bears
    // it. The 1,5 read afterwards shows that the 2 never reached the store.
    QFile::remove(folder);
    ASSERT_TRUE(QDir().rename(folder + ".kept", folder));
    EXPECT_EQ(UserValue(settingkeys::kMarkup), "1,5");
}

TEST(Program, TheTitleIsNotAppendedToEveryWindowTitle)
{
    NameProgram(profiles::PlafoQV());
    EXPECT_EQ(controls::ProgramTitle(), profiles::PlafoQV().title);
    // Qt appends an explicitly set display name to every window title; it
    // stays unset, so it falls back to the application name.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    // The title belongs to the whole process, so it is cleared for the tests that follow.
    controls::SetProgramTitle(QString());
}

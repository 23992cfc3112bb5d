// The plain offer dialog on the built data set: what it stores and fills,
// which print options it offers, and each way out (printer, PDF, CSV,
// cancelled, file in use, failure).
#include "tests/framework/offer/OfferFakes.h"
#include "tests/support/ProgramTree.h"

#include "framework/controls/Controls.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/platform/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>
#include <QRadioButton>
#include "framework/controls/LookupCombo.h"
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>

#include <sys/file.h>

#include <gtest/gtest.h>

using controls::MessageRecorder;

namespace {

using settingkeys::kLastOffre;
using settingkeys::kUser;
const QString kCustomize = "Velmora Group\\Plafo QV Serie\\Customize";

QString Last(const QString& name)
{
    return ProgramTree::User().ReadString(kLastOffre, name, "<absent>");
}

class OfferDialog : public ::testing::Test {
protected:
    ProgramTree tree;
    OfferFakes fakes;
    MessageRecorder messages;

    QString File(const QString& name) const { return tree.root.file(name); }

    // A new case of the amounts: no message, no document, a stored discount
    // that a refused header must leave as it is.
    void NewAmountCase()
    {
        messages.Clear();
        fakes.calls.clear();
        ProgramTree::User().WriteString(kLastOffre, "remise", "<before>");
    }
    // After the PDF button: refused with `message` (the dialog stays, nothing
    // is printed or stored), or, without one, the document written.
    void ExpectPdfRefusedWith(const TFrm_Offert_a& dlg, const QString& message, const QString& what)
    {
        if (!message.isEmpty()) {
            EXPECT_EQ(messages.Texts(), QStringList{message}) << what.toStdString();
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_TRUE(fakes.calls.empty());
            EXPECT_EQ(Last("remise"), "<before>");
        } else {
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(fakes.Documents().size(), 1u);
        }
    }
};

// Fills every field of the dialog as a user would.
void Fill(TFrm_Offert_a& dlg)
{
    dlg.Edit1->setText("Brasserie O'Neil");
    dlg.Edit2->setText("Janssens");
    dlg.Edit3->setText("Ventilation school");
    dlg.Edit4->setText("REF-42");
    dlg.Edit5->setText("12345,60");
    dlg.Edit6->setText("12,5");
    dlg.Edit8->setText("3");
    dlg.Edit9->setText("First comment");
    dlg.Edit10->setText("Second comment");
    dlg.Edit7->setText("30 days");
    dlg.wwDBLookupCombo1->SetKeyValue("4");  // payment in advance
    dlg.wwDBLookupCombo2->SetKeyValue("3");  // 3 to 4 weeks
}

}  // namespace

TEST(OfferRules, NetFactorOfTheDiscount)
{
    struct Case {
        bool gross;
        const char* discount;
        float factor;
    } cases[] = {
        {false, "12,5", 0.875f}, {false, "", 1.0f},  {false, "abc", 1.0f},
        {false, "25", 0.75f},    {false, "0", 1.0f}, {true, "12,5", 1.0f},
        {false, "12.5", 1.0f},  // a decimal point is no number here
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(OffreFacteurNet(c.gross, c.discount), c.factor) << c.discount;
}

TEST(OfferRules, BooleanTexts)
{
    EXPECT_EQ(BoolText("1"), true);
    EXPECT_EQ(BoolText("-3"), true);
    EXPECT_EQ(BoolText("0"), false);
    EXPECT_EQ(BoolText("TRUE"), true);
    EXPECT_EQ(BoolText("false"), false);
    EXPECT_EQ(BoolText(""), std::nullopt);
    EXPECT_EQ(BoolText("yes"), std::nullopt);
}

TEST_F(OfferDialog, TheHeaderGoesToTheLastOfferAndTheOfferRecordAndComesBack)
{
    fakes.saveAnswer = File("offer.pdf");
    {
        TFrm_Offert_a dlg;
        dlg.show();
        Fill(dlg);
        dlg.wwRadioGroup2->SetItemIndex(1);  // net prices
        dlg.wwRadioGroup3->SetItemIndex(1);  // without detail
        dlg.wwRadioGroup1->SetItemIndex(1);  // technical data sheet
        EXPECT_TRUE(DM1->OffreFicheTechnique);
        dlg.BitBtn2Click();
        EXPECT_FALSE(dlg.isVisible());  // done
    }
    EXPECT_EQ(Last("societe"), "Brasserie O'Neil");
    EXPECT_EQ(Last("NomContact"), "Janssens");
    EXPECT_EQ(Last("PrenomContact"), "");
    EXPECT_EQ(Last("SexeContact"), "");
    EXPECT_EQ(Last("concerne"), "Ventilation school");
    EXPECT_EQ(Last("references"), "REF-42");
    EXPECT_EQ(Last("remise"), "12,5");
    EXPECT_EQ(Last("quantite"), "3");
    EXPECT_EQ(Last("paiement"), "4");
    EXPECT_EQ(Last("delai"), "3");
    EXPECT_EQ(Last("commentaire1"), "First comment");
    EXPECT_EQ(Last("commentaire2"), "Second comment");
    EXPECT_EQ(Last("validite"), "30 days");
    EXPECT_EQ(Last("ShowPrixAvecDetail"), "0");
    EXPECT_EQ(Last("ShowPrixBrut"), "0");

    EXPECT_FALSE(DM1->OffrePrixBrut);
    EXPECT_FALSE(DM1->OffrePrixDetail);
    EXPECT_FLOAT_EQ(DM1->OffreFacteurNet, 0.875f);
    MyConditions expected;
    expected.offre = DM1->Conditions.offre;
    expected.societe = "Brasserie O'Neil";
    expected.NomContact = "Janssens";
    expected.concerne = "Ventilation school";
    expected.reference = "REF-42";
    expected.PB = "12345,60";
    expected.devise = "EUR";
    expected.remise = "12,5";
    expected.quantite = "3";
    expected.paiement = "Payment in advance";
    expected.delai = "3 to 4 weeks";
    expected.commentaires1 = "First comment";
    expected.commentaires2 = "Second comment";
    expected.validite = "30 days";
    EXPECT_EQ(DM1->Conditions, expected);

    // The next dialog opens on the stored header, as an offer again.
    TFrm_Offert_a again;
    again.show();
    EXPECT_EQ(again.Edit1->text(), "Brasserie O'Neil");
    EXPECT_EQ(again.Edit2->text(), "Janssens");
    EXPECT_EQ(again.Edit6->text(), "12,5");
    EXPECT_EQ(again.Edit10->text(), "Second comment");
    EXPECT_EQ(again.Edit5->text(), "");  // the creator writes the gross price
    EXPECT_EQ(again.wwDBLookupCombo1->KeyValue(), "4");
    EXPECT_EQ(again.wwDBLookupCombo2->Text(), "3 to 4 weeks");
    EXPECT_EQ(again.wwRadioGroup1->ItemIndex(), 0);
    EXPECT_FALSE(DM1->OffreFicheTechnique);
    EXPECT_EQ(again.wwRadioGroup2->ItemIndex(), 1);
    EXPECT_EQ(again.wwRadioGroup3->ItemIndex(), 1);
    EXPECT_EQ(again.windowTitle(), "Plafo QV");
    EXPECT_EQ(again.wwRadioGroup2->ItemCaption(0), "Gross/Discount");
}

TEST_F(OfferDialog, AFreshUserGetsTheDefaultTermsGrossPricesWithDetail)
{
    TFrm_Offert_a dlg;
    dlg.show();
    EXPECT_EQ(dlg.wwDBLookupCombo1->KeyValue(), "2");
    EXPECT_EQ(dlg.wwDBLookupCombo2->KeyValue(), "1");
    EXPECT_TRUE(DM1->OffrePrixBrut);
    EXPECT_TRUE(DM1->OffrePrixDetail);
    EXPECT_EQ(dlg.Labeldevise->text(), "EUR");
    EXPECT_FALSE(dlg.wwCheckBoxCSV->Checked());
}

TEST_F(OfferDialog, AStoredTermNoRowHasShowsTheFirstRow)
{
    ProgramTree::User().WriteInteger(kLastOffre, "paiement", 77);
    TFrm_Offert_a dlg;
    dlg.show();
    EXPECT_EQ(dlg.wwDBLookupCombo1->KeyValue(), "1");
    EXPECT_EQ(dlg.wwDBLookupCombo1->Text(), "30 days net");
}

TEST_F(OfferDialog, ThePdfButtonDrawsTheChosenDocumentWithItsCsvPairAndShowsIt)
{
    ProgramTree::User().WriteBool(kUser, settingkeys::kAddCsvFile, true);
    fakes.saveAnswer = File("out/offer 1.pdf");
    QDir().mkpath(File("out"));
    TFrm_Offert_a dlg;
    dlg.show();
    EXPECT_TRUE(dlg.wwCheckBoxCSV->Checked());
    dlg.wwCheckBoxNS->SetChecked(true);
    dlg.wwCheckBoxLOT6->SetChecked(true);
    dlg.Label16Click();  // without chart
    dlg.BitBtn2Click();

    ASSERT_EQ(fakes.calls.size(), 2u);
    const PrintCall& doc = fakes.calls[0];
    EXPECT_EQ(doc.channel.kind, DocumentChannel::Kind::Pdf);
    EXPECT_EQ(doc.channel.target, File("out/offer 1.pdf"));
    EXPECT_TRUE(doc.channel.showAfterWriting);
    EXPECT_EQ(doc.choix, "Price offer");
    EXPECT_EQ(doc.nochoix, 0);
    EXPECT_FALSE(doc.PEB);  // English: no EPB certificate
    EXPECT_TRUE(doc.NS);
    EXPECT_TRUE(doc.LOT6);
    EXPECT_FALSE(doc.GRAPHLOT6);
    EXPECT_EQ(fakes.calls[1].what, PrintCall::What::Csv);
    EXPECT_EQ(fakes.calls[1].csvPath, File("out/offer 1"));
    EXPECT_EQ(fakes.shell, QStringList{"start xdg-open | " + File("out/offer 1.pdf")});
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(OfferDialog, ThePrintButtonPrintsOnTheChosenPrinterWithoutCsv)
{
    ProgramTree::User().WriteBool(kUser, settingkeys::kAddCsvFile, true);
    fakes.printerAnswer = "Office laser";
    TFrm_Offert_a dlg;
    dlg.show();
    dlg.wwRadioGroup1->SetItemIndex(2);
    dlg.BitBtn1Click();
    ASSERT_EQ(fakes.calls.size(), 1u);
    EXPECT_EQ(fakes.calls[0].channel.kind, DocumentChannel::Kind::Printer);
    EXPECT_EQ(fakes.calls[0].channel.target, "Office laser");
    EXPECT_EQ(fakes.calls[0].choix, "Order form");
    EXPECT_EQ(fakes.calls[0].nochoix, 2);
    EXPECT_TRUE(fakes.shell.isEmpty());
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(OfferDialog, PrintToFileInThePrinterDialogWritesThatFile)
{
    const QString file = File("printed.pdf");
    fakes.printerAnswer = QString();
    fakes.printerFileAnswer = file;
    TFrm_Offert_a dlg;
    dlg.show();
    dlg.BitBtn1Click();
    ASSERT_EQ(fakes.calls.size(), 1u);
    EXPECT_EQ(fakes.calls[0].channel.kind, DocumentChannel::Kind::Pdf);
    EXPECT_EQ(fakes.calls[0].channel.target, file);
    EXPECT_FALSE(fakes.calls[0].channel.showAfterWriting);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(OfferDialog, CancellingTheFileOrPrinterDialogKeepsTheHeaderAndShowsTheDialogAgain)
{
    for (const bool pdf : {true, false}) {
        TFrm_Offert_a dlg;
        dlg.show();
        dlg.Edit3->setText(pdf ? "by PDF" : "by printer");
        dlg.wwRadioGroup1->SetItemIndex(1);
        pdf ? dlg.BitBtn2Click() : dlg.BitBtn1Click();
        EXPECT_TRUE(fakes.calls.empty());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.Edit3->text(), pdf ? "by PDF" : "by printer");
        EXPECT_EQ(dlg.wwRadioGroup1->ItemIndex(), 1);
        EXPECT_EQ(Last("concerne"), pdf ? "by PDF" : "by printer");  // stored all the same
        EXPECT_EQ(DM1->Conditions.concerne, pdf ? "by PDF" : "by printer");
    }
    EXPECT_EQ(fakes.saveAsked, 1);
    EXPECT_EQ(fakes.printerAsked, 1);
}

TEST_F(OfferDialog, APdfOrCsvHeldByAnotherProgramIsNotWritten)
{
    struct Case {
        bool csv;
        const char* held;
        bool refused;
    } cases[] = {
        {false, "held.pdf", true},
        {true, "held_IdOption.csv", true},
        {false, "held_IdBase.csv", false},  // no CSV pair asked for: its file does not matter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        ProgramTree::User().WriteBool(kUser, settingkeys::kAddCsvFile, c.csv);
        fakes.calls.clear();
        messages.Clear();
        fakes.saveAnswer = File("held.pdf");
        QFile holder(File(c.held));
        ASSERT_TRUE(holder.open(QIODevice::WriteOnly));
        ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

        TFrm_Offert_a dlg;
        dlg.show();
        dlg.BitBtn2Click();
        if (c.refused) {
            EXPECT_TRUE(fakes.calls.empty());
            EXPECT_EQ(messages.Texts(), QStringList{DM1->Txt("txt0852")});
            EXPECT_TRUE(dlg.isVisible());
        } else {
            EXPECT_FALSE(fakes.calls.empty());
            EXPECT_TRUE(messages.Texts().isEmpty());
        }
        holder.close();
        QFile::remove(File(c.held));
    }
}

TEST_F(OfferDialog, AFailureWhilePrintingIsReportedAndLosesNothing)
{
    fakes.failPrinting = true;
    fakes.printerAnswer = "Office laser";
    TFrm_Offert_a dlg;
    dlg.show();
    dlg.Edit1->setText("Kept");
    dlg.BitBtn1Click();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("The printer is on fire."));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Edit1->text(), "Kept");
}

TEST_F(OfferDialog, WithoutAPrintingFormThePrintButtonSaysSo)
{
    const OfferPrintFormFactory none = SetOfferPrintFormFactory({});
    fakes.printerAnswer = "Office laser";
    TFrm_Offert_a dlg;
    dlg.show();
    dlg.BitBtn1Click();
    SetOfferPrintFormFactory(none);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(OfferDialog, TheCsvBoxWritesItsSettingAtOnce)
{
    TFrm_Offert_a dlg;
    dlg.show();
    dlg.wwCheckBoxCSV->SetChecked(true);
    EXPECT_TRUE(ProgramTree::User().ReadBool(kUser, settingkeys::kAddCsvFile, false));
    dlg.close();
    EXPECT_TRUE(ProgramTree::User().ReadBool(kUser, settingkeys::kAddCsvFile, false));
}

TEST_F(OfferDialog, ClosingByTheSystemMenuProducesNothing)
{
    controls::ScopedModalHandler handler([](controls::Form& f) {
        f.close();
        return controls::mrCancel;
    });
    TFrm_Offert_a dlg;
    EXPECT_EQ(dlg.ShowModal(), controls::mrCancel);
    EXPECT_TRUE(fakes.calls.empty());
    EXPECT_EQ(Last("concerne"), "<absent>");  // nothing taken over
}

// ---- Print options by language, brand and the Customize switches --------------------

namespace {

struct OptionCase {
    int language;
    const char* peb;   // Customize wwCheckBoxPEB.Checked; null: missing
    const char* icon;  // machine-wide icon name
    bool pebVisible;
    bool pebChecked;
};

}  // namespace

TEST_F(OfferDialog, TheEpbCertificateIsOfferedInFrenchAndDutchOnly)
{
    const OptionCase cases[] = {
        {1, "1", "", false, false},           {4, "True", "", false, false},
        {2, "1", "", true, true},             {3, "true", "", true, true},
        {2, "0", "", true, false},            {2, nullptr, "", true, false},
        {2, "maybe", "", true, false},        {2, "1", "brantel.ico", true, false},
        {3, "1", "VELMORA.ICO", true, true},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << (c.peb ? c.peb : "-") << " " << c.icon);
        platform::SettingsStore machine = tree.Machine();
        if (c.peb)
            machine.WriteString(kCustomize, "wwCheckBoxPEB.Checked", c.peb);
        else
            machine.DeleteValue(kCustomize, "wwCheckBoxPEB.Checked");
        DM1->LangueId = c.language;
        DM1->IconName = c.icon;
        TFrm_Offert_a dlg;
        EXPECT_EQ(dlg.wwCheckBoxPEB->isVisibleTo(&dlg), c.pebVisible);
        EXPECT_EQ(dlg.wwCheckBoxPEB->Checked(), c.pebChecked);
    }
}

TEST_F(OfferDialog, TheLot6BoxAndItsChartChoiceFollowTheCustomizeSwitches)
{
    {
        TFrm_Offert_a dlg;  // nothing set: as designed
        EXPECT_TRUE(dlg.wwCheckBoxLOT6->Checked());
        EXPECT_TRUE(dlg.RadioButtonAvecGraphLOT6->isEnabled());
        EXPECT_TRUE(dlg.RadioButtonAvecGraphLOT6->isChecked());
    }
    platform::SettingsStore machine = tree.Machine();
    machine.WriteString(kCustomize, "wwCheckBoxLOT6.Checked", "0");
    machine.WriteString(kCustomize, "RadioButtonAvecGraphLOT6.Enabled", "False");
    TFrm_Offert_a dlg;
    dlg.show();
    EXPECT_FALSE(dlg.wwCheckBoxLOT6->Checked());
    EXPECT_FALSE(dlg.PanelGraphLOT6->isVisible());
    EXPECT_TRUE(dlg.RadioButtonSansGraphLOT6->isChecked());

    dlg.wwCheckBoxLOT6->SetChecked(true);
    EXPECT_TRUE(dlg.PanelGraphLOT6->isVisible());
    dlg.Label15Click();  // "with chart" cannot be chosen
    EXPECT_TRUE(dlg.RadioButtonSansGraphLOT6->isChecked());
    dlg.wwCheckBoxLOT6->SetChecked(false);
    EXPECT_FALSE(dlg.PanelGraphLOT6->isVisible());

    // The chart flag still passes the radio button's state.
    fakes.printerAnswer = "P";
    dlg.BitBtn1Click();
    ASSERT_EQ(fakes.calls.size(), 1u);
    EXPECT_FALSE(fakes.calls[0].LOT6);
    EXPECT_FALSE(fakes.calls[0].GRAPHLOT6);
}

TEST_F(OfferDialog, TheChartChoiceIsPassedWhenTheLot6BoxIsOff)
{
    fakes.printerAnswer = "P";
    TFrm_Offert_a dlg;
    dlg.show();
    dlg.wwCheckBoxLOT6->SetChecked(false);
    dlg.BitBtn1Click();
    ASSERT_EQ(fakes.calls.size(), 1u);
    EXPECT_FALSE(fakes.calls[0].LOT6);
    EXPECT_TRUE(fakes.calls[0].GRAPHLOT6);
}

// The amounts print on the customer's document: a discount, quantity or
// gross price that is no number in its range is refused with a message
// naming the field; nothing is printed or stored and the dialog stays.
TEST_F(OfferDialog, AmountsThatAreNoNumbersAreRefusedWithAMessage)
{
    fakes.saveAnswer = File("offer.pdf");
    struct Case {
        const char* gross;
        const char* discount;
        const char* quantity;
        const char* message;  // empty: accepted
    } cases[] = {
        {"12345,60", "abc-12,5", "3", "Discount: please enter a number from 0 to 100, or leave it empty."},
        {"12345,60", "120", "3", "Discount: please enter a number from 0 to 100, or leave it empty."},
        {"12345,60", "12,5", "xyz-3", "Quantity: please enter a whole number from 1 to 99999, or leave it empty for none."},
        {"12345,60", "12,5", "0", "Quantity: please enter a whole number from 1 to 99999, or leave it empty for none."},
        {"12345,60", "12,5", "2,5", "Quantity: please enter a whole number from 1 to 99999, or leave it empty for none."},
        {"12.345,60 EUR", "12,5", "3", "Gross price: please enter a number from 0 to 100\u00a0000\u00a0000\u00a0000, or leave it empty."},
        {"999999999999", "12,5", "3", "Gross price: please enter a number from 0 to 100\u00a0000\u00a0000\u00a0000, or leave it empty."},
        {"-5", "12,5", "3", "Gross price: please enter a number from 0 to 100\u00a0000\u00a0000\u00a0000, or leave it empty."},
        {"", "", "", ""},  // all three may stay empty
        {"12345,60", "12,5", "3", ""},
    };
    for (const Case& c : cases) {
        NewAmountCase();
        TFrm_Offert_a dlg;
        dlg.show();
        Fill(dlg);
        dlg.Edit5->setText(c.gross);  // pasted texts, past the key filter
        dlg.Edit6->setText(c.discount);
        dlg.Edit8->setText(c.quantity);
        dlg.wwRadioGroup2->SetItemIndex(1);  // net prices
        dlg.BitBtn2Click();
        ExpectPdfRefusedWith(dlg, c.message, QString(c.discount) + " " + c.quantity);
    }
}

TEST_F(OfferDialog, AmountFieldsTakeNumbersAndTheDecimalKey)
{
    TFrm_Offert_a dlg;
    dlg.show();
    dlg.Edit6->clear();
    QTest::keyClicks(dlg.Edit6, "12.5");
    EXPECT_EQ(dlg.Edit6->text(), "12,5");
    // A key the field cannot take stands as typed, to be refused with the
    // field's message: nothing the user typed is lost.
    dlg.Edit6->clear();
    QTest::keyClicks(dlg.Edit6, "abc12.5");
    EXPECT_EQ(dlg.Edit6->text(), "abc12,5");
    dlg.Edit8->clear();
    QTest::keyClicks(dlg.Edit8, "x3");
    EXPECT_EQ(dlg.Edit8->text(), "x3");
}

// Typed as a user types, over the last offer's values: each amount the
// field refuses stands in it as typed, with the field's message, and
// nothing is stored or printed; blanks around a taken amount are dropped,
// so the discount prices what it shows.
TEST_F(OfferDialog, ARefusedAmountStandsAsTypedWithItsMessage)
{
    fakes.saveAnswer = File("offer.pdf");
    const QString discount = "Discount: please enter a number from 0 to 100, or leave it empty.";
    const QString gross = "Gross price: please enter a number from 0 to 100\u00a0000\u00a0000\u00a0000, or leave it empty.";
    const QString quantity = "Quantity: please enter a whole number from 1 to 99999, or leave it empty for none.";
    struct Case {
        int field;  // 5 gross price, 6 discount, 8 quantity
        const char* typed;
        const char* stands;
        QString message;  // empty: taken
    } cases[] = {
        {6, "-5", "-5", discount},      {6, "-", "-", discount},          {6, ".", ",", discount},
        {6, ",", ",", discount},        {6, "150", "150", discount},      {6, "1e9", "1e9", discount},
        {6, "0", "0", ""},              {5, "-5", "-5", gross},           {5, "1e9", "1e9", gross},
        {5, "999999999999", "999999999999", gross},                       {5, "12abc", "12abc", gross},
        {8, "-5", "-5", quantity},      {8, "2.5", "2.5", quantity},      {8, "0", "0", quantity},
        {8, "1e9", "1e9", quantity},    {8, "999999999", "999999999", quantity},
    };
    for (const Case& c : cases) {
        NewAmountCase();
        TFrm_Offert_a dlg;
        dlg.show();
        Fill(dlg);
        QLineEdit* edit = c.field == 5 ? dlg.Edit5 : c.field == 6 ? dlg.Edit6 : dlg.Edit8;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.stands) << c.typed;
        dlg.BitBtn2Click();
        ExpectPdfRefusedWith(dlg, c.message, QString::number(c.field) + " " + c.typed);
        EXPECT_EQ(edit->text(), c.stands) << c.typed;  // still there to correct
    }
    // Pasted with blanks around it: taken as the number, stored and priced without them.
    TFrm_Offert_a dlg;
    dlg.show();
    Fill(dlg);
    dlg.Edit6->setText("  5 ");
    dlg.Edit8->setText(" 2");
    dlg.wwRadioGroup2->SetItemIndex(1);  // net prices
    dlg.BitBtn2Click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Last("remise"), "5");
    EXPECT_EQ(DM1->Conditions.quantite, "2");
    EXPECT_FLOAT_EQ(DM1->OffreFacteurNet, 0.95f);
}

// The save dialog opens where the user's offers go: the folder of the last
// offer saved, else the offers' archive folder of the settings, else the
// documents folder, else home; never the program's working folder.
TEST_F(OfferDialog, TheSaveDialogOpensWhereTheUsersOffersGo)
{
    fakes.saveAnswer.reset();  // cancelled: only the proposal is looked at
    const auto proposedFolder = [&] {
        TFrm_Offert_a dlg;
        dlg.show();
        Fill(dlg);
        dlg.BitBtn2Click();
        return QFileInfo(fakes.proposedName).absolutePath();
    };
    RememberDocumentFolder(QString());
    const QString archive = File("archive");
    QDir().mkpath(archive);
    ProgramTree::User().WriteString(settingkeys::kCrm, "DossierPdfPath", archive);
    EXPECT_EQ(proposedFolder(), QFileInfo(archive).absoluteFilePath());
    // A folder that is gone is passed over.
    ProgramTree::User().WriteString(settingkeys::kCrm, "DossierPdfPath", File("gone"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(proposedFolder(), QFileInfo(documents).isDir() ? QFileInfo(documents).absoluteFilePath()
                                                             : QDir::homePath());
    EXPECT_NE(proposedFolder(), QDir::currentPath());
    // The folder of the last offer saved comes first.
    const QString chosen = File("chosen");
    QDir().mkpath(chosen);
    fakes.saveAnswer = QDir(chosen).filePath("offer.pdf");
    {
        TFrm_Offert_a dlg;
        dlg.show();
        Fill(dlg);
        dlg.BitBtn2Click();
    }
    fakes.saveAnswer.reset();
    ProgramTree::User().WriteString(settingkeys::kCrm, "DossierPdfPath", archive);
    EXPECT_EQ(proposedFolder(), QFileInfo(chosen).absoluteFilePath());
    RememberDocumentFolder(QString());
}

// The documents print the first 90 characters of each comment line: the
// fields take no more, typed or pasted, so nothing typed is missing on paper.
TEST_F(OfferDialog, CommentLinesTakeWhatTheDocumentsPrint)
{
    TFrm_Offert_a dlg;
    dlg.show();
    const QString longLine = QString("Lieferung frei Baustelle, Abladen bauseits ").repeated(3);  // 132 characters
    for (QLineEdit* edit : {dlg.Edit9, dlg.Edit10}) {
        edit->clear();
        QTest::keyClicks(edit, longLine);
        EXPECT_EQ(edit->text(), longLine.left(90));
        edit->clear();
        edit->insert(longLine);  // a paste
        EXPECT_EQ(edit->text(), longLine.left(90));
    }
}

// Tab goes down the fields in the order they are shown: from "For the
// attention of" to the subject, never to the CSV box at the bottom.
TEST_F(OfferDialog, TabFollowsTheVisualOrder)
{
    TFrm_Offert_a dlg;
    dlg.show();
    const QList<QWidget*> fields{dlg.Edit1, dlg.Edit2, dlg.Edit3, dlg.Edit4, dlg.Edit5, dlg.Edit6,
                                 dlg.Edit8, dlg.wwDBLookupCombo1, dlg.SpeedButton1, dlg.wwDBLookupCombo2,
                                 dlg.SpeedButton2, dlg.Edit9, dlg.Edit10, dlg.Edit7};
    // The widget Tab goes to from `w`.
    const auto nextStop = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()) && w->isEnabled()));
        return w;
    };
    for (int i = 1; i < fields.size(); ++i)
        EXPECT_EQ(nextStop(fields[i - 1]), fields[i]) << fields[i]->objectName().toStdString();
    // The CSV box is the last stop: Tab goes from it back to the first.
    EXPECT_EQ(nextStop(dlg.wwCheckBoxCSV), dlg.wwRadioGroup1->Button(0));
}

// The save dialog proposes a name; without a viewer the user learns where
// the document was written.
TEST_F(OfferDialog, APdfNameIsProposedAndItsPlaceToldWithoutAViewer)
{
    fakes.saveAnswer = File("offer.pdf");
    fakes.viewerInstalled = false;
    TFrm_Offert_a dlg;
    dlg.show();
    Fill(dlg);
    dlg.Edit4->setText("REF/42");
    dlg.BitBtn2Click();
    EXPECT_EQ(QFileInfo(fakes.proposedName).fileName(), "Price offer - Brasserie O'Neil - REF 42.pdf");
    EXPECT_EQ(messages.Texts(),
              QStringList{QString("The document was written to %1. No program to show it was found.")
                              .arg(QDir::toNativeSeparators(File("offer.pdf")))});
    EXPECT_TRUE(fakes.shell.isEmpty());

    // The next proposal is in the folder of the last document.
    TFrm_Offert_a again;
    again.show();
    fakes.saveAnswer.reset();
    again.BitBtn2Click();
    EXPECT_EQ(QFileInfo(fakes.proposedName).absolutePath(), QFileInfo(File("offer.pdf")).absolutePath());
}

TEST(DocumentNames, ProposedFileNames)
{
    EXPECT_EQ(ProposedFileName("/tmp/x", {"Offer", "", "A/B:C"}, "pdf"), "/tmp/x/Offer - A B C.pdf");
    EXPECT_EQ(ProposedFileName("", {"..", " "}, "pdf"), "document.pdf");
    EXPECT_EQ(ProposedFileName("", {"../../etc"}, "pdf"), "etc.pdf");
}

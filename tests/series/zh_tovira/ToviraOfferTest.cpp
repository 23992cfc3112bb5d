// The Tovira offer end to end on the built data set: the document as the
// offer dialog's PDF button writes it, with the Tovira blocks in its
// technical and price sections and a page total that counts its pages, and
// the CRM dialog of the program, which archives every document.
#include "zh_tovira/print/ToviraOffer.h"

#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/series/zh_tovira/OfferPages.h"
#include "tests/support/ProgramTree.h"

#include "plafo/MainState.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/OrvexZHYK/Wiring.h"
#include "programs/ToviraQV/Profile.h"
#include "zh_tovira/StartWindow.h"
#include "zh_tovira/ToviraWindow.h"

#include "framework/DM1.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/MessageDlg.h"
#include "framework/crm/CrmArchive.h"
#include "framework/crm/CrmConnection.h"
#include "framework/dialogs/CrmOfferDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class ToviraOffer : public ::testing::Test {
protected:
    ToviraOffer()
    {
        plafo::Main() = plafo::MainState{};
        menu->show();
        menu->Edit1->setText("800");
        menu->Edit4->setText("800");
        menu->SpeedButton450MouseMove(menu->PictureButton());
        window = std::make_unique<zh::tovira::TFrm_Main>(*DM1, *menu);
        window->show();
        DM1->FanPulsion = Fan("800", "140", "150", "20", "160");
        DM1->FanExtraction = Fan("800", "130", "150", "30", "150");
        previousFactory = SetOfferPrintFormFactory({});
        zh::ConnectOffer(true);
    }
    ~ToviraOffer() override
    {
        zh::SetOfferDialog({});
        SetOfferPrintFormFactory(previousFactory);
        window.reset();
        plafo::Main() = plafo::MainState{};
    }

    ProgramTree tree{profiles::ToviraQV()};
    controls::MessageRecorder messages;
    std::unique_ptr<plafo::TFrm_Menu> menu = zh::tovira::MakeStartWindow();
    std::unique_ptr<zh::tovira::TFrm_Main> window;
    OfferPrintFormFactory previousFactory;
};

TEST_F(ToviraOffer, TheOfferPrintsTheToviraBlocksAndCountsItsPages)
{
    if (!HasTools({"pdfinfo", "pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    const zh::print::ConfigurationSource previous =
        zh::print::SetConfigurationSource([this] { return &window->Model(); });
    const QString pdf = tree.root.file("tovira.pdf");
    {
        std::unique_ptr<OfferPrintForm> form = CreateOfferPrintForm();
        form->SetPdfChannel(pdf, false);
        form->PrintOffreHRplPDF("Offre", 0, false, false, false, false);
        form->ExportOffreCSV(tree.root.file("tovira"));
    }
    zh::print::SetConfigurationSource(previous);
    const int pages = Pages(pdf);
    ASSERT_GT(pages, 2);
    const QString text = Text(pdf);
    EXPECT_EQ(PageTotals(text), QSet<int>{pages});
    EXPECT_TRUE(text.contains(DM1->Txt("txt0451")));  // measured sound level
    EXPECT_TRUE(text.contains("IG 1"));               // Tovira production block
    EXPECT_TRUE(text.contains("Printed by"));         // plan page
    EXPECT_TRUE(QFile::exists(tree.root.file("tovira_IdBase.csv")));
}

TEST_F(ToviraOffer, TheCrmDialogArchivesEveryDocumentWithTheVersionsName)
{
    window->wwRadioGroupUMA->SetItemIndex(3);
    ASSERT_EQ(window->Model().modele, "UMA 1000 VDI");
    UseTestCrm(tree.root.path(), tree.root.file("archive"));
    OfferFakes fakes;
    zh::ConnectOffer(true);  // the real printing, in place of the fakes' recording form
    plafo::Main().FanPulsionChoisi = plafo::Main().FanExtractionChoisi = true;
    DM1->OptionsChosen = true;
    const QDateTime clock(QDate(2024, 3, 5), QTime(14, 7, 9));
    bool archiveBoxShown = true;
    bool archived = false;
    controls::ScopedModalHandler handler([&](controls::Form& f) -> int {
        auto* dlg = dynamic_cast<TFrm_VMGsql*>(&f);
        if (!dlg)
            return controls::mrCancel;
        dlg->Clock = [clock] { return clock; };
        archiveBoxShown = dlg->wwCheckBox1->isVisible();
        archived = dlg->wwCheckBox1->Checked();
        dlg->BitBtn2Click();
        return dlg->ModalResult();
    });
    window->BitBtnWithColor1Click();

    EXPECT_FALSE(archiveBoxShown);
    EXPECT_TRUE(archived);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    ASSERT_TRUE(QFile::exists(tree.root.file("archive/20240305140709" + crm::NomUtilisateur() + ".pdf")));
    crm::Connection c;
    QSqlQuery q(c.Crm());
    ASSERT_TRUE(q.exec("SELECT Modele FROM TeFile01 WHERE eFileName IS NOT NULL"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Tovira QV " + window->Model().modele);
}

}  // namespace

// The offer documents end to end: the configuration window of a "450 YK R"
// with options chosen in the option picker, the offer printing installed
// as the program installs it, three PDF documents read back with the
// poppler tools and zbarimg, and the CSV pair beside them.
#include "tests/series/plafo/print/OfferDocumentFixture.h"

#include "framework/controls/Controls.h"
#include "framework/controls/RadioGroup.h"
#include "framework/dialogs/OptionPicker.h"

#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

TEST(OfferDocuments, OfferSheetAndOrderFormOfA450YKR)
{
    if (!HasTools({"pdftotext", "pdfinfo", "pdftoppm", "zbarimg"}))
        GTEST_SKIP() << "poppler-utils or zbar-tools are not installed";
    OpenConfiguration open("450 YK R");
    plafo::TFrm_Main* window = open.window.get();
    ASSERT_EQ(plafo::OpenConfigurationModel(), &window->Model());
    platform::SettingsStore user = ProgramTree::User();
    user.WriteString("Commun\\User", "adresse1", "Velmora Group");
    user.WriteString("Commun\\User", "adresse2", "Rue Haute 5");
    user.WriteString("Commun\\User", "username", "J. Martin");
    user.WriteString("Commun\\LastOffre", "societe", "Bureau Lenoir");
    user.WriteString("Commun\\LastOffre", "NomContact", "Lenoir");
    user.WriteString("Commun\\LastOffre", "concerne", "School Brugge");
    user.WriteString("Commun\\LastOffre", "references", "OF-2024-117");

    // Two CO2 sensors with the unit; the commissioning and the preselected articles as options.
    {
        controls::ScopedModalHandler modal([](controls::Form& form) {
            if (auto* p = qobject_cast<TFrm_Options*>(&form))
                for (int i = 0; i < p->Rows().size(); ++i) {
                    if (p->Rows()[i].id == "510110") {
                        p->SetQuantity(i, "2");
                        p->SetBase(i, true);
                    } else if (p->Rows()[i].id == "370005") {
                        p->SetQuantity(i, "1");
                    }
                }
            return int(controls::mrOk);
        });
        window->BitBtnWithColor2Click();
    }
    ASSERT_FALSE(DM1->Accessoires4.isEmpty());
    ASSERT_EQ(DM1->Accessoires4[0].id, "510110");
    const QString code = window->Model().codeQC;
    ASSERT_EQ(code.size(), 23);

    DM1->OffrePrixDetail = true;
    DM1->OffrePrixBrut = false;
    DM1->OffreFacteurNet = 0.75f;
    MyConditions& c = DM1->Conditions;
    c.PB = window->Model().unitGrid.total;
    c.devise = "EUR";
    c.paiement = "30 days";
    c.delai = "6 weeks";
    c.validite = "3 months";

    const QString folder = open.folder;
    const QString offer = open.Print(0, "Offer", "offer");
    const QString sheet = open.Print(1, "Technical data sheet", "sheet");
    const QString order = open.Print(2, "Order form", "order");

    // The offer: two technical pages, the price page and the drawing page.
    ASSERT_EQ(Pages(offer), 4);
    const QString offerText = Text(offer);
    // (pdftotext closes up the blanks of "1 / 4" and of the address line.)
    for (const char* expected :
         {"Offer Plafo QV", "Bureau Lenoir", "School Brugge", "OF-2024-117", "J\\. Martin", "Page :\\s+1 ?/ ?4",
          "Page :\\s+3 ?/ ?4", "Control and regulation", "Production", "Price details", "Net prices",
          "Accessories supplied with the unit", "Optional accessories", "Net price :", "Velmora Group +Rue Haute 5",
          "IG 1 : Unit - 1,6 A", "Plafo QV 450 YK R \\(Weight: "})
        EXPECT_TRUE(offerText.contains(QRegularExpression(expected))) << expected;
    EXPECT_EQ(BarCodeOn(offer, 3, folder), code);

    // The technical data sheet: no price anywhere.
    ASSERT_EQ(Pages(sheet), 4);
    const QString sheetText = Text(sheet);
    EXPECT_TRUE(sheetText.contains("Technical data sheet Plafo QV"));
    EXPECT_TRUE(sheetText.contains("Details"));
    EXPECT_FALSE(sheetText.contains(" EUR")) << sheetText.toStdString();

    // The order form: one page, numbered "1 / 1", with its bar code.
    ASSERT_EQ(Pages(order), 1);
    const QString orderText = Text(order);
    EXPECT_TRUE(orderText.contains(QRegularExpression("Page :\\s+1 ?/ ?1")));
    EXPECT_FALSE(orderText.contains(QRegularExpression("1 ?/ ?2")));
    EXPECT_FALSE(orderText.contains("Control and regulation"));
    EXPECT_EQ(BarCodeOn(order, 1, folder), code);

    // The CSV pair beside each PDF, the same for every document.
    const QByteArray header = "Codeid; Qty; Description; Mounted\r\n";
    QByteArray base = header;
    for (const offer::PriceLine& line : window->Model().unitGrid.lines)
        base += line.code.toLatin1() + ";1;" + line.label.toLatin1() + ";" + line.monte.toLatin1() + "\r\n";
    const QByteArray sensor = "510110;1;" + DM1->Accessoires4[0].libelle.toLatin1() + ";0\r\n";
    base += sensor + sensor;
    for (const QString name : {"offer", "sheet", "order"}) {
        EXPECT_EQ(Read(folder + "/" + name + "_IdBase.csv"), base) << name.toStdString();
        const QByteArray options = Read(folder + "/" + name + "_IdOption.csv");
        EXPECT_TRUE(options.startsWith(header));
        EXPECT_TRUE(options.contains("\r\n370005;1;COMMISSIONING "));
    }
    open.window.reset();
    EXPECT_EQ(plafo::OpenConfigurationModel(), nullptr);
}

TEST(OfferDocuments, ElectricPreHeaterOfACompactUnit)
{
    if (!HasTools({"pdftotext", "pdfinfo"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    OpenConfiguration open("300T R");
    open.window->wwRadioGroup1->SetItemIndex(1);  // electric pre-heating
    ASSERT_GT(DM1->SingTab[7].PDC, 0);
    const QString text = Text(open.Print(0, "Offer", "offer"));
    EXPECT_TRUE(text.contains("Pre-heating (Electric) - KWin")) << text.toStdString();
    EXPECT_FALSE(text.contains("Post-heating (Electric) - KWout"));
    EXPECT_TRUE(text.contains(QRegularExpression("IG 1 : Unit \\+ Electric heater KWin - 6,2 A")));
    EXPECT_TRUE(text.contains("!! 1 KW = 1 extra IG"));
}

TEST(OfferDocuments, NoConfigurationOpenIsReported)
{
    ProgramTree tree;
    TFrm_Impressions form(*DM1);
    EXPECT_THROW(plafo::print::PlafoOfferDriver(form, "Offer", 0, false, false, false, false), printing::PrintError);
    EXPECT_THROW(plafo::print::PlafoOfferCsv(form, tree.root.file("offer")), printing::PrintError);
}

// A price the table holds as text is unknown: the window reports the data
// error once when it fills its grid, and neither the offer road nor the
// printing makes an offer with it. A price table that cannot be read is
// reported the same way.
TEST(OfferDocuments, AnUnknownPriceIsReportedAndNoOfferIsMade)
{
    OpenConfiguration open("450 YK R");
    plafo::TFrm_Main& window = *open.window;
    QSqlQuery q(DM1->SeriesDb());
    ASSERT_TRUE(q.exec("UPDATE prix SET PRIX = '6150,00' WHERE CODEID = '145001'"));
    controls::MessageRecorder messages;
    window.Prix();
    EXPECT_EQ(window.Model().unitGrid.total, "?");
    EXPECT_EQ(window.StringGridDetail->Cells(2, 0), "?");
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0],
              DM1->Txt("txt1351") + "\n145001: " + DM1->Txt("txt1353") + " '6150,00'");
    window.Prix();
    EXPECT_EQ(messages.Texts().size(), 1);  // told once

    int offers = 0;
    plafo::ConfigurationHooks hooks;
    hooks.offerDialog = [&](plafo::TFrm_Main&, const plafo::OfferRequest&) { ++offers; };
    const plafo::ConfigurationHooks previous = plafo::SetConfigurationHooks(hooks);
    window.BitBtnWithColor1Click();
    plafo::SetConfigurationHooks(previous);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(messages.Texts().back(), DM1->Txt("txt1355"));
    TFrm_Impressions form(*DM1);
    EXPECT_THROW(plafo::print::PlafoOfferDriver(form, "Offer", 0, false, false, false, false), printing::PrintError);
    EXPECT_THROW(plafo::print::PlafoOfferCsv(form, open.folder + "/offer"), printing::PrintError);

    messages.Clear();
    ASSERT_TRUE(q.exec("ALTER TABLE prix RENAME TO prix_damaged"));
    window.Prix();
    EXPECT_EQ(window.Model().unitGrid.total, "?");
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith(DM1->Txt("txt1351") + "\n" + DM1->Txt("txt1352") + " "))
        << messages.Texts()[0].toStdString();
    EXPECT_THROW(plafo::print::PlafoOfferDriver(form, "Offer", 0, false, false, false, false), printing::PrintError);
}

// The fans were rated on the indoor unit, then the unit goes outdoors: the
// offer prints the outdoor parts of the configuration as it is at print
// time, not the component records some earlier click left behind.
TEST(OfferDocuments, TheOutdoorPartsFollowTheMountingChosenAfterTheFans)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    OpenConfiguration open("450 YK R");
    plafo::Main().FanPulsionChoisi = plafo::Main().FanExtractionChoisi = true;
    open.window->wwRadioGroupVEX->SetItemIndex(1);
    ASSERT_EQ(open.window->Model().modele, "450 YK R OUT");
    EXPECT_EQ(DM1->SingTab[0].sing, "AU");
    EXPECT_EQ(DM1->SingTab[14].sing, "VK");
    // Records as the indoor unit left them, whatever their cause.
    DM1->SingTab[0] = DM1->SingTab[14] = MySING{};
    const std::vector<MySING> before = DM1->SingTab;

    const QString text = Text(open.Print(0, "Offer", "outdoor"));
    EXPECT_TRUE(text.contains(DM1->Txt("txt0351") + " - AU")) << text.toStdString();
    EXPECT_TRUE(text.contains(DM1->Txt("txt0352") + " - VK"));
    EXPECT_TRUE(text.contains(DM1->Txt("txt0353") + " - OUT"));
    // The selection is left as it was.
    EXPECT_TRUE(DM1->SingTab == before);
}

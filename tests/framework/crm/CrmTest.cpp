// The customer database and the archive on SQLite files with the tables of
// the server: the connection settings, the password file, the CRM offer
// dialog's customer and contact, its archive files and rows, and what it
// hands to the shell.
#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"
#include "tests/support/ProgramTree.h"

#include "framework/controls/Controls.h"
#include "framework/crm/CrmArchive.h"
#include "framework/crm/CrmConnection.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/platform/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <unistd.h>

using controls::MessageRecorder;

namespace {

using settingkeys::kCrm;
using settingkeys::kLastOffre;

// Drives the CRM offer dialog from its stored settings to the archive, and tests the functions
// under it directly. For the dialog tests the fixture makes a program tree, fakes for printing and
// the shell and a recorder for messages, and SetUp links the program to fresh databases. A test
// changes settings where it needs to, opens a dialog, fills it with FillOffer and calls a button's
// handler. It then compares the fakes, the messages, the archive folder and the database rows. The
// plain tests call the crm functions without the fixture and make a temporary root when they need
// files or settings.
class Crm : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the tree is there before the
    // fakes and the recorder and outlives them.
    ProgramTree tree;
    OfferFakes fakes;
    MessageRecorder messages;
    // A fixed time makes the archive names predictable: they start with 20240305140709. It also
    // puts two archives of one test in the same second.
    const QDateTime clock{QDate(2024, 3, 5), QTime(14, 7, 9)};

    // Runs after the members are built and before the test body, so a test can still overwrite a
    // single setting before it opens a dialog.
    void SetUp() override { UseTestCrm(tree.root.path(), Archive()); }

    QString Archive() const { return tree.root.file("archive"); }

    std::unique_ptr<TFrm_VMGsql> Dialog()
    {
        auto dlg = std::make_unique<TFrm_VMGsql>();
        // The lambda reads the fixture's clock through this, so a dialog must not outlive its
        // test.
        dlg->Clock = [this] { return clock; };
        // Set before show, so the delivery line is already there when a test looks at it. The
        // fifth field holds the weeks: 6 is taken and "x" passed over. The name in the first row
        // is the one the archive stores as Modele.
        dlg->SetPriceDetail({{"040001", "Plafo 450 YK R", "4.560,00", "", "6"}, {"020009", "Filter", "", "", "x"}});
        dlg->show();
        return dlg;
    }

    // Rows of a table as name -> value maps, in key order.
    std::vector<QSqlRecord> Rows(const QString& table) { return ArchivedRows(table); }
};

// Offer fields with a customer, a contact and prices.
void FillOffer(TFrm_VMGsql& dlg)
{
    // The customer has to be set before the contact, because a change of customer clears the
    // contact.
    dlg.JvDBLookupCombo1->SetKeyValue("2");
    dlg.JvDBLookupCombo2->SetKeyValue("11");
    dlg.Edit3->setText("School");
    dlg.Edit4->setText("Ref 7");
    dlg.Edit1->setText("Cork");
    // Gross price 1000, discount 25 and quantity 2 give the net total the archive tests expect:
    // 1000 x 2 x 0.75 = 1500.
    dlg.Edit5->setText("1000");
    dlg.Edit6->setText("25");
    dlg.Edit8->setText("2");
    dlg.Edit9->setText("A");
    dlg.Edit10->setText("B");
    dlg.Edit7->setText("1 month");
}

}  // namespace

// ---- Rules ------------------------------------------------------------------------

TEST(CrmRules, NetTotalOfAnArchivedDocument)
{
    // Only kind 0, the price offer, has a total. An empty quantity counts as 1 and an empty
    // discount as 0, so 1000 with discount 25 alone gives 750; a price that is no number gives 0.
    // The comma is the decimal sign, and the result is rounded to the cent: 9876543,21 x 2 x 0,9 =
    // 17777777,778 becomes 17777777.78.
    struct Case {
        int kind;
        const char *gross, *qty, *discount;
        double total;
    } cases[] = {
        {0, "1000", "2", "25", 1500.0}, {1, "1000", "2", "25", 0.0},  {2, "1000", "2", "25", 0.0},
        {0, "1000", "", "25", 750.0},   {0, "1000", "2", "", 2000.0}, {0, "abc", "2", "25", 0.0},
        {0, "99,99", "3", "12,5", 262.47},  // 262,47375 to the cent
        {0, "1234567,89", "1", "0", 1234567.89},  // in single precision 1234567,875
        {0, "9876543,21", "2", "10", 17777777.78},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(crm::TotalNetCost(c.kind, c.gross, c.qty, c.discount), c.total) << c.gross << " " << c.kind;
}

TEST(CrmRules, ArchiveFileNames)
{
    // The hour 4 shows that each part of the time is padded, so names of one user sort by time.
    // Slash and backslash in a user name become "_", which keeps the name a single file of the
    // archive folder; dots stay as they are.
    const QDateTime t(QDate(2024, 3, 5), QTime(4, 7, 9));
    EXPECT_EQ(crm::ArchiveFileName(t, "jdoe"), "20240305040709jdoe.pdf");
    EXPECT_EQ(crm::ArchiveFileName(t, "jdoe", 3), "20240305040709jdoe_3.pdf");
    EXPECT_EQ(crm::ArchiveFileName(t, "DOM\\jdoe"), "20240305040709DOM_jdoe.pdf");
    EXPECT_EQ(crm::ArchiveFileName(t, "../x"), "20240305040709.._x.pdf");
    EXPECT_EQ(crm::ArchiveComments("A", "B"), QString("A") + QChar(13) + "B");
}

TEST(CrmRules, DocumentKindsAreNamedAlikeInEveryLanguage)
{
    EXPECT_EQ(crm::DocumentTypeName(0), "Offre de prix");
    EXPECT_EQ(crm::DocumentTypeName(1), "Fiche technique");
    EXPECT_EQ(crm::DocumentTypeName(2), "Bon de commande");
}

TEST(CrmRules, TheRowsAPickListDropsDown)
{
    // The list grows with its rows up to 12 and stays there: 13 and 40 rows both show 12.
    for (const auto& [rows, shown] : {std::pair{0, 0}, {5, 5}, {12, 12}, {13, 12}, {40, 12}})
        EXPECT_EQ(PickListDropDownCount(rows), shown) << rows;
}

TEST(CrmRules, ShortestDeliveryTime)
{
    // Of 6, x and 8 weeks the expected answer is 8 and not 6, and the field that is no number is
    // passed over.
    EXPECT_EQ(DelaiMinText({{"a", "b", "c", "d", "6"}, {"a", "b", "c", "d", "x"}, {"a", "b", "c", "d", "8"}}),
              QString::fromUtf8(" Délai minimum (semaines) : 8"));
    // Without a usable number the text ends in "s". An empty fifth field, a row too short to have
    // one and an empty list all give this same text.
    EXPECT_EQ(DelaiMinText({{"a", "b", "c", "d", ""}, {"short"}}), QString::fromUtf8(" Délai minimum (semaines) : s"));
    EXPECT_EQ(DelaiMinText({}), QString::fromUtf8(" Délai minimum (semaines) : s"));
}

// ---- Connection settings and the password -----------------------------------------------

TEST(CrmConnection, TheOdbcStringEnclosesEveryValue)
{
    // The password holds the two characters that matter in such a string. The braces keep ";" from
    // ending the value, and "}" is doubled so that it does not close them: p;w}d=1 becomes
    // {p;w}}d=1}.
    crm::Settings s;
    s.server = "sql01.example";
    s.user = "offers";
    EXPECT_EQ(crm::OdbcConnectionString(s, "dbCRM", "p;w}d=1"),
              "DRIVER={FreeTDS};SERVER={sql01.example};PORT=1433;DATABASE={dbCRM};TDS_Version={7.4};"
              "ClientCharset=UTF-8;UID={offers};PWD={p;w}}d=1}");
    s.user.clear();
    // Without a user the password is left out of the string altogether.
    EXPECT_FALSE(crm::OdbcConnectionString(s, "dbCRM", "secret").contains("secret"));
    EXPECT_EQ(crm::WithoutSecret("login failed for offers with s3cr3t", "s3cr3t"), "login failed for offers with ****");
}

TEST(CrmConnection, SettingsWithoutValuesNameNoServerUserOrPassword)
{
    // The temporary root must exist before Settings::Read, so that the defaults are seen and not
    // the values of whoever runs the test. The password file's default place lies in that root as
    // well.
    testenv::TempRoot root;
    const crm::Settings s = crm::Settings::Read();
    EXPECT_EQ(s.driver, "QODBC");
    EXPECT_EQ(s.crmDatabase, "dbCRM");
    EXPECT_EQ(s.misDatabase, "dbMIS");
    EXPECT_TRUE(s.server.isEmpty());
    EXPECT_TRUE(s.user.isEmpty());
    EXPECT_EQ(s.passwordFile, root.settingsDir() + "/crm-password");
}

TEST(CrmConnection, ThePasswordFileMustBeTheOwnersAlone)
{
    testenv::TempRoot root;
    const QString file = root.file("pw");
    // ADD_FAILURE is reached only when nothing was thrown. A missing file has to be an error that
    // names its path, since an empty password would show up only later as a failed login.
    try {
        crm::ReadPassword(file);
        ADD_FAILURE() << "a missing password file was read as an empty password";
    } catch (const crm::CrmError& e) {
        EXPECT_TRUE(e.message().contains(file)) << qPrintable(e.message());
    }
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("s3cr3t\n");
    }
    // The permissions are set explicitly because those of a new file depend on the umask. Read
    // access for group or others is enough for a refusal, and the message may name the file but
    // not what is in it.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    try {
        crm::ReadPassword(file);
        ADD_FAILURE() << "a password others can read was taken";
    } catch (const crm::CrmError& e) {
        EXPECT_TRUE(e.message().contains(file));
        EXPECT_FALSE(e.message().contains("s3cr3t"));
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    // The line end written after the password is not part of it.
    EXPECT_EQ(crm::ReadPassword(file), "s3cr3t");
}

// A link to a file that passes the owner-only test (another user's, or one
// of this user's elsewhere) is refused, as is a file another user owns.
TEST(CrmConnection, ThePasswordFileIsNoLinkAndTheUsersOwn)
{
    testenv::TempRoot root;
    const QString target = root.file("elsewhere");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("s3cr3t\n");
    }
    // The target meets the owner-only rule by itself, so a refusal through the link can only be
    // due to the link.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    const QString link = root.file("pw");
    ASSERT_TRUE(QFile::link(target, link));
    try {
        crm::ReadPassword(link);
        ADD_FAILURE() << "a password behind a symbolic link was taken";
    } catch (const crm::CrmError& e) {
        EXPECT_TRUE(e.message().contains(link));
    }
    if (::geteuid() != 0)
        return;  // only the super-user can give a file away
    // The target is read by its own path here and keeps its owner-only permissions, so the owner
    // is all that is left to refuse it for.
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
    EXPECT_THROW(crm::ReadPassword(target), crm::CrmError);
}

// The password is masked in the error texts as the connection string
// carries it too: braced, with a "}" inside doubled.
TEST(CrmConnection, ThePasswordIsMaskedInItsBracedForm)
{
    crm::Settings s;
    s.server = "sql01.example";
    s.user = "offers";
    const QString secret = "p;w}d=1";
    // The text holds the password twice, braced in the connection string and plain after "pwd=".
    // Looking for the plain form alone would miss the first, because p;w}d=1 does not occur in
    // p;w}}d=1; the two checks on "w}}d" and "w}d" tell which form was left.
    const QString shown = crm::WithoutSecret(
        "[FreeTDS] login failed: " + crm::OdbcConnectionString(s, "dbCRM", secret) + " (pwd=" + secret + ")", secret);
    EXPECT_FALSE(shown.contains("w}}d")) << qPrintable(shown);
    EXPECT_FALSE(shown.contains("w}d")) << qPrintable(shown);
    EXPECT_TRUE(shown.contains("UID={offers};PWD=****")) << qPrintable(shown);
    // A PWD attribute is masked even when its value is not the one read.
    EXPECT_EQ(crm::WithoutSecret("DSN=x;PWD={other}};v};UID=u", "s3cr3t"), "DSN=x;PWD=****;UID=u");
    // The attribute's name is matched in any case, an unbraced value ends at the next ";", and an
    // empty password does not stop the masking.
    EXPECT_EQ(crm::WithoutSecret("DSN=x;Pwd=plain;UID=u", ""), "DSN=x;Pwd=****;UID=u");
}

TEST_F(Crm, AMissingDatabaseIsReportedAndNoDialogShown)
{
    // Replaces the path that SetUp wrote. SQLite normally creates a file that is not there when it
    // opens it, so a mistyped path could pass for an empty database.
    ProgramTree::User().WriteString(kCrm, "DatabaseCRM", tree.root.file("nowhere.sqlite"));
    int shown = 0;
    // The handler takes the place of the modal loop while it lives, so a dialog that did open
    // would be counted and cancelled instead of waiting for a user.
    controls::ScopedModalHandler handler([&shown](controls::Form&) {
        ++shown;
        return controls::mrCancel;
    });
    RunOfferDialog(nullptr, "100", {});
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("nowhere.sqlite"));
    EXPECT_FALSE(QFile::exists(tree.root.file("nowhere.sqlite")));  // not made by opening it
}

TEST_F(Crm, TheSettingChoosesTheDialog)
{
    QStringList shown;
    controls::ScopedModalHandler handler([&shown](controls::Form& f) {
        shown << f.objectName() + " " + f.findChild<QLineEdit*>("Edit5")->text();
        return controls::mrCancel;
    });
    // The setting is read again for each call, so the change from 1 to 2 takes effect at once. The
    // price reaches either dialog as the text it was, "1.234,50" included.
    RunOfferDialog(nullptr, "1.234,50", {});
    ProgramTree::User().WriteInteger(kCrm, settingkeys::kLinkedWithCrm, 2);
    RunOfferDialog(nullptr, "99", {});
    EXPECT_EQ(shown, (QStringList{"Frm_VMGsql 1.234,50", "Frm_Offert_a 99"}));
}

// ---- Customer and contact -----------------------------------------------------------------

TEST_F(Crm, TheStoredCustomerAndContactAreFoundByNameAnApostropheIncluded)
{
    // The names are stored before the dialog opens, because that is when it looks them up and
    // turns them into the keys 2 and 11.
    platform::SettingsStore user = ProgramTree::User();
    user.WriteString(kLastOffre, "Societe", "O'Brien & Sons");
    user.WriteString(kLastOffre, "NomContact", "O'Hara");
    user.WriteString(kLastOffre, "Localite", "Cork");
    auto dlg = Dialog();
    EXPECT_EQ(dlg->JvDBLookupCombo1->KeyValue(), "2");
    EXPECT_EQ(dlg->Memo1->toPlainText().split('\n'),
              (QStringList{"O'Brien & Sons Ltd  (Dealer)", "Quay Street 7", "D02 Dublin", "Ireland", "",
                           QString::fromUtf8("Tél. 01 555  Fax. 01 556"), "", "Payement - 60 days"}));
    EXPECT_EQ(dlg->LabelURL1->text(), "https://obrien.example");
    EXPECT_EQ(dlg->LabelURL3->text(), "sales@obrien.example");
    EXPECT_EQ(dlg->JvDBLookupCombo2->KeyValue(), "11");
    // The contact has no fax number, and the line "Fax. " is kept without one.
    EXPECT_EQ(dlg->Memo2->toPlainText().split('\n'),
              (QStringList{"Mr Sean O'Hara (EN)", "", "Engineer", "", QString::fromUtf8("Tél. 01 559"), "Fax. ",
                           "Gsm 087 2"}));
    EXPECT_EQ(dlg->LabelURL2->text(), "sean@obrien.example");
    EXPECT_EQ(dlg->Edit1->text(), "Cork");
    EXPECT_EQ(dlg->LabelDelaiMin->text(), QString::fromUtf8(" Délai minimum (semaines) : 6"));
    EXPECT_EQ(dlg->Label14->text(), "City");

    // A program whose offered coil is no article names the one it came from.
    auto special = std::make_unique<TFrm_VMGsql>();
    // The prefix goes in front of the usual text, which starts with a blank itself. The weeks come
    // from the detail given here, as this dialog has no price detail.
    special->SetDelaiMinPrefix("KYR 7-2 :");
    special->SetDelaiMinDetail({{"640701", "KYR 7-2", "", "EUR", "4", "0"}});
    special->show();
    EXPECT_EQ(special->LabelDelaiMin->text(), QString::fromUtf8("KYR 7-2 : Délai minimum (semaines) : 4"));
}

TEST_F(Crm, AnUnknownCustomerShowsNoneAndChangingTheCustomerClearsTheContact)
{
    ProgramTree::User().WriteString(kLastOffre, "Societe", "Nobody Ltd");
    auto dlg = Dialog();
    // A name that is not found leaves the key empty instead of selecting some other customer.
    EXPECT_EQ(dlg->JvDBLookupCombo1->KeyValue(), "");
    EXPECT_TRUE(dlg->Memo1->toPlainText().isEmpty());

    dlg->JvDBLookupCombo1->SetKeyValue("2");
    dlg->JvDBLookupCombo2->SetKeyValue("10");
    EXPECT_TRUE(dlg->Memo2->toPlainText().startsWith("Ms Aoife Murphy"));
    // Contact 10 belongs to customer 2, so keeping it would archive a contact under the wrong
    // customer.
    dlg->JvDBLookupCombo1->SetKeyValue("1");
    EXPECT_EQ(dlg->JvDBLookupCombo2->KeyValue(), "");
    EXPECT_TRUE(dlg->Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(dlg->LabelURL2->text().isEmpty());
    EXPECT_EQ(dlg->JvDBLookupCombo2->RowCount(), 2);  // "< Aucun >" and the one contact of customer 1
    EXPECT_TRUE(dlg->Memo1->toPlainText().startsWith("Airco Partners NV"));
}

TEST_F(Crm, TheArchiveBoxAndAUnitsShortestDeliveryAreInsideTheDialog)
{
    auto dlg = std::make_unique<TFrm_VMGsql>();
    dlg->SetPriceDetail({{"840901", "Kvadra 9 ZOV3 / MONO", "", "", "4"}});
    dlg->SetDelaiMinPrefix("Kvadra 9 ZOV3 :");
    dlg->show();
    // geometry() counts from a widget's parent, so the comparison with the dialog's rect holds as
    // long as these are direct children of the dialog.
    for (QWidget* w : std::initializer_list<QWidget*>{dlg->wwCheckBox1, dlg->wwCheckBoxLOT6, dlg->LabelDelaiMin})
        EXPECT_TRUE(dlg->rect().contains(w->geometry())) << w->objectName().toStdString();
    // The whole text of the delivery line has room, the weeks included.
    QLabel* l = dlg->LabelDelaiMin;
    EXPECT_TRUE(l->text().endsWith(" : 4"));
    // heightForWidth gives the height the wrapped text needs at the label's present width; a
    // larger value than the label's height would mean lines cut off.
    EXPECT_LE(l->heightForWidth(l->width()), l->height());
}

TEST_F(Crm, AddressesGoToTheShellAsWebOrMailAddressesOnly)
{
    auto dlg = Dialog();
    dlg->LabelURL1->setText("www.airco.example");
    dlg->LabelURL2->setText("aoife@obrien.example");
    dlg->LabelURL3->setText("x@y.example");
    dlg->LabelURL1Click();
    dlg->LabelURL2Click();
    dlg->LabelURL3Click();
    EXPECT_TRUE(messages.Texts().isEmpty());
    dlg->LabelURL1->setText("file:///etc/passwd");
    dlg->LabelURL1Click();
    EXPECT_EQ(fakes.shell, (QStringList{"open https://www.airco.example", "open mailto:aoife@obrien.example",
                                        "open mailto:x@y.example", "open file:///etc/passwd"}));
    EXPECT_EQ(messages.Texts().size(), 1);  // the recording shell refused the file address, as the real one does
}

TEST_F(Crm, ThePopupStartsTheSpreadsheetOnAPlainFileOfTheFolderOnly)
{
    const QString popups = tree.root.file("popups");
    QDir().mkpath(popups);
    platform::SettingsStore user = ProgramTree::User();
    user.WriteString(kCrm, "PopupPath", popups);
    user.WriteString(kCrm, "ExcelPathPgm", "/opt/calc/bin/calc");
    auto dlg = Dialog();

    // The file name comes from the customer's DiscountTable and is looked for in PopupPath. The
    // first click finds nothing; the second, after an empty file was made, starts the program with
    // the full path.
    dlg->JvDBLookupCombo1->SetKeyValue("1");  // airco.xlsx, not there yet
    dlg->SpeedButton3Click();
    EXPECT_EQ(messages.Texts(), QStringList{"Pas de popup pour ce client !"});
    QFile f(popups + "/airco.xlsx");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    dlg->SpeedButton3Click();
    EXPECT_EQ(fakes.shell, QStringList{"start /opt/calc/bin/calc | " + popups + "/airco.xlsx"});

    messages.Clear();
    fakes.shell.clear();
    // This name leads out of the popup folder, so nothing is started and the message names it,
    // unlike the plain answer for a file that is missing.
    dlg->JvDBLookupCombo1->SetKeyValue("2");  // ../../etc/passwd
    dlg->SpeedButton3Click();
    EXPECT_TRUE(fakes.shell.isEmpty());
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("../../etc/passwd"));

    messages.Clear();
    dlg->JvDBLookupCombo1->SetKeyValue("");  // no customer: no popup
    dlg->SpeedButton3Click();
    EXPECT_EQ(messages.Texts(), QStringList{"Pas de popup pour ce client !"});
    EXPECT_TRUE(fakes.shell.isEmpty());
}

TEST_F(Crm, APickListOffersTheEarlierValuesAndOkTakesOne)
{
    auto dlg = Dialog();
    QStringList seen;
    controls::ScopedModalHandler handler([&seen](controls::Form& f) {
        // The cast holds only because pick lists are the only forms opened while this handler
        // lives.
        auto& list = static_cast<TFrm_VMGsql_List&>(f);
        seen << f.objectName() + " " + QString::number(list.wwDBLookupCombo1->RowCount());
        EXPECT_EQ(list.BitBtnWithColor1->text(), DM1->Txt("txt0029"));  // the user's language
        // The list is not really dropped down here, so its preparation is called by hand. It sets
        // the visible rows, 12 for the 13 subjects and 1 for the single city.
        list.wwDBLookupCombo1BeforeDropDown();
        seen << QString::number(list.wwDBLookupCombo1->maxVisibleItems());
        // The last row is taken, which is "Subject 13" because the numbers are padded. The list of
        // cities has one row although 13 documents exist: the repeated "Gent" is offered once and
        // the empty city not at all.
        list.wwDBLookupCombo1->setCurrentIndex(list.wwDBLookupCombo1->RowCount() - 1);
        list.BitBtnWithColor2Click();
        return list.ModalResult();
    });
    dlg->BitBtn3Click();
    dlg->BitBtn5Click();
    EXPECT_EQ(seen, (QStringList{"TFrm_VMGsql_Concerne 13", "12", "TFrm_VMGsql_Localite 1", "1"}));
    EXPECT_EQ(dlg->Edit3->text(), "Subject 13");
    EXPECT_EQ(dlg->Edit1->text(), "Gent");
}

// ---- The archive ------------------------------------------------------------------------

TEST_F(Crm, ThePdfButtonArchivesTheDocumentWithTypedValues)
{
    auto dlg = Dialog();
    FillOffer(*dlg);
    // The handler does the whole job in one call: it names the file, writes the document, stores
    // both rows, shows the PDF and closes the dialog.
    dlg->BitBtn2Click();
    EXPECT_TRUE(messages.Texts().isEmpty()) << qPrintable(messages.Texts().join("\n"));
    EXPECT_FALSE(dlg->isVisible());

    const QString name = "20240305140709" + crm::NomUtilisateur() + ".pdf";
    const QString path = Archive() + "/" + name;
    ASSERT_EQ(fakes.Documents().size(), 1u);
    const PrintCall doc = fakes.Documents()[0];
    EXPECT_EQ(doc.channel.kind, DocumentChannel::Kind::Pdf);
    EXPECT_EQ(doc.channel.target, path);
    EXPECT_TRUE(doc.channel.showAfterWriting);
    EXPECT_EQ(doc.choix, "Price offer");
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    EXPECT_EQ(fakes.shell, QStringList{"start xdg-open | " + path});
    // The archive sets the name itself, so the user is not asked for one.
    EXPECT_EQ(fakes.saveAsked, 0);

    const std::vector<QSqlRecord> files = Rows("TeFile01");
    ASSERT_EQ(files.size(), 1u);
    const QSqlRecord& r = files[0];
    // The document is printed as "Price offer" in the user's language, but the database gets the
    // fixed name, so rows of users with different languages can be compared.
    EXPECT_EQ(r.value("DocumentType").toString(), "Offre de prix");
    EXPECT_EQ(r.value("CustNo").toInt(), 2);
    EXPECT_EQ(r.value("ContactNo").toInt(), 11);
    EXPECT_EQ(r.value("Concern").toString(), "School");
    EXPECT_EQ(r.value("Reference").toString(), "Ref 7");
    EXPECT_EQ(r.value("City").toString(), "Cork");
    EXPECT_EQ(r.value("GrossPrice").toString(), "1000");
    EXPECT_EQ(r.value("Qty").toString(), "2");
    EXPECT_EQ(r.value("Discount").toString(), "25");
    EXPECT_DOUBLE_EQ(r.value("TotalNetCost").toDouble(), 1500.0);
    // FillOffer does not touch the terms or the delivery time, so these are the dialog's own
    // choices; the customer's "60 days" is not used for them.
    EXPECT_EQ(r.value("PaymentTerms").toString(), "30 days end of month");
    EXPECT_EQ(r.value("DeliveryTime").toString(), "From stock");
    EXPECT_EQ(r.value("Comments").toString(), QString("A") + QChar(13) + "B");
    EXPECT_EQ(r.value("Validity").toString(), "1 month");
    EXPECT_EQ(r.value("eFileName").toString(), name);
    EXPECT_EQ(r.value("Modele").toString(), "Plafo 450 YK R");
    EXPECT_EQ(r.value("CreationDate").toDateTime(), clock);

    // Typed values, not locale texts: a number and a date the database reads as such.
    crm::Connection c;
    // SQLite keeps a text it cannot convert as text, even in a number column. A total stored as
    // "1500,00" would answer "text" here, and date() would give NULL for a date in a local format.
    QSqlQuery q(c.Crm());
    ASSERT_TRUE(q.exec("SELECT typeof(TotalNetCost), typeof(CustNo), date(CreationDate) FROM TeFile01 "
                       "WHERE eFileName IS NOT NULL"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "real");
    EXPECT_EQ(q.value(1).toString(), "integer");
    EXPECT_EQ(q.value(2).toString(), "2024-03-05");

    const std::vector<QSqlRecord> history = Rows("HsVMGSoftSelection01");
    ASSERT_EQ(history.size(), 1u);
    const QSqlRecord& h = history[0];
    // The history row carries the number the database gave the document row, so that row has to be
    // written first.
    EXPECT_EQ(h.value("eFileNo").toInt(), r.value("eFileNo").toInt());
    EXPECT_EQ(h.value("eFileName").toString(), name);
    EXPECT_EQ(h.value("CustNo").toInt(), 2);
    EXPECT_DOUBLE_EQ(h.value("TotalNetCost").toDouble(), 1500.0);
    EXPECT_EQ(h.value("CreationDate").toDateTime(), clock);
    // The display name comes from the MIS database, found by the logon name of the user running
    // the test.
    EXPECT_EQ(h.value("ProgramUser").toString(), "Test User (" + crm::getPCIP() + ")");
    EXPECT_TRUE(h.value("ProgramPath").toString().endsWith('/'));
    EXPECT_FALSE(h.value("ProgramFile").toString().isEmpty());

    // The header as both dialogs store it, and the offer record.
    EXPECT_EQ(ProgramTree::User().ReadString(kLastOffre, "societe", ""), "O'Brien & Sons");
    EXPECT_EQ(ProgramTree::User().ReadString(kLastOffre, "PrenomContact", ""), "Sean");
    EXPECT_EQ(ProgramTree::User().ReadString(kLastOffre, "localite", ""), "Cork");
    EXPECT_EQ(DM1->Conditions.societe, "O'Brien & Sons");
    EXPECT_EQ(DM1->Conditions.NomContact, "O'Hara");
    EXPECT_EQ(DM1->Conditions.Sexecontact, "Mr");
    EXPECT_EQ(DM1->Conditions.Faxcontact, "");
}

TEST_F(Crm, WithoutACustomerTheArchiveRecordsNumbersZeroAndTheSheetNoTotal)
{
    auto dlg = Dialog();
    FillOffer(*dlg);
    // Clearing the customer after FillOffer takes contact 11 away too, so both numbers are stored
    // as 0. The prices stay filled in, which shows that the zero total comes from the kind of
    // document.
    dlg->JvDBLookupCombo1->SetKeyValue("");
    dlg->wwRadioGroup1->SetItemIndex(1);
    dlg->BitBtn2Click();
    const std::vector<QSqlRecord> files = Rows("TeFile01");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].value("CustNo").toInt(), 0);
    EXPECT_EQ(files[0].value("ContactNo").toInt(), 0);
    EXPECT_EQ(files[0].value("DocumentType").toString(), "Fiche technique");
    EXPECT_DOUBLE_EQ(files[0].value("TotalNetCost").toDouble(), 0.0);
    // The default "?" tells an empty name that was stored from one that was never written.
    EXPECT_EQ(ProgramTree::User().ReadString(kLastOffre, "Societe", "?"), "");
    EXPECT_EQ(DM1->Conditions.societe, "");
    EXPECT_EQ(DM1->Conditions.NomContact, "");
}

TEST_F(Crm, TwoArchivesInTheSameSecondKeepTwoFilesAndTwoRows)
{
    for (int i = 0; i < 2; ++i) {
        // Each round needs its own dialog, as a successful archive closes it. Both use the same
        // clock and user and so want the same file name.
        auto dlg = Dialog();
        FillOffer(*dlg);
        dlg->Edit4->setText(QString("Ref %1").arg(i));
        dlg->BitBtn2Click();
    }
    const QString stem = Archive() + "/20240305140709" + crm::NomUtilisateur();
    const std::vector<PrintCall> docs = fakes.Documents();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].channel.target, stem + ".pdf");
    EXPECT_EQ(docs[1].channel.target, stem + "_2.pdf");
    QFile first(stem + ".pdf");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // The fake printer writes the number of the call into its file, so a second document in its
    // place would show.
    EXPECT_EQ(first.readAll(), "%PDF Price offer 1");  // not overwritten by the second
    const std::vector<QSqlRecord> files = Rows("TeFile01");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].value("Reference").toString(), "Ref 0");
    EXPECT_NE(files[0].value("eFileName"), files[1].value("eFileName"));
}

TEST(CrmArchiveFiles, AReservedNameIsNeverTakenAgain)
{
    testenv::TempRoot root;
    const QDateTime t(QDate(2024, 1, 2), QTime(3, 4, 5));
    const QString a = crm::ReserveArchiveFile(root.path(), t, "u");
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("first");
    f.close();
    // Nothing is written to b, yet c moves on to _3: reserving alone takes the name, so two
    // callers cannot both be given it before either has written.
    const QString b = crm::ReserveArchiveFile(root.path(), t, "u");
    const QString c = crm::ReserveArchiveFile(root.path(), t, "u");
    EXPECT_EQ(QFileInfo(a).fileName(), "20240102030405u.pdf");
    EXPECT_EQ(QFileInfo(b).fileName(), "20240102030405u_2.pdf");
    EXPECT_EQ(QFileInfo(c).fileName(), "20240102030405u_3.pdf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "first");
}

TEST(CrmArchiveFiles, AnArchiveFolderThatIsNotSetOrMissingIsRefused)
{
    testenv::TempRoot root;
    EXPECT_FALSE(crm::ArchiveFolderProblem("").isEmpty());
    EXPECT_FALSE(crm::ArchiveFolderProblem("  ").isEmpty());
    EXPECT_FALSE(crm::ArchiveFolderProblem(root.file("missing")).isEmpty());
    EXPECT_TRUE(crm::ArchiveFolderProblem(root.path()).isEmpty());
    // An empty folder must throw and not lead to a file in the current folder or at the root of
    // the disk.
    EXPECT_THROW(crm::ReserveArchiveFile("", QDateTime::currentDateTime(), "u"), crm::CrmError);
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Crm, AMissingArchiveFolderIsReportedBeforeAnythingIsPrinted)
{
    ProgramTree::User().WriteString(kCrm, "DossierPdfPath", "");
    fakes.printerAnswer = "Office laser";
    // Both buttons must test the folder first. If printing came before the test, a document would
    // already be out with no record of it.
    for (const bool pdf : {true, false}) {
        messages.Clear();
        auto dlg = Dialog();
        FillOffer(*dlg);
        pdf ? dlg->BitBtn2Click() : dlg->BitBtn1Click();
        EXPECT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(fakes.calls.empty());
        EXPECT_EQ(fakes.printerAsked, 0);
        // The dialog stays open with its fields, so the user can mend the setting without typing
        // the offer again.
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->Edit3->text(), "School");
    }
    EXPECT_TRUE(Rows("TeFile01").empty());
}

TEST_F(Crm, WithoutTheArchiveThePdfButtonWritesTheFileTheUserChooses)
{
    fakes.saveAnswer = tree.root.file("mine.pdf");
    auto dlg = Dialog();
    FillOffer(*dlg);
    // With the archive box off, the PDF goes to the path the save dialog answers, and neither the
    // archive folder nor the database is touched.
    dlg->wwCheckBox1->SetChecked(false);
    dlg->BitBtn2Click();
    ASSERT_EQ(fakes.calls.size(), 1u);  // no CSV pair in this dialog
    EXPECT_EQ(fakes.calls[0].channel.target, tree.root.file("mine.pdf"));
    EXPECT_TRUE(QFile::exists(tree.root.file("mine.pdf")));
    EXPECT_EQ(fakes.shell, QStringList{"start xdg-open | " + tree.root.file("mine.pdf")});
    EXPECT_TRUE(Rows("TeFile01").empty());
    EXPECT_TRUE(QDir(Archive()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(Crm, ThePrintButtonPrintsThenArchivesWithoutShowingTheArchive)
{
    fakes.printerAnswer = "Office laser";
    auto dlg = Dialog();
    FillOffer(*dlg);
    dlg->BitBtn1Click();
    const std::vector<PrintCall> docs = fakes.Documents();
    // One click makes two documents in a fixed order: the paper first, then the PDF for the
    // archive. The second is not shown, because the user asked for a print.
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].channel.kind, DocumentChannel::Kind::Printer);
    EXPECT_EQ(docs[0].channel.target, "Office laser");
    EXPECT_EQ(docs[1].channel.kind, DocumentChannel::Kind::Pdf);
    EXPECT_FALSE(docs[1].channel.showAfterWriting);
    EXPECT_TRUE(fakes.shell.isEmpty());
    EXPECT_EQ(Rows("TeFile01").size(), 1u);
}

TEST_F(Crm, AFailedArchiveDocumentLeavesNoFileAndNoRow)
{
    fakes.failPrinting = true;
    auto dlg = Dialog();
    FillOffer(*dlg);
    dlg->BitBtn2Click();
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(dlg->isVisible());
    // The name is reserved before the document is written, so a failure has to remove that file
    // again; the row is written only after the document.
    EXPECT_TRUE(QDir(Archive()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Rows("TeFile01").empty());
}

TEST_F(Crm, AFailedHistoryRowTakesTheDocumentRowBackAndIsReported)
{
    {
        // The connection lives in a block of its own and is closed before the dialog opens
        // another. The trigger is stored in the database file, so it acts on the dialog's
        // connection too.
        crm::Connection c;
        QSqlDatabase db = c.Crm();
        // ABORT undoes only the insert that failed and leaves earlier ones of the same transaction
        // in place. The document row therefore disappears only if the program rolls back.
        Exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON HsVMGSoftSelection01 "
                 "BEGIN SELECT RAISE(ABORT, 'history refused'); END");
    }
    auto dlg = Dialog();
    FillOffer(*dlg);
    dlg->BitBtn2Click();
    const QString name = "20240305140709" + crm::NomUtilisateur() + ".pdf";
    // One message has to carry both the file's name and the database's reason, because the file is
    // all that is left of this archive.
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(name));
    EXPECT_TRUE(messages.Texts()[0].contains("history refused"));
    // Both rows or neither: no document row without its history.
    EXPECT_TRUE(Rows("TeFile01").empty());
    EXPECT_TRUE(Rows("HsVMGSoftSelection01").empty());
    // The PDF named in the message stays in the archive, not shown.
    EXPECT_TRUE(QFileInfo(Archive() + "/" + name).size() > 0);
    EXPECT_TRUE(fakes.shell.isEmpty());
}

TEST_F(Crm, TheDisplayNameIsFoundForALogonNameWithAnApostrophe)
{
    crm::Connection c;
    EXPECT_EQ(crm::getUserDisplayName(c.Mis(), "o'neil"), "Siobhan O'Neil");
    // A name that is not found comes back unchanged. Pasted into the SQL, this one would make the
    // condition true for every row and return the display name of some other user.
    EXPECT_EQ(crm::getUserDisplayName(c.Mis(), "x' OR '1'='1"), "x' OR '1'='1");
    EXPECT_EQ(crm::getUserAndIP("A B", "10.0.0.1"), "A B (10.0.0.1)");
}


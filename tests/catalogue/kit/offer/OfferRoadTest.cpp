// The catalogue offer road on the built data set of the rotary program: the
// CSV pair byte for byte, the documentation query's order of preference,
// the documentation copy, the documentation-language list of the offer
// dialogs, and the offer button of the configuration window through the
// option picker and the plain dialog to the PDF, the CSV pair and the data
// sheet copy, or through the CRM dialog to the archive and its rows.
#include "tests/framework/offer/OfferFakes.h"
#include "tests/support/ProgramTree.h"
#include "tests/framework/crm/CrmDatabase.h"

#include "catalogue/kit/offer/OfferConnection.h"
#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/kit/print/OfferCsvExport.h"
#include "catalogue/rotary/MainWindow.h"
#include "catalogue/rotary/print/RotaryOffer.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/crm/CrmArchive.h"
#include "framework/crm/CrmConnection.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/RecordingCanvas.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "programs/OrvexWTcata/Profile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using controls::MessageRecorder;

namespace {

class CatalogueOffer : public ::testing::Test {
protected:
    ProgramTree tree{profiles::OrvexWTcata(), true};
    OfferFakes fakes;
    MessageRecorder messages;

    QString File(const QString& name) const { return tree.root.file(name); }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A documentation file of the program's folder Cata.
    QString Documentation(const QString& name, const QByteArray& bytes = "%PDF documentation")
    {
        const QString path = catalogue::DocumentationFolder(*tree.dm) + name;
        Write(path, bytes);
        return path;
    }
};

MyAccessories Picked(const QString& id, const QString& quantite, const QString& libelle, const QString& monte)
{
    MyAccessories picked;
    picked.id = id;
    picked.quantite = quantite;
    picked.libelle = libelle;
    picked.monte = monte;
    return picked;
}

offer::PriceGrid Grid(const QVector<offer::PriceLine>& lines)
{
    offer::PriceGrid grid;
    grid.lines = lines;
    grid.total = "1000";
    return grid;
}

}  // namespace

// The pair as the ordering system imports it: Windows-1252, CR LF after
// every line, one line per piece, the coil box's articles only with the
// box, ids by the date of the offer, and fields that would break a record
// mended.
TEST_F(CatalogueOffer, CsvPairByteForByte)
{
    TDM1& dm = *tree.dm;
    dm.Accessoires1 = QVector<MyAccessories>(4);
    dm.Accessoires4 = {Picked("010002", "3", "SC20 Slip clamps; pair", "1"), Picked("880001", "0", "none", "0"), {}, {}};
    dm.Accessoires3 = {Picked("880002", "1", QString::fromUtf8("RF Régulateur\nmural"), "0"), {}, {}, {}};
    const offer::PriceGrid unit = Grid({{"010003", "OVWT08 PREMIUM", "4200", "EUR", "6", "1"},
                                        {"123456", "SC PAV", "120", "EUR", "2", "0"}});
    const offer::PriceGrid box = Grid({{"555001", "BA OVWT08", "900", "EUR", "4", "1"}});
    const QDateTime before(QDate(2023, 5, 24), QTime(23, 59, 59));
    const QDateTime after(QDate(2023, 5, 25), QTime(0, 0));

    const struct {
        const char* what;
        QDateTime now;
        bool coilBox;
        QByteArray base, option;
    } cases[] = {
        {"after the switch, with the box", after, true,
         "Codeid; Qty; Description; Mounted\r\n"
         "G010003;1;OVWT08 PREMIUM;1\r\n"
         "123456;1;SC PAV;0\r\n"
         "G010002;1;SC20 Slip clamps, pair;1\r\n"
         "G010002;1;SC20 Slip clamps, pair;1\r\n"
         "G010002;1;SC20 Slip clamps, pair;1\r\n"
         "555001;1;BA OVWT08;1\r\n",
         "Codeid; Qty; Description; Mounted\r\n"
         "880002;1;RF R\xe9gulateur mural;0\r\n"},
        {"before the switch, without the box", before, false,
         "Codeid; Qty; Description; Mounted\r\n"
         "C_010003;1;OVWT08 PREMIUM;1\r\n"
         "C_123456;1;SC PAV;0\r\n"
         "C_010002;1;SC20 Slip clamps, pair;1\r\n"
         "C_010002;1;SC20 Slip clamps, pair;1\r\n"
         "C_010002;1;SC20 Slip clamps, pair;1\r\n",
         "Codeid; Qty; Description; Mounted\r\n"
         "C_880002;1;RF R\xe9gulateur mural;0\r\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const printing::OfferContext offer{dm, k.now};
        const QString path = File("out/offer");
        QDir().mkpath(File("out"));
        catalogue::ExportOffreCSV(offer, unit, k.coilBox ? &box : nullptr, path);
        EXPECT_EQ(Read(path + "_IdBase.csv"), k.base);
        EXPECT_EQ(Read(path + "_IdOption.csv"), k.option);
    }

    // Without options an option file of an earlier offer does not stay
    // beside the new base file.
    dm.Accessoires3 = QVector<MyAccessories>(4);
    catalogue::ExportOffreCSV(printing::OfferContext{dm, after}, unit, nullptr, File("out/offer"));
    EXPECT_TRUE(QFileInfo::exists(File("out/offer_IdBase.csv")));
    EXPECT_FALSE(QFileInfo::exists(File("out/offer_IdOption.csv")));
}

// A row of the model comes before a row for every model, a row of the
// language before a row for every language; nothing for another program,
// and a stored name that leaves the folder is refused.
TEST_F(CatalogueOffer, DocumentationQueryOrderOfPreference)
{
    QSqlQuery q(tree.dm->SharedDb());
    ASSERT_TRUE(q.exec("INSERT INTO Documentation VALUES ('OrvexWT', 'OVWT08', 0, 'WT08_all.pdf'), "
                       "('OrvexWT', NULL, 7, 'WT_SV.pdf'), ('Elsewhere', NULL, 0, '../secrets.pdf')"));
    const struct {
        QString pgm, model;
        int langue;
        QString file;
    } cases[] = {
        {"OrvexWT", "OVWT05", 2, "OrvexWT05_Datasheet_FR.pdf"},  // model and language
        {"OrvexWT", "OVWT05", 6, "OrvexWT_Datasheet.pdf"},       // neither: the general row
        {"OrvexWT", "OVWT05", 7, "WT_SV.pdf"},                   // the general row of the language
        {"OrvexWT", "OVWT08", 7, "WT08_all.pdf"},                // the model's row beats the language's
        {"OrvexWT", "OVWT08", 3, "OrvexWT08_Datasheet_NL.pdf"},
        {"OrvexWT", "OV'WT", 1, "OrvexWT_Datasheet.pdf"},  // a quote is a value, not SQL
        {"Kelto", "OVQV04", 1, ""},  // a program without documentation rows
        {"Elsewhere", "X", 1, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(qPrintable(k.pgm + " " + k.model + " " + QString::number(k.langue)));
        EXPECT_EQ(catalogue::DocumentationFile(*tree.dm, k.pgm, k.model, k.langue), k.file);
    }
}

// The copy replaces an earlier one and carries the time it was made; a
// failure is shown to the user and opens nothing.
TEST_F(CatalogueOffer, DocumentationCopy)
{
    const QString source = Documentation("WT.pdf", "%PDF new");
    QFile(source).setFileTime(QDateTime(QDate(2020, 1, 1), QTime(8, 0)), QFileDevice::FileModificationTime);
    const QString dest = File("out/offer_Datasheet.pdf");
    Write(dest, "%PDF older copy");
    const QDateTime now = QDateTime::currentDateTime().addSecs(-3600).toTimeSpec(Qt::UTC);
    EXPECT_EQ(catalogue::CopyDocumentation(source, dest, now), std::nullopt);
    EXPECT_EQ(Read(dest), "%PDF new");
    EXPECT_EQ(QFileInfo(dest).lastModified().toSecsSinceEpoch(), now.toSecsSinceEpoch());

    EXPECT_FALSE(catalogue::CopyAndOpenPDF(nullptr, File("Cata/none.pdf"), dest));
    EXPECT_EQ(Read(dest), "%PDF new");  // the earlier copy stays
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith("An error occurred: The documentation file could not be copied."));
    EXPECT_TRUE(fakes.shell.isEmpty());

    // An empty sheet is damage: told with its name, and the earlier copy stays.
    const QString empty = Documentation("WT_empty.pdf", "");
    const auto refused = catalogue::CopyDocumentation(empty, dest, now);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(empty)) << qPrintable(*refused);
    EXPECT_EQ(Read(dest), "%PDF new");

    EXPECT_TRUE(catalogue::CopyAndOpenPDF(nullptr, source, dest));
    EXPECT_EQ(fakes.shell, QStringList{"start xdg-open | " + dest});
}

// The copy takes the earlier copy's place in one step: a reader (or a copy
// killed on the way) never finds the data sheet gone. What an earlier copy
// left (a ".part" file, a temporary file of a writer that died) is cleared.
TEST_F(CatalogueOffer, DocumentationCopyNeverLeavesTheTargetMissing)
{
    const QString source = Documentation("WT.pdf", QByteArray(64 * 1024, 'p'));
    const QString dest = File("out/offer_Datasheet.pdf");
    Write(dest, "%PDF older copy");
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const QString stale = File("out/.offer_Datasheet.pdf." + QString::number(child) + "-k3x9.tmp");
    Write(stale, "half a copy");
    Write(dest + ".part", "half a copy");

    std::atomic<bool> done = false;
    std::atomic<int> missing = 0;
    std::thread reader([&] {
        const QByteArray name = QFile::encodeName(dest);
        struct stat st;
        while (!done)
            if (::stat(name.constData(), &st) != 0)
                ++missing;
    });
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(catalogue::CopyDocumentation(source, dest, QDateTime::currentDateTime()), std::nullopt);
    done = true;
    reader.join();
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(Read(dest).size(), 64 * 1024);
    EXPECT_EQ(QDir(File("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"offer_Datasheet.pdf"});
}

// Item i of the list stands for documentation language i + 1: the eighth
// shows language 9, the ninth the bilingual French / Dutch documentation.
TEST_F(CatalogueOffer, DocumentationLanguageList)
{
    const QStringList items = DocumentationLanguageItems([](int id) { return QString("L%1").arg(id); });
    EXPECT_EQ(items, (QStringList{"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L9", "L2 / L3"}));
    // Languages the table does not name show their short names, never an
    // empty line.
    const QStringList fourNamed = DocumentationLanguageItems([](int id) { return id <= 4 ? QString("L%1").arg(id) : QString(); });
    EXPECT_EQ(fourNamed, (QStringList{"L1", "L2", "L3", "L4", "SV", "DK", "NO", "PL", "L2 / L3"}));

    // A language never chosen (0) starts at the user's; a chosen one stays.
    const struct {
        int user, language, shown, kept;
    } cases[] = {{1, 0, 0, 1}, {3, 0, 2, 3}, {4, 0, 3, 4}, {3, 1, 0, 1}, {1, 9, 8, 9}, {1, 12, -1, 12}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.user << " " << k.language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId, k.user);
        int language = k.language;
        TFrm_Offert_a dlg;
        catalogue::PrepareOfferDialog(dlg, language, "OrvexWT", "OVWT08");
        dlg.show();
        ASSERT_EQ(dlg.ComboBox1->count(), 9);
        EXPECT_TRUE(dlg.ComboBox1->isVisible());
        EXPECT_EQ(dlg.ComboBox1->itemText(0), "English");
        EXPECT_EQ(dlg.ComboBox1->itemText(8), QString::fromUtf8("Français / Nederlands"));
        EXPECT_EQ(dlg.ComboBox1->currentIndex(), k.shown);
        // The catalogue offers print no ecodesign or sound-pressure pages.
        EXPECT_FALSE(dlg.wwCheckBoxLOT6->isVisible());
        EXPECT_FALSE(dlg.PanelGraphLOT6->isVisible());
        EXPECT_FALSE(dlg.wwCheckBoxNS->isVisible());
        // They are made as PDF files only.
        EXPECT_FALSE(dlg.BitBtn1->isVisible());
        EXPECT_TRUE(dlg.BitBtn2->isVisible());
        EXPECT_EQ(language, k.kept);
        dlg.ComboBox1->setCurrentIndex(7);
        EXPECT_EQ(language, 8);
    }
    ProgramTree::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId, 1);
    // Programs that do not bind it never show it.
    TFrm_Offert_a plain;
    plain.show();
    EXPECT_FALSE(plain.ComboBox1->isVisible());
}

// In the offer dialog of the rotary and the plate catalogue the
// documentation-language list stands behind its label, in the four
// languages.
TEST(CatalogueOfferDialog, TheDocumentationLanguageListHasItsLabel)
{
    const char* expected[] = {"Document language", "Langue du document", "Documenttaal", "Dokumentsprache"};
    for (const ProgramProfile* profile : {&profiles::OrvexWTcata(), &profiles::OrvexQVNcata()}) {
        SCOPED_TRACE(profile->program.toStdString());
        ProgramTree tree{*profile, true};
        for (int language = 1; language <= 4; ++language) {
            SCOPED_TRACE(language);
            ProgramTree::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId, language);
            int documentation = 0;
            TFrm_Offert_a dlg;
            catalogue::PrepareOfferDialog(dlg, documentation, profile->ProgramColumn(), "");
            dlg.show();
            const QLabel* label = dlg.LabelLangueDoc;
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(label->text(), expected[language - 1]);
            EXPECT_GT(label->x(), dlg.Edit3->geometry().right());
            // Beside the list on one line, or over it in up to two lines.
            const bool beside = label->geometry().right() < dlg.ComboBox1->x();
            const bool over = label->geometry().bottom() < dlg.ComboBox1->y();
            EXPECT_TRUE(beside || over);
            if (beside) {
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            }
            EXPECT_LE(label->geometry().right(), dlg.width());
            EXPECT_LE(dlg.ComboBox1->geometry().right(), dlg.width());
        }
    }
}

// The PDF button of the plain dialog: the offer, its CSV pair and the
// model's documentation copied beside it and opened; a sheet the model names
// but the folder does not hold is told with its name, and nothing more
// happens.
TEST_F(CatalogueOffer, ThePdfButtonCopiesTheModelsDocumentation)
{
    ProgramTree::User().WriteBool(settingkeys::kUser, settingkeys::kAddCsvFile, true);
    Documentation("OrvexWT08_Datasheet_EN.pdf", "%PDF WT08 EN");
    for (const QString model : {"OVWT08", "OVWT99"}) {
        SCOPED_TRACE(model.toStdString());
        fakes.calls.clear();
        fakes.shell.clear();
        const QString pdf = File(model + "/offer.pdf");
        QDir().mkpath(QFileInfo(pdf).path());
        fakes.saveAnswer = pdf;
        int language = 1;
        TFrm_Offert_a dlg;
        catalogue::PrepareOfferDialog(dlg, language, "OrvexWT", model);
        dlg.show();
        dlg.BitBtn2Click();
        ASSERT_EQ(fakes.calls.size(), 2u);
        EXPECT_EQ(fakes.calls[1].csvPath, File(model + "/offer"));
        const QString copy = File(model + "/offer_Datasheet.pdf");
        if (model == "OVWT08") {
            EXPECT_EQ(Read(copy), "%PDF WT08 EN");
            EXPECT_EQ(fakes.shell, (QStringList{"start xdg-open | " + pdf, "start xdg-open | " + copy}));
            EXPECT_TRUE(messages.Texts().isEmpty());
        } else {
            // The general row names a file the folder does not hold.
            EXPECT_FALSE(QFileInfo::exists(copy));
            EXPECT_EQ(fakes.shell, QStringList{"start xdg-open | " + pdf});
            ASSERT_EQ(messages.Texts().size(), 1);
            EXPECT_TRUE(messages.Texts()[0].contains("OrvexWT_Datasheet.pdf")) << qPrintable(messages.Texts()[0]);
        }
    }
}

// Without a viewer the offer and its documentation copy are named in one
// message, not one message each.
TEST_F(CatalogueOffer, WithoutAViewerOneMessageNamesTheOfferAndItsDocumentation)
{
    Documentation("OrvexWT08_Datasheet_EN.pdf", "%PDF WT08 EN");
    fakes.viewerInstalled = false;
    const QString pdf = File("OVWT08/offer.pdf");
    QDir().mkpath(QFileInfo(pdf).path());
    fakes.saveAnswer = pdf;
    int language = 1;
    TFrm_Offert_a dlg;
    catalogue::PrepareOfferDialog(dlg, language, "OrvexWT", "OVWT08");
    dlg.show();
    dlg.BitBtn2Click();
    ASSERT_EQ(messages.Texts().size(), 1) << messages.Texts().join('|').toStdString();
    const QString copy = File("OVWT08/offer_Datasheet.pdf");
    EXPECT_TRUE(messages.Texts()[0].contains(QDir::toNativeSeparators(QFileInfo(pdf).absoluteFilePath())));
    EXPECT_TRUE(messages.Texts()[0].contains(QDir::toNativeSeparators(QFileInfo(copy).absoluteFilePath())));
    EXPECT_TRUE(fakes.shell.isEmpty());
}

// The offer button of the rotary configuration window: the option picker
// the first time only, then the plain dialog with the offer's gross total,
// whose PDF button writes the offer, the CSV pair and the data sheet copy.
TEST_F(CatalogueOffer, TheOfferButtonLeadsToTheDocuments)
{
    InstallImpressionsOutput(rotary::print::RotaryOfferDriver, rotary::print::RotaryOfferCsv);
    ProgramTree::User().WriteBool(settingkeys::kUser, settingkeys::kAddCsvFile, true);
    Documentation("OrvexWT08_Datasheet_EN.pdf");
    const QString pdf = File("out/OVWT08 offer.pdf");
    QDir().mkpath(File("out"));
    fakes.saveAnswer = pdf;

    catalogue::CatalogueState state(*tree.dm);
    state.modelCode = "OVWT08";
    state.supplyFlow = 1000;
    state.extractFlow = 1000;
    state.documentationLanguage = 2;
    rotary::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, profiles::OrvexWTcata().ProgramColumn(),
                                                catalogue::MakeConfiguration<rotary::print::RotaryConfiguration>);

    QStringList shown;
    QList<int> selected;  // the documentation language each dialog showed
    QString grossShown;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        shown << f.metaObject()->className();
        if (auto* dlg = qobject_cast<TFrm_Offert_a*>(&f)) {
            grossShown = dlg->Edit5->text();
            selected << dlg->ComboBox1->currentIndex();
            dlg->ComboBox1->setCurrentIndex(2);
            dlg->BitBtn2Click();
        }
        return f.ModalResult();
    });
    window.show();
    window.BitBtnWithColor1->click();
    window.BitBtnWithColor1->click();

    EXPECT_EQ(shown, (QStringList{"TFrm_Options", "TFrm_Offert_a", "TFrm_Offert_a"}));
    EXPECT_EQ(selected, (QList<int>{1, 2}));
    EXPECT_EQ(state.documentationLanguage, 3);
    EXPECT_EQ(state.qcCode, window.GetBarCode());
    EXPECT_EQ(grossShown, num::Fixed(catalogue::OfferGrossTotal(*tree.dm, window.Model().unitGrid), 8, 2));
    EXPECT_NE(grossShown, "0,00");
    EXPECT_TRUE(Read(pdf).startsWith("%PDF"));
    const QByteArray base = Read(File("out/OVWT08 offer_IdBase.csv"));
    EXPECT_TRUE(base.startsWith("Codeid; Qty; Description; Mounted\r\n"));
    EXPECT_TRUE(base.contains(window.Model().unitGrid.FirstCode().toLatin1() + ";1;")) << base.toStdString();
    EXPECT_EQ(Read(File("out/OVWT08 offer_Datasheet.pdf")), "%PDF documentation");
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
}

// In CRM mode the offer button leads to the CRM dialog, which archives the
// offer and records it with the unit's description in both tables.
TEST_F(CatalogueOffer, InCrmModeTheOfferIsArchivedWithItsRows)
{
    InstallImpressionsOutput(rotary::print::RotaryOfferDriver, rotary::print::RotaryOfferCsv);
    const QString archive = File("archive");
    UseTestCrm(tree.root.path(), archive);

    catalogue::CatalogueState state(*tree.dm);
    state.modelCode = "OVWT08";
    state.supplyFlow = 1000;
    state.extractFlow = 1000;
    rotary::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, profiles::OrvexWTcata().ProgramColumn(),
                                                catalogue::MakeConfiguration<rotary::print::RotaryConfiguration>);
    const QDateTime clock(QDate(2025, 2, 3), QTime(9, 8, 7));
    QString gross;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_VMGsql*>(&f)) {
            EXPECT_TRUE(dlg->ComboBox1->isVisible());
            EXPECT_FALSE(dlg->BitBtn1->isVisible());
            dlg->Clock = [&clock] { return clock; };
            dlg->Edit3->setText("School");
            dlg->Edit6->setText("10");
            dlg->Edit8->setText("2");
            gross = dlg->Edit5->text();
            dlg->BitBtn2Click();
        }
        return f.ModalResult();
    });
    window.show();
    window.BitBtnWithColor1->click();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();

    const QString name = "20250203090807" + crm::NomUtilisateur() + ".pdf";
    EXPECT_TRUE(Read(archive + "/" + name).startsWith("%PDF"));
    EXPECT_EQ(QDir(archive).entryList(QDir::Files), QStringList{name});  // no CSV pair, no data sheet
    crm::Connection c;
    for (const QString table : {"TeFile01", "HsVMGSoftSelection01"}) {
        SCOPED_TRACE(table.toStdString());
        QSqlQuery q(c.Crm());
        ASSERT_TRUE(q.exec("SELECT DocumentType, Modele, GrossPrice, Qty, Discount, TotalNetCost, Concern "
                           "FROM " + table + " WHERE eFileName = '" + name + "'"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "Offre de prix");
        EXPECT_EQ(q.value(1).toString(), window.Model().unitGrid.Row(0).value(1));
        EXPECT_EQ(q.value(2).toString(), gross);
        EXPECT_EQ(q.value(3).toString(), "2");
        EXPECT_EQ(q.value(4).toString(), "10");
        EXPECT_DOUBLE_EQ(q.value(5).toDouble(), std::round(num::StrToFloat(gross) * 2 * 0.9 * 100) / 100);
        EXPECT_EQ(q.value(6).toString(), "School");
        EXPECT_FALSE(q.next());
    }
}

// An offer printed after a change of the choices carries the components of
// the choices it prints, though nothing (a hover, the side view) computed
// them on the window: the damper and the electric post-heater of the
// current choices, and after a second change the new ones.
TEST_F(CatalogueOffer, AnOfferPrintedAfterAChangeCarriesTheCurrentComponents)
{
    TDM1& dm = *tree.dm;
    catalogue::CatalogueState state(dm);
    state.modelCode = "OVWT08";
    state.supplyFlow = 1000;
    state.extractFlow = 900;
    rotary::TFrm_Main window(dm, state);
    const catalogue::OfferConnection connection(window, state, profiles::OrvexWTcata().ProgramColumn(),
                                                catalogue::MakeConfiguration<rotary::print::RotaryConfiguration>);
    window.show();

    // The records the choices give, computed apart from the window.
    const auto expected = [&](const catalogue::Choices& c) {
        units::SingRecords records(rotary::kSingPositions);
        const catalogue::TROTOR_OUTPUT wheel{};
        rotary::RotaryComponents paths(dm.SharedDb(), records, wheel);
        paths.model = "OVWT08";
        paths.supplyFlow = 1000;
        paths.exhaustFlow = 900;
        paths.CalculPDCAirVicie(c, false);
        paths.CalculPDCAirNeuf(c, false);
        return records;
    };
    const auto printed = [&] {
        TFrm_Impressions form(dm);
        form.SetRecordingChannel();
        rotary::print::RotaryOfferDriver(form, "Offer", catalogue::print::TechnicalSheet, false, false, false, false);
        QStringList texts;
        for (int page = 1; page <= 4; ++page)
            texts << form.Recording()->Texts(page);
        return texts;
    };

    window.OpeningGroups[rotary::PAV]->SetItemIndex(2);  // a damper on the exhaust side
    window.wwRadioGroup8->SetItemIndex(2);               // the 400 V post-heater
    ASSERT_EQ(window.Model().choices.postHeating, 2);
    ASSERT_EQ(window.Model().choices.openings[rotary::PAV], 2);
    const units::SingRecords first = expected(window.Model().choices);
    const MySING& heater = first[static_cast<size_t>(rotary::SingPosition("KWout400"))];
    ASSERT_GT(heater.PDC, 0);
    ASSERT_GT(first[static_cast<size_t>(rotary::SingPosition("CTtl"))].Vitesse, 0);
    const QStringList before = printed();
    // The electric post-heater prints its titled description, no figures of
    // its record; the damper's figures are the current components'.
    EXPECT_TRUE(before.contains(dm.Txt("txt0348") + " - ER " + QString::fromUtf8("ø 315 mm")))
        << "the outlet is named by the ER all four openings carry";
    EXPECT_TRUE(before.contains(dm.Txt("txt0347") + " - ER " + QString::fromUtf8("ø 315 mm")))
        << "a round connection elsewhere gives the note its diameter";
    EXPECT_TRUE(before.contains(num::Fixed(first[static_cast<size_t>(rotary::SingPosition("CTtl"))].Vitesse, 6, 2)))
        << before.join(" | ").toStdString();

    // The 230 V heater in its place, at the same flow: the printed
    // document follows the choice, not the records of the first print.
    window.wwRadioGroup8->SetItemIndex(3);
    window.OpeningGroups[rotary::PAV]->SetItemIndex(0);
    ASSERT_EQ(window.Model().choices.postHeating, 3);
    const units::SingRecords second = expected(window.Model().choices);
    const QStringList after = printed();
    ASSERT_GT(second[static_cast<size_t>(rotary::SingPosition("KWout230"))].PDC, 0);
    EXPECT_TRUE(after.contains(dm.Txt("txt0347") + " - ER " + QString::fromUtf8("ø 315 mm")))
        << after.join(" | ").toStdString();
    EXPECT_FALSE(after.contains(dm.Txt("txt0298"))) << "the damper block is gone";
    EXPECT_TRUE(before.contains(dm.Txt("txt0298")));
}

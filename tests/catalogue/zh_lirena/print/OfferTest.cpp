// The offer of the Orvex ZH and Lirena programs on the built data sets: the
// option picker's prices and proposals, the pages of each document kind
// with the page total their headers print, the page break at line 640, the
// coil box drawing, and the offer road the programs install: the PDF with
// its bar code, the CSV pair and the data sheet, the energy-performance box
// of the dialogs, the CRM archive with its total net cost, a document that
// fails half-way, an unusable archive folder and a refused history row.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/kit/rules/CatalogueOptions.h"
#include "catalogue/zh_lirena/config/OptionPicker.h"
#include "catalogue/zh_lirena/config/Rules.h"
#include "catalogue/zh_lirena/print/ZhLirenaOffer.h"
#include "framework/Money.h"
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
#include "printing/blocks/DocumentBlocks.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/catalogue/kit/HeaterTitles.h"
#include "tests/catalogue/kit/PartnerKitLine.h"
#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

using namespace zhlirena::print;
using catalogue::Choices;
using printing::CanvasCall;
using printing::RecordingCanvas;

namespace {

struct Program {
    const ProgramProfile& (*profile)();
    const zhlirena::Variant& (*variant)();
    const char* model;
};
const Program kOrvexZH{profiles::OrvexZHcata, profiles::OrvexZHcataVariant, "OVZH08"};
const Program kQvUma{profiles::LirenaQVUMAcata, profiles::LirenaQVUMAcataVariant, "LRQVu09"};
const Program kQvDovi{profiles::LirenaQVDOVIcata, profiles::LirenaQVDOVIcataVariant, "LRQVd13"};
const Program kWtUma{profiles::LirenaWTUMAcata, profiles::LirenaWTUMAcataVariant, "LRWTu12"};

// A configuration of one program priced on its data set, as the
// configuration window's model would hold it.
class ZhLirenaPages : public ::testing::Test {
protected:
    explicit ZhLirenaPages(const Program& p = kOrvexZH)
        : program(p), tree(p.profile(), true), v(p.variant())
    {
        form.SetRecordingChannel();
    }

    void Configure(const Choices& c, const QString& model = {})
    {
        TDM1& dm = *tree.dm;
        const QString m = model.isEmpty() ? QString(program.model) : model;
        const QVector<offer::PriceRow> rows = offer::LoadPriceRows(dm.SeriesDb(), m);
        config.modele = m;
        config.choices = c;
        config.choices.coilBox = c.externalCoil > 0;
        config.supplyFlow = config.extractFlow = 900;
        config.unitGrid = zhlirena::Prix(v, rows, m, c, UserPrices::Of(dm));
        config.coilBoxGrid = zhlirena::PrixBA(v, rows, m, c, UserPrices::Of(dm));
        plate::BarCodeInput in;
        in.firstArticle = config.unitGrid.FirstCode();
        in.documentationLanguage = 1;
        config.codeQC = zhlirena::GetBarCode(v, m, c, in);
    }

    const RecordingCanvas& Print(int nochoix, bool PEB = false)
    {
        const ZhLirenaOffer offer(*tree.dm, v, config);
        PrintOffreOVZHPDF(form, offer, "Offer", nochoix, PEB);
        return *form.Recording();
    }

    static Choices Base()
    {
        Choices c;
        c.antifreeze = 0;
        return c;
    }

    Program program;
    ProgramTree tree;
    const zhlirena::Variant& v;
    TFrm_Impressions form{*tree.dm};
    Configuration config;
};

int NoteCount(const RecordingCanvas& r, TDM1& dm)
{
    return static_cast<int>(r.Texts().count(dm.Txt("txt0437") + dm.Txt("txt0438")) +
                            r.Texts().count(dm.Txt("txt0437") + " " + dm.Txt("txt0438")));
}

}  // namespace

// ---- Option picker ------------------------------------------------------------------------

// The picker's first opening for LRQVd13: the series' rows of size 13 or
// of every size, labelled with their code, priced list × rate × coefficient
// × mark-up (net rows also × the net coefficient) with the user's decimals,
// a price of nine figures kept whole; the room control unit and the
// commissioning proposed with quantity 1, only the first in the base unit;
// under DUSANO.ICO the labels lose their code.
TEST(ZhLirenaOptionPicker, FirstOpeningPricesAndProposals)
{
    ProgramTree tree(profiles::LirenaQVDOVIcata(), true);
    TDM1& dm = *tree.dm;
    QSqlQuery q(dm.SharedDb());
    const struct {
        int num;
        const char* id;
        const char* prix;
        int net;
        const char* taille;
    } rows[] = {{9001, "990001", "100", 1, "13"},
                {9002, "990002", "100", 0, "13"},
                {9003, "990003", "123456,78", 0, ""},
                {9004, "990004", "100", 0, "5"}};
    for (const auto& r : rows) {
        q.prepare("INSERT INTO listeoptions00 (NUM, ID, CODE, PRIX, NET, TAILLE, MONTE, LirenaQVDOVI) "
                  "VALUES (?, ?, ?, ?, ?, ?, 0, '1')");
        for (const QVariant& value : {QVariant(r.num), QVariant(r.id), QVariant(QString("ZZ-%1").arg(r.num)),
                                      QVariant(r.prix), QVariant(r.net), QVariant(r.taille)})
            q.addBindValue(value);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    dm.TauxDevise = 1;
    dm.CoeffPrix = 0.9;
    dm.CoeffNetPrix = 0.8;
    dm.MarkupFacteur = 1.25;
    dm.NbDecimales = 2;
    for (const QString icon : {"velmora.ico", "Dusano.ICO"}) {
        SCOPED_TRACE(icon.toStdString());
        dm.OptionsChosen = false;
        const OptionPickerSetup setup = zhlirena::OptionPicker("LRQVd13", icon);
        EXPECT_EQ(setup.sizeCode, "13");
        QVector<OptionRow> listed;
        controls::ScopedModalHandler handler([&](controls::Form& f) {
            if (auto* picker = qobject_cast<TFrm_Options*>(&f)) {
                listed = picker->Rows();
                picker->close();
            }
            return static_cast<int>(controls::mrOk);
        });
        TFrm_Options picker(dm, setup);
        picker.ShowModal();
        ASSERT_EQ(listed.size(), OptionCatalogue(dm, "13").size());
        QHash<QString, OptionRow> byId;
        for (const OptionRow& r : listed)
            byId.insert(r.id, r);
        EXPECT_FALSE(byId.contains("990004"));
        EXPECT_EQ(byId["990001"].prixdev, "90,00");
        EXPECT_EQ(byId["990001"].net, dm.Txt("txt0108"));
        EXPECT_EQ(byId["990002"].prixdev, "112,50");
        EXPECT_EQ(byId["990003"].prixdev, "138888,88");
        for (const OptionRow& r : listed) {
            SCOPED_TRACE(r.id.toStdString());
            const bool proposed = r.id == catalogue::kRoomControlOption || r.id == catalogue::kCommissioningOption;
            EXPECT_EQ(r.qty, proposed ? "1" : "");
            EXPECT_EQ(r.base, r.id == catalogue::kRoomControlOption && r.net.isEmpty());
            EXPECT_EQ(r.langue.startsWith(r.code + " "), icon == "velmora.ico");
        }
        EXPECT_TRUE(byId.contains(catalogue::kRoomControlOption));
        // One commissioning, the catalogue's.
        EXPECT_EQ(std::ranges::count_if(listed, [](const OptionRow& r) { return r.id == catalogue::kCommissioningOption; }),
                  1);
        EXPECT_EQ(byId[catalogue::kCommissioningOption].prixdev, "540,00");
    }
}

// ---- Pages ------------------------------------------------------------------------------------

// The parts of each document kind: the technical part for the offer and the
// data sheet, the commercial part always (the order form's on page 1), the
// coil box page when a box is chosen and the energy-performance page (no
// header) when asked; every header counts the pages printed. The notes end
// the technical part of the data sheet and the commercial part of every
// kind.
TEST_F(ZhLirenaPages, PagesAndPageTotalPerDocumentKind)
{
    const struct {
        const char* what;
        int nochoix;
        int externalCoil;
        bool peb;
        int pages;
        int notes;
    } cases[] = {
        {"offer", Offer, 0, false, 3, 1},
        {"offer with box and sheet", Offer, 2, true, 5, 1},
        {"technical sheet with box", TechnicalSheet, 3, false, 4, 2},
        {"order form", OrderForm, 0, false, 1, 1},
        {"order form with box and sheet", OrderForm, 1, true, 3, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Choices c = Base();
        c.externalCoil = k.externalCoil;
        Configure(c);
        const RecordingCanvas& r = Print(k.nochoix, k.peb);
        ASSERT_EQ(r.PageCount(), k.pages);
        // The drawing page after the commercial part (page 3 of the offer
        // and the data sheet) is counted but has no header, nor has the
        // energy-performance page.
        QStringList expected;
        for (int p = 1; p <= k.pages - (k.peb ? 1 : 0); ++p) {
            if (k.nochoix == OrderForm || p != 3)
                expected << QString("%1 / %2").arg(p).arg(k.pages);
        }
        EXPECT_EQ(HeaderPageNumbers(r), expected);
        EXPECT_EQ(NoteCount(r, *tree.dm), k.notes);
        // Every header names the unit with its weight.
        const QString weight = zhlirena::WeightText(
            zhlirena::UnitWeight(tree.dm->SeriesDb(), v, config.modele, config.choices));
        ASSERT_NE(weight, "0,0");
        EXPECT_TRUE(r.Texts(1).contains(config.unitGrid.Row(0).value(1) + " (" + tree.dm->Txt("txt0023") + ": " +
                                        weight + " kg)"));
        // The order form's first page is the commercial part.
        const bool technical = r.Texts(1).contains(tree.dm->Txt("txt0484"));
        EXPECT_EQ(technical, k.nochoix != OrderForm);
        // The coil box price block is left out of the technical data sheet.
        if (k.externalCoil > 0) {
            EXPECT_EQ(r.Texts(k.pages - (k.peb ? 1 : 0)).contains(tree.dm->Txt("txt0124") + " :"),
                      k.nochoix != TechnicalSheet);
        }
    }
}

// With long descriptions every block that would reach line 640 starts a new
// page: no frame runs past it, and a block at the head of a page would not
// have fitted below the last block of the page before (its description's
// lines × 8 + 24, by-pass antifreeze + 16 more).
TEST_F(ZhLirenaPages, ABlockThatWouldReachLine640StartsANewPage)
{
    for (const int lines : {9, 13, 30}) {
        SCOPED_TRACE(lines);
        Choices c = Base();
        c.antifreeze = 3;
        c.postHeating = 1;
        c.climate = 1;
        c.pump = true;
        Configure(c);
        const QString text = QStringList(lines, "a line of the description").join('\n');
        form.SetDescriptionSource([&text](const QString&) { return text; });
        const RecordingCanvas& r = Print(TechnicalSheet);
        ASSERT_GT(r.PageCount(), 2);
        const auto& grid = r.Grid();
        // The framed blocks of the technical part, page by page (below the
        // page header, which ends at line 100).
        std::map<int, std::vector<std::pair<int, int>>> blocks;
        for (const CanvasCall* frame : r.Calls(CanvasCall::Kind::Rectangle)) {
            const int y1 = static_cast<int>(std::lround(frame->rect.y1 / grid.EchelleY));
            const int y2 = static_cast<int>(std::lround(frame->rect.y2 / grid.EchelleY));
            if (frame->page >= 2 && y1 >= 100 && r.FindText(tree.dm->Txt("txt0354"), frame->page) == nullptr)
                blocks[frame->page].push_back({y1, y2});
            EXPECT_LT(frame->rect.y2, grid.Y(640)) << "page " << frame->page;
        }
        for (auto& [page, frames] : blocks) {
            std::ranges::sort(frames);
            // A block that stays on its page fits: its test was below 640.
            for (const auto& [top, bottom] : frames)
                EXPECT_LT(bottom + 8, 640) << "page " << page << " block at " << top;
            const auto before = blocks.find(page - 1);
            if (before == blocks.end() || before->second.empty())
                continue;
            const int next = before->second.back().second + 4;
            const int height = frames.front().second - frames.front().first;
            // A framed description of n lines is n × 8 + 16 high; its test
            // asks for n × 8 + 24 (by-pass: + 40) below the running line.
            EXPECT_GE(next + height + 8, 640) << "page " << page;
        }
    }
}

// The fixed-height places after the filters keep their page test although
// nothing is drawn there: they are the Orvex ZH's only.
TEST_F(ZhLirenaPages, TheFixedPlacesAfterTheFiltersAreOrvexZhOnly)
{
    Choices c = Base();
    Configure(c);
    TDM1& dm = *tree.dm;
    config.dampers[2].sing = "MS";
    const RecordingCanvas& withDamper = Print(TechnicalSheet);
    EXPECT_TRUE(withDamper.Texts().contains(dm.Txt("txt0650") + " - MS"));
    config.dampers[2].sing.clear();
    EXPECT_FALSE(Print(TechnicalSheet).Texts().join('|').contains(dm.Txt("txt0650")));
}

// The coil box drawing: the frame of 110 lines with the box's weight and
// length (a box without price rows still shows 0), its section beside, the
// outdoor hood, and the current line 114 below its start.
TEST_F(ZhLirenaPages, TheCoilBoxDrawingAndItsLabels)
{
    TDM1& dm = *tree.dm;
    Choices c = Base();
    c.externalCoil = 1;
    c.coilApplication = 1;
    c.coilMounting = 1;
    Configure(c);
    const ZhLirenaOffer offer(dm, v, config);
    const BoxNumbers n = CoilBoxNumbers(v, config.modele, c);
    EXPECT_EQ(n.centre, zhlirena::SizeBase(v, config.modele) + 202);
    EXPECT_EQ(n.left, zhlirena::SizeBase(v, config.modele) + 220);
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        PrintOVZHBASchemaPDF(form, offer, 100);
    });
    EXPECT_EQ(form.LigneSuivante, 214);
    const BoxValues values = BoxValuesOf(dm, config.modele, n);
    const QStringList texts = form.Recording()->Texts();
    EXPECT_TRUE(texts.contains(printing::Kilograms(values.centreWeight))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(printing::Millimetres(values.centreLength)));
    EXPECT_TRUE(texts.contains(values.height + " mm (H)"));
    EXPECT_TRUE(texts.contains(values.width + " mm (B)"));
    EXPECT_GT(values.centreWeight, 0);
    // The frame and the outdoor hood.
    EXPECT_EQ(form.Recording()->Calls(CanvasCall::Kind::Rectangle).size(), 2u);
}

// Every model's coil box with both sides: the pictures stay inside the
// frame, below the weights and above the lengths, and clear of the section
// beside them.
TEST_F(ZhLirenaPages, EveryCoilBoxDrawingStaysInItsFrame)
{
    TDM1& dm = *tree.dm;
    Choices c = Base();
    c.externalCoil = 1;
    c.coilApplication = 2;
    c.coilLeft = c.coilRight = 1;
    for (const zhlirena::Model& m : v.models) {
        SCOPED_TRACE(m.code.toStdString());
        Configure(c, m.code);
        const ZhLirenaOffer offer(dm, v, config);
        TFrm_Impressions page(dm);
        page.SetRecordingChannel();
        page.PrintDocument([&] {
            page.Canvas().BeginDoc();
            PrintOVZHBASchemaPDF(page, offer, 100);
        });
        const auto frames = page.Recording()->Calls(CanvasCall::Kind::Rectangle);
        const auto pictures = page.Recording()->Calls(CanvasCall::Kind::Picture);
        ASSERT_FALSE(frames.empty());
        ASSERT_EQ(pictures.size(), 3u);
        const printing::DeviceRect frame = frames.front()->rect;
        int weights = frame.y1, lengths = frame.y2, section = frame.x2;
        for (const CanvasCall* t : page.Recording()->Calls(CanvasCall::Kind::Text)) {
            if (t->text.endsWith(" kg"))
                weights = std::max(weights, t->rect.y2);
            else if (t->text.endsWith(" mm"))
                lengths = std::min(lengths, t->rect.y1);
            else if (t->text.endsWith("(H)") || t->text.endsWith("(B)"))
                section = std::min(section, t->rect.x1);
        }
        for (const CanvasCall* picture : pictures) {
            const printing::DeviceRect r = picture->rect;
            const std::string file = picture->text.toStdString();
            EXPECT_GE(r.x1, frame.x1) << file;
            EXPECT_GE(r.y1, weights) << file;
            EXPECT_LE(r.y2, lengths) << file;
            EXPECT_LE(r.x2, section) << file;
        }
    }
}

// The technical blocks by program: the rotary unit's exchanger and wheel
// antifreeze, the Lirena control box and filter records, the unit pump of
// the Orvex ZH only.
TEST(ZhLirenaOfferPrograms, EachProgramPrintsItsOwnBlocks)
{
    const struct {
        Program program;
        QString exchangerTitle, filterKey;
        bool pump;
    } cases[] = {
        {kOrvexZH, "txt0502", "OVZH_GF", true},
        {kQvUma, "txt0502", "GF_Lirena", false},
        {kQvDovi, "txt0502", "GF_Lirena", false},
        {kWtUma, "txt0698", "GF_Lirena", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.program.model);
        ProgramTree tree(k.program.profile(), true);
        TDM1& dm = *tree.dm;
        const zhlirena::Variant& v = k.program.variant();
        Choices c;
        c.antifreeze = 1;
        c.pump = true;
        Configuration config;
        config.modele = k.program.model;
        config.choices = c;
        const QVector<offer::PriceRow> rows = offer::LoadPriceRows(dm.SeriesDb(), config.modele);
        config.unitGrid = zhlirena::Prix(v, rows, config.modele, c, UserPrices::Of(dm));
        TFrm_Impressions form(dm);
        form.SetRecordingChannel();
        QStringList keys;
        form.SetDescriptionSource([&keys](const QString& key) {
            keys << key;
            return QString("line");
        });
        const ZhLirenaOffer offer(dm, v, config);
        PrintOffreOVZHPDF(form, offer, "Offer", TechnicalSheet, false);
        const QStringList texts = form.Recording()->Texts();
        EXPECT_TRUE(texts.join('|').contains(dm.Txt(k.exchangerTitle))) << texts.join('|').toStdString();
        EXPECT_TRUE(keys.contains(k.filterKey));
        EXPECT_TRUE(keys.contains(v.offer.controlBoxKey));
        EXPECT_EQ(keys.contains("PompeCondensat"), k.pump);
        EXPECT_EQ(keys.contains("ANTIFREEZEWTStandard"), v.offer.rotaryExchanger);
        // Every record the blocks print has a text in the data set.
        const TFrm_Impressions plain(dm);
        for (const QString& key : keys)
            EXPECT_TRUE(plain.HasDescription(key)) << key.toStdString();
    }
}

// ---- The offer road -----------------------------------------------------------------------------

namespace {

// The program's offer road on a configuration the test builds, with the
// road's dialogs answered by `fakes`.
class ZhLirenaRoad : public ZhLirenaPages {
protected:
    explicit ZhLirenaRoad(const Program& p = kOrvexZH) : ZhLirenaPages(p), state(*tree.dm)
    {
        zhlirena::print::SetOfferRoad(road, v);
        InstallImpressionsOutput(road.driver, road.csv);
        state.modelCode = program.model;
        previous = SetConfigurationSource([this] { return &config; });
        Choices c = Base();
        c.externalCoil = 1;
        Configure(c);
    }
    ~ZhLirenaRoad() override { SetConfigurationSource(previous); }

    // The dialog's answer: its PDF button.
    template <class Dialog>
    static controls::ScopedModalHandler PressPdf()
    {
        return controls::ScopedModalHandler([](controls::Form& f) {
            if (auto* dlg = qobject_cast<Dialog*>(&f))
                dlg->BitBtn2Click();
            return f.ModalResult();
        });
    }

    void Open() { catalogue::OpenOfferDialog({nullptr, &config.unitGrid, road.offerDialog}, state, "OrvexZH"); }
    QString File(const QString& name) const { return tree.root.file(name); }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString CrmMode(const QString& archive)
    {
        UseTestCrm(tree.root.path(), archive);
        return archive;
    }

    catalogue::CatalogueProgram road;
    OfferFakes fakes;
    controls::MessageRecorder messages;
    catalogue::CatalogueState state;
    ConfigurationSource previous;
};

class LirenaRoad : public ZhLirenaRoad {
protected:
    LirenaRoad() : ZhLirenaRoad(kQvUma) {}
};

}  // namespace

// The PDF button: the offer with its quality-control code read back from
// the bar code, the CSV pair with the unit and the coil box, and the
// model's data sheet beside it.
TEST_F(ZhLirenaRoad, ThePdfButtonWritesTheOfferItsBarCodeCsvPairAndDataSheet)
{
    ProgramTree::User().WriteBool(settingkeys::kUser, settingkeys::kAddCsvFile, true);
    const QString sheet = catalogue::DocumentationFolder(*tree.dm) + "OrvexZH08_Datasheet_EN.pdf";
    QDir().mkpath(catalogue::DocumentationFolder(*tree.dm));
    {
        QFile f(sheet);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF data sheet");
    }
    // One option picked beside the unit.
    MyAccessories option;
    option.id = "372195";
    option.quantite = "1";
    option.libelle = "372195 option";
    option.prix = option.total = "265,00";
    option.monte = "0";
    tree.dm->Accessoires1 = {option};
    tree.dm->Accessoires3 = {option};
    const QString pdf = File("out/A12.pdf");
    QDir().mkpath(File("out"));
    fakes.saveAnswer = pdf;
    ASSERT_EQ(config.codeQC.size(), 23);
    const controls::ScopedModalHandler handler = PressPdf<TFrm_Offert_a>();
    Open();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    ASSERT_TRUE(Read(pdf).startsWith("%PDF"));
    EXPECT_TRUE(Read(File("out/A12_IdBase.csv")).contains(config.unitGrid.FirstCode().toLatin1()));
    EXPECT_TRUE(Read(File("out/A12_IdBase.csv")).contains(config.coilBoxGrid.FirstCode().toLatin1()));
    EXPECT_TRUE(Read(File("out/A12_IdOption.csv")).contains("372195"));
    EXPECT_EQ(Read(File("out/A12_Datasheet.pdf")), Read(sheet));
    if (!HasTools({"pdftoppm", "zbarimg", "pdfinfo"}))
        GTEST_SKIP() << "poppler-utils and zbar-tools are not installed";
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}).value_or(""));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+4\\b"))) << info.toStdString();
    const QString prefix = tree.root.path() + "/page";
    ASSERT_TRUE(RunTool("pdftoppm", {"-r", "300", "-f", "2", "-l", "2", "-singlefile", "-png", pdf, prefix}));
    const QString read = QString::fromUtf8(RunTool("zbarimg", {"--raw", "-q", prefix + ".png"}).value_or("")).trimmed();
    EXPECT_EQ(read, config.codeQC);
}

// The energy-performance box of the Orvex ZH dialogs: shown in the
// languages of the energy sheet with its caption, ticked from the series
// switch but never under the two partner icons; hidden and unticked in a
// language without the sheet.
TEST_F(ZhLirenaRoad, TheEnergyPerformanceBoxInTheSheetLanguages)
{
    tree.Machine().WriteString("Velmora Group\\Orvex ZH Serie\\Customize", "wwCheckBoxPEB.Checked", "True");
    const struct {
        int language;
        QString icon;
        bool shown, ticked;
    } cases[] = {
        {1, "", true, true},          {2, "velmora.ico", true, true}, {4, "", true, true},
        {3, "dusano.ico", true, false}, {2, "BRANTEL.ICO", true, false}, {5, "", false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", k.language);
        tree.dm->RereadLanguage();
        tree.dm->IconName = k.icon;
        bool seen = false;
        controls::ScopedModalHandler handler([&](controls::Form& f) {
            if (auto* dlg = qobject_cast<TFrm_Offert_a*>(&f)) {
                seen = true;
                EXPECT_EQ(dlg->wwCheckBoxPEB->isVisible(), k.shown);
                EXPECT_EQ(dlg->wwCheckBoxPEB->Checked(), k.ticked);
                if (k.shown) {
                    EXPECT_EQ(dlg->wwCheckBoxPEB->text(), tree.dm->Txt("txt0688"));
                }
                return static_cast<int>(controls::mrCancel);
            }
            return f.ModalResult();
        });
        Open();
        EXPECT_TRUE(seen);
    }
}

// A Lirena program's dialogs never offer the page, whatever the switch
// says, and its driver prints none when asked.
TEST_F(LirenaRoad, ALirenaOfferHasNoEnergyPerformancePage)
{
    tree.Machine().WriteString("Velmora Group\\Lirena QV UMA Serie\\Customize", "wwCheckBoxPEB.Checked", "True");
    bool seen = false;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_Offert_a*>(&f)) {
            seen = true;
            EXPECT_FALSE(dlg->wwCheckBoxPEB->isVisible());
            EXPECT_FALSE(dlg->wwCheckBoxPEB->Checked());
            return static_cast<int>(controls::mrCancel);
        }
        return f.ModalResult();
    });
    Open();
    EXPECT_TRUE(seen);
    road.driver(form, "Offer", OrderForm, true, false, true, true);
    EXPECT_EQ(form.Recording()->PageCount(), 2);  // the commercial part and the coil box
}

// In CRM mode the offer is archived with both rows; the total net cost is
// gross × quantity × (100 − discount) %, the gross counting for the price
// offer only and an empty quantity counting 1.
TEST_F(ZhLirenaRoad, InCrmModeBothRowsCarryTheTotalNetCost)
{
    QDir().mkpath(File("archive"));
    const QString archive = CrmMode(File("archive"));
    int clock = 0;
    int kind = Offer;
    QString quantity;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_VMGsql*>(&f)) {
            dlg->Clock = [&clock] { return QDateTime(QDate(2025, 2, 3), QTime(9, 8, clock)); };
            dlg->wwRadioGroup1->SetItemIndex(kind);
            dlg->Edit5->setText("1000");
            dlg->Edit6->setText("10");
            dlg->Edit8->setText(quantity);
            dlg->BitBtn2Click();
        }
        return f.ModalResult();
    });
    const struct {
        int kind;
        const char* quantity;
        const char* document;
        double net;
    } cases[] = {{Offer, "2", "Offre de prix", 1800}, {TechnicalSheet, "2", "Fiche technique", 0},
                 {Offer, "", "Offre de prix", 900}, {OrderForm, "2", "Bon de commande", 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.document << " quantity '" << k.quantity << "'");
        kind = k.kind;
        quantity = k.quantity;
        ++clock;
        Open();
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
        const QString name = QString("2025020309080%1").arg(clock) + crm::NomUtilisateur() + ".pdf";
        EXPECT_TRUE(Read(archive + "/" + name).startsWith("%PDF"));
        crm::Connection c;
        for (const QString table : {"TeFile01", "HsVMGSoftSelection01"}) {
            SCOPED_TRACE(table.toStdString());
            QSqlQuery q(c.Crm());
            ASSERT_TRUE(q.exec("SELECT DocumentType, Modele, TotalNetCost FROM " + table + " WHERE eFileName = '" +
                               name + "'"));
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toString(), k.document);
            EXPECT_EQ(q.value(1).toString(), config.unitGrid.Row(0).value(1));
            EXPECT_DOUBLE_EQ(q.value(2).toDouble(), k.net);
        }
    }
}

// An archive folder that cannot take the PDF (a file stands in its place)
// is told to the user; no row is recorded.
TEST_F(ZhLirenaRoad, AnUnusableArchiveFolderIsReportedAndNothingRecorded)
{
    {
        QFile blocker(File("archive"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
    }
    CrmMode(File("archive"));
    const auto rows = [] {
        crm::Connection c;
        QList<int> counts;
        for (const QString table : {"TeFile01", "HsVMGSoftSelection01"}) {
            QSqlQuery q(c.Crm());
            counts << (q.exec("SELECT COUNT(*) FROM " + table) && q.next() ? q.value(0).toInt() : -1);
        }
        return counts;
    };
    const QList<int> before = rows();
    const controls::ScopedModalHandler handler = PressPdf<TFrm_VMGsql>();
    Open();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(rows(), before);
}

// A refused history row takes the document row back and is reported; the
// archived PDF stays.
TEST_F(ZhLirenaRoad, ARefusedHistoryRowIsReported)
{
    QDir().mkpath(File("archive"));
    const QString archive = CrmMode(File("archive"));
    {
        crm::Connection c;
        QSqlQuery q(c.Crm());
        ASSERT_TRUE(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON HsVMGSoftSelection01 "
                           "BEGIN SELECT RAISE(ABORT, 'history refused'); END"));
    }
    const controls::ScopedModalHandler handler = PressPdf<TFrm_VMGsql>();
    Open();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("history refused"));
    const QStringList files = QDir(archive).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    crm::Connection c;
    QSqlQuery q(c.Crm());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM TeFile01 WHERE eFileName = '" + files[0] + "'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// A document that fails on its drawing page (the unit's drawing cannot be
// read) writes no part of itself: the earlier offer of that name stays, no
// CSV pair is written and the user is told.
TEST_F(ZhLirenaRoad, ADocumentFailingHalfWayLeavesTheEarlierFile)
{
    ProgramTree::User().WriteBool(settingkeys::kUser, settingkeys::kAddCsvFile, true);
    {
        QFile broken(tree.dm->DrawingsFolder() + config.unitGrid.FirstCode() + ".svg");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("<svg broken");
    }
    const QString pdf = File("out/offer.pdf");
    QDir().mkpath(File("out"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier offer");
    }
    fakes.saveAnswer = pdf;
    const controls::ScopedModalHandler handler = PressPdf<TFrm_Offert_a>();
    Open();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(config.unitGrid.FirstCode())) << messages.Texts()[0].toStdString();
    EXPECT_EQ(Read(pdf), "earlier offer");
    EXPECT_EQ(QDir(File("out")).entryList(QDir::Files), QStringList{"offer.pdf"});
}

// A unit left without fans (no fan reaches the flows in either hand) is no
// offer: the offer button refuses it with the notice, and the driver, asked
// all the same, prints nothing of it.
TEST_F(LirenaRoad, AUnitWithoutFansIsRefusedBeforeTheDialogs)
{
    ASSERT_TRUE(road.offerDialog.refusal);
    Choices c = config.choices;
    EXPECT_TRUE(road.offerDialog.refusal(c).isEmpty());
    c.fan = -1;
    EXPECT_EQ(road.offerDialog.refusal(c), tree.dm->Txt("txt2330"));
    EXPECT_FALSE(tree.dm->Txt("txt2330").isEmpty());
    config.choices.fan = -1;
    EXPECT_THROW(road.driver(form, "Offer", OrderForm, false, false, false, false), printing::PrintError);
}

// Under the partner's icon the base file orders the partner's ZH kit after
// the unit's articles and before the coil box's; without it no such line.
TEST_F(ZhLirenaRoad, ThePartnersKitLineOfTheBaseFile)
{
    for (const auto& [icon, ordered] : {std::pair<QString, bool>{"DUSANO.ICO", true}, {"dusano.ico", true},
                                        {"VELMORA.ICO", false}, {"", false}}) {
        SCOPED_TRACE(icon.toStdString());
        tree.dm->IconName = icon;
        const QString base = File("kit");
        TFrm_Impressions csvForm(*tree.dm);
        road.csv(csvForm, base);
        ExpectPartnerKitLine(base + "_IdBase.csv", "883730;1;Kit perso DUSANO (ZH);1", ordered,
                             config.unitGrid.FirstCode(), config.coilBoxGrid.FirstCode());
    }
}

// The electric heater titles by the one rule of the catalogue programs:
// " - KWin" / " - KWout", " - EV" / " - EN" under the partner's icon.
TEST_F(ZhLirenaPages, TheElectricHeaterTitles)
{
    TDM1& dm = *tree.dm;
    Choices c = Base();
    c.antifreeze = 1;
    c.postHeating = 3;
    Configure(c);
    for (const auto& [icon, pre, post] :
         {std::tuple<QString, QString, QString>{"", "KWin", "KWout"}, {"DUSANO.ICO", "EV", "EN"}}) {
        SCOPED_TRACE(icon.toStdString());
        dm.IconName = icon;
        form.SetRecordingChannel();
        const QStringList texts = Print(Offer).Texts();
        ExpectHeaterTitles(dm, texts, pre, post);
    }
}

// The drawing page's line names the program as its series: "<name> Serie".
TEST_F(ZhLirenaPages, TheDrawingPageNamesTheSeries)
{
    TDM1& dm = *tree.dm;
    Configure(Base());
    const QStringList texts = Print(Offer).Texts();
    const QString series = dm.Txt(dm.Profile().captionKey) + " Serie";
    const QString line = dm.Txt("txt1455").section("%1", 0, 0) + series;
    EXPECT_FALSE(texts.filter(line).isEmpty()) << texts.join('|').toStdString();
}

// The supply block's headlines stay inside their columns: the French
// heater headline with both marks is wider than the second column, so it is
// set to fit before the frame instead of crossing it.
TEST_F(ZhLirenaPages, TheSupplyHeadlinesFitTheirColumns)
{
    TDM1& dm = *tree.dm;
    ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", 2);
    dm.RereadLanguage();
    dm.IconName = "DUSANO.ICO";
    Choices c = Base();
    c.antifreeze = 1;
    c.postHeating = 3;
    Configure(c, "OVZH10");
    const RecordingCanvas& r = Print(Offer);
    const QString head = dm.Txt("txt0331") + " : ";
    const std::vector<const CanvasCall*> frames = r.Calls(CanvasCall::Kind::Rectangle, 1);
    int headlines = 0;
    for (const CanvasCall* call : r.Calls(CanvasCall::Kind::Text, 1)) {
        if (!call->text.startsWith(head))
            continue;
        ++headlines;
        SCOPED_TRACE(call->text.toStdString());
        EXPECT_TRUE(call->font.fitWidth);
        const auto frame = std::ranges::find_if(frames, [&](const CanvasCall* f) {
            return f->rect.x1 <= call->rect.x1 && f->rect.x2 > call->rect.x1 && f->rect.y1 <= call->rect.y1 &&
                   f->rect.y2 > call->rect.y1;
        });
        ASSERT_NE(frame, frames.end());
        EXPECT_GT(call->rect.x2, call->rect.x1);
        EXPECT_LT(call->rect.x2, (*frame)->rect.x2);
    }
    EXPECT_EQ(headlines, 2);
}

// The Lirena WT UMA offer tells its frost protection in the block of the
// chosen one only: without one, no line of the offer speaks of the wheel
// speed modulation (the series description used to).
TEST(ZhLirenaOfferPrograms, TheWtUmaOfferWithoutFrostProtectionNamesNoWheelModulation)
{
    ProgramTree tree(kWtUma.profile(), true);
    TDM1& dm = *tree.dm;
    const zhlirena::Variant& v = kWtUma.variant();
    Choices c;
    c.antifreeze = 0;
    Configuration config;
    config.modele = kWtUma.model;
    config.choices = c;
    const QVector<offer::PriceRow> rows = offer::LoadPriceRows(dm.SeriesDb(), config.modele);
    config.unitGrid = zhlirena::Prix(v, rows, config.modele, c, UserPrices::Of(dm));
    TFrm_Impressions form(dm);
    form.SetRecordingChannel();
    PrintOffreOVZHPDF(form, ZhLirenaOffer(dm, v, config), "Offer", Offer, false);
    const QStringList texts = form.Recording()->Texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.filter(dm.Txt("txt0793"), Qt::CaseInsensitive).isEmpty()) << texts.join('|').toStdString();
}

// The documentation-language list of the offer dialog stands beside its
// label, which reads its text in each of the four programs.
TEST(ZhLirenaOfferPrograms, TheDocumentationLanguageListHasItsLabelText)
{
    for (const Program& p : {kOrvexZH, kQvUma, kQvDovi, kWtUma}) {
        SCOPED_TRACE(p.model);
        ProgramTree tree(p.profile(), true);
        UseTestCrm(tree.root.path(), tree.root.file("archive"));
        int language = 0;
        TFrm_Offert_a dlg;
        dlg.SetDocumentationLanguage(language);
        dlg.show();
        EXPECT_TRUE(dlg.LabelLangueDoc->isVisible());
        for (int id = 1; id <= 4; ++id) {
            ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", id);
            DM1->RereadLanguage();
            dlg.UpdateLangueMI();
            const QLabel& label = *dlg.LabelLangueDoc;
            const QRect list = dlg.ComboBox1->geometry();
            SCOPED_TRACE(label.text().toStdString());
            EXPECT_EQ(label.text(), DM1->Txt("txt0915"));
            EXPECT_FALSE(label.text().isEmpty());
            // The label whole, inside the dialog, clear of the subject
            // field, and the list beside or under it, inside the dialog.
            if (label.wordWrap())
                EXPECT_LE(label.heightForWidth(label.width()), label.height());
            else
                EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
            EXPECT_GT(label.geometry().left(), dlg.Edit3->geometry().right());
            EXPECT_LE(label.geometry().right(), dlg.width());
            EXPECT_TRUE(label.geometry().right() < list.left() || label.geometry().bottom() < list.top());
            EXPECT_GT(list.left(), dlg.Edit4->geometry().right());
            EXPECT_LE(list.right(), dlg.width());
            EXPECT_GE(list.width(), 90);
        }
    }
}

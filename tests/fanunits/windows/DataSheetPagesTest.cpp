// The pages of a fan unit's data sheet after page 1 and its CSV pair: the
// drawing pages of Kvadra and Femo (and a drawing page that fails), the
// ecodesign sheet chosen by the unit's size, the CSV pair with one line a
// piece, and the CRM offer dialog archiving a unit's document.
#include "fanunits/windows/DataSheetPages.h"
#include "fanunits/windows/DimensionDrawing.h"
#include "fanunits/windows/FanOffer.h"
#include "framework/crm/CrmArchive.h"
#include "framework/crm/CrmConnection.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "printing/AnsiText.h"
#include "printing/blocks/OfferContext.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/Femo/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "tests/fanunits/windows/SheetFixture.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"

#include "framework/controls/CheckBox.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace fanunits;
using printing::CanvasCall;
using printing::Orientation;
using printing::RecordingCanvas;

namespace {

int Pages(const RecordingCanvas& c) { return static_cast<int>(c.Calls(CanvasCall::Kind::Page).size()); }

std::vector<Orientation> Orientations(const RecordingCanvas& c)
{
    std::vector<Orientation> o;
    for (int p = 1; p <= Pages(c); ++p)
        o.push_back(c.OrientationOf(p));
    return o;
}

// The pictures drawn on a page, by file name.
QStringList Pictures(const RecordingCanvas& c, int page)
{
    QStringList files;
    for (const CanvasCall* p : c.Calls(CanvasCall::Kind::Picture, page))
        files << QFileInfo(p->text).fileName();
    return files;
}

// A point of the landscape drawing page's reference frame.
QPoint Ref(double x, double y)
{
    return ReferenceFrame(printing::A4Height, printing::A4Width).At(x, y);
}

// A point of the ecodesign page's grid.
QPoint Lot6(double x, double y)
{
    return printing::PageGrid::ForPage(printing::A4Width, printing::A4Height).Pt(x, y);
}

constexpr auto P = Orientation::Portrait;
constexpr auto L = Orientation::Landscape;

struct KvadraPages : SheetFixture {
    KvadraPages() : SheetFixture(profiles::Kvadra(), FanProgram::Kvadra()) {}
};

struct FemoPages : SheetFixture {
    FemoPages() : SheetFixture(profiles::Femo(), FanProgram::Femo()) {}
};

}  // namespace

// ---- Ecodesign sheet ---------------------------------------------------------------------

TEST(EcodesignKeys, TheSizeKeyOfEachProgram)
{
    const struct {
        const FanProgram& program;
        const char *taille, *key;
    } cases[] = {
        {FanProgram::Kvadra(), "4", "Kvadra 4"},   {FanProgram::Kvadra(), "6", "Kvadra 6"},
        {FanProgram::Kvadra(), "7", "Kvadra 7"},   {FanProgram::Kvadra(), "9", "Kvadra 9"},
        {FanProgram::Kvadra(), "10", "Kvadra 10"}, {FanProgram::Kvadra(), "11", "Kvadra 11"},
        {FanProgram::Kvadra(), "5", ""},           {FanProgram::Kvadra(), "", ""},
        {FanProgram::Femo(), "7", "Femo 400"},     {FanProgram::Femo(), "9", "Femo 500"},
        {FanProgram::Femo(), "10", "Femo 600"},    {FanProgram::Femo(), "11", "Femo 710"},
        {FanProgram::Femo(), "4", ""},             {FanProgram::Femo(), "6", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.program.EcodesignKey(c.taille), c.key) << c.program.name.toStdString() << " " << c.taille;
}

TEST_F(KvadraPages, TheSizeChoosesTheRowAndItsTypologyTheLayout)
{
    DataSheetSnapshot sheet = Snapshot("ZOV3");
    sheet.codeid = "840401";
    const QString footer = DM1->Txt("txt0753");
    const struct {
        const char* taille;
        const char* label;  // the first row's label key, none without a table
        const char* value;  // a value of the size's row
    } cases[] = {
        {"4", "txt0754", "F"},      // residential: supplier ... energy class
        {"7", "txt0726", "452"},    // non-residential: manufacturer ... power input
        {"11", "txt0726", "1024"},
        {"5", nullptr, nullptr},    // no size key: header and footer only
    };
    for (const auto& c : cases) {
        sheet.taille = c.taille;
        const RecordingCanvas& rec = Print(sheet, 0, true);
        ASSERT_EQ(Orientations(rec), (std::vector<Orientation>{P, L, P})) << c.taille;
        EXPECT_TRUE(rec.FindText(DM1->Txt("txt0724"), 3));
        EXPECT_EQ(rec.PositionOf(sheet.name + " " + DM1->Txt("txt0857"), 3), Lot6(50, 103));
        // The footer stands 446 below the table's top, or below the subtitle
        // when there is no table; Arial 9 from x 55.
        const CanvasCall* f = rec.FindText(footer, 3);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->font.size, 9);
        if (!c.label) {
            EXPECT_EQ(f->Pos(), Lot6(55, 100 + 446)) << c.taille;
            EXPECT_FALSE(rec.FindText(DM1->Txt("txt0727"), 3));
            EXPECT_FALSE(rec.FindText(sheet.codeid, 3));
            continue;
        }
        EXPECT_EQ(f->Pos(), Lot6(55, 130 + 446)) << c.taille;
        EXPECT_TRUE(rec.FindText(DM1->Txt(c.label), 3)) << c.taille;
        EXPECT_TRUE(rec.FindText(c.value, 3)) << c.taille;
        // The article-code row names the chosen unit (the table has no code).
        const CanvasCall* code = rec.FindText(sheet.codeid, 3);
        ASSERT_TRUE(code);
        EXPECT_EQ(code->rect.y1, Lot6(0, 150).y());
        // Translation keys of the row print translated: the typology and the
        // heat-recovery type ("none").
        EXPECT_TRUE(rec.FindText(DM1->Txt(QString(c.taille) == "4" ? "txt0748" : "txt0746"), 3));
        EXPECT_TRUE(rec.FindText(DM1->Txt("txt1700"), 3));
    }
}

TEST_F(KvadraPages, OfTwoRowsOfOneSizeTheFirstIsPrinted)
{
    QSqlQuery q(DM1->SeriesDb());
    ASSERT_TRUE(q.exec("INSERT INTO CertifLOT6 (TYPEHR, FABRICANT, TYPOLOGIE) VALUES ('Kvadra 9', 'Second maker', "
                       "'txt0746')"));
    DataSheetSnapshot sheet = Snapshot("ZOV3");
    sheet.taille = "9";
    const RecordingCanvas& rec = Print(sheet, 0, true);
    EXPECT_TRUE(rec.FindText("Velmora Group", 3));
    EXPECT_FALSE(rec.FindText("Second maker", 3));
}

TEST_F(KvadraPages, TheSheetsCellsAndTitleAreInsetByThreeGridUnits)
{
    DataSheetSnapshot sheet = Snapshot("ZOV3");
    sheet.taille = "9";
    const RecordingCanvas& rec = Print(sheet, 0, true);
    std::vector<printing::DeviceRect> white, banded;
    for (const CanvasCall* r : rec.Calls(CanvasCall::Kind::Rectangle, 3))
        (r->brush.color == Qt::white ? white : banded).push_back(r->rect);
    const printing::PageGrid g = printing::PageGrid::ForPage(printing::A4Width, printing::A4Height);
    ASSERT_EQ(white.size(), 1u);
    EXPECT_EQ(white[0], g.Rect(53, 73, 427, 87));
    ASSERT_FALSE(banded.empty());
    EXPECT_EQ(banded[0], g.Rect(53, 133, 317, 147));  // entry 0: label cell 50..320 of row 0
}

// ---- Drawing pages ---------------------------------------------------------------------------

TEST_F(KvadraPages, TheDrawingPageOfAMonoAndADuoCasing)
{
    DataSheetSnapshot sheet = Snapshot("ZOV3");
    const Dimensions dims = LoadDimensions(DM1->SeriesDb(), sheet.codeid);
    ASSERT_FALSE(dims.empty());
    const QString weight = DM1->Txt("txt0023") + " : " + dims.at("POIDS") + " kg";
    for (const QString config : {"MONO", "DUO"}) {
        sheet.config = config;
        const RecordingCanvas& rec = Print(sheet, 0);
        ASSERT_EQ(Orientations(rec), (std::vector<Orientation>{P, L})) << config.toStdString();
        EXPECT_EQ(Pictures(rec, 2).value(0), "Kvadra" + QString(config == "MONO" ? "Mono" : "Duo") + ".svg");
        EXPECT_EQ(rec.PositionOf(sheet.name, 2), Ref(970, 745));
        EXPECT_EQ(rec.PositionOf(config, 2), Ref(970, 780));
        // The article code ends inside the drawing's title block (its bottom
        // right corner at 1310, 877 of the drawing's 1348.8 × 935.2).
        const CanvasCall* code = rec.FindText(sheet.codeid, 2);
        ASSERT_TRUE(code);
        EXPECT_EQ(code->h, printing::HAlign::Right);
        EXPECT_TRUE(code->font.fitWidth);
        EXPECT_LE(code->rect.x2, 70 + (printing::A4Height - 140) * 1310 / 1348.8);
        EXPECT_LE(code->rect.y2, 70 + (printing::A4Width - 140) * 877 / 935.2);
        EXPECT_EQ(rec.PositionOf(weight, 2), QPoint(80, Ref(0, 875).y()));
        const CanvasCall* footer = nullptr;
        for (const CanvasCall* t : rec.Calls(CanvasCall::Kind::Text, 2))
            if (t->Pos() == QPoint(80, 80))
                footer = t;
        ASSERT_TRUE(footer);
        EXPECT_TRUE(footer->text.contains(DM1->Txt("txt0656")));
        // The dimensions are written, in red over white covers, for a MONO
        // casing only.
        const CanvasCall* fixed = rec.FindText("35", 2);
        const CanvasCall* a = rec.FindText(dims.at("D1"), 2);
        if (config == "MONO") {
            ASSERT_TRUE(fixed && a);
            EXPECT_EQ(fixed->font.color, QColor(Qt::red));
            EXPECT_TRUE(rec.FindText("18", 2));
            EXPECT_TRUE(Pictures(rec, 2).contains("Blank.svg"));
        } else {
            EXPECT_FALSE(fixed);
            EXPECT_FALSE(a);
            EXPECT_EQ(Pictures(rec, 2).size(), 1);
        }
    }
}

// Every dimension of the MONO page stands on a dimension line of the
// drawing (a boxed value over its line, a loose one beside its line's end),
// and every dimension line of the drawing carries one: no value floats
// beside a box it does not measure, no drawn box has a line without value.
TEST(KvadraDrawing, EveryDimensionStandsOnALineOfTheDrawingAndEveryLineHasOne)
{
    QFile file(testenv::SourceDir() + "/data/Drawings/Kvadra/KvadraMono.svg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    const QRegularExpression dimension(
        "<line x1=\"([\\d.]+)\" y1=\"([\\d.]+)\" x2=\"([\\d.]+)\" y2=\"([\\d.]+)\"[^>]*marker-start");
    std::vector<QLineF> lines;
    for (auto it = dimension.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        lines.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble());
    }
    ASSERT_GE(lines.size(), 15u);
    const auto crosses = [](const QLineF& l, const QRectF& r) {
        const QRectF span = QRectF(l.p1(), l.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
        return span.intersects(r);
    };
    std::vector<bool> carried(lines.size(), false);
    for (const DimensionItem& item : MonoDimensionItems()) {
        const QString name = item.column.isEmpty() ? item.text : item.column;
        // A loose value is written at its point, its line's end within a line's height.
        const QRectF at = item.boxed ? QRectF(item.box) : QRectF(item.box.topLeft(), QSizeF(1, 1)).adjusted(-25, -25, 25, 25);
        bool onALine = false;
        for (size_t i = 0; i < lines.size(); ++i)
            if (crosses(lines[i], at)) {
                onALine = true;
                carried[i] = true;
            }
        EXPECT_TRUE(onALine) << name.toStdString() << " at " << item.box.left() << ", " << item.box.top();
    }
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(carried[i]) << "line " << lines[i].x1() << ", " << lines[i].y1() << " to " << lines[i].x2() << ", "
                                << lines[i].y2();
}

TEST_F(KvadraPages, AFailedDrawingPageLeavesTheRestOfTheDocument)
{
    const DataSheetSnapshot sheet = Snapshot("ZOV3");
    // Without the white cover the dimensions cannot be written: the page
    // stops there and the document goes on with its ecodesign sheet.
    ASSERT_TRUE(QFile::remove(DM1->DrawingsFolder() + "Blank.svg"));
    const RecordingCanvas& rec = Print(sheet, 0, true);
    EXPECT_TRUE(rec.Ended());
    ASSERT_EQ(Orientations(rec), (std::vector<Orientation>{P, L, P}));
    EXPECT_EQ(Pictures(rec, 2), QStringList{"KvadraMono.svg"});
    EXPECT_FALSE(rec.FindText(sheet.codeid, 2));
    EXPECT_TRUE(rec.FindText(DM1->Txt("txt0083"), 1));
    EXPECT_TRUE(rec.FindText(DM1->Txt("txt0753"), 3));

    // Without the casing's drawing there is no drawing page at all.
    ASSERT_TRUE(QFile::remove(DM1->DrawingsFolder() + "KvadraMono.svg"));
    EXPECT_EQ(Orientations(Print(sheet, 0, true)), (std::vector<Orientation>{P, P}));
}

TEST_F(KvadraPages, AnAcUnitHasADrawingPageButNeverTheEcodesignSheet)
{
    const DataSheetSnapshot sheet = Snapshot("AC");
    ASSERT_FALSE(sheet.ec);
    const RecordingCanvas& rec = Print(sheet, 0, true);
    EXPECT_EQ(Orientations(rec), (std::vector<Orientation>{P, L}));
    EXPECT_FALSE(rec.FindText(DM1->Txt("txt0724")));
}

TEST_F(FemoPages, AnEcUnitHasItsOwnDrawingAndItsFansTheSecondWithoutWeight)
{
    const DataSheetSnapshot sheet = Snapshot("ZOV");
    ASSERT_FALSE(sheet.JXFid.isEmpty());
    const RecordingCanvas& rec = Print(sheet, 1, true);
    ASSERT_EQ(Orientations(rec), (std::vector<Orientation>{P, L, L, P}));
    // Each drawing, then the white covers of its dimensions.
    EXPECT_EQ(Pictures(rec, 2).value(0), sheet.codeid + ".svg");
    EXPECT_EQ(Pictures(rec, 3).value(0), sheet.JXFid + ".svg");
    const Dimensions dims = LoadDimensions(DM1->SeriesDb(), sheet.codeid, "femo", {"A", "B", "D1"});
    ASSERT_EQ(dims.size(), 3u);
    const QString weight = DM1->Txt("txt0023") + " : " + sheet.poids + " kg";
    const int weightY = ReferenceFrame(printing::A4Height, printing::A4Width).At(0, 889).y();
    EXPECT_EQ(rec.PositionOf(weight, 2), QPoint(95, weightY));
    EXPECT_FALSE(rec.FindText(weight, 3));
    for (int page : {2, 3}) {
        // Above the drawing's frame (at 20 of its 840 from the picture's top
        // at 70), clear of it.
        const CanvasCall* footer = nullptr;
        for (const CanvasCall* t : rec.Calls(CanvasCall::Kind::Text, page))
            if (t->Pos() == QPoint(95, 60))
                footer = t;
        ASSERT_TRUE(footer);
        EXPECT_TRUE(footer->text.contains(DM1->Txt("txt0671")));
        EXPECT_FALSE(rec.FindText(sheet.name, page));  // no unit texts
        // The unit's dimensions, in red over their covers.
        for (const char* column : {"A", "B", "D1"}) {
            const CanvasCall* d = rec.FindText(dims.at(column), page);
            ASSERT_TRUE(d) << column;
            EXPECT_EQ(d->font.color, QColor(Qt::red));
        }
        EXPECT_EQ(Pictures(rec, page).count("Blank.svg"), 4);
    }
    EXPECT_TRUE(rec.FindText(DM1->Txt("txt0724"), 4));
    EXPECT_TRUE(rec.FindText(FanProgram::Femo().EcodesignKey(sheet.taille).isEmpty() ? DM1->Txt("txt0753")
                                                                                       : DM1->Txt("txt0726"),
                             4));
}

// An AC unit's page is its own drawing with its dimensions and weight, as
// an EC unit's first page; without that drawing, the series' sketch with
// the weight alone.
TEST_F(FemoPages, AnAcUnitHasItsOwnDrawingWithItsDimensionsElseTheSeriesSketch)
{
    const DataSheetSnapshot sheet = Snapshot("AC");
    ASSERT_FALSE(sheet.ec);
    const QString weight = DM1->Txt("txt0023") + " : " + sheet.poids + " kg";
    const int weightY = ReferenceFrame(printing::A4Height, printing::A4Width).At(0, 889).y();
    {
        const RecordingCanvas& rec = Print(sheet, 0, true);
        ASSERT_EQ(Orientations(rec), (std::vector<Orientation>{P, L}));
        EXPECT_EQ(Pictures(rec, 2).value(0), sheet.codeid + ".svg");
        EXPECT_EQ(Pictures(rec, 2).count("Blank.svg"), 4);
        const Dimensions dims = LoadDimensions(DM1->SeriesDb(), sheet.codeid, "femo", {"A", "B", "D1"});
        ASSERT_EQ(dims.size(), 3u);
        int red = 0;
        for (const CanvasCall* t : rec.Calls(CanvasCall::Kind::Text, 2))
            if (t->font.color == QColor(Qt::red)) {
                ++red;
                EXPECT_TRUE(t->text == dims.at("A") || t->text == dims.at("B") || t->text == dims.at("D1"))
                    << t->text.toStdString();
            }
        EXPECT_EQ(red, 4);
        EXPECT_EQ(rec.PositionOf(weight, 2), QPoint(95, weightY));
    }
    ASSERT_TRUE(QFile::remove(DM1->DrawingsFolder() + sheet.codeid + ".svg"));
    const RecordingCanvas& rec = Print(sheet, 0, true);
    ASSERT_EQ(Orientations(rec), (std::vector<Orientation>{P, L}));
    EXPECT_EQ(Pictures(rec, 2), QStringList{"Femo.svg"});
    EXPECT_TRUE(rec.FindText(weight, 2));
    for (const CanvasCall* t : rec.Calls(CanvasCall::Kind::Text, 2))
        EXPECT_NE(t->font.color, QColor(Qt::red)) << t->text.toStdString();
}

// ---- CSV pair -----------------------------------------------------------------------------------

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

}  // namespace

TEST_F(KvadraPages, TheCsvPairHasOneLineAPieceAndNoStaleOptionFile)
{
    DataSheetSnapshot sheet;
    sheet.codeid = "840701";
    sheet.name = "Kvadra 7 ZOV3";
    const auto line = [](const QString& id, const QString& quantite, const QString& libelle, const QString& monte) {
        MyAccessories a;
        a.id = id;
        a.quantite = quantite;
        a.libelle = libelle;
        a.monte = monte;
        return a;
    };
    sheet.base = {line("020055", "2", "Inlet grid; galvanised", "1"), line("020016", "0", "Damper", {}), {}};
    sheet.options = {line("123456", "3", "Remote display", "0"), {}};
    const QString path = tree.root.file("offer");
    const QByteArray header = "Codeid; Qty; Description; Mounted\r\n";

    // The ordering program's ids follow the offer's day: before the change
    // of the article ids every id is prefixed.
    const QDateTime before(QDate(2023, 5, 24), QTime(12, 0));
    ExportOffreCSV(printing::OfferContext{*DM1, before}, sheet, path);
    EXPECT_EQ(FileBytes(path + "_IdBase.csv"), header + "C_840701;1;Kvadra 7 ZOV3;0\r\n"
                                                        "C_020055;1;Inlet grid, galvanised;1\r\n"
                                                        "C_020055;1;Inlet grid, galvanised;1\r\n");
    EXPECT_EQ(FileBytes(path + "_IdOption.csv"), header + QByteArray("C_123456;1;Remote display;0\r\n").repeated(3));

    // The same unit without options a day after the change: the option file
    // of the earlier export is gone, so the pair is this export's.
    const QDateTime after(QDate(2023, 5, 26), QTime(9, 0));
    sheet.options.clear();
    ExportOffreCSV(printing::OfferContext{*DM1, after}, sheet, path);
    EXPECT_EQ(FileBytes(path + "_IdBase.csv"),
              header + "840701;1;Kvadra 7 ZOV3;0\r\n" + QByteArray("G020055;1;Inlet grid, galvanised;1\r\n").repeated(2));
    EXPECT_FALSE(QFile::exists(path + "_IdOption.csv"));

    // Options chosen with the quantity 0: the option file holds its header.
    sheet.options = {{.id = "123456", .quantite = "0", .prix = {}, .net = {}, .libelle = "Remote display", .total = {}, .monte = "0"}, {}};
    ExportOffreCSV(printing::OfferContext{*DM1, after}, sheet, path);
    EXPECT_EQ(FileBytes(path + "_IdOption.csv"), header);

    // A quantity that is no whole number is refused before anything is written.
    sheet.base[0].quantite = "1,5";
    EXPECT_THROW(ExportOffreCSV(printing::OfferContext{*DM1, after}, sheet, tree.root.file("bad")),
                 printing::PrintError);
    EXPECT_FALSE(QFile::exists(tree.root.file("bad_IdBase.csv")));
}

// ---- CRM offer dialog ---------------------------------------------------------------------------------

TEST_F(KvadraPages, TheCrmDialogArchivesTheUnitsDocumentWithItsRows)
{
    UseTestCrm(tree.root.path(), tree.root.file("archive"));
    controls::MessageRecorder messages;
    OfferFakes fakes;
    // The real data sheet, in place of the fakes' recording form.
    InstallImpressionsOutput(DataSheetDriver, DataSheetCsv);
    platform::SettingsStore::User().WriteString("Commun\\LastOffre", "Prix", "800");

    Snapshot("ZOV3");
    TFrm_Detail_ECM detail(*menu, program);
    detail.codeid = menu->ECMFans[0].id;
    detail.Tnumb = menu->ECMFans[0].test;
    detail.show();
    const TECM_fans& unit = menu->ECMFans[0];
    const QDateTime clock(QDate(2024, 3, 5), QTime(14, 7, 9));
    QString delai;
    controls::ScopedModalHandler handler([&](controls::Form& f) -> int {
        auto* dlg = dynamic_cast<TFrm_VMGsql*>(&f);
        if (!dlg) {
            ADD_FAILURE() << "not the CRM dialog: " << f.objectName().toStdString();
            return controls::mrCancel;
        }
        dlg->Clock = [clock] { return clock; };
        delai = dlg->LabelDelaiMin->text();
        dlg->JvDBLookupCombo1->SetKeyValue("2");
        dlg->Edit5->setText("1000");
        dlg->Edit8->setText("2");
        dlg->Edit6->setText("10");
        dlg->wwCheckBoxLOT6->SetChecked(true);
        dlg->BitBtn2Click();
        return dlg->ModalResult();
    });
    OpenFanOffer(detail);

    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    EXPECT_EQ(delai, unit.kvadra + QString::fromUtf8(" : Délai minimum (semaines) : ") + unit.delaimin);
    const QString name = "20240305140709" + crm::NomUtilisateur() + ".pdf";
    const QString pdf = tree.root.file("archive/" + name);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")));
    EXPECT_EQ(fakes.shell, QStringList{"start xdg-open | " + pdf});

    crm::Connection c;
    for (const char* table : {"TeFile01", "HsVMGSoftSelection01"}) {
        QSqlQuery q(c.Crm());
        ASSERT_TRUE(q.exec(QString("SELECT Modele, DocumentType, CustNo, ContactNo, TotalNetCost, "
                                   "typeof(TotalNetCost), eFileName FROM %1 WHERE eFileName IS NOT NULL")
                               .arg(table)));
        ASSERT_TRUE(q.next()) << table;
        EXPECT_EQ(q.value(0).toString(), unit.kvadra + " / MONO") << table;
        EXPECT_EQ(q.value(1).toString(), "Offre de prix");
        EXPECT_EQ(q.value(2).toInt(), 2);
        EXPECT_EQ(q.value(3).toInt(), 0);
        EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 1800.0);  // 1000 × 2 less 10 %
        EXPECT_EQ(q.value(5).toString(), "real");
        EXPECT_EQ(q.value(6).toString(), name);
        EXPECT_FALSE(q.next());
    }
    // The CRM dialog writes no CSV pair.
    EXPECT_TRUE(QDir(tree.root.file("archive")).entryList({"*.csv"}).isEmpty());
}

// The Femo drawing pages as PDF in the four languages, of an EC unit (its
// drawing and its fan's) and of an AC unit (its drawing): the unit's
// dimensions over the drawings, the weight line clear below the drawing's
// frame (820 of its 840 high, stretched within 70 device units of the
// page's edges), the footer line above it.
TEST_F(FemoPages, TheDimensionsTheWeightAndTheFooterOfTheDrawingPages)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    constexpr double kPoint = 72.0 / 254;  // points per device unit
    const double frameTop = (70 + (printing::A4Width - 140) * 20 / 840.0) * kPoint;
    const double frameBottom = (70 + (printing::A4Width - 140) * 820 / 840.0) * kPoint;
    for (const char* type : {"ZOV", "AC"})
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        SCOPED_TRACE(type);
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        DM1->RereadLanguage();
        const DataSheetSnapshot sheet = Snapshot(type);
        const QString pdf = tree.root.file("femo.pdf");
        TFrm_Impressions f(*DM1);
        f.SetPdfChannel(pdf, false);
        SetDataSheetSource([sheet] { return std::optional<DataSheetSnapshot>(sheet); });
        DataSheetDriver(f, "Offer", 0, false, false, false, false);
        SetDataSheetSource({});
        const std::vector<PdfWord> words = PdfWords(pdf);
        // The unit's dimensions on its drawing pages, inside the frame.
        const Dimensions dims = LoadDimensions(DM1->SeriesDb(), sheet.codeid, "femo", {"A", "B", "D1"});
        for (int page : sheet.ec ? std::vector<int>{2, 3} : std::vector<int>{2})
            for (const char* column : {"A", "B", "D1"}) {
                const auto at = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
                    return w.page == page && w.text == dims.at(column) && w.y1 > frameTop && w.y2 < frameBottom;
                });
                EXPECT_NE(at, words.end()) << column << " on page " << page;
            }
        EXPECT_EQ(OverlappingWords(words), QStringList());
        int weight = 0, footer = 0;
        for (const PdfWord& w : words) {
            if (w.page != 2)
                continue;
            if (w.text == "kg") {
                ++weight;
                EXPECT_GT(w.y1, frameBottom + 1) << "the weight's top at " << w.y1;
            }
            if (w.y2 < frameTop)
                ++footer;
        }
        EXPECT_EQ(weight, 1);
        EXPECT_GT(footer, 3);
    }
}

// The detail window of a Kvadra unit on the built data set: the value rows
// of (A) and (B), the flow in l/s, the list price stored at activation and
// the offer price after the option picker, the picker's filtered list with
// its preselections and a second showing that keeps the user's quantities,
// and the dimension drawing's one-page PDF with the dimensions where the
// drawing expects them.
#include "fanunits/FanDataLoader.h"
#include "fanunits/windows/Detail.h"
#include "fanunits/windows/DimensionDrawing.h"
#include "fanunits/windows/StartWindow.h"
#include "framework/Captions.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/StringGrid.h"
#include "framework/numbers/Numbers.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/DM1.h"
#include "framework/platform/Settings.h"
#include "printing/Impressions.h"
#include "printing/RecordingCanvas.h"
#include "programs/Femo/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"
#include "tests/printing/PrintingFixture.h"
#include "framework/Fonts.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QApplication>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace fanunits;

namespace {

QString LastOffrePrix() { return platform::SettingsStore::User().ReadString("Commun\\LastOffre", "Prix", "?"); }

// Every value the drawing page writes in red over its drawing is shown by
// the window's picture at the same place of the drawing (the middle of its
// box, or its starting point, and its top): the page's device place within
// its 70-unit insets against the label's pixel place on the picture.
void ExpectThePagesValuesOnThePicture(const KvadraDrawingPage& page, const PictureView& view, int expected)
{
    printing::RecordingCanvas rec;
    PrintKvadraDrawingPage(rec, page);
    const double w = rec.PageWidth() - 140.0, h = rec.PageHeight() - 140.0;
    int values = 0;
    for (const printing::CanvasCall* t : rec.Calls(printing::CanvasCall::Kind::Text)) {
        if (t->font.color != QColor(Qt::red))
            continue;
        ++values;
        const bool boxed = t->rect.Width() > 0;
        const double x = ((boxed ? (t->rect.x1 + t->rect.x2) / 2.0 : t->rect.x1) - 70) / w;
        const double y = (t->rect.y1 - 70) / h;
        bool shown = false;
        for (const QLabel* l : view.CaptionLabels()) {
            const QRect g = l->geometry();
            const double lx = (boxed ? g.center().x() + 0.5 : g.left()) / double(view.width());
            shown = shown || (l->text() == t->text && l->isVisibleTo(view.window()) &&
                              std::abs(lx - x) < 0.004 && std::abs(g.top() / double(view.height()) - y) < 0.004 &&
                              view.rect().contains(g));
        }
        EXPECT_TRUE(shown) << t->text.toStdString() << " at " << x << ", " << y;
    }
    EXPECT_EQ(values, expected);
    EXPECT_EQ(view.CaptionLabels().size(), std::size_t(expected));
}

// Kvadra, EC casing ZOV3 in MONO, the selection of a duty point rated on the
// built data set.
struct KvadraDetail : ::testing::Test {
    KvadraDetail() : tree(profiles::Kvadra()), menu(std::make_unique<TFrm_Menu>(FanProgram::Kvadra())) {}
    void Select(const QString& flow, const QString& pressure)
    {
        QStringList problems;
        const FanData data =
            LoadFanData(DM1->SharedDb(), DM1->SeriesDb(), SeriesLayout::Kvadra(), FanKind::EC, problems);
        ASSERT_TRUE(problems.isEmpty());
        menu->TypeVentilo = "ZOV3";
        menu->ConfigCaisson = "MONO";
        EcRequest request;
        request.duty = {flow, pressure};
        request.typeVentilo = "ZOV3";
        menu->ECMFans = SelectEC(data, request, RatingRules::Kvadra());
        ASSERT_FALSE(menu->ECMFans.empty());
        ASSERT_TRUE(menu->ECMFans[0].Valid());
    }
    std::unique_ptr<TFrm_Detail_ECM> Open(const TECM_fans& r)
    {
        auto w = std::make_unique<TFrm_Detail_ECM>(*menu, FanProgram::Kvadra());
        w->codeid = r.id;
        w->Tnumb = r.test;
        w->show();
        return w;
    }
    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> menu;
};

}  // namespace

TEST_F(KvadraDetail, RowsFollowTheWorkingPointAndThePriceIsStored)
{
    Select("1800", "250");
    TECM_fans& a = menu->ECMFans[0];
    a.padispo = "0";
    a.TensionAlim = "230 V";
    auto w = Open(a);
    EXPECT_EQ(w->Captions[kDetailSpeed]->text(), "Speed (A)");
    EXPECT_EQ(w->Values[kDetailSpeed]->text(), a.rpmA);
    EXPECT_EQ(w->Values[kDetailVoltage]->text(), "230");
    // A three-phase fan is shown with its own supply, as its current is
    // computed and as the selection window shows it.
    a.TensionAlim = "400 V";
    w->Refresh();
    EXPECT_EQ(w->Values[kDetailVoltage]->text(), "3 x 400");
    a.TensionAlim = "230 V";
    w->Refresh();
    EXPECT_EQ(w->Label20->text(), "(CID : " + a.codeid + ")");
    EXPECT_EQ(menu->ChosenIndex, 0);
    EXPECT_EQ(menu->CurrentCodeId, a.codeid);
    EXPECT_EQ(LastOffrePrix(), a.pv);
    // Sound: four spectra of eight bands with their units.
    EXPECT_EQ(w->Grids[0]->Cells(8, 0), "Hz");
    EXPECT_EQ(w->Grids[2]->Cells(8, 0), "dBA");
    EXPECT_FALSE(w->Grids[1]->Cells(0, 0).isEmpty());
    EXPECT_TRUE(w->SoundCaptions[1]->text().contains(" : "));

    // Short of the duty point: (B) captions and the values at B.
    a.padispo = "-12";
    w->Refresh();
    EXPECT_EQ(w->Captions[kDetailSpeed]->text(), "Speed (B)");
    EXPECT_EQ(w->Values[kDetailSpeed]->text(), a.rpmB);
    EXPECT_EQ(w->Values[kDetailPower]->text(), a.watt_B);
    EXPECT_TRUE(w->Label43->text().endsWith(" (B)"));
    EXPECT_TRUE(w->Captions[kDetailPressure]->text().endsWith(" (A)"));

    // Flows in l/s: 1000 m³/h shows 278.
    DM1->DebitLS = true;
    a.m3h_A = "1000";
    w->Refresh();
    EXPECT_TRUE(w->Label11->isHidden());
    EXPECT_EQ(w->Label11LS->text(), "278");
    EXPECT_EQ(w->Label21->text(), "l/s");
    DM1->DebitLS = false;
}

// The sound captions and their totals share one line above each grid: in
// every language both are shown whole in the program's font, side by side.
TEST_F(KvadraDetail, SoundCaptionsAndTotalsAreShownWholeInEveryLanguage)
{
    RegisterProgramFonts();
    const QFont previous = QApplication::font();
    QApplication::setFont(QFont("Tahoma", 8));
    Select("2000", "250");
    for (const int language : {1, 2, 3, 4}) {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        auto w = Open(menu->ECMFans[0]);
        for (std::size_t g = 0; g < 4; ++g) {
            const QLabel* caption = w->SoundCaptions[2 * g];
            const QLabel* total = w->SoundCaptions[2 * g + 1];
            SCOPED_TRACE(QString("language %1: %2 | %3").arg(language).arg(caption->text(), total->text()).toStdString());
            ASSERT_TRUE(total->text().contains(':'));  // the total is shown
            const int captionWidth = caption->fontMetrics().horizontalAdvance(caption->text());
            const int totalWidth = total->fontMetrics().horizontalAdvance(total->text());
            EXPECT_LE(captionWidth, caption->width());
            EXPECT_LE(totalWidth, total->width());
            // The total is right-aligned on the line: its text starts after the caption's.
            EXPECT_LT(caption->x() + captionWidth, total->geometry().right() - totalWidth);
        }
    }
    QApplication::setFont(previous);
}

TEST_F(KvadraDetail, BadRoomSettingTakesItsDefault)
{
    Select("1800", "250");
    platform::SettingsStore::User().WriteString("Kvadra Serie\\SoundTestRoom", "z", "abc");
    auto w = Open(menu->ECMFans[0]);
    const QString withDefault = w->Grids[3]->Cells(0, 0);
    platform::SettingsStore::User().WriteString("Kvadra Serie\\SoundTestRoom", "z", "20,40");
    w->Refresh();
    EXPECT_FALSE(withDefault.isEmpty());
    EXPECT_EQ(w->Grids[3]->Cells(0, 0), withDefault);
}

TEST_F(KvadraDetail, OfferPriceWithSettingsThatAreNoNumbersTakesTheirDefaults)
{
    Select("1800", "250");
    auto w = Open(menu->ECMFans[0]);
    platform::SettingsStore user = platform::SettingsStore::User();
    user.WriteString("Commun\\User", "Coeff", "1,2");
    user.WriteString("Commun\\User", "MarkupVelmoraGroup", "1,25");
    user.WriteString("Commun\\User", "Taux", "abc");       // taken as 1
    user.WriteString("Commun\\User", "Decimales", "two");  // taken as 2
    DM1->Accessoires1 = QVector<MyAccessories>(2);
    DM1->Accessoires1[0].quantite = "2";
    DM1->Accessoires1[0].prix = "150";
    DM1->Accessoires1[0].base = true;
    const QString price = w->StoreOfferPrice();
    EXPECT_EQ(DM1->Accessoires4[0].total, "300,00");
    EXPECT_NEAR(num::StrToFloat(price), num::StrToFloat(menu->ECMFans[0].pv) + 200, 0.01);
    EXPECT_EQ(LastOffrePrix(), price);
}

TEST_F(KvadraDetail, AcUnitSwitchesOnlyTheSpeedAndTheSoundHeading)
{
    QStringList problems;
    const FanData data = LoadFanData(DM1->SharedDb(), DM1->SeriesDb(), SeriesLayout::Kvadra(), FanKind::AC, problems);
    ASSERT_TRUE(problems.isEmpty());
    menu->TypeVentilo = "AC";
    menu->ConfigCaisson = "MONO";
    AcRequest request;
    request.duty = {"1800", "250"};
    request.typeVentilo = "AC";
    menu->ACFans = SelectAC(data, request, RatingRules::Kvadra());
    ASSERT_FALSE(menu->ACFans.empty());
    VAZ_fans& a = menu->ACFans[0];
    a.padispo = "-5";
    TFrm_Detail_AC w(*menu, FanProgram::Kvadra());
    w.codeid = a.id;
    w.Tnumb = a.test;
    w.show();
    w.Activate();
    ASSERT_NE(w.SpeedButton1, nullptr);
    EXPECT_EQ(w.Captions[kDetailSpeed]->text(), "Speed (B)");
    EXPECT_EQ(w.Values[kDetailSpeed]->text(), a.rpmB);
    EXPECT_TRUE(w.Captions[kDetailDynamic]->text().endsWith(" (A)"));
    EXPECT_TRUE(w.Captions[kDetailPower]->text().endsWith(" (B)"));
    EXPECT_EQ(w.Values[kDetailVoltage]->text(), (a.tri ? "3 x " : "") + a.tension);
    EXPECT_TRUE(w.Label43->text().endsWith(" (B)"));
}

TEST_F(KvadraDetail, PickerListsTheFilteredArticlesAndASecondShowingKeepsTheQuantities)
{
    Select("1800", "250");
    const TECM_fans& unit = menu->ECMFans[0];
    ASSERT_NE(unit.taille, "4");
    ASSERT_NE(unit.taille, "6");
    auto w = Open(unit);
    const qsizetype places = DM1->Accessoires1.size();
    EXPECT_GT(places, 0);

    QStringList shown;
    QString picked, baseOf370004, qtyOf370005;
    int round = 0;
    controls::ScopedModalHandler user([&](controls::Form& f) {
        if (auto* p = qobject_cast<TFrm_Options*>(&f)) {
            p->Activate();
            if (round++ == 0) {
                for (const OptionRow& r : p->Rows()) {
                    shown << r.code;
                    if (r.id == "370004")
                        baseOf370004 = r.qty + (r.base ? " base" : "");
                    if (r.id == "370005")
                        qtyOf370005 = r.qty + (r.base ? " base" : "");
                }
                // The user takes two of the first article that is not proposed.
                for (int i = 0; i < p->Rows().size(); ++i)
                    if (p->Rows()[i].qty.isEmpty()) {
                        picked = p->Rows()[i].id;
                        p->SetQuantity(i, "2");
                        break;
                    }
            } else {
                for (const OptionRow& r : p->Rows())
                    if (r.id == picked) {
                        EXPECT_EQ(r.qty, "2");
                    }
            }
        }
        return int(controls::mrOk);
    });
    // The offer dialog reads the price stored just before it opens; coming
    // back, the window stores the bare list price again.
    QString priceAtOffer;
    w->OpenOffer = [&priceAtOffer](TFrm_Detail&) { priceAtOffer = LastOffrePrix(); };
    w->BitBtn5Click();
    EXPECT_EQ(LastOffrePrix(), unit.pv);
    EXPECT_EQ(shown.size(), places);
    EXPECT_FALSE(shown.contains("TR-8"));   // an AC controller
    EXPECT_FALSE(shown.contains("KV-DUO")); // another configuration
    EXPECT_EQ(baseOf370004, "1 base");
    EXPECT_EQ(qtyOf370005, "1");
    // The offer price: the list price and the base article in list prices.
    const double base = num::StrToFloat(DM1->Accessoires4[0].total);
    EXPECT_NEAR(num::StrToFloat(priceAtOffer), num::StrToFloat(unit.pv) + base, 0.01);
    EXPECT_TRUE(DM1->OptionsChosen);
    w->BitBtn5Click();
    EXPECT_EQ(round, 2);
    w->close();
    EXPECT_FALSE(DM1->OptionsChosen);
}

// The drawing page and its window write the date as the user's language
// does, as the data sheet's first page does.
TEST_F(KvadraDetail, DrawingDateInTheUsersLanguage)
{
    const int language = DM1->LangueId;
    for (int id : {1, 3, 4}) {
        DM1->LangueId = id;
        EXPECT_EQ(KvadraPage("MONO", "840601", "Kvadra 6").date, DateInLanguage(id, QDate::currentDate())) << id;
    }
    DM1->LangueId = language;
}

TEST_F(KvadraDetail, DrawingPdfCarriesTheDimensionsAtTheirPlaces)
{
    Select("1800", "250");
    menu->CurrentCodeId = "840601";  // Kvadra 6: A 600, B 700, D1 300, C 600, D 480, D2 270
    menu->ConfigCaisson = "MONO";
    TFrm_Plan_Kvadra plan(*menu);
    plan.Label6->setText("Kvadra 6 ZOV3");
    plan.show();
    EXPECT_FALSE(plan.DrawingFile().isEmpty());
    EXPECT_EQ(plan.DBText[1]->text(), "600");
    EXPECT_EQ(plan.DBText[10]->pos().x(), 1500);  // not seen in MONO

    const QString pdf = tree.root.path() + "/drawing.pdf";
    const SaveFileQuestion save =
        SetSaveFileQuestion([&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; });
    const ViewerCheck viewer = SetViewerCheck([](const QString&) { return false; });
    controls::MessageRecorder messages;
    plan.BitBtnWithColor1Click();
    SetSaveFileQuestion(save);
    SetViewerCheck(viewer);
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(html.contains("<page width=\"842") && html.contains("height=\"595"));
    struct Word {
        QString text;
        double xMin, yMin, xMax, yMax;
    };
    QVector<Word> words;
    const QRegularExpression re(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    // Each boxed item is centred in its box, where the drawing stretched on
    // the page has the dimension's line, and starts at the box's top.
    const ReferenceFrame ref(2970, 2100);
    const PictureFrame drawing(2970, 2100);
    const auto pt = [](double device) { return device * 72.0 / 254.0; };
    const std::map<QString, QString> values = {{"A", "600"}, {"B", "700"}, {"D1", "300"},
                                               {"C_MONO", "600"}, {"D_MONO", "480"}, {"D2_MONO", "270"}};
    int found = 0;
    for (const DimensionItem& item : MonoDimensionItems()) {
        if (!item.boxed)
            continue;
        const QString text = item.column.isEmpty() ? item.text : values.at(item.column);
        const QPoint tl = drawing.At(item.box.left(), item.box.top());
        const QPoint br = drawing.At(item.box.right() + 1, item.box.bottom() + 1);
        const double cx = pt((tl.x() + br.x()) / 2.0);
        const double top = pt(tl.y());
        bool here = false;
        for (const Word& w : words)
            here = here || (w.text == text && std::abs((w.xMin + w.xMax) / 2 - cx) < 2 && std::abs(w.yMin - top) < 3);
        EXPECT_TRUE(here) << text.toStdString() << " at " << cx << ", " << top;
        found += here;
    }
    EXPECT_EQ(found, 13);
    // Item 1's box on an A4 landscape page.
    EXPECT_EQ(ref.At(278, 245), QPoint(612, 550));
    EXPECT_EQ(ref.At(318, 265), QPoint(700, 595));
    EXPECT_TRUE(html.contains(">840601<"));
    EXPECT_TRUE(html.contains(">270<"));
    // The title block's texts (unit, casing, article code, date) stand
    // inside the block, the bottom right corner (950..1310 × 700..877) of
    // the drawing stretched from 70 to the page's edges less 70.
    const auto onPicture = [&pt](double x, double y) {
        return QPointF(pt(70 + x * (2970 - 140) / 1348.8), pt(70 + y * (2100 - 140) / 935.2));
    };
    const QRectF block(onPicture(950, 700), onPicture(1310, 877));
    int inBlock = 0;
    for (const Word& w : words)
        if (w.text == "840601" || w.text == "MONO" || w.text == "ZOV3") {
            ++inBlock;
            EXPECT_TRUE(block.contains(QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax)))) << w.text.toStdString();
        }
    EXPECT_EQ(inBlock, 3);
    // The date (the footer above the frame writes it as well).
    const QString today = DateInLanguage(DM1->LangueId, QDate::currentDate());
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const Word& w) {
        return w.text == today && block.contains(QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax)));
    }));
}

TEST_F(KvadraDetail, TheWindowShowsEachValueOfThePageOnItsLine)
{
    Select("1800", "250");
    menu->CurrentCodeId = "840601";
    menu->ConfigCaisson = "MONO";
    TFrm_Plan_Kvadra plan(*menu);
    plan.show();
    const KvadraDrawingPage page = plan.Page();
    ASSERT_EQ(page.items.size(), 15u);
    ExpectThePagesValuesOnThePicture(page, *plan.Image1, 15);
    // The window's own places are not shown over the drawing the page writes on.
    for (const QLabel* l : plan.DBText)
        EXPECT_FALSE(l->isVisible());
}

// On a 1366 x 768 screen with its taskbar Kvadra's drawing window keeps its
// buttons in view while the drawing scrolls, and writes the unit, casing,
// date and code id inside the drawing's title block, in the four languages.
TEST_F(KvadraDetail, TheDrawingsButtonsStayInViewAndItsTitleTextsInTheBlock)
{
    const screenfit::LowScreen screen;
    Select("1800", "250");
    menu->CurrentCodeId = "840601";
    menu->ConfigCaisson = "MONO";
    TFrm_Plan_Kvadra plan(*menu);
    plan.Label6->setText("Kvadra 10 ZOV3");
    plan.show();
    ASSERT_FALSE(plan.DrawingFile().isEmpty());
    screenfit::ExpectFitInTheFourLanguages(
        *DM1, plan, [&] { plan.Activate(); },
        [&] { return QList<const QWidget*>{plan.BitBtnWithColor1, plan.BitBtnWithColor3, plan.BitBtnWithColor2}; });
    const QRect block = plan.TitleBlock();
    for (const QLabel* l : {plan.Label10, plan.Label7, plan.Label8, plan.Label9}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_FALSE(l->text().isEmpty());
        EXPECT_TRUE(block.contains(screenfit::TextPlace(*l))) << l->text().toStdString();
    }
}

// The Femo viewer of the EC unit Femo 600 ZOV, on its own drawing.
struct FemoDrawing : ::testing::Test {
    ProgramTree tree{profiles::Femo()};
    TFrm_Menu menu{FanProgram::Femo()};
    TFrm_Plan_Femo plan{menu};

    FemoDrawing()
    {
        TECM_fans unit;
        unit.codeid = "871001";
        unit.JXFid = "JXF600";
        unit.poids = "105";
        menu.ECMFans = {unit};
        menu.ChosenIndex = 0;
        plan.show();
        plan.Activate();
    }
};

// The Femo viewer writes the unit's A, B and D1 on the dimension lines of
// the unit's drawing and of its fan's, and keeps them there when zoomed.
TEST_F(FemoDrawing, TheViewerShowsEachValueOfThePageOnItsLine)
{
    for (const int drawing : {0, 1}) {
        SCOPED_TRACE(drawing);
        plan.wwRadioGroup1->SetItemIndex(drawing);
        KvadraDrawingPage page;
        page.drawingFile = plan.DrawingFile();
        SetFemoDimensions(page, DM1->SeriesDb(), "871001", DM1->DrawingsFolder());
        ASSERT_EQ(page.dimensions, (Dimensions{{"A", "750"}, {"B", "600"}, {"D1", "600"}}));
        ExpectThePagesValuesOnThePicture(page, *plan.Image1, 4);
        plan.TrackBar1->setValue(250);
        ExpectThePagesValuesOnThePicture(page, *plan.Image1, 4);
    }
}

TEST_F(FemoDrawing, TheSwitchPicksTheUnitsOrItsFansDrawingAndAMissingOneChangesNothing)
{
    EXPECT_TRUE(plan.DrawingFile().endsWith("871001.svg"));
    plan.wwRadioGroup1->SetItemIndex(1);
    EXPECT_TRUE(plan.DrawingFile().endsWith("JXF600.svg"));
    const QString shown = plan.Image1->File();
    const struct {
        const char* jxf;
    } missing[] = {{"JXF999"}, {"../Drawings/871001"}, {""}};
    for (const auto& m : missing) {
        SCOPED_TRACE(m.jxf);
        menu.ECMFans[0].JXFid = m.jxf;
        plan.LoadDrawing();
        EXPECT_TRUE(plan.DrawingFile().isEmpty());
        EXPECT_FALSE(plan.BitBtnWithColor1->isEnabled());
        EXPECT_EQ(plan.Image1->File(), shown);
    }
    plan.wwRadioGroup1->SetItemIndex(0);
    EXPECT_TRUE(plan.DrawingFile().endsWith("871001.svg"));
}

// On a 1366 x 768 screen with its taskbar the choice between the unit's
// drawing and its fan's stays in view and usable beside the buttons while
// the drawing scrolls, in the four languages.
TEST_F(FemoDrawing, TheDrawingChoiceStaysInViewOnALowScreen)
{
    const screenfit::LowScreen screen;
    TFrm_Plan_Femo low(menu);
    low.show();
    low.Activate();
    ASSERT_TRUE(low.Scrolls());
    EXPECT_TRUE(low.Pinned(low.wwRadioGroup1));
    screenfit::ExpectFitInTheFourLanguages(
        *DM1, low, [&] { low.LoadDrawing(); },
        [&] {
            return QList<const QWidget*>{low.wwRadioGroup1, low.wwRadioGroup1->Button(0), low.wwRadioGroup1->Button(1),
                                         low.BitBtnWithColor1, low.BitBtnWithColor3, low.BitBtnWithColor2};
        });
    // Not over the PDF button.
    EXPECT_FALSE(QRect(low.wwRadioGroup1->mapTo(&low, QPoint()), low.wwRadioGroup1->size())
                     .intersects(QRect(low.BitBtnWithColor1->mapTo(&low, QPoint()), low.BitBtnWithColor1->size())));
    // Each item as high as its caption needs, inside the group.
    for (const int item : {0, 1}) {
        const QRadioButton* b = low.wwRadioGroup1->Button(item);
        EXPECT_GE(b->height(), b->sizeHint().height()) << item;
        EXPECT_TRUE(low.wwRadioGroup1->rect().contains(b->geometry())) << item;
    }
    low.wwRadioGroup1->Button(1)->click();
    EXPECT_TRUE(low.DrawingFile().endsWith("JXF600.svg"));
}

// The viewer's PDF is the data sheet's drawing page: each value the window
// writes over the drawing stands at the same place of the printed drawing,
// the unit's weight under its own drawing only, for both drawings.
TEST_F(FemoDrawing, ThePdfCarriesTheValuesTheWindowShowsAtTheirPlaces)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString pdf = tree.root.path() + "/femo-drawing.pdf";
    const SaveFileQuestion save =
        SetSaveFileQuestion([&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; });
    const ViewerCheck viewer = SetViewerCheck([](const QString&) { return false; });
    const auto restore = qScopeGuard([&] {
        SetSaveFileQuestion(save);
        SetViewerCheck(viewer);
    });
    controls::MessageRecorder messages;  // where the PDF was written: no viewer here
    constexpr double kPoint = 72.0 / 254;  // points per device unit of the A4 landscape page
    for (const int drawing : {0, 1}) {
        SCOPED_TRACE(drawing);
        plan.wwRadioGroup1->SetItemIndex(drawing);
        QFile::remove(pdf);
        plan.BitBtnWithColor1Click();
        const std::vector<PdfWord> words = PdfWords(pdf);
        ASSERT_FALSE(words.empty());
        const PictureView& view = *plan.Image1;
        ASSERT_EQ(view.CaptionLabels().size(), 4u);
        for (const QLabel* l : view.CaptionLabels()) {
            // The label's middle and top on the picture, on the page's
            // drawing within its 70-unit insets.
            const double x = (70 + (l->geometry().center().x() + 0.5) / view.width() * (2970 - 140)) * kPoint;
            const double y = (70 + l->geometry().top() / double(view.height()) * (2100 - 140)) * kPoint;
            const bool printed = std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
                return w.text == l->text() && std::abs((w.x1 + w.x2) / 2 - x) < 3 && std::abs(w.y1 - y) < 4;
            });
            EXPECT_TRUE(printed) << l->text().toStdString() << " at " << x << ", " << y;
        }
        const bool weight = std::any_of(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "105"; });
        EXPECT_EQ(weight, drawing == 0);
    }
}

// An AC unit's viewer shows the AC unit's drawings, not those of the EC
// candidate at the same place of the other list; without the white cover
// the PDF is refused with a message and nothing is written.
TEST_F(FemoDrawing, AnAcUnitShowsItsOwnDrawingAndAMissingCoverWritesNothing)
{
    VAZ_fans ac;
    ac.codeid = "871009";
    ac.JXFid = "JXF600";
    menu.ACFans = {ac};
    menu.TypeVentilo = "AC";
    plan.wwRadioGroup1->SetItemIndex(0);
    plan.LoadDrawing();
    EXPECT_TRUE(plan.DrawingFile().endsWith("871009.svg"));
    EXPECT_EQ(plan.Image1->CaptionLabels().size(), 4u);
    plan.wwRadioGroup1->SetItemIndex(1);
    EXPECT_TRUE(plan.DrawingFile().endsWith("JXF600.svg"));

    ASSERT_TRUE(QFile::remove(DM1->DrawingsFolder() + "Blank.svg"));
    const QString pdf = tree.root.path() + "/no-cover.pdf";
    const SaveFileQuestion save =
        SetSaveFileQuestion([&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; });
    controls::MessageRecorder messages;
    plan.BitBtnWithColor1Click();
    SetSaveFileQuestion(save);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(messages.Texts(), QStringList{DM1->Txt("txt1860")});
}

// On a 1366 x 768 screen with its taskbar the detail window needs no
// scrolling: its button row, its chart, its value rows and the last
// spectrum are in view, and a spectrum's caption stands apart from its
// total on their line, in the four languages.
TEST_F(KvadraDetail, TheButtonRowAndEverySpectrumAreInViewOnALowScreen)
{
    const screenfit::LowScreen screen;
    Select("2000", "250");
    for (const int language : {1, 2, 3, 4}) {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        auto w = Open(menu->ECMFans[0]);
        EXPECT_FALSE(w->Scrolls());
        QList<const QWidget*> parts{w->BitBtn1, w->BitBtn2, w->BitBtn3, w->BitBtn4, w->BitBtn5, w->Image1};
        parts << w->Grids.back() << w->SoundCaptions.back() << w->Captions[0] << w->Values[kDetailMotorEfficiency - 1];
        EXPECT_EQ(screenfit::OutOfView(*w, parts), QStringList()) << language;
        EXPECT_EQ(screenfit::CutCaptions(*w), QStringList()) << language;
        for (QPushButton* button : {w->BitBtn1, w->BitBtn2, w->BitBtn3, w->BitBtn4, w->BitBtn5}) {
            EXPECT_TRUE(button->isVisibleTo(w.get())) << language << " " << button->objectName().toStdString();
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                << language << " " << button->text().toStdString();
        }
        EXPECT_EQ(screenfit::TouchingCaptions(*w->Panelson), QStringList()) << language;
    }
}

/*
 * Shows a unit's dimension drawing in a window and writes it as a landscape page to a printer or a
 * PDF. A KvadraDrawingPage carries everything the page needs: picture files, the values read from
 * the series database and the items saying where each value stands. KvadraPage and FemoPage build
 * it, DimensionCaptions turns it into captions for the screen, and WriteKvadraDrawingPage passes
 * it to DrawKvadraDrawingPage on a print canvas. Item positions are kept in the drawing's own
 * units and scaled late, so screen and paper share one table. ShowDimensionDrawing picks the
 * window by program.
 */
#include "fanunits/windows/DimensionDrawing.h"

#include "fanunits/windows/StartWindow.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "printing/Impressions.h"
#include "printing/PrintCanvas.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace fanunits {

namespace {

// These names are both the columns selected from the kvadra table and the keys of the resulting
// map, so DimensionLabels, MonoDimensionItems and the POIDS lookup must spell them the same way.
const QStringList kDimensionColumns = {"A",     "B",      "D1",        "C_MONO",    "D_MONO",
                                       "D2_MONO", "C_DUO", "D_DUO",     "D2_DUO",    "C_QUATTRO",
                                       "D_QUATTRO", "D2_QUATTRO", "POIDS"};

QString Today() { return DateInLanguage(DM1->LangueId, QDate::currentDate()); }

}  // namespace

// ---- The drawing page -------------------------------------------------------------

QString KvadraDrawingName(const QString& configCaisson)
{
    // Any other text, an empty one included, falls through to the MONO drawing; DimensionLabels
    // falls back the same way, so picture and columns stay matched.
    if (configCaisson == "DUO")
        return "KvadraDuo.wmf";
    if (configCaisson == "QUATTRO")
        return "KvadraQuattro.wmf";
    return "KvadraMono.wmf";
}

Dimensions LoadDimensions(const QSqlDatabase& series, const QString& codeid)
{
    return LoadDimensions(series, codeid, "kvadra", kDimensionColumns);
}

Dimensions LoadDimensions(const QSqlDatabase& series, const QString& codeid, const QString& table,
                          const QStringList& columns)
{
    // The map stays empty when the query fails or the unit has no row, and FormActivate reads
    // emptiness as "no row". A NULL column still gets its key, with an empty text.
    Dimensions d;
    QSqlQuery q(series);
    // Table and column names are the program's own, never typed.
    q.prepare("SELECT " + columns.join(", ") + " FROM " + table + " WHERE CODEID = ?");
    // Only the code id can be bound as a parameter; SQL placeholders do not stand for table or
    // column names, which is why those are joined into the statement.
    q.addBindValue(codeid);
    if (q.exec() && q.next())
        for (int i = 0; i < columns.size(); ++i)
            d[columns[i]] = q.value(i).toString();
    return d;
}

std::array<DimensionLabel, 13> DimensionLabels(const QString& config)
{
    // "DUO" gives c = 1 and the suffix "_DUO", so the first label reads column D2_DUO and stands
    // at (190, 154).
    const int c = config == "DUO" ? 1 : config == "QUATTRO" ? 2 : 0;
    const QString sfx = c == 1 ? "_DUO" : c == 2 ? "_QUATTRO" : "_MONO";
    // Places per configuration: MONO, DUO, QUATTRO.
    const auto pick = [c](QPoint mono, QPoint duo, QPoint quattro) { return c == 0 ? mono : c == 1 ? duo : quattro; };
    // The order is that of DBText1 to DBText13, which FormActivate fills by index. An x of 1500
    // lies beyond the 1018 pixel wide panel and so takes a label out of view: the last three for
    // MONO, the last two for DUO, none for QUATTRO.
    return {{{"D2" + sfx, pick({190, 170}, {190, 154}, {190, 150})},
             {"A", {332, 303}},
             {"B", {452, 134}},
             {"C" + sfx, pick({523, 134}, {523, 125}, {523, 125})},
             {"D" + sfx, pick({596, 303}, {582, 303}, {582, 303})},
             {"D" + sfx, pick({688, 303}, {702, 303}, {702, 303})},
             {"D1", {783, 169}},
             {"A", {832, 187}},
             {"D2" + sfx, pick({190, 501}, {190, 533}, {190, 533})},
             {"D1", {332, 624}},
             {"C" + sfx, pick({1500, 246}, {523, 242}, {523, 246})},
             {"D2" + sfx, pick({1500, 218}, {1500, 218}, {190, 218})},
             {"D2" + sfx, pick({1500, 466}, {1500, 466}, {190, 466})}}};
}

// Scales over the whole page without insets, unlike PictureFrame. A page 2697.6 units wide would
// give sx = 2, and x = 970 would land at 1940.
ReferenceFrame::ReferenceFrame(int pageWidth, int pageHeight)
    : sx(static_cast<float>(pageWidth / 1348.8)), sy(static_cast<float>(pageHeight / 935.2))
{
}

QPoint ReferenceFrame::At(double x, double y) const
{
    return {static_cast<int>(num::Round(x * sx)), static_cast<int>(num::Round(y * sy))};
}

QRect ReferenceFrame::Box(int left, int top, int right, int bottom) const
{
    // QRect takes its bottom right corner as inclusive, so one is taken off to make right and
    // bottom exclusive: corners scaled to 100 and 140 give a width of 40.
    return QRect(At(left, top), At(right, bottom) - QPoint(1, 1));
}

PictureFrame::PictureFrame(int pageWidth, int pageHeight) : PictureFrame(pageWidth, pageHeight, 1348.8, 935.2) {}

// The inset is taken off on both sides before dividing, and At adds it back once. The drawing's
// origin therefore lands on the inset corner and its far corner on the page size less the inset,
// just where the picture is stretched.
PictureFrame::PictureFrame(int pageWidth, int pageHeight, double drawingWidth, double drawingHeight)
    : sx((pageWidth - 2 * kPictureInset) / drawingWidth), sy((pageHeight - 2 * kPictureInset) / drawingHeight)
{
}

QPoint PictureFrame::At(double x, double y) const
{
    return {kPictureInset + static_cast<int>(num::Round(x * sx)), kPictureInset + static_cast<int>(num::Round(y * sy))};
}

const std::vector<DimensionItem>& MonoDimensionItems()
{
    // Corners given as two points are inclusive: 278 to 317 is 40 units wide and 245 to 264 is 20
    // high. An item with a column name takes its value from the unit's dimensions, one without
    // prints its fixed text. The two items marked false have no box, and only their top left point
    // is used.
    static const std::vector<DimensionItem> items = {
        {"D2_MONO", {}, QRect(QPoint(278, 245), QPoint(317, 264))},
        {"A", {}, QRect(QPoint(447, 417), QPoint(486, 436))},
        {"B", {}, QRect(QPoint(605, 195), QPoint(644, 214))},
        {"C_MONO", {}, QRect(QPoint(698, 195), QPoint(737, 214))},
        {"D_MONO", {}, QRect(QPoint(805, 417), QPoint(844, 436))},
        {"D_MONO", {}, QRect(QPoint(915, 417), QPoint(954, 436))},
        {"D1", {}, QRect(QPoint(1024, 235), QPoint(1063, 254))},
        {"A", {}, QRect(QPoint(1090, 255), QPoint(1129, 274))},
        {{}, "35", QRect(QPoint(965, 95), QPoint(1004, 114))},
        {"D2_MONO", {}, QRect(QPoint(278, 665), QPoint(317, 684))},
        {"D1", {}, QRect(QPoint(447, 830), QPoint(486, 849))},
        {{}, "18", QRect(640, 560, 0, 0), false},
        {{}, "18", QRect(640, 780, 0, 0), false},
        {{}, "100", QRect(QPoint(350, 510), QPoint(389, 529))},
        {{}, "100", QRect(QPoint(535, 510), QPoint(574, 529))},
    };
    return items;
}

// These positions count in a drawing of 1188 x 840, the size SetFemoDimensions sets along with
// them. Used with another drawing size, the values would slide off their dimension lines.
const std::vector<DimensionItem>& FemoDimensionItems()
{
    // On the dimension lines of the drawings: under the front view and
    // beside it, across the connection, under the side view.
    static const std::vector<DimensionItem> items = {
        {"A", {}, QRect(QPoint(280, 535), QPoint(319, 554))},
        {"A", {}, QRect(QPoint(85, 340), QPoint(124, 359))},
        {"D1", {}, QRect(QPoint(280, 340), QPoint(319, 359))},
        {"B", {}, QRect(QPoint(650, 535), QPoint(689, 554))},
    };
    return items;
}

void SetFemoDimensions(KvadraDrawingPage& page, const QSqlDatabase& series, const QString& codeid,
                       const QString& drawingsFolder)
{
    // Replaces the whole map, so a value put in beforehand is lost; FemoPage adds POIDS after this
    // call for that reason.
    page.dimensions = LoadDimensions(series, codeid, "femo", {"A", "B", "D1"});
    page.items = FemoDimensionItems();
    page.drawingWidth = 1188;
    page.drawingHeight = 840;
    page.blankFile = ResolvePicture(drawingsFolder, "Blank.wmf");
}

QString DimensionText(const KvadraDrawingPage& page, const DimensionItem& item)
{
    // A column name wins over the fixed text. A column that was not loaded gives an empty text
    // rather than an error, so a unit without a row still gets its page.
    if (item.column.isEmpty())
        return item.text;
    const auto it = page.dimensions.find(item.column);
    return it == page.dimensions.end() ? QString() : it->second;
}

PictureCaptions DimensionCaptions(const KvadraDrawingPage& page)
{
    // The page writes the items 10 pt high (in 0.1 mm) on an A4 landscape
    // sheet, whose width less its insets the drawing fills.
    constexpr double kTextHeight = 10 / 72.0 * 254, kSheetWidth = 2970;
    PictureCaptions captions;
    captions.drawing = QSizeF(page.drawingWidth, page.drawingHeight);
    // Converts the height from paper to drawing units. Ten points are 10 / 72 x 254, about 35.3
    // tenths of a millimetre, and the drawing's width is spread over the sheet width less both
    // insets. The captions thus keep the same proportion to the picture on screen as on paper.
    captions.textHeight = kTextHeight * page.drawingWidth / (kSheetWidth - 2 * PictureFrame::kPictureInset);
    for (const DimensionItem& item : page.items) {
        // QRect::right() and bottom() name the last unit inside, so one is added to get the true
        // edge: 278 to 317 becomes 278 to 318, a width of 40. An item without a box passes an
        // empty size and keeps only its point.
        const QRectF box = item.boxed ? QRectF(QPointF(item.box.left(), item.box.top()),
                                               QPointF(item.box.right() + 1, item.box.bottom() + 1))
                                      : QRectF(QPointF(item.box.left(), item.box.top()), QSizeF());
        captions.texts.push_back({DimensionText(page, item), box, item.boxed});
    }
    return captions;
}

// Paints in layers: the picture first, then for each boxed item a blank cover and its value, and
// last the title block, footer and weight as the layout asks. The order matters, since each layer
// would be hidden by one painted after it. The canvas must already have its document open and its
// orientation set, because every position is derived from the page size read at the start.
void DrawKvadraDrawingPage(printing::PrintCanvas& c, const KvadraDrawingPage& page, const DrawingPageLayout& layout)
{
    using printing::DeviceRect;
    const int w = c.PageWidth();
    const int h = c.PageHeight();
    // Three frames are in use: ref spans the whole page, picture the inset area at 1348.8 x 935.2,
    // and drawing the same inset area in the page's own drawing size. Femo's items need the last
    // one, as their drawing measures 1188 x 840.
    const ReferenceFrame ref(w, h);
    const PictureFrame picture(w, h);
    constexpr int inset = PictureFrame::kPictureInset;
    c.StretchDraw(DeviceRect(inset, inset, w - inset, h - inset), printing::CanvasPicture::FromFile(page.drawingFile));
    c.Font = printing::CanvasFont();
    c.Font.name = "Arial";
    c.Font.size = 10;
    c.Font.color = Qt::red;
    // Builds a throwaway item holding just the column, so a single value is looked up by the same
    // rule as the items.
    const auto value = [&page](const QString& column) { return DimensionText(page, {column, {}, {}}); };
    const PictureFrame drawing(w, h, page.drawingWidth, page.drawingHeight);
    for (const DimensionItem& item : page.items) {
        const QString text = DimensionText(page, item);
        // Where the drawing has the dimension's line.
        if (!item.boxed) {
            // No cover is painted here, so the text stands directly on the picture.
            c.TextOut(drawing.At(item.box.left(), item.box.top()), text);
            continue;
        }
        const QPoint tl = drawing.At(item.box.left(), item.box.top());
        // One is added before scaling, as in DimensionCaptions, so that the cover reaches the true
        // edge of the box. Adding it afterwards would be one device unit, not one drawing unit.
        const QPoint br = drawing.At(item.box.right() + 1, item.box.bottom() + 1);
        const DeviceRect box(tl.x(), tl.y(), br.x(), br.y());
        // The cover comes before the text; in the other order it would blank out the value.
        c.StretchDraw(box, printing::CanvasPicture::FromFile(page.blankFile));
        c.DrawText(box, printing::HAlign::Center, printing::VAlign::Top, text);
    }
    // Red is for the dimension values only; title block, footer and weight follow in black.
    c.Font.color = Qt::black;
    if (layout.unitTexts) {
        // The title block of the drawing (950..1310 × 700..877 of its
        // 1348.8 × 935.2, the bottom right corner of its frame), as the
        // picture is stretched on the page: every text ends inside it.
        const QPoint blockTopLeft = picture.At(950, 700), blockBottomRight = picture.At(1310, 877);
        // Both anchors are mixed here on purpose of layout: the right limit comes from the
        // picture's title block, while the left starts of name and casing come from the whole-page
        // frame.
        const int right = blockBottomRight.x() - 15;
        c.Font.fitWidth = true;
        c.Font.size = 16;
        const QPoint name = ref.At(970, 745), config = ref.At(970, 780);
        // The rectangles for the title texts have no height: top and bottom are the same y, and
        // the vertical alignment decides on which side of it the text lies. The code id is aligned
        // to the bottom and so stands above its line.
        c.DrawText(DeviceRect(name.x(), name.y(), right, name.y()), printing::HAlign::Left, printing::VAlign::Top,
                   page.unitName);
        c.DrawText(DeviceRect(config.x(), config.y(), right, config.y()), printing::HAlign::Left,
                   printing::VAlign::Top, page.configCaisson);
        c.Font.size = 28;
        c.DrawText(DeviceRect(config.x(), blockBottomRight.y() - 15, right, blockBottomRight.y() - 15),
                   printing::HAlign::Right, printing::VAlign::Bottom, page.codeId);
        c.Font.size = 8;
        c.DrawText(DeviceRect(config.x(), blockTopLeft.y() + 12, right, blockTopLeft.y() + 12), printing::HAlign::Right,
                   printing::VAlign::Top, page.date);
        // Switched off again so that the footer and weight, written with TextOut, do not inherit
        // it.
        c.Font.fitWidth = false;
    }
    c.Font.size = 8;
    c.TextOut(layout.footerAt, page.footer);
    // The weight is read from the POIDS entry, which KvadraPage loads from the table and FemoPage
    // takes from the candidate. Its x is used as given in device units, while its y is scaled from
    // the reference frame.
    if (layout.weight) {
        c.Font.size = 10;
        c.TextOut(QPoint(layout.weightX, ref.At(0, layout.weightY).y()),
                  page.weightCaption + " : " + value("POIDS") + " kg");
    }
}

void PrintKvadraDrawingPage(printing::PrintCanvas& c, const KvadraDrawingPage& page, const DrawingPageLayout& layout)
{
    // The orientation is set before the document begins, so the page width and height read while
    // drawing are those of the landscape sheet.
    c.SetOrientation(printing::Orientation::Landscape);
    c.BeginDoc();
    DrawKvadraDrawingPage(c, page, layout);
    c.EndDoc();
}

void WriteKvadraDrawingPage(const DocumentChannel& channel, const KvadraDrawingPage& page,
                            const DrawingPageLayout& layout, const QString& title)
{
    // Without the white cover a value would stand over the drawing's lines.
    if (!page.items.empty() && page.blankFile.isEmpty())
        throw DocumentError(DM1->Txt("txt1860"));
    TFrm_Impressions form(*DM1);
    if (channel.kind == DocumentChannel::Kind::Pdf)
        form.SetPdfChannel(channel.target, false);
    else
        form.SetPrinterChannel(channel.target);
    form.Properties.title = title;
    // The callback refers to the local form and to the caller's page and layout, so it must not be
    // kept beyond this call.
    form.PrintDocument([&form, &page, &layout] { PrintKvadraDrawingPage(form.Canvas(), page, layout); });
}

std::optional<FemoUnit> ChosenFemoUnit(const TFrm_Menu& menu)
{
    // A generic lambda, because the two candidate lists hold different record types that share the
    // three fields read here.
    const auto chosen = [&menu](const auto& list) -> std::optional<FemoUnit> {
        const int i = menu.ChosenIndex;
        // An index of -1, or one past the end of the current list, gives no unit instead of
        // reading outside the list.
        if (i < 0 || i >= static_cast<int>(list.size()))
            return std::nullopt;
        const auto& r = list[static_cast<std::size_t>(i)];
        return FemoUnit{r.codeid, r.JXFid, r.poids};
    };
    // Every TypeVentilo other than "AC" selects the EC list. ChosenIndex counts within the list of
    // the current type, so the two have to change together.
    return menu.TypeVentilo == "AC" ? chosen(menu.ACFans) : chosen(menu.ECMFans);
}

// Without dimensions the page gets no items from here, only picture, weight and footer. The weight
// comes from the caller and not from the femo table, and is stored under POIDS because the drawing
// routine looks it up there.
KvadraDrawingPage FemoPage(TDM1& dm, const QString& codeid, const QString& drawingFile, const QString& poids,
                           bool dimensions)
{
    KvadraDrawingPage page;
    if (dimensions)
        SetFemoDimensions(page, dm.SeriesDb(), codeid, dm.DrawingsFolder());
    page.drawingFile = drawingFile;
    page.dimensions["POIDS"] = poids;
    page.footer = ProgramDrawingFooter();
    page.weightCaption = dm.Txt("txt0023");
    return page;
}

// ---- Kvadra's window ----------------------------------------------------------------

TFrm_Plan_Kvadra::TFrm_Plan_Kvadra(TFrm_Menu& menu, QWidget* owner) : Form(owner), menu_(menu)
{
    // Lays the window out with provisional places: the thirteen value labels all start at (0, 0)
    // and are moved on activation, and the title texts are fitted once the picture has its size.
    setObjectName("Frm_Plan");
    setFixedSize(1018, 742);
    Panel1 = controls::Make<QWidget>(this, "Panel1", QRect(0, 0, 1018, 687));
    Image1 = new PictureView(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 1018, 687);
    for (int i = 0; i < 13; ++i) {
        DBText[i] = controls::MakeLabel(Panel1, QString("DBText%1").arg(i + 1), QRect(0, 0, 40, 12));
        DBText[i]->setAlignment(Qt::AlignCenter);
    }
    const auto fixed = [this](const char* name, QPoint at, const QString& text) {
        QLabel* l = controls::MakeLabel(Panel1, name, QRect(at, QSize(30, 12)), text);
        return l;
    };
    Label1 = fixed("Label1", {738, 52}, "35");
    Label2 = fixed("Label2", {262, 376}, "100");
    Label3 = fixed("Label3", {403, 376}, "100");
    Label4 = fixed("Label4", {478, 413}, "18");
    Label5 = fixed("Label5", {478, 580}, "18");
    Label10 = controls::MakeLabel(Panel1, "Label10", QRect(732, 560, 270, 20));
    Label7 = controls::MakeLabel(Panel1, "Label7", QRect(732, 585, 200, 20));
    Label8 = controls::MakeLabel(Panel1, "Label8", QRect(900, 646, 103, 28));
    Label9 = controls::MakeLabel(Panel1, "Label9", QRect(611, 644, 90, 16));
    for (QLabel* l : {Label10, Label7, Label8}) {
        QFont f = l->font();
        f.setPointSize(l == Label8 ? 16 : 11);
        l->setFont(f);
    }
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Never shown: it carries the unit name. ShowDimensionDrawing writes it before the window
    // opens, FormActivate copies it to Label10 and Page prints it.
    Label6 = controls::MakeLabel(this, "Label6", QRect(400, 700, 100, 16));
    Label6->hide();
    BitBtnWithColor1 = controls::Make<QPushButton>(this, "BitBtnWithColor1", QRect(10, 700, 120, 30));
    BitBtnWithColor1->setText("PDF");
    BitBtnWithColor3 = controls::Make<QPushButton>(this, "BitBtnWithColor3", QRect(140, 700, 120, 30));
    BitBtnWithColor2 = controls::Make<QPushButton>(this, "BitBtnWithColor2", QRect(888, 700, 120, 30));
    controls::Connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    controls::Connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    controls::Connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    // On a 768 pixel screen with its taskbar the drawing scrolls, the
    // buttons stay in view.
    SetPinned({BitBtnWithColor1, BitBtnWithColor3, BitBtnWithColor2});
}

// With the picture at 961 x 680 the left edge is 950 x 961 / 1348.8, about 677, and the top 700 x
// 680 / 935.2, about 509; the right and bottom edges come to 933 and 638. mapTo then shifts the
// points into Panel1's coordinates, where the labels live.
QRect TFrm_Plan_Kvadra::TitleBlock() const
{
    // The block's corners in the drawing (1348.8 x 935.2), as the page has
    // them, on the picture as shown.
    const double sx = Image1->width() / 1348.8, sy = Image1->height() / 935.2;
    return QRect(Image1->mapTo(Panel1, QPoint(int(num::Round(950 * sx)), int(num::Round(700 * sy)))),
                 Image1->mapTo(Panel1, QPoint(int(num::Round(1310 * sx)), int(num::Round(877 * sy)))));
}

void TFrm_Plan_Kvadra::PlaceTitleTexts()
{
    // Inside the drawing's title block, as on the page: the unit and its
    // casing from the left, the date at the top right, the code id at the
    // bottom right; none reaches past the block's right side.
    const QRect block = TitleBlock();
    // For a block ending at x = 933 the limit is 923. Label10, starting at 732, becomes 191 wide,
    // and Label8, 103 wide, moves to x = 820.
    const int right = block.right() - 10;
    for (QLabel* l : {Label10, Label7})
        l->setGeometry(l->x(), l->y(), std::max(0, right - l->x()), l->height());
    Label9->setGeometry(right - Label9->width(), block.top() + 6, Label9->width(), Label9->height());
    Label8->setGeometry(right - Label8->width(), block.bottom() - 4 - Label8->height(), Label8->width(),
                        Label8->height());
}

// Refills the window each time it comes to the front. The steps depend on each other: the drawing
// file is resolved before Page copies it, and Showwmf sizes the picture before PlaceTitleTexts
// measures the title block on it.
void TFrm_Plan_Kvadra::FormActivate()
{
    DM1->RereadLanguage();
    setWindowTitle(DM1->SeriesCaption());
    BitBtnWithColor3->setText(DM1->Txt("txt0028"));
    BitBtnWithColor2->setText(DM1->Txt("txt0029"));
    drawingFile_ = ResolvePicture(DM1->DrawingsFolder(), KvadraDrawingName(menu_.ConfigCaisson));
    // If no file is found the picture is left as it was, and PrintPage ends without writing
    // because drawingFile_ is empty.
    if (!drawingFile_.isEmpty())
        Showwmf();
    const Dimensions dims = LoadDimensions(DM1->SeriesDb(), menu_.CurrentCodeId);
    const std::array<DimensionLabel, 13> labels = DimensionLabels(menu_.ConfigCaisson);
    for (int i = 0; i < 13; ++i) {
        DBText[i]->move(labels[i].at);
        const auto it = dims.find(labels[i].column);
        // A unit without a row keeps the labels it showed.
        if (!dims.empty())
            DBText[i]->setText(it == dims.end() ? QString() : it->second);
    }
    // A drawing the page writes its dimensions on shows them where the page
    // has them; the others keep the window's own places.
    const KvadraDrawingPage page = Page();
    // A page with items keeps its earlier captions when the unit has no row, like the labels
    // above. A page without items always passes through here, which clears the captions of a
    // drawing shown before.
    if (!dims.empty() || page.items.empty())
        Image1->SetCaptions(DimensionCaptions(page));
    // MONO has items, so its values are drawn as captions and the labels are hidden; DUO and
    // QUATTRO have none and show the labels instead. Showing both would write the dimensions
    // twice.
    const bool ownPlaces = page.items.empty();
    for (QLabel* l : DBText)
        l->setVisible(ownPlaces);
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5})
        l->setVisible(ownPlaces);
    Label10->setText(Label6->text());
    Label7->setText(menu_.ConfigCaisson);
    Label8->setText(menu_.CurrentCodeId);
    Label9->setText(Today());
    PlaceTitleTexts();
}

void TFrm_Plan_Kvadra::Showwmf()
{
    const double w = Panel1->width(), h = Panel1->height();
    double width = 0, height = 0;
    if (w / h >= 1) {
        height = h;
        width = h / 210 * 297;
    }
    if (w / h <= 1) {
        width = w;
        height = w / 297 * 210;
    }
    Image1->resize(static_cast<int>(width * 0.99), static_cast<int>(height * 0.99));
    Image1->SetFile(drawingFile_);
    Image1->show();
}

// Needs no window, just the shared data module. Only MONO gets items, so DUO and QUATTRO pages
// carry the picture and title block without dimension values on the drawing; their dimensions are
// still loaded for the weight.
KvadraDrawingPage KvadraPage(const QString& configCaisson, const QString& codeId, const QString& unitName)
{
    KvadraDrawingPage p;
    p.drawingFile = ResolvePicture(DM1->DrawingsFolder(), KvadraDrawingName(configCaisson));
    p.blankFile = ResolvePicture(DM1->DrawingsFolder(), "Blank.wmf");
    p.configCaisson = configCaisson;
    p.dimensions = LoadDimensions(DM1->SeriesDb(), codeId);
    if (configCaisson == "MONO")
        p.items = MonoDimensionItems();
    p.unitName = unitName;
    p.codeId = codeId;
    p.date = Today();
    p.footer = ProgramDrawingFooter();
    p.weightCaption = DM1->Txt("txt0023");
    return p;
}

KvadraDrawingPage TFrm_Plan_Kvadra::Page() const
{
    KvadraDrawingPage p = KvadraPage(menu_.ConfigCaisson, menu_.CurrentCodeId, Label6->text());
    // The drawing the window showed when it came to the front.
    p.drawingFile = drawingFile_;
    return p;
}

void TFrm_Plan_Kvadra::PrintPage(bool pdf)
{
    const std::optional<DocumentChannel> channel = AskDrawingChannel(this, pdf);
    // A cancelled dialog and a window without a drawing both end here without a message.
    if (!channel || drawingFile_.isEmpty())
        return;
    const KvadraDrawingPage page = Page();
    if (page.blankFile.isEmpty()) {
        controls::ShowMessage(this, DM1->Txt("txt1860"));
        return;
    }
    // Whatever fails while writing is shown to the user, and the return keeps a document that was
    // not completed from being opened below.
    try {
        WriteKvadraDrawingPage(*channel, page, DrawingPageLayout::Window(), "Drawing : " + drawingFile_);
    } catch (const std::exception& e) {
        controls::ShowMessage(this, QString::fromStdString(e.what()));
        return;
    }
    // Only a PDF has a file to open; for the printer the channel's target names the device.
    if (pdf)
        ShowDocument(this, channel->target);
}

void TFrm_Plan_Kvadra::BitBtnWithColor1Click() { PrintPage(true); }
void TFrm_Plan_Kvadra::BitBtnWithColor3Click() { PrintPage(false); }
void TFrm_Plan_Kvadra::BitBtnWithColor2Click() { SetModalResult(controls::mrOk); }

// ---- Femo's viewer -------------------------------------------------------------------

TFrm_Plan_Femo::TFrm_Plan_Femo(TFrm_Menu& menu, QWidget* owner) : TFrm_Plan(owner), menu_(menu)
{
    wwRadioGroup1 = controls::Make<controls::RadioGroup>(this, "wwRadioGroup1", QRect(10, 704, 200, 34));
    wwRadioGroup1->SetColumns(2);
    wwRadioGroup1->SetItems({"Femo", "JXF"});
    // The first item is chosen before the click handler is attached, so this initial choice cannot
    // set it off while the window is still being built.
    wwRadioGroup1->SetItemIndex(0);
    wwRadioGroup1->SetOnClick([this] { wwRadioGroup1Click(); });
    // The group's frame leaves its items their whole height in its 34 pixels.
    wwRadioGroup1->layout()->setContentsMargins(8, 0, 8, 0);
    // Beside the buttons, in view with them on a low screen.
    SetPinned({wwRadioGroup1});
}

// The dimensions are those of the chosen unit even when the JXF picture is selected; only the
// drawing file follows the radio group.
KvadraDrawingPage TFrm_Plan_Femo::Page() const
{
    const std::optional<FemoUnit> unit = ChosenFemoUnit(menu_);
    if (!unit)
        return {};
    return FemoPage(*DM1, unit->codeid, DrawingFile(), unit->poids, true);
}

PictureCaptions TFrm_Plan_Femo::DrawingTexts() const
{
    if (!ChosenFemoUnit(menu_))
        return {};
    return DimensionCaptions(Page());
}

void TFrm_Plan_Femo::WriteDrawing(const DocumentChannel& channel)
{
    // The unit's drawing carries its weight, the fan's the values alone, as
    // on the data sheet.
    const bool unitDrawing = wwRadioGroup1->ItemIndex() != 1;
    WriteKvadraDrawingPage(channel, Page(), DrawingPageLayout::FemoSheet(unitDrawing), "Drawing : " + DrawingFile());
}

QString TFrm_Plan_Femo::Caption() const { return DM1->Txt("txt0721") + " Serie"; }

// A codeid of "F12" gives "F12.wmf", and with JXF selected the name comes from JXFid instead. An
// empty result means there is no drawing to look for: no unit chosen, no code id, or a name
// holding a slash, a backslash or two dots.
QString TFrm_Plan_Femo::DrawingName() const
{
    const std::optional<FemoUnit> unit = ChosenFemoUnit(menu_);
    if (!unit || unit->codeid.isEmpty())
        return QString();
    const QString name = wwRadioGroup1->ItemIndex() == 1 ? unit->JXFid : unit->codeid;
    // A name from data never leaves the Drawings folder.
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name.contains(".."))
        return QString();
    return name + ".wmf";
}

// Both windows are local objects and live until ShowModal returns. The unit name has to be in
// Label6 before that call, because activation copies it into the title block; Femo's window takes
// its unit from the menu and does not use the name.
void ShowDimensionDrawing(QWidget* owner, const FanProgram& program, TFrm_Menu& menu, const QString& unitName)
{
    if (program.configurations) {
        TFrm_Plan_Kvadra plan(menu, owner);
        plan.move(0, 0);
        plan.Label6->setText(unitName);
        plan.ShowModal();
    } else {
        TFrm_Plan_Femo plan(menu, owner);
        plan.move(0, 0);
        plan.ShowModal();
    }
}

}  // namespace fanunits

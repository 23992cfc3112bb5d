/*
 * Shows one fan in a modal window with its chart, selected values, data sheet and sound spectra,
 * and opens the dialogs that belong to it. ShowDetailWindow checks that the fan is listed, stores
 * its two keys in the window and runs it; activation then calls Refresh, which does the rest. The
 * fan is looked up by those keys in the shared selection state each time it is needed. Labels are
 * created under the names the row builders supply and are later found again by the same names. The
 * AC and EC variants share this code and differ by the flag ac_, which decides which widgets
 * exist.
 */
#include "series/singleflow/DetailWindows.h"

#include "fanunits/FanDataLoader.h"
#include "fanunits/windows/Detail.h"
#include "fanunits/windows/MotorTemperature.h"
#include "fanunits/windows/Verif.h"
#include "framework/controls/Guard.h"
#include "framework/controls/Make.h"
#include "framework/Captions.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/NRCurves.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TestRoom.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/platform/System.h"
#include "series/singleflow/DetailChart.h"
#include "series/singleflow/DetailRows.h"
#include "series/singleflow/FanSound.h"
#include "series/singleflow/SelectionState.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace singleflow {

using fanunits::TECM_fans;
using fanunits::VAZ_fans;

namespace {

const QColor kBackground(0xF0, 0xF0, 0xF0);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGrey(0x66, 0x66, 0x66);

// Sets both text roles because labels draw with WindowText and push buttons with ButtonText. The
// weight is written either way, so passing false also takes an earlier bold off.
void Colour(QWidget* w, const QColor& colour, bool bold)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

// A free function so that it can be handed to the row builders as their text source. It reads
// through DM1, which must exist before a window is constructed, since building the layout already
// asks for texts.
QString Txt(const QString& key) { return DM1->Txt(key); }

// The nominal grids' columns: at least this wide, and all of them together
// no wider than the data sheet tab leaves beside the grid's left margin.
constexpr int kNominalColumn = 66;
constexpr int kNominalRoom = 440;
// Must stay above the 2 pixels PaintNominalCell takes off the width, or a column fitted to its
// text would still get a smaller font.
constexpr int kNominalPadding = 6;

// A cell of the nominal grids: cleared, its text 4 pixels below the top,
// centred or (EC data caption) 10 pixels from the left edge. A text still
// wider than its column once the columns have shared the room out is set
// smaller rather than cut.
void PaintNominalCell(QPainter& g, const QRect& rect, const QString& text, const QColor& colour, bool bold,
                      bool left)
{
    // Paints over whatever the grid has already drawn in the cell, so the fixed background
    // replaces any colouring of its own.
    g.fillRect(rect, kBackground);
    QFont f = g.font();
    f.setBold(bold);
    const QRect box = rect.adjusted(left ? 10 : 0, 4, 0, 0);
    g.setFont(controls::FontToFit(f, text, box.width() - 2, 6));
    g.setPen(colour);
    g.drawText(box, (left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop, text);
}

controls::StringGrid* NominalGrid(QWidget* parent, const QString& name, const QRect& geometry, int cols, int rows)
{
    auto* grid = controls::Make<controls::StringGrid>(parent, name, geometry);
    // No fixed rows or columns: the headings are ordinary cells, told apart by the draw handlers
    // alone. The width given here is provisional, as FitNominalColumns resizes the grid once its
    // texts are known.
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(kNominalColumn);
    grid->SetDefaultRowHeight(22);
    return grid;
}

// Widens each column of the nominal grids (one above the other, sharing
// their columns) to its widest text in the grids' font (`bold`: the EC
// grid's), so that the translated headings ("Leistungsaufnahme",
// "Opgenomen vermogen") show whole; when the columns would pass the room,
// each gives up its share of the excess.
void FitNominalColumns(const std::vector<controls::StringGrid*>& grids, bool bold)
{
    // The first grid supplies the font and the number of columns for the whole list. The list must
    // not be empty, and no other grid may have more columns than the first, because widths is
    // indexed by their columns too.
    QFont font = grids.front()->font();
    font.setBold(bold);
    const QFontMetrics m(font);
    std::vector<int> widths(static_cast<std::size_t>(grids.front()->ColCount()), kNominalColumn);
    for (const controls::StringGrid* grid : grids)
        for (int c = 0; c < grid->ColCount(); ++c)
            for (int r = 0; r < grid->RowCount(); ++r)
                widths[static_cast<std::size_t>(c)] = std::max(
                    widths[static_cast<std::size_t>(c)], m.horizontalAdvance(grid->Cells(c, r)) + kNominalPadding);
    int total = 0;
    for (const int w : widths)
        total += w;
    if (total > kNominalRoom) {
        // Multiplies before dividing, since the integer quotient alone would be 0. Widths of 66,
        // 150, 100, 120 and 114 add up to 550 and become 52, 120, 80, 96 and 91. A column can thus
        // end up narrower than kNominalColumn, and PaintNominalCell then shrinks the font.
        for (int& w : widths)
            w = w * kNominalRoom / total;
        // Summed again because the divisions round down: the example above gives 439, not 440, and
        // the grid's width has to follow the real columns.
        total = 0;
        for (const int w : widths)
            total += w;
    }
    for (controls::StringGrid* grid : grids) {
        for (std::size_t c = 0; c < widths.size(); ++c)
            grid->SetColWidth(static_cast<int>(c), widths[c]);
        // The 4 extra pixels match the allowance in the sizes BuildGrids starts from.
        grid->resize(total + 4, grid->height());
    }
}

void Fill(controls::StringGrid* grid, const std::vector<std::vector<QString>>& rows)
{
    // Writes the cells it is given and leaves others as they were. The rows must fit the counts
    // set in BuildGrids, as nothing is resized here.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid->SetCells(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
}

}  // namespace

TFrm_Detail::TFrm_Detail(bool ac, QWidget* owner) : Form(owner), ac_(ac)
{
    setObjectName(ac ? "Frm_Detail_AC" : "Frm_Detail_ECM");
    // The caption is the series' own name and is never translated.
    setWindowTitle(ac ? "Hamora Serie - AC" : "Hamora Serie - ZOV");
    SetCentreOnOwner(true);
    // Its own window, not a child: its labels must not meet the detail
    // window's by name.
    verif_ = std::make_unique<fanunits::TFrm_Verif>(nullptr);
    // Reads ac_, which the initialiser list has already set. Most texts are still missing
    // afterwards; they arrive with the first Refresh.
    Build();
}

// The verification window was made without an owner, so its unique pointer is what frees it.
TFrm_Detail::~TFrm_Detail() = default;

void TFrm_Detail::Build()
{
    setFixedSize(1018, 742);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBackground);
    p.setColor(QPalette::WindowText, kGrey);
    setPalette(p);
    setAutoFillBackground(true);
    QFont f("Tahoma");
    f.setPointSize(8);
    setFont(f);

    // The label's size is also the size the chart is drawn at, so changing it here rescales the
    // picture.
    Image1 = controls::MakeLabel(this, "Image1", QRect(485, 10, 528, 668));
    // Lies on top of the chart's upper right part. It has to be created after Image1, because
    // later siblings are stacked above earlier ones.
    SpeedButton1 = controls::Make<QPushButton>(this, "SpeedButton1", QRect(485 + 528 - 90, 12, 48, 22));
    SpeedButton1->setText("Tm ?");
    Colour(SpeedButton1, Qt::red, true);
    SpeedButton1->hide();
    controls::Connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

    Panelid = controls::Make<QWidget>(this, "Panelid", QRect(5, 10, 470, 50));
    controls::MakeLabel(Panelid, "Label9", QRect(5, 4, 110, 18));
    Colour(controls::MakeLabel(Panelid, "Label19", QRect(120, 4, 230, 18)), kNavy, true);
    controls::MakeLabel(Panelid, "Label49", QRect(355, 4, 110, 18));
    controls::MakeLabel(Panelid, "Label10", QRect(5, 26, 110, 18));
    // The fan's id has a different label name per kind because the other name is taken: Label20 is
    // a caption in the EC rows and Label44 a qualifier in the AC rows. One common name would make
    // the lookup by name ambiguous.
    Colour(controls::MakeLabel(Panelid, ac_ ? "Label20" : "Label44", QRect(120, 26, 230, 18)), Qt::red, true);

    PageControl1 = controls::Make<QTabWidget>(this, "PageControl1", QRect(5, 65, 475, 620));
    PageControl1->setTabPosition(QTabWidget::East);
    // Created without a parent; addTab hands the pages to the tab widget. Their titles stay empty
    // until Translate sets them.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());

    // The selection tab's rows: caption, qualifier, value and unit at fixed
    // columns (the EC window has no qualifiers).
    Panel4 = controls::Make<QWidget>(TabSheet2, "Panel4", QRect(0, 0, 440, 250));
    // An empty fan is enough here, since names and positions are used and the texts are ignored.
    const DetailContent layout = ac_ ? AcDetail(VAZ_fans{}, 1, Txt) : EcDetail(TECM_fans{}, 1, Txt);
    const int n = layout.columnsPerRow;
    const int lefts4[] = {5, 150, 300, 375}, widths4[] = {145, 150, 70, 50};
    const int lefts3[] = {5, 300, 375}, widths3[] = {290, 70, 50};
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        const QString& name = layout.rows[i].name;
        // A blank cell still takes its place in the count of i, but gets no widget.
        if (name.isEmpty())
            continue;
        // Index 14 of the AC rows gives column 2 and row 3, so Label45 lands at x = 300, y = 66.
        // The twelfth AC row ends at y = 244, just inside the panel's height of 250; a thirteenth
        // would be cut off.
        const int col = static_cast<int>(i) % n, row = static_cast<int>(i) / n;
        const QRect at(n == 4 ? lefts4[col] : lefts3[col], 6 + 20 * row, n == 4 ? widths4[col] : widths3[col], 18);
        QLabel* label = controls::MakeLabel(Panel4, name, at);
        // The value is the last column but one in both layouts: 2 of 4 for AC, 1 of 3 for EC.
        if (col == n - 2) {
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Colour(label, kNavy, true);
        }
    }
    BuildSound();
    BuildGrids();

    // Takes the member pointer by reference to store the new button in it. The click handler
    // captures the method pointer by value, because the parameters are gone by the time of a
    // click.
    const auto button = [this](QPushButton*& b, const char* name, int left, void (TFrm_Detail::*handler)()) {
        b = controls::Make<QPushButton>(this, name, QRect(left, 697, 190, 35));
        controls::Connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    button(BitBtn1, "BitBtn1", 10, &TFrm_Detail::BitBtn1Click);
    button(BitBtn5, "BitBtn5", 211, &TFrm_Detail::BitBtn5Click);
    button(BitBtn4, "BitBtn4", 412, &TFrm_Detail::BitBtn4Click);
    button(BitBtn3, "BitBtn3", 613, &TFrm_Detail::BitBtn3Click);
    button(BitBtn2, "BitBtn2", 814, &TFrm_Detail::BitBtn2Click);
    SetCancelButton(BitBtn2);
    // On a low screen the button row stays in view while the rest scrolls.
    SetPinned({BitBtn1, BitBtn5, BitBtn4, BitBtn3, BitBtn2});
}

void TFrm_Detail::BuildSound()
{
    Panelson = controls::Make<QWidget>(TabSheet2, "Panelson", QRect(0, 255, 440, 340));
    Label43 = controls::MakeLabel(Panelson, "Label43", QRect(5, 6, 150, 18));
    Colour(Label43, Qt::red, true);
    // The EC window has no radio buttons, so code that touches them must first make sure it runs
    // for an AC fan.
    if (ac_) {
        // The two points share the row under the heading: their captions
        // ("Point de fonctionnement (C)") need the width.
        RadioButton1 = controls::Make<QRadioButton>(Panelson, "RadioButton1", QRect(5, 26, 200, 20));
        RadioButton2 = controls::Make<QRadioButton>(Panelson, "RadioButton2", QRect(205, 26, 160, 20));
        // Checking the button from code does not emit clicked, so no sound is calculated here,
        // where the fan's keys are not yet set.
        RadioButton1->setChecked(true);
        for (QRadioButton* b : {RadioButton1, RadioButton2})
            controls::Connect(b, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    }
    BitBtn6 = controls::Make<QPushButton>(Panelson, "BitBtn6", QRect(370, 26, 40, 22));
    BitBtn6->setText(QString::fromUtf8("Vérif"));
    BitBtn6->hide();
    BitBtn7 = controls::Make<QPushButton>(Panelson, "BitBtn7", QRect(412, 26, 24, 22));
    BitBtn7->setText("?");
    controls::Connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    controls::Connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });

    // Pairs of caption and total for the four spectrum grids. The last two pairs do not run in
    // number order: 39 goes with 41, and 40 with 42.
    const char* captions[4][2] = {{"Label35", "Label36"}, {"Label37", "Label38"}, {"Label39", "Label41"},
                                  {"Label40", "Label42"}};
    for (int g = 0; g < 5; ++g) {
        // The frequency grid stands at 52 and the spectrum grids at 99, 161, 223 and 285. Each of
        // those four leaves 20 pixels above itself for its captions.
        const int top = g == 0 ? 52 : 52 + 27 + (g - 1) * 62 + 20;
        Grids[static_cast<std::size_t>(g)] = fanunits::MakeSoundGrid(Panelson, g + 1, QPoint(5, top), 45);
        if (g > 0) {
            // Even places hold a grid's title, odd ones the caption of its total, in the order of
            // kSoundCaptionKeys: grid 3 uses 4 and 5.
            const auto i = static_cast<std::size_t>(2 * (g - 1));
            SoundCaptions[i] = controls::MakeLabel(Panelson, captions[g - 1][0], QRect(5, top - 19, 250, 17));
            SoundCaptions[i + 1] = controls::MakeLabel(Panelson, captions[g - 1][1], QRect(255, top - 19, 160, 17));
            Colour(SoundCaptions[i + 1], kNavy, true);
        }
    }
}

void TFrm_Detail::BuildGrids()
{
    const DetailContent layout = ac_ ? AcDetail(VAZ_fans{}, 1, Txt) : EcDetail(TECM_fans{}, 1, Txt);
    int top = 10;
    // Steps by pairs and stops before the lone last entry, Label64, which is placed below the
    // loop. With fifteen AC entries, seven pairs bring top to 178, the heading to 190 and the
    // first grid to 214.
    for (std::size_t i = 0; i + 1 < layout.dataSheet.size(); i += 2) {
        controls::MakeLabel(TabSheet1, layout.dataSheet[i].name, QRect(5, top, 150, 18));
        Colour(controls::MakeLabel(TabSheet1, layout.dataSheet[i + 1].name, QRect(160, top, 270, 18)), kNavy, true);
        top += 24;
    }
    Colour(controls::MakeLabel(TabSheet1, "Label64", QRect(5, top + 12, 400, 18)), kGrey, true);
    top += 36;
    if (ac_) {
        StringGrid6 = NominalGrid(TabSheet1, "StringGrid6", QRect(5, top, 5 * 66 + 4, 2 * 22 + 4), 5, 2);
        // The heading grid above is 48 pixels high, so the 50 leaves a gap of 2 and the two look
        // like one table.
        StringGrid7 = NominalGrid(TabSheet1, "StringGrid7", QRect(5, top + 50, 5 * 66 + 4, 2 * 22 + 4), 5, 2);
        // The handler reads the cell when it paints, so refilling the grid needs no new handler.
        StringGrid6->SetOnDrawCell([this](QPainter& g, const QRect& rect, int col, int row, auto) {
            PaintNominalCell(g, rect, StringGrid6->Cells(col, row), kGrey, false, false);
        });
        StringGrid7->SetOnDrawCell([this](QPainter& g, const QRect& rect, int col, int row, auto) {
            PaintNominalCell(g, rect, StringGrid7->Cells(col, row), kNavy, false, false);
        });
    } else {
        StringGrid6 = NominalGrid(TabSheet1, "StringGrid6", QRect(5, top, 4 * 66 + 4, 3 * 22 + 4), 4, 3);
        StringGrid6->SetOnDrawCell([this](QPainter& g, const QRect& rect, int col, int row, auto) {
            // Both heading rows and the first column are bold here, which is why Show measures the
            // EC columns with the bold font.
            const bool heading = row < 2 || col == 0;
            PaintNominalCell(g, rect, StringGrid6->Cells(col, row), heading ? kGrey : kNavy, heading,
                             row == 2 && col == 0);
        });
    }
}

// Searches the whole window, so a name must occur once in it. A name that was never created gives
// null, which Show tests for and RefreshUniteDebit does not: Label21 must exist in both kinds and
// Label34 in the AC window.
QLabel* TFrm_Detail::Label(const QString& name) const { return findChild<QLabel*>(name); }

VAZ_fans* TFrm_Detail::Ac() const
{
    // Null for an EC window and also when the keys are no longer in the list, so callers test the
    // result. Ac and Ec are never both non-null, which lets callers chain them with else.
    return ac_ ? fanunits::FindCandidate(State().AC_fans, Tnumb, codeid) : nullptr;
}

TECM_fans* TFrm_Detail::Ec() const
{
    return ac_ ? nullptr : fanunits::FindCandidate(State().ECM_fans, Tnumb, codeid);
}

void TFrm_Detail::FormActivate() { Refresh(); }

void TFrm_Detail::Translate()
{
    // Has to come before the lookups below, so that they use the language just read.
    DM1->RereadLanguage();
    BitBtn1->setText(Txt("txt0027"));
    BitBtn5->setText(Txt("txt0028"));
    BitBtn2->setText(Txt("txt0409"));
    BitBtn3->setText(Txt("txt0234"));
    BitBtn4->setText(Txt("txt0235"));
    PageControl1->setTabText(0, Txt("txt0078"));
    PageControl1->setTabText(1, Txt("txt0417"));
    for (std::size_t i = 0; i < 8; ++i)
        SoundCaptions[i]->setText(Txt(kSoundCaptionKeys[i]));
    if (ac_) {
        RadioButton1->setText(Txt("txt0241") + " (C)");
        RadioButton2->setText(Txt("txt0242") + " (A)");
    }
}

void TFrm_Detail::RefreshUniteDebit()
{
    const bool ls = DM1->DebitLS;
    // Sets the factor that the chart and the value rows divide their flows by or label them with,
    // so Refresh calls this before Courbes and Show.
    FacteurDebit = ls ? num::FacteurLS : 1.0f;
    Label("Label21")->setText(num::FlowUnit(ls));
    if (ac_)
        Label("Label34")->setText(num::FlowUnit(ls));
}

void TFrm_Detail::Refresh()
{
    const bool noDuty = State().NoDutyPoint;
    PageControl1->setTabVisible(1, !noDuty);
    // Runs on every Refresh: with a duty point the selection tab comes to the front again, even if
    // the data sheet was open before.
    PageControl1->setCurrentIndex(noDuty ? 0 : 1);
    BitBtn3->setEnabled(!noDuty);
    BitBtn4->setEnabled(!noDuty);
    // Without a registered offer handler the button stays disabled.
    BitBtn5->setEnabled(static_cast<bool>(OpenOffer));
    // The drawing button only for a fan that has a drawing: the viewer would
    // open empty.
    const QString drawing = FanDrawingName(*this);
    BitBtn1->setEnabled(!drawing.isEmpty() && !ResolvePicture(DM1->DrawingsFolder(), drawing).isEmpty());
    // The comparison is exact: the stored text must be YES in capitals, and a missing entry reads
    // as no and hides the button.
    BitBtn6->setVisible(platform::SettingsStore::User().ReadString(settingkeys::kUser, "UpdateFan", "no") == "YES");
    // The language and the flow unit come first, because the chart and the texts below use both.
    Translate();
    RefreshUniteDebit();
    Courbes();
    const fanunits::TextOf txt = Txt;
    if (VAZ_fans* r = Ac()) {
        // Point A can be chosen for the sound while its flow does not exceed that of C. Flows of
        // 1200 at A and 1100 at C disable it; unreadable flows count as 0 on both sides and leave
        // it enabled.
        RadioButton2->setEnabled(num::StrToFloatDef(r->m3h_A, 0) <= num::StrToFloatDef(r->m3h_C, 0));
        Show(AcDetail(*r, FacteurDebit, txt));
    } else if (TECM_fans* r = Ec()) {
        Show(EcDetail(*r, FacteurDebit, txt));
    }
}

void TFrm_Detail::Show(const DetailContent& content)
{
    // Blank cells and names without a label are passed over, so a builder may list a label the
    // window lacks.
    for (const auto* list : {&content.identity, &content.rows, &content.dataSheet})
        for (const LabelText& l : *list)
            if (QLabel* label = l.name.isEmpty() ? nullptr : Label(l.name))
                label->setText(l.text);
    Label43->setText(content.soundHeading);
    if (ac_) {
        // The grids are filled before they are fitted, because the widths are measured from the
        // cell texts.
        Fill(StringGrid6, content.grid6);
        Fill(StringGrid7, content.grid7);
        FitNominalColumns({StringGrid6, StringGrid7}, false);
    } else {
        Fill(StringGrid6, content.grid6);
        FitNominalColumns({StringGrid6}, true);
    }
}

std::pair<float, float> TFrm_Detail::RoomValues() const
{
    // Read from the profile on each call instead of being kept, so a change made in the test room
    // dialog takes effect with the next calculation.
    const TestRoom room = SoundTestRoom(DM1->Profile().Section("SoundTestRoom"));
    return {room.R, room.z};
}

void TFrm_Detail::Courbes()
{
    DetailChartOptions o;
    o.noDutyPoint = State().NoDutyPoint;
    o.accessC = ReadAccesKMQ() == "C";
    o.f = FacteurDebit;
    o.flowUnit = num::FlowUnit(DM1->DebitLS);
    o.warning = Txt("txt0243");
    o.speedUnit = Txt(SpeedUnitKey());
    DetailChart chart;
    if (const VAZ_fans* r = Ac())
        chart = DrawAcDetailChart(*r, Image1->size(), o);
    else if (const TECM_fans* r = Ec())
        chart = DrawEcDetailChart(*r, Image1->size(), o);
    else
        return;  // the selection windows open only listed candidates
    Image1->setPixmap(QPixmap::fromImage(chart.image));
    // The button explains the temperature labels, so it shows just when the chart reports that it
    // drew one.
    SpeedButton1->setVisible(ac_ && chart.temperatureLabels);
    // Without a duty point the sound is not calculated; the tab that holds it is hidden then.
    if (!o.noDutyPoint) {
        const auto [R, z] = RoomValues();
        CalculSonVentilo(R, z);
    }
}

void TFrm_Detail::RadioButton1Click()
{
    // Both buttons call this method, so both are recoloured: the chosen one red, the other black.
    // The sound is then worked out for the new point, while the chart stays as it is.
    Colour(RadioButton1, RadioButton1->isChecked() ? Qt::red : Qt::black, false);
    Colour(RadioButton2, RadioButton2->isChecked() ? Qt::red : Qt::black, false);
    const auto [R, z] = RoomValues();
    CalculSonVentilo(R, z);
}

void TFrm_Detail::CalculSonVentilo(float /*R: the room constant does not enter the model*/, float z)
{
    for (int k = 0; k < fanunits::kBands; ++k)
        Grids[0]->SetCells(k, 0, QString::number(fanunits::kBandHz[static_cast<std::size_t>(k)]));
    Grids[0]->SetCells(8, 0, "Hz");
    std::optional<FanSound> sound;
    // For an AC fan the second argument selects the point: true for A, false for C. An EC fan has
    // no such choice.
    if (const VAZ_fans* r = Ac())
        sound = FanSoundOf(*r, RadioButton2->isChecked(), z, DM1->SharedDb());
    else if (const TECM_fans* r = Ec())
        sound = FanSoundOf(*r, z, DM1->SharedDb());
    else
        return;
    // Clearing keeps the spectra of an earlier point from standing beside a fan that has no
    // result.
    if (!sound) {
        ClearSound();
        return;
    }
    // Spectra and totals are passed in the same order, which must also be the order of the caption
    // keys.
    fanunits::ShowSpectra(Grids, SoundCaptions, {&sound->Lw, &sound->LwA, &sound->Lp, &sound->LpA},
                          {sound->LwTotal, sound->LwATotal, sound->LpTotal, sound->LpATotal});
    // The verification grid: the six terms and the sound power per band.
    controls::StringGrid* v = verif_->StringGrid1;
    // Column 0 is left for the row names, so band k goes to column k + 1. Row 0 holds the
    // frequency, rows 1 to 6 the terms and row 7 the sound power: the third term of the first band
    // lands in column 1, row 3.
    for (int k = 0; k < fanunits::kBands; ++k) {
        const auto b = static_cast<std::size_t>(k);
        v->SetCells(k + 1, 0, QString::number(fanunits::kBandHz[b]));
        for (std::size_t t = 0; t < 6; ++t)
            v->SetCells(k + 1, static_cast<int>(t) + 1, num::Fixed(sound->terms[t][b], 5, 1));
        v->SetCells(k + 1, 7, num::Fixed(sound->Lw[b], 5, 1));
    }
    for (int r = 1; r <= 6; ++r)
        v->SetCells(0, r, QString("L%1").arg(r));
}

void TFrm_Detail::ClearSound() { fanunits::ClearSpectra(Grids, SoundCaptions); }

void TFrm_Detail::BitBtn1Click()
{
    TFrm_Plan plan(*this);
    plan.move(0, 0);
    plan.ShowModal();
}

void TFrm_Detail::BitBtn2Click() { SetModalResult(controls::mrOk); }

void TFrm_Detail::BitBtn3Click()
{
    {
        // The inner block ends the dialog's life before Refresh runs.
        TFrm_Test_Room room(*DM1, this);
        room.ShowModal();
    }
    // The new room: every value, the chart and the sound again.
    Refresh();
}

void TFrm_Detail::BitBtn4Click()
{
    // Passes on the texts shown in the third spectrum grid (index 0 is the frequency grid), so the
    // curves use the values as rounded for display.
    QStringList spectrum;
    for (int k = 0; k < fanunits::kBands; ++k)
        spectrum << Grids[3]->Cells(k, 0);
    TFrm_NR_Curves curves(*DM1, spectrum, this);
    curves.ShowModal();
}

void TFrm_Detail::BitBtn5Click()
{
    if (OpenOffer)
        OpenOffer(*this);
}

// The grid shows what the last successful sound calculation wrote into it.
void TFrm_Detail::BitBtn6Click() { verif_->ShowModal(); }

void TFrm_Detail::BitBtn7Click()
{
    TFrm_Help_Unit help(this);
    help.resize(250, 150);
    help.ShowModal();
}

void TFrm_Detail::SpeedButton1Click()
{
    fanunits::TFrm_Tm tm(this);
    tm.ShowModal();
}

// ---- The drawing viewer ---------------------------------------------------------------

QString FanDrawingName(const TFrm_Detail& detail)
{
    // The window of the fan kind the start window chose; a code id from the
    // data never leaves the Drawings folder.
    const bool kindShown = State().FanKind == (detail.IsAc() ? "AC" : "ZOV");
    // An empty name stands for "no drawing", and Refresh disables the drawing button on it.
    // Testing the id alone is enough, as the extension added below is fixed.
    if (!kindShown || detail.codeid.isEmpty() || !platform::IsPlainFileName(detail.codeid))
        return QString();
    return detail.codeid + ".wmf";
}

// The cast merely satisfies the base class, which wants a non-const owner. The viewer keeps a
// reference to the detail window and must not outlive it; BitBtn1Click ensures this with a local
// object.
TFrm_Plan::TFrm_Plan(const TFrm_Detail& detail) : ::TFrm_Plan(const_cast<TFrm_Detail*>(&detail)), detail_(detail)
{
}

QString TFrm_Plan::DrawingName() const { return FanDrawingName(detail_); }

namespace {

std::function<void(TFrm_Detail&)>& DetailOffer()
{
    // A local static is built on first use, so a handler can be registered at any point of the
    // program's start without depending on initialisation order.
    static std::function<void(TFrm_Detail&)> open;
    return open;
}

}  // namespace

void SetDetailOffer(std::function<void(TFrm_Detail&)> open) { DetailOffer() = std::move(open); }

void ShowDetailWindow(QWidget* owner, bool ac, const QString& codeid, const QString& Tnumb)
{
    SelectionState& s = State();
    const bool listed = ac ? fanunits::FindCandidate(s.AC_fans, Tnumb, codeid) != nullptr
                           : fanunits::FindCandidate(s.ECM_fans, Tnumb, codeid) != nullptr;
    // An unlisted fan opens no window, and the caller is not told.
    if (!listed)
        return;
    std::unique_ptr<TFrm_Detail> w;
    if (ac)
        w = std::make_unique<TFrm_Detail_AC>(owner);
    else
        w = std::make_unique<TFrm_Detail_ECM>(owner);
    // The keys and the handler must be in place before ShowModal, because the Refresh on
    // activation looks the fan up by them and sets the offer button from the handler.
    w->codeid = codeid;
    w->Tnumb = Tnumb;
    w->OpenOffer = DetailOffer();
    w->ShowModal();
}

}  // namespace singleflow

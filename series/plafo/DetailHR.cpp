/*
 * Shows the exchanger's rating in two grids, inlet conditions on the left and outlet conditions on
 * the right. The window keeps no figures of its own: the calculation takes its six inputs from
 * DM1->JKVInput, and the labels and grids read DM1->JKVOutput by element index. Activation loads
 * the stored pressure, sets the captions and then runs the same calculation as the button. The
 * flow row is written last, by its own method, because it depends on the flow unit. The pressure
 * goes back to the user's settings when its field is left and when the window closes.
 */
#include "series/plafo/DetailHR.h"

#include "framework/controls/Controls.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/DM1.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace plafo {

namespace {

// One row of a grid: label key, the supply and exhaust elements (-1: none),
// unit and number format.
struct GridRow {
    // Grid row the line is written to. Rows 4 and 7 appear in neither table, so they stay blank
    // and separate the groups.
    int row;
    const char* labelKey;
    // Indices into DM1->JKVOutput. A change in the order of that record must be followed in both
    // tables.
    int supply, exhaust;
    const char* unit;
    int precision, decimals;
};

// Row 2 of the inlet grid (the flows) depends on the flow unit and is
// written by RefreshUniteDebit; row 3 shows the flows in m³/s.
const GridRow kInletRows[] = {
    {5, "txt0464", 21, 34, "m/s", 5, 2},
    {6, "txt0465", 22, 35, "Pa", 5, 2},
    {8, "txt0472", 3, 6, "\u00b0C", 4, 1},
    {9, "txt0487", 4, 7, "%", 4, 1},
    {10, "txt0488", 11, 24, "g/kg", 4, 1},
};
// The kW rows have a single figure: it stands in the supply column and the exhaust cell stays
// blank.
const GridRow kOutletRows[] = {
    {2, "txt0491", 16, 29, "%", 4, 1},
    {3, "txt0492", 18, -1, "kW", 4, 1},
    {5, "txt0493", 17, 30, "%", 4, 1},
    {6, "txt0494", 19, -1, "kW", 4, 1},
    {8, "txt0473", 13, 26, "\u00b0C", 4, 1},
    {9, "txt0489", 14, 27, "%", 4, 1},
    {10, "txt0490", 15, 28, "g/kg", 4, 1},
};

constexpr int kColumnWidths[] = {188, 94, 94, 40};
// The columns take 188 + 94 + 94 + 40 = 416 pixels, and 2 more make 418. A wider column must be
// added here too, because the grids have no scroll bars. The window width follows from it: 1 + 2 *
// 418 + 1 = 838.
constexpr int kGridWidth = 188 + 94 + 94 + 40 + 2;
constexpr int kWindowWidth = 1 + 2 * kGridWidth + 1;

// Reading and storing the pressure both take the section name from here, so they meet in the same
// place of the settings.
QString InitialValues() { return DM1->Profile().Section("InitialValues"); }

// Every cell on light yellow; the stream headings bold, underlined and
// centred; labels and units grey on the left; values red on the right.
void DrawCell(controls::StringGrid* grid, QPainter& p, const QRect& rect, int col, int row)
{
    p.fillRect(rect, QColor(255, 255, 198));
    const QColor grey(102, 102, 102);
    // A copy, so that bold and underline for the headings do not change the grid's own font.
    QFont font = grid->font();
    QRect text;
    int align = Qt::AlignTop;
    // Tested before the row, so the label and unit columns keep the plain grey style in row 0 as
    // well.
    if (col == 0 || col == 3) {
        p.setPen(grey);
        text = rect.adjusted(5, 4, 0, 0);
        align |= Qt::AlignLeft;
    } else if (row >= 1) {
        p.setPen(Qt::red);
        text = rect.adjusted(0, 4, -5, 0);
        align |= Qt::AlignRight;
    } else {
        font.setBold(true);
        font.setUnderline(true);
        p.setPen(grey);
        text = rect.adjusted(0, 4, 0, 0);
        align |= Qt::AlignHCenter;
    }
    p.setFont(font);
    p.drawText(text, align, grid->Cells(col, row));
}

// Builds a grid of 4 columns and 11 rows whose cells are painted by DrawCell. The rows take 11 *
// 18 = 198 of the 215 pixels of height; a further row has to fit in the rest, since scrolling is
// switched off.
controls::StringGrid* MakeGrid(QWidget* parent, const char* name, int x, int y)
{
    auto* g = new controls::StringGrid(parent);
    g->setObjectName(name);
    g->SetColCount(4);
    g->SetRowCount(11);
    g->SetFixedCols(0);
    g->SetFixedRows(0);
    g->SetDefaultRowHeight(18);
    // Wide enough for the labels, values and stream headings of every
    // language ("Temperaturänderungsgrad (trocken)", "Côté extraction").
    for (int c = 0; c < 4; ++c)
        g->SetColWidth(c, kColumnWidths[c]);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setGeometry(x, y, kGridWidth, 215);
    g->SetOnDrawCell([g](QPainter& p, const QRect& r, int col, int row, controls::CellStates) {
        DrawCell(g, p, r, col, row);
    });
    return g;
}

}  // namespace

TFrm_detail_HR::TFrm_detail_HR(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_detail_HR");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWindowWidth, 354);
    SetCentreOnOwner(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(pal);

    auto label = [this](const char* name, int x, int y, int w = 190, const QString& text = QString()) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 16);
        return l;
    };
    Label1 = label("Label1", 10, 15);
    EditPatm = new QLineEdit("1013", this);
    EditPatm->setObjectName("EditPatm");
    EditPatm->setGeometry(210, 11, 36, 21);
    EditPatm->setAlignment(Qt::AlignRight);
    // Whole pressures from 600 to 1100 are accepted. The field's name is given as a function, so
    // it is looked up when needed and follows the language.
    controls::NumberField(EditPatm, controls::WholeNumbers(600, 1100), [] { return DM1->Txt("txt0195"); });
    connect(EditPatm, &QLineEdit::editingFinished, this, [this] { EditPatmExit(); });
    Label2 = label("Label2", 250, 15, 30, "mbar");
    BitBtnWithColor1 = new QPushButton(this);
    BitBtnWithColor1->setObjectName("BitBtnWithColor1");
    BitBtnWithColor1->setGeometry(280, 9, 100, 25);
    // A refused pressure stops the calculation here, before the old results are touched.
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] {
        if (controls::ConfirmField(EditPatm))
            BitBtnWithColor1Click();
    });

    Label8 = label("Label8", 10, 45);
    Label9 = label("Label9", 160, 45, 79);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label10 = label("Label10", 245, 45, 30, "mm");
    Label14 = label("Label14", 10, 75);
    Label15 = label("Label15", 160, 75, 79);
    Label15->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label16 = label("Label16", 245, 75, 30, "kg");

    StringGrid1 = MakeGrid(this, "StringGrid1", 1, 100);
    StringGrid2 = MakeGrid(this, "StringGrid2", 1 + kGridWidth, 100);

    BitBtnWithColor2 = new QPushButton(this);
    BitBtnWithColor2->setObjectName("BitBtnWithColor2");
    BitBtnWithColor2->setGeometry((kWindowWidth - 100) / 2, 322, 100, 25);
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] {
        if (controls::ConfirmField(EditPatm))
            SetModalResult(controls::mrOk);
    });
}

// Prepares the window each time it is activated. The language is reread before the captions are
// fetched, and the pressure is in place before the closing call calculates and fills the display.
void TFrm_detail_HR::FormActivate()
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    DM1->RereadLanguage();
    // Both a missing entry and one that is not a number end as 1013.
    DM1->PatmDetail = num::AsSingle(num::StrToFloatDef(store.ReadString(InitialValues(), "Patm", "1013"), 1013));
    EditPatm->setText(num::FloatToStr(DM1->PatmDetail));
    setWindowTitle(DM1->Txt("txt0478"));
    Label1->setText(DM1->Txt("txt0195"));
    Label14->setText(DM1->Txt("txt0474"));
    Label8->setText(DM1->Txt("txt0475"));
    BitBtnWithColor1->setText(DM1->Txt("txt0161"));
    BitBtnWithColor2->setText(DM1->Txt("txt0029"));
    BitBtnWithColor1Click();
}

// Calculates and refreshes the whole display. An error is shown as a message and the method goes
// on, so the labels and grids still follow what HasResult says about the output record.
void TFrm_detail_HR::BitBtnWithColor1Click()
{
    const TJKV_INPUT& in = DM1->JKVInput;
    try {
        exchanger::CalculJKV(*DM1, num::FloatToStr(in[1]), num::FloatToStr(in[2]), num::FloatToStr(in[3]),
                       num::FloatToStr(in[4]), num::FloatToStr(in[5]), num::FloatToStr(in[6]));
    } catch (const std::exception& e) {
        controls::ShowMessage(this, QString::fromStdString(e.what()));
    }
    const TJKV_OUTPUT& out = DM1->JKVOutput;
    const bool result = out.HasResult();
    // The field takes the pressure from the result, as a whole number. Setting the text does not
    // emit editingFinished, so it is not stored at this point.
    if (result)
        EditPatm->setText(num::Fixed(out[1], 4, 0));
    Label9->setText(result ? num::Fixed(out[9], 4, 0) : QString());
    Label15->setText(result ? num::Fixed(out[36], 3, 1) : QString());
    // The order matters: FillGrids clears both grids, including the flow row that
    // RefreshUniteDebit writes afterwards.
    FillGrids();
    RefreshUniteDebit();
}

void TFrm_detail_HR::FillGrids()
{
    const TJKV_OUTPUT& out = DM1->JKVOutput;
    const bool result = out.HasResult();
    // Gives an empty text without a result and for element -1, so out is not read in either case.
    auto value = [&](int element, int precision, int decimals) {
        return result && element >= 0 ? num::Fixed(out[element], precision, decimals) : QString();
    };
    for (controls::StringGrid* g : {StringGrid1, StringGrid2}) {
        g->Clear();
        g->SetCells(1, 0, DM1->Txt("txt0485"));
        g->SetCells(2, 0, DM1->Txt("txt0486"));
    }
    StringGrid1->SetCells(0, 2, DM1->Txt("txt0110"));
    // The output holds flows in m³/h: 1800 / 3600 is 0.5 m³/s.
    auto perSecond = [&](int element) { return result ? num::Fixed(out[element] / 3600, 5, 2) : QString(); };
    StringGrid1->SetRow(3, {QString(), perSecond(2), perSecond(5), QString::fromUtf8("m³/s")});
    auto fill = [&](controls::StringGrid* g, const GridRow& r) {
        g->SetRow(r.row, {DM1->Txt(r.labelKey), value(r.supply, r.precision, r.decimals),
                          value(r.exhaust, r.precision, r.decimals), QString::fromUtf8(r.unit)});
    };
    for (const GridRow& r : kInletRows)
        fill(StringGrid1, r);
    for (const GridRow& r : kOutletRows)
        fill(StringGrid2, r);
}

// Rewrites just row 2 of the inlet grid from the stored output, so a change of unit needs no new
// calculation. The output stays in m³/h; 3600 m³/h appears as 1000 l/s.
void TFrm_detail_HR::RefreshUniteDebit()
{
    const TJKV_OUTPUT& out = DM1->JKVOutput;
    const bool ls = DM1->DebitLS;
    const double factor = ls ? num::FacteurLS : 1.0;
    const bool result = out.HasResult();
    StringGrid1->SetCells(1, 2, result ? num::Fixed(out[2] / factor, 5, 0) : QString());
    StringGrid1->SetCells(2, 2, result ? num::Fixed(out[5] / factor, 5, 0) : QString());
    StringGrid1->SetCells(3, 2, num::FlowUnit(ls));
}

void TFrm_detail_HR::EditPatmExit()
{
    // A pressure the field refuses is told by the field and not stored.
    if (const std::optional<double> patm = controls::FieldValue(EditPatm))
        platform::SettingsStore::User().WriteString(InitialValues(), "Patm", num::IntToStr(num::Round(*patm)));
}

// Stores the pressure once more, for a window closed while the cursor is still in the field.
void TFrm_detail_HR::FormClose()
{
    EditPatmExit();
}

}  // namespace plafo

/*
 * Shows one selected fan unit, EC or AC, in a modal window with its chart, technical rows and
 * sound estimate, and starts the offer from there. ConnectDetailWindows hooks the opening into the
 * menu and hands each new window its code id and test number, by which Ec and Ac find the
 * candidate in the menu's lists. Refresh is the centre: it rereads settings and language, then
 * redraws the chart, the sound grids and the values, and the button handlers that change shared
 * state end by calling it. The price and the accessory lists travel through the user settings and
 * DM1, while SheetSnapshot copies what the data sheet prints. Code that dereferences Ec() or Ac()
 * needs Position() to be 0 or more first.
 */
#include "fanunits/windows/Detail.h"

#include "fanunits/FanAccessories.h"
#include "fanunits/FanDataLoader.h"
#include "fanunits/OptionRows.h"
#include "fanunits/Sound.h"
#include "fanunits/windows/DimensionDrawing.h"
#include "fanunits/windows/FanOffer.h"
#include "fanunits/windows/MotorTemperature.h"
#include "fanunits/windows/PerformanceChart.h"
#include "fanunits/windows/StartWindow.h"
#include "fanunits/windows/Verif.h"
#include "framework/Accessories.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/NRCurves.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TestRoom.h"
#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace fanunits {

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGrey(0x66, 0x66, 0x66);

// Changes copies of the label's own palette and font, so that its other colour roles, font family
// and size stay as they were.
void SetColour(QLabel* label, const QColor& colour, bool bold)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

}  // namespace

// The heading grid and the ninth column (index 8, the total or "Hz") are white on navy, the other
// cells navy on white. The dividing line at the right edge is left out in the heading; in column 8
// it merges with the navy ground.
void PaintSoundCell(QPainter& g, const QRect& rect, int col, bool heading, const QString& text)
{
    const bool dark = heading || col == 8;
    g.fillRect(rect, dark ? kNavy : QColor(Qt::white));
    QFont f("Tahoma");
    f.setPointSize(8);
    f.setBold(dark);
    g.setFont(f);
    g.setPen(dark ? QColor(Qt::white) : kNavy);
    g.drawText(rect, Qt::AlignCenter, text);
    if (!heading) {
        g.setPen(kNavy);
        g.drawLine(rect.topRight(), rect.bottomRight());
    }
}

// One row of nine cells. The 4 extra pixels in width and 2 in height lie outside the cells: with
// colWidth 47 the grid is 9 * 47 + 4 = 427 wide, and 25 high for a row of 23. Number 1 is the band
// heading, which decides the colours for the life of the grid.
controls::StringGrid* MakeSoundGrid(QWidget* parent, int number, QPoint at, int colWidth)
{
    auto* grid = controls::Make<controls::StringGrid>(parent, QString("StringGrid%1").arg(number),
                                                      QRect(at, QSize(9 * colWidth + 4, 25)));
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetColCount(9);
    grid->SetRowCount(1);
    grid->SetDefaultColWidth(colWidth);
    grid->SetDefaultRowHeight(23);
    const bool heading = number == 1;
    // The callback holds a plain pointer to the grid that stores it, and reads the cell text at
    // paint time, so a later SetCells needs no new callback.
    grid->SetOnDrawCell([grid, heading](QPainter& painter, const QRect& rect, int col, int row, auto) {
        PaintSoundCell(painter, rect, col, heading, grid->Cells(col, row));
    });
    return grid;
}

namespace {

QString Band(float v) { return num::Fixed(v, 5, 1); }

}  // namespace

TFrm_Detail::TFrm_Detail(TFrm_Menu& menu, const FanProgram& program, bool ac, QWidget* owner)
    : Form(owner), menu_(menu), program_(program), ac_(ac)
{
    setObjectName(ac ? "Frm_Detail_AC" : "Frm_Detail_ECM");
    setWindowTitle(ac ? "Kvadra AC" : "Kvadra ZOV");
    SetCentreOnOwner(true);
    Build();
}

// Creates the widgets at fixed places and leaves most texts empty; Translate and ShowValues fill
// them on each Refresh. ac_ has to be set before this runs, because it decides on the chart's
// height and on SpeedButton1.
void TFrm_Detail::Build()
{
    // 688 pixels high: whole on a 1366 x 768 screen with its taskbar and
    // the window's frame, nothing to scroll.
    setFixedSize(1018, 688);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::WindowText, kGrey);
    setPalette(p);
    setAutoFillBackground(true);
    QFont f("Tahoma");
    f.setPointSize(8);
    setFont(f);

    Image1 = controls::MakeLabel(this, "Image1", QRect(5, 5, 548, ac_ ? 623 : 631));
    // SpeedButton1 is created for an AC unit alone, so code shared by both kinds must not touch
    // it.
    if (ac_) {
        SpeedButton1 = controls::Make<QPushButton>(this, "SpeedButton1", QRect(45, 35, 50, 22));
        SpeedButton1->setText("Tm ?");
        QPalette red = SpeedButton1->palette();
        red.setColor(QPalette::ButtonText, Qt::red);
        SpeedButton1->setPalette(red);
        QFont bold = SpeedButton1->font();
        bold.setBold(true);
        SpeedButton1->setFont(bold);
        controls::Connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    }
    const int x0 = 565;
    Label9 = controls::MakeLabel(this, "Label9", QRect(x0, 20, 120, 18));
    Label19 = controls::MakeLabel(this, "Label19", QRect(x0 + 120, 20, 170, 18));
    Label19->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetColour(Label19, kNavy, true);
    Label20 = controls::MakeLabel(this, "Label20", QRect(x0 + 300, 20, 140, 18));
    SetColour(Label20, Qt::red, true);

    // Caption names as the documents read them; the speed row's caption is
    // the window's own.
    const char* captionNames[kDetailRows] = {"Label1", "Label2", "Label10", "Label32", "Label29", "Label6",
                                             "Label3", "Label4",  "Label5",  "Label7",  "Label8"};
    // Row tops go up by 30 from 62, so the tenth row would start at 62 + 30 * 9 = 332 and run into
    // the sound panel, which begins at 336. The rows from kDetailMotorEfficiency on stay hidden
    // here but still receive their texts, and the data sheet prints them.
    for (int r = 0; r < kDetailRows; ++r) {
        const int top = 62 + 30 * r;
        Captions[r] = controls::MakeLabel(this, captionNames[r], QRect(x0, top, 250, 18));
        // The flow has two labels in the same place, one for each unit; RefreshUniteDebit shows
        // one of them. Values[kDetailFlow] is the same object as Label11, not a third label.
        if (r == kDetailFlow) {
            Label11 = controls::MakeLabel(this, "Label11", QRect(x0 + 255, top, 60, 18));
            Label11LS = controls::MakeLabel(this, "Label11LS", QRect(x0 + 255, top, 60, 18));
            Values[r] = Label11;
            for (QLabel* l : {Label11, Label11LS}) {
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                SetColour(l, kNavy, true);
            }
        } else {
            Values[r] = controls::MakeLabel(this, QString("Value%1").arg(r + 1), QRect(x0 + 255, top, 60, 18));
            Values[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SetColour(Values[r], kNavy, true);
        }
        Units[r] = controls::MakeLabel(this, r == kDetailFlow ? QString("Label21") : QString("Unit%1").arg(r + 1),
                                       QRect(x0 + 322, top, 60, 18));  // "omw/min"
        if (r >= kDetailMotorEfficiency) {
            Captions[r]->hide();
            Values[r]->hide();
            Units[r]->hide();
        }
    }
    Label21 = Units[kDetailFlow];

    Panelson = controls::Make<QWidget>(this, "Panelson", QRect(x0 - 5, 336, 439, 290));
    Label43 = controls::MakeLabel(Panelson, "Label43", QRect(5, 4, 300, 18), "NIVEAU SONORE");
    SetColour(Label43, Qt::red, true);
    BitBtn6 = controls::Make<QPushButton>(Panelson, "BitBtn6", QRect(330, 2, 60, 22));
    BitBtn6->setText(QString::fromUtf8("Vérif"));
    BitBtn6->hide();
    BitBtnWithColor1 = controls::Make<QPushButton>(Panelson, "BitBtnWithColor1", QRect(400, 2, 30, 22));
    BitBtnWithColor1->setText("?");
    const char* captionKeys[8][2] = {{"Label35", "Label36"}, {"Label37", "Label38"}, {"Label39", "Label41"},
                                     {"Label40", "Label42"}};
    // Grid 0 holds the band heads, grids 1 to 4 the spectra. After the heading the grids are 58
    // apart, with tops at 75, 133, 191 and 249, and the last ends at 274 inside the panel's 290.
    // SoundCaptions is kept in pairs, an even index for the caption and the next odd one for the
    // total: grid 3 uses 4 and 5.
    for (int g = 0; g < 5; ++g) {
        const int top = g == 0 ? 28 : 28 + 23 + 6 + (g - 1) * 58 + 18;
        Grids[g] = MakeSoundGrid(Panelson, g + 1, QPoint(5, top), 47);
        if (g > 0) {
            // The spectrum's caption and its total share the line above the
            // grid, the caption from its left end and the total up to its
            // right end, so that long translations of either have room.
            SoundCaptions[2 * (g - 1)] = controls::MakeLabel(Panelson, captionKeys[g - 1][0], QRect(5, top - 18, 425, 16));
            SoundCaptions[2 * (g - 1) + 1] =
                controls::MakeLabel(Panelson, captionKeys[g - 1][1], QRect(5, top - 18, 425, 16));
            SoundCaptions[2 * (g - 1) + 1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    // Takes the member pointer by reference to fill it, while the click handler captures just the
    // window and the method, not the local reference b.
    const auto button = [this](QPushButton*& b, const char* name, int left, void (TFrm_Detail::*handler)()) {
        b = controls::Make<QPushButton>(this, name, QRect(left, 643, 170, 35));
        controls::Connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    button(BitBtn1, "BitBtn1", 15, &TFrm_Detail::BitBtn1Click);
    button(BitBtn5, "BitBtn5", 220, &TFrm_Detail::BitBtn5Click);
    button(BitBtn4, "BitBtn4", 425, &TFrm_Detail::BitBtn4Click);
    button(BitBtn3, "BitBtn3", 630, &TFrm_Detail::BitBtn3Click);
    button(BitBtn2, "BitBtn2", 835, &TFrm_Detail::BitBtn2Click);
    // On a screen lower still the button row stays in view while the rest
    // scrolls.
    SetPinned({BitBtn1, BitBtn5, BitBtn4, BitBtn3, BitBtn2});
    controls::Connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    controls::Connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
}

// Looks the candidate up anew on each call by test number and code id, and gives null in an AC
// window. The pointer leads into the menu's list, so don't keep it across a change of that list.
TECM_fans* TFrm_Detail::Ec() { return ac_ ? nullptr : FindCandidate(menu_.ECMFans, Tnumb, codeid); }
VAZ_fans* TFrm_Detail::Ac() { return ac_ ? FindCandidate(menu_.ACFans, Tnumb, codeid) : nullptr; }

// The index follows from the distance between the found record and the start of its list, for
// example 2 for the third candidate. This holds only while Ec and Ac return pointers into the
// lists themselves, not to copies. The result is -1 when the unit is not listed.
int TFrm_Detail::Position()
{
    if (const TECM_fans* r = Ec())
        return static_cast<int>(r - menu_.ECMFans.data());
    if (const VAZ_fans* r = Ac())
        return static_cast<int>(r - menu_.ACFans.data());
    return -1;
}

void TFrm_Detail::FormActivate() { Refresh(); }

// BitBtn5Click sets this flag; clearing it here keeps it from outliving the window.
void TFrm_Detail::FormClose() { DM1->OptionsChosen = false; }

void TFrm_Detail::Translate()
{
    DM1->RereadLanguage();
    const bool femo = program_.name == "Femo";
    if (femo && !ac_)
        setWindowTitle(DM1->Txt("txt0671") + " Serie");
    BitBtn1->setText(DM1->Txt("txt0027"));
    BitBtn5->setText(DM1->Txt("txt0028"));
    BitBtn2->setText(DM1->Txt(femo ? "txt0672" : "txt0390"));
    BitBtn3->setText(DM1->Txt("txt0234"));
    BitBtn4->setText(DM1->Txt("txt0235"));
    Label9->setText(DM1->Txt("txt0018"));
    // In the order of SoundCaptions, caption and total by turns. This puts the bare text back into
    // the total labels, so it has to run before ShowSpectra, which builds the total line from the
    // label's current text.
    const char* keys[8] = {"txt0221", "txt0222", "txt0223", "txt0224", "txt0225", "txt0226", "txt0227", "txt0228"};
    for (int i = 0; i < 8; ++i)
        SoundCaptions[i]->setText(DM1->Txt(keys[i]));
}

// Keeps the visible flow label, the unit text and FacteurDebit in step with DM1->DebitLS; the
// factor is 1 when the flow is not shown in l/s.
void TFrm_Detail::RefreshUniteDebit()
{
    const bool ls = DM1->DebitLS;
    Label11->setVisible(!ls);
    Label11LS->setVisible(ls);
    Label21->setText(num::FlowUnit(ls));
    FacteurDebit = ls ? num::FacteurLS : 1.0f;
}

// The order matters: Translate resets the captions before the sound totals are added to them, and
// the check of Position comes before the first use of Ec() or Ac(). It is safe to repeat, as each
// text is set anew and not added to the previous one.
void TFrm_Detail::Refresh()
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    // The button appears just for the exact text "YES"; a missing entry reads as "no" and keeps it
    // hidden.
    BitBtn6->setVisible(store.ReadString(settingkeys::kUser, "UpdateFan", "no") == "YES");
    Translate();
    RefreshUniteDebit();
    if (Position() < 0)
        return;  // the opener only shows listed candidates
    DessinerCourbe();
    menu_.ChosenIndex = Position();
    // In a program with casing configurations, size 4 is always MONO. This must be set before
    // SizeAccessories, whose filter reads ConfigCaisson.
    if (program_.configurations && !ac_ && Ec()->taille == "4")
        menu_.ConfigCaisson = "MONO";
    if (program_.configurations && ac_ && Ac()->taille == "4")
        menu_.ConfigCaisson = "MONO";
    SizeAccessories();
    const QString pv = ac_ ? Ac()->pv : Ec()->pv;
    // Stores the unit's bare price. StoreOfferPrice later replaces it under the same key with the
    // offer price, and the Refresh after the offer puts the bare price back.
    platform::SettingsStore::User().WriteString(settingkeys::kLastOffre, "Prix", pv);
    const TextOf txt = [](const QString& key) { return DM1->Txt(key); };
    const DetailView view = ac_ ? ViewAcDetail(*Ac(), DM1->DebitLS, txt) : ViewEcDetail(*Ec(), DM1->DebitLS, txt);
    menu_.CurrentCodeId = ac_ ? Ac()->codeid : Ec()->codeid;
    ShowValues(view);
}

void TFrm_Detail::ShowValues(const DetailView& view)
{
    Label19->setText(view.name);
    Label20->setText(view.cid);
    for (int r = 0; r < kDetailRows; ++r) {
        Captions[r]->setText(view.captions[r]);
        Values[r]->setText(view.values[r]);
        Units[r]->setText(view.units[r]);
    }
    // Label11 is also Values[kDetailFlow], so this replaces the flow text the loop has just
    // written. Both flow labels are filled whichever is visible.
    Label11->setText(ac_ ? Ac()->m3h_A : Ec()->m3h_A);
    Label11LS->setText(view.flowLs);
    Label43->setText(view.soundHeading);
}

// Draws the chart in the exact pixel size of Image1, then goes on to the sound estimate, so one
// call renews both. The candidate must be listed, since its record is dereferenced without a
// check.
void TFrm_Detail::DessinerCourbe()
{
    const QSize size = Image1->size();
    if (ac_)
        Image1->setPixmap(QPixmap::fromImage(DrawAcPerformanceChart(*Ac(), size, DM1->DebitLS, {DM1->Txt("txt0243")})));
    else
        Image1->setPixmap(QPixmap::fromImage(DrawEcPerformanceChart(*Ec(), size, DM1->DebitLS)));
    // The room values: a damaged setting takes its default.
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = DM1->Profile().Section("SoundTestRoom");
    const float R = static_cast<float>(num::StrToFloatDef(store.ReadString(section, "R", "600000000"), 600000000));
    const float z = static_cast<float>(num::StrToFloatDef(store.ReadString(section, "z", "20,40"), 20.4));
    CalculSonVentilo(R, z);
}

// Collects the input from the candidate, loads the row of its ad value from the shared database
// and shows the spectra. Without such a row, or when the estimate gives no spectrum, the grids are
// emptied rather than left with earlier figures.
void TFrm_Detail::CalculSonVentilo(float /*R: the room constant does not enter the estimate*/, float z)
{
    SoundInput input;
    QString ad, blades;
    if (ac_) {
        input.point = SoundPointOf(*Ac());
        // Only an AC record supplies the poles; for an EC unit the field keeps the default of
        // SoundInput.
        input.poles = Ac()->poles;
        ad = Ac()->ad;
        blades = Ac()->blades;
    } else {
        input.point = SoundPointOf(*Ec());
        ad = Ec()->ad;
        blades = Ec()->blades;
    }
    // A blade count that is not a whole number goes into the estimate as 0.
    input.blades = num::TryStrToInt(blades).value_or(0);
    input.z = z;
    // The band heads are written before the estimate, so they also stand above empty spectra. The
    // ninth cell, which holds the total in the spectra, shows the unit here.
    for (int k = 0; k < kBands; ++k)
        Grids[0]->SetCells(k, 0, QString::number(kBandHz[static_cast<std::size_t>(k)]));
    Grids[0]->SetCells(8, 0, "Hz");
    const std::optional<AdRow> row = LoadAdRow(DM1->SharedDb(), ad);
    // The namespace is needed: inside this class the plain name means the method itself, which
    // hides the free function.
    const SoundResult result = row ? fanunits::CalculSonVentilo(input, *row) : SoundResult{};
    if (!result.spectrum) {
        ClearSound();
        return;
    }
    ShowSound(*result.spectrum);
}

// Leaves the band heads in grid 0 alone. On the odd entries, the total lines, it keeps the text
// before the first " : ", so "Total : 63" becomes "Total"; a text without that separator stays
// whole.
void ClearSpectra(const SoundGrids& grids, const SoundTotals& captions)
{
    for (int g = 1; g < 5; ++g)
        for (int c = 0; c < 9; ++c)
            grids[static_cast<std::size_t>(g)]->SetCells(c, 0, QString());
    for (std::size_t i = 1; i < 8; i += 2)
        captions[i]->setText(captions[i]->text().section(" : ", 0, 0));
}

// Spectrum g goes to grid g + 1 and total label 2 * g + 1, so the third one (g = 2) fills grid 3
// and label 5. The spectra and totals must come in the order of the grids, and none of the
// pointers may be null.
void ShowSpectra(const SoundGrids& grids, const SoundTotals& captions, const std::array<const Bands*, 4>& spectra,
                 const std::array<float, 4>& totals)
{
    for (std::size_t g = 0; g < 4; ++g) {
        const QStringList cells = SpectrumCells(*spectra[g], static_cast<int>(g));
        for (int c = 0; c < cells.size(); ++c)
            grids[g + 1]->SetCells(c, 0, cells[c]);
        QLabel* caption = captions[2 * g + 1];
        caption->setText(TotalCaption(caption->text(), totals[g]));
    }
}

void TFrm_Detail::ClearSound() { ClearSpectra(Grids, SoundCaptions); }

void TFrm_Detail::ShowSound(const SoundSpectrum& s)
{
    // This order fixes the meaning of grids 1 to 4: power, A-weighted power, room pressure,
    // A-weighted room pressure. BitBtn4Click and the data sheet rely on it.
    ShowSpectra(Grids, SoundCaptions, {&s.Lw, &s.LwA, &s.Lp, &s.LpA}, {s.LwTotal, s.LwATotal, s.LpTotal, s.LpATotal});
    // The verification window: every term of the estimate.
    controls::StringGrid* v = menu_.Verif().StringGrid1;
    for (int k = 0; k < kBands; ++k) {
        const auto b = static_cast<std::size_t>(k);
        v->SetCells(k + 1, 0, QString::number(kBandHz[b]));
        // One band becomes one column, its terms going down rows 1 to 8; row 0 and column 0 are
        // left for the heads. Row 7 is the difference between the last row, Lcal, and Lw.
        const float column[8] = {s.Kw[b], s.B, s.BFI[b], s.off, s.corr, s.T6[b], s.Lcal[b] - s.Lw[b], s.Lcal[b]};
        for (int r = 0; r < 8; ++r)
            v->SetCells(k + 1, r + 1, Band(column[r]));
    }
    for (int r = 1; r <= 6; ++r)
        v->SetCells(0, r, QString("L%1").arg(r));
    if (program_.name != "Femo") {
        controls::StringGrid* w = menu_.Verif().StringGrid2;
        // Unlike the spectra, this grid has its total in column 0, ahead of the bands.
        w->SetCells(0, 0, "Total");
        for (int k = 0; k < kBands; ++k) {
            w->SetCells(k + 1, 0, QString::number(kBandHz[static_cast<std::size_t>(k)]));
            w->SetCells(k + 1, 1, Band(s.W[static_cast<std::size_t>(k)]));
        }
        w->SetCells(0, 1, Band(s.WTotal));
    }
}

// Gives the four lists in DM1 one common size, the number of accessories that fit the unit, or 0
// when the search returns no result. The filter must be built from the same values as in
// BitBtn5Click, so that the lists match the catalogue the picker offers.
void TFrm_Detail::SizeAccessories()
{
    const double current = num::StrToFloatDef(ac_ ? Ac()->amp_B : Ec()->amp, 0);
    const QString size = ac_ ? Ac()->taille : Ec()->taille;
    const AccessoryFilter filter =
        FanAccessoryFilter(program_.name, !ac_, current, size, menu_.ConfigCaisson, menu_.TypeVentilo);
    const std::optional<QVector<int>> fitting = FittingAccessories(DM1->SharedDb(), filter);
    SizeAccessoryLists({&DM1->Accessoires1, &DM1->Accessoires2, &DM1->Accessoires3, &DM1->Accessoires4},
                       fitting ? fitting->size() : 0);
}

// Works out the offer price from the unit's price, the base articles in list 4 and the user's
// values, stores it as the last offer's price and returns the same text. The user values are
// reread and the accessories calculated first, because the price is then taken from DM1.
QString TFrm_Detail::StoreOfferPrice()
{
    DM1->ReadUserValues();
    CalculAccessoires(*DM1);
    const QString pv = ac_ ? Ac()->pv : Ec()->pv;
    const QString price = FanOfferPriceText(FanOfferPrice(pv, DM1->Accessoires4, UserPrices::Of(*DM1)));
    platform::SettingsStore::User().WriteString(settingkeys::kLastOffre, "Prix", price);
    return price;
}

// Copies values out of the candidate, the window and DM1, so the documents need no open widgets.
// The technical rows are worked out anew, but the heading and the sound texts are read from the
// labels and grids: call it after a Refresh, with the candidate still listed.
DataSheetSnapshot TFrm_Detail::SheetSnapshot()
{
    DataSheetSnapshot d;
    d.program = program_.name;
    d.ec = !ac_;
    d.config = menu_.ConfigCaisson;
    d.heading = Label9->text();
    const TextOf txt = [](const QString& key) { return DM1->Txt(key); };
    const bool ls = DM1->DebitLS;
    const DetailView view = ac_ ? ViewAcDetail(*Ac(), ls, txt) : ViewEcDetail(*Ec(), ls, txt);
    d.name = view.name;
    d.cid = view.cid;
    for (int r = 0; r < kDetailRows; ++r)
        d.rows[static_cast<std::size_t>(r)] = {view.captions[r], view.values[r], view.units[r]};
    // Replaces the flow value of the view by the text in the unit the user has chosen, the same
    // choice as between Label11 and Label11LS.
    d.rows[kDetailFlow].value = ls ? view.flowLs : (ac_ ? Ac()->m3h_A.text() : Ec()->m3h_A.text());
    // Generic, because the EC and AC records are different types that share these field names. A
    // field that just one of them has, such as calib_prot, must stay outside.
    const auto curves = [&d](const auto& r) {
        d.test = r.test;
        d.m3hA = r.m3h_A;
        d.paTot = r.pa_tot;
        d.padispo = r.padispo;
        d.pamax = r.pamax;
        d.pamin = r.pamin;
        d.tmax = r.tmax;
        d.tmin = r.tmin;
        d.fan = r.splineM3HPA.out;
        d.system = r.courbesyst.out;
        d.codeid = r.codeid;
        d.taille = r.taille;
        d.poids = r.poids;
        d.delaimin = r.delaimin;
        d.JXFid = r.JXFid;
    };
    if (ac_) {
        curves(*Ac());
    } else {
        curves(*Ec());
        d.calibProt = Ec()->calib_prot;
    }
    for (std::size_t g = 0; g < d.grids.size(); ++g)
        d.grids[g] = Grids[g]->Row(0);
    // Takes the label pairs apart again: spectrum 3 has its caption at index 6 and its total at
    // index 7.
    for (std::size_t i = 0; i < 4; ++i) {
        d.soundCaptions[i] = SoundCaptions[2 * i]->text();
        d.soundTotals[i] = SoundCaptions[2 * i + 1]->text();
    }
    d.base = DM1->Accessoires4;
    d.options = DM1->Accessoires3;
    return d;
}

void TFrm_Detail::BitBtn1Click()
{
    ShowDimensionDrawing(this, program_, menu_, Label19->text());
    Refresh();
}

void TFrm_Detail::BitBtn2Click() { SetModalResult(controls::mrOk); }

// Refresh runs the sound estimate again with R and z read afresh from the settings, so room values
// saved by the dialog show at once.
void TFrm_Detail::BitBtn3Click()
{
    TFrm_Test_Room room(*DM1, this);
    room.move(0, 0);
    room.ShowModal();
    Refresh();
}

void TFrm_Detail::BitBtn4Click()
{
    QStringList spectrum;
    // Grid 3 is the room pressure without A-weighting, the kind of level noise-rating curves are
    // defined for. The loop stops before the total cell, and the texts are empty when there was no
    // estimate.
    for (int k = 0; k < kBands; ++k)
        spectrum << Grids[3]->Cells(k, 0);
    TFrm_NR_Curves curves(*DM1, spectrum, this);
    curves.move(0, 0);
    curves.ShowModal();
    Refresh();
}

// The path to the offer: filter the catalogue for this unit, let the user pick, store the price,
// then open the offer. The price has to be stored before OpenOffer so that the settings already
// hold it when the offer starts.
void TFrm_Detail::BitBtn5Click()
{
    if (Position() < 0)
        return;
    const double current = num::StrToFloatDef(ac_ ? Ac()->amp_B : Ec()->amp, 0);
    const QString size = ac_ ? Ac()->taille : Ec()->taille;
    const AccessoryFilter filter =
        FanAccessoryFilter(program_.name, !ac_, current, size, menu_.ConfigCaisson, menu_.TypeVentilo);
    OptionPickerSetup setup;
    setup.sizeCode = size;
    // The condition and its bind values come from one call and belong together; changing one
    // without the other breaks the query.
    setup.catalogueWhere = AccessoryWhere(filter, setup.catalogueBinds);
    const PreselectionContext context{program_.name, menu_.TypeVentilo != "AC", menu_.TypeVentilo, size,
                                      ac_ ? Ac()->JXFid : Ec()->JXFid};
    // The context is captured by value, so the callback does not depend on this function's locals.
    // A row without a preselection keeps its quantity and base mark.
    setup.preselect = [context](::OptionRow& row) {
        if (const std::optional<Preselection> p = FanPreselection(context, row.id, row.code)) {
            row.qty = p->qty;
            row.base = p->base;
        }
    };
    const QString config = menu_.ConfigCaisson;
    const bool casingArticles = program_.configurations;
    // Two types are called OptionRow: the picker's global one and the one of this namespace that
    // OptionBeforePost works on. The fields are copied across, and just the quantity and the base
    // mark are copied back.
    setup.beforePost = [config, casingArticles](::OptionRow& row) {
        fanunits::OptionRow r{row.langue, row.qty, row.base, row.net};
        OptionBeforePost(r, config, casingArticles);
        row.qty = r.qty;
        row.base = r.base;
    };
    {
        // The block destroys the picker before the offer opens. Its tag tells the kinds apart, 0
        // for AC and 1 for EC.
        TFrm_Options picker(*DM1, setup, this);
        picker.SetTag(ac_ ? 0 : 1);
        picker.ShowModal();
    }
    DM1->OptionsChosen = true;
    StoreOfferPrice();
    // OpenOffer is a hook that may be unset; the price is then stored and no offer opens.
    if (OpenOffer)
        OpenOffer(*this);
    Refresh();
}

void TFrm_Detail::BitBtn6Click() { menu_.Verif().ShowModal(); }

void TFrm_Detail::BitBtnWithColor1Click()
{
    TFrm_Help_Unit help;
    help.ShowModal();
}

void TFrm_Detail::SpeedButton1Click()
{
    TFrm_Tm tm(this);
    tm.ShowModal();
}

// The callbacks stay in the menu and refer to both menu and program, so the program must live as
// long as they can be called. Each opening builds a new window and destroys it when it closes;
// what should last has to be in the menu, DM1 or the settings.
void ConnectDetailWindows(TFrm_Menu& menu, const FanProgram& program)
{
    const auto open = [&menu, &program](bool ac, const QString& codeid, const QString& test) {
        // Checked before a window is built, because Refresh returns early for an unlisted unit and
        // would leave the window without values.
        const bool listed = ac ? FindCandidate(menu.ACFans, test, codeid) != nullptr
                               : FindCandidate(menu.ECMFans, test, codeid) != nullptr;
        if (!listed)
            return;
        std::unique_ptr<TFrm_Detail> w;
        if (ac)
            w = std::make_unique<TFrm_Detail_AC>(menu, program);
        else
            w = std::make_unique<TFrm_Detail_ECM>(menu, program);
        // Both keys must be set before ShowModal: once the window is active, Refresh finds its
        // candidate through them.
        w->codeid = codeid;
        w->Tnumb = test;
        w->OpenOffer = OpenFanOffer;
        w->ShowModal();
    };
    menu.OpenDetailEC = [open](const QString& codeid, const QString& test) { open(false, codeid, test); };
    menu.OpenDetailAC = [open](const QString& codeid, const QString& test) { open(true, codeid, test); };
}

}  // namespace fanunits

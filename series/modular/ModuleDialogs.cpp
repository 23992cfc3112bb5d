/*
 * Builds the small windows opened from an assembly: the detail dialogs of its passive modules, the
 * electric heater, the exhaust flow and the special execution. Five module kinds share one dialog
 * class, whose rows come from a table and whose value labels are found again by object name.
 * Constructors create the widgets, Fill writes the module's values, and FormActivate sets the
 * translated texts and, where there are flows, the unit. A flow is held in two widgets, m³/h and
 * l/s, placed in the same grid cell; the m³/h text is the one used in calculations and checks.
 */
#include "series/modular/ModuleDialogs.h"

#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/controls/FlowFields.h"
#include "framework/controls/Make.h"
#include "framework/controls/KeyFilter.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/numbers/Numbers.h"
#include "series/modular/ModulePressure.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace modular {

namespace {

// A row of a detail dialog: caption label and key, one or two value labels
// and the unit ("flow": the flow's unit label, shown in the user's unit).
struct Row {
    const char* caption;
    // Null for a caption that is not translated, as in the MS rows; such a label stays out of
    // captions_, so FormActivate leaves its text alone.
    const char* key;
    std::vector<const char*> values;
    // In a flow row this is the object name of the unit label, whose text follows the user's unit;
    // in other rows it is the unit text itself.
    const char* unit;
    bool flow = false;
};

// What one kind of detail dialog shows: the text key of its title, its column heads, if it has two
// streams, and its rows from top to bottom.
struct Layout {
    const char* title;
    std::vector<const char*> heads;  // column heads of the two-stream box
    std::vector<Row> rows;
};

// The layouts are built at the first call and live until the program ends, so the reference can be
// kept. A code other than the four tested at the end gets the CT layout.
const Layout& LayoutOf(const QString& sing)
{
    // The value names are a contract with Fill, which looks the labels up by them; a name changed
    // here must be changed there too.
    static const Row outer{"Label1", "txt0274", {"Label1a"}, ""};
    static const Row inner{"Label5", "txt0275", {"Label5a"}, ""};
    // Serves as the source of rows for CT and MK2, which differ by title alone. It is not returned
    // itself, as its title key is empty.
    static const Layout box{"", {}, {outer, inner, {"Label2", "txt0110", {"Label2a"}, "Label2b", true},
                                     {"Label3", "txt0175", {"Label3a"}, "m/s"}, {"Label4", "txt0176", {"Label4a"}, "Pa"}}};
    static const Layout ct{"txt0276", box.heads, box.rows};
    static const Layout mk2{"txt0363", box.heads, box.rows};
    // Two streams side by side: names ending in "a" are filled from TabCT, those in "b" from
    // TabCTExt. "Label2b" is therefore a value here, and the unit label is "Label2c". The two
    // dimensions are common to both streams and have one value.
    static const Layout mk3{"txt0360",
                            {"txt0358", "txt0359"},
                            {outer, inner, {"Label2", "txt0110", {"Label2a", "Label2b"}, "Label2c", true},
                             {"Label3", "txt0175", {"Label3a", "Label3b"}, "m/s"},
                             {"Label4", "txt0176", {"Label4a", "Label4b"}, "Pa"}}};
    static const Layout gd{"txt0337",
                           {},
                           {{"Label6", "txt0110", {"Label6a"}, "Label6b", true},
                            {"Label7", "txt0338", {"Label7a"}, "mm"},
                            {"Label2", "txt0339", {"Label2a"}, ""},
                            {"Label3", "txt0175", {"Label3a"}, "m/s"},
                            {"Label4", "txt0176", {"Label4a"}, "Pa"}}};
    static const Layout ms{"txt0327",
                           {},
                           {{"Label1", nullptr, {"Label1a"}, "mm"},
                            {"Label2", nullptr, {"Label2a"}, "mm"},
                            {"Label3", nullptr, {"Label3a"}, "mm"}}};
    if (sing == "MK2")
        return mk2;
    if (sing == "MK3")
        return mk3;
    if (sing == "GD")
        return gd;
    if (sing == "MS")
        return ms;
    return ct;
}

// The object name of the dialog. The fallback has to agree with LayoutOf, so that a code without
// its own case gets the CT name along with the CT layout.
QString ClassName(const QString& sing)
{
    if (sing == "MK2")
        return "Frm_detail_MK2";
    if (sing == "MK3")
        return "Frm_detail_mk3";
    if (sing == "GD")
        return "Frm_Detail_GD";
    if (sing == "MS")
        return "Frm_detail_ms";
    return "Frm_detail_clapet";
}

// The l/s text is derived from the m³/h text, so both labels stand for the same flow. Both must
// exist, since neither pointer is tested.
void SetFlow(QLabel* m3h, QLabel* ls, const QString& text)
{
    m3h->setText(text);
    ls->setText(FlowTextLs(text));
}

// The column span of -1 stretches the button's cell to the right edge of the grid, so it is
// centred whatever the number of columns. Closing this way reports mrOk.
QPushButton* CloseButton(controls::Form* form, QGridLayout* grid, int row)
{
    auto* b = new QPushButton(QString::fromUtf8("&Fermer"), form);
    b->setObjectName("BitBtn1");
    grid->addWidget(b, row, 0, 1, -1, Qt::AlignHCenter);
    QObject::connect(b, &QPushButton::clicked, form, [form] { form->SetModalResult(controls::mrOk); });
    return b;
}

}  // namespace

// Builds the grid from top to bottom with r as the next free row: heads, the MS picture, the
// layout's rows, the close button. Captions are collected in captions_ and flow labels in flows_
// for FormActivate; the values stay empty until Fill.
ModuleDetailDialog::ModuleDetailDialog(TDM1& dm, const QString& sing, QWidget* owner)
    : Form(owner), dm_(dm), sing_(sing)
{
    setObjectName(ClassName(sing));
    const bool ms = sing == "MS";
    // The MS window has a title but no close box, and below it gets no cancel button either; it is
    // left through its own button.
    setWindowFlags(ms ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      : Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    SetCentreOnOwner(true);
    const Layout& layout = LayoutOf(sing);
    auto* grid = new QGridLayout(this);
    int r = 0;
    // Heads are named Label6 and Label7 and stand over value columns 1 and 2. The names are free
    // because the only layout with heads, MK3, uses Label1 to Label5 for its captions.
    for (size_t i = 0; i < layout.heads.size(); ++i) {
        QLabel* h = controls::MakeLabel(this, "Label" + QString::number(6 + i), {});
        h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(h, r, int(1 + i));
        captions_.emplace_back(h, layout.heads[i]);
    }
    r += layout.heads.empty() ? 0 : 1;
    if (ms) {
        // The connection piece's drawing with its height and length above
        // the three values (the letters beside them name its dimensions).
        QLabel* picture = controls::MakeLabel(this, "Image1", {});
        if (const QString file = ResolvePicture(dm.DrawingsFolder(), "ms.wmf"); !file.isEmpty())
            picture->setPixmap(QPixmap::fromImage(LoadPicture(file, QSize(184, 110))));
        grid->addWidget(picture, r++, 0, 1, -1, Qt::AlignHCenter);
    }
    // The MS picture has already taken row 0, so the letters H, L and P are counted from here.
    // QStringList::at() needs a valid index, so an MS layout can have three rows at most.
    const int firstRow = r;
    for (const Row& row : layout.rows) {
        QLabel* c = controls::MakeLabel(this, row.caption, {}, row.key ? QString() : QString(row.caption).right(1));
        if (ms)
            c->setText(QStringList{"H", "L", "P"}.at(r - firstRow));
        grid->addWidget(c, r, 0);
        if (row.key)
            captions_.emplace_back(c, row.key);
        int col = 1;
        for (const char* name : row.values) {
            QLabel* v = controls::MakeLabel(this, name, {});
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            v->setMinimumWidth(120);
            // A single value beside the two streams' columns spans both.
            const int span = row.values.size() == 1 && !layout.heads.empty() ? 2 : 1;
            // In MK3 a single dimension covers columns 1 and 2; col then goes from 1 to 2 and,
            // after the increment, to 3. A row with two values also ends at 3, so the units line
            // up.
            grid->addWidget(v, r, col, 1, span);
            col += span - 1;
            if (row.flow) {
                // Shares the cell of the m³/h label, so one of the two must be hidden. Fill finds
                // it by the "LS" ending.
                QLabel* ls = controls::MakeLabel(this, QString(name) + "LS", {});
                ls->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grid->addWidget(ls, r, col);
                flows_.emplace_back(v, ls);
            }
            ++col;
        }
        QLabel* u = controls::MakeLabel(this, row.flow ? row.unit : "", {}, row.flow ? QString() : QString::fromUtf8(row.unit));
        grid->addWidget(u, r, col);
        // One unit label serves the whole flow row, also when MK3 has two pairs of flow labels.
        if (row.flow)
            unit_ = u;
        ++r;
    }
    BitBtn1 = CloseButton(this, grid, r);
    SetCancelButton(ms ? nullptr : BitBtn1);
}

// Null when this dialog's layout has no label of that name.
QLabel* ModuleDetailDialog::Value(const QString& name) const { return findChild<QLabel*>(name); }

// Copies the record at position p into the labels; p must be a valid index of the module's table,
// as it is not checked. A code outside the five handled here leaves the labels empty.
void ModuleDetailDialog::Fill(const Assembly& a, int p)
{
    const auto set = [this](const char* name, const QString& text) {
        if (QLabel* l = Value(name))
            l->setText(text);
    };
    if (sing_ == "CT" || sing_ == "MK2" || sing_ == "MK3") {
        // MK2 has a table of its own, while CT and MK3 share TabCT.
        const MyCT& ct = (sing_ == "MK2" ? a.TabMK2 : a.TabCT)[p];
        set("Label1a", ct.DimExtCT);
        set("Label5a", ct.DimIntCT);
        SetFlow(Value("Label2a"), Value("Label2aLS"), ct.debitCT);
        set("Label3a", ct.VitesseCT);
        set("Label4a", ct.PDCCT);
        if (sing_ == "MK3") {
            const MyCT& ext = a.TabCTExt[p];
            SetFlow(Value("Label2b"), Value("Label2bLS"), ext.debitCT);
            set("Label3b", ext.VitesseCT);
            set("Label4b", ext.PDCCT);
        }
    } else if (sing_ == "GD") {
        const MyGD& gd = a.TabGD[p];
        SetFlow(Value("Label6a"), Value("Label6aLS"), gd.GDDebit);
        set("Label7a", gd.GDDim);
        set("Label2a", gd.GDQty);
        set("Label3a", gd.GDVitesse);
        set("Label4a", gd.GDPDC);
    } else if (sing_ == "MS") {
        set("Label1a", a.TabMS[p].DimH);
        set("Label2a", a.TabMS[p].DimL);
        set("Label3a", a.TabMS[p].DimP);
    }
}

void ModuleDetailDialog::RefreshUniteDebit()
{
    for (const auto& [m3h, ls] : flows_)
        controls::ShowFlowUnit(dm_.DebitLS, m3h, ls, unit_);
}

void ModuleDetailDialog::FormActivate()
{
    // Values and language are read again first, because the texts and the unit set below come from
    // dm_.
    dm_.ReadUserValues();
    dm_.RereadLanguage();
    setWindowTitle(dm_.Txt(LayoutOf(sing_).title));
    for (const auto& [label, key] : captions_)
        label->setText(dm_.Txt(key));
    BitBtn1->setText(dm_.Txt("txt0029"));
    RefreshUniteDebit();
}

// ---- Electric heater ------------------------------------------------------------------

TFrm_detail_kw::TFrm_detail_kw(TDM1& dm, MyKW& record, QWidget* owner) : Form(owner), dm_(dm), record_(record)
{
    // The rows are made by a helper that advances r, so whatever joins a row afterwards is placed
    // relative to the new r. Fill should run before the window is activated, since activation
    // computes from the label texts.
    setObjectName("Frm_detail_kw");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetCentreOnOwner(true);
    auto* grid = new QGridLayout(this);
    int r = 0;
    // Adds a caption and, if named, a value and a unit, then moves to the next row. Returns the
    // value label, or null when the row gets an edit field instead.
    const auto line = [&](const char* caption, const char* key, const char* value, const char* unit) {
        QLabel* c = controls::MakeLabel(this, caption, {});
        captions_.emplace_back(c, key);
        grid->addWidget(c, r, 0);
        QLabel* v = value ? controls::MakeLabel(this, value, {}) : nullptr;
        if (v) {
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            v->setMinimumWidth(130);
            grid->addWidget(v, r, 1);
        }
        if (*unit)
            grid->addWidget(controls::MakeLabel(this, "", {}, QString::fromUtf8(unit)), r, 2);
        ++r;
        return v;
    };
    Label5 = line("Label6", "txt0170", "Label5", "");
    Label8 = line("Label7", "txt0330", "Label8", "");
    Label10 = line("Label9", "txt0331", "Label10", "");
    Label1a = line("Label1", "txt0055", "Label1a", "");
    Label12 = line("Label11", "txt0311", "Label12", "");
    // The heater's identifier is kept for the documents, not shown.
    Label12->hide();
    // The caption is hidden too; it stays in captions_ and is still translated, which does not
    // make it visible.
    findChild<QLabel*>("Label11")->hide();
    Label2a = line("Label2", "txt0110", "Label2a", "");
    // line() has already moved on, so r - 1 is the flow row; the l/s label goes into the same cell
    // as Label2a.
    Label2aLS = controls::MakeLabel(this, "Label2aLS", {});
    Label2aLS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Label2aLS, r - 1, 1);
    Label2b = controls::MakeLabel(this, "Label2b", {});
    grid->addWidget(Label2b, r - 1, 2);
    Label3a = line("Label3", "txt0175", "Label3a", "m/s");
    Label4a = line("Label4", "txt0176", "Label4a", "Pa");
    // Created before the edit field because NumberField is given this label, found by name.
    line("Label13", "txt0332", nullptr, "");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setMaximumWidth(80);
    // The inlet temperature, below 50 °C: a refused key is told with the
    // range, a refused text (OK and Return check it) with the same range and
    // the field's name.
    controls::NumberField(Edit1, controls::DecimalNumbers(-60, 49.9), findChild<QLabel*>("Label13"));
    grid->addWidget(Edit1, r - 1, 1);
    grid->addWidget(controls::MakeLabel(this, "", {}, QString::fromUtf8("\u00b0 C")), r - 1, 2);
    Label17 = line("Label15", "txt0333", "Label17", "\u00b0 C");
    Label18 = controls::MakeLabel(this, "Label18", {});
    grid->addWidget(Label18, r - 1, 3);
    SpeedButton1 = new QPushButton("&OK", this);
    SpeedButton1->setObjectName("SpeedButton1");
    // Ten rows have been added, so r is 10: r - 2 is row 8, beside the inlet temperature, and the
    // outlet temperature with its power stands in row 9.
    grid->addWidget(SpeedButton1, r - 2, 3);
    BitBtn1 = new QPushButton(QString::fromUtf8("&Fermer"), this);
    BitBtn1->setObjectName("BitBtn1");
    grid->addWidget(BitBtn1, r, 0, 1, -1, Qt::AlignHCenter);
    SetCancelButton(BitBtn1);
    // Return in the temperature computes it, as OK does (it did nothing).
    SetDefaultButton(SpeedButton1);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { SetModalResult(controls::mrOk); });
    // The result shown no longer matches the edit until OK is pressed again.
    connect(Edit1, &QLineEdit::textEdited, this, [this] {
        // textEdited reports typing but not setText, so Fill can write the temperature without
        // wiping the results it sets next.
        Label17->clear();
        Label18->clear();
    });
}

// Shows the record and the flow as a whole number; 1234.6 becomes "1235". The computation reads
// that label, so it works with the rounded flow.
void TFrm_detail_kw::Fill(double flow)
{
    Label5->setText(record_.KWTotal);
    Label8->setText(record_.KWEtage);
    Label10->setText(record_.KWAlim);
    Label1a->setText(record_.KWDim + " mm");
    Label12->setText(record_.KWID);
    Label2a->setText(num::IntToStr(num::Round(flow)));
    Label2aLS->setText(FlowTextLs(Label2a->text()));
    Label3a->setText(record_.KWVitesse);
    Label4a->setText(record_.KWPDC);
    Edit1->setText(record_.KWTin);
    Label17->setText(record_.KWTout);
    Label18->setText("(" + record_.KWUtil + " kW)");
}

// Computes the outlet temperature from the shown power and flow and the typed inlet temperature.
// False means nothing was computed, and record_ is then unchanged because the tests come before
// the first write.
bool TFrm_detail_kw::SpeedButton1Click()
{
    // The last three characters are cut off before parsing, so "9 kW" gives 9. The min keeps the
    // cut within a shorter text, as chopped() must not be asked for more than there is.
    const std::optional<double> kw = num::TryStrToFloat(Label5->text().chopped(std::min<qsizetype>(3, Label5->text().size())));
    const std::optional<double> q = num::TryStrToFloat(Label2a->text());
    // A text a refused key left short ("1" of "1e9") is not what was typed.
    if (!controls::ConfirmField(Edit1))
        return false;
    const std::optional<double> tin = controls::FieldValue(Edit1);
    if (!tin)
        return false;
    if (!kw || !q || *q <= 0)
        return false;  // a heater without data has nothing to compute
    TinKW = Edit1->text().trimmed();
    record_.KWTin = TinKW;
    const HeaterOutlet out = HeaterOutletOf(*kw, *q, *tin);
    Label17->setText(out.tout);
    // The power appears only when the result is limited, but record_ takes it in both cases.
    Label18->setText(out.limited ? "(" + out.util + " kW)" : QString());
    record_.KWTout = out.tout;
    record_.KWUtil = out.util;
    return true;
}

void TFrm_detail_kw::FormActivate()
{
    dm_.ReadUserValues();
    dm_.RereadLanguage();
    setWindowTitle(dm_.Txt("txt0329"));
    for (const auto& [label, key] : captions_)
        label->setText(dm_.Txt(key));
    BitBtn1->setText(dm_.Txt("txt0029"));
    // Activation computes as OK does, so record_ can be updated without a press of the button. The
    // outcome is not needed here: after a refusal the window simply opens with what Fill wrote.
    SpeedButton1Click();
    controls::ShowFlowUnit(dm_.DebitLS, Label2a, Label2aLS, Label2b);
}

// ---- Exhaust flow -----------------------------------------------------------------------

TFrm_DebitOut::TFrm_DebitOut(TDM1& dm, int supply, int exhaust, QWidget* owner)
    : Form(owner), dm_(dm), supply_(supply), value_(exhaust)
{
    // supply_ is the flow the slider's percentages refer to and value_ the last accepted exhaust
    // flow, at first the one passed in.
    setObjectName("Frm_DebitOut");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetCentreOnOwner(true);
    auto* grid = new QGridLayout(this);
    Label1 = controls::MakeLabel(this, "Label1", {});
    grid->addWidget(Label1, 0, 0, 1, -1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1LS = new QLineEdit(this);
    Edit1LS->setObjectName("Edit1LS");
    // Whole numbers in the accepted flows: a refused key is told with them,
    // a pasted text that is no such number stands and is refused with the
    // field's message (OK checks it). An empty field is the supply flow.
    const ExhaustBounds bounds = ExhaustRange(supply);
    controls::NumberRule m3h = controls::WholeNumbers(bounds.low, bounds.high);
    // The l/s limits are the m³/h limits converted and cut to whole numbers. The range test at OK
    // is made in m³/h.
    controls::NumberRule ls = controls::WholeNumbers(int(num::M3hToLs(bounds.low)), int(num::M3hToLs(bounds.high)));
    m3h.emptyPending = ls.emptyPending = true;
    for (QLineEdit* e : {Edit1, Edit1LS}) {
        controls::NumberField(e, e == Edit1 ? m3h : ls, controls::NameOf(Label1));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(90);
        // Both fields go into the same cell; the user's unit decides which one is shown.
        grid->addWidget(e, 1, 0);
    }
    Label2 = controls::MakeLabel(this, "Label2", {});
    grid->addWidget(Label2, 1, 1);
    JvxSlider1 = new QSlider(Qt::Horizontal, this);
    JvxSlider1->setObjectName("JvxSlider1");
    JvxSlider1->setRange(70, 120);
    // Set before the signals are connected, so this starting position writes no flow into Edit1.
    JvxSlider1->setValue(100);
    JvxSlider1->setTickPosition(QSlider::TicksBelow);
    JvxSlider1->setTickInterval(10);
    JvxSlider1->setMinimumWidth(300);
    grid->addWidget(JvxSlider1, 2, 0, 1, -1);
    auto* ticks = new QHBoxLayout;
    for (int t = 70; t <= 120; t += 10) {
        ticks->addWidget(controls::MakeLabel(this, "", {}, QString::number(t) + "%"));
        if (t < 120)
            ticks->addStretch();
    }
    grid->addLayout(ticks, 3, 0, 1, -1);
    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    grid->addWidget(BitBtn1, 4, 0, 1, -1, Qt::AlignHCenter);
    SetDefaultButton(BitBtn1);
    connect(JvxSlider1, &QSlider::valueChanged, this, [this](int v) { JvxSlider1Change(v); });
    // Edit1 reacts to textChanged, so a flow written by the slider or by the l/s field is followed
    // up like a typed one. The l/s field reacts to typing alone; otherwise the text Edit1Change
    // puts there would be converted back and could alter the m³/h flow by rounding.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit1LS, &QLineEdit::textEdited, this, [this] { Edit1LSChange(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TFrm_DebitOut::RefreshUniteDebit()
{
    controls::ShowFlowUnit(dm_.DebitLS, Edit1, Edit1LS, Label2);
}

void TFrm_DebitOut::FormActivate()
{
    dm_.ReadUserValues();
    dm_.RereadLanguage();
    setWindowTitle(dm_.Txt("txt0355"));
    Label1->setText(dm_.Txt("txt0356"));
    // Fires Edit1Change when the text differs, which moves the slider to this flow if the unit is
    // m³/h.
    Edit1->setText(num::IntToStr(value_));
    // Written here as well, because setting Edit1 to the text it already has sends no signal.
    Edit1LS->setText(FlowTextLs(Edit1->text()));
    RefreshUniteDebit();
}

// Writes the flow for the percentage into Edit1; the l/s field follows through Edit1Change.
void TFrm_DebitOut::JvxSlider1Change(int percent)
{
    if (updating_)
        return;
    Edit1->setText(num::IntToStr(ExhaustAtPercent(supply_, percent)));
}

// Carries a new m³/h flow over to the slider and the l/s field. The slider follows only while the
// user works in m³/h and supply_ is above 0, as it is the divisor.
void TFrm_DebitOut::Edit1Change()
{
    const std::optional<int> q = num::TryStrToInt(Edit1->text());
    if (!dm_.DebitLS && q && supply_ > 0) {
        // With a supply of 1200, a typed 1000 gives 83.3 and the slider goes to 83. A typed 2000
        // gives 167, outside the slider's range, and the slider stays where it is.
        const int p = static_cast<int>(num::Round(*q * 100.0 / supply_));
        // The slider follows the typed flow to its nearest whole percent,
        // without writing that percent's flow back over what was typed.
        if (p >= 70 && p <= 120 && p != JvxSlider1->value()) {
            const QSignalBlocker quiet(JvxSlider1);
            JvxSlider1->setValue(p);
        }
    }
    // When the change came from the l/s field the flag is set, and the text being typed there must
    // not be replaced. A text that is no whole number empties the l/s field.
    if (!updating_) {
        updating_ = true;
        const std::optional<int> now = num::TryStrToInt(Edit1->text());
        Edit1LS->setText(now ? FlowTextLs(Edit1->text()) : QString());
        updating_ = false;
    }
}

// Converts the typed l/s into Edit1, which BitBtn1Click reads in both units: 101 l/s is 363.6 and
// becomes 364 m³/h. An unreadable entry empties Edit1.
void TFrm_DebitOut::Edit1LSChange()
{
    if (!dm_.DebitLS)
        return;
    const std::optional<int> ls = num::TryStrToInt(Edit1LS->text());
    // Keeps Edit1Change from writing its own l/s text over the one being typed.
    updating_ = true;
    Edit1->setText(ls ? num::IntToStr(num::Round(*ls * 3.6)) : QString());
    updating_ = false;
}

void TFrm_DebitOut::BitBtn1Click()
{
    // Edit1 is read whatever unit is shown, since Edit1LSChange keeps it up to date. An empty
    // field takes the supply flow; an unreadable one becomes -1 and goes through the same range
    // test as a number.
    const std::optional<int> typed = num::TryStrToInt(Edit1->text());
    const int v = Edit1->text().isEmpty() ? supply_ : typed.value_or(-1);
    // A flow a refused key left short ("1000" of "1000,5") is not what was typed.
    QLineEdit* shown = dm_.DebitLS ? Edit1LS : Edit1;
    if (!controls::ConfirmField(shown))
        return;  // told with the field's message; the text stays as it was typed or pasted
    if (!ExhaustRange(supply_).Accepts(v) || controls::KeyRefusedSinceChange(shown)) {
        // The last accepted flow stays; the user corrects the entry.
        controls::MessageDlg(this, dm_.Txt("txt0357"), controls::DlgType::Custom, controls::Button::Ok);
        shown->setFocus();
        shown->selectAll();
        return;
    }
    // Reached after all the tests, so a refused entry leaves value_ as it was and the dialog open.
    value_ = v;
    SetModalResult(controls::mrOk);
}

// ---- Special execution --------------------------------------------------------------------

TFrm_Special::TFrm_Special(TDM1& dm, QWidget* owner) : Form(owner), dm_(dm)
{
    // A description, a price and a check box. Apart from "EUR" and "OK" the texts stay empty until
    // FormActivate.
    setObjectName("Frm_Special");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetCentreOnOwner(true);
    auto* grid = new QGridLayout(this);
    Label1 = controls::MakeLabel(this, "Label1", {});
    Label2 = controls::MakeLabel(this, "Label2", {});
    Label3 = controls::MakeLabel(this, "Label3", {}, "EUR");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(300);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setAlignment(Qt::AlignRight);
    // Empty: no special price. What is typed stands until it is right.
    controls::NumberField(Edit2, controls::KeepingTyped({0, 999999999, true, true}), Label2);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label3, 1, 2);
    grid->addWidget(CheckBox1, 2, 1, 1, 2);
    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    grid->addWidget(BitBtn1, 3, 1);
    grid->addWidget(BitBtn2, 3, 2);
    SetDefaultButton(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TFrm_Special::FormActivate()
{
    dm_.RereadLanguage();
    setWindowTitle(dm_.Txt("txt0371"));
    Label1->setText(dm_.Txt("txt0082"));
    Label2->setText(dm_.Txt("txt0026"));
    BitBtn2->setText(dm_.Txt("txt0372"));
    CheckBox1->setText(dm_.Txt("txt0373"));
}

// Returns false and stays open when the price is refused; otherwise closes with mrOk, whether or
// not there is a special execution.
bool TFrm_Special::BitBtn1Click()
{
    // The price goes into every repricing: only a number is taken.
    const QString price = Edit2->text().trimmed();
    if (!controls::ConfirmField(Edit2))
        return false;
    Edit2->setText(price);
    // Both a description and a price are needed: a price of 500 without a description closes the
    // dialog normally but leaves autre_ false.
    autre_ = !Edit1->text().isEmpty() && !price.isEmpty();
    SetModalResult(controls::mrOk);
    return true;
}

// Removes the special execution through the normal OK path: with both fields empty, autre_ becomes
// false and the dialog closes with mrOk. The box is ticked before that, so it is already set when
// the caller continues.
void TFrm_Special::BitBtn2Click()
{
    Edit1->clear();
    Edit2->clear();
    CheckBox1->setChecked(true);
    BitBtn1Click();
}

}  // namespace modular

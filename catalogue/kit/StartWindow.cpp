/*
 * Builds the start window's flow-range chart and turns pointer events on it into read-outs, hints
 * and a chosen model. The constructor makes the model buttons and an empty chart frame, then
 * starts a timer; its first step builds the rows, and each step uncovers one more. Laying out
 * loads the fan limits, sizes the bars on a common scale and records in bindings_ which events
 * each chart widget answers. eventFilter looks widgets up there and passes them on, and RowFor
 * finds the row through the widget's "modelCode" property. Hover and click handlers leave their
 * choice in state_, which the configuration window receives along with this window.
 */
#include "catalogue/kit/StartWindow.h"

#include "framework/Captions.h"
#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/dialogs/TranslationEditor.h"
#include "framework/numbers/Numbers.h"
#include "framework/offer/DocumentationLanguage.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/unitwindows/StartFrame.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

namespace catalogue {

const QColor TFrm_Menu::kBarColour(0, 133, 66);
const QColor TFrm_Menu::kHighlightColour(0, 100, 179);
const QColor TFrm_Menu::kMarkerColour(255, 0, 0);

namespace {

// A row is a 25 pixel strip over a 5 pixel gap. The bottom axis row is 50 high because a second
// strip with the legend stands under its captions.
constexpr int kChartWidth = 300;
constexpr int kStripHeight = 25;
constexpr int kGapHeight = 5;
constexpr int kRowHeight = kStripHeight + kGapHeight;
constexpr int kBottomRowHeight = 50;
constexpr int kUnrollStepMs = 100;

QWidget* Panel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

// The given alignment is horizontal only; vertical centring is added here.
QLabel* Caption(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment align)
{
    QLabel* l = controls::MakeLabel(parent, name, geometry);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

}  // namespace

// FormCreate has to come last: it starts the unroll, which needs PanelModel and the timer to
// exist.
TFrm_Menu::TFrm_Menu(QWidget* owner) : StartWindowBase(owner), state_(*DM1)
{
    // The inlet edits stand left of the chart; the outlet results of the
    // calculating programs have no use here.
    GroupBox1->move(150, 300);
    GroupBox2->move(150, 430);
    // The documents start in the documentation language of the user's
    // language; a language chosen later, here or in the offer dialog, replaces it.
    LanguageChanged(DM1->LangueId);

    LabelSFPv = controls::MakeLabel(Panel1, "LabelSFPv", QRect(402, 600, 200, 18));
    LabelLot6Compliance = controls::MakeLabel(Panel1, "LabelLot6Compliance", QRect(402, 620, 200, 18));
    LabelWarningAF = controls::MakeLabel(Panel1, "LabelWarningAF", QRect(402, 640, 200, 18));

    LabelModelDiscontinued = controls::MakeLabel(Panel1, "LabelModelDiscontinued", QRect(258, 684, 300, 16));
    // Its red through the palette: a style sheet would draw the same pixels,
    // but costs the parsing and a style of its own at every start.
    QPalette red = LabelModelDiscontinued->palette();
    red.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    LabelModelDiscontinued->setPalette(red);
    LabelModelDiscontinued->hide();

    Menu7 = new QPushButton(Panel1);
    Menu7->setObjectName("Menu7");
    Menu7->hide();

    for (const QString& model : DM1->Profile().chartModels) {
        auto* b = new QPushButton(Panel1);
        b->setObjectName("SpeedButton" + RowSuffix(model));
        // The hover and click handlers read the model from this property, and eventFilter
        // recognises a model button by it, so a button without it would get no hint or notice.
        b->setProperty("modelCode", model);
        // A provisional size; ShowModelButtons gives the buttons their place and final size when
        // the program uses them.
        b->resize(125, 50);
        // Without tracking, Qt sends move events only while a mouse button is held, and the notice
        // and the ratings depend on plain hovering.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, b] { Guard([this, b] { SpeedButton05Click(b); }); });
        SpeedButtons.push_back(b);
    }

    PanelModel = new QFrame(Panel1);
    PanelModel->setObjectName("PanelModel");
    PanelModel->setGeometry(600, 275, kChartWidth, 420);
    QFont font("Tahoma");
    font.setPixelSize(11);
    PanelModel->setFont(font);
    // The chart, groups, model buttons and notices in sight on a 768 pixel
    // screen.
    RaiseLowerPart(kLowScreenRise);
    unrollTimer_ = new QTimer(this);
    unrollTimer_->setInterval(kUnrollStepMs);
    connect(unrollTimer_, &QTimer::timeout, this, [this] { UnrollStep(); });

    FormCreate();
}

TFrm_Menu::~TFrm_Menu() = default;

void TFrm_Menu::FormCreate()
{
    HideResults();
    DM1->DebitLS = platform::SettingsStore::User().ReadBool(settingkeys::kUser, "DebitL/S", false);
    // The second unit is the opposite of the chosen one; the chart likewise shows one unit on its
    // top axis and the other on the bottom one.
    DM1->DebitLSAffiche = !DM1->DebitLS;
    state_.rotor.InitDLLHOVAL();
    state_.fanCode = "ZA";
    // The rows are made and laid out by the first step of the unroll.
    StartUnroll();
}

// ---- Building the chart ----------------------------------------------------------

QLabel* TFrm_Menu::AxisRow(const QString& name, int height, QLabel** left, QLabel** right)
{
    // The strip is split into 66 pixels for each end caption and the remaining 168 for the unit.
    // The end captions go back through `left` and `right`, the unit caption is the result, and the
    // row itself is kept in PanelM0 or PanelM99 according to `name`.
    QWidget* row = Panel(PanelModel, name, QRect(0, 0, kChartWidth, height));
    QWidget* strip = Panel(row, name + "t", QRect(0, 0, kChartWidth, kStripHeight));
    *left = Caption(strip, name + "tL", QRect(0, 0, 66, kStripHeight), Qt::AlignLeft);
    auto* unit = Caption(strip, name + "tC", QRect(66, 0, kChartWidth - 132, kStripHeight), Qt::AlignHCenter);
    *right = Caption(strip, name + "tR", QRect(kChartWidth - 66, 0, 66, kStripHeight), Qt::AlignRight);
    // The unit caption opens the flow-unit dialog.
    unit->setCursor(Qt::PointingHandCursor);
    // This has to be done here: AssignPanelModelEvents does not descend into the axis rows, so it
    // would never reach the unit captions.
    unit->installEventFilter(this);
    (name == "PanelM0" ? PanelM0 : PanelM99) = row;
    return unit;
}

void TFrm_Menu::MakeChart()
{
    // PanelM0 doubles as the sign that the rows exist, so a second call leaves the chart as it
    // stands.
    if (PanelM0)
        return;
    BuildChart();
    Label99b->setText(DM1->Txt("txt0956"));
    LayOutChart();
}

// Makes the widgets of the chart from top to bottom, without flows or bar widths; LayOutChart
// supplies those. The order of the pushes into unrollRows_ is both the stacking order and the
// unroll order. It must run once only, since it appends to the row lists. The rows are made while
// PanelModel is hidden, so they appear with it without a show() of their own.
void TFrm_Menu::BuildChart()
{
    PanelM0tC = AxisRow("PanelM0", kRowHeight, &PanelM0tL, &PanelM0tR);
    Panel(PanelM0, "PanelM0b", QRect(0, kStripHeight, kChartWidth, kGapHeight));
    unrollRows_.push_back(PanelM0);

    const QStringList& hidden = DM1->Profile().hiddenChartModels;
    for (const QString& model : DM1->Profile().chartModels) {
        const QString name = "PanelM" + RowSuffix(model);
        Row r;
        r.model = model;
        r.row = Panel(PanelModel, name, QRect(0, 0, kChartWidth, kRowHeight));
        r.strip = Panel(r.row, name + "t", QRect(0, 0, kChartWidth, kStripHeight));
        // The empty rectangles are filled in by LayOutChart, once the model's flows are known.
        r.left = Caption(r.strip, name + "tL", QRect(), Qt::AlignLeft);
        r.bar = Caption(r.strip, name + "tC", QRect(), Qt::AlignHCenter);
        r.bar->setText(RowSuffix(model) + (hidden.contains(model) ? " supp" : QString()));
        r.right = Caption(r.strip, name + "tR", QRect(), Qt::AlignRight);
        // The marker is a child of the bar, so its x counts from the bar's left edge and not from
        // the chart's.
        r.marker = new QFrame(r.bar);
        r.marker->setObjectName("ShapeM" + RowSuffix(model) + "tc");
        r.marker->hide();
        r.gap = Panel(r.row, name + "b", QRect(0, kStripHeight, kChartWidth, kGapHeight));
        // A hidden model still has a full Row: it is laid out and can be found by RowOf and
        // FlowsOf, but StackRows gives it no place.
        r.row->setVisible(!hidden.contains(model));
        // Each widget of the row carries the model code, so an event on a spacer or on the gap
        // finds the same row as one on the bar.
        for (QWidget* w : {r.row, r.strip, static_cast<QWidget*>(r.left), static_cast<QWidget*>(r.bar),
                           static_cast<QWidget*>(r.right), r.gap})
            w->setProperty("modelCode", model);
        r.marker->setProperty("modelCode", model);
        Paint(r.bar, kBarColour);
        rows_.push_back(r);
        unrollRows_.push_back(r.row);
    }

    PanelM99tC = AxisRow("PanelM99", kBottomRowHeight, &PanelM99tL, &PanelM99tR);
    QWidget* legend = Panel(PanelM99, "PanelM99b", QRect(0, kStripHeight, kChartWidth, kStripHeight));
    Shape99b = new QFrame(legend);
    Shape99b->setObjectName("Shape99b");
    Shape99b->setGeometry(5, 5, 1, 20);
    Shape99b->hide();
    Label99b = controls::MakeLabel(legend, "Label99b", QRect(15, 6, 280, 16));
    Label99b->setText("Recommended maximum airflow");
    Label99b->hide();
    unrollRows_.push_back(PanelM99);

    unitwindows::GreyChartCaptions(*PanelModel);
    StackRows();
}

// Rows stand from the top in their order; a hidden row takes no place.
void TFrm_Menu::StackRows()
{
    int y = 0;
    // The test is isHidden and not isVisible: the rows are stacked while PanelModel itself is
    // hidden, when isVisible would be false for all of them and they would pile up at y 0.
    for (QWidget* row : unrollRows_) {
        row->move(0, y);
        if (!row->isHidden())
            y += row->height();
    }
}

void TFrm_Menu::Paint(QWidget* widget, const QColor& colour) { unitwindows::PaintChartMark(*widget, colour); }

// Answers from the limits read at the last laying out, so it has nothing from the databases before
// the chart is made.
float TFrm_Menu::GetModelFlowLimit(FlowLimit kind, const QString& model) const
{
    return limits_.GetModelFlowLimit(kind, model);
}

// Also the answer to a changed flow unit: existing rows are kept and only get new captions, widths
// and markers before they unroll again.
void TFrm_Menu::ShowPanelModel()
{
    if (!PanelM0)
        BuildChart();
    LayOutChart();
    StartUnroll();
}

void TFrm_Menu::LayOutChart()
{
    // The limits come first, because the scale needs the largest flow of the whole series to make
    // the bars comparable. Both databases are read again at each laying out.
    limits_ = SupplyFanLimits::Load(DM1->SeriesDb(), DM1->SharedDb());
    scale_ = FlowScale(PanelModel->width(), limits_.OverallMax());

    const bool ls = DM1->DebitLS;
    const AxisCaptions top = scale_.TopAxis(ls);
    const AxisCaptions bottom = scale_.BottomAxis(ls);
    PanelM0tL->setText(top.left);
    PanelM0tC->setText(top.unit);
    PanelM0tR->setText(top.right);
    PanelM99tL->setText(bottom.left);
    PanelM99tC->setText(bottom.unit);
    PanelM99tR->setText(bottom.right);

    for (Row& r : rows_) {
        // Leaves the last chart model as the current one when the loop ends, until a hover or a
        // click chooses another.
        state_.modelCode = r.model;
        r.flows = {GetModelFlowLimit(FlowLimit::Min, r.model), GetModelFlowLimit(FlowLimit::Max, r.model),
                   GetModelFlowLimit(FlowLimit::Lim, r.model)};
        r.layout = scale_.Row(r.flows);
        // The spacers fill what the bar leaves free. With spacers of 60 and 90 and a bar of 150,
        // the bar runs from x 60 to 210 and the right caption begins at 300 - 90 = 210.
        r.left->setGeometry(0, 0, r.layout.leftSpacer, kStripHeight);
        r.bar->setGeometry(r.layout.leftSpacer, 0, r.layout.bar, kStripHeight);
        r.right->setGeometry(kChartWidth - r.layout.rightSpacer, 0, r.layout.rightSpacer, kStripHeight);
        r.marker->setGeometry(r.layout.marker, 0, 1, kStripHeight);
        Paint(r.bar, kBarColour);
    }

    // Must follow the marker geometry above: it keeps the x set there and only shortens the line,
    // from the full 25 pixels to 17 starting at y 4.
    AssignPanelModelEvents(PanelModel);
    // The legend text goes with its red line, which AssignPanelModelEvents shows as soon as it
    // meets a row's marker. isHidden gives the line's own state even while the chart is hidden.
    Label99b->setVisible(!Shape99b->isHidden());
    Paint(Shape99b, kMarkerColour);
}

void TFrm_Menu::StartUnroll()
{
    // Unroll: the chart grows row by row, hidden rows included, one row
    // every 100 ms, without holding up the window.
    PanelModel->setFrameShape(QFrame::NoFrame);
    PanelModel->resize(kChartWidth, 0);
    // A chart of no height shows nothing: its rows are shown with its
    // first row, after the window's first paint.
    PanelModel->hide();
    // Starting over is allowed in the middle of an unroll: the count returns to zero and start()
    // begins the running timer's interval again.
    unrolled_ = 0;
    unrollTimer_->start();
}

// One step, called by the timer or in a loop by FinishUnroll. The first step also makes the chart,
// if a button click has not done so already.
void TFrm_Menu::UnrollStep()
{
    if (!PanelM0) {
        // A chart that cannot be read is told, and stays hidden.
        bool made = false;
        // `made` turns true only when MakeChart returns normally; that is how the step learns of a
        // failure handled inside Guard.
        Guard([this, &made] {
            MakeChart();
            made = true;
        });
        if (!made) {
            // Stopping the timer also ends the loop in FinishUnroll, which would otherwise try the
            // failing chart again and again.
            unrollTimer_->stop();
            return;
        }
    }
    if (unrolled_ >= unrollRows_.size()) {
        unrollTimer_->stop();
        return;
    }
    // The frame grows by the height of the next row. With three models the heights are 30, 60, 90,
    // 120 and 170, so five steps take about half a second. A hidden row adds its 30 pixels too,
    // although StackRows leaves no room for it, so the frame then ends below the last row.
    PanelModel->resize(kChartWidth, PanelModel->height() + unrollRows_[unrolled_++]->height());
    PanelModel->show();
    PanelModel->update();
    if (unrolled_ >= unrollRows_.size())
        unrollTimer_->stop();
}

void TFrm_Menu::FinishUnroll()
{
    // Does nothing when no unroll is running, so it does not start one.
    while (Unrolling())
        UnrollStep();
}

bool TFrm_Menu::Unrolling() const { return unrollTimer_->isActive(); }

// Walks the widget tree under `container` and records the events each widget answers. It runs at
// each laying out, which does no harm: the bindings are overwritten, and Qt keeps a filter
// installed twice on the same object only once.
void TFrm_Menu::AssignPanelModelEvents(QWidget* container)
{
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        const bool axisRow = w == PanelM0 || w == PanelM99;
        // QLabel is a QFrame too, so the cast alone would also take the captions and bars for
        // markers; the name prefix tells them apart.
        if (auto* shape = qobject_cast<QFrame*>(w); shape && shape->objectName().startsWith("Shape")) {
            // The marker answers moves only. Qt passes a click on it up to its parent, the bar, so
            // clicking the red line still opens the model.
            bindings_[w] = OnMove;
            Paint(shape, kMarkerColour);
            shape->show();
            Shape99b->show();
            shape->setGeometry(shape->x(), 4, 1, 17);
        } else if (axisRow) {
            // The axis rows belong to no model: they only put the unit captions back, and their
            // children stay unbound.
            bindings_[w] = OnLeave;
        } else {
            bindings_[w] = OnClick | OnLeave | OnMove | OnEnter;
            w->setCursor(Qt::PointingHandCursor);
        }
        w->setMouseTracking(true);
        w->installEventFilter(this);
        if (!axisRow)
            AssignPanelModelEvents(w);
    }
}

// ---- Pointer over the chart --------------------------------------------------------

const TFrm_Menu::Row* TFrm_Menu::RowFor(const QObject* widget) const
{
    // A widget without the property yields an empty code, which matches no model with a code. The
    // pointer returned points into rows_ and holds as long as that vector does not grow.
    const QString model = widget->property("modelCode").toString();
    for (const Row& r : rows_)
        if (r.model == model)
            return &r;
    return nullptr;
}

void TFrm_Menu::ShowReading(float m3h)
{
    // Both axis captions now hold a reading in place of the unit, until RestoreUnitCaptions runs
    // on leaving.
    const FlowReading reading = ReadFlow(m3h, DM1->DebitLS);
    PanelM0tC->setText(reading.top);
    PanelM99tC->setText(reading.bottom);
}

// `x` is relative to `sender`, so it can be turned into a flow only for the bar. Over the marker
// the exact recommended maximum is shown instead of a flow worked out from the pixel.
void TFrm_Menu::PanelModelOnMouseMove(QWidget* sender, int x)
{
    const Row* r = RowFor(sender);
    if (!r)
        return;
    // Done for the whole row, strip and gap included, whereas the model changes only over the bar
    // and its two spacers.
    if (hoverChoosesFan) {
        state_.fanCode = mainFanCode;
        state_.airPath = kSupplyFlux;
    }
    if (sender == r->bar || sender == r->left || sender == r->right) {
        state_.modelCode = r->model;
        sender->setToolTip(BarHint(r->flows, DM1->DebitLS, buttons_ ? buttons_->barHintBlanks : 2));
    }
    if (sender == r->marker)
        ShowReading(r->flows.lim);
    if (sender == r->bar)
        ShowReading(scale_.FlowAt(x, r->bar->width(), r->flows, r->left->width()));
}

void TFrm_Menu::PanelModelOnMouseEnter(QWidget* sender)
{
    if (const Row* r = RowFor(sender); r && sender == r->bar)
        Paint(sender, kHighlightColour);
}

void TFrm_Menu::PanelModelOnMouseLeave(QWidget* sender)
{
    // Only the bar changes colour, but leaving any bound part of the row restores the axis
    // captions.
    if (const Row* r = RowFor(sender); r && sender == r->bar)
        Paint(sender, kBarColour);
    RestoreUnitCaptions();
}

void TFrm_Menu::RestoreUnitCaptions()
{
    PanelM0tC->setText(num::FlowUnit(DM1->DebitLS));
    PanelM99tC->setText(num::FlowUnit(!DM1->DebitLS));
}

void TFrm_Menu::PanelModelOnClick(QWidget* sender)
{
    // A click anywhere in a row (its spacers and the gap under it too)
    // opens that row's model.
    if (const Row* r = RowFor(sender))
        state_.modelCode = r->model;
    // Every inlet value the model is configured with must be accepted: the
    // supply and extract flows, the temperatures and humidities.
    if (!OpenConfiguration || !ConfirmInlet())
        return;
    // Reached only with a configuration window to open and accepted inlet values; otherwise the
    // click has just chosen the model.
    hide();
    // Back from the configuration window the pointer has left the bar it
    // clicked: no bar stays highlighted, no read-out stays on the axes.
    const auto back = [this] {
        show();
        for (const Row& r : rows_)
            Paint(r.bar, kBarColour);
        RestoreUnitCaptions();
        Langue();
    };
    // The start window has to come back even when the configuration fails, or the program would be
    // left without a visible window. The exception then goes on to the Guard around the click.
    try {
        OpenConfiguration(*this);
    } catch (...) {
        back();
        throw;
    }
    back();
}

// Looks first at the unit captions, then at the model buttons, then at the chart's bindings.
// Events not consumed here go on to the base class.
bool TFrm_Menu::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((watched == PanelM0tC || watched == PanelM99tC) && type == QEvent::MouseButtonRelease) {
        Guard([this] { Menu5Click(); });
        return true;
    }
    // These events are not consumed, so the button still draws its hover state and sends clicked.
    if (auto* b = qobject_cast<QPushButton*>(watched); b && b->property("modelCode").isValid() &&
                                                        watched->parent() == Panel1) {
        if (type == QEvent::Enter)
            Guard([this, b] { SpeedButton05MouseEnter(b); });
        else if (type == QEvent::MouseMove)
            Guard([this, b] { SpeedButton05MouseMove(b); });
        else if (type == QEvent::Leave)
            SpeedButton05MouseLeave();
    }
    const auto binding = bindings_.constFind(watched);
    if (binding != bindings_.constEnd()) {
        // The cast holds because AssignPanelModelEvents enters nothing but widgets in bindings_.
        auto* w = static_cast<QWidget*>(watched);
        const int on = *binding;
        if (type == QEvent::MouseMove && (on & OnMove)) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            Guard([this, w, x] { PanelModelOnMouseMove(w, x); });
            return true;  // the row under the pointer reads out, not its parents
        }
        if (type == QEvent::Enter && (on & OnEnter))
            PanelModelOnMouseEnter(w);
        if (type == QEvent::Leave && (on & OnLeave))
            PanelModelOnMouseLeave(w);
        // The press is consumed for any mouse button, so it does not travel up to the parent
        // widgets, which are bound as well. Only the release of the left button opens the model.
        if (on & OnClick) {
            if (type == QEvent::MouseButtonPress)
                return true;
            if (type == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                Guard([this, w] { PanelModelOnClick(w); });
                return true;
            }
        }
    }
    return StartWindowBase::eventFilter(watched, event);
}

// ---- Model buttons -------------------------------------------------------------------

void TFrm_Menu::SpeedButton05MouseEnter(QPushButton* button)
{
    state_.modelCode = button->property("modelCode").toString();
    const bool ls = DM1->DebitLS;
    const QString u = " " + num::FlowUnit(ls);
    // Gives the largest flow for the hovered model, formatted in the current unit. The hint asks
    // twice, with `composite` true and then false; the second figure is left out when a list of
    // models is set and this one is not in it.
    auto largest = [&](bool composite) {
        const float q = LargestFanFlow(DM1->SeriesDb(), DM1->SharedDb(), state_.modelCode, mainFanCode, composite);
        return FlowFigure(q, ls);
    };
    // A tooltip breaks its line at "\n".
    QString hint = DM1->Txt("txt0759") + ": " + DM1->Txt("txt0844") + "\n" + DM1->Txt("txt0845") + ": " +
                   largest(true) + u;
    if (!buttons_ || buttons_->otherMakeModels.isEmpty() || buttons_->otherMakeModels.contains(state_.modelCode))
        hint += " - " + DM1->Txt("txt0846") + ": " + largest(false) + u;
    button->setToolTip(hint);
}

// The notice of a model no longer made goes with the pointer.
void TFrm_Menu::SpeedButton05MouseLeave() { LabelModelDiscontinued->hide(); }

void TFrm_Menu::SpeedButton05MouseMove(QPushButton* button)
{
    state_.modelCode = button->property("modelCode").toString();
    const QString notice = DiscontinuedNotice(state_.modelCode);
    LabelModelDiscontinued->setText(notice);
    LabelModelDiscontinued->setVisible(!notice.isEmpty());
    // A refused inlet text rates nothing.
    if (InletWithoutNumber()) {
        HideResults();
        return;
    }
    // A failed calculation just hides the results; left to the Guard in eventFilter, it would be
    // handled there again at each move of the pointer.
    try {
        // The settings are read at each move, so a changed rotor or fan type counts from the next
        // hover on. With `hoverChoosesFan` set, the program's main fan takes the place of the
        // stored one.
        const QString section = DM1->Profile().Section("InitialValues");
        const platform::SettingsStore user = platform::SettingsStore::User();
        state_.rotorType = user.ReadString(section, "ROTORType", "PREMIUM");
        state_.fanCode = hoverChoosesFan ? mainFanCode : user.ReadString(section, "FANType", "ZA");
        state_.airPath = kSupplyFlux;
        state_.rotor.CalculROTOR(Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(),
                                 Edit6->text(), "10");
    } catch (...) {
        HideResults();
    }
}

void TFrm_Menu::SpeedButton05Click(QPushButton* button)
{
    // A button can be clicked before the first unroll step, when rows_ is still empty and RowFor
    // would find nothing. The model is set afterwards because laying out changes state_.modelCode.
    MakeChart();
    state_.modelCode = button->property("modelCode").toString();
    if (const Row* r = RowFor(button))
        PanelModelOnClick(r->bar);
}

void TFrm_Menu::ShowModelButtons(ModelButtonVariant variant)
{
    // Stored before the texts are set below, since TranslateModels takes the designations from it.
    buttons_ = std::move(variant);
    // Four to a row under the inlet groups, in the order of the chart.
    constexpr int kColumns = 4, kWidth = 100, kHeight = 36, kLeft = 150, kTop = 545 - kLowScreenRise;
    for (size_t i = 0; i < SpeedButtons.size(); ++i) {
        QPushButton* b = SpeedButtons[i];
        // Index 5 gives column 1 and row 1: x is 150 + 104 = 254 and y is kTop + 40. These are
        // absolute positions, so kTop has the low-screen rise already taken off.
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        b->setGeometry(kLeft + column * (kWidth + 4), kTop + row * (kHeight + 4), kWidth, kHeight);
        b->setVisible(!buttons_->hidden);
    }
    TranslateModels();
}

QString TFrm_Menu::DiscontinuedNotice(const QString& model) const
{
    // Empty as well until ShowModelButtons has supplied the list.
    if (!buttons_ || !buttons_->discontinued.contains(model))
        return {};
    // The date as the documents write it in the user's language.
    return DM1->Txt("txt0926") + " " + DateInLanguage(DM1->LangueId, buttons_->discontinuedSince);
}

// ---- Texts -----------------------------------------------------------------------------

QString TFrm_Menu::WindowCaption() const { return DM1->Txt(DM1->Profile().captionKey) + " Catalog"; }

void TFrm_Menu::TranslateModels()
{
    const QString series = DM1->Txt(DM1->Profile().captionKey);
    for (QPushButton* b : SpeedButtons) {
        const QString model = b->property("modelCode").toString();
        // Without a designation function from the program, the button reads the same suffix as the
        // chart bar.
        const QString designation =
            buttons_ && buttons_->designation ? buttons_->designation(model) : RowSuffix(model);
        b->setText(series + "\n" + designation);
    }
    Menu7->setText(DM1->Txt("txt0903"));
    // The texts can be translated before the first unroll step, when the legend does not exist
    // yet; MakeChart sets its text later.
    if (Label99b)
        Label99b->setText(DM1->Txt("txt0956"));
}

// Any value other than 1 counts as "No", so 2 or -1 does too.
QString TFrm_Menu::BoolToTranslatedStr(int value) { return DM1->Txt(value == 1 ? "txt0086" : "txt0087"); }

QList<QWidget*> TFrm_Menu::ResultWidgets() const
{
    // Adds this window's three labels to the base class's list, so that they are treated as
    // results along with the others.
    return StartWindowBase::ResultWidgets() << LabelSFPv << LabelLot6Compliance << LabelWarningAF;
}

void TFrm_Menu::RunTranslationEditor()
{
    TFrm_language editor(this);
    editor.ShowModal();
}

void TFrm_Menu::LanguageChanged(int languageId)
{
    // When no documentation language is found for the id, the one set before stays in force.
    if (const std::optional<int> language = offer::DocumentationLanguageOf(DM1->SharedDb(), languageId))
        state_.documentationLanguage = *language;
}

// ---- Reading the chart ------------------------------------------------------------------

QWidget* TFrm_Menu::RowOf(const QString& model) const
{
    // Finds hidden rows too, and nothing before the chart is made.
    for (const Row& r : rows_)
        if (r.model == model)
            return r.row;
    return nullptr;
}

ModelFlows TFrm_Menu::FlowsOf(const QString& model) const
{
    for (const Row& r : rows_)
        if (r.model == model)
            return r.flows;
    // An unknown model gets a default ModelFlows and no error; RowOf tells whether the model has a
    // row.
    return {};
}

}  // namespace catalogue

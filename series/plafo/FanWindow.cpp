/*
 * Runs the window in which a fan is rated for the supply or the exhaust side, draws its curve and
 * takes over the choice. RunFanWindow prepares the inputs, hides the configuration window and
 * opens the EC or the tabulated window modally. A change of the external pressure starts a short
 * timer, whose handler checks the value and rates the fan. The result is kept in run_, from which
 * the labels, the sound grids and the chart are all filled. Closing the window writes the fan to
 * the side's record in the data module and sets the side's chosen flag, which RunFanWindow
 * returns.
 */
#include "series/plafo/FanWindow.h"

#include "series/plafo/Drawings.h"
#include "series/plafo/FanWindowEBM.h"
#include "series/plafo/MainState.h"
#include "series/plafo/MainWindow.h"
#include "series/plafo/calc/Slots.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/controls/Make.h"
#include "framework/controls/FlowFields.h"
#include "framework/controls/KeyFilter.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/DrawingViewer.h"
#include "framework/dialogs/NRCurves.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TestRoom.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace plafo {

namespace {

const QColor kGrey(240, 240, 240);
const QColor kCaption(102, 102, 102);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);

constexpr int kChartW = 548;
constexpr int kChartH = 677;
// The least height the chart gives up to on a small screen.
constexpr int kChartMinH = 560;
// The frame lies this far inside the chart: at full size it is 548 - 70 = 478 pixels wide and 677
// - 50 = 627 high.
constexpr int kMarginX = 35;  // chart margins
constexpr int kMarginY = 25;
// Wait after the last change of the external pressure before the fan is rated.
constexpr int kDebounceMs = 250;
constexpr int kGridCol = 47;

int truncPx(double v) { return static_cast<int>(num::Trunc(v)); }
int roundPx(double v) { return static_cast<int>(num::Round(v)); }

// The one set of replaceable dialogs for the program, made at its first use. An entry that is not
// set switches its function off or leaves the built-in window in place.
FanWindowDialogs& dialogs()
{
    static FanWindowDialogs d;
    return d;
}

QFont fontOf(const QString& family, int points, bool bold)
{
    QFont f(family, points);
    f.setBold(bold);
    return f;
}

QFont tahoma(int points, bool bold) { return fontOf("Tahoma", points, bold); }

// Text with its top-left corner at (x, y).
void textAt(QPainter& p, int x, int y, const QString& text) { p.drawText(x, y + p.fontMetrics().ascent(), text); }

// Text with its top-right corner at (x, y).
void textRightAt(QPainter& p, int x, int y, const QString& text)
{
    textAt(p, x - p.fontMetrics().horizontalAdvance(text), y, text);
}

// Gives the pressure one spelling for "nothing entered", so that rating and closing compare equal
// texts.
QString orZero(const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; }

// Returns the data module's own record, so an assignment to the result stores the fan for that
// side.
MyFan& sideRecord(TDM1& dm, FanSide side) { return side == FanSide::Supply ? dm.FanPulsion : dm.FanExtraction; }

bool& sideChosen(FanSide side)
{
    return side == FanSide::Supply ? Main().FanPulsionChoisi : Main().FanExtractionChoisi;
}

QString& sidePdcExt(TDM1& dm, FanSide side) { return side == FanSide::Supply ? dm.PDCExt.PDCExtP : dm.PDCExt.PDCExtE; }

}  // namespace

// Opens the fan window for one side and tells whether that side has a chosen fan afterwards.
// Inputs that cannot be formed are reported while the configuration window is still visible, and
// the side's flag and record are not touched by this function.
bool RunFanWindow(TDM1& dm, FanSide side, const QString& flowText, float pathPdc, QWidget* configWindow)
{
    CalcIssues issues;
    const std::optional<FanInputs> in = FanInputsFor(dm, side, flowText, pathPdc, issues);
    if (!in) {
        controls::ShowMessage(configWindow, IssueMessage(issues, [&dm](const QString& key) { return dm.Txt(key); }));
        return false;
    }
    // The configuration window comes back once the fan window is released,
    // also when the fan window fails.
    struct ShowAgain {
        // May be null, in which case nothing is hidden or shown. The guard is declared before the
        // fan window, so when an exception passes through, the fan window is destroyed first and
        // this one appears after it.
        QWidget* window;
        ~ShowAgain()
        {
            if (window)
                window->show();
        }
    } showAgain{configWindow};
    if (configWindow)
        configWindow->hide();
    std::unique_ptr<FanWindowBase> w;
    // An EC fan has its own window whatever the dialogs say; the replacement in tabulatedWindow is
    // considered just for the other kind.
    if (in->kind == FanKind::Ec)
        w = std::make_unique<TFrm_Detail_ZOVEBM>(dm);
    else if (dialogs().tabulatedWindow)
        w = dialogs().tabulatedWindow(dm);
    else
        w = std::make_unique<TFrm_Detail_ZOV>(dm);
    // Must come before ShowModal, because activating the window already rates the fan with these
    // inputs.
    w->SetInputs(*in, dm.Txt(side == FanSide::Supply ? "txt0466" : "txt0355"));
    w->ShowModal();
    w.reset();
    // The flag was settled when the window closed. It can also be the earlier value, if closing
    // found a pressure the field refuses.
    return sideChosen(side);
}

// Replaces the whole set and hands back the former one, so that a caller can restore it later.
FanWindowDialogs SetFanWindowDialogs(FanWindowDialogs d) { return std::exchange(dialogs(), std::move(d)); }

void InstallFanWindows()
{
    // Works on a copy of the installed hooks and changes one entry, so the other hooks survive the
    // call.
    ConfigurationHooks hooks = InstalledConfigurationHooks();
    hooks.fanWindow = [](TDM1& dm, int side, const QString& flowText, float pathPdc, QWidget* configWindow) {
        return RunFanWindow(dm, FanSide(side), flowText, pathPdc, configWindow);
    };
    SetConfigurationHooks(std::move(hooks));

    // Starts from an empty set, so a tabulatedWindow installed earlier is dropped by this call. A
    // program with its own window has to set it afterwards.
    FanWindowDialogs fanDialogs;
    fanDialogs.drawingViewer = [](QWidget* fanWindow, int drawing) {
        TFrm_Plan viewer(fanWindow);
        viewer.SetTag(drawing);
        viewer.ShowModal();
    };
    fanDialogs.help = [](QWidget* fanWindow) {
        TFrm_Help_Unit help(fanWindow);
        help.ShowModal();
    };
    SetFanWindowDialogs(std::move(fanDialogs));
}

// ---- The chart ---------------------------------------------------------------------

void DessinerCourbe(QPainter& p, int W, int H, const TZOV_fans& fan, bool rated, float f, const QString& family)
{
    const std::span<const PlotPoint> pressure(fan.splineM3HPAOut.data(), kResampled);
    const auto number = [](const QString& text) { return num::StrToFloatDef(text, 0); };

    // Scales: 8 divisions of a readable step over the curve and 2 % more.
    double X = 0, Y = 0;
    // The curve is in m³/h and f converts to the shown unit, so X is in the shown unit and Y in
    // Pa. A highest pressure of 500 Pa gives Y = 510.
    for (const PlotPoint& pt : pressure) {
        X = std::max(X, 1.02 * pt.x / f);
        Y = std::max(Y, 1.02 * pt.y);
    }
    const int Wp = W - 2 * kMarginX, Hp = H - 2 * kMarginY;
    int nx = 8, ny = 8;
    const double sx = AxisStep(nx, X);
    const double sy = AxisStep(ny, Y);
    // Pixels per shown flow unit. With 8 divisions of 600 on a frame 478 pixels wide, a flow of
    // 2450 m³/h lies at 2450 * 478 / 4800 = 243.98, cut to 243, and so at x = 35 + 243 = 278.
    const double kx = Wp / (nx * sx);
    const double ky = Hp / (ny * sy);
    const auto px = [&](double flow) { return kMarginX + truncPx(flow * kx / f); };  // flow in m³/h
    // Pressure counts upwards from the bottom margin while the painter's y grows downwards, hence
    // the subtraction from H.
    const auto py = [&](double pa) { return H - truncPx(pa * ky) - kMarginY; };
    // Keeps points down to 3 pixels under the axis. Points further below are left out of the line,
    // which then joins their neighbours directly.
    const auto drawn = [&](double pa) { return truncPx(pa * ky) >= -3; };

    // Paired with the last restore, so the caller's painter keeps its own pens, fonts and modes.
    p.save();
    p.setPen(kGrey);
    p.setBrush(kGrey);
    p.drawRect(0, 0, W, H);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(kMarginX, kMarginY, Wp, Hp);

    // Grid.
    p.setPen(QPen(kGrey, 1, Qt::DotLine));
    // Runs from 1 to ny - 1, because the frame already marks the lines at both ends.
    for (int j = 1; j < ny; ++j) {
        const int y = H - kMarginY - truncPx(j * sy * ky);
        p.drawLine(kMarginX, y, W - kMarginX, y);
    }
    for (int i = 1; i < nx; ++i) {
        const int x = kMarginX + truncPx(i * sx * kx);
        p.drawLine(x, H - kMarginY, x, kMarginY);
    }

    // Axis numbers, and the units in place of the last ones.
    p.setFont(fontOf(family, 10, true));
    p.setPen(kCaption);
    const QFontMetrics fm = p.fontMetrics();
    // Outlives the loop because the unit at the end of the axis is centred by the width of the
    // last number.
    QString last;
    for (int i = 1; i < nx; ++i) {
        last = num::Fixed(i * sx, 5, 0);
        textAt(p, kMarginX + truncPx(i * sx * kx) - truncPx(fm.horizontalAdvance(last) / 2.0), H - 23, last);
    }
    // The unit is deduced from the factor, so m³/h has to be passed as exactly 1.
    const QString flowUnit = num::FlowUnit(f != 1);
    textAt(p, kMarginX + truncPx(nx * sx * kx) - truncPx(fm.horizontalAdvance(last) / 2.0), H - 23, flowUnit);
    for (int j = 1; j <= ny; ++j) {
        const QString text = j < ny ? num::Fixed(j * sy, 4, 0) : QStringLiteral("Pa");
        // The numbers end at x = 32, 3 pixels left of the frame, and half the font height centres
        // them on their grid line.
        textRightAt(p, 32, H - kMarginY - truncPx(j * sy * ky) - truncPx(fm.height() / 2.0), text);
    }

    // The fan's range, filled under the curve.
    const std::optional<double> gmin = num::TryStrToFloat(fan.graphmin);
    const std::optional<double> gmax = num::TryStrToFloat(fan.graphmax);
    // Limits that are not numbers, or that are equal or reversed, leave the range unfilled and the
    // rest of the chart is still drawn.
    if (gmin && gmax && *gmin < *gmax) {
        // The height of 1 Pa, cut to whole pixels, plus 26 puts the foot just above the lower
        // frame line at H - 25.
        const int foot = H - truncPx(ky) - 26;
        const double pmin = CurveValue(pressure, *gmin), pmax = CurveValue(pressure, *gmax);
        // The outline goes from the foot up to the curve at gmin, along the curve and down again
        // at gmax. The two corners come from CurveValue, since the limits need not coincide with a
        // curve point; the loop takes points strictly between them, so no corner is repeated.
        QPolygon area;
        area << QPoint(px(*gmin), foot) << QPoint(px(*gmin), H - truncPx(pmin * ky) - 26);
        for (const PlotPoint& pt : pressure)
            if (pt.x > *gmin && pt.x < *gmax)
                area << QPoint(px(pt.x), H - truncPx(pt.y * ky) - 26);
        area << QPoint(px(*gmax), H - truncPx(pmax * ky) - 26) << QPoint(px(*gmax), foot);
        p.setPen(Qt::NoPen);
        p.setBrush(kYellow);
        p.drawPolygon(area);
        p.setPen(QPen(Qt::black, 1));
        // The fill has no outline, so the left, right and lower edges are drawn here; the fan
        // curve drawn later closes the top. Point 1 is the curve at gmin and the last but one is
        // the curve at gmax.
        p.drawLine(area.first(), area[1]);
        p.drawLine(area[area.size() - 2], area.last());
        p.drawLine(area.first(), area.last());
    }

    // The curves and duty lines stay inside the chart's frame: a system curve
    // rises beyond the fan's highest pressure at large flows.
    p.save();
    // One pixel is added each way because a rectangle drawn Wp wide covers Wp + 1 pixels, and
    // lines on the far edges should not be cut.
    p.setClipRect(kMarginX, kMarginY, Wp + 1, Hp + 1);

    // The fan curve.
    QPolygon curve;
    for (const PlotPoint& pt : pressure)
        if (drawn(pt.y))
            curve << QPoint(px(pt.x), py(pt.y));
    p.setPen(QPen(Qt::black, 2));
    p.drawPolyline(curve);

    // The system curve and the duty point are drawn for a successful rating; otherwise the chart
    // ends with the bare fan curve.
    if (rated) {
        // The system curve from the origin.
        QPolygon system;
        system << QPoint(kMarginX, H - kMarginY);
        // Starts at 1, as the origin added above stands in for point 0.
        for (int i = 1; i < kResampled; ++i) {
            const PlotPoint& pt = fan.courbesystOut[static_cast<size_t>(i)];
            if (drawn(pt.y))
                system << QPoint(px(pt.x), py(pt.y));
        }
        p.setPen(QPen(kGreen, 1));
        p.drawPolyline(system);

        // The duty flow and the total pressure.
        const double Q = number(fan.m3h_A), Ptot = number(fan.pa_tot), padispo = number(fan.padispo);
        // B lies above A by the available pressure: 400 Pa total and 50 Pa available put A at 400
        // and B at 450. A negative available pressure puts B below A.
        const double pB = Ptot + padispo;
        const int xQ = px(Q);
        const int yB = H - kMarginY - roundPx(pB * ky);
        p.setPen(QPen(kRed, 3));
        // The thick line runs from the axis up to B, and a thin one continues it to the top of the
        // frame.
        p.drawLine(xQ, H - 27, xQ, yB);
        p.setPen(QPen(kRed, 1));
        p.drawLine(xQ, yB, xQ, kMarginY);
        p.drawLine(kMarginX, py(Ptot), W - kMarginX, py(Ptot));

        // Points A and B.
        p.setBrush(Qt::white);
        // Text gets a white background so that the letters stay readable over the curves; the mode
        // is set back after the points.
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(Qt::white);
        p.setFont(fontOf(family, 6, false));
        const int xm = roundPx(Q * kx / f + kMarginX);
        const int yA = H - roundPx(Ptot * ky) - kMarginY;
        const int yb = H - roundPx(pB * ky) - kMarginY;
        // Leaves the caption colour set, which the label written after each point relies on.
        const auto point = [&](int y) {
            p.setPen(QPen(kRed, 1));
            p.drawEllipse(QPoint(xm, y), 3, 3);
            p.setPen(kCaption);
        };
        // The labels avoid each other: the higher point has its label above and the lower one
        // below. With a negative available pressure B's label also moves to the left. At zero the
        // points coincide and one mark carries both letters.
        if (padispo > 0) {
            point(yA);
            textAt(p, xm + 4, yA + 3, "(A)");
            point(yb);
            textAt(p, xm + 4, yb - 9, "(B)");
        } else if (padispo < 0) {
            point(yA);
            textAt(p, xm + 4, yA - 9, "(A)");
            point(yb);
            textRightAt(p, xm - 4, yb + 3, "(B)");
        } else {
            point(yA);
            textAt(p, xm + 4, yA - 9, "(A=B)");
        }
        p.setBackgroundMode(Qt::TransparentMode);
    }
    // Ends the clipping, so the test mark and the frame are drawn without it.
    p.restore();

    // The fan's test mark, and the frame.
    p.setFont(fontOf(family, 8, false));
    p.setPen(kRed);
    textRightAt(p, W - 38, 27, fan.test);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    // Five points, the first repeated, close the frame. It is drawn last so that it covers the
    // ends of the curves.
    const QPoint frame[] = {{kMarginX, kMarginY}, {W - kMarginX, kMarginY}, {W - kMarginX, H - kMarginY},
                            {kMarginX, H - kMarginY}, {kMarginX, kMarginY}};
    p.drawPolyline(frame, 5);
    p.restore();
}

// Paints the window's current run and holds no copy of it, so asking for a repaint is enough after
// a new rating or a change of unit.
class FanWindowBase::Chart : public QWidget {
public:
    explicit Chart(FanWindowBase& window) : QWidget(&window), window_(window)
    {
        setObjectName("Image1");
        // Its design height, or less on a screen too small for the window:
        // the curve is drawn to whatever size the chart has.
        setFixedWidth(kChartW);
        setMinimumHeight(kChartMinH);
        setMaximumHeight(kChartH);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {kChartW, kChartH}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const FanRun& run = window_.Run();
        // The namespace is needed: inside this nested class the plain name would find the window's
        // own DessinerCourbe, which takes no arguments.
        plafo::DessinerCourbe(p, width(), height(), run.fan, run.rating.rated, window_.FlowFactor(),
                              window_.ChartFontFamily());
    }

private:
    // The chart is a child of this window, which owns it.
    FanWindowBase& window_;
};

// ---- The window ----------------------------------------------------------------------

FanWindowBase::FanWindowBase(TDM1& dm, FanKind kind, QWidget* owner)
    : controls::Form(owner), dm_(dm), kind_(kind)
{
    SetCentreOnOwner(true);
    build();
}

// Makes a grid of one row with a cell per band and a last cell for the unit. It has no scroll bars
// and takes no focus, so the tab key passes it by.
controls::StringGrid* FanWindowBase::grid(const char* name, bool header)
{
    auto* g = new controls::StringGrid(this);
    g->setObjectName(name);
    g->SetFixedRows(0);
    g->SetFixedCols(0);
    g->SetColCount(kBands + 1);
    g->SetRowCount(1);
    g->SetDefaultColWidth(kGridCol);
    g->SetDefaultRowHeight(20);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setFixedSize((kBands + 1) * kGridCol + 2 * g->frameWidth(), 20 + 2 * g->frameWidth());
    g->setFocusPolicy(Qt::NoFocus);
    const bool rightLine = kind_ == FanKind::Tabulated;
    // The band header white on navy; the values navy on white with their
    // unit white on navy; the text centred 23 pixels right of the cell's
    // left edge, 3 below its top.
    g->SetOnDrawCell([g, header, rightLine](QPainter& p, const QRect& rect, int col, int row, controls::CellStates) {
        // The last column holds the unit and is painted like the header.
        const bool dark = header || col == kBands;
        p.fillRect(rect, dark ? kNavy : Qt::white);
        p.setFont(tahoma(8, true));
        p.setPen(dark ? Qt::white : kNavy);
        const QString text = g->Cells(col, row);
        textAt(p, rect.left() + 23 - truncPx(p.fontMetrics().horizontalAdvance(text) / 2.0), rect.top() + 3, text);
        if (rightLine && !header) {
            p.setPen(kCaption);
            p.drawLine(rect.topRight(), rect.bottomRight());
        }
    });
    return g;
}

// Creates the controls and their connections, once, from the constructor. The dialogs set at that
// moment decide which buttons are visible, so they must be installed before a window is made.
void FanWindowBase::build()
{
    setFixedSize(1018, 742);
    setFont(tahoma(8, true));
    setStyleSheet("QDialog { background: rgb(240, 240, 240); } QLabel { color: rgb(102, 102, 102); }");
    const QString valueStyle = "color: rgb(0, 0, 128);";

    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    main->addLayout(top);
    Image1 = new Chart(*this);
    top->addWidget(Image1);

    auto* right = new QVBoxLayout;
    // Kept so that ReplaceSoundPanel can insert another panel into this column.
    soundColumn_ = right;
    top->addLayout(right, 1);
    auto* values = new QGridLayout;
    values->setColumnStretch(0, 1);
    values->setColumnMinimumWidth(1, 110);
    values->setColumnMinimumWidth(2, 80);
    right->addLayout(values);
    // Shared by the lambda below and the lines written out by hand: whoever fills a row advances
    // it, so the order of the calls is the order on screen.
    int row = 0;
    const auto value = [&](const char* name) {
        QLabel* l = controls::MakeLabel(this, name, QRect());
        l->setStyleSheet(valueStyle);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // Adds a row of caption, value and unit. The first two are stored in the members passed by
    // reference; the unit label is returned, and is otherwise reachable by its object name.
    const auto line = [&](QLabel*& caption, const char* captionName, QLabel*& shown, const char* valueName,
                          const char* unitName, const QString& unit) {
        caption = controls::MakeLabel(this, captionName, QRect());
        shown = value(valueName);
        QLabel* unitLabel = controls::MakeLabel(this, unitName, QRect(), unit);
        values->addWidget(caption, row, 0);
        values->addWidget(shown, row, 1);
        values->addWidget(unitLabel, row++, 2);
        return unitLabel;
    };

    Label9 = controls::MakeLabel(this, "Label9", QRect());
    Label19 = value("Label19");
    Label20 = value("Label20");
    values->addWidget(Label9, row, 0);
    // The fan's name spans the value and unit columns, as it has no unit.
    values->addWidget(Label19, row++, 1, 1, 2);
    values->addWidget(Label20, row++, 1, 1, 2);

    Label1 = controls::MakeLabel(this, "Label1", QRect());
    Label11 = value("Label11");
    Label11LS = value("Label11LS");
    Label21 = controls::MakeLabel(this, "Label21", QRect());
    controls::AddFlowLine(values, row++, Label1, Label11, Label11LS, Label21);

    Label2 = controls::MakeLabel(this, "Label2", QRect());
    EditPDCExterne = new QLineEdit("0", this);
    EditPDCExterne->setObjectName("EditPDCExterne");
    EditPDCExterne->setAlignment(Qt::AlignRight);
    EditPDCExterne->setFixedWidth(110);
    EditPDCExterne->setStyleSheet(valueStyle);
    // Empty is no external pressure (0 Pa); what the fan delivers limits it further (Timer1Timer).
    controls::NumberField(EditPDCExterne, {0, 99999, true, true}, Label2);
    values->addWidget(Label2, row, 0);
    values->addWidget(EditPDCExterne, row, 1);
    values->addWidget(controls::MakeLabel(this, "Label22", QRect(), "Pa"), row++, 2);

    line(Label10, "Label10", Label44, "Label44", "Label45", "Pa");
    line(Label32, "Label32", Label33, "Label33", "Label34", "Pa");
    line(Label29, "Label29", Label30, "Label30", "Label31", "Pa");
    line(Label6, "Label6", Label16, "Label16", "Label26", "RPM");
    line(Label3, "Label3", Label13, "Label13", "Label23", "V");
    line(Label4, "Label4", Label14, "Label14", "Label24", "W");
    line(Label5, "Label5", Label15, "Label15", "Label25", "A");
    line(Label7, "Label7", Label17, "Label17", "Label27", "%");
    // The specific fan power; the EC window's caption is the fixed "SFP".
    line(Label12, kind_ == FanKind::Ec ? "Label46" : "Label12", Label12c, "Label12c", "Label12d",
         QString::fromUtf8("kW/(m³/s)"));
    controls::MakeLabel(this, "Label12a", QRect(), QString::fromUtf8("W/(m³/h)"))->hide();
    controls::MakeLabel(this, "Label12b", QRect(), "[W/(l/s)]")->hide();
    // The total efficiency row stays hidden.
    QLabel* Label28 = line(Label8, "Label8", Label18, "Label18", "Label28", "%");
    for (QLabel* hidden : {Label8, Label18, Label28})
        hidden->hide();

    // The sound panel.
    auto* title = new QHBoxLayout;
    Label43 = controls::MakeLabel(this, "Label43", QRect());
    Label43->setStyleSheet("color: rgb(255, 0, 0);");
    BitBtnWithColor5 = new QPushButton("?", this);
    BitBtnWithColor5->setObjectName("BitBtnWithColor5");
    title->addWidget(Label43, 1);
    title->addWidget(BitBtnWithColor5);
    right->addSpacing(10);
    right->addLayout(title);
    StringGrid1 = grid("StringGrid1", true);
    right->addWidget(StringGrid1);
    // Adds one spectrum: its caption, the grid of band values and the line with the total.
    const auto spectrum = [&](QLabel*& caption, const char* captionName, controls::StringGrid*& g,
                              const char* gridName, QLabel*& total, const char* totalName) {
        caption = controls::MakeLabel(this, captionName, QRect());
        g = grid(gridName, false);
        total = controls::MakeLabel(this, totalName, QRect());
        right->addWidget(caption);
        right->addWidget(g);
        right->addWidget(total);
    };
    spectrum(Label35, "Label35", StringGrid2, "StringGrid2", Label36, "Label36");
    spectrum(Label37, "Label37", StringGrid3, "StringGrid3", Label38, "Label38");
    spectrum(Label39, "Label39", StringGrid4, "StringGrid4", Label41, "Label41");
    spectrum(Label40, "Label40", StringGrid5, "StringGrid5", Label42, "Label42");
    right->addStretch();
    // The band header does not depend on the rating, so it is written once here.
    for (int j = 0; j <= kBands; ++j)
        StringGrid1->SetCells(j, 0, kBandHeader[static_cast<size_t>(j)]);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setMinimumWidth(150);
        return b;
    };
    BitBtnWithColor1 = button("BitBtnWithColor1");
    BitBtnWithColor4 = button("BitBtnWithColor4");
    BitBtnWithColor3 = button("BitBtnWithColor3");
    BitBtnWithColor2 = button("BitBtnWithColor2");
    buttons->addWidget(BitBtnWithColor1);
    buttons->addStretch();
    buttons->addWidget(BitBtnWithColor4);
    buttons->addWidget(BitBtnWithColor3);
    buttons->addWidget(BitBtnWithColor2);
    // The drawing is offered for tabulated fans and where a viewer is installed; the click handler
    // checks the viewer again.
    BitBtnWithColor1->setVisible(kind_ == FanKind::Tabulated && dialogs().drawingViewer);
    BitBtnWithColor5->setVisible(static_cast<bool>(dialogs().help));
    SetDefaultButton(BitBtnWithColor2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // Starting a running timer begins its interval anew, so quick typing leads to one rating, 250
    // ms after the last key.
    Timer1->setSingleShot(true);
    Timer1->setInterval(kDebounceMs);

    // textChanged also fires when the program sets or clears the field, and Timer1Timer relies on
    // that.
    connect(EditPDCExterne, &QLineEdit::textChanged, this, [this] { EditPDCExterneChange(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { SetModalResult(controls::mrOk); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor4, &QPushButton::clicked, this, [this] { BitBtnWithColor4Click(); });
    connect(BitBtnWithColor5, &QPushButton::clicked, this, [this] { BitBtnWithColor5Click(); });
}

// Takes the inputs over and shows those that are known before a rating. It has to be called before
// the window is shown, since FormActivate reads in_.
void FanWindowBase::SetInputs(const FanInputs& in, const QString& caption)
{
    in_ = in;
    SetTag(static_cast<int>(in.side));
    setWindowTitle(caption);
    Label11->setText(in.flow);
    Label11LS->setText(in.flowLS);
    Label44->setText(in.pdcInt);
}

// Sets the captions that do not depend on the rating. Those whose "(A)" or "(B)" follows the duty
// point are written by showRun after each rating.
void FanWindowBase::Langue()
{
    const auto txt = [this](const char* key) { return dm_.Txt(key); };
    const QString a = " (A)";
    BitBtnWithColor1->setText(txt("txt0027"));
    Label1->setText(txt("txt0110") + a);
    Label2->setText(txt("txt0254") + a);
    Label9->setText(txt("txt0018"));
    Label10->setText(txt("txt0253") + a);
    Label32->setText(txt("txt0476") + " (B-A)");
    Label35->setText(txt("txt0221"));
    Label37->setText(txt("txt0223"));
    Label39->setText(txt("txt0496"));
    Label40->setText(txt("txt0498"));
    Label43->setText(txt("txt0463") + a);
    BitBtnWithColor2->setText(txt("txt0029"));
    BitBtnWithColor3->setText(txt("txt0234"));
    BitBtnWithColor4->setText(txt("txt0235"));
    // This unit label has no member and is found by its object name, so renaming it would leave
    // the unit untranslated.
    if (auto* speedUnit = findChild<QLabel*>("Label26"))
        speedUnit->setText(dm_.Txt(SpeedUnitKey()));
}

// Brings the window to its first rating: zeros, captions, stored pressure and flow unit come
// first, so that the rating and the chart find them in place.
void FanWindowBase::FormActivate()
{
    dm_.RereadLanguage();
    // A window whose rating fails shows zeros.
    for (QLabel* l : {Label33, Label30, Label16, Label13, Label14, Label15, Label17, Label12c})
        l->setText("0");
    Langue();
    // A text different from the one shown also starts the timer and disables the closing button,
    // so a second rating follows the direct one below.
    if (!in_.pdcExt.isEmpty())
        EditPDCExterne->setText(in_.pdcExt);
    RefreshUniteDebit();
    RemplirDatas(EditPDCExterne->text());
    DessinerCourbe();
}

// Rates the fan for the given external pressure without changing the window. The room's
// attenuation is fetched first because the rating needs it, and its issues are put before those of
// the rating.
FanRun FanWindowBase::Rate(const QString& maPdcExt)
{
    CalcIssues issues;
    const float z = FanRoomAttenuation(dm_, issues);
    FanRun run = RateFanRun(dm_.SharedDb(), dm_.SeriesDb(), in_, maPdcExt, z);
    run.issues = issues + run.issues;
    return run;
}

float FanWindowBase::Available() { return AvailablePressure(dm_.SharedDb(), dm_.SeriesDb(), in_); }

// Replaces the run as a whole and then brings everything that shows it up to date. The working fan
// goes to the data module whether or not the rating succeeded. Any message comes after the new
// figures are in place, and RatingShown is called last. The chart is not repainted here; the
// callers do that.
void FanWindowBase::RemplirDatas(const QString& maPdcExt)
{
    run_ = Rate(maPdcExt);
    dm_.FanCourant = run_.working;
    showRun();
    showIssues();
    RatingShown();
}

// Puts another panel in place of the sound part. The old controls are hidden and not deleted,
// because showRun goes on writing to them.
void FanWindowBase::ReplaceSoundPanel(QWidget* panel)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label43, BitBtnWithColor5, StringGrid1, StringGrid2, StringGrid3,
                                                      StringGrid4, StringGrid5, Label35, Label36, Label37, Label38,
                                                      Label39, Label40, Label41, Label42, BitBtnWithColor3,
                                                      BitBtnWithColor4})
        w->hide();
    // In front of the stretch that closes the column.
    soundColumn_->insertWidget(soundColumn_->count() - 1, panel);
}

// Writes the run into the labels and grids. The rating and the sound are judged separately, by
// rated and by computed, so either can be missing while the other is shown.
void FanWindowBase::showRun()
{
    const auto txt = [this](const char* key) { return dm_.Txt(key); };
    const RatingResult& r = run_.rating;
    const FanShown& s = r.shown;
    // The captions name the duty point the figures belong to, so they change with the rating.
    const QString suffix = s.pointB ? " (B)" : " (A)";
    Label6->setText(txt("txt0214") + suffix);
    Label3->setText(txt("txt0047") + suffix);
    Label4->setText(txt("txt0213") + suffix);
    Label5->setText(txt("txt0048") + suffix);
    Label7->setText(txt("txt0215") + suffix);
    Label8->setText(txt("txt0216") + suffix);
    Label29->setText(txt("txt0218") + suffix);
    Label43->setText(txt("txt0229") + suffix);
    Label12->setText(kind_ == FanKind::Ec ? QStringLiteral("SFP") : txt("txt0847"));
    Label19->setText(r.rated ? s.nom : run_.fan.nom);
    Label20->setText(run_.fan.idventilo);
    // Without a rating these two keep their previous texts, which come from the inputs or from an
    // earlier rating.
    if (r.rated) {
        Label11->setText(s.flow);
        Label44->setText(s.pdcInt);
    }
    // A failed rating shows zeros, never the values of an earlier one.
    const auto shown = [&r](const QString& text) { return r.rated ? text : QStringLiteral("0"); };
    Label30->setText(shown(s.padyn));
    Label33->setText(shown(s.padispo));
    Label16->setText(shown(s.rpm));
    Label13->setText(shown(s.volt));
    Label14->setText(shown(s.watt));
    Label15->setText(shown(s.amp));
    Label17->setText(shown(s.nstatMot));
    Label18->setText(shown(s.nTotFan));
    Label12c->setText(shown(s.sfp));

    const FanSound& sound = run_.sound;
    // Sound that was not computed empties the cells and the unit, so no earlier spectrum remains.
    const auto fill = [&sound](controls::StringGrid* g, const std::array<QString, kBands>& bands, const char* unit) {
        for (int j = 0; j < kBands; ++j)
            g->SetCells(j, 0, sound.computed ? bands[static_cast<size_t>(j)] : QString());
        g->SetCells(kBands, 0, sound.computed ? QString(unit) : QString());
    };
    fill(StringGrid2, sound.Lw, "dBL");
    fill(StringGrid3, sound.LwA, "dBA");
    fill(StringGrid4, sound.Lp, "dBL");
    fill(StringGrid5, sound.LpA, "dBA");
    // Without computed sound the caption stands alone, with no colon or value.
    const auto total = [&](QLabel* l, const char* key, const QString& value) {
        l->setText(sound.computed ? txt(key) + " : " + value : txt(key));
    };
    total(Label36, "txt0222", sound.totalLw);
    total(Label38, "txt0224", sound.totalLwA);
    total(Label41, "txt0497", sound.totalLp);
    total(Label42, "txt0499", sound.totalLpA);
}

// Reports the issues of the run and suppresses an immediate repetition. A rating without issues
// forgets the last message, so the same error is told again if it returns later.
void FanWindowBase::showIssues()
{
    if (run_.issues.isEmpty()) {
        lastIssues_.clear();
        return;
    }
    const QString message = IssueMessage(run_.issues, [this](const QString& key) { return dm_.Txt(key); });
    if (message == lastIssues_)
        return;  // told once; the same data error comes back with every keystroke
    // Remembered before the message opens, so a rating that runs while it is open does not tell
    // the same thing again.
    lastIssues_ = message;
    controls::ShowMessage(this, message);
}

// Requests a repaint and returns at once; the chart reads the run when it paints, so several
// requests in a row can end in one painting.
void FanWindowBase::DessinerCourbe() { Image1->update(); }

// Switches the flow labels and the chart's axis to the current unit. The run stays in m³/h and is
// not rated again.
void FanWindowBase::RefreshUniteDebit()
{
    controls::ShowFlowUnit(dm_.DebitLS, Label11, Label11LS, Label21);
    f_ = dm_.DebitLS ? num::FacteurLS : 1.0f;
    DessinerCourbe();
}

void FanWindowBase::EditPDCExterneChange()
{
    // A disabled button marks a pending rating. FormCloseQuery reads it too, so the window cannot
    // be closed with figures that belong to the previous pressure.
    BitBtnWithColor2->setEnabled(false);
    Timer1->start();
}

// Rates the fan for the pressure typed, once typing has paused. A value can be refused by the
// field, exceed what the fan delivers, or be rated; each case leaves the closing button in a
// different way.
void FanWindowBase::Timer1Timer()
{
    Timer1->stop();
    const QString v = orZero(EditPDCExterne->text().trimmed());
    // A text the field refuses (a pasted "-50", "1e9" left "19" by the
    // refused key, more than it takes) is not rated: the field tells it with
    // its range when the user leaves it or closes the window.
    const std::optional<double> value = controls::FieldValue(EditPDCExterne);
    // The button is enabled although nothing was rated, so that the user can try to close and
    // FormCloseQuery then gets to report the field.
    if (!value) {
        BitBtnWithColor2->setEnabled(true);
        return;
    }
    // What the fan can still deliver with no external pressure.
    if (*value > 0 && *value > Available()) {
        controls::ShowMessage(this, v + " Pa " + dm_.Txt("txt0317"));
        // Clearing the field fires textChanged and starts the timer again. With 320 Pa available,
        // an entry of 400 is reported and removed, and the next run rates "0" and enables the
        // button, which stays disabled until then.
        EditPDCExterne->clear();
        return;
    }
    // Passes the trimmed text with "0" for empty, the same form that FormClose compares with the
    // pressure of the run.
    RemplirDatas(v);
    DessinerCourbe();
    BitBtnWithColor2->setEnabled(true);
}

bool FanWindowBase::FormCloseQuery()
{
    // Not with a refused external pressure (told, the field keeps the text),
    // nor while a rating is pending.
    if (isVisible() && !controls::ConfirmField(EditPDCExterne))
        return false;
    // The enabled state tells whether a rating is pending. A hidden window passes both tests.
    return !(isVisible() && !BitBtnWithColor2->isEnabled());
}

// Stores the outcome for this side. The fan is taken over if the run is valid and belongs to the
// pressure now in the field; otherwise the side's record is emptied and its flag cleared. The
// pressure itself is stored in both cases.
void FanWindowBase::FormClose()
{
    // Without this a pending timer could still rate and show messages after the window has closed.
    Timer1->stop();
    // A refused external pressure stores nothing: the side keeps what it had.
    if (!controls::FieldValue(EditPDCExterne))
        return;
    const QString pdcExt = orZero(EditPDCExterne->text().trimmed());
    sidePdcExt(dm_, in_.side) = pdcExt;
    MyFan& record = sideRecord(dm_, in_.side);
    // The pressures are compared as texts, so a run for "50" does not match a field that reads
    // "50.0".
    if (run_.valid && run_.pdcExt == pdcExt) {
        record = run_.working;
        dm_.FanCourant = run_.working;
        sideChosen(in_.side) = true;
    } else {
        record = MyFan{};
        sideChosen(in_.side) = false;
    }
}

// Reads the fan's name as a number. A name that is not one is reported here, so the caller just
// has to stop on an empty result.
std::optional<int> FanWindowBase::FanDrawing()
{
    // The drawing number is the fan name.
    const std::optional<int> drawing = num::TryStrToInt(run_.fan.idventilo);
    if (!drawing)
        controls::ShowMessage(this, IssueMessage({{CalcIssue::Kind::BadNumber, run_.fan.idventilo}},
                                                 [this](const QString& key) { return dm_.Txt(key); }));
    return drawing;
}

// Opens the fan's drawing. The checks come before the window is hidden, so their messages appear
// over a visible window.
void FanWindowBase::BitBtnWithColor1Click()
{
    if (!dialogs().drawingViewer)
        return;
    // No drawing, or a drawing that is not installed, opens no viewer.
    const std::optional<int> drawing = FanDrawing();
    if (!drawing || !DrawingInstalled(dm_, this, *drawing))
        return;
    // Brings the window back when the handler ends, also if the viewer fails. A null pointer means
    // the window stays visible and nothing is restored.
    struct ShowAgain {
        QWidget* window;
        ~ShowAgain()
        {
            if (window)
                window->show();
        }
    } showAgain{HidesForDrawing() ? this : nullptr};
    if (showAgain.window)
        hide();
    dialogs().drawingViewer(this, *drawing);
}

// Lets the user edit the test room and then rates again, since the room's attenuation is an input
// of the rating. The inner block destroys the dialog before that happens.
void FanWindowBase::BitBtnWithColor3Click()
{
    {
        TFrm_Test_Room room(dm_, this);
        room.resize(800, 600);
        room.SetOnClose([this] { TestRoomClosed(); });
        room.ShowModal();
    }
    // Rating, chart and sound with the new room, for the pressure last rated
    // (a pressure being typed is still checked by the timer).
    RemplirDatas(run_.pdcExt);
    DessinerCourbe();
}

// The choices made with the earlier room are dropped. This side is marked as chosen again when the
// window closes with a valid run.
void FanWindowBase::TestRoomClosed() { Main().ClearFanChoices(); }

// Hands the curves dialog the band values of the last run that StringGrid4 shows in dBL, not the
// dBA values of StringGrid5.
void FanWindowBase::BitBtnWithColor4Click()
{
    QStringList spectrum;
    for (const QString& band : run_.sound.Lp)
        spectrum << band;
    TFrm_NR_Curves nr(dm_, spectrum, this);
    nr.resize(800, 600);
    nr.ShowModal();
}

void FanWindowBase::BitBtnWithColor5Click()
{
    if (dialogs().help)
        dialogs().help(this);
}

// Adds nothing but its object name to the base window. The tabulated kind brings the drawing
// button and the dividing lines in the value grids.
TFrm_Detail_ZOV::TFrm_Detail_ZOV(TDM1& dm, QWidget* owner) : FanWindowBase(dm, FanKind::Tabulated, owner)
{
    setObjectName("Frm_Detail_ZOV");
}

}  // namespace plafo

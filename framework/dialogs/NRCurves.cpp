#include "framework/controls/Guard.h"
#include "framework/dialogs/NRCurves.h"

#include "framework/DM1.h"
#include "framework/Spline.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QColor kBackground(240, 240, 240);
const QColor kText(102, 102, 102);
const QColor kCurve(0, 128, 0);
const QColor kSpectrum(255, 0, 0);
constexpr const char* kBandNames[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};
constexpr const char* kLevelColumns = "N63, N125, N250, N500, N1000, N2000, N4000, N8000";
constexpr int kCurvePoints = 50;

int truncPx(double v) { return static_cast<int>(num::Trunc(v)); }

// Text with its top-left corner at (x, y).
void textAt(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

QFont tahoma(int points, bool bold)
{
    QFont f("Tahoma", points);
    f.setBold(bold);
    return f;
}

}  // namespace

QVector<NrCurve> LoadNrCurves(QSqlDatabase shared, QStringList* skipped)
{
    QVector<NrCurve> curves;
    QSqlQuery q(shared);
    q.setForwardOnly(true);
    if (!q.exec(QString("SELECT NR, %1 FROM CourbesNR ORDER BY NR").arg(kLevelColumns)))
        return curves;
    while (q.next()) {
        NrCurve c;
        c.nr = q.value(0).toString();
        bool ok = true;
        for (int j = 0; j < kNrBands; ++j) {
            const std::optional<double> v = num::TryStrToFloat(q.value(j + 1).toString());
            ok = ok && v;
            c.levels[static_cast<size_t>(j)] = v.value_or(0);
        }
        if (ok)
            curves << c;
        else if (skipped)
            *skipped << c.nr;
    }
    return curves;
}

bool NameStandsAt(const std::vector<std::optional<int>>& placed, int y, int reach)
{
    return std::any_of(placed.begin(), placed.end(),
                       [&](const std::optional<int>& at) { return at && std::abs(*at - y) <= reach; });
}

std::vector<std::optional<int>> SpreadNames(const std::vector<int>& wanted, int spacing, int top, int bottom)
{
    std::vector<std::optional<int>> placed(wanted.size());
    std::vector<size_t> order(wanted.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
    // Too many for the column: keep every other one, from the first.
    while (order.size() > 1 && static_cast<long long>(order.size() - 1) * spacing > bottom - top) {
        std::vector<size_t> kept;
        for (size_t k = 0; k < order.size(); k += 2)
            kept.push_back(order[k]);
        order = std::move(kept);
    }
    if (order.empty() || bottom < top)
        return placed;
    // With z = height - k * spacing (k: rank in the column) the names stand
    // apart exactly when z does not decrease: the closest such z to the
    // wanted one is the running mean of the blocks that would cross
    // (pooling adjacent violators), then held within the column.
    struct Block {
        double sum;
        int count;
        double Mean() const { return sum / count; }
    };
    std::vector<Block> blocks;
    for (size_t k = 0; k < order.size(); ++k) {
        blocks.push_back({static_cast<double>(wanted[order[k]]) - static_cast<double>(k) * spacing, 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].Mean() > blocks.back().Mean()) {
            blocks[blocks.size() - 2].sum += blocks.back().sum;
            blocks[blocks.size() - 2].count += blocks.back().count;
            blocks.pop_back();
        }
    }
    const double lowest = top, highest = bottom - static_cast<double>(order.size() - 1) * spacing;
    size_t k = 0;
    for (const Block& b : blocks)
        for (int n = 0; n < b.count; ++n, ++k) {
            const double z = std::clamp(b.Mean(), lowest, highest);
            placed[order[k]] = static_cast<int>(std::ceil(z - 1e-9)) + static_cast<int>(k) * spacing;
        }
    return placed;
}

std::optional<std::array<double, kNrBands>> NrSpectrum(const QStringList& texts)
{
    if (texts.size() != kNrBands)
        return std::nullopt;
    std::array<double, kNrBands> levels{};
    for (int j = 0; j < kNrBands; ++j) {
        const std::optional<double> v = num::TryStrToFloat(texts[j]);
        if (!v)
            return std::nullopt;
        levels[static_cast<size_t>(j)] = *v;
    }
    return levels;
}

NrChartGeometry NrGeometry(int W, int H)
{
    NrChartGeometry g;
    g.W = W;
    g.H = H;
    g.nx = 9;
    g.sx = AxisStep(g.nx, 9);
    g.ny = 13;
    g.sy = AxisStep(g.ny, 110);
    g.kx = (W - 2 * g.m) / (g.nx * g.sx);
    g.ky = (H - 2 * g.m) / (g.ny * g.sy);
    return g;
}

QPoint NrChartGeometry::At(double x, double y) const { return {m + truncPx(x * kx), H - truncPx(y * ky) - m}; }
int NrChartGeometry::GridX(int i) const { return m + truncPx(i * sx * kx); }
int NrChartGeometry::GridY(int j) const { return H - truncPx(j * sy * ky) - m; }
bool NrChartGeometry::Drawn(double y) const { return truncPx(y * ky) >= -3; }

void DrawNrChart(QPainter& p, const NrChartGeometry& g, const QVector<NrCurve>& curves,
                 const std::optional<std::array<double, kNrBands>>& spectrum)
{
    const int W = g.W, H = g.H, m = g.m;
    p.save();
    p.setPen(kBackground);
    p.setBrush(kBackground);
    p.drawRect(0, 0, W, H);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(m, m, W - 2 * m, H - 2 * m);

    // Grid.
    p.setPen(QPen(kBackground, 1));
    for (int j = 1; j < g.ny; ++j)
        p.drawLine(m, g.GridY(j), W - m, g.GridY(j));
    for (int i = 1; i < g.nx; ++i)
        p.drawLine(g.GridX(i), H - m, g.GridX(i), m);

    // Band names under the grid lines, levels left of them.
    p.setFont(tahoma(12, true));
    p.setPen(kText);
    const QFontMetrics fm = p.fontMetrics();
    for (int i = 1; i <= 9; ++i) {
        const QString name = kBandNames[i - 1];
        textAt(p, g.GridX(i) - truncPx(fm.horizontalAdvance(name) / 2.0), H - m + 3, name);
    }
    const auto level = [&](int j, const QString& text) {
        textAt(p, m - 3 - fm.horizontalAdvance(text), g.GridY(j) - truncPx(fm.height() / 2.0), text);
    };
    for (int j = 0; j < g.ny; ++j)
        level(j, num::Fixed(j * g.sy, 4, 0));
    level(11, "dBL");

    // The curves, kept inside the plot area, each named at both ends that
    // lie in it; a name stays inside the frame (moved down from the top
    // edge or up from the bottom one), or is left out.
    p.setFont(tahoma(8, false));
    const QFontMetrics small = p.fontMetrics();
    const QRect plot(m, m, W - 2 * m + 1, H - 2 * m + 1);
    const QRect inner = plot.adjusted(2, 2, -2, -2);
    const auto curveName = [&](const QPoint& end, bool leftOfEnd, const QString& name) {
        QRect r(0, 0, small.horizontalAdvance(name), small.height());
        r.moveTopLeft({leftOfEnd ? end.x() - 5 - r.width() : end.x() + 5, end.y() - 5});
        if (r.top() < inner.top())
            r.moveTop(inner.top());
        if (r.bottom() > inner.bottom())
            r.moveBottom(inner.bottom());
        if (inner.contains(r))
            textAt(p, r.left(), r.top(), name);
    };
    for (const NrCurve& c : curves) {
        PlotArray in{}, out{};
        for (int j = 0; j < kNrBands; ++j)
            in[static_cast<size_t>(j)] = {double(j + 1), c.levels[static_cast<size_t>(j)]};
        SplineCurve(in, kNrBands, out, kCurvePoints);
        QVector<QPoint> drawn;
        for (int k = 0; k < kCurvePoints; ++k)
            if (g.Drawn(out[static_cast<size_t>(k)].y))
                drawn << g.At(out[static_cast<size_t>(k)].x, out[static_cast<size_t>(k)].y);
        p.setClipRect(plot);
        p.setPen(QPen(kCurve, 1));
        p.drawPolyline(drawn.data(), static_cast<int>(drawn.size()));
        p.setClipping(false);
        const QString name = "NR " + c.nr;
        const QPoint first = g.At(out[0].x, out[0].y);
        const QPoint last = g.At(out[kCurvePoints - 1].x, out[kCurvePoints - 1].y);
        p.setPen(Qt::black);
        if (plot.contains(first))
            curveName(first, true, name);
        if (plot.contains(last))
            curveName(last, false, name);
    }

    // Frame of the plot area.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    const QPoint frame[] = {{m, m}, {W - m, m}, {W - m, H - m}, {m, H - m}, {m, m}};
    p.drawPolyline(frame, 5);

    // The fan's spectrum: a dotted line up to each band's level, joined.
    if (spectrum) {
        std::array<QPoint, kNrBands> points;
        for (int i = 0; i < kNrBands; ++i)
            points[static_cast<size_t>(i)] = g.At(i + 1, (*spectrum)[static_cast<size_t>(i)]);
        p.setPen(QPen(kSpectrum, 1, Qt::DotLine));
        for (int i = 0; i < kNrBands; ++i)
            p.drawLine(QPoint(g.GridX(i + 1), H - m), points[static_cast<size_t>(i)]);
        p.setPen(QPen(kSpectrum, 2));
        p.drawPolyline(points.data(), kNrBands);
    }
    p.restore();
}

// ---- The dialog ---------------------------------------------------------------------

class TFrm_NR_Curves::Chart : public QWidget {
public:
    explicit Chart(TFrm_NR_Curves& dialog) : QWidget(&dialog), dialog_(dialog) { setObjectName("Image1"); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        DrawNrChart(p, NrGeometry(width(), height()), dialog_.curves_, dialog_.spectrum_);
    }

private:
    TFrm_NR_Curves& dialog_;
};

TFrm_NR_Curves::TFrm_NR_Curves(TDM1& dm, const QStringList& spectrum, QWidget* owner)
    : controls::Form(owner), dm_(dm), spectrum_(NrSpectrum(spectrum))
{
    setObjectName("Frm_NR_Curves");
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    Image1 = new Chart(*this);
    main->addWidget(Image1, 1);
    auto* panel = new QHBoxLayout;
    panel->setContentsMargins(8, 6, 8, 6);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->hide();
    BitBtnWithColor2 = new QPushButton(this);
    BitBtnWithColor2->setObjectName("BitBtnWithColor2");
    panel->addStretch();
    panel->addWidget(BitBtnWithColor2);
    main->addLayout(panel);
    resize(800, 600);
    SetCancelButton(BitBtnWithColor2);
    controls::Connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    controls::Connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
}

void TFrm_NR_Curves::BitBtn1Click()
{
    dm_.RereadLanguage();
    setWindowTitle(dm_.SeriesCaption());
    BitBtnWithColor2->setText(dm_.Txt("txt0029"));
    curves_ = LoadNrCurves(dm_.SharedDb());
    Image1->update();
}

#include "fanunits/windows/SelectionWindow.h"

#include "framework/controls/Controls.h"
#include "framework/controls/Guard.h"
#include "framework/controls/MessageDlg.h"
#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <vector>

namespace fanunits {

namespace {

QWidget* MakePanel(QWidget* parent, const QString& name, const QRect& place)
{
    auto* w = controls::Make<QWidget>(parent, name, place);
    w->setAutoFillBackground(true);
    return w;
}

// The arrow icons of the page buttons, made once per program: the style
// reads the arrow's pictures of every size for each icon it makes. The
// application holds them, so they go before it does.
class ArrowIcons : public QObject {
public:
    explicit ArrowIcons(QObject* application)
        : QObject(application),
          left(QApplication::style()->standardIcon(QStyle::SP_ArrowLeft)),
          right(QApplication::style()->standardIcon(QStyle::SP_ArrowRight))
    {
    }
    const QIcon left, right;

    static const ArrowIcons& Get()
    {
        static QPointer<ArrowIcons> icons;
        if (!icons)
            icons = new ArrowIcons(QCoreApplication::instance());
        return *icons;
    }
};

// The charts shown last, kept per program: a window opened again, or paged
// back, shows its candidates' charts without drawing them again. A chart is
// a picture of its view alone (its texts, curves and points), so an equal
// view and size give the same picture. Held by the application, as the
// icons above.
class ChartPictures : public QObject {
public:
    explicit ChartPictures(QObject* application) : QObject(application) {}

    static ChartPictures& Get()
    {
        static QPointer<ChartPictures> pictures;
        if (!pictures)
            pictures = new ChartPictures(QCoreApplication::instance());
        return *pictures;
    }

    QPixmap Picture(const CandidateView& view, QSize size)
    {
        const bool single = view.single && view.visible;
        const auto same = [&](const Entry& e) {
            return e.size == size && e.visible == view.visible && e.single.has_value() == single &&
                   (single ? *e.single == *view.single : e.chart == view.chart);
        };
        if (const auto it = std::find_if(kept_.begin(), kept_.end(), same); it != kept_.end()) {
            std::rotate(kept_.begin(), it, it + 1);
            return kept_.front().picture;
        }
        const QImage chart = single ? DrawSingleFlowChart(*view.single, size) : DrawMiniChart(view.chart, size, view.visible);
        Entry made{view.visible, single ? view.single : std::nullopt, single ? ChartView{} : view.chart, size,
                   QPixmap::fromImage(chart)};
        if (kept_.size() == kKept)
            kept_.pop_back();
        kept_.insert(kept_.begin(), std::move(made));
        return kept_.front().picture;
    }

private:
    // Three pages of four panels.
    static constexpr std::size_t kKept = 12;
    struct Entry {
        bool visible = false;
        std::optional<SingleFlowChart> single;
        ChartView chart;
        QSize size;
        QPixmap picture;
    };
    std::vector<Entry> kept_;  // the latest first
};

}  // namespace

QPixmap ChartPicture(const CandidateView& view, QSize size) { return ChartPictures::Get().Picture(view, size); }

const PaneLayout& PaneLayout::FanUnits()
{
    static const PaneLayout layout{{1, 2, 9, 6, 3, 4, 5, 7, 8, 10}, {"", "Pa", "Pa", "", "V", "W", "A", "%", "%", "Pa"}, 3};
    return layout;
}

QString AccessClass()
{
    return platform::SettingsStore::User().ReadString(settingkeys::kUser, "AccesKMQ", "A");
}

int NextFirstIndex(int firstIndex, int leadingValid)
{
    return leadingValid - 5 >= firstIndex ? firstIndex + 1 : firstIndex;
}

SelectionWindow::SelectionWindow(const FanProgram& program, SelectionInput input, QWidget* owner,
                                 const PaneLayout& layout)
    : Form(owner), program_(program), input_(std::move(input))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // 688 pixels high: whole on a 1366 x 768 screen with its taskbar and
    // the window's frame, every value row in view.
    setFixedSize(1018, 688);
    SetCentreOnOwner(true);
    setWindowTitle("Kvadra Serie");
    QPalette colour = palette();
    colour.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    colour.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    setPalette(colour);
    setAutoFillBackground(true);

    Panel6 = MakePanel(this, "Panel6", QRect(0, 0, 1018, 100));
    QFont bold = Panel6->font();
    bold.setBold(true);
    Panel6->setFont(bold);
    auto* right = MakePanel(Panel6, "Panel8", QRect(762, 0, 256, 100));
    BitBtn1 = controls::Make<QPushButton>(right, "BitBtn1", QRect(6, 5, 242, 30), QString::fromUtf8("Autre sélection"));
    BitBtn6 = controls::Make<QPushButton>(right, "BitBtn6", QRect(6, 65, 121, 30));
    BitBtn7 = controls::Make<QPushButton>(right, "BitBtn7", QRect(126, 65, 121, 30));
    BitBtn6->setIcon(ArrowIcons::Get().left);
    BitBtn7->setIcon(ArrowIcons::Get().right);
    Button1 = controls::Make<QPushButton>(right, "Button1", QRect(6, 40, 75, 20));
    Button1->hide();
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    Panel1 = MakePanel(this, "Panel1", QRect(0, 100, 1018, 564));
    for (int p = 0; p < 4; ++p)
        BuildPanel(p, layout);
    SpeedRow = layout.speedRow;
    StatusBar1 = controls::Make<QStatusBar>(this, "StatusBar1", QRect(0, 664, 1018, 24));
    // On a screen lower still the duty point's fields and the status bar
    // stay in view while the fan panels scroll.
    SetPinned({Panel6, StatusBar1});
    StatusBar1->setSizeGripEnabled(false);
}

void SelectionWindow::BuildPanel(int p, const PaneLayout& layout)
{
    ResultPanel& r = Panels[static_cast<std::size_t>(p)];
    const QString n = QString::number(p + 2);
    r.panel = MakePanel(Panel1, "Panel" + n, QRect(254 * p, 0, 254, 564));
    r.header = MakePanel(r.panel, "Panel" + n + "H", QRect(0, 0, 254, 50));
    r.button = controls::Make<QPushButton>(r.header, "BitBtn" + n, QRect(5, 7, 242, 35));
    QFont bold = r.button->font();
    bold.setBold(true);
    r.button->setFont(bold);
    r.chart = MakePanel(r.panel, "Panel" + n + "C", QRect(0, 50, 254, 308));
    r.image = controls::MakeLabel(r.chart, "Image" + n, QRect(2, 1, 250, 306));
    r.labelTest = controls::MakeLabel(r.chart, "Labeltest" + QString::number(p + 1), QRect(2, 1, 40, 14));
    r.labelTest->hide();
    static const char* const outer[] = {"Panel22B", "Panel33B", "Panel44B", "Panel5BB"};
    auto* box = MakePanel(r.panel, outer[p], QRect(0, 358, 254, 206));
    r.values = MakePanel(box, "Panel" + n + "B", QRect(2, 2, 250, 202));
    for (int row = 0; row < kPaneRows; ++row) {
        const int label = layout.labels[static_cast<std::size_t>(row)] + 30 * p;
        const int top = 8 + 22 * row;
        auto* caption = controls::MakeLabel(r.values, "Label" + QString::number(label), QRect(10, top, 160, 16));
        // The unit as wide as "omw/min" needs, to the pane's right edge.
        auto* value = controls::MakeLabel(r.values, "Label" + QString::number(label + 10), QRect(140, top, 60, 16));
        auto* unit = controls::MakeLabel(r.values, "Label" + QString::number(label + 20), QRect(203, top, 47, 16),
                                         QString::fromUtf8(layout.units[static_cast<std::size_t>(row)]));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        r.captions[static_cast<std::size_t>(row)] = caption;
        r.values_[static_cast<std::size_t>(row)] = value;
        r.units[static_cast<std::size_t>(row)] = unit;
        if (row == kRowFanId)
            for (QLabel* l : {caption, value, unit})
                l->hide();
    }
    connect(r.button, &QPushButton::clicked, this, [this, p] { OpenPanelDetail(p); });
    r.image->installEventFilter(this);
    r.values->installEventFilter(this);
}

bool SelectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    for (int p = 0; p < 4; ++p) {
        const ResultPanel& r = Panels[static_cast<std::size_t>(p)];
        if ((watched == r.image && event->type() == QEvent::MouseButtonRelease) ||
            (watched == r.values && event->type() == QEvent::MouseButtonDblClick)) {
            OpenPanelDetail(p);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void SelectionWindow::FormShow() { FirstIndex = 0; }

void SelectionWindow::ShowAgainFor(SelectionInput input)
{
    input_ = std::move(input);
    ShowInput();
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    FirstIndex = 0;
    // A window shown before is read on its first activation only: it is
    // read here, before it shows, as a new one is as it shows. A failure is
    // told, and the window opens all the same.
    if (Activated())
        controls::Guard(this, [this] { Refresh(); });
}

void SelectionWindow::FormActivate() { Refresh(); }

namespace {

// What the windows write: digits and signs of the values, the letters of
// the captions, units and names in the program's languages.
const QString& GlyphSample()
{
    static const QString sample = [] {
        QString s;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            s += QChar(c);
        s += QString::fromUtf8("°²³µ×ÀÂÄÇÈÉÊËÎÏÑÓÔÖÙÚÛÜßàáâäçèéêëíîïñóôöùúûü");
        // In lines that the image holds whole.
        for (qsizetype at = 32; at < s.size(); at += 33)
            s.insert(at, u'\n');
        return s;
    }();
    return sample;
}

}  // namespace

bool SelectionWindow::DrawAhead()
{
    // A glyph is drawn at a quarter of a pixel: at each of the four.
    constexpr std::size_t kQuarters = 4;
    if (aheadDrawn_ == 0) {
        ensurePolished();
        aheadFonts_ = ChartFonts();
        for (const QWidget* w : findChildren<QWidget*>())
            if (std::none_of(aheadFonts_.begin(), aheadFonts_.end(), [&](const QFont& f) { return f == w->font(); }))
                aheadFonts_.push_back(w->font());
    }
    // On pictures of the kind a shown window paints on.
    const std::size_t part = aheadDrawn_++;
    if (part < aheadFonts_.size() * kQuarters) {
        QImage lines(640, 240, QImage::Format_RGB32);
        QPainter g(&lines);
        g.setFont(aheadFonts_[part / kQuarters]);
        g.drawText(QRectF(double(part % kQuarters) / kQuarters, 0, lines.width(), lines.height()),
                   Qt::AlignLeft | Qt::AlignTop, GlyphSample());
        return false;
    }
    // Last, the controls: the first paint finds the style's pictures made.
    QImage image(size(), QImage::Format_RGB32);
    render(&image);
    return true;
}

void SelectionWindow::Refresh()
{
    DM1->RereadLanguage();
    if (program_.selectionCaptionFromKey)
        setWindowTitle(DM1->SeriesCaption());
    BitBtn7->setToolTip(DM1->Txt("txt0388"));
    BitBtn6->setToolTip(DM1->Txt("txt0389"));
    BitBtn1->setText(DM1->Txt("txt0252"));
    Translate();
    RefreshUniteDebit();
    RemplirDatas();
    Button1Click();
}

void SelectionWindow::RefreshUniteDebit()
{
    for (ResultPanel& r : Panels)
    {
        r.units[kRowFlow]->setText(num::FlowUnit(DM1->DebitLS));
        if (SpeedRow >= 0)
            r.units[static_cast<std::size_t>(SpeedRow)]->setText(DM1->Txt(SpeedUnitKey()));
    }
    FacteurDebit = DM1->DebitLS ? num::FacteurLS : 1.0f;
}

void SelectionWindow::Button1Click()
{
    for (int p = 0; p < 4; ++p) {
        const int position = FirstIndex + p;
        ShowPanel(p, position < CandidateCount() ? ViewAt(position) : NoCandidate());
    }
    // Four empty panels would say nothing: the status bar says why. Both
    // stay in view on a low screen (pinned); a window that scrolls them
    // with its content brings the one that matters into view.
    const bool none = ValidCount() == 0;
    StatusBar1->showMessage(none ? DM1->Txt("txt1781") : QString());
    ScrollIntoView(none ? static_cast<QWidget*>(StatusBar1) : Panel6);
}

void SelectionWindow::ShowPanel(int p, const CandidateView& view)
{
    ResultPanel& r = Panels[static_cast<std::size_t>(p)];
    shown_[static_cast<std::size_t>(p)] = view;
    r.button->setText(view.button);
    for (std::size_t row = 0; row < kPaneRows; ++row) {
        if (!view.captions[row].isEmpty() || row != kRowFanId)
            r.captions[row]->setText(view.captions[row]);
        r.values_[row]->setText(view.values[row]);
    }
    r.labelTest->setText(view.test);
    r.button->setVisible(view.visible);
    r.values->parentWidget()->setVisible(view.visible && view.showPane);
    r.image->setPixmap(ChartPicture(view, r.image->size()));
}

void SelectionWindow::BitBtn1Click() { close(); }

void SelectionWindow::BitBtn6Click()
{
    if (FirstIndex > 0)
        --FirstIndex;
    Button1Click();
}

void SelectionWindow::BitBtn7Click()
{
    FirstIndex = NextFirstIndex(FirstIndex, ValidCount());
    Button1Click();
}

void SelectionWindow::OpenPanelDetail(int p)
{
    // The panels rate what the window's duty fields hold, which may not be
    // what the user typed: a refused field opens no candidate.
    if (!controls::ConfirmFields(this))
        return;
    const ResultPanel& r = Panels[static_cast<std::size_t>(p)];
    if (r.button->isHidden() || !OpenDetail)
        return;
    OpenDetail(r.values_[kRowFanId]->text(), r.labelTest->text());
    Refresh();
}

void TellUnreadableFans(QWidget* owner, const FanData& data)
{
    if (const QStringList codes = UnreadableFans(data); !codes.isEmpty())
        controls::ShowMessage(owner, DM1->Txt("txt1712").arg(codes.join(", ")));
}

}  // namespace fanunits

#include "series/modular/StartWindow.h"

#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/controls/LookupCombo.h"
#include "framework/dialogs/TranslationEditor.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/unitwindows/DealerBox.h"
#include "framework/unitwindows/StartFrame.h"
#include "framework/units/StartRules.h"
#include "series/modular/MainWindow.h"
#include "series/modular/ModularData.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace modular {

namespace {

constexpr int kChartWidth = 300;
// How much lower than their design row the size buttons stand, so that the
// rise of the window's lower part leaves them a gap under the logo.
constexpr int kButtonsDrop = 24;
constexpr int kStrip = 25;
constexpr int kGap = 5;
const QColor kBar(0, 133, 66), kHighlight(0, 100, 179), kMarker(255, 0, 0);

void Paint(QWidget* w, const QColor& c) { unitwindows::PaintChartMark(*w, c); }

QLabel* ChartLabel(QWidget* parent, const QString& name, const QRect& r, Qt::Alignment a)
{
    QLabel* l = controls::MakeLabel(parent, name, r);
    l->setAlignment(a | Qt::AlignVCenter);
    l->setMouseTracking(true);
    return l;
}

}  // namespace

TFrm_Menu::TFrm_Menu(QWidget* owner) : StartWindowBase(owner), edition_(EditionOf(DM1->Profile()))
{
    // One flow entry: the supply flow of the first group.
    for (QWidget* w : {static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(GroupBox3),
                       static_cast<QWidget*>(GroupBox4), static_cast<QWidget*>(LabelRend1),
                       static_cast<QWidget*>(LabelRend2), static_cast<QWidget*>(Labeldiffdebits),
                       static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3)})
        w->hide();
    // The group's caption names the flow; its line needs no label of its own.
    for (const char* name : {"Label2", "Label3", "Label4", "Label6", "Label7"})
        if (auto* l = GroupBox1->findChild<QLabel*>(name))
            l->hide();
    GroupBox1->setGeometry(402, 420, 220, 50);
    GroupBox1->setVisible(!edition_.catalogue);

    const auto& sizes = SizeTable();
    int shownIndex = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        auto* b = new QPushButton(Panel1);
        b->setObjectName(QString("Btn") + sizes[i].code);
        // The offered sizes stand in a staggered row under the picture, clear
        // of the logo once the window is fitted to a low screen (below).
        const int slot = sizes[i].shown ? shownIndex++ : 0;
        b->setGeometry(152 + slot * 120, (slot % 2 ? 290 : 230) + kButtonsDrop, 125, 50);
        b->setVisible(sizes[i].shown && !edition_.catalogue);
        b->installEventFilter(this);  // greys the caption when first shown
        connect(b, &QPushButton::clicked, this, [this, i] { Guard([this, i] { SizeClick(static_cast<int>(i)); }); });
        SizeButtons[i] = b;
    }
    BtnFocus = new QPushButton(Panel1);
    BtnFocus->setObjectName("BtnFocus");
    BtnFocus->setGeometry(-200, -200, 10, 10);
    // The background resets the captions of every size button.
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        Guard([this] {
            // The exhaust flow follows every change of the supply flow.
            if (!Edit1->text().isEmpty())
                session_.QExtraction = SupplyFlow();
            RefreshVelocities();
        });
    });

    // The dealer box, sized by the shared creation, stands at the right.
    unitwindows::PlaceDealerBoxAtRight(Memo1, *Panel1);

    if (edition_.catalogue)
        BuildChart();
    // The sizes, the flow and the chart in sight on a 768 pixel screen with
    // its taskbar, without scrolling.
    RaiseLowerPart(kLowScreenRise);
    if (edition_.catalogue) {
        Guard([this] {
            DM1->DebitLS = platform::SettingsStore::User().ReadBool(settingkeys::kUser, "DebitL/S", false);
            ShowPanelModel();
        });
    }
}

TFrm_Menu::~TFrm_Menu() = default;

TFrm_Main& TFrm_Menu::Main()
{
    if (!main_) {
        main_ = std::make_unique<TFrm_Main>(*this);
        main_->OnPrint = onPrint_;
    }
    return *main_;
}

void TFrm_Menu::SetOnPrint(std::function<void(TFrm_Main&)> onPrint)
{
    onPrint_ = std::move(onPrint);
    if (main_)
        main_->OnPrint = onPrint_;
}

int TFrm_Menu::SupplyFlow() const { return num::TryStrToInt(Edit1->text()).value_or(0); }

void TFrm_Menu::TranslateModels()
{
    GroupBox1->setTitle(" " + DM1->Txt("txt0110") + " ");
    const auto& sizes = SizeTable();
    for (size_t i = 0; i < sizes.size(); ++i)
        SizeButtons[i]->setToolTip(DM1->Txt("txt0325") + "\n" + sizes[i].hintDims + "\n" + sizes[i].hintFan);
    RefreshVelocities();
    if (Label99b)
        Label99b->setText(DM1->Txt("txt0956") + "\n" + DM1->Txt("txt0957"));
}

void TFrm_Menu::RefreshVelocities()
{
    const QString series = DM1->Txt(DM1->Profile().captionKey);
    const int q = SupplyFlow();
    const auto& sizes = SizeTable();
    for (size_t i = 0; i < sizes.size(); ++i) {
        float v = 0;
        if (!Edit1->text().isEmpty())
            if (const auto face = CoilFace(DM1->SharedDb(), sizes[i].coil))
                v = FaceVelocity(q, face->first, face->second);
        SizeButtons[i]->setText(series + " " + sizes[i].code + "\n" + VelocityText(v));
    }
}

void TFrm_Menu::SizeClick(int index)
{
    const UnitSize& size = SizeTable()[static_cast<size_t>(index)];
    session_.ModeleChoisi = edition_.ModelCode(size);
    const bool ls = DM1->DebitLS;
    switch (CheckSizeFlow(size, ls, ls ? Edit1LS->text() : Edit1->text(), Edit1->text())) {
    case SizeCheck::Empty:
        controls::ShowMessage(this, DM1->Txt("txt0261"));
        return;
    case SizeCheck::TooLow:
        controls::ShowMessage(this, DM1->Txt("txt1650"));
        return;
    case SizeCheck::TooHigh:
        controls::ShowMessage(this, DM1->Txt("txt0326") + SizeLimitText(size, ls));
        return;
    case SizeCheck::Open:
        // Not a flow the user typed ("1500" left of "1500,5" by the refused
        // comma): told with the field's range, nothing opens.
        if (!controls::ConfirmField(ls ? Edit1LS : Edit1))
            return;
        OuvrirConfig();
        return;
    }
}

void TFrm_Menu::OuvrirConfig()
{
    const ModelData data = ModelData::Load(DM1->SeriesDb(), edition_, session_.ModeleChoisi);
    Assembly& a = session_.assembly;
    // A kept assembly is read again for the size now chosen; a size that
    // lacks one of its modules does not open.
    if (!a.TabDessin[1].plan.isEmpty() && !a.ReadForModel(data.View()))
        return;
    const bool shownLs = DM1->DebitLS;
    Main().Open(data);
    // Back from the assembly window, whose language picker may have changed
    // the language and whose Units menu the flow unit: the start window
    // takes both over.
    Langue();
    wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId));
    if (DM1->DebitLS != shownLs) {
        RefreshUniteDebit();
        FlowUnitChanged();
    }
}

// ---- The catalogue edition's chart -------------------------------------------------------

void TFrm_Menu::BuildChart()
{
    PanelModel = new QFrame(Panel1);
    PanelModel->setObjectName("PanelModel");
    PanelModel->setGeometry(600, 320, kChartWidth, 275);
    QFont font("Tahoma");
    font.setPixelSize(11);
    PanelModel->setFont(font);

    int y = 0;
    const auto axis = [&](const QString& name, int height, QLabel** l, QLabel** c, QLabel** r) {
        auto* row = new QWidget(PanelModel);
        row->setObjectName(name);
        row->setGeometry(0, y, kChartWidth, height);
        *l = ChartLabel(row, name + "tL", QRect(0, 0, 66, kStrip), Qt::AlignLeft);
        *c = ChartLabel(row, name + "tC", QRect(66, 0, kChartWidth - 132, kStrip), Qt::AlignHCenter);
        *r = ChartLabel(row, name + "tR", QRect(kChartWidth - 66, 0, 66, kStrip), Qt::AlignRight);
        (*c)->setCursor(Qt::PointingHandCursor);
        for (QLabel* w : {*l, *c, *r}) {
            w->installEventFilter(this);
            chartWidgets_.insert(w, false);
        }
        y += height;
        chartRows_.push_back(row);
        return row;
    };
    axis("PanelM0", kStrip + kGap, &PanelM0tL, &PanelM0tC, &PanelM0tR);
    for (const QString& model : DM1->Profile().chartModels) {
        const QString code = model.section(' ', -1);
        const QString name = "PanelM" + code;
        auto* row = new QWidget(PanelModel);
        row->setObjectName(name);
        row->setGeometry(0, y, kChartWidth, kStrip + kGap);
        ChartRow r;
        r.model = model;
        r.left = ChartLabel(row, name + "tL", QRect(), Qt::AlignLeft);
        r.bar = ChartLabel(row, name + "tC", QRect(), Qt::AlignHCenter);
        r.bar->setText(code);
        r.right = ChartLabel(row, name + "tR", QRect(), Qt::AlignRight);
        r.marker = new QFrame(r.bar);
        r.marker->setObjectName("ShapeM" + code + "tc");
        r.marker->setMouseTracking(true);
        Paint(r.marker, kMarker);
        Paint(r.bar, kBar);
        for (QWidget* w : {static_cast<QWidget*>(r.left), static_cast<QWidget*>(r.bar),
                           static_cast<QWidget*>(r.right), static_cast<QWidget*>(r.marker), row}) {
            w->setProperty("modelCode", model);
            w->installEventFilter(this);
            w->setMouseTracking(true);
            w->setCursor(Qt::PointingHandCursor);
            chartWidgets_.insert(w, true);
        }
        rows_.push_back(r);
        chartRows_.push_back(row);
        y += kStrip + kGap;
    }
    QWidget* footer = axis("PanelM99", 2 * kStrip, &PanelM99tL, &PanelM99tC, &PanelM99tR);
    Shape99b = new QFrame(footer);
    Shape99b->setObjectName("Shape99b");
    Shape99b->setGeometry(5, kStrip + 4, 1, 17);
    Paint(Shape99b, kMarker);
    Label99b = controls::MakeLabel(footer, "Label99b", QRect(12, kStrip, 285, 26));
    Label99b->setText("Recommended maximum airflow");
    unitwindows::GreyChartCaptions(*PanelModel);
    PanelModel->resize(kChartWidth, y);
    unrollTimer_ = new QTimer(this);
    unrollTimer_->setInterval(100);
    connect(unrollTimer_, &QTimer::timeout, this, [this] {
        if (unrolled_ < chartRows_.size()) {
            PanelModel->resize(kChartWidth, PanelModel->height() + chartRows_[unrolled_++]->height());
            PanelModel->show();
        }
        if (unrolled_ >= chartRows_.size())
            unrollTimer_->stop();
    });
}

void TFrm_Menu::FinishUnroll()
{
    unrollTimer_->stop();
    unrolled_ = chartRows_.size();
    int height = 0;
    for (QWidget* row : chartRows_)
        height += row->height();
    PanelModel->resize(kChartWidth, height);
    PanelModel->show();
}

bool TFrm_Menu::Unrolling() const { return unrollTimer_ && unrollTimer_->isActive(); }

void TFrm_Menu::ShowPanelModel()
{
    scale_ = catalogue::FlowScale(kChartWidth, AllSizesMax(DM1->SeriesDb(), DM1->SharedDb()));
    const bool ls = DM1->DebitLS;
    const catalogue::AxisCaptions top = scale_.TopAxis(ls), bottom = scale_.BottomAxis(ls);
    const auto setAxis = [](QLabel* left, QLabel* unit, QLabel* right, const catalogue::AxisCaptions& c) {
        left->setText(c.left);
        unit->setText(c.unit);
        right->setText(c.right);
    };
    setAxis(PanelM0tL, PanelM0tC, PanelM0tR, top);
    setAxis(PanelM99tL, PanelM99tC, PanelM99tR, bottom);
    for (ChartRow& r : rows_) {
        r.flows = ModelFanFlows(DM1->SeriesDb(), DM1->SharedDb(), r.model);
        r.layout = scale_.Row(r.flows);
        r.left->setGeometry(0, 0, r.layout.leftSpacer, kStrip);
        r.bar->setGeometry(r.layout.leftSpacer, 0, r.layout.bar, kStrip);
        r.right->setGeometry(kChartWidth - r.layout.rightSpacer, 0, r.layout.rightSpacer, kStrip);
        r.marker->setGeometry(r.layout.marker, 4, 1, 17);
        r.marker->setVisible(scale_.Valid());
    }
    Shape99b->setVisible(scale_.Valid());
    Label99b->setVisible(Shape99b->isVisibleTo(Shape99b->parentWidget()));
    // The chart opens row by row without holding the window up.
    PanelModel->resize(kChartWidth, 0);
    // A chart of no height shows nothing: its rows are shown with its
    // first row, after the window's first paint.
    PanelModel->hide();
    unrolled_ = 0;
    unrollTimer_->start();
}

void TFrm_Menu::FlowUnitChanged()
{
    if (edition_.catalogue)
        ShowPanelModel();
}

catalogue::ModelFlows TFrm_Menu::FlowsOf(const QString& model) const
{
    for (const ChartRow& r : rows_)
        if (r.model == model)
            return r.flows;
    return {};
}

const TFrm_Menu::ChartRow* TFrm_Menu::RowFor(const QObject* w) const
{
    const QString model = w->property("modelCode").toString();
    for (const ChartRow& r : rows_)
        if (!model.isEmpty() && r.model == model)
            return &r;
    return nullptr;
}

void TFrm_Menu::PanelModelOnMouseMove(QWidget* sender, int x)
{
    const ChartRow* r = RowFor(sender);
    if (!r)
        return;
    const bool ls = DM1->DebitLS;
    if (sender == r->bar || sender == r->left || sender == r->right) {
        session_.ModeleChoisi = r->model;
        sender->setToolTip(catalogue::BarHint(r->flows, ls));
    }
    float q = -1;
    if (sender == r->marker)
        q = r->flows.lim;
    else if (sender == r->bar)
        q = scale_.FlowAt(x, r->bar->width(), r->flows, r->left->width());
    pointerFlow_ = q;
    pointerModel_ = r->model;
    if (q >= 0) {
        const catalogue::FlowReading reading = catalogue::ReadFlow(q, ls);
        PanelM0tC->setText(reading.top);
        PanelM99tC->setText(reading.bottom);
    }
}

void TFrm_Menu::PanelModelOnMouseEnter(QWidget* sender)
{
    if (const ChartRow* r = RowFor(sender); r && sender == r->bar)
        Paint(r->bar, kHighlight);
}

void TFrm_Menu::RestoreUnitCaptions()
{
    PanelM0tC->setText(num::FlowUnit(DM1->DebitLS));
    PanelM99tC->setText(num::FlowUnit(!DM1->DebitLS));
}

void TFrm_Menu::PanelModelOnMouseLeave(QWidget* sender)
{
    if (const ChartRow* r = RowFor(sender); r && sender == r->bar)
        Paint(r->bar, kBar);
    pointerFlow_ = -1;
    RestoreUnitCaptions();
}

void TFrm_Menu::PanelModelOnClick(QWidget* sender)
{
    if (const ChartRow* r = RowFor(sender))
        session_.ModeleChoisi = r->model;
    if (session_.ModeleChoisi.isEmpty())
        return;
    TakeChartFlow(ChartFlowWithinLimit(pointerModel_ == session_.ModeleChoisi ? pointerFlow_ : -1));
    OuvrirConfig();
    for (const ChartRow& r : rows_)
        Paint(r.bar, kBar);
    RestoreUnitCaptions();
}

float TFrm_Menu::ChartFlowWithinLimit(float m3h)
{
    // The bars run to the fans' highest flow, past what the size takes: a
    // flow above the size's maximum is told as a typed one is and held at
    // the maximum.
    const UnitSize* size = SizeOfModel(session_.ModeleChoisi);
    if (!size || num::Round(m3h) <= size->maxM3h)
        return m3h;
    controls::ShowMessage(this, DM1->Txt("txt0326") + SizeLimitText(*size, DM1->DebitLS));
    return static_cast<float>(size->maxM3h);
}

void TFrm_Menu::TakeChartFlow(float m3h)
{
    // The edits are hidden in the catalogue edition: written without their
    // change handlers, which check and store what the user types.
    const QString text = m3h > 0 ? num::IntToStr(num::Round(m3h)) : QString();
    if (text == Edit1->text())
        return;
    {
        const QSignalBlocker quiet(Edit1);
        const QSignalBlocker quietLs(Edit1LS);
        Edit1->setText(text);
        Edit1LS->setText(units::FlowInOtherUnit(text, true));
    }
    // The exhaust flow follows the supply flow until it is set.
    session_.QExtraction = SupplyFlow();
}

void TFrm_Menu::RunTranslationEditor()
{
    TFrm_language editor(this);
    editor.ShowModal();
}

// A size button's caption in grey; a button already grey keeps its style
// sheet (setting one restyles the button).
void TFrm_Menu::GreyCaption(QPushButton* button)
{
    static const QString grey = QStringLiteral("color: rgb(102, 102, 102)");
    if (button->styleSheet() != grey)
        button->setStyleSheet(grey);
}

bool TFrm_Menu::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (auto* b = qobject_cast<QPushButton*>(watched); b && b->objectName().startsWith("Btn")) {
        // The size under the pointer shows its caption in navy.
        if (type == QEvent::Enter) {
            b->setStyleSheet("color: rgb(0, 0, 128)");
            BtnFocus->setFocus();
        } else if (type == QEvent::Leave) {
            GreyCaption(b);
        } else if (type == QEvent::Show && b->styleSheet().isEmpty() &&
                   std::find(SizeButtons.begin(), SizeButtons.end(), b) != SizeButtons.end()) {
            // A size the edition never shows never takes a style sheet.
            GreyCaption(b);
        }
    }
    if (watched == Panel1 && type == QEvent::MouseMove)
        for (QPushButton* b : SizeButtons)
            GreyCaption(b);
    if ((watched == PanelM0tC || watched == PanelM99tC) && watched && type == QEvent::MouseButtonRelease) {
        Guard([this] { Menu5Click(); });
        return true;
    }
    const auto it = chartWidgets_.constFind(watched);
    if (it != chartWidgets_.constEnd()) {
        auto* w = static_cast<QWidget*>(watched);
        if (type == QEvent::MouseMove) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            Guard([this, w, x] { PanelModelOnMouseMove(w, x); });
            return true;
        }
        if (type == QEvent::Enter)
            PanelModelOnMouseEnter(w);
        if (type == QEvent::Leave)
            PanelModelOnMouseLeave(w);
        if (*it && type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The flow at the click, where no move came before it.
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            Guard([this, w, x] {
                PanelModelOnMouseMove(w, x);
                PanelModelOnClick(w);
            });
            return true;
        }
    }
    return StartWindowBase::eventFilter(watched, event);
}

}  // namespace modular

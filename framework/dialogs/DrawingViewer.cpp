#include "framework/dialogs/DrawingViewer.h"

#include "framework/Captions.h"
#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSvgRenderer>

#include <algorithm>

// ---- Rules --------------------------------------------------------------------

FittedDrawing FitDrawing(QSize box)
{
    FittedDrawing f;
    if (box.width() > box.height()) {
        const float scale = float(box.height()) / 210.0f;
        f.height = float(box.height());
        f.width = scale * 297.0f;
    } else {
        const float scale = float(box.width()) / 297.0f;
        f.width = float(box.width());
        f.height = scale * 210.0f;
    }
    return f;
}

QSize ZoomedSize(const FittedDrawing& fitted, int percent)
{
    const double z = percent / 100.0;
    return QSize(int(num::Round(z * fitted.width * 0.98)), int(num::Round(z * fitted.height * 0.98)));
}

QString DrawingFooter(const QString& title, const QString& version, const QString& date, const QString& pattern)
{
    const QString text = pattern.isEmpty() ? QStringLiteral("Printed by %1 selection program (Version %2) - %3") : pattern;
    return text.arg(title, version, date);
}

// ---- The picture ---------------------------------------------------------------------

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::SetFile(const QString& file)
{
    file_ = file;
    bitmap_ = file.endsWith(".svg", Qt::CaseInsensitive) ? QImage() : LoadPicture(file);
    update();
}

void PictureView::SetCaptions(const PictureCaptions& captions)
{
    for (QLabel* l : labels_)
        delete l;
    labels_.clear();
    captions_ = captions;
    for (const PictureCaptions::Text& t : captions_.texts) {
        auto* l = new QLabel(t.text, this);
        l->setObjectName("Caption");
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        pal.setColor(QPalette::Window, Qt::white);
        l->setPalette(pal);
        l->setAutoFillBackground(t.covered);
        l->setAlignment(t.box.isEmpty() ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop);
        l->show();
        labels_.push_back(l);
    }
    PlaceCaptions();
}

void PictureView::resizeEvent(QResizeEvent*) { PlaceCaptions(); }

void PictureView::PlaceCaptions()
{
    if (captions_.drawing.isEmpty())
        return;
    const double sx = width() / captions_.drawing.width(), sy = height() / captions_.drawing.height();
    QFont font("Arial");
    font.setPixelSize(std::max(1, int(num::Round(captions_.textHeight * sy))));
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const PictureCaptions::Text& t = captions_.texts[i];
        QLabel* l = labels_[i];
        l->setFont(font);
        const QPoint at(int(num::Round(t.box.left() * sx)), int(num::Round(t.box.top() * sy)));
        if (t.box.isEmpty()) {
            l->setGeometry(QRect(at, l->sizeHint()));
            continue;
        }
        const QPoint end(int(num::Round(t.box.right() * sx)), int(num::Round(t.box.bottom() * sy)));
        // A text wider than its box spreads evenly over both sides of it.
        const int width = std::max(end.x() - at.x(), l->sizeHint().width());
        const int left = (at.x() + end.x() - width) / 2;
        l->setGeometry(left, at.y(), width, std::max(end.y() - at.y(), l->sizeHint().height()));
    }
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (file_.isEmpty())
        return;
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!bitmap_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), bitmap_);
        return;
    }
    QSvgRenderer renderer(SvgSource(file_));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&p, QRectF(rect()));
}

// ---- The window ----------------------------------------------------------------------

TFrm_Plan::TFrm_Plan(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Plan");
    setWindowTitle("HRPlafo Serie");
    setFixedSize(1018, 742);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(pal);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setGeometry(0, 0, 980, 704);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = new PictureView;
    Image1->setObjectName("Image1");
    ScrollBox1->setWidget(Image1);
    for (QScrollBar* bar : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()}) {
        bar->setSingleStep(1);
        bar->setTracking(true);
    }

    TrackBar1 = new QSlider(Qt::Vertical, this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setGeometry(984, 8, 30, 650);
    TrackBar1->setRange(100, 500);
    TrackBar1->setInvertedAppearance(true);  // 100 % at the top
    TrackBar1->setPageStep(10);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setValue(100);
    TrackBar1->installEventFilter(this);
    controls::Connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    Edit1 = new QLineEdit("100", this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(982, 664, 26, 21);
    Edit1->setEnabled(false);
    Edit1->setReadOnly(true);
    controls::Connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    // The unit right of the zoom figure, as wide as the font draws it; the
    // window widens when it would reach past the right border.
    Label1 = new QLabel("%", this);
    Label1->setObjectName("Label1");
    const int unitWidth = Label1->fontMetrics().horizontalAdvance(Label1->text()) + 2;
    Label1->setGeometry(Edit1->geometry().right() + 2, 666, unitWidth, 17);
    setFixedSize(std::max(width(), Label1->geometry().right() + 5), height());

    BitBtnWithColor1 = new QPushButton("PDF", this);
    BitBtnWithColor1->setObjectName("BitBtnWithColor1");
    BitBtnWithColor1->setGeometry(740, 710, 80, 27);
    controls::Connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    BitBtnWithColor3 = new QPushButton("Imprimer", this);
    BitBtnWithColor3->setObjectName("BitBtnWithColor3");
    BitBtnWithColor3->setGeometry(830, 710, 80, 27);
    controls::Connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    BitBtnWithColor2 = new QPushButton("Fermer", this);
    BitBtnWithColor2->setObjectName("BitBtnWithColor2");
    BitBtnWithColor2->setGeometry(920, 710, 80, 27);
    controls::Connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    SetCancelButton(BitBtnWithColor2);
    // On a 768 pixel screen with its taskbar the window is higher than the
    // screen: the drawing scrolls, the buttons and the zoom stay in view.
    SetPinned({BitBtnWithColor1, BitBtnWithColor3, BitBtnWithColor2, Edit1, Label1});
    Edit1Change();
}

QString TFrm_Plan::DrawingName() const { return QString::number(Tag()) + ".wmf"; }

QString TFrm_Plan::Caption() const { return DM1->SeriesCaption(); }

QString TFrm_Plan::DrawingPath() const { return DM1->DrawingsFolder() + DrawingName(); }

void TFrm_Plan::FormActivate()
{
    // Its buttons lie along its bottom edge: never under a taskbar.
    KeepWithinScreen();
    LoadDrawing();
}

void TFrm_Plan::LoadDrawing()
{
    // The language may have been changed since (by another program of the suite).
    DM1->RereadLanguage();
    setWindowTitle(Caption());
    BitBtnWithColor3->setText(DM1->Txt("txt0028"));
    BitBtnWithColor2->setText(DM1->Txt("txt0029"));
    const QString name = DrawingName();
    drawingFile_ = name.isEmpty() ? QString() : ResolvePicture(DM1->DrawingsFolder(), name);
    // Without a drawing the window stays empty and has nothing to write.
    BitBtnWithColor1->setEnabled(!drawingFile_.isEmpty());
    BitBtnWithColor3->setEnabled(!drawingFile_.isEmpty());
    if (!drawingFile_.isEmpty()) {
        Image1->SetCaptions(DrawingTexts());
        Showwmf();
    }
}

void TFrm_Plan::Showwmf()
{
    {
        const QSignalBlocker block(TrackBar1);
        TrackBar1->setValue(100);
    }
    Edit1->setText("100");
    fitted_ = FitDrawing(ScrollBox1->size());
    Image1->resize(ZoomedSize(fitted_, 100));
    Image1->setVisible(!drawingFile_.isEmpty());
    Image1->SetFile(drawingFile_);
    // Once round the zoom, which sizes the picture.
    TrackBar1->setValue(101);
    TrackBar1->setValue(100);
}

void TFrm_Plan::TrackBar1Change()
{
    Edit1->setText(QString::number(TrackBar1->value()));
    Image1->resize(ZoomedSize(fitted_, TrackBar1->value()));
}

void TFrm_Plan::Edit1Change()
{
    const Qt::ScrollBarPolicy policy = Edit1->text() == "100" ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    ScrollBox1->setHorizontalScrollBarPolicy(policy);
    ScrollBox1->setVerticalScrollBarPolicy(policy);
}

bool TFrm_Plan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TrackBar1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        SetModalResult(controls::mrCancel);
        return true;
    }
    return Form::eventFilter(watched, event);
}

void TFrm_Plan::BitBtnWithColor2Click()
{
    SetModalResult(controls::mrCancel);
}

void TFrm_Plan::BitBtnWithColor1Click()
{
    PrintPage(true);
}

void TFrm_Plan::BitBtnWithColor3Click()
{
    PrintPage(false);
}

std::optional<DocumentChannel> AskDrawingChannel(QWidget* owner, bool pdf)
{
    std::optional<DocumentChannel> channel;
    if (pdf) {
        const std::optional<QString> file = AskSaveFile(owner, QString(), "Adobe pdf (*.pdf)", "pdf");
        if (!file)
            return std::nullopt;
        channel = DocumentChannel{DocumentChannel::Kind::Pdf, *file, true};
    } else {
        channel = AskPrinterChannel(owner);
        if (!channel)
            return std::nullopt;
    }
    if (channel->kind == DocumentChannel::Kind::Pdf && !DM1->PDF_CSV_AreNotInUse(channel->target, false)) {
        controls::ShowMessage(owner, DM1->Txt("txt0852"));
        return std::nullopt;
    }
    return channel;
}

QString ProgramDrawingFooter()
{
    QString version;
    try {
        version = DM1->ApplicationVersion("Short");
    } catch (const DataModuleError&) {
        // A program without version information prints none.
    }
    return DrawingFooter(DM1->Txt(DM1->Profile().captionKey), version, DateInLanguage(DM1->LangueId, QDate::currentDate()),
                         DM1->Txt("txt1455"));
}

void TFrm_Plan::WriteDrawing(const DocumentChannel& channel)
{
    PrintDrawingPage(channel, drawingFile_, "Drawing : " + drawingFile_, ProgramDrawingFooter());
}

void TFrm_Plan::PrintPage(bool pdf)
{
    if (drawingFile_.isEmpty())
        return;
    const std::optional<DocumentChannel> channel = AskDrawingChannel(this, pdf);
    if (!channel)
        return;
    try {
        WriteDrawing(*channel);
    } catch (const std::exception& e) {
        controls::ShowMessage(this, QString::fromStdString(e.what()));
        return;
    }
    if (pdf)
        ShowDocument(this, channel->target);
}

#include "printing/Impressions.h"

#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/DescriptionMemo.h"
#include "framework/numbers/Numbers.h"
#include "printing/RecordingCanvas.h"
#include "framework/platform/Settings.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPagedPaintDevice>

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace printing;

namespace {

// The hourglass while a document is drawn, whatever way the drawing ends.
class WaitCursor {
public:
    WaitCursor() : gui_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (gui_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (gui_)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool gui_;
};

}  // namespace

TFrm_Impressions::TFrm_Impressions(TDM1& dm) : dm_(dm)
{
    FacteurDebit = dm.DebitLS ? num::FacteurLS : 1.0f;
    Properties.creator = dm.Profile().title;
    description_ = [&dm](const QString& key) { return dm.Text(TextFamily::Description, key); };
}

TFrm_Impressions::~TFrm_Impressions() = default;

// ---- Output channel ---------------------------------------------------------------

void TFrm_Impressions::SetPdfChannel(const QString& fileName, bool showAfterWriting)
{
    channel_ = Channel::Pdf;
    target_ = fileName;
    showAfterWriting_ = showAfterWriting;
}

void TFrm_Impressions::SetPrinterChannel(const QString& printerName)
{
    channel_ = Channel::Printer;
    target_ = printerName;
    showAfterWriting_ = false;
}

void TFrm_Impressions::SetRecordingChannel()
{
    channel_ = Channel::Recording;
    target_.clear();
    showAfterWriting_ = false;
}

namespace {

TFrm_Impressions::PrinterMaker& InstalledPrinterMaker()
{
    static TFrm_Impressions::PrinterMaker maker;
    return maker;
}

}  // namespace

TFrm_Impressions::PrinterMaker TFrm_Impressions::SetPrinterMaker(PrinterMaker maker)
{
    return std::exchange(InstalledPrinterMaker(), std::move(maker));
}

std::unique_ptr<PrintCanvas> TFrm_Impressions::channelCanvas()
{
    switch (channel_) {
    case Channel::Pdf:
        return std::make_unique<PdfCanvas>(target_, Properties);
    case Channel::Printer:
        if (const PrinterMaker& maker = InstalledPrinterMaker())
            return std::make_unique<PrinterCanvas>(maker(target_), Properties);
        return PrinterCanvas::ForPrinter(target_, Properties);
    case Channel::Recording:
        break;
    }
    return std::make_unique<RecordingCanvas>();
}

// ---- Document ------------------------------------------------------------------------

PrintCanvas& TFrm_Impressions::Canvas() const
{
    if (!canvas_)
        throw std::logic_error("TFrm_Impressions::Canvas outside PrintDocument");
    return *canvas_;
}

void TFrm_Impressions::runPass(PrintCanvas& canvas, int pageTotal, const std::function<void()>& layout)
{
    struct Reset {
        PrintCanvas*& canvas;
        ~Reset() { canvas = nullptr; }
    } reset{canvas_};
    canvas_ = &canvas;
    LigneSuivante = LigneBloc = layout::FirstLine;
    NoPage = 0;
    NbrePageTotal = pageTotal;
    try {
        layout();
        if (canvas.Printing())
            canvas.EndDoc();
    } catch (...) {
        canvas.Abort();
        throw;
    }
}

namespace {
quint64 documentNumber = 0;
}  // namespace

quint64 TFrm_Impressions::DocumentNumber() { return documentNumber; }

void TFrm_Impressions::PrintDocument(const std::function<void()>& layout)
{
    ++documentNumber;
    const WaitCursor cursor;
    // The drawings' captions in the document's language, also where no
    // program has installed its texts (a document printed on its own).
    struct PictureTexts {
        PictureTextFn previous;
        ~PictureTexts() { SetPictureText(std::move(previous)); }
    } texts{SetPictureText([this](const QString& key) { return dm_.Txt(key); })};
    recording_.reset();
    addressLine_.reset();
    RecordingCanvas counter(false);
    runPass(counter, 0, layout);
    const int pages = counter.PageCount();

    std::unique_ptr<PrintCanvas> canvas = channelCanvas();
    runPass(*canvas, pages, layout);
    if (channel_ == Channel::Recording)
        recording_.reset(static_cast<RecordingCanvas*>(canvas.release()));
}

void TFrm_Impressions::SetEchelles()
{
    PrintCanvas& c = Canvas();
    c.SetGrid(PageGrid::ForPage(c.PageWidth(), c.PageHeight()));
}

void TFrm_Impressions::OpenPage(Orientation orientation)
{
    PrintCanvas& c = Canvas();
    c.SetOrientation(orientation);
    if (c.Printing())
        c.NewPage();
    else
        c.BeginDoc();
}

void TFrm_Impressions::ReadPdfSettings()
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = dm_.Profile().Section("PDF");
    PrintCanvas& c = Canvas();
    c.SetJpegQuality(std::clamp(store.ReadInteger(section, "jpgquality", 75), 1, 100));
    c.SetPictureDpi(std::clamp(store.ReadInteger(section, "jpgdpi", 200), 50, 1200));
}

// ---- Descriptions ---------------------------------------------------------------------

void TFrm_Impressions::SetDescriptionSource(std::function<QString(const QString&)> source)
{
    description_ = std::move(source);
}

QStringList TFrm_Impressions::DescriptionLines(const QString& key, int width) const
{
    QPair<QString, int> text(description_(key), width);
    if (const auto it = descriptionLines_.constFind(text); it != descriptionLines_.constEnd())
        return *it;
    QStringList lines = DescriptionMemo::CountedLines(text.first, width);
    descriptionLines_.insert(std::move(text), lines);
    return lines;
}

bool TFrm_Impressions::HasDescription(const QString& key) const
{
    return !description_(key).isEmpty();
}

// ---- Page breaks --------------------------------------------------------------------------

bool TFrm_Impressions::TestPage(int height, const QString& choix, int nochoix)
{
    if (!PageBreakNeeded(height))
        return false;
    NouvellePagePDF(choix, nochoix);
    return true;
}

bool TFrm_Impressions::TestPage(const QString& key, int reserve, const QString& choix, int nochoix)
{
    return TestPage(layout::LinePitch * DescriptionLineCount(key) + reserve, choix, nochoix);
}

void TFrm_Impressions::NouvellePagePDF(const QString& choix, int /*nochoix*/)
{
    PrintAddressLine(LigneSuivante);
    PrintCanvas& c = Canvas();
    c.NewPage();
    ++NoPage;
    LigneSuivante = layout::FirstLine;
    if (PageHeader)
        PageHeader(choix, layout::FirstLine);
    c.Font.name = "Arial";
    c.Font.size = 8;
}

// ---- Blocks ------------------------------------------------------------------------------------

void TFrm_Impressions::SetBlockFont(bool bold)
{
    CanvasFont& font = Canvas().Font;
    font = CanvasFont();
    font.name = "Arial";
    font.size = 8;
    font.bold = bold;
}

void TFrm_Impressions::PrintFramedText(int start, const QString& key, const std::optional<QString>& title)
{
    PrintCanvas& c = Canvas();
    const QStringList lines = DescriptionLines(key);
    const FramedBlock block{start, static_cast<int>(lines.size()), title.has_value()};
    LigneBloc = start;
    SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, block.Bottom());
    if (title) {
        SetBlockFont(true);
        c.TextOut(layout::TextIndent, block.TitleY(), *title);
        SetBlockFont();
    }
    for (int i = 1; i <= block.lines; ++i)
        c.TextOut(layout::TextIndent, block.LineY(i), lines[i - 1]);
    LigneSuivante = LigneBloc = block.Next();
}

// ---- Address line ----------------------------------------------------------------------------

QString TFrm_Impressions::AddressLine()
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    const auto value = [&store](const char* name) {
        return store.ReadString(settingkeys::kUser, name, QString()).trimmed();
    };
    // A part the company data leave empty is left out with its label.
    QStringList parts;
    for (const char* name : {"adresse1", "adresse2", "adresse3", "adresse4"})
        parts << value(name);
    if (const QString tel = value("tel"); !tel.isEmpty())
        parts << "Tel." + tel;
    if (const QString fax = value("fax"); !fax.isEmpty())
        parts << "Fax." + fax;
    parts << value("email");
    parts.removeAll(QString());
    return parts.join("  ");
}

void TFrm_Impressions::PrintAddressLine(int y)
{
    PrintCanvas& c = Canvas();
    c.Font.name = "Arial";
    c.Font.size = 6;
    c.Font.bold = c.Font.italic = c.Font.underline = false;
    c.Font.color = Qt::black;
    if (!addressLine_)
        addressLine_ = AddressLine();
    if (!addressLine_->isEmpty())
        c.TextOut(layout::FrameLeft, y, *addressLine_);
}

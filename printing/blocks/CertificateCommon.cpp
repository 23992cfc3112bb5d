// What the certificate pages share: the row of a certificate table, the
// translated words, the page header and title, the cells and the wrapped
// texts.
#include "printing/blocks/CertificateBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include "framework/DM1.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/Pictures.h"
#include "framework/Fonts.h"
#include "framework/platform/Settings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <unordered_map>
#include <utility>

namespace printing {

namespace {

// Device units per point: a point is 1/72 inch, a device unit 1/254 inch.
constexpr double UnitsPerPoint = 254.0 / 72.0;

// Width measurements of a canvas font, in device units. A text's width
// depends on the text and the face alone (the program's fonts are
// registered once and stay as they are while it runs), so each text is laid
// out once per face and thread and its width kept: the wrapped texts of the
// certificate pages measure the same lines in both passes of every
// document. Only numbers are kept; the face's metrics are made when a text
// is new.
class FontMeasure {
public:
    explicit FontMeasure(const CanvasFont& font) : font_(font), scale_(font.size * UnitsPerPoint / Reference)
    {
        // A node map: a measure keeps the address of its face's entry.
        thread_local std::unordered_map<QString, Kept> faces;
        const QString key = QStringLiteral("%1|%2|%3|%4")
                                .arg(font.name)
                                .arg(font.size, 0, 'g', 17)
                                .arg(int(font.bold))
                                .arg(int(font.italic));
        kept_ = &faces[key];
    }
    double Width(const QString& text) const
    {
        if (const auto it = kept_->widths.constFind(text); it != kept_->widths.cend())
            return *it;
        // A bound on what is kept; the texts of a document are far fewer.
        if (kept_->widths.size() >= 8192)
            kept_->widths.clear();
        const double width = metrics().horizontalAdvance(text) * scale_;
        kept_->widths.insert(text, width);
        return width;
    }
    double LineHeight() const
    {
        if (!kept_->lineSpacing)
            kept_->lineSpacing = metrics().lineSpacing();
        return *kept_->lineSpacing * scale_;
    }

private:
    static constexpr int Reference = 100;  // pixels; widths scale with the size
    struct Kept {
        QHash<QString, double> widths;
        std::optional<double> lineSpacing;
    };
    const QFontMetricsF& metrics() const
    {
        if (!metrics_) {
            RegisterProgramFonts();
            QFont f(font_.name);
            f.setPixelSize(Reference);
            f.setBold(font_.bold);
            f.setItalic(font_.italic);
            f.setKerning(false);
            f.setHintingPreference(QFont::PreferNoHinting);
            metrics_.emplace(f);
        }
        return *metrics_;
    }

    CanvasFont font_;
    double scale_;
    Kept* kept_ = nullptr;
    mutable std::optional<QFontMetricsF> metrics_;
};

// The lines of `text` that fit `width` device units, broken at blanks; a
// word wider than the box stands on a line of its own.
QStringList WrappedLines(const QString& text, const FontMeasure& measure, double width)
{
    QStringList lines;
    for (const QString& paragraph : QString(text).replace("\r\n", "\n").split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && measure.Width(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        lines << line;
    }
    return lines;
}

// The lines of a text without blanks (a web address) that fit `width`
// device units, broken after a slash ("https://", "www.example.com/"); the
// lines joined again give the text.
QStringList AddressLines(const QString& text, const FontMeasure& measure, double width)
{
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == '/' && (i + 1 == text.size() || text.at(i + 1) != '/')) {
            parts << text.mid(from, i + 1 - from);
            from = i + 1;
        }
    if (from < text.size())
        parts << text.mid(from);
    QStringList lines;
    QString line;
    for (const QString& part : parts) {
        if (!line.isEmpty() && measure.Width(line + part) > width) {
            lines << line;
            line = part;
        } else {
            line += part;
        }
    }
    lines << line;
    return lines;
}

}  // namespace

double TextWidth(const CanvasFont& font, const QString& text)
{
    return FontMeasure(font).Width(text);
}

QColor BandColour(int index)
{
    return index % 2 == 0 ? ButtonFace : Silver;
}

QString UnitArticle(const offer::PriceGrid& unitGrid)
{
    return unitGrid.Row(0).value(0);
}

QString UnitLabel(const offer::PriceGrid& unitGrid)
{
    return unitGrid.Row(0).value(1);
}

// ---- Certificate rows ----------------------------------------------------------------------------

CertificateRow CertificateRow::Select(const TDM1& dm, const QString& table, const QString& code)
{
    return SelectBy(dm, table, "CODEID", code);
}

CertificateRow CertificateRow::SelectBy(const TDM1& dm, const QString& table, const QString& keyColumn,
                                        const QString& key)
{
    CertificateRow row;
    // Table and column are named in the statement: only known names.
    static const QStringList tables = {"CertifLOT6", "CertifPEB"};
    static const QStringList keys = {"CODEID", "TYPEHR"};
    if (!tables.contains(table) || !keys.contains(keyColumn))
        return row;
    QSqlQuery* q = dm.SeriesStatement("SELECT * FROM " + table + " WHERE " + keyColumn + " = ? ORDER BY rowid");
    if (!q)
        return row;
    q->bindValue(0, key);
    if (q->exec() && q->next()) {
        const QSqlRecord record = q->record();
        for (int i = 0; i < record.count(); ++i)
            row.values_.insert(record.fieldName(i).toUpper(), q->value(i));
        row.found_ = true;
    }
    q->finish();
    return row;
}

QString CertificateRow::Text(const QString& column) const
{
    return values_.value(column.toUpper()).toString();
}

std::optional<bool> CertificateRow::Flag(const QString& column) const
{
    const QVariant value = values_.value(column.toUpper());
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return std::nullopt;
    return value.toBool();
}

// ---- Words -----------------------------------------------------------------------------------------

QString GetTranslatedStr(TDM1& dm, const QString& Txt)
{
    return dm.Txt(Txt);
}

QString BoolToTranslatedStr(TDM1& dm, bool Val)
{
    return dm.Txt(Val ? "txt0086" : "txt0087");
}

QString BoolToCourant(bool Val, int IdLangue)
{
    switch (IdLangue) {
    case 2:
        return Val ? "Continu" : "Alternatif";
    case 3:
        return Val ? "Gelijkstroom" : "Wisselstroom";
    default:
        return Val ? "DC" : "AC";
    }
}

// ---- Drawing -----------------------------------------------------------------------------------------

void PrintCertificateHeader(TFrm_Impressions& form, const OfferContext& offer, int L)
{
    PrintCanvas& c = form.Canvas();
    const platform::SettingsStore store = platform::SettingsStore::User();
    c.StretchDraw(50, L + 11, 182, L + 40, CanvasPicture::FromFile(PrintLogo(offer), true));

    c.Font = CanvasFont();
    c.Font.size = 8;
    for (int i = 0; i < 4; ++i) {
        const int y = L + 12 + 8 * i;
        c.DrawText(250, y, 430, y + 1, HAlign::Right, VAlign::Top,
                   store.ReadString(settingkeys::kUser, QString("adresse%1").arg(i + 1), QString()));
    }
}

void PrintCertificateTitle(TFrm_Impressions& form, int L, const QString& title, bool gridInset)
{
    PrintCanvas& c = form.Canvas();
    PrintCell(form, 50, L, 430, L + 20, Qt::white, gridInset);
    c.Font.size = 18;
    c.Font.bold = true;
    // A long unit label (a pre-heater unit's) is set smaller to stay in its frame.
    const bool fitting = std::exchange(c.Font.fitWidth, true);
    c.DrawText(50, L, 430, L + 20, HAlign::Center, VAlign::Center, title);
    c.Font.fitWidth = fitting;
}

int PrintEcodesignSheetTop(TFrm_Impressions& form, const OfferContext& offer, int L, const QString& unitLabel,
                           const QString& subtitle, bool gridInset)
{
    PrintCanvas& c = form.Canvas();
    PrintCertificateHeader(form, offer, L);
    L += 60;
    PrintCertificateTitle(form, L, offer.dm.Txt("txt0724"), gridInset);
    L += 30;
    c.Font.size = 14;
    c.Font.bold = true;
    c.DrawText(50, L + 3, 430, L + 13, HAlign::Left, VAlign::Top, unitLabel + " " + subtitle);
    return L;
}

void PrintCell(TFrm_Impressions& form, double x1, double y1, double x2, double y2, const QColor& colour,
               bool gridInset)
{
    PrintCanvas& c = form.Canvas();
    c.Brush.color = colour;
    c.Brush.style = BrushStyle::Solid;
    if (gridInset)
        c.Rectangle(c.Grid().Rect(x1 + 3, y1 + 3, x2 - 3, y2 - 3));
    else
        c.Rectangle(c.Grid().Rect(x1, y1, x2, y2).Inset(3));
}

void PrintCellText(PrintCanvas& c, double x1, double y1, double x2, double y2, HAlign h, const QString& text)
{
    const DeviceRect box = c.Grid().Rect(x1, y1, x2, y2);
    const double size = c.Font.size;
    // A text of words wraps at its blanks, a web address after its slashes.
    const bool words = text.contains(' ');
    if ((words || text.contains('/')) && FontMeasure(c.Font).Width(text) > 1.11 * box.Width()) {
        for (double s = size; s >= 0.7 * size; s -= 0.25) {
            CanvasFont font = c.Font;
            font.size = s;
            const FontMeasure measure(font);
            const QStringList lines =
                words ? WrappedLines(text, measure, box.Width()) : AddressLines(text, measure, box.Width());
            const double height = measure.LineHeight() * static_cast<double>(lines.size());
            // Some room above and below: the cells are drawn inset in their
            // box. A size at which the text fits one line again keeps it on one.
            if (lines.size() > 2 || height > 0.85 * box.Height())
                continue;
            c.Font.size = s;
            double top = box.y1 + (box.Height() - height) / 2;
            for (const QString& line : lines) {
                const int y = static_cast<int>(top);
                c.DrawText(DeviceRect(box.x1, y, box.x2, y), h, VAlign::Top, line);
                top += measure.LineHeight();
            }
            c.Font.size = size;
            return;
        }
    }
    c.DrawText(x1, y1, x2, y2, h, VAlign::Center, text);
}

void PrintWrappedText(TFrm_Impressions& form, double x1, double y1, double x2, double y2, const QString& text)
{
    // The box's height does not cut the text: its lines run on below it.
    PrintCanvas& c = form.Canvas();
    const DeviceRect box = c.Grid().Rect(x1, y1, x2, y1);
    const FontMeasure measure(c.Font);
    double y = box.y1;
    for (const QString& line : WrappedLines(text, measure, box.Width())) {
        const int top = static_cast<int>(y);
        if (!line.isEmpty())
            c.DrawText(DeviceRect(box.x1, top, box.x2, top), HAlign::Left, VAlign::Top, line);
        y += measure.LineHeight();
    }
}

}  // namespace printing

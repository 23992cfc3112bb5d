#include "printing/DescriptionMemo.h"

#include "printing/PageGrid.h"
#include "framework/Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>

namespace printing {

static QFont memoFont()
{
    RegisterProgramFonts();
    QFont font("Arial");
    font.setPixelSize(DescriptionMemo::FontPixels);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

static QString withoutTrailingBlanks(QString line)
{
    qsizetype n = line.size();
    while (n > 0 && line.at(n - 1).isSpace())
        --n;
    line.truncate(n);
    return line;
}

QStringList DescriptionMemo::Lines(const QString& text, int width)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QString normalised = text;
    normalised.replace("\r\n", "\n").replace('\r', '\n');
    const QFont font = memoFont();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    for (const QString& paragraph : normalised.split('\n')) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << withoutTrailingBlanks(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

QStringList DescriptionMemo::CountedLines(const QString& text, int width)
{
    QStringList counted;
    const QStringList lines = Lines(text, width);
    for (qsizetype i = 0; i < lines.size() && i < layout::DescriptionLines; ++i)
        if (!lines.at(i).trimmed().isEmpty())
            counted << lines.at(i);
    return counted;
}

double DescriptionMemo::LineWidth(const QString& line)
{
    QTextLayout layout(line, memoFont());
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine l = layout.createLine();
    l.setLineWidth(1e6);
    layout.endLayout();
    return l.naturalTextWidth();
}

}  // namespace printing

#include "tests/printing/PrintingFixture.h"

#include "printing/RecordingCanvas.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

bool HasTools(const QStringList& programs)
{
    for (const QString& p : programs)
        if (QStandardPaths::findExecutable(p).isEmpty())
            return false;
    return true;
}

std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments)
{
    if (!HasTools({program}))
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

std::vector<PdfWord> PdfWords(const QString& pdf)
{
    static const QRegularExpression tag("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                        "yMax=\"[\\d.]+\">([^<]*)</word>");
    const QString boxes = QString::fromUtf8(RunTool("pdftotext", {"-bbox", pdf, "-"}).value_or(""));
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(4).isNull() && m.captured(1).isNull()) {
            ++page;
            continue;
        }
        QString text = m.captured(4);
        text.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), text});
    }
    return words;
}

std::vector<PdfWord> WordsLeftOf(const std::vector<PdfWord>& words, const PdfWord& value)
{
    std::vector<PdfWord> left;
    for (const PdfWord& w : words)
        if (w.page == value.page && std::abs(w.y1 - value.y1) < 1 && w.x1 < value.x1)
            left.push_back(w);
    std::sort(left.begin(), left.end(), [](const PdfWord& a, const PdfWord& b) { return a.x1 < b.x1; });
    return left;
}

QStringList HeaderPageNumbers(const printing::RecordingCanvas& r)
{
    QStringList out;
    static const QRegularExpression pattern("^\\d+ / \\d+$");
    for (const QString& t : r.Texts())
        if (pattern.match(t).hasMatch())
            out << t;
    return out;
}

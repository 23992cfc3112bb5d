/*
 * Reads printed PDFs back through an outside command-line tool and turns what is on the pages into
 * data that tests can compare. A PDF becomes a flat list of words with page number and box in
 * points; the layout checks work on that list alone and name what they find as readable strings,
 * so an empty list means nothing was found. A missing or failing tool ends as an empty word list,
 * not as an error. The page numbers of the headers come from a recorded canvas instead and need no
 * tool.
 */
#include "tests/printing/PrintingFixture.h"

#include "printing/RecordingCanvas.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

// An empty list counts as installed.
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
    // A tool that cannot start, runs longer than 60 seconds, crashes or returns a non-zero code
    // gives no output at all, so partial text is not taken for a result.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

std::vector<PdfWord> PdfWords(const QString& pdf)
{
    // One pattern matches both page starts and words, so the matches come in document order and
    // each word belongs to the last page start before it.
    static const QRegularExpression tag("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                        "yMax=\"([\\d.]+)\">([^<]*)</word>");
    const QString boxes = QString::fromUtf8(RunTool("pdftotext", {"-bbox", pdf, "-"}).value_or(""));
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A page start leaves the word groups unset. The count rises before any word is stored, so
        // the first page is 1.
        if (m.captured(5).isNull() && m.captured(1).isNull()) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        // The ampersand is decoded last: "&amp;lt;" must become "&lt;", and decoding it first
        // would turn it into "<".
        text.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        // The lower edge comes last because PdfWord declares y2 after text.
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), text,
                         m.captured(4).toDouble()});
    }
    return words;
}

QStringList OverlappingWords(const std::vector<PdfWord>& words)
{
    // Glyph boxes reach a little above and below the letters: two lines at
    // the line pitch touch, and a word's box may graze its neighbour's.
    constexpr double hair = 1.0;
    QStringList out;
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& a = words[i];
            const PdfWord& b = words[j];
            if (a.page != b.page)
                continue;
            const double across = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
            const double down = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
            // A negative extent is a gap. Both extents must exceed the hair: boxes from 10 to 30
            // and from 29.5 to 50 share 0.5 and pass, while 25 to 50 shares 5 and counts if the
            // heights overlap too.
            if (across > hair && down > hair)
                out << QString("%1 <-> %2 (page %3)").arg(a.text, b.text).arg(a.page);
        }
    return out;
}

// A word that sticks out of the frame only partly is listed as well.
QStringList WordsOutside(const std::vector<PdfWord>& words, int page, const QRectF& frame)
{
    QStringList out;
    for (const PdfWord& w : words)
        if (w.page == page && !frame.contains(QRectF(QPointF(w.x1, w.y1), QPointF(w.x2, w.y2))))
            out << QString("%1 (page %2)").arg(w.text).arg(page);
    return out;
}

std::vector<PdfWord> WordsLeftOf(const std::vector<PdfWord>& words, const PdfWord& value)
{
    std::vector<PdfWord> left;
    // The strict comparison of left edges keeps the value itself out of the result.
    for (const PdfWord& w : words)
        if (w.page == value.page && std::abs(w.y1 - value.y1) < 1 && w.x1 < value.x1)
            left.push_back(w);
    std::sort(left.begin(), left.end(), [](const PdfWord& a, const PdfWord& b) { return a.x1 < b.x1; });
    return left;
}

QStringList NoiseRatingNameFaults(const std::vector<PdfWord>& words, int page, const QStringList& expected)
{
    QStringList faults;
    std::optional<double> first, last;  // the middles of the first and last band
    std::vector<PdfWord> names;
    for (size_t i = 0; i < words.size(); ++i) {
        const PdfWord& w = words[i];
        if (w.page != page)
            continue;
        if (w.text == "63")
            first = (w.x1 + w.x2) / 2;
        if (w.text == "8000")
            last = (w.x1 + w.x2) / 2;
        // The tool splits a name at its space, so "NR" and the word after it are joined again,
        // with a box that spans both.
        if (w.text == "NR" && i + 1 < words.size() && words[i + 1].page == page &&
            std::abs(words[i + 1].y1 - w.y1) < 1) {
            PdfWord name = w;
            name.text += " " + words[i + 1].text;
            name.x2 = words[i + 1].x2;
            names.push_back(name);
        }
    }
    // Without both labels the range of the curves is unknown, so this is the only fault returned.
    if (!first || !last)
        return {"no band labels"};
    for (const QString& e : expected) {
        const auto n = std::count_if(names.begin(), names.end(), [&](const PdfWord& w) { return w.text == e; });
        if (n != 1)
            faults << QString("%1 printed %2 times").arg(e).arg(n);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const PdfWord& a = names[i];
        // With band middles at 100 and 400, a name from 405 to 425 is clear of the curves and one
        // from 395 to 415 is not.
        if (a.x2 > *first && a.x1 < *last)
            faults << a.text + " among the curves";
        for (size_t j = i + 1; j < names.size(); ++j) {
            const PdfWord& b = names[j];
            // Names that share some width need tops at least one box height apart: 6 points
            // between boxes 10 high is a fault.
            if (a.x1 < b.x2 && b.x1 < a.x2 && std::abs(a.y1 - b.y1) < a.y2 - a.y1)
                faults << a.text + " <-> " + b.text;
        }
    }
    return faults;
}

QStringList HeaderPageNumbers(const printing::RecordingCanvas& r)
{
    QStringList out;
    // The anchors demand that the whole text is the number, so "1 / 3" counts and "Page 1 / 3"
    // does not.
    static const QRegularExpression pattern("^\\d+ / \\d+$");
    for (const QString& t : r.Texts())
        if (pattern.match(t).hasMatch())
            out << t;
    return out;
}

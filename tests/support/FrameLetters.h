// The dimension letters A to L on the end-view frames of a catalogue's
// drawings folder (`D05.svg`, `Gi12VEX.svg` ...), which the side-view block
// and window list beside the view: each frame draws every letter once, on
// its canvas, apart from the others, and where no accessory layer of its
// side (`<stem>T_*.svg`, `<stem>B_*.svg`, drawn over the frame) covers it.
#pragma once

#include <QDir>
#include <QFile>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace frameletters {

inline QString Read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Letter {
    QChar letter;
    QPointF at;  // the text's anchor: its middle, on its baseline
};

inline std::vector<Letter> LettersOf(const QString& svg)
{
    static const QRegularExpression text("<text x=\"([\\d.]+)\" y=\"([\\d.]+)\"[^>]*>([A-Z])</text>");
    std::vector<Letter> out;
    for (auto it = text.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({m.captured(3)[0], QPointF(m.captured(1).toDouble(), m.captured(2).toDouble())});
    }
    return out;
}

// What a layer draws: its rectangles, lines and circles as boxes, mirrored
// when the layer is the mirror image of its other hand.
inline std::vector<QRectF> ShapesOf(const QString& svg, double canvasWidth)
{
    static const QRegularExpression rect(
        "<rect x=\"([\\d.]+)\" y=\"([\\d.]+)\" width=\"([\\d.]+)\" height=\"([\\d.]+)\"");
    static const QRegularExpression line(
        "<line x1=\"([\\d.]+)\" y1=\"([\\d.]+)\" x2=\"([\\d.]+)\" y2=\"([\\d.]+)\"");
    static const QRegularExpression circle("<circle cx=\"([\\d.]+)\" cy=\"([\\d.]+)\" r=\"([\\d.]+)\"");
    const bool mirrored = svg.contains("scale(-1,1)");
    std::vector<QRectF> out;
    const auto add = [&](QRectF r) {
        if (mirrored)
            r.moveLeft(canvasWidth - r.right());
        out.push_back(r.normalized());
    };
    const auto n = [](const QRegularExpressionMatch& m, int i) { return m.captured(i).toDouble(); };
    for (auto it = rect.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        add(QRectF(n(m, 1), n(m, 2), n(m, 3), n(m, 4)));
    }
    for (auto it = line.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        add(QRectF(QPointF(n(m, 1), n(m, 2)), QPointF(n(m, 3), n(m, 4))));
    }
    for (auto it = circle.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        add(QRectF(n(m, 1) - n(m, 3), n(m, 2) - n(m, 3), 2 * n(m, 3), 2 * n(m, 3)));
    }
    return out;
}

// Checks every frame of `folder` (names `^[DG]i?(05|12)(VEX)?\.svg$`) and
// returns how many it checked.
inline int ExpectFramesDrawTheirLetters(const QString& folder)
{
    static const QRegularExpression frameName("^[DG]i?(05|12)(VEX)?\\.svg$");
    static const QRegularExpression canvas("<svg[^>]* width=\"([\\d.]+)\" height=\"([\\d.]+)\"");
    int frames = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*.svg"}, QDir::Files)) {
        if (!frameName.match(name).hasMatch())
            continue;
        ++frames;
        SCOPED_TRACE(name.toStdString());
        const QString svg = Read(dir.filePath(name));
        const QRegularExpressionMatch size = canvas.match(svg);
        const QRectF page(0, 0, size.captured(1).toDouble(), size.captured(2).toDouble());
        const std::vector<Letter> letters = LettersOf(svg);
        QString sorted;
        for (const Letter& l : letters)
            sorted += l.letter;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "ABCDEFGHIJKL");
        for (size_t i = 0; i < letters.size(); ++i) {
            SCOPED_TRACE(QString(letters[i].letter).toStdString());
            // A letter of 30 units stands above its anchor, about 20 wide.
            const QRectF glyph(letters[i].at.x() - 10, letters[i].at.y() - 21, 20, 21);
            EXPECT_TRUE(page.contains(glyph.adjusted(1, 1, -1, -1)));
            for (size_t k = i + 1; k < letters.size(); ++k)
                EXPECT_FALSE(glyph.intersects(QRectF(letters[k].at.x() - 10, letters[k].at.y() - 21, 20, 21)))
                    << "and " << QString(letters[k].letter).toStdString();
        }
        // The accessories of the view's side: its top and bottom layers.
        const QString stem = name.left(name.indexOf(QRegularExpression("(05|12)")) + 2);
        for (const QString& layer : dir.entryList({stem + "T_*.svg", stem + "B_*.svg"}, QDir::Files))
            for (const QRectF& shape : ShapesOf(Read(dir.filePath(layer)), page.width()))
                for (const Letter& l : letters)
                    EXPECT_FALSE(shape.adjusted(-10, -20, 10, 20).contains(l.at))
                        << layer.toStdString() << " covers " << QString(l.letter).toStdString();
    }
    return frames;
}

}  // namespace frameletters

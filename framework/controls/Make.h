// Creating a window's controls: each with its object name (the name tests
// find it by) and its place on its parent.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace controls {

// A new control W(args..., parent) named `name` at `geometry` of `parent`;
// a null geometry leaves its place to the parent's layout.
template <typename W, typename... Args>
W* Make(QWidget* parent, const QString& name, const QRect& geometry, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    if (!geometry.isNull())
        w->setGeometry(geometry);
    return w;
}

// A new label named `name` at `geometry` of `parent`, showing `text`.
inline QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = QString())
{
    return Make<QLabel>(parent, name, geometry, text);
}

// `font` set smaller by half points, down to `least` points, until `text`
// fits `width` pixels: a caption that does not fit its box is set smaller
// rather than cut. A text that fits keeps the font as it is.
inline QFont FontToFit(QFont font, const QString& text, int width, double least)
{
    while (font.pointSizeF() > least && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPointSizeF(std::max(least, font.pointSizeF() - 0.5));
    return font;
}

}  // namespace controls

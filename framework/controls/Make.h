// Creating a window's controls: each with its object name (the name tests
// find it by) and its place on its parent.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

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

}  // namespace controls

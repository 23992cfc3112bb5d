// Creating a window's controls: each with its object name (the name tests
// find it by) and its place on its parent.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

namespace controls {

// A new control W(args..., parent) named `name` at `geometry` of `parent`.
template <typename W, typename... Args>
W* Make(QWidget* parent, const QString& name, const QRect& geometry, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

}  // namespace controls

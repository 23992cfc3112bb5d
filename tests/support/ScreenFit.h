// Checks of a window laid out on a 1366 x 768 screen whose taskbar takes
// 40 pixels: which of its controls cannot be seen without scrolling, and
// which captions are cut.
#pragma once

#include "framework/controls/Form.h"
#include "framework/controls/StringGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

namespace screenfit {

// Installs the low screen for its lifetime.
struct LowScreen {
    LowScreen()
        : previous(controls::Form::SetAvailableArea([](const QWidget&) { return QRect(0, 0, 1366, 768 - 40); }))
    {
    }
    ~LowScreen() { controls::Form::SetAvailableArea(previous); }
    LowScreen(const LowScreen&) = delete;
    LowScreen& operator=(const LowScreen&) = delete;
    controls::Form::AvailableArea previous;
};

inline QString NameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

// The window's area its content shows in (all of it when it does not scroll).
inline QRect ContentView(const controls::Form& window)
{
    if (const auto* area = window.findChild<QScrollArea*>("FormScrollArea"))
        return QRect(area->viewport()->mapTo(&window, QPoint(0, 0)), area->viewport()->size());
    return window.rect();
}

// The shown controls among `controls` that do not lie whole in sight: off
// the window, or in the scrolled content outside its visible part.
inline QStringList OutOfView(const controls::Form& window, std::initializer_list<const QWidget*> controls)
{
    QStringList out;
    const auto* area = window.findChild<QScrollArea*>("FormScrollArea");
    for (const QWidget* control : controls) {
        if (!control || !control->isVisibleTo(&window))
            continue;
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        const bool scrolled = area && area->widget()->isAncestorOf(control);
        if (!window.rect().contains(place) || (scrolled && !ContentView(window).contains(place)))
            out << NameOf(control);
    }
    return out;
}

// Whether a price grid shows its last row (the total) whole.
inline bool TotalInSight(const controls::StringGrid& grid)
{
    if (grid.RowCount() == 0)
        return true;
    const QRect total = grid.visualRect(grid.model()->index(grid.RowCount() - 1, 1));
    return grid.viewport()->rect().contains(total);
}

// The shown labels, check boxes and radio buttons inside `root` whose
// caption is wider than the control (a label that wraps its words, or
// shows a picture, is left out).
inline QStringList CutCaptions(const QWidget& root)
{
    QStringList cut;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root) || widget->width() <= 0)
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool caption = (label && !label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull()) ||
                             qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
        if (caption && widget->sizeHint().width() > widget->width())
            cut << QString("%1 \"%2\" (%3 > %4)")
                       .arg(NameOf(widget),
                            label ? label->text() : static_cast<const QAbstractButton*>(widget)->text())
                       .arg(widget->sizeHint().width())
                       .arg(widget->width());
    }
    return cut;
}

}  // namespace screenfit

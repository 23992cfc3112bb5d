/*
 * Shapes a start window and colours its chart. RaiseUnderLogo works on the sizes it finds, so a
 * second call shrinks the window again. PaintChartMark leaves a property on its widget by which
 * GreyChartCaptions knows the labels to pass over.
 */
#include "framework/unitwindows/StartFrame.h"

#include "framework/dialogs/SettingsDialogs.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace unitwindows {

void ShapeStartWindow(QWidget& window)
{
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(1024, 768);
    window.move(0, 0);
    // The window colour of the suite's forms (RGB 240, 240, 240).
    QPalette windowColour = window.palette();
    windowColour.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    window.setPalette(windowColour);
    window.setAutoFillBackground(true);
}

void RaiseUnderLogo(QWidget& window, QWidget& panel, QLabel& logo, int by)
{
    // Taken before the logo changes, as the children below are compared with its old bottom: with
    // a logo at 20 and 120 high, a child at 140 moves and one at 139 stays.
    const int logoBottom = logo.geometry().bottom() + 1;
    logo.setGeometry(logo.x(), 26, logo.width(), logo.height() * 5 / 6);
    // The picture is scaled here only when RefitLogo returns false and the label holds one.
    if (const QPixmap picture = logo.pixmap(); !RefitLogo(&logo) && !picture.isNull())
        logo.setPixmap(picture.scaled(logo.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    for (QWidget* w : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != &logo && w->y() >= logoBottom)
            w->move(w->x(), w->y() - by);
    window.setFixedSize(window.width(), window.height() - by);
    panel.resize(panel.width(), panel.height() - by);
}

void PaintChartMark(QWidget& widget, const QColor& colour)
{
    widget.setProperty("paintColour", colour);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::white);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void GreyChartCaptions(QWidget& chart)
{
    // The search goes through all depths, so captions inside nested widgets turn grey too.
    for (QLabel* label : chart.findChildren<QLabel*>()) {
        // A painted mark keeps its white text on its own colour.
        if (label->property("paintColour").isValid())
            continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
        label->setPalette(palette);
    }
}

}  // namespace unitwindows

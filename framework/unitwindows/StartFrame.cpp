#include "framework/unitwindows/StartFrame.h"

#include <QColor>
#include <QPalette>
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

}  // namespace unitwindows

// What the top view of a vertical catalogue window shows when a click opens
// it: its layers' files and whether each is drawn, its corner names and its
// dimensions; and a left click on a picture of the window.
#pragma once

#include "catalogue/vertical/TopView.h"
#include "framework/controls/Controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>

#include <functional>
#include <vector>

struct TopViewShown {
    QStringList files;
    std::vector<bool> drawn;
    QStringList corners, dimensions;
};

// Runs `click`, which opens the top view, and records the view.
inline TopViewShown CaptureTopView(const std::function<void()>& click)
{
    TopViewShown shown;
    controls::ScopedModalHandler view([&](controls::Form& f) {
        auto& top = dynamic_cast<vertical::TFrm_detail_Top&>(f);
        for (size_t i = 0; i < top.Layers.size(); ++i) {
            shown.files << top.LayerNames[i]->text();
            shown.drawn.push_back(!top.Layers[i]->pixmap().isNull());
        }
        for (QLabel* l : top.Corners)
            shown.corners << l->text();
        for (QLabel* l : top.Dimensions)
            shown.dimensions << l->text();
        return int(controls::mrCancel);
    });
    click();
    return shown;
}

inline void PressPicture(QLabel* picture)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &press);
}

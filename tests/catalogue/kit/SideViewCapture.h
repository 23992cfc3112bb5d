// What a catalogue configuration window's side view shows when an opening
// is clicked: its layer files, whether every layer drew, and the captions
// above and below it.
#pragma once

#include "catalogue/kit/SideView.h"
#include "framework/controls/Form.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <functional>

struct SideViewShown {
    QStringList files;
    bool drawn = true;
    QString top, bottom;
};

// Runs `click` (which opens the side view) and reads the view it opens.
inline SideViewShown CaptureSideView(const std::function<void()>& click)
{
    SideViewShown shown;
    controls::ScopedModalHandler view([&](controls::Form& f) {
        auto& side = static_cast<catalogue::TFrm_detail_Lateral&>(f);
        for (QLabel* l : side.LayerNames)
            shown.files << l->text();
        for (QLabel* l : side.Layers)
            shown.drawn = shown.drawn && !l->pixmap().isNull();
        shown.top = side.LabelT->text();
        shown.bottom = side.LabelB->text();
        return int(controls::mrCancel);
    });
    click();
    return shown;
}

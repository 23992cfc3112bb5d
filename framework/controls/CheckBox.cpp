#include "framework/controls/CheckBox.h"

namespace controls {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    // toggled is emitted for user clicks and setChecked alike, and only when
    // the state really changes.
    connect(this, &QCheckBox::toggled, this, [this] {
        if (auto handler = onClick_)
            handler();
    });
}

}  // namespace controls

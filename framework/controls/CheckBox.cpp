#include "framework/controls/CheckBox.h"

#include "framework/controls/Guard.h"

namespace controls {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    // toggled is emitted for user clicks and setChecked alike, and only when
    // the state really changes.
    connect(this, &QCheckBox::toggled, this, [this] {
        if (auto handler = onClick_)
            Guard(window(), handler);
    });
}

}  // namespace controls

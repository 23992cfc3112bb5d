/*
 * Wraps a variant's chart and fan settings in a callback that applies them to a menu.
 */
#include "catalogue/zh_lirena/StartWindow.h"

#include <QFrame>

namespace zhlirena {

std::function<void(catalogue::TFrm_Menu&)> PrepareStartWindow(const Variant& variant)
{
    // Holds the variant by reference, so it must outlive the returned function.
    return [&variant](catalogue::TFrm_Menu& menu) {
        menu.PanelModel->move(variant.chartPosition);
        menu.mainFanCode = variant.mainFanCode;
        menu.hoverChoosesFan = variant.chartChoosesFan;
    };
}

}  // namespace zhlirena
